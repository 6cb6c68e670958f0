#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/EmbattleOpening.h"

namespace rpg {

class Pet;
class TimerAction;
class MoveAlignAction;
class UIPetIconBox;
namespace ui {
class LazyRows;
}

// The one formation editor of the game: six slots with the placed pets' models over a grid of the
// owned pets. It edits a working list of six pet entries (0: empty slot), either the stored formation
// of the current battle queue type (confirm stores it) or a list the opener gives (confirm hands it
// back and stores nothing), and calls the opener back at the end of its closing slide.
// EmbattleFrame.cpp: the window, its operations, confirm and return; EmbattleFrameSlots.cpp: the slots,
// the pet list and the placement rules; EmbattleFrameBubbles.cpp: the talking bubbles and side buttons.
class EmbattleFrame : public BaseWnd {
    RPG_WINDOW(EmbattleFrame)
public:
    static constexpr int kSlots = PET_COUNT;
    static constexpr double kSlideMs = 200;
    static constexpr double kNextBubbleMs = 5000;
    static constexpr double kHideBubbleMs = 3000;
    static constexpr float kListW = 575, kListH = 235;
    static constexpr int kListColumns = 5;
    static constexpr const char* kDefaultModel = "3001";

    // The callbacks of an opening (Common/EmbattleOpening.h, for openers in other folders).
    using ConfirmCallback = embattle::ConfirmCallback;
    using ReturnCallback = embattle::ReturnCallback;
    using StateCallback = embattle::StateCallback;
    using VetoCallback = embattle::VetoCallback;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // "showWithListener" and "showWithArray" (an embattle::Opening): the calls below, for an opener
    // by name; "getCurPetArrayList": the working list as a list.
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- operations
    // Keeps the listener and the callbacks (absent ones as none), makes `arrayType` the current array
    // type (0 leaves it as it is) and shows the editor; while shown only callbacks and type change.
    void showWithListener(Object* obj = nullptr, ConfirmCallback onConfirm = {}, ReturnCallback onReturn = {},
                          int arrayType = 0, StateCallback onState = {}, VetoCallback onVeto = {});
    // Given-list mode: keeps the list, listener, three callbacks and hint. Hidden: shows the editor,
    // or with `refresh` forgets them again; shown: the working list becomes the given list (none: the
    // stored formation, or six empty slots) and the window is redrawn. A list of another length than
    // six is cut or padded to six, with an error line.
    void showWithArray(std::optional<PetArray> array, Object* obj = nullptr, ConfirmCallback onConfirm = {},
                       ReturnCallback onReturn = {}, StateCallback onState = {},
                       std::optional<std::string> tips = std::nullopt, bool refresh = false);
    // The working list itself: six entries while shown, empty once hidden.
    const PetArray& getCurPetArrayList() const { return arrayList; }
    // The list icon that shows `info.entryID` after the last list redraw, or null.
    ui::Control* getWindowByInfo(const Value& info) const;
    void showEmbattleFrame(const Value& = Value()) { showWnd(); }

    // ---- the whole window
    void refreshFrame();
    void onSetFightArray(const Value& args);
    void onReturn(const Value& args);
    void fightCallBack();
    void onCampaignArrayUpdate(const Value& args);
    void onPetListUpdate(const Value& args);

    // ---- slots and list (EmbattleFrameSlots.cpp)
    void sortArrayList();
    void refreshPetWindow();
    void refreshArrayWindow(bool ignoreMonologue = false);
    bool addPetToArray(int64_t entry);
    void onSetPetOnFight(const Value& args);
    void onClickEventLabel(const Value& args);
    void onClickArrayImb(const Value& args);
    void onBeginDrive(const Value& args);
    void onEndDrive(const Value& args);
    void onMouseDown(const Value& args);
    // The combat force of the placed pets the hero owns.
    int64_t combatForce() const;

    // ---- bubbles and side buttons (EmbattleFrameBubbles.cpp)
    void refreshPetMonologue();
    void timeTick();
    void showMonTick();
    void onClickModao(const Value& args);
    void onClickRules(const Value& args);

    // One shown icon of the pet list.
    struct PetWindow {
        int windowID = 0;
        int64_t entryID = 0;
    };

    PetArray arrayList;
    ObjectRef listener;
    ConfirmCallback confirmCallback;
    ReturnCallback returnCallback;
    StateCallback generalStateCallback;
    VetoCallback clickConfirmCallback;
    std::optional<PetArray> forceArray;
    std::optional<std::string> tipsInfo;
    bool hideModao = false;
    int clickBtn = 0;

    // The pets that spoke in this opening, in order.
    std::vector<int64_t> monologue;
    // Icon name -> pet entry; overlay name -> the message of its disabled pet (of the icons drawn).
    std::map<std::string, Value> controlDataTable;
    std::map<std::string, bool> checkedList;
    std::vector<PetWindow> petWindowList;
    int ctrlCount = 0;  // the icons made
    std::map<int, Pet*> actorList;

    static std::string iconName(int i) { return "pet_icon_" + std::to_string(i); }
    static std::string overlayName(int i) { return iconName(i) + "_eventLabel"; }
    static std::string slotView(int slot) { return "arrayImb" + std::to_string(slot); }

    // The slide and delay actions (for tests: whether they run).
    MoveAlignAction* showAction() const { return showSlide_; }
    MoveAlignAction* hideAction() const { return hideSlide_; }
    TimerAction* timeTickAction() const { return timeTick_; }
    TimerAction* showMonTickAction() const { return showMonTick_; }
    UIPetIconBox* iconBox(int i) const;

private:
    void clearOpening();
    void startHide(int button);
    // The pet list is a long list: icons are made near the view only.
    void setUpPetList();
    ui::Control* makeIcon(int i);
    void fillIcon(int i);
    void dropIcon(int i);
    static int iconOfName(std::string_view name);
    // The slot (1 to 6) of a control named "arrayImb<n>", 0 for any other.
    static int slotOf(const Value& args);
    void releaseActors();
    void makeBubbleControls();
    void stopBubbleDelays();

    MoveAlignAction* showSlide_ = nullptr;
    MoveAlignAction* hideSlide_ = nullptr;
    TimerAction* timeTick_ = nullptr;
    TimerAction* showMonTick_ = nullptr;
    // What each icon of the list shows, by its number less one.
    struct IconState {
        int64_t entry = 0;
        bool enabled = false;
        bool checked = false;
        Value message;  // of a disabled pet
    };
    std::vector<IconState> iconStates_;
    std::map<int, UIPetIconBox*> icons_;
    ui::LazyRows* petRows_ = nullptr;  // the pet list's rows, while the window is loaded
    std::map<int, ObjectRef> overlays_;
    int dragSlot_ = 0;
};

}  // namespace rpg

#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/ItemHintListeners.h"

namespace rpg {

namespace ui {
class Edit;
}

// The chat inserter: a centred modal panel of four tabs (faces, the bag's items, the player's pets,
// the texts sent lately on the current channel) from which the player puts things into one chat
// input, the listener its opener names with setEditListener before showing the panel by name. It
// stays open after an insertion; its close button hides it. Every opening starts on the faces tab.
class ChatInsertFrame : public BaseWnd, public ItemHintButtonListener {
    RPG_WINDOW(ChatInsertFrame)
public:
    static constexpr float kW = 719, kH = 487;
    static constexpr float kPageX = 2, kPageY = 82, kPageW = 719, kPageH = 401;
    static constexpr float kFaceSize = 69, kFaceStep = 78, kFaceMargin = 9;
    static constexpr int kFaceColumns = 9;
    static constexpr double kFaceFrameMs = 200;
    static constexpr int kItemColumns = 8;
    static constexpr float kBoxSize = 75, kRowH = 80;
    // The inserter's own limits (the per-message limits of the send rules are smaller).
    static constexpr int kItemMax = 120;
    static constexpr int PET_MAX = 10;
    static constexpr int RECORD_MAX = 5;
    // The largest bag size onPacketMaxChange takes (ours): a larger one keeps the limit.
    static constexpr int kItemBound = 400;
    // A tapped box's tips open once the double-tap time has passed without a second tap.
    static constexpr double kTipsDelayMs = ui::kDoubleTapMicros / 1000.0;
    static constexpr std::array<const char*, 4> kTabs = {"biaoqing", "wupin", "chongwu", "lishi"};

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The edit box every insertion goes into, kept until replaced.
    void setEditListener(ui::Edit* edit);
    // The item limit and the item page's range become the hero's bag size ("packet_max"); the box
    // count follows at the next load. A size that is no positive number or is above kItemBound
    // keeps the limit (error line).
    void onPacketMaxChange();
    // The item tips' button: inserts the pending item and forgets it; the tips close.
    bool didCliclButton(BaseWnd* owner, const std::string& caption, Item* item, const Value& petInfo,
                        const Value& event) override;

    void onClickTab(const Value& args);
    void onClose(const Value& args);
    void onPressFace(const Value& args);
    void onClickFace(const Value& args);
    void onClickItemBox(const Value& args);
    void onDoubleClickItemBox(const Value& args);
    void onClickPet(const Value& args);
    void onClickRecord(const Value& args);
    void onTipsTimer(double dt);

    // Inserts a link to the bag's item of that id, labelled with its name and, when not 1, the count.
    void insertItem(int64_t id, int64_t count);
    void insertPet(int64_t petId);

    int ITEM_MAX = kItemMax;
    std::string curTab = kTabs[0];
    // The face pressed last ("": none), the item whose tips are open, the history read last.
    std::string seledFace;
    struct Pending {
        int64_t id = 0;
        int64_t count = 1;
    };
    std::optional<Pending> pendingItem;
    // The tap whose tips wait out the double-tap time: its box and its point.
    struct WaitingTap {
        int index = -1;
        Value x, y;
    };
    std::optional<WaitingTap> waitingTap;
    int tipsTimer = 0;
    std::vector<std::string> records;
    // The item id each item box shows (0: none) and the pet id of each pet row (0: none).
    std::vector<int64_t> boxItemIds;
    std::array<int64_t, PET_MAX> rowPetIds{};

    static std::string pageName(const std::string& tab) { return "miniFrame_" + tab; }
    static std::string tabButtonName(const std::string& tab) { return "opt_" + tab; }
    static std::string faceBoxName(const std::string& key) { return "biaoqing_animbox_" + key; }
    static std::string petRowName(int i) { return "pet_row" + std::to_string(i); }
    static std::string recordRowName(int i) { return "record_row" + std::to_string(i); }
    static std::string recordButtonName(int i) { return "record_btn" + std::to_string(i); }

private:
    void buildFaces();
    void buildItems();
    void buildPets();
    void buildRecords();
    void chooseTab(const std::string& tab);
    void showPage(const std::string& tab, bool shown);
    void refreshItems();
    void refreshPets();
    void refreshRecords();
    void highlightFace(const std::string& key);
    void stopTipsTimer();
    // The listener, or null (an error line: an insertion before any setEditListener).
    ui::Edit* listener() const;
    // Whether the listener already holds `limit` or more links of the kind (the tip shown then).
    bool overLinkLimit(int linkType, int limit, const char* tipKey) const;
    void addLink(int linkType, int64_t targetId, const std::string& label);

    ObjectRef listener_;
};

}  // namespace rpg

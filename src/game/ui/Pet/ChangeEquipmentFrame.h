#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/ItemHintListeners.h"
#include "game/ui/Pet/PetHalos.h"

namespace rpg {

class FrameExplodeAction;
class MoveAction;
class Item;
class Player;

// The equipment list of one slot of one pet: the bag's pieces of the slot's type and the piece the
// pet wears there, best first. A row wears its piece or takes the worn one off; a piece above the
// pet's level offers to level the pet with soul cards and then goes on by itself once the pet's
// answer shows the level reached. With nothing to list, a pet runs in and says so.
//
// Openers go through `openFor`: setEquipType, setSubordinateId, setPetLevel, loadWnd, ShwoAction, the
// opener's own pushShowWnd("ChangeEquipmentFrame", false), PetSystem::setNeedToChangePet(false),
// resetTimer and onStratTimer, in that order.
class ChangeEquipmentFrame : public BaseWnd, public DialogCallBackTarget, public ItemHintButtonListener {
    RPG_WINDOW(ChangeEquipmentFrame)
public:
    // Opens the list of a slot's type for a pet record (`id`, `level`) over `opener`.
    static void openFor(BaseWnd& opener, int itemType, const Value& pet);
    // Where the grow-out starts and the shrink-back ends, whatever the slot.
    static constexpr const char* kOriginPath = "SubordinateInfoFrame/rootWnd/equipInfoWnd/equip_wuQi_icon";
    static constexpr float kListW = 580, kListH = 700;
    static constexpr float kRowW = 570, kRowH = 110, kRowGap = 18;
    static constexpr double kRevealTickMs = 150, kRowSlideMs = 200, kSceneSlideMs = 1000;
    // The pet that runs into the empty scene.
    static constexpr int64_t kScenePet = 18010;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setEquipType(int itemType);
    void setSubordinateId(const Value& petId);
    void setPetLevel(int64_t level);
    // Starts the grow-out from the pet screen's weapon slot; the caller shows the window right after.
    void ShwoAction();
    // Stops a running reveal and sets its index back to 0.
    void resetTimer();
    // Hides the rows of the last refresh and reveals them from the top, one every 150 ms.
    void onStratTimer();
    // The wear button of the first row of that entry (`entryID`) and equipment quality (`quality`),
    // for the tutorial; null when none or when the quality is not given.
    ui::Control* getWindowByInfo(const Value& info) const;
    void showChangeEquipmentFrame(const Value& petId);
    void onCloseFrame();

    void DialogCallBack(bool result, const Value& userData) override;
    // The tips' "petSkill_putin" button: the tips close and nothing else happens.
    bool didCliclButton(BaseWnd* owner, const std::string& caption, Item* item, const Value& petInfo,
                        const Value& event) override;

    // One listed piece, in the sorted order.
    struct Row {
        int64_t id = 0;
        int64_t entry = 0;
        int64_t need = 1;  // the pet level it needs (its enhance level)
        int64_t quality = 0;
        double score = 0;  // read once for the order
        std::shared_ptr<Item> item;
    };
    struct PendingWear {
        int64_t itemId = 0;
        int64_t level = 0;
    };

    int equipType = 0;
    Value subordinateId;
    int64_t petLevel = 0;
    int64_t petEntry = 0;
    std::vector<Row> rows;
    int rowsMade = 0;
    std::shared_ptr<Item> wornItem;
    std::shared_ptr<Item> notedItem;
    bool noted = false;
    bool inFlight = false;
    bool paused = false;
    std::optional<PendingWear> pendingWear;
    int revealTimer = 0;
    int revealIndex = 0;

    // The name of row i's part ("" for the strip itself).
    static std::string rowPart(int i, const std::string& part = "");

private:
    void refreshFrame();
    void buildRows(const Value& pet);
    ui::Control* makeRow(int i);
    void fillRow(int i, const Row& row);
    void setRowButton(int i, bool worn);
    void playEmptyScene();
    void stopEmptyScene();
    void onSceneSlideEnd();
    void onItemUpdate(const Value& args);
    void onPetUpdate(const Value& args);
    void onRevealTick(double dt);
    void onRowButton(const Value& args);
    void onRowStrip(const Value& args);
    void onClickReturn(const Value& args);
    void askToLevel(const Row& row);
    void sendWear(int64_t itemId);
    void sendEquipRequest(int opcode, int64_t itemId);
    int rowOf(const Value& args) const;
    void releaseActions();

    FrameExplodeAction* showAction_ = nullptr;
    MoveAction* sceneSlide_ = nullptr;
    std::vector<MoveAction*> rowSlides_;
    // Rows up to this one are revealed (all of them when no reveal runs).
    int revealed_ = INT_MAX;
    bool refreshing_ = false;
    ObjectRef sceneActor_;
    PetHalos halos_;
    // The plan waiting for the player's yes.
    Value askedPlan_;
    std::optional<PendingWear> askedWear_;
};

}  // namespace rpg

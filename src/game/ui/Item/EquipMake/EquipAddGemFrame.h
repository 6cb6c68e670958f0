#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/EquipUpgradeAids.h"

namespace rpg {

// The equipment stones of one legend piece: its (up to three) slots, the stones held grouped by
// kind, setting a stone into the selected slot, and taking one or every stone off for diamonds.
class EquipAddGemFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(EquipAddGemFrame)
public:
    static constexpr int kSlots = 3;
    static constexpr int kCellsAcross = 6;
    static constexpr float kCellPitch = 98, kCellRowH = 112, kPanelTitleH = 40;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece (and the store it lies in) and shows the window; the caller loads it before.
    void setEquipInfoAndShow(const Value& item);

    void refreshFrame(const Value& args = Value());
    void onClickPos(const Value& args);
    void onLongPressPos(const Value& args);
    void onAddGem(const Value& args);
    void onLongPressGem(const Value& args);
    void onClickDisMount(const Value& args = Value());
    void onClickDisMountAll(const Value& args = Value());
    void onCloseFrame(const Value& args = Value());
    void DialogCallBack(bool result, const Value& userData) override;

    // The slots a piece of that grade shows: its stone count, at most three, none for an unknown grade.
    static int slotCount(int64_t grade);
    static std::string slotName(int k) { return "slot" + std::to_string(k); }
    static std::string panelName(int p) { return "panel" + std::to_string(p); }
    static std::string cellName(int p, int c) { return panelName(p) + "_cell" + std::to_string(c); }

    equip_upgrade::HeldPiece piece;
    int pos = 1;
    std::map<int, bool> posIsInUse;
    int64_t currentEquipGemNum = 0;
    std::map<std::string, Value> nameToItem;
    std::map<int, int64_t> nameToEquipGems;
    int panelsMade = 0;
    std::map<int, int> cellsMade;  // panel -> cells made

private:
    enum class Ask { None, Set, Off, OffAll };

    // The stones of one listed kind and the panel's top in the list; its first `filled` cells are
    // written in this refresh.
    struct GemPanel {
        std::vector<Value> stones;
        float y = 0;
        int filled = 0;
    };

    void updateGemList();
    void fillGemCells();
    void onGemListScroll(const Value& args);
    void refreshCurrentGems();
    void drawHeader(const Item& item);
    void selectSlot(int k);
    // The diamonds are short of `price`: the tip and the top-up amounts.
    static bool shortOfDiamonds(int64_t price);
    void onSlideOutEnd();

    PetPopupSlides slides_;
    Ask asked_ = Ask::None;
    Value askedStone_;
    std::vector<GemPanel> gemPanels_;
    std::map<int64_t, std::string> countText_;
    std::string countFormat_;
};

}  // namespace rpg

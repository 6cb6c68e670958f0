#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Player;

// The growth re-roll of one fairy: the player locks up to three of its four attributes (paid with
// lock items, then diamonds), re-rolls the growth values of the others with the re-roll item
// (C2G_FAIRY_REFORM), and accepts or keeps a pending roll (C2G_FAIRY_REFORM_SURE / _CANCEL).
class FairyRemakeFrame : public BaseWnd {
    RPG_WINDOW(FairyRemakeFrame)
public:
    static constexpr int64_t kRemakeItem = 40127;
    static constexpr int64_t kLockItem = 40128;
    static constexpr int kMostLocks = 3;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setFairyId(const Value& id) { fairyId = id; }
    void onCloseFrame();

    void refreshFrame(const Value& args = Value());
    void refreshHeroGold(const Value& args = Value());
    void refreshDaoJu(const Value& args = Value());

    void onLock(const Value& args);
    void onRemake(const Value& args = Value());
    void onReplace(const Value& args = Value());
    void onDoNotReplace(const Value& args = Value());
    void onItemIconClick(const Value& args = Value());
    void onLockItemIconClick(const Value& args = Value());

    // The diamonds the locks cost: 0 while the held lock items pay for them all.
    static int64_t lockCost(int locks, int64_t lockItems);
    // The highest growth value a roll gives the attribute of the entry (1 without rows).
    static double getMaxRatio(const Value& entry, int field);
    // The row text of one attribute of the record (the hero's level given).
    static std::string attributeLine(const Value& record, int attribute, int64_t heroLevel);

    Value fairyId;
    std::array<bool, 4> locked{};
    // The fairy's model actor while the window is shown, else null.
    Player* model() const { return model_; }

private:
    int lockCount() const;
    void refreshLocks();
    void showCost(int locks);
    void writeCostLine(int locks);
    void placeCells(bool lockCellShown);
    void refreshSelectedFairy();
    void openRemakeGuide();
    void onReturn(const Value& args);
    void onSlideOutEnd();
    void releaseModel();

    Player* model_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg

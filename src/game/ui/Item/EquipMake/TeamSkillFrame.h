#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// Slot enchanting: the six equipment slots' enchant levels side by side, each with its bonus and
// the coin price of its next level, raised one request at a time under a 30-second lock; a warning
// when the slots drift 5 levels apart, and shortcuts to the item-source guide when coins or the
// hero's level fall short. The game-logic layer shows it by name.
class TeamSkillFrame : public BaseWnd {
    RPG_WINDOW(TeamSkillFrame)
public:
    static constexpr int kSlots = 6;
    static constexpr double kLockTickMs = 50;
    static constexpr double kLockMs = 30000;

    // The armour and resistance bonus, the speed and critical-rate bonus text, and the price of the
    // next level, of a slot at level L.
    static int64_t G(int64_t level);
    static std::string T(int64_t level);
    static int64_t C(int64_t level);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onRefreshList(const Value& args = Value());
    void onRevUpdateResetBtn(const Value& args = Value());
    void onUpdata(const Value& args);
    void onEnterShort(const Value& args);
    void onQuickClose();
    void onClickClose(const Value& args = Value());

    int64_t slotLevel(int slot) const { return levels_[static_cast<size_t>(slot - 1)]; }
    bool locked() const { return resetBtnTimer_ != 0; }

private:
    void onSetList();
    void onCanUpdate(int slot);
    void Tips();
    void setButtons(bool enabled);
    void onResetBtn(double ms);
    void killLock();

    FrameExplodeAction* explode_ = nullptr;
    std::array<int64_t, kSlots> levels_{};
    int64_t heroLevel_ = 0;
    double coins_ = 0;
    int resetBtnTimer_ = 0;
    double curTime_ = 0;
};

}  // namespace rpg

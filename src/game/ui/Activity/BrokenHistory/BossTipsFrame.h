#pragma once
#include <cstdint>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// A field boss explained: the explanation of the boss the player tapped in the area popup and the
// first three prizes of the chosen reward tab, each with its tips.
class BossTipsFrame : public BaseWnd {
    RPG_WINDOW(BossTipsFrame)
public:
    static constexpr float kWidth = 520, kHeight = 460;
    static constexpr int kSlots = 3;
    static constexpr float kSlotPitch = 150, kSlotX = 50, kSlotY = 250, kSlotSize = 100;

    void destory() { slides_.drop(); }
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The area's RobberConfig row, the reward tab (1 to 4) and the boss number (from 1) to explain.
    void setIndex(const Value& cardInfo, int menuIndex, int BossIndex);
    // Asks for the area's boss times (C2G_ROBBER_REFRESH_TIME, index 1, room 1).
    void sendMessage();
    void onRecvBossTime(const Value& args = Value());
    void onClickClose(const Value& args = Value());
    void onClickPrize(const Value& args);
    int menuIndex() const { return menuIndex_; }
    int bossIndex() const { return bossIndex_; }

private:
    void refresh();
    Value prizes() const;

    Value cardInfo_;
    int menuIndex_ = 1;
    int bossIndex_ = 1;
    PetPopupSlides slides_;
};

// The field area's two-line countdown to its boss and its hard monster; in the field boss's own
// area only the boss line shows. It hides itself while the field menu is open or the area has no
// row.
class BrokeyHistroyBossRefreshTimeFrame : public BaseWnd {
    RPG_WINDOW(BrokeyHistroyBossRefreshTimeFrame)
public:
    static constexpr float kLineW = 400, kLineH = 50, kY = 575;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onRefresh(const Value& args = Value());
    bool countdownRunning() const { return countdown_.isRunning(); }

private:
    void onTick(double);
    void writeLine(const char* line, const char* monster, int64_t time);

    int64_t bossTime_ = -1, monsterTime_ = -1;
    bool targetKnown_ = false;
    Value targetTab_;
    FieldCountdown countdown_;
};

}  // namespace rpg

#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The battle's top bar: the time left as minutes and seconds, the switch between automatic and
// manual play (stored by CampaignSystem) and, five seconds into the battle, the surrender button.
// From its making it hears STATE_ACTIVE (the combat state shows it); while shown STATE_DEACTIVE,
// COMBAT_SHOW_END and the notice banner's UI_SHOW / UI_HIDE, which move the bar below the banner.
class FightTimeFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(FightTimeFrame)
public:
    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onStateActive(const Value& args);
    void onStateDeactive(const Value& args);
    void onShowEnd(const Value& args);
    void onUIShow(const Value& args);
    void onUIHide(const Value& args);
    void onClickAuto(const Value& args);
    void onClickAutoTips(const Value& args);
    void onClickFastEnd(const Value& args);
    // The surrender question's answer: yes sends C2G_FIGHT_FAST_END unless the battle is ending.
    void DialogCallBack(bool result, const Value& userData) override;

    // The countdown timer, 0 when none runs; the further timers by name ("fastEnd").
    int timeId = 0;
    std::map<std::string, int> timerList;

    static constexpr int kTickMs = 500;
    static constexpr int kFastEndDelayMs = 5000;
    static constexpr int kDefaultLimitMs = 230000;
    static constexpr float kShownY = -3, kBelowNoticeY = 55;

private:
    // The events heard while shown, taken (on) or given back.
    void shownEvents(bool on);
    void onTimeTick(double);
    void onFastEndDelay(double);
    void stopCountdown();
    void updateTime();
    void initFastEnd();
    // Shows the stored choice (inverted first when flipping) and stores it again.
    void refreshAuto(bool flip);
    void placeBar(bool belowNotice);
    static bool isNoticeWindow(const Value& args);
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/ui/Control.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class FrameExplodeAction;
class RotateAction;

// The full-screen seven-day goals of a new role: seven day buttons, the two goal kinds' tabs with the
// kind's stone button, the shown day's goals of the shown kind with their claim and go buttons, the
// day's completion prize of the kind and the countdown to the next day. The period is 604800 seconds
// from the role's creation; day d runs while floor(time left / 86400) is 7 - d.
//
// Made when the manager starts and loaded once for the run: it keeps the server's day records (goal
// records {progress, target, finished, claimed} by goal index, and the kinds whose completion prize is
// claimed), queries days 1 to the current day at each PLAYER_CREAT_TIME, keeps the dot of the
// seven-day push icon and forgets the records when the game state ends.
class SevenDayAimFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(SevenDayAimFrame)
public:
    static constexpr int64_t kPeriod = 604800;
    static constexpr int64_t kDay = 86400;
    static constexpr int kCells = 3;
    static constexpr float kRowW = 600, kRowH = 175, kRowShortH = 155, kRowGap = 5, kListFoot = 110;
    static constexpr float kDayY = 70, kShownDayY = 85;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The control the window grows from and shrinks into, whose `sevenDay_btn` carries the dot.
    void setFrameAction(ui::Control* wnd);
    // One day's records from the server, replacing what the day held; then the push icon's dot.
    void saveDayInfo(int64_t dayIndex, const Value& prizeInfo, const Value& DailyPrizeInfo);
    // The days with something to claim (a map of day to true).
    Value getShowTips() const;
    void updatePushIconTips(bool visible);
    // Shrinks the window into its origin, then hides it (at once without an animation).
    void OnClickClose(const Value& args = Value());
    void DialogCallBack(bool result, const Value& userData) override;
    // The compose dialog's answer: `stones` stones of the held fragments.
    void onCompose(int stones);

    // The current day by the day rule for a time left above 0 (1 to 7).
    static int dayOfTimeLeft(int64_t timeLeft);
    // 604800 minus the role's age on the server clock.
    static int64_t timeLeft();

    int curDayIndex = 1;
    int curShowDayIndex = 1;
    int curShowAimType = 1;
    int dailyTotalAimCount = 0;
    int dailyFinishAimCount = 0;
    std::map<int64_t, Value> savePrizeInfo;
    std::map<int64_t, Value> saveDailyPrizeInfo;
    ObjectRef saveActionWindow;
    int timer = 0;
    // Lookups of the goal list: row to goal index, row to {jump key, parameter}, reward icon to
    // {entry, quality}.
    std::map<int, int64_t> rowGoals;
    std::map<int, std::pair<std::string, Value>> rowJumps;
    std::map<std::string, std::pair<int64_t, Value>> cellItems;
    // The shown kind's stone and fragment stack in the bag (Item objects), nil when not held.
    Value stoneItem;
    Value fragmentItem;
    int madeRows = 0;

private:
    void onLoginQuery(const Value& args);
    void onStateEnd(const Value& args);
    void onUpdatePrizeInfo(const Value& args = Value());
    void onItemUpdate(const Value& args);
    void updateTime(double ms);
    void refreshDays(int day = 0);
    void setTabLooks();
    void makeRow(int k);
    void updateOneAimWnd(int k, const Value& goal);
    void fillCells(const std::string& prefix, const Value& rewards, const char* richColor);
    void updateAllFinishPrize(int day, int status);
    void updateSupperStoneInfo();
    void stopTick();
    void remakeAction();
    void onDayClick(const Value& args);
    void onTabClick(const Value& args);
    void onClickClaim(const Value& args);
    void onClickGo(const Value& args);
    void onClickFinish(const Value& args);
    void onClickCell(const Value& args);
    void onClickStoneBtn(const Value& args);
    void onStoneTurned(Object* action);
    void onReturn(const Value& args);

    FrameExplodeAction* frameAction_ = nullptr;
    RotateAction* stoneTurn_ = nullptr;
};

}  // namespace rpg

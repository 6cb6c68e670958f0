#pragma once
#include <map>
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/ui/Activity/OrdinaryActivity/ActivitySchedule.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class UIScrollList;

// The daily and weekly activity list: two tabs, one row per activity of the tab with its picture,
// title, description, time line and state badge, and the server clock. It asks the server which of
// the tab's activities are open (C2G_ACTIVITY_TIME_INFO) at each show and change of tab, repaints
// when the answer comes (ACTIVITY_STATE_LIST), and a page row's button pushes the activity host on
// that row's page. It grows out of the second menu's activity button and shrinks back into it.
class OrdinaryActivityFrame : public BaseWnd {
    RPG_WINDOW(OrdinaryActivityFrame)
public:
    static constexpr float kRowW = 600, kRowH = 170, kRowGap = 8;
    static constexpr double kClockMs = 1000;
    static constexpr double kReturnDelayMs = 10;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The schedule of the current tab with the kept server flags (rows in display order).
    activity_schedule::TabList getActivityList() const;
    activity_schedule::RowState checkOrdinaryActTime(int64_t time, int actIndex) const;

    void onClickTab(const Value& args);
    void onClickPage(const Value& args);
    void onClickReturn(const Value& args);
    void onStateList(const Value& args);

    // The row window of a display position (from 1), null when none was made.
    ui::Control* rowWindow(int position) const;
    // A row part's name ("list_item2_time").
    static std::string rowPart(const ui::Control* row, const char* part);

    // "checkBox1" daily or "checkBox2" weekly; kept while the window object lives.
    std::string curIndex = activity_schedule::kDailyTab;
    // The server flags of the last state list, by activity id; emptied at every hide.
    Value state = Value::table();
    // Page button name -> the row's page and banner title key.
    std::map<std::string, std::pair<std::string, std::string>> controlDataTable;
    // Sort number -> the red dot on its row's button.
    std::map<int, ui::Control*> redDotList;
    std::map<std::string, int> timerList;

private:
    void selectTab();
    void sendRequest();
    void refreshFrame();
    void fillRow(ui::Control* row, bool made, const activity_schedule::ActivityRow& r, int64_t soonest);
    void buildRow(ui::Control* row);
    void releaseRedDots();
    void onClockTick(double elapsed);
    void onReturnDelay(double elapsed);
    void stopTimer(const std::string& key);

    UIScrollList* scroll = nullptr;
    FrameExplodeAction* frameAction = nullptr;
};

// The time line of a row: "ACTIVITY_TIME", then the row's items (a daily row's slot texts; a weekly
// row's day names, "DOUHAO" and its slot texts), each coloured by the row's state (grey before the
// slot the state names, lime for a running slot, yellow for a waiting row's next slot when it holds
// the tab's soonest lead), separated by a grey "DUNHAO". A text with "#" tokens.
std::string activityTimeLine(const activity_schedule::ActivityRow& row, int64_t soonest);

}  // namespace rpg

#pragma once
#include <string>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"

namespace rpg {

class TimerAction;
class WarfareActivity;

// The martial tournament's entry page: the doors to the solo, team and cross-server hubs (which grow
// out of this page's mode buttons, so their names are binding), the replays, the ranking, the two
// point shops and the rules, and a status row each for the solo and the team tournament while their
// matches are about to start or running.
class WarfareWindow : public ActivityBaseWnd {
public:
    static constexpr const char* kWindow = "warfareWnd";
    static constexpr double kTickMs = 1000;
    static constexpr double kDelayMs = 1000;

    WarfareWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    ~WarfareWindow() override;
    std::string pageName() const override { return "WarfareWindow"; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool hasUpdateFrame() const override { return true; }
    // The team tournament's row.
    void updateFrame() override;

    // WARFARE_STAGE_UPDATE, each show and once a second after it: the solo row.
    void onStageUpdate(const Value& args);

    void onClickRule(const Value& args);
    void onClickSolo(const Value& args);
    void onClickTeam(const Value& args);
    void onClickGlobal(const Value& args);
    void onClickVideo(const Value& args);
    void onClickRank(const Value& args);
    void onClickSoloShop(const Value& args);
    void onClickTeamShop(const Value& args);

    BaseWnd* parentWnd;
    WarfareActivity* activity;
    WarfareActivity* teamAct;
    int timerTick = 0;
    int teamTimer = 0;
    TimerAction* timeTickAction = nullptr;

private:
    // One status row: its control, its countdown and texts.
    struct Row {
        const char* name;
        const char* soonKey;
        const char* runningKey;
        int* timer;
        double elapsed = 0;
        int64_t leftTime = 0;
    };
    void refreshRow(Row& row, WarfareActivity* object);
    void startRowCountdown(Row& row);
    void stopRowCountdown(Row& row);
    void onRowTick(Row& row, double elapsedMs);
    void onSoloTick(double elapsedMs);
    void onTeamTick(double elapsedMs);
    void onDelay(Object* action);
    void setRowText(const Row& row, const std::string& text);
    void sendSellList(int sellId);

    Row solo_{"solo_rd", "WARFARE_JIJIANGKAISHIWUDOUDAHUI", "WARFARE_ZHENGZAIJUXING", &timerTick};
    Row team_{"team_rd", "WARFARE_JIJIANGKAISHIZUDUIWUDOU", "WARFARE_ZHANGZAIJUXINGZUDUI", &teamTimer};
};

}  // namespace rpg

#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

namespace rpg {

// What tells the two daily cumulative panels apart: the promotion record key, the requests, the
// texts and whether the claim button carries a count badge.
struct DailyAccKind {
    const char* key;
    int query;
    int claim;
    const char* rowCaption;
    const char* accumulated;
    const char* explanation;
    bool badge;
};

// The milestones of a daily cumulative promotion (diamonds topped up or spent in a day), each with
// its three rewards and its state: the claim button while the server grants claims, else "yiFaFang"
// once issued or "weiDaCheng". It asks for the player's record at each showing; the game-logic layer
// hands the answer in through the hub (`updateFrame`), and HERO_INFO_UPDATE repaints.
class DailyAccWindow : public AllActivityBaseWnd {
public:
    DailyAccWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame, const DailyAccKind& kind);
    ~DailyAccWindow() override;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool updateFrame(const Value& info) override;

    void refreshFrame(const Value& args = Value());
    void onClickBtn(const Value& args);
    void onOpenTips(const Value& args);

    std::string rowName(int k) const;

    // The promotion record (read at each showing) and the player's record {cur, prices, given} (nil
    // after each showing until one arrives).
    Value info;
    Value recordInfo;
    // A claim button to its milestone's position, a reward icon to its entry.
    std::map<std::string, Value> controlDataTable;

private:
    // Milestone k's row: its controls when the list made it just now, then its state and rewards.
    void paintMilestone(int k, ui::Control* window, bool made);

    const DailyAccKind& kind_;
};

class DailyAccRechargeWindow : public DailyAccWindow {
public:
    DailyAccRechargeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame);
};

class DailyAccConsumeWindow : public DailyAccWindow {
public:
    DailyAccConsumeWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame);
};

}  // namespace rpg

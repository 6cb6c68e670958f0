#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"

namespace rpg {

// The time-limited top-up and consumption milestones: the rows of the running promotion, ascending by
// threshold, each with three prizes and its state. The top-up panel claims a reached milestone per
// pay channel; the consumption panel only tells which are reached. Each showing asks for the
// promotion; the game-logic layer hands the answer in through the hub (`updateFrame`), and
// HERO_INFO_UPDATE repaints from what is held. Hiding drops the rows.
class LimitMilestoneWindow : public AllActivityBaseWnd {
public:
    struct Kind {
        const char* key;
        int query;
        const char* point;
        const char* rowCaption;
        const char* explanation;
        bool claims;
    };

    LimitMilestoneWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame, const Kind& kind);
    ~LimitMilestoneWindow() override;

    void onLoad() override;
    void onShow() override;
    void onHide() override;

    void refresh(const Value& args = Value());
    void onClickBtn(const Value& args);
    void onOpenTips(const Value& args);

    std::string rowName(int k) const;

    std::optional<std::vector<Value>> list;
    Value info;
    int64_t endTime = 0;
    int64_t startTime = 0;
    std::string actKey;
    std::map<std::string, Value> controlDataTable;

protected:
    // The rows of the first promotion of a record map, sorted; an empty list (and an end of now) for
    // a record without rows.
    void takePromotion(const Value& records);
    virtual void fillState(const std::string& row, const Value& milestone) = 0;

    const Kind& kind_;
};

class LimitRechargWindow : public LimitMilestoneWindow {
public:
    LimitRechargWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame);
    // The top-up progress record: promotion key to pay channel to {topped up, claimed level}.
    bool updateFrame(const Value& progress) override;

protected:
    void fillState(const std::string& row, const Value& milestone) override;
};

class LimitConsumeActivityWindow : public LimitMilestoneWindow {
public:
    LimitConsumeActivityWindow(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame);
    // {[1] promotion record map, [2] promotion key to the diamonds spent}.
    bool updateFrame(const Value& update) override;

protected:
    void fillState(const std::string& row, const Value& milestone) override;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/PetInvite/ResultAutoScroll.h"

namespace rpg {

// The report of a one-key run: one row per turn with the quality the circle reached, an arrow
// against the quality before it and what the turn cost, the total, and an image telling whether the
// run reached its target. The list is a long list: the rows near its view are made and reused while
// they stay near it. It scrolls by itself when taller than its view. Closing asks for the circle and opens it over the hub.
class OneKeyTurnResultFrame : public BaseWnd {
    RPG_WINDOW(OneKeyTurnResultFrame)
public:
    static constexpr ResultAutoScroll::Sizes kSizes{.rowHeight = 120, .gap = 2, .topMargin = 0, .viewHeight = 602};

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setTurnResult(const Value& result) { turnResult = result; }
    void setCurrentHoop(int64_t hoop) { currentHoop = hoop; }
    void setTargetPetHoop(int64_t target) { targetHoop = target; }
    void setFreeTimes(int64_t times) { freeTimes = times; }

    void onClickClose(const Value& args);
    void onEnterHoop(const Value& args);

    void refreshFrame();

    Value turnResult;
    int64_t currentHoop = 0;
    int64_t targetHoop = 0;
    int64_t freeTimes = 0;
    // A quality's turn cost: the `hoopGold` of the first PetQuickRecruitConfig row with a pet of it.
    std::map<int64_t, int64_t> turnCostByQuality;
    int rowsMade = 0;  // the rows made now
    int64_t totalCost = 0;
    ResultAutoScroll scroll{kSizes};

private:
    // What a turn's row shows: the quality reached, the one before it and the turn's cost.
    struct Turn {
        int64_t reached;
        int64_t previous;
        int64_t cost;
    };
    ui::Control* makeRow(int n);
    void fillRow(int n);
    std::vector<Turn> turns_;
};

}  // namespace rpg

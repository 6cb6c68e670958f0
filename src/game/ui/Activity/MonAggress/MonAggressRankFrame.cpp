#include "game/ui/Activity/MonAggress/MonAggressRankFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/TimedActivities.h"

namespace rpg {

namespace {
constexpr const char* kMedals[] = {"paiMing_1", "paiMing_2", "paiMing_3"};
}  // namespace

WindowDesc MonAggressRankFrame::describe() {
    return {.path = "Activity/MonAggress/MonAggressRankFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void MonAggressRankFrame::onShow() {
    StandInWnd::onShow();
    mRootFrame->setModal(true);
    SendGameMessage(GetMessage(opCodes::C2G_MONSTER_SIEGE_DAMAGE_RANK));
    list();
}

void MonAggressRankFrame::onHide() {
    if (mRootFrame) mRootFrame->setModal(false);
    StandInWnd::onHide();
}

void MonAggressRankFrame::list() {
    auto* siege = GetActivityAs<MonAggressActivity>(ActivityDefine::MonAggress);
    const Value ranks = siege ? siege->getRankList() : Value::table();
    Value rows = Value::table();
    for (size_t i = 1; i <= ranks.len(); ++i) {
        const Value r = ranks.get(static_cast<int64_t>(i));
        rows.push(Value::record({{"name", r.get("name")},
                                   {"damage", r.get("damage")},
                                   {"medal", i <= 3 ? Value(kMedals[i - 1]) : Value()}}));
    }
    recordCall("list", rows);
}

Value MonAggressRankFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    if (isVisible()) list();
    return Value(true);
}

}  // namespace rpg

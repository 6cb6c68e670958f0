// The cross-server legion war's news on its activity object: the stage of the war, the knock-out
// tree, the point list and the two legions' member scores. Each record is checked whole before
// anything changes; then the window that shows it is told through its refresh operation.
#include <initializer_list>

#include "game/logic/EventDefine.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/systems/NewsChecks.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
namespace global_news {

using namespace news_check;

// The longest list a news record may carry; a longer one is refused.
constexpr size_t kMaxNewsRows = 5000;
// The stages of the cross-server war (0 nothing open ... 4 finals open for entry).
constexpr int64_t kLastStage = 4;

void tellWindow(const char* window, const char* operation) { windowHooks().callWindow(window, operation, Value()); }

}  // namespace global_news
}  // namespace

void GlobalLegionActivity::init(Args&) {
    listeningGlobal_ = true;
    RegisterEvent(EventDefine::FACTIONWARSERVER_STAGE, &GlobalLegionActivity::onGlobalStageNews, this);
    RegisterEvent(EventDefine::FACTIONWARSERVER_MATCHTREE, &GlobalLegionActivity::onGlobalTreeNews, this);
    RegisterEvent(EventDefine::FACTIONWARSERVER_ALL_SCORES, &GlobalLegionActivity::onGlobalPointNews, this);
    RegisterEvent(EventDefine::FACTIONWARSERVER_SCORES_INFO, &GlobalLegionActivity::onGlobalScoresNews, this);
}

void GlobalLegionActivity::destory() {
    if (!listeningGlobal_) return;
    listeningGlobal_ = false;
    UnRegisterEvent(EventDefine::FACTIONWARSERVER_STAGE, &GlobalLegionActivity::onGlobalStageNews, this);
    UnRegisterEvent(EventDefine::FACTIONWARSERVER_MATCHTREE, &GlobalLegionActivity::onGlobalTreeNews, this);
    UnRegisterEvent(EventDefine::FACTIONWARSERVER_ALL_SCORES, &GlobalLegionActivity::onGlobalPointNews, this);
    UnRegisterEvent(EventDefine::FACTIONWARSERVER_SCORES_INFO, &GlobalLegionActivity::onGlobalScoresNews, this);
}

bool GlobalLegionActivity::takeGlobalStage(const Value& record) {
    using namespace global_news;
    const Value stage = record.get("globalStage");
    const bool ok = record.isTable() && whole(stage) && stage.toInteger() >= 0 && stage.toInteger() <= kLastStage &&
                    wholeOrAbsent(record, {"taotaiStart", "juesaiStart"});
    if (refused(EventDefine::FACTIONWARSERVER_STAGE, ok, "a whole stage 0 to 4 and whole start times")) return false;
    // An absent start time has passed already: that line shows no countdown.
    setGlobalInfo(Value::record({{"globalStage", stage.toInteger()},
                                 {"taotaiStart", record.get("taotaiStart").toInteger()},
                                 {"juesaiStart", record.get("juesaiStart").toInteger()}}));
    tellWindow("GlobalLegionFrame", "updateWnd");
    return true;
}

bool GlobalLegionActivity::takeMatchTree(const Value& record) {
    using namespace global_news;
    const Value tree = record.get("tree");
    // A node outside the tree is kept: the tree window skips what has no box.
    const bool ok = record.isTable() &&
                    rows(tree, kMaxNewsRows, {"deep", "index", "legionId", "legionIcon"}, {"legionName", "sName"});
    if (refused(EventDefine::FACTIONWARSERVER_MATCHTREE, ok, "a list of nodes with whole places and ids")) return false;
    matchTree_ = tree;
    tellWindow("GlobalLegionProFrame", "updateWnd");
    return true;
}

bool GlobalLegionActivity::takePointList(const Value& record) {
    using namespace global_news;
    const Value list = record.get("list");
    const bool ok = record.isTable() && rows(list, kMaxNewsRows, {"id", "body", "level", "score"}, {"name"});
    if (refused(EventDefine::FACTIONWARSERVER_ALL_SCORES, ok, "a list of players with whole scores")) return false;
    pointList_ = list;
    tellWindow("GlobalPointListFrame", "updateWnd");
    return true;
}

bool GlobalLegionActivity::takeGlobalScores(const Value& record) {
    using namespace global_news;
    bool ok = record.isTable();
    for (const char* side : {"myLegionScoresList", "otherLegionScoresList"}) {
        const Value list = ok ? record.get(side) : Value();
        if (!list.isNil() && !rows(list, kMaxNewsRows, {"body", "level", "score"}, {"name"})) ok = false;
    }
    if (refused(EventDefine::FACTIONWARSERVER_SCORES_INFO, ok, "lists of members with whole scores")) return false;
    Value info = Value::table();
    for (const char* side : {"myLegionScoresList", "otherLegionScoresList"})
        if (!record.get(side).isNil()) info.set(side, record.get(side));
    setScoresInfoList(info);
    // Only the hero on the war map follows the round's scores.
    if (!getIsEnterMap()) return true;
    constexpr const char* kWindow = "GlobalLegionWarScoreFrame";
    if (!windowHooks().isWindowShown(kWindow)) {
        windowHooks().openLoadedWindow(kWindow);  // its show paints the bar and the rows
        return true;
    }
    tellWindow(kWindow, "refreshScoreInfo");
    tellWindow(kWindow, "refreshWindow");
    return true;
}

}  // namespace rpg

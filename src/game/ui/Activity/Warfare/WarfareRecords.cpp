#include "game/ui/Activity/Warfare/WarfareRecords.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/systems/TimedActivities.h"

namespace rpg {

namespace {

// The layer's "updateWnd" of a record window: shown when hidden.
Value showOnUpdate(BaseWnd* window, const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return window->BaseWnd::layerCall(operation, args);
    if (!window->isVisible()) window->showWnd();
    return Value(true);
}

}  // namespace

WindowDesc WarfarePreVideoFrame::describe() {
    return {.path = "Activity/Warfare/WarfarePreVideoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WarfarePreVideoFrame::onShow() {
    StandInWnd::onShow();
    mRootFrame->setModal(true);
    auto* solo = GetActivityAs<WarfareActivity>(ActivityDefine::Warfare);
    if (tab.empty()) {
        tab = "solo";
        recordCall("tab solo");
        recordCall("list", Value::record({{"count", solo ? static_cast<int64_t>(solo->getVideoList().len()) : 0}}));
    }
    if (solo && solo->getStage().get("stage").toInteger() == WUDOU_STAGE::BISAI)
        recordCall("running", Value::record({{"title", "WARFARE_BISAIZHANKUANG"}}));
}

void WarfarePreVideoFrame::onHide() {
    if (mRootFrame) mRootFrame->setModal(false);
    tab.clear();
    StandInWnd::onHide();
}

Value WarfarePreVideoFrame::layerCall(const std::string& operation, const Value& args) {
    return showOnUpdate(this, operation, args);
}

void WarfarePreVideoFrame::setVideoList(const std::string& box) {
    loadWnd();
    tab = box == "checkBox2" ? "team" : "solo";
    recordCall("tab " + tab);
}

WindowDesc WarfarePreRankFrame::describe() {
    return {.path = "Activity/Warfare/WarfarePreRankFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

Value WarfarePreRankFrame::layerCall(const std::string& operation, const Value& args) {
    return showOnUpdate(this, operation, args);
}

}  // namespace rpg

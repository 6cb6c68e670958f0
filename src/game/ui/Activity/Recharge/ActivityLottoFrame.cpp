/*
 * Runs a full-screen window around one wheel panel. The load binds the shared host template and
 * builds the panel on the same root frame; each show re-shows the panel through refreshFrame and
 * then starts the zoom. A hide stops the zoom, forgets the activity type and hides the panel, so
 * the next show starts it anew.
 */
#include "game/ui/Activity/Recharge/ActivityLottoFrame.h"

#include "engine/ui/Control.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

WindowDesc ActivityLottoFrame::describe() {
    return {.path = "Activity/Recharge/ActivityLottoFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

// ---- life

void ActivityLottoFrame::onLoad() {
    frameAction = LoadLottoHost(*this, "SHENJIANGHUODONG", &ActivityLottoFrame::onClickReturn);
    wndList.clear();
    wndList["ActivityLottoWindow"] =
        std::make_unique<ActivityLottoWindow>(this, mRootFrame, getRootWindow(), activityType);
}

// The panel gives back its events and timers before its controls go with the root frame.
void ActivityLottoFrame::onUnLoad() {
    wndList.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void ActivityLottoFrame::onShow() {
    mRootFrame->setVisible(true);
    refreshFrame();
    // refreshFrame hides the window again when wndIndex names no panel, so the zoom starts only if
    // the window is still up.
    if (isVisible()) RunLottoHostZoom(*this, frameAction);
}

void ActivityLottoFrame::onHide() {
    StopLottoHost(*this, frameAction);
    activityType = 0;
    // A wheel left running unseen would open its popup over whatever the player went on to.
    for (auto& [name, p] : wndList) p->onHide();
}

// ---- operations

void ActivityLottoFrame::setActivityType(int type) { activityType = type; }

Value ActivityLottoFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "setActivityType") return BaseWnd::layerCall(operation, args);
    // Operation arguments count from 1, so get(1) is the first one.
    setActivityType(static_cast<int>(args.get(1).toInteger()));
    return Value(true);
}

void ActivityLottoFrame::refreshFrame() {
    auto it = wndList.find(wndIndex);
    if (it == wndList.end()) {
        Log::Warning("ActivityLottoFrame.refreshFrame wndIndex is nil! %s", wndIndex.empty() ? std::string("xx") : wndIndex);
        hideWnd();
        return;
    }
    for (auto& [name, p] : wndList) p->onHide();
    it->second->onShow();
    // The panel's controls share the root frame with the template's, so the return button is
    // raised to stay reachable above them.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
}

ActivityLottoWindow* ActivityLottoFrame::panel() const {
    auto it = wndList.find(wndIndex);
    return it == wndList.end() ? nullptr : it->second.get();
}

void ActivityLottoFrame::onClickReturn(const Value&) { hideWnd(); }

}  // namespace rpg

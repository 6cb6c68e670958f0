/*
 * Hosts a set of activity pages in one window that zooms in, and shows the page whose name was
 * asked for. The load makes the page objects and files them under the names they report.
 * showFrameWithTitle stores a name and a banner title, and the show that follows has refreshFrame
 * look the page up, hide the others and bring it up. Hide, unload and destory go through
 * resetWndList, so the pages are hidden before they are let go.
 */
#include "game/ui/Activity/ActivityFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"
#include "game/ui/Activity/OrdinaryActivity/AnswerQuestionWindow.h"
#include "game/ui/Activity/OrdinaryActivity/FinalBossWindow.h"
#include "game/ui/Activity/OrdinaryActivity/LightTempleWindow.h"
#include "game/ui/Activity/OrdinaryActivity/CampWarWindow.h"
#include "game/ui/Activity/OrdinaryActivity/LegionWarfareWindow.h"
#include "game/ui/Activity/OrdinaryActivity/MonAggressWindow.h"
#include "game/ui/Activity/OrdinaryActivity/PuzzlePalaceWindow.h"
#include "game/ui/Activity/OrdinaryActivity/WarfareWindow.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

WindowDesc ActivityFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Activity/ActivityFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "title_label", .x = 120, .y = 95, .w = 400, .h = 56,
                 .title = "", .font = "ht_28_cc_stroke_ublack", .color = "gold", .image = "RCHDbiaoTi"},
            }};
}

// The pages give back their events and timers before they go.
void ActivityFrame::destory() {
    resetWndList();
    wndList.clear();
}

// ---- life

void ActivityFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    if (ui::Control* caption = mElemList["title"]) caption->setTitle(Localize_cns("RICHANG_RICANGHUODONG"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &ActivityFrame::onClickReturn, this);
    if (ui::Control* backTitle = mElemList["return_title"]) backTitle->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    frameAction = ZoomAction::New(mRootFrame, kZoomMs, Value::record({{"scale", 1}, {"anchor", true}}));

    ui::Control* rootWindow = getRootWindow();
    wndList.clear();
    auto add = [&](std::unique_ptr<ActivityBaseWnd> page) {
        // The name is read before the move, since `page` is null afterwards.
        const std::string name = page->pageName();
        wndList[name] = std::move(page);
    };
    add(std::make_unique<FinalBossWindow>(this, mRootFrame, rootWindow));
    add(std::make_unique<AnswerQuestionWindow>(this, mRootFrame, rootWindow));
    add(std::make_unique<WarfareWindow>(this, mRootFrame, rootWindow));
    add(std::make_unique<LightTempleWindow>(this, mRootFrame, rootWindow));
    add(std::make_unique<CampWarWindow>(this, mRootFrame, rootWindow));
    add(std::make_unique<LegionWarfareWindow>(this, mRootFrame, rootWindow));
    add(std::make_unique<MonAggressWindow>(this, mRootFrame, rootWindow));
    add(std::make_unique<PuzzlePalaceWindow>(this, mRootFrame, rootWindow));
}

// The pages' controls go with the root frame: the pages are made again at the next load.
void ActivityFrame::onUnLoad() {
    resetWndList();
    if (frameAction) Delete(frameAction);
    // The null keeps onShow and onHide from touching the deleted action.
    frameAction = nullptr;
    wndList.clear();
}

// The root is made visible first and the page chosen next; the zoom starts last, and only if the
// host is still up.
void ActivityFrame::onShow() {
    mRootFrame->setVisible(true);
    refreshFrame();
    if (!isVisible()) return;  // the refresh found no page and hid the host
    mRootFrame->setScale(kStartScale);
    if (frameAction) {
        // Ends a zoom still running from an earlier show, so the new one starts from kStartScale.
        frameAction->stop();
        frameAction->run();
    }
}

void ActivityFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    if (frameAction) frameAction->stop();
    // A hide in the middle of the zoom, say 100 ms into its 200, would leave the root at a scale
    // in between; it is put back to full size.
    if (mRootFrame) mRootFrame->setScale(1);
    resetWndList();
}

// ---- operations

void ActivityFrame::showFrameWithTitle(const std::string& index, const std::string& banner, bool notAutoShow) {
    // Name and title are stored even when nothing is shown, so a later plain show uses them.
    wndIndex = index;
    title = banner;
    if (!notAutoShow) showWnd();
}

// A call for a page other than the selected one is dropped; that page is brought up to date by its
// own next show.
void ActivityFrame::updateWnd(const std::string& index) {
    if (!isVisible() || index != wndIndex) return;
    ActivityBaseWnd* shown = page(wndIndex);
    if (shown && shown->hasUpdateFrame()) shown->updateFrame();
}

void ActivityFrame::refreshFrame() {
    ActivityBaseWnd* shown = page(wndIndex);
    if (!shown) {
        Log::Warning("ActivityFrame.refreshFrame wndIndex is nil! %s", wndIndex.empty() ? std::string("xx") : wndIndex);
        hideWnd();
        return;
    }
    if (ui::Control* banner = mElemList["title_label"]) banner->setTitle(title);
    // The wanted page is hidden along with the rest, so a refresh while it is open does not run
    // showWindow twice without a hideWindow between.
    resetWndList();
    shown->showWindow();
    // A page may create its controls during showWindow and so cover the return button, hence the
    // move to the front afterwards.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
}

// Reaches pages that were not shown yet as well, so a page's hideWindow has to cope with being
// called before its first showWindow and several times in a row.
void ActivityFrame::resetWndList() {
    for (auto& [name, p] : wndList) p->hideWindow();
}

// Uses find rather than the index operator, which would add a null page for an unknown name and
// make resetWndList call through it.
ActivityBaseWnd* ActivityFrame::page(const std::string& name) const {
    auto it = wndList.find(name);
    return it == wndList.end() ? nullptr : it->second.get();
}

// ---- handlers

void ActivityFrame::onClickReturn(const Value&) { popShowWnd(); }

// ---- the game-logic layer's calls

Value ActivityFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateWnd") {
        updateWnd(args.toString());
        return Value(true);
    }
    if (operation == "showFrameWithTitle") {
        showFrameWithTitle(args.get("wndIndex").toString(), args.get("title").toString());
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

}  // namespace rpg

/*
 * Fills a popup window with a time line and a scrolling rich text taken from the first entry of
 * updateList. The list arrives through layerCall and is only stored; the text is built from it in
 * onShow, so a list handed in while the window is open appears at the next show. The entry check
 * goes to showUpdateTips, directly or through an end-of-fight handler, and bShow keeps that
 * automatic path to one pass until init runs again.
 */
#include "game/ui/MainMenu/UpdateNoticeFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/StringUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/MainMenu/NoticeDetailFrame.h"
#include "launch/Boot.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kWidth = 660, kHeight = 960;
constexpr float kPanelX = 20, kPanelY = 150, kPanelW = 620, kPanelH = 700;
// The view sits at 20, 17 inside the panel, so these sizes leave equal margins: 620 - 20 - 580 =
// 20 at the right and 700 - 17 - 666 = 17 at the bottom.
constexpr float kContentW = 580, kContentH = 666;

// The first entry of the notes when it has its time and body, else nil.
Value firstNotes(const Value& list) {
    const Value entry = list.isTable() ? list.get(1) : Value();
    // An entry with a time but no body counts as no notes, so the automatic check does not open an
    // empty popup for it.
    return entry.isTable() && entry.len() >= 2 ? entry : Value();
}
}  // namespace

WindowDesc UpdateNoticeFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "MainMenu/UpdateNoticeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Label, .name = "updateTime", .x = 0, .y = 95, .w = kWidth, .h = 40,
             .titleKey = "TOWER_DESCRIB", .font = "ht_24_cc"},
            {.index_type = T::Label, .name = "panel", .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH,
             .scale_image = "tips_xinXiDi03"},
            {.index_type = T::ScrollWidget, .name = "view", .parent = "panel", .x = 20, .y = 17, .w = kContentW,
             .h = kContentH},
            {.index_type = T::RichDisplayer, .name = "content", .parent = "view", .x = 0, .y = 0, .w = kContentW,
             .h = kContentH, .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
        },
    };
}

void UpdateNoticeFrame::init(Args&) {
    updateList = Value();
    bShow = false;
}

void UpdateNoticeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Effect);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("UPDATE_NOTICE"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &UpdateNoticeFrame::onClose, this);
    createControls();
}

void UpdateNoticeFrame::onShow() {
    BaseWnd::onShow();
    refreshUpdateContent();
}

void UpdateNoticeFrame::onHide() { BaseWnd::onHide(); }

Value UpdateNoticeFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setUpdateList") {
        setUpdateList(args);
        return Value(true);
    }
    if (operation == "onEnterGameCheck") {
        onEnterGameCheck(args);
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

void UpdateNoticeFrame::onEnterGameCheck(const Value&) {
    FightSystem* fight = FightSystem::getInstance();
    if (fight->isFight()) {
        // The lambda captures nothing and gets the window back as its owner argument; the cast
        // holds because this is what is passed as owner.
        fight->addEndFightHandler([](Object* owner, const Value&) { static_cast<UpdateNoticeFrame*>(owner)->showUpdateTips(); },
                                  this);
        return;
    }
    showUpdateTips();
}

void UpdateNoticeFrame::showUpdateTips() {
    if (!g_VersionChange || bShow) return;
    // Set before the notes are looked at, so a check that finds none still uses up the automatic
    // show. The list therefore has to be handed in before the check.
    bShow = true;
    if (!firstNotes(updateList).isNil()) showWnd();
}

void UpdateNoticeFrame::onClose(const Value&) { hideWnd(); }

void UpdateNoticeFrame::refreshUpdateContent() {
    auto* rich = elem<ui::RichDisplayer>("content");
    if (!rich) return;
    const XmlStyle style{.default_color = "oldlace", .defalut_font = "ht_24_cc"};
    rich->setRowDistance(6);
    // Cleared before the notes are tested, so text from an earlier show does not stay when the
    // list is now empty.
    rich->clear();
    const Value notes = firstNotes(updateList);
    if (notes.isNil()) return;
    const Value body = notes.get(2);
    bool first = true;
    for (const std::string& line : Split(body.isNil() ? std::string() : body.toString(), "\n")) {
        // The break goes in front of every line but the first, so "a\nb" gives "a" and then
        // "<br/>b" with no empty row at the end.
        rich->addText((first ? "" : "<br/>") + XmlConverter::parseText(line, style));
        first = false;
    }
    // Fitted after the loop, when all the lines are in.
    fitTextToView(rich, elem<ui::ScrollArea>("view"), kContentW, kContentH);
    if (ui::Control* time = mElemList["updateTime"]) time->setTitle(notes.get(1).isNil() ? "" : notes.get(1).toString());
}

}  // namespace rpg

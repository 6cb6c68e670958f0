/*
 * Runs the waiting screen before a war map, with a shared base that asks isGlobal where the home
 * war and the cross-server war differ. onShow picks the activity object, refreshWindow paints its
 * ready info and starts a one-second timer, and timeTick moves the countdown until it runs out.
 * fillSide paints one legion and records a winner in haveGetWinner_, which onClickEnterMap checks
 * before going on to enterMap. The texts for a status come from two tables searched by rowOf.
 */
#include "game/ui/Activity/LegionWarfare/LegionWarfareStartFrame.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/LegionWarfare/LegionWarParts.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPanelW = 260, kPanelH = 330, kPanelY = 250;

// A status's line, title and whether its countdown is a preparation's.
struct StatusRow {
    int status;
    const char* line;
    const char* title;
    // Chooses the wording of the countdown in countdownFormat and nothing else; whether a run-out
    // sends the ready request is decided by sendsReady, which tests the status number itself.
    bool preparation;
};
constexpr StatusRow kStatusRows[] = {
    {2, "LEGION_WARFARE_CONTENT21", "LEGION_WARFARE_CONTENT40", false},
    {3, "LEGION_WARFARE_CONTENT20", "LEGION_WARFARE_CONTENT40", false},
    {4, "LEGION_WARFARE_CONTENT19", "LEGION_WARFARE_CONTENT7", false},
    {5, "LEGION_WARFARE_CONTENT18", "LEGION_WARFARE_CONTENT7", false},
    {11, "LEGION_WARFARE_CONTENT24", "LEGION_WARFARE_CONTENT7", true},
    {12, "LEGION_WARFARE_CONTENT25", "LEGION_WARFARE_CONTENT7", true},
    {13, "LEGION_WARFARE_CONTENT26", "LEGION_WARFARE_CONTENT40", true},
    {14, "LEGION_WARFARE_CONTENT27", "LEGION_WARFARE_CONTENT40", true},
};
// The cross-server war's own statuses.
constexpr StatusRow kGlobalRows[] = {
    {6, "LEGION_WAR_CONTENT2", "LEGION_WARFARE_CONTENT7", false},
    {10, "LEGION_WAR_CONTENT3", "LEGION_WARFARE_CONTENT7", true},
};

// Looks in the common rows first and in the cross-server rows only for that war, so status 6 finds
// a row there and null on the home screen. Callers must handle null, which also comes back for a
// status in neither table. The pointer leads into a constant table and stays valid.
const StatusRow* rowOf(int status, bool global) {
    for (const StatusRow& r : kStatusRows)
        if (r.status == status) return &r;
    if (global)
        for (const StatusRow& r : kGlobalRows)
            if (r.status == status) return &r;
    return nullptr;
}

// Describes one legion's panel. The prefix keeps the two sides apart in the shared element list:
// "my_" gives "my_name" and "my_score", the names fillSide builds again when it paints.
std::vector<ElemInfo> sidePanel(const std::string& p, float x) {
    return {
        {.index_type = T::Label, .name = p + "panel", .x = x, .y = kPanelY, .w = kPanelW, .h = kPanelH,
         .scale_image = "tiaoDi2"},
        {.index_type = T::Label, .name = p + "name", .parent = p + "panel", .x = 0, .y = 10, .w = kPanelW, .h = 40,
         .title = "", .font = "ht_26_cc_stroke_ublack", .color = "navajowhite"},
        {.index_type = T::Label, .name = p + "frame", .parent = p + "panel", .x = 60, .y = 60, .w = 140, .h = 140,
         .image = "kuang_1"},
        {.index_type = T::ImageBox, .name = p + "icon", .parent = p + "frame", .x = 10, .y = 10, .w = 120, .h = 120},
        {.index_type = T::Label, .name = p + "member", .parent = p + "panel", .x = 0, .y = 215, .w = kPanelW, .h = 34,
         .title = "", .font = "ht_22_cc", .color = "navajowhite"},
        {.index_type = T::Label, .name = p + "score", .parent = p + "panel", .x = 0, .y = 255, .w = kPanelW, .h = 34,
         .title = "", .font = "ht_22_cc", .color = "navajowhite"},
        {.index_type = T::Label, .name = p + "win", .parent = p + "panel", .x = 160, .y = 40, .w = 90, .h = 70,
         .image = "facwar_win", .visible = false},
    };
}

}  // namespace

WindowDesc LegionWarfareStartFrame::describe() {
    return {.path = "Activity/LegionWarfare/LegionWarfareStartFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void LegionWarStartScreen::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("LEGION_WARFARE_CONTENT7"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &LegionWarStartScreen::onClickReturn, this);
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "status_line", .x = 20, .y = 200, .w = 600, .h = 40, .title = "",
         .font = "ht_26_cc_stroke_ublack", .color = "gold"},
        {.index_type = T::Label, .name = "vs", .x = 280, .y = 370, .w = 80, .h = 80, .image = "vs"},
        {.index_type = T::Label, .name = "countdown", .x = 20, .y = 595, .w = 600, .h = 40, .title = "",
         .font = "ht_24_cc_stroke_ublack", .color = "lime"},
        {.index_type = T::Label, .name = "bye_notice", .x = 20, .y = 640, .w = 600, .h = 36,
         .titleKey = "LEGION_WARFARE_CONTENT48", .font = "ht_22_cc", .color = "red", .visible = false},
        {.index_type = T::RichDisplayer, .name = "rules", .x = 30, .y = 685, .w = 580, .h = 165},
        {.index_type = T::Button, .name = "enter_btn", .x = 440, .y = 865, .w = 180, .h = 77,
         .title = "    " + Localize_cns("LEGION_WARFARE_CONTENT9"), .font = "ht_26_cc_stroke_ublack",
         .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &LegionWarStartScreen::onClickEnterMap},
    };
    // The left panel spans 20 to 280 and the right one starts at 360, which leaves exactly the 80
    // units that the "vs" image covers.
    for (auto& part : sidePanel("my_", 20)) c.push_back(part);
    for (auto& part : sidePanel("other_", 360)) c.push_back(part);
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    chat_ = UIChatViewer::New(this, mRootFrame, mElemList, 5, 65);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.ms = kSlideMs, .recentre = false});
}

void LegionWarStartScreen::onUnLoad() {
    if (chat_) Delete(chat_);
    // Cleared so that onShow and onHide skip the deleted viewer.
    chat_ = nullptr;
    slides_.release();
}

void LegionWarStartScreen::onShow() {
    BaseWnd::onShow();
    slides_.show();
    if (chat_) chat_->setVisible(true);
    // Chosen again at each show. Nothing is painted here; refreshWindow has to run afterwards to
    // fill the screen from this object.
    activity_ = isGlobal() ? legion_war::globalWar() : legion_war::homeWar();
}

void LegionWarStartScreen::onHide() {
    slides_.hide();
    if (chat_) chat_->setVisible(false);
    // The timer calls back into this window, so it must not outlive the show; a later tick could
    // still send the ready request from a hidden screen.
    stopTimer();
    BaseWnd::onHide();
}

void LegionWarfareStartFrame::onShow() {
    // Only this subclass registers for the event, and onHide must remove the same method; the
    // shared base registers for nothing.
    RegisterEvent(EventDefine::LEGION_WARFARE_READY_INFO, &LegionWarfareStartFrame::refreshWindow, this);
    LegionWarStartScreen::onShow();
}

void LegionWarfareStartFrame::onHide() {
    UnRegisterEvent(EventDefine::LEGION_WARFARE_READY_INFO, &LegionWarfareStartFrame::refreshWindow, this);
    LegionWarStartScreen::onHide();
}

void LegionWarStartScreen::stopTimer() {
    if (timer_) Timer::getInstance()->killTimer(timer_);
    // 0 means that no timer runs, so a repeated call does nothing and countdownRuns reports false.
    timer_ = 0;
}

int LegionWarStartScreen::status() const {
    // Status 0 has no row in either table, so without an activity the screen shows the default
    // title and an empty status line.
    if (!activity_) return 0;
    // The two wars keep their status in different places: the cross-server war in the ready info,
    // the home war in the activity's own current status.
    if (isGlobal()) return static_cast<int>(activity_->getReadyInfo().get("status").toInteger());
    return activity_->getCurLegionWarStatus().first;
}

const char* LegionWarStartScreen::countdownFormat(int s) const {
    const StatusRow* row = rowOf(s, isGlobal());
    // A status without a row gets the ordinary wording. refreshWindow and timeTick both ask here,
    // so the line keeps its wording between refreshes.
    return row && row->preparation ? "LEGION_WARFARE_CONTENT23" : "LEGION_WARFARE_CONTENT22";
}

void LegionWarStartScreen::refreshWindow(const Value&) {
    if (!mbLoad) return;
    const int s = status();
    const Value info = activity_ ? activity_->getReadyInfo() : Value::table();
    int64_t left = legion_war::secondsUntil(info.get("nextStatusTime"));
    // A time already past is shown as 0:00 and starts no timer. One still running from an earlier
    // refresh is left alone: its next tick sees the run-out, sends the ready request if the status
    // calls for it, and stops itself.
    if (left < 0) {
        left = 0;
    } else {
        // The old timer goes first; overwriting timer_ would lose its id, and two timers would
        // tick side by side.
        stopTimer();
        timer_ = Timer::getInstance()->setTimer(&LegionWarStartScreen::timeTick, this, kTickMs, false);
    }
    const StatusRow* row = rowOf(s, isGlobal());
    const std::string title = Localize_cns(row ? row->title : "LEGION_WARFARE_CONTENT7");
    if (ui::Control* c = mElemList["title"]) c->setTitle(isGlobal() ? Localize_cns("LEGION_WAR_TITLE4") + title : title);
    if (ui::Control* c = elem("status_line")) c->setTitle(row ? Localize_cns(row->line) : std::string());
    // Minutes and seconds are passed separately: 125 seconds left give 2 and 5.
    if (ui::Control* c = elem("countdown")) c->setTitle(format(Localize_cns(countdownFormat(s)), left / 60, left % 60));

    // The flag and the marks are reset before the sides are painted, because fillSide only ever
    // switches them on. Without this a winner from the last round would keep blocking Enter.
    haveGetWinner_ = false;
    if (ui::Control* enter = elem("enter_btn")) enter->setEnabled(true);
    for (const char* name : {"my_win", "other_win", "bye_notice"})
        if (ui::Control* c = elem(name)) c->setVisible(false);
    fillSide(info.get("myLegionInfo"), "my_");
    fillSide(info.get("otherLegionInfo"), "other_");

    if (auto* rules = elem<ui::RichDisplayer>("rules")) {
        // Each refresh adds the rules anew, so the old rows are dropped first to keep them from
        // piling up.
        rules->clear();
        rules->setRowDistance(10);
        static const XmlStyle style{.default_color = "ublack", .defalut_font = "ht_20_cc", .no_change_font = true};
        // The break goes before each rule except the first, so no empty row appears at the top.
        bool first = true;
        for (const char* key : {"LEGION_WARFARE_TIPS1", "LEGION_WARFARE_TIPS2", "LEGION_WARFARE_TIPS3",
                                "LEGION_WARFARE_TIPS4", "LEGION_WARFARE_TIPS5", "LEGION_WARFARE_TIPS12"}) {
            // One row per rule.
            rules->addText(XmlConverter::parseText((first ? "" : "#br") + Localize_cns(key), style));
            first = false;
        }
        rules->scrollToLastRow();
    }
}

void LegionWarStartScreen::fillSide(const Value& side, const std::string& p) {
    if (!side.isTable()) return;  // a missing side keeps what it showed
    const int64_t icon = side.get("icon").toInteger();
    // An icon that is no emblem marks the bye: the side then gets a fixed name and picture instead
    // of the legion's own, while its member count and score are still filled in.
    const bool bye = !legion_war::isEmblem(icon);
    if (ui::Control* c = elem(p + "name"))
        c->setTitle(bye ? Localize_cns("LEGION_WARFARE_CONTENT49") : side.get("name").toString());
    if (ui::Control* c = elem(p + "icon")) c->setImage(bye ? "lunKong" : ClubSystem::getClubIconImageByType(icon));
    // Both sides share this one notice, so a bye on either side brings it up.
    if (bye)
        if (ui::Control* c = elem("bye_notice")) c->setVisible(true);
    if (ui::Control* c = elem(p + "member"))
        c->setTitle(format(Localize_cns("LEGION_WARFARE_CONTENT16"), side.get("memberCount").toInteger()));
    if (ui::Control* c = elem(p + "score"))
        c->setTitle(format(Localize_cns("LEGION_WARFARE_CONTENT17"), side.get("score").toInteger()));
    // A winType of 1 on either side shows that side's mark and also closes the way into the map
    // through haveGetWinner_.
    if (side.get("winType").toInteger() == 1) {
        if (ui::Control* c = elem(p + "win")) c->setVisible(true);
        haveGetWinner_ = true;
    }
    // The colour follows the legion id, not the panel, so the hero's legion turns lime on
    // whichever side it stands. It is set on each fill because the panels are reused from round to
    // round.
    const ui::Color colour = ui::colorByName(side.get("id").toInteger() == legion_war::heroLegion() ? "lime" : "navajowhite");
    for (const char* part : {"name", "score", "member"})
        if (ui::Control* c = elem(p + part)) c->setTitleColor(colour);
}

void LegionWarStartScreen::timeTick(double) {
    // Status and end time are read again at each tick, so a changed time in the ready info shows
    // without a refresh.
    const int s = status();
    const Value info = activity_ ? activity_->getReadyInfo() : Value::table();
    const int64_t left = legion_war::secondsUntil(info.get("nextStatusTime"));
    if (left < 0) {
        // The request depends on the status at the moment of the run-out: 12 sends it, 5 just ends
        // the countdown.
        if (sendsReady(s))
            sendBareRequest(opCodes::C2G_FACTIONWAR_QUEUE_READY, true);
        // Stopping here keeps the request to one per run-out; the timer starts again only when
        // refreshWindow finds a next status time that is not yet past.
        stopTimer();
        return;
    }
    if (ui::Control* c = elem("countdown")) c->setTitle(format(Localize_cns(countdownFormat(s)), left / 60, left % 60));
}

void LegionWarStartScreen::onClickEnterMap(const Value&) {
    // With a winner known the click yields just a tip. The check sits here rather than in the
    // virtual enterMap, so an override of that method keeps it.
    if (haveGetWinner_) return MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGION_WARFARE_CONTENT58"));
    enterMap();
}

void LegionWarStartScreen::enterMap() {
    if (activity_) activity_->sendMsgToEnterMap();
}

void LegionWarStartScreen::onClickReturn(const Value&) {
    // A false result from out means the slide will not close the window, so it is closed directly.
    if (!slides_.out()) hideWnd();
}

}  // namespace rpg

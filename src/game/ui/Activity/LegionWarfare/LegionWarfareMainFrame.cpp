/*
 * Runs the controls over the legion-war map: the score bar of the two sides, the countdown with
 * its tips, the hero's revive wait, the menu strip and the panel of nearby players.
 * LegionWarMapDisplay holds the shared behaviour, with isGlobal() choosing between the home and
 * the cross-server activity; LegionWarfareMainFrame adds a refresh when new war data arrives.
 * onLoad() builds the controls, onShow() picks the activity and refreshes, and refreshWindow()
 * starts the two timers. Their ticks read the activity afresh, and onHide() stops them.
 */
#include "game/ui/Activity/LegionWarfare/LegionWarfareMainFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/LegionWarfare/LegionWarParts.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using D = LegionWarMapDisplay;
constexpr float kBottomY = DESIGN_HEIGHT - 100;

// The tip of the band the minutes left lie in; none from 3:59 down to 3:00.
const char* tipOf(int64_t minutes) {
    // Works on whole minutes: 19:59 counts as 19 and gets the second tip, 2:59 the last one. Only
    // the first text is shown as it stands; the tick passes minutes and seconds to the others.
    if (minutes >= 20) return "LEGION_WARFARE_CONTENT50";
    if (minutes >= 4) return "LEGION_WARFARE_CONTENT63";
    if (minutes == 3) return nullptr;
    return "LEGION_WARFARE_CONTENT51";
}
}  // namespace

WindowDesc LegionWarfareMainFrame::describe() {
    return {.path = "Activity/LegionWarfare/LegionWarfareMainFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void LegionWarMapDisplay::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    // The home war has a revive button from y 790 to 850, so its wait label ends right above it at
    // 790; without that button the label sits lower.
    const float reviveLabelY = isGlobal() ? 820 : 760;
    std::vector<ElemInfo> c = {
        // The tip strip; a tap on it is the revive tap.
        {.index_type = T::Button, .name = "tip_strip", .x = 0, .y = kTopY, .w = DESIGN_WIDTH, .h = 90,
         .scale_image = "heiDi", .event_name = E::MouseUp, .fun_index = &D::onClickRevive, .visible = false},
        {.index_type = T::RichDisplayer, .name = "tip_text", .parent = "tip_strip", .x = 20, .y = 30, .w = 600, .h = 30,
         .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        {.index_type = T::Button, .name = "leave_btn", .x = 560, .y = kTopY, .w = 70, .h = 70, .image = "anNiu_liKai",
         .event_name = E::MouseUp, .fun_index = &D::onClickLeave},
        {.index_type = T::Label, .name = "revive_wait", .x = 0, .y = reviveLabelY, .w = 240, .h = 30, .title = "",
         .font = "ht_22_lc_stroke_ublack", .color = "red", .touchPassThrough = true},
        // The nearby players: the panel at the right edge, its button on the top layer over it.
        {.index_type = T::Window, .name = "list_window", .x = kPanelX, .y = kPanelY, .w = NearbyPlayerList::kPanelW,
         .h = NearbyPlayerList::kPanelH, .visible = false, .overflow = true},
        {.index_type = T::Button, .name = "player_btn", .x = 566, .y = 673, .w = 74, .h = 80, .image = "anNiu_NengLi",
         .event_name = E::MouseUp, .fun_index = &D::onClickPlayerBtn, .layer = ui::Layer::Top},
        {.index_type = T::RichDisplayer, .name = "player_btn_title", .parent = "player_btn", .x = 0, .y = 25, .w = 74,
         .h = 30, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        // The menu strip.
        {.index_type = T::Window, .name = "menu_strip", .x = LegionWarMenuStrip::kFoldedX, .y = LegionWarMenuStrip::kY,
         .w = LegionWarMenuStrip::kW, .h = LegionWarMenuStrip::kH, .overflow = true},
        // The bottom bar.
        {.index_type = T::Label, .name = "bottom_bar", .x = 0, .y = kBottomY, .w = DESIGN_WIDTH, .h = 100,
         .scale_image = "tiaoDi2"},
        {.index_type = T::Label, .name = "left_frame", .parent = "bottom_bar", .x = 5, .y = 5, .w = 90, .h = 90,
         .image = "kuang_1"},
        {.index_type = T::ImageBox, .name = "left_icon", .parent = "left_frame", .x = 5, .y = 5, .w = 80, .h = 80},
        {.index_type = T::Label, .name = "right_frame", .parent = "bottom_bar", .x = 545, .y = 5, .w = 90, .h = 90,
         .image = "kuang_1"},
        {.index_type = T::ImageBox, .name = "right_icon", .parent = "right_frame", .x = 5, .y = 5, .w = 80, .h = 80},
        {.index_type = T::RichDisplayer, .name = "time_text", .parent = "bottom_bar", .x = 170, .y = 2, .w = 300,
         .h = 26, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "right_bar", .parent = "bottom_bar", .x = kBarX, .y = 30, .w = kBarW,
         .h = kBarH, .scale_image = "lw_ld_2"},
        {.index_type = T::ImageBox, .name = "left_bar", .parent = "bottom_bar", .x = kBarX, .y = 30, .w = kBarW / 2,
         .h = kBarH, .scale_image = "lw_ld_2"},
        {.index_type = T::ImageBox, .name = "vs_light", .parent = "bottom_bar", .x = kBarX + kBarW / 2 - kLightW / 2,
         .y = 20, .w = kLightW, .h = 40, .image = "lw_vs"},
        {.index_type = T::Label, .name = "left_name", .parent = "bottom_bar", .x = 110, .y = 56, .w = 200, .h = 22,
         .title = "", .font = "ht_20_lc_stroke_ublack", .color = "red"},
        {.index_type = T::Label, .name = "left_score", .parent = "bottom_bar", .x = 110, .y = 78, .w = 200, .h = 22,
         .title = "", .font = "ht_20_lc_stroke_ublack", .color = "red"},
        {.index_type = T::Label, .name = "right_name", .parent = "bottom_bar", .x = 330, .y = 56, .w = 200, .h = 22,
         .title = "", .font = "ht_20_rc_stroke_ublack", .color = "red"},
        {.index_type = T::Label, .name = "right_score", .parent = "bottom_bar", .x = 330, .y = 78, .w = 200, .h = 22,
         .title = "", .font = "ht_20_rc_stroke_ublack", .color = "red"},
    };
    if (!isGlobal())
        c.push_back({.index_type = T::Button, .name = "revive_btn", .x = 0, .y = 790, .w = 120, .h = 60,
                     .titleKey = "JINGSHIFUHUO", .font = "ht_22_cc_stroke_ublack", .color = "white",
                     .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &D::onClickRevive});
    // The strip's children join the list after their parent "menu_strip", so one CreateElem call
    // makes them all and files them in mElemList.
    for (ElemInfo& part : LegionWarMenuStrip::controls("menu_strip", &D::onClickOpen, &D::onClickFold,
                                                        &D::onClickFormation, &D::onClickScore))
        c.push_back(std::move(part));
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    if (auto* title = elem<ui::RichDisplayer>("player_btn_title"))
        title->addText(XmlConverter::parseText(
            Localize_cns("BROKENHISTROY_FUJINDEREN"),
            {.default_color = "white", .defalut_font = "ht_20_cc_stroke", .no_change_font = true, .no_change_color = true}));
    // Both helpers look up their controls in mElemList, so they can be set up only after
    // CreateElem has filled it.
    strip_.init("menu_strip", mElemList, this);
    nearby_.initListWindow({.owner = this, .rootFrame = mRootFrame, .panel = elem("list_window"),
                            .onRefresh = &D::onClickRefreshBtn, .onRow = &D::onClickPlayer,
                            .inFromX = kPanelOutX, .inToX = kPanelX, .y = kPanelY},
                           mElemList);
}

void LegionWarMapDisplay::onUnLoad() {
    strip_.drop();
    nearby_.drop();
}

void LegionWarMapDisplay::onShow() {
    BaseWnd::onShow();
    // onHide() undoes these four with the same handler and object; a registration added here needs
    // its counterpart there.
    RegisterEvent(EventDefine::NOTICE_FRAME_SHOW, &D::onNoticeShow, this);
    RegisterEvent(EventDefine::NOTICE_FRAME_HIDE, &D::onNoticeHide, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &D::onHeroInfoUpdate, this);
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &D::onMouseDown, this);
    // Has to come before refreshWindow(), which reads the activity. It is null when that war's
    // activity is not made, so its users have to allow for that.
    activity_ = isGlobal() ? legion_war::globalWar() : legion_war::homeWar();
    mRootFrame->setVisible(true);
    if (ui::Control* s = strip_.strip()) s->setVisible(true);
    strip_.fold();
    if (ui::Control* tip = elem("tip_strip")) tip->setVisible(false);
    nearby_.hidePanel();
    // A notice that came up before this show raised its event while no handler was registered
    // here, so its state is asked for once; afterwards the two events keep the position current.
    const PublicNoticeFrame* notice = MsgSystem::getInstance()->publicNoticeFrame;
    placeTopControls(notice && notice->isVisible());
    refreshWindow();
}

void LegionWarMapDisplay::onHide() {
    UnRegisterEvent(EventDefine::NOTICE_FRAME_SHOW, &D::onNoticeShow, this);
    UnRegisterEvent(EventDefine::NOTICE_FRAME_HIDE, &D::onNoticeHide, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &D::onHeroInfoUpdate, this);
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_DOWN, &D::onMouseDown, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    if (ui::Control* s = strip_.strip()) s->setVisible(false);
    // Slides and timers would otherwise go on working for a hidden window. The next show starts
    // the timers again through refreshWindow() if there is still something to count.
    strip_.stopSlides();
    nearby_.stopSlides();
    stopCountdown();
    stopRevive();
    BaseWnd::onHide();
}

void LegionWarfareMainFrame::onShow() {
    // The base show already refreshes once with the data at hand; this event covers data that
    // arrives while the window is up.
    RegisterEvent(EventDefine::LEGION_WARFARE_READY_INFO, &LegionWarfareMainFrame::refreshWindow, this);
    LegionWarMapDisplay::onShow();
}

void LegionWarfareMainFrame::onHide() {
    UnRegisterEvent(EventDefine::LEGION_WARFARE_READY_INFO, &LegionWarfareMainFrame::refreshWindow, this);
    LegionWarMapDisplay::onHide();
}

void LegionWarMapDisplay::stopCountdown() {
    // The id 0 stands for no timer, so stopping twice does no harm and an id already killed is not
    // used again.
    if (countdown_) Timer::getInstance()->killTimer(countdown_);
    countdown_ = 0;
}

void LegionWarMapDisplay::stopRevive() {
    if (revive_) Timer::getInstance()->killTimer(revive_);
    revive_ = 0;
}

// ---- the bottom bar

void LegionWarMapDisplay::refreshWindow(const Value&) {
    if (!mbLoad) return;
    const Value info = activity_ ? activity_->getReadyInfo() : Value::table();
    // fillSide() adds to its last argument: leftScore gets the left points, then total starts from
    // them and gains the right ones. With 30 against 10, total is 40 and the left bar takes three
    // quarters of kBarW, rounded down. With no points on either side it takes half, which also
    // avoids a division by zero.
    int64_t total = 0, leftScore = 0;
    fillSide(info.get("myLegionInfo"), "left", leftScore);
    total = leftScore;
    fillSide(info.get("otherLegionInfo"), "right", total);
    // An absent left record counts as 0 points on the bar.
    const float leftW = total == 0 ? kBarW / 2
                                   : std::floor(static_cast<float>(leftScore) / static_cast<float>(total) * kBarW);
    if (ui::Control* bar = elem("left_bar")) bar->setSize(leftW, kBarH);
    // The light is centred on the end of the left bar, so it has to follow each new width.
    if (ui::Control* light = elem("vs_light")) light->setPos(kBarX + leftW - light->width() / 2, light->y());

    // A missing time yields 0 and starts the timer too; a time already past starts none, and a
    // timer still running then ends itself in its next tick. The old timer is stopped first, since
    // refreshes repeat and two would otherwise tick together.
    if (legion_war::secondsUntil(info.get("nextStatusTime")) >= 0) {
        stopCountdown();
        countdown_ = Timer::getInstance()->setTimer(&D::onCountdownTick, this, kTickMs, true);
    }
    const Value wait = activity_ ? activity_->getPlayerOpStatus() : Value();
    if (wait.toInteger() > 0) {
        startRevive();
    } else if (ui::Control* label = elem("revive_wait")) {
        label->setTitle("");
    }
}

void LegionWarMapDisplay::fillSide(const Value& side, const char* name, int64_t& total) {
    if (!side.isTable()) return;  // the side keeps what it showed
    const std::string p = name;
    const int64_t score = side.get("score").toInteger();
    total += score;
    // The colour follows the legion id, not the side, so the hero's own legion shows lime whether
    // it stands left or right.
    const bool mine = side.get("id").toInteger() == legion_war::heroLegion();
    if (ui::Control* c = elem(p + "_name")) c->setTitle(side.get("name").toString());
    if (ui::Control* c = elem(p + "_icon")) c->setImage(ClubSystem::getClubIconImageByType(side.get("icon").toInteger()));
    if (ui::Control* c = elem(p + "_score")) c->setTitle(format(Localize_cns("LEGION_WARFARE_CONTENT17"), score));
    const ui::Color colour = ui::colorByName(mine ? "lime" : "red");
    for (const char* part : {"_name", "_score"})
        if (ui::Control* c = elem(p + part)) c->setTitleColor(colour);
    if (ui::Control* bar = elem(p + "_bar")) bar->setImage(mine ? "lw_ld_1" : "lw_ld_2");
}

// ---- the countdown and its tips

void LegionWarMapDisplay::onCountdownTick(double) {
    const Value info = activity_ ? activity_->getReadyInfo() : Value::table();
    const int64_t left = legion_war::secondsUntil(info.get("nextStatusTime"));
    ui::Control* strip = elem("tip_strip");
    // Hidden first and shown again only when a tip results, so the strip vanishes in the minute
    // without a tip and once the time is over.
    if (strip) strip->setVisible(false);
    // At 0 seconds the tick still draws 00:00; only below 0 does it stop, and the time text then
    // keeps its last value.
    if (left < 0) return stopCountdown();
    const int64_t m = left / 60, s = left % 60;
    std::string tip;
    // For example, 245 seconds left give m 4 and s 5: the tip is formatted with both numbers and
    // the time text ends in 04:05.
    if (const char* key = tipOf(m)) tip = m >= 20 ? Localize_cns(key) : format(Localize_cns(key), m, s);
    const Value senior = activity_ ? activity_->getSeniorTime() : Value();
    const int64_t now = GetServerTime();
    // A senior time still ahead replaces the tip chosen above, and gives one even in the minute
    // that has none; 90 seconds ahead pass 1 and 30 to the text.
    if (senior.isNumber() && senior.toInteger() > now) {
        const int64_t ahead = senior.toInteger() - now;
        tip = format(Localize_cns("LEGION_WARFARE_CONTENT62"), ahead / 60, ahead % 60);
    }
    if (!tip.empty() && strip) {
        strip->setVisible(true);
        if (auto* text = elem<ui::RichDisplayer>("tip_text")) {
            text->clear();
            text->addText(XmlConverter::parseText(tip, {.default_color = "white", .defalut_font = "ht_22_cc"}));
        }
    }
    if (auto* time = elem<ui::RichDisplayer>("time_text")) {
        time->clear();
        time->addText(XmlConverter::parseText(
            format("#JUNTUAN_WAR_TIME" + Localize_cns("LEGION_WARFARE_CONTENT64") + "%02d:%02d", m, s),
            {.default_color = "navajowhite", .defalut_font = "ht_20_cc", .no_change_font = true,
             .no_change_color = true}));
    }
}

// ---- the revive wait

void LegionWarMapDisplay::startRevive() {
    stopRevive();
    reviveDone_ = false;
    const int id = Timer::getInstance()->setTimer(&D::onReviveTick, this, kTickMs, true);
    // The first tick runs inside setTimer: when it found no wait, the timer stops at once.
    if (reviveDone_) Timer::getInstance()->killTimer(id);
    else revive_ = id;
}

void LegionWarMapDisplay::onReviveTick(double) {
    const Value wait = activity_ ? activity_->getPlayerOpStatus() : Value();
    const int64_t w = wait.toInteger();
    ui::Control* label = elem("revive_wait");
    if (w > 0) {
        if (label) label->setTitle(format("%02d:%02d", w / 60, w % 60) + Localize_cns("LEGION_WARFARE_CONTENT33"));
        return;
    }
    if (label) label->setTitle("");
    // When the wait ends in a later tick, stopRevive() kills the timer through revive_. In the
    // first tick revive_ is still 0, so only this flag can tell startRevive() to end the timer.
    reviveDone_ = true;
    stopRevive();
}

void LegionWarMapDisplay::onHeroInfoUpdate(const Value& args) {
    const Value now = getSaveRecord(opSaveRecordKey::factionWarWait);
    const Value before = args.get("oldProperty").get("saveRecord").get(opSaveRecordKey::factionWarWait).get(1);
    // An update that leaves the wait record as it was must not restart the timer, so the current
    // record is compared with the one in the old property.
    if (now == before) return;
    stopRevive();
    // A record that is present starts the timer even if no wait is left; the first tick then
    // clears the label and ends it.
    if (!now.isNil()) startRevive();
    else if (ui::Control* label = elem("revive_wait")) label->setTitle("");
}

void LegionWarMapDisplay::onClickRevive(const Value&) {
    const Value wait = activity_ ? activity_->getPlayerOpStatus() : Value();
    // A null activity also leaves the wait nil and ends here, which is why the call below needs no
    // check of its own.
    if (wait.isNil()) return MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGION_WARFARE_CONTENT32"));
    activity_->showWaitTimeFrame();
}

// ---- the top controls and the buttons

void LegionWarMapDisplay::placeTopControls(bool noticeShows) {
    const float y = noticeShows ? kTopYNotice : kTopY;
    for (const char* name : {"leave_btn", "tip_strip"})
        if (ui::Control* c = elem(name)) c->setPos(c->x(), y);
}

void LegionWarMapDisplay::onNoticeShow(const Value&) { placeTopControls(true); }
void LegionWarMapDisplay::onNoticeHide(const Value&) { placeTopControls(false); }

void LegionWarMapDisplay::onMouseDown(const Value& args) { nearby_.onMouseDown(args, nearby_.panel()); }

void LegionWarMapDisplay::onClickLeave(const Value&) {
    if (activity_) activity_->FindLeaveNpc();
}

void LegionWarMapDisplay::onClickFormation(const Value&) { legion_war::openFormation(this); }

void LegionWarMapDisplay::onClickScore(const Value&) {
    // The cross-server war only asks for the scores through the activity and opens no window here;
    // the home war opens its score window at once.
    if (isGlobal()) {
        if (activity_) activity_->sendMsgToGetScoresInfo();
        return;
    }
    WngMrg::getInstance()->showWindow("OutModel_LegionScroeFrame");
}

}  // namespace rpg

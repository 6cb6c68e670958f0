/*
 * Shows the time until the weekly opening or the end of the run, together with the best climb.
 * timeText is a pure function of weekday and clock, so the show and the timer's tick share the
 * same rules and differ only in that the show decides whether a timer is needed. The record comes
 * from the activity object: it is drawn at once from what is known, then again through
 * updateFrame. The timer runs at most from show to hide.
 */
#include "game/ui/Activity/OrdinaryActivity/PuzzlePalaceWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// Hours are not folded into days, so a wait of 513000 s gives 142, 30 and 0.
std::string hmsText(int64_t left) {
    return format(Localize_cns("PUZZLE_PALACE_CONTENT22"), left / 3600, (left % 3600) / 60, left % 60);
}

}  // namespace

// The activity object is looked up once and the pointer kept; it may be null, which each use
// checks.
PuzzlePalaceWindow::PuzzlePalaceWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)
    : ActivityBaseWnd(host, rootFrame, rootWindow),
      activity_(GetActivityAs<PuzzlePalaceActivity>(ActivityDefine::PuzzlePalace)) {}

// The timer calls back into this page, so it must not outlive it.
PuzzlePalaceWindow::~PuzzlePalaceWindow() { clearTimer(); }

// Works in seconds since local midnight. Friday 18:40:15 is 67215, and the end is 67800, so 585 s
// are left and the line shows 09:45. The opening second counts as running and 18:50:00 as over.
// The counting flag is optional and is cleared only for the rest of Friday after the end.
std::string PuzzlePalaceWindow::timeText(int weekDay, int hour, int minute, int second, bool* counting) {
    const int now = hour * 3600 + minute * 60 + second;
    if (counting) *counting = true;
    if (weekDay == kWeekDay) {
        if (now >= kStartSecond && now < kEndSecond) {
            const int left = kEndSecond - now;
            return Localize_cns("GRADE_HIMI6") + " " + format("%02d:%02d", left / 60, left % 60);
        }
        // Friday at 17:00:00 is 61200 against an opening at 66600: 5400 s, or 1 hour 30 minutes.
        if (now < kStartSecond) return hmsText(kStartSecond - now);
        if (counting) *counting = false;
        return Localize_cns("LIGHT_TEMPLE_CONTENT12");
    }
    int days = kWeekDay - weekDay;
    // Saturday gives 5 - 6 = -1, which becomes 6 days. Friday has returned above, so days is 1 to
    // 6 here and the sum below stays positive even when the current time of day is later than
    // 18:30: Thursday 20:00 gives 86400 + 66600 - 72000 = 81000 s, or 22:30:00.
    if (days < 0) days += 7;
    return hmsText(int64_t{days} * 86400 + kStartSecond - now);
}

void PuzzlePalaceWindow::onLoad() {
    using T = ui::ControlType;
    const std::string p = kPanel;
    const std::string best = "puzzle_best";
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = p, .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH, .visible = false},
            {.index_type = T::Label, .name = "puzzle_bg", .parent = p, .x = 0, .y = 0, .w = 600, .h = 330,
             .image = "miGongYuanHua"},
            {.index_type = T::Label, .name = "time", .parent = p, .x = 0, .y = 20, .w = 600, .h = 50, .title = "",
             .font = "ht_30_cc_stroke_ublack", .color = "oldlace"},
            {.index_type = T::Label, .name = "puzzle_hint", .parent = p, .x = 0, .y = 75, .w = 600, .h = 36,
             .titleKey = "PUZZLE_PALACE_CONTENT9", .font = "ht_22_cc_stroke_ublack", .color = "cyan"},
            {.index_type = T::Window, .name = best, .parent = p, .x = 150, .y = 130, .w = 300, .h = 180,
             .image = "rchd_huoDongTuHeibg3"},
            {.index_type = T::Label, .name = "puzzle_head", .parent = best, .x = 20, .y = 40, .w = 90, .h = 90, .image = ""},
            {.index_type = T::Label, .name = "puzzle_frame", .parent = best, .x = 20, .y = 40, .w = 90, .h = 90,
             .image = "kuang_1"},
            {.index_type = T::Label, .name = "puzzle_name", .parent = best, .x = 120, .y = 40, .w = 170, .h = 44,
             .title = "", .font = "ht_28_cc_stroke_ublack", .color = "gold"},
            {.index_type = T::Label, .name = "puzzle_floor", .parent = best, .x = 120, .y = 90, .w = 170, .h = 36,
             .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white"},
            {.index_type = T::Button, .name = "rule_btn", .parent = p, .x = 20, .y = 335, .w = 180, .h = 70,
             .titleKey = "PUZZLE_PALACE_CONTENT", .font = "ht_24_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &PuzzlePalaceWindow::onClickRule},
            {.index_type = T::Button, .name = "enter_btn", .parent = p, .x = 400, .y = 335, .w = 180, .h = 70,
             .titleKey = "BUTTON_ENTER", .font = "ht_26_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &PuzzlePalaceWindow::onClickEnter},
            {.index_type = T::Label, .name = "puzzle_prizeTitle", .parent = p, .x = 0, .y = 420, .w = 600, .h = 40,
             .titleKey = "PRIZE_EXPLAIN1", .font = "ht_26_cc_stroke_ublack", .color = "gold",
             .image = "rchd_huoDongTuHeibg3"},
            {.index_type = T::RichDisplayer, .name = "puzzle_prize", .parent = p, .x = 10, .y = 465, .w = 580, .h = 200},
        },
        rootFrame_, mElemList, this);
    // This marks only the draw operations the box holds now, so it has to come after CreateElem
    // has built it.
    if (ui::Control* panel = mElemList[best])
        for (const auto& op : panel->draws()) op->mirrored = true;
    if (auto* prize = elem<ui::RichDisplayer>("puzzle_prize")) {
        prize->setDisplayFlags(ui::TEXT_VREVERSE);
        prize->clear();
        prize->addText(XmlConverter::parseText(Localize_cns("PUZZLE_PALACE_CONTENT1"),
                                               {.default_color = "oldlace", .defalut_font = "ht_24_lc_stroke"}));
    }
}

void PuzzlePalaceWindow::onShow() {
    if (ui::Control* panel = elem(kPanel)) panel->setVisible(true);
    refreshWindow();
    // The record already known is drawn before the request goes out, so the box is filled without
    // waiting for an answer.
    refreshPlayerInfo();
    if (activity_) activity_->requestStart();
}

void PuzzlePalaceWindow::onHide() {
    if (ui::Control* panel = mElemList[kPanel]) panel->setVisible(false);
    // Without this the time line would go on being rewritten every second behind a hidden panel.
    clearTimer();
}

// ---- the time line

void PuzzlePalaceWindow::refreshWindow() {
    const LocalDate now = localDateOf(GetServerTime()).value_or(LocalDate{});
    bool counting = false;
    const std::string text = timeText(now.weekDay, now.hour, now.minute, now.second, &counting);
    if (ui::Control* line = elem("time")) line->setTitle(text);
    // When the event is over for today the text stands still, so no timer is started.
    if (counting) startTimer();
}

// The tick ignores the counting flag and never stops the timer itself: a page left open past 18:50
// switches to the closing text and goes on ticking until it is hidden.
void PuzzlePalaceWindow::_refreshWindow(double) {
    const LocalDate now = localDateOf(GetServerTime()).value_or(LocalDate{});
    if (ui::Control* line = elem("time")) line->setTitle(timeText(now.weekDay, now.hour, now.minute, now.second));
}

void PuzzlePalaceWindow::startTimer() {
    // Killing the old timer first keeps a second show without a hide between from leaving two
    // timers, one of them with its id lost.
    clearTimer();
    // No immediate first tick is asked for, unlike on the pages with a countdown to today's
    // opening, because refreshWindow has just written the line.
    updateTimer = Timer::getInstance()->setTimer(&PuzzlePalaceWindow::_refreshWindow, this, kTickMs, false);
}

void PuzzlePalaceWindow::clearTimer() {
    // The optional tells whether a timer exists, so repeated calls, such as hide followed by
    // destruction, kill it only once.
    if (updateTimer) Timer::getInstance()->killTimer(*updateTimer);
    updateTimer.reset();
}

// ---- the best record

void PuzzlePalaceWindow::refreshPlayerInfo() {
    const Value record = activity_ ? activity_->getBestRecord() : Value();
    ui::Control* frame = elem("puzzle_frame");
    ui::Control* head = elem("puzzle_head");
    ui::Control* name = elem("puzzle_name");
    ui::Control* floor = elem("puzzle_floor");
    if (!frame || !head || !name || !floor) return;
    // A record counts only if it is a table with a name; anything else is treated as nobody having
    // climbed yet.
    if (record.isTable() && !record.get("name").toString().empty()) {
        // The lookup by the record's body gives two pictures: the first goes to the head, the
        // second to the frame around it.
        const auto [icon, quality] = PetSystem::getInstance()->getPetIconImage(record.get("body").toInteger());
        head->setImage(icon);
        frame->setImage(quality);
        name->setTitle(record.get("name").toString());
        floor->setTitle(Localize_cns("PUZZLE_PALACE_CONTENT4") + record.get("floor").toString());
        return;
    }
    // All four controls are set back, otherwise parts of an earlier record would remain beside the
    // placeholder texts.
    frame->setImage("kuang_1");
    head->setImage("");
    name->setTitle(Localize_cns("PUZZLE_PALACE_CONTENT2"));
    floor->setTitle(Localize_cns("PUZZLE_PALACE_CONTENT3"));
}

// ---- taps

void PuzzlePalaceWindow::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("puzzlePalaceRule", Localize_cns("PUZZLE_PALACE_TITLE"));
}

void PuzzlePalaceWindow::onClickEnter(const Value&) {
    // Entry is left entirely to the activity object; without one the tap does nothing.
    if (activity_) activity_->sendMsgToStart();
}

}  // namespace rpg

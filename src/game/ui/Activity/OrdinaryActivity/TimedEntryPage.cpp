/*
 * Builds the controls the timed event pages share and runs their countdown to an opening time of
 * the current day. A derived page supplies texts and pictures through Look and calls
 * startCountdown; each tick then recomputes the time left from the server clock, so the display
 * does not drift. When the opening comes, the tick swaps the status text, lights the Enter
 * highlight and stops the timer.
 */
#include "game/ui/Activity/OrdinaryActivity/TimedEntryPage.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ServerClock.h"
#include "launch/framework/Timer.h"

namespace rpg {

// The local day is taken from the server's time and joined to the clock text with a space before
// it is parsed, so the result moves to the new day after midnight.
std::optional<int64_t> todayAt(const std::string& clock) {
    const std::optional<std::string> day = formatLocalDate(GetServerTime(), "%Y-%m-%d");
    if (!day) return std::nullopt;
    return utils::getTimeFromString(*day + " " + clock);
}

TimedEntryPage::TimedEntryPage(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow, Look look)
    : ActivityBaseWnd(host, rootFrame, rootWindow), look_(std::move(look)) {}

// The tick is bound to this object, so the timer has to end with it.
TimedEntryPage::~TimedEntryPage() { stopCountdown(); }

// The handlers are pointers to virtual methods, so a tap on either button runs the derived page's
// override. The panel's name prefixes the background and prize controls, while "time" and the
// button names are the same on each page.
void TimedEntryPage::onLoad() {
    using T = ui::ControlType;
    const std::string& p = look_.panel;
    const std::string prizeTitle = p + "_prizeTitle";
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = p, .x = kPanelX, .y = kPanelY, .w = kPanelW, .h = kPanelH, .visible = false},
            {.index_type = T::Label, .name = p + "_bg", .parent = p, .x = 0, .y = 0, .w = 600, .h = 330,
             .image = look_.picture},
            {.index_type = T::Label, .name = "time", .parent = p, .x = 0, .y = 335, .w = 600, .h = 40, .title = "",
             .font = "ht_26_cc_stroke_ublack", .color = "lime"},
            {.index_type = T::Button, .name = "rule_btn", .parent = p, .x = 20, .y = 385, .w = 180, .h = 70,
             .titleKey = "BTN_GUIZESHUOMING", .font = "ht_24_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &TimedEntryPage::onClickRule},
            {.index_type = T::Button, .name = "Enter_btn", .parent = p, .x = 400, .y = 385, .w = 180, .h = 70,
             .title = look_.enterTitle, .font = "ht_26_cc_stroke_ublack", .color = "white",
             .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
             .fun_index = &TimedEntryPage::onClickEnter},
            {.index_type = T::AnimBox, .name = "Enter_anmiation", .parent = p, .x = 390, .y = 375, .w = 200, .h = 90,
             .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = prizeTitle, .parent = p, .x = 0, .y = 470, .w = 600, .h = 40,
             .titleKey = "PRIZE_EXPLAIN1", .font = "ht_26_cc_stroke_ublack", .color = "gold",
             .image = "rchd_huoDongTuHeibg3"},
            {.index_type = T::RichDisplayer, .name = p + "_prize", .parent = p, .x = 10, .y = 515, .w = 580, .h = 160},
        },
        rootFrame_, mElemList, this);
    if (auto* anim = elem<ui::AnimBox>("Enter_anmiation")) anim->play(true);
    if (auto* prize = elem<ui::RichDisplayer>(p + "_prize")) {
        prize->clear();
        prize->addText(XmlConverter::parseText(Localize_cns(look_.prizeKey),
                                               {.default_color = "oldlace", .defalut_font = "ht_24_lc_stroke"}));
    }
}

void TimedEntryPage::showPanel(bool show) {
    if (ui::Control* panel = mElemList[look_.panel]) panel->setVisible(show);
}

void TimedEntryPage::setStatus(const std::string& text) {
    if (ui::Control* line = elem("time")) line->setTitle(text);
}

void TimedEntryPage::showHighlight(bool show) {
    if (ui::Control* glow = elem("Enter_anmiation")) glow->setVisible(show);
}

// ---- the countdown

void TimedEntryPage::startCountdown(const std::string& clock) {
    // starting_ also blocks a nested call made during the first tick, when timer_ is still 0.
    if (timer_ || starting_) return;
    // The target must be set before setTimer, because the first tick runs inside that call and
    // reads it.
    target_ = clock;
    starting_ = true;
    stopWhenStarted_ = false;
    const int id = Timer::getInstance()->setTimer(&TimedEntryPage::onCountdownTick, this, kTickMs, true);
    starting_ = false;
    // A first tick that found the opening come has nothing to count: the timer stops at once.
    if (stopWhenStarted_) Timer::getInstance()->killTimer(id);
    else timer_ = id;
}

void TimedEntryPage::stopCountdown() {
    // 0 stands for no timer, so calling this twice is harmless.
    if (timer_) Timer::getInstance()->killTimer(timer_);
    timer_ = 0;
}

void TimedEntryPage::onCountdownTick(double) {
    // With a target of 21:30:00 and a server time of 21:28:30, 90 s are left; at 21:30:00 the
    // value is 0 and the opening branch runs. A day that cannot be read counts as 0, which also
    // leads there.
    const int64_t left = todayAt(target_).value_or(0) - GetServerTime();
    if (left <= 0) {
        setStatus(Localize_cns("FINAL_BOSS_TIPS10"));
        showHighlight(true);
        // During the first tick the timer's id is not known yet, so stopCountdown would find
        // nothing to kill; the flag makes startCountdown do it.
        if (starting_) stopWhenStarted_ = true;
        else stopCountdown();
        return;
    }
    setStatus(Localize_cns("FINAL_BOSS_TIPS9") + simple_transform_time(left).second.hms());
    // Puts out a highlight left over from an earlier opening while the countdown runs.
    showHighlight(false);
}

}  // namespace rpg

/*
 * Runs a draw from its confirmation to the end of the wheel's glow. askDraw queues what was asked,
 * DialogCallBack takes it off and calls sendDraw, and the reply enters through startFor. From
 * there checkSpeed paces the steps, refreshPriceChoose moves the light and detects the stop,
 * resetTimer switches to the glow and tickTwinkle hands the slot to onFinishRound. bind has to run
 * before a spin, since the stop slot indexes the control lists directly.
 */
#include "game/ui/Activity/Recharge/LottoSpin.h"

#include <cmath>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;

// Gives null when the reference holds no control, which is why each use tests the result.
ui::Control* spinControl(const ObjectRef& ref) { return dynamic_cast<ui::Control*>(ref.get()); }
}  // namespace

// Reads params_, as params has been moved from. intervalTime is a working copy that a spin scales
// and changes, while params_ keeps the rest values.
LottoSpin::LottoSpin(SpinParams params) : params_(std::move(params)) { intervalTime = params_.intervals; }

LottoSpin::~LottoSpin() { stopTimers(); }

// Top row 1 to 5, right side 6 to 10, bottom 11 to 14 leftwards, left side 15 to 18 upwards. Slot
// 5 lies at (507, 25), slot 10 at (507, 555), slot 14 at (35, 555) and slot 18 at (35, 131). Other
// numbers fall into the left-side formula, so callers must stay within 1 to 18.
ui::Point LottoSpin::slotPoint(int i) {
    if (i >= 1 && i <= 5) return {35.0f + 118.0f * static_cast<float>(i - 1), 25};
    if (i >= 6 && i <= 10) return {507, 131.0f + 106.0f * static_cast<float>(i - 6)};
    if (i >= 11 && i <= 14) return {389.0f - 118.0f * static_cast<float>(i - 11), 555};
    return {35, 449.0f - 106.0f * static_cast<float>(i - 15)};
}

ElemInfo LottoSpin::highlightElem(int slot, const std::string& parent) {
    return {.index_type = T::Label, .name = "image_choose" + std::to_string(slot), .parent = parent, .x = 0, .y = 0,
            .w = kCell, .h = kCell, .image = "chouJiangXuanZhongKuang", .visible = false, .touchPassThrough = true};
}

// 20 larger than the cell and moved by -10 both ways, so it stands out evenly by 10 on each side;
// overflow goes with that.
ElemInfo LottoSpin::glowElem(int slot, const std::string& parent) {
    return {.index_type = T::Label, .name = "image_light" + std::to_string(slot), .parent = parent, .x = -10, .y = -10,
            .w = kCell + 20, .h = kCell + 20, .image = "wuPin_Guang", .visible = false, .touchPassThrough = true,
            .overflow = true};
}

ElemInfo LottoSpin::maskElem() {
    return {.index_type = T::Window, .name = "maskLayer", .x = 0, .y = 0, .w = kScreenW, .h = kScreenH,
            .layer = ui::Layer::Top, .visible = false};
}

void LottoSpin::bind(const ElemList& controls, const std::string& drawButton) {
    choose_.clear();
    light_.clear();
    // An entry is added for each slot even if its control is not found, which keeps slot i at
    // index i - 1.
    for (int i = 1; i <= kSlots; ++i) {
        choose_.emplace_back(controls["image_choose" + std::to_string(i)]);
        light_.emplace_back(controls["image_light" + std::to_string(i)]);
    }
    mask_ = ObjectRef(controls["maskLayer"]);
    button_ = ObjectRef(controls[drawButton]);
}

// ---- draws

void LottoSpin::askDraw(int64_t price, const std::string& text, int kind) {
    const int64_t gold = GetHeroProperty("gold").toInteger();
    if (price <= gold) {
        // Queued before the dialog opens, so the entry is there whenever the answer comes.
        asked_.push_back(kind);
        MsgSystem::getInstance()->ConfirmDialog(text, this);
        return;
    }
    // 0 marks the top-up offer, so a draw kind must never be 0.
    asked_.push_back(0);
    MsgSystem::getInstance()->ConfirmDialog_RECHARGE(Localize_cns("LABEL_EQUIP_LOTTO_9"), this);
}

void LottoSpin::DialogCallBack(bool result, const Value&) {
    if (asked_.empty()) return;
    // Answers are matched to questions by order alone; a refusal must take its entry off too, or
    // later answers would meet the wrong kind.
    const int kind = asked_.front();
    asked_.pop_front();
    if (!result) return;
    if (kind == 0) {
        if (openTopUp) openTopUp();
        return;
    }
    // A confirmed draw is dropped while one is in flight. In this class only restAtShow clears the
    // mark, so the code handling the reply has to do it as well.
    if (sendingMessage != 0) return;
    if (sendDraw) sendDraw(kind);
    sendingMessage = 1;
}

// ---- spin

bool LottoSpin::startFor(const Value& prize) {
    const std::optional<int> s = params_.chooseStop ? params_.chooseStop(prize) : std::nullopt;
    if (!s || *s < 1 || *s > kSlots) return false;
    // A reply that comes while a spin or its glow runs starts over from rest, never from scaled
    // intervals.
    if (spinning() || glowing()) {
        // This also kills a running glow timer, so onFinishRound is not called for the round that
        // is cut short.
        stopTimers();
        reset();
    }
    stopNum = *s;
    startRotate(*s);
    showMask(true);
    return true;
}

// Rounds to the nearest whole: 2 laps, divisor 3 and stop 5 give 41 / 3 = 13.67, so 14 steps a
// phase. A divisor of 0 or less counts as 1.
int LottoSpin::phaseLength(int s) const {
    const double d = params_.divisor > 0 ? params_.divisor : 1;
    return static_cast<int>(std::floor((kSlots * params_.laps + s) / d + 0.5));
}

void LottoSpin::startRotate(int s) {
    if (ui::Control* b = button()) b->setEnabled(false);
    length_ = phaseLength(s);
    const double rate = length_ / 36.0;
    // With 14 steps the rate is 14 / 36, which turns 180 into 70. The per-step changes are not
    // scaled, so -10 brings 70 to 0 after 7 steps; from then on each tick steps.
    for (double& interval : intervalTime) interval *= rate;
    hideHighlights();
    refreshChooseVisible(1);
    steps = 0;
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
    timer = Timer::getInstance()->setTimer(&LottoSpin::checkSpeed, this, kTickMs, true);
}

void LottoSpin::checkSpeed(double elapsed) {
    // Past phase 3 no step is taken, so three phases must cover the 18 N + s - 1 steps to the
    // stop: 3 * 14 = 42 covers the 40 needed for slot 5 after 2 laps.
    if (turnsNum < 1 || turnsNum > 3) return;
    double& interval = intervalTime[static_cast<size_t>(turnsNum - 1)];
    // The tick that finds the interval filled makes the step without adding its own time: at 70
    // with 20 ms ticks, four ticks reach 80 and the fifth steps.
    if (totalTime < interval) {
        totalTime += elapsed;
        return;
    }
    // Remembered because the step may move turnsNum on, and the change belongs to the phase that
    // timed it. After the final step reset has restored the intervals, so they must not be changed
    // again.
    const int phase = turnsNum;
    if (refreshPriceChoose()) return;
    intervalTime[static_cast<size_t>(phase - 1)] += params_.changes[static_cast<size_t>(phase - 1)];
    totalTime = 0;
}

bool LottoSpin::refreshPriceChoose() {
    ++steps;
    ++currChooseNum;
    ++controlCircle;
    // currChooseNum counts on across laps: at 19 the second lap begins and slot 19 - 18 = 1 lights
    // up; at 41 it is lap 3, slot 5.
    if (currChooseNum > kSlots * circleNum) ++circleNum;
    if (controlCircle > length_) {
        ++turnsNum;
        controlCircle = 1;
    }
    const int lit = currChooseNum - kSlots * (circleNum - 1);
    refreshChooseVisible(lit);
    if (circleNum > params_.laps && lit == stopNum) {
        resetTimer();
        return true;
    }
    return false;
}

void LottoSpin::refreshChooseVisible(int slot) {
    for (size_t i = 0; i < choose_.size(); ++i)
        if (ui::Control* c = spinControl(choose_[i])) c->setVisible(static_cast<int>(i) + 1 == slot);
}

// Leaves stopNum alone, as resetTimer still needs it for the glow. The button is enabled already,
// though the mask stays up until the glow ends.
void LottoSpin::reset() {
    intervalTime = params_.intervals;
    totalTime = 0;
    currChooseNum = 1;
    circleNum = 1;
    turnsNum = 1;
    controlCircle = 1;
    if (ui::Control* b = button()) b->setEnabled(true);
}

void LottoSpin::resetTimer() {
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
    reset();
    const int s = stopNum;
    if (s >= 1 && s <= kSlots) {
        if (ui::Control* c = spinControl(choose_[static_cast<size_t>(s - 1)])) c->setVisible(false);
        if (ui::Control* g = spinControl(light_[static_cast<size_t>(s - 1)])) g->setVisible(true);
    }
    if (timer3) Timer::getInstance()->killTimer(timer3);
    timer3 = Timer::getInstance()->setTimer(&LottoSpin::tickTwinkle, this, kGlowMs, false);
}

void LottoSpin::tickTwinkle(double) {
    const int s = stopNum;
    if (s >= 1 && s <= kSlots)
        if (ui::Control* g = spinControl(light_[static_cast<size_t>(s - 1)])) g->setVisible(false);
    if (timer3) Timer::getInstance()->killTimer(timer3);
    // Cleared before the callback, so glowing() is false while onFinishRound runs.
    timer3 = 0;
    if (onFinishRound) onFinishRound(s);
    showMask(false);
}

// Kills no timer; it relies on halt having done so when the wheel was hidden.
void LottoSpin::restAtShow() {
    sendingMessage = 0;
    reset();
    stopNum = 0;
    steps = 0;
    hideHighlights();
}

// Leaves counters and button as they are, for restAtShow to put right. A spin cut off here never
// reaches onFinishRound.
void LottoSpin::halt() {
    stopTimers();
    showMask(false);
    hideHighlights();
}

void LottoSpin::stopTimers() {
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
    if (timer3) Timer::getInstance()->killTimer(timer3);
    timer3 = 0;
}

void LottoSpin::hideHighlights() {
    for (const ObjectRef& ref : choose_)
        if (ui::Control* c = spinControl(ref)) c->setVisible(false);
    for (const ObjectRef& ref : light_)
        if (ui::Control* c = spinControl(ref)) c->setVisible(false);
}

int LottoSpin::litSlot() const {
    for (size_t i = 0; i < choose_.size(); ++i)
        if (ui::Control* c = spinControl(choose_[i]); c && c->isVisible()) return static_cast<int>(i) + 1;
    return 0;
}

void LottoSpin::showMask(bool shown) {
    if (ui::Control* m = spinControl(mask_)) {
        m->setVisible(shown);
        if (shown) m->moveToFront();
    }
}

ui::Control* LottoSpin::button() const { return spinControl(button_); }

}  // namespace rpg

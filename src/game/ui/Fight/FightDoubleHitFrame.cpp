/*
 * Counts a combo's damage up on screen and takes the display away when the count is done. The
 * first hit of a total opens the window, and later hits with the same total wait in a list that a
 * repeating timer empties one by one. A second timer watches for the end of the combo, adds what
 * still waits and starts the delay before the exit. The exit is a chain of actions in which each
 * finish callback starts the next, and the last one hides the window. The actions are made once on
 * the loaded controls, reused at each show, stopped at hide and deleted at unload.
 */
#include "game/ui/Fight/FightDoubleHitFrame.h"

#include <cmath>

#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Fight/FightAttackFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
constexpr FightDoubleHitFrame::FlameTier kTiers[] = {
    {"SH_bai", 140, 120},     // 1 to 3 digits
    {"SH_qian", 170, 130},    // 4
    {"SH_wan", 200, 130},     // 5
    {"SH_shiWan", 240, 130},  // 6
    {"SH_baiWan", 270, 130},  // 7 or more
};
// The flame's top lies this far above the frame's own top, which is why its window is placed at a
// negative y.
constexpr float kFlameAbove = 20;
constexpr float kNumberRight = 35;
constexpr float kNumberTop = 40;
constexpr float kCaptionY = 0;
constexpr float kCaptionW = 110;
constexpr float kCaptionH = 40;
// The caption rests at x 190 and waits just outside the frame.
constexpr float kCaptionRest = 190;
// At x 300, the frame's width, the caption is wholly outside; at 190 its width of 110 ends flush
// with the right edge. On leaving it first draws back to 180, then runs out to 300.
constexpr float kCaptionOut = 300;
constexpr float kCaptionBack = 180;
constexpr float kFaded = 25.5f;  // a tenth
constexpr const char* kNumberPrefix = "num5_";

// The show and hide events are heard for other windows too, so the class name picks out the
// banner; an event without a window counts as no match.
bool isNoticeBanner(const Value& args) {
    BaseWnd* w = windowOf(args);
    return w && w->classname() == "PublicNoticeFrame";
}

Value caption(float fromX, float toX) {
    return Value::record({{"startX", fromX}, {"startY", kCaptionY}, {"endX", toX}, {"endY", kCaptionY},
                          {"moveType", "inertional"}});
}
}  // namespace

WindowDesc FightDoubleHitFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Fight/FightDoubleHitFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            // The flame stands above and to the right; its size comes with the total.
            {.index_type = T::Window, .name = "fireFrame", .x = kWidth - kTiers[0].w, .y = -kFlameAbove,
             .w = kTiers[0].w, .h = kTiers[0].h, .touchPassThrough = true, .overflow = true},
            {.index_type = T::AnimBox, .name = "fire", .parent = "fireFrame", .x = 0, .y = 0, .w = kTiers[0].w,
             .h = kTiers[0].h, .touchPassThrough = true},
            {.index_type = T::Window, .name = "titleFrame", .x = kCaptionRest, .y = kCaptionY, .w = kCaptionW,
             .h = kCaptionH, .image = "zhongshanghai", .touchPassThrough = true},
            {.index_type = T::Window, .name = "numberFrame", .x = kWidth - kNumberRight - kDigitW, .y = kNumberTop,
             .w = kDigitW, .h = kDigitH, .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "number", .parent = "numberFrame", .x = 0, .y = 0, .w = kDigitW,
             .h = kDigitH, .touchPassThrough = true},
        },
    };
}

// Up to three digits give tier 0, and each further digit moves one tier up until the last: 45000
// has 5 digits and takes index 2, while 9 digits would give 6 and are held at 4.
const FightDoubleHitFrame::FlameTier& FightDoubleHitFrame::flameTier(double total) {
    const int digits = digitCount(total);
    const int index = digits <= 3 ? 0 : std::min(digits - 3, static_cast<int>(std::size(kTiers)) - 1);
    return kTiers[index];
}

// Counts the digits before the decimal point, without the sign: 1234.5 is floored to 1234 and
// divided down through 123 and 12 to 1, giving 4. Infinity would never fall below 10, so values
// that are not finite are answered first.
int FightDoubleHitFrame::digitCount(double value) {
    if (!std::isfinite(value)) return 1;
    int digits = 1;
    for (double v = std::floor(std::fabs(value)); v >= 10 && digits < 400; v = std::floor(v / 10)) ++digits;
    return digits;
}

void FightDoubleHitFrame::init(Args&) {
    sum.reset();
    curNumber = 0;
    numberList.clear();
}

void FightDoubleHitFrame::destory() { deleteActions(); }

void FightDoubleHitFrame::onLoad() {
    loadFightCutinArt();
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, kX, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

void FightDoubleHitFrame::onUnLoad() { deleteActions(); }

Value FightDoubleHitFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "showDoubleHit") return BaseWnd::layerCall(operation, args);
    showDoubleHit(args["point"].toNumber(), args["sum"].toNumber());
    return Value();
}

void FightDoubleHitFrame::showDoubleHit(double point, double total) {
    // An equal total marks a further hit of the combo on display, so it only queues. With a total
    // of 350, hits of 100, 150 and 100 open the window at 100 and leave 150 and 100 waiting.
    if (sum && *sum == total) {
        numberList.push_back(point);
        return;
    }
    // A new count: shown already, the display goes on with the new total.
    curNumber = point;
    sum = total;
    showWnd();
}

// Makes the whole set or nothing: captionIn_ stands for all twelve, so later shows reuse them, and
// with a control missing none is made.
void FightDoubleHitFrame::makeActions() {
    if (captionIn_) return;
    ui::Control* title = elem("titleFrame");
    ui::Control* fire = elem("fireFrame");
    ui::Control* number = elem("numberFrame");
    if (!title || !fire || !number) return;
    using Self = FightDoubleHitFrame;
    captionIn_ = MoveAction::New(title, 100, caption(kCaptionOut, kCaptionRest), &Self::onCaptionIn, this);
    captionOutFirst_ = MoveAction::New(title, 100, caption(kCaptionRest, kCaptionBack), &Self::onCaptionOutFirst, this);
    captionOutLast_ = MoveAction::New(title, 200, caption(kCaptionBack, kCaptionOut), &Self::onCaptionOutDone, this);
    fireFade_ = AlphaAction::New(fire, 300, Value::record({{"alpha", kFaded}}));
    numberFade_ = AlphaAction::New(number, 300, Value::record({{"alpha", kFaded}}));
    const Value up = Value::record({{"scale", 1.5}}), down = Value::record({{"scale", 1}});
    titleUp_ = ZoomAction::New(title, 10, up, &Self::onTitlePulseUp, this);
    titleDown_ = ZoomAction::New(title, 100, down);
    numberUp_ = ZoomAction::New(number, 10, up, &Self::onNumberPulseUp, this);
    numberDown_ = ZoomAction::New(number, 100, down);
    check_ = TimerAction::New(mRootFrame, kCheckMs, Value(), &Self::onCheckStep, this);
    hideDelay_ = TimerAction::New(mRootFrame, kHideDelayMs, Value(), &Self::onHideDelay, this);
    hitStep_ = TimerAction::New(mRootFrame, kHitStepMs, Value(), &Self::onHitStep, this);
}

std::vector<UIAction*> FightDoubleHitFrame::actions() const {
    return {captionIn_, captionOutFirst_, captionOutLast_, fireFade_, numberFade_, titleUp_,
            titleDown_, numberUp_,  numberDown_,      check_,         hideDelay_, hitStep_};
}

// Runs from both unload and destory; the pointers are nulled so that the second call finds nothing
// to delete and makeActions can build a new set.
void FightDoubleHitFrame::deleteActions() {
    for (UIAction* a : actions())
        if (a) Delete(a);
    captionIn_ = captionOutFirst_ = captionOutLast_ = nullptr;
    fireFade_ = numberFade_ = nullptr;
    titleUp_ = titleDown_ = numberUp_ = numberDown_ = nullptr;
    check_ = hideDelay_ = hitStep_ = nullptr;
}

void FightDoubleHitFrame::stopActions() {
    for (UIAction* a : actions())
        if (a) a->stop();
}

void FightDoubleHitFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::UI_SHOW, &FightDoubleHitFrame::onNoticeShow, this);
    RegisterEvent(EventDefine::UI_HIDE, &FightDoubleHitFrame::onNoticeHide, this);
    float y = 0;
    PublicNoticeFrame* banner = MsgSystem::getInstance()->publicNoticeFrame;
    // A running cut-scene takes precedence over the banner and puts the counter lower, at 80
    // instead of 56.
    if (MovieSystem::getInstance()->isPlayingMovie()) y = kYInMovie;
    else if (banner && banner->isVisible()) y = kYUnderNotice;
    mRootFrame->setPos(kX, y);

    makeActions();
    const FlameTier& tier = flameTier(sum.value_or(0));
    if (ui::Control* fireFrame = elem("fireFrame")) {
        fireFrame->setSize(tier.w, tier.h);
        // The right edge stays at the frame's width whatever the tier: a flame 270 wide starts at
        // x 30, one 140 wide at 160.
        fireFrame->setPos(kWidth - tier.w, -kFlameAbove);
        // Flame and number stay hidden until the caption has slid in; onCaptionIn reveals them.
        fireFrame->setVisible(false);
    }
    if (auto* fire = elem<ui::AnimBox>("fire")) {
        fire->setSize(tier.w, tier.h);
        fire->setAnimation(tier.anim);
        fire->play(true);
    }
    if (ui::Control* number = elem("numberFrame")) number->setVisible(false);
    drawNumber();
    if (ui::Control* title = elem("titleFrame")) title->setPos(kCaptionOut, kCaptionY);
    if (!captionIn_) return;
    // The check, the hit steps and the caption's entry run side by side from here.
    check_->run();
    hitStep_->run();
    captionIn_->run();
}

void FightDoubleHitFrame::onHide() {
    UnRegisterEvent(EventDefine::UI_SHOW, &FightDoubleHitFrame::onNoticeShow, this);
    UnRegisterEvent(EventDefine::UI_HIDE, &FightDoubleHitFrame::onNoticeHide, this);
    // Emptying the total lets the next combo open the window even if its total is the same;
    // otherwise its hits would only queue behind a hidden window.
    sum.reset();
    curNumber = 0;
    numberList.clear();
    stopActions();
    if (auto* fire = elem<ui::AnimBox>("fire")) {
        fire->stop();
        fire->setAnimation(fire->animation());  // rewound to its first frame
    }
    for (const char* name : {"fireFrame", "numberFrame"})
        if (ui::Control* c = elem(name)) {
            // The exit leaves flame and number faded to a tenth, and a stopped pulse may leave a
            // control enlarged, so both are restored for the next show.
            c->setAlpha(255);
            c->setScale(1);
        }
    if (ui::Control* title = elem("titleFrame")) title->setScale(1);
    BaseWnd::onHide();
}

void FightDoubleHitFrame::onNoticeShow(const Value& args) {
    if (isNoticeBanner(args) && mRootFrame) mRootFrame->setPos(kX, kYUnderNotice);
}

void FightDoubleHitFrame::onNoticeHide(const Value& args) {
    if (isNoticeBanner(args) && mRootFrame) mRootFrame->setPos(kX, 0);
}

void FightDoubleHitFrame::onCaptionIn() {
    for (const char* name : {"fireFrame", "numberFrame"})
        if (ui::Control* c = elem(name)) c->setVisible(true);
}

// The two moves out take 100 + 200 ms, as long as the 300 ms fades started with them, so the
// window hides when the fades are due to end.
void FightDoubleHitFrame::onCaptionOutFirst() { captionOutLast_->run(); }

void FightDoubleHitFrame::onCaptionOutDone() { hideWnd(); }

void FightDoubleHitFrame::onTitlePulseUp() { titleDown_->run(); }

void FightDoubleHitFrame::onNumberPulseUp() { numberDown_->run(); }

void FightDoubleHitFrame::onHitStep() {
    if (!numberList.empty()) {
        // Takes the latest waiting hit first; the order changes the values shown on the way, not
        // the sum reached.
        curNumber += numberList.back();
        numberList.pop_back();
        updateNumber();
    }
    // Starts itself again even with an empty list, so hits that come later are still picked up;
    // stopActions at hide ends the loop.
    hitStep_->run();
}

// Looks every 500 ms whether the combo is over. Once the skill pause has ended, the waiting hits
// are added at once so that the number is complete before it leaves. During the pause the exit
// starts only when the count has reached the total; otherwise the check runs again.
void FightDoubleHitFrame::onCheckStep() {
    if (!FightSystem::getInstance()->isPauseSkill()) {
        addAllWaiting();
        hideDelay_->run();
    } else if (sum && curNumber >= *sum) {
        hideDelay_->run();
    } else {
        check_->run();
    }
}

void FightDoubleHitFrame::addAllWaiting() {
    if (numberList.empty()) return;
    for (double hit : numberList) curNumber += hit;
    numberList.clear();
    updateNumber();
}

void FightDoubleHitFrame::onHideDelay() {
    captionOutFirst_->run();
    fireFade_->run();
    numberFade_->run();
}

void FightDoubleHitFrame::drawNumber() {
    ui::Control* frame = elem("numberFrame");
    ui::Control* box = elem("number");
    if (!frame || !box) return;
    // The width follows the length of the text, 32 for each character, and the right edge stays at
    // 300 - 35 = 265: a value of 1234 is 128 wide and starts at x 137.
    const float w = kDigitW * static_cast<float>(std::isfinite(curNumber) ? Value(curNumber).toString().size() : 1);
    frame->setSize(w, kDigitH);
    frame->setPos(kWidth - kNumberRight - w, kNumberTop);
    box->setSize(w, kDigitH);
    // A value that is no finite number draws no digits.
    if (std::isfinite(curNumber)) ui_util::DrawImageBoxNumberString(box, kNumberPrefix, Value(curNumber));
    else box->clearDraws();
}

void FightDoubleHitFrame::updateNumber() {
    drawNumber();
    if (!titleUp_) return;
    // A pulse takes 10 ms up and 100 ms down, while hits are added every 100 ms, so the last
    // shrink may still be running. It is stopped first, or it would pull against the new growth on
    // the same control.
    titleDown_->stop();
    numberDown_->stop();
    titleUp_->run();
    numberUp_->run();
}

}  // namespace rpg

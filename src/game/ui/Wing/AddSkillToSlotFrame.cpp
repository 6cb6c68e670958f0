/*
 * Plays the flight of a skill icon onto a slot as a chain of steps, each started by the end of the
 * one before. The fly event stores the skill and target and shows the window; showing starts the
 * fade, the fade's end starts the shake and the lightning, the shake's end starts a timer that
 * moves the icon, and the landing plays the success effect. That effect's end notice hides the
 * window through one more timer. Hiding undoes every step from any stage, so each run starts from
 * the same state.
 */
#include "game/ui/Wing/AddSkillToSlotFrame.h"

#include <cmath>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kViewSize = 200;
}  // namespace

WindowDesc AddSkillToSlotFrame::describe() {
    return {.path = "Wing/AddSkillToSlotFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .init = true,
            .controls = {
                {.index_type = T::Label, .name = "iconFrame", .x = kIconX, .y = kIconY, .w = kIconSize, .h = kIconSize, .alpha = 0, .touchPassThrough = true},
                {.index_type = T::ActorViewer, .name = "lightingView", .x = 220, .y = 500, .w = kViewSize, .h = kViewSize, .visible = false, .touchPassThrough = true},
                {.index_type = T::ActorViewer, .name = "successView", .x = 220, .y = 480, .w = kViewSize, .h = kViewSize, .visible = false, .touchPassThrough = true, .overflow = true},
            }};
}

// Registered here and not in onShow, because the event is what shows the window and so has to be
// heard while it is hidden.
void AddSkillToSlotFrame::init(Args&) { RegisterEvent(EventDefine::ICON_FLY_EVENT, &AddSkillToSlotFrame::playEffect, this); }

void AddSkillToSlotFrame::destory() { UnRegisterEvent(EventDefine::ICON_FLY_EVENT, &AddSkillToSlotFrame::playEffect, this); }

// ---- life

void AddSkillToSlotFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Effect);
    createControls();
    // Both actions take the icon from mElemList, so createControls has to run before them.
    fadeIn_ = AlphaAction::New(mElemList["iconFrame"], kFadeMs, Value::record({{"alpha", 255}}),
                               &AddSkillToSlotFrame::fadeInFinish, this);
    shake_ = FrameShakeAction::New(mElemList["iconFrame"], &AddSkillToSlotFrame::fly, this);
}

void AddSkillToSlotFrame::onUnLoad() {
    if (fadeIn_) Delete(fadeIn_);
    if (shake_) Delete(shake_);
    fadeIn_ = nullptr;
    shake_ = nullptr;
}

void AddSkillToSlotFrame::onShow() {
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    if (ui::Control* icon = mElemList["iconFrame"]) {
        icon->setImage("skill_" + std::to_string(skillId));
        icon->setAlpha(0);
    }
    if (fadeIn_) fadeIn_->run();
}

// Can run at any stage of the flight, so it stops both actions and both timers whether or not they
// were started. The icon goes back to its start position because the flight moved it. The finish
// event is fired last, when the timers and effects are already gone.
void AddSkillToSlotFrame::onHide() {
    mRootFrame->setModal(false);
    mRootFrame->setVisible(false);
    if (fadeIn_) fadeIn_->stop();
    if (shake_) shake_->stop();
    if (ui::Control* icon = mElemList["iconFrame"]) {
        icon->setAlpha(0);
        icon->setPos(kIconX, kIconY);
    }
    killTimer(flyTimer);
    killTimer(hideTimer_);
    for (const char* view : {"lightingView", "successView"})
        if (ui::Control* c = mElemList[view]) c->setVisible(false);
    releaseEffect(lightingEffect, "lightingView");
    releaseEffect(successEffect, "successView");
    FireEvent(EventDefine::ADD_SKILL_EFFECT_FINISH);
}

// The fields are set before showWnd because onShow reads skillId for the picture. A speed of 0
// also tells the first flyTick to work out new velocities.
void AddSkillToSlotFrame::playEffect(const Value& args) {
    skillId = args["skillId"].toInteger();
    endX = args["endX"].toNumber();
    endY = args["endY"].toNumber();
    speed = 0;
    showWnd();
}

// ---- the run

void AddSkillToSlotFrame::fadeInFinish() {
    if (shake_) shake_->runShowAction();
    auto* view = elem<ui::ActorViewer>("lightingView");
    if (!lightingEffect) lightingEffect = EffectManager::getInstance()->createEffect(kLightingEffect);
    if (!view || !lightingEffect) return;
    lightingEffect->enterViewer(view);
    view->setVisible(true);
}

void AddSkillToSlotFrame::fly() {
    // Only the view is hidden here; the lightning effect itself stays in its field until onHide
    // releases it.
    if (ui::Control* view = mElemList["lightingView"]) view->setVisible(false);
    if (!flyTimer) flyTimer = Timer::getInstance()->setTimer(&AddSkillToSlotFrame::flyTick, this, kFlyTickMs);
}

void AddSkillToSlotFrame::flyTick(double ms) {
    ui::Control* icon = mElemList["iconFrame"];
    if (!icon) return;
    // Velocities are taken once, from the start position. For a target of (40, 728) they are 240 /
    // 1000 = 0.24 and 288 / 1000 = 0.288 per ms.
    if (speed == 0) {
        vx = std::abs(endX - icon->x()) / kFlyMs;
        vy = std::abs(endY - icon->y()) / kFlyMs;
    }
    // Each step is velocity times the whole time so far, so the icon speeds up. With 10 ms ticks
    // and vy 0.288 the steps are 2.88, 5.76 and so on; the 14th would pass 288 in total, so the
    // icon snaps to the target after about 140 ms and rests there until kFlyMs is reached.
    speed += ms;
    double x = icon->x(), y = icon->y();
    if (x < endX) x += vx * speed;
    // When the step above carried x past the target from the left, this takes the same step back,
    // and x waits for the snap below.
    if (x > endX) x -= vx * speed;
    if (speed < kFlyMs) {
        if (y + vy * speed > endY) {
            x = endX;
            y = endY;
        } else {
            y += vy * speed;
        }
        icon->setPos(static_cast<float>(x), static_cast<float>(y));
        return;
    }
    icon->setPos(static_cast<float>(x), static_cast<float>(y));
    killTimer(flyTimer);
    auto* view = elem<ui::ActorViewer>("successView");
    if (!view) return;
    view->setPos(static_cast<float>(x - 68), static_cast<float>(y - 56));
    if (!successEffect) {
        successEffect = EffectManager::getInstance()->createEffect(kSuccessEffect);
        // The listener is added only where the effect is created, so one effect never reports its
        // end twice to this window.
        successEffect->addAnimListener({this, [](Object* self, const std::string& notice) {
                                            static_cast<AddSkillToSlotFrame*>(self)->successEffectFinish(notice);
                                        }});
    }
    successEffect->enterViewer(view);
    view->setVisible(true);
}

void AddSkillToSlotFrame::successEffectFinish(const std::string& notice) {
    // Hiding deletes the effect, which is still calling this listener, so the hide is left to a
    // timer. The hideTimer_ test keeps a second "end" from setting another.
    if (notice != "end" || hideTimer_) return;
    hideTimer_ = Timer::getInstance()->setTimer(&AddSkillToSlotFrame::onHideTick, this, 0);
}

void AddSkillToSlotFrame::onHideTick(double) {
    killTimer(hideTimer_);
    hideWnd();
}

// Takes the id by reference and zeroes it, so a repeated call does nothing and the "no timer yet"
// tests in fly and successEffectFinish hold again.
void AddSkillToSlotFrame::killTimer(int& id) {
    if (id) Timer::getInstance()->killTimer(id);
    id = 0;
}

void AddSkillToSlotFrame::releaseEffect(Effect*& effect, const char* viewer) {
    if (!effect) return;
    // The effect leaves its viewer before it is deleted, so the viewer is not left holding it.
    if (auto* view = elem<ui::ActorViewer>(viewer)) effect->leaveViewer(view);
    Delete(effect);
    effect = nullptr;
}

}  // namespace rpg

/*
 * Covers the change of forest layer in two ways. The banner is armed by JUMP_TO_NEXT_LAYER and
 * started by JUMP_TO_NEXT_LAYER_NOW; it then slides in, holds and slides out, each step started by
 * the callback of the one before. The scene is updated when the hold ends, while the banner still
 * covers the screen. The other way is an actor effect, started by playSceneChangeEffect and
 * finished by its "end" notice. Both fire FINISH_PLAYING_JUMP_EFFECT and put the hero and pet on
 * their start cells.
 */
#include "game/ui/Activity/FogForest/SceneChangeEffectFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/FogForest.h"
#include "game/ui/Activity/FogForest/FogForestTopFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;

MiWuSenLinActivity* changeForest() { return GetActivityAs<MiWuSenLinActivity>(ActivityDefine::MiWuSenLin); }

// Gives a window only if it is already made and visible, so the banner never creates a forest
// window or refreshes a hidden one.
BaseWnd* shownForestWindow(const char* name) {
    BaseWnd* w = WngMrg::getInstance()->findMadeWindow(name);
    return w && w->isVisible() ? w : nullptr;
}
}  // namespace

WindowDesc SceneChangeEffectFrame::describe() {
    return {.path = "Activity/FogForest/SceneChangeEffectFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "banner_bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
                 .image = "kuaFuDouji_biShaibg", .visible = false, .touchPassThrough = true},
                {.index_type = T::Label, .name = "banner_text", .parent = "banner_bg", .x = 0, .y = 0, .w = DESIGN_WIDTH,
                 .h = DESIGN_HEIGHT, .title = "", .font = "ht_40_cc_stroke_ublack", .color = "gold",
                 .touchPassThrough = true},
                {.index_type = T::ActorViewer, .name = "effect_view", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
                 .visible = false, .touchPassThrough = true},
            }};
}

void SceneChangeEffectFrame::init(Args&) {
    area_ = 1;
    armed_ = false;
}

void SceneChangeEffectFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // The three actions are made once and rerun for each jump. The whole frame moves from one
    // screen width left of its place to the centre, and later on to one width right. The hold
    // timer is attached to "banner_text", so createControls has to come first.
    enter_ = SideSlide(mRootFrame, kEnterMs, -DESIGN_WIDTH, 0, &SceneChangeEffectFrame::onEntered, this, true);
    hold_ = TimerAction::New(elem("banner_text"), kHoldMs, Value(), &SceneChangeEffectFrame::onHeld, this);
    leave_ = SideSlide(mRootFrame, kLeaveMs, 0, DESIGN_WIDTH, &SceneChangeEffectFrame::onLeft, this, true);
}

void SceneChangeEffectFrame::onUnLoad() {
    // The effect goes first, while its viewer can still be found by name.
    releaseEffect();
    // The loop takes the addresses of the members so that it can null them after the deletion;
    // isPlaying and clearBanner test for null.
    for (MoveAlignAction** a : {&enter_, &leave_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    if (hold_) Delete(hold_);
    hold_ = nullptr;
}

void SceneChangeEffectFrame::onShow() {
    // Both events are heard only while the window is shown, so a jump announced while it is hidden
    // does not arm the banner.
    RegisterEvent(EventDefine::JUMP_TO_NEXT_LAYER, &SceneChangeEffectFrame::onJumpToNextLayer, this);
    RegisterEvent(EventDefine::JUMP_TO_NEXT_LAYER_NOW, &SceneChangeEffectFrame::onJumpToNextLayerNow, this);
    BaseWnd::onShow();
}

void SceneChangeEffectFrame::onHide() {
    UnRegisterEvent(EventDefine::JUMP_TO_NEXT_LAYER, &SceneChangeEffectFrame::onJumpToNextLayer, this);
    UnRegisterEvent(EventDefine::JUMP_TO_NEXT_LAYER_NOW, &SceneChangeEffectFrame::onJumpToNextLayerNow, this);
    // Hiding may come in the middle of a banner or effect, so both are stopped and the arming is
    // dropped; the next show starts idle.
    clearBanner();
    releaseEffect();
    armed_ = false;
    BaseWnd::onHide();
}

Value SceneChangeEffectFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setCurrentArea") setCurrentArea(args.toInteger());
    else if (operation == "playSceneChangeEffect") playSceneChangeEffect();
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

bool SceneChangeEffectFrame::isPlaying() const {
    // Covers the three banner steps only; a running actor effect does not count.
    return (enter_ && enter_->isRunning()) || (hold_ && hold_->isRunning()) || (leave_ && leave_->isRunning());
}

// ---- the banner

void SceneChangeEffectFrame::onJumpToNextLayer(const Value&) { armed_ = true; }

void SceneChangeEffectFrame::onJumpToNextLayerNow(const Value&) {
    // The start event counts only after an arming one, and each arming serves one banner: a second
    // start event without a new JUMP_TO_NEXT_LAYER does nothing.
    if (!armed_ || !enter_) return;
    armed_ = false;
    if (ui::Control* c = elem("banner_text")) c->setTitle(format(Localize_cns("ENTER_FOG_FOREST"), area_));
    if (MiWuSenLinActivity* forest = changeForest()) forest->hideDoorsAndBoss();
    if (auto* top = dynamic_cast<FogForestTopFrame*>(shownForestWindow("FogForestTopFrame"))) top->hideDoors();
    if (HeroActor* hero = GetHero()) {
        // The hero and pet stay hidden during the entry and the hold; onHeld moves them and shows
        // them again.
        hero->setVisible(false);
        if (Pet* pet = hero->getFollowPet()) pet->setVisible(false);
    }
    enter_->run();
    if (ui::Control* c = elem("banner_bg")) c->setVisible(true);
}

void SceneChangeEffectFrame::onEntered() {
    if (hold_) hold_->run();
}

void SceneChangeEffectFrame::onHeld() {
    // The slide out has only just started, so the banner still hides the updates below.
    if (leave_) leave_->run();
    if (shownForestWindow("FogForestMenuFrame"))
        if (MiWuSenLinActivity* forest = changeForest()) forest->updateScene();
    if (auto* top = dynamic_cast<FogForestTopFrame*>(shownForestWindow("FogForestTopFrame"))) top->refreshFrame();
    FireEvent(EventDefine::FINISH_PLAYING_JUMP_EFFECT);
    // The move comes before the two calls that show them, so the hero and pet do not appear on
    // their old cells.
    placeHeroAndPet();
    if (Pet* pet = GetHero() ? GetHero()->getFollowPet() : nullptr) pet->setVisible(true);
    if (HeroActor* hero = GetHero()) hero->setVisible(true);
}

void SceneChangeEffectFrame::onLeft() { clearBanner(); }

void SceneChangeEffectFrame::clearBanner() {
    // Serves both the normal end and a hide halfway through, so it stops all three steps whichever
    // is running.
    if (enter_) enter_->stop();
    if (hold_) hold_->stop();
    if (leave_) leave_->stop();
    if (ui::Control* c = elem("banner_bg")) c->setVisible(false);
}

void SceneChangeEffectFrame::placeHeroAndPet() {
    HeroActor* hero = GetHero();
    if (!hero) return;
    hero->setCellXY(kHeroCellX, kHeroCellY);
    hero->setDir(kStartDir);
    if (Pet* pet = hero->getFollowPet()) {
        pet->setCellXY(kPetCellX, kPetCellY);
        pet->setDir(kStartDir);
    }
}

// ---- the jump's effect

void SceneChangeEffectFrame::playSceneChangeEffect() {
    // The window is shown first, since the effect needs a visible frame to play in.
    showWnd();
    auto* viewer = elem<ui::ActorViewer>("effect_view");
    if (!viewer) return;
    // A replay drops the effect still running, so at most one exists and effect_ keeps the only
    // pointer to it.
    releaseEffect();
    effect_ = EffectManager::getInstance()->createEffect(kEffectId);
    effect_->addAnimListener({this, [](Object* self, const std::string& notice) {
                                  static_cast<SceneChangeEffectFrame*>(self)->onEffectNotice(notice);
                              }});
    viewer->setVisible(true);
    effect_->enterViewer(viewer);
}

void SceneChangeEffectFrame::onEffectNotice(const std::string& notice) {
    // Other notices are ignored, as is an "end" that comes after the effect was released.
    if (notice != "end" || !effect_) return;
    FireEvent(EventDefine::FINISH_PLAYING_JUMP_EFFECT);
    releaseEffect();
    placeHeroAndPet();
}

void SceneChangeEffectFrame::releaseEffect() {
    auto* viewer = elem<ui::ActorViewer>("effect_view");
    if (viewer) viewer->setVisible(false);
    if (!effect_) return;
    // The effect leaves the viewer before it is deleted, so the viewer does not keep a deleted
    // actor. Calling this again without an effect only hides the viewer, which lets the hide,
    // unload and replay paths all use it.
    if (viewer) effect_->leaveViewer(viewer);
    Delete(effect_);
    effect_ = nullptr;
}

}  // namespace rpg

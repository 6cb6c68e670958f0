/*
 * Plays the popup as a chain of animation notices: showing it starts a model, the model's "end"
 * creates the death effect, and that effect's "end" turns on the button that takes the tap. Two
 * flags record which stages are still to finish, so a repeated notice does nothing. The target
 * entry must be set before the popup is shown, because the sequence reads it at once. With
 * direction 1 a tap only sends a request; the popup stays open until the rate event hides it and
 * fills the fate invite.
 */
#include "game/ui/PetInvite/InviteFailedFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/PetInvite/FateInviteFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
}  // namespace

// Both viewers share one rectangle, so the death effect plays where the model stood. The catcher
// covers the whole window but starts hidden, and the sequence decides when it can be tapped.
WindowDesc InviteFailedFrame::describe() {
    return {
        .path = "PetInvite/InviteFailedFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bgFrame", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "JGGheiDi50%"},
            {.index_type = T::Label, .name = "shadow", .x = 220, .y = 400, .w = 200, .h = 40, .image = "buXiaYinYing",
             .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = "modelView", .x = 170, .y = 260, .w = 300, .h = 320,
             .touchPassThrough = true},
            {.index_type = T::ActorViewer, .name = "deathView", .x = 170, .y = 260, .w = 300, .h = 320,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "banner", .x = 120, .y = 480, .w = 400, .h = 120, .image = "yaoQingShiBai"},
            {.index_type = T::Label, .name = "hint", .x = 120, .y = 640, .w = 400, .h = 40, .titleKey = "CLICK_TO_CLOSE",
             .font = "ht_24_cc_stroke_ublack", .color = "white", .visible = false},
            {.index_type = T::Button, .name = "catcher", .x = 0, .y = 0, .w = kW, .h = kH,
             .event_name = ui::UiEvent::MouseUp, .fun_index = &InviteFailedFrame::onClickCatcher, .visible = false},
        },
    };
}

// ---- life

void InviteFailedFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    createControls();
}

void InviteFailedFrame::onUnLoad() {}

void InviteFailedFrame::onShow() {
    BaseWnd::onShow();
    GameSound::get().playEffect(SystemSound::effect_YQshibai);
    mRootFrame->setVisible(true);
    startSequence();
    RegisterEvent(EventDefine::SUCCESS_RATE_UPDATE_FOR_FAILED, &InviteFailedFrame::onRateUpdate, this);
}

void InviteFailedFrame::onHide() {
    GameSound::get().resetEffect();
    if (mRootFrame) mRootFrame->setVisible(false);
    releaseActors();
    // Takes the same event, method and object as the registration in onShow, so a rate that
    // arrives after the popup was closed no longer opens the invite from here.
    UnRegisterEvent(EventDefine::SUCCESS_RATE_UPDATE_FOR_FAILED, &InviteFailedFrame::onRateUpdate, this);
    BaseWnd::onHide();
}

bool InviteFailedFrame::showInviteFailedFrame(const Value& petId) {
    // Stored before showing, since both the tap and the rate handler read it later. The result is
    // the visibility after showWnd, so false means the popup did not come up.
    subordinateId = petId;
    showWnd();
    return isVisible();
}

// ---- the sequence: one idle cycle, the death effect, then the tap

void InviteFailedFrame::startSequence() {
    // Removes the actors of an earlier run. It also lowers both flags, so it has to come before
    // they are raised below.
    releaseActors();
    for (const char* name : {"catcher", "hint"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    for (const char* name : {"modelView", "shadow"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
    // deathPlaying is raised although the effect does not exist yet, so it covers the idle cycle
    // too and onClickCatcher ignores a tap in either stage.
    modelPlaying = deathPlaying = true;
    Player* model = Player::New();
    model_ = ObjectRef(model);
    // Added before the action starts, so the end notice finds its listener in place.
    model->addAnimListener({this, [](Object* self, const std::string& notice) {
                                static_cast<InviteFailedFrame*>(self)->onModelNotice(notice);
                            }});
    model->loadModel(GetDataRow("PetConfig", petEntry).get("Model").toString());
    // The first cycle is played alone so that its end is heard; the model leaves with it.
    model->changeAction("idle", 1, false);
    model->setDir(0);
    if (auto* view = elem<ui::ActorViewer>("modelView")) model->enterViewer(view);
    model->setViewerPos(0, 0);
}

void InviteFailedFrame::onModelNotice(const std::string& notice) {
    // A second "end" finds the flag lowered, so one run creates no more than one death effect.
    if (notice != "end" || !modelPlaying) return;
    modelPlaying = false;
    // The model only leaves its viewer here. It is deleted later in releaseActors, because this
    // code runs inside the model's own listener call.
    if (auto* model = dynamic_cast<Player*>(model_.get()))
        if (auto* view = elem<ui::ActorViewer>("modelView")) model->leaveViewer(view);
    if (ui::Control* shadow = mElemList["shadow"]) shadow->setVisible(false);
    Effect* death = EffectManager::getInstance()->createEffect(effectIndex::Death);
    death_ = ObjectRef(death);
    death->addAnimListener({this, [](Object* self, const std::string& notice) {
                                static_cast<InviteFailedFrame*>(self)->onDeathNotice(notice);
                            }});
    if (auto* view = elem<ui::ActorViewer>("deathView")) death->enterViewer(view);
}

void InviteFailedFrame::onDeathNotice(const std::string& notice) {
    if (notice != "end" || !deathPlaying) return;
    // Lowered before the catcher appears, otherwise the check in onClickCatcher would swallow the
    // tap.
    deathPlaying = false;
    if (auto* death = dynamic_cast<Effect*>(death_.get()))
        if (auto* view = elem<ui::ActorViewer>("deathView")) death->leaveViewer(view);
    for (const char* name : {"hint", "catcher"})
        if (ui::Control* c = mElemList[name]) c->setVisible(true);
}

void InviteFailedFrame::releaseActors() {
    const std::pair<ObjectRef*, const char*> actors[] = {{&model_, "modelView"}, {&death_, "deathView"}};
    for (const auto& [ref, viewName] : actors) {
        // An empty handle, such as death_ when the popup is hidden during the idle cycle, skips
        // this block. A live actor leaves its viewer before it is deleted, so the viewer does not
        // keep a deleted actor.
        if (auto* actor = dynamic_cast<SceneActor*>(ref->get())) {
            if (auto* view = elem<ui::ActorViewer>(viewName)) actor->leaveViewer(view);
            Delete(actor);
        }
        *ref = ObjectRef();
    }
    modelPlaying = deathPlaying = false;
}

// ---- the tap and the new rate

// The catcher shows only once the death effect has ended. No mark of a pending request is kept:
// each tap of direction 1 asks again.
void InviteFailedFrame::onClickCatcher(const Value&) {
    if (deathPlaying) return;
    if (directionFrame == 1) {
        PetInteractAnswers::getInstance()->askSuccessRate(subordinateId.toInteger(), true);
        return;
    }
    hideWnd();
}

void InviteFailedFrame::onRateUpdate(const Value& args) {
    // Hiding releases the actors but leaves petEntry and subordinateId alone, so both can still be
    // passed on below.
    hideWnd();
    WngMrg* wm = WngMrg::getInstance();
    if (auto* invite = wm->getWindow<FateInviteFrame>("FateInviteFrame")) {
        invite->setDstPetEntry(petEntry);
        invite->setSubordinateId(subordinateId);
        invite->setSuccessRate(args.get("successRate"));
    }
    Icon_OpenLoadedWindows("SubordinateInfoFrame");
    // The invite has its values by now and is pushed only onto a pet screen that really became
    // visible; otherwise nothing more opens here.
    if (BaseWnd* screen = wm->getWindow("SubordinateInfoFrame"); screen && screen->isVisible())
        screen->pushShowWnd("FateInviteFrame", false);
}

}  // namespace rpg

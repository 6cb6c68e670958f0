/*
 * Plays a full-screen effect when the hero levels up and closes the window when the effect reports
 * its end. The listener for HERO_LEVELUP is set in init, before any showing, since that event is
 * what opens the window. onShow creates the effect and puts it in the viewer, onEffectNotice ends
 * it, and releaseEffect is the one place that frees it.
 */
#include "game/ui/MainMenu/MainLevelUpFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/EventDefine.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

WindowDesc MainLevelUpFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "MainMenu/MainLevelUpFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            {.index_type = T::ActorViewer, .name = "actorview", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT},
        },
    };
}

void MainLevelUpFrame::init(Args&) { listen(true); }

void MainLevelUpFrame::destory() {
    listen(false);
    releaseEffect();
}

// The flag makes repeated calls harmless: destory and onUnLoad both switch listening off, and the
// second call returns at once.
void MainLevelUpFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) RegisterEvent(EventDefine::HERO_LEVELUP, &MainLevelUpFrame::onHeroLevelUp, this);
    else UnRegisterEvent(EventDefine::HERO_LEVELUP, &MainLevelUpFrame::onHeroLevelUp, this);
}

void MainLevelUpFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    createControls();
}

void MainLevelUpFrame::onUnLoad() {
    releaseEffect();
    listen(false);
}

void MainLevelUpFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // An effect left from an earlier showing is freed first, or the assignment below would lose
    // the pointer to it.
    releaseEffect();
    auto* viewer = elem<ui::ActorViewer>("actorview");
    effect = levelUpEffect ? EffectManager::getInstance()->createEffect(*levelUpEffect) : nullptr;
    // A missing viewer ends here too. The effect may then exist, which is why releaseEffect is
    // called before hiding.
    if (!effect || !viewer) {
        // No effect, no end to wait for: the popup does not stay over the screen.
        Log::Error("MainLevelUpFrame.onShow: no effectIndex row LevelUp");
        releaseEffect();
        hideWnd();
        return;
    }
    // The listener is attached before the effect enters the viewer, so its "end" notice has a
    // receiver from the start.
    effect->addAnimListener({this, [](Object* self, const std::string& notice) {
                                 static_cast<MainLevelUpFrame*>(self)->onEffectNotice(notice);
                             }});
    viewer->setVisible(true);
    effect->enterViewer(viewer);
}

void MainLevelUpFrame::onHide() {
    releaseEffect();
    if (mRootFrame) mRootFrame->setVisible(false);
    WngMrg::getInstance()->removeShowStatck(this);
    BaseWnd::onHide();
}

// Shows the window only outside a fight, from level 10 on, and if the level-up was not already
// shown. Otherwise it clears that mark, so a skipped level-up does not also suppress the next one.
void MainLevelUpFrame::onHeroLevelUp(const Value&) {
    RoleSystem* role = RoleSystem::getInstance();
    if (!FightSystem::getInstance()->isFight() && !role->hasShowedLevelUp() &&
        GetHeroProperty("level").toInteger() >= kMinLevel) {
        showWnd();
        return;
    }
    role->changeShowLevelUp(false);
}

void MainLevelUpFrame::onEffectNotice(const std::string& notice) {
    if (notice != "end") return;
    releaseEffect();
    if (ui::Control* viewer = mElemList["actorview"]) viewer->setVisible(false);
    hideWnd();
}

// The effect leaves the viewer before deletion, so the viewer is not left with a deleted object.
// Setting the pointer to null lets the several callers overlap.
void MainLevelUpFrame::releaseEffect() {
    if (!effect) return;
    if (auto* viewer = elem<ui::ActorViewer>("actorview")) effect->leaveViewer(viewer);
    Delete(effect);
    effect = nullptr;
}

}  // namespace rpg

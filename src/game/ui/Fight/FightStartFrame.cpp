/*
 * Plays the start effect in the viewer control while the window is shown. onShow creates the
 * effect and listens for its notices, the "end" notice hides the window, and hiding, unloading and
 * destroying go through releaseEffect, so the effect pointer is set just while one exists.
 */
#include "game/ui/Fight/FightStartFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/scene/SceneManagers.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc FightStartFrame::describe() {
    using T = ui::ControlType;
    return {
        .path = "Fight/FightStartFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ActorViewer, .name = "actorview", .x = 0, .y = 0, .w = 440, .h = 300},
        },
    };
}

void FightStartFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 440, 300, 100, 300);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

void FightStartFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // A replay during the effect lets it run on instead of stacking a second one.
    if (effect) return;
    auto* viewer = elem<ui::ActorViewer>("actorview");
    if (!viewer) return;
    effect = EffectManager::getInstance()->createEffect(effectIndex::FightStart);
    effect->addAnimListener({this, [](Object* self, const std::string& notice) {
                                 static_cast<FightStartFrame*>(self)->onEffectNotice(notice);
                             }});
    effect->enterViewer(viewer);
}

void FightStartFrame::onHide() {
    releaseEffect();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void FightStartFrame::onReplay(const Value&) { showWnd(); }

Value FightStartFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "onReplay") return BaseWnd::layerCall(operation, args);
    onReplay(args);
    return Value(true);
}

void FightStartFrame::onEffectNotice(const std::string& notice) {
    if (notice == "end") hideWnd();
}

void FightStartFrame::releaseEffect() {
    if (!effect) return;
    // The effect leaves the viewer before it is deleted, so the viewer is not left holding a dead
    // one; the null pointer then makes further calls do nothing and lets onShow create a new
    // effect.
    if (auto* viewer = elem<ui::ActorViewer>("actorview")) effect->leaveViewer(viewer);
    Delete(effect);
    effect = nullptr;
}

}  // namespace rpg

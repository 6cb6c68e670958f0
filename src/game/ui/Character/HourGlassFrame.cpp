/*
 * Plays an hourglass animation over an actor and hides itself on certain state changes. The
 * animation is set up on loading, while the STATE_ACTIVE handler is registered only between onShow
 * and onHide, so a hidden hourglass does not react.
 */
#include "game/ui/Character/HourGlassFrame.h"

#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

WindowDesc HourGlassFrame::describe() {
    using T = ui::ControlType;
    return {
        .group = NO_ENTRY,
        .controls = {
            {.index_type = T::AnimBox, .name = "hourglass", .x = 0, .y = 0, .w = 26, .h = 26, .touchPassThrough = true},
        },
    };
}

void HourGlassFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 26, 26, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, -26);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    if (auto* anim = elem<ui::AnimBox>("hourglass")) {
        anim->setFrameInterval(200);
        if (anim->setAnimation("hourglass")) anim->play(true);
    }
}

void HourGlassFrame::onUnLoad() { owner = ObjectRef(); }

void HourGlassFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::STATE_ACTIVE, &HourGlassFrame::onStateActive, this);
}

void HourGlassFrame::onHide() {
    // Names the same event, method and object as the registration in onShow, so the two must be
    // changed together.
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &HourGlassFrame::onStateActive, this);
    BaseWnd::onHide();
}

void HourGlassFrame::onStateActive(const Value& args) {
    const int64_t state = args["stateType"].toInteger();
    // Other states leave the hourglass showing.
    if (state == state_type::COMBAT_ACTION_STATE || state == state_type::LIVE_BASE_STATE) hideWnd();
}

}  // namespace rpg

/*
 * Gives the tutorial windows a common way to be driven by operation names and to give way to game
 * states. layerCall turns a name into a call, and watchStates registers the handlers that call the
 * vanish and return hooks of the derived window.
 */
#include "game/ui/Guide/GuideOverlay.h"

#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "launch/framework/Event.h"

namespace rpg {

ui::Point GuideOverlay::anchorOffset(const std::string& windoxPos, float w, float h) {
    // The offset moves a box so that its named point lands on the anchor: 200 by 100 with "Center"
    // gives -100, -50. Names must match exactly; others keep the top left corner.
    if (windoxPos == "RightTop") return {-w, 0};
    if (windoxPos == "Center") return {-w / 2, -h / 2};
    if (windoxPos == "LeftBottom") return {0, -h};
    if (windoxPos == "RigthBottom") return {-w, -h};
    return {0, 0};
}

Value GuideOverlay::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setTipsData") setTipsDataFrom(args);
    else if (operation == "showWnd") showWnd();
    else if (operation == "hideWnd") hideWnd();
    else if (operation == "unLoadWnd") unLoadWnd();
    else {
        // The derived window is asked before BaseWnd, and its answer counts only if it reports the
        // name as handled.
        bool handled = false;
        Value answer = overlayCall(operation, args, handled);
        return handled ? answer : BaseWnd::layerCall(operation, args);
    }
    return Value();
}

Value GuideOverlay::overlayCall(const std::string&, const Value&, bool& handled) {
    handled = false;
    return Value();
}

void GuideOverlay::watchStates(bool on) {
    // Reset even when the registration does not change.
    vanished_ = false;
    if (on == watching_) return;
    watching_ = on;
    if (on) {
        RegisterEvent(EventDefine::STATE_ACTIVE, &GuideOverlay::onGuideStateActive, this);
        RegisterEvent(EventDefine::STATE_DEACTIVE, &GuideOverlay::onGuideStateDeactive, this);
    } else {
        UnRegisterEvent(EventDefine::STATE_ACTIVE, &GuideOverlay::onGuideStateActive, this);
        UnRegisterEvent(EventDefine::STATE_DEACTIVE, &GuideOverlay::onGuideStateDeactive, this);
    }
}

void GuideOverlay::onGuideStateActive(const Value& args) {
    const int64_t type = args.get("stateType").toInteger(state_type::NONE);
    if (type != state_type::COMBAT_BASE_STATE && type != state_type::LIVE_STORY_STATE) return;
    if (!mbLoad) return;
    vanished_ = true;
    onStateVanish();
}

void GuideOverlay::onGuideStateDeactive(const Value& args) {
    // Battle and story both hide the window, but only the end of COMBAT_BASE_STATE calls
    // onStateReturn.
    if (args.get("stateType").toInteger(state_type::NONE) != state_type::COMBAT_BASE_STATE || !mbLoad) return;
    vanished_ = false;
    onStateReturn();
}

}  // namespace rpg

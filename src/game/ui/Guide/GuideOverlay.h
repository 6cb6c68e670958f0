#pragma once
#include <string>

#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// What the tutorial's overlays share: the guide logic drives them through `layerCall` ("setTipsData",
// "showWnd", "hideWnd", "unLoadWnd" and each overlay's own operations), and they vanish while a
// battle or a story scene runs and come back when a battle ends.
//
// An overlay calls watchStates(true) in its show and watchStates(false) in its hide and its unload.
// STATE_ACTIVE of the combat base state or of the story state then calls onStateVanish() (the frame
// invisible, its modal state dropped, its timers stopped with their time back at 0; the window stays
// shown for the manager); STATE_DEACTIVE of the combat base state calls onStateReturn() (visible and
// modal as on its show, timers again, a fresh layout). The end of a story scene brings nothing back.
class GuideOverlay : public BaseWnd {
public:
    // The modal group of the mask, and of the pointer and animated tips when modal.
    static constexpr int kGuideModalGroup = 10;

    // The offset of an overlay frame of w by h placed at its position by `windox_pos`: "LeftTop"
    // (0, 0), "RightTop" (-w, 0), "Center" (-w/2, -h/2), "LeftBottom" (0, -h), "RigthBottom" (-w, -h),
    // anything else (0, 0).
    static ui::Point anchorOffset(const std::string& windoxPos, float w, float h);

    // setTipsData {record, control or nil, ...}, showWnd, hideWnd, unLoadWnd; anything else goes to
    // overlayCall and from there to the base (an error line).
    Value layerCall(const std::string& operation, const Value& args) override;

    // Whether a battle or a story scene has made the overlay vanish and no battle end brought it back.
    bool vanished() const { return vanished_; }

    void onGuideStateActive(const Value& args);
    void onGuideStateDeactive(const Value& args);

protected:
    // The step: args is the list the guide logic sent.
    virtual void setTipsDataFrom(const Value& args) = 0;
    // An overlay's own operations; nullopt-like: `handled` false for one it does not know.
    virtual Value overlayCall(const std::string& operation, const Value& args, bool& handled);
    virtual void onStateVanish() = 0;
    virtual void onStateReturn() = 0;
    // Registers or removes the two state events on this window; calling it twice changes nothing.
    void watchStates(bool on);

private:
    bool watching_ = false;
    bool vanished_ = false;
};

}  // namespace rpg

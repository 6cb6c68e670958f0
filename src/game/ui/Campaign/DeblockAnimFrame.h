#pragma once
#include <map>
#include <string>

#include "game/logic/kit/Actions.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/Class.h"

namespace rpg {

// The lock that breaks over a stage button when the stage opens: a swirl shrinks onto the lock, then
// the lock and a glow grow and fade. Not a window: it is made on a parent window (the button) with
// DeblockAnimFrame::New(parent) and builds its frame there; Delete stops it and frees the frame, and
// the finish steps of a run still under way then do nothing.
class DeblockAnimFrame : public Object {
    RPG_CLASS(DeblockAnimFrame)
public:
    static constexpr const char* kFrameName = "DeblockAnimFrame";
    static constexpr double kSwirlTurnMs = 200;
    static constexpr double kSwirlShrinkMs = 400;
    static constexpr double kBreakMs = 300;
    static constexpr double kRunMs = kSwirlShrinkMs + kBreakMs;  // 700
    static constexpr float kSwirlStartScale = 5;
    static constexpr float kSwirlEndScale = 0.5f;
    static constexpr float kBreakScale = 4;
    static constexpr float kBreakAlpha = 25.5f;

    // Args: the parent window.
    void init(Args& args);
    void destory();

    // Makes the module's class and then the object (the class is defined by the module, which runs
    // once).
    static DeblockAnimFrame* make(ui::Control* parentWindow);

    // Builds the root frame at (x, y) of the parent (the window given at construction when none) and
    // its three elements, each centred on the frame's origin; a second call does nothing.
    void createFrame(float x, float y, float w, float h, ui::Control* parent = nullptr);
    // Runs the animation once and calls the handler with its owner at the end; ignored while a run is
    // under way.
    void beginAction(ActionHandler callBack, Object* obj);

    bool running = false;
    ui::Control* rootFrame() const;
    ui::Control* element(const std::string& name) const;

private:
    // The element's action of a kind ("turn", "zoom", "fade"), made on first use.
    template <class A>
    A* action(const std::string& element, const std::string& kind, double ms, const Value& data,
              ActionHandler end = {});
    void turnAgain(Object* turn);
    void endXuanGuang();
    void endAction();
    void resetElements();

    ObjectRef parent_;
    ObjectRef root_;
    std::map<std::string, ObjectRef> elements_;
    std::map<std::string, UIAction*> actionList;
    OwnedHandler callBack_;
};

// The module that defines DeblockAnimFrame.
const ModuleDesc& deblockAnimFrameModule();

}  // namespace rpg

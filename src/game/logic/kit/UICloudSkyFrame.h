#pragma once
#include <vector>

#include "game/logic/kit/Actions.h"
#include "launch/framework/Class.h"

namespace rpg {

// A layer of clouds drifting across a root frame, above what the frame holds and letting touches
// through. Made with New(rootFrame); Delete stops it and releases the layer.
class UICloudSkyFrame : public Object {
    RPG_CLASS(UICloudSkyFrame)
public:
    static constexpr const char* kLayerName = "cloudSky";
    // A cloud crosses the frame's width in this time, then starts again from the left edge.
    static constexpr double kCrossMs = 40000;

    void init(Args& args);
    void destory();

    // Makes the layer once; a second call does nothing.
    void createFrame();
    void beginAction();
    void stopAction();

    ui::Control* layer() const;
    bool isRunning() const;

private:
    void onCloudCrossed(Object* action);

    ObjectRef root_;
    ObjectRef layer_;
    std::vector<MoveAction*> moves_;
};

}  // namespace rpg

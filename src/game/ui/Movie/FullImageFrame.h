#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;
class Effect;
class MoveAction;

// One full-screen picture of a cut-scene: still, faded in, or panned across when it is wider than
// the screen, with effects played over it. The movie system sets the picture (setImageName) and
// shows the window; every show lays the picture out and starts its motion and effects again.
class FullImageFrame : public BaseWnd {
    RPG_WINDOW(FullImageFrame)
public:
    static constexpr double kDefaultMoveTime = 200;

    void init(Args&) {}
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The picture, its motion ("normal", "change", "left", "right", "leftTop", "rightTop",
    // "leftDown", "rightDown"; nothing for none; any other kind shows the picture still), the
    // motion's time (200 ms when not given) and the effect ids. Shows nothing by itself.
    void setImageName(const std::string& imageName, std::optional<std::string> moveType = std::nullopt,
                      std::optional<double> moveTime = std::nullopt, std::vector<Value> movieEffID = {});
    void refreshFrame();

    void onFirstMoveEnd();

    std::string imageName;
    std::optional<std::string> moveType;
    double moveTime = kDefaultMoveTime;
    std::vector<Value> movieEffectID;
    std::vector<Effect*> movieEffectList;

private:
    void finishActions();
    void dropActions();
    // Every playing effect leaves its viewer and is deleted; `where` starts the line of a missing
    // viewer.
    void releaseEffects(const char* where);
    void playEffects();

    MoveAction* moveAction = nullptr;
    MoveAction* moveAction1 = nullptr;
    AlphaAction* showChangeAction = nullptr;
};

}  // namespace rpg

#pragma once
#include <functional>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;
class MoveAction;
class MoveAlignAction;
class UIAction;
class ZoomAction;
struct MoveStep;

// The animated scene behind the sky tower hub: a sky with two drifting cloud banks, the tower with
// the floor's first passer on it, a front strip of clouds and a bridge, and sunshine on top. It never
// shows alone: the hub attaches its root frame to its background area (addToSkyTowerFrame), shows it
// with itself and hides it with itself. Its scenes: entering a floor (the tower zooms in, the screen
// fades to black, the entry callback runs), coming out (the tower zooms out, the hub's buttons come
// back) and climbing after a cleared floor (zoom out, then the tower slides 700 points a floor while
// the front strip passes 1100, the sunshine flashing once a floor).
class SkyTowerBGMoiveFrame : public BaseWnd {
    RPG_WINDOW(SkyTowerBGMoiveFrame)
public:
    using CallBack = std::function<void(Object* callBackObj)>;
    static constexpr float kW = 640, kH = 895;
    static constexpr float kFloorStep = 700, kLap = 1100, kFlashAt = 750, kSunAlpha = 25, kZoomIn = 3;
    static constexpr double kZoomMs = 1000, kCardFadeMs = 200, kEnterWaitMs = 500, kEnterWaitTick = 100;
    static constexpr int kMaxShownJump = 4;
    // The scene played last.
    enum Scene { NONE = 0, OUT = 1, ENTER = 2, NEXT = 3 };

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // "enterTowerToHub": the sky tower object's entry: the hub's onEnterFloor as the entry callback,
    // then the entry wait and the entering scene.
    Value layerCall(const std::string& operation, const Value& args) override;

    // Makes the root frame a child of `window` (loading the backdrop first).
    void addToSkyTowerFrame(ui::Control* window);
    // The first passer's card from the sky tower object: shown with name and head, or hidden.
    void updatePlayerWnd();
    void setEnterTowerCallBack(CallBack callBack, Object* obj);
    // The entering scene: tower and top cloud zoom in, the card fades out; the black fade follows.
    void onEnterTower();
    // Starts the entry wait: onEnterTower once kEnterWaitMs have passed.
    void startEnterWait();
    // The entry wait's handler: adds the elapsed time and enters once it reaches kEnterWaitMs.
    void enterWaitTimeFunc(double elapsed);
    // Brings a running tower zoom-in, then a running top cloud zoom-in, to its end.
    void checkAndFinishEnter();
    // The out scene (shows the backdrop first when it was never built).
    void onOutTower();
    // The next-floor scene: from the zoomed-in look, zoom out, then the climb of the record's jump.
    void onNextFloorEnd();
    // Cuts the next-floor scene short (state 3), or starts it and finishes its climb at once.
    void fastEndNextFloor();
    // Brings what still runs of a floor change to its end: zoom-outs, then the climb.
    void checkAndFinishFloorPlay();
    // Prepares a climb of n floors (refused below 1, capped at 4) and tells the hub its length.
    bool calculateMoveActionByJumpFloor(int n);
    // Starts the prepared climb's tower and front moves.
    void onStartMoveFront();
    // Tower and top cloud back at scale 1 at once.
    void reset();
    void onClickPlayer(const Value& args);

    // Where the tower rule puts the tower of a climb of n floors at the share p of its time.
    static float towerYAt(int n, double p);

    int state = NONE;
    int jumpFloor = 1;
    CallBack callBack;
    ObjectRef callBackObj;
    double enterCurTime = 0;
    int enterTimer = 0;
    double lapDistance = 0;
    double prevEasedDistance = 0;
    bool flashedInLap = false;
    double sunshinePeriod = 0;
    int climbFloors = 1;
    // The last place the tower rule gave and the flashes of the current climb, for checks.
    float lastTowerY = 0;
    int flashes = 0;

    ui::Control* towerArea() const { return mElemList["tower_area"]; }
    ui::Control* towerMove() const { return mElemList["tower_move"]; }
    ui::Control* frontStrip() const { return mElemList["front_strip"]; }
    ui::Control* topCloud() const { return mElemList["top_cloud"]; }
    ui::Control* sunshine() const { return mElemList["sunshine"]; }
    ui::Control* playerCard() const { return mElemList["player_wnd"]; }
    MoveAlignAction* towerClimb() const { return towerClimb_; }
    MoveAlignAction* frontClimb() const { return frontClimb_; }
    double towerClimbMs() const;
    double frontClimbMs() const;

private:
    void buildActions();
    void dropActions();
    void makeSunshineFades(double period);
    void onTowerZoomEnd();
    void onTowerClimbEnd();
    void onClimbEnd();
    void onSunUpEnd();
    void onCloudLoop(Object* action);
    ui::Point towerStep(const MoveStep& step);
    ui::Point frontStep(const MoveStep& step);
    void killEnterWait();

    AlphaAction* cardIn_ = nullptr;
    AlphaAction* cardOut_ = nullptr;
    ZoomAction* towerZoomIn_ = nullptr;
    ZoomAction* towerZoomOut_ = nullptr;
    ZoomAction* cloudZoomIn_ = nullptr;
    ZoomAction* cloudZoomOut_ = nullptr;
    MoveAction* cloud1Loop_ = nullptr;
    MoveAction* cloud2Loop_ = nullptr;
    MoveAlignAction* towerClimb_ = nullptr;
    MoveAlignAction* frontClimb_ = nullptr;
    AlphaAction* sunUp_ = nullptr;
    AlphaAction* sunDown_ = nullptr;
};

}  // namespace rpg

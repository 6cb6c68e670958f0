/*
 * Builds the layered sky scene and plays its three scenes as chains of UI actions. onLoad creates
 * the controls and then buildActions, which binds the actions to them. A scene starts by running
 * the zooms and setting state; onTowerZoomEnd serves both tower zooms and reads state to choose
 * what follows. After a cleared floor that is calculateMoveActionByJumpFloor, which rebuilds the
 * climb moves and clears the lap counters, and then onStartMoveFront. towerStep and frontStep turn
 * elapsed share into positions, and onTowerClimbEnd and onClimbEnd put the controls back at rest.
 */
#include "game/ui/Activity/SkyTower/SkyTowerBGMoiveFrame.h"

#include <cmath>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/Champion/ChampionMilestones.h"
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerObject.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Movie/FullBalckFrame.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The clouds start one full width left of the frame. kCloud2Lead puts the second a further 500
// points out, so it starts at x -1843 and enters later than the first.
constexpr float kCloud1W = 790, kCloud1H = 209, kCloud1Y = 200;
constexpr float kCloud2W = 1343, kCloud2H = 355, kCloud2Y = 350, kCloud2Lead = 500;
// The strip is one lap of 1100 plus one cloud height of 209. front_cloud2 at 1100 therefore
// repeats the top cloud at 0, with the same image and the same x, and the strip can jump back a
// lap without a visible change.
constexpr float kFrontAreaH = 520, kFrontStripH = 1309;
constexpr double kCloud1Ms = 8000, kCloud2Ms = 9000;

// Looked up anew at each use and checked for null by the callers, so the scene also plays without
// a hub window.
SkyTowerFrame* hub() { return WngMrg::getInstance()->getWindow<SkyTowerFrame>("SkyTowerFrame"); }

// A tower record's current floor and jump: 0 and 1 when the record or a field is missing.
std::pair<int64_t, int64_t> floorsOf(const Value& record) {
    // Only a missing field gets the default. A stored jumpFloor of 0 comes through as 0, and
    // calculateMoveActionByJumpFloor then refuses to climb.
    const Value current = record.get("currentFloor"), jump = record.get("jumpFloor");
    return {current.isNil() ? 0 : current.toInteger(), jump.isNil() ? 1 : jump.toInteger()};
}

// Takes the pointer by reference so that the field itself becomes null. The null checks before
// each run depend on this, and dropping twice does nothing the second time.
template <class A>
void dropAction(A*& a) {
    if (a) Delete(a);
    a = nullptr;
}
void stopAction(UIAction* a) {
    if (a) a->stop();
}
// Skips an action that isn't running, so a scene that was not started is not forced to its end.
void finishAction(UIAction* a) {
    if (a && a->isRunning()) a->finish();
}
}  // namespace

WindowDesc SkyTowerBGMoiveFrame::describe() {
    using R = SkyTowerBGMoiveFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::ImageBox, .name = "sky", .x = 0, .y = 0, .w = kW, .h = kH, .image = "tianKongZhiTa05"},
        {.index_type = T::ImageBox, .name = "cloud1", .x = -kCloud1W, .y = kCloud1Y, .w = kCloud1W, .h = kCloud1H,
         .image = "tianKongZhiTa02", .overflow = true},
        {.index_type = T::ImageBox, .name = "cloud2", .x = -kCloud2W - kCloud2Lead, .y = kCloud2Y, .w = kCloud2W,
         .h = kCloud2H, .image = "tianKongZhiTa02", .overflow = true},
        {.index_type = T::Window, .name = "tower_area", .x = 0, .y = 0, .w = kW, .h = kH},
        {.index_type = T::Window, .name = "tower_move", .parent = "tower_area", .x = 0, .y = 0, .w = kW, .h = kH},
    };
    // Four tiles of 700 stacked without gaps from -1750 to 1050. A shift of kFloorStep puts each
    // tile where the next one was, so the tower looks the same at 0 and at 700, and tiles still
    // cover the frame's 895 points anywhere between. Tile height, spacing and kFloorStep must
    // change together.
    int k = 0;
    for (float top : {-1750.0f, -1050.0f, -350.0f, 350.0f})
        c.push_back({.index_type = T::ImageBox, .name = "tower" + std::to_string(++k), .parent = "tower_move", .x = 112,
                     .y = top, .w = 416, .h = 700, .image = "tianKongZhiTa03", .touchPassThrough = true, .overflow = true});
    // Holds the player card and also the front strip and the sunshine. The card hangs under
    // tower_move, so it travels with the tower during a climb. Its images and labels let touches
    // through to player_touch.
    const std::vector<ElemInfo> card = {
        {.index_type = T::Window, .name = "player_wnd", .parent = "tower_move", .x = 120, .y = 120, .w = 400, .h = 150},
        {.index_type = T::ImageBox, .name = "player_bar", .parent = "player_wnd", .x = 0, .y = 40, .w = 400, .h = 70,
         .image = "xinXiTiao", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "player_head_bg", .parent = "player_wnd", .x = 10, .y = 30, .w = 90, .h = 90,
         .image = "kuang_4", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "player_head", .parent = "player_wnd", .x = 15, .y = 35, .w = 80, .h = 80,
         .image = "pet_player", .touchPassThrough = true},
        {.index_type = T::Label, .name = "player_name", .parent = "player_wnd", .x = 110, .y = 60, .w = 280, .h = 30,
         .title = "", .font = "ht_22_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = "player_caption", .parent = "player_wnd", .x = 100, .y = 0, .w = 300, .h = 30,
         .titleKey = "SKYTOWER_FIRST_PASS_FLOOR", .font = "ht_20_cc", .color = "navajowhite", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "player_badge", .parent = "player_wnd", .x = 60, .y = 0, .w = 40, .h = 30,
         .image = "diYiMing", .touchPassThrough = true},
        {.index_type = T::Window, .name = "player_touch", .parent = "player_wnd", .x = 0, .y = 30, .w = 400, .h = 90,
         .event_name = E::MouseUp, .fun_index = &R::onClickPlayer},
        {.index_type = T::Window, .name = "front_area", .x = 0, .y = kH - kFrontAreaH, .w = kW, .h = kFrontAreaH,
         .touchPassThrough = true},
        {.index_type = T::Window, .name = "front_strip", .parent = "front_area", .x = 0, .y = 0, .w = kW,
         .h = kFrontStripH, .touchPassThrough = true, .overflow = true},
        {.index_type = T::ImageBox, .name = "bridge", .parent = "front_strip", .x = 0, .y = 670, .w = kW, .h = 300,
         .image = "tianKongZhiTa01", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "front_cloud1", .parent = "front_strip", .x = -80, .y = 670, .w = 790,
         .h = 209, .image = "tianKongZhiTa02", .touchPassThrough = true, .overflow = true},
        {.index_type = T::ImageBox, .name = "front_cloud2", .parent = "front_strip", .x = -50, .y = 1100, .w = 790,
         .h = 209, .image = "tianKongZhiTa02", .touchPassThrough = true, .overflow = true},
        {.index_type = T::Window, .name = "top_cloud", .parent = "front_strip", .x = 0, .y = 0, .w = kW, .h = 209,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "top_cloud_image", .parent = "top_cloud", .x = -50, .y = 0, .w = 790, .h = 209,
         .image = "tianKongZhiTa02", .touchPassThrough = true, .overflow = true},
        {.index_type = T::ImageBox, .name = "sunshine", .x = 0, .y = 0, .w = kW, .h = 749, .image = "tianKongZhiTa04",
         .alpha = kSunAlpha, .touchPassThrough = true},
    };
    // Appended after the tower tiles, which keeps every parent ahead of its children in the list.
    c.insert(c.end(), card.begin(), card.end());
    return {.path = "Activity/SkyTower/SkyTowerBGMoiveFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS,
            .controls = std::move(c)};
}

void SkyTowerBGMoiveFrame::init(Args&) {}

// The wait goes first: its timer would otherwise still call onEnterTower on a scene whose actions
// are gone.
void SkyTowerBGMoiveFrame::destory() {
    killEnterWait();
    dropActions();
}

// The order matters: the draws to mirror and the controls to align exist only after
// createControls, and buildActions looks the controls up by name. The tower and the strip get the
// same left-top align that the climb moves use, at offset 0.
void SkyTowerBGMoiveFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    createControls();
    if (ui::Control* mirrored = mElemList["front_cloud1"])
        for (const auto& op : mirrored->draws()) op->mirrored = true;
    if (ui::Control* cloud = topCloud()) cloud->setAnchor(0.5f, 0.5f);
    if (ui::Control* move = towerMove()) move->setAlign(ui::Align::LeftTop, 0, 0);
    if (ui::Control* strip = frontStrip()) strip->setAlign(ui::Align::LeftTop, 0, 0);
    buildActions();
}

void SkyTowerBGMoiveFrame::onUnLoad() { dropActions(); }

// Drops the old set first, so building again leaves no action behind. Both tower zooms report to
// onTowerZoomEnd; the top cloud zooms run alongside with no handler, so the tower alone decides
// when a scene goes on.
void SkyTowerBGMoiveFrame::buildActions() {
    dropActions();
    cardIn_ = AlphaAction::New(playerCard(), kCardFadeMs, Value::record({{"alpha", 255}}));
    cardOut_ = AlphaAction::New(playerCard(), kCardFadeMs, Value::record({{"alpha", 0}}));
    towerZoomIn_ = ZoomAction::New(towerArea(), kZoomMs, Value::record({{"scale", kZoomIn}}),
                                   &SkyTowerBGMoiveFrame::onTowerZoomEnd, this);
    towerZoomOut_ = ZoomAction::New(towerArea(), kZoomMs, Value::record({{"scale", 1}}),
                                    &SkyTowerBGMoiveFrame::onTowerZoomEnd, this);
    cloudZoomIn_ = ZoomAction::New(topCloud(), kZoomMs, Value::record({{"scale", kZoomIn}}));
    cloudZoomOut_ = ZoomAction::New(topCloud(), kZoomMs, Value::record({{"scale", 1}}));
    cloud1Loop_ = MoveAction::New(mElemList["cloud1"], kCloud1Ms,
                                  Value::record({{"startX", -kCloud1W}, {"startY", kCloud1Y}, {"endX", kW},
                                                 {"endY", kCloud1Y}, {"moveType", "inertional"}}),
                                  &SkyTowerBGMoiveFrame::onCloudLoop, this);
    cloud2Loop_ = MoveAction::New(mElemList["cloud2"], kCloud2Ms,
                                  Value::record({{"startX", -kCloud2W - kCloud2Lead}, {"startY", kCloud2Y}, {"endX", kW},
                                                 {"endY", kCloud2Y}, {"moveType", "inertional"}}),
                                  &SkyTowerBGMoiveFrame::onCloudLoop, this);
    // Placeholders until the first climb: only fastEndNextFloor reaches them.
    climbFloors = 1;
    towerClimb_ = MoveAlignAction::New(towerMove(), 2800,
                                       Value::record({{"startX", 0}, {"startY", 0}, {"endX", 0}, {"endY", kFloorStep},
                                                      {"align", static_cast<int>(ui::Align::LeftTop)}}));
    towerClimb_->setMoveFunction([this](const MoveStep& s) { return towerStep(s); }, this);
    frontClimb_ = MoveAlignAction::New(frontStrip(), 3000,
                                       Value::record({{"startX", 0}, {"startY", -kLap}, {"endX", 0}, {"endY", 0},
                                                      {"align", static_cast<int>(ui::Align::LeftTop)},
                                                      {"moveType", "slowed"}}),
                                       &SkyTowerBGMoiveFrame::onClimbEnd, this);
    // A pair of zero length, so the fields are set before the first climb works out a real period.
    makeSunshineFades(0);
}

void SkyTowerBGMoiveFrame::dropActions() {
    dropAction(cardIn_), dropAction(cardOut_), dropAction(towerZoomIn_), dropAction(towerZoomOut_);
    dropAction(cloudZoomIn_), dropAction(cloudZoomOut_), dropAction(cloud1Loop_), dropAction(cloud2Loop_);
    dropAction(towerClimb_), dropAction(frontClimb_), dropAction(sunUp_), dropAction(sunDown_);
}

// One flash takes a third of the period to rise to full alpha and two thirds to fall back to
// kSunAlpha. sunDown_ is started by onSunUpEnd, so running sunUp_ plays the whole flash.
void SkyTowerBGMoiveFrame::makeSunshineFades(double period) {
    dropAction(sunUp_), dropAction(sunDown_);
    sunUp_ = AlphaAction::New(sunshine(), period / 3, Value::record({{"alpha", 255}}), &SkyTowerBGMoiveFrame::onSunUpEnd,
                              this);
    sunDown_ = AlphaAction::New(sunshine(), period * 2 / 3, Value::record({{"alpha", kSunAlpha}}));
}

void SkyTowerBGMoiveFrame::onSunUpEnd() {
    if (sunDown_) sunDown_->run();
}

// Shared by both clouds: the action that ended is handed in and run again, which makes the drift
// endless.
void SkyTowerBGMoiveFrame::onCloudLoop(Object* action) {
    if (auto* a = dynamic_cast<UIAction*>(action)) a->run();
}

void SkyTowerBGMoiveFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setPos(0, 0);
    // Stops whatever an earlier showing left running, so no old zoom or climb goes on in the new
    // one. The cloud loops are in the list too and then start afresh.
    UIAction* const scene[] = {towerClimb_, cloud1Loop_, cloud2Loop_, frontClimb_,
                               towerZoomIn_, towerZoomOut_, cloudZoomIn_, cloudZoomOut_};
    for (UIAction* a : scene) stopAction(a);
    if (cloud1Loop_) cloud1Loop_->run();
    if (cloud2Loop_) cloud2Loop_->run();
}

void SkyTowerBGMoiveFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

Value SkyTowerBGMoiveFrame::layerCall(const std::string& operation, const Value& args) {
    // The hub is passed as the callback's object instead of being captured. The cast gives null
    // for no object or another type, and onEnterFloor is then skipped. Other operations go to the
    // base window.
    if (operation == "enterTowerToHub") {
        setEnterTowerCallBack([](Object* obj) {
            if (auto* h = dynamic_cast<SkyTowerFrame*>(obj)) h->onEnterFloor();
        }, hub());
        startEnterWait();
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

void SkyTowerBGMoiveFrame::addToSkyTowerFrame(ui::Control* window) {
    loadWnd();
    if (window && mRootFrame) window->addChild(mRootFrame);
}

// Uses visibility, while the scenes fade the card by alpha. The two are independent, so a card
// hidden for lack of a record stays hidden when cardIn_ runs. Field 2 of the record is the name
// and field 3 selects the head and its frame.
void SkyTowerBGMoiveFrame::updatePlayerWnd() {
    ui::Control* card = playerCard();
    if (!card) return;
    SkyTowerActivity* t = skytower::object();
    const Value record = t ? t->GetFirstFloorEnterPlayer() : Value();
    if (!record.isTable()) {
        card->setVisible(false);
        return;
    }
    card->setVisible(true);
    if (ui::Control* name = mElemList["player_name"]) name->setTitle(record.get(2).toString());
    const auto [head, frame] = PetSystem::getInstance()->getPetIconImage(record.get(3).toInteger());
    if (ui::Control* c = mElemList["player_head"]) c->setImage(head);
    if (ui::Control* c = mElemList["player_head_bg"]) c->setImage(frame);
}

void SkyTowerBGMoiveFrame::onClickPlayer(const Value&) {
    SkyTowerActivity* t = skytower::object();
    // Reads the record again at the click, so the info window gets the current first passer even
    // if the card was drawn earlier.
    const Value record = t ? t->GetFirstFloorEnterPlayer() : Value();
    if (record.isTable()) UI_OpenPlayerInfoFrameByInfo(record.get(2));
}

void SkyTowerBGMoiveFrame::setEnterTowerCallBack(CallBack cb, Object* obj) {
    callBack = std::move(cb);
    callBackObj = ObjectRef(obj);
}

// ---- entering and leaving a floor

void SkyTowerBGMoiveFrame::onEnterTower() {
    if (!mbLoad) loadWnd();
    if (towerZoomIn_) towerZoomIn_->run();
    if (cloudZoomIn_) cloudZoomIn_->run();
    state = ENTER;
    if (ui::Control* card = playerCard()) card->setAlpha(255);
    if (cardOut_) cardOut_->run();
}

void SkyTowerBGMoiveFrame::startEnterWait() {
    // Ends a wait already under way, so a second call starts the count again instead of leaving
    // two timers that would both enter.
    killEnterWait();
    enterCurTime = 0;
    enterTimer = Timer::getInstance()->setTimer(&SkyTowerBGMoiveFrame::enterWaitTimeFunc, this, kEnterWaitTick);
}

void SkyTowerBGMoiveFrame::enterWaitTimeFunc(double elapsed) {
    // Sums the real time passed, not the ticks. With ticks of 120 ms the sum is 480 after four,
    // still short of 500, and the fifth brings it to 600 and enters. The timer is killed before
    // entering so that it can't enter again.
    enterCurTime += elapsed;
    if (enterCurTime < kEnterWaitMs) return;
    killEnterWait();
    onEnterTower();
}

// An id of 0 means no wait. The running test comes before the kill, and both fields are cleared in
// any case, so it may be called at any time.
void SkyTowerBGMoiveFrame::killEnterWait() {
    if (enterTimer && Timer::getInstance()->isRunning(enterTimer)) Timer::getInstance()->killTimer(enterTimer);
    enterTimer = 0;
    enterCurTime = 0;
}

void SkyTowerBGMoiveFrame::checkAndFinishEnter() {
    finishAction(towerZoomIn_);
    finishAction(cloudZoomIn_);
}

void SkyTowerBGMoiveFrame::onOutTower() {
    // A null zoom action shows that the actions aren't built, so the window is shown first; the
    // checks below then see the new actions.
    if (!towerZoomOut_) showWnd();
    if (towerZoomOut_) towerZoomOut_->run();
    if (cloudZoomOut_) cloudZoomOut_->run();
    state = OUT;
}

void SkyTowerBGMoiveFrame::onTowerZoomEnd() {
    // Runs after a zoom-in as well as a zoom-out, so state, not the action, picks the branch.
    switch (state) {
        case OUT: {
            if (SkyTowerFrame* h = hub()) h->setAllBtnEnable(true);
            if (TeamSystem::getInstance()->isHaveTeam())
                if (SkyTowerActivity* t = skytower::object()) t->showFrameAndSetCallBack(1);
            if (ui::Control* card = playerCard()) card->setAlpha(0);
            // Stopped before running so that a fade still under way begins again from the alpha of
            // 0 just set.
            if (cardIn_) {
                cardIn_->stop();
                cardIn_->run();
            }
            break;
        }
        case ENTER: {
            auto* black = WngMrg::getInstance()->getWindow<FullBalckFrame>("FullBalckFrame");
            if (!black) break;
            // callBack stays set after use, so a later entry that sets no new one hands over the
            // same callback. An unset one is passed on as an empty callback.
            CallBack cb = callBack;
            black->setWindowTYpe(2, 500, cb ? FullBalckFrame::CallBack(cb) : FullBalckFrame::CallBack{},
                                 callBackObj.get());
            black->showWnd();
            break;
        }
        case NEXT:
            // The climb is prepared only now, with the tower back at scale 1. The milestone lists
            // are asked for only when there is a climb.
            if (!calculateMoveActionByJumpFloor(jumpFloor)) break;
            onStartMoveFront();
            milestones::askList("singletower");
            milestones::askList("servertower");
            break;
        default: break;
    }
}

// ---- the next floor

void SkyTowerBGMoiveFrame::onNextFloorEnd() {
    if (!mbLoad) loadWnd();
    state = NEXT;
    SkyTowerActivity* t = skytower::object();
    const auto [current, jump] = floorsOf(t ? t->getFloorRecord() : Value());
    (void)current;
    // Sets the zoomed look directly, with no zoom-in, so the scene opens at scale 3 and the
    // zoom-out carries it to 1 over kZoomMs. onTowerZoomEnd reads jumpFloor when that zoom is
    // over.
    if (ui::Control* area = towerArea()) area->setScale(kZoomIn);
    if (ui::Control* cloud = topCloud()) cloud->setScale(kZoomIn);
    if (towerZoomOut_) towerZoomOut_->run();
    if (cloudZoomOut_) cloudZoomOut_->run();
    jumpFloor = static_cast<int>(jump);
}

void SkyTowerBGMoiveFrame::fastEndNextFloor() {
    if (state == NEXT) {
        finishAction(towerClimb_);
        finishAction(frontClimb_);
        return;
    }
    onNextFloorEnd();
    if (towerClimb_) towerClimb_->finish();
    if (frontClimb_) frontClimb_->finish();
}

void SkyTowerBGMoiveFrame::checkAndFinishFloorPlay() {
    // The tower zoom-out comes first because its end handler builds and starts the climb. The
    // climb fields are read after it, so the last two calls act on the actions present by then.
    finishAction(towerZoomOut_);
    finishAction(cloudZoomOut_);
    finishAction(towerClimb_);
    finishAction(frontClimb_);
}

// Two, three and four floors share one duration, so a climb of four runs twice as fast as one of
// two. The front move lasts 200 ms longer than the tower's, which matches kCardFadeMs: the card
// can fade in before onClimbEnd gives the buttons back.
double SkyTowerBGMoiveFrame::towerClimbMs() const { return climbFloors == 1 ? 2800 : 4800; }
double SkyTowerBGMoiveFrame::frontClimbMs() const { return climbFloors == 1 ? 3000 : 5000; }

bool SkyTowerBGMoiveFrame::calculateMoveActionByJumpFloor(int n) {
    if (n < 1) {
        Log::Error("SkyTowerBGMoiveFrame.calculateMoveActionByJumpFloor jump floor %d below 1, no climb", n);
        return false;
    }
    if (!mbLoad) loadWnd();
    // Set before anything below, since distance, durations and sunshine period all derive from it.
    // A jump of 7 is shown as 4 floors: 2800 points of tower in 4800 ms.
    climbFloors = std::min(n, kMaxShownJump);
    dropAction(towerClimb_);
    dropAction(frontClimb_);
    const float towerDistance = kFloorStep * static_cast<float>(climbFloors);
    towerClimb_ = MoveAlignAction::New(towerMove(), towerClimbMs(),
                                       Value::record({{"startX", 0}, {"startY", 0}, {"endX", 0}, {"endY", towerDistance},
                                                      {"align", static_cast<int>(ui::Align::LeftTop)}}),
                                       &SkyTowerBGMoiveFrame::onTowerClimbEnd, this);
    towerClimb_->setMoveFunction([this](const MoveStep& s) { return towerStep(s); }, this);
    frontClimb_ = MoveAlignAction::New(frontStrip(), frontClimbMs(),
                                       Value::record({{"startX", 0}, {"startY", -kLap}, {"endX", 0}, {"endY", 0},
                                                      {"align", static_cast<int>(ui::Align::LeftTop)}}),
                                       &SkyTowerBGMoiveFrame::onClimbEnd, this);
    frontClimb_->setMoveFunction([this](const MoveStep& s) { return frontStep(s); }, this);
    // The time 300 points of strip take at the climb's average speed. For one floor that is 300 /
    // 1100 * 3000, about 818 ms; for four it is 300 / 4400 * 5000, about 341 ms.
    sunshinePeriod = 300.0 / (kLap * climbFloors) * frontClimbMs();
    makeSunshineFades(sunshinePeriod);
    // frontStep adds to these from step to step, so each climb must start with them cleared.
    lapDistance = 0;
    prevEasedDistance = 0;
    flashedInLap = false;
    flashes = 0;
    if (SkyTowerFrame* h = hub()) h->refreshFloorAnimation(towerClimbMs());
    return true;
}

void SkyTowerBGMoiveFrame::onStartMoveFront() {
    if (towerClimb_) towerClimb_->run();
    if (frontClimb_) frontClimb_->run();
}

// The square root makes the climb start fast and slow down. For two floors at half time, 1400 *
// 0.707 is about 990, which wraps to 290. Exactly 700 is not wrapped, so a one-floor climb ends at
// 700, while a two-floor one ends at 0; both look alike because the tiles repeat.
float SkyTowerBGMoiveFrame::towerYAt(int n, double p) {
    double y = kFloorStep * n * std::sqrt(std::clamp(p, 0.0, 1.0));
    if (y > kFloorStep) y = std::fmod(y, static_cast<double>(kFloorStep));
    return static_cast<float>(y);
}

ui::Point SkyTowerBGMoiveFrame::towerStep(const MoveStep& step) {
    lastTowerY = towerYAt(climbFloors, step.percent);
    return {0, lastTowerY};
}

ui::Point SkyTowerBGMoiveFrame::frontStep(const MoveStep& step) {
    // The eased distance is a total for the whole climb, so only its growth since the last step is
    // added to the lap. For two floors at half time the total is about 1556: one wrap leaves 456,
    // and the strip stands at -644.
    const double eased = kLap * climbFloors * std::sqrt(std::clamp(step.percent, 0.0, 1.0));
    lapDistance += eased - prevEasedDistance;
    prevEasedDistance = eased;
    // A step that crosses more than one lap (a finish from early on) wraps each of them.
    while (lapDistance > kLap) {
        lapDistance -= kLap;
        // The rise goes before the fall because the rise's end handler starts the fall. Both are
        // settled before makeSunshineFades deletes them, and the alpha is then set back to its
        // resting value.
        finishAction(sunUp_);
        finishAction(sunDown_);
        flashedInLap = false;
        makeSunshineFades(sunshinePeriod);
        if (ui::Control* sun = sunshine()) sun->setAlpha(kSunAlpha);
    }
    // Reached once a lap. In a one-floor climb 750 of 1100 points are passed at about 46% of the
    // time, some 1.4 seconds in.
    if (lapDistance >= kFlashAt && !flashedInLap) {
        flashedInLap = true;
        ++flashes;
        if (sunUp_) sunUp_->run();
    }
    return {0, static_cast<float>(lapDistance - kLap)};
}

void SkyTowerBGMoiveFrame::onTowerClimbEnd() {
    // Brings the tower from 700 back to 0 with no visible change, ready for the next climb.
    if (ui::Control* move = towerMove()) move->setAlign(ui::Align::LeftTop, 0, 0);
    if (ui::Control* card = playerCard()) card->setAlpha(0);
    if (cardIn_) cardIn_->run();
}

void SkyTowerBGMoiveFrame::onClimbEnd() {
    if (ui::Control* strip = frontStrip()) strip->setAlign(ui::Align::LeftTop, 0, 0);
    if (SkyTowerFrame* h = hub()) h->setAllBtnEnable(true);
    // Without a team the scene ends here. In a team the frame is shown again, and members other
    // than the captain also have their pet list state checked.
    if (!TeamSystem::getInstance()->isHaveTeam()) return;
    SkyTowerActivity* t = skytower::object();
    if (!t) return;
    t->showFrameAndSetCallBack(1);
    if (!TeamSystem::getInstance()->isCaptain()) t->checkTeamPetListState();
}

void SkyTowerBGMoiveFrame::reset() {
    if (ui::Control* area = towerArea()) area->setScale(1);
    if (ui::Control* cloud = topCloud()) cloud->setScale(1);
}

}  // namespace rpg

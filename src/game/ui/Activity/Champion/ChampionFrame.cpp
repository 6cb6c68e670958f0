/*
 * Lays out and drives the arena's main window: a podium scene that opens it once, then up to four
 * opponents to tap, with the player's rank, power, attempts and cooldown below them. Server
 * records arrive through events registered in init, are stored in the fields even while the window
 * is hidden, and are painted by refreshMainWindow. The opening runs in two phases, a timed wait
 * and then a slide that drags the podium, floor and main area together, and topWndMoveEnd closes
 * it. Timer ids double as state flags, with zero meaning idle. Models must leave their viewers
 * before they are deleted, so hide and unload go through the release methods.
 */
#include "game/ui/Activity/Champion/ChampionFrame.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Champion.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/Champion/ChampionEnemyFrame.h"
#include "game/ui/Activity/Champion/ChampionPopFrame.h"
#include "game/ui/Activity/Champion/ChampionStoreFrame.h"
#include "game/ui/Activity/Champion/ChampionTipsFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr float kMainW = DESIGN_WIDTH, kMainH2 = DESIGN_HEIGHT;
// The park position is minus the main area's height, so until the opening or a reload places it,
// the area ends exactly at the window's top edge and stays out of sight.
constexpr float kTopH = 405, kFloorH = 371, kMainH = 775, kMainParkY = -775;
// The floor starts 360 below the podium's top although the podium is 405 high, so the two overlap
// by 45.
constexpr float kSeatY = 215, kSeatRise = 25, kTopRise = 340, kFloorGap = 360;
// The strip is one step plus one cloud wide: 874 + 178 = 1052. After a drift of one step the
// second cloud stands where the first one started, which hides the jump back.
constexpr float kCloudStrip = 1052, kCloudStep = 874, kCloudY = 25;
constexpr float kArenaPlaceW = 210;

// A standing place relative to its parent window, with the direction its model faces. The x may be
// negative, which puts part of the place beyond the left edge.
struct ArenaPlace {
    float x, y;
    int dir;
};
// The opponent places in the main area (scale 0.6 + 0.4 * y / 310) and the podium places in the
// podium scene (scale 0.6 + 0.4 * y / 380).
constexpr ArenaPlace kEnemyPlaces[] = {{115, 170, 3}, {280, 210, 1}, {-30, 280, 3}, {440, 300, 1}};
// Index 0 is the first place. The array needs an entry for each n up to kTopFive, because the
// layout, the slide and the filling loops index it with n - 1.
constexpr ArenaPlace kTopPlaces[] = {{190, 150, 3}, {40, 240, 3}, {360, 240, 1}, {-40, 380, 3}, {440, 380, 1}};

// Places lower on the screen count as nearer and get a larger model. Place 1 at y 170 gives 0.6 +
// 0.4 * 170 / 310, about 0.82, and place 4 at y 300 gives about 0.99. n starts at 1.
float enemyScale(int n) { return 0.6f + 0.4f * kEnemyPlaces[n - 1].y / 310; }
float topScale(int n) { return 0.6f + 0.4f * kTopPlaces[n - 1].y / 380; }

// Builds the control names by which the layout and the painting code meet: the enemy prefix, 3 and
// "_btn" give "enemy_window_3_btn". A part renamed in arenaPlaceControls must be renamed in its
// lookups too.
std::string arenaPlaceName(const std::string& prefix, int n, const char* part = "") {
    return prefix + std::to_string(n) + part;
}

constexpr const char* kEnemy = "enemy_window_";
constexpr const char* kTop = "top_place_";
// The controls locked during the opening. The opponents' tap buttons are not among them; canClick
// guards those in onClickFight.
constexpr const char* kButtons[] = {"return",   "main_rank_btn",         "main_record_btn",  "main_store_btn",
                                    "tips_bg",  "main_show_defence_btn", "main_next_fighter"};

// A place window: its tap area, model view, the two text lines on their background and the rank.
std::vector<ElemInfo> arenaPlaceControls(const std::string& prefix, int n, const ArenaPlace& p, float s, const std::string& parent,
                                    bool tappable) {
    // Heights and offsets grow with the square of the scale. At scale 1 the window is 230 high,
    // and the tap area runs from 30 down to the same 230.
    const float s2 = s * s;
    const std::string w = arenaPlaceName(prefix, n);
    // Moves the texts and the rank back on screen when the place hangs over the left edge. With x
    // -30 the text starts at 15 + 30 = 45 inside the window, which is 15 on the screen.
    const float shift = p.x < 0 ? -p.x : 0;
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = w, .parent = parent, .x = p.x, .y = p.y, .w = kArenaPlaceW, .h = 180 + 50 * s2,
         .visible = false, .touchPassThrough = true, .overflow = true},
        {.index_type = T::ActorViewer, .name = w + "_view", .parent = w, .x = 0, .y = 60 + 80 * s2, .w = kArenaPlaceW,
         .h = 100, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = w + "_text_bg", .parent = w, .x = 15 + shift, .y = 0, .w = 180, .h = 56,
         .scale_image = "jjcMingZiDi", .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = w + "_name", .parent = w, .x = 15 + shift, .y = 2, .w = 180, .h = 26,
         .title = "", .font = "ht_20_cc_stroke", .color = "white", .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = w + "_force", .parent = w, .x = 15 + shift, .y = 28, .w = 180, .h = 26,
         .title = "", .font = "ht_20_cc_stroke", .color = "gold", .touchPassThrough = true, .overflow = true},
        {.index_type = T::ImageBox, .name = w + "_rank", .parent = w, .x = 55 + shift, .y = 160 + 60 * s2, .w = 100,
         .h = 36, .touchPassThrough = true, .overflow = true},
    };
    // Opponents get a tap button, podium figures do not. The button's name carries the place
    // number, from which onClickFight finds the opponent.
    if (tappable)
        c.push_back({.index_type = T::Button, .name = w + "_btn", .parent = w, .x = 0, .y = 30, .w = kArenaPlaceW,
                     .h = 150 + 50 * s2, .event_name = E::MouseUp, .fun_index = &ChampionFrame::onClickFight});
    return c;
}

ElemInfo arenaBottomButton(const char* name, const char* key, float x, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .parent = "bottom_wnd", .x = x, .y = 130, .w = 170, .h = 64,
            .titleKey = key, .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler)};
}

ElemInfo arenaTopButton(const char* name, const char* key, float x, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .parent = "top_strip", .x = x, .y = 82, .w = 180, .h = 60,
            .titleKey = key, .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler)};
}

// Minutes are not folded into hours: 125 seconds give 02:05 and 3725 give 62:05.
std::string arenaMinutesText(int64_t remaining) { return format("%02d:%02d", remaining / 60, remaining % 60); }

// Replaces the whole text of a rich line. Clearing comes first because the cooldown line is
// rewritten on each tick.
void setArenaRich(ui::RichDisplayer* rich, const std::string& text, const XmlStyle& style) {
    if (!rich) return;
    rich->clear();
    rich->addText(XmlConverter::parseText(text, style));
}

// Draws a number in digit images centred in the box's slot: the box keeps its middle.
void drawArenaCentred(ui::Control* box, const char* prefix, const Value& number, float middleX) {
    // The drawn width depends on the number of digits, so the position is worked out after
    // drawing. With a middle of 240 and a width of 60 the box goes to x 210.
    if (!box) return;
    const auto [w, h] = ui_util::DrawImageBoxNumberString(box, prefix, number);
    box->setPos(middleX - w / 2, box->y());
}

// Callers test the result for null before using it.
ChampionTipsFrame* arenaTipsFrame() { return WngMrg::getInstance()->getWindow<ChampionTipsFrame>("ChampionTipsFrame"); }
}  // namespace

// Builds the fixed controls first and then appends the numbered places, four under the main area
// and five under the podium scene. Handlers are bound here by control, except for the close
// button, which onLoad subscribes itself.
WindowDesc ChampionFrame::describe() {
    std::vector<ElemInfo> c = {
        // The podium scene, the floor and the main area.
        {.index_type = T::Window, .name = "top_wnd", .x = 0, .y = kTopStartY, .w = kMainW, .h = kTopH},
        {.index_type = T::Label, .name = "top_bg", .parent = "top_wnd", .x = 0, .y = 0, .w = kMainW, .h = kTopH,
         .scale_image = "jjcBG01", .touchPassThrough = true},
        {.index_type = T::Label, .name = "top_light", .parent = "top_wnd", .x = 120, .y = 0, .w = 400, .h = 300,
         .image = "jjcBG02", .touchPassThrough = true},
        {.index_type = T::Label, .name = "top_seat", .parent = "top_wnd", .x = 60, .y = kSeatY, .w = 520, .h = 190,
         .image = "jjcBG03", .touchPassThrough = true},
        {.index_type = T::Window, .name = "floor_wnd", .x = 0, .y = kTopStartY + kFloorGap, .w = kMainW, .h = kFloorH},
        {.index_type = T::Label, .name = "floor_bg", .parent = "floor_wnd", .x = 0, .y = 0, .w = kMainW, .h = kFloorH,
         .scale_image = "jjcBG04", .touchPassThrough = true},
        {.index_type = T::Window, .name = "main_wnd", .x = 0, .y = kMainParkY, .w = kMainW, .h = kMainH},
        {.index_type = T::Label, .name = "main_bg1", .parent = "main_wnd", .x = 0, .y = 0, .w = kMainW, .h = 400,
         .scale_image = "jjcBG06", .touchPassThrough = true},
        {.index_type = T::Label, .name = "main_bg2", .parent = "main_wnd", .x = 0, .y = 400, .w = kMainW, .h = kMainH - 400,
         .scale_image = "jjcBG07", .touchPassThrough = true},
        {.index_type = T::Window, .name = "cloud_wnd", .parent = "main_wnd", .x = 0, .y = kCloudY, .w = kCloudStrip,
         .h = 180, .touchPassThrough = true, .overflow = true},
        {.index_type = T::Label, .name = "cloud_1", .parent = "cloud_wnd", .x = 0, .y = 0, .w = 178, .h = 180,
         .image = "jjcBG05", .touchPassThrough = true},
        {.index_type = T::Label, .name = "cloud_2", .parent = "cloud_wnd", .x = kCloudStep, .y = 0, .w = 178, .h = 180,
         .image = "jjcBG05", .touchPassThrough = true},
        // The top strip and the bottom panel.
        {.index_type = T::Window, .name = "top_strip", .x = 0, .y = 0, .w = kMainW, .h = 150, .touchPassThrough = true},
        arenaTopButton("main_rank_btn", "CHAMPION_RANK", 20, &ChampionFrame::onClickRank),
        arenaTopButton("main_record_btn", "CHAMPION_RECORD", 230, &ChampionFrame::onClickRecord),
        arenaTopButton("main_store_btn", "CHAMPION_STORE", 440, &ChampionFrame::onClickStore),
        {.index_type = T::Label, .name = "bottom_wnd", .x = 0, .y = kMainH2 - 220, .w = kMainW, .h = 220,
         .scale_image = "diBuDi"},
        {.index_type = T::Label, .name = "main_my_rank_tips_title", .parent = "bottom_wnd", .x = 20, .y = 12, .w = 150,
         .h = 32, .title = "", .font = "ht_24_rc", .color = "navajowhite"},
        {.index_type = T::ImageBox, .name = "main_my_rank_tips", .parent = "bottom_wnd", .x = 175, .y = 10, .w = 130,
         .h = 36},
        {.index_type = T::Label, .name = "main_my_power_tips_title", .parent = "bottom_wnd", .x = 320, .y = 12, .w = 150,
         .h = 32, .title = "", .font = "ht_24_rc", .color = "navajowhite"},
        {.index_type = T::ImageBox, .name = "main_my_power_tips", .parent = "bottom_wnd", .x = 475, .y = 10, .w = 150,
         .h = 36},
        {.index_type = T::RichDisplayer, .name = "main_count_tips", .parent = "bottom_wnd", .x = 20, .y = 52, .w = 290,
         .h = 32, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
        {.index_type = T::RichDisplayer, .name = "main_time_tips", .parent = "bottom_wnd", .x = 320, .y = 52, .w = 300,
         .h = 32, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
        {.index_type = T::Button, .name = "tips_bg", .parent = "bottom_wnd", .x = 20, .y = 90, .w = 600, .h = 34,
         .scale_image = "tips_xinXiDi03", .event_name = E::MouseUp, .fun_index = &ChampionFrame::onClickFastEnterExcite,
         .visible = false},
        {.index_type = T::Label, .name = "tips", .parent = "tips_bg", .x = 0, .y = 0, .w = 600, .h = 34, .title = "",
         .font = "ht_22_cc", .color = "gold", .visible = false, .touchPassThrough = true},
        arenaBottomButton("main_show_defence_btn", "CHAMPION_SHOW_DEFENCE_TITLE", 20, &ChampionFrame::onClickShowDefence),
        arenaBottomButton("main_next_fighter", "CHAMPION_NEXT_FIGHTER_TITLE", 450, &ChampionFrame::onClickNextFighter),
        {.index_type = T::Window, .name = "click_wnd", .x = 0, .y = 0, .w = kMainW, .h = kMainH2, .event_name = E::MouseUp,
         .fun_index = &ChampionFrame::clickFastEnter, .visible = false},
    };
    // Each place is built from the same table entry and scale that later size and centre its model
    // and rank, so moving a place means changing the table alone.
    for (int n = 1; n <= kEnemyMaxNum; ++n)
        for (ElemInfo& e : arenaPlaceControls(kEnemy, n, kEnemyPlaces[n - 1], enemyScale(n), "main_wnd", true))
            c.push_back(std::move(e));
    for (int n = 1; n <= kTopFive; ++n)
        for (ElemInfo& e : arenaPlaceControls(kTop, n, kTopPlaces[n - 1], topScale(n), "top_wnd", false))
            c.push_back(std::move(e));
    // The names in madeInCode have no entry in the controls list. onLoad finds them in the element
    // list that the template call returns.
    return {.path = "Activity/Champion/ChampionFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_ALWAYS,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "title_bg", "return_title"}};
}

// ---- life

void ChampionFrame::init(Args&) { listen(true); }

// The tick can be running although the window was never shown, since records start it, so it has
// to be stopped here as well as in onUnLoad.
void ChampionFrame::destory() {
    listen(false);
    killTick();
}

// Switches the four lasting subscriptions, and a repeated call with the same value changes
// nothing. The top list subscription has its own flag because onShow makes it, so it is dropped
// before the early return.
void ChampionFrame::listen(bool on) {
    if (!on && topRankListening_) UnRegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionFrame::showTopFive, this);
    if (!on) topRankListening_ = false;
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        RegisterEvent(EventDefine::CHAMPION_REFRESH, &ChampionFrame::onRefreshEvent, this);
        RegisterEvent(EventDefine::CHAMPION_REFRESH_EX, &ChampionFrame::onRefreshEXEvent, this);
        RegisterEvent(EventDefine::COMBAT_FIGHT_WIN, &ChampionFrame::onFightEndLoadImage, this);
        RegisterEvent(EventDefine::COMBAT_FIGHT_LOST, &ChampionFrame::onFightEndLoadImage, this);
    } else {
        UnRegisterEvent(EventDefine::CHAMPION_REFRESH, &ChampionFrame::onRefreshEvent, this);
        UnRegisterEvent(EventDefine::CHAMPION_REFRESH_EX, &ChampionFrame::onRefreshEXEvent, this);
        UnRegisterEvent(EventDefine::COMBAT_FIGHT_WIN, &ChampionFrame::onFightEndLoadImage, this);
        UnRegisterEvent(EventDefine::COMBAT_FIGHT_LOST, &ChampionFrame::onFightEndLoadImage, this);
    }
}

// The template has to come first, since it fills the element list with the title and close
// controls used right after. createControls then adds the described ones.
void ChampionFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kMainW, kMainH2);
    mRootFrame->setAlign(ui::Align::CenterBottom);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("EVERYDAY_CHAMPION"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &ChampionFrame::OnClickReturn, this);
    createControls();
    // The created controls would otherwise lie over the template's title and close button.
    // click_wnd is raised last, so during the opening it takes taps anywhere in the window.
    for (const char* front : {"title_bg", "return", "click_wnd"})
        if (ui::Control* c = mElemList[front]) c->moveToFront();
    if (ui::Control* t = mElemList["main_my_rank_tips_title"]) t->setTitle(Localize_cns("CHAMPION_MY_RANK_TITLE") + ":");
    if (ui::Control* t = mElemList["main_my_power_tips_title"]) t->setTitle(Localize_cns("CHAMPION_MY_POWER_TITLE"));
    // The layout parks the main area out of sight, and after the opening has played nothing else
    // would bring it down. Percent 1 gives the same placement as the end of the slide.
    if (podiumDone_) {
        // A reload keeps the placement the opening left behind.
        if (ui::Control* top = mElemList["top_wnd"]) top->setVisible(false), top->setPos(0, kTopEndY);
        topWndMoveFunc(1);
    }
    // popShowWnd is handed over here and is also what OnClickReturn calls directly when no slide
    // out can start.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd,
                 {.ms = kSlideMs, .inFromX = -kMainW, .outToX = kMainW, .align = ui::Align::CenterBottom,
                  .modal = false, .recentre = false});
    // Drifts the strip left by one cloud step at constant height. onCloudEnd starts the same
    // action again, so the movement has no end until onUnLoad deletes it.
    if (ui::Control* cloud = mElemList["cloud_wnd"]) {
        cloudDrift_ = MoveAlignAction::New(cloud, kCloudDriftMs,
                                           Value::record({{"startX", 0}, {"endX", -kCloudStep}, {"startY", kCloudY},
                                                          {"endY", kCloudY}, {"align", static_cast<int>(ui::Align::LeftTop)},
                                                          {"moveType", "inertional"}}),
                                           &ChampionFrame::onCloudEnd, this);
        cloudDrift_->run();
    }
}

void ChampionFrame::onCloudEnd(Object*) {
    // The pointer is null once onUnLoad has deleted the action.
    if (cloudDrift_) cloudDrift_->run();
}

// Models go first, while their viewers can still be looked up. Then the actions are deleted and
// their pointers cleared, because isPodiumRunning and onCloudEnd test those pointers.
void ChampionFrame::onUnLoad() {
    releaseEnemyModels();
    releaseTopFive();
    slides_.release();
    for (MoveAlignAction** a : {&podiumSlide_, &cloudDrift_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    killTimer(tickMoveTimer);
    killTimer(changeEnemyTimer);
    listen(false);
    killTick();
}

// Paints at once from the stored records and then asks the server for fresh ones, whose arrival
// repaints through onRefreshEvent. The two events registered here are dropped again in onHide, so
// shows and hides must stay paired.
void ChampionFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::GAME_RECV_RESULT_STRING, &ChampionFrame::onClearRevMsgEvent, this);
    RegisterEvent(EventDefine::EXCITE_DATA, &ChampionFrame::onUpdateTips, this);
    slides_.show();
    refreshMainWindow();
    if (auto* a = GetActivityAs<ChampionActivity>(ActivityDefine::Champion)) a->requestInfo();
    // The opening plays on the first show alone. The top list is requested now and may arrive
    // during the wait; the wait does not depend on it and ends by its timer or by a tap.
    if (firstOpen) {
        firstOpen = false;
        sendBareRequest(opCodes::C2G_FIGHT_CHAMPION_TOP_RANK);
        RegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionFrame::showTopFive, this);
        topRankListening_ = true;
        tickMoveTimer = Timer::getInstance()->setTimer(&ChampionFrame::podiumWaitEnd, this, kPodiumWaitMs);
        if (ui::Control* catcher = mElemList["click_wnd"]) catcher->setVisible(true);
        setAllBtnEnable(false);
        // Announces that an animation holds the window. topWndMoveEnd sends the matching false.
        FireEvent(EventDefine::WINDOW_ANIMATION_STATE, WindowAnimationStateEvent::New("ChampionFrame", true));
    }
    haveShowWnd = true;
}

// The cooldown tick is left running while hidden, so canChallenge stays current. The timer of the
// refresh pause is killed, so the next show starts without that pause.
void ChampionFrame::onHide() {
    // The podium ends with the hide below, so a top list coming later has nothing to stand on.
    if (topRankListening_) UnRegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionFrame::showTopFive, this);
    topRankListening_ = false;
    UnRegisterEvent(EventDefine::GAME_RECV_RESULT_STRING, &ChampionFrame::onClearRevMsgEvent, this);
    UnRegisterEvent(EventDefine::EXCITE_DATA, &ChampionFrame::onUpdateTips, this);
    // The window's own slide is stopped before the podium is settled. Cutting the podium also
    // unlocks the buttons, which no later show would do, because firstOpen is already false.
    slides_.stop();
    // An opening cut short by a hide ends where it would have: nothing animates a hidden window.
    if (isPodiumRunning()) cutPodium();
    releaseEnemyModels();
    if (mRootFrame) mRootFrame->setVisible(false);
    releaseTopFive();
    killTimer(changeEnemyTimer);
    BaseWnd::onHide();
}

// Takes the id by reference and zeroes it, since callers read a nonzero id as "still running".
// Calling it with an id of zero is harmless.
void ChampionFrame::killTimer(int& id) {
    if (id) Timer::getInstance()->killTimer(id);
    id = 0;
}

// ---- the podium opening

bool ChampionFrame::isPodiumRunning() const {
    // Covers both phases: the timer id is set during the wait, and the action runs during the
    // slide.
    return tickMoveTimer != 0 || (podiumSlide_ && podiumSlide_->isRunning());
}

// Counts places with a model, which can be fewer than the list had entries, because fillPlace
// makes none where a viewer is not found.
int ChampionFrame::podiumFigures() const {
    return static_cast<int>(std::ranges::count_if(topFiveList, [](const TopFigure& f) { return f.actor != nullptr; }));
}

// Takes one answer and then stops listening. Figures from an earlier answer are released before
// new ones are made, a missing list leaves the podium empty, and entries beyond the fifth are
// ignored.
void ChampionFrame::showTopFive(const Value& args) {
    if (topRankListening_) UnRegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionFrame::showTopFive, this);
    topRankListening_ = false;
    if (!mbLoad) return;
    releaseTopFive();
    const Value list = args.get("enemyList");
    const int count = list.isTable() ? static_cast<int>(std::min<size_t>(list.len(), kTopFive)) : 0;
    for (int n = 1; n <= count; ++n) {
        // The podium number is the position in the list and not a rank field. For place 4 at x -40
        // the number is centred on 105 + 40 = 145 inside its window.
        fillPlace(kTop, n, list.get(n), topScale(n), kTopPlaces[n - 1].dir, nullptr, &topFiveList[n - 1]);
        if (ui::Control* rank = mElemList[arenaPlaceName(kTop, n, "_rank")])
            drawArenaCentred(rank, "num4_", n, kArenaPlaceW / 2 + (kTopPlaces[n - 1].x < 0 ? -kTopPlaces[n - 1].x : 0));
    }
}

// A tap shortens the wait by taking the same path as the timer. Once the slide has begun the id is
// zero and the tap does nothing.
void ChampionFrame::clickFastEnter(const Value&) {
    if (!tickMoveTimer) return;
    podiumWaitEnd(0);
}

void ChampionFrame::podiumWaitEnd(double) {
    // Clearing the id marks the wait as over, whether the timer or a tap led here.
    killTimer(tickMoveTimer);
    if (ui::Control* catcher = mElemList["click_wnd"]) catcher->setVisible(false);
    startPodiumSlide();
}

void ChampionFrame::startPodiumSlide() {
    ui::Control* top = mElemList["top_wnd"];
    if (!top) return;
    // The action is made once and kept until unload. Its move function returns the podium's
    // position and shifts the other parts as a side effect.
    if (!podiumSlide_) {
        podiumSlide_ = MoveAlignAction::New(top, kPodiumSlideMs,
                                            Value::record({{"startX", 0}, {"startY", kTopStartY}, {"endX", 0},
                                                           {"endY", kTopEndY}, {"align", static_cast<int>(ui::Align::LeftTop)},
                                                           {"moveType", "custom"}}),
                                            std::function<void(Object*, Object*)>(
                                                [](Object* owner, Object*) { static_cast<ChampionFrame*>(owner)->topWndMoveEnd(); }),
                                            this);
        podiumSlide_->setMoveFunction([this](const MoveStep& step) { return topWndMoveFunc(step.percent); }, this);
    }
    // Puts the floor and the main area at their starting positions before the first step. The main
    // area comes out of its park position here.
    topWndMoveFunc(0);
    podiumSlide_->run();
}

// Places everything from one progress value between 0 and 1. The podium rises 340 while the floor
// below it shrinks from 371 to 0, so the main area climbs 711 in total. At 0.5 the podium has
// risen 170, the floor is 185.5 high and the seat is at 202.5.
ui::Point ChampionFrame::topWndMoveFunc(double percent) {
    const float p = static_cast<float>(std::clamp(percent, 0.0, 1.0));
    const float topY = kTopStartY - kTopRise * p;
    const float floorH = (1 - p) * kFloorH;
    if (ui::Control* c = mElemList["floor_wnd"]) c->setPos(0, topY + kFloorGap);
    if (ui::Control* c = mElemList["floor_bg"]) c->setSize(kMainW, floorH);
    if (ui::Control* c = mElemList["main_wnd"]) c->setPos(0, topY + kFloorGap + floorH);
    if (ui::Control* c = mElemList["top_seat"]) c->setPos(c->x(), kSeatY - kSeatRise * p);
    for (int n = 1; n <= kTopFive; ++n)
        if (ui::Control* c = mElemList[arenaPlaceName(kTop, n)]) {
            // The figures draw together as the podium rises, ending at 190, 180, 170, 160 and 150.
            // Place 4 goes from 380 to 160 and is at 270 halfway, while place 1 moves the other
            // way, from 150 to 190.
            const float start = kTopPlaces[n - 1].y, end = 200.0f - 10.0f * static_cast<float>(n);
            c->setPos(c->x(), start - p * (start - end));
        }
    // The podium window is not moved here; its new position goes back to the slide action. The
    // direct calls from onLoad and startPodiumSlide drop this value.
    return {0, topY};
}

// Sets the final placement, frees the figures, unlocks the buttons and records that the opening is
// done. It is reached from the slide's end callback and directly from cutPodium when the wait is
// cut.
void ChampionFrame::topWndMoveEnd() {
    ui::Control* top = mElemList["top_wnd"];
    // cutPodium places the podium through its alignment, so for a left-top alignment the offset is
    // read instead of the position.
    const float topY = !top ? kTopEndY : top->align() == ui::Align::LeftTop ? top->alignOffset().y : top->y();
    if (ui::Control* c = mElemList["floor_wnd"]) c->setPos(0, topY + kFloorGap);
    if (ui::Control* c = mElemList["main_wnd"]) c->setPos(0, topY + kFloorGap);
    // With a floor of height 0 the main area starts where the floor did, directly at the gap below
    // the podium's top.
    if (ui::Control* c = mElemList["floor_bg"]) c->setSize(kMainW, 0);
    if (ui::Control* c = mElemList["top_seat"]) c->setPos(c->x(), kSeatY - kSeatRise);
    releaseTopFive();
    setAllBtnEnable(true);
    if (top) top->setVisible(false);
    // Lets a later onLoad skip to the finished placement.
    podiumDone_ = true;
    FireEvent(EventDefine::WINDOW_ANIMATION_STATE, WindowAnimationStateEvent::New("ChampionFrame", false));
}

// Ends the opening from either phase and does nothing when none is running, so callers need not
// check. The end position is set first in both branches, because topWndMoveEnd derives the other
// positions from it.
void ChampionFrame::cutPodium() {
    if (ui::Control* catcher = mElemList["click_wnd"]) catcher->setVisible(false);
    ui::Control* top = mElemList["top_wnd"];
    if (podiumSlide_ && podiumSlide_->isRunning()) {
        if (top) top->setAlign(ui::Align::LeftTop, 0, kTopEndY);
        podiumSlide_->finish();
    } else if (tickMoveTimer) {
        killTimer(tickMoveTimer);
        if (top) top->setAlign(ui::Align::LeftTop, 0, kTopEndY);
        topWndMoveEnd();
    }
}

void ChampionFrame::setAllBtnEnable(bool enable) {
    for (const char* name : kButtons)
        if (ui::Control* c = mElemList[name]) c->setEnabled(enable);
    // Opponent taps are not covered by the disabled buttons above; onClickFight tests this flag.
    canClick = enable;
}

// ---- models

void ChampionFrame::fillPlace(const std::string& prefix, int n, const Value& player, float scale, int dir,
                              std::vector<Player*>* into, TopFigure* figure) {
    // Shows one place, writes its texts and puts a model into its viewer. The caller passes either
    // the list or the figure to receive the model, and that holder's release method deletes it
    // later.
    ui::Control* place = mElemList[arenaPlaceName(prefix, n)];
    if (!place) return;
    place->setVisible(true);
    if (ui::Control* c = mElemList[arenaPlaceName(prefix, n, "_name")])
        c->setTitle("Lv." + std::to_string(player.get("level").toInteger()) + " " + player.get("name").toString());
    if (ui::Control* c = mElemList[arenaPlaceName(prefix, n, "_force")])
        c->setTitle(Localize_cns("CHAMPION_TEXT_ZHANLI") + ":" + std::to_string(player.get("force").toInteger()));
    auto* viewer = elem<ui::ActorViewer>(arenaPlaceName(prefix, n, "_view"));
    // Without a viewer the texts stay and no model is made, so nothing is left for a release
    // method to free.
    if (!viewer) return;
    Player* actor = Player::New();
    actor->loadModel(PetSystem::getInstance()->getPetModel(player.get("body").toInteger()));
    actor->changeAction("idle", 1, true);
    actor->setScale(scale);
    actor->setDir(dir);
    actor->setPositionXY(0, 0);
    actor->enterViewer(viewer);
    if (into) into->push_back(actor);
    if (figure) figure->actor = actor, figure->startY = place->y();
}

void ChampionFrame::releaseEnemyModels() {
    // Index i belongs to place i + 1, which holds because refreshMainWindow empties the list and
    // then fills the places in order from 1. The model leaves its viewer before it is deleted.
    for (size_t i = 0; i < playerList.size(); ++i) {
        if (auto* viewer = elem<ui::ActorViewer>(arenaPlaceName(kEnemy, static_cast<int>(i + 1), "_view")))
            playerList[i]->leaveViewer(viewer);
        Delete(playerList[i]);
    }
    playerList.clear();
}

void ChampionFrame::releaseTopFive() {
    // Goes through all five places, filled or not, and hides each one. Resetting the slot makes a
    // second call harmless, which matters because the end of the slide, the hide and the unload
    // all come here.
    for (int n = 1; n <= kTopFive; ++n) {
        TopFigure& f = topFiveList[n - 1];
        if (f.actor) {
            if (auto* viewer = elem<ui::ActorViewer>(arenaPlaceName(kTop, n, "_view"))) f.actor->leaveViewer(viewer);
            Delete(f.actor);
        }
        f = {};
        if (ui::Control* place = mElemList[arenaPlaceName(kTop, n)]) place->setVisible(false);
    }
}

// ---- painting

void ChampionFrame::refreshMainWindow() {
    // Rebuilds the picture from the stored fields, so it can be called after any change. Old
    // models are released first, or each refresh would add another set.
    if (!mbLoad) return;
    releaseEnemyModels();
    for (int n = 1; n <= kEnemyMaxNum; ++n)
        if (ui::Control* place = mElemList[arenaPlaceName(kEnemy, n)]) place->setVisible(false);
    // All places were hidden above and fillPlace shows the used ones, so with two opponents places
    // 3 and 4 stay hidden.
    const int shown = std::min(kEnemyMaxNum, static_cast<int>(enemyList.size()));
    for (int n = 1; n <= shown; ++n) {
        const Value& e = enemyList[static_cast<size_t>(n - 1)];
        // Odd places face 3 and even ones 1, the same as in kEnemyPlaces. The rank below is
        // centred with the shift for a negative x: place 3 at x -30 uses 105 + 30 = 135.
        fillPlace(kEnemy, n, e, enemyScale(n), n % 2 == 1 ? 3 : 1, &playerList, nullptr);
        if (ui::Control* rank = mElemList[arenaPlaceName(kEnemy, n, "_rank")])
            drawArenaCentred(rank, "num4_", e.get("rank"), kArenaPlaceW / 2 + (kEnemyPlaces[n - 1].x < 0 ? -kEnemyPlaces[n - 1].x : 0));
    }
    if (ui::Control* rank = mElemList["main_my_rank_tips"]) {
        // myRank has no value until the first full record arrives. The middle is the box's left
        // edge plus half its laid-out width: 175 + 65 = 240.
        if (myRank) drawArenaCentred(rank, "num4_", *myRank, 175 + 65);
        else ui_util::DrawImageBoxNumberString(rank, "num4_", Value(""));
    }
    static const XmlStyle countStyle{.default_color = "green", .defalut_font = "ht_24_cc"};
    // With 3 of 10 attempts left the line ends in 3/10.
    setArenaRich(elem<ui::RichDisplayer>("main_count_tips"),
            "#darkorange24" + Localize_cns("CHAMPION_FIGHT_COUNTER_TITLE") + "#green " + format("%d/%d", leftTimes, maxTimes),
            countStyle);
    checkMyFightByArrayType();
    refreshNextTimeUI();
    // Passing no exciteType gets through the filter in onUpdateTips, so the prize strip is worked
    // out afresh.
    onUpdateTips(Value());
}

void ChampionFrame::checkMyFightByArrayType() {
    // Adds up the force of the pets in the arena formation. Entries of zero or less and pets
    // without a record are skipped, and without a formation the sum shown is 0.
    int64_t force = 0;
    if (const auto queue = CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::Champion))
        for (int64_t entry : *queue) {
            if (entry <= 0) continue;
            const Value pet = PetSystem::getInstance()->getPetInfoEntry(entry);
            if (!pet.isNil()) force += pet.get("combateForce").toInteger();
        }
    drawArenaCentred(mElemList["main_my_power_tips"], "num2_", force, 475 + 75);
}

bool ChampionFrame::cooldownRunning() const {
    // nextTime is the wait left at the moment updateTime was taken, not a point in time. With 300
    // received at 1000 the wait is still running at 1299 and over at 1300.
    return nextTime > 0 && GetServerTime() - updateTime < nextTime;
}

void ChampionFrame::refreshNextTimeUI() {
    // Set before the load check, because onClickFight relies on it and records can arrive before
    // the window is loaded.
    canChallenge = !cooldownRunning();
    if (!mbLoad) return;
    auto* line = elem<ui::RichDisplayer>("main_time_tips");
    ChampionTipsFrame* tips = nullptr;
    if (canChallenge) {
        static const XmlStyle readyStyle{.default_color = "beige", .defalut_font = "ht_20_cc"};
        if (line) line->setVisible(true);
        setArenaRich(line, Localize_cns("CHAMPION_TIPS_TEXT"), readyStyle);
        // Once the wait is over, a tips window still on screen is closed so that it does not
        // outlive the countdown.
        if ((tips = arenaTipsFrame()) && tips->isVisible()) {
            tips->onDoModalScreen();
            FireEvent(EventDefine::MSG_WAIT_END);
        }
        return;
    }
    // From here on only the countdown text is left to write, which can be skipped while hidden
    // because onShow repaints.
    if (!isVisible()) return;
    // With no attempts left the countdown would lead to nothing, so the line is hidden instead.
    if (leftTimes <= 0) {
        if (line) line->setVisible(false);
        return;
    }
    // With a wait of 300 and 175 seconds gone, 125 remain and the text is 02:05.
    const std::string left = arenaMinutesText(nextTime - (GetServerTime() - updateTime));
    static const XmlStyle timeStyle{.default_color = "green", .defalut_font = "ht_24_cc"};
    if (line) line->setVisible(true);
    setArenaRich(line, format(Localize_cns("CHAMPION_NEXT_FIGHT_TIME_TITLE"), "#green" + left), timeStyle);
    // Type 1 is the one onClickFight opens during the wait, and it shows the same countdown beside
    // the cost.
    if ((tips = arenaTipsFrame()) && tips->isVisible() && tips->wndType == 1)
        tips->updateTime(Value::record({{"time", left}, {"cost", kClearCost}}));
}

void ChampionFrame::killTick() { killTimer(nextTimeTimer); }

void ChampionFrame::restartTick() {
    // Callers must store nextTime and updateTime first. A running timer is kept, because each tick
    // reads those fields again and so follows the new values.
    if (nextTime <= 0) {
        killTick();
        return;
    }
    if (nextTimeTimer) return;
    nextTimeTimer = Timer::getInstance()->setTimer(&ChampionFrame::nextTimeTick, this, kTickMs);
    // Shows the countdown at once instead of after the first interval. It runs after the id is
    // stored, so this first tick can already stop the timer.
    nextTimeTick(0);
}

void ChampionFrame::nextTimeTick(double) {
    // The refresh still runs after the timer is stopped, and this last one sets canChallenge and
    // swaps the countdown for the ready text.
    if (nextTime == 0 || GetServerTime() - updateTime >= nextTime) killTick();
    refreshNextTimeUI();
}

// ---- records

void ChampionFrame::onRefreshEvent(const Value&) {
    // Takes over a full record: rank, attempts, wait and opponents. The fields are stored in any
    // window state, and painting happens only when the window is loaded and visible.
    auto* arena = GetActivityAs<ChampionActivity>(ActivityDefine::Champion);
    const Value info = arena ? arena->getChampionInfo() : Value();
    if (!info.isTable()) return;
    myRank = info.get("rank").toInteger();
    leftTimes = static_cast<int>(info.get("times").toInteger());
    maxTimes = static_cast<int>(info.get("maxTimes").toInteger());
    nextTime = info.get("time").toInteger();
    enemyList.clear();
    const Value list = info.get("enemyList");
    if (list.isTable())
        for (size_t i = 1; i <= list.len(); ++i) enemyList.push_back(list.get(static_cast<int64_t>(i)));
    // Orders the opponents by rank, lowest number first, so ranks 12, 7 and 9 stand as 7, 9 and
    // 12. Place n shows element n - 1, and the tap handlers rely on the same order.
    std::ranges::stable_sort(enemyList, {}, [](const Value& e) { return e.get("rank").toInteger(); });
    // Has to be taken before restartTick, whose immediate tick measures the wait from it.
    updateTime = GetServerTime();
    restartTick();
    if (mbLoad && isVisible()) {
        // A player within the first five has the opening ended early, before the main area is
        // repainted.
        if (*myRank <= 5) cutPodium();
        refreshMainWindow();
    }
}

void ChampionFrame::onRefreshEXEvent(const Value&) {
    // The lighter refresh: attempts and wait are renewed, while rank and opponents stay as the
    // last full record left them.
    auto* arena = GetActivityAs<ChampionActivity>(ActivityDefine::Champion);
    const Value info = arena ? arena->getChampionInfo() : Value();
    if (!info.isTable()) return;
    leftTimes = static_cast<int>(info.get("times").toInteger());
    maxTimes = static_cast<int>(info.get("maxTimes").toInteger());
    nextTime = info.get("time").toInteger();
    updateTime = GetServerTime();
    restartTick();
    if (mbLoad && isVisible()) refreshMainWindow();
}

void ChampionFrame::onFightEndLoadImage(const Value& args) {
    // haveShowWnd is cleared by the return button but not by onHide, so it stays set when the
    // window was hidden in some other way. In that case the seven backgrounds of the layout are
    // loaded ahead after an arena fight.
    if (args.get("param").get("fightType").toInteger() != opFightType::FIGHT_TYPE_CHAMPION || !haveShowWnd) return;
    for (int i = 1; i <= 7; ++i) image_set::preLoadImage(format("jjcBG%02d", i));
}

void ChampionFrame::onClearRevMsgEvent(const Value&) { FireEvent(EventDefine::MSG_WAIT_END); }

void ChampionFrame::onUpdateTips(const Value& args) {
    // Events with another exciteType are ignored, while a call without any type is accepted.
    const Value type = args.get("exciteType");
    if (!type.isNil() && type.toString() != "singlejjc") return;
    if (!mbLoad) return;
    ui::Control* bg = mElemList["tips_bg"];
    ui::Control* tips = mElemList["tips"];
    // Both parts are hidden first, so each early return below leaves the strip hidden: no rank
    // yet, no store window, or no prize near.
    if (bg) bg->setVisible(false);
    if (tips) tips->setVisible(false);
    if (!myRank) return;
    auto* store = WngMrg::getInstance()->getWindow<ChampionStoreFrame>("ChampionStoreFrame");
    const int64_t near = store ? store->getNearRankPrize(*myRank) : 0;
    if (near <= 0) return;
    if (bg) bg->setVisible(true);
    if (tips) tips->setVisible(true), tips->setTitle(format(Localize_cns("CHAMPION_RANG_GET_PRIZE"), near));
}

// ---- taps

void ChampionFrame::onClickFight(const Value& args) {
    // The checks run in order: attempts left, not the player's own name, then the cooldown. The
    // first that fails answers with a tip or the tips window, and the opponent card opens when all
    // pass.
    if (!canClick) return;
    ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    // The button's name gives the place number, so "enemy_window_3_btn" leads to 3 and to element
    // 2. The list can be shorter than the number of places or longer, hence both upper limits.
    const int n = ui_util::RowOfName(tapped->name(), kEnemy);
    if (n < 1 || n > static_cast<int>(enemyList.size()) || n > kEnemyMaxNum) return;
    // Remembered before the checks, so onResetWnd can bring up this opponent even when the tap
    // ended at the cooldown question.
    saveClickNum = n;
    const Value& enemy = enemyList[static_cast<size_t>(n - 1)];
    if (leftTimes <= 0) return MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMPION_NO_FIGHT_COUNTER"));
    if (enemy.get("name").toString() == GetHeroProperty("name").toString())
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMPION_TIPS_NO_SELF"));
    if (!canChallenge) {
        if (ChampionTipsFrame* tips = arenaTipsFrame())
            tips->setTypeAndShow(1, nullptr, Localize_cns("BTN_YES"), Localize_cns("BTN_NO"));
        return;
    }
    if (auto* card = WngMrg::getInstance()->getWindow<ChampionEnemyFrame>("ChampionEnemyFrame")) {
        card->setEnemyInfo(enemy);
        card->showWnd();
    }
}

void ChampionFrame::onResetWnd() {
    // Opens the card for the remembered tap and uses it up, so a second call does nothing. A place
    // number is kept and not the opponent, so the range is tested again in case a refresh
    // shortened the list.
    if (!saveClickNum) return;
    const int n = *saveClickNum;
    saveClickNum.reset();
    if (n >= 1 && n <= static_cast<int>(enemyList.size()))
        if (auto* card = WngMrg::getInstance()->getWindow<ChampionEnemyFrame>("ChampionEnemyFrame")) {
            card->setEnemyInfo(enemyList[static_cast<size_t>(n - 1)]);
            card->showWnd();
        }
    GuideSystem::getInstance()->stopTimerJJC();
}

void ChampionFrame::onClickNextFighter(const Value&) {
    // The timer id serves as the lock: until refreshPauseEnd or a hide clears it, another tap gets
    // a tip and sends no request.
    if (changeEnemyTimer) return MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMPION_TIP_TOO_FAST"));
    changeEnemyTimer = Timer::getInstance()->setTimer(&ChampionFrame::refreshPauseEnd, this, kRefreshPauseMs);
    sendBareRequest(opCodes::C2G_FIGHT_CHAMPION_REFRESH);
}

void ChampionFrame::refreshPauseEnd(double) { killTimer(changeEnemyTimer); }

void ChampionFrame::OnClickReturn(const Value&) {
    // Marks a deliberate close, after which onFightEndLoadImage no longer loads the backgrounds
    // ahead.
    haveShowWnd = false;
    if (!slides_.out()) popShowWnd();
}

void ChampionFrame::onClickRank(const Value&) { Icon_OpenLoadedWindows("ChampionRankFrame"); }
void ChampionFrame::onClickRecord(const Value&) { Icon_OpenLoadedWindows("ChampionRecodeFrame"); }
void ChampionFrame::onClickStore(const Value&) { Icon_OpenLoadedWindows("ChampionStoreFrame"); }

void ChampionFrame::onClickFastEnterExcite(const Value&) {
    // Opens the store as the store button does, and then switches it to type 2.
    Icon_OpenLoadedWindows("ChampionStoreFrame");
    if (auto* store = WngMrg::getInstance()->getWindow<ChampionStoreFrame>("ChampionStoreFrame")) store->showByType(2);
}

void ChampionFrame::onClickShowDefence(const Value&) {
    if (auto* pop = WngMrg::getInstance()->getWindow<ChampionPopFrame>("ChampionPopFrame")) pop->setWndTypeAndShow(1);
}

}  // namespace rpg

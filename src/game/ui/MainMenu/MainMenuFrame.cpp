/*
 * Draws the bar at the bottom of the main screen: five function buttons, the hero's level and
 * experience, and a glow ring that keeps turning. While shown, it listens for hero and
 * function-list updates; onRefresh redraws the figures and the experience bar, then onRefreshFunc
 * sets which buttons can be pressed. The ring is a chain of single turns, each started by onplay
 * when onRingTurned hears that the last one finished. ringTurn_ holds the id of the running turn,
 * or 0 when there is none.
 */
#include "game/ui/MainMenu/MainMenuFrame.h"

#include <array>
#include <cmath>

#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ShowAction.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {

constexpr float kBarW = 640;
constexpr float kBarH = 190;
constexpr float kRingW = 145;
constexpr float kRingH = 144;
constexpr const char* kExpImage = "jinYanTiao";

// The five buttons and the functions that enable them.
struct FuncButton {
    // Must equal the button's name in describe, since onRefreshFunc finds the control by it; a
    // name without a control is skipped.
    const char* name;
    int funcId;
};
constexpr std::array<FuncButton, 5> kFuncButtons{{
    {"equip_make_btn", GuideFuncDefine::FIELD_FUNC_GONGFANG},
    {"partner_btn", GuideFuncDefine::FIELD_FUNC_BUXIA},
    {"war_btn", GuideFuncDefine::FIELD_FUNC_ZHENGZHAN},
    {"image_btn", GuideFuncDefine::FIELD_FUNC_TUJIAN},
    {"shop_btn", GuideFuncDefine::FIELD_FUNC_JIAOYI},
}};

// The field-area maps, on which the world map cannot be opened.
constexpr std::array<int, 6> kFieldMaps{50014, 50015, 50016, 50017, 50018, 50019};

}  // namespace

WindowDesc MainMenuFrame::describe() {
    using T = ui::ControlType;
    // The ring window is centred across the bar at (640 - 145) / 2 = 247.5 and sits at y (190 -
    // 144) / 2 - 15 = 8. It lets touches through because it overlaps war_btn, and its child war_bg
    // carries the glow picture.
    const auto up = ui::UiEvent::MouseUp;
    return {
        .path = "MainMenu/MainMenuFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .autoshow = true,
        .controls = {
            {.index_type = T::ImageBox, .name = "experience_label", .x = 0, .y = 20, .image = "gongNengDiKuang",
             .touchPassThrough = true},
            {.index_type = T::Window, .name = "Circle_frame", .x = (kBarW - kRingW) / 2,
             .y = (kBarH - kRingH) / 2 - 15, .w = kRingW, .h = kRingH, .touchPassThrough = true},
            {.index_type = T::Label, .name = "war_bg", .parent = "Circle_frame", .x = 0, .y = 0, .w = kRingW,
             .h = kRingH, .image = "guangXiao_01", .touchPassThrough = true},
            {.index_type = T::Button, .name = "equip_make_btn", .x = 25, .y = 35, .image = "gongFang_2",
             .event_name = up, .fun_index = &MainMenuFrame::onClickEquipMake},
            {.index_type = T::Button, .name = "partner_btn", .x = 149, .y = 27, .image = "buXia", .event_name = up,
             .fun_index = &MainMenuFrame::onClickPartner},
            {.index_type = T::Button, .name = "war_btn", .x = 255, .y = 15, .image = "zhengZhan", .event_name = up,
             .fun_index = &MainMenuFrame::onClickWar},
            {.index_type = T::Button, .name = "image_btn", .x = 395, .y = 12, .image = "shiKongFaZhen",
             .event_name = up, .fun_index = &MainMenuFrame::onClickImage},
            {.index_type = T::Button, .name = "shop_btn", .x = 506, .y = 33, .image = "shangCheng", .event_name = up,
             .fun_index = &MainMenuFrame::onClickShop},
            {.index_type = T::Label, .name = "rank", .x = 210, .y = 148, .w = 80, .h = 24, .font = "ht_18_lc",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "experience_number_label", .x = 160, .y = 148, .w = 410, .h = 24,
             .font = "ht_18_cc", .touchPassThrough = true},
        },
    };
}

void MainMenuFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kBarW, kBarH, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterBottom, 0, 0);
    mRootFrame->setLayer(ui::Layer::Bottom);
    // The bar itself lets touches through, so the space between its buttons does not block what
    // lies behind.
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

// A turn may still be running at unload; it is removed while the ring can still be looked up.
void MainMenuFrame::onUnLoad() { stopRing(); }

// Refreshes directly before listening, because updates that came while the bar was hidden were not
// received.
void MainMenuFrame::onShow() {
    BaseWnd::onShow();
    onRefresh();
    onplay();
    showEvents(true);
}

// The running turn is not stopped here. It finishes by itself, and onRingTurned then sees the
// hidden window and starts no other.
void MainMenuFrame::onHide() {
    BaseWnd::onHide();
    showEvents(false);
}

// One list serves both directions, so what onShow registers is exactly what onHide removes.
void MainMenuFrame::showEvents(bool on) {
    setHudEvents({{EventDefine::HERO_ENTER_GAME, &MainMenuFrame::onEnterGame},
                  {EventDefine::HERO_INFO_UPDATE, &MainMenuFrame::onRefresh},
                  {EventDefine::GUIDE_FUNC_LIST_UPDATE, &MainMenuFrame::onRefreshFunc}},
                 this, on);
}

// ---- buttons ----

void MainMenuFrame::onClickEquipMake(const Value&) {
    showAction("EquipMakeFrame");
}

void MainMenuFrame::onClickPartner(const Value&) {
    showAction("SubordinateInfoFrame", 1);
}

void MainMenuFrame::onClickWar(const Value&) {
    showAction("WorldMapFrame");
}

void MainMenuFrame::onClickImage(const Value&) {
    WngMrg::getInstance()->showWindow("SpaceTimeFrame");
}

void MainMenuFrame::onClickShop(const Value&) { Icon_OpenLoadedWindows("DealFrame"); }

// ---- refreshes ----

void MainMenuFrame::onEnterGame(const Value&) {
    if (GAME_MODE == GAME_NORMAL) onRefresh();
}

double MainMenuFrame::barFraction(double value, double maximum) {
    // A level that needs no experience has nothing to fill.
    if (!(maximum > 0)) return 0;
    return value / maximum;
}

void MainMenuFrame::onRefresh(const Value&) {
    Value hero = GetHeroPropertyInfo();
    Value level = hero.get("level");
    // Without a hero table or a level nothing is touched, the buttons included, and the old
    // picture stays until the next update.
    if (!hero.isTable() || level.isNil()) return;

    // The experience needed is kept in the row of the level to be reached, so a level 9 hero reads
    // row 10. When that row is missing, the defaults below stand: a full bar and the text "max".
    Value next = GetDataRow("PlayerExpConfig", level.toInteger() + 1);
    Value experience = hero.get("experience");
    double value = kTopLevelExp, maximum = kTopLevelExp;
    std::string figures = "max";
    if (!next.isNil() && !experience.isNil()) {
        maximum = next.get("playerExp").toNumber();
        value = experience.toNumber();
        // The text uses the real experience, without the 10 added for the bar: 30 of 200 reads
        // "30/200" but fills 40/200, a fifth.
        figures = experience.toString() + "/" + next.get("playerExp").toString();
    }
    if (ui::Control* c = elem("experience_number_label")) c->setTitle(figures);
    if (ui::Control* c = elem("rank")) c->setTitle("Lv." + level.toString());

    // The sliver of 10 shows a level just begun; the top level draws 110/100, a full bar.
    if (ui::Control* box = elem("experience_label")) {
        // The bar is drawn into a new image on each refresh. The progress drawing has to lie
        // between beginDraw and endDraw, and the finished image is then set on the box.
        std::shared_ptr<image_set::Image> image = image_set::createImageWithName(kExpImage);
        image_set::beginDraw(image);
        image_set::drawImageProgress(kExpImage, barFraction(value + 10, maximum), 0, 0);
        image_set::endDraw();
        image_set::setBoxImage(box, *image, 164, -47);
    }
    onRefreshFunc();
}

// Runs at the end of onRefresh and also alone on GUIDE_FUNC_LIST_UPDATE, when a function opens
// without a change to the hero.
void MainMenuFrame::onRefreshFunc(const Value&) {
    GuideSystem* guide = GuideSystem::getInstance();
    for (const FuncButton& b : kFuncButtons)
        if (ui::Control* c = elem(b.name)) c->setEnabled(guide->isFuncOpen(b.funcId));
}

void MainMenuFrame::onRefreshBtn() {
    ui::Control* war = elem("war_btn");
    if (!war) return;
    const int mapId = MapSystem::getInstance()->getMapId();
    bool field = false;
    // The result is carried through the loop with "or", so a match is not undone by later ids: map
    // 50016 disables the button, map 50013 leaves it enabled.
    for (int id : kFieldMaps) field = field || id == mapId;
    war->setEnabled(!field);
}

// ---- glow ring ----

void MainMenuFrame::onplay() {
    ui::Control* ring = elem("Circle_frame");
    if (!ring) return;
    // A show during a turn that is still finishing starts it over instead of running two at once.
    stopRing();
    // Takes whole turns off the starting angle, so 365 becomes 5 and the value does not grow as
    // turns follow one another.
    ring->setRotation(std::fmod(ring->rotation(), 360.0f));
    ControllerRef turn = ui_util::CreateControllerRotate(ring, 360, kRingTurnMs, false);
    // The id is kept so that the finish handler can recognise this turn and stopRing can remove
    // it.
    ringTurn_ = turn.id;
    ui_util::SubscribeEvent(turn.controller.get(), ui::UiEvent::ControllerFinish, &MainMenuFrame::onRingTurned, this);
}

void MainMenuFrame::onRingTurned(const Value& args) {
    // A finish notice from a turn that was replaced carries another id and is ignored; otherwise
    // it would start a second chain.
    if (args["id"].toInteger() != ringTurn_) return;
    // Cleared before onplay, whose stopRing would otherwise try to remove a controller that has
    // already finished.
    ringTurn_ = 0;
    if (isVisible()) onplay();
}

// The id is reset even if the ring control is not found, so that a later onplay starts from a
// clean state.
void MainMenuFrame::stopRing() {
    if (!ringTurn_) return;
    if (ui::Control* ring = mElemList["Circle_frame"]) ui_util::RemoveController(ring, ringTurn_);
    ringTurn_ = 0;
}

}  // namespace rpg

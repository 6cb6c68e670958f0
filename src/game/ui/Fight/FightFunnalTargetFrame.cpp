/*
 * Draws two mirrored grids of fighters and turns a tap on one of them into a wing-skill cast.
 * showTargetList stores the side filter and the skill before the window shows, because onShow
 * redraws from those fields at once. refreshFrame then fills the cells and rebuilds
 * controlDataTable, the link from a tapped icon to a combat id. Combat events are heard just
 * between onShow and onHide: a death redraws both grids, an HP change redraws one bar.
 */
#include "game/ui/Fight/FightFunnalTargetFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/WingFightMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fight/FightFunnalFrame.h"
#include "game/ui/Common/HudEvents.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kPanelW = 640, kPanelH = 320;
constexpr float kCell = 88, kGap = 7, kInset = 6;
// A grid is 2 * 88 + 7 + 2 * 6 = 195 wide and 3 * 88 + 2 * 7 + 2 * 6 = 290 high. With the 30 of
// title above it, that fills the panel's 320 exactly, so a larger cell needs a larger panel.
constexpr float kGridW = 2 * kCell + kGap + 2 * kInset, kGridH = 3 * kCell + 2 * kGap + 2 * kInset;
constexpr float kGridX[] = {20, kPanelW - 20 - kGridW};
constexpr float kGridY = 30;
constexpr float kHpW = 87, kHpH = 12;
constexpr const char* kGridNames[] = {"self_bg", "enemy_bg"};
constexpr const char* kGridTitles[] = {"self_title", "enemy_title"};
constexpr const char* kGridTitleKeys[] = {"LEGION_WAR_TITLE1", "LEGION_WAR_TITLE2"};
constexpr const char* kPlainFrame = "mubiao_kongKuang";

std::string cellName(const char* prefix, int grid, int pos) {
    return prefix + std::to_string(grid) + "_" + std::to_string(pos);
}
int sideOfGrid(int grid) { return grid == 1 ? fightSide::FIGHT_LEFT : fightSide::FIGHT_RIGHT; }

// One grid: its background, its title and its six cells, each a frame holding the head icon and the
// HP bar.
void addGridControls(std::vector<ElemInfo>& controls, int grid) {
    using T = ui::ControlType;
    const char* bg = kGridNames[grid - 1];
    controls.push_back({.index_type = T::Label, .name = kGridTitles[grid - 1], .x = kGridX[grid - 1], .y = 0,
                        .w = kGridW, .h = kGridY, .titleKey = kGridTitleKeys[grid - 1],
                        .font = "ht_24_cc_stroke_ublack", .color = "white"});
    controls.push_back({.index_type = T::Label, .name = bg, .x = kGridX[grid - 1], .y = kGridY, .w = kGridW,
                        .h = kGridH, .scale_image = "mubiao_geZiDi"});
    for (int k = 0; k < FightFunnalTargetFrame::kCells; ++k) {
        // Controls are named by formation position, not by cell index, so a redraw can find the
        // cell from a fighter's position alone. In grid 1 index 0 holds position 4 and index 1
        // position 1; grid 2 swaps the columns, so positions 1 to 3 of the two sides face each
        // other across the middle.
        const int pos = FightFunnalTargetFrame::kGridPositions[grid - 1][k];
        const std::string frame = cellName("target_bg_", grid, pos);
        controls.push_back({.index_type = T::Label, .name = frame, .parent = bg, .x = kInset + (k % 2) * (kCell + kGap),
                            .y = kInset + (k / 2) * (kCell + kGap), .w = kCell, .h = kCell, .image = kPlainFrame});
        controls.push_back({.index_type = T::Button, .name = cellName("target_", grid, pos), .parent = frame, .x = 4,
                            .y = 4, .w = kCell - 8, .h = kCell - 8, .event_name = ui::UiEvent::MouseUp,
                            .fun_index = &FightFunnalTargetFrame::onShowSkill});
        // The bar covers y 76 to 88 of the cell and overlaps the button, which ends at 84. Touches
        // pass through it so that a tap there still reaches the button.
        controls.push_back({.index_type = T::Label, .name = cellName("targetHp_", grid, pos), .parent = frame, .x = 0,
                            .y = kCell - kHpH, .w = kHpW, .h = kHpH, .visible = false, .touchPassThrough = true});
    }
}
}  // namespace

WindowDesc FightFunnalTargetFrame::describe() {
    using T = ui::ControlType;
    std::vector<ElemInfo> controls{
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kPanelW, .h = kPanelH, .scale_image = "mubiao_di"},
    };
    for (int grid = 1; grid <= kGrids; ++grid) addGridControls(controls, grid);
    // Fits the gap between the grids, which lies between x 215 and 425: the button spans 260 to
    // 380.
    controls.push_back({.index_type = T::Button, .name = "return", .x = (kPanelW - 120) / 2, .y = 130, .w = 120,
                        .h = 60, .image = "mubiao_fanHui", .event_name = ui::UiEvent::MouseUp,
                        .fun_index = &FightFunnalTargetFrame::onReturn});
    return {
        .path = "Fight/FightFunnalTargetFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = std::move(controls),
    };
}

void FightFunnalTargetFrame::onLoad() {
    loadFightWingImages();
    ui_util::SetFrameSize(mRootFrame, kPanelW, kPanelH, 0, DESIGN_HEIGHT - kPanelH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void FightFunnalTargetFrame::onShow() {
    shownEvents(true);
    BaseWnd::onShow();
    refreshFrame();
}

void FightFunnalTargetFrame::onHide() {
    shownEvents(false);
    BaseWnd::onHide();
    // With the filter at 0 a redraw matches neither grid and leaves both empty.
    targetSide = 0;
    skillName.clear();
}

void FightFunnalTargetFrame::shownEvents(bool on) {
    setHudEvents({{EventDefine::ROOTWINDOW_MOUSE_DOWN, &FightFunnalTargetFrame::onMouseDown},
                  {EventDefine::COMBAT_FIGHTER_DIEING, &FightFunnalTargetFrame::onFighterDieing},
                  {EventDefine::COMBAT_HP_MP_UPDATE, &FightFunnalTargetFrame::onStateUpdate}},
                 this, on);
}

void FightFunnalTargetFrame::showTargetList(int targetType, const std::string& name, int64_t id) {
    targetSide = targetType;
    skillName = name;
    skillId = id;
    // showWnd reaches refreshFrame through onShow, so only a picker already on screen has to be
    // redrawn here.
    if (isVisible()) refreshFrame();
    else showWnd();
}

// ---- events and taps ----

void FightFunnalTargetFrame::onMouseDown(const Value& args) {
    const ui::Point at{static_cast<float>(args["x"].toNumber()), static_cast<float>(args["y"].toNumber())};
    if (mRootFrame && mRootFrame->screenRect().contains(at)) return;
    auto* bar = static_cast<FightFunnalFrame*>(WngMrg::getInstance()->findMadeWindow("FightFunnalFrame"));
    // A press on the bar's background keeps the picker open, so choosing another aimed skill there
    // just redraws it through showTargetList.
    if (bar && bar->isLoaded())
        if (ui::Control* barBg = bar->mElemList["bg"]; barBg && barBg->screenRect().contains(at)) return;
    hideWnd();
}

void FightFunnalTargetFrame::onFighterDieing(const Value&) { refreshFrame(); }

void FightFunnalTargetFrame::onStateUpdate(const Value& args) {
    FightActor* actor = GetFightActor(args["combatId"].toInteger());
    if (!actor) return;
    const int side = actor->getSide(), pos = actor->getPos();
    // Side and position go into control names, so values outside the two sides and positions 1 to
    // 6 stop here. A fighter of a side that is filtered out gets through, but its bar is hidden
    // and setActorHp leaves it alone.
    if (!isFightSide(side) || pos < 1 || pos > kCells) return;
    setActorHp(side == fightSide::FIGHT_LEFT ? 1 : 2, pos, actor);
}

void FightFunnalTargetFrame::onShowSkill(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon) return;
    // Empty cells have no entry in the table, so a tap on them does nothing. The fighter is looked
    // up again by id because it may have died or gone since the last redraw.
    auto it = controlDataTable.find(icon->name());
    if (it == controlDataTable.end()) return;
    FightActor* actor = GetFightActor(it->second);
    if (!actor || actor->isDeadState()) return;
    if (auto* bar = WngMrg::getInstance()->getWindow<FightFunnalFrame>("FightFunnalFrame")) bar->onShowSkill();
    sendFightSpiritSkill(FightSystem::getInstance()->getSelfFightSide(), static_cast<int>(skillId),
                         {static_cast<int32_t>(it->second)});
    hideWnd();
}

void FightFunnalTargetFrame::onReturn(const Value&) { hideWnd(); }

// ---- drawing ----

void FightFunnalTargetFrame::refreshFrame() {
    controlDataTable.clear();
    for (int grid = 1; grid <= kGrids; ++grid) {
        for (int pos = 1; pos <= kCells; ++pos) {
            // Emptied first, so that cells skipped below by the filter, by death or by the
            // blacklist keep nothing of the previous skill.
            fillCell(grid, pos, nullptr);
            // A filter of 1 or 2 equals the grid it allows; 3 lets both through.
            if (targetSide != 3 && targetSide != grid) continue;
            FightActor* actor = GetFightActorByPos(sideOfGrid(grid), pos);
            if (!actor || actor->isDeadState() || IsActorInBlackList(actor->getCombatId())) continue;
            fillCell(grid, pos, actor);
        }
    }
}

void FightFunnalTargetFrame::fillCell(int grid, int pos, FightActor* actor) {
    ui::Control* frame = mElemList[cellName("target_bg_", grid, pos)];
    ui::Control* icon = mElemList[cellName("target_", grid, pos)];
    ui::Control* hp = mElemList[cellName("targetHp_", grid, pos)];
    if (!frame || !icon || !hp) return;
    // Must come before setActorHp, which draws only into a visible bar.
    hp->setVisible(actor != nullptr);
    if (!actor) {
        frame->setImage(kPlainFrame);
        icon->setImage("");
        return;
    }
    const int64_t entry = actor->getProperty("entry").toInteger();
    if (actor->getProperty("type_id").toInteger() == objectType::OBJECT_TYPE_PET) {
        auto [head, quality] = PetSystem::getInstance()->getPetIconImage(entry);
        icon->setImage(head);
        // Pets without a quality image get the plain frame, as non-pets do, which also replaces a
        // former occupant's frame.
        frame->setImage(quality.empty() ? kPlainFrame : quality);
    } else {
        icon->setImage(PetSystem::getInstance()->getMonsterIconImage(entry));
        frame->setImage(kPlainFrame);
    }
    setActorHp(grid, pos, actor);
    controlDataTable[icon->name()] = actor->getCombatId();
}

void FightFunnalTargetFrame::setActorHp(int grid, int pos, FightActor* actor) {
    ui::Control* hp = mElemList[cellName("targetHp_", grid, pos)];
    if (!hp || !hp->isVisible()) return;
    auto [current, total] = actor->getHP();
    // Divided as doubles: 250 of 1000 HP gives 0.25. A total of 0 gives 0 instead of a division by
    // zero.
    const double fraction = total > 0 ? static_cast<double>(current) / static_cast<double>(total) : 0.0;
    auto image = image_set::createImage(kHpW, kHpH);
    image_set::beginDraw(image);
    image_set::drawImageProgress(actor->getSide() == fightSide::FIGHT_RIGHT ? "mubiao_xueTiao_di" : "mubiao_xueTiao_wo",
                                 fraction, 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(hp, *image);
}

}  // namespace rpg

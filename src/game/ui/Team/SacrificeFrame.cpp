/*
 * Draws a six-node circle with its level and totals, and slides between that stage and a preview
 * where a hero model paces and leaves footprints. Refreshes read the circle from EquipMakeSystem
 * into the controls, and store the level and the node to raise for the popup that onClickSacrifice
 * opens. onLoad builds the controls and the slide and walk actions once, while onShow and onHide
 * start and end what runs: event handlers, ring turn, number count, hero actor and footprint
 * timer. The walks keep themselves going by starting one another from their end handlers. The
 * timers and the ring turn are held as ids where 0 means none is running, and the guards
 * throughout rely on that.
 */
#include "game/ui/Team/SacrificeFrame.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/OnSacrificeFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// The circle's centre and node positions are relative to attrStage, which itself starts at
// kCircleStageY, so moving the stage moves the whole circle with it.
constexpr float kCircleStageY = 90, kCircleStageH = 760;
constexpr float kCircleX = 320, kCircleY = 250, kCircleR = 175, kCircleNodeSize = 90;
constexpr float kCircleRingSize = 460;
constexpr float kCircleHeroW = 280, kCircleHeroH = 214, kCircleHeroY = 300;
constexpr float kCirclePreviewRowH = 56, kCirclePreviewColW = 145;
constexpr const char* kCirclePreviewCaption = "  ";  // two blanks lead the preview caption and close the other

// Builds the control name shared by creation and lookup: place 3 with part "_tip" gives
// "node3_tip". Changing the pattern here changes both sides together.
std::string circleNode(int place, const char* part = "") { return "node" + std::to_string(place) + part; }

// Places run clockwise from the top in steps of 60 degrees, and half the node size is taken off to
// turn a centre into a top-left corner. Place 1 lands at x 275, y 30 and place 4, straight below
// it, at x 275, y 380.
float circleNodeX(int place) { return kCircleX + kCircleR * std::sin((place - 1) * M_PI / 3) - kCircleNodeSize / 2; }
float circleNodeY(int place) { return kCircleY - kCircleR * std::cos((place - 1) * M_PI / 3) - kCircleNodeSize / 2; }

// Half up: the whole part of value + 0.5.
std::string circleRounded(double value) { return realToText(std::floor(value + 0.5)); }

// Lists the controls with parents ahead of their children: attrStage before the nodes, a node's
// tip before its two lines, previewStage before the hero frame and the footprint viewers.
std::vector<ElemInfo> circleControls() {
    const std::string font = "ht_24_cc_stroke_ublack";
    std::vector<ElemInfo> c = {
        {.index_type = T::Button, .name = "switchBtn", .x = 470, .y = 20, .w = 160, .h = 60, .font = font,
         .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SacrificeFrame::onClickSwitch},
        {.index_type = T::Window, .name = "attrStage", .x = 0, .y = kCircleStageY, .w = DESIGN_WIDTH, .h = kCircleStageH},
        {.index_type = T::Window, .name = "ringClip", .parent = "attrStage", .x = kCircleX - kCircleRingSize / 2,
         .y = kCircleY - kCircleRingSize / 2, .w = kCircleRingSize, .h = kCircleRingSize, .clip = true},
        {.index_type = T::Label, .name = "ring", .parent = "ringClip", .x = 0, .y = 0, .w = kCircleRingSize, .h = kCircleRingSize,
         .image = "guangQuan_02", .touchPassThrough = true},
    };
    // Each place gets an icon, a wider animation box around it and a tip with two text lines. The
    // animation and tip start hidden, and onRefreshList shows them for a node in state 1.
    for (int p = 1; p <= SacrificeFrame::kNodes; ++p) {
        const float x = circleNodeX(p), y = circleNodeY(p);
        c.push_back({.index_type = T::Label, .name = circleNode(p), .parent = "attrStage", .x = x, .y = y, .w = kCircleNodeSize,
                     .h = kCircleNodeSize, .image = "FZqiu_0" + std::to_string(p)});
        c.push_back({.index_type = T::AnimBox, .name = circleNode(p, "_anim"), .parent = "attrStage", .x = x - 10,
                     .y = y - 10, .w = kCircleNodeSize + 20, .h = kCircleNodeSize + 20, .anim_name = "guideYuan",
                     .visible = false, .touchPassThrough = true});
        // The tip is 170 wide, so the clamp keeps it at least 5 units inside either side of the
        // design width.
        const float tipX = std::min(std::max(x - 40, 5.0f), DESIGN_WIDTH - 175.0f);
        // The bottom node's tip goes above it. Below, it would start at 380 + 90 = 470 and, being
        // 62 high, run into the heading at 490; above, it spans 314 to 376 and ends 4 units short
        // of the node.
        const float tipY = p == 4 ? y - 66 : y + kCircleNodeSize;
        c.push_back({.index_type = T::Label, .name = circleNode(p, "_tip"), .parent = "attrStage", .x = tipX, .y = tipY,
                     .w = 170, .h = 62, .scale_image = "tips", .visible = false, .touchPassThrough = true});
        for (int line = 1; line <= 2; ++line)
            c.push_back({.index_type = T::Label, .name = circleNode(p, line == 1 ? "_tip1" : "_tip2"),
                         .parent = circleNode(p, "_tip"), .x = 5, .y = 2 + 29.0f * (line - 1), .w = 160, .h = 28,
                         .title = "", .font = "ht_20_cc", .color = "lime", .visible = false});
    }
    // The two force titles carry no text here because writeTotals composes them. previewStage
    // starts one design width to the right, hidden, which is where previewIn_ begins its slide.
    const std::vector<ElemInfo> lower = {
        {.index_type = T::Label, .name = "heading", .parent = "attrStage", .x = 170, .y = 490, .w = 300, .h = 40,
         .titleKey = "SACRIFICE3", .font = "ht_28_cc_stroke_ublack", .color = "gold"},
        {.index_type = T::Label, .name = "level", .parent = "attrStage", .x = 220, .y = 530, .w = 200, .h = 40,
         .title = "Lv0", .font = "ht_28_cc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "hint1", .parent = "attrStage", .x = 20, .y = 572, .w = 600, .h = 30,
         .titleKey = "SACRIFICE8", .font = "ht_20_cc", .color = "red"},
        {.index_type = T::Label, .name = "hint2", .parent = "attrStage", .x = 20, .y = 602, .w = 600, .h = 30,
         .titleKey = "SACRIFICE9", .font = "ht_20_cc", .color = "red"},
        {.index_type = T::Label, .name = "forceTitle1", .parent = "attrStage", .x = 40, .y = 640, .w = 150, .h = 36,
         .font = font, .color = "navajowhite"},
        {.index_type = T::Label, .name = "force1", .parent = "attrStage", .x = 190, .y = 640, .w = 80, .h = 36,
         .title = "", .font = font, .color = "lime"},
        {.index_type = T::Label, .name = "forcePct1", .parent = "attrStage", .x = 270, .y = 640, .w = 30, .h = 36,
         .title = "%", .font = font, .color = "lime"},
        {.index_type = T::Label, .name = "forceTitle2", .parent = "attrStage", .x = 330, .y = 640, .w = 150, .h = 36,
         .font = font, .color = "navajowhite"},
        {.index_type = T::Label, .name = "force2", .parent = "attrStage", .x = 480, .y = 640, .w = 80, .h = 36,
         .title = "", .font = font, .color = "lime"},
        {.index_type = T::Label, .name = "forcePct2", .parent = "attrStage", .x = 560, .y = 640, .w = 30, .h = 36,
         .title = "%", .font = font, .color = "lime"},
        {.index_type = T::Button, .name = "btn_sacrifice", .parent = "attrStage", .x = 235, .y = 690, .w = 170,
         .h = 64, .titleKey = "SACRIFICE2", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SacrificeFrame::onClickSacrifice},
        {.index_type = T::Window, .name = "previewStage", .x = DESIGN_WIDTH, .y = kCircleStageY, .w = DESIGN_WIDTH,
         .h = kCircleStageH, .visible = false, .overflow = true},
        {.index_type = T::ScrollWidget, .name = "previewList", .parent = "previewStage", .x = 30, .y = 10, .w = 580,
         .h = 180},
        {.index_type = T::Window, .name = "heroFrame", .parent = "previewStage", .x = DESIGN_WIDTH, .y = kCircleHeroY,
         .w = kCircleHeroW, .h = kCircleHeroH, .overflow = true},
        {.index_type = T::Label, .name = "heroShadow", .parent = "heroFrame", .x = 60, .y = 160, .w = 160, .h = 50,
         .image = "buXiaYinYing", .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "playerEnter", .parent = "heroFrame", .x = 0, .y = 0, .w = kCircleHeroW,
         .h = kCircleHeroH, .touchPassThrough = true},
    };
    c.insert(c.end(), lower.begin(), lower.end());
    // The footprint viewers have the hero frame's size and the same parent, so updateTraceEffects
    // can copy the frame's position to a viewer without converting coordinates.
    for (int v = 1; v <= SacrificeFrame::kTraceViews; ++v)
        c.push_back({.index_type = T::ActorViewer, .name = "traceEffect" + std::to_string(v), .parent = "previewStage",
                     .x = 0, .y = kCircleHeroY, .w = kCircleHeroW, .h = kCircleHeroH, .touchPassThrough = true, .overflow = true});
    return c;
}

}  // namespace

WindowDesc SacrificeFrame::describe() {
    return {.path = "Team/SacrificeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = circleControls()};
}

// ---- life

void SacrificeFrame::onLoad() {
    // This assignment replaces the whole element map, so it has to come before createControls and
    // buildPreviewList, whose controls are looked up in the same map later.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("SACRIFICE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &SacrificeFrame::onClickClose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // Raised after createControls so that the controls added there do not end up over the return
    // button.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
    if (ui::Control* ring = elem("ring")) ring->setScale(0.9f);
    for (int p = 1; p <= kNodes; ++p)
        if (auto* anim = elem<ui::AnimBox>(circleNode(p, "_anim"))) {
            anim->setFrameInterval(100);
            anim->play(true);
        }
    buildPreviewList();
    using End = std::function<void(Object*, Object*)>;
    // Makes a horizontal move of one named control: y is the same at both ends, and an empty end
    // handler gives a move that simply stops. The window is passed as the handler's object, which
    // is why the end handlers cast self back to SacrificeFrame.
    auto move = [this](const char* frame, float fromX, float toX, float y, double ms, End end) {
        return MoveAction::New(mElemList[frame], ms,
                               Value::record({{"startX", fromX}, {"startY", y}, {"endX", toX}, {"endY", y},
                                              {"moveType", "inertional"}}),
                               end ? ActionHandler(std::move(end)) : ActionHandler(), this);
    };
    // A stage that has slid out is hidden by its end handler, so it stays visible for the whole
    // slide. Whoever slides it back in must make it visible again, as onClickSwitch does.
    attrOut_ = move("attrStage", 0, -DESIGN_WIDTH, kCircleStageY, kSlideMs, [](Object* self, Object*) {
        if (ui::Control* stage = static_cast<SacrificeFrame*>(self)->mElemList["attrStage"]) stage->setVisible(false);
    });
    attrIn_ = move("attrStage", -DESIGN_WIDTH, 0, kCircleStageY, kSlideMs, {});
    previewIn_ = move("previewStage", DESIGN_WIDTH, 0, kCircleStageY, kSlideMs, {});
    previewOut_ = move("previewStage", 0, DESIGN_WIDTH, kCircleStageY, kSlideMs, [](Object* self, Object*) {
        if (ui::Control* stage = static_cast<SacrificeFrame*>(self)->mElemList["previewStage"]) stage->setVisible(false);
    });
    // The three walks form a loop: the entry from the right ends in changeDirToEast, the walk east
    // ends in changeDirToWest, and the walk west ends in changeDirToEast again. It goes on until
    // the moves are stopped or the hero actor is gone.
    walkIn_ = move("heroFrame", DESIGN_WIDTH, 0, kCircleHeroY, kWalkMs,
                   [](Object* self, Object*) { static_cast<SacrificeFrame*>(self)->changeDirToEast(); });
    walkEast_ = move("heroFrame", 0, 380, kCircleHeroY, kWalkMs,
                     [](Object* self, Object*) { static_cast<SacrificeFrame*>(self)->changeDirToWest(); });
    walkWest_ = move("heroFrame", 380, 0, kCircleHeroY, kWalkMs,
                     [](Object* self, Object*) { static_cast<SacrificeFrame*>(self)->changeDirToEast(); });
    // popShowWnd is handed over as the action's handler, so onClickClose starts the hide action
    // and leaves the closing to it.
    explode_ = FrameExplodeAction::New(mRootFrame, "SpaceTimeFrame/topWnd/teamSkill", Value(), {}, &BaseWnd::popShowWnd,
                                       this);
}

void SacrificeFrame::onUnLoad() {
    // Walks over the addresses of the members, not their values, so that each pointer is also
    // cleared. stopMoves tests for null and can then run after unloading.
    for (MoveAction** a : {&attrOut_, &attrIn_, &previewIn_, &previewOut_, &walkIn_, &walkEast_, &walkWest_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    if (explode_) Delete(explode_);
    explode_ = nullptr;
}

void SacrificeFrame::onShow() {
    RegisterEvent(EventDefine::SACRIFICE_UPDATE, &SacrificeFrame::onRefreshList, this);
    RegisterEvent(EventDefine::SKILL_LIST_INFO, &SacrificeFrame::onOpenSacrificeSkill, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &SacrificeFrame::refreshHeroModel, this);
    // With no old totals, the refresh below writes the numbers at once; counting is kept for
    // changes that arrive while the window shows.
    oldForce1_.reset();
    oldForce2_.reset();
    if (explode_) explode_->showAction();
    mRootFrame->setVisible(true);
    // The last showing may have ended on the preview, with this stage hidden and off to the left,
    // so its position and visibility are both restored.
    if (ui::Control* stage = elem("attrStage")) {
        stage->setPos(0, kCircleStageY);
        stage->setVisible(true);
    }
    // The caption doubles as the record of which stage is shown: onClickSwitch compares it, so it
    // must be put back together with the stage.
    if (ui::Control* sw = elem("switchBtn")) sw->setTitle(kCirclePreviewCaption + Localize_cns("MAGIC_EFFECT_PREVIEW"));
    onRefreshList();
    if (ui::Control* ring = elem("ring")) {
        ring->setRotation(0);
        ControllerRef turn = ui_util::CreateControllerRotate(ring, 360, kRingTurnMs, true);
        // The id is kept so that onRingRound can tell this turn from another one and onHide can
        // remove it.
        ringTurn_ = turn.id;
        ui_util::SubscribeEvent(turn.controller.get(), E::ControllerFinish, &SacrificeFrame::onRingRound, this);
    }
    refreshHeroModel();
}

void SacrificeFrame::onHide() {
    UnRegisterEvent(EventDefine::SACRIFICE_UPDATE, &SacrificeFrame::onRefreshList, this);
    UnRegisterEvent(EventDefine::SKILL_LIST_INFO, &SacrificeFrame::onOpenSacrificeSkill, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &SacrificeFrame::refreshHeroModel, this);
    // Ends a running count at its final values, before the rest is taken down, so no tick arrives
    // for a hidden window.
    stopCount(true);
    if (explode_) explode_->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    // Dropping the hero also closes the walking loop, since both direction handlers return when
    // there is no actor; stopMoves then halts the moves themselves.
    dropHero();
    stopTimer();
    stopMoves();
    if (ringTurn_)
        if (ui::Control* ring = mElemList["ring"]) ui_util::RemoveController(ring, ringTurn_);
    // Cleared even if the ring was not found, so that a finish event still on its way is ignored
    // by onRingRound.
    ringTurn_ = 0;
    if (ui::Control* stage = mElemList["previewStage"]) stage->setVisible(false);
}

void SacrificeFrame::buildPreviewList() {
    auto* list = elem<ui::ScrollArea>("previewList");
    if (!list) return;
    int rows = 0;
    // Four buttons share a row, and the position follows from the level itself: level 5 gives row
    // 1, column 0, level 8 row 1, column 3, and level 9 row 2, column 0. Four columns of 145 fill
    // the list's width of 580.
    for (int level = 5; level <= defaultValue::SACRIFICE_MAX_LEVEL; ++level) {
        const int row = (level - 1) / 4, col = (level - 1) % 4;
        rows = row + 1;
        // The level is carried in the button's name, and onClickPreview and highlightLevel both
        // depend on this exact prefix.
        ui_util::CreateElem({{.index_type = T::Button, .name = "levelPreview" + std::to_string(level),
                              .x = col * kCirclePreviewColW, .y = row * kCirclePreviewRowH, .w = kCirclePreviewColW - 10,
                              .h = kCirclePreviewRowH - 8,
                              .title = std::to_string(level) + Localize_cns("RANK_LABEL_LEVEL"), .font = "ht_28_cc",
                              .color = "cyan", .event_name = E::MouseUp, .fun_index = &SacrificeFrame::onClickPreview}},
                            list, mElemList, this);
    }
    // The height counts rows from 0, so it covers the last button's row: a last row of 2 gives 3 *
    // 56 = 168.
    list->setContentSize(580, rows * kCirclePreviewRowH);
}

// ---- handlers

void SacrificeFrame::onClickClose(const Value&) {
    // With the action present the window leaves through its hide animation; without it the window
    // is popped directly, so the button works either way.
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

void SacrificeFrame::onClickSacrifice(const Value&) {
    // 0 means that no refresh has found a node in state 1 yet, so there is nothing to hand to the
    // popup.
    if (!curCanActiva_) {
        Log::Error("no self.curCanActiva!!!!!!!!!!!!!");
        return;
    }
    auto* popup = WngMrg::getInstance()->getWindow<OnSacrificeFrame>("OnSacrificeFrame");
    if (!popup) return;
    popup->loadWnd();
    // The price data go in after loading and before showing, so the popup already has the level
    // and node when it appears.
    popup->setPriceData(curLevel_, curCanActiva_);
    popup->showWnd();
}

void SacrificeFrame::onOpenSacrificeSkill(const Value& args) {
    auto* series = WngMrg::getInstance()->getWindow<SacrificeSkillFrame>("SacrificeSkillFrame");
    if (!series) return;
    // The list is set before the window is pushed, so that it is there when the window shows.
    series->setSkillList(args.get("skillList"));
    pushShowWnd("SacrificeSkillFrame");
}

void SacrificeFrame::onSacrificeSkill() {
    // Only sends the request. The skill window is opened by onOpenSacrificeSkill when
    // SKILL_LIST_INFO is raised.
    sendUpdateSkillseriesInfo();
}

void SacrificeFrame::onRingRound(const Value& args) {
    // Compares ids because a finish event may belong to a turn already removed or replaced; acting
    // on it would start a second turn on the same ring.
    if (!ringTurn_ || args.get("id").toInteger() != ringTurn_) return;
    ringTurn_ = 0;
    if (!isVisible()) return;
    if (ui::Control* ring = elem("ring")) {
        // One controller covers a single round, so each finish starts the next from 0 and
        // subscribes again, as the subscription belongs to the old controller.
        ring->setRotation(0);
        ControllerRef turn = ui_util::CreateControllerRotate(ring, 360, kRingTurnMs, true);
        ringTurn_ = turn.id;
        ui_util::SubscribeEvent(turn.controller.get(), E::ControllerFinish, &SacrificeFrame::onRingRound, this);
    }
}

// ---- the circle

void SacrificeFrame::onRefreshList(const Value&) {
    // Everything is switched off first, and the code below turns on just what the current state
    // calls for. Otherwise the tip and animation of a node raised meanwhile would remain.
    for (int p = 1; p <= kNodes; ++p) {
        if (ui::Control* icon = elem(circleNode(p))) icon->setEnabled(false);
        for (const char* part : {"_anim", "_tip", "_tip1", "_tip2"})
            if (ui::Control* c = elem(circleNode(p, part))) c->setVisible(false);
    }
    const Value skill = EquipMakeSystem::getInstance()->GetSkill();
    const int level = static_cast<int>(skill.get(1).toInteger());
    const Value nodes = skill.get(2);
    // The order is crossed: entry 4 is the damage total and goes to force1, entry 3 is the life
    // total and goes to force2.
    newForce1_ = skill.get(4).toNumber();
    newForce2_ = skill.get(3).toNumber();
    ui::Control* force1 = elem("force1");
    ui::Control* force2 = elem("force2");
    const bool emptyLabel = !force1 || !force2 || force1->title().empty() || force2->title().empty();
    // Counting needs a starting value and a number already on screen. If either is lacking, the
    // totals are written directly and become the old values for the next change.
    if (!oldForce1_ || !oldForce2_ || emptyLabel) {
        writeTotals(newForce1_, newForce2_);
        oldForce1_ = newForce1_;
        oldForce2_ = newForce2_;
    } else {
        playAnimToSetForce();
    }
    curLevel_ = level;
    if (ui::Control* label = elem("level")) label->setTitle("Lv" + std::to_string(level));
    ui::Control* button = elem("btn_sacrifice");
    if (button) button->setEnabled(true);
    // At the top level there is no next step, so all six icons are lit, the button is disabled and
    // the function returns before any tip is made.
    if (level >= defaultValue::SACRIFICE_MAX_LEVEL) {
        if (button) button->setEnabled(false);
        for (int p = 1; p <= kNodes; ++p)
            if (ui::Control* icon = elem(circleNode(p))) icon->setEnabled(true);
        return;
    }
    const Table* entries = nodes.tablePtr();
    if (!entries) return;
    for (const auto& [key, entry] : *entries) {
        // The node id comes from the entry's first field, or from the table key if that field is
        // nil.
        const int64_t id = entry.get(1).isNil() ? key.toInteger() : entry.get(1).toInteger();
        // Ids from 183 to 188 map to places 1 to 6. An id of 189 would give place 7, for which no
        // control exists, so it is logged and skipped.
        const int place = static_cast<int>(id - kFirstNode + 1);
        if (place < 1 || place > kNodes) {
            Log::Error("SacrificeFrame: node %s is none of the circle's, skipped", std::to_string(id));
            continue;
        }
        const int64_t state = entry.get(3).toInteger();
        // State 3 lights the icon and needs nothing more. State 1 marks the node that can be
        // raised next, which gets the animation and tip; other states leave the node dark.
        if (state == 3) {
            if (ui::Control* icon = elem(circleNode(place))) icon->setEnabled(true);
            continue;
        }
        if (state != 1) continue;
        // Stored as the raw id, not the place, because onClickSacrifice passes it on in that form.
        curCanActiva_ = static_cast<int>(id);
        for (const char* part : {"_anim", "_tip"})
            if (ui::Control* c = elem(circleNode(place, part))) c->setVisible(true);
        // The step's effects summed by attribute, then one tip line each.
        std::map<int, std::pair<std::string, double>> sums;
        // The tip shows what raising the node brings, so it reads the next level's row: at circle
        // level 3 it looks up level 4.
        const Value effects = SacrificeConfig(id, level + 1).get("effect");
        if (const Table* pairs = effects.tablePtr())
            for (const auto& [k, pair] : *pairs) {
                const std::string name = pair.get(1).toString();
                // Keyed by attribute index, so repeated effects on one attribute merge and the
                // lines come out in index order. Two effects of 0.25 on the same attribute give
                // one line for 0.5, shown as 50 percent.
                auto& sum = sums[abilityNameToIndex(name)];
                sum.first = name;
                sum.second += pair.get(2).toNumber();
            }
        int line = 1;
        for (const auto& [index, sum] : sums) {
            // The names are compared exactly as spelled here. Attributes other than these two are
            // passed over without using up a line, and the tip has room for two.
            const char* key = sum.first == "demage" ? "HINTSHANGHAI" : sum.first == "maxHP" ? "HINTSHENGMING" : nullptr;
            if (!key || line > 2) continue;
            if (ui::Control* tip = elem(circleNode(place, line == 1 ? "_tip1" : "_tip2"))) {
                tip->setTitle(Localize_cns(key) + "+" + realToText(sum.second * 100) + "%");
                tip->setVisible(true);
            }
            ++line;
        }
    }
}

// Rounds whatever it gets to a whole number, so the values in the middle of a count also appear
// without fractions: 12.5 is shown as 13.
void SacrificeFrame::writeTotals(double damage, double life) {
    if (ui::Control* t = elem("forceTitle1")) t->setTitle(Localize_cns("HINTSHANGHAI") + "+");
    if (ui::Control* t = elem("forceTitle2")) t->setTitle(Localize_cns("HINTSHENGMING") + "+");
    if (ui::Control* f = elem("force1")) f->setTitle(circleRounded(damage));
    if (ui::Control* f = elem("force2")) f->setTitle(circleRounded(life));
}

void SacrificeFrame::playAnimToSetForce() {
    // The start is the last settled total, since the old values change when a count completes and
    // not while it runs. A refresh during a count therefore starts again from that total.
    begin1_ = *oldForce1_, begin2_ = *oldForce2_;
    end1_ = newForce1_, end2_ = newForce2_;
    // Change per millisecond: going from 20 to 30 in 1000 ms gives 0.01, so 500 ms in the label
    // reads 25.
    slope1_ = (end1_ - begin1_) / kCountMs;
    slope2_ = (end2_ - begin2_) / kCountMs;
    // Ends an earlier count without writing its end values; left running, its timer would keep
    // ticking beside the new one and its id would be lost.
    stopCount(false);
    countElapsed_ = 0;
    countTimer_ = Timer::getInstance()->setTimer(&SacrificeFrame::playForceUpdate, this, kCountTickMs);
}

void SacrificeFrame::playForceUpdate(double ms) {
    // Progress follows the time handed in, not the number of ticks, so late ticks do not lengthen
    // the count.
    countElapsed_ += ms;
    if (countElapsed_ < kCountMs) {
        writeTotals(begin1_ + slope1_ * countElapsed_, begin2_ + slope2_ * countElapsed_);
        return;
    }
    // The last step writes the stored end values instead of start plus slope times time, so the
    // result is exact and does not overshoot.
    stopCount(true);
}

// A count under way ends: with `writeEnd` its end values are written and become the totals shown.
void SacrificeFrame::stopCount(bool writeEnd) {
    // With no count running this does nothing, so onHide can call it freely and the totals on
    // screen are left alone.
    if (!countTimer_) return;
    Timer::getInstance()->killTimer(countTimer_);
    countTimer_ = 0;
    countElapsed_ = 0;
    if (!writeEnd) return;
    writeTotals(end1_, end2_);
    oldForce1_ = newForce1_;
    oldForce2_ = newForce2_;
}

// ---- the preview

void SacrificeFrame::refreshHeroModel(const Value&) {
    // Without a config row for the hero's body there is no model to show, and the function also
    // leaves the preview level as it was.
    const Value row = GetDataRow("PetConfig", GetHeroProperty("body"));
    if (!row.isTable()) return;
    // The actor is made once per showing and kept through later updates; onHide drops it, so the
    // next showing builds a new one.
    if (!hero_) {
        hero_ = Player::New();
        hero_->loadModel(row.get("Model").toString());
        hero_->changeAction("run", 1, true);
        hero_->setDir(0);
        if (auto* view = elem<ui::ActorViewer>("playerEnter")) hero_->enterViewer(view);
    }
    readSaLevel();
}

// Takes the level from EquipMakeSystem if that is a number, else the hero's sacHoopLv, else 0,
// which lights no button. It overwrites a level picked by hand, so such a pick lasts until the
// next hero update or switch to the preview.
void SacrificeFrame::readSaLevel() {
    const Value own = EquipMakeSystem::getInstance()->getSkillLevel();
    const Value hoop = GetHeroProperty("sacHoopLv");
    saLevel_ = static_cast<int>(own.isNumber() ? own.toInteger() : hoop.isNumber() ? hoop.toInteger() : 0);
    highlightLevel(saLevel_);
}

void SacrificeFrame::highlightLevel(int level) {
    // Goes over all the buttons, not just the new one, because the one lit before has to return to
    // the plain font and colour.
    for (int l = 5; l <= defaultValue::SACRIFICE_MAX_LEVEL; ++l) {
        ui::Control* label = mElemList["levelPreview" + std::to_string(l)];
        if (!label) continue;
        const bool lit = l == level;
        label->setFont(lit ? "ht_33_cc" : "ht_28_cc");
        label->setTitleColor(ui::colorByName(lit ? "lime" : "cyan"));
    }
}

// Reads the current stage from the caption, stops the moves of the opposite direction and then
// starts its own. Without the stops, a quick second press would leave two moves pulling the same
// stage different ways.
void SacrificeFrame::onClickSwitch(const Value&) {
    ui::Control* sw = elem("switchBtn");
    if (!sw) return;
    ui::Control* attr = elem("attrStage");
    ui::Control* preview = elem("previewStage");
    if (sw->title() == kCirclePreviewCaption + Localize_cns("MAGIC_EFFECT_PREVIEW")) {
        sw->setTitle(Localize_cns("MAGIC_PROPERTY") + kCirclePreviewCaption);
        attrIn_->stop();
        previewOut_->stop();
        attrOut_->run();
        previewIn_->run();
        // Direction 0 goes with walking left, as in changeDirToWest, and the entry walk runs from
        // the right edge to 0.
        if (hero_) hero_->setDir(0);
        walkIn_->run();
        if (GetDataRow("PetConfig", GetHeroProperty("body")).isTable()) {
            readSaLevel();
            // Footprints exist from level 5 on. The timer check prevents a second timer, whose id
            // would replace the first one in trackTimer_.
            if (saLevel_ >= 5 && !trackTimer_) startTrace();
        }
        if (ui::Control* frame = elem("heroFrame")) frame->setVisible(true);
        if (preview) preview->setVisible(true);
        return;
    }
    sw->setTitle(kCirclePreviewCaption + Localize_cns("MAGIC_EFFECT_PREVIEW"));
    attrOut_->stop();
    previewIn_->stop();
    for (MoveAction* walk : {walkIn_, walkEast_, walkWest_}) walk->stop();
    attrIn_->run();
    previewOut_->run();
    // attrOut_ hides this stage when it finishes, so it must be shown again for the slide in to be
    // seen. The preview stage stays visible until previewOut_ ends.
    if (attr) attr->setVisible(true);
    stopTimer();
}

void SacrificeFrame::changeDirToEast() {
    // Returning here without an actor starts no further walk, which ends the pacing loop.
    if (!hero_) return;
    hero_->setDir(2);
    walkWest_->stop();
    walkEast_->run();
}

void SacrificeFrame::changeDirToWest() {
    if (!hero_) return;
    hero_->setDir(0);
    walkEast_->stop();
    walkWest_->run();
}

void SacrificeFrame::onClickPreview(const Value& args) {
    const ui::Control* label = ui::controlOf(args["window"]);
    if (!label) return;
    const std::string name = label->name();
    // Skips the prefix and reads the rest as a number: "levelPreview12" gives 12.
    const int level = std::atoi(name.c_str() + std::string("levelPreview").size());
    highlightLevel(level);
    // Picking the level already in use leaves its running footprints untouched. For another level
    // the timer is stopped first, which also removes the old level's prints.
    if (level == saLevel_) return;
    stopTimer();
    if (level < 5) return;
    saLevel_ = level;
    startTrace();
}

// Expects that no timer is running: onClickSwitch checks for one and onClickPreview stops it
// beforehand.
void SacrificeFrame::startTrace() {
    actorViewCount_ = 0;
    trackTimer_ = Timer::getInstance()->setTimer(&SacrificeFrame::updateTraceEffects, this, kTraceMs);
}

void SacrificeFrame::updateTraceEffects(double) {
    // Cycles through 1 to 5: a count of 0 gives 1, and 5 gives 1 again. At one print every 500 ms,
    // a footprint stays about 2.5 seconds before its viewer is reused.
    actorViewCount_ = actorViewCount_ % kTraceViews + 1;
    // The level is read on every tick, so prints already under way follow a change of saLevel_
    // without a restart.
    const int id = effectIndex::byName("TracePrint" + std::to_string(saLevel_));
    const std::string model = EffectModel(id);
    if (!id || model.empty()) return;
    auto* view = elem<ui::ActorViewer>("traceEffect" + std::to_string(actorViewCount_));
    if (!view) return;
    Effect*& effect = traces_[static_cast<size_t>(actorViewCount_ - 1)];
    if (!effect) effect = Effect::New(Value(model));
    // A reused effect is taken out of its viewer before the model is loaded, then entered again
    // with the animation started.
    effect->leaveViewer(view);
    effect->loadModel(model);
    effect->changeActionWithIndex(0, 1, true);
    effect->enterViewer(view);
    // The hero's position is copied once, so the print stays where it was set while the hero walks
    // on.
    if (ui::Control* frame = elem("heroFrame")) view->setPos(frame->x(), frame->y());
}

// The footprint timer ends and each footprint actor is deleted and forgotten: the next footprint
// of its view makes a new one.
void SacrificeFrame::stopTimer() {
    // The footprint actors are made by this timer's handler alone, so with no timer there are none
    // to delete.
    if (!trackTimer_) return;
    Timer::getInstance()->killTimer(trackTimer_);
    trackTimer_ = 0;
    for (int v = 1; v <= kTraceViews; ++v) {
        Effect*& effect = traces_[static_cast<size_t>(v - 1)];
        if (!effect) continue;
        if (auto* view = mElemList.contains("traceEffect" + std::to_string(v))
                             ? elem<ui::ActorViewer>("traceEffect" + std::to_string(v))
                             : nullptr)
            effect->leaveViewer(view);
        // Deleted after leaving the viewer, so the viewer is not left holding a deleted actor. The
        // slot is cleared because effect is a reference into traces_.
        Delete(effect);
        effect = nullptr;
    }
}

void SacrificeFrame::stopMoves() {
    // The pointers are null before onLoad and after onUnLoad, hence the test on each.
    for (MoveAction* a : {attrOut_, attrIn_, previewIn_, previewOut_, walkIn_, walkEast_, walkWest_})
        if (a) a->stop();
}

// The hero actor leaves its view and is deleted; the next refresh makes a new one.
void SacrificeFrame::dropHero() {
    if (!hero_) return;
    if (auto* view = mElemList.contains("playerEnter") ? elem<ui::ActorViewer>("playerEnter") : nullptr)
        hero_->leaveViewer(view);
    Delete(hero_);
    hero_ = nullptr;
}

}  // namespace rpg

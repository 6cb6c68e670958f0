/*
 * Runs the skill bar of the hero's fighter: a page of skill slots, a point pool, and cooldowns
 * drawn as a shrinking shade. initSkillList gathers the skill ids when the bar is shown, skillAt
 * turns page and slot into one of them, and updateSkillIcon decides whether the slot is open or
 * covered. Cooldowns are kept by slot number, with the extra key common for the one that blocks
 * the whole bar; their ends are fight clock values, and 0 means none. A tap sends the skill at
 * once or opens the target picker, and events bring the new points and cooldowns. onHide drops
 * timers, ends and page, so the next showing starts afresh.
 */
#include "game/ui/Fight/FightFunnalFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/WingFightMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fight/FightFunnalTargetFrame.h"
#include "game/ui/Common/HudEvents.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kBarW = 640, kBarH = 100;
constexpr float kBarY = 540;  // its bottom on the fighter panel's top edge (640 x 315 at the bottom)
constexpr float kSlotX = 90, kSlotY = 14, kSlotStep = 88, kIcon = 72;
constexpr float kPoolW = 56, kPoolH = 64;
constexpr const char* kPoolFill = "chiBang_nengLiang";
constexpr const char* kArrow[] = {"chiBang_jianTou_1", "chiBang_jianTou_2"};
constexpr const char* kTargetFrame = "FightFunnalTargetFrame";

std::string slotName(const char* prefix, int slot) { return prefix + std::to_string(slot); }
// Slots count from 1: slot 3 starts at 90 + 2 * 88 = 266. The step leaves a gap of 16 between
// icons that are 72 wide.
float slotX(int slot) { return kSlotX + (slot - 1) * kSlotStep; }

// The slot controls, one table per slot position, in drawing order: the cover comes last so it
// takes the taps of a blocked slot.
void addSlotControls(std::vector<ElemInfo>& controls, int slot) {
    using T = ui::ControlType;
    const float x = slotX(slot);
    controls.push_back({.index_type = T::Button, .name = slotName("skill_", slot), .x = x, .y = kSlotY, .w = kIcon,
                        .h = kIcon, .event_name = ui::UiEvent::MouseUp, .fun_index = &FightFunnalFrame::onClickSkill});
    controls.push_back({.index_type = T::Label, .name = slotName("skill_aoyi_", slot), .x = x - 4, .y = kSlotY - 4,
                        .w = kIcon + 8, .h = kIcon + 8, .image = "chiBang_aoYiKuang", .visible = false,
                        .touchPassThrough = true});
    controls.push_back({.index_type = T::Label, .name = slotName("need_mp", slot), .x = x, .y = kSlotY + kIcon - 20,
                        .w = kIcon, .h = 20, .font = "ht_18_rc_stroke_ublack", .color = "white",
                        .scale_image = "chiBang_xiaoHao", .touchPassThrough = true});
    // A child of the cost label, so setSlotShown needs to switch need_mp alone.
    controls.push_back({.index_type = T::Label, .name = slotName("need_mp_icon", slot),
                        .parent = slotName("need_mp", slot), .x = 4, .y = 1, .w = 18, .h = 18,
                        .image = "chiBang_nengLiangXiao", .touchPassThrough = true});
    controls.push_back({.index_type = T::Window, .name = slotName("skill_black_", slot), .x = x, .y = kSlotY, .w = kIcon,
                        .h = kIcon, .rect_color = "black", .alpha = 160, .visible = false, .touchPassThrough = true});
    controls.push_back({.index_type = T::AnimBox, .name = slotName("skill_ready_", slot), .x = x - 6, .y = kSlotY - 6,
                        .w = kIcon + 12, .h = kIcon + 12, .anim_name = "chiBang_xuanZhong", .visible = false,
                        .touchPassThrough = true});
    controls.push_back({.index_type = T::Label, .name = slotName("skill_block_", slot), .x = x, .y = kSlotY, .w = kIcon,
                        .h = kIcon, .event_name = ui::UiEvent::MouseUp, .fun_index = &FightFunnalFrame::onClickBlock,
                        .visible = false});
}
}  // namespace

// Each check takes one entry as the sign that its whole file is loaded, so a repeated call does
// not load it again.
void loadFightWingImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.images().has(kPoolFill)) ui.images().loadFile("ui/fight_wing.xml");
    if (!ui.anims().has("chiBang_xuanZhong")) ui.anims().loadFile("ui/fight_wing_anims.xml");
}

WindowDesc FightFunnalFrame::describe() {
    using T = ui::ControlType;
    // sum_mp_bg has no image of its own: updateSumPoint paints the fill into it, between the frame
    // listed before it and the number listed after it.
    std::vector<ElemInfo> controls{
        {.index_type = T::Label, .name = "bg", .x = 76, .y = 6, .w = 552, .h = 88, .scale_image = "chiBang_jiNengDi"},
        {.index_type = T::Label, .name = "sum_mp_frame", .x = 12, .y = 18, .w = kPoolW, .h = kPoolH,
         .image = "chiBang_nengLiangDi"},
        {.index_type = T::Label, .name = "sum_mp_bg", .x = 12, .y = 18, .w = kPoolW, .h = kPoolH},
        {.index_type = T::Label, .name = "sum_mp", .x = 12, .y = 18, .w = kPoolW, .h = kPoolH,
         .font = "ht_26_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Button, .name = "dir_bg", .x = 540, .y = kSlotY, .w = kIcon, .h = kIcon,
         .image = "chiBang_fanYeDi", .event_name = ui::UiEvent::MouseUp, .fun_index = &FightFunnalFrame::onClickPage},
        {.index_type = T::Label, .name = "dir", .parent = "dir_bg", .x = 16, .y = 16, .w = 40, .h = 40,
         .image = kArrow[0], .touchPassThrough = true},
    };
    for (int slot = 1; slot <= pageRow; ++slot) addSlotControls(controls, slot);
    return {
        .path = "Fight/FightFunnalFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .autoload = true,
        .controls = std::move(controls),
    };
}

void FightFunnalFrame::onLoad() {
    loadFightWingImages();
    ui_util::SetFrameSize(mRootFrame, kBarW, kBarH, 0, kBarY);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    controlDataTable.clear();
    for (int slot = 1; slot <= pageRow; ++slot) {
        // Button and cover lead to the same slot, so slotOf serves taps on either of them.
        controlDataTable[slotName("skill_", slot)] = slot;
        controlDataTable[slotName("skill_block_", slot)] = slot;
        if (ui::Control* button = mElemList[slotName("skill_", slot)])
            ui_util::SubscribeEvent(button, ui::UiEvent::LongDown, &FightFunnalFrame::onLongDownSkill, this);
    }
    // Held while the bar is loaded, not just while it is shown, because this event is what brings
    // it up.
    RegisterEvent(EventDefine::COMBAT_FIGHT_ADD_ALIEN, &FightFunnalFrame::onFighterAdd, this);
}

void FightFunnalFrame::onUnLoad() {
    UnRegisterEvent(EventDefine::COMBAT_FIGHT_ADD_ALIEN, &FightFunnalFrame::onFighterAdd, this);
    controlDataTable.clear();
}

void FightFunnalFrame::onShow() {
    shownEvents(true);
    BaseWnd::onShow();
    if (!initSkillList()) {
        // Nothing to show: the bar alone goes, its relate parent (the fighter panel) stays.
        _hideWnd();
        return;
    }
    clearSelected();
    setPageArrow();
    hideTargetFrame();
    refreshFrame();
}

void FightFunnalFrame::onHide() {
    shownEvents(false);
    BaseWnd::onHide();
    skillList.clear();
    // The timer handlers work on this bar, so they end with it. The ends are cleared as well,
    // since clock values of one fight would otherwise block slots in the next.
    for (auto& [key, id] : coolDownList)
        if (id) Timer::getInstance()->killTimer(id);
    coolDownList.clear();
    coolDownTimeList.clear();
    coolDownSpan_.clear();
    curPage = 1;
    // The picker reads this bar's background at every press: it goes with the bar.
    hideTargetFrame();
}

void FightFunnalFrame::shownEvents(bool on) {
    setHudEvents({{EventDefine::COMBAT_FIGHT_FUNNAL_POINT, &FightFunnalFrame::onFunnalPointUpdate},
                  {EventDefine::COMBAT_FIGHT_WIN, &FightFunnalFrame::onFightFinish},
                  {EventDefine::COMBAT_FIGHT_LOST, &FightFunnalFrame::onFightFinish},
                  {EventDefine::UI_HIDE, &FightFunnalFrame::onUIHide},
                  {EventDefine::COMBAT_FIGHT_SPIRIT_CD, &FightFunnalFrame::onFunnalCDUpdate}},
                 this, on);
}

// ---- events ----

void FightFunnalFrame::onFighterAdd(const Value&) { onStateActive(state_type::COMBAT_BASE_STATE); }

// onFighterAdd calls this with the combat state itself. The isVisible check matters when more
// fighters arrive: showing the bar again would run onShow, which rebuilds the list and resets the
// points.
void FightFunnalFrame::onStateActive(int stateType) {
    if (stateType != state_type::COMBAT_BASE_STATE || GAME_MODE == GAME_TOOL) return;
    if (MovieSystem::getInstance()->isPlayingMovie() || FightSystem::getInstance()->isFightVideo()) return;
    if (!isVisible()) showWnd();
}

void FightFunnalFrame::onFunnalPointUpdate(const Value& args) {
    const int64_t skillId = args["skillId"].toInteger();
    auto it = std::find(skillList.begin(), skillList.end(), skillId);
    if (it != skillList.end()) {
        // The remainder is the position within a page, so index 0 and index pageRow both give slot
        // 1. The event's cooldownTime is taken as an end on the fight clock, not as a duration.
        const int slot = static_cast<int>(it - skillList.begin()) % pageRow + 1;
        updateSkillCoolDown(slot, args["cooldownTime"].toInteger());
        curMp = args["leftPoint"].toInteger();
    }
    // Comes after the cooldown and points are stored, because updateSkillIcon judges the slots by
    // both.
    refreshFrame();
}

// Lengthens what is already running: cooling slots get a later end, and the common cooldown
// restarts with its remainder plus cdTime. With an end of 12000, a clock of 10000 and a cdTime of
// 1500, onShowSkill gets 3500. If no common cooldown runs, one of cdTime starts.
void FightFunnalFrame::onFunnalCDUpdate(const Value& args) {
    if (args["side"].toInteger() != fightSide::FIGHT_LEFT) return;
    const int64_t cdTime = args["cdTime"].toInteger();
    clearSelected();
    hideTargetFrame();
    for (int slot = 1; slot <= pageRow; ++slot)
        if (isCoolingDown(slot)) updateSkillCoolDown(slot, coolDownTimeList[slot] + cdTime);
    if (!isCoolingDown(common)) onShowSkill(cdTime);
    else onShowSkill(coolDownTimeList[common] - fightClock() + cdTime);
}

void FightFunnalFrame::onFightFinish(const Value&) {
    hideTargetFrame();
    _hideWnd();
}

// Hears the hiding of other windows too. The mark stands for the slot whose target is being
// chosen, so it goes when the picker does.
void FightFunnalFrame::onUIHide(const Value& args) {
    const BaseWnd* w = windowOf(args);
    if (w && std::string(w->classname()) == kTargetFrame) clearSelected();
}

// ---- taps ----

void FightFunnalFrame::onClickSkill(const Value& args) {
    const int slot = slotOf(args);
    if (!slot || !FightSystem::getInstance()->isShowingFight()) return;
    const int64_t skillId = skillAt(slot);
    Value row = SpiritSkillConfig(skillId);
    if (row.isNil()) return;
    const int64_t targetType = row["targetType"].toInteger();
    // A target type of 0 needs no picker. onShowSkill comes before the send, so the bar is blocked
    // without waiting for the answer.
    if (targetType == 0) {
        onShowSkill();
        sendFightSpiritSkill(FightSystem::getInstance()->getSelfFightSide(), static_cast<int>(skillId), {});
        clearSelected();
        hideTargetFrame();
        return;
    }
    // Old marks go first, so a tap on a second slot while the picker is open moves the mark
    // instead of adding one.
    clearSelected();
    if (ui::Control* mark = mElemList[slotName("skill_ready_", slot)]) mark->setVisible(true);
    if (auto* picker = WngMrg::getInstance()->getWindow<FightFunnalTargetFrame>(kTargetFrame))
        picker->showTargetList(static_cast<int>(targetType), row["Name"].toString(), skillId);
}

void FightFunnalFrame::onClickBlock(const Value& args) {
    const int slot = slotOf(args);
    if (!slot) return;
    // The common cooldown is asked first because it covers the whole bar, then the slot's own; a
    // slot blocked for another reason gets the last message.
    const char* key = isCoolingDown(common) ? "GONGGONGCD" : isCoolingDown(slot) ? "JINENGCD" : "FIGHT_SKILL_NO_RP";
    MsgSystem::getInstance()->AddTagTips(Localize_cns(key));
}

void FightFunnalFrame::onClickPage(const Value&) {
    // Pages count from 1 and wrap: on the last page, kPages % kPages + 1 gives 1.
    curPage = curPage % kPages + 1;
    setPageArrow();
    clearSelected();
    hideTargetFrame();
    refreshFrame();
}

void FightFunnalFrame::onLongDownSkill(const Value& args) {
    if (!FightSystem::getInstance()->isShowingFight()) return;
    const int slot = slotOf(args);
    if (!slot || !skillAt(slot)) return;
    WingSystem* wing = WingSystem::getInstance();
    const int64_t skillId = skillAt(slot);
    if (auto* tips = WngMrg::getInstance()->getWindow<CommonTipsFrame>("CommonTipsFrame"))
        tips->showCommonTips(wing->getSkillRefProperty(skillId, "Name").toString(),
                             wing->getSkillRefProperty(skillId, "readme").toString(),
                             mElemList[slotName("skill_", slot)]);
}

// ---- the bar ----

bool FightFunnalFrame::initSkillList() {
    skillList.clear();
    WingSystem* wing = WingSystem::getInstance();
    FightSystem* fight = FightSystem::getInstance();
    if (!wing->canWingFight()) return false;
    // The bar needs the hero's own fighter at WING_FIGHTER_POS. An empty place, a fighter of
    // another role or a replay returns false, and onShow then hides the bar.
    FightActor* own = GetFightActorByPos(fightSide::FIGHT_LEFT, WING_FIGHTER_POS);
    if (!own || fight->isFightVideo() || own->getProperty("roleId") != GetHeroProperty("id")) return false;
    // Reads entries 1 to count and skips zeros, so the list has no gaps: 11, 0, 13 becomes 11, 13.
    // Its order fixes page and slot, with up to 4 ids from the wing info ahead of up to 6 advanced
    // ones.
    auto take = [this](const Value& slots, int count) {
        for (int i = 1; i <= count; ++i)
            if (int64_t id = slots[i].toInteger()) skillList.push_back(id);
    };
    take(wing->getWingInfo()["skillList"], 4);
    take(wing->getAdvancedSkillList(), 6);
    if (skillList.empty()) return false;
    // At least 1, because updateSumPoint divides by it. The pool counts as full when the bar is
    // shown; later values come through onFunnalPointUpdate.
    maxMp = std::max<int64_t>(1, fight->getFunnalPoint());
    curMp = maxMp;
    return true;
}

void FightFunnalFrame::refreshFrame() {
    updateSumPoint();
    for (int slot = 1; slot <= pageRow; ++slot) updateSkillIcon(slot);
}

void FightFunnalFrame::updateSumPoint() {
    // Limits what is displayed and leaves curMp as it was received. 30 of 120 fills a quarter of
    // the pool.
    const int64_t shown = std::clamp<int64_t>(curMp, 0, maxMp);
    auto image = image_set::createImage(kPoolW, kPoolH);
    image_set::beginDraw(image);
    image_set::drawImageVProgress(kPoolFill, static_cast<double>(shown) / static_cast<double>(maxMp), 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(mElemList["sum_mp_bg"], *image);
    if (ui::Control* number = mElemList["sum_mp"]) number->setTitle(std::to_string(shown));
}

// The optional points stand in for curMp during this one call, which onShowSkill uses to block
// slots. A slot without a skill or without a config row is hidden instead of drawn.
void FightFunnalFrame::updateSkillIcon(int slot, std::optional<int64_t> points) {
    const int64_t skillId = skillAt(slot);
    if (!skillId) return setSlotShown(slot, false);
    Value row = SpiritSkillConfig(skillId);
    if (row.isNil()) {
        Log::Warning("FightFunnalFrame.updateSkillIcon skill %s's config is empty!", skillId);
        return setSlotShown(slot, false);
    }
    setSlotShown(slot, true);
    WingSystem* wing = WingSystem::getInstance();
    if (ui::Control* frame = mElemList[slotName("skill_aoyi_", slot)])
        frame->setVisible(wing->getSkillRefProperty(skillId, "skillType").toInteger() == opWingSkillType::senior);
    if (ui::Control* button = mElemList[slotName("skill_", slot)]) button->setImage(wing->getSkillIcon(skillId));
    const int64_t cost = row["Point"].toInteger();
    if (ui::Control* need = mElemList[slotName("need_mp", slot)]) need->setTitle(std::to_string(cost));
    const int64_t have = std::clamp<int64_t>(points.value_or(curMp), 0, maxMp);
    // A cost of 30 with 20 points covers the slot, and so does its own cooldown, the common one or
    // a fight that is ending.
    const bool castable = cost <= have && !isCoolingDown(slot) && !isCoolingDown(common) &&
                          !FightSystem::getInstance()->isFightEnding();
    setBlocked(slot, !castable);
}

void FightFunnalFrame::updateSkillCoolDown(int slot, int64_t end) {
    // Ends the old timer before its id is overwritten below. It also sets the slot's end to 0, so
    // the new end has to be written after this call.
    stopCoolDown(slot);
    setBlocked(slot, true);
    // Measured from now, so an extended cooldown starts again with a full shade.
    coolDownSpan_[slot] = end - fightClock();
    coolDownTimeList[slot] = end;
    TimerHandler tick = makeTimerHandler([slot](Object* self, double) {
        static_cast<FightFunnalFrame*>(self)->onShadeTick(slot);
    });
    coolDownList[slot] = Timer::getInstance()->setTimer(tick, this, kShadeTickMs);
}

void FightFunnalFrame::onShadeTick(int slot) {
    const int64_t end = coolDownTimeList[slot], now = fightClock();
    if (end <= now) {
        // Clears the end before updateSkillIcon runs, which would otherwise still find the slot
        // cooling and cover it again.
        stopCoolDown(slot);
        updateSkillIcon(slot);
        return;
    }
    const int64_t span = coolDownSpan_[slot];
    // With a span of 8000 and 2000 left, the shade has a quarter of its full height. A span of 0
    // or less is not divided by and keeps the shade full.
    setShadeHeight(slot, span > 0 ? kIconH * static_cast<float>(end - now) / static_cast<float>(span) : kIconH);
}

void FightFunnalFrame::onShowSkill(int64_t time) {
    if (time <= 0) return;
    stopCoolDown(common);
    // Passing 0 points covers skills with a cost above 0 right away; the common end, which would
    // also cover them, is not set until after this loop.
    for (int slot = 1; slot <= pageRow; ++slot) updateSkillIcon(slot, 0);
    coolDownTimeList[common] = fightClock() + time;
    TimerHandler done = makeTimerHandler([](Object* self, double) {
        auto* bar = static_cast<FightFunnalFrame*>(self);
        bar->stopCoolDown(common);
        bar->refreshFrame();
    });
    // This timer ends the common cooldown, not the clock reaching the stored end: isCoolingDown
    // asks just for a value other than 0, and the handler resets it before refreshing the slots.
    coolDownList[common] = Timer::getInstance()->setTimer(done, this, static_cast<double>(time));
}

// Works for a key without a timer too. The key stays in coolDownTimeList with 0, which
// isCoolingDown reads as not cooling.
void FightFunnalFrame::stopCoolDown(int key) {
    auto it = coolDownList.find(key);
    if (it != coolDownList.end()) {
        if (it->second) Timer::getInstance()->killTimer(it->second);
        coolDownList.erase(it);
    }
    coolDownTimeList[key] = 0;
}

bool FightFunnalFrame::isCoolingDown(int key) const {
    auto it = coolDownTimeList.find(key);
    return it != coolDownTimeList.end() && it->second != 0;
}

// ---- slot controls ----

void FightFunnalFrame::setSlotShown(int slot, bool shown) {
    // Showing brings back just the button and its cost; aoyi frame, shade, cover and mark depend
    // on more than the skill being there and are set elsewhere. Hiding takes them all.
    for (const char* prefix : {"skill_", "need_mp"})
        if (ui::Control* c = mElemList[slotName(prefix, slot)]) c->setVisible(shown);
    if (shown) return;
    for (const char* prefix : {"skill_aoyi_", "skill_black_", "skill_block_", "skill_ready_"})
        if (ui::Control* c = mElemList[slotName(prefix, slot)]) c->setVisible(false);
}

// The cover takes the taps and leads them to onClickBlock. Blocking again resets the shade to full
// height, which the next onShadeTick corrects for a slot that is cooling.
void FightFunnalFrame::setBlocked(int slot, bool blocked) {
    if (ui::Control* cover = mElemList[slotName("skill_block_", slot)]) cover->setVisible(blocked);
    if (ui::Control* shade = mElemList[slotName("skill_black_", slot)]) shade->setVisible(blocked);
    if (blocked) setShadeHeight(slot, kIconH);
}

void FightFunnalFrame::setShadeHeight(int slot, float height) {
    ui::Control* shade = mElemList[slotName("skill_black_", slot)];
    if (!shade) return;
    // Kept against the icon's bottom edge, so it shrinks from the top down.
    shade->setSize(kIcon, height);
    shade->setPos(slotX(slot), kSlotY + kIconH - height);
}

void FightFunnalFrame::clearSelected() {
    for (int slot = 1; slot <= pageRow; ++slot)
        if (ui::Control* mark = mElemList[slotName("skill_ready_", slot)]) mark->setVisible(false);
}

void FightFunnalFrame::setPageArrow() {
    if (ui::Control* arrow = mElemList["dir"]) arrow->setImage(kArrow[curPage == 1 ? 0 : 1]);
}

void FightFunnalFrame::hideTargetFrame() {
    // Only a picker already made: the bar also hides while the manager deletes its windows.
    if (BaseWnd* picker = WngMrg::getInstance()->findMadeWindow(kTargetFrame)) picker->hideWnd();
}

int64_t FightFunnalFrame::skillAt(int slot) const {
    // Slot 1 on page 2 gives index pageRow, the first id after a full page. Slot 0 on page 1 would
    // wrap to a huge index, but the range test comes before the list is read, and places past the
    // end of the list give 0.
    const size_t index = static_cast<size_t>(slot + pageRow * (curPage - 1) - 1);
    return slot >= 1 && slot <= pageRow && index < skillList.size() ? skillList[index] : 0;
}

int FightFunnalFrame::slotOf(const Value& args) const {
    const ui::Control* c = ui::controlOf(args["window"]);
    if (!c) return 0;
    // A control that is neither a slot's button nor its cover gives 0, which the tap handlers
    // treat as no slot.
    auto it = controlDataTable.find(c->name());
    return it == controlDataTable.end() ? 0 : it->second;
}

// Cooldown ends are set and compared on this clock, so a value stored in coolDownTimeList has to
// be on the same scale.
int64_t FightFunnalFrame::fightClock() { return FightSystem::getInstance()->getCurFightTime().second; }

}  // namespace rpg

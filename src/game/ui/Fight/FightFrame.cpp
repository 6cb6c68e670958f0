/*
 * Keeps six fighter boxes in step with the left side of the fight and turns taps on them into
 * orders. readPositions maps places to combat ids and notes whose fighter each one is; refreshBox
 * then draws a box from the live FightActor, so most battle events need just find the box and
 * redraw it. setReady writes the flag that onClickFighter checks, and taps and automatic casts
 * both pass lockBox before sendOrder. Timers and blinks call back into the panel, so onHide stops
 * them and onUnLoad deletes the blink actions.
 */
#include "game/ui/Fight/FightFrame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kPanelW = 640;
constexpr float kPanelH = 315;
constexpr float kBoxW = 290;
constexpr float kBoxH = 95;
constexpr float kIcon = 80;
constexpr float kBarX = 105;
constexpr float kBarW = 170;
constexpr float kSpotW = 12;
constexpr float kSkipW = 200;
constexpr float kSkipH = 77;

// The box of place i: the right column (towards the opponent) holds the front row 1 to 3, the left
// column the back row 4 to 6, each from top to bottom.
constexpr std::array<float, 2> kColumnX{15, 335};
constexpr std::array<float, 3> kRowY{12, 112, 212};
float boxX(int i) { return kColumnX[i <= 3 ? 1 : 0]; }
// Places 2 and 5 both give (i - 1) % 3 = 1 and share the row at 112. The last row ends at 212 + 95
// = 307, inside the 315 high panel.
float boxY(int i) { return kRowY[(i - 1) % 3]; }

// The two bars of a box: background, fill, place and height.
struct BarLook {
    const char* name;
    const char* spot;
    const char* background;
    const char* fill;
    float y;
    float h;
};
constexpr BarLook kHealthBar{"hpBar", "hpSpot", "fight_hp_bg", "fight_hp_fill", 18, 18};
constexpr BarLook kRageBar{"rpBar", "rpSpot", "fight_rp_bg", "fight_rp_fill", 46, 14};
// Compares the text rather than the pointer, so any copy of the name works. A name other than
// hpBar gets the rage bar's look.
const BarLook& barLook(const char* bar) { return std::string_view(bar) == kHealthBar.name ? kHealthBar : kRageBar; }

constexpr const char* kEmptyBox = "fight_box_empty";
constexpr const char* kSkillReady = "fight_skill_ready";
constexpr const char* kEnergyAnim = "fight_energy";

// One entry stands for its whole file in each check, so a repeated call does not load the file
// again.
void loadPanelImages() {
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.images().has("fight_box")) ui.images().loadFile("ui/fight_panel.xml");
    if (!ui.anims().has(kEnergyAnim)) ui.anims().loadFile("ui/fight_panel_anims.xml");
}

// The fraction a bar shows: value / total kept within 0 to 1; a total of 0 or less shows empty.
double fractionOf(std::pair<int64_t, int64_t> value) {
    // Returns before the division, so a fighter without a maximum does not divide by zero. 30 of
    // 120 gives 0.25, and 150 of 120 is held at 1.
    if (value.second <= 0) return 0;
    return std::clamp(static_cast<double>(value.first) / static_cast<double>(value.second), 0.0, 1.0);
}
}  // namespace

std::string FightFrame::boxName(int i) { return "fight_" + std::to_string(i); }
std::string FightFrame::partName(const char* part, int i) { return part + std::to_string(i); }

WindowDesc FightFrame::describe() {
    using T = ui::ControlType;
    std::vector<ElemInfo> controls;
    for (int i = 1; i <= PET_COUNT; ++i) {
        const std::string box = boxName(i);
        // The box is listed before its parts because they name it as their parent. The parts let
        // touches through, so a tap on the icon or a bar still reaches this button.
        controls.push_back({.index_type = T::Button, .name = box, .x = boxX(i), .y = boxY(i), .w = kBoxW, .h = kBoxH,
                            .scale_image = "fight_box", .event_name = ui::UiEvent::MouseUp,
                            .fun_index = &FightFrame::onClickFighter});
        controls.push_back({.index_type = T::ImageBox, .name = partName("icon_", i), .parent = box, .x = 8, .y = 7,
                            .w = kIcon, .h = kIcon, .touchPassThrough = true});
        controls.push_back({.index_type = T::Label, .name = partName("headFrame_", i), .parent = box, .x = 8, .y = 7,
                            .w = kIcon, .h = kIcon, .image = kEmptyBox, .touchPassThrough = true});
        controls.push_back({.index_type = T::Label, .name = partName("redFrame_", i), .parent = box, .x = 8, .y = 7,
                            .w = kIcon, .h = kIcon, .image = "fight_red_frame", .visible = false,
                            .touchPassThrough = true});
        for (const BarLook* bar : {&kHealthBar, &kRageBar}) {
            const std::string name = partName(bar->name, i);
            controls.push_back({.index_type = T::ImageBox, .name = name, .parent = box, .x = kBarX, .y = bar->y,
                                .w = kBarW, .h = bar->h, .touchPassThrough = true});
            // Hangs on the bar, so drawBar places it in the bar's own coordinates. The offset
            // centres the 18 high mark: 0 in the health bar, -2 in the 14 high rage bar, where
            // overflow lets it stick out.
            controls.push_back({.index_type = T::Label, .name = partName(bar->spot, i), .parent = name, .x = 0,
                                .y = (bar->h - 18) / 2, .w = kSpotW, .h = 18, .image = "fight_bar_spot",
                                .visible = false, .touchPassThrough = true, .overflow = true});
        }
        controls.push_back({.index_type = T::Label, .name = partName("canShowSkill", i), .parent = box, .x = 190,
                            .y = 64, .w = 90, .h = 26, .font = "ht_20_cc", .color = "white",
                            .touchPassThrough = true});
        controls.push_back({.index_type = T::AnimBox, .name = partName("energy_", i), .parent = box, .x = -10,
                            .y = -10, .w = kBoxW + 20, .h = kBoxH + 20, .anim_name = kEnergyAnim, .visible = false,
                            .touchPassThrough = true, .overflow = true});
    }
    // Has no box as parent, because refreshPanel hides the boxes in a replay while this button has
    // to stay visible.
    controls.push_back({.index_type = T::Button, .name = "skipVideo", .x = (kPanelW - kSkipW) / 2,
                        .y = (kPanelH - kSkipH) / 2, .w = kSkipW, .h = kSkipH, .titleKey = "FIGHT_VIDEO_SKIP",
                        .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .image = "fight_skip",
                        .event_name = ui::UiEvent::MouseUp, .fun_index = &FightFrame::onClickSkip,
                        .visible = false});
    return {.path = "Fight/FightFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true,
            .controls = std::move(controls)};
}

// ---- life

void FightFrame::init(Args&) { RegisterEvent(EventDefine::STATE_ACTIVE, &FightFrame::onStateActive, this); }

// A panel made at start but never loaded still holds its state registration.
void FightFrame::destory() { UnRegisterEvent(EventDefine::STATE_ACTIVE, &FightFrame::onStateActive, this); }

void FightFrame::onLoad() {
    loadPanelImages();
    ui_util::SetFrameSize(mRootFrame, kPanelW, kPanelH, 0, DESIGN_HEIGHT - kPanelH, "fight_panel_bg");
    mRootFrame->setLayer(ui::Layer::Bottom);
    // Has to run before the loop, which looks up the controls made here and hands the red frames
    // to their actions.
    createControls();
    for (int i = 1; i <= PET_COUNT; ++i) {
        if (auto* energy = elem<ui::AnimBox>(partName("energy_", i))) {
            energy->setFrameInterval(80);
            if (energy->setAnimation(kEnergyAnim)) energy->play(true);
        }
        const std::string frame = partName("redFrame_", i);
        AlphaAction* blink = AlphaAction::New(elem(frame), kBlinkMs, Value::record({{"alpha", kBlinkAlpha}}),
                                              &FightFrame::onBlinkEnd, this);
        // Keyed by the control's name, which lets onBlinkEnd get from the action's window back to
        // this entry. The map holds the action until onUnLoad deletes it.
        redFrameAction[frame] = {blink, false, frame};
    }
    // Held from load to unload, so a freeze that arrives while the panel is hidden is still
    // recorded.
    RegisterEvent(EventDefine::COMBAT_GUIDE_FREEZE, &FightFrame::onCombatGuideFreeze, this);
}

void FightFrame::onUnLoad() {
    UnRegisterEvent(EventDefine::COMBAT_GUIDE_FREEZE, &FightFrame::onCombatGuideFreeze, this);
    UnRegisterEvent(EventDefine::STATE_ACTIVE, &FightFrame::onStateActive, this);
    for (auto& [name, blink] : redFrameAction) Delete(blink.action);
    redFrameAction.clear();
}

// Starts each showing from nothing: statuses and timers left over belong to earlier combat ids, so
// they go before readPositions fills the maps again.
void FightFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::STATE_DEACTIVE, &FightFrame::onStateDeactive, this);
    fighterEvents(true);
    killAllTimers();
    fighterStatus.clear();
    readPositions();
}

void FightFrame::onHide() {
    UnRegisterEvent(EventDefine::STATE_DEACTIVE, &FightFrame::onStateDeactive, this);
    fighterEvents(false);
    killAllTimers();
    for (int i = 1; i <= PET_COUNT; ++i) stopBlink(i);
    BaseWnd::onHide();
}

void FightFrame::fighterEvents(bool on) {
    using Handler = void (FightFrame::*)(const Value&);
    // One table serves both directions, so an event added here is registered on show and released
    // on hide with the same handler.
    static const std::vector<std::pair<const char*, Handler>> events{
        {EventDefine::COMBAT_FIGHTER_ADD, &FightFrame::onFighterAdd},
        {EventDefine::COMBAT_HP_MP_UPDATE, &FightFrame::onHpMpUpdate},
        {EventDefine::COMBAT_FIGHTER_DEAD, &FightFrame::onFighterDead},
        {EventDefine::COMBAT_FIGHTER_DIEING, &FightFrame::onFighterDieing},
        {EventDefine::COMBAT_FIGHTER_BUFF_UPDATE, &FightFrame::onBuffUpdate},
        {EventDefine::COMBAT_SHOW_END, &FightFrame::onShowEnd},
    };
    for (const auto& [name, handler] : events) {
        if (on) RegisterEvent(name, handler, this);
        else UnRegisterEvent(name, handler, this);
    }
}

// ---- state and battle events

void FightFrame::onStateActive(const Value& args) {
    if (args["stateType"].toInteger() != state_type::COMBAT_BASE_STATE) return;
    if (GAME_MODE == GAME_TOOL || MovieSystem::getInstance()->isPlayingMovie()) return;
    showWnd();
}

void FightFrame::onStateDeactive(const Value& args) {
    if (args["stateType"].toInteger() == state_type::COMBAT_BASE_STATE) hideWnd();
}

// The release comes through here as well: isFreeze false resumes the actors and the fight show,
// and windowIndex 0 is an index that no box has.
void FightFrame::onCombatGuideFreeze(const Value& args) {
    state = args["isFreeze"].truthy();
    windowIndex = static_cast<int>(args["windowIndex"].toInteger());
    SceneManager::getInstance()->setActorsPause(state);
    FightSystem::getInstance()->suspendFightShow(state);
}

void FightFrame::onFighterAdd(const Value&) { readPositions(); }

void FightFrame::onHpMpUpdate(const Value& args) {
    const int64_t id = args["combatId"].toInteger();
    if (!GetFightActor(id)) return;
    // boxOf gives 0 for a fighter that is not in this panel's list, so updates for the opposing
    // side end here.
    if (int i = boxOf(id)) refreshBox(i);
}

void FightFrame::onFighterDead(const Value& args) {
    if (int i = boxOf(args["id"].toInteger())) refreshBox(i);
}

void FightFrame::onBuffUpdate(const Value& args) {
    if (int i = boxOf(args["actorId"].toInteger())) refreshBox(i);
}

// Status 0 no longer counts as the hero's own, which keeps a later refreshBox from marking the box
// ready unless isClientFighting holds.
void FightFrame::onFighterDieing(const Value& args) {
    const int64_t id = args["id"].toInteger();
    const int i = boxOf(id);
    if (!i) return;
    fighterStatus[id] = 0;
    setReady(i, false);
}

void FightFrame::onShowEnd(const Value&) {
    for (int i = 1; i <= PET_COUNT; ++i) {
        setReady(i, false);
        if (ui::Control* label = elem(partName("canShowSkill", i))) label->setVisible(false);
    }
}

// ---- taps and automatic casting

void FightFrame::onClickFighter(const Value& args) {
    const std::string name = args["name"].toString();
    int i = 0;
    // For fight_3 the underscore is at 5, so parsing starts at 6 and yields 3. Without an
    // underscore or a digit after it, i stays 0 and the range check rejects the name.
    const auto digits = name.find('_') == std::string::npos ? name.size() : name.find('_') + 1;
    std::from_chars(name.data() + digits, name.data() + name.size(), i);
    if (i < 1 || i > PET_COUNT) {
        Log::Error("FightFrame tap on %s: no such box", name);
        return;
    }
    FightSystem* fight = FightSystem::getInstance();
    if (fight->isFightSuspending() && !fight->isClientFighting()) return;
    if (state && i != windowIndex) return;
    const int64_t id = fighterAt(i);
    auto status = fighterStatus.find(id);
    if (id && status != fighterStatus.end()) {
        // The tapped name is the key that setReady writes, so a tap on the hero's own fighter ends
        // silently here while its flag is off.
        if (status->second == 1 && !controlDataTable[name]) return;
        if (status->second == -1) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("FIGHT_SKILL_NO_NOT_SELF"));
            return;
        }
    }
    if (!id || !GetFightActor(id)) return;
    if (!lockBox(i)) return;
    if (state && i == windowIndex) {
        // Sent as an event so that onCombatGuideFreeze clears state and resumes the fight, the
        // same path that set the freeze.
        FireEvent(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", false}, {"windowIndex", 0}}));
        return;
    }
    sendOrder(id);
}

void FightFrame::onClickSkip(const Value&) { FightSystem::getInstance()->forceEndFight(); }

void FightFrame::startAutoCast(int i) {
    // The handler keeps the box index and asks fighterAt at each tick, so it orders for whoever
    // holds the box by then. A tap's lock makes it skip a tick, while its own 500 ms lock has run
    // out before the next tick at 700 ms.
    mAutoShowSkillTimer[i] = Timer::getInstance()->setTimer(makeTimerHandler([i](Object* self, double) {
                                                                auto* me = static_cast<FightFrame*>(self);
                                                                if (!me->lockBox(i)) return;
                                                                me->sendOrder(me->fighterAt(i));
                                                            }),
                                                            this, kAutoCastMs);
}

// The presence of an entry in clickOnSkill is the lock. When the timer fires, killTimer ends it
// and erases the entry, which frees the box; killAllTimers frees it early.
bool FightFrame::lockBox(int i) {
    if (clickOnSkill.count(i)) return false;
    clickOnSkill[i] = Timer::getInstance()->setTimer(
        makeTimerHandler([i](Object* self, double) { static_cast<FightFrame*>(self)->killTimer(
                                                         static_cast<FightFrame*>(self)->clickOnSkill, i); }),
        this, kTapLockMs);
    return true;
}

// Erasing the entry matters as much as stopping the timer, since lockBox and refreshBox test
// whether an index is present. An index without a timer is left alone.
void FightFrame::killTimer(std::map<int, int>& timers, int i) {
    auto it = timers.find(i);
    if (it == timers.end()) return;
    Timer::getInstance()->killTimer(it->second);
    timers.erase(it);
}

void FightFrame::killAllTimers() {
    for (int i = 1; i <= PET_COUNT; ++i) {
        killTimer(mAutoShowSkillTimer, i);
        killTimer(clickOnSkill, i);
    }
}

void FightFrame::sendOrder(int64_t combatId) {
    FightSystem::getInstance()->sendFightCmd(combatId);
}

// ---- refreshes

void FightFrame::readPositions() {
    // Emptied first, so a place that has been vacated reads as 0 in fighterAt. fighterStatus is
    // not emptied here; the fighters found below have their entries written over.
    fighterList.clear();
    const Value heroId = GetHeroProperty("id");
    for (int i = 1; i <= PET_COUNT; ++i) {
        if (FightActor* f = GetFightActorByPos(fightSide::FIGHT_LEFT, i)) {
            fighterList[i] = f->getCombatId();
            const bool own = f->getProperty("roleId").toInteger() == heroId.toInteger();
            fighterStatus[f->getCombatId()] = own ? 1 : -1;
        }
        if (ui::Control* label = elem(partName("canShowSkill", i))) label->setVisible(true);
    }
    refreshPanel();
}

void FightFrame::refreshPanel() {
    const bool video = FightSystem::getInstance()->isFightVideo();
    if (ui::Control* skip = elem("skipVideo")) skip->setVisible(video);
    for (int i = 1; i <= PET_COUNT; ++i)
        if (ui::Control* box = elem(boxName(i))) box->setVisible(!video);
    for (int i = 1; i <= PET_COUNT; ++i) refreshBox(i);
}

void FightFrame::refreshBox(int i) {
    FightSystem* fight = FightSystem::getInstance();
    if (fight->isFightVideo()) return;
    // Clearing the ready state up front means that the branches for an empty, dead or not yet full
    // box need no clearing of their own.
    setReady(i, false);
    ui::Control* button = elem(boxName(i));
    const int64_t id = fighterAt(i);
    FightActor* fighter = id ? GetFightActor(id) : nullptr;
    if (!fighter || !button) {
        drawEmptyBox(i);
        return;
    }
    drawIcon(i, *fighter);
    const auto hp = fighter->getHP();
    auto rp = fighter->getRP();
    // std::clamp needs an upper bound that is not below the lower one, hence the inner max for a
    // negative total. 120 of 100 becomes 100.
    rp.first = std::clamp<int64_t>(rp.first, 0, std::max<int64_t>(rp.second, 0));
    if (!fighter->isDeadState()) {
        button->setEnabled(true);
        drawBar(i, kHealthBar.name, hp);
        drawBar(i, kRageBar.name, rp);
        const bool ownOrScripted = fighterStatus[id] == 1 || fight->isClientFighting();
        if (fighter->isRpFull() && ownOrScripted && !fight->isFightEnding()) {
            setReady(i, true);
            // Refreshes repeat while rage is full. Without the count check a second timer's id
            // would replace the first in the map, and the first could no longer be killed.
            if (fight->isAutoShowSkill() && !mAutoShowSkillTimer.count(i)) startAutoCast(i);
            FireEvent(EventDefine::COMBAT_FIGHT_RP_FULL, Value::record({{"button", Value(static_cast<Object*>(button))}}));
        } else {
            killTimer(mAutoShowSkillTimer, i);
        }
    } else {
        button->setEnabled(false);
        // Passes 0 instead of the actor's values, so a dead fighter's bars are empty whatever it
        // still reports.
        drawBar(i, kHealthBar.name, {0, hp.second});
        drawBar(i, kRageBar.name, {0, rp.second});
        // The blink stops with the frame, so a fighter brought back low on health blinks anew.
        stopBlink(i);
        killTimer(mAutoShowSkillTimer, i);
    }
    followHealth(i, hp);
}

void FightFrame::drawEmptyBox(int i) {
    if (ui::Control* frame = elem(partName("headFrame_", i))) frame->setImage(kEmptyBox);
    if (ui::Control* icon = elem(partName("icon_", i))) icon->clearDraws();
    drawBar(i, kHealthBar.name, {0, 100});
    drawBar(i, kRageBar.name, {0, 100});
    if (ui::Control* button = elem(boxName(i))) button->setEnabled(false);
}

// A pet takes its head and quality from the pet data, falling back to opPetQuality::no; anything
// else is drawn as a monster with that same fallback quality.
void FightFrame::drawIcon(int i, const FightActor& fighter) {
    const int64_t entry = fighter.getProperty("entry").toInteger();
    PetSystem* pets = PetSystem::getInstance();
    std::string head;
    int64_t quality = opPetQuality::no;
    if (fighter.getProperty("type_id").toInteger() == objectType::OBJECT_TYPE_PET) {
        head = pets->getPetIconImage(entry).first;
        quality = GetDataRow("PetConfig", entry).get("Quality").toInteger(opPetQuality::no);
    } else {
        head = pets->getMonsterIconImage(entry);
    }
    if (ui::Control* frame = elem(partName("headFrame_", i))) frame->setImage(FightPetQualityImage(quality));
    ui::Control* box = elem(partName("icon_", i));
    if (!box) return;
    auto image = image_set::createImage(kIcon, kIcon);
    // A head without art leaves the frame empty rather than naming an image the set does not hold.
    if (image_set::preLoadImage(head)) {
        const auto [w, h] = image_set::getImageSize(head);
        image_set::beginDraw(image);
        image_set::drawImage(head, (kIcon - w) / 2, (kIcon - h) / 2);
        image_set::endDraw();
    }
    // Reached without a head too, so the blank image replaces the head of an earlier fighter in
    // this box.
    image_set::setBoxImage(box, *image);
}

void FightFrame::drawBar(int i, const char* bar, std::pair<int64_t, int64_t> value) {
    const BarLook& look = barLook(bar);
    ui::Control* box = elem(partName(look.name, i));
    if (!box) return;
    const double r = fractionOf(value);
    auto image = image_set::createImageWithName(look.background);
    image_set::beginDraw(image);
    image_set::drawImage(look.background, 0, 0);
    image_set::drawImageProgress(look.fill, r, 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(box, *image);
    ui::Control* spot = elem(partName(look.spot, i));
    if (!spot) return;
    // At either end there is no edge between fill and background left to mark.
    spot->setVisible(r >= 0.01 && r <= 0.99);
    const float w = box->width();
    const float s = spot->width();
    // Centres the mark on the end of the fill but holds it back from the bar's right edge. With a
    // bar 170 wide and a mark 12 wide, 45 percent gives 76.5 - 6 = 70.5, while 99 percent would
    // give 162.3 and is held at 170 - 6 - 5 = 159.
    spot->setPos(std::min(static_cast<float>(w * r) - s / 2, w - s / 2 - 5), spot->pos().y);
}

// Changes the label's content, the energy animation and the flag for taps together. The label's
// visibility is left to readPositions and onShowEnd.
void FightFrame::setReady(int i, bool ready) {
    ui::Control* label = elem(partName("canShowSkill", i));
    if (label) {
        label->setTitle("");
        label->setImage("");
    }
    if (ready && label) {
        // The first buff with a non-empty marked text decides, and its text takes the place of the
        // ready image. With no buff list or no such buff the image is shown.
        std::string marked;
        if (const auto* buffs = BuffSystem::getInstance()->getActorBuffList(fighterAt(i)))
            for (const FightBuff& b : *buffs)
                if (marked = b.getRefProperty("marked"); !marked.empty()) break;
        if (!marked.empty()) label->setTitle(marked);
        else label->setImage(kSkillReady);
    }
    if (ui::Control* energy = elem(partName("energy_", i))) energy->setVisible(ready);
    controlDataTable[boxName(i)] = ready;
}

// Starts the blink at 10 percent and stops it above that: 80 of 1000 starts it, 150 of 1000 ends
// it. At 0 neither branch is taken, and refreshBox stops it for a dead fighter. The show flag
// keeps repeated updates from restarting a running fade.
void FightFrame::followHealth(int i, std::pair<int64_t, int64_t> hp) {
    auto it = redFrameAction.find(partName("redFrame_", i));
    if (it == redFrameAction.end()) return;
    RedFrameBlink& blink = it->second;
    ui::Control* frame = elem(blink.name);
    if (!frame) return;
    const double r = hp.second > 0 ? static_cast<double>(hp.first) / static_cast<double>(hp.second) : 0;
    if (r > 0 && r <= kLowHealth && !blink.show) {
        frame->setVisible(true);
        blink.show = true;
        blink.action->run();
    } else if (r > kLowHealth && blink.show) {
        stopBlink(i);
    }
}

void FightFrame::stopBlink(int i) {
    auto it = redFrameAction.find(partName("redFrame_", i));
    if (it == redFrameAction.end()) return;
    // Cleared before the action is stopped, so an onBlinkEnd call that follows does not run the
    // fade again.
    it->second.show = false;
    it->second.action->stop();
    if (ui::Control* frame = elem(it->second.name)) {
        // The fade may have stopped halfway, so full alpha is restored for the next blink.
        frame->setAlpha(255);
        frame->setVisible(false);
    }
}

// Turns a single fade into a blink: alpha jumps back to 255 and the action runs again for as long
// as the entry's show flag is set and the panel is visible.
void FightFrame::onBlinkEnd(Object* action) {
    auto* blink = static_cast<AlphaAction*>(action);
    ui::Control* frame = blink->window();
    if (!frame) return;
    frame->setAlpha(255);
    auto it = redFrameAction.find(frame->name());
    if (it != redFrameAction.end() && it->second.show && isVisible()) blink->run();
    else frame->setVisible(false);
}

// ---- lookups

int FightFrame::boxOf(int64_t combatId) const {
    // Places start at 1, which leaves 0 free to mean no box, so callers can test the result as a
    // condition.
    for (const auto& [i, id] : fighterList)
        if (id == combatId) return i;
    return 0;
}

int64_t FightFrame::fighterAt(int i) const {
    auto it = fighterList.find(i);
    return it == fighterList.end() ? 0 : it->second;
}

}  // namespace rpg

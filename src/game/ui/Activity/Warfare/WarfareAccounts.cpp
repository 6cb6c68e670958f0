/*
 * Shows the result of a tournament or relic fight and gives control back to the fight logic when
 * the window closes. The base hears both fight-end events, keeps the record, callback and owner of
 * the event, and shows the window if the fight kind is its own. The derived windows then paint
 * their slots from that kept record. Return runs the callback once and hides the window, and
 * hiding clears what was kept, so whatever needs the fight kind has to read it before then.
 */
#include "game/ui/Activity/Warfare/WarfareAccounts.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr const char* kAccountFont = "ht_24_lc_stroke_ublack";

// One result slot: its win mark, head frame and picture, name, level and (solo) force.
void addSlot(std::vector<ElemInfo>& c, const std::string& slot, float x, float y, bool force) {
    c.push_back({.index_type = T::ImageBox, .name = slot + "_frame", .x = x, .y = y, .w = 100, .h = 100,
                 .touchPassThrough = true});
    // The picture is placed relative to its parent frame: 92 wide and set in by 4, it leaves a
    // border of 4 on each side of the 100 wide frame.
    c.push_back({.index_type = T::ImageBox, .name = slot + "_head", .parent = slot + "_frame", .x = 4, .y = 4, .w = 92,
                 .h = 92, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = slot + "_name", .x = x + 110, .y = y + 5, .w = 170, .h = 30,
                 .title = "", .font = kAccountFont, .color = "white", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = slot + "_level", .x = x + 110, .y = y + 37, .w = 170, .h = 30,
                 .title = "", .font = kAccountFont, .color = "lime", .touchPassThrough = true});
    // paintSlot knows nothing of this label, so a window that asks for it has to fill it itself,
    // as the solo result does.
    if (force)
        c.push_back({.index_type = T::Label, .name = slot + "_force", .x = x + 110, .y = y + 69, .w = 250, .h = 30,
                     .title = "", .font = kAccountFont, .color = "gold", .touchPassThrough = true});
}

// The name must be a slot or side name followed by "_mark", since the refresh code finds the image
// by that spelling.
ElemInfo mark(const char* name, float x, float y) {
    return {.index_type = T::ImageBox, .name = name, .x = x, .y = y, .w = 70, .h = 70, .touchPassThrough = true};
}

ElemInfo versus(float x, float y) {
    return {.index_type = T::Label, .name = "vs", .x = x, .y = y, .w = 100, .h = 60, .title = "VS",
            .font = "ht_40_cc_stroke_ublack", .color = "gold", .touchPassThrough = true};
}

void accountTip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }
}  // namespace

// ---- the family

void TournamentAccountFrame::init(Args&) { listen(true); }
void TournamentAccountFrame::destory() { listen(false); }

void TournamentAccountFrame::listen(bool on) {
    // A repeated init or destory changes nothing, so the handler is registered at most once per
    // event and onCombatWin does not run twice for one fight.
    if (on == listening_) return;
    listening_ = on;
    // Win and loss go to the same handler; who won is worked out later from the record, not from
    // which event came.
    for (const char* e : {EventDefine::COMBAT_FIGHT_WIN, EventDefine::COMBAT_FIGHT_LOST}) {
        if (on) RegisterEvent(e, &TournamentAccountFrame::onCombatWin, this);
        else UnRegisterEvent(e, &TournamentAccountFrame::onCombatWin, this);
    }
}

void TournamentAccountFrame::onLoad() {
    // The win marks and the empty slot's frame.
    ui::UiSystem& ui = ui::UiSystem::get();
    // One image name stands for its whole sheet: if it is already known, the file is not loaded
    // again.
    if (!ui.images().has("sheng")) ui.images().loadFile("ui/fight_pk.xml");
    if (!ui.images().has("kuang_1")) ui.images().loadFile("ui/kit.xml");
    // This assigns mElemList as a whole, so entries put in earlier would be lost; the lookups and
    // createControls have to follow it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &TournamentAccountFrame::onReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    setTitle("WARFARE_BISAIJIEGUO");
    createControls();
}

void TournamentAccountFrame::onUnLoad() {}

void TournamentAccountFrame::onCombatWin(const Value& args) {
    const int64_t kind = args.get("param").get("fightType").toInteger();
    // Runs ahead of the visibility test, so a kind that only wants a tip gets it even while
    // another fight's result is on screen.
    noteKind(kind);
    // A shown result keeps its own fight's record and callback against another kind's.
    if (isVisible() && !serves(kind)) return;
    // The record has to be in place before showWnd, because onShow paints from param.
    param = args.get("param");
    callBack = args.get("callBack");
    obj = args.get("obj");
    if (serves(kind)) showWnd();
}

void TournamentAccountFrame::onReturn(const Value&) {
    if (callBack.isFunction() && !obj.isNil()) {
        // Comes before the callback because it reads the fight kind from param, which a hide
        // during the callback would clear.
        beforeCallback();
        // The continuation runs once: a hide during it finds nothing kept.
        Value fn = callBack, owner = obj;
        // param is left alone here: the onHide reached through hideWnd still reads the fight kind
        // from it to choose its queries.
        callBack = obj = Value();
        fn({owner});
    }
    hideWnd();
}

void TournamentAccountFrame::clearKept() { param = callBack = obj = Value(); }

void TournamentAccountFrame::setTitle(const char* key) {
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns(key));
}

void TournamentAccountFrame::paintSlotImages(const std::string& slot, const std::string& icon, const std::string& frame) {
    if (ui::Control* c = mElemList[slot + "_head"]) c->setImage(icon);
    if (ui::Control* c = mElemList[slot + "_frame"]) c->setImage(frame);
}

// Fills one member slot. A nil head gives no picture and the empty frame, and a nil level gives an
// empty label rather than "Lv " with nothing after it. An empty winMark leaves the mark untouched,
// which the team window relies on, as it has one mark per side and none per slot.
void TournamentAccountFrame::paintSlot(const std::string& slot, const std::string& winMark, const Value& head,
                                       const std::string& name, const Value& level) {
    if (head.isNil()) paintSlotImages(slot, "", "kuang_1");
    else {
        const auto [icon, frame] = PetSystem::getInstance()->getPetIconImage(head.toInteger());
        paintSlotImages(slot, icon, frame);
    }
    if (ui::Control* c = mElemList[slot + "_name"]) c->setTitle(name);
    if (ui::Control* c = mElemList[slot + "_level"]) c->setTitle(level.isNil() ? "" : "Lv " + level.toString());
    if (!winMark.empty())
        if (ui::Control* c = mElemList[slot + "_mark"]) c->setImage(winMark);
}

// ---- the solo result

WindowDesc WarfareAccountFrame::describe() {
    // The slot names "top" and "bottom" are the ones refreshFrame paints; the two lists have to
    // agree, since a control that is not found is silently skipped.
    std::vector<ElemInfo> c = {mark("top_mark", 40, 200), mark("bottom_mark", 40, 520), versus(270, 410)};
    addSlot(c, "top", 130, 180, true);
    addSlot(c, "bottom", 130, 500, true);
    return {.path = "Activity/Warfare/WarfareAccountFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .init = true,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

bool WarfareAccountFrame::serves(int64_t kind) const { return kind == opFightType::FIGHT_TYPE_WUDOU; }

void WarfareAccountFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refreshFrame();
}

void WarfareAccountFrame::refreshFrame() {
    // Without a table an empty one stands in, so the lookups below find nothing and the slots are
    // painted blank.
    const Value list = param.get("wudouList").isTable() ? param.get("wudouList") : Value::table();
    // The list is flat, five values per entrant: id, name, head, level, force. The first entrant
    // is the winner, so finding the hero's id at 1 means both that his data starts there and that
    // he won. The nil test keeps a missing id from matching a missing hero property.
    const bool heroFirst = !list.get(1).isNil() && GetHeroProperty("id") == list.get(1);
    const auto side = [&](const char* slot, int first, bool won) {
        const Value head = list.get(first + 2);
        paintSlot(slot, won ? "sheng" : "bai", head, tournamentText(list.get(first + 1)), list.get(first + 3));
        if (ui::Control* c = mElemList[std::string(slot) + "_force"])
            c->setTitle(list.get(first + 4).isNil()
                            ? ""
                            : format(Localize_cns("FIGHT_CAMPAIGN_ZHANLI"), list.get(first + 4).toInteger()));
    };
    // If the hero lost, top starts at 6: name at 7, head at 8, level at 9, force at 10, with the
    // losing mark, and bottom starts at 1 with the winning one.
    side("top", heroFirst ? 1 : 6, heroFirst);
    side("bottom", heroFirst ? 6 : 1, !heroFirst);
}

void WarfareAccountFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    // Read before clearKept, which empties param and the fight kind with it.
    const int64_t kind = fightType();
    clearKept();
    if (kind == opFightType::FIGHT_TYPE_WUDOU) {
        sendTournamentQuery(opCodes::C2G_WUDOU_GET_PREPARE);
        // The server-wide and team tournaments are asked about only if their activity exists and
        // is running; the plain query above goes out regardless.
        auto* global = GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare);
        if (global && global->isStart()) sendTournamentQuery(opCodes::C2G_WUDOUSERVER_GET_PREPARE);
        auto* team = GetActivityAs<WarfareActivity>(ActivityDefine::TeamWarfare);
        if (team && team->isStart()) sendTournamentQuery(opCodes::C2G_WUDOUTEAM_GET_PREPARE);
    }
    BaseWnd::onHide();
}

// ---- the team and relic result

WindowDesc WarfareTeamAccountFrame::describe() {
    std::vector<ElemInfo> c = {mark("left_mark", 20, 120), mark("right_mark", 550, 120), versus(270, 400)};
    for (int m = 1; m <= 3; ++m) {
        // Rows start at 200, 400 and 600, and the slots are named "left1" to "left3" and "right1"
        // to "right3", as the refresh methods expect.
        const float y = 200 + static_cast<float>(m - 1) * 200;
        addSlot(c, "left" + std::to_string(m), 20, y, false);
        addSlot(c, "right" + std::to_string(m), 340, y, false);
    }
    return {.path = "Activity/Warfare/WarfareTeamAccountFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .init = true,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

bool WarfareTeamAccountFrame::serves(int64_t kind) const {
    return kind == opFightType::FIGHT_TYPE_WUDOUTEAM || kind == opFightType::FIGHT_TYPE_RELIC;
}

void WarfareTeamAccountFrame::noteKind(int64_t kind) {
    // serves refuses this kind, so the tip is all the player sees of it here.
    if (kind == opFightType::FIGHT_TYPE_MINIRELICMINE) accountTip("REILC_TEAM_CONTENT10");
}

void WarfareTeamAccountFrame::beforeCallback() {
    if (fightType() == opFightType::FIGHT_TYPE_WUDOUTEAM) sendTournamentQuery(opCodes::C2G_WUDOUTEAM_QUERY_HPRP);
}

void WarfareTeamAccountFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // The relic result leaves here and so never starts the auto-close timer.
    if (fightType() == opFightType::FIGHT_TYPE_RELIC) return refreshRelicFrame();
    refreshTeamFrame();
    // Only a team member who is not the captain has the window closed for him. The test of the
    // timer id keeps a second onShow from starting another timer while one is pending.
    if (HeroIsInTeam() && !HeroIsCaption() && !autoCloseTimer)
        autoCloseTimer =
            Timer::getInstance()->setTimer(TimerHandler(&WarfareTeamAccountFrame::onAutoClose), this, kAutoCloseMs);
}

void WarfareTeamAccountFrame::onAutoClose(double) {
    // The timer is killed and its id zeroed before onReturn, so the onHide that follows finds no
    // id to kill a second time.
    Timer::getInstance()->killTimer(autoCloseTimer);
    autoCloseTimer = 0;
    onReturn(Value());
}

void WarfareTeamAccountFrame::refreshTeamFrame() {
    // Set on each refresh, because the same window may last have carried the relic title.
    setTitle("WARFARE_BISAIJIEGUO");
    const Value list = param.get("wudouTeamList").isTable() ? param.get("wudouTeamList") : Value::table();
    const Value hero = GetHeroProperty("name");
    bool heroFirst = false;
    // Members take three values each (name, head, level), so the first team's names sit at 1, 4
    // and 7. As in the solo list, the team that comes first is the winner. The record has no ids
    // here, so the hero is found by name.
    for (int i : {1, 4, 7})
        if (!list.get(i).isNil() && list.get(i) == hero) heroFirst = true;
    const auto column = [&](const char* side, int team, bool won) {
        if (ui::Control* c = mElemList[std::string(side) + "_mark"]) c->setImage(won ? "sheng" : "bai");
        for (int m = 1; m <= 3; ++m) {
            // Each team takes nine values. Team 2, member 3 gives 9 + 6 + 1 = 16: the name at 16,
            // the head at 17 and the level at 18.
            const int at = 9 * (team - 1) + 3 * (m - 1) + 1;
            paintSlot(side + std::to_string(m), "", list.get(at + 1), tournamentText(list.get(at)), list.get(at + 2));
        }
    };
    column("left", heroFirst ? 1 : 2, heroFirst);
    column("right", heroFirst ? 2 : 1, !heroFirst);
}

void WarfareTeamAccountFrame::refreshRelicFrame() {
    setTitle("REILC_TEAM_CONTENT9");
    const Value info = param.get("relicFightInfo").isTable() ? param.get("relicFightInfo") : Value::table();
    // Here the record names the winner itself, so the order of the teams says nothing about who
    // won.
    const bool leftWin = info.get("leftWin").truthy();
    if (ui::Control* c = mElemList["left_mark"]) c->setImage(leftWin ? "sheng" : "bai");
    if (ui::Control* c = mElemList["right_mark"]) c->setImage(leftWin ? "bai" : "sheng");
    const auto column = [&](const char* side, const Value& members) {
        for (int m = 1; m <= 3; ++m) {
            const Value e = members.isTable() ? members.get(m) : Value();
            // A member is a table with the name at 2, the level at 3 and the head at 4. An entry
            // that is no table blanks its slot, so a smaller team leaves nothing behind from an
            // earlier fight.
            if (e.isTable()) paintSlot(side + std::to_string(m), "", e.get(4), tournamentText(e.get(2)), e.get(3));
            else paintSlot(side + std::to_string(m), "", Value(), "", Value());
        }
    };
    column("left", info.get("leftTeam"));
    if (info.get("isPvP").truthy()) return column("right", info.get("rightTeam"));
    // Blanks all three right slots first; the monster is then written over the first, so this
    // order must stay.
    column("right", Value());
    // A monster holds the mine: its picture in the first slot, no level.
    auto* relic = GetActivityAs<RelicActivity>(ActivityDefine::Relic);
    // Without the relic activity both names are empty, and the slot shows no picture and no frame.
    const auto [icon, frame] = relic ? relic->getOneImageName() : std::pair<std::string, std::string>{};
    paintSlotImages("right1", icon, frame);
    if (ui::Control* c = mElemList["right1_name"]) c->setTitle(Localize_cns("MY_RELIC_TEXT9"));
}

void WarfareTeamAccountFrame::onHide() {
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    clearKept();
    // Covers a close by hand before the time is up, which would otherwise leave the timer to fire
    // on a hidden window.
    if (autoCloseTimer) Timer::getInstance()->killTimer(autoCloseTimer);
    autoCloseTimer = 0;
    BaseWnd::onHide();
}

}  // namespace rpg

/*
 * Runs the tournament waiting rooms, where the hero's side and its opponent are shown before a
 * match and the formation is made ready. The base room builds the heads, repaints them from the
 * activity's stage and prepare info, and runs the countdown. The solo and team rooms supply the
 * activity and their own way to get ready. Calls from the layer arrive by name and may come before
 * the room is loaded or during a fight, so they look up the activity themselves and wait for the
 * fight to end. Each refresh also checks whether the hero is still in the contest and leaves if
 * not.
 */
#include "game/ui/Activity/Warfare/WarfareHouses.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Team/TeamMemberFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kHeadY = 300, kHeadStep = 150, kLeftX = 60, kRightX = 474;

// The solo record has plain field names and the team record numbered ones: "targetBody" with one
// side, "targetBody2" for the second member of three.
Value numbered(const Value& record, const char* field, int n, int sides) {
    return record.get(sides == 1 ? std::string(field) : std::string(field) + std::to_string(n));
}
}  // namespace

// The earlier rounds share one text with a number put in, so MATCH5 is titled with 8, while the
// last two have texts of their own. An unknown round gives an empty title.
std::string roomRoundTitle(int64_t matchRound) {
    switch (matchRound) {
        case MATCH_ROUND::MATCH7: return format(Localize_cns("WARFARE_ZHENGJUECHU"), 32);
        case MATCH_ROUND::MATCH6: return format(Localize_cns("WARFARE_ZHENGJUECHU"), 16);
        case MATCH_ROUND::MATCH5: return format(Localize_cns("WARFARE_ZHENGJUECHU"), 8);
        case MATCH_ROUND::MATCH4: return format(Localize_cns("WARFARE_ZHENGJUECHU"), 4);
        case MATCH_ROUND::MATCH3: return Localize_cns("WARFARE_BANJUESAI");
        case MATCH_ROUND::MATCH2: return Localize_cns("WARFARE_JUESAI");
        default: return "";
    }
}

// Solo gives "left_icon", a team's second member "left_icon2". The box, its button, the stamp and
// the caption all build on this name, so creation and refresh must both go through here.
std::string TournamentRoomFrame::headName(const char* side, int n) const {
    return std::string(side) + "_icon" + (sides() == 1 ? "" : std::to_string(n));
}

// The number stands before the suffix here, unlike in headName: "left_name" for solo, "left2_name"
// for a team.
std::string TournamentRoomFrame::plateName(const char* side, int n) const {
    return std::string(side) + (sides() == 1 ? "" : std::to_string(n)) + "_name";
}

// Lists the filled slots only, each with its position counted from 1. An array of 0, 7, 0, 9
// becomes slot 2 with entry 7 and slot 4 with entry 9, so gaps in the formation survive. The queue
// is cleared first and may be reused.
void packTournamentQueue(std::vector<TournamentQueueSlot>& queue, const PetArray& array) {
    queue.clear();
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] != 0) queue.push_back({.slot = static_cast<int32_t>(i + 1), .entry = static_cast<int32_t>(array[i])});
}

// ---- life

void TournamentRoomFrame::onLoad() {
    // May come back null; refreshFrame does nothing in that case.
    activity = GetActivityAs<WarfareActivity>(activityId());
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "");
    ui_util::CreateNormalImagePtr(mRootFrame, "wuDouHui_03");
    mRootFrame->setLayer(ui::Layer::Top);
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "title", .x = 70, .y = 120, .w = 500, .h = 60, .title = "",
         .font = "ht_36_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = "vs", .x = 270, .y = kHeadY + 20, .w = 100, .h = 60, .title = "VS",
         .font = "ht_40_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = "myWin", .x = 220, .y = kHeadY + 100, .w = 80, .h = 50, .title = "",
         .font = "ht_36_cc_stroke_ublack", .color = "white", .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = "colon", .x = 300, .y = kHeadY + 100, .w = 40, .h = 50, .title = ":",
         .font = "ht_36_cc_stroke_ublack", .color = "white", .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = "emWin", .x = 340, .y = kHeadY + 100, .w = 80, .h = 50, .title = "",
         .font = "ht_36_cc_stroke_ublack", .color = "white", .visible = false, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "tips_rd", .x = 40, .y = 700, .w = 560, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "ready", .x = 220, .y = 800, .w = 200, .h = 70,
         .titleKey = "WARFARE_ZHANDOUZHUNBEI", .font = "ht_24_cc_stroke_ublack", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &TournamentRoomFrame::onClickReady},
    };
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    if (auto* tips = elem<ui::RichDisplayer>("tips_rd")) tips->setDisplayFlags(ui::TEXT_HCENTER);
    for (const char* side : {"left", "right"})
        for (int n = 1; n <= sides(); ++n) {
            // The side is told by its first letter. Heads stand at y 300, 450 and 600 in a team
            // room and only at 300 in a solo one.
            const float x = side[0] == 'l' ? kLeftX : kRightX;
            const float y = kHeadY + static_cast<float>(n - 1) * kHeadStep;
            const std::string head = headName(side, n);
            UIPetIconBox* box = UIPetIconBox::New(this, head, ui::Rect::xywh(x, y, kHead, kHead), true);
            box->createIconImageBox(mRootFrame, mElemList);
            // The button exists only once createIconImageBox has filled mElemList, so the
            // subscription has to come after it.
            if (ui::Control* btn = mElemList[head + "_btn"])
                ui_util::SubscribeEvent(btn, E::MouseUp, &TournamentRoomFrame::onClickIcon, this);
            // setHead and emptyHead use these entries without a check, so a box must be stored for
            // each name they can ask for. The room owns the boxes until onUnLoad deletes them.
            heads_[head] = box;
            ui_util::CreateElem(
                {{.index_type = T::Label, .name = plateName(side, n), .x = x - 20, .y = y + kHead + 2, .w = kHead + 40,
                  .h = 30, .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
                 {.index_type = T::Label, .name = head + "_ready", .x = x + 56, .y = y - 10, .w = 60, .h = 60,
                  .image = "zhunBei", .visible = false, .touchPassThrough = true},
                 {.index_type = T::Label, .name = head + "_not_appear", .x = x, .y = y + 38, .w = kHead, .h = 30,
                  .titleKey = "WARFARE_WEIDAOWEI", .font = "ht_20_cc_stroke_ublack", .color = "white",
                  .visible = false, .touchPassThrough = true}},
                mRootFrame, mElemList, this);
        }
    chat_ = UIChatViewer::New(this, mRootFrame, mElemList, 5, 880);
}

void TournamentRoomFrame::onUnLoad() {
    // The boxes are deleted before the map is cleared, as the map holds the only pointers to them
    // kept here.
    for (auto& [name, box] : heads_) Delete(box);
    heads_.clear();
    if (chat_) Delete(chat_);
    chat_ = nullptr;
}

void TournamentRoomFrame::onShow() {
    BaseWnd::onShow();
    // Stage changes are heard only while the room is shown; onHide takes the handler off again.
    RegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &TournamentRoomFrame::onWarfareStageUpdate, this);
    mRootFrame->setVisible(true);
    if (chat_) chat_->setVisible(true);
    // Comes last because a refresh can end in leave, which must find the room fully shown.
    refreshFrame();
}

void TournamentRoomFrame::onHide() {
    UnRegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &TournamentRoomFrame::onWarfareStageUpdate, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    if (chat_) chat_->setVisible(false);
    // Without this the ticks would go on rewriting the text of a hidden room.
    stopCountdown();
    BaseWnd::onHide();
}

// The three operations named here are answered with true; any other goes on to the base window.
Value TournamentRoomFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateWnd") updateWnd();
    else if (operation == "onHeroPrepare") onHeroPrepare();
    else if (operation == "refreshFrame") refreshFrame();
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

// ---- refresh

void TournamentRoomFrame::setHead(const char* side, int n, const Value& body, const Value& level,
                                  const std::string& name) {
    const std::string head = headName(side, n);
    heads_[head]->setPetIcon(PetLook{body.toInteger(), static_cast<int>(level.toInteger())}, PetIconType::PLAYER);
    if (ui::Control* plate = mElemList[plateName(side, n)]) plate->setTitle(name);
    // Ties the head's button to the player's name, which is how onClickIcon knows whose info to
    // open.
    controlDataTable[head + "_btn"] = name;
}

// Only the opponent's side can be empty, so the side is fixed to "right". The ready stamp has to
// go too, since an opponent who has left may have been stamped by an earlier refresh.
void TournamentRoomFrame::emptyHead(int n) {
    const std::string head = headName("right", n);
    heads_[head]->emptyIcon();
    if (ui::Control* plate = mElemList[plateName("right", n)]) plate->setTitle("");
    if (ui::Control* stamp = mElemList[head + "_ready"]) stamp->setVisible(false);
    if (ui::Control* caption = mElemList[head + "_not_appear"]) caption->setVisible(true);
}

void TournamentRoomFrame::setEntrantStamps() {
    // Only an answer of false counts as not ready.
    const Value ready = activity ? activity->isReadyToFight() : Value();
    // A nil answer, as when there is no activity, therefore shows the stamps.
    const bool shown = !(ready.isBool() && !ready.asBool());
    for (int n = 1; n <= sides(); ++n)
        if (ui::Control* stamp = mElemList[headName("left", n) + "_ready"]) stamp->setVisible(shown);
}

void TournamentRoomFrame::refreshFrame() {
    // The layer can ask for a refresh before the controls and head boxes are made, and setHead
    // would then have no box to paint.
    if (!mbLoad || !activity) return;
    const Value stage = activity->getStage();
    const Value info = activity->getPrepareInfo();
    if (info.isNil() || activity->isFailWar() || !activity->isOnWarStage()) return leave();
    // Names from the last refresh are dropped first, so a click on a head that is now empty finds
    // no entry and opens nothing.
    controlDataTable.clear();
    const int64_t round = stage.get("matchRound").toInteger();
    if (ui::Control* title = mElemList["title"]) title->setTitle(roomRoundTitle(round));
    // A solo room takes the left head from the hero's own properties; a team room needs all three
    // members and reads "myBody1" to "myBody3" and the like from the prepare info.
    if (sides() == 1) {
        setHead("left", 1, GetHeroProperty("body"), GetHeroProperty("level"), tournamentText(GetHeroProperty("name")));
    } else {
        for (int n = 1; n <= 3; ++n)
            setHead("left", n, numbered(info, "myBody", n, 3), numbered(info, "myLevel", n, 3),
                    tournamentText(numbered(info, "myName", n, 3)));
    }
    // Hidden on every refresh and shown again further down only if there is a score, so an old one
    // does not stay beside a new opponent.
    for (const char* score : {"myWin", "colon", "emWin"})
        if (ui::Control* c = mElemList[score]) c->setVisible(false);

    if (info.get("isWait").toInteger() == 1) {
        const int64_t left = info.get("leftTime").toInteger();
        // Written at once, because the first tick comes only after a full timer interval.
        updateRdTime(left);
        startCountdown(left);
    } else {
        // A countdown left from an earlier refresh would write over the waiting text.
        stopCountdown();
        if (auto* tips = elem<ui::RichDisplayer>("tips_rd")) {
            tips->clear();
            tips->addText(XmlConverter::parseText(Localize_cns("WARFARE_DENGDAIZHUNBEI")));
        }
    }

    // Without a positive target id there is no opponent yet, and the right side is emptied
    // instead.
    if (info.get("targetId").toInteger() > 0) {
        const Value ready = info.get("targetReady");
        // Solo: 0 is ready; teams: any mark but false is.
        const bool stamped = sides() == 1 ? (!ready.isNil() && ready.toInteger() == 0)
                                          : (!ready.isNil() && !(ready.isBool() && !ready.asBool()));
        for (int n = 1; n <= sides(); ++n) {
            setHead("right", n, numbered(info, "targetBody", n, sides()), numbered(info, "targetLevel", n, sides()),
                    tournamentText(numbered(info, "targetName", n, sides())));
            const std::string head = headName("right", n);
            if (ui::Control* stamp = mElemList[head + "_ready"]) stamp->setVisible(stamped);
            if (ui::Control* caption = mElemList[head + "_not_appear"]) caption->setVisible(false);
        }
        const int64_t mine = info.get("myWinCount").toInteger(), theirs = info.get("emWinCount").toInteger();
        // At 0 : 0 the score stays hidden; from the first win by either side, such as 1 : 0, all
        // three labels appear.
        if (mine != 0 || theirs != 0) {
            for (const char* score : {"myWin", "colon", "emWin"})
                if (ui::Control* c = mElemList[score]) c->setVisible(true);
            mElemList["myWin"]->setTitle(std::to_string(mine));
            mElemList["emWin"]->setTitle(std::to_string(theirs));
        }
    } else {
        for (int n = 1; n <= sides(); ++n) emptyHead(n);
    }
    setEntrantStamps();
}

// Touches only the hero's side; the opponent's stamps change with the next full refresh.
void TournamentRoomFrame::onHeroPrepare() {
    if (isVisible()) setEntrantStamps();
}

// ---- the countdown

void TournamentRoomFrame::updateRdTime(int64_t leftTime) {
    auto* tips = elem<ui::RichDisplayer>("tips_rd");
    if (!tips || !activity) return;
    tips->clear();
    tips->addText(XmlConverter::parseText(Localize_cns("WARFARE_CHAOSHIJINGGAO")));
    tips->addText(XmlConverter::parseText(
        format(Localize_cns("WARFARE_DAOJISHI1"), tournamentClock(leftTime),
               roundStrOf(activity->getStage().get("matchRound").toInteger()))));
    tips->scrollToLastRow();
}

void TournamentRoomFrame::startCountdown(int64_t maxTime) {
    // A refresh can come while a countdown is running; stopping the old one first keeps two timers
    // from writing the same text.
    stopCountdown();
    maxTime_ = maxTime;
    curTime_ = 0;
    timeTickAction = Timer::getInstance()->setTimer(TimerHandler(&TournamentRoomFrame::onTick), this, kTickMs, false);
}

void TournamentRoomFrame::onTick(double elapsedMs) {
    // The timer reports milliseconds and maxTime_ is in seconds, hence the division.
    curTime_ += elapsedMs / 1000;
    // Stops only once the time is passed: with 30 seconds given, 30.0 still takes the normal path
    // and shows 0, and the next tick ends the countdown.
    if (curTime_ > static_cast<double>(maxTime_)) {
        updateRdTime(0);
        stopCountdown();
        return;
    }
    // Rounded down to whole seconds: 30 given and 0.5 elapsed leaves 29.5, shown as 29.
    updateRdTime(static_cast<int64_t>(std::floor(static_cast<double>(maxTime_) - curTime_)));
}

// Can be called with no timer running; the zeroed id tells the next call that there is nothing to
// kill.
void TournamentRoomFrame::stopCountdown() {
    if (timeTickAction) Timer::getInstance()->killTimer(timeTickAction);
    timeTickAction = 0;
}

// ---- the layer's calls

void TournamentRoomFrame::updateWnd() {
    // The layer calls it before the room's first load.
    if (!activity) activity = GetActivityAs<WarfareActivity>(activityId());
    FightSystem* fight = FightSystem::getInstance();
    if (fight->isFight()) {
        // During a fight the work is put off to its end. _updateWnd then looks at the stage
        // afresh, so a hero knocked out by that very fight is sent away instead of being shown the
        // room.
        fight->addEndFightHandler(
            [](Object* self, const Value&) { static_cast<TournamentRoomFrame*>(self)->_updateWnd(); }, this);
        return;
    }
    _updateWnd();
}

void TournamentRoomFrame::_updateWnd() {
    if (!activity) activity = GetActivityAs<WarfareActivity>(activityId());
    if (!activity) return;
    // Tested ahead of everything else, so a hero who is out gets the tip and leaves even if the
    // room is hidden or the opening window is up.
    if (activity->isFailWar() || !activity->isOnWarStage()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("WARFARE_YIBEITAOTAI"));
        leave();
        return;
    }
    // While the opening window is on screen the room neither appears nor refreshes.
    if (BaseWnd* gate = WngMrg::getInstance()->getWindow("WarfareOpenFrame"); gate && gate->isVisible()) return;
    // showWnd leads to a refresh through onShow, so only a room that is already visible needs the
    // direct call.
    if (!isVisible()) showWnd();
    else refreshFrame();
}

void TournamentRoomFrame::onWarfareStageUpdate(const Value&) {
    // The room belongs to this one stage; a change to any other closes it.
    if (activity && activity->getStage().get("stage").toInteger() != WUDOU_STAGE::BISAI) leave();
}

void TournamentRoomFrame::onClickIcon(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head) return;
    const auto it = controlDataTable.find(head->name());
    // Heads without a player have no entry, so a click on one does nothing.
    if (it == controlDataTable.end()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void TournamentRoomFrame::onClickReady(const Value&) { readyFormation(); }

// ---- the solo room

WindowDesc WarfareHouseFrame::describe() {
    return {.path = "Activity/Warfare/WarfareHouseFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const char* WarfareHouseFrame::activityId() const { return ActivityDefine::Warfare; }

void WarfareHouseFrame::readyFormation() {
    // In this waiting state there is no formation to set, so the button has no effect.
    if (!activity || activity->getWarState() == WAR_WAITTING_STATE::DENGDAI) return;
    const Value queue = activity->getWarfareQueue();
    PetArray slots(PET_COUNT, 0);
    // The queue counts its slots from 1 and the array from 0; packTournamentQueue turns the
    // positions back when the result is sent.
    for (int i = 1; i <= PET_COUNT; ++i) slots[static_cast<size_t>(i - 1)] = queue.get(i).toInteger();
    // The plain function callbacks get the window back as self and cast it, so the object passed
    // here must be this room. One sends the finished formation, the other is asked whether a pet
    // may be used.
    embattle::showWithArray(
        slots, this,
        [](Object* self, int type, PetArray list) { static_cast<WarfareHouseFrame*>(self)->sendPrepareQueue(type, list); },
        {}, [](Object* self, int64_t entry) { return static_cast<WarfareHouseFrame*>(self)->isPetFightAble(entry); },
        Localize_cns("WARFARE_BUZHENTISHI"));
}

void WarfareHouseFrame::sendPrepareQueue(int, const PetArray& array) {
    std::vector<TournamentQueueSlot> queue;
    packTournamentQueue(queue, array);
    sendTournamentReady(opCodes::C2G_WUDOU_SET_READY, queue);
}

Value WarfareHouseFrame::isPetFightAble(int64_t entryId) const {
    // With no activity to ask, the pet counts as both visible and usable.
    return activity ? activity->petFightState(entryId) : Value::record({{"visible", true}, {"enable", true}});
}

// ---- the team room

WindowDesc WarfareTeamHouseFrame::describe() {
    return {.path = "Activity/Warfare/WarfareTeamHouseFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const char* WarfareTeamHouseFrame::activityId() const { return ActivityDefine::TeamWarfare; }

// Leaving the team room ends the whole team activity as well as hiding the window. The base
// reaches this from a refresh, from an update and from a change of stage.
void WarfareTeamHouseFrame::leave() {
    StopActivity(ActivityDefine::TeamWarfare);
    hideWnd();
}

namespace {
void sendTeamNotice(int value) {
    sendTeamMemberNotice(ConfigTeamStatus::ACTIVITY_TEAMWARFARE, value);
}
}  // namespace

void WarfareTeamHouseFrame::readyFormation() {
    auto* team = GetActivityAs<TeamWarfareActivity>(ActivityDefine::TeamWarfare);
    auto* members = WngMrg::getInstance()->getWindow<TeamMemberFrame>("TeamMemberFrame");
    if (!team || !members) return;
    // The two callbacks have different owners: the pet limit is asked of the activity, the ready
    // call goes to this room. Each casts to its own owner's type, so the objects must not be
    // swapped.
    members->setWindowType(
        4, [](Object* owner, int64_t entry) { return static_cast<TeamWarfareActivity*>(owner)->onTeamPetLimit(entry); },
        team, [](Object* self) { return static_cast<WarfareTeamHouseFrame*>(self)->sendPrepareQueue(); }, this);
    // Only the captain tells the team that forming up has begun; for other members the window just
    // opens.
    if (HeroIsCaption()) sendTeamNotice(1);
    members->showWnd();
}

// Unlike the solo room's, this sends no formation, only the ready mark to the server and then a
// notice to the team.
Value WarfareTeamHouseFrame::sendPrepareQueue() {
    sendWudouTeamSetReady(1);
    sendTeamNotice(2);
    return Value(true);
}

}  // namespace rpg

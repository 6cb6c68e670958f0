/*
 * Shows the two sides of a pairing and moves between two clocks. While no preparation time runs,
 * tickAction asks the server for the pairing again and again; once the prepare info has isWait at
 * 1, a countdown by the second takes over, and when it runs out it starts the poll again.
 * refreshFrame reads that info, fills both sides, picks the clock and may open the formation
 * editor. The editor calls back into sendPrepareQueue, which sends the chosen formation with the
 * ready message, and onHeroPrepare redraws the entrant's readiness when the layer calls it.
 */
#include "game/ui/Activity/Global/Warfare/GlobalWarfareHouseFrame.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Warfare/WarfareHouses.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kPlateFont = "ht_26_cc_stroke_ublack";
constexpr float kMarkY = 560, kMarkStep = 64, kMarkSize = 56;

// Gives control names such as left_frame1 or right_win3. onLoad creates the marks under these
// names and refreshFrame finds them by the same ones.
std::string mark(const char* side, const char* kind, int n) { return std::string(side) + "_" + kind + std::to_string(n); }

// The filling is rich text too. Callers set the time in lime and switch back to navajowhite at its
// end, so whatever follows in the localized text keeps the first colour.
std::string countdownText(const std::string& filling) {
    return "#navajowhite" + format(Localize_cns("GLOBAL_DAOJISHI"), filling);
}

// Only an answer of false counts as not ready.
bool readyOf(const WarfareActivity* a) {
    // A missing activity gives an empty Value, which is no bool, so the entrant then counts as
    // ready and the editor is not opened for him.
    const Value ready = a ? a->isReadyToFight() : Value();
    return !(ready.isBool() && !ready.asBool());
}
}  // namespace

// MATCH8 is taken out before the local titles are asked, and its title is filled with 64; other
// rounds go on to roomRoundTitle unchanged.
std::string globalRoomRoundTitle(int64_t matchRound) {
    if (matchRound == MATCH_ROUND::MATCH8) return format(Localize_cns("WARFARE_ZHENGJUECHU"), 64);
    return roomRoundTitle(matchRound);
}

WindowDesc GlobalWarfareHouseFrame::describe() {
    return {.path = "Activity/Global/Warfare/GlobalWarfareHouseFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

// ---- life

void GlobalWarfareHouseFrame::onLoad() {
    activity = GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare);
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "");
    ui_util::CreateNormalImagePtr(mRootFrame, "kuaFuDouji_bg");
    mRootFrame->setLayer(ui::Layer::Top);
    // Names and levels made here are placeholders. refreshFrame overwrites the left side from the
    // hero's properties, and the right side once the info has a targetId above 0.
    const std::string plate = "S100" + Localize_cns("WARFARE_WEIDAOBAOMINGSHIJIAN");
    const auto label = [](const std::string& name, float x, float y, float w, const std::string& title,
                          const char* color) {
        return ElemInfo{.index_type = T::Label, .name = name, .x = x, .y = y, .w = w, .h = 36, .title = title,
                        .font = kPlateFont, .color = color, .touchPassThrough = true};
    };
    // The ready and notready labels of a side lie at the same place, so no more than one of the
    // two may be visible at a time.
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bust_left", .x = 0, .y = 180, .w = 320, .h = 360, .image = "bust_3002",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "bust_right", .x = 320, .y = 180, .w = 320, .h = 360, .image = "bust_3015",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "schedule", .x = 70, .y = 100, .w = 500, .h = 60,
         .title = format(Localize_cns("WARFARE_ZHENGJUECHU"), 16), .font = "ht_36_cc_stroke_ublack", .color = "gold",
         .touchPassThrough = true},
        label("left_name", 20, 640, 280, plate, "white"),
        label("right_name", 340, 640, 280, plate, "white"),
        label("left_lv", 20, 680, 140, "Lv23", "white"),
        label("right_lv", 340, 680, 140, "Lv23", "white"),
        {.index_type = T::Label, .name = "left_ready", .x = 170, .y = 680, .w = 130, .h = 36,
         .titleKey = "GLOBAL_YIZHUNBEI", .font = kPlateFont, .color = "lime", .touchPassThrough = true},
        {.index_type = T::Label, .name = "left_notready", .x = 170, .y = 680, .w = 130, .h = 36,
         .titleKey = "GLOBAL_WEIZHUNBEI", .font = kPlateFont, .color = "red", .touchPassThrough = true},
        {.index_type = T::Label, .name = "right_ready", .x = 490, .y = 680, .w = 130, .h = 36,
         .titleKey = "GLOBAL_YIZHUNBEI", .font = kPlateFont, .color = "lime", .touchPassThrough = true},
        {.index_type = T::Label, .name = "right_notready", .x = 490, .y = 680, .w = 130, .h = 36,
         .titleKey = "GLOBAL_WEIZHUNBEI", .font = kPlateFont, .color = "red", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "tips_rd", .x = 40, .y = 730, .w = 560, .h = 44,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "embattle", .x = 200, .y = 780, .w = 240, .h = 100,
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &GlobalWarfareHouseFrame::onClickReady},
        {.index_type = T::Label, .name = "embattle_title", .parent = "embattle", .x = 40, .y = 8, .w = 160, .h = 50,
         .image = "kuaFuDouji_zhunBei", .touchPassThrough = true},
        {.index_type = T::Label, .name = "daojishi_rd_bg", .parent = "embattle", .x = 10, .y = 60, .w = 220, .h = 36,
         .scale_image = "rchd_huoDongTuHeibg3", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "daojishi_rd", .parent = "daojishi_rd_bg", .x = 0, .y = 4, .w = 220,
         .h = 30, .touchPassThrough = true},
    };
    for (const char* side : {"left", "right"})
        for (int n = 1; n <= kMarks; ++n) {
            // The marks stand 64 apart: x is 40, 104 and 168 on the left, and 410, 474 and 538 on
            // the right.
            const float x = (side[0] == 'l' ? 40 : 410) + static_cast<float>(n - 1) * kMarkStep;
            c.push_back({.index_type = T::Label, .name = mark(side, "frame", n), .x = x, .y = kMarkY, .w = kMarkSize,
                         .h = kMarkSize, .image = "kuaFuDouji_winbg", .touchPassThrough = true});
            // The win picture is centred in its frame: 8 in from each edge of the 56 leaves it 40
            // wide and high.
            c.push_back({.index_type = T::Label, .name = mark(side, "win", n), .x = x + 8, .y = kMarkY + 8,
                         .w = kMarkSize - 16, .h = kMarkSize - 16, .image = "kuaFuDouji_win", .touchPassThrough = true});
        }
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    // Mirrors the right portrait so that the same bust picture looks the other way on this side.
    // It has to follow CreateElem, which makes the control.
    if (ui::Control* opponent = mElemList["bust_right"])
        for (const auto& op : opponent->draws()) op->mirrored = true;
    for (const char* name : {"tips_rd", "daojishi_rd"})
        if (auto* rd = elem<ui::RichDisplayer>(name)) rd->setDisplayFlags(ui::TEXT_HCENTER);
    if (auto* rd = elem<ui::RichDisplayer>("daojishi_rd"))
        rd->addText(XmlConverter::parseText(countdownText("#lime 01:00#navajowhite")));
    setTips("WARFARE_DENGDAIZHUNBEI1");
    // Only the frames turn, the win pictures on them stay still. That makes six actions, which
    // also run while refreshFrame keeps their frames hidden.
    for (const char* side : {"left", "right"})
        for (int n = 1; n <= kMarks; ++n)
            actionList.push_back(RotateAction::New(mElemList[mark(side, "frame", n)], kRingMs,
                                                   Value::record({{"angle", 360}}),
                                                   &GlobalWarfareHouseFrame::finishRotate, this));
    chat_ = UIChatViewer::New(this, mRootFrame, mElemList, 5, 880);
    // Only made here, not started. refreshFrame or the end of the countdown runs it, and
    // applyPrepare runs it again on each firing, which is what makes a repeated poll.
    tickAction = TimerAction::New(mRootFrame, kPollMs, Value(), &GlobalWarfareHouseFrame::applyPrepare, this);
}

// The countdown goes first because its handler is bound to this window. The null pointers tell
// onHide and isPolling that nothing is left to stop or ask.
void GlobalWarfareHouseFrame::onUnLoad() {
    stopCountdown();
    for (RotateAction* ring : actionList) Delete(ring);
    actionList.clear();
    if (tickAction) Delete(tickAction);
    if (chat_) Delete(chat_);
    tickAction = nullptr;
    chat_ = nullptr;
}

void GlobalWarfareHouseFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    if (chat_) chat_->setVisible(true);
    refreshFrame();
    // refreshFrame hides the window when the activity has not started. The rings must then stay
    // still, because onHide has just stopped them.
    if (!isVisible()) return;
    for (RotateAction* ring : actionList) ring->run();
}

void GlobalWarfareHouseFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    if (chat_) chat_->setVisible(false);
    for (RotateAction* ring : actionList) ring->stop();
    stopCountdown();
    if (tickAction) tickAction->stop();
    // Lets the next showing open the editor by itself once more.
    sEmbattle = 1;
    BaseWnd::onHide();
}

// The three names handled here are answered with true even if the window had nothing to redraw.
Value GlobalWarfareHouseFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "updateWnd") updateWnd();
    else if (operation == "onHeroPrepare") onHeroPrepare();
    else if (operation == "refreshFrame") refreshFrame();
    else return BaseWnd::layerCall(operation, args);
    return Value(true);
}

// A hidden room is shown by this call, so the layer needs no separate call to open it.
// refreshFrame closes it again if the activity has not started.
void GlobalWarfareHouseFrame::updateWnd() {
    if (!isVisible()) showWnd();
    else refreshFrame();
}

// Redraws the readiness alone, because a full refresh would also restart the countdown from the
// leftTime in the prepare info.
void GlobalWarfareHouseFrame::onHeroPrepare() {
    if (isVisible()) setEntrantReady();
}

bool GlobalWarfareHouseFrame::isPolling() const { return tickAction && tickAction->isRunning(); }

// ---- refresh

void GlobalWarfareHouseFrame::setTips(const char* key) {
    if (auto* tips = elem<ui::RichDisplayer>("tips_rd")) {
        tips->clear();
        tips->addText(XmlConverter::parseText("#GANTANHAO#lime" + Localize_cns(key)));
    }
}

// The picture is named after the model that PetSystem gives for the body: a model of 3002 yields
// bust_3002.
void GlobalWarfareHouseFrame::setPortrait(const char* name, const Value& body) {
    if (ui::Control* c = mElemList[name]) c->setImage("bust_" + PetSystem::getInstance()->getPetModel(body.toInteger()));
}

// Covers the left side and the button picture only; the opponent's readiness comes from
// targetReady in refreshFrame.
void GlobalWarfareHouseFrame::setEntrantReady() {
    const bool ready = readyOf(activity);
    if (ui::Control* c = mElemList["left_ready"]) c->setVisible(ready);
    if (ui::Control* c = mElemList["left_notready"]) c->setVisible(!ready);
    if (ui::Control* c = mElemList["embattle_title"]) c->setImage(ready ? "kuaFuDouji_yiZhunBei" : "kuaFuDouji_zhunBei");
}

void GlobalWarfareHouseFrame::refreshFrame() {
    if (!mbLoad) return;
    // Tries again when onLoad found no activity.
    if (!activity) activity = GetActivityAs<WarfareActivity>(ActivityDefine::GlobalWarfare);
    const Value info = activity ? activity->getPrepareInfo() : Value();
    // A null activity gives nil info, so the first test also guards the pointer for the calls that
    // follow. In both cases the room and its clocks stay as they are.
    if (info.isNil() || activity->isFailWar()) return;
    // Returning here keeps the code below from starting the clocks again that onHide has stopped.
    if (!activity->isStart()) return hideWnd();
    if (ui::Control* c = mElemList["schedule"]) c->setTitle(globalRoomRoundTitle(info.get("matchRound").toInteger()));
    // All twelve mark pictures are hidden first, so a count lower than at the last refresh leaves
    // none behind.
    for (const char* side : {"left", "right"})
        for (int n = 1; n <= kMarks; ++n)
            for (const char* kind : {"frame", "win"})
                if (ui::Control* c = mElemList[mark(side, kind, n)]) c->setVisible(false);
    setPortrait("bust_left", GetHeroProperty("body"));
    if (ui::Control* c = mElemList["left_name"]) c->setTitle(tournamentText(GetHeroProperty("name")));
    if (ui::Control* c = mElemList["left_lv"]) c->setTitle("Lv " + std::to_string(GetHeroProperty("level").toInteger()));
    // The poll stops for every refresh; only the branch without preparation time runs it again.
    tickAction->stop();

    ui::Control* strip = mElemList["daojishi_rd_bg"];
    // An isWait of 1 selects the countdown from leftTime, any other value the poll.
    if (info.get("isWait").toInteger() == 1) {
        if (strip) strip->setVisible(true);
        setTips("WARFARE_CHAOSHIJINGGAO");
        const int64_t left = info.get("leftTime").toInteger();
        updateRdTime(left);
        const BaseWnd* stones = WngMrg::getInstance()->findMadeWindow("GemPetArrayFrame");
        // While the GemPetArrayFrame window is visible nothing is opened and sEmbattle is not
        // raised, so a later refresh can still make the automatic opening.
        if (!(stones && stones->isVisible()) && !readyOf(activity)) {
            // At sEmbattle 1 this passes false and opens the editor; at 2 and above it passes
            // true, so an editor the player has closed is not opened again by each refresh.
            onClickReady(Value(sEmbattle != 1));
            ++sEmbattle;
        }
        startCountdown(left);
    } else {
        if (strip) strip->setVisible(false);
        setTips("WARFARE_DENGDAIZHUNBEI1");
        // A countdown left from an earlier refresh would restart the poll under the waiting text.
        stopCountdown();
        tickAction->run();
    }

    // Here 0 stands for ready: a targetReady of 1 makes this false and shows right_notready.
    const bool targetReady = info.get("targetReady").toInteger() == 0;
    if (info.get("targetId").toInteger() > 0) {
        setPortrait("bust_right", info.get("targetBody"));
        if (ui::Control* c = mElemList["right_name"]) c->setTitle(tournamentText(info.get("targetName")));
        if (ui::Control* c = mElemList["right_lv"])
            c->setTitle("Lv " + std::to_string(info.get("targetLevel").toInteger()));
        if (ui::Control* c = mElemList["right_ready"]) c->setVisible(targetReady);
        if (ui::Control* c = mElemList["right_notready"]) c->setVisible(!targetReady);
    } else {
        for (const char* name : {"right_ready", "right_notready"})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
    }

    // Three marks a side: a larger count from the server shows all three.
    const int64_t mine = info.get("myWinCount").toInteger(), theirs = info.get("emWinCount").toInteger();
    if (mine != 0 || theirs != 0) {
        // Frame and win picture appear together. With counts of 2 and 0 the left side shows marks
        // 1 and 2 and the right side none.
        for (const auto& [side, count] : {std::pair{"left", mine}, std::pair{"right", theirs}})
            for (int n = 1; n <= std::min<int64_t>(count, kMarks); ++n)
                for (const char* kind : {"frame", "win"})
                    if (ui::Control* c = mElemList[mark(side, kind, n)]) c->setVisible(true);
    }
    setEntrantReady();
}

// ---- the countdown and the poll

void GlobalWarfareHouseFrame::updateRdTime(int64_t leftTime) {
    if (auto* rd = elem<ui::RichDisplayer>("daojishi_rd")) {
        rd->clear();
        rd->addText(XmlConverter::parseText(countdownText("#lime " + tournamentClock(leftTime) + "#navajowhite")));
    }
}

// An earlier countdown has to be stopped first: there is one field for the id, and once it is
// overwritten the old timer could no longer be killed.
void GlobalWarfareHouseFrame::startCountdown(int64_t maxTime) {
    stopCountdown();
    maxTime_ = maxTime;
    curTime_ = 0;
    timeTickAction = Timer::getInstance()->setTimer(TimerHandler(&GlobalWarfareHouseFrame::onTick), this, kTickMs, false);
}

// Adds up the elapsed milliseconds as seconds. With maxTime_ 60, 2.5 seconds passed leave 57.5,
// shown as 57. At exactly 60 the text reads zero but the timer goes on; only the next tick, above
// 60, stops it and starts the poll.
void GlobalWarfareHouseFrame::onTick(double elapsedMs) {
    curTime_ += elapsedMs / 1000;
    if (curTime_ > static_cast<double>(maxTime_)) {
        updateRdTime(0);
        stopCountdown();
        if (tickAction) tickAction->run();
        return;
    }
    updateRdTime(static_cast<int64_t>(std::floor(static_cast<double>(maxTime_) - curTime_)));
}

// An id of 0 means that no timer runs, so repeated calls do nothing.
void GlobalWarfareHouseFrame::stopCountdown() {
    if (timeTickAction) Timer::getInstance()->killTimer(timeTickAction);
    timeTickAction = 0;
}

// The action is run again before the query goes out, so the poll goes on whether or not an answer
// comes, until a refresh or hiding stops it.
void GlobalWarfareHouseFrame::applyPrepare(Object*) {
    tickAction->run();
    sendTournamentQuery(opCodes::C2G_WUDOUSERVER_GET_PREPARE);
}

// Restarts just the ring it is given, which keeps each of the six turning on its own.
void GlobalWarfareHouseFrame::finishRotate(Object* action) {
    if (auto* ring = dynamic_cast<RotateAction*>(action)) ring->run();
}

// ---- the formation

void GlobalWarfareHouseFrame::onClickReady(const Value& args) {
    if (!activity) return;
    const Value queue = activity->getWarfareQueue();
    PetArray slots(PET_COUNT, 0);
    // The queue counts its places from 1 and the array from 0: place 1 goes to slots[0].
    for (int i = 1; i <= PET_COUNT; ++i) slots[static_cast<size_t>(i - 1)] = queue.get(i).toInteger();
    // Arguments that are not a bool count as false, which opens the editor.
    const bool refreshOnly = args.isBool() && args.asBool();
    // The callbacks capture nothing and get the window back as self. The casts hold because the
    // window itself is passed as the second argument.
    embattle::showWithArray(
        slots, this,
        [](Object* self, int type, PetArray list) {
            static_cast<GlobalWarfareHouseFrame*>(self)->sendPrepareQueue(type, list);
        },
        {},
        [](Object* self, int64_t entry) { return static_cast<GlobalWarfareHouseFrame*>(self)->isPetFightAble(entry); },
        Localize_cns("WARFARE_BUZHENTISHI"), refreshOnly);
}

// The formation type is ignored. Nothing is marked ready here; the labels change when the layer
// calls onHeroPrepare or a refresh.
void GlobalWarfareHouseFrame::sendPrepareQueue(int, const PetArray& array) {
    std::vector<TournamentQueueSlot> queue;
    packTournamentQueue(queue, array);
    sendTournamentReady(opCodes::C2G_WUDOUSERVER_SET_READY, queue);
}

// Without an activity each pet is reported visible and enabled, so the editor hides and blocks
// none.
Value GlobalWarfareHouseFrame::isPetFightAble(int64_t entryId) const {
    return activity ? activity->petFightState(entryId) : Value::record({{"visible", true}, {"enable", true}});
}

}  // namespace rpg

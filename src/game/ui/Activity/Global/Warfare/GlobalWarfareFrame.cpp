/*
 * Builds the hub's controls in code and picks one of three states from the activity's start and
 * close times: running, counting down or refusing. A redraw that finds the times first drops the
 * old button state and timer, then stores in controlDataTable what the main button may do; the tap
 * handler reads it later. The countdown's tick can move the hub to running without another redraw.
 * Hiding stops the ring, the entrance action and the timer, and unloading deletes what loading
 * made.
 */
#include "game/ui/Activity/Global/Warfare/GlobalWarfareFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/DevCommands.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/EntryPageMessages.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/Warfare/WarfareHubs.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kMark = "#GANTANHAO#stroke_24_lime ";
constexpr const char* kButtonFont = "ht_24_cc_stroke_ublack";

// Takes the seconds still to go, not a point in time: a start of 1000 at server time 940 is passed
// as 60.
std::string countdownLine(int64_t seconds) {
    return kMark + Localize_cns("GLOBAL_KAISHIDAOJISHI") + " " + simple_transform_time(seconds).second.hms();
}
}  // namespace

WindowDesc GlobalWarfareFrame::describe() {
    return {.path = "Activity/Global/Warfare/GlobalWarfareFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .madeInCode = {"return", "title", "return_title"}};
}

// ---- life

void GlobalWarfareFrame::onLoad() {
    // This only forgets ids and pointers; killing the timers and deleting the actions is the work
    // of onUnLoad.
    controlDataTable.clear();
    timerList.clear();
    actionList.clear();
    // Looked up once per load and may be null. refreshFrame then returns before it fills the
    // button state, and onClickBtn returns on the missing state before it would use the pointer.
    activity = GetActivityAs<GlobalWarfareActivity>(ActivityDefine::GlobalWarfare);
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template05", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GLOBAL_DOUJIBIAOTI"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(back->x(), 860);
        ui_util::SubscribeEvent(back, E::MouseUp, &GlobalWarfareFrame::onReturn, this);
    }
    using W = GlobalWarfareFrame;
    // The side buttons share size, font and picture and differ in name, place, title and handler.
    // They stand in two columns, at x 40 and x 420, with the shop button between them.
    const auto side = [](const char* name, float x, float y, const std::string& title, EventHandler tap) {
        return ElemInfo{.index_type = T::Button, .name = name, .x = x, .y = y, .w = 180, .h = 70, .title = title,
                        .font = kButtonFont, .color = "white", .scale_image = "anNiu7_default",
                        .event_name = E::MouseUp, .fun_index = tap};
    };
    // Positions of elements with a parent count from that parent. The labels pass touches through,
    // so btn_title lying on btn, or the ring around the shop, does not take the tap meant for the
    // button.
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "hub_bg", .x = 20, .y = 90, .w = 600, .h = 760, .image = "kuaFuDouji_bg",
         .touchPassThrough = true},
        {.index_type = T::Button, .name = "btn", .x = 170, .y = 300, .w = 300, .h = 140, .image = "kuaFuDouji_btn",
         .event_name = E::MouseUp, .fun_index = &W::onClickBtn},
        {.index_type = T::Label, .name = "btn_title", .parent = "btn", .x = 50, .y = 40, .w = 200, .h = 60,
         .image = "kuaFuDouji_chuanSong", .touchPassThrough = true},
        {.index_type = T::Label, .name = "state_title", .parent = "btn", .x = 200, .y = -10, .w = 100, .h = 50,
         .image = "kuaFuDouji_jinXingZhong", .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = "rd_bg", .x = 40, .y = 460, .w = 560, .h = 50,
         .scale_image = "rchd_huoDongTuHeibg3", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "rd", .parent = "rd_bg", .x = 0, .y = 8, .w = 560, .h = 36,
         .touchPassThrough = true},
        side("reg_rank", 40, 560, "      " + Localize_cns("GLOBAL_CANSAIMINGDAN"), &W::onClickRegRank),
        {.index_type = T::Label, .name = "reg_rank_icon", .parent = "reg_rank", .x = 12, .y = 15, .w = 40, .h = 40,
         .image = "kuaFuDouji_mingDan", .touchPassThrough = true},
        side("rule", 420, 560, Localize_cns("GLOBAL_BISAIBUIZE"), &W::onClickRule),
        side("pre_rank", 40, 660, Localize_cns("WARFARE_SHANGJIEPAIHANG"), &W::onClickRank),
        side("video", 420, 660, Localize_cns("SEE_VIDEO"), &W::onClickVideo),
        {.index_type = T::Label, .name = "shop_frame", .x = 267, .y = 590, .w = 105, .h = 105,
         .image = "kuaFuDouji_quan", .touchPassThrough = true},
        {.index_type = T::Button, .name = "shop", .x = 270, .y = 600, .w = 100, .h = 86,
         .title = Localize_cns("GLOBAL_JIFENSHANGCHENG"), .font = kButtonFont, .color = "gold",
         .event_name = E::MouseUp, .fun_index = &W::onClickShop},
    };
    // Fills mElemList, so the look-ups of rd and shop_frame below have to come after it.
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    if (auto* rd = elem<ui::RichDisplayer>("rd")) rd->setDisplayFlags(ui::TEXT_HCENTER);
    // A zero countdown stands in the strip until a redraw finds the event's times.
    setLine(countdownLine(0));
    // One turn of 360 degrees takes kRingMs, 35 seconds. finishRotate starts the next one, so the
    // ring keeps turning until onHide stops it.
    actionList["shop_frame"] = RotateAction::New(mElemList["shop_frame"], kRingMs,
                                                 Value::record({{"angle", 360}, {"anchor", false}}),
                                                 &GlobalWarfareFrame::finishRotate, this);
    chat_ = UIChatViewer::New(this, mRootFrame, mElemList, 5, 80);
    // hideWnd is handed over as the action's callback: onReturn only starts the shrinking of a
    // visible window and leaves the hiding itself to this callback.
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("ActivityFrame/warfareWnd/global_mode"), Value(), {},
                                          &BaseWnd::hideWnd, this);
}

// The timers go first because their handler is bound to this window. The pointers are set to null
// and the list is emptied, so an onHide that comes later finds nothing to stop.
void GlobalWarfareFrame::onUnLoad() {
    killTimers();
    for (auto& [name, action] : actionList) Delete(action);
    actionList.clear();
    if (chat_) Delete(chat_);
    if (frameAction) Delete(frameAction);
    chat_ = nullptr;
    frameAction = nullptr;
}

// The countdown is not resumed but built anew by refreshFrame from the server clock, so time spent
// hidden needs no correction.
void GlobalWarfareFrame::onShow() {
    BaseWnd::onShow();
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    if (chat_) chat_->setVisible(true);
    refreshFrame();
    for (auto& [name, action] : actionList) action->run();
}

// With its timer killed, a hidden hub does not turn to running by itself; the redraw in onShow
// works the state out again.
void GlobalWarfareFrame::onHide() {
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    if (chat_) chat_->setVisible(false);
    for (auto& [name, action] : actionList) action->stop();
    killTimers();
    BaseWnd::onHide();
}

// The answer to updateWnd is true even when the window is hidden and nothing was redrawn.
Value GlobalWarfareFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    updateWnd();
    return Value(true);
}

void GlobalWarfareFrame::updateWnd() {
    if (isVisible()) refreshFrame();
}

// The entry goes together with the timer, so a second call does nothing. onTick calls this from
// within the callback of the timer it ends.
void GlobalWarfareFrame::stopTick() {
    if (auto it = timerList.find("tick"); it != timerList.end()) {
        Timer::getInstance()->killTimer(it->second);
        timerList.erase(it);
    }
}

void GlobalWarfareFrame::killTimers() {
    for (auto& [name, id] : timerList) Timer::getInstance()->killTimer(id);
    timerList.clear();
}

// ---- redraw

void GlobalWarfareFrame::setLine(const std::string& text) {
    if (auto* rd = elem<ui::RichDisplayer>("rd")) {
        // Without the clear, each second's text would be added behind the one before.
        rd->clear();
        rd->addText(XmlConverter::parseText(text));
    }
}

// Does not end the countdown itself: both callers, refreshFrame and onTick, have called stopTick
// before they get here.
void GlobalWarfareFrame::showRunning() {
    if (ui::Control* c = mElemList["rd_bg"]) c->setVisible(false);
    if (ui::Control* c = mElemList["state_title"]) c->setVisible(true);
    controlDataTable["btn"] = kTransfer;
}

// Leaves state_title alone, since refreshFrame, its only caller, has already hidden it.
void GlobalWarfareFrame::showNoEvent() {
    if (ui::Control* c = mElemList["rd_bg"]) c->setVisible(true);
    setLine(kMark + Localize_cns("GLOBAL_BUNENGTIAOFU"));
    controlDataTable["btn"] = kRefuse;
}

// Without the activity or its times this returns before anything is cleared, so the button state
// and a running countdown stay as they were.
void GlobalWarfareFrame::refreshFrame() {
    if (!mbLoad || !activity) return;
    const Value times = activity->getActTime();
    if (times.isNil()) return;
    controlDataTable.clear();
    if (ui::Control* c = mElemList["state_title"]) c->setVisible(false);
    // A countdown from an earlier redraw would turn the hub to running at a start that no longer
    // holds.
    stopTick();
    const int64_t now = GetServerTime();
    const int64_t start = times.get("startTime").toInteger(), close = times.get("closeTime").toInteger();
    // Both ends belong to the event: with a start of 1000 and a close of 2000, the times 1000 and
    // 2000 both count as running.
    if (start <= now && now <= close) return showRunning();
    // Times such as start 2000 and close 1000 leave no span to run in, so they are refused even
    // while the start is still ahead.
    if (start >= close) return showNoEvent();
    // Reached with a start still ahead or a close already past. Only a coming event that the
    // activity reports as active gets a countdown; the rest falls through to showNoEvent.
    if (now < start && activity->isThereActive()) {
        if (ui::Control* c = mElemList["rd_bg"]) c->setVisible(true);
        controlDataTable["btn"] = kRefuse;
        startTime_ = start;
        // The first call comes at once and may find the start reached already.
        const int id = Timer::getInstance()->setTimer(TimerHandler(&GlobalWarfareFrame::onTick), this, kTickMs, false);
        // The id has to be stored before onTick runs: if the start is already reached, onTick
        // calls stopTick, which finds the timer through this entry.
        timerList["tick"] = id;
        onTick(0);
        return;
    }
    showNoEvent();
}

// Reads the server clock on each call and ignores the elapsed time, so late ticks do not make the
// countdown drift.
void GlobalWarfareFrame::onTick(double) {
    int64_t now = GetServerTime();
    if (startTime_ <= now) {
        stopTick();
        // Keeps the last text at zero: with a start of 1000 and a clock at 1003 the difference
        // would otherwise be -3.
        now = startTime_;
        showRunning();
    }
    setLine(countdownLine(startTime_ - now));
}

// ---- taps

void GlobalWarfareFrame::onClickBtn(const Value&) {
    const auto it = controlDataTable.find("btn");
    if (it == controlDataTable.end()) return;
    // The test switch overrides a stored refusal and the active check below, but not the missing
    // entry above.
    const int action = GLOBAL_WUDOU_TEST ? kTransfer : it->second;
    if (action == kRefuse) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("GLOBAL_WUFUJINRU"));
        return;
    }
    // The stored state dates from the last redraw or tick, so the activity is asked again at the
    // moment of the tap.
    if (!activity->isThereActive() && !GLOBAL_WUDOU_TEST) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("GLOBAL_BUNENGTIAOFU"));
        return;
    }
    sendTournamentQuery(opCodes::C2G_CENTERSERVER_WUDOU);
}

void GlobalWarfareFrame::onClickRegRank(const Value&) { sendTournamentQuery(opCodes::C2G_WUDOUSERVER_QUERY_APPLYLIST); }

void GlobalWarfareFrame::onClickRule(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("warfare", Value(Localize_cns("GLOBAL_WUDOUGUIZE")));
}

void GlobalWarfareFrame::onClickRank(const Value&) { sendTournamentQuery(opCodes::C2G_WUDOUSERVER_RANKLIST); }

void GlobalWarfareFrame::onClickShop(const Value&) {
    // Asks for the goods under the same id that the shop window returns from sellId; the two have
    // to stay equal.
    sendItemSellList(Message_C2G_ITEM_SELL_LIST::NPC_TYPE, Activity_GlobalWarfare::SELLID, true);
    WngMrg::getInstance()->showWindow("GlobalWarfareExchangeFrame");
}

void GlobalWarfareFrame::onClickVideo(const Value&) { sendTournamentQuery(opCodes::C2G_WUDOUSERVER_VIEDOLIST); }

void GlobalWarfareFrame::onReturn(const Value&) {
    // A visible window shrinks first and is hidden by the action's callback, any other is hidden
    // at once. The tournament page is shown in both cases without waiting for the animation.
    if (frameAction && isVisible()) frameAction->hideAction();
    else hideWnd();
    showTournamentPage();
}

// The cast gives null for anything but a RotateAction, and then nothing is restarted.
void GlobalWarfareFrame::finishRotate(Object* action) {
    if (auto* ring = dynamic_cast<RotateAction*>(action)) ring->run();
}

}  // namespace rpg

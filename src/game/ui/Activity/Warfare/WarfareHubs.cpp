/*
 * Draws the main screen of a tournament and sends the player's choices on it: register or cancel,
 * list the entrants, bet, enter or watch, go back. The shared base builds the controls once in
 * onLoad, and refreshFrame then redraws them from the activity's stage record. The solo and team
 * subclasses supply a Traits table of text keys, request codes and champion count, plus their own
 * rules for registering, entering, watching and leaving. Two timers run beside the redraw: a
 * countdown once registration has closed, and a repeated detail query while it is open. A redraw
 * asked for during a fight waits for the fight's end.
 */
#include "game/ui/Activity/Warfare/WarfareHubs.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/WarfareDefines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/TournamentMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/Warfare/WarfareRecords.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kButtonFont = "ht_24_cc_stroke_ublack";
constexpr float kButtonY = 820, kButtonW = 160, kButtonH = 70;
// The bets stand left of the registered list, which moves to 240 once registration closes: the row of
// three is then 60, 240, 420, and no button lies over another.
constexpr float kBetX = 60;
// Top of the champions' heads. The title sits 50 above it and the name plates 130 below, which
// leaves a gap of 10 under a head 120 high, so moving this one value moves the whole block.
constexpr float kChampionY = 560;

void hubTip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }

// The last register check of both hubs: a stage record, and the tournament not over.
bool stageTakesApply(const Value& stageInfo) {
    // A missing record refuses without a tip, while a finished tournament tells the player why.
    // Stages other than JIESHU pass here; refreshFrame keeps the attend button hidden in those
    // where it has no use.
    if (stageInfo.isNil()) return false;
    if (stageInfo.get("stage").toInteger() == WUDOU_STAGE::JIESHU) {
        hubTip("WARFARE_WEIDAOBAOMINGSHIJIAN");
        return false;
    }
    return true;
}

// Only the background, the door, the entrant count and the return button start visible. The rest
// wait for refreshFrame to choose them by stage, so a new stage-dependent control should start
// hidden here and also join the list that refreshFrame hides first.
std::vector<ElemInfo> hubControls(EventHandler attend, EventHandler attended, EventHandler bet, EventHandler enter,
                                  EventHandler back) {
    const auto button = [](const char* name, float x, EventHandler tap) {
        return ElemInfo{.index_type = T::Button, .name = name, .x = x, .y = kButtonY, .w = kButtonW, .h = kButtonH,
                        .title = "", .font = kButtonFont, .color = "white", .scale_image = "anNiu7_default",
                        .event_name = E::MouseUp, .fun_index = tap, .visible = false};
    };
    // The text areas inside the two dark panels are created visible because refreshFrame toggles
    // the panel, their parent, and not the text itself. pause_rd has no panel and is therefore
    // toggled directly.
    const auto rich = [](const char* name, const char* parent, float y, float h, bool visible) {
        return ElemInfo{.index_type = T::RichDisplayer, .name = name, .parent = parent, .x = 20, .y = y, .w = 560,
                        .h = h, .visible = visible, .touchPassThrough = true};
    };
    return {
        {.index_type = T::Label, .name = "gate_bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
         .image = "wuDouHui_03", .touchPassThrough = true},
        {.index_type = T::Label, .name = "gate_door", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
         .image = "wuDouHui_02", .touchPassThrough = true},
        {.index_type = T::Label, .name = "cur_attend_count", .x = 70, .y = 120, .w = 500, .h = 60, .title = "",
         .font = "ht_40_cc_stroke_ublack", .color = "gold", .touchPassThrough = true},
        {.index_type = T::Label, .name = "beforeAttend_rd_bg", .x = 20, .y = 660, .w = 600, .h = 130,
         .scale_image = "rchd_huoDongTuHeibg3", .visible = false, .touchPassThrough = true},
        rich("beforeAttend_rd", "beforeAttend_rd_bg", 5, 120, true),
        {.index_type = T::Label, .name = "afterAttend_rd_bg", .x = 20, .y = 700, .w = 600, .h = 60,
         .scale_image = "rchd_huoDongTuHeibg3", .visible = false, .touchPassThrough = true},
        rich("afterAttend_rd", "afterAttend_rd_bg", 8, 44, true),
        {.index_type = T::RichDisplayer, .name = "pause_rd", .x = 40, .y = 660, .w = 560, .h = 130, .visible = false,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "ex_champion_title", .x = 170, .y = kChampionY - 50, .w = 300, .h = 40,
         .titleKey = "WARFARE_EXCHAMPION", .font = "ht_28_cc_stroke_ublack", .color = "gold", .visible = false,
         .touchPassThrough = true},
        button("attend", 40, attend),
        button("attend_player", 340, attended),
        button("bet", kBetX, bet),
        button("enter", 420, enter),
        {.index_type = T::Button, .name = "return", .x = 20, .y = 20, .w = 90, .h = 90, .image = "fanHui",
         .event_name = E::MouseUp, .fun_index = back},
    };
}

}  // namespace

std::string tournamentClock(int64_t seconds) { return simple_transform_time(seconds).second.hms(); }

void showTournamentPage() {
    if (auto* host = WngMrg::getInstance()->getWindow<ActivityFrame>("ActivityFrame"))
        host->showFrameWithTitle("WarfareWindow", Localize_cns("WARFARE_TITLE"));
}

// ---- life

void TournamentHubFrame::onLoad() {
    // Virtual, so the same loading code builds either hub. Everything that differs between them
    // here, from the text keys to the number of champion heads, is read from this table.
    const Traits& t = traits();
    activity = GetActivityAs<WarfareActivity>(t.activityId);
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "");
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    using H = TournamentHubFrame;
    ui_util::CreateElem(hubControls(&H::onClickAttend, &H::onClickAttended, &H::onClickBetBtn, &H::onClickEnter,
                                    &H::onClickReturn),
                        mRootFrame, mElemList, this);
    if (ui::Control* c = mElemList["attend_player"]) c->setTitle(Localize_cns(t.attendedKey));
    if (ui::Control* c = mElemList["bet"]) c->setTitle(Localize_cns("WARFARE_YAZHU"));
    // 64 fills the count until refreshFrame writes the record's applyCount over it.
    if (ui::Control* c = mElemList["cur_attend_count"]) c->setTitle(format(Localize_cns(t.countKey), 64));
    if (auto* r = elem<ui::RichDisplayer>("beforeAttend_rd")) r->setRowDistance(3);
    if (auto* r = elem<ui::RichDisplayer>("afterAttend_rd")) r->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    if (auto* r = elem<ui::RichDisplayer>("pause_rd")) r->setRowDistance(5);
    setRich("beforeAttend_rd", Localize_cns(t.promptKey));
    for (int n = 1; n <= t.champions; ++n) {
        // A single champion's head stands at x 260; three stand at 40, 240 and 440. Plates are 180
        // wide against a head of 120, so starting them 30 further left centres them: for x 40 the
        // plate spans 10 to 190 and the head 40 to 160, both centred on 100.
        const float x = t.champions == 1 ? 260 : 40 + static_cast<float>(n - 1) * 200;
        ui_util::CreateElem({{.index_type = T::Label, .name = championPart("ex_champion_name_bg", n), .x = x - 30,
                              .y = kChampionY + 130, .w = 180, .h = 40, .scale_image = "rchd_huoDongTuHeibg3",
                              .visible = false, .touchPassThrough = true},
                             {.index_type = T::Label, .name = championPart("ex_champion_name", n), .x = x - 30,
                              .y = kChampionY + 130, .w = 180, .h = 40, .title = "", .font = "ht_24_cc_stroke_ublack",
                              .color = "white", .visible = false, .touchPassThrough = true}},
                            mRootFrame, mElemList, this);
        UIPetIconBox* box =
            UIPetIconBox::New(this, championPart("ex_champion_icon", n), ui::Rect::xywh(x, kChampionY, 120, 120), true);
        box->createIconImageBox(mRootFrame, mElemList);
        // The tap belongs to the "_btn" control that the icon box adds to mElemList. Its name is
        // also the key under which refreshFrame stores the champion's name, so onClickIcon can
        // tell which head was tapped.
        if (ui::Control* btn = mElemList[championPart("ex_champion_icon", n) + "_btn"])
            ui_util::SubscribeEvent(btn, E::MouseUp, &TournamentHubFrame::onClickIcon, this);
        if (ui::Control* head = box->box()) head->setVisible(false);
        // Pushed in champion order, so champion n is at index n - 1; refreshFrame relies on that.
        iconList.push_back(box);
    }
    // The action is given hideWnd as its callback, which is why onReturn calls either hideAction
    // or hideWnd and never both.
    frameAction = FrameExplodeAction::New(mRootFrame, std::string(t.originPath), Value(), {}, &BaseWnd::hideWnd, this);
}

// The hub owns its icon boxes and both actions. Clearing the list and the pointers matters as much
// as deleting: a later onLoad appends to iconList from index 0 again, and setTimerToRefreshApply
// creates a new timeAction only when the pointer is null.
void TournamentHubFrame::onUnLoad() {
    for (UIPetIconBox* box : iconList) Delete(box);
    iconList.clear();
    if (frameAction) Delete(frameAction);
    if (timeAction) Delete(timeAction);
    frameAction = nullptr;
    timeAction = nullptr;
}

// Registers the two events that onHide removes, so a hidden hub does not react to them. The
// closing refreshFrame catches up with whatever changed in the record while the hub was hidden.
void TournamentHubFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &TournamentHubFrame::onWarfareStageUpdate, this);
    RegisterEvent(EventDefine::WARFARE_APPLYLIST_REC, &TournamentHubFrame::onUpdateApplyCount, this);
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    refreshFrame();
}

// Stops both timers, so no countdown or query goes on behind a hidden window. timeAction is
// stopped but kept, and the next refreshFrame uses it again.
void TournamentHubFrame::onHide() {
    UnRegisterEvent(EventDefine::WARFARE_STAGE_UPDATE, &TournamentHubFrame::onWarfareStageUpdate, this);
    UnRegisterEvent(EventDefine::WARFARE_APPLYLIST_REC, &TournamentHubFrame::onUpdateApplyCount, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    if (timeAction) timeAction->stop();
    stopTick();
    BaseWnd::onHide();
}

// Answers the layer's "updateWnd" by name and hands other operations to the base class.
Value TournamentHubFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    updateWnd();
    return Value(true);
}

// ---- redraw

std::string TournamentHubFrame::championPart(const char* part, int n) const {
    // Control name for champion n: the bare part in the solo hub, as in "ex_champion_icon", and
    // the part with its number in the team hub, as in "ex_champion_icon2". Creation and redraw
    // both go through here, so the names stay in step.
    return traits().champions == 1 ? std::string(part) : std::string(part) + std::to_string(n);
}

void TournamentHubFrame::setRich(const char* name, const std::string& text) {
    if (auto* r = elem<ui::RichDisplayer>(name)) {
        // The old text goes first, because the countdown calls this on every tick and its lines
        // would otherwise pile up.
        r->clear();
        r->addText(XmlConverter::parseText(text));
        r->scrollToLastRow();
    }
}

// Redraws from a blank state: hide every stage-dependent control, forget the tap names, stop the
// countdown, then show what the current stage needs. Nothing may be left over from the previous
// stage. Before onLoad there are no controls and iconList is empty, so the mbLoad check must come
// first.
void TournamentHubFrame::refreshFrame() {
    if (!mbLoad) return;
    const Traits& t = traits();
    for (const char* name : {"beforeAttend_rd_bg", "afterAttend_rd_bg", "pause_rd", "attend", "attend_player", "bet",
                             "enter", "ex_champion_title"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    for (int n = 1; n <= t.champions; ++n) {
        for (const char* part : {"ex_champion_name_bg", "ex_champion_name"})
            if (ui::Control* c = mElemList[championPart(part, n)]) c->setVisible(false);
        if (ui::Control* head = iconList[static_cast<size_t>(n - 1)]->box()) head->setVisible(false);
    }
    // Lifts the disabling done by the JIESHU stage or by onClickAttend after a tap, so a redraw is
    // what makes the button usable again.
    if (ui::Control* c = mElemList["attend"]) c->setEnabled(true);
    controlDataTable.clear();
    // Must come before starApplyEndTick, which overwrites timeTickAction: a timer still running
    // then would lose its id and could no longer be killed.
    stopTick();

    const Value info = activity ? activity->getStageInfo() : Value();
    // Without a record the hub stays blank. A missing activity also ends here, so the code below
    // can use the activity pointer without testing it.
    if (info.isNil()) return;
    const int64_t stage = info.get("stage").toInteger();
    const auto show = [&](const char* name) -> ui::Control* {
        ui::Control* c = mElemList[name];
        if (c) c->setVisible(true);
        return c;
    };
    const auto place = [&](const char* name, float x) {
        if (ui::Control* c = mElemList[name]) c->setPos(x, kButtonY);
    };
    const bool applied = activity->isApply();
    const std::string blanks = "   ";
    switch (stage) {
        case WUDOU_STAGE::BAOMING:
        // Shares the registration layout with BAOMING; the attend button is shown but disabled
        // further down.
        case WUDOU_STAGE::JIESHU:
            show("beforeAttend_rd_bg");
            setRich("beforeAttend_rd", Localize_cns(t.promptKey));
            show("attend")->setTitle(Localize_cns(applied ? "WARFARE_QUXIAOCANSAI" : "WARFARE_BAOMINGCANSAI"));
            show("attend_player");
            place("attend_player", 340);
            if (stage == WUDOU_STAGE::JIESHU) mElemList["attend"]->setEnabled(false);
            break;
        case WUDOU_STAGE::BAOMINGJIESHU: {
            show("afterAttend_rd_bg");
            show("attend_player");
            // The entrant list button has no fixed place: 340 beside the attend button, 240
            // between bet and enter, 150 when the tournament is cancelled. Each case sets the
            // position itself, because a redraw does not restore the one from creation.
            place("attend_player", 240);
            show("bet")->setEnabled(true);
            place("bet", kBetX);
            ui::Control* enter = show("enter");
            enter->setEnabled(false);
            enter->setTitle(Localize_cns("WARFARE_JINRUSAICHANG") + blanks);
            place("enter", 420);
            // Fills afterAttend_rd with the time left. The BISAI case writes the current round
            // into the same control, which works because the countdown was stopped at the top of
            // the redraw.
            starApplyEndTick();
            break;
        }
        case WUDOU_STAGE::BISAI: {
            show("afterAttend_rd_bg");
            setRich("afterAttend_rd", format(Localize_cns("WARFARE_ZHENGZAIJUXING"),
                                             roundStrOf(activity->getStage().get("matchRound").toInteger())));
            show("attend_player");
            place("attend_player", 240);
            show("bet")->setEnabled(false);
            place("bet", kBetX);
            ui::Control* enter = show("enter");
            enter->setEnabled(true);
            // An entrant is offered the arena and others the view of the matches. onClickEnter
            // makes the final choice and also sends an entrant who is already out to watch.
            enter->setTitle(Localize_cns(applied ? "WARFARE_JINRUSAICHANG" : "WARFARE_GUANKANBISAI") + blanks);
            place("enter", 420);
            break;
        }
        case WUDOU_STAGE::QUXIAO:
            show("pause_rd");
            setRich("pause_rd", Localize_cns(t.pauseKey));
            show("attend_player");
            place("attend_player", 150);
            // The enter button keeps the title and state the previous redraw gave it.
            show("enter");
            place("enter", 340);
            break;
        default:
            break;
    }
    if (ui::Control* c = mElemList["cur_attend_count"])
        c->setTitle(format(Localize_cns(t.countKey), info.get("applyCount").toInteger()));

    // The two records mark a previous champion differently: the solo one by championId, the team
    // one by lastCham. Zero in that field leaves the title, heads and plates hidden.
    const bool champions = t.champions == 1 ? info.get("championId").toInteger() != 0 : info.get("lastCham").toInteger() != 0;
    if (champions) {
        show("ex_champion_title");
        for (int n = 1; n <= t.champions; ++n) {
            // Record keys follow the same numbering as the controls: "chamName" for the solo hub,
            // "chamName1" to "chamName3" for the team's three members.
            const std::string suffix = t.champions == 1 ? "" : std::to_string(n);
            const std::string name = tournamentText(info.get("chamName" + suffix));
            if (ui::Control* c = mElemList[championPart("ex_champion_name_bg", n)]) c->setVisible(true);
            if (ui::Control* c = mElemList[championPart("ex_champion_name", n)]) {
                c->setVisible(true);
                c->setTitle(name);
            }
            UIPetIconBox* box = iconList[static_cast<size_t>(n - 1)];
            if (ui::Control* head = box->box()) head->setVisible(true);
            box->setPetIcon(PetLook{info.get("chamBody" + suffix).toInteger(),
                                    static_cast<int>(info.get("chamLevel" + suffix).toInteger())},
                            PetIconType::PLAYER);
            controlDataTable[championPart("ex_champion_icon", n) + "_btn"] = name;
        }
    }
    // Runs on each redraw that has a record, so a change of stage also starts or ends the periodic
    // query.
    setTimerToRefreshApply(stage);
}

// ---- the countdown to the first match

void TournamentHubFrame::updateRdTime(int64_t seconds) {
    setRich("afterAttend_rd", format(Localize_cns("WARFARE_JIJIANGKAISHIWUDOUDAHUI"), tournamentClock(seconds)));
}

// Reads leftTime, in seconds, from getStage and not from the getStageInfo record that the rest of
// the redraw uses. With nothing left it writes zero and starts no timer.
void TournamentHubFrame::starApplyEndTick() {
    tickStart_ = activity->getStage().get("leftTime").toInteger();
    tickElapsed_ = 0;
    if (tickStart_ == 0) {
        updateRdTime(0);
        return;
    }
    timeTickAction = Timer::getInstance()->setTimer(TimerHandler(&TournamentHubFrame::onTick), this, kTickMs, true);
}

void TournamentHubFrame::onTick(double elapsedMs) {
    // Adds up the milliseconds reported by the timer instead of counting ticks, so late ticks do
    // not slow the clock. From 90 seconds, one tick of 1016 ms leaves 88.984, shown as 88. At
    // exactly 90 elapsed it shows 0, and the next tick goes past the start and ends the timer.
    tickElapsed_ += elapsedMs / 1000;
    if (tickElapsed_ <= static_cast<double>(tickStart_)) {
        updateRdTime(static_cast<int64_t>(std::floor(static_cast<double>(tickStart_) - tickElapsed_)));
        return;
    }
    updateRdTime(0);
    stopTick();
}

// A zero id means no countdown is running, so this may be called at any time and more than once;
// refreshFrame, onHide and onTick all do.
void TournamentHubFrame::stopTick() {
    if (timeTickAction) Timer::getInstance()->killTimer(timeTickAction);
    timeTickAction = 0;
}

// ---- the re-query while registration runs

void TournamentHubFrame::setTimerToRefreshApply(int64_t stage) {
    // Created on first use and kept until onUnLoad. It is stopped before the stage test, so
    // leaving BAOMING ends the queries and a redraw within BAOMING runs it afresh.
    if (!timeAction) timeAction = TimerAction::New(mRootFrame, kRequeryMs, Value(), &TournamentHubFrame::serverTick, this);
    timeAction->stop();
    if (stage == WUDOU_STAGE::BAOMING) timeAction->run();
}

void TournamentHubFrame::serverTick(Object*) { sendTournamentQuery(traits().detailRequest); }

// ---- events

void TournamentHubFrame::onWarfareStageUpdate(const Value&) { sendTournamentQuery(traits().detailRequest); }

// While registration is open, the count follows the length of the received entrant list. In other
// stages the applyCount written by refreshFrame stands.
void TournamentHubFrame::onUpdateApplyCount(const Value&) {
    const Value info = activity ? activity->getStageInfo() : Value();
    if (info.isNil() || info.get("stage").toInteger() != WUDOU_STAGE::BAOMING) return;
    if (ui::Control* c = mElemList["cur_attend_count"])
        c->setTitle(format(Localize_cns(traits().countKey), static_cast<int64_t>(activity->getApplyList().len())));
}

// ---- the layer's update

void TournamentHubFrame::updateWnd() {
    // The layer calls it before the hub's first load.
    if (!activity) activity = GetActivityAs<WarfareActivity>(traits().activityId);
    FightSystem* fight = FightSystem::getInstance();
    // Outside a fight the redraw happens at once. During one, both branches below leave the work
    // to a handler that runs when the fight ends.
    if (!fight->isFight()) return _updateWnd();
    const int64_t stage = activity ? activity->getStage().get("stage").toInteger() : 0;
    // In these two stages the hub closes after the fight: it is taken off the show stack now, and
    // the handler goes back through onReturn.
    if (stage == WUDOU_STAGE::BAOMING || stage == WUDOU_STAGE::JIESHU) {
        WngMrg::getInstance()->removeShowStatck(this);
        fight->addEndFightHandler([](Object* self, const Value&) { static_cast<TournamentHubFrame*>(self)->onReturn(); },
                                  this);
        return;
    }
    fight->addEndFightHandler([](Object* self, const Value&) { static_cast<TournamentHubFrame*>(self)->_updateWnd(); },
                              this);
}

// The hub may have been hidden by the time a fight ends. Skipping the redraw loses nothing, as
// onShow does one itself.
void TournamentHubFrame::_updateWnd() {
    if (isVisible()) refreshFrame();
}

// ---- taps

void TournamentHubFrame::onClickAttend(const Value&) {
    const Value info = activity ? activity->getStageInfo() : Value();
    // Both subclasses finish mayApply with stageTakesApply, which refuses a nil record. A missing
    // activity gives such a record, so the pointer is set by the time isApply is called.
    if (!mayApply(info)) return;
    if (holdsAttend())
        if (ui::Control* c = mElemList["attend"]) c->setEnabled(false);
    // One button does both jobs: 1 goes out when the player is already registered, 0 when not,
    // matching the cancel or register title that refreshFrame chose from the same flag.
    sendTournamentApply(traits().applyRequest, activity->isApply() ? 1 : 0);
}

void TournamentHubFrame::onClickAttended(const Value&) { sendTournamentQuery(traits().applyListRequest); }

void TournamentHubFrame::onClickBetBtn(const Value&) { sendTournamentQuery(traits().playerRequest, true); }

// Entering takes an entrant who has not been knocked out. Everyone else, and the case of no
// activity, goes to the recorded matches.
void TournamentHubFrame::onClickEnter(const Value&) {
    if (activity && activity->isApply() && !activity->isFailWar()) enterMatches();
    else watchMatches();
}

void TournamentHubFrame::onClickIcon(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    if (!head) return;
    const auto it = controlDataTable.find(head->name());
    // The table is emptied on each redraw and filled again only for champions on show, so a head
    // without an entry ignores the tap.
    if (it == controlDataTable.end()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second));
}

void TournamentHubFrame::onClickReturn(const Value&) { onReturn(); }

// Shared by the return button and the fight-end handler. The handler can find the hub hidden, and
// then there is nothing to animate, so it is hidden directly. StopActivity comes last, after the
// subclass has moved to its next screen.
void TournamentHubFrame::onReturn() {
    leave();
    if (frameAction && isVisible()) frameAction->hideAction();
    else hideWnd();
    StopActivity(traits().activityId);
}

// ---- the solo hub

WindowDesc WarfareFrame::describe() {
    return {.path = "Activity/Warfare/WarfareFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const TournamentHubFrame::Traits& WarfareFrame::traits() const {
    // Values are matched to the Traits fields by position. Several neighbours have the same type,
    // so two swapped text keys or request codes would still compile. Being static, the table is
    // built on the first call and the returned reference stays valid.
    static const Traits t{ActivityDefine::Warfare, "ActivityFrame/warfareWnd/solo_mode", "WARFARE_BAOMINGWANJIA",
                          "WARFARE_BAOMINGRENSHU", "WARFARE_BAOMINGTISHI", "WARFARE_ZANTINGJUBAN", 1,
                          opCodes::C2G_WUDOU_APPLY, opCodes::C2G_WUDOU_QUERY_APPLYLIST, opCodes::C2G_WUDOU_QUERY_PLAYER,
                          opCodes::C2G_WUDOU_QUERY_DETAIL};
    return t;
}

bool WarfareFrame::mayApply(const Value& stageInfo) const {
    // A hero exactly at limitLevel may register. This test runs before the stage test, so a hero
    // below the level sees the level tip even when the tournament is over.
    if (GetHeroProperty("level").toInteger() < ConfigWuDou.limitLevel) {
        hubTip("WARFARE_DENGJIBUZU");
        return false;
    }
    return stageTakesApply(stageInfo);
}

void WarfareFrame::enterMatches() {
    WngMrg::getInstance()->showWindow("WarfareOpenFrame");
    sendTournamentQuery(opCodes::C2G_WUDOU_GET_PREPARE, true);
}

void WarfareFrame::watchMatches() {
    // The solo list is selected in the video window before it is requested; the team hub does the
    // same with "checkBox2".
    if (auto* videos = WngMrg::getInstance()->getWindow<WarfarePreVideoFrame>("WarfarePreVideoFrame"))
        videos->setVideoList("checkBox1");
    sendTournamentQuery(opCodes::C2G_WUDOU_VIEDOLIST, true);
}

void WarfareFrame::leave() {}

// ---- the team hub

WindowDesc WarfareTeamFrame::describe() {
    return {.path = "Activity/Warfare/WarfareTeamFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

const TournamentHubFrame::Traits& WarfareTeamFrame::traits() const {
    static const Traits t{ActivityDefine::TeamWarfare, "ActivityFrame/warfareWnd/team_mode", "WARFARE_BAOMINGDUIWU",
                          "WARFARE_BAOMINGDUIWUSHU", "WARFARE_BAOMINGDUIWUTISHI", "WARFARE_ZANTINGJUBAN1", 3,
                          opCodes::C2G_WUDOUTEAM_APPLY, opCodes::C2G_WUDOUTEAM_QUERY_APPLYLIST,
                          opCodes::C2G_WUDOUTEAM_QUERY_PLAYER, opCodes::C2G_WUDOUTEAM_QUERY_DETAIL};
    return t;
}

// Registering is for the captain of a team of exactly three. The tests run from team role to team
// size to stage, and the first that fails gives the one tip the player sees.
bool WarfareTeamFrame::mayApply(const Value& stageInfo) const {
    if (!HeroIsInTeam() || !HeroIsCaption()) {
        hubTip("WARFARE_TEAM_DUIZHANGBAOMING");
        return false;
    }
    const Value team = TeamSystem::getInstance()->getTeamInfo();
    if (team.isNil() || team.get("count").toInteger() != 3) {
        hubTip("WARFARE_TEAM_WEIMANSANREN");
        return false;
    }
    return stageTakesApply(stageInfo);
}

// Unlike registering, entering does not ask for the captain: any member may go in while the team
// still counts three. The check comes before the window opens, so a refusal shows just the tip.
void WarfareTeamFrame::enterMatches() {
    if (!HeroIsInTeam() || TeamSystem::getInstance()->getMemberCount() != 3) return hubTip("WARFARE_TEAM_DUIWUJINRU");
    WngMrg::getInstance()->showWindow("WarfareOpenFrame");
    sendTournamentQuery(opCodes::C2G_WUDOUTEAM_QUERY_HPRP);
    sendTournamentQuery(opCodes::C2G_WUDOUTEAM_GET_PREPARE);
}

void WarfareTeamFrame::watchMatches() {
    if (auto* videos = WngMrg::getInstance()->getWindow<WarfarePreVideoFrame>("WarfarePreVideoFrame"))
        videos->setVideoList("checkBox2");
    // Requests the solo videos as well as the team's, where the solo hub asks for its own list
    // alone.
    sendTournamentQuery(opCodes::C2G_WUDOU_VIEDOLIST);
    sendTournamentQuery(opCodes::C2G_WUDOUTEAM_VIEDOLIST, true);
}

// Going back from the team hub brings up the tournament page before the hub hides; the solo hub's
// version does nothing.
void WarfareTeamFrame::leave() { showTournamentPage(); }

}  // namespace rpg

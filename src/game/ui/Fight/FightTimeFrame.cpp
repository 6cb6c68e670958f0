/*
 * Runs the bar over the battle: a countdown refreshed every 500 ms, the automatic play switch and
 * the delayed surrender button. STATE_ACTIVE is heard from init to destory and leads to onShow,
 * which takes the other events, starts the timers and decides which buttons this battle offers;
 * onHide gives events and timers back. The battle kind, its times and its ending flag are read
 * from FightSystem at each use, and the switch state lives in CampaignSystem, so little is kept
 * here besides timer ids.
 */
#include "game/ui/Fight/FightTimeFrame.h"

#include <algorithm>
#include <initializer_list>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/messages/WingFightMessages.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightLimitTime.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/PublicNoticeFrame.h"
#include "game/ui/Common/HudEvents.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr float kBarW = 640, kBarH = 90;
constexpr const char* kAutoImage = "zhanDou_ziDong";
constexpr const char* kManualImage = "zhanDou_shouDong";
constexpr const char* kFastEndTimer = "fastEnd";

using namespace opFightType;
// The kinds of battle that offer the toggle, and those that offer surrender.
constexpr int kToggleKinds[] = {FIGHT_TYPE_COMMON, FIGHT_TYPE_PK, FIGHT_TYPE_RELIC, FIGHT_TYPE_CHAMPION};
// The two lists are independent: a RELIC battle has the switch but no surrender, a TASK battle has
// surrender but no switch.
constexpr int kSurrenderKinds[] = {FIGHT_TYPE_COMMON, FIGHT_TYPE_TASK,          FIGHT_TYPE_FOREST, FIGHT_TYPE_MINIRELICMINE,
                                   FIGHT_TYPE_DAILY,  FIGHT_TYPE_CHAMPION, FIGHT_TYPE_PK};

template <size_t N>
bool table_isExsit(const int (&list)[N], int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

FightSystem* fight() { return FightSystem::getInstance(); }
int fightKind() { return fight()->getCurFightType().first; }
// Whether the second story chapter is open: it unlocks the toggle and surrender.
bool secondChapterOpen() { return CampaignSystem::getInstance()->isChapterPass(2).second; }

void setShown(ui::Control* c, bool shown) {
    if (c) c->setVisible(shown);
}
}  // namespace

WindowDesc FightTimeFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    // auto_tips covers the same rectangle as auto_bg, so while the switch is locked a tap there
    // goes to the label, which answers with a tip.
    return {
        .path = "Fight/FightTimeFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .init = true,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kBarW, .h = kBarH,
             .scale_image = "zhanDou_dingBuDi"},
            {.index_type = T::Label, .name = "auto_bg", .x = 20, .y = 12, .w = 130, .h = 66,
             .scale_image = "zhanDou_ziDongDi"},
            {.index_type = T::Button, .name = "auto", .parent = "auto_bg", .x = 5, .y = 3, .w = 120, .h = 60,
             .image = kManualImage, .event_name = up, .fun_index = &FightTimeFrame::onClickAuto},
            {.index_type = T::Label, .name = "auto_tips", .x = 20, .y = 12, .w = 130, .h = 66, .event_name = up,
             .fun_index = &FightTimeFrame::onClickAutoTips, .visible = false},
            {.index_type = T::Label, .name = "hourglass", .x = 235, .y = 20, .w = 40, .h = 50, .image = "zhanDou_shaLou"},
            {.index_type = T::Label, .name = "time_num", .x = 280, .y = 22, .w = 120, .h = 46, .title = "00:00",
             .font = "ht_36_lc_stroke_ublack", .color = "white"},
            {.index_type = T::Button, .name = "fastEnd", .x = 500, .y = 12, .w = 120, .h = 66,
             .titleKey = "FIGHT_TOUCHENG", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "zhanDou_touXiang", .event_name = up, .fun_index = &FightTimeFrame::onClickFastEnd,
             .visible = false},
        },
    };
}

// Registered here and not in shownEvents, because a hidden window must hear this event in order to
// be shown.
void FightTimeFrame::init(Args&) { RegisterEvent(EventDefine::STATE_ACTIVE, &FightTimeFrame::onStateActive, this); }

void FightTimeFrame::destory() { UnRegisterEvent(EventDefine::STATE_ACTIVE, &FightTimeFrame::onStateActive, this); }

void FightTimeFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kBarW, kBarH, 0, kShownY);
    createControls();
}

void FightTimeFrame::onShow() {
    BaseWnd::onShow();
    shownEvents(true);
    if (!timeId) timeId = Timer::getInstance()->setTimer(&FightTimeFrame::onTimeTick, this, kTickMs);
    initFastEnd();
    // A banner that was up before the bar sent its UI_SHOW unheard, so its state is checked once
    // here; afterwards the events keep the bar in place.
    const PublicNoticeFrame* notice = MsgSystem::getInstance()->publicNoticeFrame;
    placeBar(notice && notice->isVisible());

    ui::Control* autoBtn = mElemList["auto"];
    // Before the second chapter is open the switch is shown but disabled, with auto_tips over it,
    // whatever the battle kind; the stored choice is not touched.
    if (!secondChapterOpen()) {
        setShown(mElemList["auto_tips"], true);
        setShown(mElemList["auto_bg"], true);
        if (autoBtn) autoBtn->setEnabled(false);
        return;
    }
    setShown(mElemList["auto_tips"], false);
    const bool offered = table_isExsit(kToggleKinds, fightKind()) && !fight()->isFightVideo();
    setShown(mElemList["auto_bg"], offered);
    setShown(autoBtn, offered);
    if (!offered) return;
    if (autoBtn) autoBtn->setEnabled(true);
    refreshAuto(false);
}

void FightTimeFrame::onHide() {
    shownEvents(false);
    stopCountdown();
    if (ui::Control* label = mElemList["time_num"]) label->setTitle("00:00");
    // A surrender delay still pending must be stopped too, and clearing the map lets initFastEnd
    // start a full new delay on the next show.
    for (auto& [name, id] : timerList)
        if (id) Timer::getInstance()->killTimer(id);
    timerList.clear();
    BaseWnd::onHide();
}

void FightTimeFrame::shownEvents(bool on) {
    // One list serves both directions, so an event added here is also given back on hide.
    setHudEvents({{EventDefine::STATE_DEACTIVE, &FightTimeFrame::onStateDeactive},
                  {EventDefine::COMBAT_SHOW_END, &FightTimeFrame::onShowEnd},
                  {EventDefine::UI_SHOW, &FightTimeFrame::onUIShow},
                  {EventDefine::UI_HIDE, &FightTimeFrame::onUIHide}},
                 this, on);
}

// ---- events ----

void FightTimeFrame::onStateActive(const Value& args) {
    if (args["stateType"].toInteger() != state_type::COMBAT_BASE_STATE) return;
    if (MovieSystem::getInstance()->isPlayingMovie()) return;
    showWnd();
}

void FightTimeFrame::onStateDeactive(const Value& args) {
    if (args["stateType"].toInteger() == state_type::COMBAT_BASE_STATE) hideWnd();
}

void FightTimeFrame::onShowEnd(const Value&) {
    // The label keeps the last time it showed, since the reset to 00:00 waits for onHide.
    stopCountdown();
    ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
    // This is the shared dialog, so while connected it is closed whatever it asks, the surrender
    // question included.
    if (GameNetDispatcher::getInstance()->isConnect() && dialog && dialog->isVisible()) dialog->hideWnd();
}

bool FightTimeFrame::isNoticeWindow(const Value& args) {
    const BaseWnd* w = windowOf(args);
    return w && std::string(w->classname()) == "PublicNoticeFrame";
}

void FightTimeFrame::onUIShow(const Value& args) {
    if (isNoticeWindow(args)) placeBar(true);
}

void FightTimeFrame::onUIHide(const Value& args) {
    if (isNoticeWindow(args)) placeBar(false);
}

// ---- taps ----

void FightTimeFrame::onClickAuto(const Value&) {
    if (fight()->isFightEnding()) return;
    // Read before refreshAuto flips the stored state, so the tip matches the change being made:
    // wasAuto true means automatic play is being switched off.
    const bool wasAuto = CampaignSystem::getInstance()->isAutoFight();
    MsgSystem::getInstance()->AddTagTips(Localize_cns(wasAuto ? "FIGHT_QUXIAOZIDONG" : "FIGHT_ZIDONGFAZHAO"));
    refreshAuto(true);
}

void FightTimeFrame::onClickAutoTips(const Value&) {
    MsgSystem::getInstance()->AddTagTips(Localize_cns("ZIDONGZHANDOUTISHI"));
}

void FightTimeFrame::onClickFastEnd(const Value&) {
    if (fight()->isFightEnding()) return;
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("FIGHT_TUICHUZHANDOU"), this);
}

void FightTimeFrame::DialogCallBack(bool result, const Value&) {
    // The battle may have begun to end while the question was open, so the check from
    // onClickFastEnd is repeated.
    if (result && !fight()->isFightEnding()) sendFightFastEnd();
}

// ---- timers and refreshes ----

void FightTimeFrame::onTimeTick(double) { updateTime(); }

void FightTimeFrame::onFastEndDelay(double) {
    // Killing the timer on its first call makes the delay a single shot; its id must be read
    // before the name is erased.
    Timer::getInstance()->killTimer(timerList[kFastEndTimer]);
    timerList.erase(kFastEndTimer);
    setShown(mElemList["fastEnd"], true);
}

void FightTimeFrame::stopCountdown() {
    // onShowEnd and a later onHide may both come here; the zero id makes the second call do
    // nothing.
    if (!timeId) return;
    Timer::getInstance()->killTimer(timeId);
    timeId = 0;
}

void FightTimeFrame::updateTime() {
    auto limit = opFightLimitTime.find(fightKind());
    const int64_t limitMs = limit == opFightLimitTime.end() ? kDefaultLimitMs : limit->second;
    // Time past the limit counts as 0, and part seconds are cut: with 230000 allowed and 45500
    // used, 184500 ms remain, which is 184 s or 03:04.
    const int64_t remaining = std::max<int64_t>(0, limitMs - fight()->getCurFightTime().second);
    // The whole seconds left as "mm:ss", the hours dropped.
    if (ui::Control* label = mElemList["time_num"]) label->setTitle(simple_transform_time(remaining / 1000).second.ms());
}

void FightTimeFrame::initFastEnd() {
    // Hidden first, so each early return below leaves no surrender button.
    setShown(mElemList["fastEnd"], false);
    if (!secondChapterOpen()) return;
    // In a team, only a hero that HeroIsCaption accepts gets the button; a hero without a team
    // passes this check.
    if (HeroIsInTeam() && !HeroIsCaption()) return;
    if (!table_isExsit(kSurrenderKinds, fightKind()) || fight()->isFightVideo()) return;
    // A delay already running goes on, so a repeated show does not push the button further back.
    if (timerList.count(kFastEndTimer)) return;
    timerList[kFastEndTimer] = Timer::getInstance()->setTimer(&FightTimeFrame::onFastEndDelay, this, kFastEndDelayMs);
}

void FightTimeFrame::refreshAuto(bool flip) {
    CampaignSystem* campaign = CampaignSystem::getInstance();
    // The image shows the state in force, not what a tap would do: flipping from manual stores
    // true and shows kAutoImage.
    const bool flag = flip ? !campaign->isAutoFight() : campaign->isAutoFight();
    if (ui::Control* autoBtn = mElemList["auto"]) autoBtn->setImage(flag ? kAutoImage : kManualImage);
    campaign->setAutoFight(flag);
}

void FightTimeFrame::placeBar(bool belowNotice) {
    if (mRootFrame) mRootFrame->setPos(0, belowNotice ? kBelowNoticeY : kShownY);
}

}  // namespace rpg

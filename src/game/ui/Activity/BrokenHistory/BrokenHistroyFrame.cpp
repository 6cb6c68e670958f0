/*
 * Shows a map of seven areas under drifting clouds, with a countdown to a boss on one of them. The
 * area table drives the buttons, the labels, the cards given to the hint popup and the locks by
 * level, so they all share one order. onLoad makes the actions; onShow registers the events,
 * starts the motion and asks for the boss time, and onHide undoes this. Closing takes two steps:
 * onReturn starts the slide out, and hideActionCallBack tidies up the team's state and hides the
 * window. Entering a field hides it at once, without the slide.
 */
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyHintFrame.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Activity/BrokenHistory/ChaosEntryChecks.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

using chaos_entry::field;
using chaos_entry::team;
using chaos_entry::trailingNumber;

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

constexpr float kMapY = 80;
constexpr float kCloudY = 65;
constexpr float kAreaW = 190, kAreaH = 110, kLabelW = 180, kLabelH = 34;

// One drifting cloud. A cloud with a first pass starts part of the way in, so the sky is not empty
// when the map opens; the later passes start fully off the left edge.
struct Cloud {
    const char* image;
    float w, h;
    float firstFrom;   // x of the first pass's start
    double firstMs;    // 0: the first pass waits for the delay
    double laterMs;
};
// The clouds form two pairs of one image each. The second of a pair has firstMs 0 and waits for
// onCloudDelay, which names these as 1 and 3: a change of order here must be made there too.
constexpr Cloud kClouds[4] = {
    {"yun_01", 1041, 751, -410, 55000, 80000},
    {"yun_01", 1041, 751, -1041, 0, 80000},
    {"yun_02", 914, 719, -510, 55000, 100000},
    {"yun_02", 914, 719, -914, 0, 100000},
};

// onHide clears the handlers by this list, so an event newly registered in onShow must be added
// here, or its handler stays registered on a hidden window.
const char* const kEvents[] = {EventDefine::TEAM_DISBAND, EventDefine::TEAM_INFO_UPDATE, EventDefine::TEAM_ADD,
                               EventDefine::ROBBER_ENTER, EventDefine::BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME};


std::string cloudCtl(size_t n) { return "cloud" + std::to_string(n + 1); }
std::string areaLabel(size_t n) { return "mapName_HDSJ" + std::to_string(n); }

// The pass ends with the cloud's left edge at the screen's right edge, which is fully out of view.
Value cloudPass(float from, float w) {
    (void)w;
    return Value::record(
        {{"startX", from}, {"startY", kCloudY}, {"endX", DESIGN_WIDTH}, {"endY", kCloudY}, {"moveType", "inertional"}});
}
}  // namespace

// The place in the table gives the number in the button and label names, from 1. Positions count
// from the top of the map and describe adds kMapY: the first button, at 379, lands at 459 and its
// label, at 470, at 550.
const std::array<BrokenHistroyFrame::Area, 7> BrokenHistroyFrame::kAreas = {{
    {50014, "biaoTi_01", 31, 379, 40, 470},
    {50015, "biaoTi_02", 0, 214, 10, 295},
    {50016, "biaoTi_03", 202, 186, 210, 307},
    {50017, "biaoTi_04", 380, 102, 385, 197},
    {50018, "biaoTi_05", 440, 322, 447, 410},
    {50019, "biaoTi_06", 234, 381, 240, 460},
    {1, "biaoTi_07", 434, 491, 443, 628},
}};

WindowDesc BrokenHistroyFrame::describe() {
    WindowDesc d{
        .path = "Activity/BrokenHistory/BrokenHistroyFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "mapBg", .x = 0, .y = kMapY, .w = kMapW, .h = kMapH, .image = "hunDunShiJie"},
        },
    };
    for (size_t i = 0; i < 4; ++i) {
        const Cloud& c = kClouds[i];
        // The clouds let touches pass, so the area buttons still get a tap while one drifts over
        // them.
        d.controls.push_back({.index_type = T::Label, .name = cloudCtl(i), .x = c.firstFrom, .y = kCloudY, .w = c.w,
                              .h = c.h, .image = c.image, .touchPassThrough = true, .overflow = true});
    }
    d.controls.push_back({.index_type = T::Button, .name = "explain_btn", .x = 20, .y = 95, .w = 120, .h = 56,
                          .titleKey = "HUNDUNSHIJIE9", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                          .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                          .fun_index = &BrokenHistroyFrame::onOpenExplain});
    d.controls.push_back({.index_type = T::Button, .name = "revenge_btn", .x = 500, .y = 95, .w = 120, .h = 56,
                          .titleKey = "HUNDUNSHIJIE10", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                          .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                          .fun_index = &BrokenHistroyFrame::onOpenRevenge});
    d.controls.push_back({.index_type = T::Label, .name = "hintIcon", .x = 20, .y = 160, .w = 30, .h = 30,
                          .image = "tiShiTuBiao"});
    d.controls.push_back({.index_type = T::Label, .name = "hintText", .x = 55, .y = 160, .w = 560, .h = 30,
                          .titleKey = "TEAM_TIPS_EASY", .font = "ht_20_lc", .color = "navajowhite"});
    for (size_t i = 0; i < kAreas.size(); ++i) {
        const Area& a = kAreas[i];
        // On the root frame, so that the popup finds its origin as "BrokenHistroyFrame/" and the name.
        d.controls.push_back({.index_type = T::Button, .name = buttonName(i + 1), .x = a.x, .y = kMapY + a.y,
                              .w = kAreaW, .h = kAreaH, .image = a.image, .event_name = E::MouseUp,
                              .fun_index = &BrokenHistroyFrame::onOpenArea});
        d.controls.push_back({.index_type = T::Label, .name = areaLabel(i + 1), .x = a.labelX,
                              .y = kMapY + a.labelY, .w = kLabelW, .h = kLabelH, .title = "",
                              .font = "ht_24_cc_stroke_ublack", .color = "gold", .touchPassThrough = true});
        // The countdown hangs below the boss area's name label and moves with it. It starts
        // hidden, and refreshBossTime shows it once a time is known.
        if (a.id == KILL_BOSS_BROKEN_AREA)
            d.controls.push_back({.index_type = T::Label, .name = "bossTime", .parent = areaLabel(i + 1), .x = -20,
                                  .y = kLabelH, .w = kLabelW + 40, .h = 30, .title = "00:00:00", .font = "ht_20_cc",
                                  .color = "red", .visible = false, .touchPassThrough = true, .overflow = true});
    }
    return d;
}

// ---- life

void BrokenHistroyFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template10", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("HUNDUNSHIJIE"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &BrokenHistroyFrame::onReturn, this);
    createControls();
    cards_.clear();
    for (size_t i = 0; i < kAreas.size(); ++i) {
        const Area& a = kAreas[i];
        const Value map = GetDataRow("MapConfig", GetBrokenMapId(a.id));
        const std::string title = map.get("mapInfo").toString();
        // Stored under the button's name, which is all that a tap brings to onOpenArea. The x and
        // y stay relative to the map, without kMapY.
        cards_[buttonName(i + 1)] = Value::record({{"id", a.id}, {"title", title}, {"image", a.image}, {"x", a.x}, {"y", a.y}});
        if (ui::Control* label = elem(areaLabel(i + 1))) label->setTitle(title);
    }
    for (size_t i = 0; i < 4; ++i) {
        ui::Control* cloud = elem(cloudCtl(i));
        // A cloud may have two actions on the same control: this one repeats and gets its path
        // just before each run, and the first pass has a fixed path and length. Both report their
        // end to onCloudEnd.
        clouds_[i] = MoveAction::New(cloud, kClouds[i].laterMs, Value(), &BrokenHistroyFrame::onCloudEnd, this);
        if (kClouds[i].firstMs > 0)
            firstPasses_[i] = MoveAction::New(cloud, kClouds[i].firstMs, cloudPass(kClouds[i].firstFrom, kClouds[i].w),
                                              &BrokenHistroyFrame::onCloudEnd, this);
    }
    // hideActionCallBack runs when the slide out ends and does the actual hiding.
    slides_.make(mRootFrame, this, &BrokenHistroyFrame::hideActionCallBack,
                 {.ms = kSlideMs, .align = ui::Align::CenterBottom, .modal = false, .recentre = false});
}

void BrokenHistroyFrame::releaseActions() {
    for (auto* list : {&clouds_, &firstPasses_})
        for (MoveAction*& c : *list) {
            // Each pointer is cleared after the delete, so a second call finds nothing left to
            // delete.
            if (c) Delete(c);
            c = nullptr;
        }
    slides_.release();
}

void BrokenHistroyFrame::onUnLoad() { releaseActions(); }

void BrokenHistroyFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::TEAM_DISBAND, &BrokenHistroyFrame::updateBtnStateByTeam, this);
    RegisterEvent(EventDefine::TEAM_INFO_UPDATE, &BrokenHistroyFrame::updateBtnStateByTeam, this);
    RegisterEvent(EventDefine::TEAM_ADD, &BrokenHistroyFrame::firstAddTeam, this);
    RegisterEvent(EventDefine::ROBBER_ENTER, &BrokenHistroyFrame::onFieldEntered, this);
    RegisterEvent(EventDefine::BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME, &BrokenHistroyFrame::refreshBossTime, this);
    slides_.show();
    startClouds();
    // onOpenArea hides this button, so each show brings it back.
    if (ui::Control* back = mElemList["return"]) back->setVisible(true);
    updateBtnStateByTeam();
    refreshBtnByLevel();
    if (BrokenHistoryActivity* f = field()) {
        f->SetIsBrokenHistroyFrameOpen(true);
        // Sent after the events are registered, so the answer can reach refreshBossTime.
        f->sendMessageForTime(Value(KILL_BOSS_BROKEN_AREA), 1);
    }
}

void BrokenHistroyFrame::onHide() {
    // Takes each handler off each event rather than matching the pairs of onShow.
    for (const char* e : kEvents) {
        UnRegisterEvent(e, &BrokenHistroyFrame::updateBtnStateByTeam, this);
        UnRegisterEvent(e, &BrokenHistroyFrame::firstAddTeam, this);
        UnRegisterEvent(e, &BrokenHistroyFrame::onFieldEntered, this);
        UnRegisterEvent(e, &BrokenHistroyFrame::refreshBossTime, this);
    }
    slides_.hide();
    // A hidden map runs nothing: the clouds stop where they are and a running countdown ends as its
    // next tick would have ended it.
    for (auto* list : {&clouds_, &firstPasses_})
        for (MoveAction* c : *list)
            if (c) c->stop();
    if (bossCountdown_.isRunning()) {
        bossCountdown_.stop();
        if (ui::Control* label = bossLabel()) label->setTitle(Localize_cns("WAITTINGTOKILL"));
    }
    if (cloudTimer_) Timer::getInstance()->killTimer(cloudTimer_);
    // The zero lets startClouds set a new timer at the next show.
    cloudTimer_ = 0;
    if (BrokenHistoryActivity* f = field()) f->SetIsBrokenHistroyFrameOpen(false);
    BaseWnd::onHide();
}

// ---- operations

void BrokenHistroyFrame::SetBtnVisible() {
    // Brings back the return button that onOpenArea took away for the hint popup.
    if (ui::Control* back = mElemList["return"]) back->setVisible(true);
}

Value BrokenHistroyFrame::cardOf(const std::string& button) const {
    auto it = cards_.find(button);
    return it == cards_.end() ? Value() : it->second;
}

// ---- handlers

void BrokenHistroyFrame::onReturn(const Value&) {
    // A member who is not the captain cannot close the map; a player alone or the captain can.
    if (team()->isHaveTeam() && !team()->isCaptain()) return;
    slides_.out();
}

void BrokenHistroyFrame::hideActionCallBack() {
    if (needPop) {
        // Cleared before the call, so the pop-up is shown once for each request.
        needPop = false;
        PopUIShow(this);
    }
    if (team()->isHaveTeam()) Icon_OpenLoadedWindows("TeamMainMenuFrame");
    // A captain who leaves the map while the team is set to this activity resets the status and
    // then sends the members a notice.
    if (team()->isCaptain() && team()->getTeamState() == ConfigTeamStatus::ACTIVITY_2) {
        sendTeamSetStatus(ConfigTeamStatus::NULL_);
        sendTeamMemberNotice(ConfigTeamStatus::ACTIVITY_2, 7);
    }
    hideWnd();
    if (MainMenuPushEventFrame* push = MsgSystem::getInstance()->getPushMsgFrame()) push->resetShowWnd();
}

void BrokenHistroyFrame::onOpenArea(const Value& args) {
    const std::string name = args.get("name").toString();
    const Value card = cardOf(name);
    if (card.isNil()) return;
    auto* hint = WngMrg::getInstance()->getWindow<BrokenHistroyHintFrame>("BrokenHistroyHintFrame");
    if (!hint) return;
    // The order matters: load first so that the popup's controls exist, then hand over the card,
    // then show it with that card.
    hint->loadWnd();
    hint->setcontext(card, name);
    hint->showWnd();
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
}

void BrokenHistroyFrame::onOpenExplain(const Value&) { Icon_OpenLoadedWindows("BrokenHistroyExplainFrame"); }

void BrokenHistroyFrame::onOpenRevenge(const Value&) { Icon_OpenLoadedWindows("RevengeListFrame"); }

void BrokenHistroyFrame::updateBtnStateByTeam(const Value&) {
    ui::Control* back = mElemList["return"];
    // In a team only the captain may use the return button, and an open hint popup is closed.
    // Without a team the button always works, which also undoes the lock once a team disbands.
    if (team()->isHaveTeam()) {
        if (back) back->setEnabled(team()->isCaptain());
        if (WngMrg::getInstance()->isVisible("BrokenHistroyHintFrame"))
            if (BaseWnd* hint = WngMrg::getInstance()->findMadeWindow("BrokenHistroyHintFrame")) hint->hideWnd();
    } else if (back) {
        back->setEnabled(true);
    }
}

void BrokenHistroyFrame::firstAddTeam(const Value&) {
    // If the team window is already up, there is nothing to bring to the front.
    if (WngMrg::getInstance()->isVisible("TeamMemberFrame")) return;
    if (BrokenHistoryActivity* f = field()) f->showFrameAndSetCallBack(2);
}

void BrokenHistroyFrame::onFieldEntered(const Value&) { hideWnd(); }

void BrokenHistroyFrame::refreshBtnByLevel() {
    // All buttons are enabled first, since locks from an earlier show may no longer hold after a
    // level gained. The rows then lock what is still too high.
    for (size_t i = 1; i <= kAreas.size(); ++i)
        if (ui::Control* b = elem(buttonName(i))) b->setEnabled(true);
    if (ui::Control* label = bossLabel()) label->setVisible(false);
    const int64_t level = GetHeroProperty("level").toInteger();
    const Value rows = robberRows();
    for (size_t r = 1; r <= rows.len(); ++r) {
        const Value row = rows.get(static_cast<int64_t>(r));
        // A row locks its area only above the hero's level: at level 40 a row of 40 stays open and
        // one of 50 disables the button whose id is the row's mapId. One such row is enough.
        if (row.get("level").toInteger() <= level) continue;
        for (size_t i = 0; i < kAreas.size(); ++i)
            if (kAreas[i].id == row.get("mapId").toInteger())
                if (ui::Control* b = elem(buttonName(i + 1))) b->setEnabled(false);
    }
}

// Null when the area table has no boss area, so callers must check it.
ui::Control* BrokenHistroyFrame::bossLabel() const { return mElemList.contains("bossTime") ? elem("bossTime") : nullptr; }

void BrokenHistroyFrame::refreshBossTime(const Value&) {
    BrokenHistoryActivity* f = field();
    ui::Control* label = bossLabel();
    if (!f || !label) return;
    bossTime_ = f->getBossRefreshTime().first;
    label->setVisible(true);
    // A time above zero is a deadline to count down to; zero or less means there is none, and the
    // label shows the waiting text instead.
    if (bossTime_ > 0) bossCountdown_.start(&BrokenHistroyFrame::onBossTick, this);
    else {
        bossCountdown_.stop();
        label->setTitle(Localize_cns("WAITTINGTOKILL"));
    }
}

void BrokenHistroyFrame::onBossTick(double) {
    ui::Control* label = bossLabel();
    // Worked out from the server's clock at each tick, so late ticks add no error: a deadline of
    // 1000 at server time 940 shows 60 seconds.
    const int64_t left = bossTime_ - GetServerTime();
    if (left > 0 && isVisible()) {
        if (label) label->setTitle(Localize_cns("BOSSNPC_RESHOW") + fieldClockText(left));
        return;
    }
    if (label) label->setTitle(Localize_cns("WAITTINGTOKILL"));
    bossCountdown_.stop();
}

// ---- clouds

void BrokenHistroyFrame::startClouds() {
    for (size_t i = 0; i < 4; ++i) {
        if (!clouds_[i]) continue;
        const Cloud& c = kClouds[i];
        // onHide stops the clouds wherever they are, so each show puts them back at their start
        // first.
        if (ui::Control* w = elem(cloudCtl(i))) w->setPos(c.firstFrom, kCloudY);
        if (firstPasses_[i]) firstPasses_[i]->run();
    }
    // One timer serves both waiting clouds, and a pending one is not set twice.
    if (!cloudTimer_) cloudTimer_ = Timer::getInstance()->setTimer(&BrokenHistroyFrame::onCloudDelay, this, kCloudDelayMs);
}

void BrokenHistroyFrame::onCloudDelay(double) {
    // Killed at its first call, so the delay counts once for each show.
    if (cloudTimer_) Timer::getInstance()->killTimer(cloudTimer_);
    cloudTimer_ = 0;
    for (size_t i : {1u, 3u})
        if (clouds_[i]) {
            // A start at minus its own width puts the cloud just out of view on the left, at -1041
            // for the first pair.
            clouds_[i]->setData(cloudPass(-kClouds[i].w, kClouds[i].w));
            clouds_[i]->run();
        }
}

void BrokenHistroyFrame::onCloudEnd(Object* action) {
    for (size_t i = 0; i < 4; ++i) {
        // The end of a first pass and of a later one are treated alike: both lead to a new full
        // pass from the left edge.
        if (clouds_[i] != action && firstPasses_[i] != action) continue;
        // A hidden map starts no new pass, which ends the loop until startClouds runs again.
        if (!isVisible() || !clouds_[i]) return;
        clouds_[i]->setData(cloudPass(-kClouds[i].w, kClouds[i].w));
        clouds_[i]->run();
    }
}

}  // namespace rpg

/*
 * Shows the hero's team mates in a small sliding panel and handles taps on them, team events and
 * applications to join. refreshFrame reads the team and hero records afresh, maps seats to two
 * panels, sizes the widget to the head count and hides it when there is no team. Entry and phase
 * events are heard from init to destory, the team events from onShow to onHide. Applications
 * become icons held by applicant id in iconTipsList until an answer or a clear removes them.
 * moveType flips when a slide ends, and each show resets it.
 */
#include "game/ui/Team/TeamMainMenuFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/DailyMessages.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "game/ui/Team/TeamUi.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The root is wider than the panel to hold the tab that sticks out. The tab runs from 128 (153 -
// 25) to 188, inside the root's 193.
constexpr float kRootW = TeamMainMenuFrame::kPanelW + 40;
constexpr float kTabX = TeamMainMenuFrame::kPanelW - 25;
// refreshFrame repeats the height as a plain 140 when it places the buttons under the panels, so
// both must change together.
constexpr float kMemberW = 135, kMemberH = 140;

TeamSystem* widgetTeam() { return TeamSystem::getInstance(); }

std::string panelName(int i) { return "member" + std::to_string(i); }

// Describes the controls of panel i, counted from 1: panel 1 starts at y = 20, panel 2 at 160. The
// panel starts hidden and refreshFrame shows it for a member. Only the panel and the head take
// taps; the labels let them through.
std::vector<ElemInfo> memberPanel(int i) {
    const std::string n = panelName(i);
    auto p = [&n](const char* part) { return n + "_" + part; };
    const float y = 20 + kMemberH * static_cast<float>(i - 1);
    return {
        {.index_type = T::Button, .name = n, .x = 5, .y = y, .w = kMemberW, .h = kMemberH,
         .scale_image = "ZDtouXiangDi", .event_name = E::MouseUp, .fun_index = &TeamMainMenuFrame::onClickPanel,
         .visible = false},
        {.index_type = T::Label, .name = p("frame"), .parent = n, .x = 25, .y = 8, .w = 86, .h = 86,
         .image = "kuang02", .touchPassThrough = true},
        {.index_type = T::Label, .name = p("quality"), .parent = n, .x = 25, .y = 8, .w = 86, .h = 86,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = p("head"), .parent = n, .x = 30, .y = 13, .w = 76, .h = 76,
         .event_name = E::MouseUp, .fun_index = &TeamMainMenuFrame::onClickHead},
        {.index_type = T::Label, .name = p("vip"), .parent = n, .x = 2, .y = 2, .w = 56, .h = 24,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = p("level"), .parent = n, .x = 25, .y = 70, .w = 86, .h = 22, .title = "",
         .font = "ht_20_rc_stroke", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = p("name_bg"), .parent = n, .x = 0, .y = 100, .w = kMemberW, .h = 34,
         .scale_image = "ZDmingZiTiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = p("name"), .parent = n, .x = 0, .y = 100, .w = kMemberW, .h = 34,
         .title = "", .font = "ht_22_cc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = p("captain"), .parent = n, .x = 95, .y = 0, .w = 40, .h = 40,
         .image = "duiZhang", .visible = false, .touchPassThrough = true},
    };
}
}  // namespace

WindowDesc TeamMainMenuFrame::describe() {
    WindowDesc d{.path = "Team/TeamMainMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS, .init = true};
    d.controls = {{.index_type = T::Label, .name = "panel", .x = 0, .y = 0, .w = kPanelW, .h = 160,
                   .scale_image = "zuDuiQi"}};
    // The vector returned by memberPanel lives until its loop ends, so its elements can be moved
    // out instead of copied.
    for (int i = 1; i <= 2; ++i)
        for (ElemInfo& e : memberPanel(i)) d.controls.push_back(std::move(e));
    d.controls.push_back({.index_type = T::Button, .name = "leave_btn", .x = 10, .y = 300, .w = 120, .h = 40,
                          .titleKey = "BUTTON_TUICHU", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
                          .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                          .fun_index = &TeamMainMenuFrame::onClickLeave});
    d.controls.push_back({.index_type = T::Button, .name = "activity_btn", .x = 10, .y = 340, .w = 120, .h = 40,
                          .titleKey = "ACTIVITY", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
                          .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                          .fun_index = &TeamMainMenuFrame::onClickEnterActivity, .visible = false});
    d.controls.push_back({.index_type = T::Button, .name = "pop_btn", .x = kTabX, .y = 18, .w = kTabW, .h = kTabH,
                          .image = "ZDtanChuAnNiu", .event_name = E::MouseUp,
                          .fun_index = &TeamMainMenuFrame::onClickPop, .overflow = true});
    return d;
}

// ---- life

void TeamMainMenuFrame::init(Args&) {
    // These two events must reach the widget while it is hidden, as the first is what brings it
    // up; hence they are registered here and not in onShow.
    moveType = 1;
    RegisterEvent(EventDefine::HERO_ENTER_GAME, &TeamMainMenuFrame::onMsgAutoShow, this);
    RegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &TeamMainMenuFrame::onClear, this);
}

void TeamMainMenuFrame::destory() {
    // The wait for the entry's team record has its own registration, which may still be open at
    // this point.
    stopAwaitingEntryTeam();
    UnRegisterEvent(EventDefine::HERO_ENTER_GAME, &TeamMainMenuFrame::onMsgAutoShow, this);
    UnRegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &TeamMainMenuFrame::onClear, this);
    releaseMoves();
}

void TeamMainMenuFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kRootW, 160, 0, kPanelY);
    mRootFrame->setLayer(ui::Layer::Bottom);
    // The root covers more than its visible parts, so touches that hit none of its controls are
    // let through to what lies beneath.
    mRootFrame->setTouchPassThrough(true);
    createControls();
}

void TeamMainMenuFrame::onUnLoad() { releaseMoves(); }

// Deletes the slide actions and nulls the members. The loop goes over the addresses of the
// pointers so that the members themselves are reset, which makes a second call do nothing.
void TeamMainMenuFrame::releaseMoves() {
    for (MoveSpaceAction** m : {&panelMove_, &tabMove_}) {
        if (*m) Delete(*m);
        *m = nullptr;
    }
}

void TeamMainMenuFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::TEAM_APPLY_UPDATE, &TeamMainMenuFrame::showApplyTips, this);
    RegisterEvent(EventDefine::TEAM_MEMBER_UPDATE, &TeamMainMenuFrame::updateTeamInfo, this);
    RegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamMainMenuFrame::updateTeamInfo, this);
    RegisterEvent(EventDefine::TEAM_MEMBER_LEAVE, &TeamMainMenuFrame::onRevTeamLeaveMsg, this);
    RegisterEvent(EventDefine::TEAM_DISBAND, &TeamMainMenuFrame::onRevTeamDisband, this);
    // The last hide may have come while the panel was tucked away or in mid slide. So the state
    // goes back to out, a leftover slide is stopped, x returns to 0, and the tab, disabled for the
    // length of a slide, is enabled again.
    moveType = 1;
    if (panelMove_) panelMove_->stop();
    mRootFrame->setVisible(true);
    mRootFrame->setPos(0, mRootFrame->y());
    if (ui::Control* tab = elem("pop_btn")) tab->setEnabled(true);
    refreshFrame();
    FightSystem* fight = FightSystem::getInstance();
    // refreshFrame may just have hidden the widget for want of a team, so visibility is tested
    // again before a return after the fight is arranged.
    if (isVisible() && fight->isFight()) {
        fight->addEndFightHandler([](Object* owner, const Value&) {
            // The owner comes back as a plain Object; if it is null or of another type the cast
            // gives null and nothing is shown.
            if (auto* widget = dynamic_cast<TeamMainMenuFrame*>(owner)) widget->showWnd();
        }, this);
        hideWnd();
    }
}

void TeamMainMenuFrame::onHide() {
    UnRegisterEvent(EventDefine::TEAM_APPLY_UPDATE, &TeamMainMenuFrame::showApplyTips, this);
    UnRegisterEvent(EventDefine::TEAM_MEMBER_UPDATE, &TeamMainMenuFrame::updateTeamInfo, this);
    UnRegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamMainMenuFrame::updateTeamInfo, this);
    UnRegisterEvent(EventDefine::TEAM_MEMBER_LEAVE, &TeamMainMenuFrame::onRevTeamLeaveMsg, this);
    UnRegisterEvent(EventDefine::TEAM_DISBAND, &TeamMainMenuFrame::onRevTeamDisband, this);
    // Stopped here so that a running slide does not go on moving a hidden root.
    if (panelMove_) panelMove_->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// ---- drawing

void TeamMainMenuFrame::refreshFrame() {
    if (!mbLoad) return;
    teamInfo = widgetTeam()->getTeamInfo();
    playerInfo = GetHeroPropertyInfo();
    // Emptied before the panels are filled, so a panel without a member has no entry and
    // onClickPanel ignores it.
    panelMember_.clear();
    for (int i = 1; i <= 2; ++i) {
        if (ui::Control* p = elem(panelName(i))) p->setVisible(false);
        if (ui::Control* c = elem(panelName(i) + "_captain")) c->setVisible(false);
    }
    if (ui::Control* activity = elem("activity_btn")) activity->setVisible(false);
    // Without a hero record or a team record that carries a count there is nothing to draw, and
    // the widget hides itself. Callers must therefore expect it to be hidden after a refresh.
    if (playerInfo.isNil() || !teamInfo.isTable() || teamInfo.get("count").isNil()) {
        hideWnd();
        return;
    }
    const int64_t hero = playerInfo.get("id").toInteger();
    const int heroSeat = widgetTeam()->getMemberPos(Value(hero));
    const Value members = teamInfo.get("membersList");
    if (members.isTable())
        for (const auto& [key, m] : *members.tablePtr()) {
            const int64_t id = m.get("id").toInteger();
            if (id == hero) continue;
            // The hero is left out, so seats behind the hero's close up by one. With the hero on
            // seat 1, seats 2 and 3 go to panels 1 and 2; with the hero on seat 2, seat 1 stays on
            // panel 1 and seat 3 moves to panel 2. openPopup reverses this.
            int panel = static_cast<int>(m.get("pos").toInteger());
            if (heroSeat < panel) --panel;
            // Any other seat falls to panel 2, so a name is still built for a panel that exists.
            // With the hero on seat 1, a seat of 4 gives 3 and then 2.
            if (panel < 1 || panel > 2) panel = 2;
            panelMember_[panel] = id;
            const std::string n = panelName(panel);
            if (ui::Control* p = elem(n)) p->setVisible(true);
            team_ui::fillHead(elem(n + "_quality"), elem(n + "_head"), elem(n + "_vip"), m);
            if (ui::Control* level = elem(n + "_level")) level->setTitle("Lv." + std::to_string(m.get("level").toInteger()));
            if (ui::Control* name = elem(n + "_name")) name->setTitle(m.get("name").toString());
            if (ui::Control* captain = elem(n + "_captain"))
                captain->setVisible(id == teamInfo.get("captainId").toInteger());
            // An offline member's parts are disabled, but the panel button itself is not in the
            // list. It stays enabled and takes the tap for that member in onClickPanel.
            const bool online = m.get("status").toInteger() != ConfigTeamMemberStatus::OFFLINE;
            for (const char* part : {"_captain", "_quality", "_head", "_level", "_name_bg", "_name", "_frame", "_vip"})
                if (ui::Control* c = elem(n + part)) c->setEnabled(online);
        }
    // The number of other members sets the layout below them. For a team of three n is 2: the
    // leave button sits at y = 300 and the activity button at 340, and the height is 390, or 350
    // without the activity button. For a team of two these are 160, 200, 250 and 210.
    const float n = static_cast<float>(teamInfo.get("count").toInteger() - 1);
    if (ui::Control* leave = elem("leave_btn")) leave->setPos(10, 140 * n + 20);
    const int state = widgetTeam()->getTeamState();
    auto* field = dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory));
    const bool inField = field && field->GetIsBrokenActivity();
    // ACTIVITY_2 offers its button only while the activity does not report itself as running for
    // the hero; an activity object that is absent counts as not running.
    const bool withActivity = state == ConfigTeamStatus::ACTIVITY_1 ||
                              (state == ConfigTeamStatus::ACTIVITY_2 && !inField) ||
                              state == ConfigTeamStatus::ACTIVITY_TEAMWARFARE;
    if (withActivity)
        if (ui::Control* activity = elem("activity_btn")) activity->setVisible(true), activity->setPos(10, 140 * n + 60);
    rectH_ = 140 * n + (withActivity ? 110 : 70);
    mRootFrame->setSize(kRootW, rectH_);
    if (ui::Control* panel = elem("panel")) panel->setSize(kPanelW, rectH_);
    // Keeps the tab at mid height as the panel grows or shrinks: a height of 390 puts it at (390 -
    // 123) / 2 = 133.5.
    if (ui::Control* tab = elem("pop_btn")) tab->setPos(kTabX, (rectH_ - kTabH) / 2);
}

// ---- taps

void TeamMainMenuFrame::openPopup(int panel, const Value& args) {
    // Turns a panel back into a seat by stepping over the hero's own. With the hero on seat 2,
    // panel 1 is seat 1 and panel 2 is seat 3; with the hero on seat 1, they are seats 2 and 3. If
    // no member holds that seat, no popup opens.
    const int heroSeat = widgetTeam()->getMemberPos(playerInfo.get("id"));
    const int seat = heroSeat <= panel ? panel + 1 : panel;
    const Value members = teamInfo.get("membersList");
    if (!members.isTable()) return;
    for (const auto& [key, m] : *members.tablePtr()) {
        if (m.get("pos").toInteger() != seat) continue;
        auto* popup = WngMrg::getInstance()->getWindow<TeamPopOptionFrame>("TeamPopOptionFrame");
        if (!popup) return;
        // The option set, 1 for a captain and 2 for others, the tap's position and the member's id
        // are handed over before the popup is shown.
        popup->showWithSpaceXY(widgetTeam()->isCaptain() ? 1 : 2, static_cast<float>(args["x"].toNumber()),
                               static_cast<float>(args["y"].toNumber()), m.get("id"), "center");
        popup->showWnd();
        return;
    }
}

void TeamMainMenuFrame::onClickHead(const Value& args) {
    ui::Control* head = ui::controlOf(args["window"]);
    // The tapped head is a part of a panel, so the panel number is read from its parent's name.
    if (head && head->parent()) openPopup(ui_util::RowOfName(head->parent()->name(), "member"), args);
}

void TeamMainMenuFrame::onClickPanel(const Value& args) {
    ui::Control* panel = ui::controlOf(args["window"]);
    if (!panel) return;
    const int i = ui_util::RowOfName(panel->name(), "member");
    auto it = panelMember_.find(i);
    if (it == panelMember_.end()) return;
    // Only an offline member is served here. For one who is online the enabled head opens the
    // popup, and a tap on the rest of the panel does nothing.
    if (widgetTeam()->getMemberInfo(Value(it->second)).get("status").toInteger() != ConfigTeamMemberStatus::OFFLINE) return;
    openPopup(i, args);
}

void TeamMainMenuFrame::onClickLeave(const Value&) {
    // The text "leave" comes back in DialogCallBack, where being text sets it apart from an
    // application record.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_TEXT_LEAVE_TEAM"), this, Value("leave"));
}

// Leads back into the activity the team is set for, by the same three states for which
// refreshFrame can show the button. If the activity object is absent or of another type, the tap
// does nothing.
void TeamMainMenuFrame::onClickEnterActivity(const Value&) {
    switch (widgetTeam()->getTeamState()) {
        case ConfigTeamStatus::ACTIVITY_1:
            sendDailyEnterNoticeRet(opDailyIndex::Six);
            break;
        case ConfigTeamStatus::ACTIVITY_2:
            if (auto* field = dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory))) {
                // Only the captain asks for the start, and does so before the activity's window
                // opens; other members just get the window.
                if (widgetTeam()->isCaptain()) field->requestStart();
                field->showFrameAndSetCallBack(2);
            }
            break;
        case ConfigTeamStatus::ACTIVITY_TEAMWARFARE:
            if (auto* tournament = dynamic_cast<TeamWarfareActivity*>(GetActivity(ActivityDefine::TeamWarfare)))
                tournament->enterWudouFrame();
            break;
        default:
            break;
    }
}

void TeamMainMenuFrame::onClickPop(const Value&) {
    ui::Control* tab = elem("pop_btn");
    // A tap during a slide is dropped, since the target is worked out from the present position
    // and a half-way start would leave the panel in the wrong place.
    if (!tab || (panelMove_ && panelMove_->isRunning())) return;
    const ui::Point at = mRootFrame->localToScreen({0, 0});
    // All but 8 of the panel's 153 units slide off. From a screen x of 0 the panel goes to -145,
    // and the tab, then reaching from -17 to 43, stays within reach to bring it back.
    const float distance = kPanelW - 8;
    const float toX = moveType == 1 ? at.x - distance : at.x + distance;
    // The finished action of the last slide is freed before panelMove_ takes the new one.
    releaseMoves();
    panelMove_ = MoveSpaceAction::New(mRootFrame, kSlideMs,
                                      Value::record({{"endX", toX}, {"endY", at.y}, {"moveType", "slowed"}}),
                                      &TeamMainMenuFrame::moveEnd, this);
    // Stays disabled until moveEnd, or the next onShow if the slide is cut short.
    tab->setEnabled(false);
    panelMove_->run();
}

void TeamMainMenuFrame::moveEnd() {
    if (ui::Control* tab = elem("pop_btn")) tab->setEnabled(true);
    // Flipped before the head card is told, so the card gets 40 once the panel is tucked away and
    // 170 once it is out again.
    moveType = moveType == 1 ? 2 : 1;
    auto* card = WngMrg::getInstance()->getWindow<MainMenuTopHeadFrame>("MainMenuTopHeadFrame");
    if (card && card->isVisible()) card->resetActionAndRun(moveType == 2 ? 40 : 170);
}

// ---- events

void TeamMainMenuFrame::onMsgAutoShow(const Value&) {
    if (GetHeroPropertyInfo().isNil()) return;
    if (widgetTeam()->isHaveTeam()) {
        showWnd();
        return;
    }
    // The server tells the hero's team right after the entry answer: the first record of this entry
    // decides instead.
    if (!awaitingEntryTeam_) RegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamMainMenuFrame::onEntryTeamInfo, this);
    // Set after the registration it guards: a second entry event before any team record arrives
    // finds it true and does not register the handler again.
    awaitingEntryTeam_ = true;
}

// Ends the wait for the entry's team record. Without a wait it does nothing, so destory, onClear
// and onEntryTeamInfo can each call it without checking.
void TeamMainMenuFrame::stopAwaitingEntryTeam() {
    if (!awaitingEntryTeam_) return;
    awaitingEntryTeam_ = false;
    UnRegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamMainMenuFrame::onEntryTeamInfo, this);
}

void TeamMainMenuFrame::onEntryTeamInfo(const Value&) {
    // Dropped before the record is judged, so only the first one after an entry counts. If that
    // one holds no team, the widget stays as it is.
    stopAwaitingEntryTeam();
    if (widgetTeam()->isHaveTeam() && !isVisible()) showWnd();
}

void TeamMainMenuFrame::onClear(const Value& args) {
    // The event comes for other phases too; only the end of the game phase drops the pending wait
    // and the applications.
    if (args.get("state").toInteger() != PRECEDURE_GAME) return;
    stopAwaitingEntryTeam();
    clearApplyIconList();
}

void TeamMainMenuFrame::updateTeamInfo(const Value&) {
    refreshFrame();
    const Value info = widgetTeam()->getTeamInfo();
    // refreshFrame hides the widget when the count is absent; a count that is present but 0 passes
    // that test and is caught here.
    if (info.isTable() && info.get("count").toInteger() == 0) hideWnd();
}

// If the hero is the one who left, the widget just hides. Otherwise it is redrawn, and a team with
// only the hero remaining is hidden as well unless an exception below applies.
void TeamMainMenuFrame::onRevTeamLeaveMsg(const Value& args) {
    if (args.get("playerID").toInteger() == GetHeroProperty("id").toInteger()) {
        hideWnd();
        return;
    }
    updateTeamInfo(args);
    // The update may already have hidden the widget, in which case there is nothing more to
    // decide.
    if (!isVisible()) return;
    const Value info = widgetTeam()->getTeamInfo();
    HeroActor* hero = GetHero();
    auto* field = dynamic_cast<BrokenHistoryActivity*>(GetActivity(ActivityDefine::BrokenHistory));
    // A hero alone in the team keeps the widget while in a named hero space or while the activity
    // reports itself running, so the leave button stays at hand there.
    const bool special = hero && !hero->getHeroSpace().empty();
    if (info.get("count").toInteger() <= 1 && !special && !(field && field->GetIsBrokenActivity())) hideWnd();
}

void TeamMainMenuFrame::onRevTeamDisband(const Value&) {
    hideWnd();
    clearApplyIconList();
}

// ---- applications

void TeamMainMenuFrame::showApplyTips(const Value& args) {
    const Value apply = args.get("applyInfo");
    const int64_t id = apply.get("id").toInteger();
    // One icon per applicant: a repeated application is ignored while the first is still held.
    if (apply.isNil() || iconTipsList.count(id)) return;
    // The icon's id is kept because clearApplyIconList needs it to take the icon away.
    iconTipsList[id] = MsgSystem::getInstance()->AddIconMsg(this, apply);
}

void TeamMainMenuFrame::IconMsgCallBack(const Value& apply) {
    // The whole application travels as the question's user data, so DialogCallBack can find the
    // applicant again.
    MsgSystem::getInstance()->ConfirmDialog(
        format(Localize_cns("TEAM_TEXT_MEMBER_APPLY"), apply.get("name").toString(), apply.get("id").toInteger()), this,
        apply);
}

void TeamMainMenuFrame::DialogCallBack(bool result, const Value& userData) {
    // Two kinds of question end here, told apart by their data: text is the hero's own wish to
    // leave, a record is somebody's application. Refusing to leave sends nothing, but refusing an
    // application still goes on to answer it.
    if (userData.isText()) {
        if (result && userData.toString() == "leave") sendTeamLeave();
        return;
    }
    const int64_t id = userData.get("id").toInteger();
    // Yes and no both settle the application, so its record and icon entry go in either case. With
    // the entry erased, the same player can apply again and get a new icon.
    widgetTeam()->removeApplyInfo(Value(id));
    iconTipsList.erase(id);
    sendTeamReplyApply(id, result ? teamAccept::OK : teamAccept::REJECT);
}

// Drops the pending applications locally, icons and TeamSystem records alike, and sends no reply
// to the applicants. The map is emptied after the loop because the loop reads both ids from it.
void TeamMainMenuFrame::clearApplyIconList() {
    for (const auto& [id, icon] : iconTipsList) {
        MsgSystem::getInstance()->RemoveIconMsg(icon);
        widgetTeam()->removeApplyInfo(Value(id));
    }
    iconTipsList.clear();
}

}  // namespace rpg

/*
 * Runs another player's card: a row of tabs over one page area, with pages made on first use and
 * kept in wndList until the card unloads or is destroyed. showPlayerInfo stores the player's
 * record, shows the window, starts the timed detail requests if asked and opens tab 1.
 * CHECK_PLAYER_INFO_UPDATE then leads to evaluateTabs, which enables tabs according to the details
 * held by ActorManager and FriendSystem. Hiding the card empties those stores and stops the timer,
 * so one player's details don't carry over to the next. The role page's actions work on the id,
 * name and level copied from the record.
 */
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PlayerInfoBaseWnd.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// The x of a tab is 24 plus its place times 147, so tabs 1, 2 and 4 stand at 24, 171 and 318, and
// the invisible tab 3 at 465.
constexpr float kTabX = 24, kTabY = 88, kTabW = 140, kTabH = 56, kTabStep = 147;
constexpr float kPageX = 15, kPageY = 150;
constexpr int kTabGroup = 40;
// These numbers must agree with the keys of windowConfigList, since the same index picks the tab,
// its caption and its page class.
constexpr int kFairyTab = 3, kWingTab = 4, kPetTab = 2;
// The limits are compared in two ways. The fairy and wing tabs need a level above theirs, so 26
// and 31 are the first that pass, while teaming refuses only levels below 10, so 10 itself passes.
constexpr int64_t kFairyLevel = 25, kWingLevel = 30, kTeamLevel = 10;
constexpr int kDetailSteps = 3;

const char* const kTabCaptions[PlayerAllInfoFrame::kTabCount] = {"WANJIAXINXI", "PALYINFO_TIPS", "PLAYER_INFO_TITLE1",
                                                                 "PLAYER_INFO_TITLE2"};
// Tab 3 is kept invisible, so tab 4 stands in the third place of the row.
const float kTabPlace[PlayerAllInfoFrame::kTabCount] = {0, 1, 3, 2};

// onClickTab reads the tab back from the number at the end of this name, so the number has to stay
// last.
std::string tabName(int n) { return "tab_" + std::to_string(n); }
std::string tabTextName(int n) { return "tabText_" + std::to_string(n); }

// The battle queue a sendType names; 0 for none.
int queueOf(int sendType) {
    switch (sendType) {
        case 1: return BattleQueueType::DailySix;
        case 2: return BattleQueueType::ChampionDefence;
        case 3: return BattleQueueType::Campaign;
        case 4: return BattleQueueType::RelicMineDefence;
        default: return 0;
    }
}

std::vector<ElemInfo> cardControls() {
    using T = ui::ControlType;
    std::vector<ElemInfo> c;
    for (int n = 1; n <= PlayerAllInfoFrame::kTabCount; ++n) {
        c.push_back({.index_type = T::CheckBox, .name = tabName(n), .x = kTabX + kTabPlace[n - 1] * kTabStep,
                     .y = kTabY, .w = kTabW, .h = kTabH, .image = "tongYong_biaoQian1",
                     .event_name = ui::UiEvent::MouseUp, .fun_index = &PlayerAllInfoFrame::onClickTab,
                     .checkMode = true, .visible = n != kFairyTab});
        // The caption is a label lying over the whole tab; it lets touches through so that the tap
        // reaches the check box beneath.
        c.push_back({.index_type = T::Label, .name = tabTextName(n), .parent = tabName(n), .x = 0, .y = 0, .w = kTabW,
                     .h = kTabH, .titleKey = kTabCaptions[n - 1], .font = "ht_20_cc_stroke_1_ublack",
                     .color = "darksalmon", .touchPassThrough = true});
    }
    c.push_back({.index_type = T::Window, .name = "page_area", .x = kPageX, .y = kPageY, .w = PlayerAllInfoFrame::kPageW,
                 .h = PlayerAllInfoFrame::kPageH});
    return c;
}

}  // namespace

// makePage looks the class up by this text, so each entry must equal the registered class name
// exactly. A name that isn't found gives an empty page area, not a build error.
const std::map<int, std::string> PlayerAllInfoFrame::windowConfigList = {
    {1, "RoleInfoWindow"}, {2, "PetInfoWindow"}, {3, "FairyInfoWindow"}, {4, "WingInfoWindow"}};

// The frame comes from the template; the tabs and the page area are made in code under it.
WindowDesc PlayerAllInfoFrame::describe() {
    return {.path = "Friend/PlayerInfo/PlayerAllInfoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

// ---- life

void PlayerAllInfoFrame::init(Args&) {
    wndList.clear();
    curShowIndex = 1;
    sendTimer = 0;
    sendIndex = 1;
}

void PlayerAllInfoFrame::destory() {
    // The timer goes first, so no detail step can fire on a card that is being taken apart.
    killSendTimer();
    releasePages();
}

void PlayerAllInfoFrame::onLoad() {
    definePlayerInfoPages();
    // This assignment replaces the whole control map, so it has to come before CreateElem, which
    // adds the tabs and the page area to the same map.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    // The social hub, which opens the card, stands in the top layer: the card comes in above it.
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) {
        title->setTitle(Localize_cns("WANJIAXINXI"));
        title->setFont("ht_33_cc_stroke_2_saddlebrown");
    }
    if (ui::Control* back = mElemList["return"]) {
        back->setLayer(ui::Layer::Top);
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &PlayerAllInfoFrame::onClickReturn, this);
    }
    ui_util::CreateElem(cardControls(), mRootFrame, mElemList, this);
    // Nothing in this code unchecks a tab; the boxes share one group, and selectTab only checks
    // the new one.
    for (int n = 1; n <= kTabCount; ++n)
        if (auto* tab = elem<ui::CheckBox>(tabName(n))) tab->setGroup(kTabGroup);
    // hideWnd is handed to the slides here, which is why the return button only starts slideOut
    // and doesn't hide the card itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
    RegisterEvent(EventDefine::CHECK_PLAYER_INFO_UPDATE, &PlayerAllInfoFrame::onCheckPlayerInfo, this);
    RegisterEvent(EventDefine::TEAM_INFO_UPDATE, &PlayerAllInfoFrame::onTeamInfoUpdate, this);
}

void PlayerAllInfoFrame::onUnLoad() {
    // Both events are registered in onLoad and given back here, so the pairs must be kept equal
    // when an event is added.
    UnRegisterEvent(EventDefine::CHECK_PLAYER_INFO_UPDATE, &PlayerAllInfoFrame::onCheckPlayerInfo, this);
    UnRegisterEvent(EventDefine::TEAM_INFO_UPDATE, &PlayerAllInfoFrame::onTeamInfoUpdate, this);
    slides_.drop();
    // The pages build into the card's controls, so they go with them and are made again at the next
    // load.
    releasePages();
    curShowIndex = 1;
}

void PlayerAllInfoFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    // The tabs are judged anew at each showing, from the player record and whatever details are
    // stored by then.
    evaluateTabs();
}

void PlayerAllInfoFrame::onHide() {
    hideAllPages();
    slides_.hide();
    teamBtnCallback = EventHandler();
    obj = ObjectRef();
    savePlayerStatus = 0;
    // The stored details are emptied because evaluateTabs takes their presence as the sign that a
    // tab is usable. Left in place, they would enable the next player's tabs with this player's
    // pets, fairy or wing.
    ActorManager::getInstance()->SetPalyInfo(Value::table(), Value::table());
    FriendSystem::getInstance()->setPlayerFairyInfo(Value());
    FriendSystem::getInstance()->setPlayerWingInfo(Value());
    killSendTimer();
    BaseWnd::onHide();
}

// ---- operations

void PlayerAllInfoFrame::showPlayerInfo(const Value& playerInfo, bool falg, int sendType) {
    // The record and the flag are stored before showWnd, because evaluateTabs reads both when the
    // card is shown.
    isShowPetInfo = falg;
    savePlayerInfo = playerInfo;
    playerBody = playerInfo.get("body").toInteger(0);
    playerId = playerInfo.get("roleId").toInteger(0);
    playerName = playerInfo.get("roleName").isNil() ? std::string() : playerInfo.get("roleName").toString();
    // A missing level reads as 0 below, so this flag keeps an unknown level apart from a real one.
    playerLevelKnown = playerInfo.get("level").isNumber();
    playerLevel = playerInfo.get("level").toInteger(0);
    VipLevel = playerInfo.get("VipLevel").toInteger(0);
    showWnd();
    if (!isVisible()) return;
    // The queue type has to be set before startDetailRequests, whose first step uses it at once.
    getQueueType = sendType;
    // The card may already be open on another player with some other tab; its page is hidden
    // before tab 1 is shown.
    hideAllPages();
    if (isShowPetInfo) startDetailRequests();
    showWndByIndex(1);
}

void PlayerAllInfoFrame::setMakeGroupBtn(int status, const EventHandler& callback, Object* owner) {
    savePlayerStatus = status;
    teamBtnCallback = callback;
    // The owner is kept as an ObjectRef and resolved at the tap, not held as a bare pointer.
    obj = ObjectRef(owner);
}

void PlayerAllInfoFrame::showWndByIndex(int index) {
    if (index < 1 || index > kTabCount) return;
    // This opens a page without hiding the one shown before, so a caller that switches tabs must
    // call hideAllPages first, as showPlayerInfo does. When no page can be made, the tab is still
    // selected and coloured over an empty area.
    curShowIndex = index;
    selectTab(index);
    if (PlayerInfoBaseWnd* p = makePage(index)) p->showWindow();
    colourTabs();
    refreshWnd();
}

void PlayerAllInfoFrame::refreshWnd() {
    if (PlayerInfoBaseWnd* p = page(curShowIndex)) p->refreshWnd();
}

PlayerInfoBaseWnd* PlayerAllInfoFrame::page(int index) const {
    auto it = wndList.find(index);
    // A page that is gone gives null here just like one never made, so makePage builds it afresh.
    return it == wndList.end() ? nullptr : dynamic_cast<PlayerInfoBaseWnd*>(it->second.get());
}

// ---- detail requests

void PlayerAllInfoFrame::startDetailRequests() {
    // Opening the card on a second player while requests are pending must drop the old run, or two
    // timers would advance the same sendIndex.
    killSendTimer();
    sendIndex = 1;
    const int id = Timer::getInstance()->setTimer(&PlayerAllInfoFrame::onSendTimer, this, kSendMs, true);
    // The first step ran inside setTimer; a timer whose steps are all done is gone already.
    if (sendIndex <= kDetailSteps) sendTimer = id;
}

void PlayerAllInfoFrame::onSendTimer(double) {
    // The steps go out at about 0, 100 and 200 ms. After the third, sendIndex is 4, which is past
    // kDetailSteps, and the repeating timer is ended here.
    sendDetailStep(sendIndex);
    ++sendIndex;
    if (sendIndex > kDetailSteps) killSendTimer();
}

void PlayerAllInfoFrame::sendDetailStep(int step) {
    // Only the first request carries the battle queue; step 2 asks for the fairy and step 3 for
    // the wing, both with 0 in its place.
    if (step == 1) {
        sendRoleDetailedInfo(playerId, opSelectPlayerInfo::BattleTypeInfo, queueOf(getQueueType));
    } else {
        sendRoleDetailedInfo(playerId, step == 2 ? opSelectPlayerInfo::FairyInfo : opSelectPlayerInfo::WingInfo, 0);
    }
}

void PlayerAllInfoFrame::killSendTimer() {
    if (sendTimer) Timer::getInstance()->killTimer(sendTimer);
    // Zero means no timer, so a second call does nothing. onHide, destory and the last step can
    // all call this in any order.
    sendTimer = 0;
}

// ---- tabs and pages

void PlayerAllInfoFrame::evaluateTabs() {
    auto enable = [this](int n, bool on) {
        if (ui::Control* tab = mElemList[tabName(n)]) tab->setEnabled(on);
    };
    // Everything but the role tab is switched off first, so a tab whose details are gone doesn't
    // stay usable from an earlier pass.
    for (int n = 2; n <= kTabCount; ++n) enable(n, false);
    const Value pets = ActorManager::getInstance()->GetPlayerInfo().first;
    // The pet tab needs a card opened with details and at least one pet; an empty table, which
    // onHide leaves behind, keeps it off.
    enable(kPetTab, isShowPetInfo && pets.isTable() && pets.tablePtr()->size() > 0);
    const Value level = savePlayerInfo.get("level");
    // Without a numeric level both tabs stay off. At level 28, with both details stored, the fairy
    // tab is enabled and the wing tab is not.
    if (level.isNumber()) {
        enable(kFairyTab, !FriendSystem::getInstance()->getPlayerFairyInfo().isNil() && level.toInteger() > kFairyLevel);
        enable(kWingTab, !FriendSystem::getInstance()->getPlayerWingInfo().isNil() && level.toInteger() > kWingLevel);
    }
    enable(1, true);
}

void PlayerAllInfoFrame::hideAllPages() {
    // Hidden pages stay in wndList, so coming back to a tab shows the same page object again.
    for (auto& [index, ref] : wndList)
        if (auto* p = dynamic_cast<PlayerInfoBaseWnd*>(ref.get())) p->hideWindow();
}

PlayerInfoBaseWnd* PlayerAllInfoFrame::makePage(int index) {
    if (PlayerInfoBaseWnd* made = page(index)) return made;
    auto name = windowConfigList.find(index);
    if (name == windowConfigList.end()) return nullptr;
    // The pet and fairy pages come with their own work; until then their tabs show an empty area.
    ClassRecord* record = findClass(name->second);
    if (!record) return nullptr;
    // The values go to the page by position: the card, the page area, the root frame and the root
    // window. A page class has to read them in this order. The page is stored only if it is a
    // PlayerInfoBaseWnd, because the rest of the card shows, hides and refreshes it through that
    // type.
    auto* made = dynamic_cast<PlayerInfoBaseWnd*>(
        record->create({Value(static_cast<Object*>(this)), Value(static_cast<Object*>(elem("page_area"))),
                        Value(static_cast<Object*>(mRootFrame)), Value(static_cast<Object*>(mRootWindow))}));
    if (!made) return nullptr;
    wndList[index] = ObjectRef(made);
    return made;
}

void PlayerAllInfoFrame::selectTab(int index) {
    if (auto* tab = elem<ui::CheckBox>(tabName(index))) tab->setChecked(true);
}

void PlayerAllInfoFrame::colourTabs() {
    for (int n = 1; n <= kTabCount; ++n)
        if (ui::Control* text = mElemList[tabTextName(n)]) text->setTitleColor(ui::colorByName(n == curShowIndex ? "white" : "darksalmon"));
}

void PlayerAllInfoFrame::releasePages() {
    // Pages are hidden before they are deleted, so each can end its showing while its controls
    // still exist. The map is cleared last, which leaves page() nothing to find.
    hideAllPages();
    for (auto& [index, ref] : wndList)
        if (Object* p = ref.get()) Delete(p);
    wndList.clear();
}

void PlayerAllInfoFrame::onClickTab(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    // "tab_2" gives 2; a missing control or a name without a number gives 0 and is dropped by the
    // next check. A tap on the open tab is dropped too, so its page isn't hidden and shown again.
    const int n = c ? ui_util::NameEndNumber(c->name()).value_or(0) : 0;
    if (n < 1 || n > kTabCount || n == curShowIndex) return;
    curShowIndex = n;
    hideAllPages();
    // Unlike showWndByIndex, a tap neither selects the tab nor calls refreshWnd; the page has only
    // showWindow to bring itself up to date.
    if (PlayerInfoBaseWnd* p = makePage(n)) p->showWindow();
    colourTabs();
}

// ---- closing

void PlayerAllInfoFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// ---- events

void PlayerAllInfoFrame::onCheckPlayerInfo(const Value&) { evaluateTabs(); }

void PlayerAllInfoFrame::onTeamInfoUpdate(const Value&) {
    // The event tells of any team change, so only the first one after a tap on the team button
    // counts. The flag is used up here, and the card may have been closed in the meantime: the
    // team menu opens all the same if there is a team by then.
    if (!clickMakeGroupBtn) return;
    clickMakeGroupBtn = false;
    if (isVisible()) hideWnd();
    if (!TeamSystem::getInstance()->isHaveTeam()) return;
    if (BaseWnd* widget = WngMrg::getInstance()->getWindow("TeamMainMenuFrame")) widget->showWnd();
}

// ---- the role page's actions

void PlayerAllInfoFrame::onAddFriendBtnClick(const Value&) { FriendSystem::getInstance()->addFriend(playerId); }

void PlayerAllInfoFrame::onChatBtnClick(const Value&) {
    auto* chat = WngMrg::getInstance()->getWindow<FriendChatFrame>("FriendChatFrame");
    if (!chat) return;
    chat->loadWnd();
    chat->showFriendChatFrame(playerId, playerName, playerBody);
    FriendSystem* friends = FriendSystem::getInstance();
    // The player is added as a chat stranger only when not yet listed, so an existing entry isn't
    // replaced.
    if (friends->getChatStranger(playerId).isNil())
        friends->addChatStranger(Value::record(
            {{"VipLevel", VipLevel}, {"roleId", playerId}, {"roleName", playerName}, {"body", playerBody}}));
}

void PlayerAllInfoFrame::onMakeGroupBtnClick(const Value& args) {
    // The refusals come in a fixed order: final boss, sealed ground, then the levels. Each shows
    // its own tip and returns before anything is sent or the flag is set.
    auto* boss = GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss);
    if (boss && boss->isEnterFinalBoss()) return MsgSystem::getInstance()->AddTagTips(Localize_cns("FINAL_BOSS_TIPS22"));
    auto* dungeon = GetActivityAs<SealedGroundActivity>(ActivityDefine::SealedGround);
    if (dungeon && dungeon->isInActivity())
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("LEGIONACTIVITY_TIPS_15"));
    // The level rule needs both levels; a record without one refuses like a low level.
    const int64_t heroLevel = GetHeroPropertyInfo().get("level").toInteger(0);
    if (!playerLevelKnown || playerLevel < kTeamLevel || heroLevel < kTeamLevel)
        return MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAM_ERR_NO_LEVEL10"));
    // An override from setMakeGroupBtn replaces the invitation entirely, yet both ways arm the
    // flag that onTeamInfoUpdate waits for.
    if (teamBtnCallback) teamBtnCallback(obj.get(), args);
    else sendTeamInvite(playerId);
    clickMakeGroupBtn = true;
}

void PlayerAllInfoFrame::onClickBlack(const Value&) {
    // The blacklist entry is made of id and name together, so a record that lacked either one adds
    // nothing.
    if (playerId == 0 || playerName.empty()) return;
    FriendSystem::getInstance()->addPlayerBlackList(playerId, playerName);
}

void PlayerAllInfoFrame::onTeamInviteBtnClick(const Value&) {
    sendCombatTeamInvite(playerId);
}

}  // namespace rpg

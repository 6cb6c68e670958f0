/*
 * Draws a two-tab list of players who can be invited to the team and turns taps on its rows into
 * invite requests or a player info window. refreshFrame picks the source by the current tab, then
 * rebuilds list_, the row count and the row-to-role map together; makeRow and fillRow, handed to
 * the list helper in onLoad, put them on screen. Taps go the other way: the control's name gives
 * the row, the row gives the role id. The server's list is announced by an event that is heard
 * between onShow and onHide.
 */
#include "game/ui/Team/TeamInviteListFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/messages/HudRequests.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kInviteListY = 170;

// Row 3 is "invite_item3" and its parts add a suffix, as in "invite_item3_head". onLoad and roleOf
// spell out the same prefix, so the three must change together.
std::string inviteRowName(int n) { return "invite_item" + std::to_string(n); }

// Both tabs share one handler. The name is what tells them apart, and it doubles as the value kept
// in curShowIndex.
ElemInfo inviteTab(const char* name, const char* key, float x) {
    return {.index_type = T::Button, .name = name, .x = x, .y = 95, .w = 200, .h = 64, .titleKey = key,
            .font = "ht_33_cc_stroke", .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
            .fun_index = &TeamInviteListFrame::onClickPage};
}
}  // namespace

WindowDesc TeamInviteListFrame::describe() {
    return {
        .path = "Team/TeamInviteListFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {inviteTab("menu1", "TEAM_BTN_CUR_ACTIVITY", 100), inviteTab("menu2", "TEAM_BTN_FRIEND_LISTY", 340)},
        .madeInCode = {"return", "title"},
    };
}

void TeamInviteListFrame::destory() { frame_.release(); }

void TeamInviteListFrame::onLoad() {
    frame_.build(this, "TEAM_TITLE_INVITE_LIST", kInviteListY, &TeamInviteListFrame::onClickReturn,
                 &TeamInviteListFrame::onClickUpdateList);
    createControls();
    // The callbacks capture this, so frame_ must not outlive the window's loaded state; onUnLoad
    // and destory both release it.
    frame_.rows("invite_item", 0, kRowPitch, [this](int n) { return makeRow(n); }, [this](int n) { fillRow(n); });
}

void TeamInviteListFrame::onUnLoad() { frame_.release(); }

void TeamInviteListFrame::onShow() {
    BaseWnd::onShow();
    frame_.in();
    mRootFrame->setVisible(true);
    // Only the first show asks the server by itself. Later shows draw what the systems already
    // hold, until a tab switch or the refresh button asks again.
    if (firstOpen_) {
        firstOpen_ = false;
        sendMsgGetInviteList();
    }
    // Draws at once from the data at hand; the answer to a request redraws later through
    // onRevInviteMsg.
    refreshFrame();
    RegisterEvent(EventDefine::SKYTOWER_INVITE_LIST, &TeamInviteListFrame::onRevInviteMsg, this);
}

void TeamInviteListFrame::onHide() {
    UnRegisterEvent(EventDefine::SKYTOWER_INVITE_LIST, &TeamInviteListFrame::onRevInviteMsg, this);
    frame_.stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void TeamInviteListFrame::sendMsgGetInviteList() { sendSkytowerInviteList(); }

void TeamInviteListFrame::refreshFrame() {
    if (!mbLoad) return;
    // Any tab name other than "menu1" falls to the friend list.
    list_ = curShowIndex == "menu1" ? TeamSystem::getInstance()->getSkytowerInviteList()
                                    : FriendSystem::getInstance()->getOnlineFriendList();
    for (const char* t : {"menu1", "menu2"})
        if (ui::Control* c = elem(t)) c->setFont(curShowIndex == t ? "ht_33_cc_stroke_ublack" : "ht_33_cc_stroke");
    // Rows, list entries and map keys all count from 1, so row n, entry n and roleIds_[n] are the
    // same player. Three entries give the keys 1 to 3; a list that is not a table counts as empty.
    roleIds_.clear();
    shown_ = list_.isTable() ? static_cast<int>(list_.len()) : 0;
    for (int n = 1; n <= shown_; ++n) roleIds_[n] = list_.get(static_cast<int64_t>(n)).get("roleId").toInteger();
    // Comes last because fillRow reads list_ and shown_, which must already describe the new list.
    frame_.showRows(shown_, kRowW, kRowPitch);
}

// Builds one row's controls inside the scroll area, the parts parented to the row and placed
// relative to it. Returns null when there is no scroll area to hold it. The text is left blank for
// fillRow.
ui::Control* TeamInviteListFrame::makeRow(int n) {
    auto* list = elem<ui::ScrollArea>("list");
    if (!list) return nullptr;
    const std::string r = inviteRowName(n);
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = r, .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::Label, .name = r + "_quality", .parent = r, .x = 10, .y = 10, .w = 90, .h = 90,
             .touchPassThrough = true},
            {.index_type = T::Button, .name = r + "_head", .parent = r, .x = 15, .y = 15, .w = 80, .h = 80,
             .event_name = E::MouseUp, .fun_index = &TeamInviteListFrame::onClickPlayerHead},
            {.index_type = T::Label, .name = r + "_vip", .parent = r, .x = 110, .y = 12, .w = 56, .h = 24,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_name", .parent = r, .x = 170, .y = 10, .w = 170, .h = 30,
             .title = "", .font = "ht_22_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_level", .parent = r, .x = 110, .y = 42, .w = 100, .h = 26,
             .title = "", .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_tag", .parent = r, .x = 220, .y = 40, .w = 90, .h = 30,
             .title = "", .font = "ht_20_cc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_info_bg", .parent = r, .x = 105, .y = 74, .w = 260, .h = 30,
             .scale_image = "shuRuTiao", .touchPassThrough = true},
            {.index_type = T::Label, .name = r + "_info", .parent = r, .x = 110, .y = 74, .w = 250, .h = 30,
             .title = "", .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Button, .name = r + "_invite", .parent = r, .x = 420, .y = 25, .w = 130, .h = 60,
             .titleKey = "TEAM_BTN_INVITE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp,
             .fun_index = &TeamInviteListFrame::onClickInvitePlayer},
        },
        mRootFrame, mElemList, this, list);
    return mElemList[r];
}

void TeamInviteListFrame::fillRow(int n) {
    // A row number outside the current entries is left untouched, so a row beyond a shortened list
    // reads nothing from it.
    if (n < 1 || n > shown_) return;
    const Value c = list_.get(static_cast<int64_t>(n));
    const std::string r = inviteRowName(n);
    team_ui::fillHead(mElemList[r + "_quality"], mElemList[r + "_head"], mElemList[r + "_vip"], c);
    if (ui::Control* name = mElemList[r + "_name"]) name->setTitle(c.get("roleName").toString());
    if (ui::Control* level = mElemList[r + "_level"]) level->setTitle("Lv " + std::to_string(c.get("level").toInteger()));
    const bool friendOf = FriendSystem::getInstance()->checkIsMyFriendByID(c.get("roleId").toInteger());
    if (ui::Control* tag = mElemList[r + "_tag"]) {
        tag->setImage(friendOf ? "biaoQian_haoYou" : "biaoQian_moShengRen");
        tag->setTitle(Localize_cns(friendOf ? "HAOYOU" : "MOSHENGREN"));
    }
    // The floor is optional in an entry. Visibility is set both ways, so a row filled again for
    // another player does not keep the former one's line.
    const Value floor = c.get("skytowerFloor");
    for (const char* part : {"_info", "_info_bg"})
        if (ui::Control* l = mElemList[r + part]) l->setVisible(!floor.isNil());
    if (!floor.isNil())
        if (ui::Control* info = mElemList[r + "_info"])
            info->setTitle(format(Localize_cns("TEAM_PLAYER_SKYTOWER_TIPS"), floor.toInteger()));
}

// Gives the role id of the row whose control was tapped, or 0 when there is none. A missing
// control looks up row 0, which is never a key, since the keys start at 1.
int64_t TeamInviteListFrame::roleOf(const Value& args) const {
    ui::Control* c = ui::controlOf(args["window"]);
    auto it = roleIds_.find(c ? ui_util::RowOfName(c->name(), "invite_item") : 0);
    return it == roleIds_.end() ? 0 : it->second;
}

void TeamInviteListFrame::onClickPage(const Value& args) {
    ui::Control* c = ui::controlOf(args["window"]);
    if (!c || c->name() == curShowIndex) return;
    curShowIndex = c->name();
    // Friends are known locally and drawn now. For the other tab the rows and tab fonts are
    // redrawn when the server's answer arrives.
    if (curShowIndex == "menu2") refreshFrame();
    else sendMsgGetInviteList();
}

void TeamInviteListFrame::onRevInviteMsg(const Value&) {
    // An answer that comes after the player has moved to the friends tab must not redraw it. The
    // event's own value is ignored, as refreshFrame reads the list from TeamSystem.
    if (curShowIndex == "menu1") refreshFrame();
}

void TeamInviteListFrame::onClickUpdateList(const Value&) {
    // Redraws from the held data first, so the button acts at once on both tabs; the sky tower tab
    // then also asks for a newer list.
    refreshFrame();
    if (curShowIndex == "menu1") sendMsgGetInviteList();
}

void TeamInviteListFrame::onClickInvitePlayer(const Value& args) {
    const int64_t id = roleOf(args);
    // Zero means the tap matched no listed player: nothing is sent and no tip is shown.
    if (id == 0) return;
    sendTeamInvite(id);
    MsgSystem::getInstance()->AddTagTips(Localize_cns("TEXT_SEND_INVETE"));
}

void TeamInviteListFrame::onClickPlayerHead(const Value& args) {
    if (const int64_t id = roleOf(args)) UI_OpenPlayerInfoFrameByInfo(Value(id));
}

void TeamInviteListFrame::onClickReturn(const Value&) { frame_.out(); }

}  // namespace rpg

/*
 * Exercises the small windows around a team: the member popup, the main-screen widget, and the
 * lists of applicants and of players to invite. Team records, applications and member changes go
 * in through the fixture, and the tests read back the controls, the state kept by the systems and
 * the requests sent. The popup keeps its set and player between shows, so a test either fills it
 * before showWnd or relies on the previous values. Slides take frames, so a press that follows one
 * has to wait for it.
 */
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/MainMenu/MainMenuTopHeadFrame.h"
#include "game/ui/Team/TeamApplyFrame.h"
#include "game/ui/Team/TeamInviteListFrame.h"
#include "game/ui/Team/TeamMainMenuFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "game/ui/Team/TeamFixture.h"

namespace rpg::test {

using namespace team_sample;

class TeamPopupsTest : public TeamTest {
protected:
    TeamPopOptionFrame* pop() { return window<TeamPopOptionFrame>("TeamPopOptionFrame"); }
    TeamMainMenuFrame* widget() { return window<TeamMainMenuFrame>("TeamMainMenuFrame"); }
    // Delivers one application as a server answer. The record carries floor 4, so a row without a
    // floor line hides it by rule, not for lack of data.
    void apply(int32_t id, const std::string& name) {
        deliverAnswer<G2C_TEAM_APPLY_INFO>(opCodes::G2C_TEAM_APPLY_INFO, [&](G2C_TEAM_APPLY_INFO& m) {
            m.id = id, m.name = name, m.level = 20, m.body = 301, m.skytowerFloor = 4;
        });
    }
};

// ---- the member popup

TEST_F(TeamPopupsTest, ThePopupIsPulledBackFromTheRightAndBottomEdges) {
    struct Case {
        int set;
        float x, y, atX, atY, h;
    };
    // The screen is 640 by 960 and the popup 300 wide. At x 500 it would end at 800, so it is
    // pulled back to 640 - 300 = 340. Set 1 is 480 high, so y 700 becomes 480; set 3 is 160 high,
    // would end at 860 and stays at 700. Set 9, outside the sets 1 to 3, takes a height of 100, so
    // y 900 becomes 860.
    const Case cases[] = {{1, 500, 700, 340, 480, 480}, {2, 500, 700, 340, 640, 320}, {3, 500, 700, 340, 700, 160},
                          {1, 20, 30, 20, 30, 480},     {9, 100, 900, 100, 860, 100}};
    giveTeam(team(1));
    for (const Case& c : cases) {
        pop()->showWithSpaceXY(c.set, c.x, c.y, Value(kAnn));
        pop()->showWnd();
        const ui::Rect r = pop()->getRootFrame()->screenRect();
        EXPECT_FLOAT_EQ(r.left, c.atX) << c.set;
        EXPECT_FLOAT_EQ(r.top, c.atY) << c.set;
        EXPECT_FLOAT_EQ(r.bottom - r.top, c.h) << c.set;
        pop()->hideWnd();
    }
}

TEST_F(TeamPopupsTest, EachSetOffersItsActions) {
    struct Case {
        int set;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {{1, {"captain_btn", "info_btn", "friend_btn", "chat_btn", "kick_btn"}},
                          {2, {"info_btn", "friend_btn", "chat_btn"}},
                          {3, {"leave_btn"}}};
    giveTeam(team(1));
    for (const Case& c : cases) {
        pop()->showWithSpaceXY(c.set, 100, 100, Value(kAnn));
        pop()->showWnd();
        std::vector<std::string> seen;
        // The buttons are gathered in this order, which the expected lists must follow for the
        // vectors to compare equal.
        for (const char* b : {"captain_btn", "info_btn", "friend_btn", "chat_btn", "kick_btn", "leave_btn"})
            if (shown(std::string("TeamPopOptionFrame/") + b)) seen.push_back(b);
        EXPECT_EQ(seen, c.buttons);
        pop()->hideWnd();
    }
}

TEST_F(TeamPopupsTest, ActionsSendAtOnceAndClose) {
    giveTeam(team(1));
    struct Case {
        const char* button;
        int request;
    };
    for (const Case& c : {Case{"captain_btn", opCodes::C2G_TEAM_CAPTAIN}, Case{"kick_btn", opCodes::C2G_TEAM_KICK}}) {
        pop()->showWithSpaceXY(1, 100, 100, Value(kAnn));
        pop()->showWnd();
        press(std::string("TeamPopOptionFrame/") + c.button);
        EXPECT_EQ(lastSent(c.request).get("id").toInteger(), kAnn);
        EXPECT_FALSE(pop()->isVisible());
    }
    pop()->showWithSpaceXY(2, 100, 100, Value(kAnn));
    pop()->showWnd();
    press("TeamPopOptionFrame/friend_btn");
    EXPECT_EQ(FriendSystem::getInstance()->friendAsks().back(), kAnn);
    // Shown again without showWithSpaceXY: the popup still holds set 2 and Ann from the call
    // above.
    pop()->showWnd();
    press("TeamPopOptionFrame/chat_btn");
    EXPECT_TRUE(window<FriendChatFrame>("FriendChatFrame")->isVisible());
    window<FriendChatFrame>("FriendChatFrame")->hideWnd();

    // The leave request waits for its answer.
    pop()->SetFrameIndex(3);
    pop()->showWnd();
    press("TeamPopOptionFrame/leave_btn");
    // The press sends at once here; no dialog is answered in between, unlike the room's dequeue
    // button.
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_LEAVE), 1);
    EXPECT_FALSE(pop()->isVisible());
}

TEST_F(TeamPopupsTest, MakingCaptainIsOffWhileTheTournamentRuns) {
    giveTeam(team(1));
    auto* tournament = addActivity<TeamWarfareActivity>(ActivityDefine::TeamWarfare);
    // Running first, then stopped: the second round reuses the same popup and shows that the
    // disabled button comes back.
    for (bool running : {true, false}) {
        tournament->setStart(running);
        pop()->showWithSpaceXY(1, 100, 100, Value(kAnn));
        pop()->showWnd();
        EXPECT_EQ(control("TeamPopOptionFrame/captain_btn")->isEnabled(), !running);
        pop()->hideWnd();
    }
}

TEST_F(TeamPopupsTest, ATapBesideThePopupLeavesTheRoomShown) {
    giveTeam(team(1));
    openRoom(1);
    press("TeamMemberFrame/teamMember_window2_head");
    ASSERT_TRUE(pop()->isVisible());
    ui::UiSystem::get().touchDown(600, 20);
    ui::UiSystem::get().touchUp(600, 20);
    EXPECT_FALSE(pop()->isVisible());
    EXPECT_TRUE(room()->isVisible());
}

// ---- the main-screen widget

TEST_F(TeamPopupsTest, TheWidgetShowsTheOtherMembersInSeatOrder) {
    struct Case {
        int heroSeat;
        std::string upper, lower;
    };
    // The hero is left out and the others keep seat order: with the hero in seat 2 the panels are
    // seats 1 and 3, with the hero in seat 3 they are seats 1 and 2. So the names agree in the
    // three cases though the seats differ.
    const Case cases[] = {{1, "Ann", "Bo"}, {2, "Ann", "Bo"}, {3, "Ann", "Bo"}};
    for (const Case& c : cases) {
        giveTeam(team(c.heroSeat));
        widget()->showWnd();
        EXPECT_EQ(title("TeamMainMenuFrame/member1_name"), c.upper) << c.heroSeat;
        EXPECT_EQ(title("TeamMainMenuFrame/member2_name"), c.lower) << c.heroSeat;
        // Seat 1 is the captain's. Ann holds it unless the hero does, so the upper panel has the
        // mark in the last two cases.
        EXPECT_EQ(shown("TeamMainMenuFrame/member1_captain"), c.heroSeat != 1);
        press("TeamMainMenuFrame/member2_head");
        EXPECT_EQ(pop()->getClickPlayerID().toInteger(), kBo) << "the lower panel is seat " << (c.heroSeat == 3 ? 2 : 3);
        EXPECT_EQ(pop()->getFrameIndex(), c.heroSeat == 1 ? 1 : 2);
        pop()->hideWnd();
        widget()->hideWnd();
    }
}

TEST_F(TeamPopupsTest, ThePanelGrowsWithTheTeamAndItsActivity) {
    struct Case {
        int count, state;
        float height;
    };
    // The height is 70, plus 140 for each member beyond the first, plus 40 for the activity button
    // when the state is not NULL_. Three members in an activity give 70 + 280 + 40 = 390; one
    // member without an activity gives 70.
    const Case cases[] = {{3, ConfigTeamStatus::ACTIVITY_1, 390}, {3, ConfigTeamStatus::NULL_, 350},
                          {2, ConfigTeamStatus::ACTIVITY_TEAMWARFARE, 250}, {2, ConfigTeamStatus::NULL_, 210},
                          {1, ConfigTeamStatus::ACTIVITY_1, 110}, {1, ConfigTeamStatus::NULL_, 70}};
    for (const Case& c : cases) {
        giveTeam(team(1, c.count, c.state));
        widget()->showWnd();
        EXPECT_FLOAT_EQ(widget()->panelHeight(), c.height) << c.count << " state " << c.state;
        EXPECT_EQ(shown("TeamMainMenuFrame/activity_btn"), c.state != ConfigTeamStatus::NULL_);
        widget()->hideWnd();
    }
}

TEST_F(TeamPopupsTest, AnOfflineMembersPanelOpensThePopupAnOnlineOnesDoesNot) {
    TeamInfoBody t = team(1, 3);
    t.membersList[2].status = ConfigTeamMemberStatus::OFFLINE;
    giveTeam(t);
    widget()->showWnd();
    // A tap on a panel's background beside its head, as the toolkit hands it.
    auto tapPanel = [this](int i) {
        widget()->onClickPanel(
            Value::record({{"window", Value(static_cast<Object*>(control("TeamMainMenuFrame/member" + std::to_string(i))))},
                           {"x", 20}, {"y", 400}}));
    };
    tapPanel(1);
    EXPECT_FALSE(pop()->isVisible()) << "an online member's background does nothing";
    // An offline member's head is disabled, so the panel's background is the way to the popup.
    EXPECT_FALSE(control("TeamMainMenuFrame/member2_head")->isEnabled());
    tapPanel(2);
    EXPECT_TRUE(pop()->isVisible());
    EXPECT_EQ(pop()->getClickPlayerID().toInteger(), kBo);
}

TEST_F(TeamPopupsTest, OneIconPerApplicantAnsweredThroughAQuestion) {
    giveTeam(team(1));
    widget()->showWnd();
    apply(30004, "Cy");
    // A repeated application from the same id adds no second icon, hence 2 icons from 3 calls.
    apply(30004, "Cy");
    apply(30005, "Di");
    EXPECT_EQ(widget()->applyIcons().size(), 2u);
    // Entry 1 is the first applicant, Cy. The icon callback asks a question first, and the reply
    // is checked after the yes.
    widget()->IconMsgCallBack(TeamSystem::getInstance()->getTeamApplyList().get(1));
    answerDialog(true);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_REPLY_APPLY).get("id").toInteger(), 30004);
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_REPLY_APPLY).get("result").toInteger(), teamAccept::OK);
    EXPECT_EQ(widget()->applyIcons().size(), 1u);
    // Di's application is still open here, so the disband has something to clear: the icon, the
    // stored entry and the widget itself.
    deliverAnswer<G2C_TEAM_DISBAND>(opCodes::G2C_TEAM_DISBAND, {});
    EXPECT_TRUE(widget()->applyIcons().empty());
    EXPECT_EQ(TeamSystem::getInstance()->getTeamApplyList().len(), 0u);
    EXPECT_FALSE(widget()->isVisible());
}

TEST_F(TeamPopupsTest, AtEntryTheFirstTeamRecordDecidesAndLaterOnesShowNothing) {
    deliver("HERO_ENTER_GAME");
    EXPECT_FALSE(widget()->isVisible()) << "no team yet";
    // With no team at the entry, the first record that follows shows the widget without a showWnd
    // call. That happens once: the next record, of three members, meets a hidden widget and leaves
    // it hidden.
    giveTeam(team(1, 2));
    EXPECT_TRUE(widget()->isVisible()) << "the team told right after the entry";
    widget()->hideWnd();
    giveTeam(team(1, 3));
    EXPECT_FALSE(widget()->isVisible()) << "a later record leaves the widget to its openers";
}

TEST_F(TeamPopupsTest, AShowDuringABattleWaitsForItsEnd) {
    giveTeam(team(1));
    setFight(true);
    // The show asked for during the battle is remembered: no second showWnd follows, and the end
    // of the battle brings the widget up.
    widget()->showWnd();
    EXPECT_FALSE(widget()->isVisible());
    setFight(false);
    EXPECT_TRUE(widget()->isVisible());
}

TEST_F(TeamPopupsTest, TheSlideTucksThePanelAndShiftsTheHeadCard) {
    giveTeam(team(1, 2));
    widget()->showWnd();
    auto* card = window<MainMenuTopHeadFrame>("MainMenuTopHeadFrame");
    card->setWindowInfo(Value::record({{"id", 7}, {"name", "Zed"}, {"level", 3}, {"body", 301}, {"status", 0}}));
    frames(6, 50);
    // The open panel pushes the card by 170, so that is taken off to get the unshifted offset.
    // Tucked, the push drops to 40; back out, it is 170 again.
    const float base = card->getRootFrame()->alignOffset().x - 170;
    press("TeamMainMenuFrame/pop_btn");
    EXPECT_FALSE(control("TeamMainMenuFrame/pop_btn")->isEnabled()) << "no tap while moving";
    // The button is off during the slide, so the frames must run before it can be pressed again.
    // Move type 2 is the tucked state, with the left edge at -145, and 1 is the open one at 0.
    frames(10, 50);
    EXPECT_EQ(widget()->getMoveType(), 2);
    EXPECT_FLOAT_EQ(widget()->getRootFrame()->screenRect().left, -145);
    EXPECT_FLOAT_EQ(card->getRootFrame()->alignOffset().x, base + 40);
    press("TeamMainMenuFrame/pop_btn");
    frames(10, 50);
    EXPECT_EQ(widget()->getMoveType(), 1);
    EXPECT_FLOAT_EQ(widget()->getRootFrame()->screenRect().left, 0);
    EXPECT_FLOAT_EQ(card->getRootFrame()->alignOffset().x, base + 170);
}

TEST_F(TeamPopupsTest, AMemberLeavingATeamOfTwoHidesTheWidget) {
    giveTeam(team(1, 2));
    widget()->showWnd();
    deliverAnswer<G2C_TEAM_MEMBER_LEAVE>(opCodes::G2C_TEAM_MEMBER_LEAVE, [](G2C_TEAM_MEMBER_LEAVE& m) { m.playerID = kAnn; });
    EXPECT_FALSE(widget()->isVisible());
    giveTeam(team(1, 2));
    // Set before the show and the leave, so the same departure as above meets a different rule.
    // The hero's own leaving below overrides it.
    GetHero()->setHeroSpace("DAILY");
    widget()->showWnd();
    deliverAnswer<G2C_TEAM_MEMBER_LEAVE>(opCodes::G2C_TEAM_MEMBER_LEAVE, [](G2C_TEAM_MEMBER_LEAVE& m) { m.playerID = kAnn; });
    EXPECT_TRUE(widget()->isVisible()) << "inside a special space the widget stays";
    deliverAnswer<G2C_TEAM_MEMBER_LEAVE>(opCodes::G2C_TEAM_MEMBER_LEAVE, [](G2C_TEAM_MEMBER_LEAVE& m) { m.playerID = kHero; });
    EXPECT_FALSE(widget()->isVisible()) << "the hero leaving hides it anywhere";
}

// ---- applications and invitations

TEST_F(TeamPopupsTest, AgreeingClosesTheApplicationsRefusingKeepsThem) {
    giveTeam(team(1));
    apply(30004, "Cy");
    apply(30005, "Di");
    auto* list = window<TeamApplyFrame>("TeamApplyFrame");
    list->showWnd();
    frames(5, 50);
    EXPECT_EQ(list->shownCount(), 2);
    EXPECT_FALSE(shown("TeamApplyFrame/apply_item1_info")) << "outside the tower no floor";
    EXPECT_EQ(control("TeamApplyFrame/apply_item2_head")->image(), PetSystem::getInstance()->getPetIconImage(301).first);
    EXPECT_FLOAT_EQ(control("TeamApplyFrame/apply_item2")->y(), 120);
    // A tap on the applicant's name reaches the row under it, which opens the applicant.
    const ui::Rect name = control("TeamApplyFrame/apply_item1_name")->screenRect();
    ui::UiSystem::get().touchDown((name.left + name.right) / 2, (name.top + name.bottom) / 2);
    ui::UiSystem::get().touchUp((name.left + name.right) / 2, (name.top + name.bottom) / 2);
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "Cy");
    // Refusing removes Cy's row and Di moves up into item 1. That is why the agree button pressed
    // below is again item 1 but replies for 30005.
    press("TeamApplyFrame/apply_item1_refuse");
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_REPLY_APPLY).get("result").toInteger(), teamAccept::REJECT);
    EXPECT_EQ(list->shownCount(), 1);
    EXPECT_TRUE(list->isVisible());
    press("TeamApplyFrame/apply_item1_agree");
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_REPLY_APPLY).get("id").toInteger(), 30005);
    frames(6, 50);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(TeamSystem::getInstance()->getTeamApplyList().len(), 0u);
}

TEST_F(TeamPopupsTest, TheInvitationTabsAskOnlyWhenTheyMust) {
    // Ann is a friend online and Bo a friend offline; 30009 in the answer below is in no friend
    // record, which gives the two different tags.
    FriendSystem::getInstance()->setFriendInfo(
        Value::record({{"roleId", kAnn}, {"roleName", "Ann"}, {"level", 31}, {"body", 301}, {"isOnline", 1}}));
    FriendSystem::getInstance()->setFriendInfo(
        Value::record({{"roleId", kBo}, {"roleName", "Bo"}, {"level", 32}, {"body", 301}, {"isOnline", 0}}));
    auto* list = window<TeamInviteListFrame>("TeamInviteListFrame");
    list->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_INVITE_LIST), 1) << "the first show asks";
    deliverAnswer<G2C_SKYTOWER_INVITE_LIST>(opCodes::G2C_SKYTOWER_INVITE_LIST, [](G2C_SKYTOWER_INVITE_LIST& m) {
        m.list = {{kAnn, "Ann", 31, 301, 0, 6}, {30009, "Zed", 28, 301, 1, 0}};
    });
    EXPECT_EQ(list->shownCount(), 2);
    // Rows are 120 high: the second starts at 120, and two make a content height of 240.
    EXPECT_FLOAT_EQ(control("TeamInviteListFrame/invite_item2")->y(), 120);
    EXPECT_FLOAT_EQ(dynamic_cast<ui::ScrollArea*>(control("TeamInviteListFrame/list"))->contentSize().h, 240);
    EXPECT_EQ(title("TeamInviteListFrame/invite_item1_tag"), Localize_cns("HAOYOU"));
    EXPECT_EQ(title("TeamInviteListFrame/invite_item2_tag"), Localize_cns("MOSHENGREN"));
    EXPECT_TRUE(shown("TeamInviteListFrame/invite_item1_info"));
    EXPECT_FALSE(shown("TeamInviteListFrame/invite_item2_info"));
    frames(8, 50);  // the list slides in first
    press("TeamInviteListFrame/invite_item2_invite");
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_INVITE).get("id").toInteger(), 30009);
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().back(), Localize_cns("TEXT_SEND_INVETE"));

    press("TeamInviteListFrame/menu2");
    EXPECT_EQ(list->shownCount(), 1) << "the friends online";
    // Turns the stored record of a known friend from offline to online. After the refresh the
    // count goes from 1 to 2 and no request is sent, since this tab is filled from the friend
    // records.
    FriendSystem::getInstance()->setFriendInfo(
        Value::record({{"roleId", kBo}, {"roleName", "Bo"}, {"level", 32}, {"body", 301}, {"isOnline", 1}}));
    press("TeamInviteListFrame/refresh_btn");
    EXPECT_EQ(list->shownCount(), 2) << "refresh redraws the friends";
    EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_INVITE_LIST), 1);
    // Hiding and showing again keeps the friends tab, so the request count stays 1; returning to
    // menu1 asks again and makes it 2.
    list->hideWnd();
    list->showWnd();
    EXPECT_EQ(list->getCurShowIndex(), "menu2") << "the tab is kept";
    EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_INVITE_LIST), 1);
    frames(8, 50);  // shown again, it slides in again
    press("TeamInviteListFrame/menu1");
    EXPECT_EQ(sentCount(opCodes::C2G_SKYTOWER_INVITE_LIST), 2);
}

}  // namespace rpg::test

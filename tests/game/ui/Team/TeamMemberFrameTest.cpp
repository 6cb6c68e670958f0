/*
 * Drives the team room window from outside and checks what it shows and sends. A test hands the
 * client a team record with giveTeam, opens the room by window type, then presses controls by path
 * or delivers server answers and events. Results are read back from the controls, the requests
 * sent and the tips shown. The record goes in before openRoom, so the room has members to draw
 * when it opens; a later record or answer has to redraw the open room.
 */
#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "game/ui/Team/TeamFixture.h"

namespace rpg::test {

using namespace team_sample;

namespace {
// The order matters: visibleButtons walks this array and the expected lists are compared element
// by element, so a new button has to take the same place in both.
const char* const kButtons[] = {"teamMember_btn_start",    "teamMember_btn_sure",    "teamMember_btn_ready",
                                "teamMember_btn_applyList", "teamMember_btn_dequeue", "teamMember_btn_back"};

// card(2, "head") gives "TeamMemberFrame/teamMember_window2_head"; without a part the path names
// the card itself.
std::string card(int n, const std::string& part = "") {
    return "TeamMemberFrame/teamMember_window" + std::to_string(n) + (part.empty() ? "" : "_" + part);
}
Value teamLine(const char* name, const char* text) {
    return Value::record({{"packet", Value::record({{"channel", channelType::TEAM}, {"name", name}, {"data", text}})}});
}
}  // namespace

class TeamMemberFrameTest : public TeamTest {
protected:
    std::vector<std::string> visibleButtons() {
        std::vector<std::string> out;
        for (const char* b : kButtons)
            if (shown(std::string("TeamMemberFrame/") + b)) out.push_back(b);
        return out;
    }
};

TEST_F(TeamMemberFrameTest, CardsStandBySeatWithTheHerosCardWide) {
    // The argument is the hero's seat. Seat 2 puts Ann in seat 1 as captain and Bo in seat 3, so
    // the wide card has a neighbour on both sides.
    TeamInfoBody t = team(2);
    t.membersList[2].status = ConfigTeamMemberStatus::OFFLINE;  // Bo, seat 3
    giveTeam(t);
    openRoom(1);
    EXPECT_FLOAT_EQ(control(card(1))->x(), 15);
    EXPECT_FLOAT_EQ(control(card(2))->x(), 170);
    EXPECT_FLOAT_EQ(control(card(2))->width(), 240) << "the hero's own card";
    // Seats are 155 apart: 15, 170 and then 325, to which the extra 100 of the hero's wider card
    // is added.
    EXPECT_FLOAT_EQ(control(card(3))->x(), 425) << "the card after the wide one moves 100 further";
    EXPECT_TRUE(shown(card(2, "selfBtn")));
    EXPECT_FALSE(shown(card(1, "selfBtn")));
    EXPECT_EQ(title(card(1, "name")), "Ann");
    EXPECT_TRUE(shown(card(1, "LV")));
    EXPECT_EQ(title(card(1, "LV")), "Lv31");
    EXPECT_TRUE(shown(card(1, "captain")));
    EXPECT_EQ(control(card(1, "vip_level"))->image(), "VIP2");
    EXPECT_EQ(control(card(3, "vip_level"))->image(), "") << "VIP level 0 has no badge";
    EXPECT_FALSE(control(card(3, "head"))->isEnabled()) << "an offline member is drawn disabled";
    EXPECT_TRUE(control(card(3, "bg"))->isEnabled()) << "its background still opens the options";
    EXPECT_TRUE(control(card(1, "head"))->isEnabled());
}

TEST_F(TeamMemberFrameTest, AnEmptySeatOffersTheInvitation) {
    giveTeam(team(1, 2));
    openRoom(1);
    EXPECT_TRUE(shown(card(3, "add")));
    EXPECT_FALSE(shown(card(3, "LV")));
    EXPECT_EQ(title(card(3, "name")), Localize_cns("TEAM_BUTTON_FRIEND"));
    press(card(3, "add"));
    EXPECT_TRUE(window<BaseWnd>("TeamInviteListFrame")->isVisible());
    EXPECT_TRUE(room()->isVisible()) << "the room stays under the list";
    // The list needs frames to come in before its return button is pressed, and more to leave
    // before the visibility check.
    frames(5, 50);
    press("TeamInviteListFrame/return");  // over the room, and it leaves
    frames(6, 50);
    EXPECT_FALSE(window<BaseWnd>("TeamInviteListFrame")->isVisible());
    EXPECT_TRUE(room()->isVisible());
}

TEST_F(TeamMemberFrameTest, EachWindowTypeShowsItsButtons) {
    struct Case {
        int type;
        bool captain;
        std::vector<std::string> buttons;
    };
    // Seat 1 makes the hero captain, seat 2 an ordinary member. Types 1 and 2 share their rows;
    // type 3 gives the captain sure instead of start; type 4 leaves one button for either role.
    const Case cases[] = {
        {1, true, {"teamMember_btn_start", "teamMember_btn_applyList", "teamMember_btn_back"}},
        {1, false, {"teamMember_btn_ready", "teamMember_btn_dequeue"}},
        {2, true, {"teamMember_btn_start", "teamMember_btn_applyList", "teamMember_btn_back"}},
        {2, false, {"teamMember_btn_ready", "teamMember_btn_dequeue"}},
        {3, true, {"teamMember_btn_sure"}},
        {3, false, {"teamMember_btn_ready"}},
        {4, true, {"teamMember_btn_start"}},
        {4, false, {"teamMember_btn_ready"}},
    };
    for (const Case& c : cases) {
        giveTeam(team(c.captain ? 1 : 2));
        openRoom(c.type);
        EXPECT_EQ(visibleButtons(), c.buttons) << "type " << c.type << (c.captain ? " captain" : " member");
        EXPECT_TRUE(shown("TeamMemberFrame/return"));
        room()->hideWnd();
    }
}

TEST_F(TeamMemberFrameTest, GettingReadyShowsAtOnceThenSends) {
    giveTeam(team(2));
    // Stores the line-up that getting ready requires; its two entries match the two args counted
    // in the request below. Without it the press sends nothing, as the next test shows.
    TeamSystem::getInstance()->setMemberDefenseByID(Value(kHero), Value::list({301, 12}));
    openRoom(1);
    press("TeamMemberFrame/teamMember_btn_ready");
    // No server answer is delivered here, so the mark, the new caption and the two disabled
    // controls come from the press itself.
    EXPECT_TRUE(shown(card(2, "ready")));
    EXPECT_EQ(title("TeamMemberFrame/teamMember_btn_ready"), Localize_cns("BUTTON_QUXIAOZHUNBEI"));
    EXPECT_FALSE(control("TeamMemberFrame/teamMember_btn_dequeue")->isEnabled());
    EXPECT_FALSE(control(card(2, "selfBtn"))->isEnabled());
    const Value ready = lastSent(opCodes::C2G_TEAM_QUEUE);
    EXPECT_EQ(ready.get("op").toInteger(), ConfigTeamQueue::READY);
    EXPECT_EQ(ready.get("args").len(), 2u);

    press("TeamMemberFrame/teamMember_btn_ready");
    EXPECT_FALSE(shown(card(2, "ready")));
    EXPECT_EQ(title("TeamMemberFrame/teamMember_btn_ready"), Localize_cns("BUTTON_ZHUNBEI"));
    EXPECT_EQ(lastSent(opCodes::C2G_TEAM_QUEUE).get("op").toInteger(), ConfigTeamQueue::UNREADY);
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_QUEUE), 2);
}

// The setup differs from the test above by the missing setMemberDefenseByID call, so the absent
// line-up is what blocks the request.
TEST_F(TeamMemberFrameTest, GettingReadyWithoutPetsSendsNothingAndSaysWhy) {
    giveTeam(team(2));
    openRoom(1);
    press("TeamMemberFrame/teamMember_btn_ready");
    EXPECT_EQ(sentCount(opCodes::C2G_TEAM_QUEUE), 0);
    EXPECT_FALSE(shown(card(2, "ready"))) << "the hero stays not ready";
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().back(), Localize_cns("TEAM_CHOOSE_PETS_FIRST"));
}

TEST_F(TeamMemberFrameTest, StartStopsOnOfflineMembersAndFollowsTheCallback) {
    TeamInfoBody t = team(1);
    // Everyone is marked ready, so a missing ready mark cannot be what stops the start. The comma
    // joins two assignments; the conditional belongs to the status alone.
    for (TeamMemberBody& m : t.membersList)
        m.ready = 1, m.status = m.id == kHero ? ConfigTeamMemberStatus::ONLINE : ConfigTeamMemberStatus::OFFLINE;
    giveTeam(t);
    int calls = 0;
    // The callback would let the room close and counts its calls; the count has to stay 0 because
    // the offline check comes before the callback.
    openRoom(1, [&calls](Object*) { return Value(++calls > 0); });
    press("TeamMemberFrame/teamMember_btn_start");
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(tagTexts().size(), 1u);
    const std::string names = tagTexts().back();
    // Both orders of the two names are accepted, so the test does not depend on how the room walks
    // the members.
    EXPECT_TRUE(names == format(Localize_cns("TEAM_PLAYER_OFFLINE_TIPS"), "Ann,Bo") ||
                names == format(Localize_cns("TEAM_PLAYER_OFFLINE_TIPS"), "Bo,Ann"))
        << names;
    room()->hideWnd();

    struct Case {
        TeamMemberFrame::CallBack start;
        bool staysShown;
    };
    // A start callback that returns true closes the room; a nil result or no callback at all
    // leaves it open.
    const Case cases[] = {{[](Object*) { return Value(true); }, false}, {[](Object*) { return Value(); }, true}, {{}, true}};
    for (TeamMemberBody& m : t.membersList) m.status = ConfigTeamMemberStatus::ONLINE;
    giveTeam(t);
    for (const Case& c : cases) {
        openRoom(1, c.start);
        press("TeamMemberFrame/teamMember_btn_start");
        frames(6, 50);
        EXPECT_EQ(room()->isVisible(), c.staysShown);
        room()->hideWnd();
    }
}

TEST_F(TeamMemberFrameTest, AReturnCallbackThatTakesOverKeepsTheRoom) {
    giveTeam(team(1));
    // The result means the reverse of the start callback's: true here keeps the room open, because
    // the callback has taken over the return, and false lets it close.
    for (bool takesOver : {true, false}) {
        openRoom(1, {}, [takesOver](Object*) { return Value(takesOver); });
        press("TeamMemberFrame/return");
        frames(6, 50);
        EXPECT_EQ(room()->isVisible(), takesOver);
        room()->hideWnd();
    }
}

TEST_F(TeamMemberFrameTest, ADissolvedTeamClearsTheChatEvenWhileHidden) {
    auto* tower = addActivity<SkyTowerActivity>(ActivityDefine::SkyTower);
    giveTeam(team(1));
    TeamMemberFrame* r = openRoom(3);
    deliver(EventDefine::CHAT_RECV_CHANNEL_MSG, teamLine("Ann", "hi"));
    // Hiding comes before the second line and the disband answer, so both reach a hidden room. The
    // history then goes from 2 entries to none.
    r->hideWnd();
    deliver(EventDefine::CHAT_RECV_CHANNEL_MSG, teamLine("Ann", "yo"));
    EXPECT_EQ(r->chatHistory().size(), 2u) << "the room hears the team while hidden";
    deliverAnswer<G2C_TEAM_DISBAND>(opCodes::G2C_TEAM_DISBAND, {});
    EXPECT_TRUE(r->chatHistory().empty());
    EXPECT_EQ(tower->calls(), std::vector<std::string>{"onCampaignInfoReturnCallback"}) << "type 3 goes back to the tower";
}

TEST_F(TeamMemberFrameTest, TheHeroLeavingClosesTheRoomAndAnotherMemberRedraws) {
    giveTeam(team(1));
    TeamMemberFrame* r = openRoom(1);
    deliverAnswer<G2C_TEAM_MEMBER_LEAVE>(opCodes::G2C_TEAM_MEMBER_LEAVE, [](G2C_TEAM_MEMBER_LEAVE& m) { m.playerID = kBo; });
    EXPECT_TRUE(shown(card(3, "add")));
    EXPECT_TRUE(r->isVisible());
    // Puts a line in the history first; without it the empty check at the end would pass even if
    // nothing was cleared.
    deliver(EventDefine::CHAT_RECV_CHANNEL_MSG, teamLine("Ann", "bye"));
    deliverAnswer<G2C_TEAM_MEMBER_LEAVE>(opCodes::G2C_TEAM_MEMBER_LEAVE, [](G2C_TEAM_MEMBER_LEAVE& m) { m.playerID = kHero; });
    frames(6, 50);
    EXPECT_FALSE(r->isVisible());
    EXPECT_TRUE(r->chatHistory().empty());
}

TEST_F(TeamMemberFrameTest, TheBadgeWaitsForAnApplicationAndANewCaptainSwitchesTheRow) {
    giveTeam(team(1));
    openRoom(1);
    // The update event arrives while nobody has applied, so it must not light the badge by itself.
    deliver(EventDefine::TEAM_APPLY_UPDATE, Value::record({}));
    EXPECT_FALSE(shown("TeamMemberFrame/teamMember_btn_applyList_tips"));
    deliverAnswer<G2C_TEAM_APPLY_INFO>(opCodes::G2C_TEAM_APPLY_INFO, [](G2C_TEAM_APPLY_INFO& m) {
        m.id = 30004, m.name = "Cy";
    });
    EXPECT_TRUE(shown("TeamMemberFrame/teamMember_btn_applyList_tips"));
    press("TeamMemberFrame/teamMember_btn_applyList");
    EXPECT_FALSE(shown("TeamMemberFrame/teamMember_btn_applyList_tips"));
    EXPECT_TRUE(window<BaseWnd>("TeamApplyFrame")->isVisible());
    window<BaseWnd>("TeamApplyFrame")->hideWnd();

    // The room is still open, so the new record alone has to move the wide card from seat 1 to
    // seat 2 and swap the captain's row for the member's.
    giveTeam(team(2));
    EXPECT_TRUE(shown(card(2, "selfBtn"))) << "the pick button follows the hero";
    EXPECT_FLOAT_EQ(control(card(2))->width(), 240);
    EXPECT_EQ(visibleButtons(), (std::vector<std::string>{"teamMember_btn_ready", "teamMember_btn_dequeue"}));
}

TEST_F(TeamMemberFrameTest, MemberOptionsOpenForOthersOnly) {
    giveTeam(team(2, 2));
    openRoom(1);
    press(card(2, "bg"));
    EXPECT_FALSE(window<TeamPopOptionFrame>("TeamPopOptionFrame")->isVisible()) << "the hero's own card";
    // Seat 3 is empty in a team of two, so the tap below finds no player ID. The error is
    // announced before that tap.
    expectErrorLine("playerID is nil");
    // The empty card's join mark covers most of it: its background's tap as the toolkit hands it.
    room()->onClickMember(Value::record({{"window", Value(static_cast<Object*>(control(card(3, "bg"))))}}));
    EXPECT_FALSE(window<TeamPopOptionFrame>("TeamPopOptionFrame")->isVisible()) << "an empty card";
    press(card(1, "head"));
    auto* pop = window<TeamPopOptionFrame>("TeamPopOptionFrame");
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->getFrameIndex(), 2);
    EXPECT_EQ(pop->getClickPlayerID().toInteger(), kAnn);
    EXPECT_TRUE(room()->isVisible());
}

TEST_F(TeamMemberFrameTest, LeavingAndDisbandingAskFirst) {
    struct Case {
        int heroSeat;
        const char* button;
        int request;
    };
    // Requests are counted per opcode, so the second case starts from 0 although the first has
    // sent one. Declining must send nothing, and must not block a later yes.
    for (const Case& c : {Case{2, "teamMember_btn_dequeue", opCodes::C2G_TEAM_LEAVE},
                          Case{1, "teamMember_btn_back", opCodes::C2G_TEAM_DISBAND}}) {
        giveTeam(team(c.heroSeat));
        openRoom(1);
        press(std::string("TeamMemberFrame/") + c.button);
        answerDialog(false);
        EXPECT_EQ(sentCount(c.request), 0);
        press(std::string("TeamMemberFrame/") + c.button);
        answerDialog(true);
        EXPECT_EQ(sentCount(c.request), 1);
        room()->hideWnd();
    }
}

TEST_F(TeamMemberFrameTest, TheTowerFloorShowsForATowerTeamOnly) {
    TeamInfoBody t = team(1);
    t.skytowerFloor = 12;
    giveTeam(t);
    openRoom(3);
    EXPECT_TRUE(shown("TeamMemberFrame/total_activity"));
    EXPECT_EQ(title("TeamMemberFrame/total_activity"), format(Localize_cns("TEAM_SKYTOWER_TIPS"), 12));
    room()->hideWnd();
    // The floor stays 12 in the record while the state and the window type change, so a set floor
    // is not enough to show the line.
    t.state = ConfigTeamStatus::ACTIVITY_2;
    giveTeam(t);
    openRoom(2);
    EXPECT_FALSE(shown("TeamMemberFrame/total_activity"));
}

TEST_F(TeamMemberFrameTest, TheKeyboardLiftsTheRoomAndLetsItBack) {
    giveTeam(team(2));
    openRoom(1);
    ui::Control* frame = room()->getRootFrame();
    // The room normally fills 0 to 960. With the keyboard up its bottom edge rises to 480, and one
    // frame is enough for the move in both directions.
    TestImeShow();
    frames(1, 16);
    EXPECT_FLOAT_EQ(frame->screenRect().bottom, 480) << "the bottom edge sits on the keyboard";
    TestImeHide();
    frames(1, 16);
    EXPECT_FLOAT_EQ(frame->screenRect().top, 0);
    EXPECT_FLOAT_EQ(frame->screenRect().bottom, 960);
}

TEST_F(TeamMemberFrameTest, SeatsOutsideTheCardsAreSkipped) {
    TeamInfoBody t = team(1, 2);
    // Seats run from 1 to 3. The second member is moved to 5, so no card draws that member and
    // both other cards offer the invitation.
    t.membersList[1].pos = 5;
    expectErrorLine("seat 5 outside 1 to 3");
    giveTeam(t);
    openRoom(1);
    EXPECT_TRUE(shown(card(2, "add")));
    EXPECT_TRUE(shown(card(3, "add")));
}

}  // namespace rpg::test

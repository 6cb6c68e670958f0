/*
 * Exercises the combat-team page of the social hub: which tabs it offers, what its tabs and
 * buttons send, how server lists become rows and views, and what TeamSystem remembers of the
 * members. A test opens the page, taps a control or delivers a record, then reads titles, shown
 * parts and sent messages. The corpsId of the hero record decides the state: 0 gives the tabs for
 * creating or joining a team, another id those of a member. Team and applicant lists are taken
 * only while their own tab is current, so the tab has to be chosen before the delivery.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/LegionWire.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Friend/ZhanDuiFrames.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "game/ui/Friend/CombatTeamFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class CombatTeamTest : public CombatTeamFixture {
protected:
    // Collects the visible tabs in the order of kTabs, so comparing the result checks which tabs
    // show. Their places on screen are checked separately by x.
    std::vector<std::string> shownTabs() {
        std::vector<std::string> tabs;
        for (const char* tab : SocialZhanDuiWindow::kTabs)
            if (shown(tab)) tabs.push_back(tab);
        return tabs;
    }
};

// ---- the state decision and the tabs

TEST_F(CombatTeamTest, TheStateFollowsCorpsIdAndEveryHeroUpdateReturnsToTheFirstTab) {
    open();
    EXPECT_EQ(shownTabs(), (std::vector<std::string>{"createCorps", "corpsList"}));
    EXPECT_EQ(page()->currentWnd(), "createCorps");
    EXPECT_TRUE(shown("createCorpsWnd"));
    // Only shown tabs take up a place, starting at x 20 and 120 apart: corpsList is the second tab
    // here, at 20 + 120 = 140, and attackAndDefend is the third below, at 20 + 2 * 120 = 260.
    EXPECT_FLOAT_EQ(part("corpsList")->x(), 140);
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS), 0);

    updateHero(Value::record({{"corpsId", 7}}));
    EXPECT_EQ(shownTabs(), (std::vector<std::string>{"memberList", "applyList", "attackAndDefend"}));
    EXPECT_FLOAT_EQ(part("memberList")->x(), 20);
    EXPECT_FLOAT_EQ(part("attackAndDefend")->x(), 260);
    EXPECT_EQ(page()->currentWnd(), "memberList");
    EXPECT_FALSE(shown("createCorpsWnd"));
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS), 1);

    tapTab("applyList");
    EXPECT_TRUE(shown("applyListWnd"));
    // Only the level changes and the team stays, yet the page leaves the applications and asks for
    // the members again, which takes the count from 1 to 2.
    setUpHero(Value::record({{"level", 31}}));
    EXPECT_EQ(page()->currentWnd(), "memberList") << "any change of the hero record goes back to the members";
    EXPECT_FALSE(shown("applyListWnd"));
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS), 2);

    updateHero(Value::record({{"corpsId", 0}}));
    EXPECT_EQ(page()->currentWnd(), "createCorps");
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS), 2);
    // The hero has no team at this point. The team event asks for the members all the same, unlike
    // the state decision just before it, which left the count at 2.
    deliverServerEvent(EventDefine::VIP_TEAM_INFO_UPDATE, Value::table());
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS), 3) << "a team change asks for the members";
}

// A tab sends its query only when the choice changes the current tab. The line tab has no query,
// since its lines come from CampaignSystem.
TEST_F(CombatTeamTest, EachTabSendsItsQueryWhenChosenAndTheCurrentTabSendsNothing) {
    struct Case {
        int64_t corpsId;
        const char* tab;
        int request;  // 0: none
    };
    const Case cases[] = {
        {0, "corpsList", opCodes::C2G_COMBATTEAM_QUERY_ALL},
        {7, "applyList", opCodes::C2G_COMBATTEAM_APPLY_LIST},
        {7, "attackAndDefend", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        open(c.corpsId);
        // Opening with a team has already asked for the members, and that message would spoil the
        // exact counts below.
        clearSent();
        tapTab(c.tab);
        EXPECT_EQ(page()->currentWnd(), c.tab);
        EXPECT_EQ(sent().size(), c.request ? 1u : 0u);
        if (c.request) {
            EXPECT_EQ(sent().front().id, c.request);
        }
        tapTab(c.tab);
        EXPECT_EQ(sent().size(), c.request ? 1u : 0u) << "the current tab again sends nothing";
        hub()->hideWnd();
    }
    // The member tab needs its own steps: it is current from the start, so its query can be seen
    // only after leaving it and coming back.
    open(7);
    clearSent();
    tapTab("memberList");
    EXPECT_TRUE(sent().empty()) << "the members are the current tab after the state decision";
    tapTab("applyList");
    tapTab("memberList");
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUERY_MEMBERS), 1);
}

// ---- creating a team

TEST_F(CombatTeamTest, TheNameIsCheckedAndSentExactlyAsTyped) {
    open();
    ASSERT_TRUE(tap("FriendsFrame/createCorpsNotice_btn"));
    EXPECT_TRUE(shown("createCorpsDialog"));
    EXPECT_FALSE(shown("createCorpsNotice"));
    struct Case {
        const char* typed;
        const char* tipKey;  // nullptr: sent
    };
    // A name of blanks alone and a forbidden one are each stopped with a tip. Any other text goes
    // out untouched, with its outer spaces and its markup signs, so the trimming serves the check
    // and not the message.
    const Case cases[] = {{"   ", "CHAT_ERROR_NEIRONGBUNENGWEIKONG"}, {"the admin band", "NAME_IS_ILLEGAL"},
                          {" Dawn <b>#red ", nullptr}};
    auto* edit = dynamic_cast<ui::Edit*>(part("createCorpsName"));
    // The cast gives null if the control is missing or is no edit field, and the loop below uses
    // it without a further test.
    ASSERT_NE(edit, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        clearSent();
        edit->setText(c.typed);
        ASSERT_TRUE(tap("FriendsFrame/createCorpsDialog_create"));
        if (c.tipKey) {
            EXPECT_TRUE(sent().empty());
            ASSERT_FALSE(tagTexts().empty());
            EXPECT_EQ(tagTexts().front(), Localize_cns(c.tipKey));
        } else {
            EXPECT_EQ(lastSent(opCodes::C2G_COMBATTEAM_CREATE)["teamName"].toString(), c.typed);
        }
        // Gives the tip time to go away, because the next case reads the first tip on screen and
        // must not find this one.
        frames(60, 50);
    }
    EXPECT_TRUE(shown("createCorpsDialog")) << "the dialog stays open";
    ASSERT_TRUE(tap("FriendsFrame/createCorpsDialog_back"));
    EXPECT_TRUE(shown("createCorpsNotice"));
    EXPECT_EQ(edit->text(), " Dawn <b>#red ") << "going back keeps the typed text";
}

// ---- the two lists

Value team(int64_t id, const std::string& name, int64_t count, int64_t leader, int64_t body, int64_t vip) {
    // Builds one entry of the team list. The leader's name is made from the team id, so team 2 is
    // led by "Lead2".
    return Value::record({{"teamId", id}, {"teamName", name}, {"teamMemberCount", count}, {"teamLeaderId", leader},
                          {"teamLeaderName", "Lead" + std::to_string(id)}, {"teamLeaderBody", body},
                          {"teamLeaderVipLevel", vip}});
}

TEST_F(CombatTeamTest, TeamRowsComeOnlyWhileTheirTabIsCurrentAndActOnTheirRow) {
    open();
    // Team 1 is full and has markup signs in its name. Team 2 has VIP level 0 and a look without a
    // row, which brings out the empty VIP image and the default frame.
    const Value teams = CombatTeamFixture::listOf({team(1, "Dawn <b>#red", 3, 30101, 301, 3), team(2, "Iron", 1, 30102, 99999, 0)});
    // The same record is delivered twice: once on the create tab, where it is dropped, and once on
    // the list tab, where it fills the rows.
    deliverServerEvent(EventDefine::QUERY_TEAM_LIST, Value::record({{"teamList", teams}}));
    EXPECT_TRUE(page()->teamRows().empty()) << "the create tab ignores the list";
    tapTab("corpsList");
    deliverServerEvent(EventDefine::QUERY_TEAM_LIST, Value::record({{"teamList", teams}}));
    ASSERT_EQ(page()->teamRows().size(), 2u);
    EXPECT_EQ(plain("corpsRow1_name"), "Dawn <b>#red(3/3)") << "a chosen name shows as typed";
    EXPECT_EQ(part("corpsRow1_vip")->image(), "VIP3");
    EXPECT_EQ(part("corpsRow2_vip")->image(), "");
    EXPECT_EQ(part("corpsRow2_frame")->image(), "kuang_1") << "a look without a row";
    EXPECT_EQ(title("corpsRow2_creator"), Localize_cns("CORPS_CREATOR") + "Lead2");
    snapshotIfRequested("combat_team_list");
    ASSERT_TRUE(tap("FriendsFrame/corpsRow1_join")) << "a full team keeps its button";
    ASSERT_TRUE(tap("FriendsFrame/corpsRow2_join"));
    // Both taps send a join, and the last message carries id 2, so each button holds the id of its
    // own row.
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_JOIN), 2);
    EXPECT_EQ(lastSent(opCodes::C2G_COMBATTEAM_JOIN)["teamId"].toInteger(), 2);
    ASSERT_TRUE(tap("FriendsFrame/corpsRow2_head"));
    // The head looks up the leader, 30102, and not the team's id.
    EXPECT_EQ(FriendSystem::getInstance()->searches().back(), "30102");
}

// Applicants follow the same rule as the teams: a list that arrives while another tab is current
// leaves the rows empty.
TEST_F(CombatTeamTest, ApplicantRowsAnswerWithTheirPlayerId) {
    open(7);
    Value a1 = Value::record({{"playerId", 501}, {"playerName", "Max"}, {"playerBody", 301}, {"playerVipLevel", 2}});
    Value a2 = Value::record({{"playerId", 502}, {"playerName", "Ned"}, {"playerBody", 301}, {"playerVipLevel", 0}});
    const Value record = Value::record({{"applyList", CombatTeamFixture::listOf({a1, a2})}});
    deliverServerEvent(EventDefine::QUERY_APPLY_LIST, record);
    EXPECT_TRUE(page()->applyRows().empty());
    tapTab("applyList");
    deliverServerEvent(EventDefine::QUERY_APPLY_LIST, record);
    ASSERT_EQ(page()->applyRows().size(), 2u);
    EXPECT_EQ(title("applyRow2_name"), "Ned");
    struct Case {
        const char* button;
        int64_t playerId, result;
    };
    // Both buttons send the same message and differ in result: 1 to agree, 0 to refuse. Using two
    // rows also shows that the id belongs to the tapped one.
    for (const Case& c : {Case{"applyRow1_agree", 501, 1}, Case{"applyRow2_refuse", 502, 0}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(tap(std::string("FriendsFrame/") + c.button));
        const Value deal = lastSent(opCodes::C2G_COMBATTEAM_DEAL);
        EXPECT_EQ(deal["playerId"].toInteger(), c.playerId);
        EXPECT_EQ(deal["result"].toInteger(), c.result);
    }
    EXPECT_EQ(page()->applyRows().size(), 2u) << "an answer changes nothing until the next list";
    ASSERT_TRUE(tap("FriendsFrame/applyRow1_head"));
    EXPECT_EQ(FriendSystem::getInstance()->searches().back(), "501");
}

// ---- members

TEST_F(CombatTeamTest, MembersGoCaptainFirstIntoTheViewsWithTheirBondAndTheSelfMark) {
    open(7);
    tapTab("applyList");
    // The third argument is the position, which decides the order: 1 puts Al in the first view, 2
    // Bo in the second and 3 the hero in the third. The bonds add up to 80 + 0 + 120 = 200.
    giveMembers({member(900, "Bo", 2, 5, 80), member(kHero, "Hero", 3, 2, 0), member(500, "Al", 1, 7, 120)}, "Dawn");
    EXPECT_EQ(title("zhanDuiTeamName"), "Dawn") << "the member list fills its page whatever tab is current";
    EXPECT_EQ(page()->viewPlayer(0), 500);
    EXPECT_EQ(page()->viewPlayer(1), 900);
    EXPECT_EQ(page()->viewPlayer(2), kHero);
    EXPECT_EQ(page()->friendShip, 200);
    EXPECT_EQ(title("zhanDuiFriendShip"), format(Localize_cns("CORPS_FRIEND_SHIP"), 200));
    EXPECT_EQ(title("zhanDuiMemberCount"), format(Localize_cns("CORPS_MEMBER_COUNT"), 3, 3));
    EXPECT_EQ(title("help1"), format(Localize_cns("REILC_TEAM_CONTENT14"), "Bo")) << "the larger id on the attack line";
    EXPECT_EQ(title("help2"), format(Localize_cns("REILC_TEAM_CONTENT14"), "Al"));

    tapTab("memberList");
    // The captain's mark follows the position and the self mark follows the hero's id, so here
    // they sit on different views.
    EXPECT_TRUE(shown("leader_captain"));
    EXPECT_FALSE(shown("memberLeft_captain"));
    EXPECT_TRUE(shown("memberRight_self"));
    EXPECT_FALSE(shown("leader_self"));
    EXPECT_EQ(plain("memberLeft_name"), "5BoLv.30") << "the VIP icon, then its level";
    for (int v = 0; v < SocialZhanDuiWindow::kViews; ++v) EXPECT_NE(page()->viewActor(v), nullptr);

    ASSERT_TRUE(tap("FriendsFrame/zhanDuiSkillBtn"));
    auto* skills = window<ZhanDuiSkillFrame>("ZhanDuiSkillFrame");
    EXPECT_TRUE(skills->isVisible());
    // The page hands over its bond as the button is tapped, so the skill list can mark its rows
    // without a member list of its own.
    EXPECT_EQ(skills->friendShip, 200) << "the list gets the page's bond";
    skills->hideWnd();

    // Each view holds an actor while the page shows, and the hide has to let go of all of them.
    hub()->hideWnd();
    for (int v = 0; v < SocialZhanDuiWindow::kViews; ++v) EXPECT_EQ(page()->viewActor(v), nullptr) << "released on hide";
}

// The lowest VIP level among three members picks the row of CombatTeamVipConfig: 5, 2 and 7 give
// row 2. Level 0 has no row, and fewer than three members get the default text whatever their
// levels.
TEST_F(CombatTeamTest, TheVipEffectNeedsThreeMembersAndARowForTheLowestLevel) {
    struct Case {
        std::vector<int64_t> levels;
        std::string effect;
    };
    const std::string none = Localize_cns("NOT_LAST_LOGIN_ROLE");
    // In the first case the lowest level is in the middle, so neither the first nor the last
    // member's level would give the right row.
    const Case cases[] = {
        {{5, 2, 7}, GetDataRow("CombatTeamVipConfig", 2).get("readme").toString()},
        {{0, 3, 4}, none},
        {{5, 4}, none},
        {{5}, none},
    };
    open(7);
    for (const Case& c : cases) {
        std::vector<Value> members;
        for (size_t i = 0; i < c.levels.size(); ++i)
            members.push_back(member(600 + static_cast<int64_t>(i), "M", static_cast<int64_t>(i) + 1, c.levels[i]));
        giveMembers(members);
        EXPECT_EQ(title("zhanDuiVipEffect"), c.effect) << c.levels.size() << " members";
        // The third view appears with the third member only, and the cases after the first two
        // must hide it again.
        EXPECT_EQ(shown("memberRight"), c.levels.size() == 3);
    }
    // These checks read what the last case left behind, a team of one.
    EXPECT_EQ(title("zhanDuiMemberCount"), format(Localize_cns("CORPS_MEMBER_COUNT"), 1, 3));
    EXPECT_TRUE(shown("leader"));
    EXPECT_FALSE(shown("memberLeft")) << "alone, only the captain's view";
}

// The colour depends on how the member's legion stands to the hero's: 66 is in a union with it, 55
// is the hero's own, 77 is neither, and 0 means no legion and an empty line.
TEST_F(CombatTeamTest, TheLegionLineColoursByUnionOwnLegionAndOthers) {
    Value hero = GetHeroPropertyInfo();
    hero.set("faction", 55);
    setHero(hero);
    LegionEntryField mine;
    // The unions are not in the hero record. They come from the entry of the hero's own legion,
    // 55, in the list ClubSystem takes, so this must be in place before members are shown.
    mine.clubId = 55, mine.unions = {66};
    ASSERT_TRUE(ClubSystem::getInstance()->takeList(LegionListBody{{mine}}));
    open(7);
    struct Case {
        int64_t legion;
        const char* colour;
    };
    for (const Case& c : {Case{66, "lime"}, Case{55, "darksalmon"}, Case{77, "darkorange"}, Case{0, ""}}) {
        SCOPED_TRACE(c.legion);
        Value m = member(600, "Al", 1);
        m.set("playerFactionId", c.legion);
        m.set("playerFactionPos", 1);
        // The name contains a markup code, which has to come out as plain characters in the line.
        m.set("playerFactionName", "Wolves#br");
        giveMembers({m});
        auto* line = dynamic_cast<ui::RichDisplayer*>(part("leader_legion"));
        ASSERT_NE(line, nullptr);
        // An empty colour stands for the case without a legion. The continue skips the checks on
        // text and colour, which need a filled line.
        if (!*c.colour) {
            EXPECT_EQ(plain("leader_legion"), "");
            continue;
        }
        EXPECT_EQ(plain("leader_legion"), format(Localize_cns("FACTION_NAME_STR"), Localize_cns("TUANZHANG"), "Wolves#br"));
        // Colour is lost in the plain text, so it is looked for in the markup.
        EXPECT_NE(line->markup().find(c.colour), std::string::npos) << line->markup();
    }
}

// A fourth member gets no view and one log line, but still counts for the bond: 4 * 10 = 40.
TEST_F(CombatTeamTest, MembersPastTheThirdGetNoView) {
    open(7);
    // Announced before the delivery, since the line is logged while the list is being taken.
    expectErrorLine("past the third has no view");
    giveMembers({member(601, "A", 1, 0, 10), member(602, "B", 2, 0, 10), member(603, "C", 3, 0, 10),
                 member(604, "D", 4, 0, 10)});
    EXPECT_EQ(page()->viewPlayer(2), 603);
    EXPECT_EQ(page()->friendShip, 40);
}

// Quitting goes through a confirm dialog: cancel sends nothing, and only ok sends the one request.
TEST_F(CombatTeamTest, QuittingAsksFirstAndTheRulesAndThePopupOpenFromTheMemberPage) {
    open(7);
    giveMembers({member(500, "Al", 1), member(kHero, "Hero", 2)});
    ASSERT_TRUE(tap("FriendsFrame/memberListWnd_quit"));
    ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_TRUE(tap("ConfirmFrame/cancel"));
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUIT), 0);
    ASSERT_TRUE(tap("FriendsFrame/memberListWnd_quit"));
    ASSERT_TRUE(tap("ConfirmFrame/ok"));
    EXPECT_EQ(sentCount(opCodes::C2G_COMBATTEAM_QUIT), 1);
    // Lets the dialog go before the page beneath it is tapped.
    frames(4, 50);

    { auto r = tap("FriendsFrame/memberLeft"); ASSERT_TRUE(r) << r.reason; }
    // memberLeft is the second view, and the hero holds position 2 here, so the popup carries the
    // hero's id.
    auto* popup = window<ZhanDuiPopButtonFrame>("ZhanDuiPopButtonFrame");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->playerId(), kHero) << "the hero's own view opens the popup as any other";
    popup->hideWnd();

    ASSERT_TRUE(tap("FriendsFrame/memberListWnd_rule"));
    EXPECT_TRUE(window<BossExplainFrame>("BossExplainFrame")->isVisible());
}

// ---- what the game-logic layer answers of the combat team

TEST_F(CombatTeamTest, TheLayerKnowsTheMembersOfTheHerosCombatTeamOnly) {
    TeamSystem* teams = TeamSystem::getInstance();
    open(7);
    // Having a team id is not enough: until a member list arrives, nobody counts as a member.
    EXPECT_FALSE(teams->checkPlayerIsCombatTeamByID(Value(20002))) << "no member list yet";
    giveMembers({member(kHero, "Hero", 1), member(20002, "Ann", 2)});
    struct Case {
        Value id;
        bool member;
    };
    // The id has to be a number: the text "20002" does not match the member 20002, and a nil value
    // matches nobody. The hero is a member of the own team.
    for (const Case& c : {Case{Value(20002), true}, Case{Value(kHero), true}, Case{Value(20003), false},
                          Case{Value("20002"), false}, Case{Value(), false}})
        EXPECT_EQ(teams->checkPlayerIsCombatTeamByID(c.id), c.member) << c.id.toString();
    EXPECT_EQ(teams->getCombatTeamInfo().len(), 2u);
    // A list without player ids is refused; the members known before stay.
    expectErrorLine("QUERY_MEMBER_LIST record refused");
    // One entry without an id refuses the whole list, so the well-formed entry 20004 is not taken
    // either.
    giveMembers({member(20004, "Bo", 1), Value::record({{"playerName", "Nobody"}})});
    EXPECT_TRUE(teams->checkPlayerIsCombatTeamByID(Value(20002)));
    EXPECT_FALSE(teams->checkPlayerIsCombatTeamByID(Value(20004)));
    // Once the hero has left the team its last list names nobody of the hero's.
    updateHero(Value::record({{"corpsId", 0}}));
    // No new list was delivered. The change of corpsId to 0 alone makes the old one stop counting.
    EXPECT_FALSE(teams->checkPlayerIsCombatTeamByID(Value(20002)));
    EXPECT_TRUE(teams->getCombatTeamInfo().isNil());
}

}  // namespace
}  // namespace rpg::test

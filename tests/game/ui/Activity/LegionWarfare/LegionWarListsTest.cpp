/*
 * Feeds the legion war's list windows with made-up records and reads back what they paint: member
 * scores, the champion bracket, the add-flag notice, and the knock-out mode's ranking and battle
 * scores. Data arrives by two routes, either held in the war object before a window is shown or
 * delivered as a server event, and controls are then read by their path. The base fixture builds
 * the records, and the derived ones add window access, paths and event helpers for one group of
 * windows. Order matters within a test: windows need frames to slide in before a tap, and
 * sent-packet counts add up until the test ends.
 */
#include <gtest/gtest.h>

#include "game/logic/OpCodes.h"
#include "game/logic/messages/LegionWire.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/ui/Activity/LegionWarfare/ChampionModel_ResultFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareScoreFrame.h"
#include "game/ui/Activity/LegionWarfare/OutModelFrames.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Activity/LegionWarfare/LegionWarFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class LegionWarListsTest : public LegionWarTest {
protected:
    // The name is derived from the id, so a painted title tells which record landed in a row: id 4
    // gives "M4". Body and level are fixed, and the "lv30" expected of a row rests on the 30 here.
    static Value member(int64_t id, int64_t score) {
        return Value::record({{"id", id}, {"name", "M" + std::to_string(id)}, {"body", 301}, {"level", 30}, {"score", score}});
    }
    // Fills the club system's member list, which is separate from the war's score list and is the
    // one that carries VipLevel. The assertion returns from this helper only, so a refused list is
    // recorded as a failure while the calling test goes on.
    void legionMembers(std::initializer_list<std::pair<int64_t, int32_t>> vips) {
        LegionMemberListBody body;
        for (const auto& [id, vip] : vips) {
            LegionMemberField m;
            m.id = id, m.name = "M" + std::to_string(id), m.VipLevel = vip;
            body.members.push_back(m);
        }
        ASSERT_TRUE(ClubSystem::getInstance()->takeMemberList(body));
    }
};

// ---- member scores

class LegionWarScoresTest : public LegionWarListsTest {
protected:
    LegionWarfareScoreFrame* frame() { return window<LegionWarfareScoreFrame>("LegionWarfareScoreFrame"); }
    // Row parts are named by row name, underscore and part, with rows counted from 1. The row
    // itself is the same path without the part, which is what the visibility checks build by hand.
    std::string row(int i, const char* part) { return "LegionWarfareScoreFrame/" + LegionWarfareScoreFrame::rowName(i) + "_" + part; }
    // Delivers the list as the server's answer would come, so an open frame repaints without being
    // hidden and shown again.
    void tellScores(const Value& list) {
        deliverServerEvent(EventDefine::FACTIONWAR_SCORE_LIST, Value::record({{"list", list}}));
    }
};

// Scores 10, 50, 20, 40 and 30 go in unsorted and come out as 50, 40, 30, 20, 10, hence M2, M4,
// M5, M77, M1. The hero is M77 with 20 points, which puts him fourth and gives the own line its
// two numbers.
TEST_F(LegionWarScoresTest, TheHeldListPaintsAtOnceBestFirstAndTheAnswerRepaints) {
    war()->setLegionScoreList(Value::list({member(1, 10), member(2, 50), member(kHero, 20), member(4, 40), member(5, 30)}));
    frame()->showWnd();
    frames(5, 50);
    // The frame asks the server once at show even though it already holds a list; the held list
    // only bridges the time until the answer.
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_SCORE), 1);
    const char* const names[] = {"M2", "M4", "M5", "M77", "M1"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(title(row(i, "name")), names[i - 1]) << i;
    // The first three places carry a medal image; from the fourth on the medal is hidden and the
    // place is drawn with digit images instead, listed here with a space after each one.
    EXPECT_EQ(control(row(1, "medal"))->image(), "jin");
    EXPECT_EQ(control(row(3, "medal"))->image(), "tong");
    EXPECT_FALSE(shown(row(4, "medal")));
    EXPECT_EQ(digits(row(4, "place")), "num5_4 ");
    EXPECT_EQ(digits(row(5, "place")), "num5_5 ");
    EXPECT_EQ(title(row(1, "level")), "lv30");
    EXPECT_EQ(title(row(1, "score")), text("LEGION_WARFARE_CONTENT17", 50));
    EXPECT_EQ(frame()->ownLine(), text("LEGION_WARFARE_CONTENT37", 20) + text("LEGION_WARFARE_CONTENT38", 4));
    snapshotIfRequested("LegionWarfareScoreFrame");

    // The new list is shorter and lacks the hero. Rows 3 to 5 must be hidden or they would go on
    // showing the earlier members, and the own line falls back to 0 points with the text for being
    // off the list.
    tellScores(Value::list({member(1, 10), member(2, 5)}));
    EXPECT_EQ(title(row(1, "name")), "M1");
    for (int i = 3; i <= 5; ++i) EXPECT_FALSE(shown("LegionWarfareScoreFrame/" + LegionWarfareScoreFrame::rowName(i)));
    EXPECT_EQ(frame()->ownLine(), text("LEGION_WARFARE_CONTENT37", 0) + text("LEGION_WARFARE_CONTENT39"));
    // Going from two members to four brings row 4 back into view with the lowest score, M1 with 1
    // point. The count of made rows stays at 5, the longest list so far, because rows are hidden
    // and reused, not made anew.
    tellScores(Value::list({member(1, 1), member(2, 2), member(3, 3), member(4, 4)}));
    EXPECT_TRUE(shown("LegionWarfareScoreFrame/" + LegionWarfareScoreFrame::rowName(4)));
    EXPECT_EQ(title(row(4, "name")), "M1") << "a row made before is refilled";
    EXPECT_EQ(frame()->madeRows(), 5);
    frame()->hideWnd();
    // Hiding must drop the frame's event registrations, otherwise a hidden frame would still be
    // called for later lists.
    EXPECT_TRUE(registrationsOf(frame()).empty());
}

TEST_F(LegionWarScoresTest, AnEmptyListShowsNoRowsAndTheHeroOffTheList) {
    frame()->showWnd();
    EXPECT_EQ(frame()->madeRows(), 0);
    EXPECT_EQ(frame()->ownLine(), text("LEGION_WARFARE_CONTENT37", 0) + text("LEGION_WARFARE_CONTENT39"));
}

// The three members cover the three outcomes: listed with level 0, listed with level 3, and scored
// but absent from the member list. The first and the last both leave the badge without an image,
// so a failed lookup has to behave like level 0.
TEST_F(LegionWarScoresTest, TheVipBadgeComesFromTheLegionsMemberList) {
    legionMembers({{1, 0}, {2, 3}});
    war()->setLegionScoreList(Value::list({member(1, 30), member(2, 20), member(3, 10)}));
    frame()->showWnd();
    EXPECT_EQ(control(row(1, "vip"))->image(), "") << "VipLevel 0";
    EXPECT_EQ(control(row(2, "vip"))->image(), "VIP3");
    EXPECT_EQ(control(row(3, "vip"))->image(), "") << "not in the legion's list";
}

// ---- the champion bracket and the add-flag notice

class LegionWarBracketTest : public LegionWarListsTest {
protected:
    ChampionModel_ResultFrame* bracket() { return window<ChampionModel_ResultFrame>("ChampionModel_ResultFrame"); }
    // The emblem number becomes the two-digit end of the image name, so icon 4 is expected as
    // "junTuanTB_04". Tests that don't look at emblems leave it at 1.
    static Value entry(int64_t id, int64_t icon = 1) {
        return Value::record({{"id", id}, {"icon", icon}, {"name", "L" + std::to_string(id)}});
    }
    // Rounds are keyed by how many legions stand in them: 4 for the semi-finals, 2 for the final,
    // 1 for the champion. The join flag decides whether the enter button is enabled.
    void tellBracket(const Value& rounds, bool join = false) {
        deliverServerEvent(EventDefine::FACTIONWAR_CHAMPION_LIST, Value::record({{"rounds", rounds}, {"join", join}}));
    }
    static Value semis() { return Value::list({entry(11, 1), entry(12, 2), entry(13, 3), entry(14, 4)}); }
    // Collects the lit line numbers in rising order, so an expected list has to be written in
    // rising order too.
    std::vector<int> lit() {
        std::vector<int> out;
        for (int n = 1; n <= ChampionModel_ResultFrame::kLines; ++n)
            if (bracket()->isLineLit(n)) out.push_back(n);
        return out;
    }
    std::string slotImage(int n) {
        return control("ChampionModel_ResultFrame/" + ChampionModel_ResultFrame::slotName(n) + "_icon")->image();
    }
};

// Slot 1 is the champion, 2 and 3 the finalists, 4 to 7 the semi-finalists. A winner's path is
// found by matching its id against the round before. With finalists 11 and 14 and champion 14,
// finalist 1 from entry 1 lights 4, 6 and 10, finalist 2 from entry 4 lights 5, 9 and 13, and the
// champion from finalist 2 lights 1 and 3. A finalist 1 from entry 3 lights 4, 7 and 11 instead.
TEST_F(LegionWarBracketTest, WinnersLightTheirPathsAndUndecidedPlacesStayQuestionMarks) {
    struct Case {
        const char* what;
        Value rounds;
        std::vector<int> lit;
    };
    const Case cases[] = {
        {"semi-finalists only", Value::record({{"4", Value()}}), {}},
        {"finalist 1 is semi-final entry 3",
         [] {
             Value r = Value::table();
             r.set(4, semis());
             r.set(2, Value::list({entry(13, 3), entry(0, 0)}));
             return r;
         }(),
         {4, 7, 11}},
        {"a champion equal to finalist 2",
         [] {
             Value r = Value::table();
             r.set(4, semis());
             r.set(2, Value::list({entry(11, 1), entry(14, 4)}));
             r.set(1, Value::list({entry(14, 4)}));
             return r;
         }(),
         {1, 3, 4, 5, 6, 9, 10, 13}},
    };
    bracket()->showWnd();
    frames(5, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_CHAMPION), 1);
    // The window stays open between cases, so a tell must also put out lines lit by the one
    // before: 7 and 11 are lit in the second case and have to be dark in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value rounds = c.rounds;
        // The first case carries no semi-final table, so the usual four are put in here; the slot
        // checks below then hold for all three cases.
        if (!rounds.get(4).isTable()) rounds.set(4, semis());
        tellBracket(rounds);
        EXPECT_EQ(lit(), c.lit);
        EXPECT_EQ(slotImage(5), "junTuanTB_03") << "semi-final entry 3 stands in slot 5";
        EXPECT_EQ(slotImage(6), "junTuanTB_02") << "semi-final entry 2 stands in slot 6";
    }
    // These two read what the last case left standing: champion and finalist 2 are both entry 14,
    // with icon 4 and name L14.
    EXPECT_EQ(slotImage(1), "junTuanTB_04");
    EXPECT_EQ(title("ChampionModel_ResultFrame/slot_3_name"), "L14");
    snapshotIfRequested("ChampionModel_ResultFrame");
    // An undecided place shows its emblem when it has one, but marks no winner.
    Value r = Value::table();
    r.set(4, semis());
    // An id of 0 means undecided. The first place has an icon but no name, the second has icon 0
    // and so falls back to the question mark even though its record carries a name.
    r.set(2, Value::list({Value::record({{"id", 0}, {"icon", 5}}), entry(0, 0)}));
    tellBracket(r);
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(slotImage(2), "junTuanTB_05");
    EXPECT_EQ(title("ChampionModel_ResultFrame/slot_2_name"), "") << "an emblem without a name shows no name";
    EXPECT_EQ(slotImage(3), "wenHao");
    // Nor does it match an undecided place of the round before.
    r.set(4, Value::list({entry(0, 1), entry(12, 2), entry(13, 3), entry(14, 4)}));
    tellBracket(r);
    EXPECT_TRUE(lit().empty());
}

// The table is ordered by slot number, so slot n is read from index n - 1. The champion stands on
// top, the two finalists share the row at 168 and the four semi-finalists the row at 346.
TEST_F(LegionWarBracketTest, TheSlotsStandWhereTheBracketPlacesThem) {
    bracket()->showWnd();
    frames(5, 50);
    const float at[ChampionModel_ResultFrame::kSlots][2] = {{240, 4},   {87, 168},  {393, 168}, {13, 346},
                                                             {161, 346}, {319, 346}, {467, 346}};
    for (int n = 1; n <= ChampionModel_ResultFrame::kSlots; ++n) {
        ui::Control* slot = control("ChampionModel_ResultFrame/bg_paiwei/" + ChampionModel_ResultFrame::slotName(n));
        ASSERT_NE(slot, nullptr) << n;
        EXPECT_FLOAT_EQ(slot->x(), at[n - 1][0]) << n;
        EXPECT_FLOAT_EQ(slot->y(), at[n - 1][1]) << n;
    }
}

// Each round gets one entry too many, and the extras are the only ones with icons 6 and 7, so
// finding either image in a slot would betray an overflow. The lines must follow the valid entries
// alone: finalists 11 and 12 give 4, 6, 10 and 5, 8, 12, and champion 11 adds 1 and 2.
TEST_F(LegionWarBracketTest, EntriesBeyondARoundsPlacesAreSkipped) {
    Value r = Value::table();
    r.set(4, Value::list({entry(11), entry(12), entry(13), entry(14), entry(15, 6)}));
    r.set(2, Value::list({entry(11), entry(12), entry(15, 6)}));
    r.set(1, Value::list({entry(11), entry(12, 7)}));
    bracket()->showWnd();
    tellBracket(r);
    for (int n = 1; n <= ChampionModel_ResultFrame::kSlots; ++n) EXPECT_NE(slotImage(n), "junTuanTB_06") << n;
    EXPECT_NE(slotImage(1), "junTuanTB_07");
    EXPECT_EQ(lit(), (std::vector<int>{1, 2, 4, 5, 6, 8, 10, 12}));
}

TEST_F(LegionWarBracketTest, EnterFollowsTakingPartAndTheRulesUseTheChampionKey) {
    bracket()->showWnd();
    EXPECT_FALSE(control("ChampionModel_ResultFrame/enter_btn")->isEnabled());
    // The record has no rounds at all, which shows that the button depends on the join flag and
    // not on the bracket's contents.
    tellBracket(Value::record({}), true);
    ASSERT_TRUE(control("ChampionModel_ResultFrame/enter_btn")->isEnabled());
    // Showing and telling may already have logged calls on the war, so the log is emptied to let
    // the exact comparison below cover the tap alone.
    war()->clearCalls();
    frames(5, 50);  // the result slides in first
    ASSERT_TRUE(tap("ChampionModel_ResultFrame/enter_btn"));
    EXPECT_EQ(calls(war()), std::vector<std::string>{"enterChampionMap"});
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_ENTER_CHAMPION), 1);
    ASSERT_TRUE(tap("ChampionModel_ResultFrame/rule_btn"));
    EXPECT_TRUE(window("BossExplainFrame")->isVisible());
}

// The third argument of the show call picks the notice's kind, and the kind picks both the packet
// sent and whether the tap closes the window. Local sends the home opcode and stays open;
// cross-server sends the server opcode and closes.
TEST_F(LegionWarBracketTest, TheNoticeStaysOpenLocallyAndClosesCrossServerEvenWithGlobalFalse) {
    global();
    auto* notice = window<LegionWarfareChampionFrame>("LegionWarfareChampionFrame");
    notice->setShowStrAndShow(Value("first"), Value("second"));
    EXPECT_EQ(rich("LegionWarfareChampionFrame/str1"), "first");
    ASSERT_TRUE(tap("LegionWarfareChampionFrame/no_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_ADD_FLAG), 1);
    EXPECT_TRUE(notice->isVisible());
    // A nil second text has to clear the line left by the first showing, and the window is still
    // open here, so the call must also work as an update.
    notice->setShowStrAndShow(Value("again"), Value(), Value(false));
    EXPECT_TRUE(notice->isGlobal()) << "any value but nil marks it cross-server";
    EXPECT_EQ(rich("LegionWarfareChampionFrame/str1"), "again");
    EXPECT_EQ(rich("LegionWarfareChampionFrame/str2"), "");
    ASSERT_TRUE(tap("LegionWarfareChampionFrame/no_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_ADD_FLAG), 1);
    EXPECT_FALSE(notice->isVisible());
    // A new showing without the mark is a local notice again.
    notice->setShowStrAndShow(Value("local"), Value("again"));
    EXPECT_FALSE(notice->isGlobal());
    ASSERT_TRUE(tap("LegionWarfareChampionFrame/no_btn"));
    // The home count includes the first tap of this test, hence 2, while the cross-server count
    // stays at 1. That proves the mark was reset and not carried over.
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_ADD_FLAG), 2);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWARSERVER_ADD_FLAG), 1);
    EXPECT_TRUE(notice->isVisible());
}

// The war's call to add the flag, a server event, shows the home notice with its two lines; a
// malformed call is dropped and shows nothing.
TEST_F(LegionWarBracketTest, TheWarsFlagCallShowsTheHomeNotice) {
    auto* notice = window<LegionWarfareChampionFrame>("LegionWarfareChampionFrame");
    // The expected error line is announced before the event that causes it. The record is refused
    // because str1 is a number and str2 is absent.
    expectErrorLine("FACTIONWAR_FLAG_NOTICE record refused (two texts), dropped");
    deliverServerEvent(EventDefine::FACTIONWAR_FLAG_NOTICE, Value::record({{"str1", 5}}));
    EXPECT_FALSE(notice->isVisible());
    deliverServerEvent(EventDefine::FACTIONWAR_FLAG_NOTICE, Value::record({{"str1", "Raise the flag"}, {"str2", "now"}}));
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(rich("LegionWarfareChampionFrame/str1"), "Raise the flag");
    EXPECT_EQ(rich("LegionWarfareChampionFrame/str2"), "now");
    EXPECT_FALSE(notice->isGlobal());
    ASSERT_TRUE(tap("LegionWarfareChampionFrame/no_btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_ADD_FLAG), 1);
}

// ---- the knock-out mode's lists

class LegionWarOutModeTest : public LegionWarListsTest {
protected:
    OutModel_LegionRankFrame* ranking() { return window<OutModel_LegionRankFrame>("OutModel_LegionRankFrame"); }
    OutModel_LegionScroeFrame* scores() { return window<OutModel_LegionScroeFrame>("OutModel_LegionScroeFrame"); }
    std::string rankRow(int n, const char* part) {
        return "OutModel_LegionRankFrame/" + OutModel_LegionRankFrame::rowName(n) + "_" + part;
    }
    // Applicants are pushed weakest first, with force 1000 for A1 up to 1000 * n, so a ranking
    // that kept the incoming order would fail. The icon expression stays within 1 to 8: i = 7
    // gives 8 and i = 8 gives 1.
    static Value applicants(int n) {
        Value list = Value::table();
        for (int i = 1; i <= n; ++i)
            list.push(Value::record({{"name", "A" + std::to_string(i)}, {"icon", 1 + i % 8}, {"force", 1000 * i}}));
        return list;
    }
};

// Of twenty applicants with forces 1000 to 20000 the top sixteen are A20 down to A5, and A4 to A1
// are cut. Place 16 checks the two-digit case, drawn as a 1 and a 6.
TEST_F(LegionWarOutModeTest, TypeSixteenKeepsTheStrongestSixteenWithTheirBadges) {
    war()->setApplyList(applicants(20));
    ranking()->SetShowTypeAndShow(ShowWindowType::sixteen);
    frames(5, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_APPLY), 1);
    EXPECT_EQ(ranking()->shownRows(), 16);
    EXPECT_EQ(title("OutModel_LegionRankFrame/title_bg/title"), text("LEGION_WARFARE_CONTENT6"));
    EXPECT_EQ(title(rankRow(1, "name")), "A20");
    EXPECT_EQ(title(rankRow(16, "name")), "A5");
    EXPECT_EQ(title(rankRow(1, "force")), text("WARFARE_ZONGZHANLI", 20000));
    EXPECT_EQ(control(rankRow(2, "medal"))->image(), "yin");
    EXPECT_EQ(digits(rankRow(16, "place")), "num5_1 num5_6 ");
    snapshotIfRequested("OutModel_LegionRankFrame");

    // A shown ranking only keeps a new type; the next refresh follows it.
    ranking()->SetShowTypeAndShow(ShowWindowType::allApply);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_APPLY), 1);
    EXPECT_EQ(ranking()->shownRows(), 16);
    deliverServerEvent(EventDefine::FACTIONWAR_APPLY_LIST, Value::record({{"list", applicants(18)}}));
    EXPECT_EQ(ranking()->shownRows(), 18);
    EXPECT_EQ(title("OutModel_LegionRankFrame/title_bg/title"), text("LEGION_WARFARE_CONTENT15"));
    // Shrinking from eighteen rows to three must hide the surplus, since rows made for the longer
    // list still exist.
    deliverServerEvent(EventDefine::FACTIONWAR_APPLY_LIST, Value::record({{"list", applicants(3)}}));
    EXPECT_EQ(ranking()->shownRows(), 3);
    EXPECT_FALSE(shown("OutModel_LegionRankFrame/" + OutModel_LegionRankFrame::rowName(4)));
    ranking()->hideWnd();
    ranking()->showWnd();
    EXPECT_EQ(ranking()->showType(), ShowWindowType::allApply) << "a plain show keeps the last type";
}

// The hero's legion is deliberately given as the right side of the round. The headers swap it to
// the left, so my_legion shows L101 with 4 points, but the member lists are already named from the
// hero's view and must not be swapped as well: Ann stays on the left.
TEST_F(LegionWarOutModeTest, TheHerosLegionHeadsTheLeftColumnWhileTheListsKeepTheirSides) {
    war()->setReadyInfo(round(4, 600, legion(kTheirs, 9, 2), legion(kMine, 4, 1)));
    war()->setScoresInfoList(Value::record(
        {{"myLegionScoresList", Value::list({Value::record({{"name", "Ann"}, {"score", 7}})})},
         {"otherLegionScoresList",
          Value::list({Value::record({{"name", "Bo"}, {"score", 3}}), Value::record({{"name", "Cy"}, {"score", 1}})})}}));
    scores()->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTIONWAR_QUERY_SCORES), 1);
    EXPECT_EQ(title("OutModel_LegionScroeFrame/my_legion/my_legion_name"), "L101");
    EXPECT_EQ(title("OutModel_LegionScroeFrame/other_legion/other_legion_name"), "L102");
    EXPECT_EQ(title("OutModel_LegionScroeFrame/my_legion/my_legion_score"), text("LEGION_WARFARE_CONTENT17", 4));
    EXPECT_EQ(rich("OutModel_LegionScroeFrame/" + OutModel_LegionScroeFrame::rowName("my_legion", 1)), "[7]Ann");
    // The row's plain text holds no colour, so the check for lime has to look into the displayer's
    // markup.
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(control("OutModel_LegionScroeFrame/" +
                                                       OutModel_LegionScroeFrame::rowName("my_legion", 1)))
                  ->markup()
                  .find("lime"),
              std::string::npos);
    EXPECT_EQ(scores()->shownRows("other_legion"), 2);
    // Without a scores record the headers stay written and the rows go.
    deliverServerEvent(EventDefine::FACTIONWAR_SCORES_INFO, Value::record({}));
    EXPECT_EQ(scores()->shownRows("my_legion"), 0);
    EXPECT_FALSE(shown("OutModel_LegionScroeFrame/" + OutModel_LegionScroeFrame::rowName("other_legion", 2)));
    EXPECT_EQ(title("OutModel_LegionScroeFrame/my_legion/my_legion_name"), "L101");
}

}  // namespace
}  // namespace rpg::test

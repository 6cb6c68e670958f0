// The cross-server top-up ranking: the hub's panel with its bottom text and the window of its own.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Activity/Recharge/PromotionFixture.h"
#include "game/ui/Activity/Recharge/RechargeRankWindows.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Feeds ranking records to the game and checks what the hub's panel and the separate window draw
// from them. A record goes in through giveRanking, later changes arrive as server events, and both
// views work out the hero's rank by looking for the hero among the holders. The amount topped up
// travels apart from the ranking, so a new record leaves it alone. The views are drawn when shown,
// which is why the tests hide and reopen them after changing a record.
class RechargeRankTest : public PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        // Names exist for servers 1 and 2 alone, so the holder on server 9 in twoHolders falls
        // back to the bare id.
        LoginSystem::getInstance()->setServerListJson(
            R"({"servers": [{"ServerID": 1, "ServerName": "Dawn"}, {"ServerID": 2, "ServerName": "Silver Coast"}]})");
    }
    // The order of the fields matters: readers take the role id from position 2 and the name from
    // position 3, counting from 1. Server and role are Values so that a test can pass an id as a
    // number, as a text or as something malformed.
    static Value holder(const Value& server, const Value& role, const char* name, int64_t amount) {
        return Value::list({server, role, name, amount});
    }
    // Five prize ranks (one to four rewards, then one) and the holders given.
    static Value ranking(const Value& roles, int64_t end = kNow + kDay) {
        // The prize lists hold 1, 2, 3, 4 and 1 rewards, which covers each way a row is centred.
        // There may be fewer holders than prize ranks; the ranks left over draw as empty rows.
        return Value::record({{"etime", end},
                              {"servers", "Dawn, Silver Coast"},
                              {"prices", Value::list({pairs({{7004, 3}}), pairs({{7004, 2}, {40027, 3}}),
                                                      pairs({{7004, 1}, {40027, 2}, {40026, 1}}),
                                                      pairs({{40024, 1}, {40026, 2}, {40027, 3}, {7001, 4}}),
                                                      pairs({{40026, 2}})})},
                              {"roles", roles}});
    }
    // The second holder is the hero, with server and role id given as texts, so finding rank 2
    // proves that ids are matched across types.
    static Value twoHolders() {
        return Value::list({holder(1, 20002, "Ann", 52000), holder("9", "10001", "Hero", 31000)});
    }
    // Announces mallGift as well, which gives the hub a second tab to switch to.
    void giveRanking(const Value& record) {
        Value info = Value::table();
        info.set("rechargeRankInServers", record);
        announce({"rechargeRankInAllServer", "mallGift"}, info);
    }
    // Falls back to an empty text when the control is no rich text, so a comparison fails instead
    // of reading through a null pointer.
    std::string bottom() {
        auto* box = dynamic_cast<ui::RichDisplayer*>(hub()->showInfoRd);
        return box ? box->markup() : "";
    }
    // Runs the expected text through the converter with the bottom text's default colour and font,
    // because the box holds converted markup and not the raw string with its #br.
    static std::string expectedBottom(const std::string& rank, int64_t amount) {
        return XmlConverter::parseText(rank + "#br" + format(Localize_cns("ALL_ACTIVITY_CONTENT13"), amount),
                                       {.default_color = "white", .defalut_font = "ht_24_lc"});
    }
    static std::string row(int k, const std::string& name) { return RechargeRankWindow::rowName(k) + "_" + name; }
    RechargeRankFrame* frame() { return window<RechargeRankFrame>("RechargeRankFrame"); }
    ui::Control* framePart(const std::string& name) { return frame()->mElemList[name]; }
};

TEST_F(RechargeRankTest, TheBottomTextNamesTheHeroRankAndTheAmountHandedOver) {
    struct Case {
        const char* what;
        Value roles;
        std::string rank;
    };
    const std::string unranked = "#ublack" + Localize_cns("FINALBOSSLABEL");
    const std::string second = format(Localize_cns("ALL_ACTIVITY_CONTENT14"), 2);
    // In the last case the hero's role id stands at rank 2 on server 1 and at rank 3 on server 2;
    // the search stops at the first match and gives 2.
    const Case cases[] = {
        {"outside the holders", Value::list({holder(1, 20002, "Ann", 5)}), unranked},
        {"rank 2, the id as a text", twoHolders(), second},
        {"found twice: the first rank", Value::list({holder(1, 20002, "Ann", 9), holder(1, 10001, "Hero", 8),
                                                     holder(2, 10001, "Hero", 7)}),
         second},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        giveRanking(ranking(c.roles));
        openHub();
        auto* panel = hub()->panel("rechargeRankInAllServer");
        ASSERT_NE(panel, nullptr);
        // The amount is 0 here because no event has delivered one yet; the ranking record doesn't
        // carry it.
        EXPECT_EQ(panel->GetShowStr(), c.rank + "#br" + format(Localize_cns("ALL_ACTIVITY_CONTENT13"), 0));
        hub()->hideWnd();
        frames(2, 20);
    }
    // An amount arriving while another tab is open still rewrites the bottom text.
    openHub();
    // The ranking of the last case is still in force, so the expected rank stays 2 while the
    // amount goes from 0 to 1200.
    hub()->setCurShowWnd("mallGift");
    deliverServerEvent(EventDefine::RECHARGE_RANK_SERVERS_INFO, Value::record({{"amount", 1200}}));
    EXPECT_EQ(bottom(), expectedBottom(second, 1200));
}

TEST_F(RechargeRankTest, RowsShowHoldersServersMedalsAndCentredRewards) {
    giveRanking(ranking(twoHolders()));
    openHub();
    // Opening the hub on this tab asks the server for fresh figures once.
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_SERVERS_PRICE), 1);
    EXPECT_EQ(title("rechargeRank_tips"), Localize_cns("ALL_ACTIVITY_CONTENT2"));
    EXPECT_EQ(title("rechargeRank_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT6"), 2027, 1, 16, 8, 0));
    EXPECT_EQ(title(row(1, "roleServer")), Localize_cns("SERVER_NAME") + "Dawn");
    EXPECT_EQ(title(row(2, "roleServer")), Localize_cns("SERVER_NAME") + "9") << "a server off the list shows its id";
    EXPECT_EQ(title(row(2, "roleName")), Localize_cns("PAI_HANG_HERO_NAME") + "Hero");
    EXPECT_EQ(title(row(2, "roleAmount")), "31000");
    // firstCell is the x of the first reward cell. It moves left by 31 for each further reward: 62
    // for one, 31 for two, 0 for three and -31 for four. cells counts the shown ones among the
    // first three, so rank 4 has 3 here although it holds four rewards. A null medal means the row
    // shows its rank as a number.
    struct Case {
        int k;
        bool held;
        float firstCell;
        int cells;
        const char* medal;
    };
    // Ranks 3 to 5 have prizes but no holder, so they must show the empty part in place of the
    // role part.
    for (const Case& c : {Case{1, true, 62, 1, "jin"}, Case{2, true, 31, 2, "yin"}, Case{3, false, 0, 3, "tong"},
                          Case{4, false, -31, 3, nullptr}, Case{5, false, 62, 1, nullptr}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(partShown(row(c.k, "role")), c.held);
        EXPECT_EQ(partShown(row(c.k, "empty")), !c.held);
        EXPECT_EQ(part(row(c.k, "cell1"))->x(), c.firstCell);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(partShown(row(c.k, "cell" + std::to_string(j))), j <= c.cells) << j;
        if (c.medal) {
            EXPECT_EQ(image(row(c.k, "medal")), c.medal);
        } else {
            EXPECT_NE(part(row(c.k, "rankNum")), nullptr);
        }
    }
    // The third reward of rank 4 is 40027 with a count of 3, so cells keep the order of the
    // record.
    EXPECT_EQ(title(row(4, "cell3_count")), "x3");
    // In the panel the light is built for the first row and doesn't exist at all in the second,
    // hence the null checks.
    EXPECT_NE(part(row(1, "light")), nullptr);
    EXPECT_EQ(part(row(2, "light")), nullptr);
    snapshotIfRequested("AllActivityFrame_rechargeRankInAllServer");
}

TEST_F(RechargeRankTest, TheHeaderFollowsTheEndAndTheSettlement) {
    struct Case {
        const char* what;
        int64_t end;
        Value hasAward;
        int queries;
        const char* tips;
        bool date;
    };
    // The settled case ends a day from now and still reads as over: hasAward is looked at before
    // the end time. An ended but unsettled ranking still queries the server, while a settled one
    // doesn't.
    const Case cases[] = {
        {"settled", kNow + kDay, Value(1), 0, "ACTIVITY_IS_OUT", false},
        {"ended, not settled", kNow - 1, Value(), 1, "RANK_IN_SERVERS_FINISHED", false},
        {"running", kNow + kDay, Value(0), 1, "ALL_ACTIVITY_CONTENT2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value record = ranking(twoHolders(), c.end);
        record.set("hasAward", c.hasAward);
        giveRanking(record);
        // Drops messages sent by the case before, so the count below belongs to this opening.
        clearSent();
        openHub();
        EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_SERVERS_PRICE), c.queries);
        EXPECT_EQ(title("rechargeRank_tips"), Localize_cns(c.tips));
        EXPECT_EQ(title("rechargeRank_tips_time").empty(), !c.date);
        EXPECT_TRUE(partShown(row(2, "role"))) << "rows and holders still show";
        hub()->hideWnd();
        frames(2, 20);
    }
}

TEST_F(RechargeRankTest, AServerLineHoldingMarkupShowsAsText) {
    Value record = ranking(Value::table());
    // The text holds a tag, an ampersand and the #br line break code. It must be escaped before it
    // joins the markup, or the tag would be read as formatting and vanish from the plain text.
    record.set("servers", "<b>Dawn</b> & #br");
    giveRanking(record);
    openHub();
    auto* line = dynamic_cast<ui::RichDisplayer*>(part("rechargeRank_serverInfo"));
    EXPECT_EQ(line->markup().find("<b>"), std::string::npos);
    EXPECT_NE(line->plainText().find("<b>Dawn</b> &"), std::string::npos);
    EXPECT_TRUE(partShown(row(1, "empty")));

    // A record without ranks: an empty list and the unranked bottom text.
    giveRanking(Value::table());
    hub()->hideWnd();
    openHub();
    // The row's controls still exist and are merely hidden, so the check reads isShown and not a
    // null pointer.
    EXPECT_EQ(part(row(1, "bg"))->isShown(), false);
    EXPECT_EQ(title("rechargeRank_tips"), Localize_cns("ACTIVITY_IS_OUT"));
}

TEST_F(RechargeRankTest, AMalformedRankingIsDroppedWhole) {
    giveRanking(ranking(twoHolders()));
    // The path counts from 1: roles[1][2] is the role id of the first holder, here "abc".
    expectErrorLine("RECHARGE_RANK_SERVERS_INFO rank roles[1][2] is no id, record dropped");
    deliverServerEvent(EventDefine::RECHARGE_RANK_SERVERS_INFO,
                       Value::record({{"rank", ranking(Value::list({holder(1, "abc", "X", 1)}))}, {"amount", 5}}));
    // The second holder's name from the earlier ranking is still there, so the bad record has
    // replaced nothing.
    EXPECT_EQ(ActivitySystem::getInstance()->getRechargeActivityInfo("rechargeRankInServers").get("roles").get(2).get(3).toString(),
              "Hero");
}

// ---- the window of its own

TEST_F(RechargeRankTest, TheWindowShowsTheRecordAndTheAmountOfItsLastShowing) {
    giveRanking(ranking(twoHolders()));
    // The amount arrives before the window is first shown and must be kept until then.
    deliverServerEvent(EventDefine::RECHARGE_RANK_SERVERS_INFO, Value::record({{"amount", 700}}));
    frame()->showWnd();
    frames(12, 20);
    EXPECT_EQ(framePart("endTime")->title(), format(Localize_cns("ACTIVITY_FINISH_TIME"), 2027, 1, 16, 8, 0));
    EXPECT_EQ(framePart("myRank")->title(),
              Localize_cns("MONAGGRESS_WODEPAIMING") + format(Localize_cns("PAI_HANG_MING_CI"), 2));
    EXPECT_EQ(framePart("myAmount")->title(), Localize_cns("JINGSHI_WODEGOUMAI") + "700");
    // Four rewards start at -31 as in the hub's panel, but this window has no light on its first
    // row.
    EXPECT_EQ(framePart("rankList_item4_cell1")->x(), -31);
    EXPECT_TRUE(framePart("rankList_item3_goodjob")->isShown());
    EXPECT_EQ(framePart("rankList_item1_light"), nullptr);
    snapshotIfRequested("RechargeRankFrame");

    frame()->setMyAmount(900);
    EXPECT_EQ(framePart("myAmount")->title(), Localize_cns("JINGSHI_WODEGOUMAI") + "700") << "drawn at the next show";
    ASSERT_TRUE(tap("RechargeRankFrame/return"));
    frames(12, 20);
    EXPECT_FALSE(frame()->isVisible());

    // The hero isn't among these holders and the end is one second past. The new record brings no
    // amount, so the 900 set while the window was open is what this showing draws.
    giveRanking(ranking(Value::list({holder(1, 20002, "Ann", 5)}), kNow - 1));
    frame()->showWnd();
    frames(12, 20);
    EXPECT_EQ(framePart("endTime")->title(), Localize_cns("RANK_IN_SERVERS_FINISHED"));
    EXPECT_EQ(framePart("myRank")->title(), Localize_cns("FINALBOSSLABEL"));
    EXPECT_EQ(framePart("myAmount")->title(), Localize_cns("JINGSHI_WODEGOUMAI") + "900");
}

}  // namespace
}  // namespace rpg::test

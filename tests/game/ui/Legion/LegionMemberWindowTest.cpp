/*
 * Drives the members page of the legion hub, the card that a row opens and the chooser where a new
 * post is picked, through simulated presses, server answers and elapsed frames. A typical test
 * opens the page, gives a member list, lets the rows appear, opens a card and then compares what
 * is drawn with what was sent. The hero's post runs through it: it decides which record carries
 * the hero's id, which buttons are enabled and which posts may be chosen.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/ui/Legion/LegionAppointFrame.h"
#include "game/ui/Legion/LegionFixture.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Legion/LegionMemberWindow.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

constexpr const char* kMembersPage = "LegionFrame/member_wnd/";

class LegionMemberWindowTest : public LegionTest {
protected:
    LegionFrame* hub() { return window<LegionFrame>("LegionFrame"); }
    LegionMemberWindow* page() { return dynamic_cast<LegionMemberWindow*>(hub()->page(2)); }
    LegionAppointFrame* card() { return window<LegionAppointFrame>("LegionAppointFrame"); }
    LegionAppiontDetailFrame* chooser() { return window<LegionAppiontDetailFrame>("LegionAppiontDetailFrame"); }
    // The hub on the members page; the answer is the test's.
    void openPage(int32_t heroPost = 1) {
        hub()->loadWnd();
        hub()->showWnd();
        // The hero's record is set before the page opens, so the page and the cards opened from it
        // see the post under test. No member list is given here, which lets a test look at the
        // page while it still waits.
        updateHero(Value::record({{"faction", kMyLegion}, {"factionPos", heroPost}}));
        giveCard(LegionTest::card());
        hub()->onShortOpen(2);
    }
    static std::string row(int i) {
        return std::string(kMembersPage) + "Scroll/ScrollWidgetFrame/ScrollWidgetContainer/window" + std::to_string(i);
    }
    std::string part(const char* name, int i) { return title(kMembersPage + std::string(name) + std::to_string(i)); }
    // The hero with a post among others: the leader, two sub-leaders, five elders, two members.
    std::vector<LegionMemberField> legion(int32_t heroPost) {
        std::vector<LegionMemberField> m = {member(20007, 3), member(20010, 7), member(20002, 2), member(20004, 3),
                                            member(20005, 3), member(20003, 2), member(20006, 3), member(20008, 3),
                                            member(20009, 7), member(20001, 1)};
        // The first record with the wanted post becomes the hero, so the legion keeps its size and
        // its mix of posts. For post 3 that is 20007, the first elder in the list; for post 1 it
        // is 20001, the last record.
        for (LegionMemberField& f : m)
            if (f.post == heroPost) {
                f.id = kHero, f.name = "Hero";
                break;
            }
        return m;
    }
    // Opens the card of the member at row i, the reveal over.
    void openCard(int i) {
        // Ten rows appear 50 ms apart, so 600 ms outlasts the reveal. The list is then scrolled to
        // the row, 8 pitches down for row 9, so that the press meets a row in view, and 300 ms
        // more lets the card finish opening.
        frames(12, 50);
        page()->scroll()->scrollTo(0, LegionMemberWindow::kRowPitch * static_cast<float>(i - 1));
        press(row(i) + "/bg" + std::to_string(i));
        frames(6, 50);
    }
};

TEST_F(LegionMemberWindowTest, ListsMembersByPostWithTheirCapsAndTheLegionCount) {
    const ScopedTimeZone zone("UTC");
    openPage();
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_MEMBER_REFRESH), 2);  // the hub's and the page's
    EXPECT_TRUE(GameNetDispatcher::getInstance()->isWaiting());   // the page's waits for its answer
    EXPECT_FALSE(page()->container()->isVisible());
    std::vector<LegionMemberField> m = legion(1);
    // The list is changed by position in its unsorted order: m[0] is 20007, m[2] is 20002 and m[3]
    // is 20004. The checks below look these members up by id, because sorting by post moves them
    // to other rows.
    m[0].VipLevel = 0, m[2].VipLevel = 2, m[3].VipLevel = 3;  // an elder, a sub-leader, an elder
    m[1].online = 0, m[1].logout = 0;
    m[8].online = 0, m[8].logout = 1782900000;
    giveMembers(m);
    frames(11, 50);
    ASSERT_TRUE(page()->container()->isVisible());
    const int posts[] = {1, 2, 2, 3, 3, 3, 3, 3, 7, 7};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(page()->members().get(i).get("post").toInteger(), posts[i - 1]) << i;
    EXPECT_EQ(part("post", 1), Localize_cns("TUANZHANG"));
    EXPECT_EQ(part("post", 2), Localize_cns("FUTUANZHANG"));
    EXPECT_EQ(part("post", 4), Localize_cns("ZHANGLAO"));
    EXPECT_EQ(part("post", 10), Localize_cns("LEGION_MEMBER"));
    // The popularity cap by VIP level.
    struct Cap {
        int64_t id;
        const char* text;
    };
    for (const Cap& c : {Cap{20007, "5/15"}, Cap{20002, "5/22"}, Cap{20004, "5/30"}})
        for (int i = 1; i <= 10; ++i) {
            if (page()->members().get(i).get("id").toInteger() == c.id) {
                EXPECT_EQ(part("renqi", i), Localize_cns("FACTION_RENQI") + c.text) << c.id;
            }
        }
    // Offline: a grey head and the logout moment, a single blank for none.
    for (int i = 1; i <= 10; ++i) {
        const Value who = page()->members().get(i);
        ui::Control* head = control(kMembersPage + std::string("head") + std::to_string(i));
        if (who.get("id").toInteger() == 20010) {
            EXPECT_FALSE(head->isEnabled());
            // Two spaces separate the label from the moment. Here the moment is itself one blank,
            // which makes three spaces in a row.
            EXPECT_EQ(part("online", i), Localize_cns("LEGIONHINT10") + "   ");
        } else if (who.get("id").toInteger() == 20009) {
            EXPECT_EQ(part("online", i), Localize_cns("LEGIONHINT10") + "  2026-07-01 10:00:00");
        } else if (who.get("online").toInteger() == 1) {
            EXPECT_TRUE(head->isEnabled());
            EXPECT_EQ(part("online", i), Localize_cns("LEGIONHINT101"));
        }
    }
    // The list holds ten members, yet 12 is shown: with a legion card at hand the count comes from
    // the card, not from the rows.
    EXPECT_EQ(title(std::string(kMembersPage) + "count"), "12/30");
    snapshotIfRequested("LegionMemberWindow");
}

TEST_F(LegionMemberWindowTest, RevealsOneRowEvery50MsAndKeepsTheHeightAtLeast690) {
    openPage();
    giveMembers(legion(1));
    EXPECT_EQ(page()->scroll()->contentSize().h, 1210);
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(control(row(i))->isVisible()) << i;
    // 49 ms and then 1 ms pin the first row to the 50 ms mark: still hidden just before it,
    // visible on it.
    frames(1, 49);
    EXPECT_FALSE(control(row(1))->isVisible());
    frames(1, 1);
    EXPECT_TRUE(control(row(1))->isVisible());
    EXPECT_FALSE(control(row(2))->isVisible());
    frames(8, 50);  // 450 ms
    EXPECT_TRUE(control(row(9))->isVisible());
    EXPECT_FALSE(control(row(10))->isVisible());
    frames(1, 50);
    EXPECT_TRUE(control(row(10))->isVisible());
    frames(2, 50);
    EXPECT_FALSE(page()->revealing());

    // A second answer starts the reveal again, so row 1 is hidden although it was visible a moment
    // ago. Three rows need less than the least height, so 690 holds, where ten rows gave 1210.
    giveMembers({member(kHero, 1), member(20002, 2), member(20003, 7)});
    EXPECT_EQ(page()->scroll()->contentSize().h, 690);
    EXPECT_FALSE(control(row(1))->isVisible());
    // Without a legion card the count is the number of members twice.
    ClubSystem::getInstance()->clearState();
    giveMembers({member(kHero, 1), member(20002, 2), member(20003, 7)});
    EXPECT_EQ(title(std::string(kMembersPage) + "count"), "3/3");
    // No frame has passed since the last answer, so the page is hidden in the middle of a reveal.
    // Hiding has to stop the reveal and drop the page's registrations.
    page()->onHide();
    EXPECT_FALSE(page()->revealing());
    EXPECT_EQ(registrationsOf(page()).size(), 0u);
}

TEST_F(LegionMemberWindowTest, TheHerosOwnRowGivesATipAndAnotherOpensTheCard) {
    openPage(3);
    giveMembers(legion(3));
    openCard(4);  // the hero: the first elder
    EXPECT_EQ(tagTexts().back(), Localize_cns("FACTION_NOT_APPOINT_SELF"));
    EXPECT_FALSE(card()->isVisible());
    openCard(9);
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->member().get("id").toInteger(), page()->members().get(9).get("id").toInteger());
    EXPECT_EQ(title("LegionAppointFrame/name"), page()->members().get(9).get("name").toString());
    EXPECT_TRUE(control("LegionAppointFrame/head")->isEnabled());
}

TEST_F(LegionMemberWindowTest, ButtonsAndChooserRowsFollowTheHerosPost) {
    struct Case {
        int32_t heroPost;
        int cardRow;  // 1 leader, 2 sub-leader, 4 elder, 9 member
        bool appoint, fire;
        std::vector<int> enabledRows;
        int marked;
    };
    // Chooser rows 1 to 4 stand for the posts 1, 2, 3 and 7. The enabled ones follow the hero's
    // post, while the marked one is the post the card's member has now: an elder's card marks row
    // 3 for a sub-leader and for a member alike. None of the card rows is the hero's own, which
    // would give a tip and no card.
    const Case cases[] = {
        {3, 9, true, false, {4}, 4},            // an elder on a member's card
        {2, 1, false, false, {3, 4}, 1},        // a sub-leader on the leader's card
        {2, 4, true, true, {3, 4}, 3},          // a sub-leader on an elder's card
        {1, 2, true, true, {1, 2, 3, 4}, 2},    // the leader on a sub-leader's card
        {7, 4, false, false, {}, 3},            // a member on an elder's card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "post " << c.heroPost << " row " << c.cardRow);
        openPage(c.heroPost);
        giveMembers(legion(c.heroPost));
        openCard(c.cardRow);
        ASSERT_TRUE(card()->isVisible());
        EXPECT_EQ(control("LegionAppointFrame/appoint_btn")->isEnabled(), c.appoint);
        EXPECT_EQ(control("LegionAppointFrame/fire_btn")->isEnabled(), c.fire);
        // The handler is called directly because the appoint button is disabled in two of the
        // cases, and the chooser's rows are checked in those as well.
        card()->onClickAppoint(Value());
        ASSERT_TRUE(chooser()->isVisible());
        for (int r = 1; r <= 4; ++r) {
            const bool on = std::find(c.enabledRows.begin(), c.enabledRows.end(), r) != c.enabledRows.end();
            EXPECT_EQ(control("LegionAppiontDetailFrame/row" + std::to_string(r))->isEnabled(), on) << r;
            EXPECT_EQ(control("LegionAppiontDetailFrame/mark" + std::to_string(r))->isVisible(), r == c.marked) << r;
        }
        chooser()->hideWnd();
        card()->hideWnd();
        hub()->hideWnd();
    }
}

TEST_F(LegionMemberWindowTest, ConfirmedRowsSendTheirPostAndThePresentPostSendsNothing) {
    struct Case {
        int cardRow;
        int choose;
        int postId;  // 0: nothing sent
    };
    // Row 9 is a plain member with post 7. Choosing row 4 for it means post 7 again, so the last
    // case expects no message, while the same choice for the sub-leader in row 2 sends 7.
    const Case cases[] = {{9, 1, 1}, {2, 4, 7}, {4, 2, 2}, {9, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.cardRow << " choice " << c.choose);
        openPage(1);
        giveMembers(legion(1));
        openCard(c.cardRow);
        const int64_t id = card()->member().get("id").toInteger();
        press("LegionAppointFrame/appoint_btn");
        press("LegionAppiontDetailFrame/row" + std::to_string(c.choose));
        // Cleared just before the confirmation, so that a message from an earlier case can't
        // satisfy or spoil the checks.
        clearSent();
        press("LegionAppiontDetailFrame/confirm_btn");
        EXPECT_FALSE(chooser()->isVisible());
        EXPECT_FALSE(card()->isVisible());
        if (c.postId == 0) {
            EXPECT_EQ(sentCount(opCodes::C2G_FACTION_POST), 0);
        } else {
            EXPECT_EQ(lastSent(opCodes::C2G_FACTION_POST).get("postId").toInteger(), c.postId);
            EXPECT_EQ(lastSent(opCodes::C2G_FACTION_POST).get("roleId").toInteger(), id);
        }
        hub()->hideWnd();
    }
}

TEST_F(LegionMemberWindowTest, AnUpdateRedrawsOnlyTheContributionAndExpelAsksFirst) {
    openPage(1);
    giveMembers(legion(1));
    openCard(4);
    // The update keeps the id and the post but brings a new contribution and a new name. The card
    // takes over the 999 and goes on showing the old name, and the chooser opened from it still
    // marks row 3.
    LegionMemberField changed = member(card()->member().get("id").toInteger(), 3);
    changed.gongxian = 999, changed.name = "Renamed", changed.post = 3;
    giveMemberUpdate(changed);
    EXPECT_EQ(title("LegionAppointFrame/gongxian"), Localize_cns("LEGIONHINT18") + "999");
    EXPECT_NE(title("LegionAppointFrame/name"), "Renamed");
    EXPECT_EQ(card()->rememberedPost(), 3);
    press("LegionAppointFrame/appoint_btn");
    EXPECT_TRUE(control("LegionAppiontDetailFrame/mark3")->isVisible());
    press("LegionAppiontDetailFrame/return");
    EXPECT_TRUE(card()->isVisible());

    // Expel: no sends nothing, yes sends the member and closes the card.
    clearSent();
    press("LegionAppointFrame/fire_btn");
    answerDialog(false);
    EXPECT_EQ(sentCount(opCodes::C2G_FACTION_FIRE), 0);
    EXPECT_TRUE(card()->isVisible());
    press("LegionAppointFrame/fire_btn");
    answerDialog(true);
    EXPECT_EQ(lastSent(opCodes::C2G_FACTION_FIRE).get("roleId").toInteger(), changed.id);
    // After an expulsion the card is given 300 ms to close, whereas a confirmed post is expected
    // to hide it at once.
    frames(6, 50);
    EXPECT_FALSE(card()->isVisible());
}

TEST_F(LegionMemberWindowTest, TheCardsHeadOpensThePlayerCard) {
    openPage(1);
    giveMembers(legion(1));
    openCard(3);
    snapshotIfRequested("LegionAppointFrame");
    press("LegionAppointFrame/head");
    // The request names the player by id: its playerName field carries the member's id as text.
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(),
              card()->member().get("id").toString());
    press("LegionAppointFrame/appoint_btn");
    snapshotIfRequested("LegionAppiontDetailFrame");
}

TEST_F(LegionMemberWindowTest, ACardShownWithoutAMemberOrTheHerosRecordDrawsNothing) {
    expectErrorLine("LegionAppointFrame.onShow member is not Exsit");
    card()->loadWnd();
    card()->showWnd();
    EXPECT_EQ(title("LegionAppointFrame/name"), "");
    card()->hideWnd();
    // The member is filled in this time but the second value is empty, and that is enough to keep
    // the name blank.
    card()->Setmember(Value::record({{"id", 20002}, {"name", "Brann"}, {"post", 2}}), Value());
    card()->showWnd();
    EXPECT_EQ(title("LegionAppointFrame/name"), "");
}

}  // namespace
}  // namespace rpg::test

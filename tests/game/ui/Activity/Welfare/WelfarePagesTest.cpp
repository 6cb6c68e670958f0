/*
 * Drives the card draw, level fund, code, invitation and rating pages of the welfare hub as a
 * player would. A test usually puts the hero, the saved record or the sdk values in place first,
 * opens the hub on one page, feeds it a server record through news() or a delivered event, taps
 * controls by name, and then checks the controls and the log of sent requests. clearSent() sets
 * where counting in that log starts. Time passes through frames(count, ms), so a wait is the
 * product of the two. The share list and the top-up window outlive a page, so tests that touch
 * them put them back.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/Device.h"
#include "engine/Viewport.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/ShareSystem.h"
#include "game/ui/Activity/Welfare/AchievementFrame.h"
#include "game/ui/Activity/Welfare/DivinationWindow.h"
#include "game/ui/Activity/Welfare/ExchangeCodeWindow.h"
#include "game/ui/Activity/Welfare/InvestmentWindow.h"
#include "game/ui/Activity/Welfare/InviteWindow.h"
#include "game/ui/Activity/Welfare/WelfareFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// ---- the card draw

class CardDrawTest : public WelfareFixture {
protected:
    DivinationWindow* draw() { return page<DivinationWindow>("DivinationWindow"); }
    // Builds a control name from a card number counted from 1: card(5, "_back") gives
    // "card5_back".
    std::string card(int k, const char* p) { return "card" + std::to_string(k) + p; }
    ui::Control* cardFrame(int k) { return part("card_frame" + std::to_string(k)); }
    // The hero is changed before the page opens, so the page sees these diamonds and this VIP
    // level from its first drawing on.
    void openDraw(int64_t gold, int64_t vip) {
        updateHero(Value::record({{"gold", gold}, {"VIP_level", vip}}));
        openOn("DivinationWindow");
    }
    // The draw confirmed and the cards spread again.
    void shuffle() {
        // The 40 frames of 50 ms make 2000 ms, well past the 700 ms at which the spread starts, so
        // a card can be picked right after. An ASSERT that fails here leaves this helper but not
        // the test that called it.
        press("divination_btn");
        ASSERT_EQ(dialogText(), Localize_cns("CONSUME_FANKAIKAPAI"));
        answer(true);
        frames(40, 50);
    }
};

// Goes through four openings of the page: VIP 0, too few diamonds, exactly enough, and no draws
// left. The hub is closed between them, so each opening starts from a hero set anew.
TEST_F(CardDrawTest, TheButtonFollowsVipDiamondsAndDrawsLeft) {
    // Before the day's list arrives the button stands enabled and the tap itself checks the level.
    openDraw(1000, 0);
    press("divination_btn");
    EXPECT_TRUE(tipped("DIVINATION_HIMI5"));
    EXPECT_FALSE(dialogShown());
    news(WelfareSampleRecord());
    EXPECT_FALSE(part("divination_btn")->isEnabled()) << "VIP 0";
    closeHub();

    openDraw(30, 1);
    news(WelfareSampleRecord());
    ASSERT_TRUE(part("divination_btn")->isEnabled()) << "any diamonds above 0";
    // With 30 diamonds the button is enabled, yet the price is 50. The shortage shows at the tap,
    // as a dialog whose ok button leads to the top-up window instead of a draw.
    press("divination_btn");
    EXPECT_EQ(dialogText(), Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD") + "，" + Localize_cns("CHAMPION_TIPS_GO_BUG_DIAMOND"));
    EXPECT_EQ(dialog()->getRootFrame()->findDescendant("ok")->title(), Localize_cns("QIANWANGCHONGZHI"));
    answer(true);
    frames(4, 50);
    EXPECT_TRUE(pay()->isVisible());
    // The top-up window is a window of its own, so closing the hub is not relied on to take it
    // away before the next opening.
    pay()->hideWnd();
    closeHub();

    // Diamonds of exactly the price draw.
    openDraw(50, 1);
    news(WelfareSampleRecord());
    press("divination_btn");
    EXPECT_EQ(dialogText(), Localize_cns("CONSUME_FANKAIKAPAI"));
    // Declining leaves the day's draw unused; this case is about which of the two dialogs 50
    // diamonds bring up.
    answer(false);
    closeHub();

    openDraw(1000, 1);
    Value none = WelfareSampleRecord();
    // The set goes through get(), so it changes the nested table inside this record. The VIP level
    // and the diamonds would both allow a draw here, which leaves the count of 0 as the reason for
    // the disabled button.
    none.get("divination").set("count", 0);
    news(none);
    EXPECT_FALSE(part("divination_btn")->isEnabled());
    // A search instead of an equality, because the hint may hold more text around the line with
    // the number of draws.
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(part("divination_hint"))->plainText().find(
                  format(Localize_cns("DIVINATION_HIMI4"), 0)),
              std::string::npos);
}

// Follows one draw from the preview to the revealed prize: the cards turn over, gather at one
// point, spread, take a pick, and show the prizes with two rows exchanged.
TEST_F(CardDrawTest, TheCardsGatherSpreadAndTakeOnePickAShuffle) {
    openDraw(1000, 1);
    news(WelfareSampleRecord());
    EXPECT_EQ(image(card(1, "_icon")), "item_10003") << "the configured preview, face up";
    // A material shows its name under its raised count; coins show none.
    EXPECT_EQ(title(card(3, "_name")), ItemSystem::getInstance()->getItemTemplateInfo(40024).get("name").toString());
    EXPECT_EQ(title(card(1, "_name")), "");
    EXPECT_FALSE(partShown(card(1, "_back")));
    press("divination_btn");
    answer(true);
    EXPECT_TRUE(partShown(card(1, "_back")));
    EXPECT_FALSE(part("divination_btn")->isEnabled());
    // Half a second in, card 6 lies at the gathering point. The backs are already showing, so the
    // tap below proves that a pick waits for the spread and not merely for the turned cards.
    frames(25, 20);  // 500 ms
    EXPECT_FLOAT_EQ(cardFrame(6)->x(), DivinationWindow::kGatherX);
    EXPECT_FLOAT_EQ(cardFrame(6)->y(), DivinationWindow::kGatherY);
    press(card(6, "_back"));
    EXPECT_EQ(sentCount(opCodes::C2G_DAYLOTTERY_CLICK), 0) << "gathered cards take no pick";
    // 500 ms have passed, so these 200 ms reach the start of the spread, and the 600 ms after them
    // bring card 6 to its own place at 440, 275.
    frames(10, 20);  // 700 ms: the spread starts
    frames(30, 20);
    EXPECT_FLOAT_EQ(cardFrame(6)->x(), 440);
    EXPECT_FLOAT_EQ(cardFrame(6)->y(), 275);
    clearSent();
    // Both taps come with no frame in between, so the refusal of the second cannot depend on a
    // timer. The page keeps the first card, 5, as its choice until the server answers.
    press(card(5, "_back"));
    press(card(2, "_back"));
    EXPECT_EQ(sentCount(opCodes::C2G_DAYLOTTERY_CLICK), 1) << "one pick a shuffle";
    EXPECT_EQ(draw()->choice, 5);
    // Another 800 ms with the pick pending: card 6 has to stay where it is while the page waits
    // for the result.
    frames(40, 20);
    EXPECT_FLOAT_EQ(cardFrame(6)->x(), 440) << "the cards spread once a shuffle";
    EXPECT_FLOAT_EQ(cardFrame(6)->y(), 275);

    // The prize is row 2: card 5 shows it, card 2 shows row 5, the others their own.
    deliverServerEvent(EventDefine::WELFARE_CARD_RESULT, Value::record({{"card", 2}}));
    EXPECT_EQ(image(card(5, "_icon")), "item_10005");
    EXPECT_EQ(title(card(5, "_count")), "x100");
    EXPECT_EQ(image(card(2, "_icon")), GetItemImageNameByEntryId(Value(40026)).image);
    EXPECT_EQ(image(card(4, "_icon")), "tiLi_da");
    EXPECT_EQ(title(card(4, "_count")), "x60");
    // The tips follow the exchange as the faces do. Card 5 now answers with the diamonds of row 2,
    // card 2 with the item of row 5. Lists count from 1, so get(1).get(1) is the id of the first
    // item.
    EXPECT_EQ(draw()->tipsRowOf(5).get("gold").toInteger(), 100);
    EXPECT_EQ(draw()->tipsRowOf(2).get("item").get(1).get(1).toInteger(), 40026);
    EXPECT_TRUE(part("divination_btn")->isEnabled());
    // A face's tap previews what it shows: diamonds as the diamond item, an item as itself.
    frames(20, 50);
    // One exchanged card of each kind: card 5 holds diamonds, which carry no item id in their row,
    // and card 2 holds an item with its own id.
    const std::pair<int, int64_t> previews[] = {{5, SpecailItemId::GOLD}, {2, 40026}};
    for (const auto& [k, entry] : previews) {
        press(card(k, "_icon"));
        ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr) << k;
        EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), entry) << k;
        // The hint is closed in each round, since it would otherwise stand over the card tapped
        // next.
        wm().getWindow("ItemHintFrame")->hideWnd();
    }
    snapshotIfRequested("WelfareGetFrame_DivinationWindow", hub()->getRootFrame());
}

// The server's position is checked against the day's list before any exchange. With 9 out of 6 the
// page logs an error, and the picked card 3 turns up with row 3, in its face as well as in its
// tips.
TEST_F(CardDrawTest, AWonPositionOutsideTheListSwapsNoCard) {
    openDraw(1000, 1);
    news(WelfareSampleRecord());
    shuffle();
    press(card(3, "_back"));
    expectErrorLine("DivinationWindow: the won position 9 lies outside the day's 6 prizes, no card swapped");
    deliverServerEvent(EventDefine::WELFARE_CARD_RESULT, Value::record({{"card", 9}}));
    EXPECT_EQ(image(card(3, "_icon")), GetItemImageNameByEntryId(Value(40024)).image) << "its own row";
    EXPECT_EQ(image(card(1, "_icon")), "item_10003");
    EXPECT_EQ(draw()->tipsRowOf(3).get("item").get(1).get(1).toInteger(), 40024);
}

TEST_F(CardDrawTest, AShowAfterAHideDuringTheShufflePutsTheCardsBack) {
    openDraw(1000, 1);
    news(WelfareSampleRecord());
    press("divination_btn");
    answer(true);
    // 200 ms is in the middle of the gathering, which is complete by 500 ms, so the cards are
    // caught between two places when the hub closes.
    frames(10, 20);
    closeHub();
    EXPECT_EQ(timersOf(draw()), 0) << "the hide kills the shuffle";
    openOn("DivinationWindow");
    // No news is delivered after this show. The page itself has to put card 6 back at 440, 275
    // with its face up, and card 1 back to the configured preview.
    frames(5, 20);
    EXPECT_FLOAT_EQ(cardFrame(6)->x(), 440);
    EXPECT_FLOAT_EQ(cardFrame(6)->y(), 275);
    EXPECT_FALSE(partShown(card(6, "_back")));
    EXPECT_EQ(image(card(1, "_icon")), "item_10003");
}

// ---- the level fund

class LevelFundTest : public WelfareFixture {
protected:
    InvestmentWindow* fund() { return page<InvestmentWindow>("InvestmentWindow"); }
    // Rows and cells count from 1: cell(1, 2, "_glow") gives "invest_row1_cell2_glow".
    std::string cell(int row, int k, const char* p) {
        return "invest_row" + std::to_string(row) + "_cell" + std::to_string(k) + p;
    }
    // Puts the hero in the state after a purchase: the tier goes into one saved record, the levels
    // still to be claimed into another. The pending levels sit one table deeper than their key, so
    // {20} is stored as a list holding the list {20}. An empty table means that nothing is left to
    // claim. The hero update is sent last and makes an open page redraw.
    void bought(int64_t tier, const Value& pending) {
        record(opSaveRecordKey::levelFund, Value(tier));
        Value list = Value::table();
        for (size_t i = 1; i <= pending.len(); ++i) list.push(pending.get(static_cast<int64_t>(i)));
        Value records = Value::table();
        records.set(opSaveRecordKey::levelFundReward, Value::list({list}));
        updateHero(Value::record({{"saveRecord", records}}));
    }
};

TEST_F(LevelFundTest, TheRowsShowTheTiersCheapestFirstWithTheirTotals) {
    openOn("InvestmentWindow");
    ASSERT_EQ(fund()->itemsNum, 3);
    // indexToId leads from a row to its tier. Row 1 is tier 1000, whose four levels pay 1600 in
    // all.
    EXPECT_EQ(fund()->indexToId.at(1), 1000);
    EXPECT_EQ(image("invest_row1_icon"), "item_40013");
    EXPECT_EQ(image("invest_row2_icon"), "item_10005");
    EXPECT_EQ(image("invest_row3_icon"), "item_40015");
    EXPECT_EQ(title("invest_row1_title"), format(Localize_cns("INVEST_ITEM"), 1000, 1600));
    EXPECT_EQ(title(cell(1, 1, "")), format(Localize_cns("GAIN_GOLD_LEVEL"), 10, 200));
    EXPECT_EQ(title(cell(1, 5, "")), "") << "a tier of four levels leaves two cells empty";
    // Tier 3000 has six levels; the countdown runs while the period is open.
    EXPECT_EQ(title("invest_time"), format(Localize_cns("GRADE_HIMI7"), "05", "00", "00", "00"));
    EXPECT_EQ(title("checkBox1"), Localize_cns("INVEST"));
    EXPECT_TRUE(part("checkBox1")->isEnabled());
}

// Moves the role's creation instead of the clock. It has to be set before the page opens, because
// the page works out the remaining time from it when shown.
TEST_F(LevelFundTest, ThePurchasePeriodEndsSevenDaysAfterTheRolesCreation) {
    struct Case {
        int64_t age;
        bool out;
    };
    // One second before the end the countdown runs; one second after it the period is over.
    for (const Case& c : {Case{InvestmentWindow::kPeriod - 1, false}, Case{InvestmentWindow::kPeriod + 1, true}}) {
        SCOPED_TRACE(c.age);
        RoleSystem::getInstance()->setRoleCreateTime(kNow - c.age);
        openOn("InvestmentWindow");
        EXPECT_EQ(fund()->timeIsOut, c.out);
        if (!c.out) {
            // One second left gives 00, 00, 00, 01: the last field is the seconds, and each field
            // has two digits.
            EXPECT_EQ(title("invest_time"), format(Localize_cns("GRADE_HIMI7"), "00", "00", "00", "01"));
        }
        if (c.out) {
            EXPECT_EQ(title("invest_time"), Localize_cns("ACTIVITY_IS_OUT"));
            // The button can still be tapped after the end, and the refusal comes as a tip.
            press("checkBox1");
            EXPECT_TRUE(tipped("ACTIVITY_IS_OUT"));
        }
        closeHub();
    }
}

// The two refusals differ in what follows. VIP 2 with 5000 diamonds gets just the tip, while VIP 3
// with 999 diamonds also gets the top-up window. Neither reaches the confirmation or the server.
TEST_F(LevelFundTest, APurchaseIsRefusedBelowVipThreeOrADiamondShort) {
    struct Case {
        int64_t vip, gold;
        const char* tip;
        bool topUp;
    };
    const Case cases[] = {{2, 5000, "VIP_LEVEL_TOO_LOW", false}, {3, 999, "DO_NOT_HAVE_ENOUGH_GOLD", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        updateHero(Value::record({{"VIP_level", c.vip}, {"gold", c.gold}}));
        openOn("InvestmentWindow");
        clearSent();
        press("checkBox1");
        EXPECT_TRUE(tipped(c.tip));
        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(pay()->isVisible(), c.topUp);
        EXPECT_EQ(sentCount(opCodes::C2G_ROLE_LEVEL_FUND), 0);
        pay()->hideWnd();
        closeHub();
    }
    // Both limits are met exactly here, VIP 3 and 1000 diamonds for tier 1000, so a comparison
    // that shut out the limit itself would fail. The request carries the tier's id and not its
    // row.
    updateHero(Value::record({{"VIP_level", 3}, {"gold", 1000}}));
    openOn("InvestmentWindow");
    press("checkBox1");
    EXPECT_EQ(dialogText(), format(Localize_cns("INVEST_CONFIRM"), 1000));
    answer(true);
    EXPECT_EQ(lastSent(opCodes::C2G_ROLE_LEVEL_FUND).get("investment").toInteger(), 1000);
}

// The role is ten days old, so buying is over, yet a bought tier can still be claimed. The hero is
// at level 30 and level 20 is pending. Cell 1 shows a tick as claimed, cell 2 glows, cell 3 shows
// a tick, and cell 4, level 40, shows neither.
TEST_F(LevelFundTest, ABoughtTiersPendingLevelsGlowAndAreClaimedAfterTheSevenDays) {
    RoleSystem::getInstance()->setRoleCreateTime(kNow - 10 * kDay);
    setUpHero(Value::record({{"level", 30}}));
    bought(1000, Value::list({20}));
    openOn("InvestmentWindow");
    EXPECT_EQ(title("checkBox1"), Localize_cns("LINGQU"));
    EXPECT_TRUE(part("checkBox1")->isEnabled());
    EXPECT_TRUE(partShown("checkBox1_glow"));
    // One bought tier closes the others: row 2 keeps the title for buying but is disabled.
    EXPECT_FALSE(part("checkBox2")->isEnabled());
    EXPECT_EQ(title("checkBox2"), Localize_cns("INVEST"));
    EXPECT_TRUE(partShown(cell(1, 2, "_glow")));
    EXPECT_FALSE(partShown(cell(1, 2, "_tick"))) << "a pending level shows no tick";
    EXPECT_TRUE(partShown(cell(1, 1, "_tick")));
    EXPECT_TRUE(partShown(cell(1, 3, "_tick")));
    EXPECT_FALSE(partShown(cell(1, 4, "_tick"))) << "level 40 is above the hero's";
    snapshotIfRequested("WelfareGetFrame_InvestmentWindow", hub()->getRootFrame());
    clearSent();
    press("checkBox1");
    EXPECT_EQ(sentCount(opCodes::C2G_ROLE_LEVEL_FUND_REWARD), 1);
    // The server's answer is played by emptying the pending levels. With the page still open, the
    // level that glowed turns to a tick and the button goes off.
    bought(1000, Value::table());
    EXPECT_FALSE(part("checkBox1")->isEnabled());
    EXPECT_TRUE(partShown(cell(1, 2, "_tick")));
}

// Saved records may name things the config lacks. Tier 1500 has no row, so all three buttons are
// disabled; level 15 falls between the cells of tier 1000, so none of them glows. Both cases log
// an error and leave the page working.
TEST_F(LevelFundTest, ATierOrALevelThatIsNotConfiguredMarksNothing) {
    expectErrorLine("InvestmentWindow: the bought tier 1500 is not in LevelFundConfig");
    bought(1500, Value::table());
    openOn("InvestmentWindow");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(part("checkBox" + std::to_string(i))->isEnabled()) << i;
    closeHub();
    expectErrorLine("InvestmentWindow: the pending level 15 of tier 1000 has no cell");
    bought(1000, Value::list({15}));
    openOn("InvestmentWindow");
    // The loop runs to kCells and not to the tier's four levels, so that the empty cells are
    // checked too.
    for (int k = 1; k <= InvestmentWindow::kCells; ++k) EXPECT_FALSE(partShown(cell(1, k, "_glow"))) << k;
}

// ---- the codes

class CodeTest : public WelfareFixture {
protected:
    // Gives null for a missing control or one that is not an Edit. The callers use the result
    // straight away, so the name has to be that of a text box.
    ui::Edit* box(const char* name) { return dynamic_cast<ui::Edit*>(part(name)); }
    // A touch on the box, typing, and the keyboard closed.
    void type(const char* name, const std::string& text) {
        // The order matters. The touch comes first, because it also turns a grouped code back into
        // the plain one; the check and the grouping run when the keyboard closes, and the last
        // frame lets the page act on that.
        press(name);
        TestImeShow();
        box(name)->typeText(text);
        TestImeHide();
        frames(1, 20);
    }
};

TEST_F(CodeTest, TheGiftCodeIsCheckedAndGroupedWhenTheKeyboardCloses) {
    struct Case {
        std::string typed;
        std::string shows;
        const char* tip;
    };
    // In turn: sixteen letters and digits are grouped by four; fifteen fail for their length;
    // sixteen letters with a space among them fail for the character; an empty box stays empty
    // without a tip. A refused text is wiped from the box.
    const Case cases[] = {
        {"ABCD1234efgh5678", "ABCD-1234-efgh-5678", nullptr},
        {"ABCDEFGHIJKLMNO", "", "INPUT_ERR_INFO_LEN"},
        {"ABCD EFGHIJKLMNOP", "", "INPUT_ERR_INFO"},
        {"", "", nullptr},
    };
    openOn("ExchangeCodeWindow");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first, so that a case does not begin with the grouped code the last one left.
        box("qudaoma_edit")->setText("");
        type("qudaoma_edit", c.typed);
        EXPECT_EQ(box("qudaoma_edit")->text(), c.shows);
        if (c.tip) {
            EXPECT_TRUE(tipped(c.tip));
        }
    }
    // Sixteen characters and three hyphens make 19. The limit has to be that wide for the grouped
    // text to fit, which is why more than sixteen letters can be typed and are cut afterwards.
    EXPECT_EQ(box("qudaoma_edit")->maxLength(), ExchangeCodeWindow::kGroupedLength) << "19 from the first check on";
    // Nineteen letters are cut to sixteen and grouped; a touch shows the plain code again.
    type("qudaoma_edit", "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(box("qudaoma_edit")->text(), "ABCD-EFGH-IJKL-MNOP");
    snapshotIfRequested("WelfareGetFrame_ExchangeCodeWindow", hub()->getRootFrame());
    press("qudaoma_edit");
    EXPECT_EQ(box("qudaoma_edit")->text(), "ABCDEFGHIJKLMNOP");
    TestImeShow();
    // While the keyboard stands, the whole hub moves so that its bottom edge lies at 920; closing
    // the keyboard brings it back to 0.
    EXPECT_FLOAT_EQ(hub()->getRootFrame()->y() + hub()->getRootFrame()->height(), 920) << "lifted for the gift box";
    TestImeHide();
    EXPECT_FLOAT_EQ(hub()->getRootFrame()->y(), 0);
    clearSent();
    press("qudaoma_btn");
    // The server gets the code without hyphens.
    EXPECT_EQ(lastSent(opCodes::C2G_PLAT_FORM_CODE).get("CDKey").toString(), "ABCDEFGHIJKLMNOP");
    box("qudaoma_edit")->setText("");
    press("qudaoma_btn");
    EXPECT_EQ(sentCount(opCodes::C2G_PLAT_FORM_CODE), 1) << "an empty box sends nothing";
}

TEST_F(CodeTest, TheHintLinesComeFromTheChannelAndStandOnlyWithText) {
    struct Case {
        const char* channel;
        const char* way1;
        const char* way2;
        bool hints;
    };
    // Either text or the own channel is enough to show the hints. With all three empty the hints
    // are hidden and the code row moves up by 40, from 153 to 113.
    const Case cases[] = {{"", "", "", false}, {"", "At the shop", "", true}, {"", "", "From events", true},
                          {ExchangeCodeWindow::kOwnChannel, "", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + "/" + c.way1 + "/" + c.way2);
        sdk("QD_Key", c.channel);
        sdk("LibaoWay1", c.way1);
        sdk("LibaoWay2", c.way2);
        openOn("ExchangeCodeWindow");
        EXPECT_EQ(partShown("libao_hint1"), c.hints);
        EXPECT_FLOAT_EQ(part("qudaoma_edit")->y(), c.hints ? 153 : 113) << "the code row takes the hints' place";
        if (std::string(c.channel) == ExchangeCodeWindow::kOwnChannel) {
            EXPECT_EQ(title("libao_hint1"), Localize_cns("XINSHOUMAHINT1") + "1:" + Localize_cns("XINSHOUMAHINT4"));
        } else if (c.hints) {
            // This holds for the third case as well: the text for the second line alone shows both
            // lines, and the first one is simply empty.
            EXPECT_EQ(title("libao_hint1"), c.way1);
        }
        closeHub();
        // Closing alone keeps the built page. The unload makes the next round build it again with
        // the new sdk values.
        hub()->unLoadWnd();
    }
}

TEST_F(CodeTest, AnInvitationCodeIsTakenOnlyBeforeTheFirstTopUpAndWithoutAnInviter) {
    // A value of 1 means that the first top-up is still to come, and 0 that it has been made.
    record(opSaveRecordKey::IsFirstRecharge, Value(1));
    openOn("ExchangeCodeWindow");
    press("yaoqingma_btn");
    EXPECT_TRUE(tipped("YAOQINGMACUOWU"));
    // 22 digits are typed and the last two are dropped. The request is read as text, because a
    // number of twenty digits such as this one does not fit into 64 signed bits.
    box("yaoqingma_edit")->typeText("1234567890123456789012");
    EXPECT_EQ(box("yaoqingma_edit")->text(), "12345678901234567890") << "twenty digits";
    clearSent();
    press("yaoqingma_btn");
    EXPECT_EQ(lastSent(opCodes::C2G_AMBASSADOR_INVITEE).get("index").toString(), "12345678901234567890");
    record(opSaveRecordKey::IsFirstRecharge, Value(0));
    press("yaoqingma_btn");
    EXPECT_TRUE(tipped("YAOQINGMACUOWU2"));
    EXPECT_EQ(sentCount(opCodes::C2G_AMBASSADOR_INVITEE), 1) << "refused after a top-up";
    // An inviter on the hero closes the button, here once the event for it arrives.
    updateHero(Value::record({{"invite_person", 20001}}));
    deliver(EventDefine::UPDATE_EXCHANGE_CODE_BTN);
    EXPECT_FALSE(part("yaoqingma_btn")->isEnabled());
}

// ---- the invitation

class InviteTest : public WelfareFixture {
protected:
    InviteWindow* invite() { return page<InviteWindow>("InviteWindow"); }
};

// The count is the length of the list in the second place of the second achievement's recharge
// condition, out of 5. Four entries give "4/5" and a bar of 0.8 of its width; five and seven both
// give "max" and a full bar, never a longer one.
TEST_F(InviteTest, TheProgressCountsTheSecondAchievementsInvitees) {
    struct Case {
        int64_t counted;
        const char* label;
    };
    openOn("InviteWindow");
    EXPECT_EQ(part("share1"), nullptr) << "InviteShare is off";
    for (const Case& c : {Case{4, "4/5"}, Case{5, "max"}, Case{7, "max"}}) {
        SCOPED_TRACE(c.label);
        Value r = WelfareSampleRecord();
        Value list = Value::table();
        for (int64_t i = 1; i <= c.counted; ++i) list.push(i);
        r.get("achievements").get(2).get("condition").get("recharge").set(2, list);
        news(r);
        EXPECT_EQ(title("invite_count"), c.label);
        EXPECT_FLOAT_EQ(part("invite_bar")->width(), InviteWindow::kBarW * std::min<float>(1, static_cast<float>(c.counted) / 5));
        EXPECT_EQ(title("invite_person"), format(Localize_cns("INVITE3"), 3));
    }
    news(Value::record({{"achievements", Value::list({Value::record({{"condition", Value::record({{"recharge", Value::list({1, Value::table()})}})}})})}}));
    EXPECT_EQ(title("invite_count"), "0/5") << "fewer than two achievements count 0";
    // The stored record is changed directly and the event carries an empty table, so the new
    // number can come from the record alone.
    WelfareRecord().set("invite", 9);
    deliver(EventDefine::UPDATE_WELFARE, Value::table());
    EXPECT_EQ(title("invite_person"), format(Localize_cns("INVITE3"), 9)) << "any welfare change repaints";
}

// Answers reach the page as a status text: "200" is passed on with id 0, "500" with id -200. The
// kind of share is taken from the row tapped last and not from the event's name, so a second
// "FBShare" after a tap on share2 counts as a line share.
TEST_F(InviteTest, AShareAnswerAfterAHideAndAShowIsIgnored) {
    sdk("InviteShare", "true");
    // The share system is one object for the whole program. It is cleared here and at the end, so
    // that the counts belong to this test.
    ShareSystem::getInstance()->clear();
    openOn("InviteWindow");
    ASSERT_TRUE(partShown("share1"));
    press("share1");
    EXPECT_EQ(invite()->index, 1);
    deliver("FBShare", Value("200"));
    ASSERT_EQ(ShareSystem::getInstance()->returns().size(), 1u);
    EXPECT_EQ(ShareSystem::getInstance()->returns()[0].type, ShareTypeIndex::FBShare);
    EXPECT_EQ(ShareSystem::getInstance()->returns()[0].result.get("id").toInteger(), 0);
    press("share2");
    deliver("FBShare", Value("500"));
    EXPECT_EQ(ShareSystem::getInstance()->returns().back().type, ShareTypeIndex::LineShare) << "the type follows the tap";
    EXPECT_EQ(ShareSystem::getInstance()->returns().back().result.get("id").toInteger(), -200);
    closeHub();
    // The show after the hide forgets the tap. The answer that comes late finds no share under
    // way, and the list stays at two.
    openOn("InviteWindow");
    deliver("LineShareText", Value("200"));
    EXPECT_EQ(ShareSystem::getInstance()->returns().size(), 2u);
    ShareSystem::getInstance()->clear();
}

// One row is open at a time. Row 2 has item prizes and opens the panel with cells, row 3 opens the
// panel with text, and a new show begins with all rows closed.
TEST_F(InviteTest, TheAchievementsOpenOneRowsPrizesAtATime) {
    news(WelfareSampleRecord());
    Icon_OpenLoadedWindows("AchievementFrame");
    frames(4, 20);
    auto* list = window<AchievementFrame>("AchievementFrame");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count, 3);
    EXPECT_TRUE(shown("AchievementFrame/achieve_row1_done"));
    EXPECT_FALSE(shown("AchievementFrame/achieve_row2_done"));
    ASSERT_TRUE(tap("AchievementFrame/achieve_row2").ok);
    EXPECT_TRUE(shown("AchievementFrame/wupin_wnd"));
    EXPECT_EQ(control("AchievementFrame/achieve_prize3_icon")->image(), GetItemImageNameByEntryId(Value(40026)).image);
    EXPECT_EQ(control("AchievementFrame/achieve_prize4_icon")->image(), "") << "three prizes, the fourth cell empty";
    // Row 3 starts at 5, below two rows of 110 and the open panel of 160, which makes 385.
    EXPECT_FLOAT_EQ(control("AchievementFrame/achieve_row3")->y(), 5 + 2 * 110 + 160);
    snapshotIfRequested("AchievementFrame_open", list->getRootFrame());
    ASSERT_TRUE(tap("AchievementFrame/achieve_row2").ok);
    EXPECT_FALSE(shown("AchievementFrame/wupin_wnd")) << "a second tap closes it";
    ASSERT_TRUE(tap("AchievementFrame/achieve_row3").ok);
    EXPECT_TRUE(shown("AchievementFrame/wenzi_wnd"));
    list->hideWnd();
    Icon_OpenLoadedWindows("AchievementFrame");
    frames(4, 20);
    EXPECT_EQ(list->show_index, 0);
    EXPECT_FALSE(shown("AchievementFrame/wenzi_wnd"));
}

// ---- the ratings

class RatingTest : public WelfareFixture {
protected:
    // Both rating pages depend on their sdk switch, so the switches are on before a test opens the
    // hub.
    void SetUp() override {
        WelfareFixture::SetUp();
        sdk("IsShopAppComment", "true");
        sdk("IsFBComment", "true");
    }
    // The device keeps its list of calls beyond one page, so the tests compare with a count taken
    // before the tap.
    size_t browsed() { return engine::device().browserCalls().size(); }
};

// A tap opens the browser and notes that a claim is due; the return to the game sends it and drops
// the note. Two taps therefore open the browser twice but claim once, and the second return sends
// nothing.
TEST_F(RatingTest, TwoTapsClaimOnceAtTheReturnAndAHideInBetweenClaimsNothing) {
    openOn("ShopAppraiseWindow");
    EXPECT_EQ(title("ShopAppraiseWnd_count"), "x50");
    EXPECT_EQ(image("ShopAppraiseWnd_icon"), "item_" + ItemSystem::getInstance()->getItemTemplateInfo(SpecailItemId::GOLD).get("Icon").toString());
    const size_t before = browsed();
    press("ShopAppraiseWnd_btn");
    press("ShopAppraiseWnd_btn");
    EXPECT_EQ(browsed(), before + 2);
    EXPECT_EQ(engine::device().browserCalls().back(), "app:comment");
    clearSent();
    deliver(EventDefine::GAME_RESUME);
    deliver(EventDefine::GAME_RESUME);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAT_DAILY_SHARE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PLAT_DAILY_SHARE).get("platKey").toString(), "shopScore");
    snapshotIfRequested("WelfareGetFrame_ShopAppraiseWindow", hub()->getRootFrame());

    // The tap is followed by a hide, so neither the return while hidden nor the one after the next
    // show may claim.
    press("ShopAppraiseWnd_btn");
    closeHub();
    deliver(EventDefine::GAME_RESUME);
    openOn("ShopAppraiseWindow");
    deliver(EventDefine::GAME_RESUME);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAT_DAILY_SHARE), 1) << "the hide and the show forgot the tap";
}

// The first tap finds no address and opens nothing. Once the address is set and the page shown
// again, the tap opens it, and the return claims under this page's own key, "FanScore".
TEST_F(RatingTest, TheSocialPageOpensItsAddressAndClaimsItsOwnKey) {
    openOn("FBAppraiseWindow");
    const size_t before = browsed();
    press("FBAppraiseWnd_btn");
    EXPECT_EQ(browsed(), before) << "no address set";
    closeHub();
    sdk("OfficialUrl", "https://example.org/page");
    openOn("FBAppraiseWindow");
    press("FBAppraiseWnd_btn");
    EXPECT_EQ(engine::device().browserCalls().back(), "https://example.org/page");
    clearSent();
    // The viewport's resume is the game's return to the foreground.
    engine::viewport().raiseResume();
    EXPECT_EQ(lastSent(opCodes::C2G_PLAT_DAILY_SHARE).get("platKey").toString(), "FanScore");
}

}  // namespace
}  // namespace rpg::test

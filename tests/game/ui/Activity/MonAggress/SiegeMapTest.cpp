/*
 * Tests the monster siege's map display and its dialogs for inspiring, entrusting, the boss
 * introduction and the ranking. Most tests set values on the siege activity and then call the
 * display's matching update method, because the setters alone draw nothing. Others change the
 * hero's saved records or deliver server events, which must reach the windows without such a call.
 * Timer counts are checked throughout, since countdowns have to end at zero and stop when their
 * window hides.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/ui/Activity/FinalBoss/BossMapFixture.h"
#include "game/ui/Activity/FinalBoss/BossParts.h"
#include "game/ui/Activity/MonAggress/MonAggressFrame.h"
#include "game/ui/Activity/MonAggress/MonAggressIntroFrame.h"
#include "game/ui/Activity/MonAggress/MonAggressRankFrame.h"
#include "game/ui/Activity/MonAggress/SiegeDialogs.h"
#include "engine/ui/Widgets.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Window accessors and record builders for the siege. The siege activity itself, the presses and
// the hero's records come from the base fixture.
class SiegeMapTest : public BossMapTest {
protected:
    MonAggressFrame* hud() { return window<MonAggressFrame>("MonAggressFrame"); }
    MonAggressInspireFrame* inspire() { return window<MonAggressInspireFrame>("MonAggressInspireFrame"); }
    MonAggressEntrustFrame* entrust() { return window<MonAggressEntrustFrame>("MonAggressEntrustFrame"); }
    MonAggressIntroFrame* intro() { return window<MonAggressIntroFrame>("MonAggressIntroFrame"); }
    MonAggressRankFrame* ranking() { return window<MonAggressRankFrame>("MonAggressRankFrame"); }
    // An entry's share is scorse divided by bossMHP, so top("Cora", 1, 8) reads as 12.5 percent.
    static Value top(const char* name, double scorse, double max) {
        return Value::record({{"name", name}, {"scorse", scorse}, {"bossMHP", max}});
    }
    // Score and player id are the same for each entry, so rows differ by name and body alone.
    static Value ranked(const char* name, int body) {
        return Value::record({{"playerName", name}, {"scorse", 1000}, {"body", body}, {"playerId", 7}});
    }
    // Counts exact matches in the activity's call list, adding 1 for an equal name and 0
    // otherwise.
    int calls(const std::string& name) const {
        int n = 0;
        for (const std::string& c : siege->calls()) n += c == name;
        return n;
    }
    // Measured from the bar's left edge, so the result doesn't depend on where the display lies on
    // the screen.
    float markerX() { return control("MonAggressFrame/marker")->screenRect().left - control("MonAggressFrame/pos_bar")->screenRect().left; }
};

TEST(SiegeShareTextTest, SharesAreCutAfterTheSecondDecimal) {
    // Rounding would turn 66.666 into 66.67 and 99.999 into 100, while cutting keeps 66.66 and
    // 99.99. A tiny share above zero reads "0.00", but an exact zero reads "0", and 12.5 gets no
    // trailing zero.
    const std::pair<double, const char*> cases[] = {
        {100.0 / 3, "33.33"}, {200.0 / 3, "66.66"}, {50, "50"}, {12.5, "12.5"}, {0.0000123, "0.00"}, {0, "0"}, {99.999, "99.99"}};
    for (const auto& [share, text] : cases) EXPECT_EQ(boss_parts::shareText(share), text) << share;
}

TEST_F(SiegeMapTest, TheTopListAndTheScoreShowCutShares) {
    hud()->showWnd();
    EXPECT_FALSE(shown("MonAggressFrame/top_box/top_list")) << "an empty list hides";
    // The shares are 1/3, 2/3 and 1/8. The last entry has a boss maximum of 0, which must read as
    // 0 percent instead of being divided by.
    siege->setCrrentRank(Value::list({top("Aria", 1, 3), top("Bran", 2, 3), top("Cora", 1, 8), top("Dax", 5, 0)}));
    hud()->updateCrrentRank();
    const std::string row = text("FINAL_BOSS_RANK");
    EXPECT_EQ(rich("MonAggressFrame/top_box/top_list"), format(row, 1, "Aria", "33.33") + format(row, 2, "Bran", "66.66") +
                                                             format(row, 3, "Cora", "12.5") + format(row, 4, "Dax", "0"));
    // Four entries need three breaks: none follows the last line.
    EXPECT_EQ(breaks("MonAggressFrame/top_box/top_list"), 3u) << "one line per entry";
    // The arguments are rank, own score and the sum of all scores. A sum of 0 gives 0%, and the
    // later 1 out of 3 gives 33.33%.
    siege->setMySumScorse(4, 98000, 0);
    hud()->updateMyScorse();
    EXPECT_EQ(title("MonAggressFrame/my_score"), "98000(0%)");
    EXPECT_EQ(title("MonAggressFrame/my_rank"), text("MONAGGRESS_WODEPAIMING") + "4");
    siege->setMySumScorse(1, 1, 3);
    hud()->updateMyScorse();
    EXPECT_EQ(title("MonAggressFrame/my_score"), "1(33.33%)");
    hud()->updatePartRank(Value::table());
    EXPECT_FALSE(shown("MonAggressFrame/top_box/top_list"));
}

TEST_F(SiegeMapTest, TheEventEndsAfterHalfAnHourAndTheNextBossCountdownRunsOnce) {
    // Opened 1797 seconds ago, the event has 3 of its 1800 seconds left, so the first tick shows
    // 2.
    siege->setActInfo(Value::record({{"openTime", GetServerTime() - 1797}, {"round", 2}}));
    hud()->showWnd();
    EXPECT_EQ(title("MonAggressFrame/end_time"), "00:30:00") << "until the first tick, a second later";
    EXPECT_EQ(title("MonAggressFrame/next_boss"), format(text("MONAGGRESS_DANGQIAN"), 2));
    second();
    EXPECT_EQ(title("MonAggressFrame/end_time"), "00:00:02");

    // While a next boss is awaited, the countdown takes the place of the round line and the
    // position bar is hidden. 90 seconds read as 01:30.
    siege->setNextBossTime(GetServerTime() + 90);
    hud()->updateNextBoss();
    EXPECT_EQ(title("MonAggressFrame/next_boss"), format(text("MONAGGRESS_XIAYIBOSHUAXIN"), "01:30"));
    EXPECT_FALSE(shown("MonAggressFrame/pos_bar"));
    // A later end time set during a running countdown is not taken up: after two seconds the line
    // reads 01:28, where a new start from 500 would read 08:18.
    siege->setNextBossTime(GetServerTime() + 500);
    hud()->updateNextBoss();
    second(2);
    EXPECT_EQ(title("MonAggressFrame/next_boss"), format(text("MONAGGRESS_XIAYIBOSHUAXIN"), "01:28")) << "the first end time holds";
    EXPECT_EQ(title("MonAggressFrame/end_time"), "00:00:00");
    const int running = timersOf(hud());
    second(2);
    EXPECT_EQ(timersOf(hud()), running) << "the end countdown stopped at 00:00:00";
    // With the two pairs of seconds above this makes 90, the whole countdown, and the line hides
    // at its end.
    second(86);
    EXPECT_FALSE(shown("MonAggressFrame/next_boss"));
    // A time of 0 means that no next boss is awaited, which brings back the line with the current
    // round.
    siege->setNextBossTime(0);
    hud()->updateNextBoss();
    EXPECT_TRUE(shown("MonAggressFrame/next_boss"));
    EXPECT_EQ(title("MonAggressFrame/next_boss"), format(text("MONAGGRESS_DANGQIAN"), 2));

    // No next boss while a countdown runs: the round line stands and the countdown is over.
    siege->setNextBossTime(GetServerTime() + 60);
    hud()->updateNextBoss();
    second();
    siege->setNextBossTime(0);
    hud()->updateNextBoss();
    // Three more seconds give a countdown that was left running the chance to write over the round
    // line.
    second(3);
    EXPECT_EQ(title("MonAggressFrame/next_boss"), format(text("MONAGGRESS_DANGQIAN"), 2));
    hud()->hideWnd();
    EXPECT_EQ(timersOf(hud()), 0);
}

TEST_F(SiegeMapTest, TheBossHealthFillsTheBarByItsShare) {
    hud()->showWnd();
    ui::Control* ring = hud()->mElemList["ring"];
    ASSERT_NE(ring, nullptr);
    // One second of frames is enough to see the ring leave its starting angle of 0.
    frames(10, 100);
    EXPECT_NE(ring->rotation(), 0) << "the ring turns from the show on";
    siege->setBossHp(25, 100);
    hud()->updateBossHp();
    EXPECT_EQ(title("MonAggressFrame/bottom/hp_label"), "25/100");
    // The width at 25 of 100 serves as the measure, so the test needs no pixel size: the full bar
    // must be four times as wide.
    const float quarter = barWidth("MonAggressFrame/bottom/hp_bar");
    EXPECT_GT(quarter, 0);
    siege->setBossHp(100, 100);
    hud()->updateBossHp();
    EXPECT_FLOAT_EQ(barWidth("MonAggressFrame/bottom/hp_bar"), quarter * 4);
}

TEST_F(SiegeMapTest, TheReviveWaitHoldsTheFreezeFlagUntilItEnds) {
    hud()->showWnd();
    // The record holds the second at which the wait ends. Changing it opens the panel and sets the
    // freeze flag without a call to the display, and 2 seconds ahead reads as 00:02.
    setRecord(opSaveRecordKey::monsterSiegeWait, GetServerTime() + 2);
    EXPECT_TRUE(shown("MonAggressFrame/revive_panel"));
    EXPECT_TRUE(siege->isFreezeUp());
    EXPECT_EQ(title("MonAggressFrame/revive_panel/revive_time"), "00:02" + text("HOUFUHUO"));
    press("MonAggressFrame/revive_panel/revive_btn");
    EXPECT_EQ(calls("quickRestore"), 1);
    // The wait ends by the clock, and panel, freeze flag and timer must all go together. A flag
    // left set would keep the siege frozen after the revive.
    second(2);
    EXPECT_FALSE(shown("MonAggressFrame/revive_panel"));
    EXPECT_FALSE(siege->isFreezeUp());
    EXPECT_EQ(timersOf(hud()), 0) << "the end countdown stopped long ago, the wait now";

    // A record change that finds no wait ends it at once.
    setRecord(opSaveRecordKey::monsterSiegeWait, GetServerTime() + 30);
    EXPECT_TRUE(shown("MonAggressFrame/revive_panel"));
    // Removing the record with about 30 seconds still to go must do the same work as the
    // countdown's own end.
    clearRecord(opSaveRecordKey::monsterSiegeWait);
    EXPECT_FALSE(shown("MonAggressFrame/revive_panel"));
    EXPECT_FALSE(siege->isFreezeUp());
    EXPECT_EQ(timersOf(hud()), 0);

    // A hide during a wait stops its countdown with the others.
    setRecord(opSaveRecordKey::monsterSiegeWait, GetServerTime() + 30);
    // Makes sure that a countdown is running, as otherwise the zero after the hide would prove
    // nothing.
    ASSERT_GT(timersOf(hud()), 0);
    hud()->hideWnd();
    EXPECT_EQ(timersOf(hud()), 0);
}

TEST_F(SiegeMapTest, TheLeaveQuestionDeclinedClearsTheFreezeAndConfirmedSends) {
    hud()->showWnd();
    // The number of calls before the press is the index of the first call the press makes. The
    // size check further down guards that index.
    const size_t walks = heroCalls().size();
    press("MonAggressFrame/leave_btn");
    EXPECT_TRUE(siege->isFreezeUp());
    ASSERT_GT(heroCalls().size(), walks);
    EXPECT_EQ(heroCalls()[walks], "moveStop") << "the hero stops before the question";
    // Declining lifts the freeze and sends nothing. Confirming keeps the freeze on and sends the
    // leave request once.
    answerDialog(false);
    EXPECT_FALSE(siege->isFreezeUp());
    EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_LEAVE), 0);
    press("MonAggressFrame/leave_btn");
    answerDialog(true);
    EXPECT_TRUE(siege->isFreezeUp());
    EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_LEAVE), 1);
}

TEST_F(SiegeMapTest, TheMarkerStandsBetweenTheTransferAndTheStartColumn) {
    // The bar's range is 330 wide, from column 12 at 0 to column 60 at the end. Column 36 gives
    // (36 - 12) / (60 - 12) = 0.5, so 165. A nil column stands at the start column's end, 330.
    ConfigMonsterSiege = {.bossPosX = 60, .transferX = 12};
    struct Case {
        Value cellX;
        float x;
    };
    const Case cases[] = {{Value(), 330}, {Value(60), 330}, {Value(12), 0}, {Value(36), 165}};
    hud()->showWnd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        siege->setBossPos(c.cellX);
        hud()->updateBossPos();
        EXPECT_FLOAT_EQ(markerX(), c.x);
        EXPECT_TRUE(shown("MonAggressFrame/pos_bar"));
    }
    // Both columns are 20, so the span to divide by is 0. The marker then goes to 330 whatever the
    // boss's column.
    ConfigMonsterSiege = {.bossPosX = 20, .transferX = 20};
    siege->setBossPos(Value(5));
    hud()->updateBossPos();
    EXPECT_FLOAT_EQ(markerX(), 330) << "equal columns divide by nothing";
}

// The health, score and next-boss updates do nothing on a hidden display. Position, icon, the two
// rank updates and the clearing still take effect.
TEST_F(SiegeMapTest, WhileHiddenOnlyTheLastFiveOperationsAct) {
    hud()->showWnd();
    hud()->hideWnd();
    siege->setBossHp(50, 100);
    siege->setMySumScorse(3, 10, 20);
    siege->setNextBossTime(GetServerTime() + 60);
    siege->setActInfo(Value::record({{"bossId", 303}}));
    siege->setBossPos(Value(12));
    siege->setCrrentRank(Value::list({top("Aria", 1, 2)}));
    // The values are already set on the activity, so the empty labels and the missing timer show
    // that these three calls stop at the hidden window.
    hud()->updateBossHp();
    hud()->updateMyScorse();
    hud()->updateNextBoss();
    EXPECT_EQ(title("MonAggressFrame/bottom/hp_label"), "");
    EXPECT_EQ(title("MonAggressFrame/my_score"), "");
    EXPECT_EQ(timersOf(hud()), 0);
    hud()->updateBossPos();
    hud()->updateBossIcon();
    hud()->updateCrrentRank();
    EXPECT_FLOAT_EQ(markerX(), 0);
    EXPECT_EQ(control("MonAggressFrame/bottom/boss_icon")->image(), "pet_4044");
    EXPECT_EQ(rich("MonAggressFrame/top_box/top_list"), format(text("FINAL_BOSS_RANK"), 1, "Aria", "50"));
    // This list is drawn straight from the argument and replaces the held one: 1 of 4 is 25
    // percent.
    hud()->updatePartRank(Value::list({top("Bran", 1, 4)}));
    EXPECT_EQ(rich("MonAggressFrame/top_box/top_list"), format(text("FINAL_BOSS_RANK"), 1, "Bran", "25"));
    hud()->onClearWnd();
    EXPECT_EQ(rich("MonAggressFrame/top_box/top_list"), "");

    // An unknown boss keeps the icon; a tap opens the boss last known.
    siege->setActInfo(Value::record({{"bossId", 999}}));
    hud()->showWnd();
    EXPECT_EQ(control("MonAggressFrame/bottom/boss_icon")->image(), "pet_4044");
    press("MonAggressFrame/bottom/boss_icon");
    EXPECT_TRUE(intro()->isVisible());
    EXPECT_EQ(intro()->bossId, 303);
}

TEST_F(SiegeMapTest, TheBuffAndTheButtonsFollowTheHerosRecords) {
    hud()->showWnd();
    EXPECT_FALSE(shown("MonAggressFrame/buff_icon"));
    struct Case {
        const char* key;
        std::string label;
        const char* icon;
    };
    // The order of the cases matters: the unknown key comes last and expects the icon that the
    // case before it left behind.
    const Case cases[] = {{"att", text("FIGHT_ATTACK_TITLE") + "BUFF", "DS01_lieShaZhe"},
                          {"double", "BUFF", "DS04_xinYunXing"},
                          {"other", "BUFF", "DS04_xinYunXing"}};  // unknown: left as it was
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Value records = Value::table();
        records.set(opSaveRecordKey::monsterSiegeBuff, Value::list({c.key}));
        // The buff and the inspire level sit in one update, and each is stored as a list whose
        // first entry is the value shown.
        records.set(opSaveRecordKey::monsterSiegeInspire, Value::list({3}));
        updateHero(Value::record({{"saveRecord", records}}));
        EXPECT_TRUE(shown("MonAggressFrame/buff_icon"));
        EXPECT_EQ(title("MonAggressFrame/buff_label"), c.label);
        EXPECT_EQ(control("MonAggressFrame/buff_icon")->image(), c.icon);
        EXPECT_EQ(title("MonAggressFrame/inspire_level"), "Lv3");
    }
    clearRecord(opSaveRecordKey::monsterSiegeBuff);
    EXPECT_FALSE(shown("MonAggressFrame/buff_label"));

    setVip(1);
    // VIP level 1 gets a tip instead of the dialog, and level 2 is enough to open it.
    press("MonAggressFrame/entrust_btn");
    EXPECT_FALSE(entrust()->isVisible());
    EXPECT_EQ(tagTexts().front(), text("FINAL_BOSS_TIPS26"));
    setVip(2);
    press("MonAggressFrame/entrust_btn");
    EXPECT_TRUE(entrust()->isVisible());
    entrust()->hideWnd();
    press("MonAggressFrame/inspire_btn");
    EXPECT_TRUE(inspire()->isVisible());
}

TEST_F(SiegeMapTest, TheSiegeInspirePricesEachLevelAndDisablesTheCap) {
    struct Case {
        int record;
        int64_t level;
        std::string price;
        bool enabled;
    };
    // A negative record counts as level 0. The price is looked up by the present level, so 9 is
    // the last with a price, while at 10 the price, the diamond and the button's use are gone.
    const Case cases[] = {{0, 0, std::to_string(opMonsterInspaireRmb[0]), true},
                          {-3, 0, std::to_string(opMonsterInspaireRmb[0]), true},
                          {9, 9, std::to_string(opMonsterInspaireRmb[9]), true},
                          {10, 10, "", false}};
    // The second entry is the end of the boost. 100 seconds ahead reads as 00:01:40 in the cases
    // above level 0.
    BuffSystem::getInstance()->setActBuffInfo("msguwu", Value::list({1, GetServerTime() + 100}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        setRecord(opSaveRecordKey::monsterSiegeInspire, c.record);
        inspire()->showWnd();
        EXPECT_EQ(title("MonAggressInspireFrame/level"),
                  "Lv." + std::to_string(c.level) + ":" + format(text("FINAL_BOSS_TIPS6"), c.level * 10));
        EXPECT_EQ(title("MonAggressInspireFrame/price"), c.price);
        EXPECT_EQ(shown("MonAggressInspireFrame/diamond"), c.enabled);
        EXPECT_EQ(control("MonAggressInspireFrame/upgrade_btn")->isEnabled(), c.enabled);
        EXPECT_EQ(title("MonAggressInspireFrame/time"),
                  c.level > 0 ? "00:01:40" + text("FINAL_BOSS_TIPS5") : text("FINALBOSSLABEL2"))
            << "level 0 shows no boost even with a buff";
        const int before = calls("upSkillLevel");
        // The handler is called directly, not through a press, so at level 10 it must refuse by
        // itself and not rely on the disabled button.
        inspire()->onClickUpgrade();
        EXPECT_EQ(calls("upSkillLevel"), before + (c.enabled ? 1 : 0));
        inspire()->hideWnd();
    }
}

TEST_F(SiegeMapTest, EachEventFiringRestartsTheSiegeBoostCountdownWhichEndsOnZeros) {
    setRecord(opSaveRecordKey::monsterSiegeInspire, 2);
    BuffSystem::getInstance()->setActBuffInfo("msguwu", Value::list({1, GetServerTime() + 3}));
    inspire()->showWnd();
    // The window is already counting down. Three events and a change of the hero must replace the
    // timer each time, or several would run side by side.
    for (int i = 0; i < 3; ++i) deliver(EventDefine::ROBBER_STATUE_STATUS_UPDATE);
    setUpHero(Value::record({{"level", 44}}));
    EXPECT_EQ(timersOf(inspire()), 1);
    // The line keeps its zeros after the end, but the timer is removed.
    second(3);
    EXPECT_EQ(title("MonAggressInspireFrame/time"), "00:00:00" + text("FINAL_BOSS_TIPS5"));
    EXPECT_EQ(timersOf(inspire()), 0);
}

TEST_F(SiegeMapTest, TheEntrustDialogReadsTheFlagsAtEveryShow) {
    siege->setAutoFight(true);
    siege->setAutoInspire(true);
    entrust()->showWnd();
    const std::string box2 = "MonAggressEntrustFrame/options/" + AutoFightDialog::boxName(2);
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(control(box2))->isChecked());
    EXPECT_EQ(title("MonAggressEntrustFrame/auto_btn"), text("FINAL_BOSS_TIPS21"));
    // The box writes its flag when pressed, without waiting for the main button.
    press(box2);
    EXPECT_FALSE(siege->getAutoInspire()) << "at once";
    // With auto fight on, the main button turns it off, calls startEntrust and closes the dialog.
    press("MonAggressEntrustFrame/auto_btn");
    EXPECT_FALSE(siege->getAutoFight());
    EXPECT_EQ(calls("startEntrust"), 1);
    EXPECT_FALSE(entrust()->isVisible());
    // The flag changes while the dialog is hidden and the box was last left unchecked, so the next
    // show has to read the activity again.
    siege->setAutoInspire(true);
    entrust()->showWnd();
    EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(control(box2))->isChecked()) << "the activity's flags, not the last boxes";
    EXPECT_EQ(title("MonAggressEntrustFrame/auto_btn"), text("FINAL_BOSS_TIPS16"));
    // Closing with the close button calls startEntrust as well, which makes the count 2, and
    // leaves auto fight as it was.
    press("MonAggressEntrustFrame/close_btn");
    EXPECT_EQ(calls("startEntrust"), 2);
    EXPECT_FALSE(siege->getAutoFight());
}

TEST_F(SiegeMapTest, TheRankingShowsTheHeldListThenTheAnswerWithMedalsThenDigits) {
    // The list already held fills the window while the request is on its way, and the server's
    // answer then replaces that one row with twelve.
    siege->setRankList(Value::list({ranked("Held", 301)}));
    ranking()->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_MONSTER_SIEGE_DAMAGE_RANK), 1);
    ASSERT_EQ(ranking()->list()->shownCount(), 1);
    EXPECT_EQ(title("MonAggressRankFrame/rank_list/rank_list_item1/rank_list_item1_name"), "Held");
    Value list = Value::table();
    for (int i = 1; i <= 12; ++i) list.push(ranked(("P" + std::to_string(i)).c_str(), 301));
    deliverServerEvent(EventDefine::MONSTER_SIEGE_INFO, Value::record({{"ranks", list}}));
    EXPECT_EQ(ranking()->list()->shownCount(), 12);
    // A row's parts carry the row's own name as a prefix, so the path is built from the index.
    auto rank = [&](int i) {
        const std::string r = "rank_list_item" + std::to_string(i);
        return control("MonAggressRankFrame/rank_list/" + r + "/" + r + "_rank");
    };
    EXPECT_EQ(rank(1)->image(), "jin");
    EXPECT_EQ(rank(3)->image(), "tong");
    // Medal pictures end after rank 3. From rank 4 on the control has no image and its number is
    // drawn digit by digit.
    EXPECT_EQ(rank(4)->image(), "");
    EXPECT_EQ(rank(12)->draws().size(), 2u) << "12 drawn as two digits";
    // Showing the window already sent the rank request, so the list is cleared to leave what the
    // tap on the head sends.
    clearSent();
    frames(5, 50);  // the ranking slides in first
    press("MonAggressRankFrame/rank_list/rank_list_item2/rank_list_item2_head");
    EXPECT_FALSE(sent().empty()) << "the player's card is asked for";

    ranking()->hideWnd();
    siege->setRankList(Value::table());
    deliverServerEvent(EventDefine::MONSTER_SIEGE_INFO, Value::record({{"ranks", Value::list({ranked("Late", 1)})}}));
    ranking()->showWnd();
    // The held list is emptied again after the show, and updateWnd() must redraw from it and drop
    // the rows already there.
    siege->setRankList(Value::table());
    ranking()->updateWnd();
    EXPECT_EQ(ranking()->list()->shownCount(), 0) << "an empty ranking shows no rows";
    EXPECT_TRUE(shown("MonAggressRankFrame/cap_damage"));
}

TEST_F(SiegeMapTest, TheIntroductionShowsItsBossOnceAndClosesOnAnUnknownOne) {
    for (int64_t id : {301, 304}) {
        intro()->showWithBOssEntry(id);
        ASSERT_TRUE(intro()->isVisible());
        EXPECT_TRUE(shown("MonAggressIntroFrame"));
        EXPECT_EQ(title("MonAggressIntroFrame/name_plate/name"), "Abyss Arch-enemy");
        // The expected picture and text come from the boss's table row, so the check follows the
        // data for both ids.
        const Value row = GetDataRow("MonAggressBoss", id);
        EXPECT_EQ(control("MonAggressIntroFrame/picture")->image(), "pet_" + row.get("icon").toString());
        EXPECT_NE(rich("MonAggressIntroFrame/text").find(row.get("feature").toString()), std::string::npos);
        // A second call while the window is open is ignored. Hiding clears bossId, which is what
        // lets the next pass of the loop show another boss.
        intro()->showWithBOssEntry(302);
        EXPECT_EQ(control("MonAggressIntroFrame/picture")->image(), "pet_" + row.get("icon").toString()) << "the earlier boss stays";
        intro()->hideWnd();
        EXPECT_FALSE(intro()->bossId.has_value());
        EXPECT_FALSE(intro()->getRootFrame()->isShown());
    }
    // An id without a boss row leaves the window closed.
    intro()->showWithBOssEntry(999);
    EXPECT_FALSE(intro()->isVisible());
}

TEST_F(SiegeMapTest, TheServersStateShowsTheDisplayAndItsParts) {
    // One record with inside at 1 opens the display and fills its parts. The own score is 98000 of
    // 600000, which is 16.333 and is cut to 16.33%.
    deliverServerEvent(EventDefine::MONSTER_SIEGE_STATE,
                       Value::record({{"inside", 1}, {"openTime", GetServerTime() - 420}, {"round", 2}, {"bossId", 302},
                                      {"nextBossTime", 0}, {"bossHp", 1260000}, {"bossMaxHp", 1800000}, {"cellX", 41},
                                      {"myRank", 4}, {"myScorse", 98000}, {"sumScorse", 600000}, {"buff", "criatt"},
                                      {"topList", Value::list({top("Aria", 182000, 1800000), top("Bran", 150500, 1800000)})}}));
    ASSERT_TRUE(hud()->isVisible());
    EXPECT_EQ(title("MonAggressFrame/bottom/hp_label"), "1260000/1800000");
    EXPECT_EQ(title("MonAggressFrame/my_score"), "98000(16.33%)");
    EXPECT_EQ(title("MonAggressFrame/buff_label"), text("MONAGGRESS_BAOJI") + "BUFF");
    EXPECT_EQ(control("MonAggressFrame/bottom/boss_icon")->image(), "pet_4041");
    snapshotIfRequested("MonAggressFrame");
    expectErrorLine("MONSTER_SIEGE_STATE record refused");
    // The unknown buff refuses the record as a whole, so its inside of 0 has no effect and the
    // display stays open. The next record carries the same 0 alone and closes it.
    deliverServerEvent(EventDefine::MONSTER_SIEGE_STATE, Value::record({{"buff", "wings"}, {"inside", 0}}));
    EXPECT_TRUE(hud()->isVisible());
    deliverServerEvent(EventDefine::MONSTER_SIEGE_STATE, Value::record({{"inside", 0}}));
    EXPECT_FALSE(hud()->isVisible());
}

}  // namespace
}  // namespace rpg::test

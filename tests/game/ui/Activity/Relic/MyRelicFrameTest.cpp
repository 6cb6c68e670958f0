/*
 * Checks the window that shows one mine: which panels and buttons it offers for the hero's mine,
 * another player's or a monster's, the yield and time lines, and what attack, refresh and buff
 * links do. A test stores mine records in the relic object, opens the window through one helper
 * that runs a few frames, then reads the controls' text, image and visibility. The server clock is
 * shared state that moves on with the frames, so tests that count seconds set it before they store
 * a record. Hero data and the summary are likewise set before the window opens, because they
 * decide what it shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/RelicBuffFrame.h"
#include "game/ui/Activity/Relic/PlayerDefenseQueueFrame.h"
#include "game/ui/Activity/Relic/RelicTeamFightFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"
#include "game/ui/Activity/Relic/RelicFixture.h"

namespace rpg::test {
namespace {

using relic_sample::held;
using relic_sample::monster;

// Every lookup goes through the window itself, so a test names a control by its key in mElemList
// and never holds one between showings.
class MyRelicFrameTest : public RelicTest {
protected:
    MyRelicFrame* mine() { return window<MyRelicFrame>("MyRelicFrame"); }
    ui::Control* part(const std::string& name) { return mine()->mElemList[name]; }
    std::string text(const std::string& name) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(part(name));
        return rich ? rich->plainText() : "<none>";
    }
    // Returns the markup instead of the visible text, for what plain text can't show, such as icon
    // names and link commands.
    std::string marks(const std::string& name) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(part(name));
        return rich ? rich->markup() : "<none>";
    }
    // The current mine is set first, then the window is opened on the same pair, so both agree on
    // the mine. The five frames of 50 ms let the opening run before a test reads or taps anything.
    void show(int area, int id) {
        relic()->setCurRelicInfo(relic()->getOneRelic(area, id));
        mine()->SetRelicInfoAndShow(area, id);
        frames(5, 50);
    }
    // The position is taken from the record's own areaID and id, so a record can't be stored under
    // another mine. An open window on that mine is refreshed by this call too.
    void put(const Value& record) {
        relic()->setOneRelic(record.get("areaID").toInteger(), record.get("id").toInteger(), record);
    }
    // Splits seconds into hours, minutes and seconds without padding: 19800 gives 5, 30 and 0. The
    // values pass through the same localized format as the window's line.
    static std::string hms(int64_t t) { return format(Localize_cns("MY_RELIC_TEXT3"), t / 3600, (t % 3600) / 60, t % 60); }
    static std::string perHour() { return "/" + Localize_cns("MY_RELIC_TEXT5"); }
};

TEST_F(MyRelicFrameTest, TheThreeTypesShowTheirOwnPanelsButtonsAndLines) {
    struct Case {
        int id;
        MyRelicFrame::WndType type;
        const char* background;
        bool defend, attack, info, prize, back, ticks;
    };
    // The three mines of area 1 stand for the three types. Only the monster's mine has nothing to
    // count down, so it is the one without a tick.
    const Case cases[] = {
        {3, MyRelicFrame::WndType::myself, "yiJi_ziJi", true, false, false, true, false, true},
        {2, MyRelicFrame::WndType::other, "yiJi_wanJia", false, true, true, false, true, true},
        {1, MyRelicFrame::WndType::monster, "yiJi_moWu", false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        show(1, c.id);
        const std::string what = "mine " + std::to_string(c.id);
        EXPECT_EQ(mine()->getWndType(), c.type) << what;
        EXPECT_EQ(part("type_bg")->image(), c.background) << what;
        EXPECT_EQ(part("defend_btn")->isVisible(), c.defend) << what;
        EXPECT_EQ(part("attack_btn")->isVisible(), c.attack) << what;
        EXPECT_EQ(part("info_btn")->isVisible(), c.info) << what;
        EXPECT_EQ(part("prize_panel")->isVisible(), c.prize) << what;
        EXPECT_EQ(part("back_panel")->isVisible(), c.back) << what;
        EXPECT_EQ(mine()->isTicking(), c.ticks) << what;
        // Counting the timers as well as asking isTicking catches a second timer left beside the
        // first one.
        EXPECT_EQ(timersOf(mine()), c.ticks ? 1 : 0) << what;
        EXPECT_EQ(part("title")->title(), format(Localize_cns("MY_RELIC_TEXT10"), 1, c.id)) << what;
        EXPECT_TRUE(drawsAPicture(std::string("MyRelicFrame_") + c.background)) << what;
        mine()->hideWnd();
        // Hiding must stop the tick, or the next case would begin with a timer of the one before.
        EXPECT_EQ(timersOf(mine()), 0) << what;
    }
}

TEST_F(MyRelicFrameTest, HeldMinesShowProduceRateAndPeriodLeft) {
    // The hero's small coin mine, taken 1800 s ago: 3600 coins per 360 minutes.
    show(1, 3);
    // 3600 coins in 360 minutes are 10 a minute, so 30 minutes give 300, and the rate below is 10
    // * 60 = 600 an hour.
    EXPECT_EQ(text("info1"), "300");
    EXPECT_NE(marks("info1").find("PRIZE_JINBI"), std::string::npos);
    EXPECT_EQ(text("info2"), "600" + perHour());
    EXPECT_EQ(text("info3"), hms(360 * 60 - 1800));
    EXPECT_EQ(text("prize_text"), format(Localize_cns("MY_RELIC_TEXT8"), "2:5")) << "125 s read 2:5";
    mine()->hideWnd();
    // Another player's medium material mine, 5400 s in: 32 ore per 480 minutes, hour 2 (x1.1).
    show(1, 2);
    EXPECT_EQ(text("info1"), "Mine Ore12");
    // 32 ore in 480 minutes are 4 an hour, and the second hour's ratio of 1.1 makes that 4.4.
    // Materials keep one decimal, while coins are shown whole.
    EXPECT_EQ(text("info2"), "Mine Ore4.4" + perHour()) << "4.4 exactly, cut to one decimal";
    EXPECT_EQ(flat(text("other_text")), "Lv30Ann" + Localize_cns("JUNTUAN") + ":Iron Wolves");
    EXPECT_EQ(text("back_time"), format(Localize_cns("MY_RELIC_TEXT18"), 1, 2, 5));
    EXPECT_EQ(part("back_count")->title(), "x2");
    EXPECT_EQ(part("back_icon")->image(), "item_8102");
    EXPECT_EQ(mine()->getOwnerId(), 20002);
}

TEST_F(MyRelicFrameTest, TheHourIndexRunsOneToSixThenOneAgain) {
    struct Case {
        int64_t elapsed;
        int hour;
    };
    // An hour includes its last second: 3600 still belongs to hour 1 and 3601 opens hour 2. After
    // the sixth hour ends at 21600 the index starts over, so 21601 is hour 1 again.
    const Case cases[] = {{0, 1}, {3600, 1}, {3601, 2}, {7201, 3}, {21600, 6}, {21601, 1}};
    for (const Case& c : cases) {
        // The frames of the case before have moved the clock on. Without this reset the elapsed
        // time could slip over an hour's edge.
        setServerTime(kNow);
        put(held(1, 6, 20003, "Bob", kNow, c.elapsed, 1, 1, 0));
        show(1, 6);
        EXPECT_EQ(mine()->getHourIndex(), c.hour) << c.elapsed;
        // timeRatioConfig counts from 0 and the hour index from 1, hence the minus one. The cast
        // cuts the fraction off, as the coin line does.
        const int64_t coins = static_cast<int64_t>(3600.0 / 360 * 60 * opRelicMineProduceRatio::timeRatioConfig[c.hour - 1]);
        EXPECT_EQ(text("info2"), std::to_string(coins) + perHour()) << c.elapsed;
        mine()->hideWnd();
    }
    // The tick notices the change of hour.
    setServerTime(kNow);
    put(held(1, 6, 20003, "Bob", kNow, 3599, 1, 1, 0));
    show(1, 6);
    EXPECT_EQ(mine()->getHourIndex(), 1);
    // Two seconds more make 3601 elapsed, the first second of hour 2. The 20 frames of 50 ms then
    // give the tick a full second to run, without the window being opened again.
    setServerTime(kNow + 2);
    frames(20, 50);
    EXPECT_EQ(mine()->getHourIndex(), 2);
    EXPECT_EQ(text("info2"), "660" + perHour());
    // 21600 - 3601 leaves 17999 seconds, so the line reads 4, 59 and 59.
    EXPECT_EQ(text("info3"), hms(360 * 60 - 3601));
}

TEST_F(MyRelicFrameTest, EdgesOfTheYieldLines) {
    struct Case {
        const char* what;
        int size;
        int64_t level;     // the holder's level; 0 has no settings
        int64_t entry;     // 1 coins, 0 none (read as coins), else a material
        // Picks which of the period's products the holder mines. It goes into the record together
        // with the matching entry.
        int code;
        int64_t elapsed;
        // line2 is compared as a prefix only. line3 is a marker: "0 0 0" asks for the check of a
        // run-out time, and an empty one asks for none.
        std::string line2, line3;
    };
    // In the first case 50 seconds have passed beyond the 360 minutes. The time left stops at zero
    // instead of going negative, while the rate still shows 600, since second 21650 falls in hour
    // 1 of the next round.
    const Case cases[] = {
        {"a run-out period shows 0, 0 and 0", 1, 30, 1, 1, 360 * 60 + 50, "600/", "0 0 0"},
        {"3 a hour reads 3.0", 1, 30, 8101, 2, 10, "Mine Ore3.0/", ""},
        {"codes 3 and 6 read the second material", 1, 30, 8102, 6, 10, "Mine Crystal2.0/", ""},
        {"no settings leave lines 1 to 3 empty", 1, 0, 1, 1, 10, "", ""},
        {"a product without an entry reads coins", 1, 30, 0, 1, 10, "600/", ""},
    };
    for (const Case& c : cases) {
        Value m = held(1, 6, 20003, "Bob", kNow, c.elapsed, c.size, c.entry, 5, c.code);
        // get hands out the nested table itself, so this edit is part of m by the time it is
        // stored. Position 3 of playerInfo holds the level.
        m.get("playerInfo").set(3, c.level);
        // Setting an empty Value takes the entry away, which is how a record without a product
        // entry looks.
        if (c.entry == 0) m.get("produce").get(2).set(1, Value());
        put(m);
        show(1, 6);
        // rfind with position 0 is a test for the beginning of the text. The label therefore
        // chooses the branch, and rewording it would change what the case checks.
        if (std::string(c.what).rfind("no settings", 0) == 0) {
            EXPECT_EQ(text("info1"), "") << c.what;
            EXPECT_EQ(text("info2"), "") << c.what;
            EXPECT_EQ(text("info3"), "") << c.what;
        } else {
            EXPECT_EQ(text("info2").substr(0, c.line2.size()), c.line2) << c.what;
        }
        if (std::string(c.line3) == "0 0 0") {
            EXPECT_EQ(text("info3"), hms(0)) << c.what;
        }
        mine()->hideWnd();
    }
}

TEST_F(MyRelicFrameTest, MonsterMinesShowAFullPeriodAndItsBaseRate) {
    show(1, 1);  // big, hero level 30: 12000 coins, 50 ore or 35 crystals in 600 minutes
    EXPECT_EQ(text("info3"), format(Localize_cns("MY_RELIC_TEXT6"), 10));
    const std::string o = "  " + Localize_cns("MY_RELIC_TEXT11") + "  ";
    // All three possible products are listed, with the separator between them, since nobody has
    // chosen one yet.
    EXPECT_EQ(flat(text("info1")), "12000" + o + "Mine Ore50" + o + "Mine Crystal35");
    // No hour ratio applies here: 12000 coins in 600 minutes are 1200 an hour, 50 ore are 5.0 and
    // 35 crystals are 3.5. The hour suffix stands once, after the last product.
    EXPECT_EQ(flat(text("info2")), "1200" + o + "Mine Ore5.0" + o + "Mine Crystal3.5" + perHour());
    EXPECT_EQ(text("other_text"), "Lv 50" + Localize_cns("MY_RELIC_TEXT9"));
    EXPECT_EQ(part("slot1_name")->title(), Localize_cns("MY_RELIC_TEXT9"));
    mine()->hideWnd();
    // At level 50 the big mine's settings have no coins: both lines begin with the separator.
    setUpHero(Value::record({{"level", 55}}));
    show(1, 1);
    EXPECT_EQ(text("info1").substr(0, o.size()), o);
    EXPECT_EQ(text("info2").substr(0, o.size()), o);
}

TEST_F(MyRelicFrameTest, ProtectionPrizeAndFightBackEdges) {
    struct Case {
        const char* what;
        int64_t prizeIn;  // seconds from now to the prize
        bool prize;
        std::string prizeText;
    };
    // The second in which the prize falls due still shows the panel, with 0:0. One second later it
    // is gone.
    const Case cases[] = {{"due now", 0, true, "0:0"}, {"past", -1, false, ""}, {"later", 125, true, "2:5"}};
    for (const Case& c : cases) {
        Value m = relic()->getOneRelic(1, 3);
        // The list holds the prize's entry and then the time it is due, counted in server seconds.
        m.set("prizeInfo", Value::list({Value(8101), Value(kNow + c.prizeIn)}));
        put(m);
        show(1, 3);
        EXPECT_EQ(part("prize_panel")->isVisible(), c.prize) << c.what;
        if (c.prize) {
            EXPECT_EQ(text("prize_text"), format(Localize_cns("MY_RELIC_TEXT8"), c.prizeText)) << c.what;
        }
        mine()->hideWnd();
    }
    // A protected other mine: the line at the top, counting down with the tick.
    show(1, 8);
    // The protection has 3000 seconds to go, which are 0 hours, 50 minutes and 0 seconds.
    const std::string protect = Localize_cns("MY_RELIC_TEXT7") + format(Localize_cns("MY_RELIC_TEXT18"), 0, 50, 0);
    EXPECT_EQ(text("other_top"), protect);
    setServerTime(kNow + 3000);
    // 21 frames of 50 ms are just over one second, enough for the tick that finds the protection
    // ended and empties the line.
    frames(21, 50);
    EXPECT_EQ(text("other_top"), "") << "the protection ended";
    mine()->hideWnd();
    // A fight-back count of 1 shows no count.
    relic()->setSummary(3, 24, 1, 3, Value::list({Value::record({{"areaID", 1}, {"id", 2}, {"endTime", kNow + 60},
                                                                 {"prize", 8102}, {"count", 1}})}));
    // The step above left the clock at kNow + 3000, past this entry's end at kNow + 60. Turning it
    // back puts the end ahead again before the window reads it.
    setServerTime(kNow);
    show(1, 2);
    EXPECT_TRUE(part("back_panel")->isVisible());
    EXPECT_EQ(part("back_count")->title(), "");
}

TEST_F(MyRelicFrameTest, TheDefenceRowShowsTheOwnerAndTheFirstTwoHelpers) {
    Value m = relic()->getOneRelic(1, 2);
    Value helpers = Value::table();
    for (const char* name : {"Hel", "Ivy", "Jon"}) {
        Value p = Value::table();
        // In a helper's table position 2 is the name and position 5 the force, which the viewer
        // shows below as 900.
        p.set(2, name), p.set(4, 18000), p.set(5, 900);
        // Each helper is a pair: the player's table, then the line-up.
        helpers.push(Value::list({p, Value::list({18000, 301})}));
    }
    m.set("teamDefendList", helpers);
    m.get("playerInfo").set(2, "#brAnn");
    put(m);
    show(1, 2);
    EXPECT_EQ(part("slot1_name")->title(), "#brAnn") << "a name is shown as it stands";
    EXPECT_EQ(part("slot2_name")->title(), "Hel");
    EXPECT_EQ(part("slot3_name")->title(), "Ivy");
    // Slot 1 belongs to the owner, so slot 2 is the first helper. The line-up of two is filled up
    // with zeros to six places.
    ASSERT_TRUE(tap("MyRelicFrame/defence_row/slot2_head").ok);
    auto* viewer = window<PlayerDefenseQueueFrame>("PlayerDefenseQueueFrame");
    ASSERT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->shownQueue(), (std::vector<int64_t>{18000, 301, 0, 0, 0, 0}));
    EXPECT_EQ(viewer->shownForce(), 900);
    viewer->hideWnd();
    ASSERT_TRUE(tap("MyRelicFrame/defence_row/slot1_head").ok);
    EXPECT_EQ(viewer->shownQueue(), (std::vector<int64_t>{301, 18000, 0, 0, 0, 0}));
    EXPECT_EQ(viewer->shownForce(), 1200);
    viewer->hideWnd();
    mine()->hideWnd();
    show(1, 1);
    // The tap itself succeeds, because the head is there. Its handler just opens nothing for a
    // monster.
    ASSERT_TRUE(tap("MyRelicFrame/defence_row/slot1_head").ok);
    EXPECT_FALSE(viewer->isVisible()) << "the monster keeps no line-up";
}

TEST_F(MyRelicFrameTest, TheAttackChecksRunInOrderAndShowOneTip) {
    struct Case {
        const char* what;
        int64_t used;
        bool protect, holds, locked;
        const char* tip;
    };
    // Each case leaves the conditions of the later checks true as well, so the single tip proves
    // which check comes first: attacks used, protection, a held mine, the lock.
    const Case cases[] = {
        {"no attacks left on a protected mine", 5, true, true, true, "MY_RELIC_TEXT19"},
        {"protected", 0, true, true, true, "MY_RELIC_TEXT12"},
        {"the hero holds a mine", 0, false, true, true, "RELIC_TIPS13"},
        {"locked", 0, false, false, true, "MY_RELIC_TEXT13"},
    };
    auto* fight = window<RelicTeamFightFrame>("RelicTeamFightFrame");
    for (const Case& c : cases) {
        // Four seconds pass here. tagTexts returns whatever tips are still up, so an old one would
        // break the comparison with a single text.
        frames(40, 100);  // earlier tips run out
        Value records = Value::table();
        records.set(opSaveRecordKey::relicMineCount, Value::list({c.used}));
        updateHero(Value::record({{"saveRecord", records}}));
        Value m = relic()->getOneRelic(1, 2);
        m.set("protectInfo", c.protect ? Value::list({Value(1), Value(kNow + 60)}) : Value());
        m.set("lockState", c.locked ? 1 : 0);
        put(m);
        // Area 0 and id 0 mean the hero holds no mine. This has to come before show, because such
        // a summary hides an open window.
        relic()->setSummary(3, 24, c.holds ? 1 : 0, c.holds ? 3 : 0, Value());
        show(1, 2);
        ASSERT_TRUE(tap("MyRelicFrame/attack_btn").ok) << c.what;
        EXPECT_EQ(tagTexts(), std::vector<std::string>{Localize_cns(c.tip)}) << c.what;
        EXPECT_FALSE(fight->isVisible()) << c.what;
        mine()->hideWnd();
    }
}

TEST_F(MyRelicFrameTest, AttackingACombatTeamMatesMineAsksFirst) {
    relic()->setSummary(3, 24, 0, 0, Value());
    updateHero(Value::record({{"corpsId", 7}}));
    // The mine's owner, player 20002, is put in the hero's team. The corps id set above is needed
    // too, since without a corps the list doesn't count as the hero's team.
    FireEvent(EventDefine::QUERY_MEMBER_LIST,
              Value::record({{"memberList", Value::list({Value::record({{"playerId", 20002}, {"playerName", "Ann"}})})}}));
    show(1, 2);
    ASSERT_TRUE(tap("MyRelicFrame/attack_btn").ok);
    ConfirmFrame* dialog = MsgSystem::getInstance()->confirmDialog;
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->mElemList["ok"]->title(), Localize_cns("CHAMPION_FIGHT"));
    EXPECT_EQ(dialog->mElemList["cancel"]->title(), Localize_cns("REILC_TEAM_CONTENT15"));
    auto* fight = window<RelicTeamFightFrame>("RelicTeamFightFrame");
    EXPECT_FALSE(fight->isVisible());
    ASSERT_TRUE(tap("ConfirmFrame/cancel").ok);
    frames(5, 50);
    EXPECT_FALSE(fight->isVisible()) << "cancel leaves everything as it was";
    // After a cancel the same button asks again, and only the dialog's ok leads on to the line-up
    // screen.
    ASSERT_TRUE(tap("MyRelicFrame/attack_btn").ok);
    ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
    frames(5, 50);
    EXPECT_TRUE(fight->isVisible());
}

TEST_F(MyRelicFrameTest, RefreshEventsAndThePlayerInformation) {
    show(1, 1);
    // The open window shows mine 1, so a record stored for mine 2 must pass it by.
    put(held(1, 2, 20002, "Ann", kNow, 10));
    EXPECT_EQ(mine()->getWndType(), MyRelicFrame::WndType::monster) << "another mine's refresh changes nothing";
    put(held(1, 1, 20007, "Kim", kNow, 10));
    EXPECT_EQ(mine()->getWndType(), MyRelicFrame::WndType::other);
    EXPECT_EQ(timersOf(mine()), 1) << "a refresh never starts a second tick";
    clearSent();
    ASSERT_TRUE(tap("MyRelicFrame/info_btn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 1);
    relic()->setSummary(3, 24, 0, 0, Value());
    EXPECT_FALSE(mine()->isVisible()) << "the hero holds no mine: the window hides";

    // The error line is announced before the call that writes it. Mine 9 of area 2 has no record,
    // so the window logs the pair and stays hidden.
    expectErrorLine("MyRelicFrame.getRelicInfo err is nil 2 ,9 ");
    mine()->SetRelicInfoAndShow(2, 9);
    EXPECT_FALSE(mine()->isVisible());
}

TEST_F(MyRelicFrameTest, ReturnSlidesTheWindowOutAndHidesItAtTheSlidesEnd) {
    show(1, 1);
    const auto back = tap("MyRelicFrame/return");
    ASSERT_TRUE(back.ok) << back.reason;
    EXPECT_TRUE(mine()->isVisible()) << "the window stays while it slides out";
    // One second of frames covers the slide, and the hiding happens at its end.
    frames(20, 50);
    EXPECT_FALSE(mine()->isVisible());
}

TEST_F(MyRelicFrameTest, ABuffLinkOpensItsTipWithThePercent) {
    Value m = relic()->getOneRelic(1, 2);
    // An attack reduction of 5 percent adds the second link. The 10 percent of defence is already
    // in the sample record.
    m.set("attackDown", 5);
    put(m);
    show(1, 2);
    const std::string links = marks("info4");
    EXPECT_NE(links.find("4;10;1;10"), std::string::npos) << links;
    EXPECT_NE(links.find("4;5;2;aaa"), std::string::npos) << links;
    EXPECT_LT(links.find("4;10;1;10"), links.find("4;5;2;aaa")) << "the defence link first";
    auto* tip = window<RelicBuffFrame>("RelicBuffFrame");
    struct Case {
        const char* command;
        const char* title;
        std::string content;
    };
    // The fields are a leading 4, the percent, the kind (1 defence, 2 attack) and a last part that
    // may not be empty. A command with another first field opens nothing.
    const Case cases[] = {
        {"4;10;1;10", "RELIC_BUFF_TIPS_1", format(Localize_cns("RELIC_BUFF_TIPS_2"), "10%")},
        {"4;5;2;aaa", "RELIC_BUFF_TIPS_3", format(Localize_cns("RELIC_BUFF_TIPS_4"), "5%")},
        {"4;5;2;", nullptr, ""},
        {"2;5;1;x", nullptr, ""},
        {"x;5;1;x", nullptr, ""},
    };
    for (const Case& c : cases) {
        mine()->onClickLink(Value::record({{"command", c.command}}));
        EXPECT_EQ(tip->isVisible(), c.title != nullptr) << c.command;
        if (!c.title) continue;
        EXPECT_EQ(tip->mElemList["title"]->title(), Localize_cns(c.title)) << c.command;
        EXPECT_EQ(dynamic_cast<ui::RichDisplayer*>(tip->mElemList["content"])->plainText(), c.content) << c.command;
        // The tip gets time to open and again to close, because the next case begins by checking
        // whether it is visible.
        frames(6, 50);
        tip->onClickClose();
        frames(6, 50);
        EXPECT_FALSE(tip->isVisible());
    }
}

}  // namespace
}  // namespace rpg::test

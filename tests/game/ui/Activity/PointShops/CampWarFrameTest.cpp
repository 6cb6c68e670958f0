/*
 * Drives the camp war screen, its inspire dialog and its history window with server events, taps
 * and stepped time, then checks what they draw and which requests go out. Most tests begin with
 * detail(), which delivers the event that brings the screen up, and then read controls by name
 * through part(), rich() or feed(). The activity object behind war() carries state the screen
 * depends on, such as the time left, the points and the kept records. Counts of sent requests
 * cover what happened since the last clearSent(), so that call has to come directly before the
 * action being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Format.h"
#include "game/logic/TimeUtil.h"
#include "engine/ui/RichText.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/CampWar/CampWarFrame.h"
#include "game/ui/Activity/CampWar/CampWarHistoryFrame.h"
#include "game/ui/Activity/CampWar/CampWarInspireFrame.h"
#include "game/ui/Activity/PointShops/PointShopFixture.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/UIChatViewer.h"

namespace rpg::test {
namespace {

// The base class supplies the sample game and the helpers for taps, dialogs and tips. The helpers
// added here build kill records and details and turn rich text controls into plain strings that
// can be compared.
class CampWarFrameTest : public PointShopTest {
protected:
    void SetUp() override {
        PointShopTest::SetUp();
        // A war with time left is the precondition for the screen to show. A test that wants the
        // ended war sets 0 itself before it delivers a detail.
        war()->setActTimeLeft(3725);
    }
    static CampWarActivity* war() { return GetActivityAs<CampWarActivity>(ActivityDefine::CampWar); }
    CampWarFrame* screen() { return window<CampWarFrame>("CampWarFrame"); }
    // The winner is always on the NVWANG side and the loser on the MONV side. liansha is the
    // winner's own streak and zhongjiels the streak the kill ended; the default of 10 points is
    // the number the feed line is expected to end with.
    static Value kill(const char* winner, const char* loser, int liansha, int zhongjiels, int point = 10) {
        return Value::record({{"winSide", CampWarSide::NVWANG}, {"lostSide", CampWarSide::MONV}, {"winName", winner},
                              {"lostName", loser}, {"liansha", liansha}, {"zhongjiels", zhongjiels}, {"point", point}});
    }
    // The detail as the server sends it, answering the entry.
    void detail(const Value& myInfo, const Value& records = Value::table()) {
        Value d = Value::record({{"nwInfo", Value::record({{"count", 3}, {"point", 40}})}});
        // A nil myInfo leaves the key out altogether instead of storing an empty record, which is
        // how a player without a side is expressed.
        if (!myInfo.isNil()) d.set("myInfo", myInfo);
        deliverServerEvent(EventDefine::CAMPWAR_DETAIL, Value::record({{"detail", d}, {"records", records}, {"enter", 1}}));
    }
    // A control that is absent or is no rich text gives a marker text with its name, so the
    // comparison in the test fails with a readable message instead of going through a null
    // pointer.
    std::string rich(BaseWnd* w, const std::string& name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(part(w, name));
        if (!box) return "<no rich text " + name + ">";
        std::string t = box->plainText();
        t.erase(std::remove(t.begin(), t.end(), '\n'), t.end());  // the wrapped rows as one line
        return t;
    }
    // Rows are numbered from 1 and the walk ends at the first number that has no control. Rows
    // that exist but are hidden are passed over, because a shorter list may leave earlier rows in
    // place.
    std::vector<std::string> feed() {
        std::vector<std::string> rows;
        for (int k = 1; screen()->mElemList.contains("news_list_item" + std::to_string(k) + "_text"); ++k)
            if (part(screen(), "news_list_item" + std::to_string(k) + "_text")->isShown())
                rows.push_back(rich(screen(), "news_list_item" + std::to_string(k) + "_text"));
        return rows;
    }
    // A name as the feed prints it, put into the localized camp name pattern, so the expected
    // strings follow the text table.
    static std::string named(const std::string& name) { return format(text("CAMPWAR_ZHENYINGMINGZI"), name); }
};

TEST_F(CampWarFrameTest, TheFeedShowsTheNewestFirstWithItsStreaksAndNamesAsTyped) {
    // The list runs from oldest to newest, so the third kill is expected in row 0 and the first in
    // row 2. The names in the third carry characters that rich text could take for markup.
    const Value records = Value::list({kill("Ann", "Bob", 1, 1), kill("Cid", "Dee", 2, 3), kill("a<b>", "x#br#red", 1, 0)});
    detail(Value::record({{"mySide", 2}, {"ready", 0}}), records);
    ASSERT_TRUE(screen()->isVisible());
    const std::vector<std::string> rows = feed();
    ASSERT_EQ(rows.size(), 3u);
    // Position 0 means the line starts with the winner, with the angle brackets still there as
    // plain characters.
    EXPECT_EQ(rows[0].find(named("a<b>")), 0u) << rows[0];
    EXPECT_NE(rows[0].find(named("x#br#red")), std::string::npos) << rows[0];
    // The names around the number are passed as empty strings, which leaves the bare phrase: 3 for
    // the streak that Cid ended and 2 for Cid's own.
    const std::string ended = format(text("CAMPWAR_ZHONGJIELIANSHA"), "", 3, ""), run = format(text("CAMPWAR_YILIANSHA"), "", 2, "");
    ASSERT_NE(rows[1].find(ended), std::string::npos) << rows[1];
    EXPECT_LT(rows[1].find(ended), rows[1].find(run)) << "the ended streak first";
    // The whole line is compared here, so an extra phrase for a streak of 1 would break the
    // equality. The closing 10 is the default point value of kill().
    EXPECT_EQ(rows[2], named("Ann") + text("CAMPWAR_JISHALE") + named("Bob") + text("DOUHAO") + text("CAMPWAR_HUODE") + " 10")
        << "streaks of 1 add nothing";

    // The kept records are bounded: the newest stay.
    Value many = Value::table();
    // Names count up with the order of pushing, p1 first. Five records more than the limit are
    // sent, so the last name, numbered kMaxRecords + 5, must head the feed while the row count
    // stays at kMaxRecords.
    for (int k = 1; k <= static_cast<int>(CampWarActivity::kMaxRecords) + 5; ++k)
        many.push(kill(("p" + std::to_string(k)).c_str(), "q", 1, 0));
    detail(Value::record({{"mySide", 2}}), many);
    EXPECT_EQ(feed().size(), CampWarActivity::kMaxRecords);
    EXPECT_EQ(feed().front().find(named("p" + std::to_string(CampWarActivity::kMaxRecords + 5))), 0u);
}

TEST_F(CampWarFrameTest, TheTitleCountsMinutesAndSecondsAndAnEndedWarStopsEverything) {
    detail(Value::record({{"mySide", 2}}));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The title takes the 2 and the 5, each
    // padded to two digits, and gets no hour.
    EXPECT_EQ(part(screen(), "title")->title(), format(text("CAMPWAR_TITLE_DAOJISHI"), "02", "05"));
    frames(1, 1000);
    // The screen is hidden first, so the next detail would have to open it again; with no time
    // left it must stay closed.
    screen()->hideWnd();

    war()->setActTimeLeft(0);
    // Cleared after the time is set, so a StopActivity found below was called in answer to the
    // detail.
    war()->clearCalls();
    detail(Value::record({{"mySide", 2}}));
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_EQ(timersOf(screen()), 0);
    EXPECT_NE(std::find(war()->calls().begin(), war()->calls().end(), "StopActivity"), war()->calls().end());
    clearSent();
    // Twelve seconds span two periods of the 5 second poll, so a timer that survived would have
    // sent by now.
    frames(12, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_UPDATE), 0) << "no poll left";
}

TEST_F(CampWarFrameTest, AnUpdateDuringABattleRunsOnceAfterIt) {
    // The fight has to be on before the detail arrives, since the point is that the show is put
    // off. Ending the fight must then bring the screen up without a second detail.
    setFight(true);
    detail(Value::record({{"mySide", 2}}));
    EXPECT_FALSE(screen()->isVisible());
    setFight(false);
    EXPECT_TRUE(screen()->isVisible());
    // Requests sent by the late show itself are dropped, so the five seconds that follow count the
    // poll alone. A show that ran twice could leave two polls and a count of 2.
    clearSent();
    frames(5, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_UPDATE), 1) << "the detail poll every 5 s";
}

TEST_F(CampWarFrameTest, WithoutASideEveryRefreshAsksAndTheJoinButtonWaitsForAState) {
    clearSent();
    // The nil value makes detail() leave out myInfo, while nwInfo with count 3 and points 40 is
    // still delivered and feeds the two left labels.
    detail(Value());
    EXPECT_EQ(part(screen(), "left_count")->title(), format(text("CAMPWAR_NVWANGZHENYING"), 3))
        << "the camp the detail names shows its count and points";
    EXPECT_EQ(part(screen(), "left_point")->title(), "x40");
    // One query per detail without mySide: the first makes 1, and the second, which has a ready
    // state but still no side, makes 2.
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 1);
    EXPECT_EQ(part(screen(), "my_maxKill")->title(), format(text("CAMPWAR_ZUIGAOLIANSHA"), 0));
    EXPECT_EQ(rich(screen(), "match_line"), "");
    press(part(screen(), "zhunbei"));
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_READY), 0) << "no state yet";
    detail(Value::record({{"ready", 1}}));
    EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_QUERY_INFO), 2);
    // The three trailing spaces belong to the title and are part of the comparison.
    EXPECT_EQ(part(screen(), "zhunbei")->title(), text("CAMPWAR_QUXIAOZHUNBEI") + "   ");
    // With ready 1 the button asks through a confirmation dialog, and the request leaves after the
    // yes. It carries the state the player holds now, here 1.
    press(part(screen(), "zhunbei"));
    answerDialog(true);
    EXPECT_EQ(lastSent(opCodes::C2G_ZHENXING_READY).get("ready").toInteger(), 1);
}

TEST_F(CampWarFrameTest, JoiningAsksForTheMatchOnceTheArenaLineUpIsSavedAndAReturnSendsNothing) {
    // The roster must hold the pet that the stored line-ups below name by 301, so it is delivered
    // before the editor is used.
    deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [](G2C_PET_LIST& m) { m.pets = {rosterPet(901, 301, "{}")}; });
    // A ready state of 0 sends the button down the joining path, which opens the line-up editor;
    // state 1 leads to the cancel dialog instead.
    detail(Value::record({{"mySide", 2}, {"ready", 0}}));
    auto* editor = window<EmbattleFrame>("EmbattleFrame");
    struct Case {
        const char* what;
        PetArray stored;  // the arena line-up before the join
        const char* button;
        int asked;  // C2G_ZHENXING_READY {ready 0} sent, 0 or 1
    };
    const Case cases[] = {
        {"a saved line-up", {301, 0, 0, 0, 0, 0}, "sureBtn", 1},
        {"the editor left by its return", {301, 0, 0, 0, 0, 0}, "returnBtn", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The arena line-up is stored anew for each case, so the second does not depend on what
        // saving did in the first.
        CampaignSystem::getInstance()->updateCampaignArray(c.stored, BattleQueueType::Champion);
        clearSent();
        press(part(screen(), "zhunbei"));
        // The editor gets a few frames to come up before its buttons are tapped, and more frames
        // afterwards to close and let a request go out.
        frames(5, 50);
        ASSERT_TRUE(editor->isVisible());
        ASSERT_TRUE(tap(std::string("EmbattleFrame/") + c.button));
        frames(10, 50);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_READY), c.asked);
        // The content of the request is read just when one was expected, as the return case sends
        // none.
        if (c.asked) {
            EXPECT_EQ(lastSent(opCodes::C2G_ZHENXING_READY).get("ready").toInteger(), 0);
        }
    }
}

TEST_F(CampWarFrameTest, TheChatViewerShowsWithTheScreenEachTime) {
    detail(Value::record({{"mySide", 2}}));
    ASSERT_TRUE(screen()->chatViewer());
    // The first pass uses the showing that the detail caused, the second opens the screen
    // directly. Both must bring up the chat viewer, and each hide must take it down again.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        if (showing == 2) screen()->showWnd();
        EXPECT_TRUE(screen()->chatViewer()->isVisible());
        screen()->hideWnd();
        EXPECT_FALSE(screen()->chatViewer()->isVisible());
    }
}

TEST_F(CampWarFrameTest, TheInspireDialogChecksTheCapBeforeTheDiamonds) {
    const struct {
        const char* what;
        // A level of -1 sends the save record with an empty value list, and the dialog is expected
        // to treat that as level 0.
        int level;  // -1: no record
        int gold;
        bool buys;
        std::string tip;
        // True where the press must open the top-up confirmation. The case of level 10 with 0
        // diamonds meets both obstacles and expects the cap tip and no dialog, which fixes the
        // order of the two checks.
        bool topUp;
    } cases[] = {
        {"no record", -1, 100, true, "", false},
        {"level 9 with exactly 10 diamonds", 9, 10, true, "", false},
        {"level 3 with 9 diamonds", 3, 9, false, "", true},
        {"level 10 without diamonds", 10, 0, false, text("FINAL_BOSS_TIPS7"), false},
    };
    auto* inspire = window<CampWarInspireFrame>("CampWarInspireFrame");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [&](G2C_HERO_INFO_UPDATE& m) {
            m.saveRecords.push_back({opSaveRecordKey::zhenxingInspire, c.level < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.level}});
        });
        updateHero(Value::record({{"gold", c.gold}}));
        // Level and diamonds are delivered before the window is shown, so its labels are drawn
        // from this case's values.
        inspire->showWnd();
        frames(2, 50);
        const int l = std::max(c.level, 0);
        // Each level is worth 10 in the effect text, so level 9 reads Lv.9 with 90 and a missing
        // record reads Lv.0 with 0.
        EXPECT_EQ(part(inspire, "effect")->title(), "Lv." + std::to_string(l) + ":" + format(text("FINAL_BOSS_TIPS6"), l * 10));
        EXPECT_EQ(part(inspire, "now_gold")->title(), std::to_string(c.gold));
        clearSent();
        // Tips of earlier cases may still be standing, so the counts before the press are the base
        // for the comparison after it.
        const size_t tips = tagTips().size(), capTips = c.tip.empty() ? 0 : tipCount(c.tip);
        press(part(inspire, "update_btn"));
        EXPECT_EQ(sentCount(opCodes::C2G_ZHENXING_INSPIRE), c.buys ? 1 : 0);
        if (!c.tip.empty()) {
            EXPECT_EQ(tipCount(c.tip), capTips + 1);
        } else {
            EXPECT_EQ(tagTips().size(), tips);
        }
        // A dialog that was never created gives no control and counts as not shown.
        EXPECT_EQ(control("ConfirmFrame/wnd") && control("ConfirmFrame/wnd")->isShown(), c.topUp);
        // The top-up dialog is declined here so that it is not still open when the next case
        // checks for it.
        if (c.topUp) answerDialog(false);
        inspire->hideWnd();
    }
}

TEST_F(CampWarFrameTest, TheHistoryJoinsTheNonEmptyNamesAndColoursTheWinner) {
    const struct {
        const char* what;
        int winSide;
        const char *r1, *r2, *r3;
        // The expected tail of the line: a space before each name and the separator between names
        // that are present. An empty name takes its separator with it, so Ann, empty and Cid give
        // two names with one separator.
        std::string names;
    } cases[] = {
        {"three names", CampWarSide::MONV, "Ann", "Bob", "Cid", " Ann" + text("DOUHAO") + " Bob" + text("DOUHAO") + " Cid"},
        {"the first alone", CampWarSide::NVWANG, "Ann", "", "", " Ann"},
        {"the second empty", CampWarSide::NVWANG, "Ann", "", "Cid", " Ann" + text("DOUHAO") + " Cid"},
        {"neither camp", 7, "a<b>#br", "", "", " a<b>#br"},
    };
    Value history = Value::table();
    for (const auto& c : cases)
        history.push(Value::record({{"time", 1766430000}, {"winSide", c.winSide}, {"rank1", c.r1}, {"rank2", c.r2}, {"rank3", c.r3}}));
    // The history event itself opens the window, with no call to show it.
    deliverServerEvent(EventDefine::CAMPWAR_HISTORY, Value::record({{"history", history}}));
    auto* list = window<CampWarHistoryFrame>("CampWarHistoryFrame");
    ASSERT_TRUE(list->isVisible());
    // The expected date goes through the same local time conversion as the game, so the test does
    // not depend on the time zone it runs in.
    const LocalDate d = localDateOf(1766430000).value();
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = rich(list, "history_list_item" + std::to_string(++k) + "_text");
        const std::string date = std::to_string(d.year) + "年" + two(d.month) + "月" + two(d.day) + "日";
        EXPECT_EQ(line.find(date), 0u) << line;
        // Only MONV is expected to read as 魔女阵营. NVWANG and the unknown side 7 both read as 女王阵营.
        EXPECT_NE(line.find(c.winSide == CampWarSide::MONV ? "魔女阵营" : "女王阵营"), std::string::npos) << line;
        // The names close the line, so its tail is compared at the length of the expected names; a
        // stray separator at the end would show up here.
        EXPECT_EQ(line.substr(line.size() - c.names.size()), c.names) << line;
    }
    deliverServerEvent(EventDefine::CAMPWAR_HISTORY, Value::record({{"history", Value::table()}}));
    EXPECT_FALSE(part(list, "history_list_item1_text")->isShown()) << "an empty history shows no row";
}

TEST_F(CampWarFrameTest, AMalformedRecordIsDroppedWholeAndChangesNothing) {
    const Value good = Value::list({kill("Ann", "Bob", 1, 0)});
    // The starting state is one kept kill and no detail, so a refused record that still got
    // through would show as another length or as a myInfo.
    deliverServerEvent(EventDefine::CAMPWAR_DETAIL, Value::record({{"records", good}}));
    const struct {
        const char* what;
        const char* event;
        Value record;
    } cases[] = {
        {"a name that is no text", EventDefine::CAMPWAR_DETAIL,
         Value::record({{"records", Value::list({kill("Ann", "Bob", 1, 0), Value::record({{"winName", 7}})})}})},
        {"a side that is no number", EventDefine::CAMPWAR_DETAIL,
         Value::record({{"detail", Value::record({{"myInfo", Value::record({{"mySide", "left"}})}})}})},
        {"points below 0", EventDefine::CAMPWAR_POINT, Value::record({{"point", -5}})},
        {"an unknown tournament", EventDefine::WARFARE_POINT, Value::record({{"kind", "Chess"}, {"point", 5}})},
    };
    // A known value other than 0 makes a change by either of the point events visible.
    war()->setCampWarPoint(40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusal is logged with the name of the event, and the expected line is announced
        // before the delivery that writes it.
        expectErrorLine(std::string(c.event) + " record refused");
        deliverServerEvent(c.event, c.record);
        // Records, detail and points are checked after each case, whichever of them the refused
        // record was aimed at.
        EXPECT_EQ(war()->getRecordList().len(), 1u);
        EXPECT_TRUE(war()->getDetail().get("myInfo").isNil());
        EXPECT_EQ(war()->getCampWarPoint(), 40);
    }
}

}  // namespace
}  // namespace rpg::test

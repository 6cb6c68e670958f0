/*
 * Drives the activity list window with a set server clock, hand-made server answers and simulated
 * taps, then checks row order, badges, time colours and the messages sent. Showing the list fills
 * its rows and asks the server about the current tab's ids; a later state answer marks rows as
 * running and moves them to the front. The helpers at the top count positions from 1, as the
 * window does, and read controls by row and part. Several tests clear the sent messages between
 * steps, so that a question from an earlier show cannot satisfy a later check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ActivityMessages.h"
#include "game/ui/Activity/ActivityHubFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

namespace S = activity_schedule;
namespace I = OrdinaryActivityIndex;

class OrdinaryActivityFrameTest : public ActivityHubTest {
protected:
    // The clock must be set before the show, because the show already sorts the rows and sends the
    // question. Six frames of 50 ms then give the opening animation 300 ms.
    void open(int64_t time) {
        setServerTime(time);
        list()->showWnd();
        frames(6, 50);  // the grow out of the menu button
    }
    // Only the running ids get an entry; the others are absent rather than false, so answer({})
    // delivers an empty table.
    void answer(std::initializer_list<int> openIds) {
        Value flags = Value::table();
        for (int id : openIds) flags.set(static_cast<int64_t>(id), true);
        deliverServerEvent(EventDefine::ACTIVITY_STATE_LIST, Value::record({{"stateList", flags}}));
    }
    // Gives null when there is no row at this position. title() dereferences the result unchecked,
    // so call it only for rows known to exist.
    ui::Control* rowPart(int position, const char* part) {
        ui::Control* row = list()->rowWindow(position);
        return row ? list()->mElemList[OrdinaryActivityFrame::rowPart(row, part)] : nullptr;
    }
    // A missing part and a hidden one both count as not shown.
    bool shown(int position, const char* part) {
        ui::Control* c = rowPart(position, part);
        return c && c->isVisible();
    }
    std::string title(int position) { return rowPart(position, "title")->title(); }
    // A hidden badge reads as an empty string, so text left in an invisible control cannot pass
    // for a live badge.
    std::string badge(int position) { return shown(position, "badge") ? rowPart(position, "badge")->title() : ""; }
    // The dot is a child of the row's button, so a row without a button has none. A child already
    // released does not count either.
    bool redDot(int position) {
        ui::Control* button = rowPart(position, "btn");
        ui::Control* dot = button ? button->findChild("btnTips") : nullptr;
        return dot && dot->isVisible() && !dot->isReleased();
    }
    // Reads the text really on screen, with the colour tokens stripped; empty when the part is not
    // a rich text control.
    std::string timeLine(int position) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(rowPart(position, "time"));
        return rich ? rich->plainText() : "";
    }
    // The time line as its tokens stand, for the colours.
    std::string timeTokens(int position) {
        // Formats the line anew from the current activity list instead of reading the control.
        // Position 1 is rows[0], and at() throws for a position past the end.
        const S::TabList tab = list()->getActivityList();
        return activityTimeLine(tab.rows.at(static_cast<size_t>(position - 1)), tab.soonest);
    }
    // The sent list is indexed from 1. Its order is kept, so comparing the vectors checks the
    // order of the ids as well as their presence.
    std::vector<int32_t> lastIds() {
        const Value sent = lastSent(opCodes::C2G_ACTIVITY_TIME_INFO);
        std::vector<int32_t> ids;
        for (int64_t i = 1; i <= static_cast<int64_t>(sent.get("actIndexList").len()); ++i)
            ids.push_back(static_cast<int32_t>(sent.get("actIndexList").get(i).toInteger()));
        return ids;
    }
};

TEST_F(OrdinaryActivityFrameTest, At1210TheRunningRowsComeFirstOnceTheServerAnswers) {
    open(weekTime(kMonday, 12, 10));
    EXPECT_EQ(lastIds(), (std::vector<int32_t>{I::BAOXIANG, I::QIANGDA, I::LINGTILI, I::ZHONGJIMOLONG, I::SHENDIAN,
                                               I::DATI, I::DAOZEI}));
    // The rows stand from the show on, before the answer: the soonest to start and the later ones
    // each with their badge.
    int soonest = 0, later = 0;
    // Seven rows for the seven ids asked.
    for (int k = 1; k <= 7; ++k) {
        ASSERT_NE(list()->rowWindow(k), nullptr) << k;
        EXPECT_FALSE(title(k).empty()) << k;
        EXPECT_NE(badge(k), text("ZHENGZAIJINXING")) << k << ": no running row before the answer";
        EXPECT_FALSE(shown(k, "highlight")) << k;
        if (badge(k) == text("JIJIANGKAISHI")) {
            ++soonest;
            EXPECT_EQ(rowPart(k, "badge")->image(), "rchd_jiJiangJinXing") << k;
        }
        if (badge(k) == text("SEVEN_DAY_FAST_JUMP_TIPS2")) {
            ++later;
            EXPECT_EQ(rowPart(k, "badge")->image(), "rchd_weiJinXing") << k;
        }
    }
    // The exact split between the two badges is left open; the test needs at least one row of
    // each.
    EXPECT_GT(soonest, 0);
    EXPECT_GT(later, 0);

    // At 12:10 this row's 12:00-12:30 slot has begun, yet no row counted as running before. The
    // clock alone is not enough: the server's flag makes the difference.
    answer({I::ZHONGJIMOLONG});
    EXPECT_EQ(title(1), text("FINAL_DRAGON"));
    EXPECT_EQ(badge(1), text("ZHENGZAIJINXING"));
    EXPECT_EQ(rowPart(1, "badge")->image(), "rchd_jinXingZhong");
    EXPECT_TRUE(shown(1, "highlight"));
    EXPECT_TRUE(redDot(1));
    EXPECT_TRUE(shown(1, "go"));
    EXPECT_FALSE(shown(1, "look"));
    EXPECT_FALSE(shown(2, "highlight")) << "only the running row is lit";
    // The tokens prove the lime colour of a running slot, while the plain text below proves what
    // the control itself displays.
    EXPECT_NE(timeTokens(1).find("#lime 12:00-12:30#rf"), std::string::npos) << timeTokens(1);
    EXPECT_EQ(timeLine(1), text("ACTIVITY_TIME") + " 12:00-12:30");
    snapshotIfRequested("OrdinaryActivityFrame_daily_1210", list()->getRootFrame());

    // With two rows running, LINGTILI's 11:00-13:00 row goes ahead of the 12:00-12:30 one, which
    // drops to second place and keeps its red dot.
    answer({I::ZHONGJIMOLONG, I::LINGTILI});
    EXPECT_EQ(title(1), text("FENGSHENGZHENGCAN"));
    EXPECT_EQ(badge(1), text("ZHENGZAIJINXING"));
    EXPECT_TRUE(shown(1, "highlight"));
    EXPECT_FALSE(redDot(1)) << "a text row has no button";
    EXPECT_TRUE(shown(1, "introduction"));
    EXPECT_NE(timeTokens(1).find("#lime 11:00-13:00#rf"), std::string::npos) << timeTokens(1);
    EXPECT_EQ(title(2), text("FINAL_DRAGON"));
    EXPECT_TRUE(redDot(2));
    EXPECT_FALSE(redDot(1));
}

// Ids asked and rows shown need not match in number: nine are asked, five rows appear.
TEST_F(OrdinaryActivityFrameTest, TheWeeklyTabAsksNineIdsAndShowsFiveRows) {
    open(weekTime(kMonday, 12, 0));
    // Drops the daily question sent by the show, so the ids read next can only come from the tap.
    clearSent();
    ASSERT_TRUE(tap("OrdinaryActivityFrame/checkBox2").ok);
    EXPECT_EQ(lastIds(), (std::vector<int32_t>{I::DOUJI, I::HDSHUANGBEI, I::MODAOJILV, I::FAZHENJILV, I::ZHENYING,
                                               I::JUNCHUANZHAN, I::MOWUGONGCHENG, I::PUZZLEPALACE, I::DEADFIELD}));
    EXPECT_EQ(title(1), text("HUNDUNSHUANGBEI")) << "the tap repaints before any answer";
    answer({});
    EXPECT_NE(list()->rowWindow(5), nullptr);
    // The daily tab had seven rows before, so a sixth may still exist here; absent or hidden are
    // both accepted.
    EXPECT_FALSE(list()->rowWindow(6) && list()->rowWindow(6)->isVisible());
    EXPECT_EQ(title(5), text("ABSOZONE_TITLE")) << "the abso zone's row last, by its index";
    EXPECT_EQ(title(1), text("HUNDUNSHUANGBEI"));
    EXPECT_EQ(badge(1), text("JIJIANGKAISHI"));
    // On Monday the next slot is Tuesday 19:00-20:00, so both that day and the hours are yellow.
    const std::string yellowTuesday = "#yellow " + text("ZHOUER") + "#rf";
    EXPECT_NE(timeTokens(1).find(yellowTuesday), std::string::npos) << timeTokens(1);
    EXPECT_NE(timeTokens(1).find("#yellow 19:00-20:00#rf"), std::string::npos) << timeTokens(1);
    // The other days stand between two #rf tokens, which means they carry no colour of their own.
    for (const char* later : {"ZHOUSI", "ZHOULIU", "ZHOURI"})
        EXPECT_NE(timeTokens(1).find("#rf" + text(later) + "#rf"), std::string::npos) << later << timeTokens(1);
    const char* others[] = {"WARFARE_TITLE", "MAGIC_STONE_RATE_UP", "FA_ZHEN_RATE_UP"};
    // Row k is compared with others[k - 2]: row 2 with the first title, row 4 with the third.
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(title(k), text(others[k - 2]));
        EXPECT_EQ(badge(k), text("SEVEN_DAY_FAST_JUMP_TIPS2"));
        EXPECT_EQ(timeTokens(k).find("#yellow"), std::string::npos) << timeTokens(k);
    }
    snapshotIfRequested("OrdinaryActivityFrame_weekly_monday", list()->getRootFrame());

    // Tapping the current tab sends nothing.
    clearSent();
    ASSERT_TRUE(tap("OrdinaryActivityFrame/checkBox2").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_TIME_INFO), 0);
}

TEST_F(OrdinaryActivityFrameTest, AWeeklyRowRunningOnSundayShowsSundayInLimeAfterGreyDays) {
    // Set before the show, so the window opens straight on the weekly tab without a tap.
    list()->curIndex = S::kWeeklyTab;
    open(weekTime(kSunday, 19, 20));
    answer({I::HDSHUANGBEI});
    EXPECT_EQ(title(1), text("HUNDUNSHUANGBEI"));
    EXPECT_EQ(badge(1), text("ZHENGZAIJINXING"));
    const std::string line = timeTokens(1);
    EXPECT_NE(line.find("#lime " + text("ZHOURI") + "#rf"), std::string::npos) << line;
    // Days of this week already over turn grey, while 19:20 on Sunday falls inside the 19:00-20:00
    // slot and makes Sunday lime.
    for (const char* earlier : {"ZHOUER", "ZHOUSI", "ZHOULIU"})
        EXPECT_NE(line.find("#lightslategray_b " + text(earlier) + "#rf"), std::string::npos) << earlier << line;
    // The running day keeps its place at the end of the line; only its colour changes.
    EXPECT_LT(line.find(text("ZHOULIU")), line.find(text("ZHOURI")));
}

TEST_F(OrdinaryActivityFrameTest, AListLeftOpenAcrossASlotStartMovesOnlyItsClock) {
    open(weekTime(kMonday, 11, 59, 50));
    answer({});
    const std::string first = title(1), firstBadge = badge(1);
    const std::string clock = control("OrdinaryActivityFrame/serverTime")->title();
    EXPECT_EQ(clock, text("ACTIVITY_FUWUQISHIJIAN") + " 11:59:50");
    // Twenty frames of 1000 ms take the clock from 11:59:50 to 12:00:10, past the noon start.
    frames(20, 1000);
    EXPECT_EQ(control("OrdinaryActivityFrame/serverTime")->title(), text("ACTIVITY_FUWUQISHIJIAN") + " 12:00:10");
    EXPECT_EQ(title(1), first);
    EXPECT_EQ(badge(1), firstBadge);
    // The one message is from the show; passing the slot start neither asks again nor sorts the
    // rows anew.
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_TIME_INFO), 1);
}

TEST_F(OrdinaryActivityFrameTest, TheBossRowOpensTheHostAndReturnComesBackOnTheSameTab) {
    open(weekTime(kMonday, 11, 50));
    answer({});
    int boss = 0;
    // The row is looked up by title first, then its place is pinned, so a change in sorting fails
    // at the assertion and not at a tap on the wrong row.
    for (int k = 1; k <= 7; ++k)
        if (title(k) == text("FINAL_DRAGON")) boss = k;
    ASSERT_EQ(boss, 2) << "after QIANGDA, which waits for 12:00 as well";
    // A part's control name is the row's own name plus a suffix, here _btn.
    const std::string button = list()->rowWindow(boss)->name() + "_btn";
    ASSERT_TRUE(tap("OrdinaryActivityFrame/" + button).ok);
    frames(5, 50);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(host()->isVisible());
    EXPECT_EQ(host()->wndIndex, "FinalBossWindow");
    EXPECT_EQ(control("ActivityFrame/title_label")->title(), text("FINAL_DRAGON"));

    // Leaves only the question caused by coming back to be counted below.
    clearSent();
    ASSERT_TRUE(tap("ActivityFrame/return").ok);
    frames(6, 50);
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->curIndex, S::kDailyTab);
    EXPECT_EQ(sentCount(opCodes::C2G_ACTIVITY_TIME_INFO), 1) << "a fresh question at the show";
    for (int k = 1; k <= 7; ++k) EXPECT_NE(badge(k), text("ZHENGZAIJINXING")) << "the flags were emptied at the hide";

    // The weekly tab stays chosen across a close.
    ASSERT_TRUE(tap("OrdinaryActivityFrame/checkBox2").ok);
    auto closing = tap("OrdinaryActivityFrame/return");
    ASSERT_TRUE(closing.ok) << closing.reason;
    frames(10, 50);
    EXPECT_FALSE(list()->isVisible());
    clearSent();
    open(weekTime(kMonday, 9, 5));
    EXPECT_EQ(list()->curIndex, S::kWeeklyTab);
    // Nine ids belong to the weekly tab and seven to the daily one, so the count shows that the
    // kept tab also decides what is asked.
    EXPECT_EQ(lastIds().size(), 9u);
}

TEST_F(OrdinaryActivityFrameTest, ARowWithoutAnOpenerIgnoresTaps) {
    open(weekTime(kMonday, 9, 0));
    // Calls the handler directly with the root frame as the clicked window, which is no row's
    // button; neither window may change.
    list()->onClickPage(Value::record({{"window", Value(static_cast<Object*>(list()->getRootFrame()))}}));
    EXPECT_FALSE(host()->isVisible());
    EXPECT_TRUE(list()->isVisible());
}

TEST_F(OrdinaryActivityFrameTest, TheAbsoZoneRowOpensItsLobbyByName) {
    list()->curIndex = S::kWeeklyTab;
    // The day before kSunday, at 18:40.
    open(weekTime(kSunday - 1, 18, 40));
    answer({I::DEADFIELD});
    int row = 0;
    // Visibility is checked before the title, since title() needs an existing row and a hidden one
    // may hold old text. The loop ends at the first match, and row stays 0 if there is none.
    for (int k = 1; k <= 9 && !row; ++k)
        if (list()->rowWindow(k) && list()->rowWindow(k)->isVisible() && title(k) == text("ABSOZONE_TITLE")) row = k;
    ASSERT_NE(row, 0);
    EXPECT_EQ(badge(row), text("ZHENGZAIJINXING"));
    ASSERT_TRUE(ui::testing::tap(rowPart(row, "btn")).ok);
    // The lobby is fetched by its window name, and must be both created and visible after the tap.
    BaseWnd* lobby = wm().getWindow("AbsoZoneFrame");
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_FALSE(list()->isVisible()) << "the modal list would cover the lobby";
    EXPECT_TRUE(tap("AbsoZoneFrame/tips_bg").ok) << "a finger reaches the lobby";
}

}  // namespace
}  // namespace rpg::test

/*
 * Checks the hub's two daily top-up panels, one counting days from the role's creation and one
 * from the start of a period sent by the server. In both, the day number turns at local midnight
 * and drives the status line and the highlighted row, so a test sets the clock before the opening
 * or the answer that draws the panel. Parts are read by names built from the panel's key.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "engine/ui/RichText.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/Item.h"
#include "game/logic/GameLogic.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Activity/Recharge/DailyTopUpWindows.h"
#include "game/ui/Activity/Recharge/PromotionFixture.h"

namespace rpg::test {
namespace {

// 2027-01-01 00:00:00 UTC.
constexpr int64_t kJanFirst = 1'798'761'600;

class DailyTopUpPanelsTest : public PromotionFixture {
protected:
    // Builds a row's part name: key "dailyRecharge", 3 and "day" give
    // "dailyRecharge_list_item3_day".
    static std::string row(const char* key, int k, const std::string& name) {
        return std::string(key) + "_list_item" + std::to_string(k) + "_" + name;
    }
    // The rows whose current-day highlight shows, by number.
    std::vector<int> highlighted(const char* key, int rows) {
        std::vector<int> out;
        for (int k = 1; k <= rows; ++k)
            if (partShown(row(key, k, "cur"))) out.push_back(k);
        return out;
    }
    std::string status(int64_t day, const char* state) {
        return format(Localize_cns("ACTIVITY_TIME_FROM_NOW"), day, Localize_cns(state));
    }
    // The limited-time daily top-up as the server's answer brings it: three days from `start`.
    void giveDailyPrice(int64_t start, const Value& record) {
        // Entry k of the list fills row k: row 1 gets two prizes, rows 2 and 3 one each.
        Value data = Value::list({Value::record({{"paypoint", 60}, {"prize", pairs({{40024, 2}, {40026, 1}})}}),
                                  Value::record({{"paypoint", 300}, {"prize", pairs({{40027, 2}})}}),
                                  Value::record({{"paypoint", 680}, {"prize", pairs({{7001, 1}})}})});
        deliverServerEvent(EventDefine::DAILY_PRICE_LIMIT_TIME,
                           Value::record({{"dailyPriceList", Value::record({{"stime", start}, {"etime", start + 3 * kDay}, {"data", data}})},
                                          {"dailyPriceRecord", record}}));
    }
};

TEST_F(DailyTopUpPanelsTest, ANewRolesDaysCountFromTheMidnightOfItsCreation) {
    announce({"dailyRecharge"});
    struct Case {
        const char* what;
        int64_t created;
        int64_t now;
        int64_t day;
        int endDay;
    };
    // The day is the number of local midnights since the creation's own midnight, plus one. Made
    // on 31 December at 23:59 and seen a minute later, the role is on day 2 and the end is seven
    // days on, 7 January. Made at noon on the 1st and seen an hour later, it is on day 1, ending
    // on the 8th.
    for (const Case& c : {Case{"made at 23:59, a minute later", kJanFirst - 60, kJanFirst, 2, 7},
                          Case{"made on the 1st, at noon", kJanFirst + kDay / 2, kJanFirst + kDay / 2 + 3600, 1, 8},
                          Case{"the eighth day", kJanFirst, kJanFirst + 7 * kDay, 8, 8}}) {
        SCOPED_TRACE(c.what);
        RoleSystem::getInstance()->setRoleCreateTime(c.created);
        setServerTime(c.now);
        openHub();
        EXPECT_EQ(title("dailyRecharge_tips"), Localize_cns("ALL_ACTIVITY_CONTENT2"));
        const auto end = localDateOf(localMidnight(c.created) + 7 * kDay);
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->day, c.endDay);
        EXPECT_EQ(title("dailyRecharge_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT3"), end->year, end->month, end->day));
        EXPECT_EQ(title("dailyRecharge_tips_statue"), status(c.day, "WEILINGQU"));
        // The list has seven rows, so day 8 still has a status line but no row to light.
        const std::vector<int> expected = c.day <= 7 ? std::vector<int>{static_cast<int>(c.day)} : std::vector<int>{};
        EXPECT_EQ(highlighted("dailyRecharge", 7), expected) << "the highlight follows the status's day";
        hub()->hideWnd();
    }

    // Day 3's rewards: three of them, "x" and the count; today's gift received once the record holds anything.
    RoleSystem::getInstance()->setRoleCreateTime(kJanFirst);
    // The role is on day 2 now, while rows 1 and 3 are read: rewards are drawn for days other than
    // the current one as well.
    setServerTime(kJanFirst + kDay);
    openHub();
    EXPECT_EQ(title(row("dailyRecharge", 3, "day")), format(Localize_cns("BLEEDING_DAY"), 3));
    EXPECT_EQ(title(row("dailyRecharge", 3, "slot1_count")), "x3");
    EXPECT_TRUE(partShown(row("dailyRecharge", 3, "slot3_icon")));
    EXPECT_EQ(image(row("dailyRecharge", 1, "slot3_icon")), "") << "day 1 has two rewards";
    EXPECT_EQ(image(row("dailyRecharge", 1, "slot3_frame")), "kuang_1");
    record(opSaveRecordKey::dailyRecharge, 0);
    EXPECT_EQ(title("dailyRecharge_tips_statue"), status(2, "YILINGQU")) << "0 counts as received";
    EXPECT_TRUE(partShown("recharge_btn"));
    press("AllActivityFrame/" + row("dailyRecharge", 1, "slot1_icon"));
    EXPECT_TRUE(wm().isVisible("ItemHintFrame")) << "a day's reward opens its tips";
}

TEST_F(DailyTopUpPanelsTest, ATimeLimitedDailyTopUpTurnsItsDayAtLocalMidnight) {
    announce({"dailyRechargeLimitTime"});
    const int64_t start = kJanFirst + 20 * 3600;  // 2027-01-01 20:00
    setServerTime(start + 3 * 3600 + 59 * 60);       // 23:59
    openHub();
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE), 1);
    EXPECT_EQ(title("dailyRechargeLimitTime_tips"), Localize_cns("CHONGZHIHINI")) << "nothing drawn before the answer";
    EXPECT_EQ(title("dailyRechargeLimitTime_tips_statue"), Localize_cns("CHONGZHIHINI"));

    // The record maps a day to its state: day 2 holds 1 and day 3 holds 2. Day 1 has no entry,
    // which reads as not received.
    Value days = Value::table();
    days.set(2, 1);
    days.set(3, 2);
    const Value record = Value::record({{"data", days}});
    struct Case {
        const char* what;
        int64_t now;
        std::vector<int> lit;
        std::string statusLine;
        bool threshold;
    };
    // Days turn at midnight and not after 24 hours: the period starts at 20:00, so four hours
    // later it is day 2. A day before the start gives 0. Four hours and three days after it, the
    // clock is at 5 January 00:00, which gives day 5. Outside the three rows nothing is lit and no
    // threshold text is set.
    for (const Case& c : {Case{"23:59 of the start day", start + 3 * 3600 + 59 * 60, {1}, status(1, "WEILINGQU"), true},
                          Case{"the next midnight", start + 4 * 3600, {2}, status(2, "YILINGQU"), true},
                          Case{"a state other than 1", start + 4 * 3600 + kDay, {3}, status(3, "WEILINGQU"), true},
                          Case{"before the start", start - kDay, {}, status(0, "WEILINGQU"), false},
                          Case{"after the last day", start + 4 * 3600 + 3 * kDay, {}, status(5, "WEILINGQU"), false}}) {
        SCOPED_TRACE(c.what);
        setServerTime(c.now);
        // The answer comes after the clock is set, since the panel works out its day when it draws
        // the answer.
        giveDailyPrice(start, record);
        EXPECT_EQ(highlighted("dailyRechargeLimitTime", 3), c.lit);
        EXPECT_EQ(title("dailyRechargeLimitTime_tips_statue"), c.statusLine);
        auto* info = dynamic_cast<ui::RichDisplayer*>(part("dailyRechargeLimitTime_info"));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(!info->markup().empty(), c.threshold);
    }
    // 1 January 20:00 plus three days is 4 January 20:00; the date shown is that day, not the last
    // full day before it.
    EXPECT_EQ(title("dailyRechargeLimitTime_tips_time"), format(Localize_cns("ALL_ACTIVITY_CONTENT3"), 2027, 1, 4))
        << "the end's own day";
    EXPECT_EQ(title(row("dailyRechargeLimitTime", 1, "slot2_count")), "x1");
    EXPECT_EQ(part(row("dailyRechargeLimitTime", 1, "slot1_icon"))->image(), GetItemImageNameByEntryId(40024).image)
        << "a prize pair is the entry, then the count";

    // Without the day record the rows come, the status keeps its text and no threshold shows.
    hub()->hideWnd();
    openHub();
    giveDailyPrice(start, Value());
    // The text is the one left by the last case, day 5, because the panel keeps its controls over
    // a hide and a show.
    EXPECT_EQ(title("dailyRechargeLimitTime_tips_statue"), status(5, "WEILINGQU"));
    EXPECT_TRUE(partShown(row("dailyRechargeLimitTime", 3, "day")));

    // Hidden, the panel does not listen.
    hub()->hideWnd();
    giveDailyPrice(start, record);
    EXPECT_EQ(title("dailyRechargeLimitTime_tips_statue"), status(5, "WEILINGQU"));
}

}  // namespace
}  // namespace rpg::test

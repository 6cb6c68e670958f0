/*
 * Checks the daily top-up window in its two modes: the first week of a new role, and a
 * limited-time activity sent by the server. The first mode counts days from the role's creation
 * time and the server clock, so the tests set these before a show. The second takes its rows, end
 * date and record from a delivered event, which also repaints a window already on screen. Expected
 * lines are built from the localized formats, with the day number and the received state filled
 * in.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Pay/PayAWeekFrame.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// 2027-01-15 00:00:00 at UTC+8, the local midnight of the fixture's day.
constexpr int64_t kMidnight = 1'800'000'000 - 16 * 3600;

class PayAWeekFrameTest : public TopUpActivityFixture {
protected:
    PayAWeekFrame* week() { return window<PayAWeekFrame>("PayAWeekFrame"); }
    // Gives a marker text, not an empty one, for a control that is absent or not rich text, so a
    // check for an empty text cannot pass by accident.
    std::string text(const char* name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(std::string("PayAWeekFrame/") + name));
        return box ? box->plainText() : "<none>";
    }
    std::string endLabel() { return control("PayAWeekFrame/payAWeek_end")->title(); }
    std::string slot(int k, int i, const char* part) {
        return "PayAWeekFrame/" + PayAWeekFrame::rowName(k) + "_slot" + std::to_string(i) + "_" + part;
    }
    std::string stateLine(int64_t day, bool received) {
        return format(Localize_cns("ACTIVITY_TIME_FROM_NOW"), day, Localize_cns(received ? "YILINGQU" : "WEILINGQU"));
    }
    // The limited-time activity as the server's answer brings it.
    void limited(const Value& list, const Value& record) {
        // A nil record is left out of the body altogether, which stands for an activity without a
        // record.
        Value body = Value::record({{"dailyPriceList", list}});
        if (!record.isNil()) body.set("dailyPriceRecord", record);
        deliverServerEvent(EventDefine::DAILY_PRICE_LIMIT_TIME, body);
    }
    static Value day(int64_t paypoint, const Value& prize) { return Value::record({{"paypoint", paypoint}, {"prize", prize}}); }
};

TEST_F(PayAWeekFrameTest, TheFirstWeekCountsDaysFromTheLocalMidnightOfTheRolesCreation) {
    // The day is the number of local midnights passed since creation, plus one. Made at 23:59 and
    // read at 00:00 gives 1 + 1 = 2; made at midnight and read seven days and five seconds later
    // gives 7 + 1 = 8.
    struct Case {
        const char* what;
        int64_t created, now, day;
    };
    // Made at 23:59 the day before: a minute later it is day 2.
    for (const Case& c : {Case{"a minute after 23:59", kMidnight - 60, kMidnight, 2},
                          Case{"the creation day", kMidnight + 3600, kMidnight + 7200, 1},
                          Case{"the eighth day", kMidnight, kMidnight + 7 * kDay + 5, 8}}) {
        RoleSystem::getInstance()->setRoleCreateTime(c.created);
        setServerTime(c.now);
        week()->showWithCreateRole();
        frames(12, 20);
        EXPECT_NE(text("payAWeek_info").find(stateLine(c.day, false)), std::string::npos) << c.what << ": " << text("payAWeek_info");
        EXPECT_EQ(week()->rows, 7) << c.what << ": every configured row";
        // Hidden each time, since showing a shown window reads nothing anew and the next case
        // would see the old day.
        week()->hideWnd();
    }
    // The period of the role made at 23:59 ends at the local midnight seven days after its day began.
    RoleSystem::getInstance()->setRoleCreateTime(kMidnight - 60);
    week()->showWithCreateRole();
    // The role's day began at midnight on 14 January, and seven days on is 21 January, the day
    // checked below.
    const auto end = localDateOf(kMidnight - kDay + 7 * kDay);
    EXPECT_EQ(endLabel(), format(Localize_cns("ACTIVITY_FINISH_TIME2"), end->year, end->month, end->day));
    EXPECT_EQ(end->day, 21);
    EXPECT_EQ(control("PayAWeekFrame/title")->title(), Localize_cns("BLEEDING_IN_A_WEEK"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE), 0);
    EXPECT_EQ(control(slot(1, 1, "icon"))->image(), "item_40024");
    EXPECT_EQ(control(slot(1, 1, "count"))->title(), "x2");
    EXPECT_EQ(control(slot(1, 1, "frame"))->image(), EquipQualityImage(101));
    EXPECT_EQ(control(slot(1, 3, "frame"))->image(), "") << "a day with two rewards";
    frames(12, 20);
    snapshotIfRequested("PayAWeekFrame");

    // Today's top-up made: the hero update repaints the line (day 9 of the role made the day before).
    record(opSaveRecordKey::dailyRecharge, 1);
    // The clock still stands at the eighth-day case, eight midnights after 14 January, hence day 8
    // + 1 = 9.
    EXPECT_NE(text("payAWeek_info").find(stateLine(9, true)), std::string::npos) << text("payAWeek_info");
}

TEST_F(PayAWeekFrameTest, TheLimitedTimeModeReadsTheActivityAndItsRecordOfToday) {
    // The activity starts ten minutes into the day before, so the fixture's day counts as its day
    // 2.
    const Value list = Value::record(
        {{"stime", kMidnight - kDay + 600},
         {"etime", kMidnight + 5 * kDay},
         {"data", Value::list({day(60, Value::list({Value::list({40024, 2})})),
                               day(300, Value::list({Value::list({40026, 1}), Value::list({40027}), Value::list({7001, 4})}))})}});
    limited(list, Value());
    week()->showWithLimitTime();
    frames(12, 20);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE), 1);
    EXPECT_EQ(control("PayAWeekFrame/title")->title(), Localize_cns("DAILY_RECHAGE_LIMIT_TIME_TITLE"));
    EXPECT_EQ(week()->rows, 2) << "every row, with no record";
    EXPECT_EQ(text("payAWeek_info"), "");
    EXPECT_EQ(text("payAWeek_limit"), "");
    const auto end = localDateOf(kMidnight + 5 * kDay);
    EXPECT_EQ(endLabel(), format(Localize_cns("ACTIVITY_FINISH_TIME2"), end->year, end->month, end->day));
    // Day 2: a reward without a count leaves its slot empty.
    EXPECT_EQ(control(slot(2, 1, "count"))->title(), "x1");
    EXPECT_EQ(control(slot(2, 1, "icon"))->image(), "item_40026");
    // Slots are not closed up: 40027 without a count leaves slot 2 empty, and 7001 still stands in
    // slot 3.
    EXPECT_EQ(control(slot(2, 2, "icon"))->image(), "");
    EXPECT_EQ(control(slot(2, 2, "count"))->title(), "");
    EXPECT_EQ(control(slot(2, 3, "count"))->title(), "x4");

    // The record of today (day 2): only 1 counts as received.
    struct Case {
        Value state;
        bool received;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{Value(), false}}) {
        Value days = Value::table();
        days.set(2, c.state);
        // Day 1 is received in every case, so a window reading the wrong day would fail for the
        // states 0, 2 and nil.
        days.set(1, 1);
        limited(list, Value::record({{"data", days}}));
        EXPECT_NE(text("payAWeek_info").find(stateLine(2, c.received)), std::string::npos) << c.state.toString();
        EXPECT_EQ(text("payAWeek_limit"), format(Localize_cns("ACTIVITY_DAILY_RECHAGE_LIMIT_INFO"), 300));
    }
    // Without a record again, both texts are emptied.
    limited(list, Value());
    EXPECT_EQ(text("payAWeek_info"), "");
    EXPECT_EQ(text("payAWeek_limit"), "");
}

TEST_F(PayAWeekFrameTest, ShowingAShownWindowInTheOtherModeOnlySwitchesTheMode) {
    week()->showWithCreateRole();
    frames(12, 20);
    week()->showWithLimitTime();
    // The mode changes at once, but no query goes out and the title still belongs to the first
    // week until a hero update refreshes the window.
    EXPECT_EQ(week()->type, DAILY_PAY_LIMIT_TIME);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_EVERY_DAY_PRICE), 0) << "showing a shown window does nothing";
    EXPECT_EQ(control("PayAWeekFrame/title")->title(), Localize_cns("BLEEDING_IN_A_WEEK"));
    setUpHero(Value::record({{"level", 31}}));
    EXPECT_EQ(control("PayAWeekFrame/title")->title(), Localize_cns("DAILY_RECHAGE_LIMIT_TIME_TITLE")) << "at the next refresh";
    EXPECT_EQ(week()->rows, 0) << "no activity known";

    step("PayAWeekFrame/return");
    EXPECT_FALSE(week()->isVisible());
    week()->updateDailyPriceRecord();
    // A hidden window holds no hero-update handler, and calling its record update after the hide
    // must not bring one back.
    EXPECT_EQ(registrationsOf(week()).count(EventDefine::HERO_INFO_UPDATE), 0u);
}

}  // namespace
}  // namespace rpg::test

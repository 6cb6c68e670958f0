// The moon festival and national day popups, shown and refreshed by the game-logic layer's setInfo.
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/Recharge/FestivalFrames.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Pay/PayFixture.h"
#include "support/ScopedTimeZone.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Both popups are opened by the event that carries their data, so no test opens one by hand; a
// second event while one is up refreshes it.
class FestivalFramesTest : public PayFixture {
protected:
    static Value cake(int64_t index, int64_t entry, int64_t count) {
        return Value::record({{"index", index}, {"entry", entry}, {"count", count}});
    }
    // The layer's answer with the festival's data.
    void moonInfo(const Value& records, int64_t all, int64_t mine, int64_t cap) {
        deliverServerEvent(EventDefine::FESTIVAL_MIDAUTUMN_INFO,
                           Value::record({{"info", records}, {"allCount", all}, {"myCount", mine}, {"maxCount", cap}}));
        frames(12, 20);
    }
    // Runs no frames itself, so a test can read the texts straight after a refresh or count the
    // clock from a known second.
    void nationalInfo(int64_t start, int64_t end, int64_t online, int64_t claimed, int64_t kills) {
        deliverServerEvent(EventDefine::FESTIVAL_NATIONALDAY_INFO,
                           Value::record({{"startTime", start}, {"endTime", end}, {"onLineTime", online},
                                          {"receiveOnLineAward", claimed}, {"killCount", kills}, {"receiveKillCount", 0}}));
    }
    MidAutumnFestivalFrame* moon() { return window<MidAutumnFestivalFrame>("MidAutumnFestivalFrame"); }
    NationalDayFrame* national() { return window<NationalDayFrame>("NationalDayFrame"); }
    // Returns the text without its markup. A control that is missing or no rich text gives a
    // telling string, so the comparison fails and nothing is dereferenced.
    static std::string text(BaseWnd* w, const std::string& name) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(w->mElemList[name]);
        return box ? box->plainText() : "<no rich text " + name + ">";
    }
    static std::string online(const char* h, const char* m, const char* s) {
        return format(Localize_cns("LEI_JI_ZAI_XIAN"), format(Localize_cns("ONLINE_TIME"), h, m, s));
    }
    // The zone lasts as long as the fixture; the dates expected by the period test hold only in
    // UTC.
    ScopedTimeZone zone_{"UTC"};
};

TEST_F(FestivalFramesTest, SevenRecordsGiveSixButtonsInIndexOrderAndSetInfoRefreshesInPlace) {
    Value records = Value::table();
    // The records come out of order, so the buttons' order must come from the index. Index 4 has
    // entry 5001, which is no moon cake; the others alternate between 40180 and 40181, index 1
    // giving 40180 + 1 % 2 = 40181. The count equals the index, which ties each text to its
    // record.
    for (int64_t index : {7, 3, 1, 6, 2, 5, 4}) records.push(cake(index, index == 4 ? 5001 : 40180 + index % 2, index));
    moonInfo(records, 900, 2, 10);
    ASSERT_TRUE(moon()->isVisible());
    EXPECT_EQ(moon()->mRootFrame->layer(), ui::Layer::Top);
    EXPECT_EQ(text(moon(), "count"), format(Localize_cns("MOON_CAKE_COUNT"), 2, 10, 900));
    EXPECT_EQ(text(moon(), "question"), format(Localize_cns("THE_MOONCAKE_IS_HERE"), 10));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(moon()->mElemList[MidAutumnFestivalFrame::menuName(k)]->isShown()) << k;
    EXPECT_EQ(moon()->mElemList["menu_7"], nullptr);
    EXPECT_EQ(text(moon(), "menuInfo_1"), format(Localize_cns("SEND_MOONCAKE"), 1));
    EXPECT_EQ(text(moon(), "menuInfo_4"), "") << "no moon cake, no text";
    EXPECT_NE(moon()->mElemList["menuInfo_2"]->isShown(), false);
    snapshotIfRequested("MidAutumnFestivalFrame");
    dynamic_cast<ui::ScrollArea*>(moon()->mElemList["menuWnd"])->scrollTo(0, 200);  // the column scrolls
    ASSERT_TRUE(tap("MidAutumnFestivalFrame/menu_4"));
    EXPECT_EQ(lastSent(opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE)["index"].toInteger(), 4) << "still sends";

    const float x = moon()->mRootFrame->x();
    // Sent directly and not through moonInfo, whose 240 ms would hide a slide; after a single 20
    // ms frame a popup sliding in again would still be off its place.
    deliverServerEvent(EventDefine::FESTIVAL_MIDAUTUMN_INFO,
                       Value::record({{"info", Value::list({cake(1, 40181, 3)})}, {"allCount", 901}, {"myCount", 3},
                                      {"maxCount", 10}}));
    frames(1, 20);
    EXPECT_EQ(moon()->mRootFrame->x(), x) << "no slide";
    EXPECT_EQ(text(moon(), "count"), format(Localize_cns("MOON_CAKE_COUNT"), 3, 10, 901));
    EXPECT_FALSE(moon()->mElemList["menu_2"]->isShown());
}

TEST_F(FestivalFramesTest, TheConfirmationOnlyPastTheCapAndWithMoreThanTheCountHeld) {
    struct Case {
        int64_t mine;
        int64_t held;
        bool asks;
    };
    moonInfo(Value::list({cake(1, 40180, 5), cake(3, 40181, 5)}), 0, 8, 10);
    // The question needs both conditions, here with a cap of 10 and a record count of 5. 8 + 5 =
    // 13 is past the cap, but holding exactly 5 does not ask; holding 6 does. 5 + 5 = 10 only
    // reaches the cap, so even with 9 held the request goes out at once.
    for (const Case& c : {Case{8, 5, false}, Case{8, 6, true}, Case{5, 9, false}}) {
        SCOPED_TRACE(std::to_string(c.mine) + " given, " + std::to_string(c.held) + " held");
        moon()->myCount = c.mine;
        ItemSystem::getInstance()->setItemCount(40180, 0, c.held);
        clearSent();
        ASSERT_TRUE(tap("MidAutumnFestivalFrame/menu_1"));
        EXPECT_EQ(dialogShown(), c.asks);
        EXPECT_EQ(sentCount(opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE), c.asks ? 0 : 1);
        if (c.asks) {
            EXPECT_EQ(dialogText(), Localize_cns("CONFIRM_SEND_MOONCAKE"));
            EXPECT_EQ(dialog()->msgData.callbackData.userData.toString(), ConfirmFrom::SEND_MOONCAKE);
            answer(true);
            EXPECT_EQ(lastSent(opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE)["index"].toInteger(), 1);
        }
    }
    // The second button's record has index 3: no record of index 2, nothing sent.
    clearSent();
    ASSERT_TRUE(tap("MidAutumnFestivalFrame/menu_2"));
    EXPECT_EQ(sentCount(opCodes::C2G_FESTIVAL_MIDAUTUMN_EXCHANGE), 0);
}

TEST_F(FestivalFramesTest, TheOnlineClockRunsEverySecondWithoutANewSetInfo) {
    // 3599 seconds is 59:59, so the four frames of 250 ms below carry the clock over the hour to
    // 01:00:00.
    nationalInfo(1790000000, 1800000000, 3599, 0, 12);
    frames(12, 20);
    ASSERT_TRUE(national()->isVisible());
    EXPECT_TRUE(national()->mRootFrame->isModal());
    EXPECT_EQ(text(national(), "state_1"), online("00", "59", "59"));
    EXPECT_EQ(text(national(), "state_2"), format(Localize_cns("HUN_DUN_JI_SHA"), 12));
    frames(4, 250);
    EXPECT_EQ(text(national(), "state_1"), online("01", "00", "00"));
    snapshotIfRequested("NationalDayFrame");

    // 60 seconds with the claimed flag at 1 gives 00:01:00 and the received mark after it, read at
    // once without a frame.
    nationalInfo(1790000000, 1800000000, 60, 1, 12);
    EXPECT_EQ(text(national(), "state_1"), online("00", "01", "00") + Localize_cns("YI_LING_QU"));
    // A refresh must not add to the running clock; a second timer would count each second twice.
    EXPECT_EQ(timersOf(national()), 1) << "one clock";
    // The layer's call takes the values by position, in the event's order: start, end, online
    // seconds, claimed, kills, kill claim.
    national()->layerCall("setInfo", Value::list({1790000000, 1800000000, 60, 1, 12, 3}));
    EXPECT_EQ(national()->receiveKillCount, 3) << "held, shown nowhere";
    ASSERT_TRUE(tap("NationalDayFrame/return"));
    frames(12, 20);
    EXPECT_FALSE(national()->isVisible());
    EXPECT_FALSE(national()->mRootFrame->isModal()) << "a hidden popup holds no taps";
    EXPECT_EQ(timersOf(national()), 0);
}

TEST_F(FestivalFramesTest, ThePeriodShowsTheEndsOwnYearAndTheButtonsSendTheirIndex) {
    // 2026-12-30 09:00 to 2027-01-02 22:00 UTC.
    nationalInfo(1798621200, 1798927200, 0, 0, 0);
    frames(12, 20);
    // Both dates are formatted from their own time: the start as year, month and day, the end with
    // its hour, 22, as well. A period over New Year shows that the end's year is not copied from
    // the start's.
    EXPECT_EQ(text(national(), "time"),
              format(Localize_cns("NATIONAL_DAY_TIME"),
                     format(Localize_cns("NATIONAL_DAY_ACTIVITY_START"), "2026", "12", "30"),
                     format(Localize_cns("NATIONAL_DAY_ACTIVITY_END"), "2027", "01", "02", "22")));
    // Button 2 goes first and 1 second, so each check needs a new value and an old message cannot
    // pass for a new one.
    for (int k : {2, 1}) {
        ASSERT_TRUE(tap("NationalDayFrame/menu_" + std::to_string(k)));
        EXPECT_EQ(lastSent(opCodes::C2G_FESTIVAL_NATIONALDAY_EXCHANGE)["index"].toInteger(), k);
    }
    ASSERT_TRUE(tap("NationalDayFrame/ruleBtn"));
    EXPECT_TRUE(window<BossExplainFrame>("BossExplainFrame")->isVisible());
}

TEST_F(FestivalFramesTest, AMalformedFestivalRecordIsDropped) {
    // The index in the message counts from 1. The record is dropped over its count, and the popup
    // stays closed.
    expectErrorLine("FESTIVAL_MIDAUTUMN_INFO info[1].count is no number, record dropped");
    deliverServerEvent(EventDefine::FESTIVAL_MIDAUTUMN_INFO,
                       Value::record({{"info", Value::list({Value::record({{"index", 1}, {"count", "x"}})})}}));
    EXPECT_FALSE(moon()->isVisible());
}

}  // namespace
}  // namespace rpg::test

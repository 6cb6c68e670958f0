/*
 * Checks the feedback screen that lists milestones with their prizes, in a top-up mode with claim
 * buttons and a consumption mode with stamps only. Showing a mode sends its query, and the rows
 * stay empty until the server's answer brings the promotion and the player's progress. The mode
 * has to be chosen first, through showRechargeFeedBack() or showConsumeFeedBack(), because answers
 * reaching a hidden screen are dropped. Rows are reused between answers and modes, so several
 * tests redraw them to catch leftovers. Hiding the screen forgets the mode, the list and the
 * countdown.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/ui/Pay/TimeLimitFeedBackFrame.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The channel that rows and progress share by default. A test passes another one to break the
// match, or 0 to leave the channel out.
constexpr int64_t kChannel = 1;

class TimeLimitFeedBackFrameTest : public TopUpActivityFixture {
protected:
    TimeLimitFeedBackFrame* feedBack() { return window<TimeLimitFeedBackFrame>("TimeLimitFeedBackFrame"); }
    std::string part(int k, const std::string& name) {
        return "TimeLimitFeedBackFrame/" + TimeLimitFeedBackFrame::rowName(k) + "_" + name;
    }
    std::string tips() { return control("TimeLimitFeedBackFrame/tips")->title(); }
    std::string total() { return control("TimeLimitFeedBackFrame/tips_leiji")->title(); }
    // Builds one promotion under the key "summer". The field holding the milestone is "paypoint"
    // for top-ups and "point" for consumption. The first prize's count is the milestone divided by
    // 100, so 300 gives 3 and each row can be recognised by its count. Points keep the order
    // given, which leaves the sorting to the screen.
    static Value promotion(const char* point, std::initializer_list<int64_t> points, int64_t stime, int64_t etime,
                           int64_t channel = kChannel) {
        Value data = Value::table();
        for (int64_t p : points) {
            Value row = Value::record({{point, p}, {"prize", Value::list({Value::list({5001, p / 100}), Value::list({7001, 1})})}});
            if (channel) row.set("qudao", channel);
            data.push(row);
        }
        Value activity = Value::table();
        activity.set("summer", Value::record({{"data", data}, {"stime", stime}, {"etime", etime}, {"actkey", "summer"}}));
        return activity;
    }
    // The top-up progress: on a channel, the total and the highest milestone claimed.
    static Value progress(int64_t channel, int64_t totalTopUp, int64_t claimed) {
        // The nesting is activity key, then channel, then a pair. progress(1, 500, 300) gives
        // summer -> 1 -> {500, 300}.
        Value channels = Value::table();
        channels.set(channel, Value::list({totalTopUp, claimed}));
        Value info = Value::table();
        info.set("summer", channels);
        return info;
    }
    void rechargeAnswer(const Value& activity, const Value& info) {
        deliverServerEvent(EventDefine::RECHARGE_ACCUMULATIVE_INFO, Value::record({{"activity", activity}, {"info", info}}));
    }
};

TEST_F(TimeLimitFeedBackFrameTest, TopUpMilestonesAreClaimedAtTheirTotalAndSortedByIt) {
    feedBack()->showRechargeFeedBack();
    frames(12, 20);
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_RECHARGE_ACCUMULATIVE), 1);
    EXPECT_FALSE(shown(part(1, "bg"))) << "empty until the data hook";
    rechargeAnswer(promotion("paypoint", {1000, 300, 500}, kNow - kDay, kNow + kDay), progress(kChannel, 500, 300));
    struct Case {
        int row;
        const char* amount;
        const char* button;
        bool enabled;
        const char* prizes;  // the first slot's count: the milestone's diamonds
    };
    // With a total of 500 and 300 claimed: 300 is not above the claimed mark, so it is done and
    // disabled; 500 is above it and reached exactly, so it can be claimed; 1000 is beyond the
    // total, so its button offers a top-up. The points were sent as 1000, 300, 500, so the row
    // order also proves the sorting.
    for (const Case& c : {Case{1, "300", "YILINGQU", false, "3"}, Case{2, "500", "LINGQU", true, "5"},
                          Case{3, "1000", "CHONG_ZHI", true, "10"}}) {
        EXPECT_EQ(control(part(c.row, "amount"))->title(), c.amount + Localize_cns("JING_SHI"));
        EXPECT_EQ(control(part(c.row, "slot1_count"))->title(), c.prizes) << c.amount;
        EXPECT_TRUE(shown(part(c.row, "slot2_icon"))) << c.amount;
        EXPECT_EQ(control(part(c.row, "btn"))->title(), Localize_cns(c.button)) << c.amount;
        EXPECT_EQ(control(part(c.row, "btn"))->isEnabled(), c.enabled) << c.amount;
        EXPECT_FALSE(shown(part(c.row, "state")));
    }
    EXPECT_EQ(total(), format(Localize_cns("XIANSHIHUIKUI_DANGQIAN"), 500));
    EXPECT_EQ(control("TimeLimitFeedBackFrame/title")->title(), Localize_cns("XIANSHICHONGZHI_HUIKUI"));
    auto* explain = dynamic_cast<ui::RichDisplayer*>(control("TimeLimitFeedBackFrame/feedBack_explain"));
    ASSERT_NE(explain, nullptr);
    EXPECT_EQ(explain->plainText(), Localize_cns("XIANSHIHUIKUI_TIPS") + "\n" + Localize_cns("XIANSHIHUIKUI_TIPS1"));
    snapshotIfRequested("TimeLimitFeedBackFrame");

    step(part(2, "btn"));
    // The claim names the milestone itself and not the row, so sorting does not affect what the
    // server is asked for.
    const Value claim = lastSent(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE);
    EXPECT_EQ(claim["actKey"].toString(), "summer");
    EXPECT_EQ(claim["payQudao"].toInteger(), kChannel);
    EXPECT_EQ(claim["givePoint"].toInteger(), 500);
    step(part(2, "btn"));
    EXPECT_EQ(sentCount(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE), 2) << "every tap claims; the server refuses a repeat";
    // Row 3 is short of its total, so its button opens the top-up screen and the claim count stays
    // at 2.
    step(part(3, "btn"));
    answerMonthCard();
    EXPECT_EQ(pay()->curIndex, "checkBox2");
    EXPECT_EQ(sentCount(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE), 2);

    // New progress redraws the rows it reuses: the claimed row claimable again, then short of its total.
    pay()->hideWnd();
    rechargeAnswer(promotion("paypoint", {1000, 300, 500}, kNow - kDay, kNow + kDay), progress(kChannel, 500, 0));
    // Row 1 was disabled as claimed. With nothing claimed, 300 lies within the total of 500, so
    // the reused button must change its text and be enabled again.
    EXPECT_EQ(control(part(1, "btn"))->title(), Localize_cns("LINGQU"));
    EXPECT_TRUE(control(part(1, "btn"))->isEnabled());
    rechargeAnswer(promotion("paypoint", {1000, 300, 500}, kNow - kDay, kNow + kDay), progress(kChannel, 100, 0));
    // A total of 100 falls short of 300, so the same button turns into a top-up offer and stays
    // enabled.
    EXPECT_EQ(control(part(1, "btn"))->title(), Localize_cns("CHONG_ZHI"));
    EXPECT_TRUE(control(part(1, "btn"))->isEnabled());
}

TEST_F(TimeLimitFeedBackFrameTest, ARowWithoutProgressOnItsChannelLeadsToTheTopUpScreen) {
    feedBack()->showRechargeFeedBack();
    // The row is on channel 7 and the progress on channel 1. The 900 would easily cover 300, so a
    // screen that ignored the channel would show a claim button here.
    rechargeAnswer(promotion("paypoint", {300}, kNow - kDay, kNow + kDay, 7), progress(kChannel, 900, 0));
    EXPECT_EQ(control(part(1, "btn"))->title(), Localize_cns("CHONG_ZHI"));
    EXPECT_TRUE(control(part(1, "btn"))->isEnabled());
    frames(8, 50);  // the rebates slide in first
    step(part(1, "btn"));
    answerMonthCard();
    EXPECT_TRUE(pay()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_GIVE_RECHARGE_ACCUMULATIVE), 0);
}

TEST_F(TimeLimitFeedBackFrameTest, ConsumptionMilestonesAreOnlyStamped) {
    feedBack()->showConsumeFeedBack();
    EXPECT_EQ(sentCount(opCodes::C2G_CONSUME_ACCUMULATIVE), 1);
    // Consumption progress is a single number under the activity key, with neither a channel nor a
    // claimed mark.
    Value spent = Value::table();
    spent.set("summer", 800);
    deliverServerEvent(EventDefine::CONSUME_ACCUMULATIVE_INFO,
                       Value::record({{"activity", promotion("point", {1000, 500}, kNow - kDay, kNow + kDay, 0)}, {"info", spent}}));
    // 800 spent covers the 500 in row 1 but not the 1000 in row 2. There is nothing to press, so
    // the stamp takes the button's place.
    EXPECT_EQ(control(part(1, "state"))->image(), "yiFaFang");
    EXPECT_EQ(control(part(2, "state"))->image(), "weiDaCheng");
    EXPECT_FALSE(shown(part(1, "btn")));
    EXPECT_EQ(total(), format(Localize_cns("XIANSHIXIAOFEI_DANGQIAN"), 800));
    EXPECT_EQ(control("TimeLimitFeedBackFrame/title")->title(), Localize_cns("XIANSHIXIAOFEI_BIAOTI"));
    // A prize whose entry has a material name shows it under the icon, the count 25 above.
    EXPECT_TRUE(shown(part(1, "slot2_name")));
    EXPECT_FALSE(shown(part(1, "slot1_name")));
    EXPECT_FLOAT_EQ(control(part(1, "slot1_count"))->y() - control(part(1, "slot2_count"))->y(), 25);
    // Each milestone has two prizes, so the third slot is empty but still has its frame.
    EXPECT_EQ(control(part(1, "slot3_frame"))->image(), "kuang_1");

    // The top-up mode, shown next, gives the rows it reuses their buttons back.
    feedBack()->hideWnd();
    feedBack()->showRechargeFeedBack();
    rechargeAnswer(promotion("paypoint", {1000, 500}, kNow - kDay, kNow + kDay), progress(kChannel, 500, 0));
    // These rows were last drawn with stamps and hidden buttons, and both must be switched back.
    for (int row : {1, 2}) {
        EXPECT_TRUE(shown(part(row, "btn"))) << row;
        EXPECT_FALSE(shown(part(row, "state"))) << row;
    }
}

TEST_F(TimeLimitFeedBackFrameTest, TheTimeLineAndTheCountdown) {
    feedBack()->showRechargeFeedBack();
    // The end at 23:59:59 of the next day shows the day after at 00:00.
    const int64_t lastSecond = kNow + 8 * 3600 - 1 + kDay;
    // The data goes straight into ActivitySystem and updateFrame() is called by hand, bypassing
    // the server event that would start the countdown. That leaves the end date in the label. kNow
    // is 16:00 local time, so 8 hours less a second gives 23:59:59, and kDay moves it to the next
    // day.
    ActivitySystem::getInstance()->setRechargeActivityInfo("limitRecharge", promotion("paypoint", {300}, kNow - kDay, lastSecond));
    feedBack()->updateFrame(Value());
    EXPECT_EQ(feedBack()->countTimer, 0) << "the hook alone starts no countdown";
    EXPECT_EQ(tips(), format(Localize_cns("ACTIVITY_FINISH_TIME"), 2027, 1, 17, 0, 0));
    EXPECT_EQ(control(part(1, "btn"))->title(), Localize_cns("CHONG_ZHI")) << "no progress known";
    EXPECT_FALSE(shown("TimeLimitFeedBackFrame/tips_leiji"));

    // 1 day, 2 hours, 3 minutes and 4 seconds left; then 12 hours.
    const int64_t left = kDay + 2 * 3600 + 3 * 60 + 4;
    rechargeAnswer(promotion("paypoint", {300}, kNow - kDay, kNow + left), Value());
    // Days, hours, minutes and seconds, each padded to two digits: 93784 seconds less one day
    // leave 7384, which is 2 hours and 184 seconds, or 3 minutes and 4 seconds.
    EXPECT_EQ(TimeLimitFeedBackFrame::countdownParts(kNow + left, kNow), (std::vector<std::string>{"01", "02", "03", "04"}));
    EXPECT_EQ(TimeLimitFeedBackFrame::countdownParts(kNow + 12 * 3600, kNow), (std::vector<std::string>{"00", "12", "00", "00"}));
    EXPECT_EQ(TimeLimitFeedBackFrame::countdownParts(kNow + 10 * kDay + 10 * 3600 + 10 * 60 + 9, kNow),
              (std::vector<std::string>{"10", "10", "10", "09"}));
    EXPECT_NE(feedBack()->countTimer, 0) << "the layer starts the countdown with the data";
    EXPECT_EQ(tips(), format(Localize_cns("JULIHUODONGJIESHU"), format(Localize_cns("GRADE_HIMI7"), "01", "02", "03", "04")));
    // The clock moves exactly to the end and one step of 1000 lets the timer tick. Zero seconds
    // left already counts as over.
    setServerTime(kNow + left);
    frames(1, 1000);
    EXPECT_EQ(tips(), format(Localize_cns("JULIHUODONGJIESHU"), Localize_cns("YIJIESHU")));
    EXPECT_EQ(feedBack()->countTimer, 0) << "stopped at the end";

    // Before the start the countdown says so and stops.
    rechargeAnswer(promotion("paypoint", {300}, kNow + left + 10, kNow + left + kDay), Value());
    // The clock now stands at kNow + left, 10 seconds before this promotion starts. The call
    // writes the label at once and must leave no timer running.
    feedBack()->startCountTime();
    EXPECT_EQ(tips(), Localize_cns("HUODONGWEIKAIQI"));
    EXPECT_EQ(feedBack()->countTimer, 0);
}

TEST_F(TimeLimitFeedBackFrameTest, AShowWithoutAModeHidesAtOnceAndHiddenDataIsDropped) {
    // showWnd() alone sets no mode, so the screen has nothing to list and closes itself.
    feedBack()->showWnd();
    EXPECT_FALSE(feedBack()->isVisible());
    rechargeAnswer(promotion("paypoint", {300}, kNow - kDay, kNow + kDay), progress(kChannel, 500, 0));
    EXPECT_FALSE(feedBack()->list.has_value()) << "dropped while hidden";
    feedBack()->showRechargeFeedBack();
    EXPECT_TRUE(feedBack()->isVisible());
    EXPECT_FALSE(shown(part(1, "bg"))) << "the next show starts empty";
    frames(8, 50);  // the rebates slide in first
    // The return button hides the screen, and the mode and timers have to be gone straight after.
    step("TimeLimitFeedBackFrame/return");
    EXPECT_FALSE(feedBack()->isVisible());
    EXPECT_EQ(feedBack()->actIndex, 0) << "every hide forgets the mode";
    EXPECT_EQ(timersOf(feedBack()), 0);
    // The list goes with the hide too: a show again starts empty until its data comes.
    feedBack()->showRechargeFeedBack();
    rechargeAnswer(promotion("paypoint", {300}, kNow - kDay, kNow + kDay), progress(kChannel, 500, 0));
    // The row has to be there first, or its absence after the next show would not prove that the
    // hide cleared the list.
    ASSERT_TRUE(shown(part(1, "bg")));
    feedBack()->hideWnd();
    feedBack()->showRechargeFeedBack();
    EXPECT_FALSE(shown(part(1, "bg")));
}

}  // namespace
}  // namespace rpg::test

/*
 * Checks the screen that lists top-up amounts with what each returns, and stamps each row by
 * whether its return was issued. Two inputs feed it separately: the announced activity gives the
 * amounts, the multiple and the end time, while a server record gives the stamps. The tests
 * announce before showing the screen, send the record while it is open, and compare the texts with
 * strings built from the same localized formats.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/TimeUtil.h"
#include "game/ui/Pay/RechargeReturnDoubleFrame.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class RechargeReturnDoubleFrameTest : public TopUpActivityFixture {
protected:
    RechargeReturnDoubleFrame* frame() { return window<RechargeReturnDoubleFrame>("RechargeReturnDoubleFrame"); }
    std::string plain(const std::string& path) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control("RechargeReturnDoubleFrame/" + path));
        return box ? box->plainText() : "<none>";
    }
    std::string row(int k, const char* part) { return RechargeReturnDoubleFrame::rowName(k) + "_" + part; }
    std::string stamp(int k) { return control("RechargeReturnDoubleFrame/" + row(k, "stamp"))->image(); }
    // The key that switches the activity on and the key its data is stored under differ, and both
    // are needed for the rows to fill.
    void activity(const Value& info) { announce(keys({"rechargeReturnDouble"}), Value::record({{"rechargeGetDouble", info}})); }
    void issued(const Value& data) {
        deliverServerEvent(EventDefine::RECHARGE_RETURN_DOUBLE_RECORD, Value::record({{"data", data}}));
    }
    std::string returned(int64_t amount, int64_t back) {
        return format(Localize_cns("RECHARGE_RETURN_DOUBLE_INFO"), amount, back);
    }
};

TEST_F(RechargeReturnDoubleFrameTest, EachAmountReturnsItsMultipleAndItsStampFollowsTheIssuedRecord) {
    struct Case {
        int64_t times;
        const char* word;
    };
    // The word and the sums are worked out separately. Only 3 and 10 have words of their own in
    // these cases, and 11 and 12 share the word of 1, yet the rows use the real multiple: 60 at 12
    // returns 720.
    for (const Case& c : {Case{3, "SAN_BEI"}, Case{12, "YI_BEI"}, Case{11, "YI_BEI"}, Case{1, "YI_BEI"}, Case{10, "SHI_BEI"}}) {
        activity(Value::record({{"etime", kNow + kDay}, {"times", c.times}, {"data", Value::list({60, 300})}}));
        frame()->showWnd();
        frames(12, 20);
        EXPECT_EQ(plain("returnDouble_info"), format(Localize_cns("RECHARGE_RETURN_DOUBLE_TIPS"), Localize_cns(c.word)));
        EXPECT_EQ(plain(row(1, "text")), returned(60, 60 * c.times)) << c.times;
        EXPECT_EQ(plain(row(2, "text")), returned(300, 300 * c.times)) << c.times;
        EXPECT_EQ(stamp(1), "weiDaCheng") << "no record yet";
        frame()->hideWnd();
    }
    const auto end = localDateOf(kNow + kDay);
    // Shows the loop's last activity again; each of its rounds announced the same end time, one
    // day from now.
    frame()->showWnd();
    EXPECT_EQ(control("RechargeReturnDoubleFrame/returnDouble_end")->title(),
              format(Localize_cns("ACTIVITY_FINISH_TIME"), end->year, end->month, end->day, end->hour, end->minute));

    // The record comes through its hook and stays from one show to the next.
    issued(Value::list({1, 0}));
    // Entry k of the record belongs to row k: 1 stamps it as issued, 0 leaves it as not reached.
    EXPECT_EQ(stamp(1), "yiFaFang");
    EXPECT_EQ(stamp(2), "weiDaCheng");
    snapshotIfRequested("RechargeReturnDoubleFrame");
    frame()->hideWnd();
    frame()->showWnd();
    EXPECT_EQ(stamp(1), "yiFaFang");

    // Without a multiple the amounts return themselves once.
    activity(Value::record({{"data", Value::list({680})}}));
    // Hiding and showing again draws the rows from the new info, and the list has to shrink from
    // two rows to one.
    frame()->hideWnd();
    frame()->showWnd();
    EXPECT_EQ(plain(row(1, "text")), returned(680, 680));
    EXPECT_EQ(frame()->rows, 1);
}

// Nothing is announced here, so the screen opens with no activity data at all.
TEST_F(RechargeReturnDoubleFrameTest, WithoutTheActivityTheListIsEmptyAndTheLabelsKeepTheirFirstTexts) {
    frame()->showWnd();
    frames(12, 20);
    EXPECT_EQ(frame()->rows, 0);
    EXPECT_EQ(control("RechargeReturnDoubleFrame/returnDouble_end")->title(), Localize_cns("CHONGZHIHINI"));
    EXPECT_EQ(plain("returnDouble_info"), "");
    // A record may arrive without the activity. It only stamps rows that exist and must not create
    // one.
    issued(Value::list({1}));
    EXPECT_EQ(frame()->rows, 0);
    step("RechargeReturnDoubleFrame/returnDouble_go");
    // The top-up screen is checked once the month card answer has been given.
    answerMonthCard();
    EXPECT_TRUE(pay()->isVisible());
    EXPECT_TRUE(frame()->isVisible()) << "left open under the top-up screen";
}

}  // namespace
}  // namespace rpg::test

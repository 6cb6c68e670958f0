/*
 * Checks the recharge reward list, from the request sent on opening to the claim sent by a row's
 * button. Rows reach the window as an UPDATE_WELFARE event built by rewardRow() and welfare().
 * Whether a row can be claimed depends on the hero's VIP level and on a save record, which the
 * tests set apart from each other. Rows are addressed by their place on screen, counted from 1
 * after sorting, not by their level.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Pay/FeedBackFrame.h"
#include "game/ui/Pay/PayFixture.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

constexpr int kRecordBase = 7300;

// A reward row of level `number` whose prize is claimable from `index`, its record under 7300 + index.
Value rewardRow(int64_t number, int64_t index, Value prize = Value::table()) {
    // rewardRow(4, 4) gets record key 7304, the one a test sets with record(kRecordBase + 4, ...).
    // The default prize is evaluated anew at each call, so two rows never share one table through
    // it.
    prize.set("index", index);
    prize.set("recordKey", kRecordBase + index);
    return Value::record({{"number", number}, {"prize", prize}});
}

class FeedBackFrameTest : public PayFixture {
protected:
    void SetUp() override {
        PayFixture::SetUp();
        ActivitySystem::getInstance()->addActivity(WelfareActivity::New(ActivityDefine::Welfare));
    }
    FeedBackFrame* rewards() { return window<FeedBackFrame>("FeedBackFrame"); }
    // Shows the window and lets 240 ms pass before a test looks at it.
    void open() {
        wm().showWindow("FeedBackFrame");
        frames(12, 20);
    }
    void welfare(const Value& rows) { deliverServerEvent(EventDefine::UPDATE_WELFARE, Value::record({{"recharge", rows}})); }
    std::string row(int k, const std::string& part) { return "FeedBackFrame/" + FeedBackFrame::rowName(k) + "_" + part; }
    std::string numberOf(int k) { return control(row(k, "vipNum"))->title(); }
};

TEST_F(FeedBackFrameTest, TheListStartsEmptyAndShowsTheServersRowsByLevel) {
    open();
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REWARD_INFO), 1);
    EXPECT_EQ(control("FeedBackFrame/tipsBand")->title(), Localize_cns("CHONGZHIHINI"));
    EXPECT_FALSE(shown("FeedBackFrame/close_btn")) << "the return is the way back";
    EXPECT_EQ(control(row(1, "bg")), nullptr) << "empty until the answer";
    // The rows are sent out of order, 12, 3, 14, and must appear as 3, 12, 14. Lists count from 1,
    // so rows[1] below is the first row sent and must still be 12: the window may not sort the
    // caller's list in place.
    const Value rows = Value::list({rewardRow(12, 12), rewardRow(3, 3), rewardRow(14, 14)});
    welfare(rows);
    EXPECT_EQ(numberOf(1), "3");
    EXPECT_EQ(numberOf(2), "12");
    EXPECT_EQ(rows[1]["number"].toInteger(), 12) << "the layer's list is left as it was";
    // Level 14 shows its badge and no number; level 12 the VIP icon and its number.
    EXPECT_TRUE(shown(row(3, "badge")));
    EXPECT_EQ(control(row(3, "badge"))->image(), "VIPbiaoShi_gongjue");
    EXPECT_FALSE(shown(row(3, "vipNum")));
    EXPECT_FALSE(shown(row(2, "badge")));
    EXPECT_TRUE(shown(row(2, "vipIcon")));
    snapshotIfRequested("FeedBackFrame");

    rewards()->hideWnd();
    open();
    EXPECT_FALSE(shown(row(1, "bg"))) << "each show starts empty";
}

TEST_F(FeedBackFrameTest, TheSlotsTakeCoinsDiamondsItemsAndPetsInTwoAndThePreviewPetInTheThird) {
    auto prize = [](int64_t funds, int64_t gold, Value items, Value pets, int64_t petmod) {
        return Value::record({{"funds", funds}, {"gold", gold}, {"item", items}, {"pet", pets}, {"petmod", petmod}});
    };
    const struct {
        const char* what;
        Value prize;
        std::string slot1, slot2, slot3;
        bool caption;
    } cases[] = {
        {"everything", prize(500, 20, Value::list({Value::list({40024, 2}), Value::list({40026, 1})}), Value::list({301}), 18010),
         GetItemImageNameByEntryId(50001).image, GetItemImageNameByEntryId(50002).image, "pet_18010", true},
        {"an item and two pets", prize(0, 0, Value::list({Value::list({40027, 4})}), Value::list({301, 18001}), 0),
         GetItemImageNameByEntryId(40027).image, "pet_301", "", false},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        welfare(Value::list({rewardRow(5, 5, c.prize)}));
        EXPECT_EQ(control(row(1, "slot1_icon"))->image(), c.slot1);
        EXPECT_EQ(control(row(1, "slot2_icon"))->image(), c.slot2);
        EXPECT_EQ(control(row(1, "slot3_icon"))->image(), c.slot3);
        EXPECT_EQ(shown(row(1, "slot3_preview")), c.caption);
    }
    // The last case is still on show: four of item 40027 in slot 1 and, with petmod 0, nothing in
    // slot 3.
    EXPECT_EQ(control(row(1, "slot1_count"))->title(), "x4");
    EXPECT_EQ(control(row(1, "slot3_frame"))->image(), "kuang_0") << "an empty slot shows the plain frame";

    // The handler finds the slot from the control's name alone. Slot 2 holds pet 301 and opens the
    // pet card; slot 1 holds an item and opens the item tip.
    rewards()->onOpenTips(Value::record({{"name", FeedBackFrame::rowName(1) + "_slot2_icon"}}));
    auto* card = window<DisplayPetInfoFrame>("DisplayPetInfoFrame");
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->petInfo["entry"].toInteger(), 301);
    EXPECT_EQ(card->petInfo["lover"].toString(), "?");
    card->hideWnd();
    rewards()->onOpenTips(Value::record({{"name", FeedBackFrame::rowName(1) + "_slot1_icon"}}));
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("entry").toInteger(), 40027);
}

TEST_F(FeedBackFrameTest, TheButtonIsWaitingTakenOrClaimableAndEachTapClaims) {
    // With VIP 5, row 4 is reached and its record is 0, so it can be claimed. Row 5 is reached but
    // has no record, which reads as taken. Row 6 has a record of 0 but lies above the hero's
    // level, so it waits.
    updateHero(Value::record({{"VIP_level", 5}}));
    record(kRecordBase + 4, Value(0));
    record(kRecordBase + 6, Value(0));
    open();
    welfare(Value::list({rewardRow(4, 4), rewardRow(5, 5), rewardRow(6, 6)}));
    const struct {
        int row;
        const char* title;
        bool enabled;
    } cases[] = {{1, "LINGQU", true}, {2, "YILINGQU", false}, {3, "LINGQU", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(control(row(c.row, "btn"))->title(), Localize_cns(c.title));
        EXPECT_EQ(control(row(c.row, "btn"))->isEnabled(), c.enabled);
    }
    // Calling the handler directly goes past the disabled button, so this shows that the handler
    // checks the level too.
    rewards()->onClickBtn(Value::record({{"name", FeedBackFrame::rowName(3) + "_btn"}}));
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REWARD_AWARD), 0) << "not yet earned";
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tap(row(1, "btn")));
    EXPECT_EQ(sentCount(opCodes::C2G_RECHARGE_REWARD_AWARD), 2) << "every tap claims; the server refuses a repeat";
    EXPECT_EQ(lastSent(opCodes::C2G_RECHARGE_REWARD_AWARD)["index"].toInteger(), 4);
}

TEST_F(FeedBackFrameTest, OnlyAHeroUpdateWithSaveRecordsRebuildsTheRows) {
    open();
    welfare(Value::list({rewardRow(4, 4)}));
    // The count is kept as a base, since opening and the first rows have already built the list.
    const int builds = rewards()->builds;
    setUpHero(Value::record({{"level", 31}}));
    EXPECT_EQ(rewards()->builds, builds);
    record(kRecordBase + 4, Value(0));
    EXPECT_EQ(rewards()->builds, builds + 1);
    EXPECT_TRUE(control(row(1, "btn"))->isEnabled() == false) << "VIP 0 has not reached level 4";
    // The new VIP level alone does not rebuild, so the button keeps its old state until the next
    // save record arrives and the rows are built with level 4.
    updateHero(Value::record({{"VIP_level", 4}}));
    EXPECT_EQ(rewards()->builds, builds + 1);
    record(kRecordBase + 4, Value(0));
    EXPECT_TRUE(control(row(1, "btn"))->isEnabled());

    rewards()->hideWnd();
    // The two records heard while the window was up account for builds + 2; this one must not add
    // a third.
    record(kRecordBase + 4, Value());
    EXPECT_EQ(rewards()->builds, builds + 2) << "hidden, it hears nothing";
}

TEST_F(FeedBackFrameTest, AMalformedRowIsSkippedWithAnErrorLine) {
    open();
    expectErrorLine("UPDATE_WELFARE recharge row 1 skipped");
    // The first row has no prize. It leaves no gap: level 7 takes place 1 and there is no second
    // row.
    welfare(Value::list({Value::record({{"number", 3}}), rewardRow(7, 7)}));
    EXPECT_EQ(numberOf(1), "7");
    EXPECT_FALSE(shown(row(2, "bg")));
}

}  // namespace
}  // namespace rpg::test

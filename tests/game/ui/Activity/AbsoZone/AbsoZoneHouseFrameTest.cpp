/*
 * Checks the window in which a field is fought: wave, monster, health bar, skills, the two
 * countdowns and the start of a fight. Most tests store a hand-made field record in the zone's
 * object and then show or refresh the window, which paints from that record. The wave countdown
 * reports its end to the server, while a separate one runs to the closing of the zone, so timer
 * counts and sent requests are checked together. Frames also move the server clock, which is why a
 * test that runs several countdowns sets the clock back between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Activity/AbsoZone/AbsoZoneHouseFrame.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Common/CommonTipsFrame.h"
#include "support/Snapshot.h"
#include "AbsoZoneFixture.h"

namespace rpg::test {
namespace {

class AbsoZoneHouseFrameTest : public AbsoZoneTest {
protected:
    // Saturday 18:45, a quarter of an hour before the close; the records give their begin and
    // deadline times relative to it.
    static constexpr int64_t kNow = kSaturday + 18 * 3600 + 45 * 60;
    // The base leaves the zone closed at 18:00, so the clock and the open state are replaced after
    // its set-up has run.
    void SetUp() override {
        AbsoZoneTest::SetUp();
        setServerTime(kNow);
        setOpen(true);
    }
    AbsoZoneHouseFrame* house() { return window<AbsoZoneHouseFrame>("AbsoZoneHouseFrame"); }
    // The record is stored first because the window reads it when painting. A window already
    // visible is refreshed instead of shown again, so one test can go through several records.
    void showWith(const Value& info) {
        zone()->setFieldInfo(info, false);
        if (!house()->isVisible()) house()->showWnd();
        else house()->updateWnd();
    }
    // `k` is the place of the cell, counted from 1, and not the skill id; `part` is empty for the
    // cell itself or starts with a slash for a child.
    static std::string skill(int k, const char* part) { return "AbsoZoneHouseFrame/skill_list_item" + std::to_string(k) + part; }
    std::string countdown() { return rich("AbsoZoneHouseFrame/daojishi_rd"); }
};

TEST_F(AbsoZoneHouseFrameTest, TheWaveReadsOutOfThreeWhileTheBubbleTakesTheOrderAsItIs) {
    struct Case {
        int64_t order;
        const char* wave;
        bool bubble;
    };
    // The label adds 1 to the order and keeps the result within 1 to 3, so 3 reads "3/3" and -1
    // reads "1/3". The bubble uses the unchanged order: 2 and 3 share a label, but only 2 has a
    // bubble.
    const Case cases[] = {{0, "1/3", true}, {1, "2/3", false}, {2, "3/3", true}, {3, "3/3", false}, {-1, "1/3", false}};
    for (const Case& c : cases) {
        showWith(field(c.order, 100, 345, kNow - 60, kNow + 60));
        EXPECT_EQ(title("AbsoZoneHouseFrame/pro_title"), Localize_cns("ABSOZONE_DANGQIANBOSHU") + c.wave) << c.order;
        EXPECT_EQ(shown("AbsoZoneHouseFrame/mon_rd_bg"), c.bubble) << c.order;
        ASSERT_NE(house()->monster(), nullptr);
        // Layer 1's models are 3001 to 3003 by wave.
        if (c.order >= 0 && c.order <= 2) {
            EXPECT_EQ(house()->monster()->actor().model(), std::to_string(3001 + c.order)) << c.order;
        }
    }
    // The loop ended on order -1, which has no bubble, so order 0 is painted again before its text
    // is read.
    showWith(field(0, 100, 345, kNow - 60, kNow + 60));
    EXPECT_EQ(rich("AbsoZoneHouseFrame/mon_rd_bg/mon_rd"), "You shall not pass!");
    EXPECT_NE(rich("AbsoZoneHouseFrame/rules").find(Localize_cns("LONG_DOWN_INFO")), std::string::npos);
    EXPECT_EQ(title("AbsoZoneHouseFrame/zone"), format(Localize_cns("ABSOZONE_DIJIQU"), 1));
    // No frame has run yet, so the clock is still at 18:45 and 15 minutes remain until 19:00.
    EXPECT_EQ(title("AbsoZoneHouseFrame/time"), Localize_cns("FINAL_BOSS_TIPS11") + " 00:15:00");
    frames(2, 1000);
    EXPECT_EQ(title("AbsoZoneHouseFrame/time"), Localize_cns("FINAL_BOSS_TIPS11") + " 00:14:58");
    if (!snapshotDir().empty()) snapshotIfRequested("AbsoZoneHouseFrame-monster");
    house()->hideWnd();
    EXPECT_EQ(house()->monster(), nullptr) << "the hide empties the view";
    EXPECT_EQ(timersOf(house()), 0);
}

TEST_F(AbsoZoneHouseFrameTest, TheHealthBarAndItsPercentage) {
    struct Case {
        int64_t hp, maxHp;
        const char* label;
        double fraction;
    };
    // The fill starts at 20 of 251 and health adds up to 211 more, so an empty bar is about 0.08
    // and a full one about 0.92. For 304 of 345 the share is 0.881, which gives the label 88% and
    // (20 + 185.9) / 251, about 0.82.
    const Case cases[] = {
        {304, 345, "88%", (20 + 211 * 304.0 / 345) / 251},
        {0, 345, "0%", 20.0 / 251},
        {345, 345, "100%", 231.0 / 251},
        {0, 0, "0%", 20.0 / 251},  // no maximum: the empty bar, not a division by zero
        {7, 0, "0%", 20.0 / 251},
    };
    for (const Case& c : cases) {
        showWith(field(0, c.hp, c.maxHp, kNow - 60, kNow + 60));
        EXPECT_EQ(title("AbsoZoneHouseFrame/hp_imb/hp_lb"), c.label) << c.hp << "/" << c.maxHp;
        EXPECT_NEAR(house()->hpFraction(), c.fraction, 1e-9) << c.hp << "/" << c.maxHp;
    }
    // Calls the calculation without a window and compares it with a plain number, so that the
    // formula is not only checked against itself.
    EXPECT_NEAR(AbsoZoneHouseFrame::healthFraction(304, 345), 0.82, 0.005);
}

TEST_F(AbsoZoneHouseFrameTest, TheWaveCountdownSendsOnceAtTheFirstRunPastTheDeadline) {
    // Already past at the first run: at once, and only once.
    showWith(field(0, 100, 345, kNow - 70, kNow - 10));
    EXPECT_EQ(sentCount(opCodes::C2G_TIME_OVER_DEAD_FIELD), 1);
    EXPECT_NE(countdown().find("00:00"), std::string::npos) << countdown();
    EXPECT_DOUBLE_EQ(house()->waveFraction(), 0);
    frames(5, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_TIME_OVER_DEAD_FIELD), 1);
    // Restarting the countdown clears the memory of having sent. The deadline is still in the
    // past, so the first run sends at once.
    house()->updateTimeInfo();
    EXPECT_EQ(sentCount(opCodes::C2G_TIME_OVER_DEAD_FIELD), 2) << "a new countdown sends again";

    // Ten seconds ahead: 00:00 first, the request one run later (the server clock runs with the frames).
    clearSent();
    // The five frames above moved the clock on, and exactly ten seconds must lie before the new
    // deadline.
    setServerTime(kNow);
    showWith(field(0, 100, 345, kNow - 50, kNow + 10));
    // The wave lasts 60 seconds, from 50 before now to 10 after, so a sixth of the bar is left.
    EXPECT_NEAR(house()->waveFraction(), 10.0 / 60, 1e-9);
    // Ten frames reach the deadline exactly. Zero seconds left still counts as in time; the
    // request needs the eleventh frame, when the deadline lies behind the clock.
    frames(10, 1000);
    EXPECT_NE(countdown().find("00:00"), std::string::npos) << countdown();
    EXPECT_DOUBLE_EQ(house()->waveFraction(), 0);
    EXPECT_EQ(sentCount(opCodes::C2G_TIME_OVER_DEAD_FIELD), 0) << "not at 00:00";
    frames(1, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_TIME_OVER_DEAD_FIELD), 1);
    frames(3, 1000);
    EXPECT_EQ(sentCount(opCodes::C2G_TIME_OVER_DEAD_FIELD), 1);
    // A single timer means the wave countdown has removed its own after sending.
    EXPECT_EQ(timersOf(house()), 1) << "the closing countdown runs on";
}

TEST_F(AbsoZoneHouseFrameTest, HooksWhileHiddenAndEmptyFieldInfoDoNothing) {
    house()->showWnd();
    EXPECT_EQ(sentCount(opCodes::C2G_DEAD_FIELD_INFO), 1);
    EXPECT_EQ(timersOf(house()), 0) << "empty field info starts no countdown";
    // Without a field record there is nothing to fight, so the tap lands but must not open the
    // line-up editor.
    ASSERT_TRUE(tap("AbsoZoneHouseFrame/actor_view").ok);
    EXPECT_FALSE(window<EmbattleFrame>("EmbattleFrame")->isVisible());
    house()->hideWnd();
    clearSent();
    // This record is already past its deadline. On a visible window it would send the time-over
    // request at once, so an empty list of requests shows that the refreshes stop at a hidden
    // window.
    zone()->setFieldInfo(field(0, 100, 345, kNow - 70, kNow - 10), false);
    house()->updateWnd();
    house()->updateTimeInfo();
    zone()->setTimeInfo(kNow - 70, kNow - 5);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(timersOf(house()), 0);
    EXPECT_FALSE(house()->isVisible());
}

TEST_F(AbsoZoneHouseFrameTest, SkillsShowTheirUsesConfirmBeforeSendingAndExplainOnALongPress) {
    // Three entries fill three cells in turn: id 1 with one use, id 2 with none, and id 9, which
    // lands in cell 3.
    showWith(field(0, 100, 345, kNow - 60, kNow + 60, numbers({{1, 1}, {2, 0}, {9, 3}})));
    EXPECT_TRUE(control(skill(1, "/skill_list_item1_btn"))->isEnabled());
    EXPECT_EQ(control(skill(1, "/skill_list_item1_btn"))->image(), "siWan_shiKong");
    EXPECT_EQ(title(skill(1, "/skill_list_item1_badge")), "1");
    {
        // The badge over the button lets touches through to it.
        const ui::Rect r = control(skill(1, "/skill_list_item1_badge"))->visibleRect();
        // The middle of the badge is probed, where a badge that took touches itself would be the
        // one returned.
        EXPECT_EQ(ui::UiSystem::get().hitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2),
                  control(skill(1, "/skill_list_item1_btn")));
    }
    EXPECT_EQ(title(skill(1, "/skill_list_item1_name")), Localize_cns("ABSOZONE_SKILL1"));
    EXPECT_FALSE(control(skill(2, "/skill_list_item2_btn"))->isEnabled()) << "no use left";
    // An id without a row of the skill table: an empty cell.
    EXPECT_EQ(control(skill(3, "/skill_list_item3_btn"))->image(), "");
    EXPECT_FALSE(control(skill(3, "/skill_list_item3_btn"))->isEnabled());
    EXPECT_EQ(title(skill(3, "/skill_list_item3_name")), "");
    EXPECT_FALSE(shown(skill(3, "/skill_list_item3_badge")));

    // The tap only opens the question. Cancel must send nothing, and the second round through ok
    // sends a single request.
    ASSERT_TRUE(tap(skill(1, "/skill_list_item1_btn")).ok);
    ASSERT_TRUE(shown("ConfirmFrame/wnd"));
    ASSERT_TRUE(tap("ConfirmFrame/wnd/cancel").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_USE_SKILL_DEAD_FIELD), 0);
    ASSERT_TRUE(tap(skill(1, "/skill_list_item1_btn")).ok);
    ASSERT_TRUE(tap("ConfirmFrame/wnd/ok").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_USE_SKILL_DEAD_FIELD), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_USE_SKILL_DEAD_FIELD)["skillIndex"], Value(1));
    // Gives the confirm box 300 ms to go away; the long press below relies on it being gone, both
    // to reach the button and to tell that no new one opened.
    frames(6, 50);
    ASSERT_FALSE(shown("ConfirmFrame/wnd"));

    // Held for 700 ms, the press counts as long and opens the explanation instead of the question.
    const auto result = ui::testing::press(control(skill(1, "/skill_list_item1_btn")), 700);
    ASSERT_TRUE(result.ok) << result.reason;
    auto* tips = window<CommonTipsFrame>("CommonTipsFrame");
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->title, Localize_cns("ABSOZONE_SKILL1"));
    EXPECT_EQ(tips->content, Localize_cns("ABSOZONE_SKILLDEC1"));
    EXPECT_FALSE(shown("ConfirmFrame/wnd")) << "the long press is no tap";
}

TEST_F(AbsoZoneHouseFrameTest, TheLineUpGreysFallenPetsAndFightsOnlyWithAPet) {
    // The pet data maps a pet id to a list whose first number decides: 0 or less means fallen.
    Value fallen = Value::table();
    fallen.set(Value(301), Value::list({0}));
    Value below = Value::table();
    below.set(Value(301), Value::list({-3}));
    Value alive = Value::table();
    alive.set(Value(301), Value::list({5}));
    // A pet without an entry can fight, as the empty table shows. With 5 it stays enabled; with 0
    // or -3 it is greyed and carries a message, yet remains visible.
    const std::pair<Value, bool> states[] = {{Value::table(), true}, {alive, true}, {fallen, false}, {below, false}};
    for (const auto& [pets, enable] : states) {
        showWith(field(0, 100, 345, kNow - 60, kNow + 60, numbers({{1, 1}}), pets));
        const Value state = house()->petState(301);
        EXPECT_EQ(state.get("visible"), Value(true));
        EXPECT_EQ(state.get("enable"), Value(enable));
        if (!enable) {
            EXPECT_EQ(state.get("message"), Value(Localize_cns("SKYTOWER_BUXIAJINZHI")));
        }
    }

    // Six zeros are a line-up without a pet: the start ends quietly, with neither a request nor a
    // notice.
    CampaignSystem::getInstance()->updateCampaignArray(PetArray(6, 0), BattleQueueType::DailyThree);
    house()->onFightStart(BattleQueueType::DailyThree);
    EXPECT_EQ(sentCount(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD), 0);
    EXPECT_TRUE(tagTexts().empty());
    // One pet in any place is enough; here it stands in the third, with the first two empty.
    CampaignSystem::getInstance()->updateCampaignArray({0, 0, 301, 0, 0, 0}, BattleQueueType::DailyThree);
    house()->onFightStart(BattleQueueType::DailyThree);
    EXPECT_EQ(sentCount(opCodes::C2G_CREATE_FIGHT_DEAD_FIELD), 1);

    // Leaving by the button also tells the server, and the hide stops both countdowns.
    ASSERT_TRUE(tap("AbsoZoneHouseFrame/return").ok);
    EXPECT_FALSE(house()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_EXIT_DEAD_FIELD), 1);
    EXPECT_EQ(timersOf(house()), 0);
}

}  // namespace
}  // namespace rpg::test

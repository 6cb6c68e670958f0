/*
 * Drives the tower's timer bar, floor display, key popup and rules window through the window
 * layer, with time moved by explicit frames. The tests of the bar and the floor display put floor
 * data into the shared tower object before showing the window, because that is where these windows
 * read their values. After that a test runs frames, delivers an event or taps, and reads the
 * window's controls. Timed windows are also checked for leftover timers once they are hidden.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/FightSystem.h"
#include "game/ui/Activity/SkyTower/SkyTowerFloorFrames.h"
#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"
#include "SkyTowerFixture.h"

namespace rpg::test {
namespace {

class SkyTowerScreensTest : public SkyTowerTest {
protected:
    SkyTowerTimerFrame* bar() { return window<SkyTowerTimerFrame>("SkyTowerTimerFrame"); }
    // A nil argument leaves its key out of the record instead of storing nil, so a test can tell a
    // missing limit from a limit of 0.
    void jump(const Value& limit, const Value& floors) {
        Value data = Value::record({{"currentFloor", 15}});
        if (!limit.isNil()) data.set("jumpTime", limit);
        if (!floors.isNil()) data.set("jumpFloor", floors);
        tower->setFloorData(data);
    }
};

TEST_F(SkyTowerScreensTest, TheJumpBarEmptiesOverTheLimitAndHidesPastIt) {
    jump(Value(60), Value(3));
    setFight(true);
    bar()->showWnd();
    EXPECT_EQ(bar()->mElemList["jump_floor"]->title(), format(Localize_cns("SKYTOWER_JUMP_FLOOR"), 3));
    EXPECT_DOUBLE_EQ(bar()->barFraction, 1) << "full at the start";
    struct Step {
        int64_t atMs;
        double fraction;
        bool shown;
    };
    // The times count from the show, so the loop runs only the difference: 150 frames of 100 ms,
    // then 450, then 1. With 15 of 60 s gone the bar stands at 0.75. At exactly 60 s it is empty
    // but still visible, and one frame more hides it.
    const Step steps[] = {{15000, 0.75, true}, {60000, 0, true}, {60100, 0, false}};
    int64_t done = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.atMs);
        frames(static_cast<int>((s.atMs - done) / 100), 100);
        done = s.atMs;
        EXPECT_NEAR(bar()->barFraction, s.fraction, 0.003);
        EXPECT_EQ(bar()->getRootFrame()->isVisible(), s.shown);
    }
    bar()->hideWnd();
    EXPECT_EQ(timersOf(bar()), 0);
    setFight(false);
}

TEST_F(SkyTowerScreensTest, AFightEndedByTheServerKeepsTheBarWhereItWas) {
    jump(Value(60), Value(2));
    setFight(true);
    bar()->showWnd();
    // 40 of 60 s pass here, which leaves a third of the bar. The second 40 s run with the ending
    // flag set; if the bar still counted it would pass the limit and hide.
    frames(400, 100);
    FightSystem::getInstance()->setFightEnding(true);
    frames(400, 100);
    EXPECT_NEAR(bar()->barFraction, 1.0 / 3, 0.003);
    EXPECT_TRUE(bar()->getRootFrame()->isVisible());
    bar()->hideWnd();
    FightSystem::getInstance()->setFightEnding(false);
    setFight(false);
}

TEST_F(SkyTowerScreensTest, AJumpWithoutALimitOrFloorsShowsNoBar) {
    struct Case {
        const char* what;
        Value limit, floors;
    };
    const Case cases[] = {
        {"no limit", Value(), Value(2)},
        {"no floors", Value(60), Value()},
        {"a limit of 0", Value(0), Value(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jump(c.limit, c.floors);
        // The expectation stands before showWnd because the show logs the line. A limit of 0 ends
        // in the same error as an absent one.
        expectErrorLine("SkyTowerTimerFrame.setConfig err maxTime or jumpFloor is nil!");
        bar()->showWnd();
        EXPECT_FALSE(bar()->getRootFrame()->isVisible());
        EXPECT_EQ(timersOf(bar()), 0);
        bar()->hideWnd();
    }
}

TEST_F(SkyTowerScreensTest, TheFloorScreenRedrawsOnlyOnTheTowersEntry) {
    auto* floor = window<SkyTowerMapFrame>("SkyTowerMapFrame");
    jump(Value(), Value());
    floor->showWnd();
    EXPECT_TRUE(floor->getRootFrame()->touchPassThrough());
    const auto draws = [&] { return floor->mElemList["cur_layer"]->draws().size(); };
    EXPECT_EQ(draws(), 2u) << "15 in two digits";
    tower->setFloorData(Value::record({{"currentFloor", 105}}));
    // The floor is 105 by now, so a redraw on this event would give three digits; two show that
    // the foreign index was passed over.
    deliver(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, Value::record({{"index", "Relic"}}));
    EXPECT_EQ(draws(), 2u) << "another activity's entry";
    deliver(EventDefine::DAILY_ACTIVITY_ENTER_FLOOR, Value::record({{"index", ActivityDefine::SkyTower}}));
    EXPECT_EQ(draws(), 3u);
    floor->hideWnd();
}

TEST_F(SkyTowerScreensTest, TheKeyPopupClosesAfterThreeSecondsOrATapBesideIt) {
    auto* key = window<SkyTowerGetEnterKeyFrame>("SkyTowerGetEnterKeyFrame");
    EXPECT_EQ(key->title, Localize_cns("SKYTOWER_GET_ENTER_KEY_TIPS"));
    key->setShowInfo("Key won", "item_5001", "Tower key");
    ASSERT_TRUE(key->isVisible());
    EXPECT_TRUE(key->getRootFrame()->isModal());
    EXPECT_EQ(key->mElemList["item_name"]->title(), "Tower key");
    EXPECT_EQ(key->mElemList["key_title"]->title(), "Key won");
    frames(5, 100);
    EXPECT_FLOAT_EQ(key->getRootFrame()->scale(), 1) << "zoomed in within 500 ms";
    // Shown already: new values wait for the next show.
    key->setShowInfo("Other", "item_5001", "Other key");
    EXPECT_EQ(key->mElemList["item_name"]->title(), "Tower key");
    // 5 frames before and 24 here make 2.9 s, and the next two make 3.1 s. The second setShowInfo
    // came at 0.5 s; had it restarted the time, the popup would stay until 3.5 s.
    frames(24, 100);
    EXPECT_TRUE(key->isVisible());
    frames(2, 100);
    EXPECT_FALSE(key->isVisible());
    EXPECT_EQ(timersOf(key), 0);

    key->setShowInfo("Key won", "item_5001", "key");
    // At 2 s the popup's own time has not run out, so it is the tap that closes it.
    frames(20, 100);
    const ui::Rect frame = key->getRootFrame()->screenRect();
    ui::UiSystem::get().tap(frame.right + 10, frame.bottom + 10);
    EXPECT_FALSE(key->isVisible());
    EXPECT_FALSE(key->getRootFrame()->isModal());
    EXPECT_EQ(timersOf(key), 0);
}

TEST_F(SkyTowerScreensTest, TheRulesReadEightLinesOnce) {
    auto* rules = window<SkyTowerDescribeFrame>("SkyTowerDescribeFrame");
    rules->showWnd();
    auto* text = dynamic_cast<ui::RichDisplayer*>(rules->mElemList["rule_text"]);
    ASSERT_NE(text, nullptr);
    const std::string plain = text->plainText();
    for (int n = 1; n <= SkyTowerDescribeFrame::kLines; ++n)
        EXPECT_NE(plain.find(Localize_cns("SKYTOWER_TEXT" + std::to_string(n))), std::string::npos) << n;
    EXPECT_TRUE(rules->getRootFrame()->isModal());
    ASSERT_TRUE(tap("SkyTowerDescribeFrame/close_btn"));
    EXPECT_FALSE(rules->isVisible());
}

}  // namespace
}  // namespace rpg::test

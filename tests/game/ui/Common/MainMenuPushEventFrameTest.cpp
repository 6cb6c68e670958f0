/*
 * Checks the column of push buttons at the right edge that `MsgSystem` fills through `AddPushMsg`.
 * Three slots show the pushes ordered by priority, highest on top; the others wait and move in
 * when a slot is freed. A new push with a higher priority can send a shown one back to the wait
 * list. Off the field nothing shows and new pushes wait. A tap reaches the caller one frame later
 * and, unlike a tap in the icon row, leaves the button in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Common/IconCaller.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The bar alone, with plain records: the default button and a priority or none.
class MainMenuPushEventFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Adds go straight to a slot only on the field, so the base state has to be set before a
        // test adds anything.
        StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
        track(bar());
    }
    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    MainMenuPushEventFrame* bar() { return tips().getPushMsgFrame(); }
    int add(const std::string& name, Value priority = Value()) {
        Value record = Value::record({{"name", name}});
        // Without a priority the key is left out of the record altogether, and such a push ranks
        // below those that have one.
        if (!priority.isNil()) record.set("showUpPriority", priority);
        return tips().AddPushMsg(&caller, record);
    }
    // The column from the top: each shown push's name and the top of its slot.
    std::vector<std::pair<std::string, float>> column() {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& e : bar()->showMsgList)
            if (e.window->isVisible()) out.emplace_back(e.userData.get("name").toString(), e.window->screenRect().top);
        // `showMsgList` need not follow the order on screen, so the pushes are sorted by the top
        // edge of their windows.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return out;
    }
    std::vector<std::string> columnNames() {
        std::vector<std::string> names;
        for (const auto& [name, top] : column()) names.push_back(name);
        return names;
    }
    std::vector<std::string> waiting() {
        std::vector<std::string> names;
        for (const auto& e : bar()->waitMsgList) names.push_back(e.userData.get("name").toString());
        return names;
    }
    IconCaller caller;
};

TEST_F(MainMenuPushEventFrameTest, ThreeShowTheFourthWaitsAndTakesAFreedSlot) {
    int a = add("a");
    add("b");
    add("c");
    add("d");
    EXPECT_EQ(a, 101);
    EXPECT_EQ(column().size(), 3u);
    EXPECT_EQ(waiting(), (std::vector<std::string>{"d"}));
    auto col = column();
    EXPECT_FLOAT_EQ(col[0].second, 266);
    // A slot is 96 high with a gap of 10, so the tops are 106 apart: 266, 372 and 478.
    EXPECT_FLOAT_EQ(col[1].second, 266 + 96 + 10);
    ui::Control* slot = bar()->showMsgList[0].window;
    EXPECT_FLOAT_EQ(slot->screenRect().right, 640);
    EXPECT_EQ(slot->layer(), ui::Layer::Bottom);

    tips().RemovePushMsg(a);
    EXPECT_EQ(column().size(), 3u);
    EXPECT_TRUE(waiting().empty());
    std::vector<std::string> names = columnNames();
    // The freed slot must be filled once: a waiting push copied into two slots would give 2 here.
    EXPECT_EQ(std::count(names.begin(), names.end(), "d"), 1);
    tips().RemovePushMsg(999);
    EXPECT_EQ(column().size(), 3u);
}

TEST_F(MainMenuPushEventFrameTest, AHigherPriorityDisplacesTheLowestToTheEndOfTheWaitList) {
    add("five", 5);
    add("none");
    add("five too", 5);
    add("waits");
    add("ten", 10);
    // The push without a priority is the lowest of the three shown and gives way to 10. It joins
    // the wait list behind "waits", so a displaced push does not get ahead of those already there.
    EXPECT_EQ(columnNames(), (std::vector<std::string>{"ten", "five", "five too"}));
    EXPECT_EQ(waiting(), (std::vector<std::string>{"waits", "none"}));

    // Of two equal lowest pushes the first one found goes.
    add("nine", 9);
    EXPECT_EQ(columnNames(), (std::vector<std::string>{"ten", "nine", "five too"}));
    EXPECT_EQ(waiting().back(), "five");
}

TEST_F(MainMenuPushEventFrameTest, APriorityNotAboveWhatShowsWaits) {
    add("a", 10);
    add("b", 12);
    add("c", 1000);
    add("nine", 9);
    // The lowest shown priority is 10, so 9 waits while 2000 takes the slot of "a". The push at
    // 1000 stays, since 1000 is the first value that is protected.
    add("huge", 2000);
    EXPECT_EQ(waiting(), (std::vector<std::string>{"nine", "a"}))
        << "only a push below 1000 can be displaced, and only by a higher one";
    EXPECT_EQ(columnNames(), (std::vector<std::string>{"huge", "c", "b"}));
}

TEST_F(MainMenuPushEventFrameTest, OffTheFieldAddsWaitAndTheColumnComesBackLaidOut) {
    tips().initPushEventMsg();
    track(tips().IconMsgFrame);
    int a = add("a");
    add("b");
    StateManager::getInstance()->changeState(state_type::COMBAT_BASE_STATE);
    EXPECT_TRUE(column().empty());
    // "a" and "b" fill two of the three slots, yet "c" waits, because off the field a free slot is
    // not handed out.
    add("c");
    add("d");
    EXPECT_EQ(waiting(), (std::vector<std::string>{"c", "d"}));
    tips().RemovePushMsg(a);
    EXPECT_TRUE(column().empty());

    StateManager::getInstance()->changeState(state_type::LIVE_BASE_STATE);
    // "a" was removed during the battle, which leaves "b" in the list; "c" and "d" move in on the
    // return and make three.
    EXPECT_EQ(column().size(), 3u);
    EXPECT_TRUE(waiting().empty());
    auto col = column();
    EXPECT_FLOAT_EQ(col[0].second, 266);
    EXPECT_FLOAT_EQ(col[2].second, 266 + 2 * 106);
}

TEST_F(MainMenuPushEventFrameTest, ATapCallsBackOnTheNextFrameOnceAndTheIconStays) {
    add("a");
    ui::Control* button = bar()->showMsgList[0].window->findChild("push_bg");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(tap(button->path()));
    // A second tap in the same frame is ignored while the first waits.
    ASSERT_TRUE(tap(button->path()));
    EXPECT_TRUE(caller.taps.empty());
    frames(1, 16);
    EXPECT_EQ(caller.taps, (std::vector<std::string>{"a"}));
    // Three more frames prove that the ignored tap was dropped and not put off to a later frame.
    frames(3, 16);
    EXPECT_EQ(caller.taps.size(), 1u);
    EXPECT_EQ(column().size(), 1u);
    EXPECT_FALSE(logged("already exsit"));

    // Once the first callback has run, the button accepts taps again.
    ASSERT_TRUE(tap(button->path()));
    frames(1, 16);
    EXPECT_EQ(caller.taps.size(), 2u);
}

TEST_F(MainMenuPushEventFrameTest, ClearEmptiesTheBarAndIdsGoOn) {
    for (const char* name : {"a", "b", "c", "d"}) add(name);
    ASSERT_EQ(waiting(), std::vector<std::string>{"d"});
    tips().onClear();
    EXPECT_TRUE(column().empty());
    EXPECT_TRUE(bar()->showMsgList.empty());
    EXPECT_TRUE(waiting().empty()) << "a push waiting for a slot goes too";
    // Four pushes used ids 101 to 104, and clearing does not set the counter back.
    EXPECT_EQ(add("e"), 105);
    EXPECT_EQ(columnNames(), std::vector<std::string>{"e"});
}

}  // namespace
}  // namespace rpg::test

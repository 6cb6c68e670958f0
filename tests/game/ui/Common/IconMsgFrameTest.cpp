/*
 * Checks the row of tappable icons that `MsgSystem` fills through `AddIconMsg`. Up to five records
 * sit in `showMsgList` and the rest in `waitMsgList`; a removal or a tap frees a place that the
 * next waiting record takes. The game state decides whether the row shows, while the two lists
 * keep their records through a change of state. The tests read the lists and the icons' screen
 * positions after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Common/IconCaller.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class IconMsgFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        setState(state_type::LIVE_BASE_STATE);
    }
    MsgSystem& tips() { return *MsgSystem::getInstance(); }
    IconMsgFrame* row() { return tips().IconMsgFrame; }
    // Returns the id that later removes the icon. The default argument is evaluated at each call,
    // so the name set here does not end up in the record of another call.
    int add(const std::string& name, Value extra = Value::table()) {
        extra.set("name", name);
        int id = tips().AddIconMsg(&caller, extra);
        if (row()) track(row());
        return id;
    }
    void setState(int type) { StateManager::getInstance()->changeState(type); }
    // The left edges of the icons that show, from left to right.
    std::vector<float> shownXs() {
        std::vector<float> xs;
        for (const auto& e : row()->showMsgList)
            if (e.window->isVisible()) xs.push_back(e.window->screenRect().left);
        return xs;
    }
    // Unlike `shownXs`, this also lists icons whose windows are hidden, so the two together tell a
    // record that holds a place from one the player can see.
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (const auto& e : row()->showMsgList) names.push_back(e.userData.get("name").toString());
        return names;
    }
    IconCaller caller;
};

TEST_F(IconMsgFrameTest, FiveIconsInARowTheSixthWaitsAndMovesInWhenOneIsTapped) {
    std::vector<int> ids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) ids.push_back(add(name));
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 103, 104, 105, 106}));
    // The icons stand 72 apart around a middle left edge of 281, so the first of n starts at 281 -
    // 36 * (n - 1): 137 for five, 245 for two, 281 for one.
    EXPECT_EQ(shownXs(), (std::vector<float>{137, 209, 281, 353, 425}));
    ui::Control* second = row()->showMsgList[1].window;
    EXPECT_FLOAT_EQ(second->screenRect().bottom, 960 - 185);
    ASSERT_EQ(row()->waitMsgList.size(), 1u);

    ASSERT_TRUE(tap(second->path()));
    // The tap hands back the record and also takes the icon out of the row, so "f" moves in at the
    // right end and the five positions stay as they were.
    EXPECT_EQ(caller.taps, (std::vector<std::string>{"b"}));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"a", "c", "d", "e", "f"}));
    EXPECT_EQ(shownXs(), (std::vector<float>{137, 209, 281, 353, 425}));
    EXPECT_TRUE(row()->waitMsgList.empty());
}

TEST_F(IconMsgFrameTest, RemovingChangesOnlyWhatTheRowHolds) {
    for (const char* name : {"a", "b", "c", "d", "e"}) add(name);
    int waiting = add("f");
    tips().RemoveIconMsg(waiting);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(row()->waitMsgList.empty());
    // An unknown id gives back an empty optional and leaves the lists alone.
    EXPECT_FALSE(row()->removeMsg(999).has_value());
    EXPECT_EQ(shownNames().size(), 5u);

    // One icon alone sits in the middle; the last one gone hides the row.
    for (int id = 102; id <= 105; ++id) tips().RemoveIconMsg(id);
    EXPECT_EQ(shownXs(), (std::vector<float>{281}));
    tips().RemoveIconMsg(101);
    EXPECT_FALSE(row()->isVisible());
}

TEST_F(IconMsgFrameTest, ABattleHidesTheRowAndTheBaseStateBringsItBack) {
    add("a");
    add("b");
    setState(state_type::COMBAT_BASE_STATE);
    EXPECT_FALSE(row()->isVisible());
    EXPECT_TRUE(shownXs().empty());
    // Two of the five places are taken, yet the new icon waits: while the row is hidden, an add
    // does not go into a free place.
    add("c");
    EXPECT_EQ(row()->waitMsgList.size(), 1u);

    // A shown icon removed during the battle lets the waiting one take its slot, still hidden.
    tips().RemoveIconMsg(101);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(shownXs().empty());

    setState(state_type::LIVE_BASE_STATE);
    EXPECT_TRUE(row()->isVisible());
    EXPECT_EQ(shownXs(), (std::vector<float>{245, 317}));
}

TEST_F(IconMsgFrameTest, AFieldAreaShowsTheRowOutsideItsTrialPlay) {
    add("a");
    auto* trial = ActivityBase::New(ActivityDefine::TestBrokenHistory);
    trial->info = Value::record({{"isTestPaly", true}});
    ActivitySystem::getInstance()->addActivity(trial);
    setState(state_type::LIVE_ACTIVITY_BROKENHISTORY);
    EXPECT_TRUE(shownXs().empty());
    // Going back to the base state makes the second entry into the area a real change of state,
    // now with the flag off.
    setState(state_type::LIVE_BASE_STATE);
    trial->info.set("isTestPaly", false);
    setState(state_type::LIVE_ACTIVITY_BROKENHISTORY);
    EXPECT_EQ(shownXs().size(), 1u);
}

TEST_F(IconMsgFrameTest, AnIconGoesToTheLayerItsRecordNames) {
    add("a");
    add("b", Value::record({{"layer", static_cast<int>(ui::Layer::Modal)}}));
    EXPECT_EQ(row()->showMsgList[0].window->layer(), ui::Layer::Bottom);
    EXPECT_EQ(row()->showMsgList[1].window->layer(), ui::Layer::Modal);
}

TEST_F(IconMsgFrameTest, ClearForgetsEveryIconAndIdsGoOn) {
    add("a");
    add("b");
    tips().onClear();
    EXPECT_FALSE(row()->isVisible());
    EXPECT_TRUE(row()->showMsgList.empty());
    // Ids 101 and 102 were used before the clear. Counting on from there keeps an id held from
    // before from matching a new icon.
    EXPECT_EQ(add("c"), 103);
    EXPECT_EQ(shownXs(), (std::vector<float>{281}));
}

}  // namespace
}  // namespace rpg::test

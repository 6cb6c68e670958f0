/*
 * Feeds an NPC's task list and function marks into TaskSystem, has the NPC refresh its head frame,
 * and checks the buttons that result and what tapping them does. Each test calls offers() first
 * and refresh() after it, because the frame reads the lists when the command runs. button() goes
 * through head_, so it works only once a refresh has found a frame. Taps are judged by the calls
 * TaskDialogue has recorded and by the requests sent.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTest.h"
#include "game/logic/OpCodes.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/TaskDialogue.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Character/NpcHeadFrame.h"
#include "game/ui/Character/ActorFramesFixture.h"

namespace rpg::test {
namespace {

class NpcHeadFrameTest : public ActorFramesTest {
protected:
    void SetUp() override {
        ActorFramesTest::SetUp();
        npc_ = actorAt<NpcActor>(17, 19);  // beside the hero, on the screen
        npc_->setEntryId(2001);  // talks in team
    }
    // Tracks the frame only the first time one is found, since head_ is set in the same statement;
    // later refreshes reuse it. The result is null when the NPC has no frame.
    NpcHeadFrame* refresh() {
        EXPECT_TRUE(npc_->doCommand("RefreshNpcHead"));
        auto* h = actorFrameIfAny<NpcHeadFrame>(*npc_);
        if (h && !head_) track(h), head_ = h;
        return h;
    }
    // Task i has status i, so both vectors need the same length. Each mark gets the dialog number
    // 900 + mark, so mark 11 leads to 911. Both lists are set on every call, which lets empty
    // arguments take back earlier offers.
    void offers(std::vector<int64_t> tasks, std::vector<int> statuses, std::vector<int> marks) {
        TaskSystem::getInstance()->setTaskTalkList(npc_->getEntryId(), {std::move(tasks), std::move(statuses)});
        TaskSystem::OpTalkList ops;
        for (int m : marks) ops.dialogs[m] = 900 + m, ops.marks.push_back(m);
        TaskSystem::getInstance()->setOpTalkList(npc_->getEntryId(), ops);
    }
    ui::Control* button(int i) { return head_->elem("button" + std::to_string(i)); }
    TaskDialogue* dialog() { return TaskDialogue::getInstance(); }

    NpcActor* npc_ = nullptr;
    NpcHeadFrame* head_ = nullptr;
};

TEST_F(NpcHeadFrameTest, FourTasksAndThreeFunctionsGiveFourTasksHighestFirstAndOneFunction) {
    offers({11, 12, 13, 14}, {1, 3, 2, 1}, {10, 11, 12});
    refresh();
    ASSERT_TRUE(head_->isVisible());
    // Statuses 1, 3, 2, 1 come out as 3, 2, 1, 1, followed by a single entry for the three marks:
    // 4 + 1 = 5.
    ASSERT_EQ(head_->dataList.size(), 5u);
    const char* images[] = {"TB_renWu_wan", "TB_renWu_jin", "TB_renWu_ke", "TB_renWu_ke", "TB_gongNeng_shangDian"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(button(i)->isVisible());
        EXPECT_EQ(button(i)->image(), images[i - 1]);
        EXPECT_FLOAT_EQ(button(i)->x(), 78.0f * (i - 1));
    }
    EXPECT_EQ(head_->dataList[4].opType, OpType::func);
    // Buttons are 68 wide with gaps of 10, hence the step of 78 above; five take 340 + 40 = 380.
    EXPECT_EQ(head_->getRootFrame()->width(), 68 * 5 + 10 * 4);
    // Fewer offers later: the last button hides and keeps no handler.
    offers({11}, {2}, {});
    refresh();
    EXPECT_FALSE(button(5)->isVisible());
    EXPECT_EQ(button(5)->subscriberCount(ui::UiEvent::MouseUp), 0u);
}

TEST_F(NpcHeadFrameTest, AnNpcWithNothingToOfferEndsHidden) {
    refresh();
    EXPECT_FALSE(head_->isVisible());
    offers({11}, {2}, {});
    refresh();
    EXPECT_TRUE(head_->isVisible());
    EXPECT_EQ(head_->getRootFrame()->width(), 68);
    EXPECT_FALSE(button(2)->isVisible());
    offers({}, {}, {});
    refresh();
    EXPECT_FALSE(head_->isVisible());
}

TEST_F(NpcHeadFrameTest, OnlyTheTeamLeaderAsksForTheTeamTalkBeforeTalking) {
    offers({11}, {2}, {});
    refresh();
    struct Case {
        bool captain;
        int sent;
    } cases[] = {{false, 0}, {true, 1}};
    for (const Case& k : cases) {
        // Both records are emptied for each case, so the exact comparisons below see this tap
        // alone.
        clearSent();
        dialog()->clearCalls();
        TeamSystem::getInstance()->setTeam(true, k.captain);
        ASSERT_TRUE(ui::testing::tap(button(1)).ok);
        EXPECT_EQ(sentCount(opCodes::C2G_TASK_TEAM_TALK), k.sent) << k.captain;
        if (k.sent) {
            EXPECT_EQ(lastSent(opCodes::C2G_TASK_TEAM_TALK)["npcId"].toInteger(), npc_->getId());
        }
        EXPECT_EQ(dialog()->calls(), std::vector<std::string>{"talkWithNpc " + std::to_string(npc_->getId())});
    }
}

TEST_F(NpcHeadFrameTest, AFunctionTapHandsItsJumpDataToTheDialog) {
    // Must come before offers(), which files its lists under the NPC's current entry id.
    npc_->setEntryId(2002);
    offers({}, {}, {11});
    refresh();
    ASSERT_TRUE(ui::testing::tap(button(1)).ok);
    EXPECT_EQ(dialog()->calls(), (std::vector<std::string>{"resetJumpData", "setJumpData button1", "onClickDialog button1"}));
    EXPECT_EQ(dialog()->getJumpData("button1")[1].toInteger(), 911);
    EXPECT_EQ(sentCount(opCodes::C2G_TASK_TEAM_TALK), 0);
}

TEST_F(NpcHeadFrameTest, TwoRefreshesLeaveOneTapHandlerAndAButtonWithoutAnOfferDoesNothing) {
    offers({11, 12}, {1, 2}, {});
    refresh();
    refresh();
    EXPECT_EQ(button(1)->subscriberCount(ui::UiEvent::MouseUp), 1u);
    EXPECT_EQ(button(3)->subscriberCount(ui::UiEvent::MouseUp), 0u);
    // Called directly because button 3 has no tap handler that could lead here.
    head_->onClickButton(Value::record({{"window", Value(static_cast<Object*>(button(3)))}}));
    EXPECT_TRUE(dialog()->calls().empty()) << "no offer behind button 3";
}

}  // namespace
}  // namespace rpg::test

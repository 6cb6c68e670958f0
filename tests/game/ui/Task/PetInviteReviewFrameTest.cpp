#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Task/PetInviteReviewFrame.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The sample chain: pet 12 advances into 18031 through tasks 902 (options "Ask about the pass",
// "Swear the oath"; the second taken) and 903 ("Fight", "Flee", "Bargain"; the first taken).
constexpr int64_t kSource = 12;
constexpr int64_t kObtained = 18031;

class PetInviteReviewFrameTest : public WindowTest {
protected:
    PetInviteReviewFrame* review() { return window<PetInviteReviewFrame>("PetInviteReviewFrame"); }
    ui::Control* part(const std::string& name) { return review()->mElemList[name]; }
    bool shown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    // A box's text without its blanks and row breaks (boxes wrap at 160 points, within words too).
    static std::string squeezed(std::string t) {
        std::erase_if(t, [](char c) { return c == '\n' || c == ' '; });
        return t;
    }
    std::string text(const std::string& name) {
        auto* d = dynamic_cast<ui::RichDisplayer*>(part(name));
        return d ? squeezed(d->plainText()) : "<none>";
    }
    void open(int64_t lastTask, int64_t entry = kObtained) {
        review()->setPetEntry(entry);
        review()->setLastTask(lastTask);
        review()->showReviewFrame();
    }
    int shownOf(const char* prefix, int count) {
        int n = 0;
        for (int i = 1; i <= count; ++i) n += shown(prefix + std::to_string(i));
        return n;
    }
    // The option box whose text holds `label`, or "".
    std::string optionWith(const std::string& label) {
        for (int i = 1; i <= PetInviteReviewFrame::MAX_OPTION_NUM; ++i)
            if (shown("optionBG" + std::to_string(i)) &&
                text("option" + std::to_string(i)).find(squeezed(label)) != std::string::npos)
                return "optionBG" + std::to_string(i);
        return "";
    }
    // Whether a green segment ends on the top edge of the control (the connector's last segment).
    bool greenInto(const std::string& name, const char* pool = "line", int count = PetInviteReviewFrame::MAX_LINE_NUM) {
        ui::Control* target = part(name);
        if (!target) return false;
        for (int i = 1; i <= count; ++i) {
            ui::Control* s = part(pool + std::to_string(i));
            if (s && s->isShown() && s->image() == "lvDian" && s->y() + s->height() == target->y() &&
                s->x() >= target->x() - 7 && s->x() <= target->x() + target->width())
                return true;
        }
        return false;
    }
    void addStep(int64_t target, const char* name, int quality) {
        GetDataTable("PetAdvanceConfig").get(kSource).set(target, Value::record({{"hideId", 0}}));
        GetDataTable("PetConfig").set(target, Value::record({{"Name", name}, {"Quality", quality}, {"Icon", target}}));
    }
};

TEST_F(PetInviteReviewFrameTest, ChainOfOneTask) {
    open(902);
    ASSERT_TRUE(review()->isVisible());
    EXPECT_EQ(review()->petTaskChain, (std::vector<int64_t>{902}));
    EXPECT_EQ(text("task1"), squeezed(Localize_cns("TASK") + ":The Knight's Oath"));
    EXPECT_FALSE(shown("taskBG2"));
    // The source pet's row naming the obtained pet marks option 1; the pet hangs under it.
    const std::string marked = optionWith("1:Ask about the pass");
    ASSERT_FALSE(marked.empty());
    ui::Control* pet = part("finalPetPinZhi");
    EXPECT_EQ(pet->y(), part(marked)->y() + part(marked)->height() + 40);
    EXPECT_TRUE(greenInto("finalPetPinZhi"));
    EXPECT_EQ(part("finalPetName")->title(), "Wind Hawk");
}

TEST_F(PetInviteReviewFrameTest, LongerChainMarksTheOptionLeadingOn) {
    open(903);
    EXPECT_EQ(review()->petTaskChain, (std::vector<int64_t>{902, 903}));
    const std::string swear = optionWith("2:Swear the oath");
    ASSERT_FALSE(swear.empty());
    EXPECT_TRUE(greenInto("taskBG2"));
    EXPECT_TRUE(greenInto(swear));
    EXPECT_FALSE(greenInto(optionWith("1:Ask about the pass")));
    // The last task marks by the obtained pet's row: "Fight", under which the pet hangs.
    const std::string fight = optionWith("1:Fight");
    ASSERT_FALSE(fight.empty());
    EXPECT_TRUE(greenInto(fight));
    EXPECT_EQ(part("finalPetPinZhi")->y(), part(fight)->y() + part(fight)->height() + 40);
    // Three options: the second centred, the others 20 beside the wider of it and the task box.
    const std::string flee = optionWith("2:Flee"), bargain = optionWith("3:Bargain");
    ui::Control* box = part("taskBG2");
    ui::Control* second = part(flee);
    const float wider = std::max(box->width(), second->width());
    const float left = box->width() >= second->width() ? box->x() : second->x();
    EXPECT_EQ(part(fight)->x() + part(fight)->width(), left - 20);
    EXPECT_EQ(part(bargain)->x(), left + wider + 20);
    auto* view = dynamic_cast<ui::ScrollArea*>(part("scrollView"));
    EXPECT_EQ(view->contentSize().h, review()->startY + 108);
}

// Three tasks: "Fight" leads on to the last gate, which has no options; the pet hangs under its box.
TEST_F(PetInviteReviewFrameTest, ChainOfThree) {
    open(904);
    EXPECT_EQ(review()->petTaskChain, (std::vector<int64_t>{902, 903, 904}));
    const std::string fight = optionWith("1:Fight");
    ASSERT_FALSE(fight.empty());
    ui::Control* gate = part("taskBG3");
    EXPECT_EQ(gate->y(), part(fight)->y() + part(fight)->height() + 30);
    EXPECT_TRUE(greenInto("taskBG3"));
    EXPECT_EQ(part("finalPetPinZhi")->y(), gate->y() + gate->height() + 40);
    EXPECT_TRUE(greenInto("finalPetPinZhi"));
    auto* view = dynamic_cast<ui::ScrollArea*>(part("scrollView"));
    EXPECT_GT(view->scrollPos().y, 0);
    snapshotIfRequested("PetInviteReviewFrame_chainOfThree");
}

// A task without options: the next task stands 40 below it, joined in green; last, the pet hangs
// under its box.
TEST_F(PetInviteReviewFrameTest, TaskWithoutOptions) {
    Value line = GetDataTable("DialogBoxConfig").get(902).get(2);
    line.set("Option1", "");
    line.set("Option2", "");
    open(903);
    ui::Control* first = part("taskBG1");
    EXPECT_EQ(part("taskBG2")->y(), first->y() + first->height() + 40);
    EXPECT_TRUE(greenInto("taskBG2"));
    open(902);
    review()->hideWnd();
    open(902);
    EXPECT_EQ(part("finalPetPinZhi")->y(), first->y() + first->height() + 40);
}

// Candidates in ascending order in one row; a gold one not owned shows the question mark.
TEST_F(PetInviteReviewFrameTest, CandidatesInOrder) {
    addStep(18040, "Golden Lion", 5);
    addStep(18035, "Sea Serpent", 3);
    open(903);
    EXPECT_EQ(review()->srcToDstPet[kSource], (std::vector<int64_t>{18031, 18035, 18040}));
    const float xs[] = {158, 276, 394};
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(part("pinZhiKuang_" + std::to_string(k))->x(), xs[k - 1]) << k;
    EXPECT_FALSE(shown("pinZhiKuang_4"));
    EXPECT_EQ(part("pet_head_3")->image(), "wenHao");
    EXPECT_EQ(part("petName3")->title(), "");
    EXPECT_EQ(part("petName2")->title(), "Sea Serpent");
    EXPECT_TRUE(part("pet_head_1")->isEnabled());
    EXPECT_FALSE(part("pet_head_2")->isEnabled());
    EXPECT_FALSE(shown("delete1"));
    EXPECT_TRUE(shown("delete2") && shown("delete3"));
    EXPECT_TRUE(greenInto("pinZhiKuang_1", "linePet", PetInviteReviewFrame::MAX_LINE_PET_NUM));
    EXPECT_FALSE(greenInto("pinZhiKuang_2", "linePet", PetInviteReviewFrame::MAX_LINE_PET_NUM));

    PetSystem::getInstance()->setPetInfo(77, Value::record({{"entry", 18040}}));
    review()->hideWnd();
    review()->showReviewFrame();
    EXPECT_EQ(part("petName3")->title(), "Golden Lion");
    EXPECT_NE(part("pet_head_3")->image(), "wenHao");
}

// A single candidate stands under the source pet, joined by a straight drop of two segments; one
// to the side takes three.
TEST_F(PetInviteReviewFrameTest, ConnectorShapes) {
    open(902);
    EXPECT_EQ(part("pinZhiKuang_1")->x(), 276);
    int segments = 0;
    for (int i = 1; i <= PetInviteReviewFrame::MAX_LINE_PET_NUM; ++i) segments += shown("linePet" + std::to_string(i));
    EXPECT_EQ(segments, 4);  // grey then green, two each
    addStep(18035, "Sea Serpent", 3);
    review()->hideWnd();
    open(902);
    segments = 0;
    for (int i = 1; i <= PetInviteReviewFrame::MAX_LINE_PET_NUM; ++i) segments += shown("linePet" + std::to_string(i));
    EXPECT_EQ(segments, 9);  // two of three to the sides, then three in green
}

TEST_F(PetInviteReviewFrameTest, ShownAfterTheBattle) {
    setFight(true);
    open(903);
    EXPECT_FALSE(review()->isVisible());
    setFight(false);
    EXPECT_TRUE(review()->isVisible());
    // Set-up while shown changes nothing until the next show.
    review()->setLastTask(902);
    EXPECT_TRUE(shown("taskBG2"));
}

// A looping table ends the walk; a chain longer than the pools shows what fits, with an error line.
TEST_F(PetInviteReviewFrameTest, LoopsAndPools) {
    GetDataTable("TaskHeroConfig").set(1, Value::record({{"hero", kSource}, {"curTask", 903}, {"nextTask", 903}}));
    open(903);
    EXPECT_EQ(review()->petTaskChain.size(), 4u);  // the last task and one step for each of the pet's three rows

    Value rows = GetDataTable("TaskHeroConfig");
    for (int i = 0; i < 25; ++i)
        rows.set(100 + i, Value::record({{"hero", kSource}, {"curTask", 5000 + i}, {"nextTask", i == 0 ? 902 : 5000 + i - 1}}));
    GetDataTable("PetConfig").get(kSource).set("taskId", 5024);
    GetDataTable("TaskHeroConfig").set(1, Value::record({{"hero", kSource}, {"curTask", 902}, {"nextTask", 903}, {"option", 1}, {"originOption", 2}}));
    expectErrorLine("PetInviteReviewFrame.refreshInviteChain 27 tasks, 20 shown");
    review()->hideWnd();
    open(903);
    EXPECT_EQ(review()->petTaskChain.size(), 27u);
    EXPECT_EQ(shownOf("taskBG", PetInviteReviewFrame::MAX_NUM), PetInviteReviewFrame::MAX_NUM);
}

}  // namespace
}  // namespace rpg::test

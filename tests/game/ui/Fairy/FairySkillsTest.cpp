/*
 * Checks two fairy windows against records fed in by message: the attribute sheet, which draws
 * values, growth ratios and five skill slots, and the skill catalogue, which lists skills with a
 * button or an unlock note. Both look the fairy up by id when shown and redraw when a new record
 * arrives while they are open. The catalogue also needs a slot chosen beforehand, because the
 * request that puts a skill in names that slot. Expected error lines are announced before the call
 * that logs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "game/ui/Fairy/FairyPropertyFrame.h"
#include "game/ui/Fairy/FairySkillListFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Fairy/FairyFixture.h"

namespace rpg::test {
namespace {

// ---- the attribute sheet

class FairyPropertyFrameTest : public FairyFixture {
protected:
    FairyPropertyFrame* sheet() { return window<FairyPropertyFrame>("FairyPropertyFrame"); }
    void open() {
        sheet()->showFairyPropertyFrame(Value(kFairyId));
        slide();
    }
};

// Growth ratios are drawn as whole percentages, so 1.2345 reads 123%. A position in skillList is a
// slot, and an empty slot is drawn with the jiaHao image.
TEST_F(FairyPropertyFrameTest, GrowthRatiosAndSkillSlotsReadAsTheRecordHoldsThem) {
    sendFairy();
    open();
    snapshotIfRequested("Fairy_FairyPropertyFrame");
    EXPECT_EQ(text("FairyPropertyFrame/value_LILIANGGAIZAOXISHU"), "123%");
    EXPECT_EQ(text("FairyPropertyFrame/value_ZHILIGAIZAOXISHU"), "80%");
    EXPECT_EQ(text("FairyPropertyFrame/value_MINJIEGAIZAOXISHU"), "100%");
    EXPECT_EQ(text("FairyPropertyFrame/value_LILIANG"), "60");
    const std::vector<std::string> images = {"skill_101", "jiaHao", "skill_103", "jiaHao", "jiaHao"};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(control("FairyPropertyFrame/skillIcon_" + std::to_string(slot))->image(), images[static_cast<size_t>(slot - 1)]);
    auto* caption = dynamic_cast<ui::RichDisplayer*>(control("FairyPropertyFrame/caption_LILIANG"));
    ASSERT_NE(caption, nullptr);
    // The value starts where the laid-out caption ends. Its x depends on the width of the
    // localised text, so it is compared with the measured width and not with a fixed number.
    EXPECT_FLOAT_EQ(control("FairyPropertyFrame/value_LILIANG")->x(), caption->x() + caption->layoutWidth());

    // Sent while the sheet is open and without showing it again, so the new values can come only
    // from the update. The leading 0 keeps slot 1 empty and puts 102 into slot 2.
    FairyInfoBody f = sampleFairy();
    f.strength = 75, f.skillList = {0, 102};
    sendFairy(f);
    EXPECT_EQ(text("FairyPropertyFrame/value_LILIANG"), "75");
    EXPECT_EQ(control("FairyPropertyFrame/skillIcon_1")->image(), "jiaHao");
    EXPECT_EQ(control("FairyPropertyFrame/skillIcon_2")->image(), "skill_102");
}

// The first show has no id at all, the second an id with no record behind it, and each logs its
// own line. A missing record does not close the sheet.
TEST_F(FairyPropertyFrameTest, WithoutAnIdOrARecordTheSheetLogsAndKeepsWhatItDrew) {
    expectErrorLine("FairyPropertyFrame.refreshFrame fairyId is not Exist");
    sheet()->showWnd();
    slide();
    sheet()->hideWnd();
    expectErrorLine("FairyPropertyFrame.refreshFrame fairyInfo is not Exist");
    sheet()->showFairyPropertyFrame(Value(9));
    slide();
    EXPECT_TRUE(sheet()->isVisible());
}

// ---- the skill catalogue

class FairySkillListFrameTest : public FairyFixture {
protected:
    FairySkillListFrame* catalogue() { return window<FairySkillListFrame>("FairySkillListFrame"); }
    // The slot and the id go in before showWnd, so both are known by the time the rows are built
    // and a button can be tapped.
    void open(int slot, const FairyInfoBody& f = sampleFairy()) {
        sendFairy(f);
        catalogue()->setSkillPos(slot);
        catalogue()->setFairyId(Value(kFairyId));
        catalogue()->showWnd();
        slide();
    }
    // A part's name repeats its row's name without a separator: row(2, "useSkill") ends in
    // skillList_item2/skillList_item2useSkill. Rows count from 1.
    std::string row(int k, const char* part) { return "FairySkillListFrame/skillList/skillList_item" + std::to_string(k) + "/skillList_item" +
                                                       std::to_string(k) + part; }
    // The row that lists a skill.
    int rowOf(int64_t skill) {
        // Searches the window's own list, because the order follows the unlock levels and not the
        // skill ids. The index is raised by one to match the row names, which leaves 0 free to
        // mean that the skill is not listed.
        for (size_t k = 0; k < catalogue()->skillList.size(); ++k)
            if (catalogue()->skillList[k].get("skillId").toInteger() == skill) return static_cast<int>(k) + 1;
        return 0;
    }
};

TEST_F(FairySkillListFrameTest, SkillsAreListedByUnlockLevelAndTheFairysLevelUnlocksThem) {
    open(1);
    snapshotIfRequested("Fairy_FairySkillListFrame");
    ui::UiSystem::get().tap(320, 5);
    slide();
    EXPECT_TRUE(catalogue()->isVisible()) << "a tap outside the modal frame does nothing";
    std::vector<int64_t> limits;
    for (const Value& s : catalogue()->skillList) limits.push_back(s.get("limit").toInteger());
    // Skills with the same limit may stand in either order; is_sorted accepts equal neighbours.
    EXPECT_TRUE(std::is_sorted(limits.begin(), limits.end()));
    EXPECT_EQ(limits.size(), 5u);
    // Level 3: skill 102 (limit 3) is usable, 103 (limit 5) is not.
    EXPECT_TRUE(visible(row(rowOf(102), "useSkill")));
    EXPECT_FALSE(visible(row(rowOf(102), "unlock")));
    EXPECT_FALSE(visible(row(rowOf(103), "useSkill")));
    EXPECT_TRUE(visible(row(rowOf(103), "unlock")));
    EXPECT_EQ(text(row(rowOf(103), "unlock")), "5" + Localize_cns("SKILL_UNLOCK_INFO"));
    // The call empties the rows at once and a later build fills them, so a row read straight after
    // it is not shown.
    catalogue()->refreshFrame();
    EXPECT_FALSE(control("FairySkillListFrame/skillList/skillList_item1")->isShown()) << "emptied until the next build";
}

TEST_F(FairySkillListFrameTest, TheButtonTakesASkillOutOfItsSlotOrPutsOneIntoTheChosenSlot) {
    // pos and sent are the two values expected in the request. Taking a skill out sends its own
    // slot with skillId 0, putting one in sends the chosen slot with the skill's id. For 103 with
    // slot 1 chosen that is 3 and 0.
    struct Case {
        const char* what;
        int chosen;
        int64_t skill;
        std::string caption;
        int pos;
        int64_t sent;
    };
    FairyInfoBody f = sampleFairy();
    // Level 10 unlocks the skills the cases tap. open sends this record again for each case and no
    // answer alters it after a tap, so the cases do not build on one another.
    f.level = 10, f.skillList = {101, 0, 103, 0, 105};
    const std::vector<Case> cases = {
        {"a skill in slot 3 comes out of slot 3 whatever slot was chosen", 1, 103, "CANSEL_USE_SKILL", 3, 0},
        {"a skill in the last slot comes out of it", 2, 105, "CANSEL_USE_SKILL", 5, 0},
        {"a skill in no slot goes into the chosen slot", 2, 104, "USE", 2, 104},
        {"into a slot that holds another all the same", 1, 102, "USE", 1, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.chosen, f);
        EXPECT_EQ(text(row(rowOf(c.skill), "useSkill")), Localize_cns(c.caption));
        ASSERT_TRUE(tap(row(rowOf(c.skill), "useSkill")));
        const Value sent = lastSent(opCodes::C2G_FAIRY_SET_SKILL);
        EXPECT_EQ(sent.get("fairyEntryId").toInteger(), kFairyEntry);
        EXPECT_EQ(sent.get("pos").toInteger(), c.pos);
        EXPECT_EQ(sent.get("skillId").toInteger(), c.sent);
        catalogue()->hideWnd();
    }
}

TEST_F(FairySkillListFrameTest, AFairyUpdateRebuildsTheRowsReusingThem) {
    open(2);
    const std::string path = "FairySkillListFrame/skillList/skillList_item" + std::to_string(rowOf(101));
    // The pointer is held over the update to show that the row control is reused and not made
    // anew. 101 keeps its row although it changes slot, since slots play no part in the order.
    ui::Control* first = control(path);
    ASSERT_NE(first, nullptr);
    FairyInfoBody f = sampleFairy();
    f.skillList = {0, 101};
    sendFairy(f);
    EXPECT_EQ(control(path), first);
    EXPECT_EQ(text(row(rowOf(101), "useSkill")), Localize_cns("CANSEL_USE_SKILL"));
    EXPECT_EQ(text(row(rowOf(102), "useSkill")), Localize_cns("USE"));
    catalogue()->hideWnd();
    EXPECT_TRUE(registrationsOf(catalogue()).empty());
    EXPECT_FALSE(catalogue()->getRootFrame()->isModal()) << "the hide ends the modal state";
    EXPECT_FALSE(catalogue()->getRootFrame()->isVisible());
}

// With no fairy level to compare and no slots to search, neither the button nor the unlock note
// may appear.
TEST_F(FairySkillListFrameTest, WithoutARecordTheRowsShowNoButton) {
    catalogue()->setSkillPos(1);
    catalogue()->setFairyId(Value(9));
    catalogue()->showWnd();
    slide();
    EXPECT_FALSE(visible(row(1, "useSkill")));
    EXPECT_FALSE(visible(row(1, "unlock")));
}

}  // namespace
}  // namespace rpg::test

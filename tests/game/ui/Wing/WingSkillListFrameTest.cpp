/*
 * Drives the wing's common-skill list through taps, from a skill icon on the hub to the request
 * sent when the list closes. The fixture installs a wing record, opens the hub and taps one of its
 * icons; the tests then read the drawn rows, the pending selection in skillToUse and the sent
 * messages. The record and the selection are kept apart: picks change only the selection, closing
 * sends it, and a new opening from the hub starts from the record again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Wing/WingSkillListFrame.h"
#include "game/ui/Wing/WingTest.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The common-skill list over the sample skills: 101 and 102 (base, unlocked), 103 (normal, wing
// level 5), 104 (normal, book 40212 from wing level 2), 202, 204 and 205 (normal, books 40213,
// 40215, 40216 from levels 2, 2 and 3); the senior skills never show here.
class WingSkillListFrameTest : public WingTest {
protected:
    // The changes are laid on last, so a case that names unlockSkillList replaces the default 101
    // and 102 instead of adding to them.
    static Value skillRecord(const Value& changes = Value()) {
        return with(with(record(), Value::record({{"unlockSkillList", looks({101, 102})}})), changes);
    }
    WingSkillListFrame* list() { return window<WingSkillListFrame>("WingSkillListFrame"); }
    // Goes through the hub because the position of the tapped icon decides which slot a pick may
    // take. A failed assertion here leaves only this helper, not the calling test.
    void openList(const Value& info = skillRecord(), int pos = 1) {
        openHub(info);
        auto r = tap("WingsFrame/skillIcon_" + std::to_string(pos));
        ASSERT_TRUE(r.ok) << r.reason;
        frames(6, 50);
        ASSERT_TRUE(list()->isVisible());
    }
    static std::string row(int k, const std::string& part) { return "WingSkillListFrame/skillList_item" + std::to_string(k) + "_" + part; }
    // The skill of each shown row, in order.
    std::vector<int64_t> rows() { return skillRows("WingSkillListFrame", list()->nameToSkillId); }
    int rowOf(int64_t skill) { return rowIn(rows(), skill); }
    // The same button works both ways: on a skill already selected it drops it, on another it
    // selects it.
    void pick(int64_t skill) {
        auto r = tap(row(rowOf(skill), "btn"));
        ASSERT_TRUE(r.ok) << skill << ": " << r.reason;
    }
    // Gives -1 for a slot with no entry, which must stay distinct from a stored 0, since only a
    // missing entry attracts a pick. Asking count first keeps the read from creating the entry.
    std::vector<int64_t> selection() {
        std::vector<int64_t> out;
        for (int s = 1; s <= 4; ++s) out.push_back(list()->skillToUse.count(s) ? list()->skillToUse[s] : -1);
        return out;
    }
    std::vector<int32_t> sentSkills() {
        std::vector<int32_t> out;
        if (const Table* t = lastSent(opCodes::C2G_WING_SET_SKILL)["skillList"].tablePtr())
            for (const auto& [k, v] : *t) out.push_back(static_cast<int32_t>(v.toInteger()));
        return out;
    }
};

// Usable skills come first and locked ones after, each group by rising id. Unlocking 204 thus
// moves it from sixth place to third, ahead of 103, while implanting 202 removes its row
// altogether.
TEST_F(WingSkillListFrameTest, TheListShowsTheUsableSkillsThenTheLockedOnes) {
    struct Case {
        const char* what;
        Value info;
        std::vector<int64_t> rows;
    } cases[] = {
        {"the sample", skillRecord(), {101, 102, 103, 104, 202, 204, 205}},
        {"an implanted normal skill is left out", skillRecord(Value::record({{"advancedSkillList", ids({202, 0, 0, 0, 0, 0})}})),
         {101, 102, 103, 104, 204, 205}},
        {"an unlocked skill joins the usable group", skillRecord(Value::record({{"unlockSkillList", looks({101, 102, 204})}})),
         {101, 102, 204, 103, 104, 202, 205}},
        {"a level record at the wing's level is usable", skillRecord(Value::record({{"level", 5}, {"unlockSkillList", looks({102})}})),
         {102, 103, 104, 202, 204, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openList(c.info);
        EXPECT_EQ(rows(), c.rows);
        list()->hideWnd();
        hub()->hideWnd();
    }
}

TEST_F(WingSkillListFrameTest, WithNothingUnlockedNorRecordedEveryCandidateShowsWithoutButtons) {
    // A Value shares the table it refers to, so these writes reach the config itself. With its
    // unlock entry gone, a locked row has nothing to offer.
    Value unlocks = GetDataTable("WingSkillUnlockConfig");
    for (int64_t id : {103, 104, 202, 204, 205}) unlocks.set(id, Value());
    openList(skillRecord(Value::record({{"unlockSkillList", Value::table()}})));
    EXPECT_EQ(rows(), (std::vector<int64_t>{101, 102, 103, 104, 202, 204, 205}));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(shown(row(k, "btn")));
        EXPECT_FALSE(shown(row(k, "unlockBtn")));
    }
}

TEST_F(WingSkillListFrameTest, ARowShowsItsSkillAndOneOfItsButtons) {
    props({{21, 40215, 1}});
    openList(skillRecord(Value::record({{"level", 1}})));
    snapshotIfRequested("Wing_WingSkillListFrame_rows");
    EXPECT_EQ(title(row(1, "name")), "Gale");
    EXPECT_EQ(control(row(1, "icon"))->image(), "skill_101");
    EXPECT_EQ(title(row(1, "cost")), "消耗：1能量");
    EXPECT_EQ(title(row(1, "btn")), Localize_cns("CANCEL")) << "101 is in slot 1";
    EXPECT_EQ(control(row(1, "btn"))->image(), "anNiu13_pressed");
    EXPECT_EQ(title(row(rowOf(103), "levelLine")), "5阶解锁");
    EXPECT_FALSE(shown(row(rowOf(103), "btn")));
    // The unlock button's three texts: too few items, the level too low, and ready.
    const int echo = rowOf(204);
    EXPECT_TRUE(shown(row(echo, "path")));
    EXPECT_EQ(title(row(echo, "unlockBtn")), "翅膀2阶可用") << "held, level 1 below 2";
    EXPECT_EQ(title(row(rowOf(104), "unlockBtn")), "获取技能书") << "none held";
    // The new record redraws the open list. At level 3 skill 204, which needs level 2, becomes
    // ready with its book 40215 held. Its row number stays valid because the usable group has not
    // changed: 103 still waits for level 5.
    setWing(skillRecord(Value::record({{"level", 3}})));
    EXPECT_EQ(title(row(echo, "unlockBtn")), Localize_cns("GOD_GEM_CAN_UNLOCK"));
    EXPECT_EQ(control(row(echo, "unlockBtn"))->titleColor(), ui::colorByName("yellow"));
}

TEST_F(WingSkillListFrameTest, TheUnlockButtonGuidesTipsOrUsesTheItem) {
    // Too few: the guide hides the hub and the list, and shows both again.
    openList(skillRecord(Value::record({{"level", 1}})));
    ASSERT_TRUE(tap(row(rowOf(104), "unlockBtn")));
    EXPECT_TRUE(window("FunTipsFrame")->isVisible());
    EXPECT_FALSE(list()->isVisible());
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);
    EXPECT_TRUE(list()->isVisible());
    // Enough, level too low: the tip; then the level reached: the use of the first stack.
    props({{21, 40212, 1}, {22, 40212, 1}});
    deliver(EventDefine::ITEM_UPDATE);
    ASSERT_TRUE(tap(row(rowOf(104), "unlockBtn")));
    EXPECT_TRUE(tipped("WING_LEVEL_IS_NOT_REACHED"));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 0);
    setWing(skillRecord());
    ASSERT_TRUE(tap(row(rowOf(104), "unlockBtn")));
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE)["id"].toInteger(), 21);
    EXPECT_EQ(lastSent(opCodes::C2G_ITEM_USE)["count"].toInteger(), 1);
    // Counted but in no props stack: nothing is sent.
    props({});
    // The count alone passes the button's check, but the request needs a stack's id and the bag
    // has none, so the total stays at the one sent before.
    ItemSystem::getInstance()->setItemCount(40212, 0, 1);
    ASSERT_TRUE(tap(row(rowOf(104), "unlockBtn")));
    EXPECT_EQ(sentCount(opCodes::C2G_ITEM_USE), 1);
}

// A pick goes to the lowest slot with no entry, and only when all four have one does it take the
// tapped slot. A 0 counts as an entry: with 101, 102, 0, 0 and slot 4 tapped, 204 lands in slot 4,
// not 3. With only slot 1 present and slot 3 tapped, 102 lands in slot 2. Dropping 101 and 102
// erases slots 1 and 2, so 103 and then 204 fill them.
TEST_F(WingSkillListFrameTest, PicksFillTheLowestEmptySlotOrTheTappedOneAndEveryCloseSends) {
    struct Case {
        const char* what;
        std::vector<int64_t> start;  // the record's slots; -1 for no value
        int pos;
        std::vector<int64_t> drops, picks;
        std::vector<int64_t> selection;
    } cases[] = {
        {"a record with 0 in its empty slots takes the pick in the tapped slot", {101, 102, 0, 0}, 4, {}, {204}, {101, 102, 0, 204}},
        {"an empty slot takes the pick", {101, -1, -1, -1}, 3, {}, {102}, {101, 102, -1, -1}},
        {"two drops then two picks fill the emptied slots, lowest first", {101, 102, 0, 0}, 4, {101, 102}, {103, 204}, {103, 204, 0, 0}},
        {"a drop empties its slot", {101, 102, 0, 0}, 1, {102}, {}, {101, -1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value slots = Value::table();
        for (size_t i = 0; i < c.start.size(); ++i)
            if (c.start[i] >= 0) slots.set(static_cast<int64_t>(i + 1), c.start[i]);
        openList(skillRecord(Value::record({{"level", 5}, {"skillList", slots}, {"unlockSkillList", looks({101, 102, 204})}})), c.pos);
        for (int64_t id : c.drops) pick(id);
        for (int64_t id : c.picks) pick(id);
        EXPECT_EQ(selection(), c.selection);
        for (int64_t id : c.picks) EXPECT_EQ(title(row(rowOf(id), "btn")), Localize_cns("CANCEL"));
        for (int64_t id : c.drops) EXPECT_EQ(title(row(rowOf(id), "btn")), Localize_cns("USE"));
        // The wing record is the server's: the battle bar never sees a pick not yet taken.
        EXPECT_EQ(WingSystem::getInstance()->getWingInfo()["skillList"].get(1).toInteger(), c.start[0] < 0 ? 0 : c.start[0]);
        ASSERT_TRUE(tap("WingSkillListFrame/return"));
        frames(10, 50);
        std::vector<int32_t> sent;
        // An absent slot goes out as 0, so the selection 101, 102, -1, -1 is sent as 101, 102, 0,
        // 0.
        for (int64_t id : c.selection) sent.push_back(static_cast<int32_t>(std::max<int64_t>(id, 0)));
        EXPECT_EQ(sentSkills(), sent);
        EXPECT_FALSE(list()->isVisible());
        EXPECT_TRUE(hub()->isVisible()) << "the close shows the hub again";
        hub()->hideWnd();
    }
    EXPECT_EQ(sentCount(opCodes::C2G_WING_SET_SKILL), 4) << "every close sends, changed or not";
}

TEST_F(WingSkillListFrameTest, WithFourFilledAPickTakesTheTappedSlotAndTheDisplacedRowReadsUseAgain) {
    // Slot 3 holds 103 and is the one tapped, so 205 displaces it. Level 5 keeps 103 usable, so
    // its row still has a pick button to read.
    openList(skillRecord(Value::record({{"level", 5}, {"skillList", ids({101, 102, 103, 204})}, {"unlockSkillList", looks({101, 102, 204, 205})}})), 3);
    pick(205);
    EXPECT_EQ(selection(), (std::vector<int64_t>{101, 102, 205, 204}));
    EXPECT_EQ(title(row(rowOf(103), "btn")), Localize_cns("USE"));
    EXPECT_EQ(control(row(rowOf(103), "btn"))->image(), "anNiu13_default");
}

TEST_F(WingSkillListFrameTest, PicksStayAcrossTheGuideAndTheRecordChangesOnlyWithTheAnswer) {
    openList(skillRecord(Value::record({{"level", 1}})), 3);
    pick(101);
    EXPECT_EQ(selection(), (std::vector<int64_t>{-1, 102, 0, 0}));
    // No book 40212 is held, so this button opens the guide, which hides the list and later shows
    // it again without going through the hub.
    ASSERT_TRUE(tap(row(rowOf(104), "unlockBtn")));
    frames(5, 50);  // the guide slides in first
    ASSERT_TRUE(tap("FunTipsFrame/return"));
    frames(10, 50);
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(WingSystem::getInstance()->getWingInfo()["skillList"].get(1).toInteger(), 101) << "the record is untouched";
    EXPECT_EQ(selection(), (std::vector<int64_t>{-1, 102, 0, 0})) << "the guide's show keeps the picks";
    // The hub's next showing takes the record's selection again.
    ASSERT_TRUE(tap("WingSkillListFrame/return"));
    frames(10, 50);
    // The close sent 0 for slot 1, but no answer was delivered, so the record still holds 101 and
    // the new opening brings it back.
    ASSERT_TRUE(tap("WingsFrame/skillIcon_2"));
    frames(6, 50);
    EXPECT_EQ(selection(), (std::vector<int64_t>{101, 102, 0, 0}));
}

}  // namespace
}  // namespace rpg::test

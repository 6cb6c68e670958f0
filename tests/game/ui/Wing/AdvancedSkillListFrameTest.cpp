/*
 * Checks the window that lists wing skills open for implanting: the order and text of its rows,
 * the requests its buttons send, and the strip of six slots. A test first puts books in the bag,
 * then shows the list over a wing record, and finds a skill's row by its id because the order
 * moves with the bag. Icon-fly events are gathered in a shared vector, which tells a landing that
 * is animated from a slot filled at once. The landing tests change the bag and the record in a
 * chosen order, since that order decides whether a flight starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Wing/AddSkillToSlotFrame.h"
#include "game/ui/Wing/AdvancedSkillListFrame.h"
#include "game/ui/Wing/WingTest.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// The advanced list over the sample skills, each unlocked by a book: 201 (named 70018, read as
// 40211, level 1), 104 (40212, 2), 202 (40213, 2), 204 (40215, 2), 205 (40216, 3), 203 (40214, 5),
// 206 (40217, 8): sorted by level, then by id: 201, 104, 202, 204, 205, 203, 206.
class AdvancedSkillListFrameTest : public WingTest {
protected:
    // The base fixture is set up first. The handler captures this fixture, so it has to be
    // unregistered before the fixture goes away.
    void SetUp() override {
        WingTest::SetUp();
        flights_ = makeEventHandler([this](Object*, const Value& args) { flights.push_back(args); });
        RegisterEvent(EventDefine::ICON_FLY_EVENT, flights_, nullptr);
    }
    // Unregisters in the reverse order of SetUp, while what the base fixture built still stands.
    void TearDown() override {
        UnRegisterEvent(EventDefine::ICON_FLY_EVENT, flights_, nullptr);
        WingTest::TearDown();
    }
    AdvancedSkillListFrame* list() { return window<AdvancedSkillListFrame>("AdvancedSkillListFrame"); }
    // Lays the slot list and the number of open slots over the sample record. A 0 is an empty
    // slot, and the extra fields are laid on last, for a test that needs another level or a list
    // of unlocked skills.
    static Value slots(std::vector<int64_t> s, int open = 2, const Value& more = Value()) {
        return with(with(record(), Value::record({{"advancedSkillList", ids(std::move(s))}, {"skillSlot", open}})), more);
    }
    // The record is set before the show so that the first fill reads it. The 300 ms of frames then
    // let the window finish opening before a test taps it.
    void openList(const Value& info = slots({0, 0, 0, 0, 0, 0})) {
        setWing(info);
        list()->showWnd();
        frames(6, 50);
    }
    // Rows count from 1, so row(1, "name") gives AdvancedSkillListFrame/skillList_item1_name.
    static std::string row(int k, const std::string& part) { return "AdvancedSkillListFrame/skillList_item" + std::to_string(k) + "_" + part; }
    std::vector<int64_t> rows() { return skillRows("AdvancedSkillListFrame", list()->nameToSkillId); }
    // Looked up again for each tap, because a skill's row number depends on the books held and the
    // skills implanted.
    int rowOf(int64_t skill) { return rowIn(rows(), skill); }
    void answerDialog(bool yes) {
        auto r = tap(std::string("ConfirmFrame/wnd/") + (yes ? "ok" : "cancel"));
        ASSERT_TRUE(r.ok) << r.reason;
        frames(6, 50);
    }
    // The arguments of the fly events in order of arrival. A test with several landings clears it
    // between them, so that a size of 1 means one flight for the step at hand.
    std::vector<Value> flights;

private:
    // Kept as a member because unregistering takes the same handler that was registered.
    EventHandler flights_;
};

TEST_F(AdvancedSkillListFrameTest, BooksHeldComeFirstAndTheRowShowsTheBook) {
    struct Case {
        const char* what;
        // Each entry is the stack's id, the item entry and the count: {19, 40211, 1} is one book
        // 40211 in stack 19.
        std::vector<std::array<int64_t, 3>> bag;
        Value info;
        std::vector<int64_t> rows;
    } cases[] = {
        {"no book: the sorted skills", {}, slots({0, 0, 0, 0, 0, 0}), {201, 104, 202, 204, 205, 203, 206}},
        {"books held first; 40211 stands for 70018", {{19, 40211, 1}, {20, 40214, 1}}, slots({0, 0, 0, 0, 0, 0}),
         {201, 203, 104, 202, 204, 205, 206}},
        {"implanted skills are left out", {}, slots({104, 206, 0, 0, 0, 0}), {201, 202, 204, 205, 203}},
        {"an unlocked skill stays with the rest", {{20, 40214, 1}},
         slots({0, 0, 0, 0, 0, 0}, 2, Value::record({{"unlockSkillList", looks({203})}})), {201, 104, 202, 204, 205, 203, 206}},
    };
    // With books for 201 and 203 those two lead in sorted order and the rest follow, also sorted.
    // Once the record names 203 as unlocked, its book no longer lifts it, and it stays sixth
    // behind 205. The list is hidden after each case so that the next one starts from a fresh
    // show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        props(c.bag);
        openList(c.info);
        EXPECT_EQ(rows(), c.rows);
        list()->hideWnd();
    }
    // Every item skill implanted (one row taken off the table to make room): all normal and senior
    // skills in the sorted order, 203 without a record placed by its id.
    GetDataTable("WingSkillUnlockConfig").set(203, Value());
    // The seven sample skills less 203 are six, just what six open slots hold.
    openList(slots({201, 104, 202, 204, 205, 206}, 6));
    EXPECT_EQ(rows(), (std::vector<int64_t>{103, 201, 104, 202, 203, 204, 205, 206}));
    list()->hideWnd();
    // The row for 203 is put back with its use level of 5, which the level text checked below
    // depends on.
    GetDataTable("WingSkillUnlockConfig").set(203, Value::record({{"unLockType", opWingUnlockType::item}, {"condition", Value::list({Value::list({40214, 1})})}, {"useLevel", 5}}));
    props({{19, 40211, 1}});
    openList();
    snapshotIfRequested("Wing_AdvancedSkillListFrame_rows");
    // Row 1 is skill 201, whose book 40211 is in the bag, so name and description come from the
    // item.
    EXPECT_EQ(title(row(1, "name")), "Book of Storm") << "the book in place of the skill";
    EXPECT_TRUE(showsTexts(control(row(1, "desc")), {"A wing skill book."}));
    EXPECT_EQ(title(row(1, "cost")), "");
    EXPECT_EQ(title(row(1, "btn")), Localize_cns("ADD_SKILL_TO_SLOT"));
    EXPECT_EQ(control(row(1, "btn"))->titleColor(), ui::colorByName("lime"));
    // Row 2 is skill 104, for which no book is held: it shows the skill's own name and a different
    // button text.
    EXPECT_EQ(title(row(2, "name")), "Swap");
    EXPECT_EQ(title(row(2, "btn")), Localize_cns("HUO_QU"));
    EXPECT_EQ(title(row(rowOf(203), "level")), "5阶解锁") << "the wing is at level 3";
    // Skill 104 needs level 2 and the wing has 3, so no level text is shown.
    EXPECT_EQ(title(row(rowOf(104), "level")), "");
}

TEST_F(AdvancedSkillListFrameTest, ImplantsAskFirstAndAMissingBookOpensTheGuide) {
    props({{19, 40211, 1}});
    openList(slots({0, 0, 0, 0, 0, 0}, 2, Value::record({{"level", 1}, {"unlockSkillList", looks({104})}})));
    // With the book (the list reads 40211 for 70018).
    ASSERT_TRUE(tap(row(rowOf(201), "btn")));
    // Cancelling must send nothing. The second tap then shows that the button still works after a
    // refusal.
    answerDialog(false);
    EXPECT_EQ(sentCount(opCodes::C2G_WING_IMPLANT_SKILL), 0);
    ASSERT_TRUE(tap(row(rowOf(201), "btn")));
    answerDialog(true);
    Value sent = lastSent(opCodes::C2G_WING_IMPLANT_SKILL);
    // The book route names the stack, here 19, together with the skill it pays for.
    EXPECT_EQ(sent["itemUId"].toInteger(), 19);
    EXPECT_EQ(sent["implantType"].toInteger(), opWingSkillImplantType::item);
    EXPECT_EQ(sent["skillId"].toInteger(), 201);
    // Unlocked, above the wing's level: still offered.
    EXPECT_EQ(title(row(rowOf(104), "level")), "2阶解锁");
    ASSERT_TRUE(tap(row(rowOf(104), "btn")));
    answerDialog(true);
    sent = lastSent(opCodes::C2G_WING_IMPLANT_SKILL);
    // An unlocked skill costs no book: the item id is 0 and the type tells the server which route
    // was taken.
    EXPECT_EQ(sent["itemUId"].toInteger(), 0);
    EXPECT_EQ(sent["implantType"].toInteger(), opWingSkillImplantType::skill);
    EXPECT_EQ(sent["skillId"].toInteger(), 104);
    // No book, but a condition of none: no guide.
    GetDataTable("WingSkillUnlockConfig").set(204, Value::record({{"unLockType", opWingUnlockType::item}, {"condition", Value::list({Value::list({40215, 0})})}, {"useLevel", 2}}));
    // The table row was replaced while the list stood open, so this tap has to work from the new
    // condition with its count of 0.
    ASSERT_TRUE(tap(row(rowOf(204), "btn")));
    EXPECT_FALSE(window("FunTipsFrame")->isVisible());
    // No book: the guide to it.
    ASSERT_TRUE(tap(row(rowOf(202), "btn")));
    EXPECT_TRUE(window("FunTipsFrame")->isVisible());
    // Only the two confirmed dialogs have sent anything; the taps on 204 and 202 added no request.
    EXPECT_EQ(sentCount(opCodes::C2G_WING_IMPLANT_SKILL), 2);
}

TEST_F(AdvancedSkillListFrameTest, ALandingFliesToItsSlotAndTheListFillsAfterTheEffect) {
    struct Case {
        const char* what;
        Value before, after;
        int slot;  // the slot flown to, 0 for none
    } cases[] = {
        {"a new skill", slots({201, 0, 0, 0, 0, 0}), slots({201, 104, 0, 0, 0, 0}), 2},
        {"a replaced skill", slots({201, 104, 0, 0, 0, 0}), slots({201, 202, 0, 0, 0, 0}), 2},
        {"two slots: the lower one flies", slots({0, 0, 0, 0, 0, 0}, 3), slots({0, 202, 104, 0, 0, 0}, 3), 2},
        {"a slot emptied is no landing", slots({201, 104, 0, 0, 0, 0}), slots({201, 0, 0, 0, 0, 0}), 0},
    };
    // Each case shows the list over the old record and then sets the new one, so that the window
    // can compare the two. With slots 2 and 3 filled together, slot 2 is the one that flies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flights.clear();
        openList(c.before);
        setWing(c.after);
        // No flight means no effect to wait for, so slot 2 must lose its icon in the same step.
        if (!c.slot) {
            EXPECT_TRUE(flights.empty());
            EXPECT_EQ(control("AdvancedSkillListFrame/slotIcon_2")->image(), "") << "filled at once";
            list()->hideWnd();
            continue;
        }
        ASSERT_EQ(flights.size(), 1u);
        // Slots stand 96 apart from x 40, so a flight to slot 2 ends at 40 + 96 = 136.
        EXPECT_EQ(flights[0]["endX"].toNumber(), 40 + 96 * (c.slot - 1));
        EXPECT_EQ(flights[0]["endY"].toNumber(), 728);
        // The list is read from 1: entry 2 of {201, 104, ...} is 104.
        EXPECT_EQ(flights[0]["skillId"].toInteger(), c.after["advancedSkillList"].get(c.slot).toInteger());
        // Compared by inequality, as a replaced slot may still show its former skill at this
        // point.
        EXPECT_NE(control("AdvancedSkillListFrame/slotIcon_" + std::to_string(c.slot))->image(),
                  "skill_" + std::to_string(flights[0]["skillId"].toInteger()))
            << "not filled before the effect ends";
        setWing(c.after);
        EXPECT_EQ(flights.size(), 1u) << "the same slots again: no second landing";
        // Hiding this window ends the effect, and that is what lets the list fill the slot.
        window<AddSkillToSlotFrame>("AddSkillToSlotFrame")->hideWnd();
        EXPECT_EQ(control("AdvancedSkillListFrame/slotIcon_" + std::to_string(c.slot))->image(),
                  "skill_" + std::to_string(flights[0]["skillId"].toInteger()));
        list()->hideWnd();
    }
}

TEST_F(AdvancedSkillListFrameTest, BookGoneFirstOrSkillFirst) {
    // The bag's answer first, the record not yet changed: a fill; then the record: the fly-in.
    props({{19, 40211, 1}});
    openList(slots({0, 0, 0, 0, 0, 0}));
    props({});
    // The bag is changed before the event, so the refill it causes finds no book. The record is
    // still the old one, hence no flight.
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(title(row(1, "name")), "Storm") << "filled: the book is gone";
    // The record now differs from the one last shown in slot 1, so the flight comes although the
    // list was refilled in between.
    setWing(slots({201, 0, 0, 0, 0, 0}));
    EXPECT_EQ(flights.size(), 1u);
    // The record first: the fly-in; the bag's answer then fills at once.
    flights.clear();
    // Both windows are hidden so that the second half starts with no effect running.
    list()->hideWnd();
    window<AddSkillToSlotFrame>("AddSkillToSlotFrame")->hideWnd();
    props({{20, 40213, 1}});
    openList(slots({201, 0, 0, 0, 0, 0}));
    WingSystem::getInstance()->setWingInfo(slots({201, 202, 0, 0, 0, 0}));
    EXPECT_EQ(flights.size(), 1u);
    props({});
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_EQ(flights.size(), 1u);
    // The effect window has not been hidden here: the bag event alone fills slot 2 without waiting
    // for it, and starts no second flight.
    EXPECT_EQ(control("AdvancedSkillListFrame/slotIcon_2")->image(), "skill_202");
}

TEST_F(AdvancedSkillListFrameTest, TheStripShowsLocksEnergyAndItsTips) {
    // With two slots open, slot 1 holds a skill, slot 2 is open but empty, and slot 3 is the first
    // locked one. The checks below take one slot of each kind.
    openList(slots({201, 0, 0, 0, 0, 0}, 2));
    EXPECT_TRUE(shown("AdvancedSkillListFrame/slotEnergy_1"));
    EXPECT_FALSE(shown("AdvancedSkillListFrame/slotLock_2"));
    EXPECT_TRUE(shown("AdvancedSkillListFrame/slotLock_3"));
    EXPECT_EQ(control("AdvancedSkillListFrame/slotFrame_1")->image(), "zjcb_aoYiKuang");
    EXPECT_EQ(control("AdvancedSkillListFrame/slotFrame_2")->image(), "");
    ASSERT_TRUE(tap("AdvancedSkillListFrame/slotLock_3"));
    EXPECT_TRUE(tipped("SKILL_LOCK_TIPS"));
    // A short tap on a filled slot only gives a hint; the press of 600 ms further down opens the
    // skill's own tips.
    ASSERT_TRUE(tap("AdvancedSkillListFrame/slotIcon_1"));
    EXPECT_TRUE(tipped("LONG_DOWN_INFO"));
    ASSERT_TRUE(tap("AdvancedSkillListFrame/slotIcon_2"));
    EXPECT_TRUE(tipped("SKILL_SLOT_TIPS"));
    ASSERT_TRUE(ui::testing::press(control("AdvancedSkillListFrame/slotIcon_1"), 600).ok);
    EXPECT_TRUE(window("CommonTipsFrame")->isVisible());
    EXPECT_TRUE(showsTexts(window("CommonTipsFrame")->getRootFrame(), {"Storm"}));
}

}  // namespace
}  // namespace rpg::test

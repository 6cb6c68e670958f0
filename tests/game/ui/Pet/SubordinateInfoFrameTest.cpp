/*
 * Checks the pet main screen itself: the order of the roster, which pet is selected, switching by
 * arrows, the grid of the list view, the texts and bars of the selected pet, and opening and
 * closing. Tests deliver a roster answer, open the screen and tap its buttons, then read controls,
 * the model on the stage or the screen's own fields. Time moves just by frames(), so switches,
 * attacks and counting texts are checked at chosen moments. A roster delivered to an open screen
 * is followed by an update event, on which the screen refreshes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TaskSystem.h"
#include "game/ui/Pet/PetAttackFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The sample pets of the pet screen: the knight (gold, near, strength, intimacy up to 1000, a love
// task), the archer (blue, far, agility, up to 800) and the mage (green, middle, intellect, up to 600,
// not special).
constexpr int32_t kKnight = 11, kArcher = 12, kMage = 15;
const std::string kRoot = "SubordinateInfoFrame/";

// The pet main screen over a delivered roster; every timing runs over frames of 20 ms.
class SubordinateInfoFrameTest : public PetScreenTest {
protected:
    // Models are defined under the pets' entries as text, because that is the name the stage
    // reports: "11" for the knight. Each gets three attack actions, since pets attack with
    // different ones; the mage, for example, uses "cast".
    void SetUp() override {
        PetScreenTest::SetUp();
        for (const char* model : {"11", "12", "15", "301"})
            scene::Scene::get().models().define(model, {{"idle", 1000}, {"run", 500}, {"attack", 800}, {"shoot", 800},
                                                        {"cast", 800}});
        GAME_FRESH = false;
        pets()->setNeedToChangePet(true);
    }
    // Resets the global that the review mode test sets, before the windows go.
    void TearDown() override {
        GAME_FRESH = false;
        PetScreenTest::TearDown();
    }

    // A pet of the roster answer with its intimacy and its entry's quality.
    static PetRecordField pet(int32_t uid, int32_t entry, double intimate,
                              std::vector<std::pair<std::string, double>> more = {}) {
        // Intimacy and quality are put in for the caller, who adds further fields through the last
        // parameter. The quality is read from the PetConfig row, so a pet without a row has to be
        // built with rosterPet() directly.
        more.insert(more.begin(), {{"intimate", intimate},
                                   {"quality", GetDataRow("PetConfig", entry).get("Quality").toNumber()}});
        return rosterPet(uid, entry, kWandererSkills, std::move(more));
    }
    // Takes a copy, so a test can shrink its own vector and deliver it again.
    void roster(std::vector<PetRecordField> list) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(list); });
    }
    // The knight first by intimacy; the mage before the archer at equal intimacy (higher entry).
    void threePets() { roster({pet(712, kArcher, 300), pet(715, kMage, 300), pet(711, kKnight, 500)}); }
    // Reads a rich text by its plain text and another control by its title. A control that is not
    // there reads as "", so a comparison fails instead of crashing. Blanks are kept; just the line
    // breaks from wrapping are removed.
    std::string text(const std::string& name) {
        ui::Control* c = part(name);
        if (auto* rich = dynamic_cast<ui::RichDisplayer*>(c)) {
            // Rows joined again, so wrapped texts compare whole.
            std::string all = rich->plainText();
            std::erase(all, '\n');
            return all;
        }
        return c ? c->title() : "";
    }
    // The markup written into a rich text (a narrow one wraps its rows).
    std::string markup(const std::string& name) {
        auto* rich = dynamic_cast<ui::RichDisplayer*>(part(name));
        return rich ? rich->markup() : "";
    }
    // 0 stands for no selection, as selectedPet() is null on an empty roster.
    int64_t selectedEntry() {
        const Value* p = screen()->selectedPet();
        return p ? p->get("entry").toInteger() : 0;
    }
    std::vector<int64_t> order() {
        std::vector<int64_t> entries;
        for (const Value& p : screen()->petList) entries.push_back(p.get("entry").toInteger());
        return entries;
    }
    static std::string action(Player* p) { return p ? p->actor().action() : "none"; }
    // Asks the scene which actor stands in the stage's viewer rather than trusting the screen's
    // fields. That way a model left behind after closing is noticed.
    std::string modelOnStage() {
        const scene::Actor* a = scene::Scene::get().actorInViewer(part("selectedPetActor"));
        return a ? a->model() : "none";
    }

    // Hides at once, without the shrinking that close() goes through, so rows of a table can start
    // over quickly.
    void reopen() {
        screen()->hideWnd();
        open();
    }
    void close() {
        // Goes the player's way: the return button starts the shrinking, and 15 frames of 20 ms,
        // 300 ms in all, let it finish.
        ASSERT_TRUE(tap(kRoot + "return").ok);
        frames(15, 20);
    }
    // The left arrow moves forward in the list, to the next higher position; the right arrow moves
    // back.
    ui::testing::TapResult leftArrow() { return tap(kRoot + "leftBtnFrame/pre_btn"); }
    ui::testing::TapResult rightArrow() { return tap(kRoot + "rightBtnFrame/next_btn"); }
    ui::testing::TapResult switchButton() { return tap(kRoot + "rootWnd/attrWnd/switchBtn"); }
    // A switch takes 1000 ms; one frame more lets its end run.
    void runSwitch() { frames(51, 20); }
    void lastPlayed(int64_t entry) { updateHero(Value::record({{"petEntryLastPlay", entry}})); }
};

// ---- roster and selection

TEST_F(SubordinateInfoFrameTest, PetsStandByIntimacyThenByEntry) {
    threePets();
    open();
    EXPECT_EQ(order(), (std::vector<int64_t>{kKnight, kMage, kArcher}));
    // Both tables count from 1 and not from 0. One is keyed by entry, the other by uid: the archer
    // 12 stands third, the mage with uid 715 second.
    EXPECT_EQ(screen()->entryToIndex[kArcher], 3);
    EXPECT_EQ(screen()->idToIndex[715], 2);
}

// With the flag true the pet to show is the one asked for by the next opening, else the tutorial's,
// else the last played; none, or one no longer owned, is the first.
TEST_F(SubordinateInfoFrameTest, TheNeedToChangeFlagChoosesThePetAfresh) {
    threePets();
    struct Case {
        // The last three columns of input compete in the order asked, tutorial, last played. In
        // the final row all three are set and differ, and the mage that was asked for wins. Entry
        // 999 is not owned and falls back to the first pet.
        int64_t lastPlay, asked, tutorial, shown;
        const char* pos;
    } cases[] = {
        {0, 0, 0, kKnight, "1/3"},      {kArcher, 0, 0, kArcher, "3/3"}, {999, 0, 0, kKnight, "1/3"},
        {kArcher, kMage, 0, kMage, "2/3"}, {kArcher, 0, kMage, kMage, "2/3"}, {kArcher, kMage, kKnight, kMage, "2/3"},
    };
    for (const Case& c : cases) {
        // Packs the three inputs into one number for the trace: 12, 15 and 11 give 12000 + 1500 +
        // 11 = 13511.
        SCOPED_TRACE(c.lastPlay * 1000 + c.asked * 100 + c.tutorial);
        screen()->hideWnd();
        lastPlayed(c.lastPlay);
        GuideSystem::getInstance()->setShowPetEntry(c.tutorial);
        // Has to be set before open(), which uses it up; it is 0 again afterwards and does not
        // affect a later opening.
        screen()->setShowPetEntry(c.asked);
        open();
        EXPECT_EQ(selectedEntry(), c.shown);
        EXPECT_EQ(text("pos"), c.pos);
        EXPECT_EQ(screen()->saveShowPetEntry, 0) << "used once";
    }
}

TEST_F(SubordinateInfoFrameTest, FlagFalseKeepsThePetAtItsNewPosition) {
    threePets();
    lastPlayed(kArcher);
    open();
    ASSERT_EQ(screen()->currentIndex, 3);
    // Cleared after the opening, which still needed it to start on the archer.
    pets()->setNeedToChangePet(false);
    // The archer rises from 300 to 900 and so from third to first place. The selection follows the
    // pet and not the position, so the index goes from 3 to 1.
    roster({pet(712, kArcher, 900), pet(715, kMage, 300), pet(711, kKnight, 500)});
    deliver(EventDefine::PET_UPDATE);
    EXPECT_EQ(order(), (std::vector<int64_t>{kArcher, kKnight, kMage}));
    EXPECT_EQ(selectedEntry(), kArcher);
    EXPECT_EQ(screen()->currentIndex, 1);
    EXPECT_EQ(text("pos"), "1/3");
}

TEST_F(SubordinateInfoFrameTest, FlagTrueReselectsOnEveryRefreshOfTheVisit) {
    threePets();
    lastPlayed(kMage);
    open();
    ASSERT_EQ(selectedEntry(), kMage);
    ASSERT_TRUE(leftArrow().ok);
    runSwitch();
    ASSERT_EQ(selectedEntry(), kArcher);
    // A refresh that has nothing to do with the roster still runs the choice again: the archer
    // picked by the arrow gives way to the last played mage.
    deliver(EventDefine::TASK_UPDATELIST);
    EXPECT_EQ(selectedEntry(), kMage);
    EXPECT_EQ(text("pos"), "2/3");
}

// ---- switching

TEST_F(SubordinateInfoFrameTest, ArrowsSwitchInOneSecondBothWaysAndWrap) {
    threePets();
    // The list stands knight, mage, archer. The first two rows cross its ends, right from the
    // first and left from the last; the other two start in the middle.
    struct Case {
        int64_t from;
        bool left;  // the left arrow brings the following pet
        int64_t to;
        const char* stays;  // the incoming stage, at the stage's place afterwards
        const char* gone;
        int dir;
    } cases[] = {
        {kKnight, false, kArcher, "heroLeaveFrame", "heroEnterFrame", 2},
        {kArcher, true, kKnight, "heroEnterFrame", "heroLeaveFrame", 0},
        {kMage, true, kArcher, "heroEnterFrame", "heroLeaveFrame", 0},
        {kMage, false, kKnight, "heroLeaveFrame", "heroEnterFrame", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.left ? " left" : " right"));
        lastPlayed(c.from);
        // Opens anew for each row, so the pet to start from is chosen by lastPlayed() and no stage
        // is left from the switch before.
        reopen();
        ASSERT_TRUE((c.left ? leftArrow() : rightArrow()).ok);
        EXPECT_TRUE(screen()->petIsRunning);
        // During a switch two other stages carry the leaving and the arriving pet, so the normal
        // stage and the heart are hidden.
        EXPECT_FALSE(shown("selectedPetActor"));
        EXPECT_FALSE(shown("interactFrame"));
        EXPECT_TRUE(shown("heroEnterFrame") && shown("heroLeaveFrame"));
        EXPECT_EQ(action(screen()->playerEnter), "run");
        EXPECT_EQ(screen()->playerEnter->actor().direction(), c.dir);
        // 49 frames reach 980 ms and two more 1020 ms, which puts the end of the 1000 ms switch
        // between the two checks.
        frames(49, 20);
        EXPECT_TRUE(screen()->petIsRunning) << "still running at 980 ms";
        frames(2, 20);
        EXPECT_FALSE(screen()->petIsRunning);
        EXPECT_EQ(selectedEntry(), c.to);
        EXPECT_EQ(screen()->currentDir, c.dir);
        // The arriving stage is not swapped for the normal one afterwards; it stays where the
        // normal one stood, and the other is hidden.
        EXPECT_EQ(part(c.stays)->x(), SubordinateInfoFrame::kStageX);
        EXPECT_TRUE(shown(c.stays));
        EXPECT_FALSE(shown(c.gone));
        EXPECT_TRUE(shown("interactFrame"));
        // Position 0 makes this a test of the beginning, as the range text follows the number. A
        // switch shows the new force without counting up to it.
        EXPECT_EQ(text("petForce").rfind("战力1000", 0), 0u) << "the new pet's force at once";
    }
}

TEST_F(SubordinateInfoFrameTest, PressesDuringASwitchAreIgnored) {
    threePets();
    open();
    ASSERT_TRUE(leftArrow().ok);
    // 200 ms in, so the three presses below fall well inside the switch. The taps themselves land;
    // it is the screen that ignores them.
    frames(10, 20);
    ASSERT_TRUE(leftArrow().ok);
    ASSERT_TRUE(rightArrow().ok);
    ASSERT_TRUE(switchButton().ok);
    EXPECT_FALSE(screen()->isListMode());
    runSwitch();
    // From index 1 the first press leads to 2. A second left press taking effect would give 3, and
    // a queued right press would lead back to 1.
    EXPECT_EQ(screen()->currentIndex, 2) << "one step only";
    EXPECT_EQ(part("switchBtn")->image(), "qieHuan_lieBiao");
}

// Every 5 s a model plays its attack once and idles again on the action's end.
TEST_F(SubordinateInfoFrameTest, ModelsAttackEveryFiveSecondsAndIdleOnTheEnd) {
    threePets();
    open();
    EXPECT_EQ(modelOnStage(), "11");
    EXPECT_EQ(action(screen()->firstPlayer), "idle");
    EXPECT_TRUE(screen()->firstPlayer->actor().isActionLooping()) << "the pet idles on between attacks";
    // 235 frames are 4700 ms and the 15 below reach 5000 ms, when the timer starts the attack. 42
    // more are 840 ms, just past the attack's 800 ms.
    frames(235, 20);
    EXPECT_EQ(action(screen()->firstPlayer), "idle");
    frames(15, 20);
    EXPECT_EQ(action(screen()->firstPlayer), "attack");
    frames(42, 20);
    EXPECT_EQ(action(screen()->firstPlayer), "idle") << "idle again after the 800 ms attack";
    // Brings the total to 10040 ms, just past the second round of five seconds, counted from the
    // first attack's start and not from its end.
    frames(210, 20);
    EXPECT_EQ(action(screen()->firstPlayer), "attack") << "the timer armed itself again";

    // Lets the second attack end before the switch.
    frames(50, 20);
    ASSERT_TRUE(leftArrow().ok);
    runSwitch();
    EXPECT_EQ(action(screen()->playerEnter), "cast") << "the incoming mage attacks as it arrives";
    frames(42, 20);
    EXPECT_EQ(action(screen()->playerEnter), "idle");
}

TEST_F(SubordinateInfoFrameTest, OnePetHasNoArrows) {
    roster({pet(711, kKnight, 10)});
    open();
    EXPECT_FALSE(shown("leftBtnFrame"));
    EXPECT_FALSE(shown("rightBtnFrame"));
    // Called directly because the arrows are hidden: with one pet the method itself must not start
    // a switch to the same pet.
    screen()->nextPet();
    EXPECT_FALSE(screen()->petIsRunning);
}

TEST_F(SubordinateInfoFrameTest, AnEmptyRosterHidesThePanels) {
    open();
    EXPECT_FALSE(shown("rootWnd"));
    EXPECT_FALSE(shown("leftBtnFrame"));
    EXPECT_FALSE(shown("breakThroughBtnFrame"));
    // The screen can be open with no selection at all, so code using selectedPet() has to expect
    // null.
    EXPECT_EQ(screen()->selectedPet(), nullptr);
}

// A switch to a pet without a PetConfig row ends at once.
TEST_F(SubordinateInfoFrameTest, ASwitchWithoutConfigRowsEndsAtOnce) {
    // The second pet is built without the helper because entry 9999 has no PetConfig row to read a
    // quality from.
    roster({pet(711, kKnight, 500), rosterPet(799, 9999, kWandererSkills, {{"intimate", 1}})});
    open();
    ASSERT_TRUE(leftArrow().ok);
    EXPECT_FALSE(screen()->petIsRunning);
    // Just the run is left out: the selection still moves on, and the running mark is off, so the
    // next press works.
    EXPECT_EQ(screen()->currentIndex, 2);
    EXPECT_FALSE(shown("heroEnterFrame"));
    ASSERT_TRUE(leftArrow().ok) << "the arrows act again";
    EXPECT_EQ(screen()->currentIndex, 1);
}

// ---- list view

TEST_F(SubordinateInfoFrameTest, TheGridShrinksFromTwelveToNinePets) {
    const int32_t entries[] = {kKnight, kArcher, kMage};
    std::vector<PetRecordField> twelve;
    // Twelve records with uids 800 to 811 and intimacies from 100 to 210, using the three entries
    // in turn. Owned pets are told apart by uid, so repeated entries each get a cell.
    for (int i = 0; i < 12; ++i) twelve.push_back(pet(800 + i, entries[i % 3], 100 + i * 10));
    roster(twelve);
    open();
    ASSERT_TRUE(switchButton().ok);
    ASSERT_TRUE(screen()->isListMode());
    EXPECT_EQ(screen()->cellCount, 12);
    auto* grid = dynamic_cast<ui::ScrollArea*>(part("scrollView"));
    // Five cells stand in a row, so twelve pets need three rows: three heights of 152, two gaps of
    // 6 and a margin of 20 give 488.
    EXPECT_EQ(grid->contentSize().h, 3 * 152 + 2 * 6 + 20);
    // The seventh cell is the second in the second row, one step right and one step down from the
    // first at 12, 8: 130 and 166.
    EXPECT_EQ(part("window7")->x(), 12 + 118);
    EXPECT_EQ(part("window7")->y(), 8 + 158);

    twelve.resize(9);
    roster(twelve);
    deliver(EventDefine::PET_UPDATE);
    EXPECT_EQ(screen()->cellCount, 12) << "built cells stay";
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(shown("window" + std::to_string(i)), i <= 9) << i;
    // Nine pets fill two rows, 304 + 6 + 20 = 330; the height follows the pets and not the twelve
    // built cells.
    EXPECT_EQ(grid->contentSize().h, 2 * 152 + 6 + 20);
    // The data of a cell no longer used is removed too, so it cannot select a pet that is gone.
    EXPECT_EQ(screen()->controlDataTable.count("window10"), 0u);
    const int before = screen()->currentIndex;
    // The tap's result is left unchecked, since a hidden cell need not be found; what counts is
    // that mode and selection stay.
    tap(kRoot + "rootWnd/scrollView/window10");
    EXPECT_TRUE(screen()->isListMode()) << "a hidden cell takes no tap";
    EXPECT_EQ(screen()->currentIndex, before);
}

TEST_F(SubordinateInfoFrameTest, ARefreshInListModeKeepsTheList) {
    threePets();
    // Puts the selection on the second pet, so the frame around the chosen cell must stand at the
    // second cell and not at the default first.
    lastPlayed(kMage);
    open();
    ASSERT_TRUE(switchButton().ok);
    EXPECT_EQ(part("switchBtn")->image(), "qieHuan_KaPai");
    EXPECT_FALSE(shown("selectedPetActor"));
    EXPECT_FALSE(shown("petName"));
    deliver(EventDefine::PET_UPDATE);
    EXPECT_TRUE(screen()->isListMode());
    EXPECT_FALSE(shown("leftBtnFrame"));
    EXPECT_TRUE(shown("scrollView"));
    // The selection frame is larger than a cell and starts 14 to the left of it and 14 above.
    EXPECT_EQ(part("selector")->x(), part("window2")->x() - 14);
    EXPECT_EQ(part("selector")->y(), part("window2")->y() - 14);
    // The position text is moved down while the list shows; going back to card mode has to undo
    // this shift.
    EXPECT_EQ(part("pos")->y(), SubordinateInfoFrame::kPosY + SubordinateInfoFrame::kPosShift);
    EXPECT_EQ(text("window2_intimate"), "300/600");
    EXPECT_EQ(text("window2_level"), "Lv.30");
}

TEST_F(SubordinateInfoFrameTest, ACellTapSelectsThatPetBackInCardMode) {
    threePets();
    open();
    ASSERT_TRUE(switchButton().ok);
    // Cells stand in roster order, so the third one is the archer. The tap both selects and leaves
    // the list.
    ASSERT_TRUE(tap(kRoot + "rootWnd/scrollView/window3").ok);
    EXPECT_FALSE(screen()->isListMode());
    EXPECT_EQ(selectedEntry(), kArcher);
    EXPECT_EQ(text("pos"), "3/3");
    EXPECT_TRUE(shown("selectedPetActor"));
    EXPECT_EQ(modelOnStage(), "12");
    EXPECT_EQ(part("pos")->y(), SubordinateInfoFrame::kPosY);
    // Finds a pet's cell by entry, and gives null for 301, which is not in the roster.
    EXPECT_EQ(screen()->getWindowByInfo(Value::record({{"entryID", kArcher}})), part("window3"));
    EXPECT_EQ(screen()->getWindowByInfo(Value::record({{"entryID", 301}})), nullptr);
}

// ---- refresh of the selected pet

TEST_F(SubordinateInfoFrameTest, TheBottomRowHasTheAdvancePreviewForLowQualities) {
    // The blue archer has the preview button between the other two, the gold knight does not. The
    // remaining two are then spaced anew, 166 apart instead of 146, rather than leaving a gap.
    struct Case {
        int32_t entry;
        std::vector<float> xs;
    } cases[] = {{kArcher, {111, 257, 403}}, {kKnight, {174, 340}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        roster({pet(700, c.entry, 1)});
        reopen();
        std::vector<float> xs;
        // Collects the places of the visible buttons from left to right, so one comparison covers
        // both which buttons show and where.
        for (const char* b : {"gift", "invitePreviewBtn", "xianJi"})
            if (shown(b)) xs.push_back(part(b)->x());
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(part("gift")->y(), 740);
    }
}

TEST_F(SubordinateInfoFrameTest, TheForceTextEndsWithTheRangeOfTheAttackScope) {
    // The range word depends on the pet: near, middle or far; entry 301 gets no range part at all.
    // From ten thousand on the force is shortened to one decimal: 123456 becomes 12.3万.
    struct Case {
        int32_t entry;
        double force;
        const char* text;
    } cases[] = {
        {kKnight, 1000, "战力1000  攻击距离：近"}, {kMage, 1000, "战力1000  攻击距离：中"},
        {kArcher, 1000, "战力1000  攻击距离：远"}, {301, 1000, "战力1000"},
        {kKnight, 123456, "战力12.3万  攻击距离：近"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        roster({pet(700, c.entry, 1, {{"combateForce", c.force}})});
        reopen();
        EXPECT_EQ(text("petForce"), c.text);
    }
}

TEST_F(SubordinateInfoFrameTest, ARaisedForceCountsUpForOneSecond) {
    roster({pet(700, kKnight, 1, {{"combateForce", 1200}})});
    open();
    ASSERT_EQ(text("petForce"), "战力1200  攻击距离：近");
    roster({pet(700, kKnight, 1, {{"combateForce", 1500}})});
    deliver(EventDefine::PET_UPDATE);
    // The refresh leaves the old number standing and starts a timer; the text moves from the next
    // frames on.
    EXPECT_EQ(text("petForce"), "战力1200  攻击距离：近");
    // 25 frames are 500 of the 1000 ms, so half of the 300 gained is added: 1200 + 150 = 1350.
    frames(25, 20);
    EXPECT_EQ(text("petForce"), "战力1350  攻击距离：近") << "halfway, whole digits";
    frames(25, 20);
    EXPECT_EQ(text("petForce"), "战力1500  攻击距离：近");
    EXPECT_EQ(timersOf(screen()), 0);

    deliver(EventDefine::PET_UPDATE);
    EXPECT_EQ(timersOf(screen()), 1) << "1500 to 1500 also counts";
    // Arrives while the count from 1500 to 1500 still runs, so the new target has to take over
    // from a running timer.
    roster({pet(700, kKnight, 1, {{"combateForce", 2000}})});
    deliver(EventDefine::PET_UPDATE);
    frames(10, 20);
    EXPECT_NE(text("petForce"), "战力2000  攻击距离：近");
    // Hiding stops the count at 200 ms. The text must jump to its final value and the timer must
    // go, as a hidden screen gets no further steps.
    screen()->hideWnd();
    EXPECT_EQ(text("petForce"), "战力2000  攻击距离：近") << "the final text on hide";
    EXPECT_EQ(timersOf(screen()), 0);
}

TEST_F(SubordinateInfoFrameTest, TheExperienceBarIsFullAtTheLevelCap) {
    // At level 20 half the experience fills half of the 300 wide bar. At the cap the maximum is 0,
    // so no share can be worked out from it and the bar is drawn full.
    struct Case {
        double level, xp, maxXp, width;
    } cases[] = {{20, 50, 100, 150}, {HeroConfig::MAX_LEVEL, 0, 0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        roster({pet(700, kKnight, 1, {{"level", c.level}, {"xp", c.xp}, {"max_xp", c.maxXp}})});
        reopen();
        // The second drawing is the filled part, and its rectangle gives the width.
        const auto& draws = part("jingYanBar")->draws();
        ASSERT_EQ(draws.size(), 2u);
        ASSERT_TRUE(draws[1]->rect.has_value());
        EXPECT_FLOAT_EQ(draws[1]->rect->right - draws[1]->rect->left, static_cast<float>(c.width));
    }
}

TEST_F(SubordinateInfoFrameTest, APetOnItsTaskChainShowsItsLoveTaskInTheHeart) {
    roster({pet(700, kKnight, 1, {{"conversationEventId", 1}})});
    open();
    // Searches the markup and not the plain text, because the narrow heart wraps its rows and
    // would split the sentence.
    EXPECT_NE(markup("tips").find("The sun is warm today."), std::string::npos) << markup("tips");
    EXPECT_FALSE(shown("breakOutEventNotify"));

    TaskSystem::getInstance()->setSortAllTaskIdList(Value::list({Value::record({{"taskId", 401}}),
                                                                 Value::record({{"taskId", 902}})}));
    deliver(EventDefine::TASK_UPDATELIST);
    EXPECT_NE(markup("tips").find("Go and ask the elder about the lost blade."), std::string::npos) << markup("tips");
    EXPECT_TRUE(shown("breakOutEventNotify"));

    // A task without its row stops the refresh before the stats line.
    expectErrorLine("SubordinateInfoFrame.onInteractionBtnClick the taskRef is empty:777");
    // 9999 is a value that would show in the stats line if the refresh got that far.
    roster({pet(700, kKnight, 1, {{"conversationEventId", 1}, {"max_hp", 9999}})});
    TaskSystem::getInstance()->setSortAllTaskIdList(Value::list({Value::record({{"taskId", 777}})}));
    deliver(EventDefine::PET_UPDATE);
    // The refresh ends at the missing task row, so the line keeps the values of the earlier
    // refresh.
    EXPECT_EQ(text("value_rd").find("9999"), std::string::npos);
}

TEST_F(SubordinateInfoFrameTest, TheTextsOfTheSelectedPet) {
    // Three different levels, so a mixed-up field shows: 1 goes to the break-through text, 2 to
    // the bond text and 3 to the number of yellow stars.
    roster({pet(700, kMage, 250, {{"breakThroughLevel", 1}, {"linkageLevel", 2}, {"activeLevel", 3}})});
    open();
    EXPECT_EQ(text("petLevel"), "LV  30");
    EXPECT_EQ(part("petType")->image(), "zhiLi");
    EXPECT_EQ(text("value_rd"), "生命上限：5200伤害：640护甲：310") << "#space is a gap, no character";
    EXPECT_EQ(text("petIntimate"), "亲密度：250/600");
    EXPECT_EQ(text("friendShipLevel"), "2级羁绊");
    EXPECT_EQ(text("currentBreakThroughLevel"), "突破1级");
    EXPECT_EQ(part("petQuality")->image(), "02pinZhi_lv") << "the mage is not special";
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(shown("starYellow" + std::to_string(n)), n <= 3) << n;
    // The mage has one break-through level and has reached it.
    const auto& fill = part("breakThroughButton")->draws();
    ASSERT_EQ(fill.size(), 2u);
    // One of one level reached fills the button to its whole height of 90.
    EXPECT_FLOAT_EQ(fill[1]->rect->bottom - fill[1]->rect->top, 90);
}

TEST_F(SubordinateInfoFrameTest, TheNamePlateIsAsWideAsTheNameAndAtLeast80) {
    // The plate is the name's width, at least 80, plus 52. "ab" takes 24 and is raised to 80,
    // giving 132; fourteen characters take 168, giving 220. The plate is then centred on the 640
    // wide screen, at 254 and at 210.
    struct Case {
        const char* name;
        float plate;
    } cases[] = {{"ab", 132}, {"Sun Knight Rex", 14 * 12 + 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetRecordField p = pet(700, kKnight, 1);
        p.texts = {{"name", c.name}};
        roster({p});
        reopen();
        EXPECT_EQ(text("petName"), c.name);
        EXPECT_EQ(part("petQuality")->width(), c.plate);
        EXPECT_EQ(part("petQuality")->height(), 57);
        EXPECT_EQ(part("petQuality")->x(), (640 - c.plate) / 2);
        EXPECT_EQ(part("petQuality")->image(), "pinZhi_jin");
    }
}

// ---- lifecycle

TEST_F(SubordinateInfoFrameTest, EachModeGrowsOutOfItsButtonAndShrinksBackIntoIt) {
    threePets();
    // Both entry buttons depend on the function being open, and the event tells the menus about
    // it.
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    window("BrokenHistroyMenuFrame")->loadWnd();
    struct Case {
        const char* button;
    } cases[] = {{"MainMenuFrame/partner_btn"}, {"BrokenHistroyMenuFrame/Pet_btn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        window("BrokenHistroyMenuFrame")->showWnd();
        // The second button sits in a drawer that has to slide out before it can be tapped; the
        // first is reached directly.
        if (std::string(c.button).rfind("BrokenHistroyMenuFrame/", 0) == 0) {
            ASSERT_TRUE(tap("BrokenHistroyMenuFrame/HDtanChu").ok);  // the drawer opens first
            frames(10, 50);
        }
        ASSERT_TRUE(tap(c.button).ok);
        ASSERT_NE(screen()->frameAction, nullptr);
        // The animation keeps the tapped button as its origin, which is where the window shrinks
        // back to on closing.
        EXPECT_EQ(screen()->frameAction->origin(), control(c.button));
        frames(1, 20);
        EXPECT_LT(screen()->getRootFrame()->scale(), 1.0f) << "growing";
        frames(12, 20);
        EXPECT_FLOAT_EQ(screen()->getRootFrame()->scale(), 1.0f);
        ASSERT_TRUE(tap(kRoot + "return").ok);
        // The window must stay visible at 100 ms, while it is shrinking, and be hidden at 300 ms.
        frames(5, 20);
        EXPECT_TRUE(screen()->isVisible()) << "shrinking";
        frames(10, 20);
        EXPECT_FALSE(screen()->isVisible());
        // Set again by closing, so the next opening chooses its pet afresh.
        EXPECT_TRUE(pets()->isNeedToChangePet());
    }
}

TEST_F(SubordinateInfoFrameTest, ClosingDuringASwitchEndsItAndReleasesTheModels) {
    threePets();
    open();
    ASSERT_TRUE(leftArrow().ok);
    frames(10, 20);
    // Closes 200 ms into the switch, with both running models alive and the end of the switch
    // still to come.
    close();
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_FALSE(screen()->petIsRunning);
    EXPECT_EQ(screen()->firstPlayer, nullptr);
    EXPECT_EQ(screen()->playerEnter, nullptr);
    EXPECT_EQ(screen()->playerLeave, nullptr);
    // A timer left over would end the switch on a closed screen whose models are already released.
    EXPECT_EQ(timersOf(screen()), 0);
    EXPECT_TRUE(registrationsOf(screen()).empty());
    open();
    EXPECT_TRUE(shown("selectedPetActor"));
    // The interrupted switch had selected the mage, so the knight's model shows that the opening
    // chose anew.
    EXPECT_EQ(modelOnStage(), "11") << "the flag set by the close reselects the last played";
}

TEST_F(SubordinateInfoFrameTest, HiddenInListModeOpensInCardMode) {
    threePets();
    open();
    ASSERT_TRUE(switchButton().ok);
    screen()->hideWnd();
    // The mode goes back on hiding, not on the next opening, so this is checked before open().
    EXPECT_FALSE(screen()->isListMode());
    open();
    EXPECT_FALSE(shown("scrollView"));
    EXPECT_TRUE(shown("selectedPetActor"));
    EXPECT_EQ(part("switchBtn")->image(), "qieHuan_lieBiao");
}

TEST_F(SubordinateInfoFrameTest, EventsReachOnlyTheShownWindow) {
    threePets();
    open();
    // A multiset keeps duplicates, so an event registered twice by repeated openings would fail
    // the comparison just as a missing one would.
    EXPECT_EQ(registrationsOf(screen()),
              (std::multiset<std::string>{"ITEM_UPDATE", "PET_INTERACT_COUNT", "PET_INVITE_LIST_UPDATE", "PET_UPDATE",
                                          "SUCCESS_RATE_UPDATE", "TASK_UPDATELIST"}));
    screen()->hideWnd();
    EXPECT_TRUE(registrationsOf(screen()).empty());
}

TEST_F(SubordinateInfoFrameTest, TappingTheModelOpensTheAttackPictureExceptInReviewMode) {
    threePets();
    open();
    // In this mode the tap lands but the picture stays shut; the flag is cleared again below for
    // the normal case.
    GAME_FRESH = true;
    ASSERT_TRUE(tap(kRoot + "rootWnd/clickForAttack").ok);
    EXPECT_FALSE(window("PetAttackFrame")->isVisible());
    GAME_FRESH = false;
    ASSERT_TRUE(leftArrow().ok);
    // The picture is allowed during a switch, unlike the arrows and the mode button, which ignore
    // presses then.
    ASSERT_TRUE(tap(kRoot + "rootWnd/clickForAttack").ok) << "also during a switch";
    EXPECT_TRUE(window("PetAttackFrame")->isVisible());
}

// ---- the player's story

TEST_F(SubordinateInfoFrameTest, EndToEnd) {
    threePets();
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    ASSERT_TRUE(tap("MainMenuFrame/partner_btn").ok);
    EXPECT_EQ(screen()->frameAction->origin(), control("MainMenuFrame/partner_btn"));
    frames(12, 20);
    EXPECT_EQ(text("pos"), "1/3");
    snapshotIfRequested("SubordinateInfo_card");

    // Two forward steps lead from the knight past the mage to the archer; the second waits until
    // the first has ended, or it would be ignored.
    ASSERT_TRUE(leftArrow().ok);
    runSwitch();
    ASSERT_TRUE(leftArrow().ok);
    runSwitch();
    EXPECT_EQ(selectedEntry(), kArcher);
    EXPECT_EQ(text("pos"), "3/3");

    ASSERT_TRUE(switchButton().ok);
    EXPECT_TRUE(shown("scrollView"));
    snapshotIfRequested("SubordinateInfo_list");
    // The second cell is the mage, so the list moves the selection back from position 3 to 2.
    ASSERT_TRUE(tap(kRoot + "rootWnd/scrollView/window2").ok);
    EXPECT_EQ(selectedEntry(), kMage);
    EXPECT_EQ(modelOnStage(), "15");

    close();
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_EQ(timersOf(screen()), 0);
    EXPECT_EQ(screen()->firstPlayer, nullptr);
    // Looks beyond the screen's own fields: no controller may be left running and the stage's
    // viewer must be empty once the screen is closed.
    EXPECT_EQ(strayControllers(), 0u);
    EXPECT_EQ(modelOnStage(), "none");
}

}  // namespace
}  // namespace rpg::test

/*
 * Checks a battle's skill bar and the target picker it opens by playing short fights and reading
 * back what the screen shows and what was sent. A test sets up skills, points and fighters with
 * wingBattle, then acts in three ways: it taps controls, delivers server answers, or advances time
 * with frames. The slot helpers read the outcome from control visibility and height, while casts
 * and lastCast read the outgoing messages. Cool-down ends are moments on the battle clock, so a
 * test adds its span to clock() when it builds an answer. Bar and picker share state: hiding
 * either one affects the other, and several tests follow that in both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/WingFightMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Fight/FightFunnalFrame.h"
#include "game/ui/Fight/FightFunnalTargetFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Fight/FightBarsFixture.h"

namespace rpg::test {
namespace {

using namespace opFightType;
constexpr int LEFT = fightSide::FIGHT_LEFT, RIGHT = fightSide::FIGHT_RIGHT;

// Skills of the sample table: 101 Gale (1 point, no target), 102 Mend (2, own side), 103 Pierce (2,
// opposing side), 104 Swap (3, either side), 201 Storm (3, no target, the senior frame), 202 Shelter
// (2, own side), 203 Judgement (4, opposing side).
class FightFunnalFrameTest : public FightBarsTest {
protected:
    FightFunnalFrame* bar() { return window<FightFunnalFrame>("FightFunnalFrame"); }
    FightFunnalTargetFrame* picker() { return window<FightFunnalTargetFrame>("FightFunnalTargetFrame"); }
    bool pickerShown() { return picker()->isVisible(); }

    // A battle in which the hero's wings fight with seven skills, a pool of `points`, and two
    // fighters on each side at places 1 and 4.
    void wingBattle(int64_t points = 5, std::vector<int64_t> advanced = {201, 202, 203}) {
        // With the default lists the bar holds seven skills in this order: 101 to 104, then 201 to
        // 203. Slots 1 to 5 of page one are therefore 101, 102, 103, 104 and 201, and page two
        // starts with 202.
        giveWings({101, 102, 103, 104}, advanced);
        fs()->setFunnalPoint(points);
        // Place 7 on the left must carry the hero's own id. With another player's id there the bar
        // stays hidden, as the first test's table shows.
        fighter(LEFT, 7, heroId());
        for (int side : {LEFT, RIGHT})
            for (int pos : {1, 4}) fighter(side, pos);
        start();
        // A failed ASSERT leaves only this helper, not the calling test, so the test's later
        // checks still run and fail too.
        ASSERT_TRUE(bar()->isVisible());
    }
    // A castable slot has its icon shown and its blocking cover hidden. A slot without a skill
    // gives false as well, so slotShown is needed to tell an empty slot from a blocked one.
    bool castable(int slot) { return shown(slotPath("skill_", slot)) && !shown(slotPath("skill_block_", slot)); }
    bool slotShown(int slot) { return shown(slotPath("skill_", slot)); }
    // The shade is 72 high when a cool-down starts and shrinks in proportion to the time left, so
    // 36 means half the span remains.
    float shade(int slot) { return c(slotPath("skill_black_", slot))->height(); }
    static std::string slotPath(const char* part, int slot) {
        return "FightFunnalFrame/" + std::string(part) + std::to_string(slot);
    }
    // The result counts from 0 while slots count from 1: element 0 is slot 1. Only the page now
    // shown is read.
    std::vector<bool> castables() {
        std::vector<bool> out;
        for (int i = 1; i <= 5; ++i) out.push_back(castable(i));
        return out;
    }
    // `end` is the moment on the battle clock when the cool-down stops, not its length, and `left`
    // is the number of points remaining after the cast. The message field has 32 bits, so `end`
    // must fit in an int32_t.
    void answerCast(int skillId, int64_t end, int left) {
        deliverAnswer<G2C_FIGHT_FUNNAL_POINT>(opCodes::G2C_FIGHT_FUNNAL_POINT, [&](auto& m) {
            m.skillId = skillId, m.cooldownTime = static_cast<int32_t>(end), m.leftPoint = left;
        });
    }
    // Unlike answerCast, this takes a length in milliseconds, which is added to whatever is
    // already running on that side.
    void addCoolDown(int side, int cdTime) {
        deliverAnswer<G2C_FIGHT_SPIRIT_CD>(opCodes::G2C_FIGHT_SPIRIT_CD, [&](auto& m) { m.side = side, m.cdTime = cdTime; });
    }
    int64_t clock() { return fs()->getCurFightTime().second; }
    // The filled share of the points gauge, from 0 to 1: 4 points left of a pool of 10 gives 0.4.
    double pool() { return drawnShare(c("FightFunnalFrame/sum_mp_bg"), true, 64); }
    // Gives an empty string when no tip is up, so a missing tip fails the comparison instead of
    // reading from an empty list.
    std::string lastTip() {
        auto texts = tagTexts();
        return texts.empty() ? "" : texts.front();
    }
    // Counts from the start of the test, so later expectations are running totals and not the
    // casts since the last check.
    int casts() const { return sentCount(opCodes::C2G_FIGHT_SPIRIT_SKILL); }
    Value lastCast() const { return lastSent(opCodes::C2G_FIGHT_SPIRIT_SKILL); }
    // Counts the occupied cells of one grid: 1 holds the hero's side, 2 the opposing side. The
    // picker's table has an entry per cell that can be chosen, so its size is the offer.
    int filled(int grid) {
        int n = 0;
        // rfind with start position 0 matches only at the beginning of the name, and the
        // comparison's true or false is added as 1 or 0.
        for (const auto& [name, combatId] : picker()->controlDataTable) n += name.rfind("target_" + std::to_string(grid), 0) == 0;
        return n;
    }
    std::string cellPath(int grid, int pos) {
        return "FightFunnalTargetFrame/target_" + std::to_string(grid) + "_" + std::to_string(pos);
    }
};

// The first case meets every condition, and each later one breaks a single condition, so a failing
// case points at the check responsible.
TEST_F(FightFunnalFrameTest, TheBarShowsOnlyWhenTheHerosWingsFightOutsideAReplay) {
    struct Case {
        const char* what;
        bool worn, ownWingFighter, wingFighter, video, skills, tool, shows;
    } cases[] = {
        {"wings fight", true, true, true, false, true, false, true},
        {"wings not worn", false, true, true, false, true, false, false},
        {"place 7 is another player's", true, false, true, false, true, false, false},
        {"no wing fighter", true, true, false, false, true, false, false},
        {"replay", true, true, true, true, true, false, false},
        {"no wing skill", true, true, true, false, false, false, false},
        {"tool run mode", true, true, true, false, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GAME_MODE = k.tool ? GAME_TOOL : GAME_NORMAL;
        // The zero between the two skills stands for an empty place. It has to be left out and the
        // list closed up, giving 101 and 102 next to each other. In the other branch only zeros
        // are given, which must count as having no skill.
        if (k.skills) giveWings({101, 0, 102}, {});
        else giveWings({}, {0, 0});
        WingSystem::getInstance()->setActive(k.worn);
        start(FIGHT_TYPE_COMMON, k.video);
        // The wing fighter joins after the screens: COMBAT_FIGHT_ADD_ALIEN shows the bar.
        if (k.wingFighter) fighter(LEFT, 7, k.ownWingFighter ? heroId() : heroId() + 1);
        EXPECT_EQ(bar()->isVisible(), k.shows);
        if (k.shows) {
            EXPECT_EQ(bar()->skillList, (std::vector<int64_t>{101, 102}));
        }
        // Leaving the fight has to hide the bar, which also gives the next case a hidden bar to
        // start from.
        fs()->leaveFight(state_type::LIVE_BASE_STATE);
        EXPECT_FALSE(bar()->isVisible());
    }
}

// Seven skills fill page one and leave two for page two: 202 in slot 1 and 203 in slot 2. With 3
// points the first is affordable at 2 and the second is not at 4.
TEST_F(FightFunnalFrameTest, PagesOfFiveAndCostsAgainstThePool) {
    wingBattle(3);
    // Costs 1, 2, 2, 3, 3 against 3 points: a cost equal to the points is castable.
    EXPECT_EQ(castables(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(shown("FightFunnalFrame/skill_aoyi_5")) << "Storm is a senior skill";
    EXPECT_FALSE(shown("FightFunnalFrame/skill_aoyi_1"));
    EXPECT_EQ(c("FightFunnalFrame/need_mp4")->title(), "3");
    // The starting points are also the gauge's maximum, so 3 of 3 draws it full.
    EXPECT_NEAR(pool(), 1.0, 1e-4);
    EXPECT_EQ(c("FightFunnalFrame/sum_mp")->title(), "3");

    ASSERT_TRUE(tap("FightFunnalFrame/dir_bg"));
    EXPECT_EQ(bar()->curPage, 2);
    EXPECT_EQ(c("FightFunnalFrame/dir")->image(), "chiBang_jianTou_2");
    EXPECT_TRUE(slotShown(1));
    EXPECT_FALSE(castable(2)) << "Judgement costs 4";
    for (int slot = 3; slot <= 5; ++slot) EXPECT_FALSE(slotShown(slot)) << slot;
    // The cover over a blocked slot takes the tap and explains the block, so the test aims at it
    // and not at the skill icon.
    ASSERT_TRUE(tap("FightFunnalFrame/skill_block_2"));
    EXPECT_EQ(lastTip(), Localize_cns("FIGHT_SKILL_NO_RP"));
    // With two pages the same button goes forward and then wraps back to the first.
    ASSERT_TRUE(tap("FightFunnalFrame/dir_bg"));
    EXPECT_EQ(bar()->curPage, 1);
}

// Uses one real skill, one id missing from the skill table and two empty places. The second page
// can still be turned to, but has nothing to show.
TEST_F(FightFunnalFrameTest, FivesOrFewerLeavePageTwoEmptyAndARowlessSkillIsNotShown) {
    giveWings({101, 999, 0, 0}, {});
    fs()->setFunnalPoint(0);
    fighter(LEFT, 7, heroId());
    start();
    ASSERT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->maxMp, 1) << "a pool of 0 counts as 1";
    // Checks visibility only, because a skill that costs 1 point cannot be paid for from 0 points.
    EXPECT_TRUE(slotShown(1));
    EXPECT_FALSE(slotShown(2)) << "no template row";
    ASSERT_TRUE(tap("FightFunnalFrame/dir_bg"));
    for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(slotShown(slot)) << slot;
}

// Cool-downs belong to the slot position and not to the skill. Skill 203 is seventh, and (7 - 1) %
// 5 + 1 = 2, so its answer also blocks skill 102, which holds slot 2 on page one.
TEST_F(FightFunnalFrameTest, ACastAnswerCoolsDownItsSlotPositionOnBothPagesAndShrinksTheShade) {
    wingBattle(10);
    // Skill 203 is the seventh: position 2.
    answerCast(203, clock() + 1000, 4);
    EXPECT_EQ(castables(), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_NEAR(pool(), 0.4, 1e-4);
    EXPECT_FLOAT_EQ(shade(2), 72);
    // Ten frames of 50 ms pass 500 of the 1000 ms, so half the shade should be left.
    frames(10, 50);
    // The tolerance is the step of one frame: 50 ms is 5% of the span, or 3.6 of the 72, plus a
    // little for rounding.
    EXPECT_NEAR(shade(2), 36, 72 * 0.05 + 0.01);
    const ui::Control* s = c(slotPath("skill_black_", 2));
    // Position and height must change together: as the shade gets shorter its top moves down, and
    // the sum stays at 86.
    EXPECT_FLOAT_EQ(s->pos().y + s->height(), 14 + 72) << "kept against the icon's bottom edge";
    ASSERT_TRUE(tap("FightFunnalFrame/skill_block_2"));
    EXPECT_EQ(lastTip(), Localize_cns("JINENGCD"));
    ASSERT_TRUE(tap("FightFunnalFrame/dir_bg"));
    EXPECT_FALSE(castable(2)) << "the same position on page 2";
    // This brings the total to 950 ms, one frame short of the end, and the next frame lands
    // exactly on 1000.
    frames(9, 50);
    EXPECT_FALSE(castable(2));
    frames(1, 50);
    EXPECT_TRUE(castable(2)) << "castable again at the end's very tick";
    EXPECT_FALSE(shown(slotPath("skill_black_", 2)));
    // Returns to page one, where slot 3 holds skill 103, the one answered next.
    ASSERT_TRUE(tap("FightFunnalFrame/dir_bg"));

    // An end already past blocks until the first tick redraws the slot.
    answerCast(103, clock() - 10, 4);
    EXPECT_FALSE(castable(3));
    frames(1, 50);
    EXPECT_TRUE(castable(3));

    // A skill not on the bar redraws with the points unchanged.
    answerCast(777, clock() + 1000, 0);
    // The answer claims 0 points left, yet the gauge stays at 4 of 10, since an unknown skill's
    // figures are not taken over.
    EXPECT_NEAR(pool(), 0.4, 1e-4);
}

// Skill 101 needs no target and is sent on the tap itself. Skill 103 needs one, so its tap only
// opens the picker, and the message and the common cool-down wait for the choice.
TEST_F(FightFunnalFrameTest, ACastWithoutTargetStartsTheCommonCoolDownAimingDoesNotPickingDoes) {
    wingBattle(5);
    ASSERT_TRUE(tap("FightFunnalFrame/skill_1"));
    EXPECT_EQ(casts(), 1);
    EXPECT_EQ(lastCast()["skillId"].toInteger(), 101);
    EXPECT_EQ(lastCast()["fightSide"].toInteger(), LEFT);
    EXPECT_EQ(lastCast()["targetList"].len(), 0u);
    EXPECT_EQ(castables(), (std::vector<bool>(5, false)));
    // No answer has come in, so slot 3 has no cool-down of its own and the common one is the only
    // reason left to report.
    ASSERT_TRUE(tap("FightFunnalFrame/skill_block_3"));
    EXPECT_EQ(lastTip(), Localize_cns("GONGGONGCD"));
    // 29 frames are 1450 ms, just under the common cool-down of 1500 ms, and two more reach 1550.
    frames(29, 50);
    EXPECT_FALSE(castable(3));
    frames(2, 50);
    EXPECT_EQ(castables(), (std::vector<bool>(5, true))) << "1500 ms of real time";

    // Aiming: the picker opens, the mark shows, no cool-down.
    ASSERT_TRUE(tap("FightFunnalFrame/skill_3"));
    EXPECT_TRUE(pickerShown());
    EXPECT_TRUE(shown("FightFunnalFrame/skill_ready_3"));
    EXPECT_EQ(castables(), (std::vector<bool>(5, true)));
    EXPECT_EQ(casts(), 1);
    snapshotIfRequested("Fight_wing_picker_open");

    ASSERT_TRUE(tap(cellPath(2, 4)));
    EXPECT_EQ(casts(), 2);
    EXPECT_EQ(lastCast()["skillId"].toInteger(), 103);
    // Target lists count from 1, so the first and only target is at index 1.
    EXPECT_EQ(lastCast()["targetList"][1].toInteger(), id(RIGHT, 4));
    EXPECT_FALSE(pickerShown());
    EXPECT_FALSE(shown("FightFunnalFrame/skill_ready_3")) << "the picker's hide clears the mark";
    EXPECT_EQ(castables(), (std::vector<bool>(5, false)));
}

// Follows two clocks from the moment the 2000 ms are added. The common cool-down then ends at 2000
// ms, while slot 2 had 1000 ms to go and now ends at 3000.
TEST_F(FightFunnalFrameTest, AddedCoolDownsOfTheLeftSideLengthenWhatRunsAndCloseThePicker) {
    wingBattle(5);
    addCoolDown(RIGHT, 3000);
    EXPECT_EQ(castables(), (std::vector<bool>(5, true))) << "the right side changes nothing";
    addCoolDown(LEFT, 0);
    EXPECT_EQ(castables(), (std::vector<bool>(5, true))) << "nothing to add";
    // The expected error has to be announced before the message that causes it is delivered.
    expectErrorLine("G2C_FIGHT_SPIRIT_CD side 3 is neither side, dropped");
    addCoolDown(3, 3000);

    answerCast(102, clock() + 1000, 3);
    ASSERT_TRUE(tap("FightFunnalFrame/skill_4"));
    ASSERT_TRUE(pickerShown());
    addCoolDown(LEFT, 2000);
    EXPECT_FALSE(pickerShown());
    EXPECT_FALSE(shown("FightFunnalFrame/skill_ready_4"));
    EXPECT_FLOAT_EQ(shade(2), 72) << "the new span starts at full height";
    frames(10, 50);
    snapshotIfRequested("Fight_FightFunnalFrame_cooldowns");
    frames(1, 50);
    // 21 frames have now passed, 1050 ms in all. That is beyond slot 2's old end, but well inside
    // the common cool-down.
    frames(10, 50);  // the common cool-down of 2000 ms has not passed
    EXPECT_FALSE(castable(1));
    // At 2050 ms the common cool-down is over and only slot 2 is still blocked, until the check at
    // 3050 ms.
    frames(20, 50);
    EXPECT_TRUE(castable(1));
    EXPECT_FALSE(castable(2)) << "its end was moved by 2000 ms";
    frames(20, 50);
    EXPECT_TRUE(castable(2));
}

// When several reasons block a slot, the common cool-down is named first, then the slot's own, and
// lack of points last.
TEST_F(FightFunnalFrameTest, BlockedTipsInOrderAndEverySlotBlockedOnceTheBattleEnds) {
    wingBattle(5);
    answerCast(102, clock() + 5000, 5);
    ASSERT_TRUE(tap("FightFunnalFrame/skill_1"));  // common cool-down over the slot's own
    ASSERT_TRUE(tap("FightFunnalFrame/skill_block_2"));
    EXPECT_EQ(lastTip(), Localize_cns("GONGGONGCD"));
    // 1550 ms end the common cool-down, while the slot's own 5000 ms still have 3450 to run.
    frames(31, 50);
    ASSERT_TRUE(tap("FightFunnalFrame/skill_block_2"));
    EXPECT_EQ(lastTip(), Localize_cns("JINENGCD"));

    fs()->setFightEnding(true);
    // An answer for a skill that is not on the bar changes no points or slots. It is used here to
    // make the bar redraw and notice the ending battle.
    answerCast(777, 0, 5);
    EXPECT_EQ(castables(), (std::vector<bool>(5, false)));
    ASSERT_TRUE(tap("FightFunnalFrame/skill_block_3"));
    // No cool-down runs on slot 3, so the last tip in the order appears even though 5 points would
    // cover its cost of 2.
    EXPECT_EQ(lastTip(), Localize_cns("FIGHT_SKILL_NO_RP"));
}

TEST_F(FightFunnalFrameTest, TheBarsHideClosesThePickerAndAShowStartsAfresh) {
    wingBattle(5);
    answerCast(102, clock() + 5000, 2);
    ASSERT_TRUE(tap("FightFunnalFrame/skill_3"));
    ASSERT_TRUE(pickerShown());
    bar()->hideWnd();
    EXPECT_FALSE(pickerShown()) << "the picker goes with the bar";
    EXPECT_EQ(timersOf(bar()), 0);
    EXPECT_TRUE(bar()->skillList.empty());
    bar()->showWnd();
    EXPECT_NEAR(pool(), 1.0, 1e-4);
    // Slots 4 and 5 cost 3 each, so this also proves that the answered 2 points were forgotten,
    // along with slot 2's cool-down.
    EXPECT_EQ(castables(), (std::vector<bool>(5, true)));

    deliver(EventDefine::COMBAT_FIGHT_WIN);
    EXPECT_FALSE(bar()->isVisible());
}

// Holding for 600 ms counts as a long press, which opens the tip and must not also act as a tap on
// release.
TEST_F(FightFunnalFrameTest, ALongPressShowsTheSkillsTip) {
    wingBattle(5);
    auto r = ui::testing::press(c("FightFunnalFrame/skill_2"), 600);
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(casts(), 0);
    EXPECT_TRUE(shown("CommonTipsFrame"));
}

// The hero's side has fighters at 1, 4, 5 and 7, of which 5 is dead and the wing fighter at 7 is
// not offered, leaving 2. The opposing side has 1, 2 and 4, and the blacklist removes 1, which
// also leaves 2.
TEST_F(FightFunnalFrameTest, ThePickerOffersTheLivingFightersTheFilterAllows) {
    wingBattle(5);
    fighter(RIGHT, 2);
    fighter(LEFT, 5)->setDeadState(true);
    ActorManager::getInstance()->setActorBlackList({id(RIGHT, 1)});
    struct Case {
        int slot;  // the skill's side filter: 102 own (1), 103 opposing (2), 104 both (3)
        int own, opposing;
    } cases[] = {{2, 2, 0}, {3, 0, 2}, {4, 2, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slot);
        // The picker stays open from one case to the next, so the later taps also check that a new
        // filter replaces the old cells.
        ASSERT_TRUE(tap(slotPath("skill_", k.slot)));
        EXPECT_TRUE(pickerShown());
        EXPECT_EQ(filled(1), k.own);
        EXPECT_EQ(filled(2), k.opposing) << "the blacklisted fighter is never offered";
        EXPECT_EQ(shown("FightFunnalTargetFrame/targetHp_1_1"), k.own > 0);
    }
    // An empty cell cannot be tapped into a cast.
    ASSERT_TRUE(tap(cellPath(2, 3)));
    EXPECT_TRUE(pickerShown());

    // A fighter that starts dying leaves its cell.
    FightActor* dying = GetFightActor(id(RIGHT, 4));
    dying->setDeadState(true);
    // The flag alone does not redraw the picker; the event makes it drop the cell.
    deliver(EventDefine::COMBAT_FIGHTER_DIEING, Value::record({{"id", id(RIGHT, 4)}}));
    EXPECT_EQ(filled(2), 1);
    EXPECT_EQ(c(cellPath(2, 4))->image(), "") << "its head leaves with it";

    // A pet's cell shows its head in its quality's frame.
    const auto [head, quality] = PetSystem::getInstance()->getPetIconImage(301);
    // An empty frame name would let the comparison below pass on a cell that draws no frame at
    // all.
    ASSERT_FALSE(quality.empty());
    EXPECT_EQ(c(cellPath(1, 1))->image(), head);
    EXPECT_EQ(c("FightFunnalTargetFrame/target_bg_1_1")->image(), quality);

    // The HP bar follows its fighter.
    GetFightActor(id(LEFT, 1))->setHP(25, 100);
    deliver(EventDefine::COMBAT_HP_MP_UPDATE, Value::record({{"combatId", id(LEFT, 1)}}));
    EXPECT_NEAR(drawnShare(c("FightFunnalTargetFrame/targetHp_1_1"), false, 87), 0.25, 1e-4);
    EXPECT_EQ(casts(), 0);
}

// The picker reacts to presses anywhere on the screen. Those on the bar or on the picker itself
// leave it open, and those elsewhere close it without a cast.
TEST_F(FightFunnalFrameTest, PressesOutsideCloseThePickerPressesOnTheBarKeepItADeadTargetSendsNothing) {
    wingBattle(5);
    // Sends only the root window's press event at the middle of a control, without tapping the
    // control, so no button acts on it.
    auto press = [&](const char* path) {
        ui::Rect r = c(path)->screenRect();
        deliver(EventDefine::ROOTWINDOW_MOUSE_DOWN, Value::record({{"x", (r.left + r.right) / 2}, {"y", (r.top + r.bottom) / 2}}));
    };
    ASSERT_TRUE(tap("FightFunnalFrame/skill_3"));
    press("FightFunnalFrame/bg");
    EXPECT_TRUE(pickerShown());
    press("FightFunnalTargetFrame/bg");
    EXPECT_TRUE(pickerShown());
    // Another aimed skill while it shows: it stays and takes the new filter.
    ASSERT_TRUE(tap("FightFunnalFrame/skill_2"));
    EXPECT_EQ(picker()->targetSide, 1);
    EXPECT_TRUE(shown("FightFunnalFrame/skill_ready_2"));
    EXPECT_FALSE(shown("FightFunnalFrame/skill_ready_3"));

    // The target died meanwhile: nothing is sent and the picker stays.
    GetFightActor(id(LEFT, 4))->setDeadState(true);
    // No dying event was delivered, so the cell is still filled. The target's state therefore has
    // to be checked again at the moment of choosing.
    ASSERT_TRUE(tap(cellPath(1, 4)));
    EXPECT_EQ(casts(), 0);
    EXPECT_TRUE(pickerShown());

    press("FightTimeFrame/bg");
    EXPECT_FALSE(pickerShown());
    ASSERT_TRUE(tap("FightFunnalFrame/skill_2"));
    ASSERT_TRUE(tap("FightFunnalTargetFrame/return"));
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(casts(), 0);
    EXPECT_EQ(castables(), (std::vector<bool>(5, true))) << "closing starts no cool-down";
}

TEST_F(FightFunnalFrameTest, MalformedCastAnswersAreDropped) {
    wingBattle(5);
    expectErrorLine("G2C_FIGHT_FUNNAL_POINT skill 102 cool-down end 100 points -1 out of range, dropped");
    answerCast(102, 100, -1);
    // Even an end already past would block slot 2 until the next tick, so finding it castable
    // shows that no part of the message was applied.
    EXPECT_EQ(castables(), (std::vector<bool>(5, true)));
}

}  // namespace
}  // namespace rpg::test

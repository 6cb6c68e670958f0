/*
 * Drives the fight panel through a scripted battle: fighters are placed on the battle logic, the
 * battle is started, and answers or events then change health, rage or the freeze. Each check
 * reads what came of it, either on the panel (drawn bars, visible parts, ready flags, timers) or
 * in the count of orders sent. Time moves only through frames(), so the tap lock, the blink and
 * the automatic orders can be checked to the step. The battle systems are singletons and the game
 * mode is a global, so a test that changes them has to think of the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/FightMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Fight/FightFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using HP = std::pair<int64_t, int64_t>;

// A battle scripted on the battle logic with the real panel: fighters placed by place, health and
// rage, the combat state entered, answers for their changes, taps on the boxes.
class FightFrameTest : public WindowTest {
protected:
    // The mode is a global that one test switches to the tool mode; without this reset the
    // following tests would start their battles in it.
    void TearDown() override {
        GAME_MODE = GAME_NORMAL;
        WindowTest::TearDown();
    }
    FightSystem* fs() { return FightSystem::getInstance(); }
    FightFrame* panel() { return window<FightFrame>("FightFrame"); }
    ui::Control* c(const std::string& name) { return panel()->mElemList[name]; }
    ui::Control* c(const char* part, int i) { return c(FightFrame::partName(part, i)); }
    static int64_t heroId() { return GetHeroProperty("id").toInteger(); }
    // Ids start at 101, so a place number passed by mistake where a combat id is expected does not
    // match a fighter.
    static int64_t idAt(int pos) { return 100 + pos; }

    // The hero's fighter at a place of the left side (combat id 100 + place); `other` makes it
    // another player's.
    FightActor* fighter(int pos, HP hp, HP rp, bool other = false, int side = fightSide::FIGHT_LEFT) {
        // The right side adds 50 to keep ids apart: place 1 is 101 on the left and 151 on the
        // right. Another player's fighter differs from the hero's by its role id alone.
        return fs()->placeFighter({.side = side, .pos = pos, .combatId = idAt(pos) + (side == fightSide::FIGHT_RIGHT ? 50 : 0),
                                   .roleId = other ? heroId() + 1 : heroId(), .entry = 301,
                                   .typeId = objectType::OBJECT_TYPE_PET, .hp = hp, .rp = rp});
    }
    // For battles that must show the panel. A failed ASSERT returns from this helper only and the
    // calling test runs on. Tests that expect a hidden panel call startFight directly.
    void start(FightSetup setup = {}) {
        fs()->startFight(setup);
        ASSERT_TRUE(panel()->isVisible());
    }
    // Changes a left-side fighter the way the server does, by an answer, so the panel's own
    // handling runs. The four points go in the order health, total health, rage, total rage.
    void update(int pos, HP hp, HP rp) {
        deliverAnswer<G2C_FIGHT_FIGHTER_UPDATE>(opCodes::G2C_FIGHT_FIGHTER_UPDATE, [&](auto& m) {
            m.combatId = static_cast<int32_t>(idAt(pos));
            m.points = {static_cast<int32_t>(hp.first), static_cast<int32_t>(hp.second),
                        static_cast<int32_t>(rp.first), static_cast<int32_t>(rp.second)};
        });
    }
    // True means that the tap reached an enabled box, not that an order went out; orders() tells
    // that.
    bool tapBox(int i) { return static_cast<bool>(tap("FightFrame/" + FightFrame::boxName(i))); }
    bool ready(int i) { return panel()->controlDataTable[FightFrame::boxName(i)]; }
    // A running total over the test, so expectations count up: 1, 2, 3 and so on.
    int orders() const { return sentCount(opCodes::C2G_FIGHT_CMD); }

    // The share of a bar's fill image that the bar draws.
    double fill(const char* bar, int i) {
        // The comparison is by prefix and the widths are summed, so a fill drawn in several pieces
        // or with a suffixed image name still counts as one bar. The result is over the full width
        // of 170.
        const std::string image = std::string(bar) == "hpBar" ? "fight_hp_fill" : "fight_rp_fill";
        double w = 0;
        for (const auto& op : c(bar, i)->draws())
            if (op->image.rfind(image, 0) == 0 && op->rect) w += op->rect->right - op->rect->left;
        return w / 170.0;
    }
};

// One fighter runs through all rows. For 98 of 100 the formula gives 166.6 - 6 = 160.6, which the
// limit cuts to 159; for 1 of 100 it gives 1.7 - 6 = -4.3, so the left end is not limited. The
// spot is hidden at half a percent and shown at one percent.
TEST_F(FightFrameTest, BarsClampTheirValueAndTheSpotFollowsTheFillEdge) {
    struct Case {
        const char* what;
        HP rp;
        double drawn;
        bool spot;
        // Compared only in rows where the spot is shown; the 0 in the others is a filler.
        float spotX;
        bool isReady;
    };
    // Bar width 170, spot width 12: x = 170 r - 6, at most 170 - 6 - 5 = 159.
    const Case cases[] = {
        {"half", {50, 100}, 0.5, true, 79, false},
        {"above the total", {150, 100}, 1.0, false, 0, true},
        {"below 0", {-20, 100}, 0.0, false, 0, false},
        {"full", {100, 100}, 1.0, false, 0, true},
        {"a sliver", {1, 200}, 0.005, false, 0, false},
        {"near full", {98, 100}, 0.98, true, 159, false},
        {"at 1%", {1, 100}, 0.01, true, -4.3f, false},
    };
    fighter(1, {100, 100}, {0, 100});
    start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        update(1, {100, 100}, k.rp);
        EXPECT_NEAR(fill("rpBar", 1), k.drawn, 1e-3);
        EXPECT_EQ(c("rpSpot", 1)->isVisible(), k.spot);
        if (k.spot) {
            EXPECT_NEAR(c("rpSpot", 1)->pos().x, k.spotX, 1e-3);
        }
        EXPECT_EQ(ready(1), k.isReady) << "ready follows only the full rage";
        EXPECT_EQ(c("energy_", 1)->isVisible(), k.isReady);
    }
    // Health draws the same way on its own images.
    update(1, {30, 120}, {0, 100});
    // 30 of 120 is a quarter, a fill 42.5 wide.
    EXPECT_NEAR(fill("hpBar", 1), 0.25, 1e-3);
}

TEST_F(FightFrameTest, TheBlinkStartsAtATenthOfHealthAndNotAtZero) {
    fighter(2, {100, 100}, {0, 100});
    start();
    ui::Control* red = c("redFrame_", 2);
    // The blink record is keyed by the name of the red frame control, not by the box number.
    auto blinking = [&] { return panel()->redFrameAction[red->name()].show; };
    struct Step {
        const char* what;
        HP hp;
        bool shown;
        bool blinks;
    };
    // The order of the steps matters, since each starts from the state the last one left. Zero
    // health appears twice for that reason: it keeps whatever was there, hidden after 101 of 1000
    // and blinking after 100 of 1000.
    const Step steps[] = {
        {"a hair above a tenth", {101, 1000}, false, false},
        {"zero does not start it", {0, 1000}, false, false},
        {"exactly a tenth", {100, 1000}, true, true},
        {"zero does not stop it", {0, 1000}, true, true},
        {"lower still", {5, 1000}, true, true},
        {"healed", {500, 1000}, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        update(2, s.hp, {0, 100});
        EXPECT_EQ(red->isVisible(), s.shown);
        EXPECT_EQ(blinking(), s.blinks);
    }
    // One blink fades to a tenth over a second, then starts again from full.
    update(2, {50, 1000}, {0, 100});
    // Half of the one-second fade: 255 - 229.5 * 0.5 = 140.25, with a tolerance of 15 for the
    // frame on which the fade begins.
    frames(5, 100);
    EXPECT_NEAR(red->alpha(), 255 - (255 - 25.5) * 0.5, 15);
    // Now 1100 ms in, about 100 ms into the second blink, where alpha is near 232. A blink that
    // did not repeat would rest near 25.5.
    frames(6, 100);
    EXPECT_GT(red->alpha(), 200) << "the next blink starts from full";
    EXPECT_TRUE(red->isVisible());
    snapshotIfRequested("FightFrame_lowHealth");

    // Death hides the frame and stops the blink; the dead box is disabled with empty bars.
    deliverAnswer<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD, [](auto& m) { m.combatId = 102; });
    EXPECT_FALSE(red->isVisible());
    EXPECT_FALSE(blinking());
    EXPECT_FALSE(c(FightFrame::boxName(2))->isEnabled());
    EXPECT_EQ(fill("hpBar", 2), 0);
}

TEST_F(FightFrameTest, TapsOrderOncePerBoxWithinTheLock) {
    fighter(1, {100, 100}, {100, 100});
    fighter(4, {100, 100}, {100, 100});
    fighter(5, {100, 100}, {20, 100});
    start();
    ASSERT_TRUE(tapBox(1));
    // The clock stands at 400 ms, inside the lock taken at 0.
    frames(4, 100);
    ASSERT_TRUE(tapBox(1));
    EXPECT_EQ(orders(), 1) << "a second tap within 500 ms";
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_CMD)["fightId"].toInteger(), idAt(1));
    ASSERT_TRUE(tapBox(4));
    EXPECT_EQ(orders(), 2) << "another box has a lock of its own";
    // Now exactly 500 ms. The refused tap at 400 must not have renewed the lock, or box 1 would
    // stay held until 900.
    frames(1, 100);
    ASSERT_TRUE(tapBox(1));
    EXPECT_EQ(orders(), 3) << "500 ms after the first tap";
    ASSERT_TRUE(tapBox(5));
    EXPECT_EQ(orders(), 3) << "not ready";

    // A dying fighter skips the readiness test; reading the places again gives it its status back.
    deliverAnswer<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD, [](auto& m) { m.combatId = 105, m.dying = true; });
    // Fighter 5 has 20 of 100 rage, so the order that follows can only come from its status of 0.
    EXPECT_EQ(panel()->fighterStatus[idAt(5)], 0);
    ASSERT_TRUE(tapBox(5));
    EXPECT_EQ(orders(), 4);
    // A ready fighter that dies loses its glow at once.
    ASSERT_TRUE(ready(1));
    deliverAnswer<G2C_FIGHT_FIGHTER_DEAD>(opCodes::G2C_FIGHT_FIGHTER_DEAD, [](auto& m) { m.combatId = 101, m.dying = true; });
    EXPECT_FALSE(ready(1));
    EXPECT_FALSE(c("energy_", 1)->isVisible());
    // Placing a sixth fighter is what makes the panel read the places again, which sets the status
    // of fighter 5 back to 1.
    fighter(6, {100, 100}, {0, 100});
    EXPECT_EQ(panel()->fighterStatus[idAt(5)], 1);
    EXPECT_TRUE(c(FightFrame::boxName(6))->isEnabled()) << "an added fighter takes its box at once";
}

// On one clock from the moment the box turns ready, the orders fall at 700, 1400, 2100 and 2800
// ms.
TEST_F(FightFrameTest, AutoCastingOrdersEvery700MsUntilTheBoxRefreshesNotReady) {
    CampaignSystem::getInstance()->setAutoFight(true);
    // Starts without rage, so the 700 ms are counted from the update below and not from the start
    // of the battle.
    fighter(3, {100, 100}, {0, 100});
    start();
    update(3, {100, 100}, {100, 100});
    frames(6, 100);
    EXPECT_EQ(orders(), 0);
    frames(1, 100);
    EXPECT_EQ(orders(), 1) << "700 ms after the box turned ready";
    ASSERT_TRUE(tapBox(3));
    EXPECT_EQ(orders(), 1) << "the tick's lock holds the tap";
    frames(7, 100);
    EXPECT_EQ(orders(), 2);
    // Switching automatic play off leaves the timer to run until the box refreshes not ready.
    CampaignSystem::getInstance()->setAutoFight(false);
    frames(7, 100);
    EXPECT_EQ(orders(), 3);
    update(3, {100, 100}, {100, 100});
    frames(7, 100);
    EXPECT_EQ(orders(), 4) << "a refresh still ready keeps the one timer";
    update(3, {100, 100}, {10, 100});
    // Two whole intervals, enough for a timer still running to show itself.
    frames(14, 100);
    EXPECT_EQ(orders(), 4);
    EXPECT_EQ(lastSent(opCodes::C2G_FIGHT_CMD)["fightId"].toInteger(), idAt(3));
    EXPECT_EQ(timersOf(panel()), 0);
}

TEST_F(FightFrameTest, AnotherPlayersFighterTipsEvenWhenItShowsReady) {
    fighter(2, {100, 100}, {100, 100}, true);
    start({.clientFighting = true});
    EXPECT_TRUE(ready(2)) << "a client-side scripted battle shows every full box ready";
    ASSERT_TRUE(tapBox(2));
    EXPECT_EQ(orders(), 0);
    ASSERT_FALSE(tagTexts().empty());
    EXPECT_EQ(tagTexts().front(), Localize_cns("FIGHT_SKILL_NO_NOT_SELF"));

    // Outside a scripted battle another player's full box is not ready.
    fs()->setClientFighting(false);
    // The flag is switched first, and the update then refreshes the box under the new rule with
    // the same full rage.
    update(2, {100, 100}, {100, 100});
    EXPECT_FALSE(ready(2));
}

TEST_F(FightFrameTest, TheFreezeLetsOnlyItsBoxReleaseItWithoutAnOrder) {
    // All six are full and ready, so a missing order below is due to the freeze and not to the
    // rage.
    for (int i = 1; i <= 6; ++i) fighter(i, {100, 100}, {100, 100});
    start({.clientFighting = true});
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}, {"windowIndex", 3}}));
    EXPECT_TRUE(scene::Scene::get().actorsPaused());
    EXPECT_TRUE(fs()->isFightSuspending());
    for (int i : {1, 2, 4, 5, 6}) ASSERT_TRUE(tapBox(i));
    EXPECT_EQ(orders(), 0);
    ASSERT_TRUE(tapBox(3));
    EXPECT_EQ(orders(), 0) << "the tap releases the freeze instead";
    EXPECT_FALSE(panel()->state);
    EXPECT_EQ(panel()->windowIndex, 0);
    EXPECT_FALSE(scene::Scene::get().actorsPaused());
    EXPECT_FALSE(fs()->isFightSuspending());
    // Box 1 was tapped during the freeze; 500 ms outlast any lock that tap could have left.
    frames(5, 100);
    ASSERT_TRUE(tapBox(1));
    EXPECT_EQ(orders(), 1);

    // In a battle that is not scripted the suspension itself holds every tap.
    fs()->setClientFighting(false);
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}, {"windowIndex", 3}}));
    // Waits out the tap lock again, so that the suspension is what holds the tap on box 3, the
    // very box the freeze names.
    frames(5, 100);
    ASSERT_TRUE(tapBox(3));
    EXPECT_TRUE(panel()->state);
    EXPECT_EQ(orders(), 1);
}

TEST_F(FightFrameTest, TheFreezeIsFollowedFromLoadToUnloadShownOrNot) {
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}, {"windowIndex", 3}}));
    EXPECT_FALSE(panel()->state) << "made at start, not loaded yet";
    panel()->loadWnd();
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", true}, {"windowIndex", 3}}));
    EXPECT_TRUE(panel()->state);
    EXPECT_EQ(panel()->windowIndex, 3);
    panel()->unLoadWnd();
    // The release is sent after the unload; the state staying true shows that the panel no longer
    // listens.
    deliver(EventDefine::COMBAT_GUIDE_FREEZE, Value::record({{"isFreeze", false}}));
    EXPECT_TRUE(panel()->state);
    // The unload also dropped the state event: the next battle has no panel.
    fs()->startFight({});
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(FightFrameTest, TheShowsEndClearsEveryReadyBoxUntilThePlacesAreReadAgain) {
    fighter(1, {100, 100}, {100, 100});
    fighter(2, {100, 100}, {100, 100});
    start();
    // The rage is still full here; the ready marks go because the show is over.
    fs()->endFightShow();
    for (int i : {1, 2}) {
        EXPECT_FALSE(ready(i));
        EXPECT_FALSE(c("energy_", i)->isVisible());
        EXPECT_FALSE(c("canShowSkill", i)->isVisible());
    }
    // The new fighter has no rage itself. It only causes the places to be read again, and boxes 1
    // and 2 become ready from the rage they kept.
    fighter(3, {100, 100}, {0, 100});
    EXPECT_TRUE(c("canShowSkill", 1)->isVisible());
    EXPECT_TRUE(ready(1));
}

TEST_F(FightFrameTest, TheReadyLabelShowsTheFirstMarkedBuffOrTheReadyImage) {
    fighter(1, {100, 100}, {100, 100});
    // The first buff has an empty text and is passed over; of the two with a text, the earlier
    // one, Rage, wins over Calm.
    BuffSystem::getInstance()->setActorBuffList(idAt(1), {{1, ""}, {2, "Rage"}, {3, "Calm"}});
    fighter(4, {100, 100}, {100, 100});
    fighter(5, {8, 100}, {40, 100});
    start();
    EXPECT_EQ(c("canShowSkill", 1)->title(), "Rage");
    EXPECT_EQ(c("canShowSkill", 1)->image(), "");
    EXPECT_EQ(c("canShowSkill", 4)->title(), "");
    EXPECT_EQ(c("canShowSkill", 4)->image(), "fight_skill_ready");
    // Box 6 stands empty: the empty frame, bars at 0, no taps.
    EXPECT_EQ(c("headFrame_", 6)->image(), "fight_box_empty");
    EXPECT_EQ(fill("hpBar", 6), 0);
    EXPECT_FALSE(c(FightFrame::boxName(6))->isEnabled());
    EXPECT_FALSE(tapBox(6));
    EXPECT_EQ(c("headFrame_", 1)->image(), "kuang_2") << "the pet's quality";
    snapshotIfRequested("FightFrame_boxes");

    // A change for a fighter that is not among the six boxes draws nothing.
    fighter(1, {100, 100}, {0, 100}, false, fightSide::FIGHT_RIGHT);
    // Emptying the recorded draws first means that any redraw of the bar would be noticed. The
    // event names 151, who stands at place 1 of the other side, so a match by place instead of
    // combat id would redraw box 1.
    c("rpBar", 1)->clearDraws();
    deliver(EventDefine::COMBAT_HP_MP_UPDATE, Value::record({{"combatId", 151}}));
    EXPECT_TRUE(c("rpBar", 1)->draws().empty());
    EXPECT_TRUE(ready(1));
}

TEST_F(FightFrameTest, AReplayShowsOnlyTheSkipWhichEndsTheShow) {
    fighter(1, {100, 100}, {100, 100});
    start({.video = true});
    EXPECT_TRUE(c("skipVideo")->isVisible());
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(c(FightFrame::boxName(i))->isVisible());
    EXPECT_FALSE(ready(1)) << "nothing is refreshed in a replay";
    snapshotIfRequested("FightFrame_replay");
    // The skip is tapped once and must end the show by force exactly once.
    ASSERT_TRUE(tap("FightFrame/skipVideo"));
    EXPECT_EQ(fs()->forceEndCount(), 1);
    EXPECT_TRUE(fs()->isFightEnding());
}

TEST_F(FightFrameTest, TheCombatStateShowsThePanelOutsideTheToolModeAndCutScenes) {
    struct Case {
        const char* what;
        int mode;
        bool movie;
        bool shown;
    };
    for (Case k : {Case{"a battle", GAME_NORMAL, false, true}, Case{"the tool mode", GAME_TOOL, false, false},
                   Case{"a cut-scene", GAME_NORMAL, true, false}}) {
        SCOPED_TRACE(k.what);
        // Mode and cut-scene flag are set before the battle starts, because the panel decides on
        // showing when the combat state is entered.
        GAME_MODE = k.mode;
        MovieSystem::getInstance()->setPlayingMovie(k.movie);
        // Automatic play with a full box gives the shown case a timer to clean up. The 300 ms
        // below are short of its 700 ms interval, so the battle is left before the first order.
        CampaignSystem::getInstance()->setAutoFight(true);
        fighter(1, {100, 100}, {100, 100});
        fs()->startFight({});
        EXPECT_EQ(panel()->isVisible(), k.shown);
        frames(3, 100);
        fs()->leaveFight(state_type::LIVE_BASE_STATE);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_EQ(timersOf(panel()), 0);
        // The flag lives in a singleton, so it is put back after each case.
        MovieSystem::getInstance()->setPlayingMovie(false);
    }
}

}  // namespace
}  // namespace rpg::test

/*
 * Checks the screen shown after a lost battle: its shortcuts, the pet and its speech bubble, the
 * first-clear strip, the opponent's card and the ways to close it. Each test calls lose, which
 * sets the battle's kind and stage and then delivers the lost-battle event with a continuation
 * that counts its runs. Closing the screen runs that continuation, while shortcut targets and
 * replays wait until setFight(false) ends the battle. Tests that depend on this order therefore
 * call setFight(true) before lose. Battle, campaign and pet systems are shared singletons, so
 * loops over cases set again whatever their cases vary.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/StandInWnd.h"
#include "game/ui/Fight/FightLostFrame.h"
#include "game/ui/Pet/ImmolationFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "support/SampleGame.h"
#include "support/Snapshot.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using namespace opFightType;
using Names = std::vector<std::string>;

// The first two are entries of pets the player can own. The third is the hero's own look, which
// the screen falls back to when no owned pet fought.
constexpr int64_t kFox = 301, kDrake = 18001, kHeroLook = 18000;

class FightLostFrameTest : public WindowTest {
protected:
    // The base class has to build the game first, since the hero and the clock set here belong to
    // it. The server time is fixed because it decides which pet is shown.
    void SetUp() override {
        WindowTest::SetUp();
        Value info = sample::hero();
        info.set("body", kHeroLook);
        RoleSystem::getInstance()->setHeroInfo(info);
        setServerTime(1000);
    }
    FightLostFrame* frame() { return window<FightLostFrame>("FightLostFrame"); }
    ui::Control* part(const std::string& name) { return frame()->mElemList[name]; }

    // A lost battle of that kind on that stage, with the continuation that counts its calls.
    void lose(int fightType, int stage = 0, bool withOwner = true) {
        // The stage reaches the screen only through the fight system, as the event's record
        // carries just the kind of battle. It has to be set before the event is delivered.
        FightSystem::getInstance()->setCurFightType(fightType, stage);
        Value record = Value::record({{"param", Value::record({{"fightType", fightType}})},
                                      {"callBack", Value::function([this](std::span<const Value>) {
                                           // The count goes up by one for each run and is not
                                           // reset by lose, so a test with several battles either
                                           // clears it or expects a total.
                                           ++calls;
                                           return Value();
                                       })}});
        // The owner is optional on purpose: a record without one closes the screen but does not
        // run its continuation.
        if (withOwner) record.set("obj", Value(FightSystem::getInstance()));
        deliver(EventDefine::COMBAT_FIGHT_LOST, record);
    }
    void ownPet(int uid, int64_t entry, int level) {
        PetSystem::getInstance()->setPetInfo(uid, Value::record({{"entry", entry}, {"level", level}}));
    }
    // The combat id is built from side and place, so it stays unique as long as places are below
    // 10.
    void placeFighter(int side, int pos, int64_t entry) {
        FightSystem::getInstance()->placeFighter(
            {.side = side, .pos = pos, .combatId = side * 10 + pos, .entry = entry, .typeId = 1});
    }
    // Every gate of the shortcut table open: stages 1060, 1084 and 1096 won, the magic stones open.
    void openEveryGate() {
        // A stage counts as won once the one after it is open, so opening 1097 means 1096 and the
        // earlier gates are won.
        CampaignSystem::getInstance()->setCurOpenCampaign(1097);
        setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, true);
    }
    // The shortcuts shown, in the order of their cells, each checked to stand in its cell.
    Names shortcuts() {
        // Grows only with visible buttons, so its size doubles as the number of the next free
        // cell.
        Names shown;
        for (int i = 1; i <= FightLostFrame::kShortcuts; ++i) {
            ui::Control* b = part(FightLostFrame::buttonName(i));
            if (!b->isVisible()) continue;
            const int cell = static_cast<int>(shown.size());
            // Hidden buttons leave no gap: the shown ones move up, six to a row. The seventh shown
            // button has cell 6, which gives x = 8 + 99 * 0 = 8 and y = 15 + 100 * 1 = 115.
            EXPECT_FLOAT_EQ(b->pos().x, 8 + 99 * (cell % 6)) << b->name();
            EXPECT_FLOAT_EQ(b->pos().y, 15 + 100 * (cell / 6)) << b->name();
            shown.push_back(std::to_string(i));
        }
        return shown;
    }
    // The bubble's text without the breaks of its wrapping.
    std::string bubbleText() {
        std::string text = frame()->elem<ui::RichDisplayer>("bubbleText")->plainText();
        std::erase(text, '\n');
        return text;
    }
    std::string shownModel() {
        auto* viewer = frame()->elem<ui::ActorViewer>("actorView");
        const scene::Actor* actor = scene::Scene::get().actorInViewer(viewer);
        // Two different results matter here: "none" means the viewer holds no actor, while an
        // empty string means it holds one without a model.
        return actor ? actor->model() : "none";
    }
    template <class T = StandInWnd>
    T* standIn(const std::string& name) {
        return window<T>(name);
    }

    int calls = 0;
};

// Shortcuts 1, 2, 3, 4, 6 and 11 need no progress in the ordinary kinds of battle. Number 5
// follows stage 1060, number 9 stage 1084, 7 and 8 stage 1096, and 10 the magic stones. Task and
// recruiting battles leave only number 1, whatever is open.
TEST_F(FightLostFrameTest, ShortcutGatesPerFightTypeSixToARow) {
    struct Case {
        const char* what;
        int fightType;
        // One more than the last stage won: 1061 here means that 1060 is won.
        int openedUpTo;  // the furthest stage opened
        bool magicStones;
        Names shown;
    };
    const Case cases[] = {
        {"story stage, nothing won", FIGHT_TYPE_COMMON, 0, false, {"1", "2", "3", "4", "6", "11"}},
        {"daily, stage 1060 won", FIGHT_TYPE_DAILY, 1061, false, {"1", "2", "3", "4", "5", "6", "11"}},
        {"arena, 1084 won", FIGHT_TYPE_CHAMPION, 1085, false, {"1", "2", "3", "4", "5", "6", "9", "11"}},
        {"story stage, every gate open", FIGHT_TYPE_COMMON, 1097, true,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"magic stones alone", FIGHT_TYPE_DAILY, 0, true, {"1", "2", "3", "4", "6", "10", "11"}},
        {"a task battle: levelling alone, in the first cell", FIGHT_TYPE_TASK, 1097, true, {"1"}},
        {"a recruiting battle", FIGHT_TYPE_RECRUIT, 0, false, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CampaignSystem::getInstance()->setCurOpenCampaign(c.openedUpTo);
        setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, c.magicStones);
        lose(c.fightType);
        ASSERT_TRUE(frame()->isVisible());
        EXPECT_EQ(shortcuts(), c.shown);
        EXPECT_EQ(frame()->controlDataTable.size(), c.shown.size()) << "only the shown ones act";
        // Closes the screen so that the next case's battle opens it from the start.
        ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    }
    // The title lies over the icon and lets the touch through: a tap on it is a tap on the button.
    lose(FIGHT_TYPE_TASK);
    // Asks what a touch at the middle of the title would reach. The answer must be the button
    // underneath, otherwise the title would swallow taps meant for it.
    const ui::Rect title = part("tips_btn1_title")->visibleRect();
    EXPECT_EQ(ui::UiSystem::get().hitTest((title.left + title.right) / 2, (title.top + title.bottom) / 2),
              part("tips_btn1"));
}

// Every shortcut's target opens only once the battle has ended, after the screen closed and the
// continuation ran; the re-call handler hears the target's class name before it opens.
TEST_F(FightLostFrameTest, ShortcutQueuedAndOpenedAfterTheBattle) {
    // With the gates open, a story battle shows all eleven shortcuts, so each one can be tapped in
    // turn.
    openEveryGate();
    // The only pet owned, so the levelling shortcut has to open on number 7.
    ownPet(7, kFox, 20);
    struct Case {
        int shortcut;
        const char* target;
        const char* call;  // the stand-in call that opens it
        Value arg;         // its first argument, nil for none
    };
    // Several shortcuts lead to the same window: 2, 3, 6 and 11 share one, while 5, 7 and 8 share
    // another and differ only in the type they pass, 2, 3 and 1.
    const Case cases[] = {
        {1, "ImmolationFrame", "showImmolationFrame", 7},
        {2, "SubordinateInfoFrame", "SHOW_Action", 1},
        {3, "SubordinateInfoFrame", "SHOW_Action", 1},
        {4, "SpaceTimeFrame", "onShow", Value()},
        {5, "EquipChangeAttributeFrame", "setWndTypeAndShow", 2},
        {6, "SubordinateInfoFrame", "SHOW_Action", 1},
        {7, "EquipChangeAttributeFrame", "setWndTypeAndShow", 3},
        {8, "EquipChangeAttributeFrame", "setWndTypeAndShow", 1},
        {9, "SacrificeFrame", "onShow", Value()},
        {10, "GemMenuFrame", "onShow", Value()},
        {11, "SubordinateInfoFrame", "SHOW_Action", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortcut);
        BaseWnd* target = window(c.target);
        // The built pet screen and hub have no call record: each counts as opened once it shows.
        auto* recorded = dynamic_cast<StandInWnd*>(target);
        auto opened = [&] { return recorded ? recorded->callCount(c.call) : target->isVisible() ? 1 : 0; };
        // A window left open by an earlier case would count as opened already, so it is hidden and
        // its recorded calls are cleared before the battle.
        target->hideWnd();
        if (recorded) recorded->clearCalls();
        calls = 0;
        // The battle must be running before the screen shows. That is what puts the target into
        // the queue instead of opening it at once.
        setFight(true);
        lose(FIGHT_TYPE_COMMON);

        Names told;
        // Starts at -1, a count that cannot occur, so a handler that never ran is not mistaken for
        // one that ran before the opening.
        int callsWhenTold = -1;
        Object* ownerTold = nullptr;
        Value argTold;
        // Registered after lose because a new showing drops the previous handler. It later
        // receives its owner, its parameter and the target's class name, in that order.
        frame()->layerCall(
            "addReCallHandler",
            Value::record({{"obj", Value(CampaignSystem::getInstance())},
                           {"callBack", Value::function([&](std::span<const Value> a) {
                                ownerTold = a[0].object();
                                argTold = a[1];
                                told.push_back(a[2].toString());
                                callsWhenTold = opened();
                                return Value();
                            })},
                           {"param", "guide"}}));

        ASSERT_TRUE(tap("FightLostFrame/gridPanel/" + FightLostFrame::buttonName(c.shortcut)));
        EXPECT_FALSE(frame()->isVisible()) << "closes at once";
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(opened(), 0) << "nothing opens during the battle";
        EXPECT_TRUE(told.empty());

        // Ending the battle is what releases the queued target: first the handler is told, then
        // the window opens.
        setFight(false);
        EXPECT_EQ(told, Names{c.target});
        EXPECT_EQ(callsWhenTold, 0) << "told before the target opens";
        EXPECT_EQ(ownerTold, CampaignSystem::getInstance());
        EXPECT_EQ(argTold.toString(), "guide");
        ASSERT_EQ(opened(), 1);
        if (recorded) {
            // Recorded arguments count from 1, so this is the first one. For a call without
            // arguments it is nil, which equals the nil in the table.
            EXPECT_EQ(recorded->lastCall(c.call)->args.get(1), c.arg);
        } else if (std::string(c.target) == "ImmolationFrame") {
            EXPECT_EQ(window<ImmolationFrame>(c.target)->subordinateId, c.arg);
        } else if (std::string(c.target) == "SubordinateInfoFrame") {
            EXPECT_NE(window<SubordinateInfoFrame>(c.target)->frameAction, nullptr) << "opened with SHOW_Action";
        } else if (std::string(c.target) == "EquipChangeAttributeFrame") {
            EXPECT_EQ(window<EquipChangeAttributeFrame>(c.target)->curWndType, c.arg.toInteger()) << "the selector's type";
        }
        EXPECT_TRUE(target->isVisible());
        // Opening the target must not run the continuation a second time.
        EXPECT_EQ(calls, 1);
    }

    // The handler belongs to one showing: the next one runs without it.
    setFight(true);
    // No handler is registered this time, so one left over from the last case of the loop would
    // show up in the next check.
    lose(FIGHT_TYPE_COMMON);
    EXPECT_TRUE(frame()->specHandler.isNil());
    ASSERT_TRUE(tap("FightLostFrame/gridPanel/tips_btn4"));
    setFight(false);
    EXPECT_TRUE(window("SpaceTimeFrame")->isVisible());
}

TEST_F(FightLostFrameTest, LevellingOpensOnTheLowestLevelPet) {
    // Plays one lost battle through the levelling shortcut and returns the pet the window opened
    // on, or nil if it stayed closed.
    auto levelled = [this] {
        auto* levelling = window<ImmolationFrame>("ImmolationFrame");
        levelling->hideWnd();
        // Clears the pet of the previous run, so that an old number cannot pass for a new result.
        levelling->subordinateId = Value();
        setFight(true);
        lose(FIGHT_TYPE_EVENT);
        // EXPECT is used here because ASSERT can only stand in functions that return nothing, and
        // this one returns a value.
        EXPECT_TRUE(tap("FightLostFrame/gridPanel/tips_btn1"));
        EXPECT_FALSE(frame()->isVisible());
        setFight(false);
        return levelling->isVisible() ? levelling->subordinateId : Value();
    };

    EXPECT_TRUE(levelled().isNil()) << "no pet: the screen closes and nothing opens";
    EXPECT_FALSE(window("ImmolationFrame")->isVisible());

    ownPet(101, kFox, 30);
    ownPet(102, kFox, 12);
    ownPet(103, kDrake, 25);
    ownPet(104, kDrake, 12);
    // Pets 102 and 104 share the lowest level, 12. A later pet must be strictly lower to replace
    // the one found, so the tie goes to 102.
    EXPECT_EQ(levelled(), Value(102)) << "the first of the level-12 pets met";

    // The walk stops after the 201st pet.
    for (int uid = 200; uid < 397; ++uid) ownPet(uid, kFox, 50);
    // The loop adds 197 pets, 200 to 396, which with the first four makes 201. This one is the
    // 202nd, so its level 1 is never looked at and 102 remains the answer.
    ownPet(500, kFox, 1);
    EXPECT_EQ(levelled(), Value(102));
}

// Candidates are left-side fighters whose entry the player owns. Here that means the fox and the
// drake, but not entry 777 and not the fighter on the right.
TEST_F(FightLostFrameTest, ShownPetAndItsTip) {
    ownPet(1, kFox, 10);
    ownPet(2, kDrake, 10);
    placeFighter(fightSide::FIGHT_LEFT, 1, kFox);
    placeFighter(fightSide::FIGHT_LEFT, 2, 777);  // not the player's
    placeFighter(fightSide::FIGHT_LEFT, 3, kDrake);
    // Has the hero's look as its entry, so a pick from the wrong side would add 18000 to the
    // models and fail the comparison.
    placeFighter(fightSide::FIGHT_RIGHT, 1, kHeroLook);

    // The pick is the server time's: the same time shows the same pet whatever was drawn between;
    // over a run of times both owned fighters come up, never another.
    std::set<std::string> models;
    // Forty different times are enough to bring up both pets, and each time is played twice to
    // compare the picks.
    for (int64_t t = 5000; t < 5040; ++t) {
        setServerTime(t);
        lose(FIGHT_TYPE_TASK);
        const std::string first = shownModel();
        ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
        (void)std::rand();
        // The draw just before this has moved the shared random sequence on. The same pet can
        // appear again only if the pick starts from the server time.
        lose(FIGHT_TYPE_TASK);
        EXPECT_EQ(shownModel(), first) << t;
        models.insert(first);
        ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    }
    EXPECT_EQ(models, (std::set<std::string>{"301", "18001"}));

    // The tip: the stage's, else the shown pet's, else none.
    struct Case {
        const char* what;
        std::vector<int64_t> leftFighters;
        int stage;
        std::string model, tip;
    };
    // Stage 1002 leaves the tip to the pet, and 1001 has one of its own that wins. The drake's
    // empty tip stays empty and does not fall back to the hero's.
    const Case cases[] = {
        {"the pet's tip", {kFox}, 1002, "301", "狐狸：再练练吧"},
        {"the stage's tip first", {kFox}, 1001, "301", "森林入口的敌人很强，先升级宠物"},
        {"a pet with an empty tip", {kDrake}, 0, "18001", ""},
        {"no owned fighter: the hero's look", {777}, 0, "18000", "继续变强吧"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fighters stay in the fight system between battles, so those of the previous case have to
        // go first.
        FightSystem::getInstance()->removeFighters();
        int pos = 0;
        for (int64_t entry : c.leftFighters) placeFighter(fightSide::FIGHT_LEFT, ++pos, entry);
        lose(FIGHT_TYPE_COMMON, c.stage);
        EXPECT_EQ(shownModel(), c.model);
        EXPECT_EQ(bubbleText(), c.tip);
        ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    }

    // A look without a pet row and a stage without a row: an empty bubble and no error.
    updateHero(Value::record({{"body", 99999}}));
    FightSystem::getInstance()->removeFighters();
    lose(FIGHT_TYPE_COMMON, 4242);
    EXPECT_EQ(bubbleText(), "");
    // An empty string and not "none": the viewer still gets an actor, but look 99999 gives it no
    // model.
    EXPECT_EQ(shownModel(), "");
}

TEST_F(FightLostFrameTest, BubbleAfterHalfASecondAndWhatTheHideGivesBack) {
    // The reset counter runs on across showings, so the test compares it with the value noted
    // here.
    const int resets = GameSound::get().resets;
    GameSound::get().played.clear();
    lose(FIGHT_TYPE_COMMON, 1001);
    EXPECT_EQ(GameSound::get().played, Names{SystemSound::effect_fail});
    EXPECT_TRUE(frame()->getRootFrame()->isModal());
    EXPECT_FALSE(part("bubble")->isVisible());
    // 24 frames of 20 ms are 480 ms, and the two that follow reach 520, past the delay of 500.
    frames(24, 20);
    EXPECT_FALSE(part("bubble")->isVisible()) << "480 ms";
    frames(2, 20);
    EXPECT_TRUE(part("bubble")->isVisible()) << "500 ms";
    // While it is shown the screen also listens for first-clear reports. That registration must go
    // with the hide, but the one for lost battles has to stay or the next loss would not open the
    // screen.
    EXPECT_EQ(registrationsOf(frame()), (std::multiset<std::string>{EventDefine::CAMPAIGN_FIRST_PASS_UPDATE,
                                                                     EventDefine::COMBAT_FIGHT_LOST}));

    ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    EXPECT_EQ(GameSound::get().resets, resets + 1);
    EXPECT_EQ(registrationsOf(frame()), std::multiset<std::string>{EventDefine::COMBAT_FIGHT_LOST})
        << "the result event stays for the window's life";
    EXPECT_EQ(shownModel(), "none") << "the model left the viewer";
    EXPECT_FALSE(frame()->getRootFrame()->isVisible());
    EXPECT_FALSE(frame()->getRootFrame()->isModal());

    // A hide inside the delay stops it; the next showing waits its own 500 ms.
    lose(FIGHT_TYPE_COMMON);
    // Closes 200 ms into the delay, with its timer still running.
    frames(10, 20);
    ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    lose(FIGHT_TYPE_COMMON);
    // 400 ms into the second showing but 600 ms after the first began, so a timer left from the
    // first would already have shown the bubble.
    frames(20, 20);
    EXPECT_FALSE(part("bubble")->isVisible());
    frames(5, 20);
    EXPECT_TRUE(part("bubble")->isVisible());
    EXPECT_EQ(calls, 2) << "one per close";
}

// Being in a team locks the return in a daily battle or inside the field area. Entering a tower
// floor is separate: it takes a daily battle in the tower's space and happens alone as well as in
// a team.
TEST_F(FightLostFrameTest, TeamBattlesLockTheReturnForThreeSeconds) {
    auto* tower = SkyTowerActivity::New(ActivityDefine::SkyTower);
    ActivitySystem::getInstance()->addActivity(tower);
    auto* field = BrokenHistoryActivity::New(ActivityDefine::BrokenHistory);
    ActivitySystem::getInstance()->addActivity(field);
    struct Case {
        const char* what;
        int fightType;
        bool team, inField;
        const char* space;
        bool locked;
        int floorsEntered;
    };
    const Case cases[] = {
        {"daily battle in a team, in the tower", FIGHT_TYPE_DAILY, true, false, "DAILY", true, 1},
        {"in a team inside the field area", FIGHT_TYPE_COMMON, true, true, "", true, 0},
        {"in a team elsewhere", FIGHT_TYPE_COMMON, true, false, "", false, 0},
        {"alone in the tower", FIGHT_TYPE_DAILY, false, false, "DAILY", false, 1},
        {"daily outside the tower", FIGHT_TYPE_DAILY, false, false, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamSystem::getInstance()->setTeam(c.team);
        field->setIsBrokenActivity(c.inField);
        GetHero()->setHeroSpace(c.space);
        // The activity object is the same for all cases, so calls recorded in the previous one are
        // removed before counting.
        tower->clearCalls();
        calls = 0;
        lose(c.fightType);
        // In a locked case this first tap only starts the three-second wait; otherwise it closes
        // the screen immediately.
        ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
        if (c.locked) {
            ASSERT_TRUE(tap("FightLostFrame/gridPanel/tips_btn1"));
            EXPECT_TRUE(frame()->isVisible()) << "taps ignored";
            EXPECT_EQ(timersOf(frame()), 1);
            // 149 frames of 20 ms make 2980 ms, and the single frame after them completes the
            // 3000.
            frames(149, 20);
            EXPECT_TRUE(frame()->isVisible()) << "2980 ms";
            frames(1, 20);
        }
        EXPECT_FALSE(frame()->isVisible());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(tower->calls().size(), static_cast<size_t>(c.floorsEntered));
        EXPECT_EQ(timersOf(frame()), 0);
        // The lock has to be released with the close, or the next showing would ignore its return
        // button.
        EXPECT_FALSE(frame()->cannotClickReturn);
    }

    // The replay is not locked: it is queued at once and the screen closes with the timer.
    TeamSystem::getInstance()->setTeam(true);
    // The record must exist for stage 7 before that stage is lost, because the strip with the
    // replay button is filled when the screen opens.
    CampaignSystem::getInstance()->setFirstPass(7, Value::record({{"name", "Ace"}, {"videoId", 55}, {"roleId", 9}}));
    setFight(true);
    lose(FIGHT_TYPE_DAILY, 7);
    ASSERT_TRUE(tap("FightLostFrame/firstPass/videoBtn"));
    EXPECT_TRUE(frame()->isVisible());
    frames(150, 20);
    EXPECT_FALSE(frame()->isVisible());
    // The screen has closed, but the battle is still running, so the replay waits in the queue
    // until it ends.
    EXPECT_TRUE(FightSystem::getInstance()->fightVideos().empty());
    setFight(false);
    ASSERT_EQ(FightSystem::getInstance()->fightVideos().size(), 1u);
}

// The strip can be filled in two ways: by a record known when the screen opens, or by a report
// arriving while it is shown. In both cases it must belong to the lost stage, and the return
// button moves aside to make room.
TEST_F(FightLostFrameTest, FirstClearStripForThisStageOnly) {
    auto returnX = [this] { return part("returnBtn")->pos().x; };
    lose(FIGHT_TYPE_COMMON, 1002);
    EXPECT_FALSE(part("firstPass")->isVisible());
    EXPECT_FLOAT_EQ(returnX(), 240) << "centred without the strip";

    deliver(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE,
            Value::record({{"campaignId", 1003}, {"name", "Other"}, {"videoId", 1}, {"roleId", 2}}));
    EXPECT_FALSE(part("firstPass")->isVisible()) << "another stage's report";
    // Another stage's report must not leave its replay id behind either, even though the strip
    // stays hidden.
    EXPECT_TRUE(frame()->videoId.isNil());

    deliver(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE,
            Value::record({{"campaignId", 1002}, {"name", "Ace"}, {"videoId", 88}, {"roleId", 3}}));
    EXPECT_TRUE(part("firstPass")->isVisible());
    EXPECT_FLOAT_EQ(returnX(), 460) << "at the right beside the strip";
    EXPECT_EQ(part("firstPass_title")->title(), "首位通关：Ace");

    // With the battle running, the replay is queued, while the screen closes straight away because
    // the hero is in no team.
    setFight(true);
    ASSERT_TRUE(tap("FightLostFrame/firstPass/videoBtn"));
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(FightSystem::getInstance()->fightVideos().empty()) << "played after the battle";
    setFight(false);
    ASSERT_EQ(FightSystem::getInstance()->fightVideos().size(), 1u);
    EXPECT_EQ(FightSystem::getInstance()->fightVideos()[0].get("videoId"), Value(88));
    EXPECT_EQ(FightSystem::getInstance()->fightVideos()[0].get("roleId"), Value(3));
    deliver(EventDefine::COMBAT_FIGHT_VIDEO_BEGIN);  // the replay starts: its wait overlay goes

    // A record known at the opening fills the strip; the next stage without one hides it again.
    CampaignSystem::getInstance()->setFirstPass(1002, Value::record({{"name", "Ace"}, {"videoId", 88}, {"roleId", 3}}));
    lose(FIGHT_TYPE_COMMON, 1002);
    EXPECT_TRUE(part("firstPass")->isVisible());
    EXPECT_FLOAT_EQ(returnX(), 460);
    ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    lose(FIGHT_TYPE_COMMON, 1003);
    EXPECT_FALSE(part("firstPass")->isVisible());
    EXPECT_FLOAT_EQ(returnX(), 240);
    // The id of stage 1002 is cleared along with its strip, so the old replay cannot be started
    // from stage 1003.
    EXPECT_TRUE(frame()->videoId.isNil());
    // A late report for the stage lost before must be compared with the current one, 1003, and
    // ignored.
    deliver(EventDefine::CAMPAIGN_FIRST_PASS_UPDATE, Value::record({{"campaignId", 1002}, {"name", "Ace"}}));
    EXPECT_FALSE(part("firstPass")->isVisible());
}

// Goes through three states of the opponent's record: none sends nothing and shows no tip, id 0
// gives the offline tip, and a real id requests the card.
TEST_F(FightLostFrameTest, OpponentCardOnlyForTheArena) {
    lose(FIGHT_TYPE_COMMON);
    EXPECT_FALSE(part("playerInfoBtn")->isVisible());
    ASSERT_TRUE(tap("FightLostFrame/returnBtn"));

    lose(FIGHT_TYPE_CHAMPION);
    ASSERT_TRUE(part("playerInfoBtn")->isVisible());
    ASSERT_TRUE(tap("FightLostFrame/playerInfoBtn"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0) << "no record: nothing";
    EXPECT_TRUE(tagTips().empty());

    FightSystem::getInstance()->setPlayerInfo(Value::record({{"id", 0}}));
    ASSERT_TRUE(tap("FightLostFrame/playerInfoBtn"));
    EXPECT_EQ(tagTips(), Names{Localize_cns("CHAMION_PLAYER_OFFLINE")});
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 0);
    EXPECT_TRUE(frame()->isVisible());

    FightSystem::getInstance()->setPlayerInfo(Value::record({{"id", 20002}}));
    ASSERT_TRUE(tap("FightLostFrame/playerInfoBtn"));
    EXPECT_EQ(sentCount(opCodes::C2G_PLAYER_GET_CARD), 1);
    // The request's name field carries the opponent's id written as text.
    EXPECT_EQ(lastSent(opCodes::C2G_PLAYER_GET_CARD).get("playerName").toString(), "20002");
    EXPECT_TRUE(frame()->isVisible()) << "the screen stays under the card";
    EXPECT_EQ(calls, 1) << "only the first showing's return";
}

TEST_F(FightLostFrameTest, ContinuationOnceAndOnlyWithItsOwner) {
    EXPECT_EQ(registrationsOf(frame()), std::multiset<std::string>{EventDefine::COMBAT_FIGHT_LOST})
        << "made at start, listening before any battle";
    // Before the first lost battle there is no record to read the kind from, so the answer is nil
    // and not a default number.
    EXPECT_TRUE(frame()->getCurFightType().isNil());
    lose(FIGHT_TYPE_COMMON, 0, false);
    EXPECT_EQ(frame()->layerCall("getCurFightType", Value()), Value(FIGHT_TYPE_COMMON));
    ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    EXPECT_EQ(calls, 0) << "no owner: closes without the call";

    lose(FIGHT_TYPE_COMMON);
    ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    // Shows the window directly, without a new lost-battle event. The continuation was used up by
    // the close before, so this second close finds nothing to run.
    frame()->showWnd();
    ASSERT_TRUE(tap("FightLostFrame/returnBtn"));
    EXPECT_EQ(calls, 1) << "a continuation runs once";
    EXPECT_TRUE(frame()->getCurFightType().isNil()) << "the record goes with the hide";
}

// Sets up the fullest form of the screen for the picture: an arena battle with every shortcut, a
// pet, a stage tip and the first-clear strip.
TEST_F(FightLostFrameTest, Snapshot) {
    openEveryGate();
    ownPet(1, kFox, 10);
    placeFighter(fightSide::FIGHT_LEFT, 1, kFox);
    CampaignSystem::getInstance()->setFirstPass(1001, Value::record({{"name", "Ace"}, {"videoId", 8}, {"roleId", 3}}));
    lose(FIGHT_TYPE_CHAMPION, 1001);
    // 600 ms take the screen past the bubble's delay of 500, so the bubble is part of the picture.
    frames(30, 20);
    EXPECT_EQ(shortcuts().size(), 11u);
    EXPECT_TRUE(drawsAPicture("FightLostFrame", frame()->getRootFrame()));
}

}  // namespace
}  // namespace rpg::test

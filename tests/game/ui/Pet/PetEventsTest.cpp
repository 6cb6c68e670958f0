/*
 * Drives the two windows for pushed pet events, the sudden event's scene and the goal, by tapping
 * their options and reading what was sent to the server. A test picks an event, shows its window,
 * runs frames until it has settled, taps, and then checks the request, the window's marks and
 * whatever other window opened. Server replies are imitated by delivered answers, fired events or
 * direct calls into the windows and PetSystem. The goal's progress goes through PetSystem: the
 * numbers are stored there first, and an event then tells the window to read them. The fixture
 * gives each test the same pet, purse and random draws, so a test that needs other amounts sets
 * them before its tap.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/logic/messages/LegionMessages.h"
#include "game/ui/Campaign/EmbattleFrame.h"
#include "game/ui/Legion/LegionFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/MainMenu/GlodAndPowerBuyFrame.h"
#include "game/ui/Pet/BreakOutEventSelectorFrame.h"
#include "game/ui/Pet/EventPlayerFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/PetInvite/SelectPetToChallengeFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The windows and the requests name the pet by this entry; the uid 501 given to it in the roster
// shows up in its displayed name.
constexpr int64_t kFox = 301;
// The sword is put into the equipment store by the tests that hand it over, while the potion is
// just the item event 801 talks about and is not put in any store.
constexpr int64_t kRedPotion = 6001, kIronSword = 5001;

// The pushed pet events over a roster of the fox (entry 301, intimacy 400 of 1000), with a hero of
// 300 coins and 50 diamonds; the scene picture's draw is fixed to the second.
class PetEventsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The model's name is read from the pet's own table row, so the definition follows the
        // table if the row changes.
        scene::Scene::get().models().define(GetDataRow("PetConfig", kFox).get("Model").toString(),
                                            {{"idle", 1000}});
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [](G2C_PET_LIST& m) {
            m.pets = {rosterPet(501, static_cast<int32_t>(kFox), kFoxSkills, {{"intimate", 400}})};
        });
        // store_cash holds the coins and gold the diamonds. In a request the coins paid go under
        // another name, funds, while diamonds stay gold.
        updateHero(Value::record({{"store_cash", 300}, {"gold", 50}}));
        setGameRandomSequence({2, 2, 2, 2});
    }
    void TearDown() override {
        // The fixed draws are not held by the fixture object, so they are dropped here before they
        // can reach a later test.
        resetGameRandom();
        WindowTest::TearDown();
    }

    BreakOutEventSelectorFrame* sudden() { return window<BreakOutEventSelectorFrame>("BreakOutEventSelectorFrame"); }
    EventPlayerFrame* goal() { return window<EventPlayerFrame>("EventPlayerFrame"); }
    // The event is set before the show, because showing fills the scene from it. Five frames of 50
    // ms then give the window 250 ms to settle before a tap.
    void openSudden(int64_t event, int64_t item = 0) {
        sudden()->setPetEvent(kFox, event, item);
        sudden()->showWnd();
        frames(5, 50);
    }
    // One call both sets the goal and shows the window. The 250 ms that follow matter: the window
    // slides in, and an option tapped 100 ms after the show is ignored.
    void openGoal(int64_t event) {
        goal()->showEventPlayerFrame(kFox, event);
        frames(5, 50);
    }
    // A name without a control counts as not shown, so a false answer does not tell a hidden
    // control from a missing one.
    static bool shown(BaseWnd* w, const std::string& name) {
        ui::Control* c = w->mElemList[name];
        return c && c->isShown();
    }
    static std::string text(BaseWnd* w) { return w->elem<ui::RichDisplayer>("text")->plainText(); }
    // The arguments of the last answer, by name.
    std::map<std::string, int64_t> sentArgs() {
        // The request carries a list, counted from 1, of key and value records. As a map it
        // compares without regard to order: one record of funds and 200 becomes {funds: 200}, and
        // an empty list becomes an empty map, which is how a choice without a cost is recognised.
        std::map<std::string, int64_t> out;
        const Value args = lastSent(opCodes::C2G_PET_BURST_EVENT).get("args");
        for (size_t i = 1; i <= args.len(); ++i)
            out[args.get(static_cast<int64_t>(i)).get("key").toString()] =
                args.get(static_cast<int64_t>(i)).get("value").toInteger();
        return out;
    }
    FunTipsFrame* guide() { return window<FunTipsFrame>("FunTipsFrame"); }
    // The quality picks the store: a nonzero one is written as equip_quality and the item goes to
    // Equip, while 0 leaves the property out and the item goes to DaoJu.
    static void putItem(int64_t id, int64_t entry, int64_t quality = 0) {
        Value props = Value::record({{"id", id}, {"entry", entry}, {"count", 1}});
        if (quality) props.set("equip_quality", quality);
        ItemSystem::getInstance()->updateItem(quality ? itemRefStore::Equip : itemRefStore::DaoJu, props, false);
    }
};

// ---- the sudden event's scene

TEST_F(PetEventsTest, TheSceneShowsThePetTheTextAndAsManyOptionsAsChoices) {
    openSudden(802);
    EXPECT_TRUE(shown(sudden(), "option1"));
    EXPECT_TRUE(shown(sudden(), "option2"));
    // Event 802 has two choices, so the third option stays hidden.
    EXPECT_FALSE(shown(sudden(), "option3"));
    EXPECT_EQ(sudden()->mElemList["option1"]->title(), "  1.  Give it 20 diamonds of food");
    EXPECT_EQ(sudden()->mElemList["name"]->title(), "pet 501" + Localize_cns("MAOHAO"));
    EXPECT_NE(text(sudden()).find("A stray kitten follows us."), std::string::npos);
    EXPECT_EQ(sudden()->scene.picture, "hudong_02");
    // The bar and the text below come from the same pair: 400 of 1000 is 0.4.
    EXPECT_DOUBLE_EQ(sudden()->scene.barFraction, 0.4);
    EXPECT_EQ(sudden()->mElemList["intimateText"]->title(), "400/1000");
    EXPECT_EQ(GameSound::get().played.back(), SystemSound::effect_HDchoice);
    EXPECT_TRUE(shown(sudden(), "actorView"));
    snapshotIfRequested("BreakOutEventSelectorFrame_choices");
}

TEST_F(PetEventsTest, TheEventsItemIsNamedInItsTextAndAnUnknownItemLeavesTheSceneEmpty) {
    openSudden(801, kRedPotion);
    EXPECT_NE(text(sudden()).find("A Red Potion lies in the grass"), std::string::npos);
    EXPECT_TRUE(shown(sudden(), "option3"));
    sudden()->hideWnd();

    openSudden(802, 0);
    EXPECT_NE(text(sudden()).find("A stray kitten"), std::string::npos);
    sudden()->hideWnd();

    // An item without a template, or an event without a row: the pet alone, no text, no options.
    for (auto [event, item] : {std::pair<int64_t, int64_t>{801, 5}, {999, 0}}) {
        SCOPED_TRACE(event);
        // The text and options left by the earlier shows are wiped by hand, so whatever stands
        // after openSudden was put there by that show alone.
        sudden()->elem<ui::RichDisplayer>("text")->clear();
        for (int k = 1; k <= 3; ++k) sudden()->mElemList["option" + std::to_string(k)]->setVisible(false);
        openSudden(event, item);
        EXPECT_EQ(text(sudden()), "");
        EXPECT_FALSE(shown(sudden(), "option1"));
        EXPECT_TRUE(shown(sudden(), "name"));
        sudden()->hideWnd();
    }
}

TEST_F(PetEventsTest, AnEventListingMoreThanThreeChoicesShowsTheFirstThree) {
    expectErrorLine("BreakOutEventSelectorFrame: event lists 4 choices, the first 3 are shown");
    openSudden(804);
    EXPECT_TRUE(shown(sudden(), "option3"));
    // select counts from 0 while the option controls count from 1, so select[2] is the choice
    // behind option3.
    EXPECT_EQ(sudden()->scene.select[2], 8011);
}

TEST_F(PetEventsTest, AnEventOfAPetNotOwnedShowsOnlyTheFrame) {
    expectErrorLine("BreakOutEventSelectorFrame.refreshFrame petInfo is not Exsit");
    // The roster holds just the fox, so entry 18000 finds no pet. openSudden is not used here
    // because it sets the fox.
    sudden()->setPetEvent(18000, 802, 0);
    sudden()->showWnd();
    EXPECT_FALSE(shown(sudden(), "option1"));
    EXPECT_TRUE(shown(sudden(), "return"));
}

TEST_F(PetEventsTest, APetWithoutAGreatestIntimacyShowsAnEmptyBar) {
    // With no greatest intimacy to divide by, the fraction is 0. Above the greatest it stops at 1:
    // the fox's 1500 of 1000 would be 1.5.
    EXPECT_DOUBLE_EQ(IntimacyFraction(Value::record({{"entry", 424242}, {"intimate", 50}})), 0);
    EXPECT_DOUBLE_EQ(IntimacyFraction(Value::record({{"entry", kFox}, {"intimate", 1500}})), 1);
}

// ---- answering

TEST_F(PetEventsTest, CoinsAreCountedByTheSizeOfTheCostAndSentAsPaid) {
    // The coins the hero holds, and whether the tap should open the guide instead of sending the
    // request.
    struct Case {
        int64_t coins;
        bool guide;
    };
    // 8012 costs -200 in the table: the size counts, and the request carries 200.
    for (const Case& c : {Case{150, true}, Case{300, false}}) {
        SCOPED_TRACE(c.coins);
        // Cleared on each pass, so the counts and the last request belong to this case.
        clearSent();
        updateHero(Value::record({{"store_cash", c.coins}}));
        openSudden(801, kRedPotion);
        ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option2").ok);
        EXPECT_EQ(guide()->isVisible(), c.guide);
        // 150 coins fall short of 200, so the guide opens for coins and nothing is sent; 300 cover
        // the cost and the choice goes out.
        if (c.guide) {
            EXPECT_EQ(guide()->getEventId().toInteger(), BreakOutEventSelectorFrame::kCoins);
            EXPECT_EQ(sentCount(opCodes::C2G_PET_BURST_EVENT), 0);
            // The next pass expects the guide to be hidden, so it must not stay open from this
            // one.
            guide()->hideWnd();
        } else {
            EXPECT_EQ(lastSent(opCodes::C2G_PET_BURST_EVENT).get("chooseId").toInteger(), 8012);
            EXPECT_EQ(sentArgs(), (std::map<std::string, int64_t>{{"funds", 200}}));
        }
        sudden()->hideWnd();
    }
}

TEST_F(PetEventsTest, AHandedOverPieceCountsOnlyAtQuality101) {
    // A gold piece of the right entry is in the store, yet it does not count. The guide then asks
    // for the sword together with the quality it needs.
    putItem(71, kIronSword, opEquipQuality::Gold);
    openSudden(803, kIronSword);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option1").ok);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(guide()->getEventId().toInteger(), kIronSword);
    EXPECT_EQ(guide()->getQuality().toInteger(), BreakOutEventSelectorFrame::kPieceQuality);
    guide()->hideWnd();
    sudden()->hideWnd();

    putItem(72, kIronSword, BreakOutEventSelectorFrame::kPieceQuality);
    openSudden(803, kIronSword);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option1").ok);
    // The piece is named by its entry 5001, not by its id 72, and the exact comparison also rules
    // out any further argument.
    EXPECT_EQ(sentArgs(), (std::map<std::string, int64_t>{{"itemEntryId", kIronSword}}));
}

TEST_F(PetEventsTest, DiamondsShortOpenTheTopUpAndEnoughArePaid) {
    // 10 diamonds against a cost of 20: the pay window opens and no request leaves.
    updateHero(Value::record({{"gold", 10}}));
    openSudden(802);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option1").ok);
    EXPECT_TRUE(window("PayFrame")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_BURST_EVENT), 0);
    answerMonthCard();
    window("PayFrame")->hideWnd();
    // The event window is still open and the failed attempt did not use up the choice, so the same
    // option now pays. The request carries the cost of 20, not the balance of 50.
    updateHero(Value::record({{"gold", 50}}));
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option1").ok);
    EXPECT_EQ(sentArgs(), (std::map<std::string, int64_t>{{"gold", 20}}));
}

TEST_F(PetEventsTest, AFreeChoiceIsSentOnceAndTheWindowClosesAfterTheBubble) {
    openSudden(802);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option2").ok);
    EXPECT_TRUE(sentArgs().empty());
    EXPECT_TRUE(sudden()->haveSelected);
    // This option costs 20 diamonds and the hero has 50, so it is the haveSelected mark that stops
    // the second request, not a lack of means.
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option1").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_BURST_EVENT), 1) << "a second tap does nothing";
    EXPECT_TRUE(shown(sudden(), "bubble"));
    EXPECT_EQ(sudden()->elem<ui::RichDisplayer>("bubbleText")->plainText(), "Oh. Fine.");
    // The bubble grows for 200 ms; the close comes 2000 ms after.
    frames(4, 50);
    snapshotIfRequested("BreakOutEventSelectorFrame_bubble");
    // Four frames made 200 ms; 39 more reach 2150 ms, just short of the close at 2200 ms, and the
    // next two pass it at 2250 ms.
    frames(39, 50);
    EXPECT_TRUE(sudden()->isVisible());
    frames(2, 50);
    EXPECT_FALSE(sudden()->isVisible());
    EXPECT_FALSE(sudden()->haveSelected);
    EXPECT_EQ(sudden()->elem<ui::ActorViewer>("actorView")->actor(), nullptr) << "the pet leaves at the hide";

    // A new event for the pet makes the options answer again.
    openSudden(802);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option2").ok);
    ASSERT_TRUE(sudden()->haveSelected);
    // Setting the pet's event clears the mark even though it is the same event and the window is
    // still open.
    sudden()->setPetInfo(kFox, 802);
    EXPECT_FALSE(sudden()->haveSelected);
}

TEST_F(PetEventsTest, AFightChoiceIsSentOnTheFormationsConfirmAndTheReactionClosesTheWindow) {
    // While the hero is in a team the fight choice ends in a notice, and the formation window does
    // not open.
    TeamSystem::getInstance()->setTeam(true);
    openSudden(801, kRedPotion);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option3").ok);
    EXPECT_EQ(tagTexts().front(), Localize_cns("NO_TEAM_JOIN"));
    EXPECT_FALSE(window("EmbattleFrame")->isVisible());
    TeamSystem::getInstance()->setTeam(false);

    // The campaign formation gets the fox in its first place before the option opens the window
    // that confirms it.
    CampaignSystem::getInstance()->updateCampaignArray(PetArray{kFox, 0, 0, 0, 0, 0}, BattleQueueType::Campaign);
    ASSERT_TRUE(tap("BreakOutEventSelectorFrame/option3").ok);
    ASSERT_TRUE(window("EmbattleFrame")->isVisible());
    // Opening the formation sends nothing; the choice goes out when sureBtn is tapped.
    EXPECT_EQ(sentCount(opCodes::C2G_PET_BURST_EVENT), 0);
    frames(5, 50);
    ASSERT_TRUE(tap("EmbattleFrame/sureBtn").ok);
    frames(5, 50);
    ASSERT_EQ(sentCount(opCodes::C2G_PET_BURST_EVENT), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_BURST_EVENT).get("chooseId").toInteger(), 8013);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_BURST_EVENT).get("petEntry").toInteger(), kFox);
    EXPECT_TRUE(sentArgs().empty());
    // A fight has no reaction yet when its choice is sent, so the bubble waits for showReact and
    // the choice is not marked as taken.
    EXPECT_FALSE(shown(sudden(), "bubble"));
    EXPECT_FALSE(sudden()->haveSelected) << "the options stay active";

    int finished = 0;
    EventHandler count = makeEventHandler([&](Object*, const Value&) { ++finished; });
    RegisterEvent(EventDefine::PET_BREAK_OUT_EVENT_FINISH, count, nullptr);
    // Called by hand to bring on the reaction to the fight: it announces the finish once, raises
    // the mask, shows the bubble and starts the timed close.
    sudden()->showReact();
    // The handler writes to a local variable by reference, so it must be unregistered before this
    // test returns.
    UnRegisterEvent(EventDefine::PET_BREAK_OUT_EVENT_FINISH, count, nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(shown(sudden(), "mask"));
    EXPECT_TRUE(shown(sudden(), "bubble"));
    EXPECT_EQ(sudden()->elem<ui::RichDisplayer>("bubbleText")->plainText(), "We showed him!");
    // 45 frames make 2250 ms, past the 200 ms of growth and the 2000 ms of waiting.
    frames(45, 50);
    EXPECT_FALSE(sudden()->isVisible());
}

// ---- goals

TEST_F(PetEventsTest, TheGoalsProgressLeadsToItsTargetThenHandsItIn) {
    PetSystem* pets = PetSystem::getInstance();
    // The goal is set before its progress arrives. Changing the goal clears the progress, whereas
    // openGoal with the same 4008 keeps it.
    goal()->setPetEvent(kFox, 4008);
    // Heard while the window is hidden: shown at the next show.
    pets->setPushEvenFinishProgress(Value::list({Value::list({3, 5})}));
    // The event carries no numbers: the window reads them from PetSystem, so they have to be
    // stored before it is fired.
    FireEvent(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    openGoal(4008);
    const std::string partial = "(" + Localize_cns("PUSH_EVENT_PROGRESS") + ":3/5)";
    EXPECT_EQ(goal()->mElemList["progress"]->title(), partial);
    EXPECT_EQ(goal()->mElemList["title"]->title(), Localize_cns("GOALEVENT"));
    snapshotIfRequested("EventPlayerFrame_progress");
    const ui::Rect onProgress = goal()->mElemList["progress"]->screenRect();
    // The middle of the progress label lies over the first option, and the hit test must find the
    // option there.
    EXPECT_EQ(ui::UiSystem::get().hitTest((onProgress.left + onProgress.right) / 2,
                                          (onProgress.top + onProgress.bottom) / 2),
              goal()->mElemList["option1"])
        << "the progress lets the tap through";
    // At 3 of 5 the option leads to the place where the goal is worked on; from 5 of 5 the same
    // option hands the goal in.
    ASSERT_TRUE(tap("EventPlayerFrame/option1").ok);
    EXPECT_TRUE(window("SubordinateInfoFrame")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_PUSH_EVENT_FINISH), 0);
    window("SubordinateInfoFrame")->hideWnd();

    pets->setPushEvenFinishProgress(Value::list({Value::list({5, 5})}));
    FireEvent(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    // An empty table keeps what was shown.
    pets->setPushEvenFinishProgress(Value::table());
    FireEvent(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    EXPECT_TRUE(goal()->finishTask);
    ASSERT_TRUE(tap("EventPlayerFrame/option1").ok);
    ASSERT_TRUE(tap("EventPlayerFrame/option1").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_PUSH_EVENT_FINISH), 2) << "no mark of a request in flight";
    EXPECT_TRUE(goal()->isVisible());
    // The empty table above left nothing in PetSystem, so it is filled again; otherwise finding it
    // empty after the success would prove nothing.
    pets->setPushEvenFinishProgress(Value::list({Value::list({5, 5})}));
    FireEvent(EventDefine::PET_EVENT_FINISH_SUCCESS);
    EXPECT_FALSE(goal()->isVisible());
    EXPECT_TRUE(pets->getPushEvenFinishProgress().tablePtr()->empty());
    EXPECT_TRUE(goal()->progress.empty()) << "an ended goal leaves nothing for the next";
    EXPECT_FALSE(goal()->finishTask);
}

TEST_F(PetEventsTest, ANewGoalStartsWithoutTheProgressOfTheOneBefore) {
    // The window is not shown in this test: the change of goal in setPetEvent is enough to clear
    // the progress.
    goal()->setPetEvent(kFox, 4008);
    PetSystem::getInstance()->setPushEvenFinishProgress(Value::list({Value::list({5, 5})}));
    FireEvent(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    ASSERT_TRUE(goal()->finishTask);
    goal()->setPetEvent(kFox, 4008);
    EXPECT_TRUE(goal()->finishTask) << "the same goal again keeps it";
    goal()->setPetEvent(kFox, 4001);
    EXPECT_FALSE(goal()->finishTask);
    EXPECT_TRUE(goal()->progress.empty());
}

TEST_F(PetEventsTest, DroppingAGoalHidesAtOnceForgetsItsProgressAndTapsDuringTheSlideInDoNothing) {
    // Shown directly, since openGoal would run 250 ms and the slide would be over before the first
    // tap.
    goal()->showEventPlayerFrame(kFox, 4001);
    PetSystem::getInstance()->setPushEvenFinishProgress(Value::list({Value::list({5, 5})}));
    FireEvent(EventDefine::PET_PUSH_EVENT_PROGRESS_UPDATE);
    ASSERT_TRUE(goal()->finishTask);
    frames(2, 50);  // on the screen, still sliding
    ASSERT_TRUE(tap("EventPlayerFrame/option2").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_PUSH_EVENT_REMOVE), 0);
    // Together with the two frames before, this makes 250 ms, and the same tap now counts.
    frames(3, 50);
    ASSERT_TRUE(tap("EventPlayerFrame/option2").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_PUSH_EVENT_REMOVE), 1);
    // No frame has run and no answer has come since the tap, so the hide does not wait for the
    // server.
    EXPECT_FALSE(goal()->isVisible());
    EXPECT_TRUE(goal()->progress.empty()) << "a dropped goal leaves nothing for the next";
    EXPECT_FALSE(goal()->finishTask);
}

TEST_F(PetEventsTest, EachGoalsFirstOptionReachesItsTarget) {
    // A goal's event and the window its first option must open. Goals 4012 and 4006 are checked
    // apart from this table.
    struct Case {
        int64_t goal;
        const char* window;
    };
    const Case cases[] = {
        {4003, "CopyCardFrame"},      {4004, "SacrificeFrame"},       {4005, "WelfareGetFrame"},
        {4007, "LegionFrame"},        {4008, "SubordinateInfoFrame"}, {4009, "SubordinateInfoFrame"},
        {4010, "EquipMakeFrame"},     {4011, "GlodAndPowerBuyFrame"}, {4013, "ChatInChannelFrame"},
    };
    MapSystem::getInstance()->enterMap(10, 10, 10, 1, 1);
    CampaignSystem::getInstance()->setCurOpenCampaign(1002);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        openGoal(c.goal);
        ASSERT_TRUE(tap("EventPlayerFrame/option1").ok);
        frames(2, 50);
        BaseWnd* target = window(c.window);
        EXPECT_TRUE(target->isVisible());
        if (c.goal == 4004) {
            EXPECT_EQ(target->getRelateParent(), goal()) << "pushed over the goal";
        }
        if (c.goal == 4007) {
            // The hub waits for its members: their answer ends the wait.
            EXPECT_EQ(window<LegionFrame>(c.window)->getCurShowMenu(), 1);
            deliverAnswer<G2C_FACTION_MEMBER_LIST>(opCodes::G2C_FACTION_MEMBER_LIST, [](G2C_FACTION_MEMBER_LIST&) {});
        }
        // The welfare hub's sign-in page waits for the month card's state.
        if (c.goal == 4005) answerMonthCard();
        // Goals 4011 and 4012 open the same window and are told apart by type1: 2 here, 1 for 4012
        // after the loop.
        if (c.goal == 4011) {
            EXPECT_EQ(window<GlodAndPowerBuyFrame>(c.window)->type1, 2);
            answerExchanges();
        }
        if (c.goal == 4008 || c.goal == 4009) {
            EXPECT_EQ(window<SubordinateInfoFrame>(c.window)->frameAction->origin(), control("MainMenuFrame/partner_btn"))
                << "grows out of the main menu's button";
        }
        // Both windows are hidden before the next case. Goals 4008 and 4009 share a target, so one
        // left open would let the second pass without its tap having opened anything.
        target->hideWnd();
        goal()->hideWnd();
    }
    openGoal(4012);
    ASSERT_TRUE(tap("EventPlayerFrame/option1").ok);
    EXPECT_EQ(window<GlodAndPowerBuyFrame>("GlodAndPowerBuyFrame")->type1, 1);
}

TEST_F(PetEventsTest, TheRecruitGoalOpensTheCircleOverTheGoalOnlyWhileItIsShown) {
    openGoal(4006);
    ASSERT_TRUE(tap("EventPlayerFrame/option1").ok);
    // The tap just asks the server; the circle opens when PET_ENTER_HOOP comes with the hoop's
    // data.
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 1);
    const Value hoop = Value::record({{"quality", 2}, {"turnCost", 10}, {"freeHoopCount", 1},
                                      {"petToShow", Value::list({kFox})}, {"freeBattleCount", 0}});
    FireEvent(EventDefine::PET_ENTER_HOOP, hoop);
    frames(2, 50);
    auto* circle = window("SelectPetToChallengeFrame");
    ASSERT_TRUE(circle->isVisible());
    EXPECT_EQ(circle->getRelateParent(), goal());
    EXPECT_TRUE(goal()->isVisible());
    // The circle is hidden as well as the goal, so the last check can tell whether the second
    // event opened it again.
    circle->hideWnd();
    goal()->hideWnd();
    // The same data arriving after the goal was hidden must not bring up the circle.
    FireEvent(EventDefine::PET_ENTER_HOOP, hoop);
    EXPECT_FALSE(circle->isVisible());
}

TEST_F(PetEventsTest, AChoiceWithoutARowEndsTheGoalsOptionsAndTheLaterOnesKeepTheirState) {
    // Goal 4001 is shown first so that its second option is left visible for the next goal to
    // find.
    openGoal(4001);
    goal()->hideWnd();
    // Counted after the first goal has closed, so the comparison below covers the opening of 4013
    // alone.
    const size_t sounds = GameSound::get().played.size();
    openGoal(4013);
    EXPECT_EQ(goal()->mElemList["option1"]->title(), "  1.  Let us go!");
    EXPECT_TRUE(shown(goal(), "option2")) << "kept from the last goal";
    EXPECT_EQ(goal()->scene.choiceOf(2), 4102);
    EXPECT_EQ(GameSound::get().played.size(), sounds) << "no sound";
}

}  // namespace
}  // namespace rpg::test

/*
 * Drives the pet interaction window, the floating cost and the read-only popup by taps, delivered
 * server answers and stepped frames, then checks the controls on screen and the messages sent. The
 * fixture puts one pet in the roster, and its open() passes an event to the window and shows it.
 * An outing plays through and closes by itself, while a dialogue waits for a choice, checks what
 * it costs and then floats the change in intimacy. Sent messages are counted over a whole test, so
 * later checks build on the counts of earlier steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/TipServices.h"
#include "game/logic/messages/PetInteractMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/InteractionCostFrame.h"
#include "game/ui/Pet/InteractionFrame.h"
#include "game/ui/Pet/OnLineInteractionFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The roster's record, the window's arguments and the expected petId of the exit message all use
// this one id, so they must change together.
constexpr int32_t kUid = 501;

// The interaction window over a roster of the fox (entry 301, intimacy 400 of 1000), opened as the
// outing screen opens it, under a hero of 300 coins and 10 diamonds.
class InteractionFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The model is registered under the name the pet table gives for entry 301, so the fixture
        // follows the table if that name changes.
        scene::Scene::get().models().define(GetDataRow("PetConfig", 301).get("Model").toString(), {{"idle", 1000}});
        roster(400);
        // 300 coins cover the 200 of event 801's second option, and 10 diamonds are too few for
        // event 802's first. The cost tests depend on both amounts.
        updateHero(Value::record({{"store_cash", 300}, {"gold", 10}}));
        // Fixed draws make whatever the window picks at random the same on each run.
        setGameRandomSequence({1, 1, 1});
    }
    // GAME_FRESH and the random sequence are global, so they are put back here. Otherwise the
    // outing test, which sets the flag, would change the pictures of tests run after it.
    void TearDown() override {
        GAME_FRESH = false;
        resetGameRandom();
        WindowTest::TearDown();
    }
    // Delivers a whole pet list holding just the fox. A test calls it again in mid-run to play the
    // server's answer with a new intimacy.
    void roster(double intimacy) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) {
            m.pets = {rosterPet(kUid, 301, kFoxSkills, {{"intimate", intimacy}})};
        });
    }
    InteractionFrame* play() { return window<InteractionFrame>("InteractionFrame"); }
    // The intimacy passed is 400 whatever the roster holds, which matches SetUp. The frames
    // afterwards let the window finish opening before a test taps or reads it.
    void open(int64_t event, bool best = false, int64_t item = 0) {
        play()->setPetInfo(kUid, event, 400, item, Value(best), Value(900));
        play()->showWnd();
        frames(5, 50);
    }
    // A name without a control counts as hidden, so a false result does not tell a hidden control
    // from an absent one.
    bool shown(const std::string& name) {
        ui::Control* c = play()->mElemList[name];
        return c && c->isShown();
    }
    std::string change() { return play()->mElemList["changeText"]->title(); }
    // The newest tip is read from the front of the list. With no tip the result is empty, so a
    // comparison fails instead of reading past the end.
    std::string lastTip() {
        auto texts = tagTexts();
        return texts.empty() ? "" : texts.front();
    }
};

TEST_F(InteractionFrameTest, AnOutingShowsItsPictureEffectsAndTheFixedChange) {
    struct Case {
        int64_t event;
        bool best;
        const char* icon;
        std::string text;
        bool effect1, effect2;
    };
    // The three events cover two effects, one and none. An outing's text has a space before the
    // amount, as in " +3", while the text after a dialogue choice has none.
    const Case cases[] = {
        {2001, true, "happy", Localize_cns("HAPPY") + " +3" + Localize_cns("BEST_CHOICE"), true, true},
        {2002, false, "soso", Localize_cns("SOSO") + " +1" + Localize_cns("NOT_BEST_CHOICE"), true, false},
        {2008, false, "soso", Localize_cns("SOSO") + " +1" + Localize_cns("NOT_BEST_CHOICE"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        open(c.event, c.best);
        EXPECT_TRUE(shown("outingPicture"));
        EXPECT_EQ(play()->mElemList["outingPicture"]->image(),
                  GetDataRow("PetInteractEventLibConfig", c.event).get("picture").toString());
        EXPECT_FALSE(shown("scene"));
        EXPECT_FALSE(shown("option1"));
        EXPECT_FALSE(shown("return")) << "an outing cannot be left";
        EXPECT_TRUE(shown(c.icon));
        EXPECT_EQ(change(), c.text);
        EXPECT_EQ(shown("effect1View"), c.effect1);
        EXPECT_EQ(shown("effect2View"), c.effect2);
        for (const char* view : {"effect1View", "effect2View"}) {
            // A hidden view may hold no actor, so only the views on screen are looked into.
            if (!shown(view)) continue;
            const scene::Actor* effect = scene::Scene::get().actorInViewer(play()->mElemList[view]);
            ASSERT_NE(effect, nullptr) << view;
            EXPECT_TRUE(effect->isActionPlaying() && effect->isActionLooping()) << view << " plays on";
        }
        // The sound name is built from the event id: event 2001 plays "effect_2001".
        EXPECT_EQ(GameSound::get().played.back(), "effect_" + std::to_string(c.event));
        if (c.event == 2001) snapshotIfRequested("InteractionFrame_outing");
        play()->hideWnd();
    }
    // An outing after a dialogue hides the dialogue's choices.
    open(801, false, 6001);
    // Proves that the dialogue did show its choices. Without it the checks for hidden options
    // below would pass even if none had ever appeared.
    ASSERT_TRUE(shown("option1"));
    play()->hideWnd();
    open(2002);
    for (const char* option : {"option1", "option2", "option3"}) EXPECT_FALSE(shown(option)) << option;
    play()->hideWnd();
    // With this flag set the outing shows the fixed picture "wanshua" in place of the one checked
    // against the table above.
    GAME_FRESH = true;
    open(2003);
    EXPECT_EQ(play()->mElemList["outingPicture"]->image(), "wanshua");
}

TEST_F(InteractionFrameTest, TheChangeFloatsTheBarTakesTheNewIntimacyAndTheWindowClosesOnThePetScreen) {
    // Starts from false so that the true found at the end can only come from the window's close.
    PetSystem::getInstance()->setNeedToChangePet(false);  // as the event selector leaves it
    open(2001, true);
    EXPECT_EQ(play()->mElemList["intimateText"]->title(), "400/1000") << "the intimacy before the outing";
    // The new list arrives while the change still floats: 400 plus the outing's 3 gives 403. The
    // bar is read again only after the float has ended.
    roster(403);
    const float start = play()->mElemList["changeText"]->pos().y;
    frames(15, 50);
    EXPECT_LT(play()->mElemList["changeText"]->pos().y, start);
    // Fifteen steps in, the text lies between its start and kFloatTop, so it is still on its way.
    // Y shrinks as it rises.
    EXPECT_GT(play()->mElemList["changeText"]->pos().y, InteractionFrame::kFloatTop);
    frames(15, 50);
    EXPECT_FALSE(shown("changeText"));
    EXPECT_FALSE(shown("happy"));
    EXPECT_EQ(play()->mElemList["intimateText"]->title(), "403/1000");
    EXPECT_TRUE(play()->isVisible());
    // The window stays up for a while after the float, then closes by itself within these 21 steps
    // of 50. The close brings up the pet screen, marks the pet for a change and sends the exit
    // once.
    frames(21, 50);
    EXPECT_FALSE(play()->isVisible());
    EXPECT_TRUE(window("SubordinateInfoFrame")->isVisible());
    EXPECT_TRUE(PetSystem::getInstance()->isNeedToChangePet());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_EXIT_INTERACT), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_EXIT_INTERACT).get("petId").toInteger(), kUid);
    EXPECT_EQ(timersOf(play()), 0);
}

TEST_F(InteractionFrameTest, ADialogueEventShowsItsTextAndChoicesAndChecksWhatTheyCost) {
    open(801, false, 6001);
    EXPECT_TRUE(shown("return"));
    EXPECT_FALSE(shown("outingPicture"));
    EXPECT_EQ(play()->mElemList["title"]->title(), Localize_cns("INTERACTIONEVENT"));
    EXPECT_NE(play()->elem<ui::RichDisplayer>("text")->plainText().find("A Red Potion lies"), std::string::npos);
    EXPECT_TRUE(shown("option3"));
    snapshotIfRequested("InteractionFrame_dialogue");

    // The hero lacks the item this option asks for, so the tap itself succeeds but yields a tip
    // and no message.
    ASSERT_TRUE(tap("InteractionFrame/option1").ok);
    EXPECT_EQ(lastTip(), Localize_cns("DO_NOT_HAVE_THE_OBJECT"));
    // Lowers the coins below the 200 that option 2 costs, so the same tap that the next test sends
    // is refused here.
    updateHero(Value::record({{"store_cash", 100}}));
    ASSERT_TRUE(tap("InteractionFrame/option2").ok);
    EXPECT_EQ(lastTip(), Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
    EXPECT_TRUE(window("FunTipsFrame")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INTERACT_CHOOSE), 0);
    window("FunTipsFrame")->hideWnd();

    // Diamonds short: a tip, no top-up screen.
    open(802);
    // Event 802 has two choices. The third button, left showing by event 801, must be hidden
    // again.
    EXPECT_FALSE(shown("option3"));
    ASSERT_TRUE(tap("InteractionFrame/option1").ok);
    EXPECT_EQ(lastTip(), Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
    EXPECT_FALSE(window("PayFrame")->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INTERACT_CHOOSE), 0);
}

TEST_F(InteractionFrameTest, AChoiceIsSentOnceWithItsCostsAsTheTableGivesThem) {
    open(801, false, 6001);
    ASSERT_TRUE(tap("InteractionFrame/option2").ok);
    // The second tap lands on a live button, yet the count stays at one because a choice has
    // already been made.
    ASSERT_TRUE(tap("InteractionFrame/option3").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_PET_INTERACT_CHOOSE), 1);
    const Value sent = lastSent(opCodes::C2G_PET_INTERACT_CHOOSE);
    EXPECT_EQ(sent.get("chooseId").toInteger(), 8012);
    EXPECT_EQ(sent.get("args").get("funds").toInteger(), -200) << "as the table gives it";
    EXPECT_EQ(sent.get("args").get("itemEntryId").toInteger(), 0);
    EXPECT_EQ(sent.get("args").get("gold").toInteger(), 0);
    // The mood word does not follow the amount alone: a best outing with +3 reads HAPPY, while
    // this +3 from a choice that is not the best reads SOSO.
    EXPECT_EQ(change(), Localize_cns("SOSO") + "+3" + Localize_cns("NOT_BEST_CHOICE"));
    EXPECT_EQ(GameSound::get().played.back(), SystemSound::effect_intimacyAdd);
    EXPECT_TRUE(shown("bubble"));
    EXPECT_EQ(play()->elem<ui::RichDisplayer>("bubbleText")->plainText(), "That was kind of you.");
}

TEST_F(InteractionFrameTest, ALossFloatsInBlueWithItsOwnSound) {
    open(802);
    ASSERT_TRUE(tap("InteractionFrame/option2").ok);
    EXPECT_EQ(change(), Localize_cns("NOT_HAPPY") + "-2" + Localize_cns("NOT_BEST_CHOICE"));
    EXPECT_EQ(play()->mElemList["changeText"]->font(), "ht_24_lc_stroke_blue");
    EXPECT_EQ(GameSound::get().played.back(), SystemSound::effect_intimacyReduce);
    EXPECT_TRUE(shown("notHappy"));
}

TEST_F(InteractionFrameTest, LeavingADialogueSendsTheExitOnlyAfterAChoiceAndOnlyOnce) {
    open(802);
    ASSERT_TRUE(tap("InteractionFrame/return").ok);
    EXPECT_FALSE(play()->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_EXIT_INTERACT), 0) << "before a choice";
    EXPECT_TRUE(window("SubordinateInfoFrame")->isVisible());

    open(802);
    ASSERT_TRUE(tap("InteractionFrame/option2").ok);
    // Four steps after the choice the change is still floating, so the player leaves before the
    // window would close by itself.
    frames(4, 50);
    ASSERT_TRUE(tap("InteractionFrame/return").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_EXIT_INTERACT), 1);
    // Runs on after the close to show that no leftover timer sends a second exit.
    frames(40, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_EXIT_INTERACT), 1);

    // Hidden from outside while the change floats: the timers go and the exit goes once.
    open(802);
    ASSERT_TRUE(tap("InteractionFrame/option2").ok);
    play()->hideWnd();
    // The count carries on from the step above: one exit from the return button and one from this
    // hide.
    EXPECT_EQ(sentCount(opCodes::C2G_PET_EXIT_INTERACT), 2);
    EXPECT_EQ(timersOf(play()), 0);
    frames(40, 50);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_EXIT_INTERACT), 2);
    // The next event opens with no change left over from the one hidden.
    open(801, false, 6001);
    EXPECT_FALSE(shown("changeText"));
    EXPECT_FALSE(shown("notHappy"));

    // The close after a choice readies the choices again: shown anew without new arguments, a tap chooses.
    open(802);
    ASSERT_TRUE(tap("InteractionFrame/option2").ok);
    // Sixty steps outlast the 56 that the outing above takes from its opening to its own close.
    frames(60, 50);
    ASSERT_FALSE(play()->isVisible());
    // Earlier taps of this test have already sent choices, so the check compares with this count
    // and not with a fixed number.
    const int chosen = sentCount(opCodes::C2G_PET_INTERACT_CHOOSE);
    play()->showInteractionFrame(kUid, 802, 400);
    frames(5, 50);
    ASSERT_TRUE(tap("InteractionFrame/option2").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_PET_INTERACT_CHOOSE), chosen + 1);
}

// ---- the floating cost and the read-only popup

TEST_F(InteractionFrameTest, TheCostFloatsUpAndANewCostStartsItAgain) {
    auto* floatCost = window<InteractionCostFrame>("InteractionCostFrame");
    FireEvent(EventDefine::SHOW_INTERACTION_COST, InteractionCost::New(900));
    ASSERT_TRUE(floatCost->isVisible());
    EXPECT_EQ(floatCost->cost, 900);
    EXPECT_FLOAT_EQ(floatCost->getRootFrame()->screenRect().top, InteractionCostFrame::kFromY);
    EXPECT_EQ(floatCost->getRootFrame()->layer(), ui::Layer::Effect) << "over every window";
    // The float lets every touch through to what lies under it.
    for (const char* part : {"bg", "coin", "number"}) {
        // Probes the centre of each part. The root is among the controls ruled out, since a parent
        // could take the touch even when its children let it through.
        const ui::Rect r = floatCost->mElemList[part]->screenRect();
        const ui::Control* hit = ui::UiSystem::get().hitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        for (ui::Control* own : {floatCost->getRootFrame(), floatCost->mElemList["bg"], floatCost->mElemList["coin"],
                                 floatCost->mElemList["number"]})
            EXPECT_NE(hit, own) << part;
    }
    snapshotIfRequested("InteractionCostFrame_rising");
    frames(20, 50);
    EXPECT_LT(floatCost->getRootFrame()->screenRect().top, InteractionCostFrame::kFromY);
    FireEvent(EventDefine::SHOW_INTERACTION_COST, InteractionCost::New(300));
    EXPECT_EQ(floatCost->cost, 300);
    EXPECT_FLOAT_EQ(floatCost->getRootFrame()->screenRect().top, InteractionCostFrame::kFromY);
    // The first cost had already run 20 steps, so another 29 would have ended it. Being still
    // visible here shows that the second cost restarted the time as well as the position; two
    // steps later it is gone.
    frames(29, 50);
    EXPECT_TRUE(floatCost->isVisible());
    frames(2, 50);
    EXPECT_FALSE(floatCost->isVisible());
}

TEST_F(InteractionFrameTest, TheOnlinePopupShowsThePetAndTheEventsTextOnlyAndNothingForAPetNotOwned) {
    auto* popup = window<OnLineInteractionFrame>("OnLineInteractionFrame");
    // First shown for a pet not owned: the frame alone.
    expectErrorLine("OnLineInteractionFrame.onShow petInfo is not Exsit");
    popup->showOnLineInteractionFrame(424242, 802);
    for (const char* part : {"picture", "panel", "text"}) EXPECT_FALSE(popup->mElemList[part]->isShown()) << part;
    popup->hideWnd();

    popup->showOnLineInteractionFrame(kUid, 802);
    // The popup is opened by the pet's uid 501, but the picture is looked up by the entry 301 of
    // the record found for it.
    EXPECT_EQ(popup->mElemList["picture"]->image(), PetSystem::getInstance()->getPetFullImage(301, "attack"));
    const std::string text = popup->elem<ui::RichDisplayer>("text")->plainText();
    // Position 0 means the text begins with the pet's name, which the event's own text then
    // follows.
    EXPECT_EQ(text.find("pet 501"), 0u);
    EXPECT_NE(text.find("A stray kitten"), std::string::npos);
    EXPECT_TRUE(popup->mElemList["panel"]->isShown());
    EXPECT_EQ(ui::UiSystem::get().activeModal(), popup->getRootFrame());
    EXPECT_EQ(popup->getRootFrame()->layer(), ui::Layer::Top) << "over the pet screen";
    snapshotIfRequested("OnLineInteractionFrame_event");
    ASSERT_TRUE(tap("OnLineInteractionFrame/close_btn").ok);
    EXPECT_FALSE(popup->isVisible());
    // Covers the whole test: neither the shows nor the close button send anything.
    EXPECT_EQ(sent().size(), 0u);

    // The next event's text replaces the last one's.
    popup->showOnLineInteractionFrame(kUid, 801);
    EXPECT_EQ(popup->elem<ui::RichDisplayer>("text")->plainText().find("A stray kitten"), std::string::npos);
}

}  // namespace
}  // namespace rpg::test

/*
 * Tests three small frames that hang on an actor: the chat bubble, the hourglass and the award
 * icon. Each is brought up by an actor command or a helper and then looked up on its actor. The
 * bubble ends by time, the hourglass by battle state events and the award icon by a tap, so the
 * tests drive them with frames(), deliver() and tap() in turn.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Character/ChatBubbleFrame.h"
#include "game/ui/Character/CharacterBottomFrame.h"
#include "game/ui/Character/HourGlassFrame.h"
#include "game/ui/Character/ActorFramesFixture.h"

namespace rpg::test {
namespace {

class ChatBubbleFrameTest : public ActorFramesTest {
protected:
    void SetUp() override {
        ActorFramesTest::SetUp();
        speaker_ = actorAt(5, 8);
    }
    // Plain text is the default; isXml = true marks the text as markup. The first call stores the
    // bubble and hands it to the teardown's checks, so alpha() may be used only after a say().
    ChatBubbleFrame* say(const std::string& text, bool isXml = false) {
        EXPECT_TRUE(speaker_->doCommand(ActorCommand::AddChatBubble,
                                        Value::record({{"text", Value(text)}, {"isXml", Value(isXml)}})));
        auto* b = actorFrameIfAny<ChatBubbleFrame>(*speaker_);
        if (b && !bubble_) track(b), bubble_ = b;
        return b;
    }
    float alpha() { return bubble_->getRootFrame()->alpha(); }

    Player* speaker_ = nullptr;
    ChatBubbleFrame* bubble_ = nullptr;
};

TEST_F(ChatBubbleFrameTest, ALineHoldsFor5500MsFadesAndIsGoneAt6000) {
    ChatBubbleFrame* b = say("hello there");
    ASSERT_TRUE(b->isVisible());
    EXPECT_EQ(b->getRootWindow(), speaker_->getAnchorWindow());
    frames(55, 100);
    EXPECT_EQ(alpha(), 255);
    frames(3, 100);
    // At 5800 ms the fade is 300 ms into its 500 ms, which leaves 255 * (1 - 0.6) = 102.
    EXPECT_NEAR(alpha(), 255 * (1 - 300.0 / 500), 1);
    frames(2, 100);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->mTimeId, 0);
    EXPECT_FALSE(b->content.has_value());
    EXPECT_EQ(timersOf(b), 0);
}

TEST_F(ChatBubbleFrameTest, ASecondLineRestartsTheSixSecondsAtFullOpacity) {
    say("first");
    frames(30, 100);
    say("second");
    EXPECT_EQ(alpha(), 255);
    // The first line alone would have ended at 6000 ms. This point is 8800 ms after it but 5800 ms
    // after the second, so a visible, half-faded bubble means that the time was restarted.
    frames(58, 100);
    EXPECT_TRUE(bubble_->isVisible()) << "3 s + 5.8 s: the second line still shows";
    EXPECT_LT(alpha(), 255);
    frames(2, 100);
    EXPECT_FALSE(bubble_->isVisible());
}

TEST_F(ChatBubbleFrameTest, APlainLineIsEscapedThroughTheConverterAndAOneRowLineGetsSixtyPoints) {
    say("<b>hi</b> & bye");
    auto* displayer = bubble_->elem<ui::RichDisplayer>("displayer");
    EXPECT_EQ(displayer->plainText(), "<b>hi</b> & bye") << "shown as typed, no tag opened";
    // The plain text alone doesn't show how the line was stored; this checks that the raw tag
    // never reached the markup the displayer parses.
    EXPECT_EQ(displayer->markup().find("<b>"), std::string::npos);
    EXPECT_EQ(bubble_->getRootFrame()->height(), 145);
    EXPECT_EQ(bubble_->getRootFrame()->width(), 200);
    say("");
    EXPECT_FALSE(bubble_->isVisible()) << "an empty line hides the bubble";
    EXPECT_EQ(timersOf(bubble_), 0);
}

TEST_F(ChatBubbleFrameTest, ATextOfNoWidthHidesTheBubbleAtOnce) {
    // The text isn't empty, so the rule for empty lines doesn't apply; a lone line break has no
    // width, and that is what hides the bubble.
    say("#br");
    EXPECT_FALSE(bubble_->isVisible());
    EXPECT_EQ(timersOf(bubble_), 0);
}

TEST_F(ChatBubbleFrameTest, TheHourglassHidesWhenTheBattleActsOrLifeOnTheMapBegins) {
    ShowHourGlass(*speaker_, true);
    auto* glass = actorFrameIfAny<HourGlassFrame>(*speaker_);
    ASSERT_NE(glass, nullptr);
    track(glass);
    ASSERT_TRUE(glass->isVisible());
    EXPECT_EQ(glass->getRootFrame()->width(), 26);
    const ui::Rect r = glass->getRootFrame()->visibleRect();
    const ui::Control* hit = ui::UiSystem::get().hitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The point is the centre of the hourglass. Hitting nothing or something behind it is fine;
    // only the frame itself or one of its children would mean that it catches the tap.
    EXPECT_FALSE(hit && (hit == glass->getRootFrame() || glass->getRootFrame()->isAncestorOf(hit)))
        << "a tap on the hourglass goes through to the map";
    // Not every battle state counts: the base state leaves the hourglass up, while the action
    // state hides it.
    deliver(EventDefine::STATE_ACTIVE, Value::record({{"stateType", Value(int64_t{state_type::COMBAT_BASE_STATE})}}));
    EXPECT_TRUE(glass->isVisible());
    deliver(EventDefine::STATE_ACTIVE, Value::record({{"stateType", Value(int64_t{state_type::COMBAT_ACTION_STATE})}}));
    EXPECT_FALSE(glass->isVisible());
    EXPECT_TRUE(registrationsOf(glass).empty());
    // Hiding dropped the event registrations, so showing has to register again. Otherwise the
    // LIVE_BASE_STATE event below would not reach the hourglass and it would stay.
    ShowHourGlass(*speaker_, true);
    EXPECT_TRUE(glass->getRootFrame()->isVisible()) << "shown again, it draws again";
    deliver(EventDefine::STATE_ACTIVE, Value::record({{"stateType", Value(int64_t{state_type::LIVE_BASE_STATE})}}));
    EXPECT_FALSE(glass->isVisible());
}

TEST_F(ChatBubbleFrameTest, TheAwardIconShowsMoneyForMaterialsAndATapHidesItWithItsActor) {
    // An item award normally shows its own picture, as 5001 does. Item 7001 is a material and
    // falls back to the money picture, the same one a "money" award gets.
    struct Case {
        const char* type;
        int64_t item;
        const char* icon;
    } cases[] = {{"money", 0, "item_10003"}, {"item", 7001, "item_10003"}, {"item", 5001, "item_5001"}};
    Player* carrier = actorAt(7, 9);
    for (const Case& k : cases) {
        // By the scene's command, as the battle's end sends it.
        EXPECT_TRUE(carrier->doCommand("ShowFightAward", Value::record({{"awardType", k.type}, {"itemId", k.item}})));
        auto* award = actorFrameIfAny<CharacterBottomFrame>(*carrier);
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->elem("award")->image(), k.icon) << k.item;
    }
    auto* award = actorFrameIfAny<CharacterBottomFrame>(*carrier);
    track(award);
    frames(1, 16);
    EXPECT_TRUE(ui::testing::tap(award->elem("award")).ok);
    EXPECT_FALSE(award->isVisible());
    // The tap hides the actor but doesn't delete it, so the pointer is still good here and the
    // fixture removes the actor at teardown.
    EXPECT_FALSE(carrier->isVisible());
}

}  // namespace
}  // namespace rpg::test

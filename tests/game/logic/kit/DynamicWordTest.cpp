/*
 * Checks how convertDynamicWord fills hero words into raw text before XmlConverter::parseText
 * reads the markup. The first test compares strings only, against the hero that GameTest provides.
 * The second sends a hero name full of markup through conversion, parsing and a real
 * RichDisplayer, because the protection of the value only shows once the text is laid out.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/kit/XmlConverter.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

using XmlConverter::convertDynamicWord;

class DynamicWordTest : public GameTest {};

TEST_F(DynamicWordTest, TheHerosWordsAreFilledInAndTheOthersLeftForTheDisplayer) {
    const std::string M(1, LinkSign);
    struct Case {
        std::string text, converted;
    };
    const Case cases[] = {
        {"Well met, #{HERO_NAME}!", "Well met, #.Hero!"},
        {"Lv #{HERO_LEVEL}", "Lv #.30"},
        {"#{TASK_NPC} waits", "#{TASK_NPC} waits"},
        // Escaped text and link payloads are not read for words.
        {"##{HERO_NAME}", "##{HERO_NAME}"},
        {M + "2;1;1;#{HERO_NAME}" + M + "#{HERO_NAME}", M + "2;1;1;#{HERO_NAME}" + M + "#.Hero"},
        {"#{HERO_NAME", "#{HERO_NAME"},
    };
    for (const Case& c : cases) EXPECT_EQ(convertDynamicWord(c.text), c.converted) << c.text;
}

TEST_F(DynamicWordTest, AHeroNameHoldingTokensShowsAsTyped) {
    // The name carries would-be tokens, bars and link markers. Plain text equal to the typed name,
    // a single row and no links together show that none of it was read as markup.
    const std::string typed = "Zed#br|x|" + std::string(1, LinkSign) + "#red|1;2;3;y|z";
    Value hero = sampleHero();
    hero.set("name", typed);
    setHero(hero);
    auto* rd = ui::UiSystem::get().create<ui::RichDisplayer>(ui::ControlType::RichDisplayer, "rd");
    ui::UiSystem::get().rootWindow()->addChild(rd);
    rd->setSize(600, 100);
    rd->addText(XmlConverter::parseText(convertDynamicWord("Hi #red#{HERO_NAME}#rf."), {.default_color = "black"}));
    EXPECT_EQ(rd->plainText(), "Hi " + typed + ".");
    EXPECT_EQ(rd->rowCount(), 1u);
    EXPECT_TRUE(rd->links().empty());

    // Before the hero has entered, the word is left for the displayer.
    setHero(Value());
    EXPECT_EQ(convertDynamicWord("#{HERO_NAME}"), "#{HERO_NAME}");
}

}  // namespace
}  // namespace rpg::test

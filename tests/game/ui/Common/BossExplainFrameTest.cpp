/*
 * Drives the rule popup through showWithActivity and checks the text, row breaks, slide and scroll
 * offset that result. The fixture finds the window by name and reads its content control in two
 * forms: plain text for what is shown, markup for the breaks the frame put in itself. The slide
 * tests step time by hand with frames(), so the order of show, frames and tap decides which stage
 * of the slide is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

class BossExplainFrameTest : public WindowTest {
protected:
    BossExplainFrame* rules() { return window<BossExplainFrame>("BossExplainFrame"); }
    ui::RichDisplayer* content() { return rules()->mElemList.get<ui::RichDisplayer>("content"); }
    // The rows' text without the row ends the width of the control made.
    std::string text() {
        std::string plain = content()->plainText();
        std::erase(plain, '\n');
        return plain;
    }
    // Counts in the markup, because the plain text also has the row ends that wrapping adds. Going
    // on from at + 1 is enough, as a tag cannot overlap itself.
    int breaks() {
        const std::string& markup = content()->markup();
        int n = 0;
        for (size_t at = markup.find("<br/>"); at != std::string::npos; at = markup.find("<br/>", at + 1)) ++n;
        return n;
    }
};

TEST_F(BossExplainFrameTest, KeysListTheirLinesInOrder) {
    struct Case {
        const char* key;
        const char* content;
        const char* markupHas;
        int breaks;
    };
    // "ignored" is passed to the keys that bring their own lines and must not turn up in the
    // result; "warfare" is the key that shows the content it is given.
    const Case cases[] = {
        {"LegionWarfare_champion", "ignored", "LEGION_WARFARE_TIPS5", 6},
        {"finalBoss", "ignored", "FINAL_BOSS_TITLE8", 0},
        {"warfare", "only this text", "only this text", 0},
        {"LegionWarfare", "ignored", "LEGION_WARFARE_TIPS6", 1},
        {"puzzlePalaceRule", "ignored", "PUZZLE_PALACE_CONTENT8", 0},
        {"LegionActivity", "ignored", "LEGIONACTIVITY_TIPS_6", 6},
        {"LightTemple", "ignored", "LIGHT_TEMPLE_TIPS1", 8},
    };
    for (const Case& c : cases) {
        rules()->showWithActivity(c.key, c.content);
        std::string plain = text();
        // A key is shown as its text (the key itself while no table holds it).
        EXPECT_NE(plain.find(Localize_cns(c.markupHas)), std::string::npos) << c.key << ": " << plain;
        EXPECT_EQ(plain.find("ignored"), std::string::npos) << c.key;
        EXPECT_EQ(plain.find("NationalDay"), std::string::npos);
        EXPECT_FLOAT_EQ(content()->rowDistance(), 6);
        EXPECT_EQ(breaks(), c.breaks) << c.key;
    }
    rules()->showWithActivity("LegionWarfare_champion");
    std::string plain = text();
    size_t tip5 = plain.find(Localize_cns("LEGION_WARFARE_TIPS5"));
    size_t tip11 = plain.find(Localize_cns("LEGION_WARFARE_TIPS11"));
    // tip11 needs its own check: a missing text gives npos, the largest size_t, and would pass the
    // less-than below. A missing tip5 fails that comparison by itself.
    ASSERT_NE(tip11, std::string::npos);
    EXPECT_LT(tip5, tip11);
    EXPECT_EQ(plain.find("LEGION_WARFARE_TIPS6"), std::string::npos);
    rules()->showWithActivity("warfare", "only this text");
    EXPECT_EQ(text(), "only this text");
}

TEST_F(BossExplainFrameTest, RuleTablesAreNumberedRowByRow) {
    rules()->showWithActivity("finalBoss");  // the rules shown before give way to the table
    rules()->showWithActivity("NationalDay");
    EXPECT_EQ(text(),
              "1、Send a mooncake to a friend once a day2、Each mooncake sent earns one lantern"
              "3、Lanterns are exchanged in the festival shop");
    rules()->showWithActivity("WingAdvancedSkillRule");
    // rfind limited to position 0 can match only at the very start, so this is a starts-with
    // check.
    EXPECT_EQ(text().rfind("1、An advanced skill", 0), 0u);
}

TEST_F(BossExplainFrameTest, SlidesInOnceAndOutByTheCloseButton) {
    rules()->showWithActivity("finalBoss");
    ui::Control* frame = rules()->getRootFrame();
    EXPECT_FLOAT_EQ(frame->alignOffset().x, -640);
    // Two frames of 50 leave the root frame between -640 and 0, and two more bring it to rest at
    // 0.
    frames(2, 50);
    EXPECT_GT(frame->alignOffset().x, -640);
    EXPECT_LT(frame->alignOffset().x, 0);
    frames(2, 50);
    EXPECT_FLOAT_EQ(frame->alignOffset().x, 0);

    // Replacing the text while open does not slide again.
    rules()->showWithActivity("warfare", "second");
    EXPECT_FLOAT_EQ(frame->alignOffset().x, 0);
    EXPECT_EQ(text(), "second");

    ASSERT_TRUE(tap("BossExplainFrame/close_btn"));
    frames(2, 50);
    // Closing by the button keeps the window visible while it moves off to the right; the hide
    // comes with the end of the slide, here within five frames.
    EXPECT_TRUE(rules()->isVisible());
    EXPECT_GT(frame->alignOffset().x, 0);
    frames(3, 50);
    EXPECT_FALSE(rules()->isVisible());
}

TEST_F(BossExplainFrameTest, ATapOutsideClosesThePopupAtOnce) {
    rules()->showWithActivity("finalBoss");
    frames(1, 50);
    // The slide in is still under way after one frame. No frame runs after the tap, so the hide
    // has to happen inside the tap itself.
    ui::UiSystem::get().tap(20, 20);
    EXPECT_FALSE(rules()->isVisible());
    // The next show slides in from the left again, not from where the slide stopped.
    rules()->showWithActivity("finalBoss");
    EXPECT_FLOAT_EQ(rules()->getRootFrame()->alignOffset().x, -640);
}

TEST_F(BossExplainFrameTest, OpensAtTheTopAfterALongTextWasScrolledDown) {
    std::string longText;
    for (int i = 0; i < 80; ++i) longText += "#brline " + std::to_string(i);
    rules()->showWithActivity("warfare", longText);
    // Without something to scroll, the offset would be 0 throughout and the last check would prove
    // nothing.
    ASSERT_GT(content()->maxScroll(), 0);
    content()->scrollBy(300);
    rules()->hideWnd();
    // The same long text is used again, so an offset of 0 cannot come from a text too short to
    // scroll.
    rules()->showWithActivity("warfare", longText);
    EXPECT_FLOAT_EQ(content()->scrollOffset(), 0);
}

}  // namespace
}  // namespace rpg::test

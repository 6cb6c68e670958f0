/*
 * Checks the popup that explains a buff: which hero field each type reads, when a newly set type
 * takes effect, and how the popup closes. Tests put the hero's record in place, show the popup and
 * compare its name, icon and description. Type 1 goes by the level in VIPBuff's factionLeaderBuff,
 * types 2 and 3 by the hero's VIP_level.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Legion/BuffExplainFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Legion/LegionFixture.h"

namespace rpg::test {
namespace {

class BuffExplainFrameTest : public LegionTest {
protected:
    BuffExplainFrame* popup() { return window<BuffExplainFrame>("BuffExplainFrame"); }
    std::string description() {
        auto* desc = dynamic_cast<ui::RichDisplayer*>(control("BuffExplainFrame/desc"));
        return desc ? desc->plainText() : "<none>";
    }
};

TEST_F(BuffExplainFrameTest, EachTypeReadsItsLevelsRow) {
    struct Case {
        const char* what;
        int type;  // 0: none set
        Value hero;
        const char* name;
        const char* text;  // the description's start, "" for empty
    };
    // The default case must come first: a type once set outlives hiding the popup, so a later
    // round would no longer see the default. The name is expected even where the level has no
    // text.
    const Case cases[] = {
        {"type 1 by default", 0, Value::record({{"VIPBuff", Value::record({{"factionLeaderBuff", 3}})}}), "军团长光环",
         "军团长的 VIP 3 光环"},
        {"the hero's own level", 2, Value::record({{"VIP_level", 3}}), "VIP 经验加成", "经验获得提高 10%"},
        {"type 3", 3, Value::record({{"VIP_level", 3}}), "VIP 祝福", "祝福"},
        {"a level without a row", 2, Value::record({{"VIP_level", 4}}), "VIP 经验加成", ""},
        {"a row without the entry", 1, Value::record({{"VIPBuff", Value::record({{"factionLeaderBuff", 1}})}}),
         "军团长光环", ""},
        {"an empty description", 3, Value::record({{"VIP_level", 5}}), "VIP 祝福", ""},
        {"no buff record", 1, Value::record({{"VIPBuff", Value()}}), "军团长光环", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        updateHero(c.hero);
        if (c.type) popup()->SetBuffType(c.type);
        popup()->showWnd();
        EXPECT_EQ(title("BuffExplainFrame/name"), c.name);
        EXPECT_EQ(control("BuffExplainFrame/icon_bg/icon")->image(), "xiaoTuBiaoTips");
        // rfind from position 0 tests for a prefix. An empty prefix matches any text, hence the
        // separate check for an empty description.
        EXPECT_EQ(description().rfind(c.text, 0), 0u) << description();
        if (!*c.text) {
            EXPECT_EQ(description(), "");
        }
        popup()->hideWnd();
    }
}

TEST_F(BuffExplainFrameTest, ATypeSetWhileOpenWaitsForTheNextShow) {
    updateHero(Value::record({{"VIP_level", 3}, {"VIPBuff", Value::record({{"factionLeaderBuff", 5}})}}));
    popup()->showWnd();
    frames(5, 50);
    snapshotIfRequested("BuffExplainFrame");
    // The open popup keeps its old name; the type is read when it is next shown.
    popup()->SetBuffType(2);
    EXPECT_EQ(title("BuffExplainFrame/name"), "军团长光环");
    popup()->hideWnd();
    popup()->showWnd();
    EXPECT_EQ(title("BuffExplainFrame/name"), "VIP 经验加成");
}

TEST_F(BuffExplainFrameTest, ATapBesideClosesAtOnceTheCloseButtonAfterItsSlide) {
    popup()->showWnd();
    frames(5, 50);
    ui::Control* frame = popup()->getRootFrame();
    EXPECT_EQ(frame->layer(), ui::Layer::Top);
    EXPECT_TRUE(frame->isModal());
    EXPECT_FALSE(control("BuffExplainFrame/title")->isVisible()) << "the template's title bar hidden";
    // The button starts a slide, so the popup is still visible right after the press and gone
    // within 250 ms, with its modal state released.
    press("BuffExplainFrame/close_btn");
    EXPECT_TRUE(popup()->isVisible()) << "sliding out";
    frames(5, 50);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(frame->isModal());

    popup()->showWnd();
    frames(5, 50);
    // A tap outside the popup closes it with no frames in between.
    ui::UiSystem::get().tap(5, 5);
    EXPECT_FALSE(popup()->isVisible());
}

}  // namespace
}  // namespace rpg::test

/*
 * Opens the hub for a hero of a given level and stage progress and checks which buttons show,
 * where they stand and what they open. A table of groups holds the buttons with their conditions,
 * and the number that pass decides the layout and the height of the group's box. Upgrade buttons
 * show the selector with a type; the others push a window that goes away with the hub.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/UiTest.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "game/ui/Item/EquipMake/EquipMakeFrame.h"
#include "game/ui/Item/WorkshopFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class EquipMakeFrameTest : public WorkshopFixture {
protected:
    EquipMakeFrame* hub() { return window<EquipMakeFrame>("EquipMakeFrame"); }
    void open() {
        hub()->loadWnd();
        hub()->SHOW_Action();
        frames(12, 20);
    }
    ui::Control* button(int g, int id) { return hub()->mElemList[EquipMakeFrame::buttonName(g, id)]; }
    // The shown buttons of a group as {id, x, y}, in table order.
    struct Placed {
        int id;
        float x, y;
        // Floats are compared exactly; the expected places are whole or end in .5, which a float
        // holds without rounding.
        bool operator==(const Placed&) const = default;
    };
    // Groups count from 1 in the button names but from 0 in the table, hence g - 1.
    std::vector<Placed> shown(int g) {
        std::vector<Placed> out;
        for (const auto& r : EquipMakeFrame::group()[static_cast<size_t>(g - 1)].list)
            if (ui::Control* b = button(g, r.id); b && b->isVisible()) out.push_back({r.id, b->pos().x, b->pos().y});
        return out;
    }
    ui::Control* groupBox(int g) { return hub()->mElemList[EquipMakeFrame::groupName(g)]; }
};

TEST_F(EquipMakeFrameTest, TheButtonsShowByLevelAndStageAndLayOutByTheirCount) {
    struct Case {
        const char* what;
        double level;
        int open;  // the first stage not cleared
        bool debug;
        std::vector<Placed> group1;
        float group1H, group2Y;
    };
    // Buttons stand 145 apart. Up to three are centred, so the start moves left by half a step for
    // each one added: 232.5, 160, 87.5. From four on a row starts at x 10 and holds four. The box
    // is 10 + 108 * rows high, and group 2 follows after 50: 30 + 226 + 50 = 306.
    const Case cases[] = {
        {"below 40, no stage: two centred", 30, 0, false, {{5, 160, 10}, {4, 305, 10}}, 118, 198},
        {"level 40 alone: three centred", 40, 0, false, {{6, 87.5, 10}, {5, 232.5, 10}, {4, 377.5, 10}}, 118, 198},
        {"four: one row, left-aligned", 40, 1061, false, {{1, 10, 10}, {6, 155, 10}, {5, 300, 10}, {4, 445, 10}}, 118, 198},
        {"all six: two rows, the last left-aligned",
         40,
         1097,
         false,
         {{1, 10, 10}, {6, 155, 10}, {3, 300, 10}, {2, 445, 10}, {5, 10, 118}, {4, 155, 118}},
         226,
         306},
        {"the debug flag opens all, whatever the hero", 1, 0, true,
         {{1, 10, 10}, {6, 155, 10}, {3, 300, 10}, {2, 445, 10}, {5, 10, 118}, {4, 155, 118}}, 226, 306},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero(c.level, 1000);
        cleared(c.open);
        GAME_DEBUG = c.debug;
        open();
        EXPECT_EQ(shown(1), c.group1);
        EXPECT_EQ(groupBox(1)->size().h, c.group1H);
        EXPECT_EQ(groupBox(1)->pos().y, 30);
        EXPECT_EQ(groupBox(2)->pos().y, c.group2Y);
        EXPECT_EQ(shown(2), (std::vector<Placed>{{9, 232.5, 10}}));
        if (c.debug) snapshotIfRequested("EquipMakeFrame_all");
        hub()->hideWnd();
    }
    // The flag is global and the last case leaves it on, which would open all buttons in later
    // tests.
    GAME_DEBUG = false;
}

// Stage 1060 counts as cleared once the first open stage is past it, at 1061. Level 39 fails even
// with stage 2000 open.
TEST_F(EquipMakeFrameTest, ARowWithALevelAndAStageNeedsBoth) {
    const EquipMakeFrame::Group g{"T", {{7, "X", "I", 1060, 40}}};
    struct Case {
        double level;
        int open;
        bool passes;
    } cases[] = {{39, 2000, false}, {40, 1000, false}, {40, 1061, true}};
    for (const Case& c : cases) {
        hero(c.level, 0);
        cleared(c.open);
        EXPECT_EQ(EquipMakeFrame::getPassList(g).size(), c.passes ? 1u : 0u) << c.level << " " << c.open;
    }
}

TEST_F(EquipMakeFrameTest, EachGroupIsFramedWithAGapForItsTitle) {
    hero(40, 1000);
    cleared(1097);
    open();
    std::vector<std::vector<float>> lines;
    for (const auto& d : groupBox(1)->draws())
        if (d->kind == ui::DrawKind::Line) lines.push_back({d->from.x, d->from.y, d->to.x, d->to.y});
    // All six buttons make the box 226 high. The top edge comes in two parts, 0 to 20 and 600 back
    // to 140, which leaves 120 free for the title. The order and direction of the lines count too.
    const std::vector<std::vector<float>> expected = {
        {0, 0, 20, 0}, {0, 0, 0, 226}, {0, 226, 600, 226}, {600, 226, 600, 0}, {600, 0, 140, 0}};
    EXPECT_EQ(lines, expected);
}

TEST_F(EquipMakeFrameTest, UpgradeButtonsOpenTheSelectorAndTheOthersArePushedOverTheHub) {
    hero(40, 1000);
    cleared(1097);
    open();
    auto* selector = window<EquipChangeAttributeFrame>("EquipChangeAttributeFrame");
    // Pairs of button id and selector type, which are numbered differently: button 6 asks for type
    // 4.
    const std::pair<int, int64_t> upgrades[] = {{1, 2}, {6, 4}, {3, 3}, {2, 1}};
    for (const auto& [id, type] : upgrades) {
        ASSERT_TRUE(tap("EquipMakeFrame/" + EquipMakeFrame::buttonName(1, id)).ok) << id;
        EXPECT_TRUE(selector->isVisible()) << id;
        EXPECT_EQ(selector->curWndType, type) << id;
        EXPECT_TRUE(hub()->isVisible());
        // Hidden in each round, so that the next isVisible can only come from the next tap.
        selector->hideWnd();
    }
    const std::pair<int, const char*> pushed[] = {{5, "DustToLegendFrame"}, {4, "EquipResolveFrame"}, {9, "JipinMakeFrame"}};
    for (const auto& [id, name] : pushed) {
        SCOPED_TRACE(name);
        const int g = id == 9 ? 2 : 1;
        ASSERT_TRUE(tap("EquipMakeFrame/" + EquipMakeFrame::buttonName(g, id)).ok);
        frames(12, 20);
        ASSERT_TRUE(wm().isVisible(name));
        EXPECT_TRUE(hub()->isVisible());
        ASSERT_NE(control(std::string(name) + "/return"), nullptr);
        EXPECT_EQ(ui::testing::tapProblem(control(std::string(name) + "/return")), "") << "drawn above the hub";
        window(name)->popShowWnd();
        EXPECT_FALSE(wm().isVisible(name));
        EXPECT_TRUE(hub()->isVisible()) << "the hub stays when a pushed window pops";
    }
    // The windows above were all popped, so one is pushed again and left open for the hub to take
    // down.
    ASSERT_TRUE(tap("EquipMakeFrame/" + EquipMakeFrame::buttonName(1, 5)).ok);
    hub()->hideWnd();
    EXPECT_FALSE(wm().isVisible("DustToLegendFrame")) << "hiding the hub hides what it pushed";
}

TEST_F(EquipMakeFrameTest, TheCloseButtonHidesTheHub) {
    hero(30, 1000);
    open();
    {
        const auto r = tap("EquipMakeFrame/return");
        ASSERT_TRUE(r.ok) << r.reason;
    }
    frames(15, 20);
    EXPECT_FALSE(hub()->isVisible());
}

}  // namespace
}  // namespace rpg::test

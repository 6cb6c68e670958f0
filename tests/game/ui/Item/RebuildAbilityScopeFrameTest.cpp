#include <gtest/gtest.h>

#include "engine/ui/Colors.h"
#include "game/ui/Item/EquipMake/RebuildAbilityScopeFrame.h"
#include "game/ui/Item/EquipUpgradeFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class RebuildAbilityScopeFrameTest : public EquipUpgradeFixture {
protected:
    RebuildAbilityScopeFrame* popup() { return window<RebuildAbilityScopeFrame>("RebuildAbilityScopeFrame"); }
    void open(Item* piece, int row) {
        popup()->loadWnd();
        popup()->setItem(Value(static_cast<Object*>(piece)), row);
        popup()->showWnd();
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int k = 1; k <= RebuildAbilityScopeFrame::kRows; ++k)
            if (visible("RebuildAbilityScopeFrame/name" + std::to_string(k)))
                out.push_back(text("RebuildAbilityScopeFrame/name" + std::to_string(k)) +
                              text("RebuildAbilityScopeFrame/range" + std::to_string(k)));
        return out;
    }
};

TEST_F(RebuildAbilityScopeFrameTest, EachAttributeOfTheRowListsItsThreeTiers) {
    // The blade (grade 3, subtype 1): tier bounds 1-30, 31-60, 61-100 times the word's factor at
    // grade 3 (attack 2, hp 10, defense 1.5).
    open(legend(71, kBlade), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Attack:(+2～+60)", "Attack:(+62～+120)", "Attack:(+122～+200)",
                          "HP:(+10～+300)", "HP:(+310～+600)", "HP:(+610～+1000)",
                          "Defense:(+1～+45)", "Defense:(+46～+90)", "Defense:(+91～+150)"}));
    EXPECT_EQ(control("RebuildAbilityScopeFrame/name5")->titleColor(), ui::colorByName("cyan"));
    snapshotIfRequested("RebuildAbilityScopeFrame");
    ASSERT_TRUE(tap("RebuildAbilityScopeFrame/close_btn").ok);
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(RebuildAbilityScopeFrameTest, TheGradesBoundsStandWhereTheRangeOperationGivesNone) {
    // The gown (grade 2, subtype 2), row 2: speed has a factor (0.3 at grade 2), dodge none.
    open(legend(72, kGown), 2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Speed:(+0～+6)", "Speed:(+6～+12)", "Speed:(+12～+18)",
                                                "Dodge:(+1～+20)", "Dodge:(+21～+40)", "Dodge:(+41～+60)"}));
}

TEST_F(RebuildAbilityScopeFrameTest, AnAttributeOutsideTheRowsListIsLeftOutAndTenRowsAreTheMost) {
    // Row 2 of the blade lists critical and attack; the piece holds hp there, which the range
    // operation answers too.
    open(legend(73, kBlade, {.tables = {{"equip_build", "{wordTable={[2]={[3]=50}}}"}}}), 2);
    EXPECT_EQ(rows().size(), 6u);
    for (const std::string& r : rows()) EXPECT_EQ(r.find("HP"), std::string::npos) << r;
    popup()->hideWnd();

    // Row 3 of the gown lists four attributes: twelve tiers for ten rows.
    expectErrorLine("lists more ranges than its 10 rows");
    open(legend(74, kGown), 3);
    EXPECT_EQ(rows().size(), 10u);
}

}  // namespace
}  // namespace rpg::test

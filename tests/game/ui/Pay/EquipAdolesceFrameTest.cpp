#include <gtest/gtest.h>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/ui/Pay/EquipAdolesceFrame.h"
#include "game/ui/Pay/TopUpActivityFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class EquipAdolesceFrameTest : public TopUpActivityFixture {
protected:
    EquipAdolesceFrame* goals() { return window<EquipAdolesceFrame>("EquipAdolesceFrame"); }
    std::string part(int k, const char* name) { return "EquipAdolesceFrame/" + EquipAdolesceFrame::rowName(k) + "_" + name; }
};

TEST_F(EquipAdolesceFrameTest, GoalsStandInIndexOrderAndAreStampedOnlyPastTheirTarget) {
    // The sample table lists enhancement (3) first, then base reset (1), then the wash (2).
    record(opSaveRecordKey::equipRefineEvent, 10);
    record(opSaveRecordKey::equipEnhanceEvent, 21);
    goals()->showWnd();
    frames(12, 20);
    ASSERT_EQ(goals()->goals.size(), 3u);
    EXPECT_EQ(goals()->goals[0].index, 1);
    EXPECT_EQ(goals()->goals[1].index, 2);
    EXPECT_EQ(goals()->goals[2].index, 3);
    struct Case {
        int row;
        const char* key;
        const char* count;
        const char* stamp;
    };
    for (const Case& c : {Case{1, "EQUIP_REBUILD_COUNT", "0/10", "weiDaCheng"},
                          Case{2, "EQUIP_XILIAN_COUNT", "10/10", "weiDaCheng"},
                          Case{3, "EQUIP_STRENGTHEN_COUNT", "21/20", "yiFaFang"}}) {
        EXPECT_EQ(control(part(c.row, "count"))->title(), format(Localize_cns(c.key), std::string(c.count))) << c.key;
        EXPECT_EQ(control(part(c.row, "stamp"))->image(), c.stamp) << c.key;
    }
    // A material's caption under its icon, the count 30 higher.
    EXPECT_TRUE(shown(part(1, "slot2_name")));
    EXPECT_FLOAT_EQ(control(part(1, "slot1_count"))->y() - control(part(1, "slot2_count"))->y(), 30);
    EXPECT_EQ(control(part(1, "slot1_frame"))->image(), "kuang02");
    snapshotIfRequested("EquipAdolesceFrame");

    // One more wash passes the target at the next show; the rows are not rebuilt.
    goals()->hideWnd();
    record(opSaveRecordKey::equipRefineEvent, 11);
    goals()->showWnd();
    EXPECT_EQ(control(part(2, "stamp"))->image(), "yiFaFang");
    EXPECT_EQ(control(part(2, "count"))->title(), format(Localize_cns("EQUIP_XILIAN_COUNT"), std::string("11/10")));
    frames(8, 50);  // the goals slide in first
    step("EquipAdolesceFrame/return");
    EXPECT_FALSE(goals()->isVisible());
}

// The caption under a material's icon is the material's name (7001, the base reset's second
// reward), not its grade; an item that is no material has none.
TEST_F(EquipAdolesceFrameTest, AMaterialsCaptionIsItsName) {
    goals()->showWnd();
    frames(12, 20);
    EXPECT_EQ(control(part(1, "slot2_name"))->title(), "Dragon Scale");
    EXPECT_FALSE(shown(part(1, "slot1_name")));
}

}  // namespace
}  // namespace rpg::test

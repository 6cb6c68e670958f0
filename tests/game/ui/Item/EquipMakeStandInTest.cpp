#include <gtest/gtest.h>

#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

using Names = std::vector<std::string>;

// The upgrade windows the item tips' quick paths open stand in with the least their callers rely on.
class EquipMakeStandInTest : public WindowTest {};

TEST_F(EquipMakeStandInTest, TheUpgradeWindowsKeepThePieceAndItsStoreAndShowAsTheirCallersExpect) {
    const Value piece = Value::record({{"id", 77}});
    auto* intensify = window<EquipIntensifyFrame>("EquipIntensifyFrame");
    intensify->setEquipInfoAndShow(piece);
    EXPECT_TRUE(intensify->isVisible());
    EXPECT_EQ(intensify->target.store, 1) << "no store given: the bag";
    EXPECT_EQ(intensify->target.item.get("id").toInteger(), 77);

    auto* reset = window<EquipResetAttributeFrame>("EquipResetAttributeFrame");
    reset->onSetItemAndShow(piece, 4);
    EXPECT_TRUE(reset->isVisible());
    EXPECT_EQ(reset->target.store, 4);

    // The wash and the add-star window are loaded by their caller; the wash one is shown by it too.
    auto* wash = window<EquipChangeAttributeChoiceFrame>("EquipChangeAttributeChoiceFrame");
    wash->onSetItem(piece, 2);
    EXPECT_FALSE(wash->isVisible());
    auto* star = window<EquipAddStarFrame>("EquipAddStarFrame");
    star->setEquipInfoAndShow(piece);
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(star->callNames(), (Names{"setEquipInfoAndShow", "onLoad", "onShow"}));
    EXPECT_EQ(star->lastCall("setEquipInfoAndShow")->args.get(2).toInteger(), 1);
}

TEST_F(EquipMakeStandInTest, TheSelectorTakesItsKindAndWashesWhenTheKindIsNilOrUnknown) {
    auto* selector = window<EquipChangeAttributeFrame>("EquipChangeAttributeFrame");
    const struct {
        Value kind;
        int64_t wndType;
    } cases[] = {{Value(4), EquipChangeAttributeFrame::AddStar}, {Value(6), EquipChangeAttributeFrame::Promote},
                 {Value(), EquipChangeAttributeFrame::Wash}, {Value(9), EquipChangeAttributeFrame::Wash},
                 {Value("2"), EquipChangeAttributeFrame::Wash}};
    for (const auto& k : cases) {
        selector->setWndTypeAndShow(k.kind);
        EXPECT_EQ(selector->wndType, k.wndType) << k.kind.toString();
        EXPECT_TRUE(selector->isVisible());
        selector->hideWnd();
    }
    EXPECT_EQ(selector->callCount("setWndTypeAndShow"), 5);
}

}  // namespace
}  // namespace rpg::test

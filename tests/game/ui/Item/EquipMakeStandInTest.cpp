/*
 * Shows one selector window with five kinds and checks the wndType each leaves, so that a nil, an
 * unlisted number and a string are all held to the Wash fallback.
 */
#include <gtest/gtest.h>

#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The equipment selector stands in with the least its callers rely on.
class EquipMakeStandInTest : public WindowTest {};

TEST_F(EquipMakeStandInTest, TheSelectorTakesItsKindAndWashesWhenTheKindIsNilOrUnknown) {
    auto* selector = window<EquipChangeAttributeFrame>("EquipChangeAttributeFrame");
    const struct {
        Value kind;
        int64_t wndType;
    } cases[] = {{Value(4), EquipChangeAttributeFrame::AddStar}, {Value(6), EquipChangeAttributeFrame::Promote},
                 {Value(), EquipChangeAttributeFrame::Wash}, {Value(9), EquipChangeAttributeFrame::Wash},
                 {Value("2"), EquipChangeAttributeFrame::Wash}};
    // Hiding after each case makes the visibility check count: a window left open would pass it
    // even if the next call showed nothing.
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

#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Activity/SkyTower/SkyTowerGetEnterKeyFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {


// The stand-ins do the least their callers rely on, and record what they were asked.
class StandInTest : public WindowTest {};

TEST_F(StandInTest, TheTowerKeyPopupIsModalAndClosesAfterThreeSecondsOrATapBesideIt) {
    auto* key = window<SkyTowerGetEnterKeyFrame>("SkyTowerGetEnterKeyFrame");
    key->setShowInfo("SKYTOWER_KEY", "item_5001", "key");
    ASSERT_TRUE(key->isVisible());
    EXPECT_TRUE(key->getRootFrame()->isModal());
    EXPECT_EQ(key->itemName, "key");
    frames(29, 100);
    EXPECT_TRUE(key->isVisible());
    frames(2, 100);
    EXPECT_FALSE(key->isVisible());
    EXPECT_EQ(timersOf(key), 0);

    // Shown again, a tap beside the frame closes it before its time.
    key->setShowInfo("SKYTOWER_KEY", "item_5001", "key");
    frames(20, 100);
    EXPECT_TRUE(key->isVisible());
    const ui::Rect frame = key->getRootFrame()->screenRect();
    ui::UiSystem::get().tap(frame.right + 20, frame.bottom + 20);
    EXPECT_FALSE(key->isVisible());
    EXPECT_FALSE(key->getRootFrame()->isModal());
    EXPECT_EQ(timersOf(key), 0);
    EXPECT_EQ(key->callCount("setShowInfo"), 2);
}

}  // namespace
}  // namespace rpg::test

#include <gtest/gtest.h>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Pet/GetGiftFrame.h"
#include "game/ui/PetInvite/InviteSuccessFrame.h"
#include "game/ui/PetInvite/RecruitRunFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class GetGiftFrameTest : public RecruitRunTest {
protected:
    GetGiftFrame* popup() { return window<GetGiftFrame>("GetGiftFrame"); }
    // As the game-logic layer gives the item and shows the popup.
    GetGiftFrame* open(int quality, bool reset) {
        GetGiftFrame* p = popup();
        p->layerCall("setItemGot", Value::record({{"itemEntry", 7003},
                                                  {"itemCount", 3},
                                                  {"itemQuality", quality},
                                                  {"resetFaZhen", reset}}));
        EXPECT_TRUE(p->layerCall("showWidthPetUId", Value::record({{"petId", 7001}})).truthy());
        return p;
    }
};

// The slot shows the item at its quality; a quality outside the five leaves it as it was. The icon
// opens the tips of a preview at that quality, as a shop item (no sell button).
TEST_F(GetGiftFrameTest, TheSlotShowsTheItemAndItsTips) {
    GetGiftFrame* p = open(opEquipQuality::Gold, false);
    EXPECT_TRUE(p->getRootFrame()->isModal());
    EXPECT_EQ(title("GetGiftFrame/title"), Localize_cns("INVITE_FAILED_REPAY"));
    EXPECT_EQ(p->elem("quality")->image(), "kuang_3");
    EXPECT_EQ(p->elem("icon")->image(), "item_7003");
    EXPECT_EQ(title("GetGiftFrame/count"), "x3");
    EXPECT_EQ(title("GetGiftFrame/itemName"), "Dull Ore");
    EXPECT_EQ(p->elem("itemName")->titleColor(), ui::colorByName("cyan"));
    snapshotIfRequested("GetGiftFrame_gold");

    const ui::Rect count = p->elem("count")->screenRect();
    EXPECT_EQ(ui::UiSystem::get().hitTest((count.left + count.right) / 2, (count.top + count.bottom) / 2), p->elem("icon"))
        << "the count lets taps through to the icon";
    ASSERT_TRUE(tap("GetGiftFrame/icon").ok);
    auto* tips = window<ItemHintFrame>("ItemHintFrame");
    ASSERT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->show_source, "shop");
    ASSERT_TRUE(ItemSystem::getInstance()->shownItem());
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getEntryId(), 7003);
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getQuality(), opEquipQuality::Gold);
    tips->hideWnd();

    p->hideWnd();
    p->setItemGot(7003, 9, 7, false);
    p->showWidthPetUId(Value());
    EXPECT_EQ(p->elem("quality")->image(), "kuang_3");
    EXPECT_EQ(title("GetGiftFrame/count"), "x3") << "an unknown quality fills nothing";

    // The game-logic layer may give the item by position too.
    p->hideWnd();
    p->layerCall("setItemGot", Value::list({7003, 5, opEquipQuality::Bule, false}));
    p->showWidthPetUId(Value());
    EXPECT_EQ(title("GetGiftFrame/count"), "x5");
    EXPECT_EQ(p->elem("quality")->image(), "kuang_2");
}

// Pending got-pet popups come first whatever the reset flag says; then the reset flag asks for the
// circle at every tap and the popup stays until the answer; otherwise the close only closes.
TEST_F(GetGiftFrameTest, CloseLeadsToPendingPopupsTheCircleOrAway) {
    auto* recruit = window("QuickRecruitFrame");
    recruit->showWnd();
    PetSystem::getInstance()->addGotPetEx(Value::record({{"pet", 301}, {"isPieces", false}, {"direction", 0}}));
    GetGiftFrame* p = open(opEquipQuality::White, true);
    ASSERT_TRUE(tap("GetGiftFrame/close_btn").ok);
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(recruit->isVisible());
    auto* got = window<InviteSuccessFrame>("InviteSuccessFrame");
    ASSERT_TRUE(got->isVisible());
    EXPECT_EQ(got->subordinateId, Value(301));
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
    got->hideWnd();

    open(opEquipQuality::White, true);
    ASSERT_TRUE(tap("GetGiftFrame/close_btn").ok);
    ASSERT_TRUE(tap("GetGiftFrame/close_btn").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 2) << "no mark of the pending request";
    EXPECT_TRUE(p->isVisible());
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    EXPECT_FALSE(p->isVisible());
    BaseWnd* circle = window("SelectPetToChallengeFrame");
    ASSERT_TRUE(circle->isVisible());
    EXPECT_EQ(circle->getRelateParent(), window("SpaceTimeFrame"));
    circle->hideWnd();
    EXPECT_TRUE(registrationsOf(p).empty());

    clearSent();
    open(opEquipQuality::White, false);
    ASSERT_TRUE(tap("GetGiftFrame/close_btn").ok);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(sentCount(opCodes::C2G_ENTER_PET_RECRUIT_HOOP), 0);
    deliverServerEvent(EventDefine::PET_ENTER_HOOP, enterHoop());
    EXPECT_FALSE(window("SelectPetToChallengeFrame")->isVisible()) << "a closed popup no longer hears the answer";
}

}  // namespace
}  // namespace rpg::test

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/PetEquipTest.h"
#include "game/ui/Pet/SelectEquipmentFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using Pairs = std::vector<std::pair<int64_t, int64_t>>;

// The candidates of the lucky cat's next awakening stage, filled as the game-logic layer fills them.
class SelectEquipmentFrameTest : public PetEquipTest {
protected:
    SelectEquipmentFrame* selector() { return window<SelectEquipmentFrame>("SelectEquipmentFrame"); }
    Pairs pairs() {
        Pairs out;
        for (const auto& c : selector()->candidates) out.emplace_back(c.entry, c.quality);
        return out;
    }
    ui::Control* row(int k, const char* part = "") {
        return selector()->mElemList[SelectEquipmentFrame::rowName(k) + part];
    }
    void showFor(int part) {
        selector()->loadWnd();
        selector()->getAllEquipmentByPetAndPart(pet(kCatId), part);
        selector()->showWnd();
    }
};

// The belt asks for the Star Ring at Gold or the ordinary Plain Ring at White: walked from
// the last candidate, the ordinary one at White comes also at Gold and Blue. Unknown parts and
// missing arguments leave the list as it was.
TEST_F(SelectEquipmentFrameTest, CandidatesOfAPartWithTheOrdinaryPiecesExpanded) {
    SelectEquipmentFrame* w = selector();
    w->loadWnd();
    w->getAllEquipmentByPetAndPart(pet(kCatId), opItemType::ITEM_TYPE_BELT);
    const Pairs belt{{5807, 102}, {5807, 101}, {5807, 100}, {5804, 102}};
    EXPECT_EQ(pairs(), belt);
    w->getAllEquipmentByPetAndPart(Value(), opItemType::ITEM_TYPE_CAP);
    w->getAllEquipmentByPetAndPart(pet(kCatId), Value());
    EXPECT_EQ(pairs(), belt);
    expectErrorLine("part 40 is no awakening part");
    w->getAllEquipmentByPetAndPart(pet(kCatId), 40);
    EXPECT_EQ(pairs(), belt);
    w->getAllEquipmentByPetAndPart(pet(kCatId), opItemType::ITEM_TYPE_CAP);
    EXPECT_EQ(pairs(), (Pairs{{5801, 102}}));
    // At stage 1 the row of stage 2 counts.
    pet(kCatId).set("activeLevel", 1);
    w->getAllEquipmentByPetAndPart(pet(kCatId), opItemType::ITEM_TYPE_CAP);
    EXPECT_EQ(pairs(), (Pairs{{5801, 103}}));
}

// The best at the top, the rest in the list; the warning for a use level above the pet's, the make
// hint where the forge can make it now; a second build with fewer pairs hides the rest.
TEST_F(SelectEquipmentFrameTest, RowsShowTheBestFirstWithTheirHints) {
    open();
    showFor(opItemType::ITEM_TYPE_BELT);
    ASSERT_TRUE(selector()->isVisible());
    EXPECT_EQ(row(1)->parent()->name(), "topWnd");
    EXPECT_EQ(row(2)->parent()->name(), "listWnd");
    EXPECT_EQ(row(3)->pos().y - row(2)->pos().y, 110);
    EXPECT_EQ(row(1, "_name")->title(), "Plain Ring");
    EXPECT_EQ(row(1, "_quality")->image(), "kuang_3");
    EXPECT_EQ(row(3, "_quality")->image(), "kuang_1");
    EXPECT_EQ(row(1, "_level")->title(), Localize_cns("USE_LEVEL1") + ":40");
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(row(k, "_warn")->isVisible()) << "level 30 below 40";
    EXPECT_EQ(row(1, "_warn")->title(), Localize_cns("BUXIA") + Localize_cns("PET_EQUIPMENT_TIPS5"));
    EXPECT_FALSE(row(4, "_warn")->isVisible());
    EXPECT_FALSE(row(4, "_make")->isVisible());
    snapshotIfRequested("SelectEquipmentFrame_belt");

    selector()->hideWnd();
    screen()->showWnd();
    showFor(opItemType::ITEM_TYPE_CAP);
    EXPECT_TRUE(row(1)->isVisible());
    EXPECT_TRUE(row(1, "_make")->isVisible()) << "the Star cap is forged from hero level 20";
    for (int k = 2; k <= 4; ++k) EXPECT_FALSE(row(k)->isVisible()) << k;
}

// A row opens the guide on its piece over the pet screen; the guide's return control brings the pet
// screen and then this list back, a jump button (which clears the flag) does not. The window stays
// loaded all along.
TEST_F(SelectEquipmentFrameTest, TheListComesBackAfterTheGuidesReturnOnly) {
    open();
    showFor(opItemType::ITEM_TYPE_CAP);
    PetSystem::getInstance()->setNeedToChangePet(true);
    ASSERT_TRUE(tap("SelectEquipmentFrame/topWnd/row1").ok);
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    ASSERT_TRUE(guide->isVisible());
    EXPECT_FALSE(selector()->isVisible());
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_TRUE(selector()->needReshow);
    EXPECT_FALSE(PetSystem::getInstance()->isNeedToChangePet());
    EXPECT_EQ(guide->getEventId().toInteger(), 5801);
    EXPECT_EQ(guide->getQualityIndex().toInteger(), 102);
    EXPECT_EQ(guide->getNeedItemFinish().get(1).toInteger(), 5801);

    guide->onClickReturn(Value());
    frames(5, 50);
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_TRUE(selector()->isVisible());
    EXPECT_FALSE(selector()->needReshow);

    ASSERT_TRUE(tap("SelectEquipmentFrame/topWnd/row1").ok);
    selector()->setNeedReshow(false);  // as the guide's jump buttons do
    guide->onClickReturn(Value());
    frames(5, 50);
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_FALSE(selector()->isVisible());
    EXPECT_TRUE(selector()->isLoaded());
}

}  // namespace
}  // namespace rpg::test

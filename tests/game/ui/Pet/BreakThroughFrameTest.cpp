#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/Item.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/BreakThroughFrame.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

const std::string kWnd = "BreakThroughFrame/";
constexpr int32_t kWanderer = 18000, kSprite = 18006, kKnight = 11, kArcher = 12, kDrake = 18001;

// The break-through window over the sample PetBreakConfig: the wanderer's three levels (three,
// five and one materials; 1000, 5000 and 20000 coins), the violet sprite's one level (a special pet)
// and the knight's and archer's levels without costs.
class BreakThroughFrameTest : public PetScreenTest {
protected:
    BreakThroughFrame* frame() { return window<BreakThroughFrame>("BreakThroughFrame"); }
    void roster(int32_t entry, int level) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) {
            m.pets = {rosterPet(900, entry, kWandererSkills, {{"breakThroughLevel", level}, {"intimate", 900}})};
        });
    }
    void open(int32_t entry) {
        frame()->setPetEntry(entry);
        frame()->showWnd();
        frames(5, 60);
    }
    static void hold(int64_t entry, int64_t count) { ItemSystem::getInstance()->setItemCount(entry, 100, count); }
    std::string rich(const std::string& path) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(kWnd + path));
        return box ? box->plainText() : "<none>";
    }
    std::string markup(const std::string& path) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(kWnd + path));
        return box ? box->markup() : "";
    }
    std::vector<std::string> lines(const std::string& column) {
        std::vector<std::string> shown;
        for (int k = 1; k <= BreakThroughFrame::kLines; ++k) {
            const std::string path = column + "/" + column + "_line" + std::to_string(k);
            if (control(kWnd + path)->isVisible()) shown.push_back(rich(path));
        }
        return shown;
    }
    std::string slot(int k) { return "costArea/grid/" + BreakThroughFrame::slotName(k); }
    bool shown(const std::string& path) { return control(kWnd + path)->isVisible(); }
};

std::string name(const char* ability) { return PetSystem::getInstance()->getName(abilityNameToIndex(ability)); }

// Level 0: the current column names level 1's bonuses with nothing gained; three materials in one
// centred row, counts red below the need and lime at it, coins red when short.
TEST_F(BreakThroughFrameTest, LevelZeroShowsTheFirstLevelAndARowOfThreeCentred) {
    roster(kWanderer, 0);
    hold(7003, 3);
    hold(7002, 1);
    updateHero(Value::record({{"store_cash", 999}}));
    open(kWanderer);
    const std::string stage = Localize_cns("JUEXING_JIE");
    EXPECT_EQ(control(kWnd + "curCol/curCol_level")->title(), "0" + stage);
    EXPECT_EQ(control(kWnd + "nextCol/nextCol_level")->title(), "1" + stage);
    EXPECT_EQ(lines("curCol"), (std::vector<std::string>{name("attack") + "+0", name("hp") + "+0", name("speed") + "+0%"}));
    EXPECT_EQ(lines("nextCol"),
              (std::vector<std::string>{name("attack") + "+35", name("hp") + "+300", name("speed") + "+5%"}));
    const float first = std::floor((640 - 88 * 3 - 56 * 2) / 2.0f);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(shown(slot(k)));
        EXPECT_EQ(control(kWnd + slot(k))->x(), first + static_cast<float>(k - 1) * 144);
        EXPECT_EQ(control(kWnd + slot(k))->y(), 0);
    }
    EXPECT_EQ(rich(slot(1) + "/" + BreakThroughFrame::slotName(1) + "_count"), "3/3");
    EXPECT_NE(markup(slot(1) + "/" + BreakThroughFrame::slotName(1) + "_count").find("lime"), std::string::npos);
    EXPECT_EQ(rich(slot(2) + "/" + BreakThroughFrame::slotName(2) + "_count"), "1/2");
    EXPECT_NE(markup(slot(2) + "/" + BreakThroughFrame::slotName(2) + "_count").find("red"), std::string::npos);
    EXPECT_EQ(control(kWnd + slot(1) + "/" + BreakThroughFrame::slotName(1) + "_quality")->image(), "kuang_1");
    EXPECT_EQ(control(kWnd + slot(2) + "/" + BreakThroughFrame::slotName(2) + "_quality")->image(), "kuang_2");
    EXPECT_NE(markup("costArea/coins").find("red"), std::string::npos);
    EXPECT_NE(rich("costArea/coins").find("1000"), std::string::npos);
    snapshotIfRequested("BreakThroughFrame_levelZero");

    // An item update recounts: the coins colour and the counts follow.
    updateHero(Value::record({{"store_cash", 1000}}));
    hold(7002, 2);
    deliver(EventDefine::ITEM_UPDATE);
    EXPECT_EQ(rich(slot(2) + "/" + BreakThroughFrame::slotName(2) + "_count"), "2/2");
    EXPECT_EQ(markup("costArea/coins").find("red"), std::string::npos);
}

// Level 1: the current column shows level 1's bonuses (0.05 as 5%, 0.125 as 12.5%); five materials
// make a row of four and a second row of one under the first.
TEST_F(BreakThroughFrameTest, FiveMaterialsMakeARowOfFourAndOneBelow) {
    roster(kWanderer, 1);
    open(kWanderer);
    EXPECT_EQ(lines("curCol"),
              (std::vector<std::string>{name("attack") + "+35", name("hp") + "+300", name("speed") + "+5%"}));
    EXPECT_EQ(lines("nextCol"),
              (std::vector<std::string>{name("attack") + "+70", name("hp") + "+600", name("speed") + "+12.5%"}));
    const float first = std::floor((640 - 88 * 4 - 56 * 3) / 2.0f);
    EXPECT_EQ(control(kWnd + slot(4))->x(), first + 3 * 144);
    EXPECT_EQ(control(kWnd + slot(5))->x(), first);
    EXPECT_EQ(control(kWnd + slot(5))->y(), 130);

    // Back at a level of fewer materials, the extra slots hide and stay made.
    roster(kWanderer, 2);
    frame()->hideWnd();
    open(kWanderer);
    EXPECT_TRUE(shown(slot(1)));
    EXPECT_FALSE(shown(slot(2)));
    EXPECT_EQ(frame()->slotsMade, 5);
}

// The last level, and a level from the server beyond the table (counted as the last): no next
// column, arrow or cost; the notice; the button off and sending nothing.
TEST_F(BreakThroughFrameTest, TheLastLevelShowsTheNoticeAndDisablesTheButton) {
    for (int level : {3, 7}) {
        SCOPED_TRACE(level);
        roster(kWanderer, level);
        open(kWanderer);
        EXPECT_FALSE(shown("nextCol"));
        EXPECT_FALSE(shown("arrow"));
        EXPECT_FALSE(shown("costArea"));
        EXPECT_TRUE(shown("notice"));
        EXPECT_EQ(rich("notice"), Localize_cns("CURENT_BREAK_THROUGH_LEVEL_TOO_HIGH"));
        EXPECT_FALSE(control(kWnd + "break_btn")->isEnabled());
        EXPECT_EQ(lines("curCol"),
                  (std::vector<std::string>{name("attack") + "+120", name("hp") + "+1000", name("speed") + "+20%"}));
        if (level == 3) snapshotIfRequested("BreakThroughFrame_last");
        frame()->hideWnd();
    }
    EXPECT_EQ(sentCount(opCodes::C2G_PET_BREAK_THROUGH), 0);
}

// The button: materials first, then coins (the guide on the coins item), then the request; the
// success answer shows its tip, plays the attack and moves on.
TEST_F(BreakThroughFrameTest, TheButtonChecksMaterialsThenCoinsThenSendsAndTheSuccessMovesOn) {
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    roster(kWanderer, 0);
    hold(7003, 3);
    hold(7002, 2);
    updateHero(Value::record({{"store_cash", 10}}));
    open(kWanderer);
    ASSERT_TRUE(tap(kWnd + "break_btn").ok);
    EXPECT_EQ(tagTips().back(), Localize_cns("MATERIAL_NOT_ENOUGH")) << "both short: only the materials tip";
    EXPECT_FALSE(guide->isVisible());
    hold(7201, 1);
    ASSERT_TRUE(tap(kWnd + "break_btn").ok);
    EXPECT_EQ(tagTips().back(), Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
    EXPECT_TRUE(guide->isVisible()) << "the guide on the coins item";
    EXPECT_EQ(sentCount(opCodes::C2G_PET_BREAK_THROUGH), 0);
    guide->_hideWnd();
    if (!frame()->isVisible()) open(kWanderer);

    updateHero(Value::record({{"store_cash", 1000}}));
    ASSERT_TRUE(tap(kWnd + "break_btn").ok);
    ASSERT_EQ(sentCount(opCodes::C2G_PET_BREAK_THROUGH), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_BREAK_THROUGH).get("petEntry").toInteger(), kWanderer);

    deliverAnswer<G2C_PET_BREAK_THROUGH>(opCodes::G2C_PET_BREAK_THROUGH, [](G2C_PET_BREAK_THROUGH& m) {
        m.petEntry = kWanderer;
        m.breakThroughLevel = 1;
    });
    EXPECT_EQ(tagTips().back(), Localize_cns("BREAK_THROUGH_SUCCESS"));
    EXPECT_TRUE(frame()->attackFlag);
    EXPECT_EQ(control(kWnd + "curCol/curCol_level")->title(), "1" + Localize_cns("JUEXING_JIE"));
    EXPECT_TRUE(shown(slot(5))) << "the next level's five materials";
}

// The tip line by pet, the special pet's material tap, and a missing material's guide, which hides
// the window and the pet screen.
TEST_F(BreakThroughFrameTest, TipLinesSpecialPetsAndTheMaterialGuide) {
    struct Case {
        int32_t entry;
        const char* tip;
    };
    for (const Case& c : {Case{kWanderer, "TU_PO_TIPS_QUAN"}, Case{kSprite, "TU_PO_TIPS_SPECIAL"},
                          Case{kArcher, "TU_PO_TIPS_LV_LAN"}, Case{kKnight, "TU_PO_TIPS_ZI_JIN"}}) {
        SCOPED_TRACE(c.entry);
        roster(c.entry, 0);
        open(c.entry);
        EXPECT_EQ(rich("costArea/tipLine"), Localize_cns(c.tip));
        frame()->hideWnd();
    }

    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    roster(kSprite, 0);
    open(kSprite);
    const size_t tips = tagTips().size();
    ASSERT_TRUE(tap(kWnd + slot(1) + "/" + BreakThroughFrame::slotName(1) + "_icon").ok);
    EXPECT_EQ(tagTips().size(), tips + 1);
    EXPECT_EQ(tagTips().back(), Localize_cns("TU_PO_TIPS_SPECIAL"));
    EXPECT_FALSE(guide->isVisible());
    frame()->hideWnd();

    roster(kWanderer, 0);
    hold(7003, 3);
    open(kWanderer);
    ASSERT_TRUE(tap(kWnd + slot(1) + "/" + BreakThroughFrame::slotName(1) + "_icon").ok);
    EXPECT_TRUE(frame()->isVisible()) << "enough held: nothing";
    ASSERT_TRUE(tap(kWnd + slot(2) + "/" + BreakThroughFrame::slotName(2) + "_icon").ok);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(guide->isVisible());
}

// A pet the hero does not own: its model and name only, and the button sends nothing.
TEST_F(BreakThroughFrameTest, APetNotOwnedShowsItsNameOnly) {
    roster(kWanderer, 0);
    open(kDrake);
    EXPECT_EQ(control(kWnd + "petName")->title(), GetDataRow("PetConfig", kDrake).get("Name").toString());
    const scene::Actor* model = scene::Scene::get().actorInViewer(control(kWnd + "actorView"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->model(), GetDataRow("PetConfig", kDrake).get("Model").toString());
    EXPECT_FALSE(shown("costArea"));
    EXPECT_FALSE(shown("curCol"));
    EXPECT_FALSE(control(kWnd + "break_btn")->isEnabled());
    EXPECT_EQ(sentCount(opCodes::C2G_PET_BREAK_THROUGH), 0);
    frame()->hideWnd();
    EXPECT_EQ(scene::Scene::get().actorInViewer(control(kWnd + "actorView")), nullptr) << "the model leaves at the hide";
}

// From the pet screen: pushed over it, and the return control slides out back to it.
TEST_F(BreakThroughFrameTest, OpenedFromThePetScreenAndBackToIt) {
    setUpHero(Value::record({{"level", 30}}));
    roster(kWanderer, 1);
    PetScreenTest::open();
    ASSERT_TRUE(tap("SubordinateInfoFrame/breakThroughBtnFrame/breakThroughButton").ok);
    ASSERT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->getRelateParent(), screen());
    frames(5, 60);
    snapshotIfRequested("BreakThroughFrame_fromPetScreen");
    ASSERT_TRUE(tap(kWnd + "return_btn").ok);
    frames(5, 60);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(screen()->isVisible());
}

}  // namespace
}  // namespace rpg::test

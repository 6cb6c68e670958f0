/*
 * Exercises the bag window from opening to closing: its main tabs and equipment sub-tabs, the
 * mascot that runs in on an empty page, the item events that repeat the empty check, and the ways
 * the window leaves the screen. Tests fill the item stores first, then open the bag and tap tabs,
 * stepping frames by hand where an animation matters. The stores start out empty, so a test that
 * fills nothing sees the mascot.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "game/ui/Item/BagWindowFixture.h"
#include "game/ui/Item/ItemBeiBaoFrame/EquipFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class ItemBeiBaoFrameTest : public BagWindowFixture {
protected:
    // The base set-up has to run first; emptying the stores afterwards removes whatever items it
    // may have left, so each test decides alone which pages are empty.
    void SetUp() override {
        BagWindowFixture::SetUp();
        emptyStores();
    }
    // Gives the mascot's words as they are on screen. A hidden bubble yields an empty string even
    // if its text is already set, which is how the tests recognise a mascot that is still silent.
    std::string line() {
        auto* txt = dynamic_cast<ui::RichDisplayer*>(part("talk_txt"));
        std::string text = txt && partShown("talk_bg") ? txt->plainText() : std::string();
        std::erase(text, '\n');  // the rows the bubble wraps into
        return text;
    }
    // The expected words for a page, with the page number joined to the key: page 2 reads
    // "BEIBAO_HIMI2". Compare it with the overload without arguments, which reads the window.
    std::string line(int page) { return Localize_cns("BEIBAO_HIMI" + std::to_string(page)); }
    GuideSystem* guide() { return GuideSystem::getInstance(); }
};

TEST_F(ItemBeiBaoFrameTest, EveryShowLandsOnTheWeaponSubTabAndClearsItsGuideTip) {
    fillStore(itemRefStore::Equip, {{1, 5001}});
    // The potion keeps the props page from being empty. Without it the notice strip would appear
    // and sceond_bg would be shown after the tap on menu2.
    fillStore(itemRefStore::DaoJu, {{2, 6001}});
    guide()->showBtnList("beibaoWQ");
    openBag();
    EXPECT_FALSE(guide()->hasBtnTips("beibaoWQ"));
    tapTab("menu2");
    EXPECT_EQ(bag()->index, 2);
    EXPECT_FALSE(partShown("sceond_bg"));
    closeBag();

    // The tip is raised again while the bag is closed, so that its clearing can only come from the
    // second show.
    guide()->showBtnList("beibaoWQ");
    openBag(1);
    EXPECT_FALSE(guide()->hasBtnTips("beibaoWQ")) << "cleared without a tap on the weapon sub-tab";
    EXPECT_EQ(bag()->index, 1);
    EXPECT_EQ(bag()->choice, 1);
    EXPECT_TRUE(checked("menu1"));
    EXPECT_FALSE(checked("menu2"));
    EXPECT_TRUE(checked("sceond1"));
    EXPECT_TRUE(partShown("sceond4"));
    EXPECT_EQ(part("menu1")->font(), "ht_24_cc_stroke_saddlebrown_Y10");
    EXPECT_EQ(part("menu2")->font(), "ht_24_cc_stroke_ublack_Y10");
    EXPECT_EQ(part("sceond1")->font(), "ht_20_cc_stroke_saddlebrown");
    EXPECT_EQ(part("sceond2")->title(), Localize_cns("HUJIA1"));
    EXPECT_EQ(bag()->equipPage()->type_list, opItemType::ITEM_TYPE_WEAPON);
}

TEST_F(ItemBeiBaoFrameTest, SubTabsSetTheSlotTypeAndClearTheirTips) {
    struct Case {
        int n;
        const char* tip;
        int type;
    };
    // A show lands on the weapon sub-tab, so weapon comes last; that way each row's tap really
    // changes the sub-tab.
    const Case cases[] = {
        {2, "beibaoHJ", opItemType::ITEM_TYPE_CLOTH},
        {3, "beibaoTK", opItemType::ITEM_TYPE_CAP},
        {4, "beibaoXZ", opItemType::ITEM_TYPE_SHOE},
        {1, "beibaoWQ", opItemType::ITEM_TYPE_WEAPON},
    };
    openBag();
    for (const Case& k : cases) {
        const std::string tab = "sceond" + std::to_string(k.n);
        guide()->showBtnList(k.tip);
        // The dot is looked up before the tap and kept, so the same control is seen first lit and
        // then cleared.
        ui::Control* dot = part(tab)->findChild("btnTips");
        ASSERT_NE(dot, nullptr) << k.n;
        EXPECT_TRUE(dot->isShown()) << k.n << ": the sub-tab shows its tip's red dot";
        tapTab(tab);
        EXPECT_FALSE(guide()->hasBtnTips(k.tip)) << k.n;
        EXPECT_FALSE(dot->isVisible()) << k.n << ": the tap cleared it";
        EXPECT_EQ(bag()->choice, k.n);
        EXPECT_EQ(bag()->equipPage()->type_list, k.type) << k.n;
        EXPECT_EQ(part("sceond" + std::to_string(k.n))->font(), "ht_20_cc_stroke_saddlebrown");
        EXPECT_EQ(part("sceond" + std::to_string(k.n))->titleColor(), ui::colorByName("white"));
        // One unchosen sub-tab is sampled for the dimmed colour. It is sceond1, except in the row
        // where sceond1 is the chosen one.
        EXPECT_EQ(part(k.n == 1 ? "sceond2" : "sceond1")->titleColor(), ui::colorByName("darksalmon"));
        // The sub-tabs are a group of their own: the equipment tab stays checked beside them.
        EXPECT_TRUE(checked("menu1")) << k.n;
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(checked("sceond" + std::to_string(other)), other == k.n) << k.n << " beside " << other;
    }
}

TEST_F(ItemBeiBaoFrameTest, ANumberThatNamesNoTabIsAnErrorLineAndLeavesThePageInView) {
    fillStore(itemRefStore::DaoJu, {{2, 6001}});
    openBag();
    tapTab("menu2");
    // The error line is announced before the call that causes it. Numbers 6 and 5 lie one past
    // menu5 and sceond4, the highest tabs these tests tap.
    expectErrorLine("ItemBeiBaoFrame.onOpenWnd no page 6");
    bag()->openPage(6);
    expectErrorLine("ItemBeiBaoFrame.onSecondWnd no sub-tab 5");
    bag()->openSubTab(5);
    // Neither call may change anything halfway: the index, the checked tab and the hidden sub-tab
    // strip all still belong to page 2.
    EXPECT_EQ(bag()->index, 2);
    EXPECT_TRUE(checked("menu2"));
    EXPECT_FALSE(partShown("sceond_bg"));
}

TEST_F(ItemBeiBaoFrameTest, TheEmptyCheckOfEachPage) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::pair<int, int>>> items;  // store, (id, entry)
        const char* tab;                                          // main tab, then a sub-tab when given
        const char* subTab;
        int page;
        bool mascot;
        bool notice;  // the strip with the notice, its sub-tabs hidden
    };
    // On the equipment page emptiness is judged per sub-tab: a lone cap leaves the weapon and shoe
    // sub-tabs empty but not the cap one. A weapon worn by a pet counts as well, although it lies
    // in another store. When empty, all pages bring the mascot, but only props and hero souls add
    // the notice.
    const Case cases[] = {
        {"a weapon in the bag", {{itemRefStore::Equip, {1, 5001}}}, "menu1", nullptr, 1, false, false},
        {"a weapon only worn by a pet", {{itemRefStore::PetEquip, {2, 5004}}}, "menu1", nullptr, 1, false, false},
        {"no weapon, a cap", {{itemRefStore::Equip, {3, 5003}}}, "menu1", nullptr, 1, true, false},
        {"the cap sub-tab", {{itemRefStore::Equip, {3, 5003}}}, "menu1", "sceond3", 1, false, false},
        {"the shoe sub-tab", {{itemRefStore::Equip, {3, 5003}}}, "menu1", "sceond4", 1, true, false},
        {"props", {}, "menu2", nullptr, 2, true, true},
        {"props with a potion", {{itemRefStore::DaoJu, {4, 6001}}}, "menu2", nullptr, 2, false, false},
        {"hero souls", {}, "menu3", nullptr, 3, true, true},
        {"materials", {}, "menu4", nullptr, 4, true, false},
        {"special items", {}, "menu5", nullptr, 5, true, false},
        {"special items with one", {{itemRefStore::JinPin, {5, 8001}}}, "menu5", nullptr, 5, false, false},
    };
    for (const Case& k : cases) {
        // Rows share one window and one set of stores, so each begins with empty stores and ends
        // by closing the bag; the next row then starts from a fresh show.
        emptyStores();
        for (const auto& [store, item] : k.items) fillStore(store, {item});
        openBag();
        tapTab(k.tab);
        if (k.subTab) tapTab(k.subTab);
        EXPECT_EQ(bag()->index, k.page) << k.what;
        EXPECT_EQ(partShown("heroFrame"), k.mascot) << k.what;
        EXPECT_EQ(partShown("guang1") && partShown("guang2"), k.mascot) << k.what;
        EXPECT_EQ(partShown("null_tips"), k.notice) << k.what;
        // The notice borrows the strip of the sub-tabs, so the strip is visible while sceond1 is
        // not. On page 1 the strip belongs to the sub-tabs, so neither branch checks it.
        if (k.notice) {
            EXPECT_TRUE(partShown("sceond_bg")) << k.what;
            EXPECT_FALSE(partShown("sceond1")) << k.what;
        } else if (k.page != 1) {
            EXPECT_FALSE(partShown("sceond_bg")) << k.what;
        }
        if (k.mascot) {
            // The mascot runs leftwards, from kRunFromX to the smaller kRunToX. It must stand at
            // the start right after the tap, still be on its way after 25 frames, and have arrived
            // and begun to speak after 50.
            EXPECT_FLOAT_EQ(part("heroFrame")->x(), ItemBeiBaoFrame::kRunFromX) << k.what;
            frames(25, 20);
            EXPECT_EQ(line(), "") << k.what << ": silent while running";
            EXPECT_GT(part("heroFrame")->x(), ItemBeiBaoFrame::kRunToX) << k.what;
            frames(25, 20);
            EXPECT_FLOAT_EQ(part("heroFrame")->x(), ItemBeiBaoFrame::kRunToX) << k.what;
            EXPECT_FLOAT_EQ(part("heroFrame")->y(), ItemBeiBaoFrame::kRunY) << k.what;
            EXPECT_EQ(line(), line(k.page)) << k.what;
        }
        closeBag();
    }
}

TEST_F(ItemBeiBaoFrameTest, ItemEventsRunTheEmptyCheckAtOnce) {
    fillStore(itemRefStore::DaoJu, {{1, 6001}});
    openBag();
    tapTab("menu2");
    EXPECT_FALSE(partShown("heroFrame"));
    // The last prop used up: the mascot runs in at once.
    deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [](G2C_ITEM_DELETE& m) {
        // Store and id together name the item put in at the start of the test, so this removes the
        // only prop and leaves page 2 empty while it is in view.
        m.store = itemRefStore::DaoJu;
        m.id = 1;
    });
    EXPECT_TRUE(partShown("heroFrame"));
    EXPECT_TRUE(partShown("null_tips"));
    runIn();
    EXPECT_EQ(line(), line(2));
    // A gain hides the mascot at once; the strip stays until the next main-tab tap.
    deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [](G2C_ITEM_UPDATE& m) {
        m.store = itemRefStore::DaoJu;
        m.gain = 1;
        m.item.id = 2;
        m.item.entry = 6001;
        m.item.count = 1;
    });
    EXPECT_FALSE(partShown("heroFrame"));
    EXPECT_FALSE(partShown("null_tips"));
    EXPECT_TRUE(partShown("sceond_bg"));
    // The materials page is empty too but has no notice, so tapping it shows the strip being taken
    // away by the tab change itself.
    tapTab("menu4");
    EXPECT_FALSE(partShown("sceond_bg"));

    // From one empty sub-tab to another the run-in starts again from the right edge.
    tapTab("menu1");
    // The mascot has to reach its resting place first; only then does finding it back at kRunFromX
    // prove a new run.
    runIn();
    EXPECT_FLOAT_EQ(part("heroFrame")->x(), ItemBeiBaoFrame::kRunToX);
    tapTab("sceond4");
    EXPECT_FLOAT_EQ(part("heroFrame")->x(), ItemBeiBaoFrame::kRunFromX);
    EXPECT_EQ(line(), "");
    runIn();
    EXPECT_EQ(line(), line(1)) << "every empty sub-tab says the equipment page's line";

    // The events reach the window only while it is shown.
    closeBag();
    EXPECT_EQ(registrationsOf(bag()).count(EventDefine::ITEM_UPDATE), 0u);
    EXPECT_EQ(registrationsOf(bag()).count(EventDefine::ITEM_GAIN), 0u);
}

TEST_F(ItemBeiBaoFrameTest, TheMascotLivesFromShowToHideAndATapAsksForTheGift) {
    openBag();
    ASSERT_NE(bag()->player(), nullptr);
    // The reference turns null once the object is deleted. Comparing raw pointers would not do,
    // since a new mascot could be given the same address.
    ObjectRef first(bag()->player());
    runIn();
    ASSERT_TRUE(tap("ItemBeiBaoFrame/heroView").ok);
    EXPECT_EQ(sentCount(opCodes::C2G_GET_SURPRIZE), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_GET_SURPRIZE).get("surprizeId").toInteger(), 5001);
    closeBag();
    EXPECT_EQ(bag()->player(), nullptr);
    EXPECT_EQ(first.get(), nullptr) << "deleted at the hide";
    openBag();
    EXPECT_NE(bag()->player(), nullptr);
}

TEST_F(ItemBeiBaoFrameTest, TheHaloLoopEndsAtTheFirstTurnAfterAHide) {
    openBag();
    ui::Control* halo1 = part("guang1");
    ui::Control* halo2 = part("guang2");
    const float start = halo1->rotation();
    // 250 frames make half a turn, so a frame is worth 0.72 degrees and a full turn takes 500
    // frames. The second halo mirrors the first, which is why its angle is compared by adding
    // start.
    frames(250, 20);  // half a turn more, opposite ways
    EXPECT_NEAR(halo1->rotation() - start, -180, 5);
    EXPECT_NEAR(halo2->rotation() + start, 180, 5);
    // 510 frames in all are 10 past a full turn, about -7 degrees plus the small angle already
    // turned at the start. The range from -20 to -1 therefore fits only if the angle begins again
    // near zero with each turn.
    frames(260, 20);  // past the end of the first turn: the second has begun
    const float turning = halo1->rotation();
    EXPECT_LT(turning, -1);
    EXPECT_GT(turning, -20);
    closeBag();
    // 500 frames cover whatever is left of the turn under way. Had another turn begun, the 100
    // frames after it would move the halo by about 72 degrees.
    frames(500, 20);  // the turn under way ends after the hide, and no other starts
    const float stopped = halo1->rotation();
    frames(100, 20);
    EXPECT_FLOAT_EQ(halo1->rotation(), stopped);
    EXPECT_FLOAT_EQ(halo2->rotation(), -stopped);
}

TEST_F(ItemBeiBaoFrameTest, TheTradingPostButtonHidesTheBagAtOnce) {
    openBag();
    ASSERT_TRUE(tap("ItemBeiBaoFrame/btn_jiaoyisuo").ok);
    EXPECT_FALSE(bag()->isVisible()) << "without the shrink-back";
    // The mascot is gone as well, so this quick way out still does the clean-up of an ordinary
    // hide.
    EXPECT_EQ(bag()->player(), nullptr);
    auto* sell = window<GoodSellFrame>("GoodSellFrame");
    EXPECT_TRUE(sell->isVisible());
    sell->hideWnd();
    frames(5, 20);
    EXPECT_FALSE(bag()->isVisible()) << "closing the sell window does not bring the bag back";
}

TEST_F(ItemBeiBaoFrameTest, ShowActionGrowsOutOfTheButtonThatOpenedIt) {
    // The menus are loaded but not shown, so that the buttons the bag grows out of exist and can
    // be found by path.
    for (const char* menu : {"SecondMenuFrame", "BrokenHistroyMenuFrame"}) wm().getWindow(menu)->loadWnd();
    struct Case {
        int index;
        const char* origin;
    };
    for (const Case& k : {Case{1, "SecondMenuFrame/beiBao_btn"}, Case{2, "BrokenHistroyMenuFrame/Beibao_btn"}}) {
        openBag(k.index);
        ASSERT_NE(bag()->frameAction, nullptr);
        EXPECT_EQ(bag()->frameAction->origin(), control(k.origin)) << k.index;
        // Without this check the comparison above would also pass if both sides were null.
        ASSERT_NE(control(k.origin), nullptr);
        ASSERT_TRUE(tap("ItemBeiBaoFrame/return").ok);
        // The return button starts an animation and does not hide the bag directly: it is still
        // visible 5 frames after the tap and gone after 15.
        frames(5, 20);
        EXPECT_TRUE(bag()->isVisible()) << "shrinking back";
        frames(10, 20);
        EXPECT_FALSE(bag()->isVisible());
    }
    expectErrorLine("ItemBeiBaoFrame.SHOW_Action unknown index 3");
    // An unknown index is reported and leaves the bag hidden, as the last row left it.
    bag()->SHOW_Action(3);
    EXPECT_FALSE(bag()->isVisible());
}

TEST_F(ItemBeiBaoFrameTest, Snapshots) {
    openBag();
    tapTab("menu2");
    runIn();
    EXPECT_TRUE(showsTexts(bag()->getRootFrame(), {Localize_cns("BEIBAO_HIMI5"), line(2), "0/100"}));
    EXPECT_TRUE(showsImages(bag()->getRootFrame(), {"guangQuan", "guangQuan_02"})) << "the mascot's halos";
    snapshotIfRequested("ItemBeiBao_empty_mascot");
    closeBag();
    fillStore(itemRefStore::Equip, {{1, 5001}, {2, 5004}, {3, 5003}});
    fillStore(itemRefStore::PetEquip, {{4, 5002}});
    openBag();
    frames(20, 20);
    // The counter reads 3/100 with four items in the stores, so the worn one from PetEquip is
    // listed but not counted. The cap, entry 5003, is the opposite case: it counts, but the weapon
    // sub-tab does not list it.
    EXPECT_TRUE(showsTexts(bag()->getRootFrame(), {"Legend Blade", Localize_cns("ZHUANGBEIING"), "Steel Axe", "Iron Sword",
                                                  "3/100"}));
    EXPECT_TRUE(showsImages(bag()->getRootFrame(), {"item_5002", "item_5004", "item_5001"}));
    snapshotIfRequested("ItemBeiBao_equipment_worn");
}

}  // namespace
}  // namespace rpg::test

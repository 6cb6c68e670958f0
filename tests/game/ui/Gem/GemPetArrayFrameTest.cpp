/*
 * Drives the pet overview and the active stones popup through taps and delivered events, then
 * checks what they draw and which messages they send. The fixture loads a roster of four pets, and
 * its helpers put equipment in the bag or on a pet before the overview is opened with a formation.
 * Pets, items and formation live in shared system singletons, so a test sets that state first and
 * the windows read it when they build or when a button is tapped. Rows are found by pet entry,
 * because their order depends on the formation, quality and level. The popup test needs no
 * overview and hands its pet and levels over directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Gem/GemFixture.h"
#include "game/ui/Gem/GemListFrame.h"
#include "game/ui/Gem/GemPetArrayFrame.h"
#include "game/ui/Common/GemSlots.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

// Four pets for the order: the fox (301, quality 5, level 30), the wanderer (18000, 5, 10), the golem
// (18030, 4, 1) and the sprite (18006, 3, 50).
class GemPetArrayFrameTest : public GemFixture {
protected:
    // Each roster row is uid, entry, a number, the stone cells, quality and level. In the cell
    // table a stone's entry such as 7110 means filled, 1 means open but empty and 0 means locked;
    // a key that is absent means the pet has no such slot. The four rows cover these cases, so a
    // change here shifts the sort order and the cell checks alike.
    void SetUp() override {
        GemFixture::SetUp();
        roster({{501, 301, 250, "{[1100]=7110, [1101]=1, [1102]=0}", 5, 30},
                {502, 18000, 100, "{[1100]=1}", 5, 10},
                {503, 18030, 100, "", 4, 1},
                {504, 18006, 90, "{[1100]=1, [1101]=1, [1102]=0}", 3, 50}});
    }
    GemPetArrayFrame* overview() { return window<GemPetArrayFrame>("GemPetArrayFrame"); }
    // The formation is handed over before the show, since the rows are ordered and marked by it.
    // The five frames of 50 ms then give the window time to settle before a test reads or taps it.
    void open(const PetArray& list) {
        overview()->setArray(list);
        overview()->showWnd();
        frames(5, 50);
    }
    // Gives the entries in the order of the window's last build, not of the current roster. The
    // tab test relies on this: the list stays at its old length until a rebuild.
    std::vector<int64_t> order() {
        std::vector<int64_t> out;
        for (const Value& pet : overview()->shownPets()) out.push_back(pet.get("entry").toInteger());
        return out;
    }
    // The bag's equipment: (id, entry, enhance level); fires ITEM_UPDATE.
    void bag(const std::vector<std::tuple<int64_t, int64_t, int64_t>>& pieces) {
        std::vector<Value> list;
        for (const auto& [id, entry, enhance] : pieces)
            list.push_back(Value::record({{"id", id}, {"entry", entry}, {"count", 1}, {"enhance_level", enhance}}));
        ItemSystem::getInstance()->setStoreItems(itemRefStore::Equip, list);
    }
    // The item id comes from the uid alone (501 gives 9501), so a second call for the same pet
    // uses the same id again. Use it for one worn piece per pet at a time. The record has no
    // enhance level, which the badge check depends on.
    void wear(int32_t uid, const char* field, int64_t entry) {
        const int64_t id = 9000 + uid;
        ItemSystem::getInstance()->getStore(itemRefStore::PetEquip)->put(std::make_shared<Item>(
            Value::record({{"id", id}, {"entry", entry}, {"count", 1}, {"owner_id", uid}}), true));
        // The pet's field points at the item held by the store, so the item has to be put there
        // first; the lookup by id would not find it otherwise.
        PetSystem::getInstance()->getPetInfo(uid).set(field, Value(static_cast<Object*>(ItemSystem::getInstance()->getItemById(id))));
    }
    // Rows count from 1, as in the control names, so 0 means the pet is not on the list and names
    // no row.
    int rowOf(int64_t entry) {
        const auto& pets = overview()->shownPets();
        for (size_t i = 0; i < pets.size(); ++i)
            if (pets[i].get("entry").toInteger() == entry) return static_cast<int>(i) + 1;
        return 0;
    }
    // Joins text and colour so that one comparison covers both, for instance the tip text followed
    // by " lime". A missing control and an empty title both give "", so an expected "" means no
    // mark is seen, not that the control exists.
    std::string mark(int64_t entry, const char* slot) {
        ui::Control* c = in(overview(), GemPetArrayFrame::equipRow(rowOf(entry), std::string(slot) + "_mark"));
        if (!c || c->title().empty()) return "";
        return c->title() + " " + (c->titleColor() ? ui::colorText(*c->titleColor()) : "");
    }
};

TEST_F(GemPetArrayFrameTest, FormationFirstThenQualityDownAndLevelUp) {
    // This formation holds the golem alone. It is what the first two cases must fall back to,
    // while the last two bring a list of their own that takes its place.
    CampaignSystem::getInstance()->updateCampaignArray({18030, 0, 0, 0, 0, 0});
    struct Case {
        const char* what;
        PetArray list;
        std::vector<int64_t> order;
        std::vector<int64_t> marked;
    };
    // Behind the formation come the rest by falling quality, and by rising level where quality is
    // equal. With the golem in front, the wanderer (5, level 10) precedes the fox (5, level 30)
    // and the sprite (3) ends the list, although its level 50 is the highest.
    const Case cases[] = {
        {"six zeros: the campaign formation", {0, 0, 0, 0, 0, 0}, {18030, 18000, 301, 18006}, {18030}},
        {"an empty list: the same", {}, {18030, 18000, 301, 18006}, {18030}},
        {"a quality-3 pet of the formation before quality 5", {18006, 0, 0, 0, 0, 0}, {18006, 18000, 301, 18030}, {18006}},
        {"two pets of a team", {301, 18030}, {301, 18030, 18000, 18006}, {301, 18030}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.list);
        EXPECT_EQ(order(), c.order);
        for (int64_t entry : {301, 18000, 18030, 18006}) {
            // This local hides the fixture's method of the same name, which is why the caption
            // below is reached through GemFixture::in.
            const bool in = std::ranges::count(c.marked, entry) > 0;
            const std::string r = GemPetArrayFrame::equipRow(rowOf(entry));
            EXPECT_EQ(shown(overview(), r + "_gou"), in) << entry;
            EXPECT_EQ(GemFixture::in(overview(), r + "_caption")->title(), Localize_cns(in ? "GEN_TIPS33" : "GEN_TIPS34"));
        }
        // Hidden between cases, so that the next list is taken up by a fresh show and not by a
        // window already on screen.
        overview()->hideWnd();
    }
}

TEST_F(GemPetArrayFrameTest, TheBestPickMarksAndWearAllSendsItsIds) {
    // The fox (level 30): no weapon, a 1-star cap worn; the bag: weapons of 1 and 2 stars within its
    // level and a 3-star one enhanced to 50; a 3-star cap.
    wear(501, "cap_item", 5003);
    // The enhance level is measured against the pet's level 30, and equal is still allowed: piece
    // 14 at 30 can be worn, piece 13 at 50 cannot. That leaves 11 and 12 for the weapon, where 12
    // wins with two stars against one.
    bag({{11, 5001, 3}, {12, 5004, 5}, {13, 5002, 50}, {14, 5101, 30}});
    open({301});
    // Three outcomes side by side: an empty cell with a candidate gets the lime text, a worn piece
    // with a better one in the bag gets the orange text, and a cell for which the bag has nothing
    // gets none.
    EXPECT_EQ(mark(301, "equip_wuQi"), Localize_cns("PET_EQUIPMENT_TIPS2") + " lime");
    EXPECT_EQ(mark(301, "equip_touKui"), Localize_cns("PET_EQUIPMENT_TIPS4") + " orange");
    EXPECT_EQ(mark(301, "equip_yiFu"), "");
    ui::Control* capLevel = in(overview(), GemPetArrayFrame::equipRow(rowOf(301), "equip_touKui_badge"));
    ASSERT_NE(capLevel, nullptr);
    EXPECT_TRUE(capLevel->isVisible());
    EXPECT_EQ(capLevel->title(), "1") << "a worn piece without an enhance level stands at 1";
    // No weapon is worn, so its cell has no level to show, even though a candidate lies in the
    // bag.
    EXPECT_FALSE(in(overview(), GemPetArrayFrame::equipRow(rowOf(301), "equip_wuQi_badge"))->isVisible());
    snapshotIfRequested("GemPetArrayFrame_equip");
    ASSERT_TRUE(tap("GemPetArrayFrame/" + GemPetArrayFrame::equipRow(rowOf(301), "auto_use_btn")));
    ASSERT_EQ(sentCount(opCodes::C2G_EQUIP_ALL_EQUIPS_ON), 1);
    const Value sent = lastSent(opCodes::C2G_EQUIP_ALL_EQUIPS_ON);
    EXPECT_EQ(sent.get("petUID").toInteger(), 501);
    std::vector<int64_t> ids;
    // The sent list is a table counted from 1, hence the loop from 1 up to and including its
    // length.
    for (size_t i = 1; i <= sent.get("equipList").len(); ++i) ids.push_back(sent.get("equipList").get(static_cast<int64_t>(i)).toInteger());
    // Sorted because the order in which the cells were gathered does not matter here, just which
    // ids were sent.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<int64_t>{12, 14})) << "the 2-star weapon, never the one enhanced above the pet";
    // The golem (level 1) can take nothing: wear-all sends nothing.
    ASSERT_TRUE(tap("GemPetArrayFrame/" + GemPetArrayFrame::equipRow(rowOf(18030), "auto_use_btn")));
    // The lowest enhance level in the bag is 3, above the golem's 1, so there is no candidate. The
    // count therefore stays at the 1 left by the fox's message.
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_ALL_EQUIPS_ON), 1);
}

// A pick and a mark are separate things. With equal stars the bag's piece 20 is still returned as
// the pick, but its mark is 0; when the one-star 5003 is worn and 5101 has three stars, the mark
// becomes kBetter.
TEST_F(GemPetArrayFrameTest, EqualStarsGiveNoMarkAndMoreStarsMarkFour) {
    struct Case {
        int64_t worn, bagged;
        const char* mark;
    };
    for (const Case& c : {Case{5101, 5101, nullptr}, Case{5003, 5101, "PET_EQUIPMENT_TIPS4"}}) {
        wear(501, "cap_item", c.worn);
        bag({{20, c.bagged, 1}});
        // Asks for the picks directly, without showing the window, so the result rests on the worn
        // piece and the bag set just above.
        const auto picks = overview()->checkEquipment(PetSystem::getInstance()->getPetInfo(501));
        ASSERT_TRUE(picks.contains("equip_touKui"));
        EXPECT_EQ(picks.at("equip_touKui").mark, c.mark ? GemPetArrayFrame::kBetter : 0);
        EXPECT_EQ(picks.at("equip_touKui").id, 20);
    }
}

TEST_F(GemPetArrayFrameTest, TakeOffAllSendsNothingForABarePet) {
    open({301});
    ASSERT_TRUE(tap("GemPetArrayFrame/" + GemPetArrayFrame::equipRow(rowOf(301), "auto_no_btn")));
    EXPECT_EQ(sentCount(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF), 0);
    // Put on while the window is open and without a rebuild: the same button now sends, so it
    // looks at the pet's equipment at the time of the tap.
    wear(501, "shoe_item", 5003);
    ASSERT_TRUE(tap("GemPetArrayFrame/" + GemPetArrayFrame::equipRow(rowOf(301), "auto_no_btn")));
    ASSERT_EQ(sentCount(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_EQUIP_ALL_EQUIPS_OFF).get("petUID").toInteger(), 501);
}

TEST_F(GemPetArrayFrameTest, StoneCellsStandCentredAndLockedOnesNameTheirLevel) {
    open({301});
    ASSERT_TRUE(tap("GemPetArrayFrame/gem"));
    EXPECT_EQ(overview()->curShow(), GemPetArrayFrame::kGemTab);
    EXPECT_FALSE(in(overview(), "equip_scroll")->isVisible());
    snapshotIfRequested("GemPetArrayFrame_gem");
    const std::string r = GemPetArrayFrame::gemRow(rowOf(18006));
    // A cell takes 105 points and the row of cells is centred in 435 points that begin at 123. For
    // three cells that gives (435 - 315) / 2 + 123 = 183, so they stand at 183, 288 and 393.
    // Another number of slots would move the first cell as well.
    const float first = (435 - 105 * 3) / 2.f + 123;
    for (int j = 1; j <= 3; ++j)
        EXPECT_FLOAT_EQ(in(overview(), r + "_cell" + std::to_string(j) + "_frame")->pos().x, first + 105 * (j - 1)) << j;
    EXPECT_FALSE(shown(overview(), r + "_cell4_frame"));
    EXPECT_TRUE(shown(overview(), r + "_cell3_suo"));
    EXPECT_EQ(rich(overview(), r + "_cell3_lock"), format(Localize_cns("GEN_TIPS29"), 3)) << "its third linkage level names purple";
    const std::string fox = GemPetArrayFrame::gemRow(rowOf(301));
    EXPECT_EQ(rich(overview(), fox + "_cell3_lock"), format(Localize_cns("GEN_TIPS29"), 3));
    // The fox's first cell holds entry 7110, so its picture must be the one the shared slot lookup
    // gives for that entry.
    EXPECT_EQ(in(overview(), fox + "_cell1_icon")->image(), gem_slots::lookOf(7110).icon);
    EXPECT_FALSE(shown(overview(), GemPetArrayFrame::gemRow(rowOf(18030), "cell1_frame"))) << "no slot, no cell";
    // One row per pet, 205 points below the one before.
    const ui::Rect row1 = in(overview(), GemPetArrayFrame::gemRow(1))->screenRect();
    const ui::Rect row2 = in(overview(), GemPetArrayFrame::gemRow(2))->screenRect();
    EXPECT_FLOAT_EQ(row2.left, row1.left);
    EXPECT_FLOAT_EQ(row2.top - row1.top, 205);
    // The stone tip opens the bag's stone of that entry.
    ASSERT_TRUE(tap("GemPetArrayFrame/" + fox + "_cell1_icon"));
    // The id 1 is that of the item in the bag, not the stone's entry 7110.
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getId(), 1);
}

TEST_F(GemPetArrayFrameTest, TabsRebuildOnlyOnAChangeOrAnEventAndEachShowStartsOnEquipment) {
    open({301});
    ASSERT_TRUE(tap("GemPetArrayFrame/gem"));
    const size_t before = order().size();
    // The roster shrinks from four pets to one while the stone tab is open. The length of the
    // shown list thus tells whether a rebuild has happened: 4 before it, 1 after.
    roster({{501, 301, 250, "{[1100]=1}", 5, 30}});
    EXPECT_EQ(order().size(), before) << "the roster's list event is not the pet update";
    ASSERT_TRUE(tap("GemPetArrayFrame/gem"));
    EXPECT_EQ(order().size(), before) << "the tab on screen asked again: nothing rebuilt";
    deliver(EventDefine::PET_UPDATE, Value::record({{"petId", 501}}));
    EXPECT_EQ(order().size(), 1u) << "a pet update rebuilds the tab on screen";
    EXPECT_EQ(overview()->curShow(), GemPetArrayFrame::kGemTab);
    overview()->hideWnd();
    // Hiding resets the current tab to 0, which is neither tab. The next show can then switch to
    // equipment as a real change, where asking for the tab already on screen builds nothing.
    EXPECT_EQ(overview()->curShow(), 0);
    overview()->showWnd();
    EXPECT_TRUE(overview()->getRootFrame()->isModal()) << "the windows beneath take no taps";
    EXPECT_EQ(overview()->curShow(), GemPetArrayFrame::kEquipTab);
    EXPECT_TRUE(in(overview(), "equip_scroll")->isVisible());
}

TEST_F(GemPetArrayFrameTest, TheStoneButtonOpensActivationForThatPetAndAPieceOpensTheEquipmentList) {
    open({301});
    ASSERT_TRUE(tap("GemPetArrayFrame/" + GemPetArrayFrame::equipRow(rowOf(18000), "equip_yiFu_icon")));
    frames(10, 50);
    auto* change = window<ChangeEquipmentFrame>("ChangeEquipmentFrame");
    EXPECT_TRUE(change->isVisible());
    EXPECT_TRUE(overview()->isVisible()) << "the overview stays beneath";
    ASSERT_TRUE(tap("ChangeEquipmentFrame/close_btn"));
    frames(10, 50);
    ASSERT_TRUE(tap("GemPetArrayFrame/gem"));
    // The golem has no stone slot at all, yet its button must still open the stone window with
    // this very pet selected.
    ASSERT_TRUE(tap("GemPetArrayFrame/" + GemPetArrayFrame::gemRow(rowOf(18030), "checkGem_btn")));
    frames(20, 50);
    EXPECT_TRUE(gems()->isVisible());
    EXPECT_EQ(gems()->selectedEntry(), 18030);
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, false);
    // The event carries no pet id here, unlike in the tab test, and the rows must still end up
    // with the button disabled once the function is shut.
    deliver(EventDefine::PET_UPDATE);
    EXPECT_FALSE(in(overview(), GemPetArrayFrame::gemRow(1, "checkGem_btn"))->isEnabled());
}

// ---- the active stones popup

TEST_F(GemPetArrayFrameTest, ThePopupKeepsTheCellsPlacesAndShowsTheLevelGivenForTheColour) {
    auto* popup = window<GemListFrame>("GemListFrame");
    Value levels = Value::table();
    // The levels use the same keys as the pet's cells. Key 1101 gets a level on purpose although
    // that cell is open and empty: the 4 must not appear anywhere.
    levels.set(1100, 7);
    levels.set(1101, 4);
    popup->showMagicStone(PetSystem::getInstance()->getPetInfo(501), levels);
    frames(6, 50);
    EXPECT_TRUE(shown(popup, GemListFrame::cellPart(1, "Bg")));
    EXPECT_EQ(in(popup, GemListFrame::cellPart(1, "Level"))->title(), "Lv 7") << "the green level, not the stone's own";
    EXPECT_FALSE(shown(popup, GemListFrame::cellPart(2, "Bg"))) << "open: keeps its place, shows nothing";
    EXPECT_EQ(in(popup, GemListFrame::cellPart(2, "Level"))->title(), "");
    EXPECT_FALSE(shown(popup, GemListFrame::cellPart(4, "Icon"))) << "no slot";
    // The second cell's background is hidden, but its frame still stands 130 points further on, so
    // later cells do not slide into the gap.
    EXPECT_FLOAT_EQ(in(popup, GemListFrame::cellPart(2, "Frame"))->pos().x - in(popup, GemListFrame::cellPart(1, "Frame"))->pos().x, 130);
    // Centred on the screen, with its row of cells inside it.
    const ui::Rect box = popup->getRootFrame()->screenRect();
    EXPECT_FLOAT_EQ((box.left + box.right) / 2, 320);
    EXPECT_FLOAT_EQ((box.top + box.bottom) / 2, 480);
    // All four places are measured, the hidden ones too, because a hidden cell keeps its rectangle
    // and must also fit inside the box.
    for (int i = 1; i <= 4; ++i) {
        const ui::Rect cell = in(popup, GemListFrame::cellPart(i, "Bg"))->screenRect();
        EXPECT_TRUE(cell.left >= box.left && cell.right <= box.right) << i;
    }
    snapshotIfRequested("GemListFrame");
    ASSERT_TRUE(tap("GemListFrame/" + GemListFrame::cellPart(1, "Icon")));
    ASSERT_NE(ItemSystem::getInstance()->shownItem(), nullptr);
    // The level handed to the popup travels on to the item tip, so tip and cell agree on 7.
    EXPECT_EQ(ItemSystem::getInstance()->shownItem()->getProperty("stone_level").toInteger(), 7);
    window("ItemHintFrame")->hideWnd();
    ASSERT_TRUE(tap("GemListFrame/return"));
    frames(6, 50);
    EXPECT_FALSE(popup->isVisible());
    // A tap on the screen outside the popup closes it too.
    popup->showMagicStone(PetSystem::getInstance()->getPetInfo(501), levels);
    frames(6, 50);
    // Tapped by screen position, not by control name, because the point belongs to no part of the
    // popup.
    ui::UiSystem::get().tap(10, 10);
    frames(6, 50);
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
}  // namespace rpg::test

/*
 * Checks how a fairy's four equipment slots are filled and what they earn: a picker lists the
 * pieces for one slot and sends the wear or take-off request, and the resonance window lights the
 * bonus tiers reached by the worn set. Both windows draw on the fairy record and the item store,
 * so a test first creates the pieces, then sends the record naming them, and opens a window last.
 * A tap only sends a request. The tests play the answer by changing the pieces and sending the
 * record again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/ui/Fairy/FairyEquipFrame.h"
#include "game/ui/Fairy/FairyEquipResonanceFrame.h"
#include "game/ui/Fairy/FairyFixture.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

class FairyEquipSlotsTest : public FairyFixture {
protected:
    FairyEquipFrame* picker() { return window<FairyEquipFrame>("FairyEquipFrame"); }
    FairyEquipResonanceFrame* resonance() { return window<FairyEquipResonanceFrame>("FairyEquipResonanceFrame"); }
    // The slot type and the fairy are set before the show, since the list is built for them;
    // slide() then lets the opening movement finish.
    void openPicker(int type) {
        picker()->setEquipTypeAndFairyEntryId(type, Value(kFairyEntry), Value(kFairyId));
        picker()->showWnd();
        slide();
    }
    // The row's name occurs twice, as the container and as the prefix of its parts: row(2, "wear")
    // ends in equipList_item2/equipList_item2wear.
    static std::string row(int k, const char* part) {
        const std::string r = "equipList_item" + std::to_string(k);
        return "FairyEquipFrame/equipList/" + r + "/" + r + part;
    }
    // Gives null when the row does not exist, because a dynamic_cast of null stays null.
    ui::CheckBox* wear(int k) { return dynamic_cast<ui::CheckBox*>(control(row(k, "wear"))); }
    // Tiers beyond the sample's (2, 4, 6), so that levels up to 20 tell them apart.
    void moreTiers() {
        // The Value refers to the table's own record, so these sets change the config that the
        // window reads. Effects are totals per tier, not steps: tier 15 names 1200 hp in all,
        // against 800 at tier 10.
        Value tiers = GetDataTable("FairyEquipResonateConfig").get(3);
        tiers.set(10, Value::record({{"resonateIndex", 10}, {"effect", Value::list({Value::list({"attack", 150}), Value::list({"hp", 800})})}}));
        tiers.set(15, Value::record({{"resonateIndex", 15}, {"effect", Value::list({Value::list({"hp", 1200})})}}));
    }
    // Four worn pieces at these levels (0: none), and a fairy wearing the first `worn` of them.
    void wearing(const std::vector<int>& levels, size_t worn = 4) {
        FairyInfoBody f = sampleFairy();
        // The slot order matches entries 9001 to 9004, so index k picks the slot, the entry and
        // the id 41 + k together.
        int32_t* slots[] = {&f.wuQi, &f.yiFu, &f.touKui, &f.xieZi};
        // Levels beyond worn are not read: their pieces are not created and their slots are not
        // set here.
        for (size_t k = 0; k < worn; ++k) {
            fairyPiece(41 + static_cast<int>(k), 9001 + static_cast<int>(k), levels[k], 2, true);
            *slots[k] = 41 + static_cast<int32_t>(k);
        }
        // Sent after the pieces, so that the ids in the record can already be found in the store.
        sendFairy(f);
    }
    std::vector<int> litTiers() {
        std::vector<int> lit;
        // Walking the tiers upwards gives an ascending result, whatever the order of the text.
        // rfind with position 0 tests whether a line starts with the tier's caption.
        for (int tier : {2, 4, 6, 10, 15})
            for (const auto& [line, mark] : richRows("FairyEquipResonanceFrame/resonanceText"))
                if (line.rfind(format(Localize_cns("RESONANCE_ITEM"), tier), 0) == 0 && mark) lit.push_back(tier);
        return lit;
    }
    // An empty string means no line for the tier, so a search in it fails and the test reports it.
    std::string tierLine(int tier) {
        for (const auto& [line, mark] : richRows("FairyEquipResonanceFrame/resonanceText"))
            if (line.rfind(format(Localize_cns("RESONANCE_ITEM"), tier), 0) == 0) return line;
        return "";
    }
};

TEST_F(FairyEquipSlotsTest, ThePickerListsTheBagAndTheWornPieceByEntryThenIdWithTheWornRowPressed) {
    // A second weapon entry is needed to tell sorting by entry from sorting by id.
    GetDataTable("ItemConfig").set(9011, Value::record({{"name", "Fairy Staff"}, {"type", opItemType::ITEM_TYPE_FAIRY_WEAPON},
                                                        {"quality", 103}, {"Icon", "9011"}, {"ItemEntry", 9011}}));
    fairyPiece(41, 9001, 0, 2, true);
    fairyPiece(60, 9001, 4);
    fairyPiece(45, 9011, 1);            // a later entry with a smaller id
    fairyPiece(50, 9001, 2);
    fairyPiece(55, 9002, 2);            // another slot's piece
    fairyPiece(44, 9001, 5, 2, true);   // worn by another fairy
    FairyInfoBody f = sampleFairy(), other = sampleFairy();
    f.wuQi = 41;
    other.id = 2, other.entryId = 18102, other.wuQi = 44;
    sendFairies({f, other});
    openPicker(opItemType::ITEM_TYPE_FAIRY_WEAPON);
    snapshotIfRequested("Fairy_FairyEquipFrame");
    std::vector<int64_t> ids;
    for (Item* piece : FairyEquipFrame::piecesOf(opItemType::ITEM_TYPE_FAIRY_WEAPON, Value(kFairyId))) ids.push_back(piece->getId());
    // Entry comes before id: 41, 50 and 60 share 9001, and 45 follows because its entry is 9011.
    // Piece 44 is missing as another fairy wears it, 55 because it belongs to another slot.
    EXPECT_EQ(ids, (std::vector<int64_t>{41, 50, 60, 45}));
    EXPECT_EQ(text(row(1, "level")), Localize_cns("Strengthen_Level") + ":1") << "no level counts 1";
    EXPECT_EQ(text(row(3, "level")), Localize_cns("Strengthen_Level") + ":4");
    const struct {
        int row;
        bool pressed;
    } rows[] = {{1, true}, {2, false}, {3, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_TRUE(wear(r.row));
        EXPECT_EQ(wear(r.row)->isChecked(), r.pressed);
        EXPECT_EQ(text(row(r.row, "wear")), Localize_cns(r.pressed ? "XIE_XIA" : "ZHUANG_BEI"));
        EXPECT_EQ(wear(r.row)->image(), r.pressed ? "anNiu13_pressed" : "anNiu13_default");
    }
    EXPECT_EQ(text(row(4, "name")), "Fairy Staff");
    EXPECT_EQ(control(row(4, "name"))->titleColor(), ui::colorByName("orange")) << "by the template's quality";
    EXPECT_EQ(control(row(1, "name"))->titleColor(), ui::colorByName("cyan"));
    // Four pieces, four rows: neither left-out piece leaves an empty row behind.
    EXPECT_FALSE(control(row(5, "wear")));
}

TEST_F(FairyEquipSlotsTest, TheWearButtonPutsOnOrTakesOffAndTheListFollowsTheAnswer) {
    fairyPiece(41, 9001, 2, 2, true);
    fairyPiece(50, 9001, 3);
    FairyInfoBody f = sampleFairy();
    f.wuQi = 41;
    sendFairy(f);
    openPicker(opItemType::ITEM_TYPE_FAIRY_WEAPON);
    // The slot is already taken by 41, yet putting on 50 needs just the one request, with no
    // take-off before it.
    ASSERT_TRUE(tap(row(2, "wear")).ok);
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_ON_EQUIP), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_ON_EQUIP).get("equipId").toInteger(), 50);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_ON_EQUIP).get("fairyEntryId").toInteger(), kFairyEntry);
    EXPECT_EQ(text(row(2, "wear")), Localize_cns("ZHUANG_BEI")) << "the caption waits for the refresh";
    ASSERT_TRUE(tap(row(1, "wear")).ok);
    ASSERT_EQ(sentCount(opCodes::C2G_FAIRY_OFF_EQUIP), 1);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_OFF_EQUIP).get("equipId").toInteger(), 41);

    // Plays the server's answer: the two pieces swap their worn state, then the record names 50.
    // The rows keep their places, since the order goes by entry and id, and only the pressed state
    // moves.
    fairyPiece(41, 9001, 2);
    fairyPiece(50, 9001, 3, 2, true);
    f.wuQi = 50;
    sendFairy(f);
    EXPECT_FALSE(wear(1)->isChecked());
    EXPECT_TRUE(wear(2)->isChecked());
    EXPECT_EQ(picker()->currentEquipItem.isNil(), false);
}

TEST_F(FairyEquipSlotsTest, APickerWithoutItsFairyStaysEmptyWithItsLine) {
    fairyPiece(50, 9001, 3);
    // No record is sent in this test, so the picker cannot find its fairy although a fitting piece
    // lies in the bag.
    expectErrorLine("FairyEquipFrame.refreshFrame fairyId is not Exsit");
    openPicker(opItemType::ITEM_TYPE_FAIRY_WEAPON);
    EXPECT_FALSE(control(row(1, "wear")));
}

TEST_F(FairyEquipSlotsTest, ResonanceLightsTheTiersEveryWornPieceReaches) {
    moreTiers();
    struct Case {
        // The lowest worn level decides. With 10, 12, 15 and 20 it is 10, which lights 2, 4, 6 and
        // 10; with 4, 5, 8 and 30 the 30 does not make up for the 4. An empty slot or a piece of
        // level 0 lights nothing, however high the others are.
        std::vector<int> levels;
        size_t worn;
        std::vector<int> lit;
    } cases[] = {
        {{20, 20, 20, 20}, 3, {}},
        {{20, 20, 0, 20}, 4, {}},
        {{10, 12, 15, 20}, 4, {2, 4, 6, 10}},
        {{4, 5, 8, 30}, 4, {2, 4}},
    };
    for (const Case& c : cases) {
        // Makes a distinct number for each case, such as 2000 for the second and 408 for the last.
        SCOPED_TRACE(c.levels[0] * 100 + c.levels[2]);
        wearing(c.levels, c.worn);
        resonance()->showWithFairyId(Value(kFairyId));
        slide();
        EXPECT_EQ(litTiers(), c.lit);
        resonance()->onCloseFrame();
    }
}

TEST_F(FairyEquipSlotsTest, ResonanceShowsIncrementsOverTheTierBelowAndKeepsTheTable) {
    moreTiers();
    wearing({10, 12, 15, 20});
    // Opened twice because the increments are worked out from totals: if the first opening wrote
    // its differences into the table, the second would subtract from those.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        resonance()->showWithFairyId(Value(kFairyId));
        slide();
        const std::string attack = ItemSystem::getInstance()->getName(abilityNameToIndex("attack"));
        const std::string hp = ItemSystem::getInstance()->getName(abilityNameToIndex("hp"));
        EXPECT_NE(tierLine(2).find(attack + "+20"), std::string::npos) << "no tier below: its own value";
        // Tier 10 holds 150 attack in total; +60 is what it adds to the 90 of tier 6.
        EXPECT_NE(tierLine(10).find(attack + "+60"), std::string::npos) << tierLine(10);
        EXPECT_NE(tierLine(10).find(hp + "+300"), std::string::npos);
        // 1200 - 800 = 400, measured against tier 10 and not against the first tier.
        EXPECT_NE(tierLine(15).find(hp + "+400"), std::string::npos) << tierLine(15);
        if (opening == 0) snapshotIfRequested("Fairy_FairyEquipResonanceFrame");
        // The second opening is left open for the tap on return below.
        if (opening == 0) resonance()->onCloseFrame();
    }
    ASSERT_TRUE(tap("FairyEquipResonanceFrame/return").ok);
    slide();
    EXPECT_FALSE(resonance()->isVisible()) << "the slide-out ends in a hide";
    // The table still holds the total of 150, not the displayed 60.
    EXPECT_EQ(GetDataTable("FairyEquipResonateConfig").get(3).get(10).get("effect").get(1).get(2).toInteger(), 150);
}

TEST_F(FairyEquipSlotsTest, AnEmptySlotOpensThePickerAndAPiecePutOnLightsTheTiers) {
    wearing({5, 5, 5, 0}, 3);
    fairyPiece(60, 9004, 7);
    resonance()->showWithFairyId(Value(kFairyId));
    slide();
    EXPECT_EQ(text("FairyEquipResonanceFrame/equip_xieZi_tips_test"), Localize_cns("PET_EQUIPMENT_TIPS1"));
    EXPECT_FALSE(visible("FairyEquipResonanceFrame/equip_xieZi_tips"));
    // Three pieces at level 5 would reach tiers 2 and 4, but the empty fourth slot keeps them
    // dark.
    EXPECT_TRUE(litTiers().empty());
    ASSERT_TRUE(tap("FairyEquipResonanceFrame/equip_xieZi_icon").ok);
    slide();
    ASSERT_TRUE(picker()->isVisible());
    EXPECT_TRUE(resonance()->isVisible()) << "it stays beneath as the picker's parent";
    EXPECT_EQ(picker()->equipType, opItemType::ITEM_TYPE_FAIRY_SHOE);
    ASSERT_TRUE(tap(row(1, "wear")).ok);
    EXPECT_EQ(lastSent(opCodes::C2G_FAIRY_ON_EQUIP).get("equipId").toInteger(), 60);

    fairyPiece(60, 9004, 7, 2, true);
    FairyInfoBody f = sampleFairy();
    f.wuQi = 41, f.yiFu = 42, f.touKui = 43, f.xieZi = 60;
    sendFairy(f);
    // The lowest of 5, 5, 5 and 7 is 5, so tier 6 stays dark. The window refreshes from the new
    // record while it lies beneath the picker.
    EXPECT_EQ(litTiers(), (std::vector<int>{2, 4}));
    EXPECT_EQ(text("FairyEquipResonanceFrame/equip_xieZi_strengthenLevel"), "7");
    ASSERT_TRUE(tap("FairyEquipFrame/return").ok);
    slide();
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_TRUE(resonance()->isVisible());
}

// A show for a fairy without a record keeps the last picture and holds no record: a slot tap opens
// no picker for the fairy shown before.
TEST_F(FairyEquipSlotsTest, AShowWithoutARecordLeavesTheSlotTapsIdle) {
    wearing({5, 5, 5, 0}, 3);
    resonance()->showWithFairyId(Value(kFairyId));
    slide();
    resonance()->onCloseFrame();
    // This id has no record; the earlier showing supplies the stale picture that the checks below
    // rely on.
    resonance()->showWithFairyId(Value(kFairyId + 999));
    slide();
    EXPECT_EQ(text("FairyEquipResonanceFrame/equip_xieZi_tips_test"), Localize_cns("PET_EQUIPMENT_TIPS1"))
        << "the window keeps what it showed";
    EXPECT_TRUE(resonance()->fairyInfo.isNil());
    // The icon still takes the tap; the picker stays shut because the window no longer holds a
    // fairy.
    ASSERT_TRUE(tap("FairyEquipResonanceFrame/equip_xieZi_icon").ok);
    slide();
    EXPECT_FALSE(picker()->isVisible());
}

}  // namespace
}  // namespace rpg::test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "game/ui/Pet/PetEquipTest.h"
#include "game/ui/Pet/PetEquipText.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using pet_equip_text::attributeName;

// The resonance window over the pet screen, for the knight's four slots.
class EquipResonanceFrameTest : public PetEquipTest {
protected:
    EquipResonanceFrame* resonance() { return window<EquipResonanceFrame>("EquipResonanceFrame"); }
    void show() {
        open();
        resonance()->showWithPetInfo(pet(kKnightId));
        frames(5, 60);
    }
    std::string text() { return resonance()->elem<ui::RichDisplayer>("resonanceText")->markup(); }
    // The four slots worn with pieces of the given entries (weapon, cloth, cap, shoes), each with the
    // given extra properties.
    void wearFour(std::vector<int64_t> entries, std::vector<std::pair<std::string, Value>> props = {}) {
        const char* fields[] = {"weapon_item", "cloth_item", "cap_item", "shoe_item"};
        for (size_t k = 0; k < 4; ++k)
            if (entries[k]) wear(kKnightId, fields[k], piece(200 + static_cast<int64_t>(k), entries[k], props));
    }
    static std::string lit(const std::string& line, const std::string& effect) {
        return "#lime" + line + effect + "#rf#MU_BIAO_WAN_CHENG";
    }
    static std::string unlit(const std::string& line, const std::string& effect) {
        return "#navajowhite" + line + effect + "#rf";
    }
    static std::string enhanceLine(int tier) { return format(Localize_cns("RESONANCE_ITEM"), tier); }
    static std::string starLine(const char* colour) { return format(Localize_cns("RESONANCE_WHEN_DRESS"), Localize_cns(colour)); }
    static std::string gradeLine(int tier) {
        return format(Localize_cns("EQUIP_GRADE_RESONANCE_TYPE"), Localize_cns("GRADE_" + std::to_string(tier)));
    }
};

// Enhance 5 on four pieces of star 2: every enhance tier lit with its increase (10, 30, 60 read
// +10, +20, +30; the hp of tier 3 has no lower row), star tier 2 alone, no grade tier; the table
// keeps its totals for every later reader.
TEST_F(EquipResonanceFrameTest, TiersShowTheirIncreasesAndTheReachedOnesLight) {
    wearFour({5004, 5201, 5301, 5302}, {{"enhance_level", 5}});
    show();
    const std::string atk = attributeName("attack"), sep = Localize_cns("DUNHAO");
    const std::string t = EquipResonanceFrame::resonanceText(pet(kKnightId));
    EXPECT_NE(resonance()->elem<ui::RichDisplayer>("resonanceText")->plainText().find(enhanceLine(3)), std::string::npos);
    EXPECT_NE(t.find("#yellow_33" + Localize_cns("EQUIP_STRENGTHEN_RESONANCE") + "#rf"), std::string::npos);
    EXPECT_NE(t.find(lit(enhanceLine(1), atk + "+10")), std::string::npos) << t;
    EXPECT_NE(t.find(lit(enhanceLine(3), atk + "+20" + sep + attributeName("hp") + "+100")), std::string::npos) << t;
    EXPECT_NE(t.find(lit(enhanceLine(5), atk + "+30")), std::string::npos) << t;
    EXPECT_NE(t.find(unlit(starLine("COLOR_PURPLE"), atk + "+30")), std::string::npos) << t;
    EXPECT_NE(t.find(lit(starLine("COLOR_GOLD"), atk + "+60")), std::string::npos) << t;
    EXPECT_NE(t.find(unlit(starLine("COLOR_MULTICOLOR"), atk + "+90")), std::string::npos) << t;
    EXPECT_NE(t.find(unlit(starLine("COLOR_PURPLE"), atk + "+120")), std::string::npos) << "tier 4 is purple";
    EXPECT_NE(t.find(unlit(gradeLine(2), attributeName("defense") + "+30")), std::string::npos) << t;
    snapshotIfRequested("EquipResonanceFrame_tiers");

    const std::string shown = text();
    deliver(EventDefine::PET_UPDATE);
    EXPECT_EQ(text(), shown) << "a redraw shows the same figures";
    wearFour({5004, 5201, 5301, 5302}, {{"enhance_level", 1}});
    deliver(EventDefine::PET_UPDATE);
    EXPECT_NE(text(), shown) << "the pet's new pieces are heard while shown";
    EXPECT_EQ(GetDataRow("EquipResonateEffectConfig", 3).get(3).get("effect").get(1).get(2).toInteger(), 30);
    EXPECT_EQ(GetDataRow("EquipResonateEffectConfig", 3).get(5).get("effect").get(1).get(2).toInteger(), 60);
}

// No tier with a slot empty; the star tier needs all four alike; the grade tiers need four precious
// promoted pieces of a grade not 0.
TEST_F(EquipResonanceFrameTest, WhatEachListAsksOfTheFourPieces) {
    struct Case {
        const char* what;
        std::vector<int64_t> entries;
        std::vector<std::pair<std::string, Value>> props;
        std::vector<std::string> litLines;
    };
    const Value promoted = Value::list({2});  // promoted, the grade given by promote_grade
    const std::vector<Case> cases = {
        {"a slot empty", {5004, 5201, 0, 5302}, {{"enhance_level", 5}}, {}},
        {"stars 2, 2, 2 and 3", {5004, 5201, 5301, 5303}, {}, {enhanceLine(1)}},
        {"four precious of grade 2", {5002, 5303, 5101, 5103},
         {{"finalPromote", promoted}, {"promote_grade", 2}}, {enhanceLine(1), starLine("COLOR_MULTICOLOR"), gradeLine(1), gradeLine(2)}},
        {"precious but of grade 0", {5002, 5303, 5101, 5103}, {{"finalPromote", promoted}, {"promote_grade", 0}},
         {enhanceLine(1), starLine("COLOR_MULTICOLOR")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* f : {"weapon_item", "cloth_item", "cap_item", "shoe_item"}) pet(kKnightId).set(f, Value());
        wearFour(c.entries, c.props);
        const std::string t = EquipResonanceFrame::resonanceText(pet(kKnightId));
        std::vector<std::string> litLines;
        for (size_t at = t.find("#lime"); at != std::string::npos; at = t.find("#lime", at + 1)) {
            const std::string rest = t.substr(at + 5);
            for (const std::string& line : {enhanceLine(1), enhanceLine(3), enhanceLine(5), starLine("COLOR_PURPLE"),
                                            starLine("COLOR_GOLD"), starLine("COLOR_MULTICOLOR"), gradeLine(1), gradeLine(2)})
                if (rest.rfind(line, 0) == 0) litLines.push_back(line);
        }
        EXPECT_EQ(litLines, c.litLines);
    }
}

// A slot's tap: with nothing to wear there the guide on the slot, hiding both windows; with a piece
// in the bag the equipment list over this window, which stays shown beneath it.
TEST_F(EquipResonanceFrameTest, ASlotOpensTheListOrTheGuide) {
    bag({piece(7, 5003)});
    show();
    EXPECT_EQ(resonance()->mElemList["equip_wuQi_tips"]->title(), Localize_cns("PET_EQUIPMENT_TIPS1"));
    EXPECT_FALSE(resonance()->mElemList["equip_wuQi_level"]->isVisible());
    ASSERT_TRUE(tap("EquipResonanceFrame/equip_wuQi_icon").ok);
    auto* guide = window<FunTipsFrame>("FunTipsFrame");
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->getEvent(), "equipment");
    EXPECT_EQ(guide->getEqType(), "wuQi");
    EXPECT_EQ(guide->getLevelCallers(),
              (std::vector<std::string>{"SubordinateInfoFrame", "EquipResonanceFrame"}));
    EXPECT_FALSE(window("ChangeEquipmentFrame")->isVisible());
    guide->hideWnd();
    frames(5, 60);

    resonance()->showWithPetInfo(pet(kKnightId));
    frames(5, 60);
    ASSERT_TRUE(tap("EquipResonanceFrame/equip_touKui_icon").ok);
    auto* change = window<ChangeEquipmentFrame>("ChangeEquipmentFrame");
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(change->equipType, opItemType::ITEM_TYPE_CAP);
    EXPECT_EQ(change->getRelateParent(), resonance());
    EXPECT_TRUE(resonance()->isVisible());
    EXPECT_FALSE(PetSystem::getInstance()->isNeedToChangePet());
}

// The return slides the window out over 200 ms and leaves the pet screen beneath.
TEST_F(EquipResonanceFrameTest, TheReturnSlidesOutToThePetScreen) {
    show();
    ASSERT_TRUE(tap("EquipResonanceFrame/return").ok);
    EXPECT_TRUE(resonance()->isVisible()) << "while it slides";
    frames(5, 60);
    EXPECT_FALSE(resonance()->isVisible());
    EXPECT_TRUE(screen()->isVisible());
}

}  // namespace
}  // namespace rpg::test

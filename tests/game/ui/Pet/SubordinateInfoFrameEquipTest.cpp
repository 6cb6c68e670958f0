#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Gem/GemInlayFrame.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "game/ui/Pet/PetLinkageFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"
#include "game/ui/PetInvite/InvitePreviewFrame.h"
#include "support/Snapshot.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The sample pets: the knight (gold), the archer (blue) and the mage (green), all at level 30; the
// knight first by intimacy, then the mage, then the archer.
constexpr int32_t kKnight = 11, kArcher = 12, kMage = 15;
constexpr int32_t kKnightId = 711, kArcherId = 712, kMageId = 715;
const std::string kRoot = "SubordinateInfoFrame/";
const std::string kSlots = kRoot + "rootWnd/equipInfoWnd/";

// Pieces of the sample ItemConfig: entry, the pet record's field, star, use level.
struct Piece {
    int64_t entry;
    const char* field;
};
constexpr Piece kAxe{5004, "weapon_item"};        // star 2, level 10, quality 102
constexpr Piece kClub{5005, "weapon_item"};       // star 0, level 1, quality 100
constexpr Piece kLegend{5002, "weapon_item"};     // star 3, level 30, quality 103
constexpr Piece kDawnSword{5102, "weapon_item"};  // star 3, level 40
constexpr Piece kMoonGown{5201, "cloth_item"};    // star 2
constexpr Piece kDuskGown{5303, "cloth_item"};    // star 3
constexpr Piece kScoutCap{5301, "cap_item"};      // star 2
constexpr Piece kDawnHelm{5101, "cap_item"};      // star 3
constexpr Piece kScoutBoots{5302, "shoe_item"};   // star 2

// The pet main screen over a delivered roster, with the bag's equipment and the pieces the pets
// wear set through the item stores; every timing runs over frames of 20 ms.
class SubordinateInfoFrameEquipTest : public PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        for (const char* model : {"11", "12", "15"})
            scene::Scene::get().models().define(model, {{"idle", 1000}, {"run", 500}, {"attack", 800}, {"shoot", 800},
                                                        {"cast", 800}});
        pets()->setNeedToChangePet(true);
        setUpHero(Value::record({{"level", 50}}));
        std::vector<PetRecordField> list;
        for (auto [uid, entry, intimate] : {std::tuple{kArcherId, kArcher, 300}, {kMageId, kMage, 300},
                                            {kKnightId, kKnight, 500}})
            list.push_back(rosterPet(uid, entry, kWandererSkills,
                                     {{"intimate", intimate},
                                      {"quality", GetDataRow("PetConfig", entry).get("Quality").toNumber()}}));
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(list); });
    }

    static GuideSystem* guide() { return GuideSystem::getInstance(); }
    static ItemSystem* items() { return ItemSystem::getInstance(); }

    // The bag's equipment: one item of each entry (ids 1, 2, ...); fires ITEM_UPDATE.
    void bag(std::vector<int64_t> entries) {
        std::vector<Value> list;
        int64_t id = 1;
        for (int64_t entry : entries) list.push_back(Value::record({{"id", id++}, {"entry", entry}, {"count", 1}}));
        items()->setStoreItems(itemRefStore::Equip, list);
    }
    // Puts a piece on a pet (kept in the pet equipment store) or takes it off; quietly.
    void wear(int32_t uid, const Piece& piece, int64_t enhance = 0) {
        const int64_t id = 1000 + uid * 10 + static_cast<int64_t>(std::string(piece.field).size());
        Value fields = Value::record({{"id", id}, {"entry", piece.entry}, {"count", 1}, {"owner_id", uid}});
        if (enhance) fields.set("enhance_level", enhance);
        items()->getStore(itemRefStore::PetEquip)->put(std::make_shared<Item>(fields, true));
        pets()->getPetInfo(uid).set(piece.field, Value(static_cast<Object*>(items()->getItemById(id))));
    }
    void takeOff(int32_t uid, const char* field) { pets()->getPetInfo(uid).set(field, Value()); }
    void petUpdate() { deliver(EventDefine::PET_UPDATE); }

    bool dot(const std::string& key) { return guide()->hasBtnTips(key); }
    std::set<std::string> petDots() {
        std::set<std::string> on;
        for (int entry : {kKnight, kArcher, kMage})
            if (dot("petWindow" + std::to_string(entry))) on.insert("petWindow" + std::to_string(entry));
        return on;
    }
    bool armed(int entry) { return screen()->recordPetCheckLlist["petWindow" + std::to_string(entry)]; }
    std::string colorOf(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->titleColor() ? ui::colorText(*c->titleColor()) : "";
    }
    bool glowing() {
        for (ui::Control* f : screen()->resonanceEffectFrames)
            if (!f->isShown()) return false;
        for (RotateAction* a : screen()->resonanceEffectActions)
            if (!a->isRunning()) return false;
        return screen()->resonanceEffectFrames.size() == 5;
    }
    bool glowHidden() {
        for (ui::Control* f : screen()->resonanceEffectFrames)
            if (f->isVisible()) return false;
        return true;
    }
    int flashesShown() {
        int n = 0;
        for (ui::Control* f : screen()->resonanceLightEffectFrames) n += f->isVisible() ? 1 : 0;
        return n;
    }
    bool bobbing() {
        return screen()->resonanceBtnUpAction->isRunning() || screen()->resonanceBtnDownAction->isRunning();
    }
    ui::Point buttonAt() { return part("resonanceBtnFrame")->pos(); }
    // The knight in four pieces of star 2.
    void knightInStarTwo() {
        for (const Piece& p : {kAxe, kMoonGown, kScoutCap, kScoutBoots}) wear(kKnightId, p, 3);
    }
};

// ---- the slots

TEST_F(SubordinateInfoFrameEquipTest, SlotsShowTheWornPiecesAndMarkTheEmptyOnes) {
    wear(kKnightId, kAxe, 3);
    wear(kKnightId, kMoonGown);
    open();
    EXPECT_EQ(part("equip_wuQi_icon")->image(), "item_5004");
    EXPECT_EQ(part("equip_wuQi_quality")->image(), GetItemQualityImageNameByEntryId(5004).image);
    EXPECT_EQ(part("equip_wuQi_strengthenLevel")->title(), "3");
    EXPECT_EQ(part("equip_yiFu_strengthenLevel")->title(), "1") << "no enhance level shows 1";
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), "");
    for (const char* empty : {"equip_touKui", "equip_xieZi"}) {
        SCOPED_TRACE(empty);
        const std::string s = empty;
        EXPECT_EQ(part(s + "_quality")->image(), "_kuang_3");
        EXPECT_EQ(part(s + "_icon")->image(), "");
        EXPECT_FALSE(shown(s + "_strengthenLevel"));
        EXPECT_EQ(part(s + "_tips_test")->title(), Localize_cns("PET_EQUIPMENT_TIPS1"));
        EXPECT_EQ(colorOf(s + "_tips_test"), "white");
        EXPECT_FALSE(shown(s + "_tips"));
    }
}

// ---- the tip check and its red dots

// Three successive checks: the first arms every pet with tips; a pet whose tips go is dismissed; a
// pet whose tips come back is armed again; a dismissed pet whose tips stay as they were stays
// dismissed until a record changes.
TEST_F(SubordinateInfoFrameEquipTest, TipChecksArmAndDismissPets) {
    wear(kMageId, kLegend);  // the best weapon: the mage has no weapon tip
    bag({kClub.entry});
    open();
    EXPECT_TRUE(armed(kKnight));
    EXPECT_TRUE(armed(kArcher));
    EXPECT_FALSE(screen()->recordPetCheckLlist.count("petWindow15")) << "no tips, never armed";
    EXPECT_EQ(petDots(), (std::set<std::string>{"petWindow11", "petWindow12"}));
    EXPECT_EQ(screen()->tipPetCount, 2);

    struct Step {
        std::vector<int64_t> bag;
        bool knight, archer, mage;
        std::set<std::string> dots;
    } steps[] = {
        {{}, false, false, false, {}},                                                      // tips gone
        {{kClub.entry}, true, true, false, {"petWindow11", "petWindow12"}},                 // back again
        {{kAxe.entry}, true, true, false, {"petWindow11", "petWindow12"}},  // armed pets stay armed
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.bag.size());
        bag(s.bag);
        EXPECT_EQ(armed(kKnight), s.knight);
        EXPECT_EQ(armed(kArcher), s.archer);
        EXPECT_EQ(armed(kMage), s.mage);
        EXPECT_EQ(petDots(), s.dots);
    }
}

TEST_F(SubordinateInfoFrameEquipTest, PetSwitchDotWhenAnotherPetHasTipsAndTheSelectedHasNone) {
    struct Case {
        std::vector<int32_t> bestWeapon;  // pets in the legend blade: no tip for them
        std::set<std::string> dots;
        bool petSwitch;
    } cases[] = {
        {{kMageId}, {"petWindow11", "petWindow12"}, false},            // two armed, one of them selected
        {{kKnightId, kMageId}, {"petWindow12"}, true},                 // one armed, not the selected
        {{kKnightId}, {"petWindow12", "petWindow15"}, true},           // two others
        {{kArcherId, kMageId}, {"petWindow11"}, false},                // only the selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dots.size() * 10 + c.petSwitch);
        screen()->hideWnd();
        for (int32_t uid : {kKnightId, kArcherId, kMageId}) takeOff(uid, "weapon_item");
        for (int32_t uid : c.bestWeapon) wear(uid, kLegend);
        bag({kClub.entry});
        open();
        EXPECT_EQ(petDots(), c.dots);
        EXPECT_EQ(dot("petSwitch"), c.petSwitch);
        EXPECT_EQ(screen()->tipPetCount, static_cast<int>(c.dots.size()));
    }
}

// A piece that asks level 40 of a level-30 pet: the selected pet's only tips are of the level kind,
// so its key is dismissed at the display and stays so until its record changes.
TEST_F(SubordinateInfoFrameEquipTest, APetWithOnlyLevelTipsLosesItsDotWhenSelected) {
    wear(kArcherId, kDawnSword);  // nothing of the bag beats it
    wear(kMageId, kDawnSword);
    bag({kDawnSword.entry});
    open();
    EXPECT_FALSE(armed(kKnight));
    EXPECT_FALSE(dot("petWindow11"));
    EXPECT_EQ(screen()->tipPetCount, 0);
    EXPECT_FALSE(dot("petSwitch"));
    EXPECT_TRUE(shown("equip_wuQi_tips")) << "the level tip applies now";
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), Localize_cns("PET_EQUIPMENT_TIPS5"));
    EXPECT_EQ(colorOf("equip_wuQi_tips_test"), "red");
    EXPECT_EQ(part("equip_wuQi_tips_test")->font(), "ht_18_cc");

    bag({kDawnSword.entry});  // the same check again
    EXPECT_FALSE(armed(kKnight));
    EXPECT_FALSE(dot("petWindow11"));

    // With another pet on the stage the same check still leaves the knight without its dot.
    ASSERT_TRUE(tap(kRoot + "leftBtnFrame/pre_btn").ok);
    frames(51, 20);
    ASSERT_NE(screen()->selectedPet()->get("entry").toInteger(), kKnight);
    bag({kDawnSword.entry});
    EXPECT_FALSE(armed(kKnight));
    EXPECT_FALSE(dot("petWindow11"));
    ASSERT_TRUE(tap(kRoot + "rightBtnFrame/next_btn").ok);
    frames(51, 20);
    ASSERT_EQ(screen()->selectedPet()->get("entry").toInteger(), kKnight);

    bag({kDawnSword.entry, kClub.entry});  // the weapon record changes: a club fits now
    EXPECT_TRUE(armed(kKnight));
    EXPECT_TRUE(dot("petWindow11"));
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), Localize_cns("PET_EQUIPMENT_TIPS2"));
    EXPECT_EQ(colorOf("equip_wuQi_tips_test"), "lime");
}

// A level tip beyond the hero's level does not apply yet: no wear hint, no text, no dot.
TEST_F(SubordinateInfoFrameEquipTest, ALevelTipBeyondTheHeroDoesNotApplyYet) {
    setUpHero(Value::record({{"level", 35}}));
    bag({kDawnSword.entry});
    open();
    EXPECT_FALSE(shown("equip_wuQi_tips"));
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), "");
    EXPECT_EQ(petDots(), (std::set<std::string>{}));
    EXPECT_TRUE(armed(kKnight)) << "armed by the first check, but nothing open to show";
}

TEST_F(SubordinateInfoFrameEquipTest, BetterPieceTipAndTheGuideTipsSwitchedOff) {
    wear(kKnightId, kClub);
    bag({kAxe.entry});
    open();
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), Localize_cns("PET_EQUIPMENT_TIPS4"));
    EXPECT_EQ(colorOf("equip_wuQi_tips_test"), "orange");
    EXPECT_TRUE(dot("petWindow11"));

    screen()->hideWnd();
    for (const char* key : {"petWindow11", "petWindow12", "petWindow15"}) guide()->clearBtnTips(key);
    guide()->setOpenTips(false);
    open();
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), "");
    EXPECT_EQ(colorOf("equip_wuQi_tips_test"), "white");
    EXPECT_FALSE(shown("equip_wuQi_tips"));
    EXPECT_EQ(part("equip_yiFu_tips_test")->title(), Localize_cns("PET_EQUIPMENT_TIPS1")) << "the slot texts stay";
    EXPECT_EQ(petDots(), (std::set<std::string>{}));
    EXPECT_FALSE(dot("petSwitch"));
}

// The pet button's dot by its index and by the key "pet" is one dot; the close keeps it while pets
// have tips.
TEST_F(SubordinateInfoFrameEquipTest, ThePetButtonDotIsOneDotByIndexAndByKey) {
    guide()->showBtnTipsByIndex(4);
    EXPECT_TRUE(dot("pet"));
    guide()->clearBtnTips("pet");
    EXPECT_FALSE(guide()->hasBtnTipsByIndex(4));
    guide()->showBtnTipsByIndex(7);
    EXPECT_TRUE(guide()->hasBtnTipsByIndex(7));
    EXPECT_FALSE(dot("pet"));

    bag({kClub.entry});
    open();
    EXPECT_FALSE(dot("pet"));
    screen()->hideWnd();
    EXPECT_TRUE(dot("pet")) << "tipPetCount above 0";
    EXPECT_TRUE(guide()->hasBtnTipsByIndex(4));
}

// The stone inlay window's close re-reads the tip check and redraws the screen beneath: a piece put
// on meanwhile (no update came) shows, and the tip it answered goes.
TEST_F(SubordinateInfoFrameEquipTest, TheStoneInlayCloseRechecksTheTips) {
    bag({kClub.entry});
    open();
    ASSERT_EQ(part("equip_wuQi_tips_test")->title(), Localize_cns("PET_EQUIPMENT_TIPS2"));
    screen()->pushShowWnd("GemInlayFrame", false);
    wear(kKnightId, kLegend);
    window<GemInlayFrame>("GemInlayFrame")->onclose(Value());  // its close button
    frames(10, 50);
    EXPECT_FALSE(window("GemInlayFrame")->isVisible());
    EXPECT_EQ(part("equip_wuQi_icon")->image(), "item_5002");
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), "");
    EXPECT_FALSE(armed(kKnight));
    EXPECT_FALSE(dot("petWindow11"));
}

// ---- the star resonance

TEST_F(SubordinateInfoFrameEquipTest, StarResonanceGlowsSpinsAndBobs) {
    knightInStarTwo();
    open();
    ASSERT_TRUE(glowing());
    for (ui::Control* f : screen()->resonanceEffectFrames) EXPECT_EQ(f->image(), "flashlight_2");
    EXPECT_TRUE(bobbing());
    EXPECT_EQ(flashesShown(), 0) << "no flash without the request";
    frames(250, 20);  // five seconds: the glow keeps turning, the button keeps bobbing
    EXPECT_TRUE(glowing());
    EXPECT_TRUE(bobbing());

    frames(63, 20);  // half way up a bob
    EXPECT_NE(buttonAt().y, SubordinateInfoFrame::kResonanceRestY);
    takeOff(kKnightId, "shoe_item");
    petUpdate();
    EXPECT_TRUE(glowHidden());
    EXPECT_FALSE(bobbing());
    EXPECT_EQ(buttonAt().x, SubordinateInfoFrame::kResonanceRestX);
    EXPECT_EQ(buttonAt().y, SubordinateInfoFrame::kResonanceRestY);

    // Three of star 3 and one of star 2: no resonance.
    for (const Piece& p : {kLegend, kDuskGown, kDawnHelm, kScoutBoots}) wear(kKnightId, p);
    petUpdate();
    EXPECT_TRUE(glowHidden());
    EXPECT_FALSE(bobbing());
}

TEST_F(SubordinateInfoFrameEquipTest, OneFlashAfterSetShowFlashThenTheGlowAlone) {
    knightInStarTwo();
    open();
    screen()->setShowFlash(true);
    petUpdate();
    EXPECT_EQ(flashesShown(), 4);
    EXPECT_FALSE(screen()->showFlash);
    frames(79, 20);
    EXPECT_EQ(flashesShown(), 4) << "one turn is 1600 ms";
    frames(2, 20);
    EXPECT_EQ(flashesShown(), 0);
    for (RotateAction* a : screen()->resonanceLightEffectActions) EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(glowing());
    petUpdate();
    EXPECT_EQ(flashesShown(), 0) << "later redraws turn the glows without the flash";

    screen()->setShowFlash(true);
    screen()->hideWnd();
    EXPECT_FALSE(screen()->showFlash) << "the hide clears the request";
    EXPECT_TRUE(glowHidden());
    EXPECT_FALSE(bobbing());
}

// ---- the slot touch and the side entries

TEST_F(SubordinateInfoFrameEquipTest, EmptyWeaponSlotOpensTheGuideOrTheEquipmentWindow) {
    bag({kMoonGown.entry});  // no weapon in the bag
    open();
    ASSERT_TRUE(tap(kSlots + "equip_wuQi_icon").ok);
    auto* guideWnd = window<FunTipsFrame>("FunTipsFrame");
    EXPECT_TRUE(guideWnd->isVisible());
    EXPECT_EQ(guideWnd->getEvent(), "equipment");
    EXPECT_EQ(guideWnd->getEqType(), "wuQi");
    EXPECT_EQ(guideWnd->getLevelCallers(), (std::vector<std::string>{"SubordinateInfoFrame"}));
    EXPECT_FALSE(window("ChangeEquipmentFrame")->isLoaded());
    guideWnd->hideWnd();
    frames(15, 20);

    screen()->hideWnd();
    bag({kClub.entry});
    open();
    pets()->setNeedToChangePet(true);
    ASSERT_TRUE(tap(kSlots + "equip_wuQi_icon").ok);
    auto* change = window<ChangeEquipmentFrame>("ChangeEquipmentFrame");
    EXPECT_TRUE(change->isVisible());
    EXPECT_TRUE(screen()->isVisible()) << "the pet screen stays beneath";
    EXPECT_EQ(change->getRelateParent(), screen());
    EXPECT_NE(change->revealTimer, 0) << "the rows are being revealed";
    EXPECT_EQ(change->equipType, opItemType::ITEM_TYPE_WEAPON);
    EXPECT_EQ(change->subordinateId.toInteger(), kKnightId);
    EXPECT_EQ(change->petLevel, 30);
    EXPECT_FALSE(pets()->isNeedToChangePet());
}

TEST_F(SubordinateInfoFrameEquipTest, SlotTouchAndResonanceWaitForASwitchTheLinkageDoesNot) {
    bag({kClub.entry, kMoonGown.entry});
    open();
    ASSERT_TRUE(tap(kRoot + "leftBtnFrame/pre_btn").ok);
    ASSERT_TRUE(screen()->petIsRunning);
    ASSERT_TRUE(tap(kSlots + "equip_yiFu_icon").ok);
    EXPECT_FALSE(window("ChangeEquipmentFrame")->isLoaded());
    ASSERT_TRUE(tap(kRoot + "resonanceBtnFrame/equipResonanceBtn").ok);
    EXPECT_FALSE(window("EquipResonanceFrame")->isLoaded());
    pets()->setNeedToChangePet(true);
    window<PetLinkageFrame>("PetLinkageFrame")->setReturnType(PetLinkageFrame::kChain);  // as a finished chain leaves it
    ASSERT_TRUE(tap(kRoot + "rootWnd/petLinkageBtn").ok);
    auto* linkage = window<PetLinkageFrame>("PetLinkageFrame");
    EXPECT_TRUE(linkage->isVisible());
    EXPECT_EQ(linkage->returnType, PetLinkageFrame::kPlain);
    EXPECT_EQ(linkage->petEntry, kMage) << "the pet running in";
    EXPECT_FALSE(pets()->isNeedToChangePet());
}

// The resonance and advance-preview buttons leave the need-to-change flag as it is.
TEST_F(SubordinateInfoFrameEquipTest, ResonanceAndPreviewButtonsLeaveTheFlag) {
    open();
    pets()->setNeedToChangePet(true);
    ASSERT_TRUE(tap(kRoot + "resonanceBtnFrame/equipResonanceBtn").ok);
    auto* resonance = window<EquipResonanceFrame>("EquipResonanceFrame");
    ASSERT_TRUE(resonance->isVisible());
    EXPECT_EQ(resonance->petInfo.get("id").toInteger(), kKnightId);
    EXPECT_TRUE(screen()->isVisible());
    wear(kKnightId, kAxe);
    petUpdate();
    EXPECT_TRUE(Item::from(resonance->petInfo.get("weapon_item"))) << "read again at the update";
    EXPECT_TRUE(pets()->isNeedToChangePet());
    resonance->hideWnd();

    // The gold knight has no preview; the blue archer has.
    screen()->onCheckInvitePreviewBtnClick();
    EXPECT_FALSE(window("InvitePreviewFrame")->isVisible());
    screen()->hideWnd();
    pets()->setNeedToChangePet(true);
    screen()->setShowPetEntry(kArcher);
    open();
    ASSERT_TRUE(shown("invitePreviewBtn"));
    ASSERT_TRUE(tap(kRoot + "rootWnd/invitePreviewBtn").ok);
    auto* preview = window<InvitePreviewFrame>("InvitePreviewFrame");
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->srcPet.toInteger(), kArcher);
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_TRUE(pets()->isNeedToChangePet());
}

// ---- the player's story

// From the pet screen: tap the weapon slot, the equipment window grows out of it; it puts the axe
// on, the answer's pet update completes the star resonance and the flash plays once; its close
// shrinks back and the screen stays.
TEST_F(SubordinateInfoFrameEquipTest, EndToEnd) {
    for (const Piece& p : {kMoonGown, kScoutCap, kScoutBoots}) wear(kKnightId, p);
    bag({kAxe.entry});
    setFuncOpen(GuideFuncDefine::FIELD_FUNC_BUXIA, true);
    deliver(EventDefine::GUIDE_FUNC_LIST_UPDATE);
    ASSERT_TRUE(tap("MainMenuFrame/partner_btn").ok);
    frames(12, 20);
    EXPECT_EQ(part("equip_wuQi_tips_test")->title(), Localize_cns("PET_EQUIPMENT_TIPS2"));
    EXPECT_TRUE(dot("petWindow11"));
    EXPECT_TRUE(glowHidden());

    ASSERT_TRUE(tap(kSlots + "equip_wuQi_icon").ok);
    auto* change = window<ChangeEquipmentFrame>("ChangeEquipmentFrame");
    ASSERT_TRUE(change->isVisible());
    frames(12, 20);
    ASSERT_TRUE(tap("ChangeEquipmentFrame/listWnd/row1/row1_btn").ok);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("petId").toInteger(), kKnightId);
    EXPECT_EQ(lastSent(opCodes::C2G_PET_SET_EQUIP).get("itemId").toInteger(), 1);
    EXPECT_TRUE(screen()->showFlash);

    items()->removeItem(itemRefStore::Equip, 1);
    wear(kKnightId, kAxe);
    petUpdate();
    EXPECT_TRUE(glowing());
    EXPECT_EQ(flashesShown(), 4);
    EXPECT_EQ(part("equip_wuQi_icon")->image(), "item_5004");
    snapshotIfRequested("SubordinateInfo_equipment");
    frames(81, 20);
    EXPECT_EQ(flashesShown(), 0);
    petUpdate();
    EXPECT_EQ(flashesShown(), 0);

    ASSERT_TRUE(tap("ChangeEquipmentFrame/close_btn").ok);
    frames(12, 20);
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_EQ(timersOf(change), 0);
}

// Card mode with equipment, the resonance glow and red dots, for the eye.
TEST_F(SubordinateInfoFrameEquipTest, SnapshotOfCardModeWithEquipment) {
    knightInStarTwo();
    bag({kClub.entry, kDuskGown.entry});
    open();
    EXPECT_TRUE(glowing());
    EXPECT_TRUE(dot("petWindow12"));
    EXPECT_TRUE(dot("petWindow11"));
    snapshotIfRequested("SubordinateInfo_card_equipment");
}

}  // namespace
}  // namespace rpg::test

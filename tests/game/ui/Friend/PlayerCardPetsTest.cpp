/*
 * Drives the pet and fairy pages of another player's card, and the resonance windows opened from
 * them, with made-up server answers and taps, then checks what the controls show. Free helpers
 * build pet and worn-piece records; the base fixture opens the card, delivers those records and
 * looks up controls by name. Two further fixtures build on it in a chain, adding replaced tier
 * tables and row readers, then the fairy's answer. Time is moved on with frames(count,
 * milliseconds), so travels, attacks and the bobbing button are checked at exact moments.
 * Table-driven tests hide the card and run a frame after each case, because the same windows serve
 * the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/StoreSdk.h"
#include "engine/scene/Actor.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/PlayerCardMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "core/Format.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/PlayerInfo/FairyInfoWindow.h"
#include "game/ui/Friend/PlayerInfo/PetInfoWindow.h"
#include "game/ui/Friend/PlayerInfo/PlayerAllInfoFrame.h"
#include "game/ui/Friend/PlayerInfo/PlayerResonanceFrames.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "game/ui/Pet/EquipResonanceFrame.h"
#include "game/ui/Pet/PetEquipText.h"
#include "launch/LaunchInit.h"
#include "launch/SdkHelper.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// The record that opens the card and the detailed answers both carry this id, so the answers
// belong to the player on show.
constexpr int kCardOwner = 20002;

HeroNumberField petNumber(const char* name, double value) { return {name, value}; }

// A pet of Ann's line-up: entry 301 (the fox, 1 break-through row) unless told otherwise.
PetRecordField cardPet(int uid, std::vector<HeroNumberField> numbers = {}, std::vector<ItemTableField> tables = {},
                       int entry = 301, std::string name = "Pet") {
    PetRecordField pet;
    pet.id = uid, pet.entry = entry;
    // These defaults give a pet enough numbers to be drawn, so a test names just the ones it is
    // about.
    pet.numbers = {petNumber("level", 20), petNumber("combateForce", 1500), petNumber("max_hp", 900), petNumber("attack", 120),
                   petNumber("defence", 60)};
    // A number given replaces the default of the same name.
    for (const HeroNumberField& n : numbers) {
        auto same = std::find_if(pet.numbers.begin(), pet.numbers.end(), [&](const HeroNumberField& d) { return d.name == n.name; });
        // A number without a default is appended instead. Passing level 10 and activeLevel 3 gives
        // five defaults with level 10 in place of 20, plus a sixth number for activeLevel.
        if (same != pet.numbers.end()) *same = n;
        else pet.numbers.push_back(n);
    }
    pet.texts = {{"name", std::move(name)}};
    pet.tables = std::move(tables);
    return pet;
}

// One worn wornPiece of an owner (a pet's uid, 0 for the fairy); enhance 0 leaves the level unrecorded.
DetailWornField wornPiece(int owner, const char* slot, int entry, int enhance = 0, std::vector<ItemTableField> tables = {},
                      std::vector<HeroNumberField> numbers = {}) {
    // The counter is shared by all calls in the process, so two pieces do not get the same item
    // id. The first is 70001, and the count runs on from test to test, so no check should rely on
    // a fixed id.
    static int nextId = 70000;
    DetailWornField w{owner, slot, {}};
    w.item.id = ++nextId, w.item.entry = entry, w.item.count = 1;
    if (enhance) numbers.push_back(petNumber("enhance_level", enhance));
    w.item.numbers = std::move(numbers);
    w.item.tables = std::move(tables);
    return w;
}

// Four pieces on a pet: weapon, cloth, cap and shoes of the given entries (0 leaves a slot empty).
std::vector<DetailWornField> wornSuit(int owner, std::vector<int> entries, std::vector<int> enhance = {0, 0, 0, 0}) {
    // Slot, entry and level are paired by index in this order. Both vectors are read at 0 to 3
    // without a size check for the entries, and a level is read wherever the entry is not 0, so
    // callers pass four of each.
    static const char* const kSlots[4] = {"weapon_item", "cloth_item", "cap_item", "shoe_item"};
    std::vector<DetailWornField> worn;
    for (size_t k = 0; k < 4; ++k)
        if (entries[k]) worn.push_back(wornPiece(owner, kSlots[k], entries[k], enhance[k]));
    return worn;
}

// Star grade 2 pieces (weapon, cloth, cap, shoes), and the same with a grade 3 helmet.
const std::vector<int> kGoldSuit = {5004, 5201, 5301, 5302};
// It differs from the gold suit in the cap alone, 5101 for 5301, which is enough to break a set of
// one grade.
const std::vector<int> kMixedSuit = {5004, 5201, 5101, 5302};

// Page 2 of the card holds the pets and page 3 the fairy. The lookups below go through the card on
// each call, so they follow the page the card holds at that moment.
class PlayerCardPetsTest : public WindowTest {
protected:
    PlayerAllInfoFrame* card() { return window<PlayerAllInfoFrame>("PlayerAllInfoFrame"); }
    // The cast gives null when the card holds no pet page there. openPets asserts on that, and c()
    // and the helpers built on it dereference the result, so they belong after openPets.
    PetInfoWindow* page() { return dynamic_cast<PetInfoWindow*>(card()->page(2)); }
    FairyInfoWindow* fairyPage() { return dynamic_cast<FairyInfoWindow*>(card()->page(3)); }
    PetInfo_EquipResonanceFrame* petResonance() {
        return window<PetInfo_EquipResonanceFrame>("PetInfo_EquipResonanceFrame");
    }
    FairyInfo_EquipResonanceFrame* fairyResonance() {
        return window<FairyInfo_EquipResonanceFrame>("FairyInfo_EquipResonanceFrame");
    }

    // The card is opened through the friends window, by a record of the player's basic data. The
    // pets are not part of that record; they come with a separate answer.
    void openCard() {
        Value record = Value::record({{"roleId", kCardOwner}, {"roleName", "Ann"}, {"level", 35}, {"body", 301}});
        window<FriendsFrame>("FriendsFrame")->showPlayerInfo(Value::record({{"playerInfo", record}, {"sendType", 3}}));
        frames(5, 50);  // the card slides in
    }
    void answerPets(std::vector<PetRecordField> pets, std::vector<DetailWornField> pieces = {},
                    std::vector<StoneLevelField> stones = {}) {
        deliverAnswer<G2C_ROLE_DETAILED_PETS>(opCodes::G2C_ROLE_DETAILED_PETS, [&](G2C_ROLE_DETAILED_PETS& m) {
            // The pets go out as the owner's Campaign line-up. Pets, pieces and stones travel in
            // one message, and pieces find their pet by the owner uid they carry.
            m.id = kCardOwner, m.index = BattleQueueType::Campaign;
            m.pets = pets, m.pieces = pieces, m.stones = stones;
        });
    }
    // Opens the card on the pets answered and shows the pet tab.
    void openPets(std::vector<PetRecordField> pets, std::vector<DetailWornField> pieces = {},
                  std::vector<StoneLevelField> stones = {}) {
        openCard();
        // The answer is delivered before the tab is tapped, so the pet page has its data at its
        // first showing. A failed assertion here leaves openPets alone; the calling test still
        // runs on.
        answerPets(std::move(pets), std::move(pieces), std::move(stones));
        const auto r = tap("PlayerAllInfoFrame/tab_2");
        ASSERT_TRUE(r.ok) << r.reason;
        ASSERT_NE(page(), nullptr);
    }
    std::vector<PetRecordField> pets(int count) {
        std::vector<PetRecordField> list;
        // Pet i gets uid 600 + i and level 10 * i, so the level text alone tells which pet is
        // drawn: "Lv 20" means pet 2 with uid 602.
        for (int i = 1; i <= count; ++i) list.push_back(cardPet(600 + i, {petNumber("level", 10 * i)}, {}, 301, "Pet" + std::to_string(i)));
        return list;
    }

    ui::Control* c(const std::string& name) { return page()->mElemList[name]; }
    bool shown(const std::string& name) { return c(name)->isVisible(); }
    // This taps a control of the pet page directly by name, where tap() takes a path that starts
    // with the window. The result's ok is false for a hidden control, which the empty slot test
    // relies on.
    ui::testing::TapResult tapOn(const std::string& name) { return ui::testing::tap(c(name)); }
    std::string plain(const std::string& name) { return dynamic_cast<ui::RichDisplayer*>(c(name))->plainText(); }
    // A missing player reads as "none", so an expectation about a released model fails with a
    // readable text, or holds, without a null dereference.
    static std::string action(Player* p) { return p ? p->actor().action() : "none"; }
    static std::string model(Player* p) { return p ? p->actor().model() : "none"; }
    std::string levelText() { return c("PetLevel")->title(); }
    // Runs a travel to its arrival.
    void travel(const char* arrow) {
        const auto r = tapOn(arrow);
        ASSERT_TRUE(r.ok) << r.reason;
        // A travel takes ten frames of 100 ms. The eleventh is a spare one, so a test that counts
        // time from an arrival is already 0.1 s past it when this returns.
        frames(11, 100);
    }
    // The first of the five effect frames stands for the whole resonance effect; the test of the
    // four pieces checks each of the five.
    bool lit() { return shown("petInfo_resonanceEffectFrame_1"); }
    float buttonY() { return c("petInfo_resonanceBtnFrame")->y(); }
    std::string tierText(BaseWnd* w) { return w->elem<ui::RichDisplayer>("resonanceText")->markup(); }
    ItemHintFrame* hint() { return window<ItemHintFrame>("ItemHintFrame"); }
    // The item tips show a preview of the item: no pet, the shop as source.
    Item* previewShown() {
        // Null covers hidden tips, another source and tips tied to a pet alike, so callers assert
        // on the result before they read the item.
        if (!hint()->isVisible() || hint()->show_source != "shop" || !hint()->petInfo.isNil()) return nullptr;
        return ItemSystem::getInstance()->shownItem();
    }
};

// ---- the carousel

TEST_F(PlayerCardPetsTest, TheArrowsTravelAroundTheLineUpInTheirDirectionAndTheCardChangesAtArrival) {
    // "up_btn" raises the index and moves the pets to the left, "next_btn" lowers it and moves
    // them to the right. With three pets the line-up is a ring: up from 3 gives 1, and next from 1
    // gives 3.
    struct Case {
        const char* arrow;
        int from, to;
        bool leftward;
    } cases[] = {{"up_btn", 1, 2, true}, {"up_btn", 3, 1, true}, {"next_btn", 1, 3, false}, {"next_btn", 2, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.arrow) + " from " + std::to_string(k.from));
        openPets(pets(3));
        // A newly opened card stands at pet 1, so starting from pet 3 takes two travels.
        for (int n = 1; n < k.from; ++n) travel("up_btn");
        ASSERT_EQ(page()->currentIndex, k.from);
        ASSERT_TRUE(tapOn(k.arrow).ok);
        EXPECT_TRUE(page()->petIsRunning);
        EXPECT_EQ(page()->currentIndex, k.to) << "the index moves at the tap";
        EXPECT_FALSE(shown("selectedPetActor") || shown("selectedPetShadow"));
        EXPECT_TRUE(shown("heroEnterFrame") && shown("heroLeaveFrame"));
        // Both models face the way they travel, 0 for leftward and 2 for rightward, so the
        // outgoing one does not walk backwards.
        const int dir = k.leftward ? 0 : 2;
        EXPECT_EQ(page()->playerEnter->actor().direction(), dir);
        EXPECT_EQ(page()->playerLeave->actor().direction(), dir);
        EXPECT_EQ(action(page()->playerEnter), "run");
        // Nine frames reach 0.9 s, just short of the arrival. The index already names the new pet
        // while the panels still describe the old one; the tenth frame brings the two together.
        frames(9, 100);
        EXPECT_EQ(levelText(), "Lv " + std::to_string(10 * k.from)) << "the outgoing pet until the arrival";
        frames(1, 100);
        EXPECT_FALSE(page()->petIsRunning);
        EXPECT_EQ(levelText(), "Lv " + std::to_string(10 * k.to));
        EXPECT_EQ(plain("pos"), std::to_string(k.to) + "/3");
        // The names of the two frames hold for a leftward travel only. In a rightward one they
        // swap roles: heroLeaveFrame brings the new pet in and heroEnterFrame carries the old one
        // away, so the model to look at after "next_btn" is playerLeave.
        ui::Control* display = c(k.leftward ? "heroEnterFrame" : "heroLeaveFrame");
        ui::Control* gone = c(k.leftward ? "heroLeaveFrame" : "heroEnterFrame");
        EXPECT_FLOAT_EQ(display->x(), 165);
        EXPECT_TRUE(display->isVisible());
        EXPECT_FALSE(gone->isVisible());
        // The new pet comes to rest at x 165, and the old one ends beyond the side it left by:
        // -360 on the left, 680 on the right.
        EXPECT_FLOAT_EQ(gone->x(), k.leftward ? -360 : 680);
        EXPECT_EQ(action(k.leftward ? page()->playerEnter : page()->playerLeave), "attack")
            << "the arriving pet attacks at once";
        EXPECT_EQ(page()->currentDir, dir);
        // Hiding the card ends this case, so the next openPets shows it anew at pet 1.
        card()->hideWnd();
        frames(1, 50);
    }
}

TEST_F(PlayerCardPetsTest, OnePetStaysAndTapsDuringATravelAreIgnored) {
    openPets(pets(1));
    EXPECT_EQ(plain("pos"), "1/1");
    // The button itself takes the tap, so ok is true; with a single pet there is just nowhere to
    // travel to.
    ASSERT_TRUE(tapOn("up_btn").ok);
    ASSERT_TRUE(tapOn("next_btn").ok);
    EXPECT_FALSE(page()->petIsRunning);
    EXPECT_TRUE(shown("selectedPetActor"));
    card()->hideWnd();
    frames(1, 50);

    openPets(pets(3));
    ASSERT_TRUE(tapOn("up_btn").ok);
    // The extra taps come at 0.5 s of the travel. The six frames after them bring it to 1.1 s,
    // past the arrival, so the next tap is accepted again.
    frames(5, 100);
    ASSERT_TRUE(tapOn("up_btn").ok);
    ASSERT_TRUE(tapOn("next_btn").ok);
    EXPECT_EQ(page()->currentIndex, 2) << "the taps of a travel are lost";
    frames(6, 100);
    travel("up_btn");
    EXPECT_EQ(page()->currentIndex, 3) << "the first tap after the arrival travels";
}

TEST_F(PlayerCardPetsTest, LeavingTheTabMidTravelStartsAgainAtPetOneAndTheArrowsWaitForTheOldTravel) {
    openPets(pets(3));
    ASSERT_TRUE(tapOn("up_btn").ok);
    // The tab is left 0.3 s into the travel. Hiding the page releases its models at once, but the
    // travel's own time runs on, so its end meets a page that has been shown anew.
    frames(3, 100);
    ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_1").ok);
    EXPECT_TRUE(!page()->firstPlayer && !page()->playerEnter && !page()->playerLeave) << "the hide releases the models";
    ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_2").ok);
    EXPECT_EQ(page()->currentIndex, 1);
    EXPECT_TRUE(shown("selectedPetActor") && shown("selectedPetShadow"));
    EXPECT_FALSE(shown("heroEnterFrame") || shown("heroLeaveFrame"));
    EXPECT_EQ(levelText(), "Lv 10");
    ASSERT_TRUE(tapOn("up_btn").ok);
    EXPECT_EQ(page()->currentIndex, 1) << "the interrupted travel still runs";
    // With the 0.3 s from before, eight frames make 1.1 s, so the old travel has ended. Its end
    // has to free the arrows without moving the index or touching the frames of the new showing.
    frames(8, 100);
    EXPECT_FALSE(page()->petIsRunning);
    EXPECT_EQ(page()->currentIndex, 1);
    EXPECT_EQ(levelText(), "Lv 10");
    EXPECT_TRUE(shown("selectedPetActor")) << "the interrupted arrival leaves the new show alone";
    // action() accepts a null player, so this check holds whether or not the new showing has given
    // playerEnter a model.
    EXPECT_NE(action(page()->playerEnter), "attack");
    EXPECT_FALSE(shown("heroEnterFrame"));
    travel("up_btn");
    EXPECT_EQ(page()->currentIndex, 2);
}

TEST_F(PlayerCardPetsTest, TheShownPetAttacksEveryFiveSeconds) {
    openPets(pets(2));
    Player* pet = page()->firstPlayer;
    EXPECT_EQ(model(pet), "301");
    EXPECT_EQ(action(pet), "idle");
    // The delay is tested from both sides: after 4.9 s the pet still stands idle, and the frame
    // that completes 5 s starts the attack.
    frames(49, 100);
    EXPECT_EQ(action(pet), "idle");
    frames(1, 100);
    EXPECT_EQ(action(pet), "attack");
    // The delay counts from the start of an attack, not from its end: 2 s for the play and 3 s of
    // idling add up to the next 5 s.
    frames(20, 100);
    EXPECT_EQ(action(pet), "idle") << "one play, then idle";
    frames(30, 100);
    EXPECT_EQ(action(pet), "attack") << "the delay started again";
    travel("up_btn");
    // An arriving pet attacks at once, so its delay starts at the arrival. With the spare frame of
    // travel(), these 20 frames end at 2.1 s, when that attack is over, and the next 30 at 5.1 s,
    // just after the second attack has begun.
    frames(20, 100);
    EXPECT_EQ(action(page()->playerEnter), "idle");
    frames(30, 100);
    EXPECT_EQ(action(page()->playerEnter), "attack") << "the arrived pet attacks 5 s after its arrival";
}

TEST_F(PlayerCardPetsTest, StarsAndTheBreakThroughBadgeFollowThePet) {
    // At most five stars turn yellow, so activeLevel 7 shows 5. The fill is the break-through
    // level as a share of the levels the entry can reach, and no more than 1: entry 301 has one,
    // so level 1 fills the badge, while entry 11 at level 2 draws two thirds.
    struct Case {
        int entry, stars, breakLevel;
        int yellow;
        float fill;  // the share of "btn_tupo_1" drawn from the bottom
    } cases[] = {{301, 0, 0, 0, 0}, {301, 5, 1, 5, 1}, {301, 7, 0, 5, 0}, {18000, 3, 3, 3, 1},
                 {11, 1, 2, 1, 2.0f / 3}, {12, 0, 1, 0, 0.5f}, {18001, 2, 4, 2, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.entry) + " at " + std::to_string(k.breakLevel));
        openPets({cardPet(601, {petNumber("activeLevel", k.stars), petNumber("breakThroughLevel", k.breakLevel)}, {}, k.entry)});
        int yellow = 0;
        for (int n = 1; n <= 5; ++n) {
            // A visible star adds 1 and a hidden one 0. The gray stars stay visible at any level,
            // since the yellow ones are laid over them.
            yellow += shown("starYellow" + std::to_string(n));
            EXPECT_TRUE(shown("starGray" + std::to_string(n)));
        }
        EXPECT_EQ(yellow, k.yellow);
        ui::Control* badge = c("breakThroughButton");
        // The first draw is the whole badge and sets the full height; a second one, when present,
        // is the filled part. A single draw counts as unfilled. Comparing heights as a ratio keeps
        // the check free of the badge's size.
        const auto& draws = badge->draws();
        ASSERT_FALSE(draws.empty());
        ASSERT_EQ(draws.front()->image, "btn_tupo_2");
        const float full = draws.front()->area(badge->width(), badge->height()).height();
        const float drawn = draws.size() > 1 ? draws.back()->area(badge->width(), badge->height()).height() : 0;
        EXPECT_NEAR(drawn / full, k.fill, 0.01) << draws.size();
        EXPECT_NE(plain("currentBreakThroughLevel").find(std::to_string(k.breakLevel)), std::string::npos);
        card()->hideWnd();
        frames(1, 50);
    }
}

TEST_F(PlayerCardPetsTest, TheNameIsCentredOnAPlateOfAtLeastEightyPointsAndShowsAHashAsText) {
    // The two names are chosen to fall on both sides of the 80 point minimum, and the assertions
    // on the width make sure they do before the plate is measured.
    openPets({cardPet(601, {}, {}, 301, "A#red"), cardPet(602, {}, {}, 301, "A very long pet name indeed")});
    auto* name = dynamic_cast<ui::RichDisplayer*>(c("petName"));
    EXPECT_EQ(name->plainText(), "A#red");
    const float w = name->layoutWidth();
    ASSERT_LT(w, 80);
    EXPECT_FLOAT_EQ(name->x(), (610 - w) / 2);
    EXPECT_FLOAT_EQ(c("petQuality")->width(), 132);
    // The plate has 26 points on each side of a text area of at least 80, hence 132. A name 60
    // wide starts at (610 - 60) / 2 = 275, and its plate at 275 - 26 - 10 = 239, so both share the
    // centre 305.
    EXPECT_FLOAT_EQ(c("petQuality")->x(), name->x() - 26 - (80 - w) / 2);
    EXPECT_EQ(c("petQuality")->image(), "pinZhi_lv") << "the fox is special: its plate has no prefix";
    travel("up_btn");
    const float wide = name->layoutWidth();
    ASSERT_GT(wide, 80);
    // Past 80 points the plate grows with the name, so the two margins of 26 are all that is added
    // and the centring term falls away.
    EXPECT_FLOAT_EQ(c("petQuality")->width(), wide + 52);
    EXPECT_FLOAT_EQ(c("petQuality")->x(), name->x() - 26);
}

// ---- skills and stones

TEST_F(PlayerCardPetsTest, SkillsPastTheIntimacyReachedAreLockedUnlessThePetIsALover) {
    // The sprite's skills need 0, 300, 300 and 900; the fox's 0, 200, 500, 1000.
    struct Case {
        // A skill opens when the intimacy is equal to what it needs: the sprite at 300 has both of
        // its 300 skills open and only the 900 one locked. For the fox 300 covers 0 and 200, not
        // 500 and 1000. A lover has all four open even at 0.
        int entry, intimacy, lover;
        std::vector<bool> locked;
    } cases[] = {{301, 300, 0, {false, false, true, true}},
                 {301, 600, 0, {false, false, false, true}},
                 {301, 0, 1, {false, false, false, false}},
                 {18006, 300, 0, {false, false, false, true}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.entry) + " at " + std::to_string(k.intimacy));
        // The ids are listed out of order on purpose for the fox. The slots are filled by rising
        // intimacy, so the expected locks are given per slot and not per position in this text.
        const char* skills = k.entry == 301 ? "{[1]={[2004]=1, [2002]=1, [2001]=1, [2003]=1}}"
                                            : "{[1]={[2601]=1, [2602]=1, [2603]=1, [2604]=1}}";
        openPets({cardPet(601, {petNumber("maxIntimateRecord", k.intimacy), petNumber("lover", k.lover)},
                          {{"skill_table", skills}}, k.entry)});
        ASSERT_TRUE(tap("PlayerAllInfoFrame/menu2").ok);
        for (int n = 1; n <= 4; ++n) {
            const std::string s = std::to_string(n);
            EXPECT_TRUE(shown("Skill_Icon" + s));
            EXPECT_EQ(shown("Skill_suo" + s), k.locked[n - 1]) << "slot " << n;
            EXPECT_EQ(shown("Skill_Tips" + s), k.locked[n - 1]);
            if (k.locked[n - 1]) {
                EXPECT_EQ(plain("Skill_Tips" + s), Localize_cns("WEI_JIE_SUO"));
            }
        }
        card()->hideWnd();
        frames(1, 50);
    }
}

TEST_F(PlayerCardPetsTest, TheFirstSkillOpensItsTipsWithTheSpecialFrameAndALockedOneOpensToo) {
    // No intimacy is recorded for this pet, so the second slot is a locked one. Two skills also
    // leave the third slot hidden.
    openPets({cardPet(601, {}, {{"skill_table", "{[1]={[2003]=1, [2001]=1}}"}})});
    ASSERT_TRUE(tap("PlayerAllInfoFrame/menu2").ok);
    EXPECT_FALSE(shown("Skill_Icon3"));
    EXPECT_EQ(c("Skill_Icon1")->image(), "skill_2001") << "lowest intimacy first";
    auto* tips = window<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    ASSERT_TRUE(tapOn("Skill_Icon1").ok);
    EXPECT_EQ(tips->title, "Fox Fire");
    EXPECT_TRUE(tips->special);
    tips->hideWnd();
    // The same tips window is used again, so this tap must also clear the special mark that the
    // first skill set.
    ASSERT_TRUE(tapOn("Skill_Icon2").ok);
    EXPECT_EQ(tips->title, "Shadow Bite");
    EXPECT_FALSE(tips->special);
}

TEST_F(PlayerCardPetsTest, TheLockTextTightensItsRowsInThaiAndAFifthSkillIsLeftOut) {
    if (!SdkHelper::Class()) loadSdkHelperModule();
    // The helper instance and the remembered language are both dropped around the change, so the
    // card that opens next reads "tai" and not a value kept from before.
    SdkHelper::releaseInstance();
    engine::storeSdk().setConfig("language", "tai");
    forgetLanguage();
    // The expected line is announced before the card opens, because the page reports the surplus
    // skill while it fills its slots.
    expectErrorLine("PetInfoWindow: pet 601 has 5 normal skills, the panel shows the first 4");
    openPets({cardPet(601, {}, {{"skill_table", "{[1]={[2001]=1, [2002]=1, [2003]=1, [2004]=1, [2101]=1}}"}})});
    EXPECT_FLOAT_EQ(dynamic_cast<ui::RichDisplayer*>(c("Skill_Tips4"))->rowDistance(), -5);
    EXPECT_EQ(page()->SkillList.size(), 4u);
    // The language setting outlives this card, so it is put back before the second half and for
    // the tests that follow.
    engine::storeSdk().setConfig("language", "zh-cn");
    forgetLanguage();
    SdkHelper::releaseInstance();
    card()->hideWnd();
    frames(1, 50);
    openPets({cardPet(601, {}, {{"skill_table", "{[1]={[2004]=1}}"}})});
    // The single skill is not the fox's first one, so it stands locked in slot 1, and its lock
    // text shows that the normal row distance is set again after the Thai showing.
    EXPECT_FLOAT_EQ(dynamic_cast<ui::RichDisplayer*>(c("Skill_Tips1"))->rowDistance(), 0);
}

TEST_F(PlayerCardPetsTest, StonesStandAsACentredRowAndOpenTheirTipsAtThePlayersLevel) {
    // Slots are 108 apart and centred on x 241, so n of them start at 241 - 54 * (n - 1): 133 for
    // three, 79 for four and 241 for one. A level comes from the player's stones by colour, so
    // colour 1102, which has none in the answer, leaves "Lv " without a number.
    struct Case {
        const char* stones;
        std::vector<float> xs;
        std::vector<std::string> levels;
    } cases[] = {{"{[1100]=7110, [1101]=7111, [1102]=1}", {133, 241, 349}, {"Lv 4", "Lv 6", ""}},
                 {"{[1100]=7110, [1101]=7111, [1102]=1, [1103]=0}", {79, 187, 295, 403}, {"Lv 4", "Lv 6", "", ""}},
                 {"{[1102]=7114}", {241}, {"Lv "}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stones);
        openPets({cardPet(601, {}, {{"magicStoneActiveList", k.stones}})}, {}, {{1100, 4}, {1101, 6}});
        ASSERT_TRUE(tap("PlayerAllInfoFrame/menu1").ok);
        int shownSlots = 0;
        for (int i = 1; i <= 4; ++i) {
            const std::string s = std::to_string(i);
            // Hidden slots are passed over and shownSlots counts the visible ones, since a slot
            // number belongs to a colour while the positions close up to one row.
            if (!shown("item_quality" + s)) continue;
            ASSERT_LT(static_cast<size_t>(shownSlots), k.xs.size());
            EXPECT_FLOAT_EQ(c("item_quality" + s)->x(), k.xs[static_cast<size_t>(shownSlots)]);
            EXPECT_FLOAT_EQ(c("item" + s)->x(), k.xs[static_cast<size_t>(shownSlots)] + 4);
            EXPECT_FLOAT_EQ(c("itemLevel" + s)->x(), k.xs[static_cast<size_t>(shownSlots)] - 24);
            const std::string level = k.levels[static_cast<size_t>(shownSlots)];
            EXPECT_EQ(shown("itemLevel" + s), !level.empty());
            if (!level.empty()) {
                EXPECT_EQ(c("itemLevel" + s)->title(), level);
            }
            EXPECT_EQ(shown("item" + s), !level.empty()) << "an open or locked colour draws nothing";
            ++shownSlots;
        }
        EXPECT_EQ(static_cast<size_t>(shownSlots), k.xs.size());
        // Only the first two cases begin with stone 7110. The frame picture is worked out from the
        // item itself, so the check follows the quality in the item table.
        if (k.levels[0] == "Lv 4") {
            EXPECT_EQ(c("item1")->image(), "item_7110");
            EXPECT_EQ(c("item_quality1")->image(), ItemSystem::getInstance()->getImageName(*Item::New(Value::record({{"entry", 7110}}))).image);
        }
        card()->hideWnd();
        frames(1, 50);
    }
    openPets({cardPet(601, {}, {{"magicStoneActiveList", "{[1101]=7113}"}})}, {}, {{1101, 6}});
    ASSERT_TRUE(tap("PlayerAllInfoFrame/menu1").ok);
    // Colour 1101 uses slot 2 even as the only stone, so the control to tap is item2 although it
    // stands first in the row.
    ASSERT_TRUE(tapOn("item2").ok);
    Item* stone = previewShown();
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getEntryId(), 7113);
    // The level of the previewed stone is the player's 6 for colour 1101; the pet's own list holds
    // nothing but the entry.
    EXPECT_EQ(stone->getProperty("stone_level").toInteger(), 6);
}

// ---- pieces and the star resonance

TEST_F(PlayerCardPetsTest, FourPiecesOfOneGradeLightTheResonanceAndTheButtonBobs) {
    // The resonance needs four pieces of the same grade. One piece of a higher grade breaks it
    // just as an empty slot does.
    struct Case {
        const char* what;
        std::vector<int> entries;
        bool lit;
    } cases[] = {{"four of grade 2", kGoldSuit, true},
                 {"grades 2, 2, 3, 2", kMixedSuit, false},
                 {"an empty helmet", {5004, 5201, 0, 5302}, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        openPets(pets(1), wornSuit(601, k.entries));
        EXPECT_EQ(lit(), k.lit);
        // A lit button starts its bob from the resting height, so 15 holds for both outcomes until
        // time moves on.
        EXPECT_FLOAT_EQ(buttonY(), 15);
        if (k.lit) {
            for (int i = 1; i <= 5; ++i) {
                EXPECT_TRUE(shown("petInfo_resonanceEffectFrame_" + std::to_string(i)));
                EXPECT_EQ(c("resonanceEffectPic" + std::to_string(i))->image(), "flashlight_2");
                // The controls are numbered from 1 and the actions from 0, hence i - 1.
                EXPECT_TRUE(page()->resonanceEffectActions[static_cast<size_t>(i - 1)]->isRunning());
            }
            EXPECT_TRUE(page()->resonanceBtnUpAction->isRunning());
            frames(10, 100);
            EXPECT_FLOAT_EQ(buttonY(), 5) << "up in 1 s";
            frames(10, 100);
            EXPECT_FLOAT_EQ(buttonY(), 15) << "down again in the next";
            frames(10, 100);
            EXPECT_FLOAT_EQ(buttonY(), 5);
        } else {
            // The lit case ran before these on the same page, so this also shows that its
            // rotations were stopped and not merely hidden.
            for (const RotateAction* r : page()->resonanceEffectActions) EXPECT_FALSE(r->isRunning());
            frames(10, 100);
            EXPECT_FLOAT_EQ(buttonY(), 15) << "the button rests";
        }
        card()->hideWnd();
        frames(1, 50);
    }
}

TEST_F(PlayerCardPetsTest, ATravelFromALitPetToAnUnlitOneDarkensAtArrivalAndTheButtonWaitsForIt) {
    std::vector<DetailWornField> worn = wornSuit(601, kGoldSuit);
    // The pieces of both pets go into one list; the owner uid in each tells the page whose they
    // are. The level 3 on the second suit makes the change of pet visible on the badges.
    for (const DetailWornField& w : wornSuit(602, kMixedSuit, {3, 3, 3, 3})) worn.push_back(w);
    openPets(pets(2), worn);
    ASSERT_TRUE(lit());
    // Half a second leaves the button on its way up, so the height of 15 after the travel shows
    // that it was put back and not just left alone.
    frames(5, 100);
    ASSERT_TRUE(tapOn("up_btn").ok);
    // The tap itself succeeds. What is refused is the window, since the index already names pet
    // 602 while the panels still show pet 601.
    ASSERT_TRUE(tapOn("equipResonanceBtn").ok);
    EXPECT_FALSE(petResonance()->isVisible()) << "no window during a travel";
    EXPECT_TRUE(lit()) << "the panels show the outgoing pet";
    frames(11, 100);
    EXPECT_FALSE(lit());
    for (const RotateAction* r : page()->resonanceEffectActions) EXPECT_FALSE(r->isRunning());
    EXPECT_FLOAT_EQ(buttonY(), 15);
    EXPECT_EQ(c("equip_touKui_strengthenLevel")->title(), "3");
    ASSERT_TRUE(tapOn("equipResonanceBtn").ok);
    ASSERT_TRUE(petResonance()->isVisible()) << "an unlit pet opens the window too";
    // The window must hold the arrived pet's record, not that of the pet it was first asked for
    // during the travel.
    EXPECT_EQ(petResonance()->record.get("id").toInteger(), 602);
}

TEST_F(PlayerCardPetsTest, APieceOpensItsTipsAsAPreviewAndAnEmptySlotShowsItsPicture) {
    openPets(pets(1), wornSuit(601, {5004, 0, 0, 0}));
    EXPECT_EQ(c("equip_wuQi_icon")->image(), "item_5004");
    EXPECT_EQ(c("equip_wuQi_strengthenLevel")->title(), "1") << "no recorded level counts as 1";
    EXPECT_FALSE(shown("equip_yiFu_icon") || shown("equip_yiFu_quality") || shown("equip_yiFu_strengthenLevel"));
    EXPECT_TRUE(shown("equip_yiFu_pos"));
    // The icon of an empty slot is hidden and so cannot be tapped; only the picture of the slot
    // remains.
    EXPECT_FALSE(tapOn("equip_yiFu_icon").ok);
    ASSERT_TRUE(tapOn("equip_wuQi_icon").ok);
    ASSERT_NE(previewShown(), nullptr);
    EXPECT_EQ(previewShown()->getEntryId(), 5004);
}

// ---- the resonance windows

class PlayerResonanceTest : public PlayerCardPetsTest {
protected:
    void TearDown() override {
        // tiers() writes into data tables that other tests read as well, so they are reset after
        // each test here, before the base fixture is torn down.
        resetDataTables();
        PlayerCardPetsTest::TearDown();
    }
    // Replaces the rows of one kind of a tier table: {tier, total attack}.
    static void tiers(const char* table, int kind, std::vector<std::pair<int, int>> rows) {
        Value kindRows = Value::table();
        for (auto [tier, attack] : rows)
            kindRows.set(tier, Value::record({{"resonateIndex", tier},
                                              {"effect", Value::list({Value::list({"attack", attack})})}}));
        // The whole kind is replaced, so rows of the sample table under that kind are gone until
        // the reset, while other kinds keep theirs. The effect is a list of attribute and value
        // pairs, here just one for attack.
        GetDataTable(table).set(kind, kindRows);
    }
    // Opens the pet window for a pet wearing these pieces.
    void openFor(std::vector<DetailWornField> worn) {
        // pets(1) makes a single pet with uid 601, so the pieces given must carry 601 as their
        // owner to be worn by it.
        openPets(pets(1), std::move(worn));
        ASSERT_TRUE(tapOn("equipResonanceBtn").ok);
        ASSERT_TRUE(petResonance()->isVisible());
    }
    // The drawn rows of a window's list: each row's text and whether it carries the completed mark.
    static std::vector<std::pair<std::string, bool>> rowsOf(BaseWnd* w) {
        std::vector<std::pair<std::string, bool>> out;
        // Text runs of a row are joined, so a label split by colours still reads as one string. A
        // run of another kind counts as the completed mark.
        for (const ui::RichRow& row : w->elem<ui::RichDisplayer>("resonanceText")->rows()) {
            std::string text;
            bool mark = false;
            for (const ui::RichRun& run : row.runs) {
                if (run.kind == ui::RichItem::Text) text += run.text;
                else mark = true;
            }
            out.emplace_back(text, mark);
        }
        return out;
    }
    // Whether the row that starts with `label` is marked; fails when no row does.
    static bool marked(BaseWnd* w, const std::string& label) {
        // rfind with position 0 matches at the very start only. The first matching row decides,
        // which matters where two tiers begin with the same words, as the two purple quality tiers
        // do.
        for (const auto& [text, mark] : rowsOf(w))
            if (text.rfind(label, 0) == 0) return mark;
        ADD_FAILURE() << "no row " << label;
        return false;
    }
    // An absent row gives an empty string, so a search in it finds nothing and the caller's
    // expectation fails.
    static std::string rowOf(BaseWnd* w, const std::string& label) {
        for (const auto& [text, mark] : rowsOf(w))
            if (text.rfind(label, 0) == 0) return text;
        return "";
    }
    // The labels are built from the same localized formats as the window's rows, so the tests do
    // not repeat any translated wording.
    static std::string strengthen(int tier) { return format(Localize_cns("RESONANCE_ITEM"), tier); }
    static std::string quality(const char* colour) {
        return format(Localize_cns("RESONANCE_WHEN_DRESS"), Localize_cns(colour));
    }
    static std::string grade(int tier) {
        return format(Localize_cns("EQUIP_GRADE_RESONANCE_TYPE"), Localize_cns("GRADE_" + std::to_string(tier)));
    }
};

TEST_F(PlayerResonanceTest, TheWeakestPieceDecidesTheStrengthenTiersAndEachTierShowsWhatItAdds) {
    // The rows hold running totals while the window lists gains: 100, 250 and 450 appear as +100,
    // +150 and +200.
    tiers("EquipResonateEffectConfig", opEquipResonateType::resonateEnhanceLevel, {{3, 100}, {6, 250}, {9, 450}});
    // The lowest level counts: 5, 7, 7, 9 reaches tier 3 but not 6. An unrecorded level holds the
    // suit below tier 3 whatever the other three have, and so does a missing piece.
    struct Case {
        std::vector<int> entries, enhance;
        std::vector<bool> reached;  // tiers 3, 6, 9
    } cases[] = {{kGoldSuit, {5, 7, 7, 9}, {true, false, false}},
                 {kGoldSuit, {9, 9, 9, 9}, {true, true, true}},
                 {kGoldSuit, {0, 9, 9, 9}, {false, false, false}},
                 {{5004, 5201, 0, 5302}, {9, 9, 0, 9}, {false, false, false}}};
    const std::string attack = pet_equip_text::attributeName("attack");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.enhance[0]);
        openFor(wornSuit(601, k.entries, k.enhance));
        for (int t = 0; t < 3; ++t) EXPECT_EQ(marked(petResonance(), strengthen(3 * (t + 1))), k.reached[static_cast<size_t>(t)]);
        const std::string bonus[] = {"+100", "+150", "+200"};
        for (int t = 0; t < 3; ++t) {
            const std::string row = rowOf(petResonance(), strengthen(3 * (t + 1)));
            EXPECT_NE(row.find(attack + bonus[t]), std::string::npos) << row;
        }
        petResonance()->hideWnd();
        card()->hideWnd();
        frames(1, 50);
    }
    // The gains are differences of neighbouring rows. Were they written back into the table, the
    // next opening would subtract again, so the total of tier 9 must still be 450 after four
    // openings.
    EXPECT_EQ(GetDataTable("EquipResonateEffectConfig").get(3).get(9).get("effect").get(1).get(2).toInteger(), 450)
        << "the table keeps its totals";
}

TEST_F(PlayerResonanceTest, OneQualityTierAtMostAndTheGradeTiersNeedPromotedLegendPieces) {
    tiers("EquipResonateEffectConfig", opEquipResonateType::resonatePromote, {{1, 20}, {2, 50}, {3, 90}});
    // One entry for each slot, in the order weapon, cloth, cap, shoes.
    const std::vector<int> legend = {5102, 5303, 5101, 5103};
    // Legend pieces by promotion grade: 0 promoted to no grade, -1 never promoted.
    auto legendWornSuit = [&](std::vector<int> grades) {
        static const char* const kSlots[4] = {"weapon_item", "cloth_item", "cap_item", "shoe_item"};
        std::vector<DetailWornField> worn;
        for (size_t s = 0; s < 4; ++s) {
            std::vector<ItemTableField> tables;
            if (grades[s] >= 0) tables.push_back({"finalPromote", grades[s] > 0 ? "{1, 2}" : "{}"});
            std::vector<HeroNumberField> numbers;
            if (grades[s] > 0) numbers.push_back(petNumber("promote_grade", grades[s]));
            worn.push_back(wornPiece(601, kSlots[s], legend[s], 0, tables, numbers));
        }
        return worn;
    };
    // Grade tiers add up to the lowest promotion, so 2, 2, 3, 2 marks tiers 1 and 2. Quality marks
    // a single tier: a gold suit has tier 2 and not tier 1 as well. A piece that is unpromoted or
    // of grade 0 stops the grade tiers but leaves the quality tier 3.
    struct Case {
        const char* what;
        std::vector<DetailWornField> worn;
        std::vector<bool> grades;  // tiers 1, 2, 3
        int qualityTier;           // 0: none
    } cases[] = {
        {"four gold pieces", wornSuit(601, kGoldSuit), {false, false, false}, 2},
        {"grades 2, 2, 3, 2", wornSuit(601, kMixedSuit), {false, false, false}, 0},
        {"legend pieces of grade 2", legendWornSuit({2, 2, 3, 2}), {true, true, false}, 3},
        {"one never promoted", legendWornSuit({2, -1, 3, 2}), {false, false, false}, 3},
        {"one of grade 0", legendWornSuit({2, 0, 3, 2}), {false, false, false}, 3},
    };
    const char* const colours[] = {"COLOR_PURPLE", "COLOR_GOLD", "COLOR_MULTICOLOR"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        openFor(k.worn);
        for (int t = 1; t <= 3; ++t) {
            // For purple, marked() finds the row of tier 1 first, so the second purple row does
            // not disturb this comparison.
            EXPECT_EQ(marked(petResonance(), quality(colours[t - 1])), k.qualityTier == t) << "quality " << t;
            EXPECT_EQ(marked(petResonance(), grade(t)), k.grades[static_cast<size_t>(t - 1)]) << "grade " << t;
        }
        petResonance()->hideWnd();
        card()->hideWnd();
        frames(1, 50);
    }
    // The quality tier 4 of the sample table is written with the purple colour name.
    std::vector<std::string> purple;
    openFor(wornSuit(601, kGoldSuit));
    for (const auto& [text, mark] : rowsOf(petResonance()))
        if (text.rfind(quality("COLOR_PURPLE"), 0) == 0) purple.push_back(text);
    EXPECT_EQ(purple.size(), 2u) << "tiers 1 and 4";
}

TEST_F(PlayerResonanceTest, TheWindowRedrawsItsRecordOnItsEventAndReturnsToTheCard) {
    openFor(wornSuit(601, kGoldSuit, {5, 5, 5, 5}));
    const auto before = rowsOf(petResonance());
    ASSERT_FALSE(before.empty());
    // The list opens with a heading row, so the tier rows start at the second one.
    EXPECT_EQ(before.front().first, Localize_cns("EQUIP_STRENGTHEN_RESONANCE"));
    EXPECT_EQ(petResonance()->mElemList["equip_wuQi_level"]->title(), "5");
    EXPECT_EQ(petResonance()->mElemList["equip_wuQi_icon"]->image(), "item_5004");
    EXPECT_FLOAT_EQ(petResonance()->elem<ui::RichDisplayer>("resonanceText")->rowDistance(), 2);
    deliver(EventDefine::PET_UPDATE);
    EXPECT_EQ(rowsOf(petResonance()), before) << "the same record draws the same tiers";
    // The held record's piece changed: the next update shows it.
    Item::from(petResonance()->record.get("weapon_item"))->setProperty("enhance_level", 8);
    deliver(EventDefine::PET_UPDATE);
    EXPECT_EQ(petResonance()->mElemList["equip_wuQi_level"]->title(), "8");
    frames(5, 50);  // the resonance slides in first
    ASSERT_TRUE(tap("PetInfo_EquipResonanceFrame/equip_yiFu_icon").ok);
    ASSERT_NE(previewShown(), nullptr);
    EXPECT_EQ(previewShown()->getEntryId(), 5201);
    hint()->hideWnd();
    ASSERT_TRUE(tap("PetInfo_EquipResonanceFrame/return").ok);
    frames(5, 50);
    EXPECT_FALSE(petResonance()->isVisible());
    EXPECT_TRUE(card()->isVisible());
    // An event registration left behind would make the hidden window redraw on each later pet
    // update.
    EXPECT_TRUE(registrationsOf(petResonance()).empty()) << "the event goes with the hide";
}

// ---- the fairy page and its window

class FairyPageTest : public PlayerResonanceTest {
protected:
    void answerFairy(int entry, std::vector<int32_t> skills, std::vector<DetailWornField> worn) {
        deliverAnswer<G2C_ROLE_DETAILED_FAIRY>(opCodes::G2C_ROLE_DETAILED_FAIRY, [&](G2C_ROLE_DETAILED_FAIRY& m) {
            m.id = kCardOwner, m.has = 1, m.entryId = entry, m.level = 3, m.skillList = skills, m.pieces = worn;
            // The four base values differ from one another, so a number found in the text points
            // to one attribute, as the later search for "11" does.
            m.baseProperty = {{objectField::UNIT_FIELD_STRENGTH, 11}, {objectField::UNIT_FIELD_AGILITY, 12},
                              {objectField::UNIT_FIELD_INTELLECT, 13}, {objectField::UNIT_FIELD_POWER, 14}};
        });
    }
    // The card makes the fairy page when page 3 becomes current (its tab stays hidden).
    void openFairy(int entry, std::vector<int32_t> skills, std::vector<DetailWornField> worn) {
        openCard();
        answerFairy(entry, std::move(skills), std::move(worn));
        showFairyPage();
        ASSERT_NE(fairyPage(), nullptr);
    }
    // Makes page 3 current with the shown page hidden, as a tab change does.
    void showFairyPage() {
        // Either page may not have been made yet, so null is passed over. Hiding comes first so
        // that two pages are not shown at once.
        for (int n : {1, 2})
            if (PlayerInfoBaseWnd* p = card()->page(n)) p->hideWindow();
        card()->showWndByIndex(3);
    }
    ui::Control* f(const std::string& name) { return fairyPage()->mElemList[name]; }
    static std::vector<DetailWornField> fairyWornSuit(std::vector<int> enhance) {
        const char* const slots[4] = {"wuQi", "yiFu", "touKui", "xieZi"};
        const int entries[4] = {9001, 9002, 9003, 9004};
        std::vector<DetailWornField> worn;
        // Here -1 leaves a slot empty and 0 wears the piece without a recorded level, unlike
        // wornSuit, where an entry of 0 empties the slot. The slot names are the fairy's own and
        // the owner is 0.
        for (size_t s = 0; s < 4; ++s)
            if (enhance[s] >= 0) worn.push_back(wornPiece(0, slots[s], entries[s], enhance[s]));
        return worn;
    }
};

TEST_F(FairyPageTest, SkillsFillFromTheFirstSlotAndPiecesShowTheirBadges) {
    // The zeros in the skill list are gaps and take no slot: 101 and 103 end up in slots 1 and 2.
    // In the suit, slots two and three are empty.
    openFairy(18101, {0, 101, 0, 103, 0}, fairyWornSuit({0, -1, -1, 4}));
    EXPECT_EQ(f("fairySkillIcon_1")->image(), "skill_101");
    EXPECT_EQ(f("fairySkillIcon_2")->image(), "skill_103");
    for (int n = 3; n <= 5; ++n) EXPECT_FALSE(f("fairySkillIcon_" + std::to_string(n))->isVisible());
    EXPECT_TRUE(f("fairyTabPanel_2")->isVisible()) << "the page opens on the equipment";
    EXPECT_EQ(f("fairy_wuQi_level")->title(), "1") << "no recorded level counts as 1";
    EXPECT_EQ(f("fairy_xieZi_level")->title(), "4");
    EXPECT_FALSE(f("fairy_yiFu_icon")->isVisible() || f("fairy_touKui_icon")->isVisible());
    EXPECT_TRUE(f("fairy_yiFu_kind")->isVisible());
    EXPECT_FALSE(ui::testing::tap(f("fairy_yiFu_icon")).ok);
    ASSERT_TRUE(ui::testing::tap(f("fairy_xieZi_icon")).ok);
    ASSERT_NE(previewShown(), nullptr);
    EXPECT_EQ(previewShown()->getEntryId(), 9004);
    hint()->hideWnd();

    ASSERT_TRUE(ui::testing::tap(f("fairyTab_1")).ok);
    EXPECT_TRUE(f("fairyTabPanel_1")->isVisible() && !f("fairyTabPanel_2")->isVisible());
    EXPECT_EQ(f("fairyTabIcon_1")->image(), "tongYong_biaoQianI1con4");
    EXPECT_EQ(f("fairyTabIcon_2")->image(), "tongYong_biaoQianI1con2");
    auto* tips = window<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    ASSERT_TRUE(ui::testing::tap(f("fairySkill_1")).ok);
    EXPECT_EQ(tips->title, "Spring Breeze");
    EXPECT_TRUE(tips->special);
    tips->hideWnd();
    ASSERT_TRUE(ui::testing::tap(f("fairySkill_2")).ok);
    EXPECT_EQ(tips->title, "Star Light");
    EXPECT_FALSE(tips->special);
    tips->hideWnd();
    // The slot around the hidden icon can still be tapped, so the page itself must refuse to open
    // tips for it.
    ASSERT_TRUE(ui::testing::tap(f("fairySkill_3")).ok);
    EXPECT_FALSE(tips->isVisible()) << "an empty slot opens nothing";

    // A new showing makes a new model and opens on the equipment again.
    Player* first = fairyPage()->model;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->actor().model(), "18101");
    ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_1").ok);
    EXPECT_EQ(fairyPage()->model, nullptr);
    card()->hideWnd();
    frames(1, 50);
    // No pieces this time: the page has to open on the equipment panel even when there is nothing
    // worn.
    openFairy(18101, {0, 101, 0, 103, 0}, {});
    EXPECT_TRUE(f("fairyTabPanel_2")->isVisible());
    EXPECT_NE(fairyPage()->model, nullptr);
    EXPECT_NE(dynamic_cast<ui::RichDisplayer*>(f("fairyText"))->plainText().find("11"), std::string::npos);
}

TEST_F(FairyPageTest, AnEntryMissingFromTheFairyTableLoadsNoModelAndKeepsTheText) {
    openFairy(5001, {101}, fairyWornSuit({2, -1, -1, -1}));
    // The player object itself exists even for an unknown entry; it is only its model name that
    // stays empty.
    EXPECT_TRUE(fairyPage()->model->actor().model().empty());
    EXPECT_EQ(dynamic_cast<ui::RichDisplayer*>(f("fairyText"))->markup(), "");
    EXPECT_EQ(f("fairySkillIcon_1")->image(), "skill_101") << "skills and pieces still refresh";
    EXPECT_TRUE(f("fairy_wuQi_icon")->isVisible());
}

TEST_F(FairyPageTest, TheFairyWindowListsTheStrengthenTiersOfItsOwnTable) {
    // The fairy's tiers are 2, 4 and 6. Levels 4, 4, 8, 8 reach the first two, as the lowest is 4,
    // while three pieces of level 8 and an empty slot reach none.
    struct Case {
        std::vector<int> enhance;
        std::vector<bool> reached;  // tiers 2, 4, 6
    } cases[] = {{{4, 4, 8, 8}, {true, true, false}}, {{8, 8, 8, -1}, {false, false, false}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.enhance[3]);
        openFairy(18101, {}, fairyWornSuit(k.enhance));
        ASSERT_TRUE(ui::testing::tap(f("fairyResonanceBtn")).ok);
        ASSERT_TRUE(fairyResonance()->isVisible());
        EXPECT_EQ(fairyResonance()->mRootFrame->layer(), ui::Layer::Top);
        const auto rows = rowsOf(fairyResonance());
        ASSERT_EQ(rows.size(), 4u) << "the heading and three tiers, no other kind";
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(marked(fairyResonance(), strengthen(2 * (t + 1))), k.reached[static_cast<size_t>(t)]);
        // The last tier's total is 90 and the one before it 50, so the row shows the gain of 40.
        EXPECT_NE(rowOf(fairyResonance(), strengthen(6)).find("+40"), std::string::npos) << "90 - 50";
        deliver(EventDefine::FAIRY_UPDATE);
        EXPECT_EQ(rowsOf(fairyResonance()), rows);
        fairyResonance()->hideWnd();
        card()->hideWnd();
        frames(1, 50);
    }
    // As with the pets' table, showing the gains must leave the stored total of 90 as it was.
    EXPECT_EQ(GetDataTable("FairyEquipResonateConfig").get(3).get(6).get("effect").get(1).get(2).toInteger(), 90);
}

// ---- the player's story

TEST_F(PlayerCardPetsTest, AnnsPetsFromTheCardToTheResonanceWindowAndBack) {
    // Just the second pet wears a suit, so the resonance has to light up when Rook arrives and
    // stay dark for Ember.
    std::vector<DetailWornField> worn = wornSuit(602, kGoldSuit, {4, 4, 4, 4});
    openCard();
    // The answer arrives 0.3 s after the card has opened, as it would from a server, and not in
    // the same step.
    frames(3, 100);
    answerPets({cardPet(601, {}, {}, 301, "Ember"), cardPet(602, {}, {}, 18000, "Rook")}, worn);
    ASSERT_TRUE(tap("PlayerAllInfoFrame/tab_2").ok);
    EXPECT_EQ(plain("petName"), "Ember");
    EXPECT_FALSE(lit());
    ASSERT_TRUE(tap("PlayerAllInfoFrame/up_btn").ok);
    frames(11, 100);
    EXPECT_EQ(plain("petName"), "Rook");
    EXPECT_TRUE(lit());
    ASSERT_TRUE(tap("PlayerAllInfoFrame/menu2").ok);
    // The equipment panel is opened from the skills panel, so the resonance button is reached
    // through a change of panels as a player would do it.
    ASSERT_TRUE(tap("PlayerAllInfoFrame/menu3").ok);
    EXPECT_TRUE(shown("menu3_window"));
    ASSERT_TRUE(tap("PlayerAllInfoFrame/equipResonanceBtn").ok);
    ASSERT_TRUE(petResonance()->isVisible());
    EXPECT_EQ(petResonance()->mElemList["equip_xieZi_level"]->title(), "4");
    frames(5, 50);  // the resonance slides in first
    ASSERT_TRUE(tap("PetInfo_EquipResonanceFrame/return").ok);
    frames(5, 50);
    EXPECT_FALSE(petResonance()->isVisible());
    // Returning from the resonance window must not start the page over, which would show Ember
    // again.
    EXPECT_EQ(plain("petName"), "Rook");
    EXPECT_TRUE(shown("petInfoWindow"));
    // Requests made for the card's own details are allowed; a request with another id would mean
    // that a page had asked for something itself.
    EXPECT_TRUE(sent().empty() || std::all_of(sent().begin(), sent().end(), [](const SentRequest& r) {
                    return r.id == opCodes::C2G_ROLE_DETAILED_INFO;
                })) << "the pages send nothing of their own";
}

// ---- pictures

TEST_F(FairyPageTest, ThePagesAndTheResonanceWindowsDrawWithTheirRecords) {
    openPets({cardPet(601, {petNumber("activeLevel", 3), petNumber("breakThroughLevel", 1)},
                      {{"skill_table", "{[1]={[2001]=1, [2002]=1, [2003]=1}}"},
                       {"magicStoneActiveList", "{[1100]=7110, [1101]=7111, [1102]=1}"}},
                      18000, "Rook"),
              cardPet(602)},
             wornSuit(601, kGoldSuit, {6, 7, 7, 9}), {{1100, 3}, {1101, 5}});
    frames(3, 100);
    EXPECT_TRUE(drawsAPicture("Friend_PlayerCard_pet_page"));
    ASSERT_TRUE(tapOn("equipResonanceBtn").ok);
    frames(5, 50);
    EXPECT_TRUE(drawsAPicture("Friend_PetInfo_EquipResonanceFrame"));
    petResonance()->hideWnd();
    // The fairy's answer reaches a card that is already open, and before page 3 is made current,
    // so the page is drawn with its data from the start.
    answerFairy(18101, {0, 101, 0, 103, 0}, fairyWornSuit({4, 4, 8, -1}));
    showFairyPage();
    EXPECT_TRUE(drawsAPicture("Friend_PlayerCard_fairy_page"));
    ASSERT_TRUE(ui::testing::tap(f("fairyResonanceBtn")).ok);
    // The window is given 250 ms to finish its slide, so the picture is taken at its resting
    // place.
    frames(5, 50);
    EXPECT_TRUE(drawsAPicture("Friend_FairyInfo_EquipResonanceFrame"));
}

}  // namespace
}  // namespace rpg::test

/*
 * Checks how pets grow: choosing soul cards for a target level, and applying the server's answers
 * for pet fields, break-through and bag changes. The planner is tested first on bare card lists
 * and then through PetSystem, which reads the pet from the roster and the cards from the item
 * store. The answer tests deliver messages, then compare the stored records with the events that
 * GrowthEvents collected. Their common rule is that a refused answer leaves the data as it was,
 * and pet and bag answers end the wait even then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetLevelPlan.h"
#include "game/logic/systems/PetSystem.h"
#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "launch/framework/Event.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

using pet_level::SoulCard;

// The growth events as they come: the arguments of each kind.
class GrowthEvents : public Object {
    RPG_CLASS(GrowthEvents)
public:
    void onPetUpdate(const Value& args) { petUpdates.push_back(args); }
    void onPetList(const Value&) { ++lists; }
    void onWaitEnd(const Value&) { ++waits; }
    void onBreak(const Value& args) { breaks.push_back(args); }
    void onForce(const Value& args) { forces.push_back(args); }
    std::vector<Value> petUpdates, breaks, forces;
    // These two events are only counted, as their arguments are ignored.
    int lists = 0, waits = 0;
};

class PetGrowthTest : public GameTest {
protected:
    static PetSystem* pets() { return PetSystem::getInstance(); }
    void roster(std::vector<PetRecordField> list) {
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(list); });
    }
    // A gray pet of the wanderer's entry at a level, with its experience and the need of its next level.
    static PetRecordField gray(int32_t uid, int level, int xp) {
        // The need follows the level: at level 10 it is 50 x 11 = 550, so a pet with 150
        // experience has 400 to go.
        return rosterPet(uid, 18000, kWandererSkills,
                         {{"quality", 1}, {"level", level}, {"xp", xp}, {"max_xp", 50.0 * (level + 1)}});
    }
    static void cards(std::vector<std::pair<int64_t, int64_t>> stacks) {
        std::vector<Value> items;
        int64_t id = 1;
        // Ids run from 1 in the order given, and two stacks of one entry stay two items. The bag
        // test relies on this when it names items 1 and 2.
        for (auto [entry, count] : stacks) items.push_back(Value::record({{"id", id++}, {"entry", entry}, {"count", count}}));
        ItemSystem::getInstance()->setStoreItems(itemRefStore::YingHun, items);
    }
    void SetUp() override {
        GameTest::SetUp();
        redefine<GrowthEvents>(nullptr);
        events = GrowthEvents::New();
        RegisterEvent(EventDefine::PET_UPDATE, &GrowthEvents::onPetUpdate, events);
        RegisterEvent(EventDefine::PET_LIST_UPDATE, &GrowthEvents::onPetList, events);
        RegisterEvent(EventDefine::MSG_WAIT_END, &GrowthEvents::onWaitEnd, events);
        RegisterEvent(EventDefine::BREAK_THROUGH_SUCCESS, &GrowthEvents::onBreak, events);
        RegisterEvent(EventDefine::SHOW_COMBATFORCE_CHANGED, &GrowthEvents::onForce, events);
    }
    void TearDown() override {
        // Every registration is undone with the same method and object before the object is
        // deleted; otherwise a later event would call into freed memory.
        UnRegisterEvent(EventDefine::PET_UPDATE, &GrowthEvents::onPetUpdate, events);
        UnRegisterEvent(EventDefine::PET_LIST_UPDATE, &GrowthEvents::onPetList, events);
        UnRegisterEvent(EventDefine::MSG_WAIT_END, &GrowthEvents::onWaitEnd, events);
        UnRegisterEvent(EventDefine::BREAK_THROUGH_SUCCESS, &GrowthEvents::onBreak, events);
        UnRegisterEvent(EventDefine::SHOW_COMBATFORCE_CHANGED, &GrowthEvents::onForce, events);
        Delete(events);
        GameTest::TearDown();
    }
    GrowthEvents* events = nullptr;
};

std::string plan(const std::vector<SoulCard>& p) {
    std::string s;
    // A count of 0 is printed too, so a card that is named but not used can be told from one that
    // is absent.
    for (const SoulCard& c : p) s += c.name + std::to_string(c.count) + " ";
    return s;
}

// The greedy plan's cases, over cards A (10 x 5), B (100 x 5) and C (1000 x 2).
TEST(PetLevelPlanTest, TheGreedyPlanPicksTheLargestCardsBelowTheNeedAndTopsUpWithTheSmallest) {
    // Each card is name, uid, count owned and experience per card, listed from the smallest grade
    // to the largest.
    const std::vector<SoulCard> abc = {{"A", 1, 5, 10}, {"B", 2, 5, 100}, {"C", 3, 2, 1000}};
    const std::vector<SoulCard> oneA = {{"A", 1, 1, 10}, {"B", 2, 5, 100}, {"C", 3, 2, 1000}};
    struct Case {
        const char* what;
        std::vector<SoulCard> cards;
        int64_t need;
        std::string plan;
        int64_t exp;
    };
    // The plan works down from the largest card without passing the need, then tops up if
    // something is left. For 1550 one C leaves 550, five B leave 50 and five A pay it exactly. For
    // 1005 one C leaves 5, which neither B nor A fits, so one A is added and the total is 1010.
    // For 125 one B and both A leave 5, and as no A remains a second B covers it, giving 220.
    const std::vector<Case> cases = {
        {"need 1550", abc, 1550, "A5 B5 C1 ", 1550},
        {"need 1005: B named with 0", abc, 1005, "A1 B0 C1 ", 1010},
        {"one A: the top-up lands on B", oneA, 1005, "A1 B1 C1 ", 1110},
        {"need below every card", abc, 5, "A1 ", 10},
        {"the smallest grade used up: the top-up from the next", {{"A", 1, 2, 10}, {"B", 2, 5, 100}}, 125,
         "A2 B2 ", 220},
        {"everything owned is worth the need", abc, 2550, "A5 B5 C2 ", 2550},
        {"no cards", {}, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SoulCard> p = pet_level::greedyPlan(c.cards, c.need);
        EXPECT_EQ(plan(p), c.plan);
        EXPECT_EQ(pet_level::planExp(p), c.exp);
    }
}

// A million cards plan in one step, and cards worth no experience never divide.
TEST(PetLevelPlanTest, HugeStacksAndWorthlessCardsPlanAtOnce) {
    // 500000 cards of 10 give 5000000 and leave 5, so one more is added. The three Z cards are
    // worth 0: they are listed in full but pay for nothing.
    const std::vector<SoulCard> p = pet_level::greedyPlan({{"Z", 2, 3, 0}, {"A", 1, 1000000, 10}}, 5000005);
    EXPECT_EQ(plan(p), "Z3 A500001 ");
    EXPECT_GE(pet_level::planExp(p), 5000005);
}

// The hero's soul-card store as the plan reads it: the five pet grades with every stack added, the
// hero's own cards and other items left out; the need, the level reached and the plan's text.
TEST_F(PetGrowthTest, ThePetSystemPlansFromTheSoulCardStoreToATargetLevel) {
    roster({gray(5, 10, 150)});
    // The two stacks of 30001 add up to 5 cards of 100 each, and 30003 adds one card of 2000. That
    // makes 2500 experience in all, the figure the checks below rest on.
    cards({{30001, 3}, {30001, 2}, {30003, 1}, {7201, 9}});
    const std::vector<SoulCard> owned = pet_level::ownedCards();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].uid, 30001);
    EXPECT_EQ(owned[0].count, 5);
    EXPECT_EQ(owned[0].exp, 100);
    EXPECT_EQ(owned[1].exp, 2000);

    const Value pet = pets()->getPetInfo(5);
    EXPECT_EQ(pet_level::needToLevel(pet, 11), 400) << "a target at the next level: the rest of the level";
    // A target below the pet's level is treated like the next level and gives the same 400.
    EXPECT_EQ(pet_level::needToLevel(pet, 9), 400);
    // The first 400 finishes level 10, and the 600 is the whole of level 11.
    EXPECT_EQ(pet_level::needToLevel(pet, 12), 400 + 600);
    EXPECT_EQ(pet_level::levelReached(pet, 399), 10);
    EXPECT_EQ(pet_level::levelReached(pet, 400 + 600), 12) << "exactly the end of a level reaches it";
    EXPECT_EQ(pet_level::levelReached(pet, 400 + 599), 11);

    // 1000 to go: five gray cards stay below it, and the top-up card is the blue one.
    const PetLevelPlan toTwelve = pets()->checkPetToLevelUseList(5, 12);
    // The level is optional and empty when the cards fall short, so it must be checked before it
    // is read.
    ASSERT_TRUE(toTwelve.reached);
    // Five cards of 100 and one of 2000 make 2500. Level 10 takes 400 and level 11 takes 600, and
    // the 1500 left over pays for two more levels.
    EXPECT_EQ(*toTwelve.reached, 14) << "2500 experience carries the pet past the target";
    ASSERT_EQ(toTwelve.list.len(), 2u);
    EXPECT_EQ(toTwelve.list.get(1).get("uid").toInteger(), 30001);
    EXPECT_EQ(toTwelve.list.get(1).get("count").toInteger(), 5);
    EXPECT_EQ(toTwelve.list.get(2).get("count").toInteger(), 1);
    // The text names the cards in list order, joined by a bare comma with no space.
    EXPECT_EQ(toTwelve.text, format(Localize_cns("USE_ITEM_COUNT"), 5, "Gray Soul Card") + "," +
                                 format(Localize_cns("USE_ITEM_COUNT"), 1, "Blue Soul Card"));
    EXPECT_FALSE(pets()->checkPetToLevelUseList(5, 20).reached) << "2500 experience is not enough";
    EXPECT_FALSE(pets()->checkPetToLevelUseList(99, 12).reached) << "no such pet";

    cards({});
    // Asking for the level the pet already has still means paying the 400 that finishes it, so an
    // empty store gives no level.
    const PetLevelPlan nothing = pets()->checkPetToLevelUseList(5, 10);
    EXPECT_FALSE(nothing.reached) << "no cards cannot pay the rest of the level";
}

// The pet answer merges what it carries into the record, fires its events and ends the wait; a pet
// not held or of another entry, or a malformed field, changes nothing.
TEST_F(PetGrowthTest, ThePetAnswerMergesTheFieldsItCarries) {
    roster({gray(5, 10, 150)});
    // Delivering the roster may raise the list event as well, so the count restarts here and the 1
    // expected below belongs to the update alone.
    events->lists = 0;
    deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE, [](G2C_PET_UPDATE& m) {
        m.pet = petUpdate(5, 18000, {{"level", 11}, {"xp", 0}, {"max_xp", 600}});
    });
    const Value pet = pets()->getPetInfo(5);
    EXPECT_EQ(pet.get("level").toInteger(), 11);
    EXPECT_EQ(pet.get("max_xp").toInteger(), 600);
    EXPECT_EQ(pet.get("name").toString(), "pet 5") << "what the answer does not carry stays";
    ASSERT_EQ(events->petUpdates.size(), 1u);
    EXPECT_EQ(events->petUpdates[0].get("petId").toInteger(), 5);
    EXPECT_EQ(events->lists, 1);
    EXPECT_EQ(events->waits, 1);

    // Uid and entry must both match: pet 5 is held, but under entry 18000.
    expectErrorLine("G2C_PET_UPDATE: pet 5 of entry 301 is not held");
    deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE,
                                  [](G2C_PET_UPDATE& m) { m.pet = petUpdate(5, 301, {{"level", 30}}); });
    expectErrorLine("G2C_PET_UPDATE: pet 5 field \"level\"");
    // The same field sent twice makes the answer malformed, and neither 30 nor 31 is taken.
    deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE,
                                  [](G2C_PET_UPDATE& m) { m.pet = petUpdate(5, 18000, {{"level", 30}, {"level", 31}}); });
    EXPECT_EQ(pets()->getPetInfo(5).get("level").toInteger(), 11);
    EXPECT_EQ(events->lists, 1);
    // The count covers all three answers, the merged one and the two refused, while the list event
    // stays at one.
    EXPECT_EQ(events->waits, 3) << "a dropped answer still ends the wait";
}

// A pet answer that changes the pet's combat force tells the change (the float of the pet screens);
// one that carries the same force, or none, tells nothing.
TEST_F(PetGrowthTest, APetAnswerThatChangesTheCombatForceTellsTheChange) {
    roster({rosterPet(5, 18000, kWandererSkills, {{"quality", 1}, {"level", 10}, {"combateForce", 1200}})});
    const struct {
        std::vector<std::pair<std::string, double>> fields;
        int64_t delta;  // 0: no change told
    } cases[] = {
        {{{"combateForce", 1500}}, 300},
        {{{"combateForce", 1500}, {"level", 11}}, 0},
        {{{"level", 12}}, 0},
        {{{"combateForce", 1465}}, -35},
    };
    for (const auto& c : cases) {
        events->forces.clear();
        deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE,
                                      [&](G2C_PET_UPDATE& m) { m.pet = petUpdate(5, 18000, c.fields); });
        if (c.delta == 0) {
            EXPECT_TRUE(events->forces.empty()) << c.fields.size();
            continue;
        }
        ASSERT_EQ(events->forces.size(), 1u) << c.delta;
        // The event names the pet by its entry, not by its uid.
        EXPECT_EQ(events->forces[0].get("petEntry").toInteger(), 18000);
        EXPECT_EQ(events->forces[0].get("delta").toInteger(), c.delta);
    }
}

// The break-through answer: only the next level of a held pet, within its table.
TEST_F(PetGrowthTest, TheBreakThroughAnswerTakesOnlyTheNextLevel) {
    roster({gray(5, 10, 150)});
    auto answer = [this](int32_t entry, int32_t level) {
        // This answer carries no uid, so the pet is found by its entry alone.
        deliverAnswer<G2C_PET_BREAK_THROUGH>(opCodes::G2C_PET_BREAK_THROUGH, [=](G2C_PET_BREAK_THROUGH& m) {
            m.petEntry = entry;
            m.breakThroughLevel = level;
        });
    };
    answer(18000, 1);
    EXPECT_EQ(pets()->getPetInfo(5).get("breakThroughLevel").toInteger(), 1);
    ASSERT_EQ(events->breaks.size(), 1u);
    EXPECT_EQ(events->breaks[0].get("petEntry").toInteger(), 18000);
    expectErrorLine("G2C_PET_BREAK_THROUGH: pet 18000 at level 1 cannot reach level 3");
    // Level 3 is refused here but accepted further down, once level 2 has been applied: steps
    // cannot be skipped.
    answer(18000, 3);
    expectErrorLine("G2C_PET_BREAK_THROUGH: no pet of entry 301");
    answer(301, 1);
    answer(18000, 2);
    answer(18000, 3);
    // Level 4 would be the next step, but the table for this pet ends at 3.
    expectErrorLine("G2C_PET_BREAK_THROUGH: pet 18000 at level 3 cannot reach level 4");
    answer(18000, 4);
    EXPECT_EQ(pets()->getPetInfo(5).get("breakThroughLevel").toInteger(), 3);
    // One event for each accepted level, 1, 2 and 3, and none for the three refusals.
    EXPECT_EQ(events->breaks.size(), 3u);
}

// The bag answer applies all its records or none.
TEST_F(PetGrowthTest, TheBagAnswerAppliesAllOrNothing) {
    cards({{30001, 5}, {30002, 1}});
    ItemStore* store = ItemSystem::getInstance()->getStore(itemRefStore::YingHun);
    deliverAnswer<G2C_ITEM_CHANGE>(opCodes::G2C_ITEM_CHANGE, [](G2C_ITEM_CHANGE& m) {
        // The record holds the new count, not a difference: item 1 goes from 5 to 2.
        m.updated.push_back({itemRefStore::YingHun, 0, {1, 30001, 2, {}, {}}});
        m.removed.push_back({itemRefStore::YingHun, 2});
    });
    EXPECT_EQ(store->getItem(1)->getProperty("count").toInteger(), 2);
    EXPECT_EQ(store->getItem(2), nullptr);
    EXPECT_EQ(events->waits, 1);

    expectErrorLine("G2C_ITEM_CHANGE: store 77 is unknown");
    deliverAnswer<G2C_ITEM_CHANGE>(opCodes::G2C_ITEM_CHANGE, [](G2C_ITEM_CHANGE& m) {
        // This part is valid by itself and would set the count to 1. The unknown store in the
        // removal refuses it too, so everything has to be checked before the first change is
        // written.
        m.updated.push_back({itemRefStore::YingHun, 0, {1, 30001, 1, {}, {}}});
        m.removed.push_back({77, 1});
    });
    EXPECT_EQ(store->getItem(1)->getProperty("count").toInteger(), 2) << "nothing of a refused answer is applied";
    EXPECT_EQ(events->waits, 2);
}

}  // namespace
}  // namespace rpg::test

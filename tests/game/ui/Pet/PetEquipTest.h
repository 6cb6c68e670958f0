#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Pet/PetScreenTest.h"
#include "launch/framework/Event.h"

namespace rpg::test {

// The equipment and awakening windows over a delivered roster: the knight (entry 11, uid 711) and
// the lucky cat (entry 18010, uid 810, awakening stage 0), both at level 30, under a hero of level 50.
// Items are made straight in the stores; the pets' models are defined for the viewers.
class PetEquipTest : public PetScreenTest {
protected:
    static constexpr int32_t kKnight = 11, kCat = 18010;
    static constexpr int32_t kKnightId = 711, kCatId = 810;

    void SetUp() override {
        PetScreenTest::SetUp();
        for (const char* model : {"11", "12", "15", "18010"})
            scene::Scene::get().models().define(model, {{"idle", 1000}, {"run", 500}, {"attack", 800}});
        setUpHero(Value::record({{"level", 50}}));
        roster({});
    }

    static ItemSystem* items() { return ItemSystem::getInstance(); }
    static Value pet(int32_t uid) { return PetSystem::getInstance()->getPetInfo(uid); }

    // The roster answer, the cat's numbers changed by `cat`.
    void roster(std::vector<std::pair<std::string, double>> cat) {
        cat.emplace_back("quality", 3);
        std::vector<PetRecordField> list{rosterPet(kKnightId, kKnight, kWandererSkills, {{"quality", 5}}),
                                         rosterPet(kCatId, kCat, kWandererSkills, std::move(cat))};
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = std::move(list); });
    }

    // An equipment piece as the store keeps it: id, entry and the given properties.
    static Value piece(int64_t id, int64_t entry, std::vector<std::pair<std::string, Value>> more = {}) {
        Value p = Value::record({{"id", id}, {"entry", entry}, {"count", 1}});
        for (auto& [k, v] : more) p.set(k, v);
        return p;
    }
    // The bag's equipment store, as a whole store answer leaves it (fires ITEM_UPDATE).
    void bag(const std::vector<Value>& pieces) { items()->setStoreItems(itemRefStore::Equip, pieces); }
    // Puts a piece on a pet: kept in the pet equipment store and named by the record's field.
    Item* wear(int32_t uid, const char* field, const Value& props) {
        items()->getStore(itemRefStore::PetEquip)->put(std::make_shared<Item>(props, true));
        Item* item = items()->getItemById(props.get("id").toInteger());
        pet(uid).set(field, Value(static_cast<Object*>(item)));
        return item;
    }

    // Counts the announcements of one event while the test runs.
    struct EventCount {
        explicit EventCount(std::string name) : name_(std::move(name)) {
            handler_ = makeEventHandler([this](Object*, const Value& args) { ++count, last = args; });
            RegisterEvent(name_, handler_, nullptr);
        }
        ~EventCount() { UnRegisterEvent(name_, handler_, nullptr); }
        int count = 0;
        Value last;

    private:
        std::string name_;
        EventHandler handler_;
    };
};

}  // namespace rpg::test

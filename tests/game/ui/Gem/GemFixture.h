#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/scene/Scene.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/PetRosterAnswer.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/messages/PetGrowthMessages.h"
#include "game/logic/messages/PetMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Gem/GemInlayFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The stone windows' world: the fox (uid 501, entry 301, intimacy 250: a green stone 7110, an open
// blue slot, a purple slot locked until linkage level 3), the golem (503, 18030, intimacy 100: a
// purple slot no linkage row opens) and the wanderer (502, 18000, intimacy 100: an open green slot
// and a blue one locked until level 2), so the activation window lists fox, golem, wanderer. The
// stone store: green 7110 (by itself) and 7112 (needs book 7150), blue 7111 and 7113 (book 7151),
// purple 7114.
class GemFixture : public WindowTest {
protected:
    struct PetSlots {
        int32_t uid, entry;
        double intimate;
        std::string slots;
        double quality = 2, level = 30;
    };
    static std::vector<PetSlots> standardPets() {
        return {{501, 301, 250, "{[1100]=7110, [1101]=1, [1102]=0}"},
                {502, 18000, 100, "{[1100]=1, [1101]=0}"},
                {503, 18030, 100, "{[1102]=0}"}};
    }

    void SetUp() override {
        WindowTest::SetUp();
        setFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI, true);
        for (const char* model : {"301", "18000", "18030"})
            scene::Scene::get().models().define(model, {{"idle", 1000}, {"run", 600}, {"attack", 800}});
        roster(standardPets());
        stones({{1, 7110, 1}, {2, 7112, 1}, {3, 7111, 1}, {4, 7113, 1}, {5, 7114, 1}});
    }

    void roster(const std::vector<PetSlots>& list) {
        std::vector<PetRecordField> pets;
        for (const PetSlots& p : list) {
            PetRecordField pet = rosterPet(p.uid, p.entry, "{}",
                                           {{"intimate", p.intimate}, {"quality", p.quality}, {"level", p.level}});
            if (!p.slots.empty()) pet.tables.push_back({"magicStoneActiveList", p.slots});
            pets.push_back(std::move(pet));
        }
        deliverAnswer<G2C_PET_LIST>(opCodes::G2C_PET_LIST, [&](G2C_PET_LIST& m) { m.pets = pets; });
    }
    // A pet's slots changed, as the server's pet answer brings them.
    void slotsOf(int32_t uid, int32_t entry, const std::string& slots) {
        deliverAnswer<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE, [&](G2C_PET_UPDATE& m) {
            m.pet = PetRecordField{uid, entry, {}, {}, {{"magicStoneActiveList", slots}}};
        });
    }

    struct Stone {
        int32_t id, entry;
        double level;
    };
    void stones(const std::vector<Stone>& list) {
        deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = itemRefStore::Gem;
            for (const Stone& s : list) m.items.push_back({s.id, s.entry, 1, {{"stone_level", s.level}}, {}});
        });
    }
    // An item of the bag gained (or changed, without the gain flag).
    void gain(int32_t id, int32_t entry, int32_t count, bool gained = true, int32_t store = itemRefStore::DaoJu) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = store, m.gain = gained ? 1 : 0, m.item.id = id, m.item.entry = entry, m.item.count = count;
        });
    }
    // The hero's unlock record, as its save record arrives.
    void unlocked(const std::string& saved) {
        deliverAnswer<G2C_HERO_INFO_UPDATE>(opCodes::G2C_HERO_INFO_UPDATE, [&](G2C_HERO_INFO_UPDATE& m) {
            m.saveRecords.push_back({opSaveRecordKey::magicStoneEffectList, {}, saved});
        });
    }

    // The room levels as the server answers the room query or an upgrade ({subtype, level} pairs).
    void roomLevels(const std::vector<std::pair<int32_t, int32_t>>& levels) {
        deliverAnswer<G2C_MAGIC_STONE_LEVEL>(opCodes::G2C_MAGIC_STONE_LEVEL, [&](G2C_MAGIC_STONE_LEVEL& m) {
            for (const auto& [subtype, level] : levels) m.rooms.push_back({subtype, level});
        });
    }
    void energyAnswer(int64_t value) {
        deliverAnswer<G2C_MAGIC_STONE_ENERGY>(opCodes::G2C_MAGIC_STONE_ENERGY,
                                              [&](G2C_MAGIC_STONE_ENERGY& m) { m.value = value; });
    }
    // A store replaced whole: {id, entry, count} items with extra numbers.
    struct Held {
        int32_t id, entry, count;
        std::vector<std::pair<std::string, double>> numbers = {};
    };
    void storeOf(int32_t store, const std::vector<Held>& list) {
        deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = store;
            for (const Held& h : list) {
                ItemRecordField item{h.id, h.entry, h.count, {}, {}};
                for (const auto& [name, value] : h.numbers) item.numbers.push_back({name, value});
                m.items.push_back(item);
            }
        });
    }
    // Energy items of the JinPin store (quality 103): 7170 gives 100, 7171 gives 500.
    void energyItems(const std::vector<Held>& list) {
        std::vector<Held> items = list;
        for (Held& h : items) h.numbers.push_back({"equip_quality", 103});
        storeOf(itemRefStore::JinPin, items);
    }
    std::string title(BaseWnd* w, const std::string& name) {
        ui::Control* c = in(w, name);
        return c ? c->title() : "<none>";
    }
    bool tagged(const std::string& key) {
        const std::vector<std::string> texts = tagTexts();
        return std::find(texts.begin(), texts.end(), Localize_cns(key)) != texts.end();
    }

    GemInlayFrame* gems() { return window<GemInlayFrame>("GemInlayFrame"); }
    void openGems() {
        gems()->showWnd();
        frames(20, 50);
    }
    ui::Control* in(BaseWnd* w, const std::string& name) { return w->mElemList.contains(name) ? w->mElemList[name] : nullptr; }
    bool shown(BaseWnd* w, const std::string& name) {
        ui::Control* c = in(w, name);
        return c && c->isShown();
    }
    std::string rich(BaseWnd* w, const std::string& name) {
        auto* c = dynamic_cast<ui::RichDisplayer*>(in(w, name));
        if (!c) return "<none>";
        // The text as one line, wherever it wraps.
        std::string text = c->plainText();
        std::erase(text, '\n');
        return text;
    }
    // The activation rows as "entry:title:enabled".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int i = 1; i <= gems()->rowCount(); ++i) {
            ui::Control* button = in(gems(), GemInlayFrame::rowPart(i, "btn"));
            out.push_back(std::to_string(gems()->rowStone(i)->getEntryId()) + ":" +
                          rich(gems(), GemInlayFrame::rowPart(i, "btnText")) + ":" +
                          (button && button->isEnabled() ? "on" : "off"));
        }
        return out;
    }
};

}  // namespace rpg::test

// The sacrifice circle's, the slot enchanting's and the sacrifice skills' answers: the circle after
// the entry, a node raised or an equipment slot enchanted (C2G_LEARN_EQUIP_ENCHANT), the skill list
// on request, a refine of the series, a skill learned from its book, bound and unbound. Each answer
// that changes the list sends it whole again (G2C_SKILL_LIST_INFO).
#include <algorithm>
#include <cmath>

#include "game-server/Features.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/SacrificeWire.h"
#include "game/logic/systems/EquipMakeSystem.h"

namespace rpg::tools {

namespace {

constexpr int32_t kFirstNode = 183, kLastNode = 188;
constexpr int32_t kRefineItem = 81001, kBindItem = 81002;
constexpr double kUnbindPrice = 500;
constexpr size_t kPlaces = 8;

// A skill the sample can teach: its id and its book's item entry.
struct SkillBook {
    int32_t skillId = 0;
    int32_t book = 0;
    template <class V>
    void fields(V& v) {
        v("skillId", skillId);
        v("book", book);
    }
};

// The role's circle and sacrifice skills (sample: data/game-server/sacrifice.json), the books it
// teaches from and the skills a refine draws in turn.
struct Sacrifice {
    static constexpr const char* kKey = "sacrifice";
    static constexpr const char* kFile = "sacrifice.json";
    SacrificeInfoBody circle;
    SacrificeSkillListBody skills;
    std::vector<SkillBook> books;
    template <class V>
    void fields(V& v) {
        v("circle", circle);
        v("skills", skills);
        v("books", books);
    }
    std::string check() const {
        if (circle.level < 0 || circle.level > defaultValue::SACRIFICE_MAX_LEVEL) return "circle level out of range";
        for (const SacrificeNodeBody& n : circle.nodes)
            if (n.id < kFirstNode || n.id > kLastNode) return "a node other than 183 to 188";
        for (const SacrificeSkillBody& s : skills.skillList)
            if (s.id <= 0) return "a skill without an id";
        return "";
    }
    SacrificeSkillBody* skill(int32_t id) {
        for (SacrificeSkillBody& s : skills.skillList)
            if (s.id == id) return &s;
        return nullptr;
    }
};

void sendSkills(Answer& a) { a.reply(opCodes::G2C_SKILL_LIST_INFO, a.part<Sacrifice>().skills); }

// The hero record's level field of an equipment slot, by its request field id; null for another id.
const char* slotField(int32_t id) {
    switch (id) {
        case objectField::PLAYER_FIELD_WEAPON_LEVEL: return "weapon_level";
        case objectField::PLAYER_FIELD_CLOTH_LEVEL: return "cloth_level";
        case objectField::PLAYER_FIELD_CAP_LEVEL: return "cap_level";
        case objectField::PLAYER_FIELD_SHOES_LEVEL: return "shoes_level";
        case objectField::PLAYER_FIELD_NECK_LEVEL: return "neck_level";
        case objectField::PLAYER_FIELD_BELT_LEVEL: return "belt_level";
        default: return nullptr;
    }
}

// A node raised: the step's coins (50 a level) and refine items (one a level) paid, the node lit,
// the next one marked, and with all six lit the circle one level up.
void raiseNode(Answer& a, int32_t id) {
    SacrificeInfoBody& c = a.part<Sacrifice>().circle;
    if (c.level >= defaultValue::SACRIFICE_MAX_LEVEL) return a.refuse("the circle is at its top");
    auto node = std::find_if(c.nodes.begin(), c.nodes.end(), [id](const SacrificeNodeBody& n) { return n.id == id; });
    if (node == c.nodes.end() || node->state != 1) return a.refuse("node " + std::to_string(id) + " is not the next");
    const int32_t step = c.level + 1;
    const double price = 50.0 * step;
    if (a.hero("store_cash") < price) return a.refuse("too few coins");
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(kRefineItem, step)) return a.refuse("too few refine items");
    a.setHero("store_cash", a.hero("store_cash") - price);
    node->state = 3;
    c.damageTotal += 0.5 * step;
    c.hpTotal += 1.0 * step;
    if (id == kLastNode) {
        c.level += 1;
        for (SacrificeNodeBody& n : c.nodes) n.state = c.level < defaultValue::SACRIFICE_MAX_LEVEL && n.id == kFirstNode ? 1 : 0;
    } else {
        for (SacrificeNodeBody& n : c.nodes)
            if (n.id == id + 1) n.state = 1;
    }
    a.setHero("sacHoopLv", c.level);
    sendChange(a, edit);
    a.reply(opCodes::G2C_SACRIFICE_INFO, c);
}

// An equipment slot one level up, below the hero's level, for its price.
void raiseSlot(Answer& a, int32_t id, const char* field) {
    const double level = a.hero(field);
    if (level >= a.hero("level")) return a.refuse("the slot has reached the hero's level");
    const double price = std::ceil(30 * std::pow(1.05, level) * std::pow(1.1, level));
    if (a.hero("store_cash") < price) return a.refuse("too few coins");
    a.setHero("store_cash", a.hero("store_cash") - price);
    a.setHero(field, level + 1);
    a.reply(opCodes::G2C_SKILL_UPDATE, SkillUpdateBody{id, static_cast<int32_t>(level + 1)});
}

void learnEnchant(Answer& a) {
    LearnEnchantBody in;
    if (!a.read(in)) return;
    if (in.index >= kFirstNode && in.index <= kLastNode) return raiseNode(a, in.index);
    if (const char* field = slotField(in.index)) return raiseSlot(a, in.index, field);
    a.refuse("index " + std::to_string(in.index) + " is neither a node nor a slot");
}

void skillList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendSkills(a);
}

// A refine: the refine items paid by the bound count, then the unbound skills turn: the first one
// that stands in the series goes to the back of the list and out of it, the first learned one out
// of it comes in.
void refine(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    std::vector<SacrificeSkillBody>& list = a.part<Sacrifice>().skills.skillList;
    const auto bound = std::count_if(list.begin(), list.end(), [](const auto& s) { return s.isActive && s.isBind; });
    const int32_t need = bound <= 2 ? 1 : bound <= 4 ? 2 : 3;
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(kRefineItem, need)) return a.refuse("too few refine items");
    auto out = std::find_if(list.begin(), list.end(), [](const auto& s) { return s.isActive && !s.isBind; });
    auto in_ = std::find_if(list.begin(), list.end(), [](const auto& s) { return !s.isActive; });
    if (out != list.end() && in_ != list.end()) {
        in_->isActive = 1;
        out->isActive = 0;
        std::rotate(out, out + 1, list.end());
    }
    sendChange(a, edit);
    sendSkills(a);
}

// A skill learned from its book: it joins the series while a place is free.
void unlock(Answer& a) {
    SacrificeSkillIdBody in;
    if (!a.read(in)) return;
    Sacrifice& all = a.part<Sacrifice>();
    if (all.skill(in.skillId)) return a.refuse("skill " + std::to_string(in.skillId) + " is learned already");
    auto book = std::find_if(all.books.begin(), all.books.end(), [&](const SkillBook& b) { return b.skillId == in.skillId; });
    if (book == all.books.end()) return a.refuse("no book teaches skill " + std::to_string(in.skillId));
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(book->book, 1)) return a.refuse("the book is not held");
    const auto active = std::count_if(all.skills.skillList.begin(), all.skills.skillList.end(),
                                      [](const auto& s) { return s.isActive == 1; });
    all.skills.skillList.push_back({in.skillId, static_cast<size_t>(active) < kPlaces ? 1 : 0, 0});
    sendChange(a, edit);
    sendSkills(a);
}

SacrificeSkillBody* activeSkill(Answer& a, int32_t id) {
    SacrificeSkillBody* s = a.part<Sacrifice>().skill(id);
    if (!s || s->isActive != 1) a.refuse("skill " + std::to_string(id) + " stands not in the series");
    return s && s->isActive == 1 ? s : nullptr;
}

void bind(Answer& a) {
    SacrificeSkillIdBody in;
    if (!a.read(in)) return;
    SacrificeSkillBody* s = activeSkill(a, in.skillId);
    if (!s) return;
    if (s->isBind) return a.refuse("bound already");
    BagEdit edit(a.part<Bag>());
    if (!edit.takeEntry(kBindItem, 1)) return a.refuse("no binding item held");
    s->isBind = 1;
    sendChange(a, edit);
    sendSkills(a);
}

void unbind(Answer& a) {
    SacrificeSkillIdBody in;
    if (!a.read(in)) return;
    SacrificeSkillBody* s = activeSkill(a, in.skillId);
    if (!s) return;
    if (!s->isBind) return a.refuse("not bound");
    if (a.hero("gold") < kUnbindPrice) return a.refuse("too few diamonds");
    a.setHero("gold", a.hero("gold") - kUnbindPrice);
    s->isBind = 0;
    sendSkills(a);
}

void atEntry(Answer& a) { a.reply(opCodes::G2C_SACRIFICE_INFO, a.part<Sacrifice>().circle); }

}  // namespace

void sacrificeAnswers(FeatureSetup& s) {
    s.part<Sacrifice>();
    s.answer(opCodes::C2G_LEARN_EQUIP_ENCHANT, &learnEnchant);
    s.answer(opCodes::C2G_UPDATE_SKILLSERIES_INFO, &skillList);
    s.answer(opCodes::C2G_SKILL_SERIES_UPGRADE, &refine);
    s.answer(opCodes::C2G_UNLOCK_SACRIFICE_SKILL, &unlock);
    s.answer(opCodes::C2G_BIND_SACRIFICE_SKILL, &bind);
    s.answer(opCodes::C2G_UNBIND_SACRIFICE_SKILL, &unbind);
    s.atEntry(&atEntry);
}

}  // namespace rpg::tools

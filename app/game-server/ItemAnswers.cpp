// The bag's answers: the stores at the entry, a use, a super item's use or compose, an
// identification and a sale to the trading post.
#include "game-server/Features.h"

namespace rpg::tools {

namespace {

// Checked after a single sale has been folded into the list. The refusal text in sellItems spells
// out the same 100, so change the two together.
constexpr size_t kMaxSellStacks = 100;

// Unit 1 is the only other value ItemRuleCheck lets through, so the fallback stands for it.
const char* currencyOf(int32_t unit) { return unit == 2 ? "gold" : "store_cash"; }

// Returns the first broken rule as text, or an empty string for a row that passes. The handlers
// below lean on these limits instead of testing them again.
std::string ItemRuleCheck(const ItemRule& r) {
    static const std::set<std::string> uses = {"",         "consume",   "gold",       "compose",  "open",
                                               "wingLook", "wingSkill", "magicStone", "stoneBook"};
    if (r.entry <= 0) return "entry is above 0";
    if (r.store < 1 || r.store > 13) return "store is 1 to 13";
    if (!uses.count(r.use))
        return "use is consume, gold, compose, open, wingLook, wingSkill, magicStone, stoneBook or nothing";
    if ((r.use == "magicStone" || r.use == "stoneBook") && r.value <= 0)
        return "a stone names its colour and a stone book its stone (value)";
    if ((r.use == "wingLook" || r.use == "wingSkill") && (r.value <= 0 || r.need <= 0))
        return "a wing look's or skill's unlock names the look or skill (value) and the count (need)";
    if ((r.use == "compose" || r.use == "open") && r.into <= 0) return "a compose or an opening names what it makes (into)";
    // useItem takes the count modulo `need` and divides by it, so a compose row with 0 here would
    // divide by zero.
    if (r.use == "compose" && r.need <= 0) return "a compose needs a count above 0 (need)";
    // A price of 0 is valid and marks an item the trading post does not buy: sellItems refuses it.
    if (r.sellPrice < 0 || (r.sellUnit != 1 && r.sellUnit != 2)) return "sellPrice is 0 or more, sellUnit 1 or 2";
    return "";
}

// Sends one message per store, not one for the whole bag.
void sendBag(Answer& a) {
    for (ItemStoreBody& store : a.part<Bag>().stores) a.reply(opCodes::G2C_ITEM_STORE, store);
}

// C2G_ITEM_USE: a use spends what it uses and does what the item's rule says.
void useItem(Answer& a) {
    ItemUseBody in;
    if (!a.read(in)) return;
    Bag& bag = a.part<Bag>();
    ItemRecordField* item = bag.find(in.id);
    if (!item) return a.refuse("no item " + std::to_string(in.id));
    if (in.count <= 0 || in.count > item->count)
        return a.refuse("count " + std::to_string(in.count) + " of a stack of " + std::to_string(item->count));
    const ItemRule* rule = ruleOf(a, item->entry);
    if (!rule || rule->use.empty()) return a.refuse("entry " + std::to_string(item->entry) + " has no use");
    // Multiples are accepted: with a need of 5, a count of 10 passes and makes 2, while 7 is
    // refused.
    if (rule->use == "compose" && in.count % rule->need != 0)
        return a.refuse("a compose takes " + std::to_string(rule->need) + " at a time");
    // Unlike a compose, an unlock takes exactly `need`: with a need of 5, a count of 10 is
    // refused. All the refusals come before the edit, so a refused use spends nothing.
    if (rule->use == "wingLook" || rule->use == "wingSkill") {
        if (in.count != rule->need)
            return a.refuse(std::string(rule->use == "wingLook" ? "the look" : "the skill") + " takes " +
                            std::to_string(rule->need) + " at once, not " + std::to_string(in.count));
        const std::string why = rule->use == "wingLook" ? wingLookRefusal(a, rule->value) : wingSkillRefusal(a, rule->value);
        if (!why.empty()) return a.refuse(why);
    }
    if (rule->use == "stoneBook") {
        if (in.count != 1) return a.refuse("a stone book is read one at a time");
        if (std::string why = stoneBookRefusal(a, rule->value); !why.empty()) return a.refuse(why);
    }
    if (rule->use == "magicStone") return a.refuse("a magic stone is activated, not used");
    // Copied before the take, so that the note does not read through `item` once its stack has
    // changed.
    const int32_t entry = item->entry;
    BagEdit edit(bag);
    edit.take(in.id, in.count);
    // Multiplied as a double, so a large value times a large count does not overflow an integer. A
    // "consume" rule matches none of these branches: the item is just spent.
    if (rule->use == "gold") a.setHero("gold", a.hero("gold") + static_cast<double>(rule->value) * in.count);
    if (rule->use == "compose") edit.give(storeOf(a, rule->into), rule->into, in.count / rule->need);
    if (rule->use == "open") edit.give(storeOf(a, rule->into), rule->into, in.count);
    a.note("entry " + std::to_string(entry) + " x" + std::to_string(in.count));
    sendChange(a, edit);
    if (rule->use == "wingLook") unlockWingLook(a, rule->value);
    if (rule->use == "stoneBook") unlockStone(a, rule->value);
    if (rule->use == "wingSkill") unlockWingSkill(a, rule->value);
}

// C2G_ITEM_USE_EX: type 2 uses `itemUseCount` of the super item, each making one of what it opens
// into; type 1 composes as many as the stack allows, at most `itemUseCount`.
void useSuperItem(Answer& a) {
    ItemUseExBody in;
    if (!a.read(in)) return;
    Bag& bag = a.part<Bag>();
    ItemRecordField* item = bag.find(in.itemUID);
    if (!item) return a.refuse("no item " + std::to_string(in.itemUID));
    const ItemRule* rule = ruleOf(a, item->entry);
    // Only `into` decides here; the rule's `use` is not looked at.
    if (!rule || rule->into <= 0) return a.refuse("entry " + std::to_string(item->entry) + " is no super item");
    if (in.itemUseCount <= 0 || (in.itemUseType != 1 && in.itemUseType != 2))
        return a.refuse("type " + std::to_string(in.itemUseType) + " count " + std::to_string(in.itemUseCount));
    // `need` may be 0 on a row that is not a compose, so it is raised to 1 before the division
    // below.
    const int32_t need = in.itemUseType == 1 ? std::max(rule->need, 1) : 1;
    // Asking for more than the stack allows is cut down, not refused. Type 1 with a need of 3, a
    // stack of 10 and a count of 5 makes min(5, 3) = 3, takes 9 and leaves 1; type 2 makes 5 and
    // takes 5.
    const int32_t made = std::min(in.itemUseCount, item->count / need);
    if (made <= 0) return a.refuse("too few to compose: " + std::to_string(item->count) + " of " + std::to_string(need));
    BagEdit edit(bag);
    edit.take(in.itemUID, made * need);
    edit.give(storeOf(a, rule->into), rule->into, made);
    sendChange(a, edit);
}

// C2G_EQUIP_IDENTIFY: an unidentified piece (`take_effect` 1) loses the mark.
void identifyEquip(Answer& a) {
    EquipIdentifyAskBody in;
    if (!a.read(in)) return;
    int32_t store = 0;
    ItemRecordField* item = a.part<Bag>().find(in.itemId, &store);
    if (!item) return a.refuse("no item " + std::to_string(in.itemId));
    if (Bag::number(*item, "take_effect") != 1) return a.refuse("item " + std::to_string(in.itemId) + " is identified");
    // The field is removed, not set to 0, and before the reply, so the record sent back no longer
    // carries it.
    std::erase_if(item->numbers, [](const auto& f) { return f.name == "take_effect"; });
    a.reply(opCodes::G2C_EQUIP_IDENTIFY, EquipIdentifyBody{store, *item});
}

// C2G_ITEM_TRADE_BUY: the trading post buys the stacks at their rule's price, paid in its currency.
void sellItems(Answer& a) {
    ItemTradeBuyBody in;
    if (!a.read(in)) return;
    // The single sale's form names the stack outside the list.
    if (in.sellList.empty() && in.item_entryId > 0) in.sellList.push_back({in.item_entryId, in.count});
    if (in.sellList.empty() || in.sellList.size() > kMaxSellStacks)
        return a.refuse(std::to_string(in.sellList.size()) + " stacks (1 to 100)");
    Bag& bag = a.part<Bag>();
    // A stack listed twice refuses the sale.
    std::set<int32_t> seen;
    // Summed first and paid after the loop, so a refusal at a later stack leaves the currencies
    // untouched. Stacks of 4 at 30 and 2 at 50, both unit 1, add 120 + 100 = 220 to store_cash in
    // one step.
    std::map<int32_t, double> paid;  // by unit
    BagEdit edit(bag);
    for (const ItemSellField& s : in.sellList) {
        ItemRecordField* item = bag.find(s.id);
        if (!item || !seen.insert(s.id).second) return a.refuse("no item " + std::to_string(s.id) + " or twice");
        const ItemRule* rule = ruleOf(a, item->entry);
        if (!rule || rule->sellPrice <= 0) return a.refuse("entry " + std::to_string(item->entry) + " is not bought");
        const int32_t entry = item->entry;
        // The count has no test of its own here; a failed take is what refuses it.
        if (!edit.take(s.id, s.count)) return a.refuse("count " + std::to_string(s.count) + " of item " + std::to_string(s.id));
        paid[rule->sellUnit] += static_cast<double>(rule->sellPrice) * s.count;
        a.note("sold entry " + std::to_string(entry) + " x" + std::to_string(s.count));
    }
    for (const auto& [unit, amount] : paid) a.setHero(currencyOf(unit), a.hero(currencyOf(unit)) + amount);
    sendChange(a, edit);
}

}  // namespace

std::string ItemRule::check() const { return ItemRuleCheck(*this); }

// Scans the table in order, so the first row wins if an entry appears twice. Null means the entry
// has no rule, which callers must test.
const ItemRule* ruleOf(Answer& a, int32_t entry) {
    for (const ItemRule& r : a.table<ItemRule>())
        if (r.entry == entry) return &r;
    return nullptr;
}

// An item made by a compose or an opening may have no rule of its own; it then goes to store 1.
int32_t storeOf(Answer& a, int32_t entry) {
    const ItemRule* rule = ruleOf(a, entry);
    return rule ? rule->store : 1;
}

// Registers the Bag part and the ItemRule table that the handlers fetch through `a.part` and
// `a.table`, then ties each opcode to its handler.
void itemAnswers(FeatureSetup& s) {
    s.part<Bag>();
    s.table<ItemRule>();
    s.atEntry(&sendBag);
    s.answer(opCodes::C2G_ITEM_USE, &useItem);
    s.answer(opCodes::C2G_ITEM_USE_EX, &useSuperItem);
    s.answer(opCodes::C2G_EQUIP_IDENTIFY, &identifyEquip);
    s.answer(opCodes::C2G_ITEM_TRADE_BUY, &sellItems);
}

}  // namespace rpg::tools

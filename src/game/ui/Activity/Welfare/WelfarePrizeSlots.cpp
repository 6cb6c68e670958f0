/*
 * Lays a prize record out over a row of reward slots and keeps, slot by slot, what a tap needs to
 * open an item preview. FillPrizeRecord has rewardsOf flatten the record into an ordered list,
 * gives reward n to slot n and writes its tip at the same index; ShowPrizeTips takes such a tip. A
 * filling does not blank an old name or lower a raised count, so a reused slot goes through
 * ResetPrizeSlot first.
 */
#include "game/ui/Activity/Welfare/WelfarePrizeSlots.h"

#include "game/logic/Defines.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Log.h"

namespace rpg::welfare_ui {

namespace {
// Item entries under which the two currencies go into the tip records, so their slots open a
// preview as an item's does.
constexpr int64_t kCoinEntry = 50001, kDiamondEntry = 50002;

struct Reward {
    enum Kind { Coins, Diamonds, Pet, Item } kind;
    int64_t entry = 0;
    int64_t count = 0;
};

std::vector<Reward> rewardsOf(const Value& prize, bool petsBeforeItems) {
    std::vector<Reward> out;
    if (!prize.isTable()) return out;
    // The amount is tested as it is read: zero adds no reward and so takes up no slot.
    if (const int64_t funds = prize.get("funds").toInteger()) out.push_back({Reward::Coins, kCoinEntry, funds});
    if (const int64_t gold = prize.get("gold").toInteger()) out.push_back({Reward::Diamonds, kDiamondEntry, gold});
    std::vector<Reward> pets, items;
    if (const Table* t = prize.get("pet").tablePtr())
        for (const auto& [key, value] : *t) {
            // A map of pet entries: the entry is the value of a list, else the key.
            const Value entry = value.isNumber() ? value : key;
            // A list {301, 302} gives 301 and 302 from its values; a map {[301] = true} gives 301
            // from its key.
            pets.push_back({Reward::Pet, entry.toInteger(), 0});
        }
    const Value list = prize.get("item");
    // The list counts from 1 and holds pairs: {{101, 5}} becomes entry 101 with count 5. The
    // isTable test comes first, so len is not asked of a nil list.
    for (size_t i = 1; list.isTable() && i <= list.len(); ++i) {
        const Value pair = list.get(static_cast<int64_t>(i));
        items.push_back({Reward::Item, pair.get(1).toInteger(), pair.get(2).toInteger()});
    }
    const std::vector<Reward>& first = petsBeforeItems ? pets : items;
    const std::vector<Reward>& second = petsBeforeItems ? items : pets;
    out.insert(out.end(), first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.end());
    return out;
}
}  // namespace

void ResetPrizeSlot(BaseWnd& wnd, const std::string& slot, float countY) {
    wnd.elem(slot + "_icon")->setImage("");
    wnd.elem(slot + "_frame")->setImage("kuang_1");
    ui::Control* count = wnd.elem(slot + "_count");
    count->setTitle("");
    count->setPos(count->x(), countY);
    // A slot may have no name label, so the label is looked for before it is used.
    if (wnd.mElemList.contains(slot + "_name")) wnd.elem(slot + "_name")->setTitle("");
}

int FillPrizeRecord(BaseWnd& wnd, const std::vector<std::string>& slots, const Value& prize, const PrizeOrder& order,
                    std::vector<Value>& tips, const char* page) {
    // One nil tip for each slot, so a slot's index is valid in tips even when nothing fills it,
    // and no tip of an earlier prize stays.
    tips.assign(slots.size(), Value());
    const std::vector<Reward> rewards = rewardsOf(prize, order.petsBeforeItems);
    if (rewards.size() > slots.size())
        Log::Error("%s: a prize of %d rewards for %d slots, the rest left out", page, static_cast<int64_t>(rewards.size()),
                   static_cast<int64_t>(slots.size()));
    size_t n = 0;
    for (; n < slots.size() && n < rewards.size(); ++n) {
        const std::string& slot = slots[n];
        const Reward& r = rewards[n];
        const std::string amount = (order.xCounts ? "x" : "") + std::to_string(r.count);
        ui::Control* icon = wnd.elem(slot + "_icon");
        ui::Control* count = wnd.elem(slot + "_count");
        switch (r.kind) {
            case Reward::Coins:
                icon->setImage("item_10003");
                count->setTitle(amount);
                break;
            case Reward::Diamonds:
                icon->setImage("item_10005");
                count->setTitle(amount);
                break;
            case Reward::Pet:
                icon->setImage(PetSystem::getInstance()->getPetIconImage(r.entry).first);
                count->setTitle("");
                break;
            case Reward::Item: {
                icon->setImage(GetItemImageNameByEntryId(r.entry).image);
                count->setTitle(amount);
                const Value info = ItemSystem::getInstance()->getItemTemplateInfo(r.entry);
                if (order.materialNames && info.get("type").toInteger() == opItemType::ITEM_TYPE_MATERIAL &&
                    wnd.mElemList.contains(slot + "_name")) {
                    wnd.elem(slot + "_name")->setTitle(info.get("name").toString());
                    // With countY 60 and nameRaise 25 the count moves to 35, which makes room for
                    // the name.
                    count->setPos(count->x(), order.countY - order.nameRaise);
                }
                break;
            }
        }
        // A pet's tip stays nil, and ShowPrizeTips ignores nil.
        if (r.kind != Reward::Pet) tips[n] = Value::record({{"entry", r.entry}, {"count", r.count}});
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        // With 2 rewards for 4 slots n is 2: indexes 0 and 1 show, 2 and 3 hide.
        const bool shown = i < n;
        for (const char* part : {"_frame", "_icon", "_count"}) wnd.elem(slots[i] + part)->setVisible(shown);
        if (wnd.mElemList.contains(slots[i] + "_name")) wnd.elem(slots[i] + "_name")->setVisible(shown);
    }
    return static_cast<int>(n);
}

void ShowPrizeTips(const Value& tip) {
    if (!tip.isTable()) return;
    // The hint wants an item object, so one is made from the entry and count just for it.
    ItemPtr preview = Item::New(Value::record({{"entry", tip.get("entry")}, {"count", tip.get("count")}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

}  // namespace rpg::welfare_ui

/*
 * Turns the draw answers of the two lottery wheels into events for the windows, and sends the draw
 * requests. An answer goes from its handler through prizesFault, then prizeObjects, and ends in
 * FireEvent; the checks come first, so a dropped answer leaves the previous prizes and items as
 * they were. registerLotteryMessages ties the op codes to the message classes, registerAnswers
 * ties the two answer codes to the handlers. Both handlers share kept_, whose key is the wheel's
 * number with the draw kind, so neither wheel releases the other's items.
 */
#include "game/logic/messages/LotteryMessages.h"

#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr const char* kWelfareKey = "activityChoujiang";

// Why a prize list cannot be read ("" when it can): too long, a kind other than "item" or "pet", or
// an entry that is no id.
std::string prizesFault(const std::vector<LottoPrizeField>& prizes) {
    // Exactly 50 prizes pass and 51 fail; testing the size first also bounds the loop below.
    if (prizes.size() > LotteryAnswers::kMaxPrizes) return "holds too many prizes";
    for (size_t i = 0; i < prizes.size(); ++i) {
        const LottoPrizeField& p = prizes[i];
        // Counted from 1 for the log: an entry of 0 in the second prize gives "prize 2 has no
        // entry".
        const std::string at = "prize " + std::to_string(i + 1);
        if (p.kind != "item" && p.kind != "pet") return at + " is of no kind";
        if (p.entry <= 0) return at + " has no entry";
    }
    return "";
}

// The prizes as the windows read them; the items are kept in `keep`.
Value prizeObjects(const std::vector<LottoPrizeField>& prizes, std::vector<std::shared_ptr<Item>>& keep) {
    // Releases the items of the previous answer of the same wheel and draw kind, so they do not
    // pile up from draw to draw.
    keep.clear();
    Value list = Value::table();
    for (const LottoPrizeField& p : prizes) {
        if (p.kind == "pet") {
            // A pet without a table row still makes a record, with an empty name, so the list
            // keeps one object per prize.
            const Value row = GetDataRow("PetConfig", p.entry);
            list.push(Value::record({{"classname", "PetInfo"},
                                     {"entry", p.entry},
                                     {"name", row.isTable() ? row.get("Name") : Value("")}}));
            continue;
        }
        Value fields = Value::record({{"entry", p.entry}, {"count", p.count}});
        // Quality 0 means none, so such an item gets no equip_quality field from here.
        if (p.quality > 0) fields.set("equip_quality", p.quality);
        std::shared_ptr<Item> item = Item::New(fields);
        // The list takes a bare pointer, so `keep` must share the item before the local shared_ptr
        // ends with this turn of the loop.
        keep.push_back(item);
        list.push(Value(static_cast<Object*>(item.get())));
    }
    return list;
}

bool isNumber(const Value& v) { return v.isNumber(); }

}  // namespace

Value WelfareLottery() {
    const Value record = ActivitySystem::getInstance()->getRechargeActivityInfo(kWelfareKey);
    // Anything but a table becomes an empty one, so callers can read fields without a test for
    // nil.
    return record.isTable() ? record : Value::table();
}

void registerLotteryMessages() {
    registerMessage<C2G_ACTIVITY_WELFARE_LOTTERY>(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY);
    registerMessage<G2C_ACTIVITY_WELFARE_LOTTERY>(opCodes::G2C_ACTIVITY_WELFARE_LOTTERY);
    registerMessage<C2G_LOTTERY_EQUIP>(opCodes::C2G_LOTTERY_EQUIP);
    registerMessage<G2C_LOTTERY_EQUIP>(opCodes::G2C_LOTTERY_EQUIP);
}

void LotteryAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_ACTIVITY_WELFARE_LOTTERY, &LotteryAnswers::onWelfareLottery, this);
    onGameAnswer(opCodes::G2C_LOTTERY_EQUIP, &LotteryAnswers::onEquipLottery, this);
}

// Stops at the first fault. The title, the itemList and an entry's count may be absent; the four
// numbers, itemType and entryId may not. A second entry without an entryId gives
// "itemList[2].entryId is no number".
std::string LotteryAnswers::welfareLotteryFault(const Value& record) {
    if (!record.isTable()) return "is no table";
    for (const char* field : {"endTime", "oncePrice", "tenPrice", "index"})
        if (!isNumber(record.get(field))) return std::string(field) + " is no number";
    const Value title = record.get("title");
    if (!title.isNil() && !title.isText()) return "title is no text";
    const Value list = record.get("itemList");
    if (list.isNil()) return "";
    if (!list.isTable()) return "itemList is no table";
    if (list.len() > kMaxPrizes) return "itemList holds too many entries";
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value entry = list.get(static_cast<int64_t>(i));
        const std::string at = "itemList[" + std::to_string(i) + "]";
        if (!entry.isTable()) return at + " is no table";
        if (!entry.get("itemType").isText()) return at + ".itemType is no text";
        if (!isNumber(entry.get("entryId"))) return at + ".entryId is no number";
        if (!entry.get("count").isNil() && !isNumber(entry.get("count"))) return at + ".count is no number";
    }
    return "";
}

void LotteryAnswers::onWelfareLottery(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ACTIVITY_WELFARE_LOTTERY>(message);
    if (!m) return;
    std::string why = prizesFault(m->prizes);
    // A prize fault found earlier stays the reported reason. Passing this test also limits the key
    // into kept_ to draw kinds 1 and 2.
    if (why.empty() && m->lotteryType != 1 && m->lotteryType != 2) why = "lotteryType is no draw kind";
    if (!why.empty()) {
        Log::Error("G2C_ACTIVITY_WELFARE_LOTTERY %s, answer dropped", why);
        return;
    }
    // Stored before the event fires, so a listener that reads welfarePrizes finds the same list as
    // in the event.
    welfarePrizes = prizeObjects(m->prizes, kept_[{1, m->lotteryType}]);
    FireEvent(EventDefine::ACTIVITY_LOTTO_ONCE,
              Value::record({{"lotteryType", m->lotteryType}, {"getType", m->getType}, {"ActivityLottoTable", welfarePrizes}}));
}

void LotteryAnswers::onEquipLottery(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_LOTTERY_EQUIP>(message);
    if (!m) return;
    std::string why = prizesFault(m->prizes);
    if (why.empty() && m->ltype != opLotteryEquipType::Once && m->ltype != opLotteryEquipType::Times)
        why = "ltype is no draw kind";
    // prizesFault lets pets pass because the welfare wheel gives them; on this wheel a single pet
    // drops the whole answer.
    for (const LottoPrizeField& p : m->prizes)
        if (why.empty() && p.kind != "item") why = "a prize is no item";
    if (m->stopIndex.size() > kMaxPrizes) why = "stopIndex holds too many entries";
    if (!why.empty()) {
        Log::Error("G2C_LOTTERY_EQUIP %s, answer dropped", why);
        return;
    }
    Value stops = Value::table();
    for (int32_t s : m->stopIndex) stops.push(s);
    equipPrizes = prizeObjects(m->prizes, kept_[{2, m->ltype}]);
    FireEvent(EventDefine::EQUIP_LOTTO_ONCE,
              Value::record({{"ltype", m->ltype}, {"stopIndex", stops}, {"EquipLottoTable", equipPrizes}}));
}

// The arguments are 64-bit but the fields 32-bit: an activityIndex of 2147483648 is refused, not
// cut to a negative number.
bool sendActivityWelfareLottery(int64_t lotteryType, int64_t activityIndex, bool waitAnswer) {
    return Request<C2G_ACTIVITY_WELFARE_LOTTERY>(opCodes::C2G_ACTIVITY_WELFARE_LOTTERY)
        .set("lotteryType", &C2G_ACTIVITY_WELFARE_LOTTERY::lotteryType, lotteryType)
        .set("activityIndex", &C2G_ACTIVITY_WELFARE_LOTTERY::activityIndex, activityIndex)
        .send(waitAnswer);
}

bool sendLotteryEquip(int64_t ltype, bool waitAnswer) {
    return Request<C2G_LOTTERY_EQUIP>(opCodes::C2G_LOTTERY_EQUIP)
        .set("ltype", &C2G_LOTTERY_EQUIP::ltype, ltype)
        .send(waitAnswer);
}

}  // namespace rpg

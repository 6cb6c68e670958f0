/*
 * Sends the fairies' requests and ties their classes, along with the list answer, to their
 * opcodes. Each send function fills one Request from 64-bit arguments and returns the result of
 * send; the number fields behind them are 32 bits wide, so larger values are refused. The
 * functions change no fairy data themselves: a caller sees the effect only when the server's fairy
 * list comes in.
 */
#include "game/logic/messages/FairyMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// G2C_FAIRY_LIST is the only incoming message in this list, so it has no send function below.
void registerFairyMessages() {
    registerMessage<C2G_FAIRY_REFORM>(opCodes::C2G_FAIRY_REFORM);
    registerMessage<C2G_FAIRY_REFORM_SURE>(opCodes::C2G_FAIRY_REFORM_SURE);
    registerMessage<C2G_FAIRY_REFORM_CANCEL>(opCodes::C2G_FAIRY_REFORM_CANCEL);
    registerMessage<C2G_FAIRY_SET_SKILL>(opCodes::C2G_FAIRY_SET_SKILL);
    registerMessage<C2G_FAIRY_SET_STATE>(opCodes::C2G_FAIRY_SET_STATE);
    registerMessage<C2G_FAIRY_DEVELOP>(opCodes::C2G_FAIRY_DEVELOP);
    registerMessage<C2G_FAIRY_ON_EQUIP>(opCodes::C2G_FAIRY_ON_EQUIP);
    registerMessage<C2G_FAIRY_OFF_EQUIP>(opCodes::C2G_FAIRY_OFF_EQUIP);
    registerMessage<C2G_FAIRY_EQUIP_EXCHANGE>(opCodes::C2G_FAIRY_EQUIP_EXCHANGE);
    registerMessage<G2C_FAIRY_LIST>(opCodes::G2C_FAIRY_LIST);
}

namespace {
template <class T>
bool sendEntry(int id, int64_t fairyEntryId, bool waitAnswer) {
    // T can't be deduced from the arguments, so callers name it explicitly, and it must match the
    // opcode. The field is inherited from the message's body record, which is why &T:: finds it.
    return Request<T>(id).set("fairyEntryId", &T::fairyEntryId, fairyEntryId).send(waitAnswer);
}
template <class T>
bool sendEquip(int id, int64_t fairyEntryId, int64_t equipId, bool waitAnswer) {
    // Serves both putting on and taking off, as the two messages share one body record; only T and
    // the opcode tell them apart.
    return Request<T>(id)
        .set("fairyEntryId", &T::fairyEntryId, fairyEntryId)
        .set("equipId", &T::equipId, equipId)
        .send(waitAnswer);
}
}  // namespace

bool sendFairyReform(int64_t fairyEntryId, const std::vector<int32_t>& lockList, bool waitAnswer) {
    return Request<C2G_FAIRY_REFORM>(opCodes::C2G_FAIRY_REFORM)
        .set("fairyEntryId", &C2G_FAIRY_REFORM::fairyEntryId, fairyEntryId)
        .set("lockList", &C2G_FAIRY_REFORM::lockList, lockList)
        .send(waitAnswer);
}

bool sendFairyReformSure(int64_t fairyEntryId, bool waitAnswer) {
    return sendEntry<C2G_FAIRY_REFORM_SURE>(opCodes::C2G_FAIRY_REFORM_SURE, fairyEntryId, waitAnswer);
}

bool sendFairyReformCancel(int64_t fairyEntryId, bool waitAnswer) {
    return sendEntry<C2G_FAIRY_REFORM_CANCEL>(opCodes::C2G_FAIRY_REFORM_CANCEL, fairyEntryId, waitAnswer);
}

bool sendFairySetSkill(int64_t fairyEntryId, int64_t pos, int64_t skillId, bool waitAnswer) {
    return Request<C2G_FAIRY_SET_SKILL>(opCodes::C2G_FAIRY_SET_SKILL)
        .set("fairyEntryId", &C2G_FAIRY_SET_SKILL::fairyEntryId, fairyEntryId)
        .set("pos", &C2G_FAIRY_SET_SKILL::pos, pos)
        .set("skillId", &C2G_FAIRY_SET_SKILL::skillId, skillId)
        .send(waitAnswer);
}

// The state comes first and the fairy second, the reverse of the other requests here. Both are
// int64_t, so a swapped call compiles.
bool sendFairySetState(int64_t goalState, int64_t fairyEntryId, bool waitAnswer) {
    return Request<C2G_FAIRY_SET_STATE>(opCodes::C2G_FAIRY_SET_STATE)
        .set("goalState", &C2G_FAIRY_SET_STATE::goalState, goalState)
        .set("fairyEntryId", &C2G_FAIRY_SET_STATE::fairyEntryId, fairyEntryId)
        .send(waitAnswer);
}

// Narrows each stack to the 32-bit record of the message; one that doesn't fit refuses the whole
// feeding.
bool sendFairyDevelop(int64_t fairyEntryId, const std::vector<FairyDevelopStack>& stacks, bool waitAnswer) {
    constexpr const char* kName = "C2G_FAIRY_DEVELOP";
    std::vector<ItemUseBody> itemList;
    bool fitted = true;
    for (const FairyDevelopStack& stack : stacks) {
        // fitted is overwritten on each pass, so the break right after it is what keeps a failure:
        // without it, a good stack following a bad one would set it back to true.
        fitted = fitsField<int32_t>(stack.id, kName, "itemList.id") && fitsField<int32_t>(stack.count, kName, "itemList.count");
        if (!fitted) break;
        // The values are given by position, id before count, so this line depends on the member
        // order of ItemUseBody.
        itemList.push_back({static_cast<int32_t>(stack.id), static_cast<int32_t>(stack.count)});
    }
    return Request<C2G_FAIRY_DEVELOP>(opCodes::C2G_FAIRY_DEVELOP)
        .refuseUnless(fitted)
        .set("fairyEntryId", &C2G_FAIRY_DEVELOP::fairyEntryId, fairyEntryId)
        .set("itemList", &C2G_FAIRY_DEVELOP::itemList, std::move(itemList))
        .send(waitAnswer);
}

// equipId goes into a 32-bit field here, whereas the hero's equipment requests carry piece ids in
// 64 bits.
bool sendFairyOnEquip(int64_t fairyEntryId, int64_t equipId, bool waitAnswer) {
    return sendEquip<C2G_FAIRY_ON_EQUIP>(opCodes::C2G_FAIRY_ON_EQUIP, fairyEntryId, equipId, waitAnswer);
}

bool sendFairyOffEquip(int64_t fairyEntryId, int64_t equipId, bool waitAnswer) {
    return sendEquip<C2G_FAIRY_OFF_EQUIP>(opCodes::C2G_FAIRY_OFF_EQUIP, fairyEntryId, equipId, waitAnswer);
}

// index picks the kind of payment and is not a position in a list; no fairy is named.
bool sendFairyEquipExchange(int64_t index, bool waitAnswer) {
    return Request<C2G_FAIRY_EQUIP_EXCHANGE>(opCodes::C2G_FAIRY_EQUIP_EXCHANGE)
        .set("index", &C2G_FAIRY_EQUIP_EXCHANGE::index, index)
        .send(waitAnswer);
}

}  // namespace rpg

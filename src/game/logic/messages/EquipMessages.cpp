/*
 * Turns the caller's values into equipment requests and sends them, with one free function for
 * each message class of the header. Each function builds a Request on the message's opcode, copies
 * its arguments into the fields through member pointers, and returns what send gives back. Most
 * parameters are 64 bits wide while some fields hold only 32, so a value can be refused on the
 * way, and then nothing goes out. No state is kept between calls, and results arrive as separate
 * server messages, not through the return value.
 */
#include "game/logic/messages/EquipMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// Ties each request class to its opcode. The type and the constant are two separate arguments, so
// a mismatched pair still compiles; a class added to the header needs its own line here.
void registerEquipMessages() {
    registerMessage<C2G_EQUIP_ALL_ENHANCE>(opCodes::C2G_EQUIP_ALL_ENHANCE);
    registerMessage<C2G_EQUIP_ITEM_BASE_ABILITY>(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY);
    registerMessage<C2G_EQUIP_ADD_STAR>(opCodes::C2G_EQUIP_ADD_STAR);
    registerMessage<C2G_EQUIP_SET_STONE>(opCodes::C2G_EQUIP_SET_STONE);
    registerMessage<C2G_EQUIP_OFF_STONE>(opCodes::C2G_EQUIP_OFF_STONE);
    registerMessage<C2G_EQUIP_OFF_STONE_ALL>(opCodes::C2G_EQUIP_OFF_STONE_ALL);
    registerMessage<C2G_EQUIP_STONE_COMPOUNDS>(opCodes::C2G_EQUIP_STONE_COMPOUNDS);
    registerMessage<C2G_EQUIP_STONE_COMPOUNDS_ALL>(opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL);
    registerMessage<C2G_ITEM_EXCHANGE>(opCodes::C2G_ITEM_EXCHANGE);
    registerMessage<C2G_ITEM_EQUIP_STRENGTHEN>(opCodes::C2G_ITEM_EQUIP_STRENGTHEN);
    registerMessage<C2G_EQUIP_XI_LIAN>(opCodes::C2G_EQUIP_XI_LIAN);
    registerMessage<C2G_EQUIP_XI_LIAN_CHOOSE>(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE);
    registerMessage<C2G_EQUIP_XI_LIAN_CANCEL>(opCodes::C2G_EQUIP_XI_LIAN_CANCEL);
    registerMessage<C2G_EQUIP_CAST>(opCodes::C2G_EQUIP_CAST);
    registerMessage<C2G_EQUIP_CAST_CHOOSE>(opCodes::C2G_EQUIP_CAST_CHOOSE);
    registerMessage<C2G_EQUIP_CAST_CANCEL>(opCodes::C2G_EQUIP_CAST_CANCEL);
    registerMessage<C2G_EQUIP_PROMATE>(opCodes::C2G_EQUIP_PROMATE);
    registerMessage<C2G_EQUIP_PROMATE_CHOOSE>(opCodes::C2G_EQUIP_PROMATE_CHOOSE);
    registerMessage<C2G_EQUIP_PROMATE_CANCEL>(opCodes::C2G_EQUIP_PROMATE_CANCEL);
    registerMessage<C2G_ITEM_EQUIP_MAKE>(opCodes::C2G_ITEM_EQUIP_MAKE);
    registerMessage<C2G_ITEM_EQUIP_SPLIT>(opCodes::C2G_ITEM_EQUIP_SPLIT);
}

namespace {
// The requests that name one piece by its id and nothing else.
template <class T>
bool sendPiece(int id, int64_t T::*field, const char* name, int64_t piece, bool waitAnswer) {
    // T is deduced from the member pointer, but the opcode comes in separately, so both must name
    // the same message. The pointer type admits only int64_t fields: requests whose single field
    // is an int32_t, such as entryId or destId, can't go through here and build their Request
    // themselves.
    return Request<T>(id).set(name, field, piece).send(waitAnswer);
}
}  // namespace

bool sendEquipAllEnhance(int64_t itemUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_ALL_ENHANCE, &C2G_EQUIP_ALL_ENHANCE::itemUID, "itemUID", itemUID, waitAnswer);
}
bool sendEquipItemBaseAbility(int64_t itemUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY, &C2G_EQUIP_ITEM_BASE_ABILITY::itemUID, "itemUID", itemUID, waitAnswer);
}
// The id of a piece is called itemUID, itemId, equipUID or equipId depending on the message; the
// string passed along repeats the name used in that class's fields().
bool sendEquipAddStar(int64_t itemId, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_ADD_STAR, &C2G_EQUIP_ADD_STAR::itemId, "itemId", itemId, waitAnswer);
}
// All three numbers are int64_t, so swapped arguments compile without complaint. The two ids fill
// 64-bit fields, while stonePos goes into an int32_t and is the one that can be refused for its
// width.
bool sendEquipSetStone(int64_t equipId, int64_t stoneId, int64_t stonePos, bool waitAnswer) {
    return Request<C2G_EQUIP_SET_STONE>(opCodes::C2G_EQUIP_SET_STONE)
        .set("equipId", &C2G_EQUIP_SET_STONE::equipId, equipId)
        .set("stoneId", &C2G_EQUIP_SET_STONE::stoneId, stoneId)
        .set("stonePos", &C2G_EQUIP_SET_STONE::stonePos, stonePos)
        .send(waitAnswer);
}
bool sendEquipOffStone(int64_t equipId, int64_t stonePos, bool waitAnswer) {
    return Request<C2G_EQUIP_OFF_STONE>(opCodes::C2G_EQUIP_OFF_STONE)
        .set("equipId", &C2G_EQUIP_OFF_STONE::equipId, equipId)
        .set("stonePos", &C2G_EQUIP_OFF_STONE::stonePos, stonePos)
        .send(waitAnswer);
}
bool sendEquipOffStoneAll(int64_t equipId, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_OFF_STONE_ALL, &C2G_EQUIP_OFF_STONE_ALL::equipId, "equipId", equipId, waitAnswer);
}
// entryId is a kind of stone, not the id of one stack in the bag, and its field is 32 bits wide:
// 2147483647 still fits, 2147483648 is refused.
bool sendEquipStoneCompounds(int64_t entryId, bool waitAnswer) {
    return Request<C2G_EQUIP_STONE_COMPOUNDS>(opCodes::C2G_EQUIP_STONE_COMPOUNDS)
        .set("entryId", &C2G_EQUIP_STONE_COMPOUNDS::entryId, entryId)
        .send(waitAnswer);
}
bool sendEquipStoneCompoundsAll(int64_t entryId, bool waitAnswer) {
    return Request<C2G_EQUIP_STONE_COMPOUNDS_ALL>(opCodes::C2G_EQUIP_STONE_COMPOUNDS_ALL)
        .set("entryId", &C2G_EQUIP_STONE_COMPOUNDS_ALL::entryId, entryId)
        .send(waitAnswer);
}
// destId is an item entry too, held in 32 bits, unlike the 64-bit piece ids used by most requests
// here.
bool sendItemExchange(int64_t destId, bool waitAnswer) {
    return Request<C2G_ITEM_EXCHANGE>(opCodes::C2G_ITEM_EXCHANGE).set("destId", &C2G_ITEM_EXCHANGE::destId, destId).send(waitAnswer);
}
bool sendItemEquipStrengthen(int64_t itemUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_ITEM_EQUIP_STRENGTHEN, &C2G_ITEM_EQUIP_STRENGTHEN::itemUID, "itemUID", itemUID, waitAnswer);
}
// The list already has the field's element type, so its values need no narrowing. An empty list
// locks no row.
bool sendEquipXiLian(int64_t itemId, const std::vector<int32_t>& lockList, bool waitAnswer) {
    return Request<C2G_EQUIP_XI_LIAN>(opCodes::C2G_EQUIP_XI_LIAN)
        .set("itemId", &C2G_EQUIP_XI_LIAN::itemId, itemId)
        .set("lockList", &C2G_EQUIP_XI_LIAN::lockList, lockList)
        .send(waitAnswer);
}
bool sendEquipXiLianChoose(int64_t equipUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE, &C2G_EQUIP_XI_LIAN_CHOOSE::equipUID, "equipUID", equipUID, waitAnswer);
}
bool sendEquipXiLianCancel(int64_t equipUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_XI_LIAN_CANCEL, &C2G_EQUIP_XI_LIAN_CANCEL::equipUID, "equipUID", equipUID, waitAnswer);
}
// The field's default of 1 never shows through, because set overwrites it with the caller's
// materialType; the choice of payment is therefore the caller's on every call.
bool sendEquipPromate(int64_t equipId, int64_t materialType, bool waitAnswer) {
    return Request<C2G_EQUIP_PROMATE>(opCodes::C2G_EQUIP_PROMATE)
        .set("equipId", &C2G_EQUIP_PROMATE::equipId, equipId)
        .set("materialType", &C2G_EQUIP_PROMATE::materialType, materialType)
        .send(waitAnswer);
}
bool sendEquipPromateChoose(int64_t equipId, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_PROMATE_CHOOSE, &C2G_EQUIP_PROMATE_CHOOSE::equipId, "equipId", equipId, waitAnswer);
}
bool sendEquipPromateCancel(int64_t equipId, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_PROMATE_CANCEL, &C2G_EQUIP_PROMATE_CANCEL::equipId, "equipId", equipId, waitAnswer);
}
bool sendEquipCast(int64_t itemUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_CAST, &C2G_EQUIP_CAST::itemUID, "itemUID", itemUID, waitAnswer);
}
bool sendEquipCastChoose(int64_t itemUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_CAST_CHOOSE, &C2G_EQUIP_CAST_CHOOSE::itemUID, "itemUID", itemUID, waitAnswer);
}
bool sendEquipCastCancel(int64_t itemUID, bool waitAnswer) {
    return sendPiece(opCodes::C2G_EQUIP_CAST_CANCEL, &C2G_EQUIP_CAST_CANCEL::itemUID, "itemUID", itemUID, waitAnswer);
}
// Narrows the recipe's 64-bit materials to the 32-bit records of the message before building the
// request. Order is kept, and an empty recipe gives an empty list that still counts as fitted.
bool sendItemEquipMake(int64_t entryId, const std::vector<EquipMakeNeed>& materials, int64_t quality, bool waitAnswer) {
    constexpr const char* kName = "C2G_ITEM_EQUIP_MAKE";
    std::vector<EquipMakeMaterial> list;
    bool fitted = true;
    for (const EquipMakeNeed& need : materials) {
        // The && chain stops at the first number that doesn't fit, so later fields of that
        // material are not tested. The dotted names tell fitsField which member of the list is
        // meant.
        fitted = fitted && fitsField<int32_t>(need.entry, kName, "list.entry") &&
                 fitsField<int32_t>(need.count, kName, "list.count") &&
                 fitsField<int32_t>(need.quality, kName, "list.quality");
        // One bad material refuses the whole forging. With counts 2 and 3000000000, the first
        // material is stored, the second fails, and the loop ends with one entry in a list that
        // must not be sent.
        if (!fitted) break;
        // Braced initialisation doesn't allow an implicit int64_t to int32_t conversion, hence the
        // casts; they keep the value only because the checks above have passed. The designators
        // must follow the order in which EquipMakeMaterial declares its members.
        list.push_back({.entry = static_cast<int32_t>(need.entry),
                        .count = static_cast<int32_t>(need.count),
                        .quality = static_cast<int32_t>(need.quality)});
    }
    // refuseUnless carries the loop's verdict into the request, so a partly filled list ends in
    // false like any other value that doesn't fit. The list is moved, as it isn't used again.
    return Request<C2G_ITEM_EQUIP_MAKE>(opCodes::C2G_ITEM_EQUIP_MAKE)
        .refuseUnless(fitted)
        .set("entryId", &C2G_ITEM_EQUIP_MAKE::entryId, entryId)
        .set("list", &C2G_ITEM_EQUIP_MAKE::list, std::move(list))
        .set("quality", &C2G_ITEM_EQUIP_MAKE::quality, quality)
        .send(waitAnswer);
}
// Item ids are 64 bits wide in both the argument and the field, so the list goes in as it is,
// without the element checks that forging needs.
bool sendItemEquipSplit(const std::vector<int64_t>& ids, bool waitAnswer) {
    return Request<C2G_ITEM_EQUIP_SPLIT>(opCodes::C2G_ITEM_EQUIP_SPLIT).set("list", &C2G_ITEM_EQUIP_SPLIT::list, ids).send(waitAnswer);
}

}  // namespace rpg

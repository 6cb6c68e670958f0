/*
 * Covers feeding soul cards to a pet and its break-through. The break-through goes through a
 * Request, while the feeding message is filled by hand because its list must first be built from
 * loosely typed records.
 */
#include "game/logic/messages/PetGrowthMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "launch/framework/Log.h"

namespace rpg {

void registerPetGrowthMessages() {
    registerMessage<C2G_PET_SOUL_FETE>(opCodes::C2G_PET_SOUL_FETE);
    registerMessage<C2G_PET_BREAK_THROUGH>(opCodes::C2G_PET_BREAK_THROUGH);
    registerMessage<G2C_PET_UPDATE>(opCodes::G2C_PET_UPDATE);
    registerMessage<G2C_PET_BREAK_THROUGH>(opCodes::G2C_PET_BREAK_THROUGH);
}

void SendPetSoulFete(const Value& petId, const Value& list) {
    std::vector<SoulFeteItem> items;
    if (const Table* records = list.tablePtr())
        for (const auto& [key, record] : *records) {
            // `uid` is used only when `entry` is nil; an entry of 0 is not replaced and its record
            // is skipped below.
            const Value entry = record.get("entry").isNil() ? record.get("uid") : record.get("entry");
            const int64_t count = record.get("count").toInteger();
            if (entry.toInteger() <= 0 || count < 0) continue;
            items.push_back({static_cast<int32_t>(entry.toInteger()), static_cast<int32_t>(count)});
        }
    // A `list` that is no table also ends here, since it added no items.
    if (items.empty()) return;
    auto* request = GetMessageAs<C2G_PET_SOUL_FETE>(opCodes::C2G_PET_SOUL_FETE);
    if (!request) return;
    request->petId = static_cast<int32_t>(petId.toInteger());
    request->itemList = std::move(items);
    SendGameMessage(request);
}

bool sendPetBreakThrough(int64_t petEntry, bool waitAnswer) {
    return Request<C2G_PET_BREAK_THROUGH>(opCodes::C2G_PET_BREAK_THROUGH)
        .set("petEntry", &C2G_PET_BREAK_THROUGH::petEntry, petEntry)
        .send(waitAnswer);
}

}  // namespace rpg

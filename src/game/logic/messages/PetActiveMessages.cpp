/*
 * Asks for another player's pet linkages and turns the answer into a plain nested list. The
 * request leaves through sendPetActiveInfo; petActiveInfoMap later measures the answer against the
 * local PetLinkAwakeConfig and PetConfig tables. Whatever does not fit is cut or skipped one by
 * one, so a single bad record does not cost the rest of the answer.
 */
#include "game/logic/messages/PetActiveMessages.h"

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr size_t kFriendsPerLevel = 5;
constexpr int32_t kLastStage = 10;

// The entry is tested before the table lookup, so zero or a negative one never reaches PetConfig.
// Stage 0 passes, a need of 11 fails, and the two are not compared: stage 7 of need 3 is accepted.
bool wellFormed(const PetActiveFriendField& f) {
    return f.entry > 0 && GetDataRow("PetConfig", f.entry).isTable() && f.stage >= 0 && f.need >= 1 &&
           f.need <= kLastStage;
}
}  // namespace

// Counting stops at the first gap: rows 1, 2 and 4 give 2.
int PetLinkageLevelCount(int64_t petEntry) {
    const Value rows = GetDataRow("PetLinkAwakeConfig", petEntry);
    int n = 0;
    while (rows.get(n + 1).isTable()) ++n;
    return n;
}

Value petActiveInfoMap(const G2C_PET_ACTIVE_INFO& answer) {
    const size_t levels = static_cast<size_t>(PetLinkageLevelCount(answer.petEntry));
    if (answer.levels.size() > levels)
        Log::Error("G2C_PET_ACTIVE_INFO: pet %d has %d linkage levels, %d sent; the rest dropped", answer.petEntry,
                   levels, answer.levels.size());
    Value map = Value::table();
    for (size_t i = 0; i < answer.levels.size() && i < levels; ++i) {
        const auto& friends = answer.levels[i].friends;
        if (friends.size() > kFriendsPerLevel)
            Log::Error("G2C_PET_ACTIVE_INFO: level %d of pet %d has %d friends, the first %d kept", i + 1,
                       answer.petEntry, friends.size(), kFriendsPerLevel);
        Value level = Value::table();
        for (size_t k = 0; k < friends.size() && k < kFriendsPerLevel; ++k) {
            const PetActiveFriendField& f = friends[k];
            if (!wellFormed(f)) {
                Log::Error("G2C_PET_ACTIVE_INFO: level %d friend %d (entry %d, stage %d of %d) is malformed, skipped",
                           i + 1, k + 1, f.entry, f.stage, f.need);
                continue;
            }
            // A skipped record leaves no hole: if the second of three friends is malformed, the
            // third becomes entry 2.
            level.push(Value::list({f.entry, f.owned, f.stage, f.need}));
        }
        // Pushed even when no friend was kept, because a level's position in the map is its level
        // number.
        map.push(level);
    }
    return map;
}

void registerPetActiveMessages() {
    registerMessage<C2G_PET_ACTIVE_INFO>(opCodes::C2G_PET_ACTIVE_INFO);
    registerMessage<G2C_PET_ACTIVE_INFO>(opCodes::G2C_PET_ACTIVE_INFO);
}

bool sendPetActiveInfo(int64_t roleId, int64_t petEntry, bool waitAnswer) {
    return Request<C2G_PET_ACTIVE_INFO>(opCodes::C2G_PET_ACTIVE_INFO)
        .set("roleId", &C2G_PET_ACTIVE_INFO::roleId, roleId)
        .set("petEntry", &C2G_PET_ACTIVE_INFO::petEntry, petEntry)
        .send(waitAnswer);
}

}  // namespace rpg

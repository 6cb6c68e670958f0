#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/messages/PetWire.h"

namespace rpg {

// Bodies of another player's card and of its detail requests as plain records: the client's message
// classes take their fields from them, and the local game server writes the same records.

// Asks for a player's card by role name, or by role id written as its digits.
struct PlayerCardAskBody {
    std::string playerName;
    template <class V>
    void fields(V& v) {
        v("playerName", playerName);
    }
};

// Asks for one part of another player's details: `checkType` (opSelectPlayerInfo) the pets of the
// battle queue `index`, the fairy or the wing.
struct RoleDetailAskBody {
    int32_t id = 0;
    int32_t checkType = 0;
    int32_t index = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("checkType", checkType);
        v("index", index);
    }
};

// One node of a sacrifice circle: its id, its place on the circle and its state (3 activated).
struct FazhenNodeField {
    int32_t id = 0;
    int32_t slot = 0;
    int32_t state = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("slot", slot);
        v("state", state);
    }
};

// Another player's card (the answer to C2G_PLAYER_GET_CARD): an empty legion or combat-team name is
// none.
struct PlayerCardBody {
    int32_t roleId = 0;
    std::string roleName;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    std::string factionName;
    std::string superTeamName;
    int32_t fazhenLevel = 0;
    std::vector<FazhenNodeField> fazhenInfo;
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("roleName", roleName);
        v("level", level);
        v("body", body);
        v("VipLevel", VipLevel);
        v("factionName", factionName);
        v("superTeamName", superTeamName);
        v("fazhenLevel", fazhenLevel);
        v("fazhenInfo", fazhenInfo);
    }
};

// One attribute value of a fairy or a wing, keyed by its objectField id.
struct DetailPropertyField {
    int32_t field = 0;
    int32_t value = 0;
    template <class V>
    void fields(V& v) {
        v("field", field);
        v("value", value);
    }
};

// A magic-stone kind (the item subtype) and the player's level of it.
struct StoneLevelField {
    int32_t kind = 0;
    int32_t level = 0;
    template <class V>
    void fields(V& v) {
        v("kind", kind);
        v("level", level);
    }
};

// A piece another player's pet or fairy wears: the pet's uid (0 for the fairy), the record field
// of its slot (a pet's weapon_item, cloth_item, cap_item, shoe_item; a fairy's wuQi, yiFu, touKui,
// xieZi) and the item.
struct DetailWornField {
    int32_t owner = 0;
    std::string slot;
    ItemRecordField item;
    template <class V>
    void fields(V& v) {
        v("owner", owner);
        v("slot", slot);
        v("item", item);
    }
};

// The pets of one battle queue of a player, in line-up order, with the player's stone levels and
// the pieces the pets wear.
struct RoleDetailPetsBody {
    int32_t id = 0;
    int32_t index = 0;
    std::vector<PetRecordField> pets;
    std::vector<StoneLevelField> stones;
    std::vector<DetailWornField> pieces;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("index", index);
        v("pets", pets);
        v("stones", stones);
        v("pieces", pieces);
    }
};

// A player's fairy; `has` 0 for a player without one (the rest is then empty).
struct RoleDetailFairyBody {
    int32_t id = 0;
    uint8_t has = 0;
    int32_t entryId = 0;
    int32_t level = 0;
    std::vector<DetailPropertyField> baseProperty;
    std::vector<int32_t> skillList;
    std::vector<DetailWornField> pieces;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("has", has);
        v("entryId", entryId);
        v("level", level);
        v("baseProperty", baseProperty);
        v("skillList", skillList);
        v("pieces", pieces);
    }
};

// A player's wing; `has` 0 for a player without one (the rest is then empty).
struct RoleDetailWingBody {
    int32_t id = 0;
    uint8_t has = 0;
    int32_t level = 0;
    int32_t currentModel = 0;
    std::vector<DetailPropertyField> baseProperty;
    std::vector<int32_t> skillList;
    std::vector<int32_t> advancedSkillList;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("has", has);
        v("level", level);
        v("currentModel", currentModel);
        v("baseProperty", baseProperty);
        v("skillList", skillList);
        v("advancedSkillList", advancedSkillList);
    }
};

// Invites a player into the hero's combat team.
struct CombatTeamInviteBody {
    int32_t playerId = 0;
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
    }
};

}  // namespace rpg

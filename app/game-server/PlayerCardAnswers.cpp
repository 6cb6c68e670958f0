// Another player's card and its details for the sample players of players.csv: the card by name or
// by id (G2C_PLAYER_CARD), and the three detail steps: the pets of a battle queue, the fairy and the
// wing. Every queue of a sample player holds the same pets.
#include "game-server/Features.h"
#include "game-server/Text.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/PlayerCardWire.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::tools {

namespace {

// A row of players.csv: one sample player and what its card and details show. `petEntries` are the
// PetConfig entries of its line-up (level `petLevel` each); `fazhenActive` of its `fazhenNodes`
// sacrifice-circle nodes are activated; `fairyEntry` 0 is no fairy, `wingLevel` 0 no wing; the
// attributes are strength, agility, intellect and power.
struct SamplePlayer {
    static constexpr const char* kFile = "players.csv";
    int32_t roleId = 0;
    std::string roleName;
    int32_t level = 0;
    int32_t body = 0;
    int32_t VipLevel = 0;
    std::string factionName;
    std::string superTeamName;
    int32_t fazhenLevel = 0;
    int32_t fazhenNodes = 0;
    int32_t fazhenActive = 0;
    std::vector<int32_t> petEntries;
    int32_t petLevel = 0;
    int32_t fairyEntry = 0;
    int32_t fairyLevel = 0;
    std::vector<int32_t> fairySkills;
    int32_t wingLevel = 0;
    int32_t wingModel = 0;
    std::vector<int32_t> wingSkills;
    std::vector<int32_t> wingAdvancedSkills;
    std::vector<int32_t> attributes;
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
        v("fazhenNodes", fazhenNodes);
        v("fazhenActive", fazhenActive);
        v("petEntries", petEntries);
        v("petLevel", petLevel);
        v("fairyEntry", fairyEntry);
        v("fairyLevel", fairyLevel);
        v("fairySkills", fairySkills);
        v("wingLevel", wingLevel);
        v("wingModel", wingModel);
        v("wingSkills", wingSkills);
        v("wingAdvancedSkills", wingAdvancedSkills);
        v("attributes", attributes);
    }
    std::string check() const {
        if (roleId <= 0 || roleName.empty()) return "a roleId above 0 and a roleName";
        if (fazhenLevel < 0 || fazhenLevel > 10 || fazhenActive < 0 || fazhenActive > fazhenNodes)
            return "fazhenLevel 0 to 10 and at most fazhenNodes activated";
        if (petEntries.size() > 6 || wingSkills.size() > 4 || wingAdvancedSkills.size() > 6)
            return "at most 6 pets, 4 wing skills and 6 advanced wing skills";
        if (attributes.size() != 4) return "four attributes";
        return "";
    }
};

// A row of player-pets.csv: what the card shows of one pet of a sample player's line-up (a pet of
// the line-up without a row shows its entry and level alone). `skills` are its normal skills;
// `stones` the states of the stone colours 1100 to 1103: 0 absent, 1 open without a stone, 2
// locked, above 2 the stone's item entry.
struct SamplePet {
    static constexpr const char* kFile = "player-pets.csv";
    int32_t roleId = 0;
    int32_t entry = 0;
    std::string name;
    int32_t combateForce = 0;
    int32_t max_hp = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t activeLevel = 0;
    int32_t breakThroughLevel = 0;
    int32_t linkageLevel = 0;
    int32_t maxIntimateRecord = 0;
    int32_t lover = 0;
    std::vector<int32_t> skills;
    std::vector<int32_t> stones;
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("entry", entry);
        v("name", name);
        v("combateForce", combateForce);
        v("max_hp", max_hp);
        v("attack", attack);
        v("defence", defence);
        v("activeLevel", activeLevel);
        v("breakThroughLevel", breakThroughLevel);
        v("linkageLevel", linkageLevel);
        v("maxIntimateRecord", maxIntimateRecord);
        v("lover", lover);
        v("skills", skills);
        v("stones", stones);
    }
    std::string check() const {
        if (roleId <= 0 || entry <= 0) return "a roleId and a pet entry above 0";
        if (stones.size() > 4) return "at most four stone colours";
        return "";
    }
};

// A row of player-pieces.csv: a piece a sample player's pet (`pet` its entry) or fairy (`pet` 0)
// wears in the record field `slot`, with its enhance level (0 none recorded).
struct SamplePiece {
    static constexpr const char* kFile = "player-pieces.csv";
    int32_t roleId = 0;
    int32_t pet = 0;
    std::string slot;
    int32_t entry = 0;
    int32_t enhance = 0;
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
        v("pet", pet);
        v("slot", slot);
        v("entry", entry);
        v("enhance", enhance);
    }
    std::string check() const { return roleId > 0 && entry > 0 && !slot.empty() ? "" : "a roleId, a slot and an item entry"; }
};

// The pieces of one owner of a sample player, with item ids counted from `nextId`.
std::vector<DetailWornField> piecesOf(Answer& a, int32_t roleId, int32_t pet, int32_t owner, int32_t& nextId) {
    std::vector<DetailWornField> worn;
    for (const SamplePiece& p : a.table<SamplePiece>()) {
        if (p.roleId != roleId || p.pet != pet) continue;
        DetailWornField w{owner, p.slot, {}};
        w.item.id = ++nextId, w.item.entry = p.entry, w.item.count = 1;
        if (p.enhance > 0) w.item.numbers = {{"enhance_level", static_cast<double>(p.enhance)}};
        worn.push_back(w);
    }
    return worn;
}

// The card's fields of a pet from its row.
void fillPet(PetRecordField& pet, const SamplePet& row) {
    pet.texts = {{"name", row.name}};
    for (auto [name, value] : {std::pair<const char*, int32_t>{"combateForce", row.combateForce},
                               {"max_hp", row.max_hp},
                               {"attack", row.attack},
                               {"defence", row.defence},
                               {"activeLevel", row.activeLevel},
                               {"breakThroughLevel", row.breakThroughLevel},
                               {"linkageLevel", row.linkageLevel},
                               {"maxIntimateRecord", row.maxIntimateRecord},
                               {"lover", row.lover}})
        pet.numbers.push_back({name, static_cast<double>(value)});
    std::string skills = "{[" + std::to_string(petSkillType::NORMAL) + "]={";
    for (size_t i = 0; i < row.skills.size(); ++i) skills += (i ? ", [" : "[") + std::to_string(row.skills[i]) + "]=1";
    pet.tables.push_back({"skill_table", skills + "}}"});
    std::string stones = "{";
    for (size_t i = 0; i < row.stones.size(); ++i) {
        if (row.stones[i] == 0) continue;
        const int32_t state = row.stones[i] == 1   ? opPetMagicStoneStatus::Active
                              : row.stones[i] == 2 ? opPetMagicStoneStatus::UnActive
                                                   : row.stones[i];
        stones += (stones.size() > 1 ? ", [" : "[") + std::to_string(1100 + i) + "]=" + std::to_string(state);
    }
    pet.tables.push_back({"magicStoneActiveList", stones + "}"});
}

const SamplePlayer* playerNamed(Answer& a, const std::string& nameOrId) {
    int32_t id = 0;
    const bool byId = text::parseNumber(nameOrId, id);
    for (const SamplePlayer& p : a.table<SamplePlayer>())
        if (p.roleName == nameOrId || (byId && p.roleId == id)) return &p;
    return nullptr;
}

const SamplePlayer* playerOf(Answer& a, int32_t id) {
    for (const SamplePlayer& p : a.table<SamplePlayer>())
        if (p.roleId == id) return &p;
    return nullptr;
}

std::vector<DetailPropertyField> attributesOf(const SamplePlayer& p) {
    const int32_t fields[] = {objectField::UNIT_FIELD_STRENGTH, objectField::UNIT_FIELD_AGILITY,
                              objectField::UNIT_FIELD_INTELLECT, objectField::UNIT_FIELD_POWER};
    std::vector<DetailPropertyField> out;
    for (size_t i = 0; i < 4; ++i) out.push_back({fields[i], p.attributes[i]});
    return out;
}

// The cards of the roles that entered the game, as another role sees them: name, level, look and
// VIP level at the entry (shared across roles, in memory only).
struct RoleCards {
    std::map<int32_t, PlayerCardBody> byRole;
};

void noteCard(Answer& a) {
    a.shared<RoleCards>().byRole[a.roleId()] =
        PlayerCardBody{a.roleId(), a.session().name, static_cast<int32_t>(a.hero("level")), a.session().body,
                       static_cast<int32_t>(a.hero("VIP_level")), "", "", 0, {}};
}

// The card of another role in the game named by role name or id, or null.
const PlayerCardBody* roleCardNamed(Answer& a, const std::string& nameOrId) {
    int32_t id = 0;
    const bool byId = text::parseNumber(nameOrId, id);
    const std::vector<int32_t> live = a.world().rolesInGame();
    for (const auto& [roleId, card] : a.shared<RoleCards>().byRole)
        if (roleId != a.roleId() && (card.roleName == nameOrId || (byId && roleId == id)) &&
            std::find(live.begin(), live.end(), roleId) != live.end())
            return &card;
    return nullptr;
}

// C2G_PLAYER_GET_CARD: the card of a sample player, or of another role in the game, named by role
// name or id.
void sendCard(Answer& a) {
    PlayerCardAskBody in;
    if (!a.read(in)) return;
    if (in.playerName == std::to_string(a.roleId())) return sendOwnCard(a);
    const SamplePlayer* p = playerNamed(a, in.playerName);
    if (!p) {
        if (const PlayerCardBody* card = roleCardNamed(a, in.playerName)) return a.reply(opCodes::G2C_PLAYER_CARD, *card);
        return a.refuse("no player \"" + in.playerName + "\"");
    }
    PlayerCardBody card{p->roleId, p->roleName, p->level, p->body, p->VipLevel, p->factionName, p->superTeamName,
                        p->fazhenLevel, {}};
    for (int32_t n = 1; n <= p->fazhenNodes; ++n) card.fazhenInfo.push_back({n, n, n <= p->fazhenActive ? 3 : 1});
    a.reply(opCodes::G2C_PLAYER_CARD, card);
}

// C2G_ROLE_DETAILED_INFO: one detail step of a sample player.
void sendDetail(Answer& a) {
    RoleDetailAskBody in;
    if (!a.read(in)) return;
    const SamplePlayer* p = playerOf(a, in.id);
    if (!p) return a.refuse("no player " + std::to_string(in.id));
    switch (in.checkType) {
        case opSelectPlayerInfo::BattleTypeInfo: {
            RoleDetailPetsBody pets{p->roleId, in.index, {}, {}, {}};
            int32_t uid = p->roleId * 10;
            int32_t itemId = p->roleId * 100;
            for (int32_t entry : p->petEntries) {
                PetRecordField pet;
                pet.id = ++uid, pet.entry = entry;
                pet.numbers = {{"level", static_cast<double>(p->petLevel)}};
                for (const SamplePet& row : a.table<SamplePet>())
                    if (row.roleId == p->roleId && row.entry == entry) fillPet(pet, row);
                for (DetailWornField& w : piecesOf(a, p->roleId, entry, pet.id, itemId)) pets.pieces.push_back(w);
                pets.pets.push_back(pet);
            }
            // The player's stone level of each colour the line-up shows.
            for (int32_t kind = 1100; kind <= 1103; ++kind) pets.stones.push_back({kind, 3 + (kind - 1100) * 2});
            return a.reply(opCodes::G2C_ROLE_DETAILED_PETS, pets);
        }
        case opSelectPlayerInfo::FairyInfo: {
            RoleDetailFairyBody fairy{p->roleId, p->fairyEntry > 0, p->fairyEntry, p->fairyLevel, {}, p->fairySkills, {}};
            int32_t itemId = p->roleId * 100 + 50;
            if (p->fairyEntry > 0) {
                fairy.baseProperty = attributesOf(*p);
                fairy.pieces = piecesOf(a, p->roleId, 0, 0, itemId);
            } else {
                fairy.skillList.clear();
            }
            return a.reply(opCodes::G2C_ROLE_DETAILED_FAIRY, fairy);
        }
        case opSelectPlayerInfo::WingInfo: {
            RoleDetailWingBody wing{p->roleId, p->wingLevel > 0, p->wingLevel, p->wingModel, {}, {}, {}};
            if (p->wingLevel > 0) {
                wing.baseProperty = attributesOf(*p);
                wing.skillList = p->wingSkills, wing.advancedSkillList = p->wingAdvancedSkills;
            }
            return a.reply(opCodes::G2C_ROLE_DETAILED_WING, wing);
        }
        default: return a.refuse("checkType " + std::to_string(in.checkType) + " asks for nothing");
    }
}

// ---- another player's pet linkage

// A row of pet-linkages.csv: a linkage level of a pet, its friends as entry and needed-stage pairs.
struct PetLinkageRow {
    static constexpr const char* kFile = "pet-linkages.csv";
    int32_t petEntry = 0;
    int32_t level = 0;
    std::vector<int32_t> friends;
    template <class V>
    void fields(V& v) {
        v("petEntry", petEntry);
        v("level", level);
        v("friends", friends);
    }
    std::string check() const {
        return petEntry > 0 && level >= 1 && !friends.empty() && friends.size() % 2 == 0 && friends.size() <= 10
                   ? ""
                   : "an entry, a level from 1, one to five friend and stage pairs";
    }
};

// The awakening stage the sample players' pets stand at.
constexpr int32_t kSampleAwakeStage = 3;

// C2G_PET_ACTIVE_INFO: the linkage map of a sample player's pet, its levels in order; a friend is
// owned when the player has that pet.
void linkageMap(Answer& a) {
    PetActiveAskBody in;
    if (!a.read(in)) return;
    if (in.roleId > INT32_MAX) return a.refuse("no player " + std::to_string(in.roleId));
    const SamplePlayer* p = playerOf(a, static_cast<int32_t>(in.roleId));
    if (!p) return a.refuse("no player " + std::to_string(in.roleId));
    const auto has = [&](int32_t entry) { return std::ranges::find(p->petEntries, entry) != p->petEntries.end(); };
    if (!has(in.petEntry)) return a.refuse("the player has no pet " + std::to_string(in.petEntry));
    PetActiveInfoBody out{in.roleId, in.petEntry, {}};
    std::map<int32_t, PetActiveLevelField> levels;
    for (const PetLinkageRow& r : a.table<PetLinkageRow>()) {
        if (r.petEntry != in.petEntry) continue;
        PetActiveLevelField& level = levels[r.level];
        for (size_t i = 1; i < r.friends.size(); i += 2) {
            const bool owned = has(r.friends[i - 1]);
            level.friends.push_back({r.friends[i - 1], owned ? 1 : 0, owned ? kSampleAwakeStage : 0, r.friends[i]});
        }
    }
    for (auto& [number, level] : levels) out.levels.push_back(std::move(level));
    a.reply(opCodes::G2C_PET_ACTIVE_INFO, out);
}

}  // namespace

void playerCardAnswers(FeatureSetup& s) {
    s.table<SamplePlayer>();
    s.table<SamplePet>();
    s.table<SamplePiece>();
    s.answer(opCodes::C2G_PLAYER_GET_CARD, &sendCard);
    s.atEntry(&noteCard);
    s.answer(opCodes::C2G_ROLE_DETAILED_INFO, &sendDetail);
    s.table<PetLinkageRow>();
    s.answer(opCodes::C2G_PET_ACTIVE_INFO, &linkageMap);
}

}  // namespace rpg::tools

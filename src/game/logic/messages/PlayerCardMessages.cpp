/*
 * Asks for another player's card and turns the server's answers about that player into Value
 * tables. A card goes from askCard through the waiting_ queue to onPlayerCard, which opens the
 * friends window with the sendType kept at asking. A detail answer is checked, stored in
 * ActorManager or FriendSystem and then announced by one event. The checks come before any change,
 * so a dropped answer leaves the stored details and the kept items as they were. Items made for
 * worn pieces are held in petPieces_ and fairyPieces_, since the tables get raw pointers to them.
 */
#include "game/logic/messages/PlayerCardMessages.h"

#include <algorithm>
#include <set>

#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// A card with 64 nodes passes and one with 65 is dropped whole, before its node table is built.
constexpr size_t kMaxFazhenNodes = 64;

// A name or an id as the card request carries it: whole numbers as their digits.
std::string askedText(const Value& nameOrId) {
    // Gives an id the same decimal form that onPlayerCard builds from roleId, so 1001 waits as
    // "1001" and matches. A value that is neither number nor text gives an empty string, and
    // askCard then sends nothing.
    if (nameOrId.isNumber()) return std::to_string(nameOrId.toInteger());
    return nameOrId.isText() ? nameOrId.text() : std::string();
}

// The attributes of a fairy or a wing by objectField id; nil with an error line for a field that is
// no primary attribute or that stands twice.
Value propertyTable(const std::vector<DetailPropertyField>& list, const char* answer) {
    static const std::set<int32_t> primaries = {objectField::UNIT_FIELD_STRENGTH, objectField::UNIT_FIELD_AGILITY,
                                                objectField::UNIT_FIELD_INTELLECT, objectField::UNIT_FIELD_POWER};
    Value table = Value::table();
    for (size_t i = 0; i < list.size(); ++i) {
        const DetailPropertyField& p = list[i];
        // The table doubles as the record of fields already seen: a repeated field finds its key
        // filled. An empty list gives an empty table, not nil, so the callers' nil test catches
        // malformed lists alone.
        if (!primaries.count(p.field) || !table.get(p.field).isNil()) {
            Log::Error("%s baseProperty[%d].field %d is no attribute or stands twice, answer dropped", answer,
                       static_cast<int>(i + 1), p.field);
            return Value();
        }
        table.set(p.field, p.value);
    }
    return table;
}

// A list of skill ids (0 an empty slot); nil with an error line when it is longer than `most` or an id
// is negative.
Value skillIds(const std::vector<int32_t>& ids, size_t most, const char* answer, const char* field) {
    if (ids.size() > most) {
        Log::Error("%s %s holds %d ids, at most %d, answer dropped", answer, field, static_cast<int>(ids.size()),
                   static_cast<int>(most));
        return Value();
    }
    // Zeros are pushed like other ids, so each skill keeps its position: 12, 0, 30 stays three
    // entries with 30 in the third. An empty row gives an empty table, which callers accept.
    Value list = Value::table();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] < 0) {
            Log::Error("%s %s[%d] %d is no skill id, answer dropped", answer, field, static_cast<int>(i + 1), ids[i]);
            return Value();
        }
        list.push(ids[i]);
    }
    return list;
}

}  // namespace

// Appends to `out` without emptying it, and a refusal part-way leaves the earlier pieces there, so
// a caller must discard `out` on false, as readWornPets and onDetailFairy do.
bool wornPieces(const std::vector<DetailWornField>& pieces, const std::set<int32_t>& owners,
                const std::vector<std::string>& slots, int store, const char* answer, std::vector<WornPiece>& out) {
    std::set<std::pair<int32_t, std::string>> taken;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const DetailWornField& p = pieces[i];
        // The pair is inserted after owner and slot are known to be valid, and the insert fails if
        // it was there already. Pets 7 and 8 may each wear a weapon_item, but a second weapon_item
        // for pet 7 drops the answer.
        if (!owners.count(p.owner) || std::find(slots.begin(), slots.end(), p.slot) == slots.end() ||
            !taken.insert({p.owner, p.slot}).second) {
            Log::Error("%s pieces[%d]: owner %d slot \"%s\" is unknown or worn twice, answer dropped", answer,
                       static_cast<int>(i + 1), p.owner, p.slot);
            return false;
        }
        Value fields = itemFields(answer, store, p.item);
        if (fields.isNil()) return false;
        out.push_back({p.owner, p.slot, fields});
    }
    return true;
}

std::optional<WornPets> readWornPets(const std::vector<PetRecordField>& list, const std::vector<DetailWornField>& pieces,
                                     size_t most, const char* answer) {
    if (list.size() > most) {
        Log::Error("%s pets holds %d pets, at most %d, answer dropped", answer, static_cast<int>(list.size()),
                   static_cast<int>(most));
        return std::nullopt;
    }
    WornPets read{Value::table(), {}};
    // Filled while the pets are read and then passed to wornPieces as the allowed owners, so the
    // pets must be read before the pieces.
    std::set<int32_t> uids;
    for (const PetRecordField& pet : list) {
        const Value record = petFields(pet, answer);
        if (record.isNil()) return std::nullopt;
        if (!uids.insert(pet.id).second) {
            Log::Error("%s pets: pet %d stands twice, answer dropped", answer, pet.id);
            return std::nullopt;
        }
        read.pets.push(record);
    }
    if (!wornPieces(pieces, uids, {"weapon_item", "cloth_item", "cap_item", "shoe_item"}, itemRefStore::PetEquip,
                    answer, read.worn))
        return std::nullopt;
    return read;
}

// Call this after the answer's last check, because emptying `keep` gives up the items of the
// previous answer.
void dressPets(WornPets& read, std::vector<std::shared_ptr<Item>>& keep) {
    keep.clear();
    for (const WornPiece& w : read.worn) {
        ItemPtr item = Item::New(w.fields);
        // The pet record gets a raw pointer below, so `keep` has to own the item for as long as
        // the record is in use.
        keep.push_back(item);
        // Positions in the pet table start at 1. The uids are unique after readWornPets, so one
        // record at most takes the piece.
        for (int64_t i = 1; i <= static_cast<int64_t>(read.pets.len()); ++i)
            if (read.pets.get(i).get("id").toInteger() == w.owner)
                read.pets.get(i).set(w.slot, Value(static_cast<Object*>(item.get())));
    }
}

namespace {

// Level 0 passes: the fairy and wing handlers then leave `level` out of their records, while
// cardRecord writes the 0.
bool levelFits(int32_t level, const char* answer) {
    if (level >= 0) return true;
    Log::Error("%s level %d is below 0, answer dropped", answer, level);
    return false;
}

void announceDetails() { FireEvent(EventDefine::CHECK_PLAYER_INFO_UPDATE); }

}  // namespace

// C2G_PLAYER_GET_CARD, which askCard sends, is not registered by this function.
void registerPlayerCardMessages() {
    registerMessage<C2G_ROLE_DETAILED_INFO>(opCodes::C2G_ROLE_DETAILED_INFO);
    registerMessage<C2G_COMBATTEAM_INVITE>(opCodes::C2G_COMBATTEAM_INVITE);
    registerMessage<G2C_PLAYER_CARD>(opCodes::G2C_PLAYER_CARD);
    registerMessage<G2C_ROLE_DETAILED_PETS>(opCodes::G2C_ROLE_DETAILED_PETS);
    registerMessage<G2C_ROLE_DETAILED_FAIRY>(opCodes::G2C_ROLE_DETAILED_FAIRY);
    registerMessage<G2C_ROLE_DETAILED_WING>(opCodes::G2C_ROLE_DETAILED_WING);
}

void PlayerCardAnswers::registerAnswers() {
    onGameAnswer(opCodes::G2C_PLAYER_CARD, &PlayerCardAnswers::onPlayerCard, this);
    onGameAnswer(opCodes::G2C_ROLE_DETAILED_PETS, &PlayerCardAnswers::onDetailPets, this);
    onGameAnswer(opCodes::G2C_ROLE_DETAILED_FAIRY, &PlayerCardAnswers::onDetailFairy, this);
    onGameAnswer(opCodes::G2C_ROLE_DETAILED_WING, &PlayerCardAnswers::onDetailWing, this);
}

void PlayerCardAnswers::askCard(const Value& nameOrId, int sendType) {
    const std::string asked = askedText(nameOrId);
    if (asked.empty()) return;
    // Fetched before waiting_ is touched, so a failure here leaves no entry for a request that was
    // never sent.
    auto* request = GetMessageAs<C2G_PLAYER_GET_CARD>(opCodes::C2G_PLAYER_GET_CARD);
    if (!request) return;
    request->playerName = asked;
    // An earlier entry for the same text is replaced, so the newest sendType counts and the entry
    // moves to the back. A 17th distinct text pushes out the one at the front.
    std::erase_if(waiting_, [&](const auto& w) { return w.first == asked; });
    waiting_.emplace_back(asked, sendType);
    while (waiting_.size() > kMaxWaitingCards) waiting_.pop_front();
    SendGameMessage(request);
}

Value PlayerCardAnswers::cardRecord(const PlayerCardBody& card) {
    const char* answer = "G2C_PLAYER_CARD";
    if (card.roleId <= 0 || card.roleName.empty()) {
        Log::Error("%s roleId %d or roleName names no player, answer dropped", answer, card.roleId);
        return Value();
    }
    if (!levelFits(card.level, answer)) return Value();
    if (card.VipLevel < 0 || card.fazhenLevel < 0 || card.fazhenLevel > kMaxFazhenLevel) {
        Log::Error("%s VipLevel %d or fazhenLevel %d is out of range, answer dropped", answer, card.VipLevel,
                   card.fazhenLevel);
        return Value();
    }
    if (card.fazhenInfo.size() > kMaxFazhenNodes) {
        Log::Error("%s fazhenInfo holds %d nodes, at most %d, answer dropped", answer,
                   static_cast<int>(card.fazhenInfo.size()), static_cast<int>(kMaxFazhenNodes));
        return Value();
    }
    Value nodes = Value::table();
    // Each node becomes a list read by position: id, slot, state.
    for (const FazhenNodeField& n : card.fazhenInfo) nodes.push(Value::list({n.id, n.slot, n.state}));
    Value record = Value::record({{"roleId", card.roleId},
                                  {"roleName", card.roleName},
                                  {"level", card.level},
                                  {"body", card.body},
                                  {"VipLevel", card.VipLevel},
                                  {"fazhenLevel", card.fazhenLevel},
                                  {"fazhenInfo", nodes}});
    // Empty names are left out, so a reader finds nil for a player without a faction or team.
    if (!card.factionName.empty()) record.set("factionName", card.factionName);
    if (!card.superTeamName.empty()) record.set("superTeamName", card.superTeamName);
    return record;
}

void PlayerCardAnswers::onPlayerCard(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_PLAYER_CARD>(message);
    if (!m) return;
    const Value record = cardRecord(*m);
    if (record.isNil()) return;
    // The answer opens the card that was asked for by name or by id; a card nobody waits for (the
    // hero's own, asked by the hero card) opens nothing here.
    const std::string byId = std::to_string(m->roleId);
    // Takes the oldest entry that matches by name or id. If the same player was asked for both
    // ways, one answer uses up one entry and the other keeps waiting.
    auto it = std::find_if(waiting_.begin(), waiting_.end(),
                           [&](const auto& w) { return w.first == m->roleName || w.first == byId; });
    if (it == waiting_.end()) return;
    // Copied first, because erasing the entry makes the iterator invalid.
    const int sendType = it->second;
    waiting_.erase(it);
    Value args = Value::record({{"playerInfo", record}});
    // A sendType of 0 is not passed on, so the window finds the argument absent.
    if (sendType != 0) args.set("sendType", sendType);
    windowHooks().callWindow("FriendsFrame", "showPlayerInfo", args);
}

void PlayerCardAnswers::onDetailPets(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ROLE_DETAILED_PETS>(message);
    if (!m) return;
    const char* answer = "G2C_ROLE_DETAILED_PETS";
    std::optional<WornPets> read = readWornPets(m->pets, m->pieces, kMaxQueuePets, answer);
    if (!read) return;
    Value& pets = read->pets;
    Value stones = Value::table();
    for (size_t i = 0; i < m->stones.size(); ++i) {
        const StoneLevelField& s = m->stones[i];
        // Stones are keyed by kind, so a second level for one kind would overwrite the first; the
        // whole answer is dropped instead.
        if (s.level < 0 || !stones.get(s.kind).isNil()) {
            Log::Error("%s stones[%d] kind %d stands twice or its level %d is below 0, answer dropped", answer,
                       static_cast<int>(i + 1), s.kind, s.level);
            return;
        }
        stones.set(s.kind, s.level);
    }
    // Runs after the stone check, so a bad stone leaves petPieces_ untouched, and before
    // SetPalyInfo, so the line-up is handed over with its pieces on. `pets` refers to the same
    // table that is dressed here.
    dressPets(*read, petPieces_);
    ActorManager::getInstance()->SetPalyInfo(pets, stones);
    announceDetails();
}

void PlayerCardAnswers::onDetailFairy(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ROLE_DETAILED_FAIRY>(message);
    if (!m) return;
    const char* answer = "G2C_ROLE_DETAILED_FAIRY";
    Value fairy;
    // Without a fairy the value stays nil and is still stored below, which replaces the details of
    // a player looked at earlier.
    if (m->has) {
        if (m->entryId <= 0) {
            Log::Error("%s entryId %d is no fairy, answer dropped", answer, m->entryId);
            return;
        }
        if (!levelFits(m->level, answer)) return;
        const Value property = propertyTable(m->baseProperty, answer);
        const Value skills = skillIds(m->skillList, kMaxFairySkills, answer, "skillList");
        // Both lists are read before either is tested, so one answer can log an error for each.
        if (property.isNil() || skills.isNil()) return;
        std::vector<WornPiece> worn;
        // There is a single fairy, so its pieces must name owner 0; another owner drops the
        // answer.
        if (!wornPieces(m->pieces, {0}, {"wuQi", "yiFu", "touKui", "xieZi"}, itemRefStore::FairyWorn, answer, worn))
            return;
        fairy = Value::record({{"entryId", m->entryId}, {"baseProperty", property}, {"skillList", skills}});
        if (m->level > 0) fairy.set("level", m->level);
        // Past the last check, so the earlier fairy's items are given up only for an answer that
        // is accepted.
        fairyPieces_.clear();
        for (const WornPiece& w : worn) {
            ItemPtr item = Item::New(w.fields);
            fairyPieces_.push_back(item);
            fairy.set(w.slot, Value(static_cast<Object*>(item.get())));
        }
    }
    FriendSystem::getInstance()->setPlayerFairyInfo(fairy);
    announceDetails();
}

void PlayerCardAnswers::onDetailWing(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ROLE_DETAILED_WING>(message);
    if (!m) return;
    const char* answer = "G2C_ROLE_DETAILED_WING";
    Value wing;
    // As with the fairy, no wing means nil is stored. A wing has no worn pieces, so no items need
    // keeping.
    if (m->has) {
        if (!levelFits(m->level, answer)) return;
        // A currentModel of 0 is accepted and written to the record.
        if (m->currentModel < 0) {
            Log::Error("%s currentModel %d is no wing look, answer dropped", answer, m->currentModel);
            return;
        }
        const Value property = propertyTable(m->baseProperty, answer);
        const Value skills = skillIds(m->skillList, kMaxWingSkills, answer, "skillList");
        const Value advanced = skillIds(m->advancedSkillList, kMaxAdvancedWingSkills, answer, "advancedSkillList");
        if (property.isNil() || skills.isNil() || advanced.isNil()) return;
        wing = Value::record({{"currentModel", m->currentModel},
                              {"baseProperty", property},
                              {"skillList", skills},
                              {"advancedSkillList", advanced}});
        if (m->level > 0) wing.set("level", m->level);
    }
    FriendSystem::getInstance()->setPlayerWingInfo(wing);
    announceDetails();
}

// Nothing is queued for this request, unlike askCard: the detail handlers take any well-formed
// answer, so the last one to arrive sets what is shown.
bool sendRoleDetailedInfo(int64_t id, int64_t checkType, int64_t index, bool waitAnswer) {
    return Request<C2G_ROLE_DETAILED_INFO>(opCodes::C2G_ROLE_DETAILED_INFO)
        .set("id", &C2G_ROLE_DETAILED_INFO::id, id)
        .set("checkType", &C2G_ROLE_DETAILED_INFO::checkType, checkType)
        .set("index", &C2G_ROLE_DETAILED_INFO::index, index)
        .send(waitAnswer);
}

// The id stays 64-bit up to the request, so one too large for the field is refused there and not
// cut short on the way.
bool sendCombatTeamInvite(int64_t playerId, bool waitAnswer) {
    return Request<C2G_COMBATTEAM_INVITE>(opCodes::C2G_COMBATTEAM_INVITE)
        .set("playerId", &C2G_COMBATTEAM_INVITE::playerId, playerId)
        .send(waitAnswer);
}

}  // namespace rpg

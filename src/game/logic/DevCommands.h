#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameNet.h"

namespace rpg {

// What the developer chat commands reach in the game-logic layer.
//
// Flags they set; each stays set until the program ends (no command clears them).
// The cross-server tournament screen enters its cross-server branch while this is set.
extern bool GLOBAL_WUDOU_TEST;
// Set by a command; nothing reads it.
extern bool CAMPWAR_TEST;
// Set by a command; nothing reads it.
extern int64_t TRACE_EFFECT_ID;

// The operations the commands call whose subsystems are not built yet note each call here, as
// "<owner>:<operation> <arguments>" (GuideSystem::doGuideByIndex(5) notes "GuideSystem:doGuideByIndex 5").
// The subsystem's own issue replaces the note by the real operation. The list is kept to its last
// kDevCallsKept calls.
inline constexpr size_t kDevCallsKept = 512;
void noteDevCall(std::string call);
const std::vector<std::string>& devCalls();
void clearDevCalls();

// The map and cell of dynamic NPCs, as the quest logic will know them: what
// TaskSystem::getDynamicNpcName answers until then (tests fill it).
struct DevNpcPlace {
    std::string name;
    int64_t mapId = 0;
    int64_t x = 0;
    int64_t y = 0;
};
std::map<int64_t, DevNpcPlace>& devNpcPlaces();

// The closest an NPC jump walks to the NPC before the talk starts (cells), and the automatic action
// of such a jump.
inline constexpr int64_t NPCTALK_MIN_SCOPE = 2;
namespace AutoActionType {
inline constexpr int64_t FINDWAY_NPC = 1;
}  // namespace AutoActionType

// The cross-server hand-over: notes its call.
void ConfirmBeginCrossServer(const std::string& text, std::optional<int64_t> address, std::optional<int64_t> port,
                             const std::string& serverName, const std::string& extra);
// Goes to a map and talks to an NPC there: notes its call.
void Command_JumpMapToTalkNpc(int64_t mapId, int64_t x, int64_t y, int64_t cellX, int64_t cellY, int64_t scope,
                              int64_t entry, int requestId, const Value& autoAction);

// The guide record of the hero's function settings: one bit per function setting.
class C2G_ROLE_NEWBIE_SETTING_RECORD : public Message<C2G_ROLE_NEWBIE_SETTING_RECORD> {
    RPG_CLASS(C2G_ROLE_NEWBIE_SETTING_RECORD)
public:
    template <class V>
    void fields(V& v) {
        v("errantry", errantry);
    }
    int64_t errantry = 0;
};

// Walks to an NPC of a quest's guide and talks to it (the request the jump hands on).
class C2G_TASK_GUIDE_JUMP : public Message<C2G_TASK_GUIDE_JUMP> {
    RPG_CLASS(C2G_TASK_GUIDE_JUMP)
public:
    template <class V>
    void fields(V& v) {
        v("npcEntry", npcEntry);
    }
    int64_t npcEntry = 0;
};

// The equipment requests the developer helpers send for the roster (the items' and pets' own
// issues take them over): a stone activated on a pet, a piece enhanced in full, its base ability
// drawn, a star added, a stone set in one of its places.
class C2G_MAGIC_STONE_ACTIVE : public Message<C2G_MAGIC_STONE_ACTIVE> {
    RPG_CLASS(C2G_MAGIC_STONE_ACTIVE)
public:
    template <class V>
    void fields(V& v) {
        v("ItemId", ItemId);
        v("PetId", PetId);
    }
    int64_t ItemId = 0;
    int64_t PetId = 0;
};

class C2G_EQUIP_ALL_ENHANCE : public Message<C2G_EQUIP_ALL_ENHANCE> {
    RPG_CLASS(C2G_EQUIP_ALL_ENHANCE)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};

class C2G_EQUIP_ITEM_BASE_ABILITY : public Message<C2G_EQUIP_ITEM_BASE_ABILITY> {
    RPG_CLASS(C2G_EQUIP_ITEM_BASE_ABILITY)
public:
    template <class V>
    void fields(V& v) {
        v("itemUID", itemUID);
    }
    int64_t itemUID = 0;
};

class C2G_EQUIP_ADD_STAR : public Message<C2G_EQUIP_ADD_STAR> {
    RPG_CLASS(C2G_EQUIP_ADD_STAR)
public:
    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
    }
    int64_t itemId = 0;
};

class C2G_EQUIP_SET_STONE : public Message<C2G_EQUIP_SET_STONE> {
    RPG_CLASS(C2G_EQUIP_SET_STONE)
public:
    template <class V>
    void fields(V& v) {
        v("equipId", equipId);
        v("stoneId", stoneId);
        v("stonePos", stonePos);
    }
    int64_t equipId = 0;
    int64_t stoneId = 0;
    int32_t stonePos = 0;
};

void registerDevCommandMessages();

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"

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

// Operations the commands reach that do no more than note each call here, as
// "<owner>:<operation> <arguments>" (GuideSystem::doGuideByIndex(5) notes "GuideSystem:doGuideByIndex 5"):
// the guide's, the movie's and the fast jump's developer operations, the cross-server confirms and
// the jump to a talking npc. An operation that comes to do its work drops its note. The list is kept
// to its last kDevCallsKept calls. The seven-day goals' developer switch
// (FastJumpSystem::setSevenDayAllOpen) notes its call and sets the switch, which
// FastJumpSystem::getSevenDayAllOpen reads only while GAME_DEBUG is on.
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
// The hand-back from the cross-server session: notes its call.
void ConfirmFinishCrossServer(const std::string& text);
// Goes to a map and talks to an NPC there: notes its call.
void Command_JumpMapToTalkNpc(int64_t mapId, int64_t x, int64_t y, int64_t cellX, int64_t cellY, int64_t scope,
                              int64_t entry, int requestId, const Value& autoAction);

}  // namespace rpg

/*
 * Expands both message lists into one table of rows, built on the first call and shared by
 * reference afterwards.
 */
#include "game/logic/OpCodes.h"

namespace rpg {

const std::vector<OpcodeEntry>& opcodeList() {
#define RPG_GAME_ENTRY(name, subsystem, offset) OpcodeEntry{#name, opCodes::name, subsystem, false},
#define RPG_LOGIN_ENTRY(name, subsystem, offset) OpcodeEntry{#name, LoginOpcodes::name, subsystem, true},
    // Each entry macro ends in its own comma, so the two lists join without a separator.
    static const std::vector<OpcodeEntry> list{RPG_GAME_OPCODE_LIST(RPG_GAME_ENTRY)
                                                   RPG_LOGIN_OPCODE_LIST(RPG_LOGIN_ENTRY)};
#undef RPG_GAME_ENTRY
#undef RPG_LOGIN_ENTRY
    return list;
}

}  // namespace rpg

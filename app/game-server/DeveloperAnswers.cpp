// What the client's developer chat commands and its tutorial send: the tutorial's record of the
// function settings (one bit a setting, kept for the role as sent in its hero record
// `kNewbieRecordKey`, which the entry and the answer tell the client) and the walk to a
// quest NPC, which the server only takes note of (the talk itself is the client's).
#include "game-server/Features.h"
#include "game-server/RequestBodies.h"

#include <cstdint>

#include "game/logic/GuideTables.h"

namespace rpg::tools {

namespace {


// C2G_ROLE_NEWBIE_SETTING_RECORD
void newbieRecord(Answer& a) {
    NewbieRecordBody in;
    if (!a.read(in)) return;
    if (in.errantry < 0) return a.refuse("a record of 0 or more");
    // The hero's records hold 32-bit values: 31 bits are settings enough for the catalogue.
    if (in.errantry > INT32_MAX) return a.refuse("a record of 31 bits");
    a.setHeroRecord(kNewbieRecordKey, {static_cast<int32_t>(in.errantry)});
}

// C2G_TASK_GUIDE_JUMP
void guideJump(Answer& a) {
    GuideJumpBody in;
    if (!a.read(in)) return;
    if (in.npcEntry <= 0 || in.npcEntry > INT32_MAX) return a.refuse("an NPC entry above 0");
    a.note("walks to NPC " + std::to_string(in.npcEntry));
}

}  // namespace

void developerAnswers(FeatureSetup& s) {
    s.answer(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD, &newbieRecord);
    s.answer(opCodes::C2G_TASK_GUIDE_JUMP, &guideJump);
}

}  // namespace rpg::tools

// What the client's developer chat commands send: the tutorial's record of the function settings
// (kept for the role as sent, one bit a setting) and the walk to a quest NPC, which the server only
// takes note of (the talk itself is the client's).
#include "game-server/Features.h"
#include "game-server/RequestBodies.h"

namespace rpg::tools {

namespace {



struct NewbieRecord {
    static constexpr const char* kKey = "newbieRecord";
    static constexpr const char* kFile = nullptr;
    int64_t errantry = 0;
    template <class V>
    void fields(V& v) {
        v("errantry", errantry);
    }
};

// C2G_ROLE_NEWBIE_SETTING_RECORD
void newbieRecord(Answer& a) {
    NewbieRecordBody in;
    if (!a.read(in)) return;
    if (in.errantry < 0) return a.refuse("a record of 0 or more");
    a.part<NewbieRecord>().errantry = in.errantry;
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
    s.part<NewbieRecord>();
    s.answer(opCodes::C2G_ROLE_NEWBIE_SETTING_RECORD, &newbieRecord);
    s.answer(opCodes::C2G_TASK_GUIDE_JUMP, &guideJump);
}

}  // namespace rpg::tools

#pragma once
#include <cstdint>

#include "game/logic/GameNet.h"

namespace rpg {

// The quest and tutorial requests.

// The tutorial's record of the hero's function settings: one bit per function setting.
class C2G_ROLE_NEWBIE_SETTING_RECORD : public Message<C2G_ROLE_NEWBIE_SETTING_RECORD> {
    RPG_CLASS(C2G_ROLE_NEWBIE_SETTING_RECORD)
public:
    template <class V>
    void fields(V& v) {
        v("errantry", errantry);
    }
    int64_t errantry = 0;
};

// Walks to an NPC of a quest's guide and talks to it (the request an NPC jump hands on).
class C2G_TASK_GUIDE_JUMP : public Message<C2G_TASK_GUIDE_JUMP> {
    RPG_CLASS(C2G_TASK_GUIDE_JUMP)
public:
    template <class V>
    void fields(V& v) {
        v("npcEntry", npcEntry);
    }
    int64_t npcEntry = 0;
};

void registerQuestMessages();

// Records the newbie setting `errantry`; false when nothing was sent.
bool sendRoleNewbieSettingRecord(int64_t errantry, bool waitAnswer = false);

}  // namespace rpg

#pragma once
#include <cstdint>
#include <vector>
#include "game/logic/GameNet.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The activities the server runs (body in GameWire.h, shared with the local server). ActivitySystem
// checks the whole list before it makes, re-times or drops any activity object.
class G2C_ACTIVITY_LIST : public Message<G2C_ACTIVITY_LIST>, public ActivityListBody {
    RPG_CLASS(G2C_ACTIVITY_LIST)
};

// The activity list's question: which of its activities are open now.
class C2G_ACTIVITY_TIME_INFO : public Message<C2G_ACTIVITY_TIME_INFO>, public ActivityTimeInfoBody {
    RPG_CLASS(C2G_ACTIVITY_TIME_INFO)
};

// The quiz's state; the answer is the generic event ACTIVITY_QUESTION_STATE {state}.
class C2G_WORLDQUESTION_QUERY : public Message<C2G_WORLDQUESTION_QUERY>, public EmptyBody {
    RPG_CLASS(C2G_WORLDQUESTION_QUERY)
};

// The world boss's damage board, and its answer, which the world boss object keeps
// (FinalBossActivity::GetKillRank) before FINAL_BOSS_KILLCOUNT_UPDATE.
class C2G_WORLDBOSS_DAMAGE_RANK : public Message<C2G_WORLDBOSS_DAMAGE_RANK>, public EmptyBody {
    RPG_CLASS(C2G_WORLDBOSS_DAMAGE_RANK)
};
class G2C_WORLDBOSS_DAMAGE_RANK : public Message<G2C_WORLDBOSS_DAMAGE_RANK>, public WorldBossRankBody {
    RPG_CLASS(G2C_WORLDBOSS_DAMAGE_RANK)
};

void registerActivityMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendActivityTimeInfo(const std::vector<int64_t>& actIndexList, bool waitAnswer = false);

}  // namespace rpg

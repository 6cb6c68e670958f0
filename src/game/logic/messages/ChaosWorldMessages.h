#pragma once
#include <cstdint>
#include "game/logic/GameNet.h"
#include "game/logic/messages/ChaosWorldWire.h"
#include "game/logic/messages/GameWire.h"

namespace rpg {

// The chaos world's requests (bodies in ChaosWorldWire.h, shared with the local server).
class C2G_ROBBER_QUERY_COPYMAP : public Message<C2G_ROBBER_QUERY_COPYMAP>, public RobberQueryCopymapBody {
    RPG_CLASS(C2G_ROBBER_QUERY_COPYMAP)
};
class C2G_ROBBER_TEST_ENTER : public Message<C2G_ROBBER_TEST_ENTER>, public RobberTestEnterBody {
    RPG_CLASS(C2G_ROBBER_TEST_ENTER)
};
class C2G_ROBBER_ENTER : public Message<C2G_ROBBER_ENTER>, public RobberEnterBody {
    RPG_CLASS(C2G_ROBBER_ENTER)
};
class C2G_ROBBER_KILLER_LIST : public Message<C2G_ROBBER_KILLER_LIST>, public EmptyBody {
    RPG_CLASS(C2G_ROBBER_KILLER_LIST)
};
class C2G_ROBBER_KILL_POS : public Message<C2G_ROBBER_KILL_POS>, public RobberKillPosBody {
    RPG_CLASS(C2G_ROBBER_KILL_POS)
};
class C2G_ROBBER_REFRESH_TIME : public Message<C2G_ROBBER_REFRESH_TIME>, public RobberRefreshTimeBody {
    RPG_CLASS(C2G_ROBBER_REFRESH_TIME)
};
class C2G_ROBBER_CLEAR_PUNISH : public Message<C2G_ROBBER_CLEAR_PUNISH>, public EmptyBody {
    RPG_CLASS(C2G_ROBBER_CLEAR_PUNISH)
};
class C2G_DAILY_ENTER_NOTICE : public Message<C2G_DAILY_ENTER_NOTICE>, public DailyEnterNoticeBody {
    RPG_CLASS(C2G_DAILY_ENTER_NOTICE)
};
// The area's update the field bar asks for when its countdown runs out (no fields).
class C2G_ROBBER_UPDATE_MSG : public Message<C2G_ROBBER_UPDATE_MSG>, public EmptyBody {
    RPG_CLASS(C2G_ROBBER_UPDATE_MSG)
};
class C2G_TEAM_SET_STATUS : public Message<C2G_TEAM_SET_STATUS>, public TeamSetStatusBody {
    RPG_CLASS(C2G_TEAM_SET_STATUS)
};

// ---- the debris box
class C2G_ROBBER_LOTTERY : public Message<C2G_ROBBER_LOTTERY>, public RobberLotteryBody {
    RPG_CLASS(C2G_ROBBER_LOTTERY)
};

void registerChaosWorldMessages();

// The requests above that the windows send, filled from the caller's values; each refuses a value
// its field cannot hold with an Error line and sends nothing (false).
bool sendDailyEnterNotice(int64_t index, bool waitAnswer = false);
bool sendTeamSetStatus(int64_t teamState, bool waitAnswer = false);
bool sendRobberRefreshTime(int64_t mapId, int64_t index, int64_t hightId, bool waitAnswer = false);
bool sendRobberQueryCopymap(int64_t mapId, int64_t index, bool waitAnswer = false);
bool sendRobberLottery(int64_t index, bool waitAnswer = false);

}  // namespace rpg

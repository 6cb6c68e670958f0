#pragma once
#include <cstdint>
#include <string>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the chaos world's requests, shared with the local game server. Their answers are
// generic events (G2C_FIRE_EVENT): BROKENHISTROY_RECV_ROOMLIST {roomList}, ROBBER_TEST_ENTER
// {isTeam}, ROBBER_ENTER, ROBBER_KILLLIST_UPDATE {killerList}, ROBBER_KILL_POS {mapId, index} and
// BROKENHISTROY_UPDATE_BOSS_REFRESH_TIME {bossTime, monsterTime}; in the field, ROBBER_ENTER and
// ROBBER_FRAME_UPDATE carry the field record (BrokenHistoryActivity::takeFieldRecord).

// The rooms of an area (`map_id` the area id, `index` the page, always 1).
struct RobberQueryCopymapBody {
    template <class V>
    void fields(V& v) {
        v("map_id", map_id);
        v("index", index);
    }
    int32_t map_id = 0;
    int32_t index = 1;
};

// A field entry: the area, the reward tab (`index`) and the room; the test also says whether the
// hero goes alone (1) or with the team (2).
struct RobberEnterBody {
    template <class V>
    void fields(V& v) {
        v("map_id", map_id);
        v("index", index);
        v("room", room);
    }
    int32_t map_id = 0;
    int32_t index = 0;
    int32_t room = 0;
};
struct RobberTestEnterBody {
    template <class V>
    void fields(V& v) {
        v("map_id", map_id);
        v("index", index);
        v("room", room);
        v("isTeam", isTeam);
    }
    int32_t map_id = 0;
    int32_t index = 0;
    int32_t room = 0;
    int32_t isTeam = 1;
};

// Where the killer of that name stands now.
struct RobberKillPosBody {
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
    std::string name;
};

// The boss times of an area (`mapId`): `index` 1, the boss and hard-monster times; `hightId` the
// room, or 1.
struct RobberRefreshTimeBody {
    template <class V>
    void fields(V& v) {
        v("mapId", mapId);
        v("index", index);
        v("hightId", hightId);
    }
    int32_t mapId = 0;
    int32_t index = 1;
    int32_t hightId = 1;
};

// A team's step into an activity (`index`, ConfigTeamStatus) and the team's activity state.
struct DailyEnterNoticeBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};
struct TeamSetStatusBody {
    template <class V>
    void fields(V& v) {
        v("teamState", teamState);
    }
    int32_t teamState = 0;
};

// ---- the debris box
// One draw of the field area's debris box (`index` is always 0); the answer is the generic event
// ROBBER_RECV_LOTTERY {stopIndex, item {entryId, propertyInfo {equip_quality}}}.
struct RobberLotteryBody {
    template <class V>
    void fields(V& v) {
        v("index", index);
    }
    int32_t index = 0;
};

}  // namespace rpg

/*
 * Ties the chaos world's request classes to their opcodes and builds five of those requests from a
 * caller's numbers. Each send function starts a Request for one message type, fills it through
 * member pointers and returns the result of send. The arguments are int64_t while the bodies hold
 * int32_t, so the range check happens inside that chain: an index of 5000000000 gives false and
 * nothing goes out. No state is kept between calls.
 */
#include "game/logic/messages/ChaosWorldMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// The class and the opcode are given separately on each line, so both must name the same message;
// a new request class needs its own line here.
void registerChaosWorldMessages() {
    registerMessage<C2G_ROBBER_QUERY_COPYMAP>(opCodes::C2G_ROBBER_QUERY_COPYMAP);
    registerMessage<C2G_ROBBER_TEST_ENTER>(opCodes::C2G_ROBBER_TEST_ENTER);
    registerMessage<C2G_ROBBER_ENTER>(opCodes::C2G_ROBBER_ENTER);
    registerMessage<C2G_ROBBER_KILLER_LIST>(opCodes::C2G_ROBBER_KILLER_LIST);
    registerMessage<C2G_ROBBER_KILL_POS>(opCodes::C2G_ROBBER_KILL_POS);
    registerMessage<C2G_ROBBER_REFRESH_TIME>(opCodes::C2G_ROBBER_REFRESH_TIME);
    registerMessage<C2G_ROBBER_CLEAR_PUNISH>(opCodes::C2G_ROBBER_CLEAR_PUNISH);
    registerMessage<C2G_DAILY_ENTER_NOTICE>(opCodes::C2G_DAILY_ENTER_NOTICE);
    registerMessage<C2G_TEAM_SET_STATUS>(opCodes::C2G_TEAM_SET_STATUS);
    registerMessage<C2G_ROBBER_UPDATE_MSG>(opCodes::C2G_ROBBER_UPDATE_MSG);
    // the debris box
    registerMessage<C2G_ROBBER_LOTTERY>(opCodes::C2G_ROBBER_LOTTERY);
}

bool sendDailyEnterNotice(int64_t index, bool waitAnswer) {
    return Request<C2G_DAILY_ENTER_NOTICE>(opCodes::C2G_DAILY_ENTER_NOTICE)
        .set("index", &C2G_DAILY_ENTER_NOTICE::index, index)
        .send(waitAnswer);
}

bool sendTeamSetStatus(int64_t teamState, bool waitAnswer) {
    return Request<C2G_TEAM_SET_STATUS>(opCodes::C2G_TEAM_SET_STATUS)
        .set("teamState", &C2G_TEAM_SET_STATUS::teamState, teamState)
        .send(waitAnswer);
}

bool sendRobberRefreshTime(int64_t mapId, int64_t index, int64_t hightId, bool waitAnswer) {
    return Request<C2G_ROBBER_REFRESH_TIME>(opCodes::C2G_ROBBER_REFRESH_TIME)
        .set("mapId", &C2G_ROBBER_REFRESH_TIME::mapId, mapId)
        .set("index", &C2G_ROBBER_REFRESH_TIME::index, index)
        .set("hightId", &C2G_ROBBER_REFRESH_TIME::hightId, hightId)
        .send(waitAnswer);
}

// The area id goes into `map_id` here, while sendRobberRefreshTime fills a field spelled `mapId`;
// the quoted name and the member must keep the spelling of their own body.
bool sendRobberQueryCopymap(int64_t mapId, int64_t index, bool waitAnswer) {
    return Request<C2G_ROBBER_QUERY_COPYMAP>(opCodes::C2G_ROBBER_QUERY_COPYMAP)
        .set("map_id", &C2G_ROBBER_QUERY_COPYMAP::map_id, mapId)
        .set("index", &C2G_ROBBER_QUERY_COPYMAP::index, index)
        .send(waitAnswer);
}

bool sendRobberLottery(int64_t index, bool waitAnswer) {
    return Request<C2G_ROBBER_LOTTERY>(opCodes::C2G_ROBBER_LOTTERY)
        .set("index", &C2G_ROBBER_LOTTERY::index, index)
        .send(waitAnswer);
}

}  // namespace rpg

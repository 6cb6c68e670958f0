/*
 * Registers the tournament requests and sends them on behalf of callers who know a request only by
 * its number. Each sender switches on that number to choose the message class, because the class
 * must be fixed at compile time, and then hands over to a small template that fills one field and
 * sends. A number outside the switch ends in an error line and false. Queries without fields skip
 * all this and go out by number alone.
 */
#include "game/logic/messages/TournamentMessages.h"

#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"

namespace rpg {

// Each class is paired with the opcode of the same name. The switches below repeat that pairing,
// so a class moved to another opcode has to change in both places.
void registerTournamentMessages() {
    registerMessage<C2G_WUDOU_APPLY>(opCodes::C2G_WUDOU_APPLY);
    registerMessage<C2G_WUDOU_QUERY_APPLYLIST>(opCodes::C2G_WUDOU_QUERY_APPLYLIST);
    registerMessage<C2G_WUDOU_QUERY_PLAYER>(opCodes::C2G_WUDOU_QUERY_PLAYER);
    registerMessage<C2G_WUDOU_GET_PREPARE>(opCodes::C2G_WUDOU_GET_PREPARE);
    registerMessage<C2G_WUDOU_SET_READY>(opCodes::C2G_WUDOU_SET_READY);
    registerMessage<C2G_WUDOU_BET_PLAYER>(opCodes::C2G_WUDOU_BET_PLAYER);
    registerMessage<C2G_WUDOUTEAM_APPLY>(opCodes::C2G_WUDOUTEAM_APPLY);
    registerMessage<C2G_WUDOUTEAM_QUERY_APPLYLIST>(opCodes::C2G_WUDOUTEAM_QUERY_APPLYLIST);
    registerMessage<C2G_WUDOUTEAM_QUERY_PLAYER>(opCodes::C2G_WUDOUTEAM_QUERY_PLAYER);
    registerMessage<C2G_WUDOUTEAM_GET_PREPARE>(opCodes::C2G_WUDOUTEAM_GET_PREPARE);
    registerMessage<C2G_WUDOUTEAM_QUERY_HPRP>(opCodes::C2G_WUDOUTEAM_QUERY_HPRP);
    registerMessage<C2G_WUDOUTEAM_SET_READY>(opCodes::C2G_WUDOUTEAM_SET_READY);
    registerMessage<C2G_WUDOUTEAM_BET_PLAYER>(opCodes::C2G_WUDOUTEAM_BET_PLAYER);
    registerMessage<C2G_WUDOUTEAM_VIEDOLIST>(opCodes::C2G_WUDOUTEAM_VIEDOLIST);
    registerMessage<C2G_WUDOUSERVER_GET_PREPARE>(opCodes::C2G_WUDOUSERVER_GET_PREPARE);
    registerMessage<C2G_WUDOUSERVER_BET_PLAYER>(opCodes::C2G_WUDOUSERVER_BET_PLAYER);
    registerMessage<C2G_CENTERSERVER_WUDOU>(opCodes::C2G_CENTERSERVER_WUDOU);
    registerMessage<C2G_WUDOUSERVER_QUERY_APPLYLIST>(opCodes::C2G_WUDOUSERVER_QUERY_APPLYLIST);
    registerMessage<C2G_WUDOUSERVER_RANKLIST>(opCodes::C2G_WUDOUSERVER_RANKLIST);
    registerMessage<C2G_WUDOUSERVER_VIEDOLIST>(opCodes::C2G_WUDOUSERVER_VIEDOLIST);
    registerMessage<C2G_WUDOUSERVER_SET_READY>(opCodes::C2G_WUDOUSERVER_SET_READY);
}

// The id is passed on unchecked, so the caller must give one whose class has an EmptyBody; a
// request with fields belongs to the senders below.
void sendTournamentQuery(int id, bool wait) { sendBareRequest(id, wait); }

namespace {
// Returns false in every case, so a switch default can log and fail in one statement. For example,
// notOf("bet", 5) logs "request 5 is no tournament bet, not sent".
bool notOf(const char* what, int id) {
    Log::Error("request %d is no tournament %s, not sent", id, what);
    return false;
}
template <class T>
bool readyAs(int id, const std::vector<TournamentQueueSlot>& queue, bool waitAnswer) {
    // T needs a `queue` member, and `id` has to be the opcode T is registered under; the callers
    // ensure this by naming both in the same case.
    return Request<T>(id).set("queue", &T::queue, queue).send(waitAnswer);
}
template <class T>
bool betAs(int id, int64_t roleId, bool waitAnswer) {
    // `roleId` is 64 bits in the body too, so role and team ids pass at full width.
    return Request<T>(id).set("roleId", &T::roleId, roleId).send(waitAnswer);
}
template <class T>
bool applyAs(int id, int64_t isApply, bool waitAnswer) {
    // The value comes in wider than the int32_t field it is meant for. No range check is made
    // here, so the refusal promised in the header rests on the Request builder.
    return Request<T>(id).set("isApply", &T::isApply, isApply).send(waitAnswer);
}
}  // namespace

// The team tournament is missing here on purpose of its body: it sends a `ready` number instead of
// a `queue`, and so has its own sender, sendWudouTeamSetReady.
bool sendTournamentReady(int requestId, const std::vector<TournamentQueueSlot>& queue, bool waitAnswer) {
    switch (requestId) {
    case opCodes::C2G_WUDOU_SET_READY: return readyAs<C2G_WUDOU_SET_READY>(requestId, queue, waitAnswer);
    case opCodes::C2G_WUDOUSERVER_SET_READY: return readyAs<C2G_WUDOUSERVER_SET_READY>(requestId, queue, waitAnswer);
    default: return notOf("line-up", requestId);
    }
}

// All three tournaments share TournamentBetBody, so one template serves them and only the class
// differs.
bool sendTournamentBet(int requestId, int64_t roleId, bool waitAnswer) {
    switch (requestId) {
    case opCodes::C2G_WUDOU_BET_PLAYER: return betAs<C2G_WUDOU_BET_PLAYER>(requestId, roleId, waitAnswer);
    case opCodes::C2G_WUDOUTEAM_BET_PLAYER: return betAs<C2G_WUDOUTEAM_BET_PLAYER>(requestId, roleId, waitAnswer);
    case opCodes::C2G_WUDOUSERVER_BET_PLAYER: return betAs<C2G_WUDOUSERVER_BET_PLAYER>(requestId, roleId, waitAnswer);
    default: return notOf("bet", requestId);
    }
}

// Just two cases, since the cross-server tournament has no apply request among the classes of the
// header.
bool sendTournamentApply(int requestId, int64_t isApply, bool waitAnswer) {
    switch (requestId) {
    case opCodes::C2G_WUDOU_APPLY: return applyAs<C2G_WUDOU_APPLY>(requestId, isApply, waitAnswer);
    case opCodes::C2G_WUDOUTEAM_APPLY: return applyAs<C2G_WUDOUTEAM_APPLY>(requestId, isApply, waitAnswer);
    default: return notOf("entry", requestId);
    }
}

// Takes no request id because C2G_WUDOUTEAM_SET_READY is the one class with a `ready` field.
bool sendWudouTeamSetReady(int64_t ready, bool waitAnswer) {
    return Request<C2G_WUDOUTEAM_SET_READY>(opCodes::C2G_WUDOUTEAM_SET_READY)
        .set("ready", &C2G_WUDOUTEAM_SET_READY::ready, ready)
        .send(waitAnswer);
}

}  // namespace rpg

// The cross-server tournament, from its sample tables: the event's times (global-tournament.csv,
// seconds from now), the pairing the room shows (global-tournament-pairing.csv), last season's
// placings (global-tournament-ranks.csv, which are its entrants too) and replays
// (global-tournament-videos.csv). The transfer to the centre server answers with the pairing, as
// the room's poll does; a ready answers with it again, the entrant now ready.
#include "game-server/Features.h"
#include "game/logic/messages/GameWire.h"
#include "game/logic/messages/TournamentWire.h"

namespace rpg::tools {

namespace {

// Answers the cross-server tournament's requests out of four tables that it only reads; no role
// state is written, so a ready or a bet shows just in the reply to it. Each row type names its
// file, lists its columns in fields() and judges a row in check(), where an empty text means a
// good row. A handler reads its request body first and stops if that fails, then builds a record
// and fires it as a client event. sendGlobalTournamentTimes stands apart: it reads no body and is
// bound to no op code here.
struct GlobalTimesRow {
    static constexpr const char* kFile = "global-tournament.csv";
    // Has no lower bound in check(): -600 means an event that began ten minutes before the answer.
    int32_t startIn = 0;
    int32_t lasts = 0;
    int32_t scheduled = 0;
    template <class V>
    void fields(V& v) {
        v("startIn", startIn);
        v("lasts", lasts);
        v("scheduled", scheduled);
    }
    std::string check() const { return lasts >= 0 && (scheduled == 0 || scheduled == 1) ? "" : "lasts from 0, scheduled 0 or 1"; }
};

struct GlobalPairingRow {
    static constexpr const char* kFile = "global-tournament-pairing.csv";
    int32_t isWait = 0, leftTime = 0, targetId = 0, targetBody = 0, targetLevel = 0;
    std::string targetName;
    // The default round of 0 fails check(), so a row has to bring its own matchRound, while
    // targetReady counts as ready unless the row says otherwise.
    int32_t targetReady = 1, myWinCount = 0, emWinCount = 0, matchRound = 0;
    template <class V>
    void fields(V& v) {
        v("isWait", isWait);
        v("leftTime", leftTime);
        v("targetId", targetId);
        v("targetBody", targetBody);
        v("targetLevel", targetLevel);
        v("targetName", targetName);
        v("targetReady", targetReady);
        v("myWinCount", myWinCount);
        v("emWinCount", emWinCount);
        v("matchRound", matchRound);
    }
    std::string check() const {
        return leftTime >= 0 && myWinCount >= 0 && emWinCount >= 0 && matchRound >= 1 && matchRound <= 7
                   ? ""
                   : "times and wins from 0, a round 1 to 7";
    }
};

struct GlobalRankRow {
    static constexpr const char* kFile = "global-tournament-ranks.csv";
    std::string name;
    int32_t body = 0, level = 0, force = 0;
    std::string sName;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("body", body);
        v("level", level);
        v("force", force);
        v("sName", sName);
    }
    // body and force are not checked and go out as the row has them.
    std::string check() const { return !name.empty() && level > 0 && !sName.empty() ? "" : "a name, a level, a server"; }
};

struct GlobalVideoRow {
    static constexpr const char* kFile = "global-tournament-videos.csv";
    int32_t round = 0;
    std::string leftName, rightName;
    int32_t leftBody = 0, leftLevel = 0, rightBody = 0, rightLevel = 0, winSide = 0, ownerId = 0, videoId = 0;
    template <class V>
    void fields(V& v) {
        v("round", round);
        v("leftName", leftName);
        v("leftBody", leftBody);
        v("leftLevel", leftLevel);
        v("rightName", rightName);
        v("rightBody", rightBody);
        v("rightLevel", rightLevel);
        v("winSide", winSide);
        v("ownerId", ownerId);
        v("videoId", videoId);
    }
    std::string check() const {
        // Replay rounds run from 2 to 8, unlike the pairing's 1 to 7: a replay of round 1 fails
        // here and one of round 8 passes.
        return round >= 2 && round <= 8 && !leftName.empty() && !rightName.empty() && videoId > 0
                   ? ""
                   : "a round 2 to 8, two names, a replay id";
    }
};

// The pairing of the sample as the room's record, the entrant ready or not.
void sendPairing(Answer& a, bool ready) {
    const std::vector<GlobalPairingRow>& rows = a.table<GlobalPairingRow>();
    // front() below needs at least one row, so an empty table has to be refused first.
    if (rows.empty()) return a.refuse("no pairing");
    // Only the first row is the pairing; further rows have no effect.
    const GlobalPairingRow& r = rows.front();
    const Value info = Value::record({{"isWait", r.isWait}, {"leftTime", r.leftTime}, {"targetId", r.targetId},
                                      {"targetBody", r.targetBody}, {"targetLevel", r.targetLevel},
                                      {"targetName", r.targetName}, {"targetReady", r.targetReady},
                                      {"myWinCount", r.myWinCount}, {"emWinCount", r.emWinCount},
                                      {"matchRound", r.matchRound}});
    // `ready` is the asking entrant's own state and comes from the caller, while targetReady
    // inside info is the opponent's and comes from the table.
    a.fireEvent("WUDOU_WAR_PREPARE",
                Value::record({{"team", 2}, {"info", info}, {"isStart", 1}, {"ready", ready}}));
}

// C2G_CENTERSERVER_WUDOU, C2G_WUDOUSERVER_GET_PREPARE: the pairing.
void prepare(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    sendPairing(a, false);
}

// C2G_WUDOUSERVER_SET_READY: a formation of known slots readies the entrant.
void setReady(Answer& a) {
    TournamentReadyBody in;
    if (!a.read(in)) return;
    // One slot out of range refuses the whole request before any pairing goes out. The formation
    // is used for this check alone.
    for (const TournamentQueueSlot& s : in.queue)
        if (s.slot < 1 || s.slot > 6) return a.refuse("a slot outside 1 to 6");
    sendPairing(a, true);
}

// Builds both lists from the same rows in table order. The placings get the common columns; the
// entrants also get a number, their force and the server name under a second key.
Value ranks(Answer& a, bool entrants) {
    Value list = Value::table();
    int64_t index = 0;
    for (const GlobalRankRow& r : a.table<GlobalRankRow>()) {
        Value e = Value::record({{"name", r.name}, {"body", r.body}, {"level", r.level}, {"sName", r.sName}});
        if (entrants) {
            // The table has no id column, so the row's position serves: the first row gets id 1
            // and index 1, the second 2 and 2. The increment has to come before index is set, and
            // reordering the rows changes whom an id means.
            e.set("id", ++index);
            e.set("index", index);
            e.set("force", r.force);
            e.set("serverName", r.sName);
        }
        list.push(e);
    }
    return list;
}

// C2G_WUDOUSERVER_BET_PLAYER: a bet on an entrant of the list, which comes back with the bet marked.
void globalBet(Answer& a) {
    TournamentBetBody in;
    if (!a.read(in)) return;
    // Built before the check because its length is the upper bound of a valid id, then reused as
    // the reply.
    const Value list = ranks(a, true);
    // With 8 rows the ids 1 to 8 pass, 0 and 9 are refused; an empty table refuses every bet.
    if (in.roleId < 1 || in.roleId > static_cast<int64_t>(list.len())) return a.refuse("no such entrant");
    a.fireEvent("WUDOU_WAR_APPLYLIST", Value::record({{"team", 2}, {"list", list}, {"betId", in.roleId}}));
}

// C2G_WUDOUSERVER_RANKLIST, C2G_WUDOUSERVER_QUERY_APPLYLIST: last season's placings; the entrants.
void rankList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("WUDOU_RANK_LIST", Value::record({{"team", 2}, {"ranks", ranks(a, false)}}));
}
// The ids sent here are the ones globalBet accepts, since both number the entrants through
// ranks().
void applyList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.fireEvent("WUDOU_WAR_APPLYLIST", Value::record({{"team", 2}, {"list", ranks(a, true)}}));
}

// C2G_WUDOUSERVER_VIEDOLIST: last season's replays.
void videoList(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    // Without rows the reply is an empty list, not a refusal as for the pairing.
    Value videos = Value::table();
    for (const GlobalVideoRow& r : a.table<GlobalVideoRow>())
        videos.push(Value::record({{"round", r.round}, {"leftName", r.leftName}, {"leftBody", r.leftBody},
                                   {"leftLevel", r.leftLevel}, {"rightName", r.rightName},
                                   {"rightBody", r.rightBody}, {"rightLevel", r.rightLevel},
                                   {"winSide", r.winSide}, {"ownerId", r.ownerId}, {"videoId", r.videoId}}));
    a.fireEvent("WUDOU_VIDEO_LIST", Value::record({{"team", 2}, {"videos", videos}}));
}

}  // namespace

void sendGlobalTournamentTimes(Answer& a) {
    const std::vector<GlobalTimesRow>& rows = a.table<GlobalTimesRow>();
    // No row means no event and no refusal, so the caller's own answer goes on.
    if (rows.empty()) return;
    const GlobalTimesRow& r = rows.front();
    // Counted anew from the current time at each call. The length is added to the start, not to
    // now: at 1000 with startIn 60 and lasts 300, the event starts at 1060 and closes at 1360.
    const int64_t start = a.now() + r.startIn;
    a.fireEvent("WUDOUSERVER_ACT_TIME",
                Value::record({{"startTime", start}, {"closeTime", start + r.lasts}, {"isThereActive", r.scheduled}}));
}

void globalTournamentAnswers(FeatureSetup& s) {
    // Each row type read through a.table above is named here; this one serves
    // sendGlobalTournamentTimes alone.
    s.table<GlobalTimesRow>();
    s.table<GlobalPairingRow>();
    s.table<GlobalRankRow>();
    s.table<GlobalVideoRow>();
    s.answer(opCodes::C2G_CENTERSERVER_WUDOU, &prepare);
    s.answer(opCodes::C2G_WUDOUSERVER_GET_PREPARE, &prepare);
    s.answer(opCodes::C2G_WUDOUSERVER_SET_READY, &setReady);
    s.answer(opCodes::C2G_WUDOUSERVER_RANKLIST, &rankList);
    s.answer(opCodes::C2G_WUDOUSERVER_QUERY_APPLYLIST, &applyList);
    s.answer(opCodes::C2G_WUDOUSERVER_BET_PLAYER, &globalBet);
    s.answer(opCodes::C2G_WUDOUSERVER_VIEDOLIST, &videoList);
}

}  // namespace rpg::tools

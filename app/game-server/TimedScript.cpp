// The activities that run from the server's start and the timed script that pushes events and starts
// or stops activities later (activities.csv, timed.csv of the data folder), and the features' clock.
#include <algorithm>

#include "game-server/World.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"
#include "game/logic/systems/ActivitySystem.h"

namespace rpg::tools {

namespace {

// A time of the data: empty for none (0), "+N" or "-N" seconds from the server's start, or seconds
// since the epoch.
bool readTime(const std::string& text, uint32_t startTime, uint32_t& out) {
    if (text.empty()) return out = 0, true;
    int64_t n = 0;
    const bool relative = text[0] == '+' || text[0] == '-';
    if (!text::parseNumber(relative && text[0] == '+' ? text.substr(1) : text, n)) return false;
    if (relative) n += startTime;
    if (n < 0 || n > UINT32_MAX) return false;
    out = static_cast<uint32_t>(n);
    return true;
}

// The client drops a whole announcement that names an activity it does not know.
bool validId(const std::string& id) { return findActivityKind(id) != nullptr; }
constexpr const char* kNoActivity = "no activity of ActivityDefine";

// Why a record text is no saved table ("" when it is one, or when it is blank; an activity's info
// must be a table, or blank).
std::string recordProblem(const std::string& record, bool table = false) {
    Value value;
    std::string why;
    if (!table_util::tryLoad(record, value, why)) return "record: " + why;
    return table && !value.isNil() && !value.isTable() ? "record: no table" : "";
}

std::string checkTimed(TimedRow& row, uint32_t startTime) {
    if ((row.after >= 0) == !row.at.empty()) return "give either after (seconds of a session) or at (a time)";
    if (!row.at.empty() && !readTime(row.at, startTime, row.atTime)) return "at: not a time";
    if (row.duration < 0) return "for: below 0";
    if (row.action == "event") {
        if (!isEventDefined(row.name)) return "no event " + row.name;
        return recordProblem(row.record);
    }
    if (row.action == "start" || row.action == "stop") {
        if (!validId(row.name)) return std::string(kNoActivity) + ": " + row.name;
        return recordProblem(row.record, true);
    }
    return "action is event, start or stop";
}

ActivityListBody listOf(const RunningActivities& running) {
    return ActivityListBody{running.list};
}

}  // namespace

bool GameWorld::readTimed(const std::string& dataDir, uint32_t startTime, std::string& error) {
    std::lock_guard lock(live_);
    timed_.clear(), timedDone_.clear(), activities_ = {};
    if (dataDir.empty()) return true;
    std::vector<ActivityRow> rows;
    const std::string activities = dataDir + "/" + ActivityRow::kFile;
    if (!readCsvRecords(activities, rows, error)) return false;
    for (size_t i = 0; i < rows.size(); ++i) {
        ActivityAnnounceField a{rows[i].id, 0, 0, rows[i].info};
        std::string why;
        if (!validId(a.id)) why = std::string(kNoActivity) + ": " + a.id;
        else if (!readTime(rows[i].start, startTime, a.startTime) || !readTime(rows[i].end, startTime, a.endTime))
            why = "start and end are times";
        else if (a.endTime != 0 && a.endTime < a.startTime) why = "the end lies before the start";
        else why = recordProblem(a.info, true);
        if (why.empty() && !activities_.start(a)) why = a.id + " stands twice";
        if (!why.empty()) {
            error = activities + ":" + std::to_string(i + 2) + ": " + why;
            return false;
        }
    }
    const std::string timed = dataDir + "/" + TimedRow::kFile;
    if (!readCsvRecords(timed, timed_, error)) return false;
    for (size_t i = 0; i < timed_.size(); ++i)
        if (std::string why = checkTimed(timed_[i], startTime); !why.empty()) {
            error = timed + ":" + std::to_string(i + 2) + ": " + why;
            return false;
        }
    return true;
}

size_t GameWorld::pumpTimed() {
    const uint32_t now = hooks_.now();
    std::vector<std::pair<size_t, std::shared_ptr<Session>>> due;
    {
        std::lock_guard lock(live_);
        for (size_t i = 0; i < timed_.size(); ++i) {
            const TimedRow& row = timed_[i];
            if (row.after < 0) {
                if (now >= row.atTime && timedDone_.insert(i).second) due.emplace_back(i, nullptr);
                continue;
            }
            for (const auto& s : sessions_)
                if (now >= s->enteredAt + static_cast<uint32_t>(row.after) && s->timedRowsDone.insert(i).second)
                    due.emplace_back(i, s);
        }
    }
    for (const auto& [row, session] : due) runTimed(timed_[row], session.get());
    runClock();
    return due.size();
}

// The features' clock handlers for each role with a kept state or in the game: on its newest
// session when it is in the game, else on a session of no connection (what it answers goes nowhere).
void GameWorld::runClock() {
    if (clock_.empty()) return;
    std::map<int32_t, std::shared_ptr<Session>> roles;
    {
        std::lock_guard lock(state_);
        for (const auto& [roleId, state] : roles_) roles[roleId] = nullptr;
    }
    {
        std::lock_guard lock(live_);
        for (const auto& s : sessions_) roles[s->roleId] = s;
    }
    for (auto& [roleId, session] : roles) {
        if (!session) {
            session = std::make_shared<Session>();
            session->roleId = roleId;
        }
        for (Handler h : clock_) run(*session, kClockRequest, nullptr, h, "clock");
    }
}

// An event goes to the session whose clock ran out, or to every role for a row at a time; a start
// or a stop changes the list every role gets at its entry and sends it anew to every role in the game.
void GameWorld::runTimed(const TimedRow& row, Session* session) {
    GameServer::Entry e{"game", "timed " + row.action + " " + row.name, 0, session ? session->account : "", ""};
    std::vector<Outgoing> out;
    if (row.action == "event") {
        ServerEventBody body{row.name, row.record};
        out.push_back({session ? session->roleId : 0, session == nullptr, opCodes::G2C_FIRE_EVENT,
                       GameServer::frame(opCodes::G2C_FIRE_EVENT, body)});
    } else {
        bool changed = false;
        ActivityListBody list;
        {
            std::lock_guard lock(live_);
            const uint32_t now = hooks_.now();
            changed = row.action == "start"
                          ? activities_.start({row.name, now, row.duration > 0 ? now + row.duration : 0, row.record})
                          : activities_.stop(row.name);
            list = listOf(activities_);
        }
        if (!changed) e.note = "no change";
        else out.push_back({0, true, opCodes::G2C_ACTIVITY_LIST, GameServer::frame(opCodes::G2C_ACTIVITY_LIST, list)});
    }
    hooks_.log(e);
    Session none;
    deliver(session ? *session : none, out);
}

}  // namespace rpg::tools

#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "GameServer.h"
#include "core/Value.h"
#include "game-server/Fields.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

// The game side of the local server, after the entry: the features' answers to the client's
// requests, the roles' feature state, the roles in the game, the activities and the timed script.
//
// A feature lives in one file of app/game-server/ and is one line of the table in AnswerTable.cpp.
// Its setup function names what it needs and answers:
//
//   void itemAnswers(FeatureSetup& s) {
//       s.part<Bag>();                             // per-role state, its sample in data/game-server
//       s.table<ItemRule>();                        // a read-only table in data/game-server
//       s.atEntry(&sendBag);                        // what it pushes at the role's entry
//       s.answer(opCodes::C2G_ITEM_USE, &useItem);  // one small function per request
//   }
//
// A handler reads its request, checks it and changes the parts it works on; the answers it queues go
// out only once every changed part is kept (written to the role's state file), so a refused request
// or a state that cannot be written leaves nothing half made and sends nothing.

class Answer;
// A saved-table text of the sample data with each "@now", "@now+N" or "@now-N" written as the time
// `now` plus N seconds.
std::string fillEntryTimes(std::string_view text, int64_t now);

class GameWorld;
using Handler = void (*)(Answer&);
// The request id of a clock handler's run (no request of the client is 0).
constexpr uint16_t kClockRequest = 0;

// A part is a record with `fields`, `static constexpr const char* kKey` (its name in the role's state
// file) and `kFile` (its sample, a JSON file of the data folder; nullptr: it starts as the empty
// record); `std::string check() const`, when it has one, says what is wrong ("" when sound) and runs
// on the sample and on every state file read. A table row is a record with `kFile` (a CSV file of the
// data folder, a heading row of its field names) and may have `check` too.
template <class T>
concept Checked = requires(const T& t) {
    { t.check() } -> std::convertible_to<std::string>;
};

class FeatureSetup {
public:
    FeatureSetup(GameWorld& world, std::string dataDir, std::string feature)
        : world_(world), dataDir_(std::move(dataDir)), feature_(std::move(feature)) {}
    void answer(uint16_t request, Handler handler);
    void atEntry(Handler handler);
    // Runs at every pump of the server's clock for each role the server keeps a state of (in the
    // game or not): for what happens as the timeline runs. The handler's Answer has no request
    // (`request()` 0); with the role out of the game, its answers go nowhere.
    void onClock(Handler handler);
    template <class Part>
    void part();
    template <class Row>
    void table();
    const std::string& error() const { return error_; }

private:
    bool readJson(const std::string& file, Json& out);
    GameWorld& world_;
    std::string dataDir_, feature_;
    std::string error_;
};

using Feature = void (*)(FeatureSetup&);
struct FeatureRow {
    const char* name;
    Feature setup;
};
// Every feature, in the order of their entry pushes (AnswerTable.cpp).
const std::vector<FeatureRow>& featureTable();

// One role in the game: its connection and what the game needs of it.
struct Session {
    std::shared_ptr<GameServer::Connection> connection;
    int32_t roleId = 0;
    std::string name, account;
    int32_t body = 0;
    uint32_t enteredAt = 0;            // server time of the entry
    std::set<size_t> timedRowsDone;    // the timed script's per-session rows already run
};

// One queued answer: a frame for a role (0: the session the request came on).
struct Outgoing {
    int32_t roleId = 0;
    bool everyone = false;
    uint16_t id = 0;
    std::vector<uint8_t> frame;
};

// What a handler works with. Parts read through `part` are working copies of the role's state,
// kept only by a commit after the handler; `refuse` drops the request with the reason as its log note.
class Answer {
public:
    Answer(GameWorld& world, Session& session, uint16_t request, const std::vector<uint8_t>* frame);

    // The request's body, read whole with the checked unpack; false (the request refused) when malformed.
    template <class Body>
    bool read(Body& out) {
        std::string why;
        if (frame_ && GameServer::unpack(frame_->data(), frame_->size(), out, why)) return true;
        refuse("malformed: " + why);
        return false;
    }
    void refuse(const std::string& why);
    bool refused() const { return refused_; }
    // A note for the log line of this request.
    void note(const std::string& text) { note_ += (note_.empty() ? "" : "; ") + text; }
    const std::string& notes() const { return note_; }

    template <class Part>
    Part& part();
    template <class Row>
    const std::vector<Row>& table() const;

    // A number of the hero record: the role's own value when a request changed it, else hero.csv's.
    double hero(const std::string& name) const;
    // Changes it; the commit sends the changed numbers as one G2C_HERO_INFO_UPDATE.
    void setHero(const std::string& name, double value);
    // A save record of the hero (its values): the role's own when kept, else hero.csv's; and a change
    // of it, kept as the role's own and sent with the changed numbers.
    std::vector<int32_t> heroRecord(int32_t key) const;
    void setHeroRecord(int32_t key, std::vector<int32_t> values);

    template <class Body>
    void reply(uint16_t id, Body body) {
        queue(0, false, id, body);
    }
    // To another role in the game (nothing when it is not in the game) or to every one.
    template <class Body>
    void pushTo(int32_t roleId, uint16_t id, Body body) {
        queue(roleId, false, id, body);
    }
    template <class Body>
    void pushAll(uint16_t id, Body body) {
        queue(0, true, id, body);
    }
    // G2C_FIRE_EVENT with the event and its record for this role.
    void fireEvent(const std::string& name, const Value& record);

    // What the features share across roles (the chat's recent lines): made empty at the start and
    // kept in memory only. The first call takes the world's shared lock, held until the request's
    // changes are kept, so a handler reads and changes it freely; handlers that never call it run
    // beside each other.
    template <class T>
    T& shared();

    // Runs `step` once the request's changes are kept (never for a refused request or a state that
    // could not be written): for what the features share across roles, which no part rolls back.
    void afterCommit(std::function<void()> step) { afterCommit_.push_back(std::move(step)); }

    Session& session() { return session_; }
    int32_t roleId() const { return session_.roleId; }
    uint16_t request() const { return request_; }
    uint32_t now() const;
    // Seconds into the data's timeline (the times "+N" of activities.csv and timed.csv) at now.
    int64_t timeline() const;
    // Whether the role has a session in the game (a clock run may have none).
    bool inGame() const { return session_.connection != nullptr; }
    GameWorld& world() { return world_; }

private:
    friend class GameWorld;
    struct Slot {
        std::shared_ptr<void> value;
        std::function<Json()> save;
        Json read;  // the record as the handler read it
    };
    template <class Body>
    void queue(int32_t roleId, bool everyone, uint16_t id, Body& body) {
        std::string error;
        std::vector<uint8_t> bytes = GameServer::frame(id, body, &error);
        if (bytes.empty()) return refuse("answer not written: " + error);
        out_.push_back({roleId, everyone, id, std::move(bytes)});
    }
    const Json& stored(const char* key) const;

    GameWorld& world_;
    Session& session_;
    // The role's kept state and the hero record as the request found them (the role's lock keeps
    // the former from changing under it).
    std::shared_ptr<const Json> role_;
    std::shared_ptr<const HeroInfoUpdateBody> heroSample_;
    std::unique_lock<std::mutex> sharedLock_;
    uint16_t request_;
    const std::vector<uint8_t>* frame_;
    bool refused_ = false;
    std::string note_;
    std::map<std::string, Slot> parts_;
    std::map<std::string, double> heroChanged_;
    std::map<int32_t, std::vector<int32_t>> recordsChanged_;
    std::vector<Outgoing> out_;
    std::vector<std::function<void()>> afterCommit_;
};

// The running activities, as the entry announces them.
struct RunningActivities {
    std::vector<ActivityAnnounceField> list;
    // Starts (or restarts with new times) or stops one; true when the list changed.
    bool start(const ActivityAnnounceField& a);
    bool stop(const std::string& id);
    // The announcement of those whose end has not passed at `now`.
    ActivityListBody runningAt(uint32_t now) const;
};

// A row of timed.csv: `action` "event" (push the event `name` with its `record`), "start" (the
// activity `name` runs from then, `for` seconds when above 0, `record` its info text) or "stop";
// due `after` seconds of each session in the game, or once `at` a server time (seconds since the
// epoch, or "+N" after the server's start).
struct TimedRow {
    static constexpr const char* kFile = "timed.csv";
    int32_t after = -1;
    std::string at;
    std::string action;
    std::string name;
    String64k record;
    int32_t duration = 0;
    uint32_t atTime = 0;  // `at` read
    template <class V>
    void fields(V& v) {
        v("after", after);
        v("at", at);
        v("action", action);
        v("name", name);
        v("record", record);
        v("for", duration);
    }
};

// A row of activities.csv: an activity that runs from the server's start, its times as in `at` above
// (empty: none set) and its info text.
struct ActivityRow {
    static constexpr const char* kFile = "activities.csv";
    std::string id;
    std::string start;
    std::string end;
    String64k info;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("start", start);
        v("end", end);
        v("info", info);
    }
};

// A row of sample-parts.csv: the roles of `account` start the part `part` from `file`, a JSON file of
// the data folder named without a folder, in place of the part's own sample.
struct AccountPartRow {
    static constexpr const char* kFile = "sample-parts.csv";
    std::string account;
    std::string part;
    std::string file;
    template <class V>
    void fields(V& v) {
        v("account", account);
        v("part", part);
        v("file", file);
    }
};

class GameWorld {
public:
    struct Hooks {
        // Sends a frame on a connection through the server's faults; false when it could not go out.
        std::function<bool(GameServer::Connection&, uint16_t id, std::vector<uint8_t>& frame, std::string* note)> send;
        std::function<uint32_t()> now;
        std::function<void(GameServer::Entry)> log;
    };
    GameWorld(Hooks hooks) : hooks_(std::move(hooks)) {}

    // Reads the features' data and tables from `dataDir` (empty: none) and the roles' state files from
    // `stateDir` (empty: memory only); false with `error` when one cannot be read or is unsound.
    bool start(const std::string& dataDir, const std::string& stateDir, uint32_t startTime, std::string& error);
    // Reads a role's state file (as start() does for each one): a JSON object whose parts read as
    // their records and pass their checks; false with the reason, the role's state unchanged, when not.
    bool loadRole(int32_t roleId, const std::string& bytes, std::string& error);
    void setHero(HeroInfoUpdateBody hero);
    // The hero rows the roles of these accounts enter with over hero.csv's (sample-roles.csv): a
    // number or a record of the same name replaces hero.csv's, any other is added.
    void setAccountHeroes(std::map<std::string, HeroInfoUpdateBody> overlays);
    // The hero record the role enters with: hero.csv (with its account's rows over it), the role's
    // id, name and body, and its changed numbers.
    HeroInfoUpdateBody heroOf(int32_t roleId, const std::string& name, int32_t body, const std::string& account);

    // The role entered: its session, and the features' entry pushes sent on its connection.
    std::shared_ptr<Session> enter(std::shared_ptr<GameServer::Connection> connection, int32_t roleId,
                                   const std::string& name, int32_t body, const std::string& account);
    void leave(const std::shared_ptr<Session>& session);
    // Answers a request of a role in the game; false when no feature answers that id.
    bool answer(Session& session, uint16_t id, const std::vector<uint8_t>& frame);
    // Whether a feature answers that request id.
    bool answers(uint16_t id) const { return handlers_.count(id) != 0; }

    // Runs the timed script's rows that are due at the server's time now, then the features' clock
    // handlers for every role; the number of rows run.
    size_t pumpTimed();
    RunningActivities activities() const;
    std::vector<int32_t> rolesInGame() const;

private:
    friend class FeatureSetup;
    friend class Answer;
    struct PartType {
        Json sample;
        std::function<std::string(const Json&)> check;
    };

    // Runs a handler under its role's lock, then keeps its parts and sends its answers.
    void run(Session& session, uint16_t request, const std::vector<uint8_t>* frame, Handler handler,
             const char* name);
    bool commit(Answer& a, std::string& why);
    // The lock that keeps one role's requests (and its file's writes) one at a time.
    std::mutex& roleLock(int32_t roleId);
    std::shared_ptr<const Json> roleState(int32_t roleId) const;
    // Sends the answers: those for the session on its connection (the faults applied noted in
    // `faults`), the others to the roles they name.
    void deliver(Session& from, std::vector<Outgoing>& out, std::string* faults = nullptr);
    bool readTimed(const std::string& dataDir, uint32_t startTime, std::string& error);
    // sample-parts.csv, when the data folder has one: each row's file read and checked as its part.
    bool readAccountParts(const std::string& dataDir, std::string& error);
    void runTimed(const TimedRow& row, Session* session);
    void runClock();
    std::string roleFile(int32_t roleId) const;

    Hooks hooks_;
    std::map<uint16_t, std::pair<Handler, std::string>> handlers_;  // the handler and its feature's name
    std::vector<Handler> entry_, clock_;
    uint32_t timelineStart_ = 0;
    std::map<std::string, PartType> parts_;
    // The parts the roles of an account start with in place of the samples (account, then part key),
    // set at the start and only read after it.
    std::map<std::string, std::map<std::string, Json>> accountParts_;
    std::map<std::type_index, std::any> tables_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::string stateDir_;

    // Locks, taken in this order: a role's own (its whole request, the file write included), the
    // shared lock (what the features share across roles, from a handler's first `shared` call to
    // its commit), then the short ones below.
    std::mutex sharedLock_;
    mutable std::mutex state_;  // the map of the roles' kept state, their locks and the hero record
    std::map<int32_t, std::shared_ptr<const Json>> roles_;  // each replaced whole once its file holds it
    std::map<int32_t, std::unique_ptr<std::mutex>> roleLocks_;
    std::shared_ptr<const HeroInfoUpdateBody> hero_ = std::make_shared<HeroInfoUpdateBody>();
    // The accounts' own rows, and hero_ with each account's rows over it.
    std::map<std::string, HeroInfoUpdateBody> accountRows_;
    std::map<std::string, std::shared_ptr<const HeroInfoUpdateBody>> accountHeroes_;
    // The hero sample of a role of that account, with state_ held.
    std::shared_ptr<const HeroInfoUpdateBody> sampleOf(const std::string& account) const;

    mutable std::mutex live_;  // the sessions, the activities and the timed script
    std::vector<std::shared_ptr<Session>> sessions_;
    RunningActivities activities_;
    std::vector<TimedRow> timed_;
    std::set<size_t> timedDone_;  // the rows at a server time already run
};

template <class Part>
void FeatureSetup::part() {
    if (!error_.empty()) return;
    Json sample = Json::object();
    if (Part::kFile && !dataDir_.empty() && !readJson(Part::kFile, sample)) return;
    auto check = [](const Json& j) -> std::string {
        Part p;
        std::string why;
        if (!fromJson(j, p, why)) return why;
        if constexpr (Checked<Part>) return p.check();
        return "";
    };
    if (std::string why = check(sample); !why.empty()) {
        error_ = dataDir_ + "/" + (Part::kFile ? Part::kFile : Part::kKey) + ": " + why;
        return;
    }
    world_.parts_[Part::kKey] = {std::move(sample), check};
}

template <class Row>
void FeatureSetup::table() {
    if (!error_.empty()) return;
    std::vector<Row> rows;
    if (!dataDir_.empty()) {
        const std::string path = dataDir_ + "/" + Row::kFile;
        if (!readCsvRecords(path, rows, error_)) return;
        if constexpr (Checked<Row>)
            for (size_t i = 0; i < rows.size(); ++i)
                if (std::string why = rows[i].check(); !why.empty()) {
                    error_ = path + ":" + std::to_string(i + 2) + ": " + why;
                    return;
                }
    }
    world_.tables_[std::type_index(typeid(Row))] = std::move(rows);
}

template <class Part>
Part& Answer::part() {
    auto it = parts_.find(Part::kKey);
    if (it == parts_.end()) {
        auto value = std::make_shared<Part>();
        std::string why;
        if (!fromJson(stored(Part::kKey), *value, why)) refuse(std::string(Part::kKey) + " state unreadable: " + why);
        Part* raw = value.get();
        it = parts_.emplace(Part::kKey, Slot{value, [raw] { return toJson(*raw); }, toJson(*raw)}).first;
    }
    return *static_cast<Part*>(it->second.value.get());
}

template <class T>
T& Answer::shared() {
    if (!sharedLock_.owns_lock()) sharedLock_ = std::unique_lock(world_.sharedLock_);
    std::shared_ptr<void>& slot = world_.shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

template <class Row>
const std::vector<Row>& Answer::table() const {
    static const std::vector<Row> none;
    auto it = world_.tables_.find(std::type_index(typeid(Row)));
    return it == world_.tables_.end() ? none : *std::any_cast<std::vector<Row>>(&it->second);
}

}  // namespace rpg::tools

#include "game-server/World.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

#include "game-server/Text.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TableUtil.h"

namespace rpg::tools {

namespace fs = std::filesystem;

namespace {
constexpr const char* kRolesFolder = "roles";

const char* requestName(uint16_t id) {
#define RPG_NAME(name, subsystem, offset) \
    if (id == opCodes::name) return #name;
    RPG_GAME_OPCODE_LIST(RPG_NAME)
#undef RPG_NAME
    return nullptr;
}
}  // namespace

// ---- setup ----

void FeatureSetup::answer(uint16_t request, Handler handler) {
    auto [it, added] = world_.handlers_.emplace(request, std::make_pair(handler, feature_));
    if (!added && error_.empty()) {
        const char* name = requestName(request);
        error_ = std::string("two answers to ") + (name ? name : std::to_string(request));
    }
}

void FeatureSetup::atEntry(Handler handler) { world_.entry_.push_back(handler); }
void FeatureSetup::onClock(Handler handler) { world_.clock_.push_back(handler); }

bool FeatureSetup::readJson(const std::string& file, Json& out) {
    const std::string path = dataDir_ + "/" + file;
    std::string text;
    if (!text::readText(path, text)) {
        error_ = "cannot read " + path;
        return false;
    }
    out = Json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error_ = path + " is not JSON";
        return false;
    }
    return true;
}

// ---- activities ----

bool RunningActivities::start(const ActivityAnnounceField& a) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& x) { return x.id == a.id; });
    if (it == list.end()) {
        list.push_back(a);
        return true;
    }
    if (it->startTime == a.startTime && it->endTime == a.endTime && it->info == a.info) return false;
    *it = a;
    return true;
}

bool RunningActivities::stop(const std::string& id) {
    return std::erase_if(list, [&](const auto& x) { return x.id == id; }) > 0;
}

ActivityListBody RunningActivities::runningAt(uint32_t now) const {
    ActivityListBody body;
    for (const ActivityAnnounceField& x : list)
        if (x.endTime == 0 || x.endTime > now) body.activities.push_back(x);
    return body;
}

// ---- answers ----

Answer::Answer(GameWorld& world, Session& session, uint16_t request, const std::vector<uint8_t>* frame)
    : world_(world), session_(session), request_(request), frame_(frame) {
    std::lock_guard lock(world.state_);
    if (auto it = world.roles_.find(session.roleId); it != world.roles_.end()) role_ = it->second;
    heroSample_ = world.sampleOf(session.account);
}

void Answer::refuse(const std::string& why) {
    if (refused_) return;
    refused_ = true;
    note(why);
}

uint32_t Answer::now() const { return world_.hooks_.now(); }
int64_t Answer::timeline() const { return int64_t{world_.hooks_.now()} - world_.timelineStart_; }

const Json& Answer::stored(const char* key) const {
    static const Json none = Json::object();
    if (role_)
        if (auto it = role_->find(key); it != role_->end()) return *it;
    if (auto account = world_.accountParts_.find(session_.account); account != world_.accountParts_.end())
        if (auto own = account->second.find(key); own != account->second.end()) return own->second;
    auto type = world_.parts_.find(key);
    return type != world_.parts_.end() ? type->second.sample : none;
}

double Answer::hero(const std::string& name) const {
    if (auto it = heroChanged_.find(name); it != heroChanged_.end()) return it->second;
    if (role_)
        if (auto h = role_->find("hero"); h != role_->end() && h->is_object())
            if (auto v = h->find(name); v != h->end() && v->is_number()) return v->get<double>();
    for (const auto& f : heroSample_->numbers)
        if (f.name == name) return f.value;
    return 0;
}

void Answer::setHero(const std::string& name, double value) { heroChanged_[name] = value; }

namespace {
// The role's own save records, "heroRecords" {key: [values]} of its state.
std::optional<std::vector<int32_t>> ownRecord(const Json& role, int32_t key) {
    auto h = role.find("heroRecords");
    if (h == role.end() || !h->is_object()) return std::nullopt;
    auto r = h->find(std::to_string(key));
    if (r == h->end() || !r->is_array()) return std::nullopt;
    std::vector<int32_t> values;
    for (const Json& v : *r)
        if (v.is_number_integer()) values.push_back(v.get<int32_t>());
    return values;
}
}  // namespace

std::vector<int32_t> Answer::heroRecord(int32_t key) const {
    if (auto it = recordsChanged_.find(key); it != recordsChanged_.end()) return it->second;
    if (role_)
        if (auto own = ownRecord(*role_, key)) return *own;
    for (const HeroSaveRecordField& r : heroSample_->saveRecords)
        if (r.key == key) return r.values;
    return {};
}

void Answer::setHeroRecord(int32_t key, std::vector<int32_t> values) { recordsChanged_[key] = std::move(values); }

void Answer::fireEvent(const std::string& name, const Value& record) {
    reply(opCodes::G2C_FIRE_EVENT, ServerEventBody{name, table_util::save(record)});
}

// ---- the world ----

bool GameWorld::start(const std::string& dataDir, const std::string& stateDir, uint32_t startTime,
                      std::string& error) {
    handlers_.clear(), entry_.clear(), clock_.clear(), parts_.clear(), tables_.clear(), shared_.clear();
    timelineStart_ = startTime;
    {
        std::lock_guard lock(state_);
        roles_.clear();
    }
    stateDir_ = stateDir;
    for (const FeatureRow& f : featureTable()) {
        FeatureSetup setup(*this, dataDir, f.name);
        f.setup(setup);
        if (!setup.error().empty()) {
            error = std::string(f.name) + ": " + setup.error();
            return false;
        }
    }
    if (!readTimed(dataDir, startTime, error)) return false;
    if (!readAccountParts(dataDir, error)) return false;
    if (stateDir_.empty()) return true;
    std::error_code ec;
    const fs::path folder = fs::path(stateDir_) / kRolesFolder;
    if (!fs::is_directory(folder, ec)) return true;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        int32_t roleId = 0;
        if (entry.path().extension() != ".json" || !text::parseNumber(entry.path().stem().string(), roleId)) continue;
        std::string bytes, why;
        // Left as it is when unsound: a server that went on would write the sample over the role's state.
        if (!text::readText(entry.path().string(), bytes)) why = "cannot be read";
        else loadRole(roleId, bytes, why);
        if (!why.empty()) {
            error = "state " + entry.path().string() + ": " + why;
            return false;
        }
    }
    return true;
}

bool GameWorld::readAccountParts(const std::string& dataDir, std::string& error) {
    accountParts_.clear();
    const std::string path = dataDir + "/" + AccountPartRow::kFile;
    std::error_code ec;
    if (dataDir.empty() || !fs::exists(path, ec)) return true;
    std::vector<AccountPartRow> rows;
    if (!readCsvRecords(path, rows, error)) return false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AccountPartRow& row = rows[i];
        const std::string at = path + ":" + std::to_string(i + 2) + ": ";
        auto type = parts_.find(row.part);
        std::string why;
        Json record;
        // Only a file of the data folder itself: a name with a folder or a parent step is refused.
        if (row.account.empty()) why = "no account";
        else if (type == parts_.end()) why = "no feature keeps a part \"" + row.part + "\"";
        else if (row.file.empty() || row.file.find_first_of("/\\") != std::string::npos || row.file == "." ||
                 row.file == "..")
            why = "the file is a name in the data folder, not \"" + row.file + "\"";
        else if (accountParts_[row.account].count(row.part)) why = "a second row of that account and part";
        else {
            std::string text;
            if (!text::readText(dataDir + "/" + row.file, text)) why = "cannot read " + row.file;
            else if (record = Json::parse(text, nullptr, false); record.is_discarded()) why = row.file + " is not JSON";
            else if (std::string unsound = type->second.check(record); !unsound.empty()) why = row.file + ": " + unsound;
        }
        if (!why.empty()) {
            error = at + why;
            return false;
        }
        accountParts_[row.account][row.part] = std::move(record);
    }
    return true;
}

bool GameWorld::loadRole(int32_t roleId, const std::string& bytes, std::string& error) {
    Json j = Json::parse(bytes, nullptr, false);
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (const auto& [key, type] : parts_)
        if (j.contains(key))
            if (std::string why = type.check(j[key]); !why.empty()) {
                error = key + ": " + why;
                return false;
            }
    auto kept = std::make_shared<const Json>(std::move(j));
    std::lock_guard mine(roleLock(roleId));
    std::lock_guard lock(state_);
    roles_[roleId] = std::move(kept);
    return true;
}

namespace {
// The hero sample with an account's rows over it.
HeroInfoUpdateBody overlaid(HeroInfoUpdateBody hero, const HeroInfoUpdateBody& rows) {
    for (const HeroNumberField& n : rows.numbers) {
        auto it = std::ranges::find(hero.numbers, n.name, &HeroNumberField::name);
        if (it != hero.numbers.end()) *it = n;
        else hero.numbers.push_back(n);
    }
    for (const HeroTextField& t : rows.texts) {
        auto it = std::ranges::find(hero.texts, t.name, &HeroTextField::name);
        if (it != hero.texts.end()) *it = t;
        else hero.texts.push_back(t);
    }
    for (const HeroSaveRecordField& r : rows.saveRecords) {
        auto it = std::ranges::find(hero.saveRecords, r.key, &HeroSaveRecordField::key);
        if (it != hero.saveRecords.end()) *it = r;
        else hero.saveRecords.push_back(r);
    }
    return hero;
}
}  // namespace

void GameWorld::setHero(HeroInfoUpdateBody hero) {
    auto kept = std::make_shared<const HeroInfoUpdateBody>(std::move(hero));
    std::lock_guard lock(state_);
    hero_ = std::move(kept);
    for (const auto& [account, rows] : accountRows_)
        accountHeroes_[account] = std::make_shared<const HeroInfoUpdateBody>(overlaid(*hero_, rows));
}

void GameWorld::setAccountHeroes(std::map<std::string, HeroInfoUpdateBody> overlays) {
    std::lock_guard lock(state_);
    accountRows_ = std::move(overlays);
    accountHeroes_.clear();
    for (const auto& [account, rows] : accountRows_)
        accountHeroes_[account] = std::make_shared<const HeroInfoUpdateBody>(overlaid(*hero_, rows));
}

std::shared_ptr<const HeroInfoUpdateBody> GameWorld::sampleOf(const std::string& account) const {
    auto it = accountHeroes_.find(account);
    return it != accountHeroes_.end() ? it->second : hero_;
}

std::mutex& GameWorld::roleLock(int32_t roleId) {
    std::lock_guard lock(state_);
    std::unique_ptr<std::mutex>& m = roleLocks_[roleId];
    if (!m) m = std::make_unique<std::mutex>();
    return *m;
}

std::shared_ptr<const Json> GameWorld::roleState(int32_t roleId) const {
    std::lock_guard lock(state_);
    auto it = roles_.find(roleId);
    return it != roles_.end() ? it->second : nullptr;
}

HeroInfoUpdateBody GameWorld::heroOf(int32_t roleId, const std::string& name, int32_t body,
                                     const std::string& account) {
    std::shared_ptr<const HeroInfoUpdateBody> sample;
    {
        std::lock_guard lock(state_);
        sample = sampleOf(account);
    }
    const std::shared_ptr<const Json> role = roleState(roleId);
    HeroInfoUpdateBody hero = *sample;
    std::map<std::string, double> own;
    if (role)
        if (auto h = role->find("hero"); h != role->end() && h->is_object())
            for (auto it = h->begin(); it != h->end(); ++it)
                if (it->is_number()) own[it.key()] = it->get<double>();
    // A look the role chose since its creation is its body; the record carries one body either way.
    if (auto look = own.find("body"); look != own.end()) {
        if (look->second >= 1 && look->second <= std::numeric_limits<int32_t>::max()) body = static_cast<int32_t>(look->second);
        own.erase(look);
    }
    std::erase_if(hero.numbers, [&](const HeroNumberField& f) { return f.name == "id" || f.name == "body" || own.count(f.name); });
    std::erase_if(hero.texts, [](const HeroTextField& f) { return f.name == "name"; });
    for (const auto& [n, v] : own) hero.numbers.push_back({n, v});
    for (HeroSaveRecordField& r : hero.saveRecords) {
        if (!r.saved.empty()) r.saved = fillEntryTimes(r.saved, hooks_.now());
        if (role)
            if (auto values = ownRecord(*role, r.key)) r.values = std::move(*values);
    }
    hero.numbers.insert(hero.numbers.begin(), {{"id", static_cast<double>(roleId)}, {"body", static_cast<double>(body)}});
    hero.texts.insert(hero.texts.begin(), HeroTextField{"name", name});
    return hero;
}

std::string GameWorld::roleFile(int32_t roleId) const {
    return (fs::path(stateDir_) / kRolesFolder / (std::to_string(roleId) + ".json")).string();
}

std::shared_ptr<Session> GameWorld::enter(std::shared_ptr<GameServer::Connection> connection, int32_t roleId,
                                          const std::string& name, int32_t body, const std::string& account) {
    auto s = std::make_shared<Session>();
    s->connection = std::move(connection);
    s->roleId = roleId, s->name = name, s->account = account;
    for (const HeroNumberField& f : heroOf(roleId, name, body, account).numbers)
        if (f.name == "body") s->body = static_cast<int32_t>(f.value);
    s->enteredAt = hooks_.now();
    {
        std::lock_guard lock(live_);
        sessions_.push_back(s);
    }
    for (Handler h : entry_) run(*s, opCodes::C2G_ENTER_GAME, nullptr, h, "entry");
    return s;
}

void GameWorld::leave(const std::shared_ptr<Session>& session) {
    std::lock_guard lock(live_);
    std::erase(sessions_, session);
}

bool GameWorld::answer(Session& session, uint16_t id, const std::vector<uint8_t>& frame) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    run(session, id, &frame, it->second.first, requestName(id));
    return true;
}

void GameWorld::run(Session& session, uint16_t request, const std::vector<uint8_t>* frame, Handler handler,
                    const char* name) {
    std::vector<Outgoing> out;
    GameServer::Entry e{"game", name ? name : std::to_string(request), 0, session.account, ""};
    {
        // The role's requests go one at a time (a second session of the role waits its turn); those
        // of other roles go on beside it, meeting only at the shared lock.
        std::lock_guard mine(roleLock(session.roleId));
        Answer a(*this, session, request, frame);
        // A handler or a commit that throws leaves the role's state as it was (parts are working
        // copies until the commit's last step) and is refused like any other failure.
        try {
            handler(a);
            std::string why;
            if (!a.refused() && !commit(a, why)) a.refuse(why);
            if (!a.refused())
                for (auto& step : a.afterCommit_) step();
        } catch (const std::exception& ex) {
            a.refuse(std::string("failed: ") + ex.what());
        }
        e.note = a.notes();
        if (a.refused()) e.result = -1;
        else out = std::move(a.out_);
    }
    std::string faults;
    deliver(session, out, &faults);
    if (!faults.empty()) e.note += (e.note.empty() ? "" : " ") + faults;
    // The handlers of the entry log nothing of their own unless something went wrong or a fault
    // changed what they sent: the entry has its line. A clock run logs what it noted.
    if (frame || e.result != 0 || !faults.empty() || (request == kClockRequest && !e.note.empty())) hooks_.log(e);
}

// The parts the handler read are written back into the role's state; a state that changed is
// written to its file first, and kept in memory only once the file holds it. Called with the role's
// lock held: nothing else changes the role's state meanwhile.
bool GameWorld::commit(Answer& a, std::string& why) {
    std::vector<std::pair<std::string, Json>> parts;
    for (auto& [key, slot] : a.parts_) {
        Json now = slot.save();
        // A part read and left as it was changes nothing, though the role's file may not hold it yet
        // (a clock run, which reads every role's, writes none it left as it read it).
        if (now == a.stored(key.c_str()) || (a.request_ == kClockRequest && now == slot.read)) continue;
        parts.emplace_back(key, std::move(now));
    }
    if (parts.empty() && a.heroChanged_.empty() && a.recordsChanged_.empty()) return true;
    Json role = a.role_ ? *a.role_ : Json::object();
    for (auto& [key, now] : parts) role[key] = std::move(now);
    if (!a.heroChanged_.empty() || !a.recordsChanged_.empty()) {
        Json& hero = role["hero"];
        if (!hero.is_object()) hero = Json::object();
        HeroInfoUpdateBody update;
        for (const auto& [name, value] : a.heroChanged_) {
            hero[name] = value;
            update.numbers.push_back({name, value});
        }
        if (!a.recordsChanged_.empty()) {
            Json& records = role["heroRecords"];
            if (!records.is_object()) records = Json::object();
            for (const auto& [key, values] : a.recordsChanged_) {
                records[std::to_string(key)] = values;
                update.saveRecords.push_back({key, values});
            }
        }
        a.reply(opCodes::G2C_HERO_INFO_UPDATE, update);
    }
    // The file is written with no lock of other roles held: only a request with a step after its
    // commit (a shared counter that moves with the saved change) keeps the shared lock through it.
    if (a.afterCommit_.empty() && a.sharedLock_.owns_lock()) a.sharedLock_.unlock();
    if (!stateDir_.empty() && !text::writeAtomically(roleFile(a.roleId()), role.dump(1) + "\n")) {
        why = "state not kept";
        return false;
    }
    auto kept = std::make_shared<const Json>(std::move(role));
    std::lock_guard lock(state_);
    roles_[a.roleId()] = std::move(kept);
    return true;
}

void GameWorld::deliver(Session& from, std::vector<Outgoing>& out, std::string* faults) {
    for (Outgoing& o : out) {
        std::vector<std::shared_ptr<Session>> to;
        if (o.roleId == 0 && !o.everyone) {
            if (from.connection) hooks_.send(*from.connection, o.id, o.frame, faults);
            continue;
        }
        {
            std::lock_guard lock(live_);
            for (const auto& s : sessions_)
                if (o.everyone || s->roleId == o.roleId) to.push_back(s);
        }
        for (const auto& s : to) {
            std::vector<uint8_t> copy = o.frame;
            if (s->connection) hooks_.send(*s->connection, o.id, copy, nullptr);
        }
    }
}

RunningActivities GameWorld::activities() const {
    std::lock_guard lock(live_);
    return activities_;
}

std::vector<int32_t> GameWorld::rolesInGame() const {
    std::lock_guard lock(live_);
    std::vector<int32_t> ids;
    for (const auto& s : sessions_) ids.push_back(s->roleId);
    return ids;
}

}  // namespace rpg::tools

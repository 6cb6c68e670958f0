// The HTTP side of the local login server: accounts (registration and authentication), the server
// list and the notice service's two answers.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>

#include "UpdateServer.h"
#include "core/Text.h"
#include "game-server/ServerParts.h"
#include "game-server/Text.h"

namespace rpg::tools {

using namespace server_limits;
using secrets::digestOf;
using secrets::randomHex;
using secrets::sameSecret;
using text::parseForm;

namespace {
constexpr const char* kNoticeListPath = "/vomk/common/get_notice_info.php";
constexpr const char* kNoticeDetailPath = "/vomk/common/get_notice_detail.php";
}  // namespace

namespace {
using Clock = std::chrono::steady_clock;
constexpr size_t kMaxGuessAddresses = 4096;
// What an authentication that must wait is answered: a refusal the login window shows as one.
constexpr int kWaitResult = 5;
}  // namespace

int64_t GameServer::guessWait(const std::string& name, const std::string& peer) {
    const Clock::time_point now = Clock::now();
    int64_t left = 0;
    for (auto* g : {&guessesByAccount_, &guessesByAddress_}) {
        auto it = g->find(g == &guessesByAccount_ ? name : peer);
        if (it == g->end()) continue;
        // Forgotten once quiet for the longest wait.
        if (now - it->second.last > std::chrono::milliseconds(options_.maxGuessWaitMs) && it->second.waitUntil <= now) {
            g->erase(it);
            continue;
        }
        left = std::max<int64_t>(left, std::chrono::ceil<std::chrono::milliseconds>(it->second.waitUntil - now).count());
    }
    return left;
}

int64_t GameServer::wrongPassword(const std::string& name, const std::string& peer) {
    const Clock::time_point now = Clock::now();
    int64_t wait = 0;
    auto count = [&](Guesses& g, int free) {
        g.last = now;
        if (++g.failures < free) return;
        const int doublings = std::min(g.failures - free, 30);
        const int64_t ms = std::min<int64_t>(int64_t{options_.guessWaitMs} << doublings, options_.maxGuessWaitMs);
        g.waitUntil = now + std::chrono::milliseconds(ms);
        wait = std::max(wait, ms);
    };
    count(guessesByAccount_[name], options_.freeGuesses);
    if (guessesByAddress_.size() >= kMaxGuessAddresses && !guessesByAddress_.count(peer))
        std::erase_if(guessesByAddress_, [&](const auto& x) { return x.second.waitUntil <= now; });
    if (guessesByAddress_.size() < kMaxGuessAddresses || guessesByAddress_.count(peer))
        count(guessesByAddress_[peer], options_.freeGuessesPerAddress);
    return wait;
}

std::string GameServer::accountAnswer(bool create, const std::string& body, const std::string& peer, Entry& e) {
    std::map<std::string, std::string> form;
    auto refuse = [&](int code) {
        e.result = code;
        return nlohmann::json{{"result", code}}.dump();
    };
    if (!parseForm(body, form) || !form.count("account") || !form.count("password")) return refuse(4);
    const std::string& name = form["account"];
    const std::string& password = form["password"];
    // A new name holds no control character; an account kept from before still logs in.
    if (!fitName(name) || (create && text::hasControls(name)) || password.empty() || password.size() > kMaxFieldBytes) {
        // The name is neither kept nor echoed: the log line says only what was wrong with it.
        e.note = !isUtf8(name)          ? "refused: the name is not UTF-8"
                 : create && text::hasControls(name) ? "refused: a control character in the name"
                                           : "refused: a name and a password of 1 to 64 bytes";
        return refuse(4);
    }
    e.account = name;
    // Made first: a registration kept without its token would answer 500 yet hold the name.
    const std::string token = newRandomHex();
    if (token.empty()) return refuse(-1);

    std::string uid;
    if (create) {
        std::string salt = randomHex(kSaltBytes);
        std::string digest = salt.empty() ? "" : digestOf(password, salt, options_.passwordRounds);
        if (digest.empty()) return refuse(-1);
        // The name is held while only the new account's own file is written, with no lock held: the
        // account is known (and logs in) once the file holds it.
        auto acc = std::make_unique<Account>(Account{name, "", salt, digest, options_.passwordRounds});
        State state;
        state.accounts.push_back(*acc);
        {
            std::lock_guard lock(mutex_);
            if (accountsByName_.count(name) || registering_.count(name)) return refuse(2);
            uid = std::to_string(nextUid_++);
            registering_.insert(name);
        }
        bool kept = false;
        try {
            acc->uid = state.accounts[0].uid = uid;
            kept = keepAccount(uid, stateText(state));
        } catch (const std::exception&) {
            // Memory: the name is let go below like a file not written.
        }
        std::lock_guard lock(mutex_);
        registering_.erase(name);
        if (!kept) return refuse(-1);
        accountsByName_[name] = accountsByUid_[uid] = acc.get();
        accounts_.push_back(std::move(acc));
    } else {
        Account known;
        {
            std::lock_guard lock(mutex_);
            auto it = accountsByName_.find(name);
            if (it == accountsByName_.end()) return refuse(1);
            known = *it->second;
            // Past a few wrong passwords the account, or the address, waits: the password is not
            // even looked at until then.
            if (const int64_t left = guessWait(name, peer); left > 0) {
                e.note = "refused: too many wrong passwords, " + std::to_string(left) + " ms to wait";
                return refuse(kWaitResult);
            }
        }
        if (!sameSecret(digestOf(password, known.salt, known.rounds), known.digest)) {
            std::lock_guard lock(mutex_);
            if (const int64_t wait = wrongPassword(name, peer); wait > 0)
                e.note = "wrong password, the next waits " + std::to_string(wait) + " ms";
            return refuse(3);
        }
        uid = known.uid;
        {
            std::lock_guard lock(mutex_);
            guessesByAccount_.erase(name);
        }
    }
    {
        std::lock_guard lock(mutex_);
        keepSecret(tokens_, uid, {token, 0, std::chrono::steady_clock::now() + std::chrono::seconds(options_.tokenTtlSec)},
                   options_.tokensPerAccount);
    }
    e.result = 0;
    return nlohmann::ordered_json{{"result", 0}, {"uid", uid}, {"token", token}}.dump();
}

void GameServer::serveHttp() {
    auto& s = *http_;
    s.set_keep_alive_timeout(1);
    s.set_tcp_nodelay(true);
    s.set_payload_max_length(64 * 1024);
    // Every answer goes through here: the faults of its path, the JSON, the log line.
    auto reply = [this](const httplib::Request& req, httplib::Response& res,
                        const std::function<std::string(Entry&)>& make) {
        Entry e{"http", req.path, 0, "", ""};
        Fault f;
        if (takeFault(FaultKind::Status, req.path, f)) {
            res.status = f.status;
            res.set_content("fault\n", "text/plain");
            e.result = f.status;
            e.note = "status";
            return record(std::move(e));
        }
        // An answer that cannot be made (a text its writer refuses, memory) is a 500 with its line;
        // the handler has undone what it changed.
        std::string json;
        try {
            json = make(e);
        } catch (const std::exception& ex) {
            res.status = 500;
            res.set_content("failed\n", "text/plain");
            e.result = 500;
            e.note = std::string("failed: ") + ex.what();
            return record(std::move(e));
        }
        if (e.result < 0) {
            res.status = 500;
            e.result = 500;
            e.note = "state not kept";
        } else if (e.result >= 400) {
            res.status = e.result;
        }
        if (takeFault(FaultKind::Malformed, req.path, f)) {
            json.resize(json.size() / 2);
            e.note = "malformed";
        }
        if (takeFault(FaultKind::Delay, req.path, f)) {
            pause(f.ms);
            e.note += e.note.empty() ? "delay" : " delay";
        }
        res.set_content(json, "application/json");
        record(std::move(e));
    };
    auto account = [this, reply](bool create) {
        return [this, reply, create](const httplib::Request& req, httplib::Response& res) {
            reply(req, res, [&](Entry& e) {
                std::string type = req.get_header_value("Content-Type");
                if (!type.empty() && type.rfind("application/x-www-form-urlencoded", 0) != 0) {
                    e.result = 4;
                    return nlohmann::json{{"result", 4}}.dump();
                }
                return accountAnswer(create, req.body, req.remote_addr, e);
            });
        };
    };
    s.Post("/account/register", account(true));
    s.Post("/account/auth", account(false));
    s.Get("/serverlist", [this, reply](const httplib::Request& req, httplib::Response& res) {
        reply(req, res, [this](Entry&) { return serverListJson(); });
    });
    s.Get(kNoticeListPath, [this, reply](const httplib::Request& req, httplib::Response& res) {
        reply(req, res, [this](Entry&) { return noticeListJson(); });
    });
    s.Get(kNoticeDetailPath, [this, reply](const httplib::Request& req, httplib::Response& res) {
        reply(req, res, [this, &req](Entry& e) {
            std::optional<std::string> detail = noticeDetailJson(req.get_param_value("id"));
            if (!detail) e.result = 404;
            return detail.value_or("{}");
        });
    });
    auto notFound = [this](const httplib::Request& req, httplib::Response& res) {
        res.status = 404;
        res.set_content("not found\n", "text/plain");
        record({"http", req.path, 404, "", ""});
    };
    s.Get(R"(.*)", notFound);
    s.Post(R"(.*)", notFound);
}


}  // namespace rpg::tools

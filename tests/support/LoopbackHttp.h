#pragma once
// A loopback HTTP server for the tests, on its own thread:
//   /ok          200 "hello"
//   /missing     404
//   /slow        200 "late", after `slowMs`
//   /big         200 with `bigBytes` bytes
//   /hop/N       302 to /hop/N-1; /hop/0 answers 200 "landed"
//   /to-file     302 to a file: address
//   /echo?x=..   200 with the query value x
//   POST /posted 200 with the request's content type, a line break, then its body
//   POST /see-ok 303 to /ok (which the client then fetches with a GET)
//   /answer/...  200 with the text last given to setAnswer (empty at first), whatever follows
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "UpdateServer.h"

namespace rpg::test {

class LoopbackHttp {
public:
    explicit LoopbackHttp(int slowMs = 300, size_t bigBytes = 4096) : slowMs_(slowMs), bigBytes_(bigBytes) {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(slowMs_));
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(bigBytes_, 'b'), "application/octet-stream");
        });
        server_.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            int n = std::stoi(req.matches[1]);
            if (n == 0) return res.set_content("landed", "text/plain");
            res.set_redirect("/hop/" + std::to_string(n - 1));
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("x"), "text/plain");
        });
        server_.Post("/posted", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
        });
        server_.Get(R"(/answer/.*)", [this](const httplib::Request&, httplib::Response& res) {
            std::shared_ptr<const std::string> body;
            {
                std::lock_guard lock(answerMutex_);
                body = answer_;
            }
            if (body->empty()) return res.set_content("", "application/json");
            // Sent from the shared text in pieces, so that a large answer is never copied.
            res.set_content_provider(body->size(), "application/json",
                                     [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                         return sink.write(body->data() + offset, std::min<size_t>(length, 1u << 20));
                                     });
        });
        server_.Post("/see-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok", 303); });
        // With the update server's wide backlog, so that many clients connecting at once are not
        // dropped and retried a second later.
        port_ = tools::bindLoopback(server_);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Connections queue on the bound socket already; this only makes a later stop() sure to land.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackHttp() {
        server_.stop();
        thread_.join();
    }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    // The body of every /answer/ request from now on.
    void setAnswer(std::string text) {
        auto body = std::make_shared<const std::string>(std::move(text));
        std::lock_guard lock(answerMutex_);
        answer_ = std::move(body);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int slowMs_;
    size_t bigBytes_;
    std::mutex answerMutex_;
    std::shared_ptr<const std::string> answer_ = std::make_shared<const std::string>();
    int port_ = 0;
    std::thread thread_;
};

}  // namespace rpg::test

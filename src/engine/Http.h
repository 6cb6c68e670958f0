#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Packet.h"

struct pollfd;

namespace rpg::engine {

// Settings of the HTTP client. Tests lower them; docs/network.md explains each.
struct HttpOptions {
    long connectTimeoutMs = 10000;
    // A transfer slower than `lowSpeedLimitBytes` per second for `lowSpeedTimeSec` seconds fails.
    // There is no total timeout: it would cut large fetches on a slow line.
    long lowSpeedLimitBytes = 1;
    long lowSpeedTimeSec = 30;
    // A body larger than this fails the request (FILESIZE_EXCEEDED) instead of filling memory.
    size_t maxBodyBytes = 64u << 20;
    long maxRedirects = 5;
    // libcurl's receive buffer; its 16 kB default makes a frame-polled transfer crawl.
    long receiveBufferBytes = 256 * 1024;
};

// What a POST sends: the body's bytes and their content type ("application/x-www-form-urlencoded",
// "application/json", ...). An empty type sends the form type. Secrets travel here, never in a URL.
struct HttpBody {
    std::string data;
    std::string contentType;
};

// Failure codes handed to the error event: a transport failure gives libcurl's own code, clamped
// to 1..99; an answer with a status outside 200..299 gives that status.
inline constexpr int kHttpTransportCodeMax = 99;
// Given when the answer grew over HttpOptions::maxBodyBytes (libcurl's FILESIZE_EXCEEDED).
inline constexpr int kHttpBodyTooLarge = 63;
// Given for a POST whose content type holds a control character (libcurl's BAD_FUNCTION_ARGUMENT).
inline constexpr int kHttpBadArgument = 43;

// The engine's HTTP client over libcurl's multi interface, driven from the frame loop: no thread
// waits on a transfer. Each request runs under the id its caller gives; its answer comes on a later
// frame, exactly once unless it is cancelled: the response event with the URL the transfer ended at
// and a readable stream of the body, or the error event with a failure code. Only http and https
// are fetched, redirects are followed at most maxRedirects times and only to http or https, and
// TLS peers are verified.
class HttpClient {
public:
    using ResponseHandler = std::function<void(int64_t id, const std::string& url, std::istream& body)>;
    using ErrorHandler = std::function<void(int64_t id, const std::string& url, int code)>;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void onResponse(ResponseHandler h) { onResponse_ = std::move(h); }
    void onError(ErrorHandler h) { onError_ = std::move(h); }

    // Starts a GET of `url` under `id`.
    void request(int64_t id, const std::string& url);
    // Starts a POST of `body` to `url` under `id`; the answer comes as a GET's does. A content type
    // holding a control character (which could add a header of its own) is refused with an error
    // line, and the request fails with kHttpBadArgument on the next poll.
    void post(int64_t id, const std::string& url, HttpBody body);
    // Stops a transfer; its answer never comes.
    void cancel(int64_t id);
    size_t pending() const { return transfers_.size() + failed_.size(); }
    const HttpOptions& options() const { return options_; }

    // Stops every transfer and frees the client after the current frame, so a handler of one of its
    // answers may release it.
    static void release(std::unique_ptr<HttpClient> client);

    // One running request; defined where the transfers are driven.
    struct Transfer;

private:
    struct Failed {
        int64_t id;
        std::string url;
        int code;
    };
    void start(int64_t id, const std::string& url, HttpBody* body);
    void poll();
    void waitOn(std::vector<::pollfd>& fds, int& timeoutMs);
    void finish(void* easy, int result);
    void stopAll();

    HttpOptions options_;
    ResponseHandler onResponse_;
    ErrorHandler onError_;
    void* multi_ = nullptr;
    std::map<int64_t, std::unique_ptr<Transfer>> transfers_;
    // Requests that failed before a transfer could start; answered on the next poll.
    std::vector<Failed> failed_;
    bool released_ = false;
    PolledStages stages_;
};

// The settings new HTTP clients get, for the life of the engine.
HttpOptions& httpDefaults();

}  // namespace rpg::engine

/*
 * Runs HTTP requests over one libcurl multi handle, driven by the engine's frames. A request or
 * post starts a transfer under the caller's id; the poll stage moves the transfers along and hands
 * each finished one to the response or error handler, while the wait stage gives the pump their
 * sockets. Failures met while starting are queued and reported by a later poll, so handlers do not
 * run inside request or post. Handlers may cancel, start or release, and the poll loops are built
 * around that.
 */
#include "engine/Http.h"

#include <curl/curl.h>
#include <poll.h>
#include <sys/select.h>

#include <algorithm>
#include <sstream>

#include "core/Retire.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"

namespace rpg::engine {

// libcurl holds this object's address as its private pointer and write target, so it must stay in
// place while the handle lives. The destructor frees only the headers; whoever drops a transfer
// cleans up `easy` first.
struct HttpClient::Transfer {
    int64_t id = 0;
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    size_t cap = 0;
    bool tooLarge = false;
    // A POST's body and headers; libcurl reads both from here until the transfer ends, and every
    // path that ends a transfer cleans its handle up before the transfer goes.
    std::string sent;
    curl_slist* headers = nullptr;
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {
CURLM* asMulti(void* m) { return static_cast<CURLM*>(m); }

size_t writeBody(char* data, size_t size, size_t count, void* user) noexcept {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    size_t bytes = size * count;
    // A body of exactly `cap` bytes is still accepted. With a cap of 1000 and 900 held, 200 more
    // would make 1100, so the piece is refused and the flag lets finish() tell this from other
    // write errors.
    if (t->body.size() + bytes > t->cap) {
        t->tooLarge = true;
        return 0;  // anything but `bytes` ends the transfer
    }
    // The caller is C code, so an exception from append must not pass through it.
    try {
        t->body.append(data, bytes);
    } catch (...) {
        return 0;
    }
    return bytes;
}

// Only transport failures go through this clamp; HTTP statuses reach the error handler unchanged.
int clampTransportCode(int code) { return std::clamp(code, 1, kHttpTransportCodeMax); }

// A line break in the value would start another header line. The unsigned cast matters where char
// is signed: bytes from 0x80 up would be negative there and be refused as control characters.
bool headerSafe(const std::string& value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// Makes a POST of the transfer's body. "Expect:" keeps libcurl from waiting on a 100 answer before
// it sends a larger body, which would hold the request for a second at a server that sends none.
bool setPost(CURL* easy, HttpClient::Transfer& t, const std::string& contentType) {
    const std::string type = contentType.empty() ? "application/x-www-form-urlencoded" : contentType;
    for (const std::string& line : {"Content-Type: " + type, std::string("Expect:")}) {
        // On failure the append leaves the old list alone, so t.headers still owns it and the
        // destructor frees it.
        curl_slist* more = curl_slist_append(t.headers, line.c_str());
        if (!more) return false;
        t.headers = more;
    }
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.sent.data());
    // The explicit size lets a body hold zero bytes; without it libcurl would stop at the first
    // one.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.sent.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    return true;
}
}  // namespace

HttpClient::HttpClient(HttpOptions options)
    : options_(options),
      stages_([this] { poll(); }, [this](std::vector<pollfd>& fds, int& timeoutMs) { waitOn(fds, timeoutMs); }) {
    static const bool globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (globalReady) multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The transfers must leave the multi handle before that handle is cleaned up.
    stopAll();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
}

// A handler may call this while poll() of the same client is still on the stack. The object is
// therefore only stopped and marked here, and deleted later from the retire list, so poll() can
// still read released_ and leave.
void HttpClient::release(std::unique_ptr<HttpClient> client) {
    if (!client) return;
    client->stopAll();
    client->released_ = true;
    retireLater([c = client.release()] { delete c; });
}

void HttpClient::stopAll() {
    for (auto& [id, t] : transfers_) {
        curl_multi_remove_handle(asMulti(multi_), t->easy);
        curl_easy_cleanup(t->easy);
    }
    transfers_.clear();
    failed_.clear();
}

void HttpClient::request(int64_t id, const std::string& url) { start(id, url, nullptr); }

void HttpClient::post(int64_t id, const std::string& url, HttpBody body) {
    if (released_) return;
    if (!headerSafe(body.contentType)) {
        engine().log().write(LogLevel::Error, "HttpClient.post refused a content type holding a control character");
        // A refused post still replaces whatever ran under this id, just as an accepted one does.
        cancel(id);
        failed_.push_back({id, url, kHttpBadArgument});
        return;
    }
    start(id, url, &body);
}

void HttpClient::start(int64_t id, const std::string& url, HttpBody* body) {
    if (released_) return;
    // An id has one transfer at most. Without this, the emplace at the end would keep the old
    // entry and destroy the new transfer while its handle is still in the multi handle.
    cancel(id);
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        failed_.push_back({id, url, CURLE_FAILED_INIT});
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->easy = easy;
    t->url = url;
    t->cap = options_.maxBodyBytes;
    // Moved into the transfer before setPost, which gives libcurl a pointer into `sent` rather
    // than a copy.
    if (body) t->sent = std::move(body->data);
    if (body && !setPost(easy, *t, body->contentType)) {
        curl_easy_cleanup(easy);
        failed_.push_back({id, url, CURLE_OUT_OF_MEMORY});
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a server cannot send the client on to a file:
    // address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    // There is no limit on total time: a transfer ends only after staying below this speed for
    // lowSpeedTimeSec seconds, so a long but steady download may finish.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedLimitBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options_.lowSpeedTimeSec);
    // Ends a transfer early when the server announces too large a size; writeBody covers bodies
    // that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, options_.receiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        failed_.push_back({id, url, CURLE_FAILED_INIT});
        return;
    }
    transfers_.emplace(id, std::move(t));
}

void HttpClient::cancel(int64_t id) {
    auto it = transfers_.find(id);
    if (it != transfers_.end()) {
        curl_multi_remove_handle(asMulti(multi_), it->second->easy);
        curl_easy_cleanup(it->second->easy);
        transfers_.erase(it);
    }
    std::erase_if(failed_, [id](const Failed& f) { return f.id == id; });
}

void HttpClient::poll() {
    if (released_) return;
    std::vector<Failed> failed;
    // Swapped out because a handler may start a request that fails at once. That failure lands in
    // failed_ for the next poll instead of changing the list being walked.
    failed.swap(failed_);
    for (auto& f : failed) {
        if (released_) return;
        if (onError_) onError_(f.id, f.url, clampTransportCode(f.code));
    }
    if (transfers_.empty() || released_) return;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    // Collect first: a handler may cancel or release, which frees transfers still in the queue.
    std::vector<std::pair<int64_t, int>> done;
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(asMulti(multi_), &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (t) done.emplace_back(t->id, static_cast<int>(m->data.result));
    }
    for (auto& [id, result] : done) {
        if (released_) return;
        // Looked up again because an earlier handler in this loop may have cancelled it.
        auto it = transfers_.find(id);
        if (it != transfers_.end()) finish(it->second->easy, result);
    }
}

void HttpClient::finish(void* easyHandle, int result) {
    CURL* easy = static_cast<CURL*>(easyHandle);
    Transfer* raw = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
    // Taken out of the map before a handler runs, so the handler can start a new request under the
    // same id without touching this one.
    auto node = transfers_.extract(raw->id);
    std::unique_ptr<Transfer> t = std::move(node.mapped());
    curl_multi_remove_handle(asMulti(multi_), easy);
    std::string url = t->url;
    char* effective = nullptr;
    // The address after redirects is the one reported. It is copied here because the text belongs
    // to the handle, which is cleaned up below.
    if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) url = effective;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    t->easy = nullptr;

    if (result != CURLE_OK) {
        int code = t->tooLarge ? kHttpBodyTooLarge : result;
        if (onError_) onError_(t->id, url, clampTransportCode(code));
        return;
    }
    // libcurl gives status 0 when a transfer succeeded without any HTTP response code.
    if (status < 100) {
        if (onError_) onError_(t->id, url, clampTransportCode(CURLE_WEIRD_SERVER_REPLY));
        return;
    }
    if (status < 200 || status > 299) {
        if (onError_) onError_(t->id, url, static_cast<int>(status));
        return;
    }
    std::istringstream body(std::move(t->body));
    if (onResponse_) onResponse_(t->id, url, body);
}

void HttpClient::waitOn(std::vector<pollfd>& fds, int& timeoutMs) {
    if (released_) return;
    // Queued failures have no socket to wake the pump, so a zero timeout brings the next frame at
    // once.
    if (!failed_.empty()) {
        timeoutMs = 0;
        return;
    }
    if (transfers_.empty()) return;
    fd_set readSet, writeSet, errorSet;
    FD_ZERO(&readSet);
    FD_ZERO(&writeSet);
    FD_ZERO(&errorSet);
    int maxFd = -1;
    curl_multi_fdset(asMulti(multi_), &readSet, &writeSet, &errorSet, &maxFd);
    for (int fd = 0; fd <= maxFd; ++fd) {
        short events = 0;
        if (FD_ISSET(fd, &readSet)) events |= POLLIN;
        if (FD_ISSET(fd, &writeSet)) events |= POLLOUT;
        if (FD_ISSET(fd, &errorSet)) events |= POLLPRI;
        if (events) fds.push_back(pollfd{fd, events, 0});
    }
    long curlTimeout = -1;
    curl_multi_timeout(asMulti(multi_), &curlTimeout);
    // No socket yet (a name being looked up): look again soon rather than wait the whole bound.
    if (maxFd < 0 && (curlTimeout < 0 || curlTimeout > 10)) curlTimeout = 10;
    // A negative value means libcurl has no timer set. Otherwise the shorter limit stays: 50 ms
    // from another source is kept against 200 here.
    if (curlTimeout >= 0) timeoutMs = static_cast<int>(std::min<long>(timeoutMs, curlTimeout));
}

// Bound to the engine, so changed defaults do not outlive a reset. The reference is good until the
// first call under a new engine, which destroys the old Holder.
HttpOptions& httpDefaults() {
    struct Holder {
        HttpOptions options;
    };
    static EngineBound<Holder> bound;
    return bound.get().options;
}

}  // namespace rpg::engine

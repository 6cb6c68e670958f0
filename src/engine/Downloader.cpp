/*
 * Moves tasks from a queue through libcurl transfers into files on disk, one poll() at a time.
 * addTask queues a Task, startTransfer gives it a Transfer with a partial file, and onHeader and
 * onBody fill that file while curl_multi_perform runs inside poll. collectDone hands ended
 * transfers to finishAttempt, which renames the file, queues the task again or passes it to
 * failAttempt; poll brings a waiting task back once its retry time has come. tasks_ owns the tasks
 * and active_ the transfers, while order_ and queue_ hold plain pointers to tasks. The counters
 * waiting_, finished_ and failed_ must change together with a task's state.
 */
#include "engine/Downloader.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/AsyncFileSystem.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineBound.h"
#include "engine/ResourceFile.h"

namespace rpg::engine {

namespace fs = std::filesystem;

// One listed file to fetch, kept across its attempts. Tasks are never erased from tasks_, so the
// pointers in order_, queue_ and a Transfer stay valid.
struct Downloader::Task {
    std::string path;
    uint32_t crc = 0;
    uint64_t size = 0;
    State state = State::Queued;
    int attempts = 0;
    // Wall time in microseconds from which poll may queue the task again; read only in state
    // Waiting.
    int64_t retryAt = 0;
    // The highest byte count credited so far. It survives restarts and re-arming, so progress does
    // not go back when bytes are fetched twice.
    uint64_t credited = 0;
    // Set when the server could not continue the partial file: the next startTransfer deletes it
    // and asks for the whole file.
    bool restartFromZero = false;
};

// One attempt at a task. libcurl holds raw pointers to it (callback data and error buffer), so it
// lives on the heap and keeps its address when active_ grows or shifts.
struct Downloader::Transfer {
    // Why a callback stopped the transfer. libcurl reports just a write error for all of these, so
    // finishAttempt looks here before it looks at the curl code.
    enum class Abort { None, TooMany, WriteFailed, Restart, WrongStart };
    Downloader* owner = nullptr;
    Task* task = nullptr;
    CURL* easy = nullptr;
    int fd = -1;
    std::string partial;
    uint64_t offset = 0;   // bytes of the partial file the request asked to skip
    uint64_t written = 0;  // bytes of this answer written after them
    uint32_t crc = 0;      // CRC32 of the file so far
    // Whether onBody has already compared the kind of answer with the request; done once, on the
    // first body bytes.
    bool checked = false;
    // First byte named by the answer's Content-Range header, or -1 when there was none that could
    // be read.
    int64_t rangeStart = -1;
    Abort abort = Abort::None;
    // Time of the last body bytes, or of the start before there are any; checkStalls measures from
    // here.
    int64_t lastByteWall = 0;
    std::string url;
    char err[CURL_ERROR_SIZE] = {};

    // Takes up the bytes an earlier attempt left in the partial file, when they can be the start
    // of the file; a partial file longer than the file or unreadable is removed.
    void resumePartial();
    // Opens the partial file for writing after the bytes taken up; false when it cannot be written.
    bool openPartial();
    // Sets up `e` to fetch `url` into this transfer, asking for the rest only when bytes were taken up.
    void configure(CURL* e, const Options& options);
};

namespace {

// Runs libcurl's process-wide setup a single time, however many downloaders are made; the
// constructor calls it before its first use of libcurl.
void curlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// Compares without regard to case, but lowers only `text`: `prefix` must be given in lower case.
bool iprefix(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

// libcurl calls this once per header line. It keeps the start of the range sent, which onBody
// compares with the offset asked for. "Content-Range: bytes 500-999/1000" loses 14 characters, the
// space and then "bytes ", and its digits give 500.
size_t Downloader::onHeader(char* data, size_t, size_t n, void* user) noexcept {
    auto* x = static_cast<Transfer*>(user);
    std::string_view h(data, n);
    if (iprefix(h, "http/")) {
        // A new answer (after a redirect or an interim one) forgets what the last one said.
        x->rangeStart = -1;
    } else if (iprefix(h, "content-range:")) {
        std::string_view v = h.substr(14);
        while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
        if (iprefix(v, "bytes ")) {
            v.remove_prefix(6);
            int64_t start = 0;
            size_t i = 0;
            for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])) && start < (int64_t(1) << 50); ++i)
                start = start * 10 + (v[i] - '0');
            x->rangeStart = i > 0 ? start : -1;
        }
    }
    // A count other than n would make libcurl end the transfer, so lines of no interest are
    // accepted as well.
    return n;
}

namespace {
// write() may take fewer bytes than given or be interrupted by a signal, so it is repeated until
// everything is out; false on a real error.
bool writeAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

// Checks, writes and sums one piece of the body. Returning 0 for a piece that has bytes makes
// libcurl end the transfer with a write error, so `abort` is set first to keep the reason.
size_t Downloader::onBody(char* data, size_t, size_t n, void* user) noexcept {
    using Abort = Transfer::Abort;
    auto* x = static_cast<Transfer*>(user);
    if (!x->checked) {
        x->checked = true;
        long code = 0;
        curl_easy_getinfo(x->easy, CURLINFO_RESPONSE_CODE, &code);
        if (code == 206) {
            // A 206 must begin exactly where the partial file ends. After a request from byte 600,
            // a start of 0 or no readable start (-1) asks for a restart; if nothing was to be
            // skipped, the answer itself is wrong and counts as a failed attempt.
            if (x->rangeStart != static_cast<int64_t>(x->offset)) {
                x->abort = x->offset > 0 ? Abort::Restart : Abort::WrongStart;
                return 0;
            }
        } else if (x->offset > 0) {
            // The whole file came back in answer to a Range request: take it from byte 0.
            if (::ftruncate(x->fd, 0) != 0 || ::lseek(x->fd, 0, SEEK_SET) < 0) {
                x->abort = Abort::WriteFailed;
                return 0;
            }
            // Offset and sum go back together with the file: a CRC that still held the dropped
            // bytes would never match the list.
            x->offset = 0;
            x->crc = 0;
        }
    }
    x->lastByteWall = wallMicros();
    // Tested before writing, so the partial file does not grow past the listed size: with 900 of
    // 1000 bytes held, a piece of 101 is refused and one of 100 is taken.
    if (x->offset + x->written + n > x->task->size) {
        x->abort = Abort::TooMany;
        return 0;
    }
    if (fileFaults().hit(FileOp::Write) || !writeAll(x->fd, data, n)) {
        x->abort = Abort::WriteFailed;
        return 0;
    }
    x->crc = crc32Update(x->crc, data, n);
    x->written += n;
    // Counts raw traffic for the speed, repeated bytes included, whereas credit() counts progress
    // towards the task.
    x->owner->receivedBytes_ += n;
    x->owner->credit(*x->task, x->offset + x->written);
    return n;
}

namespace {

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void removeFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

char hexDigit(unsigned v) { return "0123456789ABCDEF"[v & 15]; }

}  // namespace

// The two stages capture `this`, so the destructor has to remove them. The engine generation is
// noted to tell later whether the stage ids still belong to the running engine.
Downloader::Downloader(AsyncFileSystem& owner, const Options& options) : owner_(owner), options_(options) {
    curlGlobalInit();
    CURLM* m = curl_multi_init();
    multi_ = m;
    generation_ = engineGeneration();
    pollerId_ = engine().addPoller([this] { poll(); });
    waitId_ = engine().addWaitSource([this](std::vector<pollfd>& fds, int& timeoutMs) { waitSource(fds, timeoutMs); });
}

Downloader::~Downloader() {
    // An engine reset may have freed the stages already.
    if (generation_ == engineGeneration()) {
        engine().removeStage(pollerId_);
        engine().removeStage(waitId_);
    }
    // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
    // last. Partial files stay on disk, where a later run can resume them.
    CURLM* m = static_cast<CURLM*>(multi_);
    for (auto& x : active_) {
        curl_multi_remove_handle(m, x->easy);
        curl_easy_cleanup(x->easy);
        if (x->fd >= 0) ::close(x->fd);
    }
    for (void* e : spareEasy_) curl_easy_cleanup(static_cast<CURL*>(e));
    curl_multi_cleanup(m);
}

// The address is stored even when it is reported as refused; startTransfer tests it again and
// fails the tasks for good while it is unusable.
void Downloader::setUrl(const std::string& base) {
    base_ = base;
    if (!base.empty() && !isWebAddress(base)) logResourceError("Downloader.setUrl refused " + base + ": not an http or https address");
}

// The closing slash is needed because targetPath joins folder and path by plain concatenation, and
// dropStalePartials cuts the folder off by its length.
void Downloader::setWritePath(const std::string& folder) { writePath_ = withSlash(folder); }

// Works byte by byte, so a UTF-8 character becomes several escapes: "a b" gives "a%20b" and the
// bytes C3 A9 give "%C3%A9". Slashes in the path stay as separators; the base is not encoded.
std::string Downloader::resourceUrl(const std::string& base, const std::string& path) {
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += '/';
    for (char ch : path) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '/' || std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hexDigit(c >> 4);
            url += hexDigit(c);
        }
    }
    return url;
}

std::string Downloader::targetPath(const Task& t) const { return writePath_ + t.path; }

// Puts the listed CRC32 and size in the name, so a changed listing gets another partial file and
// never resumes old bytes. CRC32 0x1a2b and size 1000 give the suffix ".dl-00001a2b-1000".
std::string Downloader::partialPath(const Task& t) const {
    char tag[40];
    std::snprintf(tag, sizeof tag, ".dl-%08x-%llu", t.crc, static_cast<unsigned long long>(t.size));
    return targetPath(t) + tag;
}

bool Downloader::addTask(const std::string& rawPath) {
    std::string path, why;
    if (!normalizeResourcePath(rawPath, path, &why)) {
        logResourceError("Downloader.addTask refused " + rawPath + ": " + why);
        return false;
    }
    // A failed task is armed again in place: it is already in order_ and in totalBytes_, so
    // neither is touched.
    if (auto it = tasks_.find(path); it != tasks_.end()) {
        Task& t = *it->second;
        if (t.state != State::Failed) return false;
        t.state = State::Queued;
        t.attempts = 0;
        --failed_;
        queue_.push_back(&t);
        return true;
    }
    const ResourceEntry* e = owner_.find(path);
    if (!e || e->current) return false;
    auto t = std::make_unique<Task>();
    t->path = path;
    t->crc = e->crc32;
    t->size = e->size;
    // Totals and order_ grow only here, once per path, and the raw pointers are taken before the
    // map receives ownership.
    totalBytes_ += t->size;
    order_.push_back(t.get());
    queue_.push_back(t.get());
    tasks_.emplace(path, std::move(t));
    return true;
}

// addTask does not append to order_ for a path that has a task, so calling it inside this loop is
// sound.
int Downloader::retryFailedTasks() {
    int n = 0;
    for (Task* t : order_)
        if (t->state == State::Failed && addTask(t->path)) ++n;
    return n;
}

// Affects only tasks still in the queue; for one that is active, waiting or unknown nothing
// happens. The path must be spelled as addTask normalized it.
void Downloader::prioritize(const std::string& path) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](Task* t) { return t->path == path; });
    if (it == queue_.end() || it == queue_.begin()) return;
    Task* t = *it;
    queue_.erase(it);
    queue_.push_front(t);
}

Downloader::State Downloader::taskState(const std::string& path) const {
    auto it = tasks_.find(path);
    return it == tasks_.end() ? State::None : it->second->state;
}

std::vector<std::string> Downloader::failedTasks() const {
    std::vector<std::string> out;
    for (const Task* t : order_)
        if (t->state == State::Failed) out.push_back(t->path);
    return out;
}

// Average between the oldest and newest sample: 500000 bytes over 500000 microseconds give 1000000
// bytes per second. Fewer than two samples, or no time between them, give 0.
double Downloader::getSpeed() const {
    if (speed_.size() < 2) return 0;
    const auto& a = speed_.front();
    const auto& b = speed_.back();
    if (b.wall <= a.wall) return 0;
    return static_cast<double>(b.bytes - a.bytes) * 1e6 / static_cast<double>(b.wall - a.wall);
}

// `received` is the task's total so far, not an increase. If 600 of 1000 bytes were credited
// before a restart, the first 600 bytes of the new attempt add nothing and byte 601 adds one.
void Downloader::credit(Task& t, uint64_t received) {
    uint64_t c = std::min(received, t.size);
    if (c > t.credited) {
        creditedBytes_ += c - t.credited;
        t.credited = c;
    }
}

// Fills the free slots. A task that fails to start goes to Waiting or Failed, not back into
// queue_, so the loop ends.
void Downloader::startTransfers() {
    if (!enabled_) return;
    while (static_cast<int>(active_.size()) < options_.maxParallel && !queue_.empty()) {
        Task* t = queue_.front();
        queue_.pop_front();
        if (t->state == State::Queued) startTransfer(*t);
    }
}

// Reads the whole partial file to get both its length and its CRC32, from which onBody goes on
// summing. When nothing can be taken up, offset and crc stay 0 and the file is fetched whole.
void Downloader::Transfer::resumePartial() {
    std::error_code ec;
    if (!fs::is_regular_file(partial, ec)) return;
    uint64_t have = 0;
    uint32_t sum = 0;
    if (!crc32OfFile(partial, sum, have) || have > task->size) {
        removeFile(partial);
        return;
    }
    offset = have;
    crc = sum;
}

bool Downloader::Transfer::openPartial() {
    // Truncates only when starting from byte 0. Otherwise the file is cut to the bytes that were
    // summed and the position set to its end, so that new bytes follow exactly those.
    fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (offset == 0 ? O_TRUNC : 0), 0644);
    if (fd < 0) return false;
    if (offset > 0 && (::ftruncate(fd, static_cast<off_t>(offset)) != 0 ||
                       ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0)) {
        ::close(fd);
        fd = -1;
        return false;
    }
    return true;
}

void Downloader::Transfer::configure(CURL* e, const Options& options) {
    easy = e;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // `err` and this object must outlive the transfer, as libcurl stores their addresses; it
    // copies strings such as the URL and the range.
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Makes a status of 400 or above end as CURLE_HTTP_RETURNED_ERROR, so that an error page is
    // not written into the partial file.
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, options.receiveBufferBytes);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    if (offset > 0) {
        // A Range header of our own rather than libcurl's resume, which refuses a 200 answer: a
        // server that ignores the range sends the whole file, and that is taken from byte 0.
        std::string range = std::to_string(offset) + "-";
        curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
    }
}

namespace {

// A handle a finished transfer left, reset for its next use, or a new one when none is spare.
CURL* takeEasy(std::vector<void*>& spare) {
    if (spare.empty()) return curl_easy_init();
    CURL* e = static_cast<CURL*>(spare.back());
    spare.pop_back();
    // Clears the old options; without this a Range set for the last file would also apply to a
    // request for a whole one.
    curl_easy_reset(e);
    return e;
}

}  // namespace

// Begins one attempt, in this order: scan the folder, take up old bytes, open the file, hand the
// request to libcurl. Returns false when the attempt failed before any request was made.
bool Downloader::startTransfer(Task& t) {
    if (!isWebAddress(base_)) {
        // Uses up the retries beforehand: failAttempt raises the count to maxRetries + 1, which
        // fails the task at once, since waiting would not mend the address.
        t.attempts = options_.maxRetries;
        failAttempt(t, 0, "the base address is not an http or https address", true);
        return false;
    }
    auto x = std::make_unique<Transfer>();
    x->owner = this;
    x->task = &t;
    x->partial = partialPath(t);
    std::string parent = fs::path(targetPath(t)).parent_path().string();
    // The scan has to come before the lookup in partials_ below, because it is what enters the
    // files left by an earlier run.
    if (!scanned_.count(parent)) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        dropStalePartials(parent);
    }
    if (t.restartFromZero) {
        removeFile(x->partial);
        t.restartFromZero = false;
    }
    if (partials_.count(x->partial)) x->resumePartial();
    // Asking for the rest of a complete file would request a range past its end, so it is checked
    // here without the network.
    if (x->offset == t.size && x->offset > 0) {
        // A complete partial file that was never verified (the client stopped before the rename).
        if (x->crc == t.crc) {
            credit(t, x->offset);
            // This transfer has no easy handle and no open file, which is why finishAttempt tests
            // for both.
            finishAttempt(*x, CURLE_OK);
            return true;
        }
        removeFile(x->partial);
        x->offset = 0;
        x->crc = 0;
    }
    bool opened = x->openPartial();
    partials_.insert(x->partial);
    if (!opened) {
        failAttempt(t, 0, "cannot write " + x->partial, false);
        return false;
    }
    // Resumed bytes count as progress at once, but not in receivedBytes_, so they do not inflate
    // the speed.
    credit(t, x->offset);
    x->url = resourceUrl(base_, t.path);
    x->configure(takeEasy(spareEasy_), options_);
    // The stall time starts with the attempt, so connecting and waiting for the first byte count
    // towards it.
    x->lastByteWall = wallMicros();
    t.state = State::Active;
    curl_multi_add_handle(static_cast<CURLM*>(multi_), x->easy);
    active_.push_back(std::move(x));
    return true;
}

// Deletes partial files in `folder` that match no present task and notes the others in partials_.
// A task added after its folder was scanned therefore starts from byte 0, even if an earlier run
// left bytes for it.
void Downloader::dropStalePartials(const std::string& folder) {
    // Once per folder: scanning it for every task would make a large folder quadratic.
    if (!scanned_.insert(folder).second) return;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string file = it->path().string();
        // Searches from the end because the resource path may itself contain ".dl-". With write
        // folder "w/", the file "w/a/b.png.dl-00001a2b-1000" yields the path "a/b.png".
        size_t mark = file.rfind(".dl-");
        if (mark == std::string::npos || mark < writePath_.size()) continue;
        // A partial file of another listing of its path, or of a path with no task, can never be
        // resumed.
        auto t = tasks_.find(file.substr(writePath_.size(), mark - writePath_.size()));
        if (t == tasks_.end() || partialPath(*t->second) != file) removeFile(file);
        else partials_.insert(file);
    }
}

// Settles an attempt whose transfer has left active_ or never entered it. It must run before
// releaseTransfer, as it still reads the status from the easy handle.
void Downloader::finishAttempt(Transfer& x, int curlCode) {
    using Abort = Transfer::Abort;
    Task& t = *x.task;
    if (x.fd >= 0) {
        ::close(x.fd);
        x.fd = -1;
    }
    long http = 0;
    if (x.easy) curl_easy_getinfo(x.easy, CURLINFO_RESPONSE_CODE, &http);
    // 416 means the range cannot be served. Both cases need an offset above 0, which the next
    // request no longer has, so a restart cannot repeat endlessly; it also uses up no retry.
    bool restart = x.abort == Abort::Restart ||
                   (curlCode == CURLE_HTTP_RETURNED_ERROR && http == 416 && x.offset > 0);
    if (restart) {
        // The server cannot continue this partial file: fetch it again from byte 0, at once.
        removeFile(x.partial);
        t.restartFromZero = true;
        t.state = State::Queued;
        queue_.push_front(&t);
        return;
    }
    switch (x.abort) {
        case Abort::TooMany:
            removeFile(x.partial);
            return failAttempt(t, static_cast<int>(http), "more bytes than the listed size", false);
        case Abort::WriteFailed:
            removeFile(x.partial);
            return failAttempt(t, static_cast<int>(http), "cannot write " + x.partial, false);
        case Abort::WrongStart:
            removeFile(x.partial);
            return failAttempt(t, static_cast<int>(http), "partial answer to a request for the whole file", false);
        default: break;
    }
    if (curlCode != CURLE_OK) {
        // Bytes that did arrive stay for a Range request; an empty partial file is only clutter.
        if (x.offset + x.written == 0) removeFile(x.partial);
        std::string why = x.err[0] ? x.err : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        // Reports the HTTP status if an answer came, otherwise libcurl's own code: 404 for a
        // missing file, but the curl code when the host was not found.
        return failAttempt(t, http >= 100 ? static_cast<int>(http) : curlCode, why, false);
    }
    uint64_t total = x.offset + x.written;
    if (total != t.size || x.crc != t.crc) {
        // The bytes cannot be told good from bad, so they are dropped; keeping them would make the
        // next attempt resume a wrong file.
        removeFile(x.partial);
        return failAttempt(t, static_cast<int>(http), total != t.size ? "size differs from the list" : "CRC32 differs from the list", false);
    }
    std::string target = targetPath(t);
    std::error_code ec;
    if (fileFaults().hit(FileOp::Rename)) ec = std::make_error_code(std::errc::io_error);
    else fs::rename(x.partial, target, ec);
    if (ec) {
        removeFile(x.partial);
        return failAttempt(t, 0, "cannot replace " + target, false);
    }
    // Removes older copies of the resource from the other resource folders. Slashes are evened out
    // first, because writePath_ ends in one and the folder names may not.
    for (const std::string& folder : owner_.resourceFolders()) {
        if (withSlash(folder) == writePath_) continue;
        std::string stale = withSlash(folder) + t.path;
        if (fs::is_regular_file(stale, ec)) removeFile(stale);
    }
    credit(t, t.size);
    // State and count are set before the owner is told, so taskState and the counts already show
    // the task as done during markCurrent.
    t.state = State::Done;
    ++finished_;
    owner_.markCurrent(t.path);
}

// Counts the attempt and either schedules a retry or gives up. With maxRetries 3, failures one to
// three lead to Waiting and the fourth to Failed; only that last one is logged as an error and
// recorded with the owner.
void Downloader::failAttempt(Task& t, int code, const std::string& reason, bool immediate) {
    ++t.attempts;
    std::string url = resourceUrl(base_, t.path);
    if (t.attempts <= options_.maxRetries) {
        t.state = State::Waiting;
        t.retryAt = wallMicros() + (immediate ? 0 : static_cast<int64_t>(options_.retryDelayMs) * 1000);
        ++waiting_;
        logResourceWarning("Downloader " + url + " attempt " + std::to_string(t.attempts) + " failed: " + reason);
        return;
    }
    t.state = State::Failed;
    ++failed_;
    logResourceError("Downloader " + url + " failed: " + reason + " (code " + std::to_string(code) + ")");
    owner_.recordError({t.path, url, code, reason});
}

// Settles the transfers libcurl reports as ended; true tells poll that slots may have come free.
bool Downloader::collectDone() {
    CURLM* m = static_cast<CURLM*>(multi_);
    bool any = false;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and result are copied first, because the message does not survive
        // curl_multi_remove_handle.
        CURL* e = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& x) { return x->easy == e; });
        if (it == active_.end()) continue;
        curl_multi_remove_handle(m, e);
        std::unique_ptr<Transfer> x = std::move(*it);
        active_.erase(it);
        finishAttempt(*x, result);
        // Only now may the handle go to the spares: it is out of the multi handle and
        // finishAttempt has read its status.
        releaseTransfer(x.get());
        any = true;
    }
    return any;
}

// Keeps the easy handle for takeEasy instead of destroying it. The caller must have removed it
// from the multi handle before.
void Downloader::releaseTransfer(Transfer* x) {
    if (x->fd >= 0) ::close(x->fd);
    x->fd = -1;
    if (x->easy) spareEasy_.push_back(x->easy);
    x->easy = nullptr;
}

// Ends transfers without body bytes for longer than stallTimeoutMs. poll calls it after
// collectDone, so a transfer that has ended is judged by its result and not as a stall.
void Downloader::checkStalls() {
    int64_t now = wallMicros();
    int64_t limit = static_cast<int64_t>(options_.stallTimeoutMs) * 1000;
    for (size_t i = 0; i < active_.size();) {
        if (now - active_[i]->lastByteWall <= limit) {
            ++i;
            continue;
        }
        std::unique_ptr<Transfer> x = std::move(active_[i]);
        // The next transfer moves into this index, so i is not advanced here.
        active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), x->easy);
        if (x->fd >= 0) {
            ::close(x->fd);
            x->fd = -1;
        }
        // The bytes that did arrive stay in the partial file for a Range request.
        if (x->offset + x->written == 0) removeFile(x->partial);
        failAttempt(*x->task, CURLE_OPERATION_TIMEDOUT, "no data for " + std::to_string(options_.stallTimeoutMs) + " ms", false);
        releaseTransfer(x.get());
    }
}

void Downloader::poll() {
    if (order_.empty()) return;
    // order_ is walked only while something waits, which spares idle frames a pass over a long
    // list.
    if (waiting_ > 0) {
        int64_t now = wallMicros();
        for (Task* t : order_) {
            if (t->state == State::Waiting && t->retryAt <= now) {
                t->state = State::Queued;
                --waiting_;
                queue_.push_back(t);
            }
        }
    }
    startTransfers();
    // The speed counts from before the first bytes, so a download that ends within one frame still
    // has a measured speed.
    if (speed_.empty() && !active_.empty()) speed_.push_back({wallMicros(), receivedBytes_});
    if (!active_.empty()) {
        CURLM* m = static_cast<CURLM*>(multi_);
        // The budget is tested after a round of work, so even a budget of 0 lets each poll do one
        // perform.
        int64_t deadline = wallMicros() + static_cast<int64_t>(options_.frameBudgetMs) * 1000;
        // Drive until libcurl has nothing more to read: one perform a frame would cap a transfer
        // at one receive buffer per frame.
        for (;;) {
            int running = 0;
            curl_multi_perform(m, &running);
            bool changed = collectDone();
            checkStalls();
            // Fills freed slots within the same frame, and the loop then goes straight to another
            // perform to get the new transfers moving.
            if (changed) startTransfers();
            if (active_.empty() || wallMicros() >= deadline) break;
            if (!changed) {
                int ready = 0;
                // Looks at the sockets without waiting; when none is ready, the rest of the frame
                // is left to the engine.
                curl_multi_wait(m, nullptr, 0, 0, &ready);
                if (ready == 0) break;
            }
        }
    }
    int64_t now = wallMicros();
    // Idle polls add samples too, so the speed drops to 0 about a second after the last byte. At
    // least two samples are kept, even when polls are more than a second apart.
    speed_.push_back({now, receivedBytes_});
    while (speed_.size() > 2 && now - speed_.front().wall > 1'000'000) speed_.pop_front();
}

// Blocks the caller and drives the whole queue, not just this path, so a task far back may use up
// the time; prioritize can move it forward first. With waitMs 0 nothing is driven.
bool Downloader::waitFor(const std::string& path, int waitMs) {
    auto it = tasks_.find(path);
    if (it == tasks_.end() || !enabled_) return false;
    Task& t = *it->second;
    int64_t deadline = wallMicros() + static_cast<int64_t>(waitMs) * 1000;
    while (t.state != State::Done && t.state != State::Failed && wallMicros() < deadline) {
        poll();
        if (t.state == State::Done || t.state == State::Failed) break;
        // curl_multi_poll sleeps up to 10 ms even without sockets, so waiting for a retry does not
        // spin the processor.
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, 10, nullptr);
    }
    return t.state == State::Done;
}

// Tells the engine how long it may sleep and which sockets should wake it. The timeout is only
// ever lowered, so shorter limits already in it hold.
void Downloader::waitSource(std::vector<pollfd>& fds, int& timeoutMs) {
    if (waiting_ > 0) {
        int64_t now = wallMicros();
        // Rounded up so that the frame does not come just before the retry is due: 1500
        // microseconds left give 2 ms.
        for (const Task* t : order_)
            if (t->state == State::Waiting)
                timeoutMs = std::min<int64_t>(timeoutMs, std::max<int64_t>(0, (t->retryAt - now) / 1000 + 1));
    }
    // A task could start right now, so the next frame must not wait.
    if (enabled_ && !queue_.empty() && static_cast<int>(active_.size()) < options_.maxParallel) timeoutMs = 0;
    if (active_.empty()) return;
    CURLM* m = static_cast<CURLM*>(multi_);
    fd_set r, w, x;
    FD_ZERO(&r);
    FD_ZERO(&w);
    FD_ZERO(&x);
    int maxfd = -1;
    curl_multi_fdset(m, &r, &w, &x, &maxfd);
    // FD_SETSIZE bounds the loop because reading a bit beyond it would leave the fd_set.
    for (int fd = 0; fd <= maxfd && fd < FD_SETSIZE; ++fd) {
        short ev = 0;
        if (FD_ISSET(fd, &r)) ev |= POLLIN;
        if (FD_ISSET(fd, &w)) ev |= POLLOUT;
        if (FD_ISSET(fd, &x)) ev |= POLLPRI;
        if (ev) fds.push_back({fd, ev, 0});
    }
    long t = -1;
    curl_multi_timeout(m, &t);
    // With no socket to watch, as during a name lookup, nothing would wake the engine, so it looks
    // again within 5 ms: -1 and 200 become 5, while 2 stays 2.
    if (maxfd < 0) t = t < 0 ? 5 : std::min(t, 5L);
    if (t >= 0) timeoutMs = std::min<long>(timeoutMs, t);
    // The stall check needs a frame now and then even when nothing arrives.
    timeoutMs = std::min(timeoutMs, std::max(1, options_.stallTimeoutMs / 4));
}

}  // namespace rpg::engine

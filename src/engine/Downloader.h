#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct pollfd;

namespace rpg::engine {

class AsyncFileSystem;

// A resource downloader on the libcurl multi interface, driven from the engine's frame loop (a
// poller and a wait source; no threads). It takes tasks by resource path, fetches each from the
// base address into its write folder and keeps counts, bytes and speed.
//
// A file is written to a partial file beside its target, named for the listed CRC32 and size, and
// the CRC32 is chained while the bytes arrive. It replaces the target only when its size and CRC32
// match the registry. An interrupted transfer keeps its partial file and the next attempt asks for
// the rest with a Range request; a 200, a 206 with another start or a 416 is answered by starting
// from 0. A transfer that sends more than the listed size, stalls, fails or delivers a wrong file
// is retried a bounded number of times and then fails for good: it is never counted as finished.
class Downloader {
public:
    struct Options {
        int maxParallel = 8;                 // transfers at once
        long receiveBufferBytes = 256 << 10;  // libcurl's receive buffer (its own default is 16 kB)
        int connectTimeoutMs = 10000;
        int stallTimeoutMs = 20000;           // no byte for this long ends the attempt
        int maxRetries = 3;                   // attempts after the first
        int retryDelayMs = 500;               // wait before each retry
        int frameBudgetMs = 8;                // longest drive of the transfers in one frame
    };

    enum class State { None, Queued, Active, Waiting, Done, Failed };

    Downloader(AsyncFileSystem& owner, const Options& options);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // The base address: only http and https addresses are used.
    void setUrl(const std::string& base);
    const std::string& getUrl() const { return base_; }
    void setWritePath(const std::string& folder);
    const std::string& getWritePath() const { return writePath_; }
    // While disabled no transfer starts; running ones go on.
    void setEnable(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Options& options() { return options_; }

    // Adds a task for a registered resource whose local copy is out of date; answers whether one
    // was added. A failed task is armed again (with fresh attempts) and answers true; a path that
    // is not registered, is current, is unsafe or has a task already answers false.
    bool addTask(const std::string& path);
    // Arms every failed task again; answers how many.
    int retryFailedTasks();
    // Moves a queued task to the front of the queue.
    void prioritize(const std::string& path);

    int getTaskCount() const { return static_cast<int>(order_.size()); }
    int getFinishedTaskCount() const { return finished_; }
    int getFailedTaskCount() const { return failed_; }
    // Bytes received towards the tasks (never more than a task's size, never going back), and the
    // listed size of all tasks.
    uint64_t getFinishedSize() const { return creditedBytes_; }
    uint64_t getTotalSize() const { return totalBytes_; }
    // Bytes per second over the last second or so.
    double getSpeed() const;
    // No task is queued, running or waiting for a retry.
    bool isIdle() const { return queue_.empty() && active_.empty() && waiting_ == 0; }
    State taskState(const std::string& path) const;
    std::vector<std::string> failedTasks() const;

    // The address of a resource: each path segment percent-encoded (everything but letters, digits
    // and "-._~"), joined to the base with exactly one "/".
    static std::string resourceUrl(const std::string& base, const std::string& path);

    // Drives the transfers until `path` is done or failed, or `waitMs` passed; true when done.
    bool waitFor(const std::string& path, int waitMs);

    // One drive of the transfers (the frame poller).
    void poll();

private:
    struct Task;
    struct Transfer;
    static size_t onHeader(char* data, size_t, size_t n, void* user) noexcept;
    static size_t onBody(char* data, size_t, size_t n, void* user) noexcept;

    void startTransfers();
    bool startTransfer(Task& t);
    bool collectDone();
    void checkStalls();
    void finishAttempt(Transfer& x, int curlCode);
    void failAttempt(Task& t, int code, const std::string& reason, bool immediate);
    void credit(Task& t, uint64_t received);
    void waitSource(std::vector<pollfd>& fds, int& timeoutMs);
    void releaseTransfer(Transfer* x);
    void dropStalePartials(const std::string& folder);
    std::string partialPath(const Task& t) const;
    std::string targetPath(const Task& t) const;

    AsyncFileSystem& owner_;
    Options options_;
    std::string base_, writePath_;
    bool enabled_ = false;
    void* multi_ = nullptr;
    std::vector<void*> spareEasy_;
    // Folders made and scanned for stale partial files, and the partial files known to exist.
    std::unordered_set<std::string> scanned_, partials_;
    std::unordered_map<std::string, std::unique_ptr<Task>> tasks_;
    std::vector<Task*> order_;
    std::deque<Task*> queue_;
    std::vector<std::unique_ptr<Transfer>> active_;
    int waiting_ = 0;
    int finished_ = 0, failed_ = 0;
    uint64_t creditedBytes_ = 0, totalBytes_ = 0;
    struct SpeedSample {
        int64_t wall;
        uint64_t bytes;
    };
    std::deque<SpeedSample> speed_;
    uint64_t receivedBytes_ = 0;
    int pollerId_ = 0, waitId_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace rpg::engine

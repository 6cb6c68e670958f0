#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace rpg::tools {

// Binds `server` to 127.0.0.1 at `port` (any free port when 0) with a listen backlog that holds a
// burst of connections (the system's largest); answers the port, or -1 when it cannot be bound.
// The update server and the tests' loopback servers bind through it.
int bindLoopback(httplib::Server& server, int port = 0);

// Takes one use of a fault of the local servers for `what`: the fault's `pattern` names it (the same
// text, or a prefix when it ends in "*"), and it still has uses `left` when it is limited to its
// first `count` (0: every one).
bool takeFaultUse(const std::string& pattern, int count, int& left, const std::string& what);

// Writes the port through a temporary file and a rename, so that a script waiting for the file
// never reads half a number.
void writePortFile(const std::string& path, int port);

// The local update server: a version answer and resource trees over HTTP on 127.0.0.1, for the
// tests, the benchmarks and the demo run. It runs on threads of its own (it is not client code).
//
//   GET /version            the version answer (JSON fields set one by one, or a raw body)
//   GET /res/<path>         the main resource tree; /res/pkginfo.pkg is its package index
//   GET /review/<path>      the second tree, for a client in review mode
//
// A tree is built from a folder: every file is a resource (path, CRC32, size, weight); a folder
// whose name ends in ".zip" is packed into a real zip package served at that path, and its files
// are listed in the package file list. The package index `pkginfo.pkg` is a zip holding
// `reslist.csv` and `pkgfilelist.csv`. Range requests are honoured. Every answer can be changed
// while the server runs, and faults can be set on any path.
class UpdateServer {
public:
    struct Entry {
        std::string path;
        uint32_t crc32 = 0;
        uint64_t size = 0;
        int weight = 10;
        std::shared_ptr<const std::string> bytes;
    };
    struct PackedFile {
        std::string package;
        std::string file;
    };
    struct Tree {
        std::vector<Entry> entries;  // by path
        std::vector<PackedFile> packed;
        std::shared_ptr<const std::string> index;  // pkginfo.pkg
        const Entry* find(const std::string& path) const;
    };

    enum class FaultKind {
        Cut,               // send part of the body, then close
        Close,             // close the connection without any answer
        WrongBody,         // a body of the right length with other bytes
        TooManyBytes,      // the body followed by more bytes
        IgnoreRange,       // the whole file with 200 in answer to a Range request
        WrongRange,        // a 206 whose range starts at another byte than asked
        Stall,             // send part of the body, then nothing for `stallMs`, then close
        Status,            // answer with `status`
        IndexNotZip,       // the package index is not a zip
        IndexWithoutList,  // the package index lacks `missingList`
    };
    struct Fault {
        std::string path;  // the request path ("/res/a.png"); a trailing "*" matches a prefix
        FaultKind kind = FaultKind::Status;
        int count = 0;     // the first `count` matching requests; 0: every one
        int status = 500;
        int stallMs = 5000;
        double cutFraction = 0.5;
        std::string missingList = "reslist.csv";
    };
    struct Request {
        std::string path;
        std::string range;
        int status = 0;
        std::string fault;
    };

    struct Options {
        std::string resourceDir;  // the main tree
        std::string reviewDir;    // the second tree (optional)
        int port = 0;             // 0: an ephemeral port
        // Resources whose path starts with one of these get weight 5 (fetched on demand in micro
        // update); every other resource gets 10.
        std::vector<std::string> patchPrefixes;
    };

    explicit UpdateServer(Options options);
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    // Builds the trees and starts listening; false (with `error()`) when a tree cannot be read
    // or the port cannot be bound.
    bool start();
    void stop();
    std::string error() const;
    int port() const { return port_; }
    std::string baseUrl() const;
    std::string versionUrl() const { return baseUrl() + "/version"; }
    std::string resourceUrl() const { return baseUrl() + "/res/"; }
    std::string reviewUrl() const { return baseUrl() + "/review/"; }

    // The version answer. By default: clientVer 1.0.0, clientUpdateUrl <base>/app, resourceVer
    // 1.0.1, resourceUpdateUrl <base>/res/, resReviewUpdateUrl empty.
    void setVersionField(const std::string& name, const std::string& value);
    void removeVersionField(const std::string& name);
    // A raw body served instead of the fields; the empty text goes back to the fields.
    void setVersionBody(const std::string& body);
    std::string versionBody() const;

    // Rebuilds a tree from a folder (between phases of a test).
    bool loadTree(const std::string& folder);
    bool loadReviewTree(const std::string& folder);
    void setWeight(const std::string& path, int weight);
    std::shared_ptr<const Tree> tree() const;
    std::shared_ptr<const Tree> reviewTree() const;

    void addFault(const Fault& fault);
    void clearFaults();

    // Holds the transfers of listed files once `bytes` more of their bytes have gone out: every
    // answer then waits with its connection open until the hold is lifted, so that a test can stop
    // a client at a chosen byte of its download however fast or slow the machine is. A new hold or
    // `releaseHold()` ends the answers begun before it, so that those still waiting on the previous
    // hold (their client is gone) take nothing of the new one.
    void holdResourcesAfter(uint64_t bytes);
    void releaseHold();
    // The bytes of the hold have all gone out.
    bool holding() const;

    // The bytes of listed files an answer may still send, shared by the answers in flight.
    class ByteGate {
    public:
        void hold(uint64_t bytes);
        void release();
        bool exhausted() const;
        uint64_t generation() const;
        // Up to `wanted` bytes an answer of `generation` may send now, waiting while the hold is
        // used up; 0 when that answer has to end (a newer hold or release, or the server stops).
        size_t take(size_t wanted, uint64_t generation, const std::atomic<bool>& stopping);

    private:
        mutable std::mutex mutex_;
        std::condition_variable changed_;
        std::optional<uint64_t> left_;  // none: no hold
        uint64_t generation_ = 0;
    };

    std::vector<Request> requests() const;
    // Requests whose path starts with `prefix`.
    size_t requestCount(const std::string& prefix) const;
    void clearRequests();

    // A Range header as the server reads it: one range of decimal digits, "bytes=FIRST-" (to the
    // end) or "bytes=FIRST-LAST". Any other form (several ranges, a suffix "bytes=-N", another unit,
    // a sign or a blank, a number past 64 bits) is not read, and the whole file is served. A range
    // whose last byte comes before its first is invalid and answered with 416, whatever the file.
    struct ByteRange {
        enum class Form { Whole, Span, Invalid };
        Form form = Form::Whole;
        uint64_t first = 0;
        std::optional<uint64_t> last;  // none: to the end of the file
    };
    static ByteRange parseRange(std::string_view header);

    // The text of the two lists, as the package index holds them.
    static std::string resListText(const Tree& tree);
    static std::string pkgFileListText(const Tree& tree);
    // The package index of a tree: a zip of the two lists, as the launcher mounts it.
    static std::string packageIndex(const Tree& tree);
    // Builds a tree from a folder; false when the folder cannot be read.
    static bool buildTree(const std::string& folder, const std::vector<std::string>& patchPrefixes,
                          const std::map<std::string, int>& weights, Tree& out, std::string& error);

private:
    bool load(const std::string& folder, bool review);
    bool takeFault(const std::string& path, Fault& out);
    void log(Request r);

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string error_;
    std::atomic<bool> stopping_{false};
    std::shared_ptr<ByteGate> gate_ = std::make_shared<ByteGate>();

    mutable std::mutex mutex_;
    std::shared_ptr<const Tree> tree_, review_;
    std::string treeDir_, reviewDir_;
    std::map<std::string, int> weights_;
    std::vector<std::pair<std::string, std::string>> fields_;
    std::string rawVersion_;
    std::vector<std::pair<Fault, int>> faults_;  // with the requests each has still to take
    std::vector<Request> requests_;
};

}  // namespace rpg::tools

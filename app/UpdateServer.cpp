#include "UpdateServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/ResourceFile.h"

namespace rpg::tools {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexName = "pkginfo.pkg";
// A fixed time for every zip entry, so the same folder always gives the same bytes and CRC32.
constexpr time_t kZipTime = 1577836800;

bool readFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

std::string makeZip(const std::vector<std::pair<std::string, std::string>>& files) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* za = src ? zip_open_from_source(src, ZIP_TRUNCATE, &err) : nullptr;
    zip_error_fini(&err);
    if (!za) {
        if (src) zip_source_free(src);
        return "";
    }
    for (const auto& [name, data] : files) {
        zip_source_t* fsrc = zip_source_buffer(za, data.data(), data.size(), 0);
        zip_int64_t idx = zip_file_add(za, name.c_str(), fsrc, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            zip_source_free(fsrc);
            continue;
        }
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), kZipTime, 0);
    }
    zip_source_keep(src);
    std::string out;
    if (zip_close(za) == 0 && zip_source_open(src) == 0) {
        zip_source_seek(src, 0, SEEK_END);
        zip_int64_t len = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        if (len > 0) {
            out.resize(static_cast<size_t>(len));
            zip_source_read(src, out.data(), static_cast<zip_uint64_t>(len));
        }
        zip_source_close(src);
    } else {
        zip_discard(za);
    }
    zip_source_free(src);
    return out;
}

// A cell of the lists, quoted when it holds a separator or a quote.
std::string csvCell(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

bool hasPrefix(const std::string& s, const std::vector<std::string>& prefixes) {
    for (const auto& p : prefixes)
        if (s.rfind(p, 0) == 0) return true;
    return false;
}

// The accepted socket that carries a request, found by its two ports; cpp-httplib gives handlers
// no handle on the connection, and "close without an answer" needs one.
int findSocket(int localPort, int remotePort) {
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_in a{}, b{};
        socklen_t la = sizeof a, lb = sizeof b;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la) != 0 || a.sin_family != AF_INET) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&b), &lb) != 0) continue;
        if (ntohs(a.sin_port) == localPort && ntohs(b.sin_port) == remotePort) return fd;
    }
    return -1;
}

const char* faultName(UpdateServer::FaultKind k) {
    using K = UpdateServer::FaultKind;
    switch (k) {
        case K::Cut: return "cut";
        case K::Close: return "close";
        case K::WrongBody: return "wrong-body";
        case K::TooManyBytes: return "too-many-bytes";
        case K::IgnoreRange: return "ignore-range";
        case K::WrongRange: return "wrong-range";
        case K::Stall: return "stall";
        case K::Status: return "status";
        case K::IndexNotZip: return "index-not-zip";
        case K::IndexWithoutList: return "index-without-list";
    }
    return "";
}

// A whole decimal number of digits only (no sign, no blank) that fits 64 bits.
std::optional<uint64_t> decimal(std::string_view digits) {
    uint64_t value = 0;
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

using Fault = UpdateServer::Fault;
using FaultKind = UpdateServer::FaultKind;

bool is(const Fault* fault, FaultKind kind) { return fault && fault->kind == kind; }

int notFound(httplib::Response& res) {
    res.status = 404;
    res.set_content("not found\n", "text/plain");
    return 404;
}

// The package index, or the broken one a fault asks for.
std::shared_ptr<const std::string> indexBody(const UpdateServer::Tree& tree, const Fault* fault) {
    if (is(fault, FaultKind::IndexNotZip)) return std::make_shared<const std::string>("this is not a package\n");
    if (is(fault, FaultKind::IndexWithoutList)) {
        std::vector<std::pair<std::string, std::string>> lists;
        if (fault->missingList != "reslist.csv") lists.emplace_back("reslist.csv", UpdateServer::resListText(tree));
        if (fault->missingList != "pkgfilelist.csv")
            lists.emplace_back("pkgfilelist.csv", UpdateServer::pkgFileListText(tree));
        return std::make_shared<const std::string>(makeZip(lists));
    }
    return tree.index;
}

// What a path serves: the version answer, or a file or the package index of one of the trees;
// null when it serves nothing. `listed` says whether it is a listed file.
std::shared_ptr<const std::string> bodyFor(const UpdateServer& server, const std::string& path, const Fault* fault,
                                           std::string& type, bool& listed) {
    listed = false;
    if (path == "/version") {
        type = "application/json";
        return std::make_shared<const std::string>(server.versionBody());
    }
    bool review = path.rfind("/review/", 0) == 0;
    std::shared_ptr<const UpdateServer::Tree> tree = review ? server.reviewTree() : server.tree();
    if (!tree) return nullptr;
    std::string rel = path.substr(review ? 8 : 5);
    if (rel == kIndexName) return indexBody(*tree, fault);
    const UpdateServer::Entry* e = tree->find(rel);
    listed = e != nullptr;
    return e ? e->bytes : nullptr;
}

// The bytes of a body that go out, with the status that says which.
struct Slice {
    int status = 200;
    uint64_t start = 0;
    uint64_t length = 0;
};

// The whole body, or the range asked for with its Content-Range; false for a range that starts
// past the end or ends before it starts, which is answered with 416 here.
bool sliceFor(const std::string& range, uint64_t size, const Fault* fault, httplib::Response& res, Slice& out) {
    out = Slice{200, 0, size};
    if (range.empty() || is(fault, FaultKind::IgnoreRange)) return true;
    const UpdateServer::ByteRange asked = UpdateServer::parseRange(range);
    if (asked.form == UpdateServer::ByteRange::Form::Whole) return true;
    if (asked.form == UpdateServer::ByteRange::Form::Invalid || asked.first >= size) {
        res.status = 416;
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        return false;
    }
    uint64_t rs = asked.first;
    const uint64_t last = !asked.last || *asked.last >= size ? size - 1 : *asked.last;
    if (is(fault, FaultKind::WrongRange)) rs = rs / 2;
    out = Slice{206, rs, last - rs + 1};
    res.set_header("Content-Range",
                   "bytes " + std::to_string(rs) + "-" + std::to_string(last) + "/" + std::to_string(size));
    return true;
}

// The faults that change the bytes: the same length of other bytes, or the slice followed by more.
void damageBody(std::shared_ptr<const std::string>& body, Slice& slice, const Fault* fault) {
    if (is(fault, FaultKind::WrongBody)) {
        auto wrong = std::make_shared<std::string>(*body);
        for (char& c : *wrong) c = static_cast<char>(c ^ 0x5A);
        body = std::move(wrong);
    } else if (is(fault, FaultKind::TooManyBytes)) {
        auto more = std::make_shared<std::string>(body->substr(slice.start, slice.length));
        more->append(std::max<uint64_t>(1024, slice.length / 2), 'x');
        body = std::move(more);
        slice.start = 0;
        slice.length = body->size();
    }
}

// Sends the slice of the body with its full length announced; a cut or a stall sends only part of
// it and then ends the connection, a stall after waiting (or until the server stops). A `gate`
// given meters the bytes out.
void sendSlice(httplib::Response& res, std::shared_ptr<const std::string> body, const Slice& slice,
               const std::string& type, const Fault* fault, const std::atomic<bool>& stopping,
               std::shared_ptr<UpdateServer::ByteGate> gate) {
    uint64_t sendUntil = slice.length;
    bool cut = is(fault, FaultKind::Cut) || is(fault, FaultKind::Stall);
    if (cut) sendUntil = static_cast<uint64_t>(static_cast<double>(slice.length) * fault->cutFraction);
    int stallMs = is(fault, FaultKind::Stall) ? fault->stallMs : 0;
    res.status = slice.status;
    if (slice.length == 0 && !cut) {
        // The provider form sends an empty body without a length, so a client would wait for a close.
        res.set_content(std::string(), type);
        return;
    }
    uint64_t start = slice.start;
    const uint64_t generation = gate ? gate->generation() : 0;
    res.set_content_provider(
        static_cast<size_t>(slice.length), type,
        [&stopping, body, start, sendUntil, cut, stallMs, gate, generation](size_t offset, size_t len,
                                                                            httplib::DataSink& sink) {
            if (offset >= sendUntil) {
                if (!cut) return true;
                auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(stallMs);
                while (!stopping && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
            }
            size_t n = std::min<size_t>({len, static_cast<size_t>(sendUntil - offset), 256u << 10});
            if (gate && (n = gate->take(n, generation, stopping)) == 0) return false;
            return sink.write(body->data() + start + offset, n);
        });
}

// The answer to one request on the trees or the version, faults applied; the status to log, 0 when
// the connection was closed without an answer.
int answer(const UpdateServer& server, int port, const std::atomic<bool>& stopping,
           const std::shared_ptr<UpdateServer::ByteGate>& gate, const httplib::Request& req, const std::string& range,
           const Fault* fault, httplib::Response& res) {
    if (is(fault, FaultKind::Close)) {
        int fd = findSocket(port, req.remote_port);
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
        return 0;
    }
    if (is(fault, FaultKind::Status)) {
        res.status = fault->status;
        res.set_content("fault\n", "text/plain");
        return fault->status;
    }
    std::string type = "application/octet-stream";
    bool listed = false;
    std::shared_ptr<const std::string> body = bodyFor(server, req.path, fault, type, listed);
    if (!body) return notFound(res);
    Slice slice;
    if (!sliceFor(range, body->size(), fault, res, slice)) return 416;
    damageBody(body, slice, fault);
    sendSlice(res, std::move(body), slice, type, fault, stopping, listed ? gate : nullptr);
    return slice.status;
}

}  // namespace

UpdateServer::ByteRange UpdateServer::parseRange(std::string_view header) {
    constexpr std::string_view unit = "bytes=";
    if (header.substr(0, unit.size()) != unit) return {};
    const std::string_view spec = header.substr(unit.size());
    const size_t dash = spec.find('-');
    if (dash == std::string_view::npos) return {};
    const std::optional<uint64_t> first = decimal(spec.substr(0, dash));
    if (!first) return {};
    const std::string_view tail = spec.substr(dash + 1);
    if (tail.empty()) return {ByteRange::Form::Span, *first, std::nullopt};
    const std::optional<uint64_t> last = decimal(tail);
    if (!last) return {};
    // A last byte before the first would make the slice's length wrap: HTTP calls such a range
    // invalid, and it is refused rather than served whole.
    if (*last < *first) return {ByteRange::Form::Invalid, *first, last};
    return {ByteRange::Form::Span, *first, last};
}

const UpdateServer::Entry* UpdateServer::Tree::find(const std::string& path) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), path,
                               [](const Entry& e, const std::string& p) { return e.path < p; });
    return it != entries.end() && it->path == path ? &*it : nullptr;
}

std::string UpdateServer::resListText(const Tree& tree) {
    std::string s = "path,crc32,size,weight\nstring,uint32,uint64,int\n";
    for (const auto& e : tree.entries)
        s += csvCell(e.path) + "," + std::to_string(e.crc32) + "," + std::to_string(e.size) + "," +
             std::to_string(e.weight) + "\n";
    return s;
}

std::string UpdateServer::pkgFileListText(const Tree& tree) {
    std::string s = "package,file\nstring,string\n";
    for (const auto& p : tree.packed) s += csvCell(p.package) + "," + csvCell(p.file) + "\n";
    return s;
}

std::string UpdateServer::packageIndex(const Tree& tree) {
    return makeZip({{"reslist.csv", resListText(tree)}, {"pkgfilelist.csv", pkgFileListText(tree)}});
}

bool UpdateServer::buildTree(const std::string& folder, const std::vector<std::string>& patchPrefixes,
                             const std::map<std::string, int>& weights, Tree& out, std::string& error) {
    std::error_code ec;
    fs::path root(folder);
    if (!fs::is_directory(root, ec)) {
        error = "not a folder: " + folder;
        return false;
    }
    out = Tree{};
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec) && it->path().extension() == ".zip") {
            files.push_back(it->path());
            it.disable_recursion_pending();
        } else if (it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        error = "cannot read " + folder + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        Entry e;
        e.path = fs::relative(f, root, ec).generic_string();
        auto bytes = std::make_shared<std::string>();
        if (fs::is_directory(f, ec)) {
            std::vector<std::pair<std::string, std::string>> members;
            std::vector<fs::path> inner;
            for (auto it = fs::recursive_directory_iterator(f, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec))
                if (it->is_regular_file(ec)) inner.push_back(it->path());
            std::sort(inner.begin(), inner.end());
            for (const auto& m : inner) {
                std::string data;
                if (!readFile(m, data)) {
                    error = "cannot read " + m.string();
                    return false;
                }
                std::string name = fs::relative(m, f, ec).generic_string();
                members.emplace_back(name, std::move(data));
                out.packed.push_back({e.path, name});
            }
            *bytes = makeZip(members);
        } else if (!readFile(f, *bytes)) {
            error = "cannot read " + f.string();
            return false;
        }
        e.size = bytes->size();
        e.crc32 = engine::crc32Update(0, bytes->data(), bytes->size());
        if (auto w = weights.find(e.path); w != weights.end()) e.weight = w->second;
        else e.weight = hasPrefix(e.path, patchPrefixes) ? 5 : 10;
        e.bytes = std::move(bytes);
        out.entries.push_back(std::move(e));
    }
    out.index = std::make_shared<const std::string>(packageIndex(out));
    return true;
}

UpdateServer::UpdateServer(Options options) : options_(std::move(options)) {
    fields_ = {{"clientVer", "1.0.0"},
               {"clientUpdateUrl", "@base/app"},
               {"resourceVer", "1.0.1"},
               {"resourceUpdateUrl", "@base/res/"},
               {"resReviewUpdateUrl", ""}};
}

UpdateServer::~UpdateServer() { stop(); }

std::string UpdateServer::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::string UpdateServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

bool UpdateServer::loadTree(const std::string& folder) { return load(folder, false); }

bool UpdateServer::loadReviewTree(const std::string& folder) { return load(folder, true); }

bool UpdateServer::load(const std::string& folder, bool review) {
    auto t = std::make_shared<Tree>();
    std::map<std::string, int> weights;
    {
        std::lock_guard lock(mutex_);
        weights = weights_;
    }
    std::string error;
    if (!buildTree(folder, options_.patchPrefixes, weights, *t, error)) {
        std::lock_guard lock(mutex_);
        error_ = error;
        return false;
    }
    std::lock_guard lock(mutex_);
    (review ? reviewDir_ : treeDir_) = folder;
    (review ? review_ : tree_) = std::move(t);
    return true;
}

void UpdateServer::setWeight(const std::string& path, int weight) {
    std::string main, review;
    {
        std::lock_guard lock(mutex_);
        weights_[path] = weight;
        main = treeDir_;
        review = reviewDir_;
    }
    if (!main.empty()) loadTree(main);
    if (!review.empty()) loadReviewTree(review);
}

std::shared_ptr<const UpdateServer::Tree> UpdateServer::tree() const {
    std::lock_guard lock(mutex_);
    return tree_;
}

std::shared_ptr<const UpdateServer::Tree> UpdateServer::reviewTree() const {
    std::lock_guard lock(mutex_);
    return review_;
}

void UpdateServer::setVersionField(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    for (auto& f : fields_) {
        if (f.first == name) {
            f.second = value;
            return;
        }
    }
    fields_.emplace_back(name, value);
}

void UpdateServer::removeVersionField(const std::string& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(fields_, [&](const auto& f) { return f.first == name; });
}

void UpdateServer::setVersionBody(const std::string& body) {
    std::lock_guard lock(mutex_);
    rawVersion_ = body;
}

std::string UpdateServer::versionBody() const {
    std::lock_guard lock(mutex_);
    if (!rawVersion_.empty()) return rawVersion_;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields_) {
        std::string v = value;
        if (v.rfind("@base", 0) == 0) v = baseUrl() + v.substr(5);
        j[name] = v;
    }
    return j.dump();
}

void UpdateServer::addFault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.emplace_back(fault, fault.count);
}

void UpdateServer::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void UpdateServer::holdResourcesAfter(uint64_t bytes) { gate_->hold(bytes); }
void UpdateServer::releaseHold() { gate_->release(); }
bool UpdateServer::holding() const { return gate_->exhausted(); }

void UpdateServer::ByteGate::hold(uint64_t bytes) {
    {
        std::lock_guard lock(mutex_);
        left_ = bytes;
        ++generation_;
    }
    changed_.notify_all();
}

void UpdateServer::ByteGate::release() {
    {
        std::lock_guard lock(mutex_);
        left_.reset();
        ++generation_;
    }
    changed_.notify_all();
}

bool UpdateServer::ByteGate::exhausted() const {
    std::lock_guard lock(mutex_);
    return left_ && *left_ == 0;
}

uint64_t UpdateServer::ByteGate::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

size_t UpdateServer::ByteGate::take(size_t wanted, uint64_t generation, const std::atomic<bool>& stopping) {
    std::unique_lock lock(mutex_);
    // The stop flag is set without this lock, so the wait looks at it now and then.
    while (!stopping && generation == generation_ && left_ && *left_ == 0)
        changed_.wait_for(lock, std::chrono::milliseconds(20));
    if (stopping || generation != generation_) return 0;
    if (!left_) return wanted;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(wanted, *left_));
    *left_ -= n;
    return n;
}

bool UpdateServer::takeFault(const std::string& path, Fault& out) {
    std::lock_guard lock(mutex_);
    for (auto& [f, left] : faults_) {
        if (!takeFaultUse(f.path, f.count, left, path)) continue;
        out = f;
        return true;
    }
    return false;
}

std::vector<UpdateServer::Request> UpdateServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t UpdateServer::requestCount(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                             [&](const Request& r) { return r.path.rfind(prefix, 0) == 0; }));
}

void UpdateServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void UpdateServer::log(Request r) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(r));
}

bool takeFaultUse(const std::string& pattern, int count, int& left, const std::string& what) {
    bool prefix = !pattern.empty() && pattern.back() == '*';
    if (prefix ? what.rfind(pattern.substr(0, pattern.size() - 1), 0) != 0 : what != pattern) return false;
    if (count > 0) {
        if (left <= 0) return false;
        --left;
    }
    return true;
}

void writePortFile(const std::string& path, int port) {
    std::ofstream out(path + ".tmp");
    out << port << "\n";
    out.close();
    std::rename((path + ".tmp").c_str(), path.c_str());
}

int bindLoopback(httplib::Server& server, int port) {
    // cpp-httplib listens with a backlog of 5, fixed when the library was built (its backlog macro
    // reaches only its own compilation): 16 transfers connecting at once overflow it, and a dropped
    // connection is tried again only after a second. Linux takes a new backlog for a socket that
    // listens already, so the socket is caught as it is made and listened on once more after the
    // bind.
    // The library's own options share the port (SO_REUSEPORT): a server started on a port that
    // another one listens on would bind without an error and take a share of its connections. Only
    // SO_REUSEADDR is set, so such a bind fails and a port left in TIME_WAIT can be taken again.
    const auto ownPort = [](socket_t s) {
        int yes = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    };
    int sock = -1;
    server.set_socket_options([&sock, ownPort](socket_t s) {
        ownPort(s);
        sock = s;
    });
    int bound = port > 0 ? (server.bind_to_port("127.0.0.1", port) ? port : -1) : server.bind_to_any_port("127.0.0.1");
    server.set_socket_options(ownPort);
    if (bound > 0 && sock >= 0) ::listen(sock, SOMAXCONN);
    return bound;
}

bool UpdateServer::start() {
    if (server_) return true;
    if (!options_.resourceDir.empty() && !loadTree(options_.resourceDir)) return false;
    if (!options_.reviewDir.empty() && !loadReviewTree(options_.reviewDir)) return false;
    server_ = std::make_unique<httplib::Server>();
    auto& s = *server_;
    // Stalled answers hold a worker each, and the downloaders keep connections open.
    s.new_task_queue = [] { return new httplib::ThreadPool(48); };
    s.set_keep_alive_max_count(10000);
    // An idle kept-alive connection holds a worker until this passes, and stop() waits for it.
    s.set_keep_alive_timeout(1);
    // Headers and body go out in separate writes; without this each small answer waits for the
    // client's delayed acknowledgement.
    s.set_tcp_nodelay(true);

    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        // cpp-httplib would cut the body to the Range itself whatever the status; this server
        // answers ranges on its own so that it can also ignore them or answer them wrongly.
        const_cast<httplib::Request&>(req).ranges.clear();
        Request entry{req.path, req.get_header_value("Range"), 0, ""};
        Fault taken;
        const Fault* fault = takeFault(req.path, taken) ? &taken : nullptr;
        if (fault) entry.fault = faultName(fault->kind);
        entry.status = answer(*this, port_, stopping_, gate_, req, entry.range, fault, res);
        log(std::move(entry));
    };
    s.Get("/version", handler);
    s.Get(R"(/res/.*)", handler);
    s.Get(R"(/review/.*)", handler);
    s.Get(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        log({req.path, req.get_header_value("Range"), notFound(res), ""});
    });

    port_ = bindLoopback(s, options_.port);
    if (port_ <= 0) {
        std::lock_guard lock(mutex_);
        error_ = "cannot listen on 127.0.0.1:" + std::to_string(options_.port);
        server_.reset();
        port_ = 0;
        return false;
    }
    stopping_ = false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing until the accept loop runs, so a quick stop could otherwise hang the join.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void UpdateServer::stop() {
    if (!server_) return;
    stopping_ = true;
    gate_->release();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

}  // namespace rpg::tools

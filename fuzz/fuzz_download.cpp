// The downloader's answers: one resource fetched from a fake HTTP server on a loopback socket, run
// from the fuzz thread as an engine poller and woken by the loop the moment a connection, a request
// or room to write arrives (its sockets are a wait source), whose answers the input writes: the status (200, 206,
// 416, errors, a redirect), the Content-Length, the Content-Range, and a body that is the resource
// from the asked start, shortened or lengthened, or bytes of the input. A partial file left by an
// earlier run and an older copy of the resource may wait on disk.
//
// Checked: the run ends (retries and timeouts are bounded); a task counted done left exactly the
// resource's bytes in place; a task that failed left the older copy as it was; the bytes credited
// never pass the listed size.
// Input: a byte of start flags (bit 0: a partial file, bit 1: an older copy), a byte for the partial
// file's length, then answers of four bytes each (status, shape flags, a 16-bit number) with the
// bytes of a body from the input after those that ask for it.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "engine/AsyncFileSystem.h"
#include "engine/Downloader.h"
#include "engine/Engine.h"
#include "engine/ResourceFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPath = "dir/res.bin";
std::string g_resource;
uint32_t g_crc = 0;
std::string g_update;
int g_listen = -1;
int g_port = 0;

// The answers the server gives, one per request, from the input; a request past them gets a 404.
struct Script {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 0;
    uint8_t byte() { return at < size ? data[at++] : 0; }
    bool done() const { return at >= size; }
} g_script;

struct Peer {
    int fd = -1;
    std::string in, out;
    size_t sent = 0;
    bool answered = false;
};
std::vector<Peer> g_peers;

// The start a request asked for in its Range header, 0 without one.
uint64_t rangeStart(const std::string& request) {
    size_t at = request.find("Range: bytes=");
    if (at == std::string::npos) return 0;
    return std::strtoull(request.c_str() + at + 13, nullptr, 10);
}

std::string answer(const std::string& request) {
    if (g_script.done()) return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    static const int kStatus[] = {200, 206, 416, 404, 500, 302, 204, 206};
    const int status = kStatus[g_script.byte() % 8];
    const uint8_t shape = g_script.byte();
    const uint16_t number = static_cast<uint16_t>(g_script.byte() | g_script.byte() << 8);
    const uint64_t asked = rangeStart(request);

    std::string body;
    uint64_t start = shape & 8 ? number % (g_resource.size() + 2) : asked;
    if (shape & 16) {
        size_t n = std::min<size_t>(number, g_script.size - g_script.at);
        body.assign(reinterpret_cast<const char*>(g_script.data + g_script.at), n);
        g_script.at += n;
    } else if (start < g_resource.size()) {
        body = g_resource.substr(start);
    }
    if (shape & 32) body = body.substr(0, number % (body.size() + 1));
    if (shape & 64) body += std::string(number % 64, 'x');

    std::string head = "HTTP/1.1 " + std::to_string(status) + " Fuzz\r\nConnection: close\r\n";
    if (status == 302) head += "Location: /res/" + std::string(kPath) + "\r\n";
    if (shape & 1) {
        long long length = static_cast<long long>(body.size());
        if (shape & 2) length += (shape >> 7) ? -1 : 7;
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    if (shape & 4) {
        uint64_t total = shape & 128 ? number : g_resource.size();
        head += "Content-Range: bytes " + std::to_string(start) + "-" +
                std::to_string(start + (body.empty() ? 0 : body.size() - 1)) + "/" + std::to_string(total) + "\r\n";
    }
    return head + "\r\n" + body;
}

// The fake server's sockets wake the loop, so that each connection is taken, and each answer goes
// out, in the frame after it can: a server polled only between the downloader's own waits would
// leave every request waiting for the next frame that libcurl's timeouts allow.
void waitOnServer(std::vector<pollfd>& fds, int&) {
    fds.push_back({g_listen, POLLIN, 0});
    for (const Peer& p : g_peers) fds.push_back({p.fd, static_cast<short>(p.answered ? POLLOUT : POLLIN), 0});
}

// One step of the fake server: take new connections, read requests, write answers, close.
void serve() {
    for (;;) {
        int fd = ::accept4(g_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) break;
        g_peers.push_back(Peer{.fd = fd});
    }
    for (Peer& p : g_peers) {
        char buf[4096];
        for (;;) {
            ssize_t n = ::recv(p.fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            p.in.append(buf, static_cast<size_t>(n));
        }
        if (!p.answered && p.in.find("\r\n\r\n") != std::string::npos) {
            p.answered = true;
            p.out = answer(p.in);
        }
        while (p.answered && p.sent < p.out.size()) {
            ssize_t n = ::send(p.fd, p.out.data() + p.sent, p.out.size() - p.sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            p.sent += static_cast<size_t>(n);
        }
        if (p.answered && p.sent >= p.out.size()) {
            ::close(p.fd);
            p.fd = -1;
        }
    }
    std::erase_if(g_peers, [](const Peer& p) { return p.fd < 0; });
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = rpg::fuzz::startFuzzEngine("fuzz_download", false, nullptr, true);
    g_update = dir + "update/";
    for (int i = 0; i < 700; ++i) g_resource += static_cast<char>((i * 131 + 7) & 0xff);
    g_crc = rpg::engine::crc32Update(0, g_resource.data(), g_resource.size());

    g_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(g_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(g_listen, 16) != 0) std::abort();
    socklen_t len = sizeof a;
    ::getsockname(g_listen, reinterpret_cast<sockaddr*>(&a), &len);
    g_port = ntohs(a.sin_port);
    rpg::engine::engine().addPoller(serve);
    rpg::engine::engine().addWaitSource(waitOnServer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rpg::engine;
    if (size < 2) return 0;
    const uint8_t start = data[0];
    const size_t partial = data[1] % (g_resource.size() + 1);
    g_script = Script{data + 2, size - 2};

    std::error_code ec;
    fs::remove_all(g_update, ec);
    const std::string target = g_update + kPath;
    const std::string older = "an older copy";
    if (start & 1) {
        char tag[40];
        std::snprintf(tag, sizeof tag, ".dl-%08x-%llu", g_crc, static_cast<unsigned long long>(g_resource.size()));
        writeFile(target + tag, g_resource.substr(0, partial));
    }
    if (start & 2) writeFile(target, older);

    AsyncFileSystem& afs = asyncFileSystem();
    afs.clear();
    afs.clearDownloadErrors();
    afs.defineResource(kPath, g_crc, g_resource.size());
    Downloader::Options options;
    options.stallTimeoutMs = 300;
    options.retryDelayMs = 0;
    options.maxRetries = 2;
    options.connectTimeoutMs = 1000;
    // The resource is 700 bytes: libcurl's own buffer size rather than the client's 256 KiB, which
    // each transfer would allocate anew.
    options.receiveBufferBytes = 16 << 10;
    Downloader* d = afs.createDownloader(options);
    d->setUrl("http://127.0.0.1:" + std::to_string(g_port) + "/res");
    d->setWritePath(g_update);
    if (!d->addTask(kPath)) std::abort();
    d->setEnable(true);
    if (!engine().pumpUntil([&] { return d->isIdle(); }, 8000)) std::abort();

    if (d->getFinishedSize() > d->getTotalSize()) std::abort();
    switch (d->taskState(kPath)) {
    case Downloader::State::Done:
        if (readFile(target) != g_resource) std::abort();
        break;
    case Downloader::State::Failed:
        if (fs::exists(target) != bool(start & 2)) std::abort();
        if ((start & 2) && readFile(target) != older) std::abort();
        break;
    default: std::abort();
    }
    afs.removeDownloader(d);
    for (Peer& p : g_peers) ::close(p.fd);
    g_peers.clear();
    engine().log().clearLines();
    return 0;
}

#include "engine/ResourceFile.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "engine/Engine.h"

namespace rpg::engine {

bool normalizeResourcePath(std::string_view in, std::string& out, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    std::string p(in);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty()) return refuse("empty path");
    if (p[0] == '/') return refuse("absolute path");
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':')
        return refuse("drive letter");
    if (p.find('\0') != std::string::npos) return refuse("control character");
    size_t start = 0;
    for (;;) {
        size_t end = p.find('/', start);
        std::string_view seg = std::string_view(p).substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (seg.empty()) return refuse("empty segment");
        if (seg == "." || seg == "..") return refuse("dot segment");
        if (end == std::string::npos) break;
        start = end + 1;
    }
    out = std::move(p);
    return true;
}

uint32_t crc32Update(uint32_t crc, const void* data, size_t size) {
    return static_cast<uint32_t>(libdeflate_crc32(crc, data, size));
}

// Plain descriptor reads: the stdio stream would add a buffer, a status call and a second read per
// file, which is most of the cost beyond the checksum when thousands of small files are checked.
bool crc32OfFile(const std::string& path, uint32_t& crc, uint64_t& size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    static thread_local char buf[1 << 16];
    uint32_t c = 0;
    uint64_t n = 0;
    bool ok = true;
    for (;;) {
        ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        c = crc32Update(c, buf, static_cast<size_t>(got));
        n += static_cast<uint64_t>(got);
    }
    ::close(fd);
    if (!ok) return false;
    crc = c;
    size = n;
    return true;
}

namespace {
void writeRaw(LogLevel level, const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '%') escaped += '%';
        escaped += c;
    }
    engine().log().write(level, escaped);
}
}  // namespace

void logResourceError(const std::string& text) { writeRaw(LogLevel::Error, text); }
void logResourceWarning(const std::string& text) { writeRaw(LogLevel::Warning, text); }

void FileFaults::failAt(FileOp op, int nth, bool sticky) {
    armed_ = true;
    if (op == FileOp::Write) {
        failWrite_ = writes_ + nth;
        stickyWrite_ = sticky;
    } else {
        failRename_ = renames_ + nth;
        stickyRename_ = sticky;
    }
}

void FileFaults::count() { armed_ = true; }

void FileFaults::reset() { *this = FileFaults{}; }

bool FileFaults::hit(FileOp op) {
    if (!armed_) return false;
    if (op == FileOp::Write) {
        ++writes_;
        return failWrite_ > 0 && (writes_ == failWrite_ || (stickyWrite_ && writes_ > failWrite_));
    }
    ++renames_;
    return failRename_ > 0 && (renames_ == failRename_ || (stickyRename_ && renames_ > failRename_));
}

FileFaults& fileFaults() {
    static FileFaults f;
    return f;
}

}  // namespace rpg::engine

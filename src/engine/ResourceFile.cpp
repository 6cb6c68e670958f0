#include "engine/ResourceFile.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Engine.h"

namespace rpg::engine {

namespace {

// True when `in` is certainly a safe path: at most 63 bytes, no line-up of slashes, dots and
// zero bytes that any rule refuses, and no drive letter's colon. Read as whole byte masks, since a
// list holds hundreds of thousands of such paths; false leaves the answer to the full reading.
// `backslash` tells whether the path has any backslash to turn.
bool certainlySafe(std::string_view in, bool& backslash) {
    if (!kByteMasks || in.empty() || in.size() > 63 || (in.size() >= 2 && in[1] == ':')) return false;
    char bytes[64] = {};
    std::memcpy(bytes, in.data(), in.size());
    const uint64_t end = uint64_t{1} << in.size();
    const uint64_t zeros = bytesEqual(bytes, '\0') & (end - 1);
    const uint64_t backslashes = bytesEqual(bytes, '\\'), dots = bytesEqual(bytes, '.');
    const uint64_t seps = bytesEqual(bytes, '/') | backslashes;
    // A segment starts at 0 and after each separator and ends at a separator or at the end.
    const uint64_t ends = seps | end;
    const uint64_t starts = (seps << 1) | 1;
    const bool empty = (seps & 1) || (seps & (ends >> 1));
    const bool dotted = (starts & dots & (ends >> 1)) || (starts & dots & (dots >> 1) & (ends >> 2));
    backslash = backslashes != 0;
    return !zeros && !empty && !dotted;
}

// The full reading of a path, which names the first rule it breaks in `why`.
bool checkPath(std::string_view in, bool& backslash, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    auto isSlash = [](char c) { return c == '/' || c == '\\'; };
    if (in.empty()) return refuse("empty path");
    if (isSlash(in[0])) return refuse("absolute path");
    if (in.size() >= 2 && in[1] == ':' && std::isalpha(static_cast<unsigned char>(in[0])))
        return refuse("drive letter");
    if (in.find('\0') != std::string_view::npos) return refuse("control character");
    for (size_t start = 0, i = 0;; ++i) {
        if (i < in.size() && !isSlash(in[i])) continue;
        size_t length = i - start;
        if (length == 0) return refuse("empty segment");
        if (in[start] == '.' && (length == 1 || (length == 2 && in[start + 1] == '.'))) return refuse("dot segment");
        if (i == in.size()) return true;
        backslash |= in[i] == '\\';
        start = i + 1;
    }
}

}  // namespace

// Most listed paths need no change: they are copied once from the text as they are, with their
// backslashes turned only when they have any.
bool normalizeResourcePath(std::string_view in, std::string& out, std::string* why) {
    bool backslash = false;
    if (!certainlySafe(in, backslash) && !checkPath(in, backslash, why)) return false;
    out.assign(in.data(), in.size());
    if (backslash) std::replace(out.begin(), out.end(), '\\', '/');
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

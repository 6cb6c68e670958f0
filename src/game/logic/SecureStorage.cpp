/*
 * Keeps a small map of keys to secrets in one file and holds nothing in memory between calls: get,
 * set and remove each read the whole file again through readAll. A change edits that map and hands
 * all of it to writeAll, which fills a second file and renames it over the first. A reader that
 * opens the path therefore finds either the old content or the new, not a half-written mix.
 */
#include "game/logic/SecureStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "launch/framework/Log.h"

namespace rpg::SecureStorage {

namespace {
constexpr const char* kFolder = "secure";
constexpr const char* kFile = "store";

std::string folder() { return engine::engine().files().inWritable(kFolder); }

// Keys and secrets are written as hex, one "key value" line each, so no byte of a secret can break
// the file's lines.
std::string hex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type keeps both digit indexes within 0 to 15 for bytes from 0x80 up: 0xE9 gives
    // 14 and 9, written "e9".
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Reads back what hex writes, so lower-case digits only: "6b31" gives "k1". An empty text succeeds
// with an empty result, which lets an empty secret survive. After a false return `out` may hold a
// part of the bytes.
bool unhex(const std::string& s, std::string& out) {
    if (s.size() % 2) return false;
    out.clear();
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = digit(s[i]), lo = digit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

std::map<std::string, std::string> readAll() {
    std::map<std::string, std::string> entries;
    // O_NOFOLLOW makes the open fail when the file is a symbolic link. A file that cannot be
    // opened, such as before the first set, counts as an empty store.
    int fd = ::open(path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return entries;
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(fd);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without its line break is still read.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        size_t space = line.find(' ');
        std::string key, secret;
        // A line without a blank or with bad hex is skipped alone; the others still load.
        if (space == std::string::npos || !unhex(line.substr(0, space), key) || !unhex(line.substr(space + 1), secret))
            continue;
        entries[key] = secret;
    }
    return entries;
}

bool writeAll(const std::map<std::string, std::string>& entries) {
    std::string dir = folder();
    engine::engine().files().makeFolders(kFolder);
    ::chmod(dir.c_str(), 0700);
    std::string target = path();
    std::string temp = target + ".new";
    ::unlink(temp.c_str());
    // O_EXCL refuses a name that already exists, so a leftover from an interrupted write has to be
    // unlinked first.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("SecureStorage cannot write %s", target);
        return false;
    }
    ::fchmod(fd, 0600);
    std::string text;
    for (const auto& [key, secret] : entries) text += hex(key) + " " + hex(secret) + "\n";
    bool ok = true;
    // write may take fewer bytes than asked, so each round goes on from the count already written.
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename makes it the store. fsync and close stand
    // left of the && so that both run even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        Log::Error("SecureStorage cannot write %s", target);
        return false;
    }
    return true;
}
}  // namespace

std::string path() { return folder() + "/" + kFile; }

bool set(const std::string& key, const std::string& secret) {
    auto entries = readAll();
    entries[key] = secret;
    return writeAll(entries);
}

std::optional<std::string> get(const std::string& key) {
    auto entries = readAll();
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

bool remove(const std::string& key) {
    auto entries = readAll();
    // Removing a key that is not there succeeds without touching the file.
    if (!entries.erase(key)) return true;
    return writeAll(entries);
}

}  // namespace rpg::SecureStorage

/*
 * Turns bytes, form bodies and CSV text into strings and tables, and moves whole files to and from
 * disk. Form parsing runs downward from pairs to percent escapes to hex digits, and a failure at
 * the bottom ends the whole parse with false. A table read loads the file, splits it into rows and
 * then indexes the first row by name. The functions share no state; results go into the caller's
 * objects, which may be partly filled after a false.
 */
#include "game-server/Text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rpg::tools::text {

std::string hex(const unsigned char* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        // High four bits first, so the byte 0x2F gives "2f".
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

bool unhex(const std::string& s, std::vector<unsigned char>& out) {
    if (s.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, v, 16);
        // Both digits must be consumed: for "4g" the parse succeeds with 4 but stops one character
        // early, and only the end check catches it.
        if (ec != std::errc() || end != s.data() + i + 2) return false;
        out.push_back(static_cast<unsigned char>(v));
    }
    return true;
}

bool formDecode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '+') {
            out += ' ';
        } else if (in[i] == '%') {
            std::vector<unsigned char> b;
            // The length test comes first so that unhex gets exactly two characters and b[0]
            // exists. "%41" at i = 0 just fits, as 3 > 3 is false; "%4" is refused.
            if (i + 3 > in.size() || !unhex(in.substr(i + 1, 2), b)) return false;
            out += static_cast<char>(b[0]);
            i += 2;
        } else {
            out += in[i];
        }
    }
    return true;
}

bool parseForm(const std::string& body, std::map<std::string, std::string>& out) {
    std::istringstream in(body);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string name, value;
        // Splitting happens before decoding, so an escaped "%3D" or "%26" stays part of its name
        // or value. Without '=', substr takes the whole pair as the name and the value stays
        // empty.
        if (!formDecode(pair.substr(0, eq), name)) return false;
        if (eq != std::string::npos && !formDecode(pair.substr(eq + 1), value)) return false;
        // emplace keeps an entry already in the map, including one the caller left there, since
        // out is not cleared.
        out.emplace(name, value);
    }
    return true;
}

std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    // any records that the row has begun even when the cell is empty: a line holding only "" is a
    // row of one empty cell, while a blank line is none.
    bool quoted = false, any = false;
    size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one, so "x""y" yields x"y; the increment
            // skips the second.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') cell += text[++i];
            else if (c == '"') quoted = false;
            else cell += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // In a CR LF ending the CR closes the row and the LF then finds nothing to store.
            if (any || !cell.empty()) {
                row.push_back(std::move(cell));
                rows.push_back(std::move(row));
            }
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    // The last row may lack a line ending.
    if (any || !cell.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // An empty file sets the fail state on ss, not on in, and still reads as empty text with true.
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool writeAtomically(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t at = 0; ok && at < text.size();) {
        // A write may take only part of the text, so the loop resumes at the offset reached.
        ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<size_t>(n);
    }
    // The call stands before "&& ok" so that it runs even after a failed write; likewise close
    // below, which must release the descriptor.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    // The rename lives in the folder: until the folder is on disk too, a power cut may undo it.
    return syncFolder(file.has_parent_path() ? file.parent_path().string() : ".");
}

bool syncFolder(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = true;
    while (::fsync(fd) != 0) {
        // A folder whose file system cannot sync folders has nothing more to do.
        if (errno == EINTR) continue;
        ok = errno == EINVAL || errno == EROFS;
        break;
    }
    ::close(fd);
    return ok;
}

bool CsvTable::read(const std::string& path, std::string& error) {
    std::string text;
    if (!readText(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    rows = parseCsv(text);
    if (rows.empty()) {
        error = path + " has no heading";
        return false;
    }
    columns.clear();
    // The heading stays as row 0, so data starts at row 1; of two equal headings the later column
    // wins.
    for (size_t i = 0; i < rows[0].size(); ++i) columns[rows[0][i]] = i;
    return true;
}

}  // namespace rpg::tools::text

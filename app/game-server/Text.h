#pragma once
#include <charconv>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace rpg::tools::text {

// The plain text helpers of the local game server: what its data files, forms and state files need.
// Text is checked for UTF-8 with the core's strict `isUtf8` (core/Text.h), the one check the
// client uses too, so that nothing the server keeps is refused later by its JSON writer.

// Percent-decoding of a form value ("+" is a space); false for a broken escape.
bool formDecode(const std::string& in, std::string& out);
// The fields of an application/x-www-form-urlencoded body (the first of a repeated name).
bool parseForm(const std::string& body, std::map<std::string, std::string>& out);

// Rows of a CSV text (cells quoted with '"' when they hold a separator); a UTF-8 mark at the start is
// skipped, blank lines are no rows.
std::vector<std::vector<std::string>> parseCsv(const std::string& text);

bool readText(const std::string& path, std::string& out);
// Writes the text whole beside the file, flushes it to disk, renames it over the file and flushes
// the folder, so a crash leaves the old file and a change acknowledged after it survives a power
// cut; false (and no file beside) when any step fails.
bool writeAtomically(const std::string& path, const std::string& text);
// Flushes a folder's entries (a rename, a new file) to disk; false when it cannot be opened or synced.
bool syncFolder(const std::string& path);

// A table read by its heading row: the cell of a named column, or the empty text.
struct CsvTable {
    std::vector<std::vector<std::string>> rows;
    std::map<std::string, size_t> columns;
    bool read(const std::string& path, std::string& error);
    std::string cell(size_t row, const std::string& column) const {
        auto it = columns.find(column);
        return it != columns.end() && it->second < rows[row].size() ? rows[row][it->second] : std::string();
    }
};

// A whole text as a number of T: false for an empty text, trailing characters or a value out of range.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Whether a UTF-8 text holds a control character: C0 (U+0000 to U+001F), DEL or C1 (U+0080 to
// U+009F, the bytes C2 80 to C2 9F). A name the server keeps and shows to other players holds none,
// so no NUL cuts it short and no escape reaches another client's screen.
inline bool hasControls(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(s[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// Hex digits of bytes, and back (false for an odd length or a character that is no hex digit).
std::string hex(const unsigned char* p, size_t n);
bool unhex(const std::string& s, std::vector<unsigned char>& out);

}  // namespace rpg::tools::text

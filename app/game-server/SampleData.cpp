// The readers of the sample data the login server serves: the server list, the notices and the hero.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "core/Text.h"
#include "game-server/ServerParts.h"
#include "game-server/Text.h"
#include "game-server/World.h"
#include "game/logic/TableUtil.h"

namespace rpg::tools {

using namespace server_limits;
using text::CsvTable;
using text::parseNumber;
using text::readText;

bool GameServer::readServers(const std::string& path, std::vector<Server>& out, std::string& error) {
    CsvTable t;
    if (!t.read(path, error)) return false;
    out.clear();
    for (size_t i = 1; i < t.rows.size(); ++i) {
        Server s;
        std::string isNew = t.cell(i, "IsNew");
        s.name = t.cell(i, "ServerName");
        if (!parseNumber(t.cell(i, "ServerID"), s.id) || !parseNumber(t.cell(i, "State"), s.state) || s.name.empty() ||
            !isUtf8(s.name)) {
            error = path + ":" + std::to_string(i + 1) + ": a server needs ServerID, ServerName (UTF-8) and State";
            return false;
        }
        // Any other value, an empty one included, means not new; unlike a bad id or state it does
        // not refuse the row.
        s.isNew = isNew == "1" || isNew == "true";
        out.push_back(std::move(s));
    }
    return true;
}

namespace {
// The id becomes part of a file name in readNotices, so dots and slashes are out. The unsigned
// char parameter matters: isalnum is undefined for negative values.
bool validNoticeId(const std::string& id) {
    return !id.empty() && id.size() <= kMaxFieldBytes && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// A detail text fits between the answer's quotes as it stands: no control character, and every quote
// behind a backslash.
bool fitsBetweenQuotes(const std::string& text) {
    // A backslash takes the next character with it, so a\"b passes: the quote at index 2 is
    // stepped over and never meets the bare-quote test. In a"b the quote is met on its own and
    // refused.
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '"') return false;
        if (c == '\\' && ++i >= text.size()) return false;  // a last backslash would take the closing quote
        // After a backslash, i already stands on the escaped character, which the first test has
        // not seen; a line break there is refused too.
        if (static_cast<unsigned char>(text[i]) < 0x20) return false;
    }
    return true;
}
}  // namespace

namespace {
// Why a notice cannot be served as it stands ("" when it can): every text goes out whole, so none
// may be cut or replaced on the way.
std::string noticeFault(const GameServer::Notice& n) {
    // The UTF-8 checks below also keep the JSON builders from failing, as nlohmann's dump throws
    // on invalid UTF-8 by default.
    if (!validNoticeId(n.id)) return "a notice needs an id (letters, digits, - and _)";
    if (!isUtf8(n.title)) return "its title is not UTF-8";
    if (!isUtf8(n.url)) return "its url is not UTF-8";
    if (!isUtf8(n.txt)) return "its text is not UTF-8";
    if (!fitsBetweenQuotes(n.txt)) return "its text holds a control character, a bare quote or a backslash at its end";
    return "";
}
}  // namespace

bool GameServer::readNotices(const std::string& dir, std::vector<Notice>& out, std::string& error) {
    CsvTable t;
    const std::string path = dir + "/notices.csv";
    if (!t.read(path, error)) return false;
    out.clear();
    for (size_t i = 1; i < t.rows.size(); ++i) {
        Notice n;
        n.id = t.cell(i, "id"), n.title = t.cell(i, "title"), n.url = t.cell(i, "url");
        const std::string at = path + ":" + std::to_string(i + 1) + ": ";
        // The id has to be checked before the text file is opened, since the path is built from
        // it.
        if (!validNoticeId(n.id) || !parseNumber(t.cell(i, "important"), n.important)) {
            error = at + "a notice needs an id (letters, digits, - and _) and important";
            return false;
        }
        // A failed read is not an error in itself; the row still goes on to noticeFault. Line ends
        // at the end of the file are cut because fitsBetweenQuotes would refuse them as control
        // characters; one inside the text still fails the notice.
        if (readText(dir + "/" + n.id + ".txt", n.txt))
            while (!n.txt.empty() && (n.txt.back() == '\n' || n.txt.back() == '\r')) n.txt.pop_back();
        if (std::string why = noticeFault(n); !why.empty()) {
            error = at + "notice " + n.id + ": " + why;
            return false;
        }
        out.push_back(std::move(n));
    }
    return true;
}

// Replaces the whole list and returns how many notices were kept, which is less than the number
// given when some were dropped. Checking and recording come before the lock, so the mutex is held
// just for the swap.
size_t GameServer::setNotices(std::vector<Notice> notices) {
    // A notice that could not be served is dropped with its line, by its place in the list: its
    // texts are not echoed.
    std::vector<Notice> kept;
    for (size_t i = 0; i < notices.size(); ++i) {
        if (std::string why = noticeFault(notices[i]); !why.empty())
            record({"http", "notices", -1, "", "notice " + std::to_string(i + 1) + " dropped: " + why});
        else kept.push_back(std::move(notices[i]));
    }
    std::lock_guard lock(mutex_);
    notices_ = std::move(kept);
    return notices_.size();
}

std::string GameServer::noticeListJson() const {
    std::lock_guard lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    for (const Notice& n : notices_) {
        int64_t number = 0;
        nlohmann::json id = n.id;
        // An id such as "12" goes out as the number 12, while "007" stays a text because a number
        // would lose its zeros. The limit of 15 characters keeps the number exact even for a
        // reader that holds it as a double.
        if (n.id.size() < 16 && (n.id == "0" || n.id[0] != '0') && parseNumber(n.id, number)) id = number;
        list.push_back(nlohmann::json::array({id, n.important, n.title}));
    }
    return list.dump();
}

// The text is pasted in unescaped, since its file already holds the escaped form, whereas dump
// quotes and escapes the url. With duplicate ids the first notice answers; an unknown id gives
// nullopt.
std::optional<std::string> GameServer::noticeDetailJson(const std::string& id) const {
    std::lock_guard lock(mutex_);
    for (const Notice& n : notices_)
        if (n.id == id) return "{\"txt\":\"" + n.txt + "\",\"url\":" + nlohmann::json(n.url).dump() + "}";
    return std::nullopt;
}

namespace {
// The hero's rows of a table (kind,name,value) that `take` keeps, read into `out`.
bool readHeroRows(const CsvTable& t, const std::string& path, const std::function<bool(size_t row)>& take,
                  HeroInfoUpdateBody& out, std::string& error) {
    for (size_t i = 1; i < t.rows.size(); ++i) {
        // Rows that are not taken are skipped before any check, so a mistake in them goes
        // unreported. Taken rows are appended to `out`; clearing it is the caller's part.
        if (!take(i)) continue;
        std::string kind = t.cell(i, "kind"), name = t.cell(i, "name"), value = t.cell(i, "value");
        std::string at = path + ":" + std::to_string(i + 1) + ": ";
        if (!isUtf8(name) || !isUtf8(value)) {
            error = at + "a name and a value of UTF-8";
            return false;
        }
        if (kind == "text") {
            out.texts.push_back({name, value});
            continue;
        }
        if (kind == "number") {
            char* end = nullptr;
            double v = std::strtod(value.c_str(), &end);
            // strtod leaves `end` at the first character it did not use, so "12x" is refused at
            // the x. An empty value needs its own test, because there `end` already stands on the
            // terminator.
            if (value.empty() || !end || *end) {
                error = at + "not a number: " + value;
                return false;
            }
            out.numbers.push_back({name, v});
            continue;
        }
        if (kind == "record") {  // value: whole numbers separated by spaces
            HeroSaveRecordField r;
            std::istringstream in(value);
            std::string n;
            int32_t v = 0;
            if (!parseNumber(name, r.key)) {
                error = at + "a record key is a whole number";
                return false;
            }
            // "3 5 8" becomes three values; an empty value gives a record with none.
            while (in >> n) {
                if (!parseNumber(n, v)) {
                    error = at + "not a whole number: " + n;
                    return false;
                }
                r.values.push_back(v);
            }
            out.saveRecords.push_back(std::move(r));
            continue;
        }
        // value: one record in the saved-table text form, a text or a table; "@now" with an optional
        // "+N" or "-N" stands for the server's time at the role's entry plus N seconds.
        if (kind == "saved") {
            HeroSaveRecordField r;
            Value loaded;
            std::string why;
            if (!parseNumber(name, r.key)) {
                error = at + "a record key is a whole number";
                return false;
            }
            // A trial load only: time 0 stands in for the marks and `loaded` is discarded. The raw
            // value is stored below with its marks, so the real time can be filled in later.
            if (!table_util::tryLoad(fillEntryTimes(value, 0), loaded, why)) {
                error = at + "not a saved value: " + why;
                return false;
            }
            r.saved = value;
            out.saveRecords.push_back(std::move(r));
            continue;
        }
        error = at + "kind is number, text, record or saved";
        return false;
    }
    return true;
}
}  // namespace

bool GameServer::readHero(const std::string& path, HeroInfoUpdateBody& out, std::string& error) {
    CsvTable t;
    if (!t.read(path, error)) return false;
    out = HeroInfoUpdateBody{};
    return readHeroRows(t, path, [](size_t) { return true; }, out, error);
}

bool GameServer::readSampleRoles(const std::string& path, std::map<std::string, HeroInfoUpdateBody>& out,
                                 std::string& error) {
    CsvTable t;
    if (!t.read(path, error)) return false;
    out.clear();
    for (size_t i = 1; i < t.rows.size(); ++i) {
        const std::string account = t.cell(i, "account");
        if (account.empty() || out.count(account)) continue;
        // The first row of an account collects all its rows from the whole table, so they need not
        // be adjacent. With accounts a, b, a, row 1 reads rows 1 and 3, row 2 reads b, and row 3
        // is skipped because out[account] has already made the entry.
        if (!readHeroRows(t, path, [&](size_t row) { return t.cell(row, "account") == account; }, out[account], error))
            return false;
    }
    // Rows without an account are passed over, so a table may yield nothing; that counts as a
    // failure here, while readHero accepts a table without rows.
    if (out.empty()) {
        error = path + ": no row names an account";
        return false;
    }
    return true;
}


// Copies the text with each mark replaced by a decimal time: with now 1000, "t=@now-30" gives
// "t=970" and a plain "@now" gives "1000".
std::string fillEntryTimes(std::string_view text, int64_t now) {
    static constexpr std::string_view kMark = "@now";
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t mark = text.find(kMark, at);
        if (mark == std::string_view::npos) break;
        out.append(text.substr(at, mark - at));
        at = mark + kMark.size();
        int64_t shift = 0;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const bool minus = text[at] == '-';
            size_t end = at + 1;
            int64_t n = 0;
            // At most ten digits are taken, which keeps n far inside int64_t.
            while (end < text.size() && end - at <= 10 && std::isdigit(static_cast<unsigned char>(text[end])))
                n = n * 10 + (text[end++] - '0');
            // A sign without digits is not part of the mark: `at` stays on it, so "@now+" with now
            // 1000 gives "1000+".
            if (end > at + 1) shift = minus ? -n : n, at = end;
        }
        out += std::to_string(now + shift);
    }
    // Adds what follows the last mark, or the whole text when there is none; `at` never passes the
    // size, so substr cannot throw.
    out.append(text.substr(at));
    return out;
}

}  // namespace rpg::tools

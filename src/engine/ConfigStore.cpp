#include "engine/ConfigStore.h"

#include <algorithm>
#include <sstream>

#include "core/NumberText.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"

namespace rpg::engine {

namespace {
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

ConfigStore::IniFile& ConfigStore::load(const std::string& file) {
    auto it = files_cache_.find(file);
    if (it != files_cache_.end()) return it->second;
    IniFile& ini = files_cache_[file];
    // The copy that flush writes comes first, whatever the search path holds, so a file reads back
    // what was flushed even before the writable folder is searched and a downloaded file of the same
    // name cannot shadow it.
    std::string text;
    if (!files_.readAll(files_.inWritable(file), text) && !files_.readAll(file, text)) return ini;
    std::istringstream in(text);
    std::string line, section;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        first = false;
        std::string t = trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            section = trim(t.substr(1, t.size() - 2));
            ini.sections[section];
            continue;
        }
        size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        ini.sections[section][trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
    return ini;
}

const std::string* ConfigStore::find(const std::string& file, const std::string& section, const std::string& key) {
    IniFile& ini = load(file);
    auto s = ini.sections.find(section);
    if (s == ini.sections.end()) return nullptr;
    auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

std::string ConfigStore::getString(const std::string& file, const std::string& section, const std::string& key,
                                   const std::string& fallback) {
    const std::string* v = find(file, section, key);
    return v ? *v : fallback;
}

int64_t ConfigStore::getInt(const std::string& file, const std::string& section, const std::string& key,
                            int64_t fallback) {
    const std::string* v = find(file, section, key);
    if (!v) return fallback;
    auto n = parseNumber(*v);
    return n ? n->toInteger(fallback) : fallback;
}

double ConfigStore::getFloat(const std::string& file, const std::string& section, const std::string& key,
                             double fallback) {
    const std::string* v = find(file, section, key);
    if (!v) return fallback;
    auto n = parseNumber(*v);
    return n ? n->toNumber(fallback) : fallback;
}

bool ConfigStore::getBool(const std::string& file, const std::string& section, const std::string& key,
                          bool fallback) {
    const std::string* v = find(file, section, key);
    if (!v) return fallback;
    std::string s = lower(*v);
    if (s == "true" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "no" || s == "off") return false;
    auto n = parseNumber(s);
    return n ? n->toNumber(0) != 0 : fallback;
}

bool ConfigStore::hasKey(const std::string& file, const std::string& section, const std::string& key) {
    return find(file, section, key) != nullptr;
}

void ConfigStore::setString(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) {
    IniFile& ini = load(file);
    // A line break in a value would start a new line of the file.
    std::string clean;
    for (char c : value)
        if (c != '\n' && c != '\r') clean += c;
    ini.sections[section][key] = clean;
    ++ini.sets;
}

bool ConfigStore::flush(const std::string& file) {
    IniFile& ini = load(file);
    ++ini.flushes;
    std::string out;
    for (const auto& [name, section] : ini.sections) {
        if (!name.empty() || !section.empty()) out += "[" + name + "]\n";
        for (const auto& [k, v] : section) out += k + "=" + v + "\n";
        out += "\n";
    }
    if (!files_.saveFile(files_.inWritable(file), out)) {
        engine().log().write(LogLevel::Error, "ConfigStore.flush cannot write " + file);
        return false;
    }
    return true;
}

void ConfigStore::reload(const std::string& file) { files_cache_.erase(file); }

int ConfigStore::setCount(const std::string& file) const {
    auto it = files_cache_.find(file);
    return it == files_cache_.end() ? 0 : it->second.sets;
}

int ConfigStore::flushCount(const std::string& file) const {
    auto it = files_cache_.find(file);
    return it == files_cache_.end() ? 0 : it->second.flushes;
}

}  // namespace rpg::engine

#pragma once
#include <map>
#include <string>

namespace rpg::engine {

class FileSystem;

// INI files: sections of key=value lines. A file is read once, on first use: the copy in the
// writable folder when there is one, else through the file system's search (so the shipped one);
// the setter changes the copy in memory and flush writes the whole file to the writable folder.
// Lines starting with ";" or "#" are comments; blanks around names and values are dropped.
class ConfigStore {
public:
    explicit ConfigStore(FileSystem& files) : files_(files) {}

    std::string getString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& fallback = "");
    int64_t getInt(const std::string& file, const std::string& section, const std::string& key,
                   int64_t fallback = 0);
    double getFloat(const std::string& file, const std::string& section, const std::string& key,
                    double fallback = 0);
    // "true", "yes", "on" and non-zero numbers are true; "false", "no", "off" and 0 are false;
    // anything else gives the fallback.
    bool getBool(const std::string& file, const std::string& section, const std::string& key,
                 bool fallback = false);
    bool hasKey(const std::string& file, const std::string& section, const std::string& key);

    void setString(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);
    // Writes the file to the writable folder; false (and an error line) when it cannot be written.
    bool flush(const std::string& file);
    // Forgets what was read, so the next getter reads the file again.
    void reload(const std::string& file);
    void reloadAll() { files_cache_.clear(); }

    // How often each file was set and flushed (for tests of "writes nothing").
    int setCount(const std::string& file) const;
    int flushCount(const std::string& file) const;

private:
    using Section = std::map<std::string, std::string>;
    struct IniFile {
        std::map<std::string, Section> sections;
        int sets = 0;
        int flushes = 0;
    };
    IniFile& load(const std::string& file);
    const std::string* find(const std::string& file, const std::string& section, const std::string& key);

    FileSystem& files_;
    std::map<std::string, IniFile> files_cache_;
};

}  // namespace rpg::engine

// docs/windows.md ends with an index of every registered window: the source file that defines it
// and the section of that document that tells it. This keeps the index whole and true to the
// registry; a missing window is reported as the row to add (its section still to choose).
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/ui/Common/WndsMap.h"
#include "game/ui/WindowModules.h"
#include "support/FileHelpers.h"

namespace rpg::test {
namespace {

struct IndexRow {
    std::string file, section;
};

// The rows of the table under "## Index of windows": "| `Name` | Folder/File.cpp | Section |".
std::map<std::string, IndexRow> readIndex(const std::string& doc, std::set<std::string>& headings) {
    std::map<std::string, IndexRow> rows;
    std::istringstream in(doc);
    std::string line;
    bool inIndex = false;
    auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) {
            const std::string title = trim(line.substr(line.find_first_not_of('#')));
            inIndex = title == "Index of windows";
            if (!inIndex) headings.insert(title);
            continue;
        }
        if (!inIndex || line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        std::string cell;
        while (std::getline(row, cell, '|')) cells.push_back(trim(cell));
        if (cells.size() < 3 || cells[0].size() < 3) continue;
        rows[cells[0].substr(1, cells[0].size() - 2)] = {cells[1], cells[2]};
    }
    return rows;
}

TEST(WindowIndexTest, DocsIndexEveryRegisteredWindowWithItsFileAndASectionThatExists) {
    WndsRegistry registry;
    std::map<std::string, std::vector<std::string>> delays;
    ASSERT_TRUE(assembleRegistry(windowFragments(), registry, delays).empty());
    const std::string doc = readFile(std::string(RPG_SOURCE_DIR) + "/docs/windows.md");
    ASSERT_FALSE(doc.empty());
    std::set<std::string> headings;
    const std::map<std::string, IndexRow> rows = readIndex(doc, headings);

    std::set<std::string> registered;
    std::string missing;
    for (const auto& group : registry.groups()) {
        for (const auto& entry : group.entries) {
            registered.insert(entry.name);
            auto row = rows.find(entry.name);
            if (row == rows.end()) {
                missing += "| `" + entry.name + "` | " + entry.path + ".cpp | ? |\n";
                continue;
            }
            // The file that defines the window's members (its module's file, or the one it shares).
            const std::string source = readFile(std::string(RPG_SOURCE_DIR) + "/src/game/ui/" + row->second.file);
            EXPECT_NE(source.find(entry.name + "::"), std::string::npos)
                << entry.name << ": src/game/ui/" << row->second.file << " does not define it";
            EXPECT_TRUE(headings.count(row->second.section))
                << entry.name << ": no section of docs/windows.md is called \"" << row->second.section << "\"";
        }
    }
    EXPECT_TRUE(missing.empty()) << "registered windows missing from the index of docs/windows.md:\n" << missing;
    for (const auto& [name, row] : rows) EXPECT_TRUE(registered.count(name)) << name << " is indexed but not registered";
}

}  // namespace
}  // namespace rpg::test

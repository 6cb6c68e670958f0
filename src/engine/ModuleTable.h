#pragma once
#include <functional>
#include <map>
#include <string>

namespace rpg::engine {

// The compiled-in table behind the module loader: each combined path ("launch/init") maps to the
// function that defines that module's classes and values and resets its globals.
class ModuleTable {
public:
    using ModuleFunction = std::function<void()>;

    void add(const std::string& path, ModuleFunction fn) { modules_[path] = std::move(fn); }
    bool has(const std::string& path) const { return modules_.count(path) != 0; }
    // Runs the module; false (and an error line) for a path the table does not know.
    bool run(const std::string& path);
    int runCount(const std::string& path) const;

private:
    std::map<std::string, ModuleFunction> modules_;
    std::map<std::string, int> runs_;
};

}  // namespace rpg::engine

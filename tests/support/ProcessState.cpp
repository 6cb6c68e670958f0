/*
 * Keeps process-wide state from leaking between tests by pairing each save with a closure that
 * undoes it. The guards sit in one ordered list, seeded with three and extended by name. As a test
 * starts, the listener walks that list through saveProcessState and holds the combined closure; as
 * the test ends it runs the closure, which undoes the saves last to first.
 */
#include "support/ProcessState.h"

#include <unistd.h>

#include <ctime>
#include <exception>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "core/Hooks.h"

extern char** environ;

namespace rpg::test {

namespace {

// Splits each entry at its first '=', so A=b=c gives the name A and the value b=c; an entry
// without '=' is skipped.
std::map<std::string, std::string> environment() {
    std::map<std::string, std::string> out;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        size_t eq = text.find('=');
        if (eq != std::string::npos) out[text.substr(0, eq)] = text.substr(eq + 1);
    }
    return out;
}

// Every variable as it was, those set since unset; the time zone is read again, since a test that
// set TZ made the C library read it.
ProcessStateRestore saveEnvironment() {
    return [saved = environment()] {
        // A copy is taken before the first change, since unsetenv and setenv alter the very array
        // that environment() walks.
        const auto now = environment();
        for (const auto& [name, value] : now)
            if (!saved.count(name)) ::unsetenv(name.c_str());
        for (const auto& [name, value] : saved)
            if (auto it = now.find(name); it == now.end() || it->second != value)
                ::setenv(name.c_str(), value.c_str(), 1);
        ::tzset();
    };
}

ProcessStateRestore saveWorkingFolder() {
    std::error_code ec;
    // The error_code overload gives an empty path on failure instead of throwing, and the restore
    // then leaves the folder alone.
    std::filesystem::path saved = std::filesystem::current_path(ec);
    return [saved] {
        std::error_code ec;
        if (!saved.empty() && std::filesystem::current_path(ec) != saved) std::filesystem::current_path(saved, ec);
    };
}

// The core layer's globals: the debug flag and the hooks a higher layer fills in at its start,
// which would otherwise keep calling into what that start made.
ProcessStateRestore saveCoreFlags() {
    return [debug = GAME_DEBUG, localize = hooks::localize, isChinese = hooks::isChinese] {
        GAME_DEBUG = debug;
        hooks::localize = localize;
        hooks::isChinese = isChinese;
    };
}

struct Guard {
    std::string name;
    ProcessStateSave save;
};

std::vector<Guard>& guards() {
    // A function-local static is built on the first call, so a guard added from another file's
    // namespace-scope initialiser finds the list ready whatever the order of initialisation.
    static std::vector<Guard> list{{"environment", &saveEnvironment},
                                   {"working folder", &saveWorkingFolder},
                                   {"core flags", &saveCoreFlags}};
    return list;
}

class ProcessStateListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { restore_ = saveProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // The member is emptied before the call, so one save is restored at most once, and the
        // captured copies are freed when the statement ends.
        if (restore_) std::exchange(restore_, nullptr)();
    }
    ProcessStateRestore restore_;
};

}  // namespace

bool addProcessStateGuard(const std::string& name, ProcessStateSave save) {
    for (const Guard& g : guards())
        if (g.name == name) return true;
    guards().push_back({name, std::move(save)});
    return true;
}

ProcessStateRestore saveProcessState() {
    std::vector<std::pair<std::string, ProcessStateRestore>> restores;
    // A save must not add a guard itself, since push_back could reallocate the list under this
    // loop. A guard added later takes part from the next save on.
    for (const Guard& g : guards()) restores.emplace_back(g.name, g.save());
    return [restores = std::move(restores)] {
        for (auto it = restores.rbegin(); it != restores.rend(); ++it) {
            try {
                it->second();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "restoring the " << it->first << " after the test: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "restoring the " << it->first << " after the test threw";
            }
        }
    };
}

::testing::TestEventListener* makeProcessStateListener() { return new ProcessStateListener(); }

}  // namespace rpg::test

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "engine/ModuleTable.h"
#include "game/ui/Common/StandInWnd.h"
#include "game/ui/WindowModules.h"
#include "support/WindowTest.h"

namespace rpg::test {
namespace {

// Registered windows the walk leaves out, each with its reason. A window joins the walk by being
// registered; one that cannot be walked against the sample data says why here.
const std::map<std::string, std::string> kLeftOut = {};

bool within(const std::multiset<std::string>& part, const std::multiset<std::string>& whole) {
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

std::string joined(const std::multiset<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "nothing" : out;
}

class RegistryTest : public WindowTest {};

TEST_F(RegistryTest, EveryRegisteredWindowIsMadeLoadedShownHiddenAndUnloaded) {
    size_t covered = 0;
    std::vector<std::string> standIns;
    for (const auto& group : WndsMap.groups()) {
        for (const auto& entry : group.entries) {
            if (kLeftOut.count(entry.name)) continue;
            SCOPED_TRACE(entry.name + " of " + group.key());
            BaseWnd* w = wm().getWindow(entry.name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->classname(), entry.name);
            // A rule of a window walked before may have opened this one: it starts unloaded.
            w->hideWnd();
            w->unLoadWnd();
            // What a window holds once made, and once loaded, it may keep for that long; what it
            // takes on at its show must be gone after its hide.
            auto made = registrationsOf(w);
            int madeTimers = timersOf(w);
            w->loadWnd();
            ASSERT_NE(w->getRootFrame(), nullptr);
            auto loaded = registrationsOf(w);
            int loadedTimers = timersOf(w);

            // A window may close itself at once when it has nothing to show for the sample state.
            w->showWnd();
            w->hideWnd();
            EXPECT_FALSE(w->isVisible());
            EXPECT_TRUE(within(registrationsOf(w), loaded)) << "after hide still registered for "
                                                            << joined(registrationsOf(w));
            EXPECT_LE(timersOf(w), loadedTimers);

            w->unLoadWnd();
            EXPECT_FALSE(w->isLoaded());
            EXPECT_EQ(w->getRootFrame(), nullptr);
            EXPECT_EQ(control(entry.name), nullptr);
            EXPECT_TRUE(within(registrationsOf(w), made)) << "after unload still registered for "
                                                          << joined(registrationsOf(w));
            EXPECT_LE(timersOf(w), madeTimers);
            if (isStandIn(w)) standIns.push_back(entry.name);
            ++covered;
        }
    }
    frames(2, 16);
    for (const auto& [name, reason] : kLeftOut) EXPECT_NE(WndsMap.find(name), nullptr) << name << " is not registered";
    EXPECT_EQ(covered + kLeftOut.size(), WndsMap.size());

    std::cout << "[ registry ] " << covered << " of " << WndsMap.size() << " registered windows walked\n";
    std::cout << "[ registry ] " << standIns.size() << " stand-ins:";
    for (const auto& name : standIns) std::cout << " " << name;
    std::cout << "\n[ registry ] left out:";
    if (kLeftOut.empty()) std::cout << " none";
    for (const auto& [name, reason] : kLeftOut) std::cout << "\n  " << name << ": " << reason;
    std::cout << std::endl;
}

TEST_F(RegistryTest, TheRegistryHasEachNameOnceAndEveryPathInTheModuleTable) {
    WndsRegistry registry;
    std::map<std::string, std::vector<std::string>> delays;
    EXPECT_TRUE(assembleRegistry(windowFragments(), registry, delays).empty());
    EXPECT_TRUE(checkRegistryModules(registry, delays, eng().modules()).empty());
    EXPECT_EQ(registry.size(), WndsMap.size());

    // The fixed entries stand where the registry's own table puts them.
    const WndEntry* waiting = registry.find("MsgWaitingFrame");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(registry.groupOf("MsgWaitingFrame"), "Common");
    EXPECT_TRUE(waiting->init && waiting->common);
    EXPECT_EQ(registry.groupOf("LoginAuthFrame"), "22");
    EXPECT_EQ(registry.find("LoginAuthFrame")->mode, LOAD_RECYCLE);
    EXPECT_EQ(registry.groupOf("MainMenuFrame"), "25");
    EXPECT_TRUE(registry.find("MainMenuFrame")->autoshow);
    EXPECT_EQ(registry.find("MainMenuFrame")->path, "MainMenu/MainMenuFrame");
    EXPECT_EQ(registry.groups().front().key(), "Common");
}

void goodFolder(WindowFragment& f) {
    f.module("Good/AFrame", [] {});
    f.common({.name = "AFrame", .mode = LOAD_ALWAYS, .path = "Good/AFrame"});
}
void clashingFolder(WindowFragment& f) {
    f.module("Bad/AFrame", [] {});
    f.state(PRECEDURE_GAME, {.name = "AFrame", .mode = LOAD_RECYCLE, .path = "Bad/AFrame"});
    f.state(PRECEDURE_GAME, {.name = "BFrame", .mode = LOAD_RECYCLE, .path = "Bad/Missing"});
    f.delayLoad("BFrame", {"Bad/AFrame", "Bad/NoPage"});
}

TEST_F(RegistryTest, ANameStandingTwiceAndAPathWithoutAModuleAreReported) {
    for (const char* text : {"WndsMap AFrame stands twice (in Common and again in 25)", "WndsMap BFrame has no module Bad/Missing",
                             "WndsMap BFrame has no delayed module Bad/NoPage", "not in the module table"})
        expectErrorLine(text);
    WndsRegistry registry;
    std::map<std::string, std::vector<std::string>> delays;
    auto problems = assembleRegistry({&goodFolder, &clashingFolder}, registry, delays);
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(registry.find("AFrame")->path, "Good/AFrame") << "the first entry is kept";
    EXPECT_EQ(registry.size(), 2u);

    // Against a module table that holds none of them, every path is reported.
    engine::ModuleTable empty;
    EXPECT_EQ(checkRegistryModules(registry, delays, empty).size(), 4u);
}

}  // namespace
}  // namespace rpg::test

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/ModuleTable.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Common/StandInWnd.h"
#include "game/ui/Common/WindowDesc.h"
#include "game/ui/WindowModules.h"
#include "support/Snapshot.h"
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

// Every description the fragments hold, registered or not.
std::vector<const WindowDesc*> allDescriptions() {
    std::vector<const WindowDesc*> out;
    for (FragmentFunction fn : windowFragments()) {
        WindowFragment f;
        fn(f);
        out.insert(out.end(), f.windows().begin(), f.windows().end());
    }
    return out;
}

class RegistryTest : public WindowTest {};

TEST_F(RegistryTest, EveryRegisteredWindowIsMadeLoadedShownHiddenAndUnloaded) {
    // Descriptions first: a broken one names its window and control before any window is shown.
    for (const WindowDesc* desc : allDescriptions())
        for (const std::string& problem : checkWindowDesc(*desc, ui::UiSystem::get().fonts()))
            ADD_FAILURE() << problem;

    // The windows shown without the pet they need say so, as they must.
    expectBareShowLines();
    // With RPG_SNAPSHOT_DIR set, each window is drawn as it shows, and index.txt lists them all.
    const std::string shots = snapshotDir();
    std::ostringstream index;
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
            if (!shots.empty()) {
                // A window that closed itself at once draws as an empty screen; the index says so.
                snapshotIfRequested(entry.path, w->getRootFrame());
                index << entry.name << '\t' << entry.path << '\t' << group.key() << '\t'
                      << (isStandIn(w) ? "stand-in" : "built") << '\t' << (w->isVisible() ? "shown" : "closed at once")
                      << '\n';
            }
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
    if (!shots.empty()) {
        std::ofstream out(shots + "index.txt");
        out << "name\tpath\tgroup\tkind\tshow\n" << index.str();
        EXPECT_TRUE(out.good()) << "cannot write " << shots << "index.txt";
    }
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

// Fixture descriptions, named by hand since no class fills them in.
WindowDesc fixture(std::string name, std::string path, int group, std::vector<const WindowDesc*> delayed = {}) {
    WindowDesc d{.path = std::move(path), .group = group, .mode = LOAD_RECYCLE, .delayed = std::move(delayed)};
    d.name = std::move(name);
    d.load = [] {};
    return d;
}
const WindowDesc kGoodA = fixture("AFrame", "Good/AFrame", COMMON_GROUP);
const WindowDesc kClashA = fixture("AFrame", "Bad/AFrame", PRECEDURE_GAME);
const WindowDesc kUnlisted = fixture("Page", "Bad/NoPage", NO_ENTRY);
const WindowDesc kAgainA = fixture("CFrame", "Good/AFrame", PRECEDURE_GAME);
const WindowDesc kB = fixture("BFrame", "Bad/BFrame", PRECEDURE_GAME, {&kClashA, &kUnlisted});

void goodFolder(WindowFragment& f) { f.add(kGoodA); }
void clashingFolder(WindowFragment& f) {
    f.add(kClashA);
    f.add(kAgainA);
    f.add(kB);
}

TEST_F(RegistryTest, ANameOrPathStandingTwiceAndAnUndescribedDelayedWindowAreReported) {
    for (const char* text : {"WndsMap AFrame stands twice (in Common and again in 25)",
                             "WndsMap module Good/AFrame is described twice", "WndsMap BFrame has no delayed module Bad/NoPage",
                             "not in the module table"})
        expectErrorLine(text);
    WndsRegistry registry;
    std::map<std::string, std::vector<std::string>> delays;
    auto problems = assembleRegistry({&goodFolder, &clashingFolder}, registry, delays);
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(registry.find("AFrame")->path, "Good/AFrame") << "the first entry is kept";
    EXPECT_EQ(registry.size(), 3u);
    EXPECT_EQ(delays["BFrame"], (std::vector<std::string>{"Bad/AFrame", "Bad/NoPage"}));

    // Against a module table that holds none of them, every path is reported.
    engine::ModuleTable empty;
    EXPECT_EQ(checkRegistryModules(registry, delays, empty).size(), 5u);
}

// The controls of a small window, each planted fault its own case: the check must name the
// window, the control and the fault, and a clean table passes.
TEST_F(RegistryTest, TheDescriptionCheckNamesEachPlantedFault) {
    using T = ui::ControlType;
    const ElemInfo box{.index_type = T::Window, .name = "box", .x = 0, .y = 0, .w = 200, .h = 100};
    auto tapped = &StandInWnd::onClickClose;
    struct Case {
        const char* fault;
        std::vector<ElemInfo> controls;
        std::vector<std::string> madeInCode;
        std::vector<std::string> repeated;
        std::string expected;  // empty: the table is sound
    };
    const Case cases[] = {
        {"sound table", {box, {.index_type = T::Button, .name = "ok", .parent = "box", .x = 10, .y = 10, .w = 50, .h = 30,
                               .font = "ht_20_cc", .color = "white", .event_name = ui::UiEvent::MouseUp, .fun_index = tapped}},
         {}, {}, ""},
        {"misspelt parent", {box, {.index_type = T::Label, .name = "tip", .parent = "bxo", .x = 0, .y = 0, .w = 10, .h = 10}},
         {}, {}, "Probe control tip: its parent bxo names no control"},
        {"child before its parent",
         {{.index_type = T::Label, .name = "tip", .parent = "box", .x = 0, .y = 0, .w = 10, .h = 10}, box},
         {}, {}, "Probe control tip: its parent box is declared after it"},
        {"parent made in code", {{.index_type = T::Label, .name = "tip", .parent = "slot1", .x = 0, .y = 0}}, {"slot1"}, {}, ""},
        {"duplicate name", {box, {.index_type = T::Label, .name = "box", .x = 0, .y = 0}}, {}, {},
         "Probe control box: the name stands twice"},
        {"name repeated on purpose", {box, {.index_type = T::Label, .name = "box", .x = 0, .y = 0}}, {}, {"box"}, ""},
        {"event without a handler",
         {box, {.index_type = T::Button, .name = "ok", .parent = "box", .x = 0, .y = 0, .event_name = ui::UiEvent::MouseUp}},
         {}, {}, "Probe control ok: an event without a handler"},
        {"unknown font", {box, {.index_type = T::Label, .name = "tip", .parent = "box", .font = "no_such_font"}}, {}, {},
         "Probe control tip: unknown font no_such_font"},
        {"unknown colour", {box, {.index_type = T::Label, .name = "tip", .parent = "box", .font = "ht_20_cc", .color = "mauvish"}},
         {}, {}, "Probe control tip: unknown colour mauvish"},
        {"out of its parent's bounds",
         {box, {.index_type = T::Label, .name = "tip", .parent = "box", .x = 150, .y = 10, .w = 100, .h = 10}}, {}, {},
         "Probe control tip: outside its parent box"},
        {"overflowing on purpose",
         {box, {.index_type = T::Label, .name = "tip", .parent = "box", .x = 150, .y = 10, .w = 100, .h = 10, .overflow = true}},
         {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        WindowDesc desc{.group = NO_ENTRY, .controls = c.controls, .madeInCode = c.madeInCode, .repeated = c.repeated};
        desc.name = "Probe";
        auto problems = checkWindowDesc(desc, ui::UiSystem::get().fonts());
        if (c.expected.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems.front(), c.expected);
        }
    }
    EXPECT_FALSE(logged("no_such_font")) << "the check asks the font set without falling back";
}

// A window's path and name are written once: a second spelling of a module path anywhere in src/
// is a second place to keep in step.
TEST_F(RegistryTest, EveryModulePathIsWrittenOnceInTheSources) {
    std::map<std::string, int> seen;
    for (FragmentFunction fn : windowFragments()) {
        WindowFragment f;
        fn(f);
        for (const auto& m : f.modules()) seen["\"" + m.path + "\""] = 0;
    }
    ASSERT_FALSE(seen.empty());
    namespace fs = std::filesystem;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(RPG_SOURCE_DIR) / "src")) {
        const auto ext = file.path().extension();
        if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (auto& [quoted, count] : seen)
            for (size_t at = body.find(quoted); at != std::string::npos; at = body.find(quoted, at + 1)) ++count;
    }
    for (const auto& [quoted, count] : seen) EXPECT_EQ(count, 1) << quoted << " is written " << count << " times in src/";
}

}  // namespace
}  // namespace rpg::test

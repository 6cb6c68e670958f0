/*
 * Exercises a table of functions stored under path strings: running by path, counting the runs,
 * and replacing an entry, even from inside its own call.
 */
#include "engine/ModuleTable.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace rpg::engine {
namespace {

using ModuleTableTest = test::EngineTest;

TEST_F(ModuleTableTest, RunsTheFunctionOfAKnownPathEveryTime) {
    ModuleTable table;
    int runs = 0;
    table.add("launch/init", [&] { ++runs; });
    EXPECT_TRUE(table.has("launch/init"));
    // Paths are compared with their case.
    EXPECT_FALSE(table.has("launch/Init"));
    EXPECT_TRUE(table.run("launch/init"));
    EXPECT_TRUE(table.run("launch/init"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(table.runCount("launch/init"), 2);
    EXPECT_EQ(table.runCount("launch/other"), 0);
}

TEST_F(ModuleTableTest, UnknownPathIsAnErrorLineAndRunsNothing) {
    ModuleTable table;
    table.add("a", [] { FAIL() << "must not run"; });
    EXPECT_FALSE(table.run("b"));
    EXPECT_TRUE(log().contains(LogLevel::Error, "ModuleTable.run no module b"));
    EXPECT_EQ(table.runCount("b"), 0);
}

TEST_F(ModuleTableTest, LaterAddReplacesAndAModuleMayReplaceItselfWhileRunning) {
    ModuleTable table;
    std::string trace;
    table.add("m", [&] { trace += "old;"; });
    // The closure owns a 64-character string and reads it after the replacement, so freeing it
    // early would touch dead memory. The first run adds "new;" and installs the function that adds
    // "next;" on the second.
    table.add("m", [&, big = std::string(64, 'x')] {
        // Replacing the running function must not free the closure that is running.
        table.add("m", [&] { trace += "next;"; });
        trace += "new" + big.substr(0, 0) + ";";
    });
    table.run("m");
    table.run("m");
    EXPECT_EQ(trace, "new;next;");
}

}  // namespace
}  // namespace rpg::engine

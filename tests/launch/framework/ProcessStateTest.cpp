// The guards every test runs inside put back what a test changed: here one test makes the changes
// a careless test would leave behind and restores them itself, as the guards do at its end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Hooks.h"
#include "launch/framework/Class.h"
#include "support/FrameworkTest.h"
#include "support/ProcessState.h"

namespace rpg::test {
namespace {

class Leftover : public Object {
    RPG_CLASS(Leftover)
public:
    ~Leftover() override { ++freed; }
    static int freed;
};
int Leftover::freed = 0;

class ProcessStateTest : public FrameworkTest {};

TEST_F(ProcessStateTest, WhatATestChangesIsPutBackAndWhatItDefinedIsUndefined) {
    ASSERT_EQ(std::getenv("RPG_PROCESS_STATE_PROBE"), nullptr);
    ASSERT_EQ(Leftover::Class(), nullptr);
    ASSERT_EQ(findClass("Leftover"), nullptr);
    const ClassRecord* event = findClass("EventManager");
    ASSERT_NE(event, nullptr);
    const bool debug = GAME_DEBUG;

    ProcessStateRestore restore = saveProcessState();
    ::setenv("RPG_PROCESS_STATE_PROBE", "left", 1);
    GAME_DEBUG = !debug;
    hooks::isChinese = [] { return false; };
    Leftover::define(nullptr);
    Leftover* single = Leftover::getInstance();
    ASSERT_NE(single, nullptr);
    inherit(nullptr, "EventManager", nullptr);  // a name defined before, replaced
    const int freedBefore = Leftover::freed;
    restore();

    EXPECT_EQ(std::getenv("RPG_PROCESS_STATE_PROBE"), nullptr);
    EXPECT_EQ(GAME_DEBUG, debug);
    EXPECT_TRUE(hooks::isChinese());
    EXPECT_EQ(Leftover::Class(), nullptr) << "the C++ class is undefined again";
    EXPECT_EQ(findClass("Leftover"), nullptr);
    EXPECT_EQ(Leftover::freed, freedBefore + 1) << "its singleton was released and freed";
    EXPECT_EQ(findClass("EventManager"), event) << "a replaced name has its record back";
}

}  // namespace
}  // namespace rpg::test

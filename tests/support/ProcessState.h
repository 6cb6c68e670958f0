#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace rpg::test {

// State that lives as long as the process and that a test may change: the environment, the working
// folder, the debug flag, the class registry and its singletons, the module loader's record of what
// it ran. Each kind has a guard: its `save` runs as a test starts and returns what puts that state
// back, which runs once the test and its fixture have ended. Every test program runs each of its
// tests inside the guards (support/TestMain.cpp), so a test starts from the state the process
// started in, whatever ran before it in the same process, and a fixture needs no cleanup of its own
// for what a guard restores.
using ProcessStateRestore = std::function<void()>;
using ProcessStateSave = std::function<ProcessStateRestore()>;

// Adds a guard, after those added before it (the restores run in the reverse order); a second
// guard of a name already added is ignored. The guards of the environment, the working folder and
// the core flags are always present; a layer's test support adds its own. Returns true, so a guard
// can be added by the initialiser of a namespace-scope constant.
bool addProcessStateGuard(const std::string& name, ProcessStateSave save);

// Saves what every guard keeps now; the function returned restores it. A restore that throws is
// reported as a failure of the running test, and the other restores still run.
ProcessStateRestore saveProcessState();

// The listener that saves as each test starts and restores as it ends; the listener list owns it.
::testing::TestEventListener* makeProcessStateListener();

}  // namespace rpg::test

// The main of every test program: GoogleTest's, with each test run inside the process-state guards
// (support/ProcessState.h), so that a program passes run whole as it does one test at a time.
#include <gtest/gtest.h>

#include "support/ProcessState.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Appended last, so that at a test's end it restores before the other listeners report the
    // test, and a failed restore counts against the test that left the state.
    ::testing::UnitTest::GetInstance()->listeners().Append(rpg::test::makeProcessStateListener());
    return RUN_ALL_TESTS();
}

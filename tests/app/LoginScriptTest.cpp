#include <gtest/gtest.h>

#include <cstdlib>

#include "LoginScript.h"

namespace rpg::tools {
namespace {

TEST(LoginScriptTest, GroupsRunFromAnOptionalWaitToTheNextOrToEnd) {
    ::setenv("RPG_TEST_SECRET", "s3cret", 1);
    LoginScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# comment\n"
                             "optional wait LoginAuthFrame 3000\n"
                             "  type LoginAuthFrame/a/b  x ${RPG_TEST_SECRET} y  \n"
                             "  tap LoginAuthFrame/login_btn\n"
                             "optional wait LoginRegisterFrame\n"
                             "  tap LoginRegisterFrame/register_btn 200   # trailing comment\n"
                             "end\n"
                             "wait LoginRecentFrame\n",
                             error))
        << error;
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_TRUE(steps[0].opensGroup);
    EXPECT_EQ(steps[0].timeoutMs, 3000);
    EXPECT_EQ(steps[0].groupEnd, 3);
    EXPECT_EQ(steps[1].text, "x s3cret y");
    EXPECT_EQ(steps[3].groupEnd, 5) << "end closes the group before the last wait";
    EXPECT_EQ(steps[3].timeoutMs, 10000);
    EXPECT_EQ(steps[4].timeoutMs, 200);
    EXPECT_EQ(steps[5].line, 8);
    EXPECT_FALSE(steps[5].opensGroup);
}

TEST(LoginScriptTest, ABadLineIsRefusedWithItsNumber) {
    ::unsetenv("RPG_TEST_UNSET");
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump LoginAuthFrame", "line 1: not a step"},
        {"wait A\noptional tap A/b", "line 2: only a wait can be optional"},
        {"wait A soon", "line 1: a wait in milliseconds, not 'soon'"},
        {"tap LoginAuthFrame", "line 1: tap wants a control path"},
        {"type A/b ${RPG_TEST_UNSET}", "line 1: the environment variable RPG_TEST_UNSET is not set"},
        {"type A/b ${OPEN", "line 1: an unclosed ${"},
    };
    for (const auto& c : cases) {
        LoginScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(LoginScriptTest, TheDemoScriptReads) {
    ::setenv("RPG_DEMO_ACCOUNT", "demoplayer", 1);
    ::setenv("RPG_DEMO_PASSWORD", "x", 1);
    LoginScript script;
    std::string error;
    EXPECT_TRUE(script.load(std::string(RPG_SOURCE_DIR) + "/data/demo/login.script", error)) << error;
    EXPECT_FALSE(script.load("/nonexistent/login.script", error));
}

}  // namespace
}  // namespace rpg::tools

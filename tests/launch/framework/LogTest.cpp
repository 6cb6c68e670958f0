/*
 * Checks the logging calls, print, the profiling helpers and the bug report parameters. The tests
 * make a call and then read the result from the engine's side: the captured log lines, the
 * profiler's sections or the reporter's message and sent list. Several depend on switches such as
 * GAME_DEBUG or the profiler's enable flag, and set them midway to compare both states.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Hooks.h"
#include "core/ScriptError.h"
#include "engine/ErrorReporter.h"
#include "launch/framework/Log.h"
#include "launch/framework/Profile.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

using engine::LogLevel;

class LogTest : public test::FrameworkTest {
protected:
    // Needs at least one captured line, since back() on an empty list is undefined. Tests check
    // the line count first where that is in doubt.
    const engine::LogLine& last() { return log().lines().back(); }
};

TEST_F(LogTest, DebugAndWarningOnlyWhileDebuggingErrorAlways) {
    Log::Debug("LogTest.debug %d", 1);
    Log::Warning("LogTest.warning %d", 1);
    Log::Error("LogTest.error %d", 1);
    // Three calls leave one line: with GAME_DEBUG off, debug and warning write nothing. After it
    // is switched on, two more calls bring the count to three.
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(last().level, LogLevel::Error);
    EXPECT_EQ(last().text, "LogTest.error 1");
    GAME_DEBUG = true;
    Log::Debug("LogTest.debug %d", 2);
    Log::Warning("LogTest.warning %d", 2);
    ASSERT_EQ(log().lines().size(), 3u);
    EXPECT_EQ(log().lines()[1].level, LogLevel::Debug);
    EXPECT_EQ(log().lines()[1].text, "LogTest.debug 2");
    EXPECT_EQ(last().level, LogLevel::Warning);
}

TEST_F(LogTest, PercentSignsReachTheLogOnce) {
    // Percent signs inside an argument are plain text. If the finished line were used as a format
    // again, the "%s" and "%d" in it would ask for arguments that are not there.
    Log::Error("WngMrg.showWindow %s", "100% sure %s %d");
    EXPECT_EQ(last().text, "WngMrg.showWindow 100% sure %s %d");
    Log::Error("rate 50%% of %d", 8);
    EXPECT_EQ(last().text, "rate 50% of 8");
    // One pass of formatting turns four signs into two; a second pass would leave just one.
    Log::Error("%%%%");
    EXPECT_EQ(last().text, "%%");
    EXPECT_EQ(getSaveFormat("%s=%d%%", "k", 5), "k=5%");
}

TEST_F(LogTest, AssertRaisesOnlyForFalse) {
    // A nil value passes, as do zero and the empty string below. A caller testing a number or a
    // text for being "empty" has to compare it first and pass the resulting bool.
    EXPECT_TRUE(Log::Assert(Value(), "never %s", "written"));
    EXPECT_TRUE(Log::Assert(true, "never"));
    EXPECT_TRUE(Log::Assert(0, "never"));  // only false itself fails
    EXPECT_TRUE(Log::Assert("", "never"));
    EXPECT_TRUE(log().lines().empty());
    try {
        Log::Assert(false, "WndBase.addChild %s exsit", "btn_ok");
        FAIL() << "no error raised";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "WndBase.addChild btn_ok exsit");
    }
    // The one line comes from the failed assert, so the four that passed wrote nothing.
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(last().level, LogLevel::Assert);
    EXPECT_EQ(last().text, "WndBase.addChild btn_ok exsit");
}

TEST_F(LogTest, AssertErrorIsLoggedByTheCallbackBoundary) {
    // The error is thrown inside a scheduled callback, and the frame call still returns normally.
    // The scheduler catches it and logs it again with its own prefix, so one failure gives an
    // Assert line and an Error line.
    eng().scheduler().schedule([](double) { Log::Assert(false, "Queue.push %d%%", 5); }, 0);
    frames(1, 16);
    EXPECT_TRUE(log().contains(LogLevel::Assert, "Queue.push 5%"));
    EXPECT_TRUE(log().contains(LogLevel::Error, "Scheduler.update: Queue.push 5%"));
}

TEST_F(LogTest, SetEnableSwitchesTheDevice) {
    Log::SetEnable(false);
    Log::Error("hidden");
    Log::SetEnable(true);
    Log::Error("shown");
    // A line written while the device is off is lost, not kept back until it is switched on again.
    EXPECT_FALSE(logged("hidden"));
    EXPECT_TRUE(logged("shown"));
}

TEST_F(LogTest, PrintJoinsItsValuesWithTabsUnlessSilenced) {
    // Values are joined as text and not read as a format, so "50%" comes out unchanged. An empty
    // Value prints as "nil".
    print("step", 3, 1.5, true, Value(), "50%");
    EXPECT_EQ(last().level, LogLevel::Print);
    EXPECT_EQ(last().text, "step\t3\t1.5\ttrue\tnil\t50%");
    setPrintEnabled(false);
    print("quiet");
    setPrintEnabled(true);
    EXPECT_FALSE(logged("quiet"));
}

// Sections are stored under the prefix plus the given name, so looking one up by its bare name
// finds nothing. Both the start and stop calls and the scope object go through the same prefix.
TEST_F(LogTest, ProfileSectionsCarryThePrefixWhileTheSwitchIsOn) {
    engine::Profiler* p = eng().profiler();
    ASSERT_NE(p, nullptr);
    PROFILE_START("NetWork_LoginMsg");
    PROFILE_STOP("NetWork_LoginMsg");
    {
        ProfileScope scope("Scoped");
    }
    const auto* s = p->section(std::string(kProfilePrefix) + "NetWork_LoginMsg");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->calls, 1);
    EXPECT_EQ(s->open, 0);
    ASSERT_NE(p->section(std::string(kProfilePrefix) + "Scoped"), nullptr);
    EXPECT_EQ(p->section("NetWork_LoginMsg"), nullptr);

    PROFILE_ENABLE(false);
    EXPECT_FALSE(p->enabled());
    PROFILE_START("Off");
    PROFILE_CLEAR();  // the switch is off: nothing is cleared
    EXPECT_EQ(p->section(std::string(kProfilePrefix) + "Off"), nullptr);
    // The two sections are the ones made before the switch went off. Neither the start of "Off"
    // nor the clear had an effect.
    EXPECT_EQ(p->sectionCount(), 2u);
    // The switch has to be on before clearing, since a clear is ignored while it is off.
    PROFILE_ENABLE(true);
    PROFILE_CLEAR();
    EXPECT_EQ(p->sectionCount(), 0u);
}

TEST_F(LogTest, ProfileSectionIsClosedWhenItsScopeEndsWithAnError) {
    try {
        // The scope's destructor runs while the error unwinds the stack, so the section is closed
        // without a stop call. An open count of 0 shows that.
        ProfileScope scope("Failing");
        throw ScriptError("handler failed");
    } catch (const ScriptError&) {
    }
    const auto* s = eng().profiler()->section(std::string(kProfilePrefix) + "Failing");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->open, 0);
}

class NoProfilerTest : public test::FrameworkTest {
protected:
    NoProfilerTest() { options.withProfiler = false; }
};

// The profile calls have to cope with a null profiler, and they do so without logging anything.
TEST_F(NoProfilerTest, ProfileCallsDoNothingWithoutAProfiler) {
    ASSERT_EQ(eng().profiler(), nullptr);
    PROFILE_START("x");
    PROFILE_STOP("x");
    PROFILE_ENABLE(true);
    PROFILE_CLEAR();
    EXPECT_TRUE(log().lines().empty());
}

// The helper userMsg() reads the message from the engine's reporter, not from ReportBug, so these
// tests show that a change to the parameters is passed on straight away.
class ReportBugTest : public test::FrameworkTest {
protected:
    ReportBug& bug() { return *ReportBug::getInstance(); }
    std::string userMsg() { return eng().reporter().getUserMsg(); }
};

TEST_F(ReportBugTest, PairsMakeTheUserMessageAndAKeyKeepsOneValue) {
    bug().addUserMsgParam("k", "v");
    EXPECT_EQ(userMsg(), "k=v");
    // The same key replaces its value instead of adding a second pair, so the list still holds one
    // entry.
    bug().addUserMsgParam("k", "w");
    EXPECT_EQ(userMsg(), "k=w");
    EXPECT_EQ(bug().paramList.size(), 1u);
    bug().addUserMsgParam("res", "1.0.2");
    bug().addUserMsgParam("n", 3);
    // No order is promised: check the pairs, not their sequence.
    std::string msg = userMsg();
    // Equal length plus the presence of each pair proves the content whatever the order: three
    // pairs and two separators make 17 characters.
    EXPECT_EQ(msg.size(), std::string("k=w&res=1.0.2&n=3").size());
    for (const char* pair : {"k=w", "res=1.0.2", "n=3"}) EXPECT_NE(msg.find(pair), std::string::npos) << pair;
    EXPECT_EQ(bug().getUserMsg(), msg);
}

TEST_F(ReportBugTest, EmptyKeyOrMissingValueChangesNothing) {
    bug().addUserMsgParam("k", "v");
    bug().addUserMsgParam("", "x");
    bug().addUserMsgParam(Value(), "x");
    // A nil value does not erase the key: "k" keeps its earlier "v".
    bug().addUserMsgParam("k", Value());
    EXPECT_EQ(userMsg(), "k=v");
    EXPECT_EQ(bug().paramList.size(), 1u);
}

TEST_F(ReportBugTest, ClearLeavesTheMessageEmptyAndLaterPairsStartAfresh) {
    bug().addUserMsgParam("k", "v");
    bug().clearUserMsgParam();
    EXPECT_EQ(userMsg(), "");
    // The cleared "k" does not come back when a new pair rebuilds the message.
    bug().addUserMsgParam("x", 1);
    EXPECT_EQ(userMsg(), "x=1");
}

TEST_F(ReportBugTest, ReporterCallsReachThePlatformReporter) {
    // Sets the whole message at once, without going through the pairs.
    bug().setUserMsg("direct");
    bug().setHttpUrl("http://127.0.0.1/report");
    bug().sendErrorMsg("stack 1");
    bug().setEnable(false);
    bug().sendErrorMsg("stack 2");
    const auto& sent = eng().reporter().sent();
    // Only the report sent while enabled is recorded. It carries the address and user message set
    // before it was sent.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "http://127.0.0.1/report");
    EXPECT_EQ(sent[0].userMsg, "direct");
    EXPECT_EQ(sent[0].text, "stack 1");
}

}  // namespace
}  // namespace rpg

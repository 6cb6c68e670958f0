#include <gtest/gtest.h>

#include <fstream>

#include "core/ScriptError.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/StoreSdk.h"
#include "engine/Viewport.h"
#include "support/EngineTest.h"

namespace rpg::engine {
namespace {

class StoreSdkTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings = tempDir + "sdk.ini";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the SDK is pointed at it.
        std::ofstream(settings) << "[sdk]\nUpdateUrl = http://127.0.0.1:1/version\nIsShopApp = true\n"
                                   "QD_Key = corvel\n[device]\nwifi = false\nwebView = false\n";
        storeSdk().setSettingsFile(settings);
    }
    std::string settings;
};

TEST_F(StoreSdkTest, SettingsComeFromTheSettingsFileWithDefaults) {
    StoreSdk& sdk = storeSdk();
    EXPECT_EQ(sdk.getStringConfig("UpdateUrl"), "http://127.0.0.1:1/version");
    // The file has no language key, so the caller's default is returned; without a default, a
    // missing text is empty and a missing flag is false.
    EXPECT_EQ(sdk.getStringConfig("language", "zh-cn"), "zh-cn");
    EXPECT_EQ(sdk.getStringConfig("ReportUrl"), "");
    EXPECT_TRUE(sdk.getBoolConfig("IsShopApp"));
    EXPECT_FALSE(sdk.getBoolConfig("IsOfficialLogin"));
    EXPECT_TRUE(sdk.getBoolConfig("IsReLogin", true));
    sdk.setConfig("IsShopApp", "false");
    sdk.setConfig("language", "en");
    EXPECT_FALSE(sdk.getBoolConfig("IsShopApp"));
    EXPECT_EQ(sdk.getStringConfig("language", "zh-cn"), "en");
    // Login is allowed while no CanLogin setting exists; only the explicit "false" below forbids
    // it.
    EXPECT_TRUE(sdk.canLogin());
    sdk.setConfig("CanLogin", "false");
    EXPECT_FALSE(sdk.canLogin());
}

TEST_F(StoreSdkTest, ALoginIsAnsweredByTheLoginEventFromTheFrameLoop) {
    StoreSdk& sdk = storeSdk();
    std::vector<std::pair<int, std::string>> answers;
    sdk.setLoginListener([&](int code, const std::string& params) { answers.emplace_back(code, params); });
    sdk.login("info");
    frames(2, 16);
    EXPECT_TRUE(answers.empty()) << "without a scripted answer only a test raises the event";
    sdk.raiseLoginEvent(1, "uid=7");
    ASSERT_EQ(answers.size(), 1u);

    // With an answer configured, login queues the event for a later frame. The listener therefore
    // never runs inside login, and one login gives one answer however many frames follow.
    sdk.setConfig("LoginAnswerCode", "0");
    sdk.setConfig("LoginAnswerParams", "uid=9&token=x");
    sdk.login("again");
    EXPECT_EQ(answers.size(), 1u) << "never from inside the call";
    frames(1, 16);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], (std::pair<int, std::string>{0, "uid=9&token=x"}));
    frames(2, 16);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(sdk.loginCalls(), (std::vector<std::string>{"info", "again"}));
    EXPECT_EQ(sdk.callCount("login"), 2u);
    // The texts passed to login appear in loginCalls() only; the general call log still counts the
    // calls.
    for (const auto& c : sdk.calls()) EXPECT_EQ(c.args.find("info"), std::string::npos) << "login texts stay out of the call log";

    sdk.setLoginListener([](int, const std::string&) { throw ScriptError("bad answer"); });
    // The exception must stop at the event boundary and become a log line; if it escaped, this
    // test would fail.
    sdk.raiseLoginEvent(2, "");
    EXPECT_TRUE(logged("StoreSdk.onLogin: bad answer"));
}

TEST_F(StoreSdkTest, CallsAreLoggedAndNotificationsKept) {
    StoreSdk& sdk = storeSdk();
    std::string file = tempDir + "calls.log";
    sdk.setCallLogFile(file);
    sdk.analytics("name=ACTIVE_APP&body=");
    sdk.callFunction("AddNotification", "id=alarm&notifyId=3&msg=Hi&delayTime=5000&times=1&cycleTime=0");
    sdk.callFunction("AddNotification", "id=other&notifyId=4&msg=Yo&delayTime=1&times=1&cycleTime=0");
    sdk.callFunction("AddNotification", "id=alarm&notifyId=5&msg=Again&delayTime=1&times=2&cycleTime=9");
    ASSERT_EQ(sdk.notifications().size(), 2u);
    // Notifications are keyed by id: the second alarm replaces the first in its place, so three
    // calls leave two entries and alarm stays at index 0. The call count still says 3.
    EXPECT_EQ(sdk.notifications()[0].args, "id=alarm&notifyId=5&msg=Again&delayTime=1&times=2&cycleTime=9");
    sdk.callFunction("RemoveNotification", "id=alarm");
    ASSERT_EQ(sdk.notifications().size(), 1u);
    EXPECT_EQ(sdk.notifications()[0].id, "other");
    EXPECT_EQ(sdk.callCount("AddNotification"), 3u);
    EXPECT_EQ(sdk.calls().front().func, "analytics");

    // The file is read while the SDK is still in use, so the first call must already have been
    // written out.
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "analytics name=ACTIVE_APP&body=");

    std::vector<std::string> events;
    sdk.setGameEventListener([&](const std::string& n, const std::string& p) { events.push_back(n + ":" + p); });
    EXPECT_TRUE(sdk.hasGameEvent());
    sdk.raiseGameEvent("FBShare", "ok=1");
    EXPECT_EQ(events, std::vector<std::string>{"FBShare:ok=1"});
}

TEST_F(StoreSdkTest, DeviceStateComesFromTheSettingsUnlessSet) {
    Device& dev = device();
    // The settings file says wifi = false; the setter then takes precedence over it.
    EXPECT_FALSE(dev.isWifi());
    dev.setWifi(true);
    EXPECT_TRUE(dev.isWifi());
    EXPECT_FALSE(dev.showWebView("http://x/", true)) << "this device has no web view";
    // A refused call is not recorded, so the three calls counted below are show, set rectangle and
    // hide, and index 1 is the rectangle.
    EXPECT_TRUE(dev.webViewCalls().empty());
    dev.setHasWebView(true);
    EXPECT_TRUE(dev.showWebView("http://x/", true));
    dev.setWebViewRect(1, 2, 3, 4);
    dev.hideWebView();
    ASSERT_EQ(dev.webViewCalls().size(), 3u);
    EXPECT_EQ(dev.webViewCalls()[1].width, 3);
    EXPECT_FALSE(dev.webViewShown());
    dev.openBrowser("app:home");
    EXPECT_EQ(dev.browserCalls(), std::vector<std::string>{"app:home"});

    // This file is never written, so the new engine's device has no wifi setting to read and uses
    // its default.
    storeSdk().setSettingsFile(tempDir + "none.ini");
    Engine::Options o;
    o.writableDir = tempDir + "w2/";
    Engine::reset(o);
    EXPECT_TRUE(device().isWifi()) << "a fresh engine has a fresh device, Wi-Fi by default";
    EXPECT_TRUE(device().browserCalls().empty());
}

TEST_F(StoreSdkTest, ViewportEventsRunAtTheirOwnBoundaries) {
    Viewport& vp = viewport();
    std::vector<std::string> seen;
    // The handler needs its own id to unsubscribe, but the id exists only once onClose returns;
    // capturing this variable by reference bridges the gap.
    int closeId = 0;
    closeId = vp.onClose([&] {
        seen.push_back("close");
        vp.unsubscribe(closeId);
        return true;
    });
    // The return type is spelled out because a body that only throws would be deduced as void.
    vp.onClose([&]() -> bool { throw ScriptError("close failed"); });
    vp.onResume([&] { seen.push_back("resume"); });
    EXPECT_TRUE(vp.raiseClose()) << "the first handler took the close";
    EXPECT_FALSE(vp.raiseClose()) << "the one left failed, and a failed handler takes nothing";
    vp.raiseResume();
    EXPECT_EQ(seen, (std::vector<std::string>{"close", "resume"}));
    // Two lines for two closes: this handler also ran the first time, so a handler that takes the
    // close does not stop the later ones.
    EXPECT_EQ(log().count("Viewport.onClose: close failed"), 2u);

    vp.setDesignResolution(640, 960, Viewport::FitPolicy::NoBorder);
    EXPECT_EQ(vp.fitPolicy(), Viewport::FitPolicy::NoBorder);
    vp.exit(3);
    // exit only records the request and its code, which is why the test can go on and read them.
    EXPECT_TRUE(eng().exitRequested());
    EXPECT_EQ(eng().exitCode(), 3);
}

}  // namespace
}  // namespace rpg::engine

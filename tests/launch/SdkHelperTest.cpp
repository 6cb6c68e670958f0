/*
 * Checks the bridge between the launcher and the store SDK in both directions. Settings, logins,
 * named calls and notifications go out as text, while login answers and game events come back.
 * Login answers wait for a later tick, whereas game events reach their handlers at once. The
 * bridge is a singleton made on first use, and the fixture releases it after each test, so a
 * cached mode or a stored callback does not reach the next one.
 */
#include "launch/SdkHelper.h"

#include <gtest/gtest.h>

#include "core/ScriptError.h"
#include "engine/Device.h"
#include "engine/StoreSdk.h"
#include "engine/Viewport.h"
#include "engine/ui/UiSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "support/FrameworkTest.h"

namespace rpg {
namespace {

// A login target that keeps what it was told.
class LoginTarget : public Object {
public:
    // The signature has to fit the member pointer given to authToSdk.
    void onLogin(int code, const std::string& params) { answers.push_back({code, params}); }
    std::vector<std::pair<int, std::string>> answers;
};

class SdkHelperTest : public test::FrameworkTest {
protected:
    // The bridge's class must be defined before the first sdk() call can create it.
    void SetUp() override {
        FrameworkTest::SetUp();
        loadSdkHelperModule();
    }
    void TearDown() override {
        // Released before the base class takes the framework down.
        SdkHelper::releaseInstance();
        FrameworkTest::TearDown();
    }
    // The first call in a test creates the bridge, so a test that needs it absent must not call
    // this.
    SdkHelper* sdk() { return SdkHelper::getInstance(); }
    engine::StoreSdk& store() { return engine::storeSdk(); }
};

// The flags are texts because the store keeps its settings as strings.
struct ModeCase {
    const char* name;
    const char* canLogin;
    const char* officialLogin;
    const char* channel;
    int mode;
};

class SdkModeTest : public SdkHelperTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SdkModeTest, ModeFollowsLoginAbilityOfficialFlagAndChannel) {
    const ModeCase& c = GetParam();
    // All three settings must be in place before the first getSdkMode(), which fixes the mode.
    store().setConfig("CanLogin", c.canLogin);
    store().setConfig("IsOfficialLogin", c.officialLogin);
    store().setConfig("QD_Key", c.channel);
    EXPECT_EQ(sdk()->getSdkMode(), c.mode);
    // Decided once: later settings do not change it.
    store().setConfig("CanLogin", "false");
    // Only the ChannelSdk row can show a second reading: with CanLogin now "false" it would turn
    // to Officiail, while the other rows are Officiail already.
    EXPECT_EQ(sdk()->getSdkMode(), c.mode);
}

// Each of the first three rows changes one setting of the last row, and that one change is enough
// for Officiail. ThirdPartySDK needs all three together: login possible, no official flag and
// another channel.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkModeTest,
    ::testing::Values(ModeCase{"CannotLogIn", "false", "false", "somechannel", SdkMode::Officiail},
                      ModeCase{"OfficialChannel", "true", "false", "corvel", SdkMode::Officiail},
                      ModeCase{"OfficialFlag", "true", "true", "somechannel", SdkMode::Officiail},
                      ModeCase{"ChannelSdk", "true", "false", "somechannel", SdkMode::ThirdPartySDK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkHelperTest, SettingsFallBackToTheGivenDefaults) {
    store().setConfig("UpdateUrl", "http://127.0.0.1:1/v");
    EXPECT_EQ(sdk()->getStringConfigDef("UpdateUrl"), "http://127.0.0.1:1/v");
    // Without a given default a missing text reads as empty, and a missing flag, below, as false.
    EXPECT_EQ(sdk()->getStringConfigDef("NoSuchKey"), "");
    EXPECT_EQ(sdk()->getStringConfigDef("NoSuchKey", "zh-cn"), "zh-cn");
    EXPECT_FALSE(sdk()->getBoolConfigDef("NoSuchFlag"));
    EXPECT_TRUE(sdk()->getBoolConfigDef("NoSuchFlag", true));
}

TEST_F(SdkHelperTest, LoginAnswersOnALaterTickWithTheLastEventOnly) {
    LoginTarget target;
    // The parameters go to the SDK's login unchanged; the function and its target are kept for the
    // answer.
    sdk()->authToSdk("user=a", &LoginTarget::onLogin, &target);
    ASSERT_EQ(store().loginCalls().size(), 1u);
    EXPECT_EQ(store().loginCalls()[0], "user=a");

    // Two events before the next tick share one slot, so the second overwrites the first.
    store().raiseLoginEvent(1, "first");
    store().raiseLoginEvent(2, "second");
    // The event itself must not call back; delivery is left to a tick.
    EXPECT_TRUE(target.answers.empty());
    // More frames than needed, so an answer delivered again on each tick would show up as extra
    // entries.
    frames(3, 16);
    ASSERT_EQ(target.answers.size(), 1u);
    EXPECT_EQ(target.answers[0], std::make_pair(2, std::string("second")));

    // The next event is delivered again, once.
    store().raiseLoginEvent(3, "third");
    frames(3, 16);
    ASSERT_EQ(target.answers.size(), 2u);
    EXPECT_EQ(target.answers[1].first, 3);
}

TEST_F(SdkHelperTest, ASecondLoginRequestReplacesTheCallbackTarget) {
    LoginTarget first, second;
    sdk()->authToSdk("a", &LoginTarget::onLogin, &first);
    // Only one callback is held. Although both requests were made, the single answer goes to the
    // later target.
    sdk()->authToSdk("b", &LoginTarget::onLogin, &second);
    store().raiseLoginEvent(0, "ok");
    frames(2, 16);
    EXPECT_TRUE(first.answers.empty());
    EXPECT_EQ(second.answers.size(), 1u);
}

TEST_F(SdkHelperTest, ALoginEventAfterTheBridgeIsGoneIsDropped) {
    LoginTarget target;
    sdk()->authToSdk("a", &LoginTarget::onLogin, &target);
    SdkHelper::releaseInstance();
    // Released objects keep their storage until the frame ends. Running one frame makes sure the
    // event below arrives when the bridge has really been freed.
    frames(1, 16);
    store().raiseLoginEvent(0, "late");
    frames(2, 16);
    EXPECT_TRUE(target.answers.empty());
}

TEST_F(SdkHelperTest, NamedCallsAnswerThroughNamedEvents) {
    std::vector<std::string> shares;
    Object owner;
    RegisterEvent("FBShare", makeEventHandler([&](Object*, const Value& args) { shares.push_back(args.toString()); }),
                  &owner);

    // A nil argument sends nothing to the SDK, but the bridge now exists and the event below gets
    // through.
    sdk()->callSdk(Value("FBShare"), Value());
    EXPECT_EQ(store().callCount("FBShare"), 0u);
    store().raiseGameEvent("FBShare", "result=1");
    // No frame has run: unlike a login answer, a game event is handed on immediately.
    EXPECT_EQ(shares, std::vector<std::string>{"result=1"});

    sdk()->callSdk(Value("FBShare"), Value("link=x"));
    EXPECT_EQ(store().callCount("FBShare"), 1u);
    // A call without a name is dropped quietly, with no error, so the total stays at 1.
    sdk()->callSdk(Value(), Value("link=x"));
    EXPECT_EQ(store().calls().size(), 1u);
}

// sdk() is deliberately not used in this test. The handler is registered, yet nothing connects the
// store's events to it.
TEST_F(SdkHelperTest, GameEventsAreNotForwardedBeforeTheFirstCall) {
    int fired = 0;
    Object owner;
    RegisterEvent("OnEnterGame", makeEventHandler([&](Object*, const Value&) { ++fired; }), &owner);
    store().raiseGameEvent("OnEnterGame", "");
    EXPECT_EQ(fired, 0);
}

TEST_F(SdkHelperTest, ArgumentsAreJoinedUnescaped) {
    // Pairs keep the order in which they were given, and numbers are written as text.
    EXPECT_EQ(SdkHelper::formatSdkArgs({{"a", 1}, {"b", "x"}}), "a=1&b=x");
    // The value's own signs stay as they are, so a reader who splits at "&" would see two pairs
    // here: msg=a and b=c.
    EXPECT_EQ(SdkHelper::formatSdkArgs({{"msg", "a&b=c"}}), "msg=a&b=c");
    EXPECT_EQ(SdkHelper::formatSdkArgs({}), "");
}

TEST_F(SdkHelperTest, NotificationsAreFormattedForTheSdk) {
    sdk()->addNotification("alarm", 3, "Hi", 5000, 1, 0);
    ASSERT_EQ(store().callCount("AddNotification"), 1u);
    // The order of the fields is part of the expected text and follows the order of the
    // parameters.
    EXPECT_EQ(store().calls().back().args, "id=alarm&notifyId=3&msg=Hi&delayTime=5000&times=1&cycleTime=0");
    ASSERT_EQ(store().notifications().size(), 1u);

    sdk()->removeNotification("alarm");
    EXPECT_EQ(store().calls().back().func, "RemoveNotification");
    EXPECT_EQ(store().calls().back().args, "id=alarm");
}

TEST_F(SdkHelperTest, NotificationProgrammingErrorsRaise) {
    struct Bad {
        // Held as Value so that a row can carry nil or the wrong type.
        Value id, notifyId, delay, times, cycle;
    };
    // Each row breaks one rule of the valid call ("a", 1, 1000, 1, 0): no repetitions, empty id,
    // nil id, a notifyId that is text, a nil delay, and a cycle that is text.
    const Bad cases[] = {
        {"a", 1, 1000, 0, 0},    {"", 1, 1000, 1, 0},     {Value(), 1, 1000, 1, 0},
        {"a", "one", 1000, 1, 0}, {"a", 1, Value(), 1, 0}, {"a", 1, 1000, 1, "never"},
    };
    for (const Bad& b : cases)
        EXPECT_THROW(sdk()->addNotification(b.id, b.notifyId, "m", b.delay, b.times, b.cycle), ScriptError)
            << b.id.toString() << " " << b.times.toString();
    EXPECT_THROW(sdk()->removeNotification(""), ScriptError);
    EXPECT_THROW(sdk()->removeNotification(Value()), ScriptError);
    // The checks come before any sending: none of the refused calls reached the SDK.
    EXPECT_EQ(store().calls().size(), 0u);
}

TEST_F(SdkHelperTest, WebViewNeedsADevice) {
    engine::device().setHasWebView(false);
    EXPECT_FALSE(sdk()->showWebView("http://127.0.0.1/notice", true));
    // A real frame, so that the missing web view is the only reason for the calls below to do
    // nothing.
    ui::Control* frame = ui::UiSystem::get().createFrame("w");
    sdk()->setWebViewRect(frame, 0, 0, 10, 10);
    sdk()->hideWebView();
    EXPECT_TRUE(engine::device().webViewCalls().empty());

    engine::device().setHasWebView(true);
    EXPECT_TRUE(sdk()->showWebView("http://127.0.0.1/notice", true));
    // Now the device could do it but the frame is null. The call is ignored, leaving just the
    // "show" from before.
    sdk()->setWebViewRect(nullptr, 0, 0, 10, 10);
    ASSERT_EQ(engine::device().webViewCalls().size(), 1u);
    EXPECT_EQ(engine::device().webViewCalls()[0].op, "show");
    EXPECT_TRUE(engine::device().webViewCalls()[0].zoom);
}

// x, y, w and h are the expected screen pixels; the rectangle asked for is the same in each case.
struct RectCase {
    const char* name;
    int frameW, frameH;
    engine::Viewport::FitPolicy policy;
    int x, y, w, h;
};

class WebViewRectTest : public SdkHelperTest, public ::testing::WithParamInterface<RectCase> {};

// A window at (100, 50) of the design space; the rectangle (10, 20, 200, 100) of its own coordinates.
TEST_P(WebViewRectTest, RectangleIsScaledAndMovedOntoTheScreen) {
    const RectCase& c = GetParam();
    eng().setFrameSize(c.frameW, c.frameH);
    engine::viewport().setDesignResolution(640, 960, c.policy);
    engine::device().setHasWebView(true);
    ui::Control* frame = ui::UiSystem::get().createFrame("notice");
    frame->setPos(100, 50);
    frame->setSize(300, 300);

    // In design space the corner is the window's position plus the offset: (100 + 10, 50 + 20) =
    // (110, 70). Scaling and any border come on top of that.
    sdk()->setWebViewRect(frame, 10, 20, 200, 100);
    ASSERT_EQ(engine::device().webViewCalls().size(), 1u);
    const auto& call = engine::device().webViewCalls()[0];
    EXPECT_EQ(call.op, "rect");
    EXPECT_EQ(call.x, c.x);
    EXPECT_EQ(call.y, c.y);
    EXPECT_EQ(call.width, c.w);
    EXPECT_EQ(call.height, c.h);
}

// Double scales by 2, so (110, 70) becomes (220, 140). ShowAllTall keeps scale 1 and adds a bar of
// (1136 - 960) / 2 = 88, so y is 158. NoBorderTall scales by 1136 / 960 = 1.183, making the area
// 757.3 wide and moving it left by 58.7. That gives x = 130.2 - 58.7 = 71.5, and fractions are
// dropped: 71, 82, 236, 118.
INSTANTIATE_TEST_SUITE_P(
    Fits, WebViewRectTest,
    ::testing::Values(RectCase{"DesignSize", 640, 960, engine::Viewport::FitPolicy::ShowAll, 110, 70, 200, 100},
                      RectCase{"Double", 1280, 1920, engine::Viewport::FitPolicy::ShowAll, 220, 140, 400, 200},
                      // A taller screen: bars above and below the design area.
                      RectCase{"ShowAllTall", 640, 1136, engine::Viewport::FitPolicy::ShowAll, 110, 158, 200, 100},
                      // The same screen filled: the design area is cut at the sides.
                      RectCase{"NoBorderTall", 640, 1136, engine::Viewport::FitPolicy::NoBorder, 71, 82, 236, 118}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rpg

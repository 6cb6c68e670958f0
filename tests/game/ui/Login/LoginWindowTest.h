#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/StoreSdk.h"
#include "engine/ui/Colors.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/TagTips.h"
#include "launch/Boot.h"
#include "launch/LaunchHelper.h"
#include "launch/SdkHelper.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "support/Snapshot.h"
#include "support/WindowTest.h"

namespace rpg::test {

// Counts the firings of one named event while it lives.
class EventCounter {
public:
    explicit EventCounter(std::string event) : event_(std::move(event)) {
        handler_ = makeEventHandler([this](Object*, const Value& args) {
            ++count;
            last = args;
        });
        RegisterEvent(event_, handler_, nullptr);
    }
    ~EventCounter() { UnRegisterEvent(event_, handler_, nullptr); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    int count = 0;
    Value last;

private:
    std::string event_;
    EventHandler handler_;
};

// The login windows in the login state, the login flow switched off: the tests open the windows
// and drive them as the flow would. The launcher's store-SDK bridge and switches are loaded fresh
// for each test (store-SDK mode unless a test asks for the official one), and the images the
// windows name are registered with sizes of their own, so controls sized by their image can be
// tapped.
class LoginWindowTest : public WindowTest {
protected:
    LoginWindowTest() { startState = PRECEDURE_LOGIN; }

    void SetUp() override {
        WindowTest::SetUp();
        // Defined once per process; each test starts from fresh instances.
        if (!SdkHelper::Class()) loadSdkHelperModule();
        if (!LaunchHelper::Class()) loadLaunchHelperModule();
        SdkHelper::releaseInstance();
        LaunchHelper::releaseInstance();
        // Presses on the screen reach the windows as ROOTWINDOW_MOUSE_DOWN, as the launcher sets up.
        loadUiUtilModule();
        // The resources of the servers below (their Version).
        SetCacheResVer("1.0.0");
        auto& images = ui::UiSystem::get().images();
        images.loadFile("ui/common.xml");
        const struct {
            const char* name;
            float w, h;
        } sizes[] = {{"baoMan", 20, 20},         {"liuChang", 20, 20},        {"fanMang", 20, 20},
                     {"weiHu", 20, 20},          {"xinFu_new", 60, 40},       {"jinRuYouXi", 190, 80},
                     {"anNiu18_default", 200, 77}, {"tanHao", 24, 24},        {"queDing", 180, 80},
                     {"suiJiAnNiu", 80, 60},     {"anNiu13_default", 120, 77}, {"btn_weixin_default", 240, 100},
                     {"btn_qq_default", 240, 100}, {"pet_player", 80, 80},    {"logo", 640, 250},
                     {"LDquan_01", 108, 108}};
        for (const auto& s : sizes) images.registerImage(s.name, "ui/login.png", 0, 0, s.w, s.h);
    }
    void TearDown() override {
        WindowTest::TearDown();
        SdkHelper::releaseInstance();
        LaunchHelper::releaseInstance();
    }

    LoginSystem& login() { return *LoginSystem::getInstance(); }
    engine::StoreSdk& sdk() { return engine::storeSdk(); }
    void officialMode() { sdk().setConfig("IsOfficialLogin", "true"); }

    // A server list of `count` servers with ids from 1, named "S<id>"; `configure` may change each.
    void setServers(int count, const std::function<void(int id, Value& server)>& configure = nullptr) {
        Value list = Value::table();
        for (int id = 1; id <= count; ++id) {
            Value s = Value::record({{"ServerID", id},
                                     {"ServerName", "S" + std::to_string(id)},
                                     {"IsNew", false},
                                     {"State", StateType::NORMAL},
                                     {"Version", "1.0.0"},
                                     {"LoginIp", "127.0.0.1"},
                                     {"LoginPort", 9000}});
            if (configure) configure(id, s);
            list.push(s);
        }
        ASSERT_TRUE(login().setServerListJson(toJson(list)));
    }
    static std::string toJson(const Value& list) {
        std::string out = "{\"servers\":[";
        for (size_t i = 1; i <= list.len(); ++i) {
            const Value s = list.get(static_cast<int64_t>(i));
            out += i > 1 ? "," : "";
            out += "{\"ServerID\":" + s["ServerID"].toString() + ",\"ServerName\":\"" + s["ServerName"].toString() +
                   "\",\"IsNew\":" + (s["IsNew"].asBool() ? "true" : "false") +
                   ",\"State\":" + s["State"].toString() + ",\"Version\":\"" + s["Version"].toString() +
                   "\",\"LoginIp\":\"127.0.0.1\",\"LoginPort\":9000}";
        }
        return out + "]}";
    }

    // What the tip system shows: the floating tips (WindowTest::tagTips) and the dialog.
    bool tagShown(const std::string& key) {
        for (const auto& t : tagTips())
            if (t == Localize_cns(key)) return true;
        return false;
    }
    std::string dialogText() {
        ConfirmFrame* d = MsgSystem::getInstance()->confirmDialog;
        return d && d->isVisible() ? d->msgData.msg : "";
    }
    void closeDialog() {
        if (!dialogText().empty()) {
            ASSERT_TRUE(tap("ConfirmFrame/ok").ok);
        }
    }
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    }
    // A rich text's shown text without the breaks its wrapping put in.
    static std::string unwrapped(const ui::RichDisplayer* text) {
        std::string out = text ? text->plainText() : "";
        std::erase(out, '\n');
        return out;
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<missing " + path + ">";
    }
};

}  // namespace rpg::test

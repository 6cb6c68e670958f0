#pragma once
#include <string>
#include <vector>

#include "engine/StoreSdk.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "launch/SdkHelper.h"
#include "launch/ui/UiUtil.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The game state with the launcher's store-SDK bridge loaded (the menus schedule reminders and make
// named calls through it) and the root window's presses forwarded as ROOTWINDOW_MOUSE_DOWN.
class MenuWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!SdkHelper::Class()) loadSdkHelperModule();
        SdkHelper::releaseInstance();
        loadUiUtilModule();
    }
    void TearDown() override {
        WindowTest::TearDown();
        SdkHelper::releaseInstance();
    }

    engine::StoreSdk& sdk() { return engine::storeSdk(); }
    // Lets every 200 ms grow or shrink finish.
    void settle() { frames(6, 50); }
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        settle();
    }
    ui::CheckBox* box(const std::string& path) { return dynamic_cast<ui::CheckBox*>(control(path)); }

    bool tipShown(const std::string& text) {
        for (const auto& t : tagTips())
            if (t == text) return true;
        return false;
    }
    // The ids of the reminders the SDK was last told to add and to remove, in call order.
    std::vector<std::string> sdkCalls(const std::string& func) {
        std::vector<std::string> out;
        for (const auto& c : sdk().calls())
            if (c.func == func) out.push_back(idOf(c.args));
        return out;
    }
    static std::string idOf(const std::string& args) {
        const size_t at = args.find("id=");
        if (at != 0) return "";
        const size_t end = args.find('&');
        return args.substr(3, end == std::string::npos ? std::string::npos : end - 3);
    }
};

}  // namespace rpg::test

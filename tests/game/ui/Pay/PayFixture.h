#pragma once
#include <string>
#include <vector>

#include "engine/StoreSdk.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Pay/PayFrame.h"
#include "launch/SdkHelper.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The top-up windows' fixture: the store SDK's settings through the launcher's bridge, save records,
// the recharge ids handed to the store and the tip system's confirm dialog.
class PayFixture : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        if (SdkHelper::Class()) SdkHelper::releaseInstance();
    }
    // A store SDK setting, read anew from now on (set it before the screen loads for the settings
    // its pages read once).
    void sdk(const std::string& key, const std::string& value) {
        if (!SdkHelper::Class()) loadSdkHelperModule();
        SdkHelper::releaseInstance();
        engine::storeSdk().setConfig(key, value);
    }
    // One save record, or none for nil, as an answer changes it.
    void record(int key, const Value& value) {
        Value records = Value::table();
        records.set(key, value.isNil() ? Value::table() : Value::list({value}));
        updateHero(Value::record({{"saveRecord", records}}));
    }
    PayFrame* pay() { return window<PayFrame>("PayFrame"); }
    // The recharge ids handed to the store, in order.
    static std::vector<int64_t> purchases() {
        std::vector<int64_t> ids;
        for (const auto& call : engine::storeSdk().calls())
            if (call.func == "pay") ids.push_back(std::stoll(call.args.substr(call.args.find('=') + 1)));
        return ids;
    }
    static ConfirmFrame* dialog() { return MsgSystem::getInstance()->confirmDialog; }
    static bool dialogShown() { return dialog() && dialog()->isVisible(); }
    static std::string dialogText() { return dialogShown() ? dialog()->msgData.msg : ""; }
    void answer(bool yes) {
        auto r = tap(std::string("ConfirmFrame/") + (yes ? "ok" : "cancel"));
        ASSERT_TRUE(r.ok) << r.reason;
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
};

}  // namespace rpg::test

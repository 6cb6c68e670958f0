#pragma once
#include <string>

#include "core/Value.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/MainMenuPushEventFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PushEventFrame.h"
#include "game/ui/Pay/PayFixture.h"
#include "support/ScopedTimeZone.h"

namespace rpg::test {

// The top-up activity windows' fixture: a fixed zone (UTC+8) and server time, the running list and
// records as the server announces them, the push icons of the main screen and presses anywhere.
class TopUpActivityFixture : public PayFixture {
protected:
    static constexpr int64_t kDay = 86400;
    // 2027-01-15 12:00:00 at UTC+8.
    static constexpr int64_t kNow = 1'800'000'000 + 0;

    void SetUp() override {
        PayFixture::SetUp();
        setServerTime(kNow);
        RoleSystem::getInstance()->setRoleCreateTime(kNow - 30 * kDay);
    }
    void TearDown() override {
        GAME_MODE = GAME_NORMAL;
        PayFixture::TearDown();
    }

    // The running list and the records, as the server's generic answer brings them.
    void announce(const Value& keys, const Value& info = Value::table()) {
        deliverServerEvent(EventDefine::RECHARGE_ACTIVITY_LIST, Value::record({{"activities", keys}, {"info", info}}));
    }
    static Value keys(std::initializer_list<const char*> names) {
        Value list = Value::table();
        for (const char* n : names) list.push(n);
        return list;
    }
    // The push icons of the main screen, as the tip system makes them.
    void startPushIcons() {
        ui::UiSystem::get().images().registerImage("chongZhiHuoDongAN", "common.png", 0, 480, 100, 80);
        ui::UiSystem::get().images().registerImage("shouChongShuangBei", "common.png", 276, 384, 128, 85);
        MsgSystem::getInstance()->initPushEventMsg();
        track(MsgSystem::getInstance()->getPushMsgFrame());
        track(MsgSystem::getInstance()->IconMsgFrame);
        track(MsgSystem::getInstance()->getPushEventMsg());
    }
    // The slot of a push icon by its key, or null.
    ui::Control* pushSlot(const std::string& key) {
        const int id = static_cast<int>(MsgSystem::getInstance()->getPushEventMsg()->getOnePushByKey(key).get("id").toInteger());
        for (const auto& e : MsgSystem::getInstance()->getPushMsgFrame()->showMsgList)
            if (e.id == id) return e.window;
        return nullptr;
    }
    // A press somewhere on the screen, as the launcher forwards it.
    void pressAt(float x, float y) { deliver(EventDefine::ROOTWINDOW_MOUSE_DOWN, Value::record({{"x", x}, {"y", y}})); }
    void step(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(12, 20);
    }
    bool visible(const std::string& window) { return wm().isVisible(window); }

    ScopedTimeZone zone_{"CST-8"};
};

}  // namespace rpg::test

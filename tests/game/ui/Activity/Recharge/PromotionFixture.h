#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "core/Value.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Recharge/AllActivityFrame.h"
#include "game/ui/Pay/PayFixture.h"
#include "support/ScopedTimeZone.h"

namespace rpg::test {

// The promotion hub's fixture: the zone pinned to UTC, a fixed server time, the running list and its
// records as the server's answer brings them, and the hub's controls by name.
class PromotionFixture : public PayFixture {
protected:
    static constexpr int64_t kDay = 86400;
    // 2027-01-15 08:00:00 UTC.
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        PayFixture::SetUp();
        setServerTime(kNow);
        RoleSystem::getInstance()->setRoleCreateTime(kNow - 2 * kDay);
    }

    // The running list and the records, as the server's generic answer brings them.
    void announce(std::initializer_list<const char*> names, const Value& info = Value::table()) {
        Value keys = Value::table();
        for (const char* n : names) keys.push(n);
        deliverServerEvent(EventDefine::RECHARGE_ACTIVITY_LIST, Value::record({{"activities", keys}, {"info", info}}));
    }
    static Value pairs(std::initializer_list<std::pair<int64_t, int64_t>> list) {
        Value out = Value::table();
        for (auto [entry, count] : list) out.push(Value::list({entry, count}));
        return out;
    }
    // A daily cumulative promotion record: milestones {amount, rewards}.
    static Value dailyRecord(const Value& data, int64_t end, const char* actkey = "dailyPay") {
        return Value::record({{"actkey", actkey}, {"etime", end}, {"data", data}});
    }

    AllActivityFrame* hub() { return window<AllActivityFrame>("AllActivityFrame"); }
    // The hub shown as the second menu and the push icons show it, and settled.
    void openHub() {
        Icon_OpenLoadedWindows("AllActivityFrame");
        frames(12, 20);
    }
    void press(const std::string& path) {
        auto r = tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.reason;
        frames(2, 20);
    }
    ui::Control* part(const std::string& name) { return control("AllActivityFrame/" + name); }
    bool partShown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    std::string image(const std::string& name) {
        ui::Control* c = part(name);
        return c ? c->image() : "<no control " + name + ">";
    }
    std::string title(const std::string& name) {
        ui::Control* c = part(name);
        return c ? c->title() : "<no control " + name + ">";
    }

    ScopedTimeZone zone_{"UTC"};
};

}  // namespace rpg::test

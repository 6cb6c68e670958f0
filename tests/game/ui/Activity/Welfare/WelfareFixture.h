#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/Engine.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/ui/Pay/PayFixture.h"
#include "launch/framework/LaunchDefine.h"
#include "support/ScopedTimeZone.h"

namespace rpg::test {

// A welfare record as the server's welfare news bring it: the sign-in at `times`, today's sign-in
// open, a month card of 12 days, the day's six draw prizes with 3 draws left, 3 invitees and
// three achievements (the second with four of its five invitees).
inline Value WelfareSampleRecord(int64_t times = 8) {
    Value draws = Value::list({Value::record({{"funds", 20000}}), Value::record({{"gold", 100}}),
                               Value::record({{"item", Value::list({Value::list({40024, 2})})}}),
                               Value::record({{"power", 60}}),
                               Value::record({{"item", Value::list({Value::list({40026, 1})})}}),
                               Value::record({{"funds", 50000}})});
    draws.set("count", 3);
    auto achievement = [](int64_t needed, int64_t counted, int64_t finish) {
        Value list = Value::table();
        for (int64_t i = 1; i <= counted; ++i) list.push(1000 + i);
        return Value::record({{"finish", finish},
                              {"condition", Value::record({{"recharge", Value::list({needed, list})}})}});
    };
    return Value::record({{"outList", Value::table()},
                          {"times", times},
                          {"isget", 1},
                          {"warhorn", Value::record({{"index", 1}, {"isget", 0}, {"time", 12 * 86400}})},
                          {"divination", draws},
                          {"invite", 3},
                          {"achievements", Value::list({achievement(1, 1, 1), achievement(5, 4, 0), achievement(20, 4, 0)})}});
}

// The welfare activity, made when the server has not announced it yet.
inline WelfareActivity* WelfareObject() {
    if (auto* w = GetActivityAs<WelfareActivity>(ActivityDefine::Welfare)) return w;
    auto* w = WelfareActivity::New(ActivityDefine::Welfare);
    ActivitySystem::getInstance()->addActivity(w);
    return w;
}

// The welfare hub's fixture: the zone pinned to UTC, a fixed server time, a role two days old, the
// welfare activity, review mode off on an Android device, the hub and its pages by name.
class WelfareFixture : public PayFixture {
protected:
    static constexpr int64_t kDay = 86400;
    // 2027-01-15 08:00:00 UTC.
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        PayFixture::SetUp();
        GAME_FRESH = false;
        gb.target_platform = engine::Platform::Android;
        setServerTime(kNow);
        RoleSystem::getInstance()->setRoleCreateTime(kNow - 2 * kDay);
        WelfareObject();
    }
    void TearDown() override {
        GAME_FRESH = false;
        gb.target_platform = engine::Platform::Android;
        PayFixture::TearDown();
    }

    WelfareActivity* welfare() { return WelfareObject(); }
    // A welfare record through the server's news, as its answer brings it.
    void news(const Value& record) { deliverServerEvent(EventDefine::WELFARE_INFO, record); }
    WelfareGetFrame* hub() { return window<WelfareGetFrame>("WelfareGetFrame"); }
    // The hub shown and settled; an answer ends the wait its pages' queries began.
    void openHub() {
        wm().showWindow("WelfareGetFrame");
        frames(12, 20);
        answerMonthCard();
    }
    void closeHub() {
        hub()->hideWnd();
        frames(2, 20);
    }
    // The hub shown on a page, as the level fund's openers do.
    void openOn(const std::string& page) {
        openHub();
        hub()->PushOpenFrame(page);
        frames(2, 20);
        answerMonthCard();
    }
    template <class P>
    P* page(const std::string& name) {
        for (size_t i = 0; i < hub()->wnd_list.size(); ++i)
            if (hub()->wnd_list[i] == name) return dynamic_cast<P*>(hub()->open_wnd[i]);
        return nullptr;
    }
    std::string shownPage() {
        const auto& list = hub()->wnd_list;
        const size_t at = static_cast<size_t>(hub()->curShowMenuIndex) - 1;
        return at < list.size() ? list[at] : "";
    }
    void press(const std::string& name) {
        auto r = tap("WelfareGetFrame/" + name);
        ASSERT_TRUE(r.ok) << name << ": " << r.reason;
        frames(2, 20);
    }
    ui::Control* part(const std::string& name) { return control("WelfareGetFrame/" + name); }
    bool partShown(const std::string& name) { return shown("WelfareGetFrame/" + name); }
    std::string title(const std::string& name) {
        ui::Control* c = part(name);
        return c ? c->title() : "<no control " + name + ">";
    }
    std::string image(const std::string& name) {
        ui::Control* c = part(name);
        return c ? c->image() : "<no control " + name + ">";
    }
    bool tipped(const std::string& key) {
        for (const auto& t : tagTips())
            if (t == Localize_cns(key)) return true;
        return false;
    }

    ScopedTimeZone zone_{"UTC"};
};

}  // namespace rpg::test

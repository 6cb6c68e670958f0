#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "core/Format.h"
#include "core/Value.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/AbsoZone.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "support/ScopedTimeZone.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The abso zone's windows over the sample game, with the zone's object made by hand, the local
// zone pinned to UTC and the clock on Saturday 3 January 2026 at 18:00:00.
class AbsoZoneTest : public WindowTest {
protected:
    static constexpr int64_t kSaturday = 1767398400;  // 2026-01-03 00:00:00 UTC, a Saturday

    void SetUp() override {
        WindowTest::SetUp();
        at(18, 0, 0);
        if (!zone()) ActivitySystem::getInstance()->addActivity(AbsoZoneActivity::New(ActivityDefine::AbsoZone));
        setOpen(false);
    }
    AbsoZoneActivity* zone() { return GetActivityAs<AbsoZoneActivity>(ActivityDefine::AbsoZone); }
    // The server clock at an hour of the Saturday (`day` days later or earlier).
    void at(int h, int m, int s, int day = 0) { setServerTime(kSaturday + day * 86400 + h * 3600 + m * 60 + s); }
    void setOpen(bool open) {
        zone()->announced = open;
        zone()->startTime = 0;
        zone()->endTime = 0;
    }
    // A map of whole numbers (skill id to uses left).
    static Value numbers(std::initializer_list<std::pair<int64_t, int64_t>> pairs) {
        Value t = Value::table();
        for (const auto& [k, v] : pairs) t.set(Value(k), Value(v));
        return t;
    }
    // A field record of layer 1 with its wave, health, countdown, skills and pets.
    static Value field(int64_t order, int64_t hp, int64_t maxHp, int64_t begin, int64_t deadline,
                       const Value& skills = numbers({{1, 1}}), const Value& pets = Value::table()) {
        return Value::record({{"layer", 1}, {"monsterOrder", order}, {"curHp", hp}, {"maxHp", maxHp},
                              {"beginTime", begin}, {"deadLineTime", deadline}, {"skillList", skills},
                              {"petData", pets}});
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no control at " + path + ">";
    }
    std::string rich(const std::string& path) {
        auto* r = dynamic_cast<ui::RichDisplayer*>(control(path));
        return r ? r->plainText() : "<no rich text at " + path + ">";
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
};

}  // namespace rpg::test

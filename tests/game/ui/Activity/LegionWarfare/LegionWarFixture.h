#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/Value.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/MapEventFixture.h"

namespace rpg::test {

// The legion war's windows: the home war's activity object as the layer makes it, a cross-server
// one made on demand, the hero in legion kMine, and rounds told as the server tells them.
class LegionWarTest : public MapEventTest {
protected:
    static constexpr int64_t kMine = 101, kTheirs = 102, kHero = 77;

    void SetUp() override {
        MapEventTest::SetUp();
        updateHero(Value::record({{"id", kHero}, {"faction", kMine}}));
    }

    LegionWarfareActivity* war() { return GetActivityAs<LegionWarfareActivity>(ActivityDefine::LegionWarfare); }
    LegionWarfareActivity* global() {
        if (auto* g = GetActivityAs<LegionWarfareActivity>(ActivityDefine::GlobalLegion)) return g;
        auto* g = GlobalLegionActivity::New(ActivityDefine::GlobalLegion);
        ActivitySystem::getInstance()->addActivity(g);
        return g;
    }

    // A legion of a round.
    static Value legion(int64_t id, int64_t score, int64_t icon = 1, int64_t winType = 0) {
        return Value::record({{"id", id}, {"name", "L" + std::to_string(id)}, {"icon", icon}, {"memberCount", 20},
                              {"score", score}, {"winType", winType}});
    }
    // A round ending `left` seconds from now (nil: no end told), as the server tells it.
    static Value round(int status, const Value& left, const Value& mine, const Value& theirs) {
        Value r = Value::record({{"status", status}});
        if (!left.isNil()) r.set("nextStatusTime", GetServerTime() + left.toInteger());
        if (!mine.isNil()) r.set("myLegionInfo", mine);
        if (!theirs.isNil()) r.set("otherLegionInfo", theirs);
        return r;
    }
    void tell(const Value& r) { deliverServerEvent(EventDefine::FACTIONWAR_READY_INFO, r); }

    void setReviveUntil(const Value& until) {
        // An empty entry reads as no record (the hero's records merge key by key).
        Value records = Value::table();
        records.set(opSaveRecordKey::factionWarWait, until.isNil() ? Value::table() : Value::list({until}));
        updateHero(Value::record({{"saveRecord", records}}));
    }

    static std::string text(const std::string& key) { return Localize_cns(key); }
    template <class... A>
    static std::string text(const std::string& key, A... values) {
        return format(Localize_cns(key), static_cast<int64_t>(values)...);
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no " + path + ">";
    }
    std::string rich(const std::string& path) {
        auto* c = dynamic_cast<ui::RichDisplayer*>(control(path));
        return c ? c->plainText() : "<no " + path + ">";
    }
    bool shown(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isVisible();
    }
    std::vector<std::string> calls(LegionWarfareActivity* a) { return a->calls(); }
    // One second: the server's clock follows the scheduler's.
    void tick() { frames(1, 1000); }
    // The images a digit box draws, left to right.
    std::string digits(const std::string& path) {
        std::string out;
        if (ui::Control* box = control(path))
            for (const auto& d : box->draws()) out += d->image + " ";
        return out;
    }
};

}  // namespace rpg::test

#pragma once
#include <algorithm>
#include <string>

#include "engine/ui/RichText.h"
#include "game/logic/BossSiegeDefines.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/TimedActivities.h"
#include "game/ui/Activity/BrokenHistory/ChaosWorldFixture.h"
#include "game/logic/systems/ServerClock.h"

namespace rpg::test {

// The world boss's and the siege's activity objects beside the field activity, the hero's VIP
// level, the tables' settings put back after each test and seconds of the server clock driven by
// hand, one 1000 ms frame each.
class BossMapTest : public ChaosWorldTest {
protected:
    void SetUp() override {
        ChaosWorldTest::SetUp();
        boss = addActivity<FinalBossActivity>(ActivityDefine::FinalBoss);
        siege = addActivity<MonAggressActivity>(ActivityDefine::MonAggress);
        savedBoss_ = ConfigWorldBoss;
        savedSiege_ = ConfigMonsterSiege;
    }
    void TearDown() override {
        ConfigWorldBoss = savedBoss_;
        ConfigMonsterSiege = savedSiege_;
        ChaosWorldTest::TearDown();
    }
    // Seconds of the timers (the server clock follows the engine's).
    void second(int n = 1) {
        for (int i = 0; i < n; ++i) frames(1, 1000);
    }
    void setVip(int level) { updateHero(Value::record({{"VIP_level", level}})); }
    void clearRecord(int key) {
        Value records = Value::table();
        records.set(key, Value::table());
        updateHero(Value::record({{"saveRecord", records}}));
    }
    std::string rich(const std::string& path) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(path));
        if (!box) return "<no rich text " + path + ">";
        std::string t = box->plainText();
        t.erase(std::remove(t.begin(), t.end(), '\n'), t.end());  // wrapped rows as one line
        return t;
    }
    // The line breaks written into a rich-text box (one between each two lines of a list).
    size_t breaks(const std::string& path) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(path));
        size_t n = 0;
        for (size_t at = box ? box->markup().find("<br/>") : std::string::npos; at != std::string::npos;
             at = box->markup().find("<br/>", at + 1))
            ++n;
        return n;
    }
    // The width of the part of the health bar drawn on a box (0: none).
    float barWidth(const std::string& path) {
        ui::Control* box = control(path);
        if (!box || box->draws().empty() || !box->draws().front()->rect) return 0;
        return box->draws().front()->rect->width();
    }

    FinalBossActivity* boss = nullptr;
    MonAggressActivity* siege = nullptr;

private:
    ConfigWorldBossTable savedBoss_;
    ConfigMonsterSiegeTable savedSiege_;
};

}  // namespace rpg::test

/*
 * Gives the sky tower tests a registered tower, noon as the server time, and short ways to set the
 * record and the team or to reach the windows. SetUp() runs the base set-up first, then creates
 * the tower and adds it to the activity system before a test opens a window.
 */
#pragma once
#include <string>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/SkyTower/SkyTowerBGMoiveFrame.h"
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The sky tower's windows with the tower object announced; the record and the answers come as the
// tests set them.
class SkyTowerTest : public WindowTest {
protected:
    // 2026-03-10, a day without a clock change.
    static constexpr int64_t kDay = 1773100800;

    void SetUp() override {
        WindowTest::SetUp();
        tower = SkyTowerActivity::New(ActivityDefine::SkyTower);
        ActivitySystem::getInstance()->addActivity(tower);
        at(12, 0);
    }

    // Counts from local midnight, so at(12, 0) is 43200 seconds into the day; a clock change would
    // break this sum.
    void at(int hour, int minute) { setServerTime(localMidnight(kDay) + hour * 3600 + minute * 60); }
    void record(int64_t current, int64_t jump) {
        tower->setFloorRecord(Value::record({{"currentFloor", current}, {"jumpFloor", jump}}));
    }
    void team(bool inTeam, bool captain = false) {
        // Outside a team the status becomes NULL_, but the captain flag is passed on as given.
        TeamSystem::getInstance()->setTeam(inTeam, captain, inTeam ? ConfigTeamStatus::ACTIVITY_1 : ConfigTeamStatus::NULL_);
    }
    SkyTowerFrame* hub() { return window<SkyTowerFrame>("SkyTowerFrame"); }
    SkyTowerBGMoiveFrame* bg() { return window<SkyTowerBGMoiveFrame>("SkyTowerBGMoiveFrame"); }
    ui::Control* hubPart(const std::string& name) { return hub()->mElemList[name]; }
    static std::string text(const std::string& key) { return Localize_cns(key); }
    std::string lastTip() {
        // No tips give an empty string, as front() must not be called on an empty list.
        const auto tips = tagTexts();
        return tips.empty() ? "" : tips.front();
    }

    SkyTowerActivity* tower = nullptr;
};

}  // namespace rpg::test

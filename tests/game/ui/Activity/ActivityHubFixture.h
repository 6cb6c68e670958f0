#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/ui/Activity/ActivityFrame.h"
#include "game/ui/Activity/OrdinaryActivityFrame.h"
#include "support/ScopedTimeZone.h"
#include "support/WindowTest.h"

namespace rpg::test {

// Local times of one week in a fixed zone: Monday 28 December 2026, 00:00 at UTC+8.
inline constexpr int64_t kMondayMidnight = 1798387200;
// Day 0 Monday ... day 6 Sunday.
inline int64_t weekTime(int day, int hour, int minute, int second = 0) {
    return kMondayMidnight + int64_t{day} * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}
inline constexpr int kMonday = 0, kTuesday = 1, kWednesday = 2, kFriday = 4, kSunday = 6;

// The activity list and host on the window layer, with the clock in a fixed zone.
class ActivityHubTest : public WindowTest {
protected:
    ActivityFrame* host() { return window<ActivityFrame>("ActivityFrame"); }
    OrdinaryActivityFrame* list() { return window<OrdinaryActivityFrame>("OrdinaryActivityFrame"); }
    // Shows the host on a page and lets its zoom run.
    void openPage(const std::string& page, const std::string& titleKey = "") {
        host()->showFrameWithTitle(page, titleKey.empty() ? "" : Localize_cns(titleKey));
        frames(5, 50);
    }
    // A control of a page's panel ("lightTemplePanel", "time").
    ui::Control* part(const std::string& panel, const std::string& name) {
        return control("ActivityFrame/" + panel + "/" + name);
    }
    std::string status(const std::string& panel) {
        ui::Control* line = part(panel, "time");
        return line ? line->title() : "(no status line)";
    }
    bool highlighted(const std::string& panel) {
        ui::Control* glow = part(panel, "Enter_anmiation");
        return glow && glow->isVisible();
    }
    static std::string countdown(const std::string& hms) { return Localize_cns("FINAL_BOSS_TIPS9") + hms; }
    static std::string text(const std::string& key) { return Localize_cns(key); }

    ScopedTimeZone zone_{"CST-8"};
};

}  // namespace rpg::test

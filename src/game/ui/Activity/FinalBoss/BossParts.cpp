/*
 * Small helpers for the boss windows: clock and share texts, the drawn health bar, and lookups
 * that turn a missing activity or control into null, 0 or no action, so that callers need few
 * tests of their own.
 */
#include "game/ui/Activity/FinalBoss/BossParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/TimedActivities.h"

namespace rpg::boss_parts {

namespace {
constexpr const char* kBar = "moNvXurTiao";
}  // namespace

// Both parts stay below 60, so the buffer always suffices: 3725 seconds are 62 minutes and 5
// seconds, and 62 % 60 gives "02:05".
std::string minutesSeconds(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return buf;
}

void setHealthBar(ui::Control* box, int64_t hp, int64_t maxHp) {
    if (!box) return;
    ui::UiSystem& ui = ui::UiSystem::get();
    // The atlas is loaded on first use, before an image is created by a name from it.
    if (!ui.images().has(kBar)) ui.images().loadFile("ui/map_events.xml");
    auto image = image_set::createImageWithName(kBar);
    image_set::beginDraw(image);
    const double fraction = maxHp > 0 ? static_cast<double>(hp) / static_cast<double>(maxHp) : 0;
    // With nothing to draw, the blank image is still set on the box, which clears the earlier bar.
    if (fraction > 0) image_set::drawImageProgress(kBar, fraction, 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(box, *image);
}

std::string shareText(double share) {
    if (!std::isfinite(share)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", share);
    std::string text = buf;
    // For example 0.00001234 prints as "1.234e-05"; its exponent of -5 asks for 18 decimals, and
    // the cut below leaves "0.00". Zero prints as "0" and never reaches the logarithm.
    if (text.find_first_of("eE") != std::string::npos) {
        // Fixed form of the same 14 significant digits.
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(share))));
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 13 - exponent), share);
        text = buf;
    }
    // Only with a point, or "100" would lose its zeros.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    const size_t point = text.find('.');
    // 12.3456 becomes "12.34", while "12.5" stays.
    if (point != std::string::npos && text.size() - point - 1 >= 2) text.resize(point + 3);
    return text;
}

FinalBossActivity* finalBoss() { return GetActivityAs<FinalBossActivity>(ActivityDefine::FinalBoss); }
MonAggressActivity* siege() { return GetActivityAs<MonAggressActivity>(ActivityDefine::MonAggress); }

int64_t boostLeft() {
    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    return field ? field->isOnGuwu().second : 0;
}

void show(ui::Control* c, bool on) {
    if (c && c->isVisible() != on) c->setVisible(on);
}

}  // namespace rpg::boss_parts

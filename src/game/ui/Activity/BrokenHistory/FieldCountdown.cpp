/*
 * Keeps one repeating timer that may be stopped from inside its own first tick, and writes seconds
 * as a clock text.
 */
#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"

#include "core/Format.h"

namespace rpg {

void FieldCountdown::start(const TimerHandler& tick, Object* owner) {
    stop();
    starting_ = true;
    stopAsked_ = false;
    const int id = Timer::getInstance()->setTimer(tick, owner, kTickMs, true);
    starting_ = false;
    // The id was still unknown while the first tick ran, so a stop asked for then is carried out
    // here and id_ stays 0.
    if (stopAsked_) Timer::getInstance()->killTimer(id);
    else id_ = id;
}

void FieldCountdown::stop() {
    if (starting_) {
        stopAsked_ = true;
        return;
    }
    if (id_ && Timer::getInstance()->isRunning(id_)) Timer::getInstance()->killTimer(id_);
    id_ = 0;
}

// 3725 gives "01:02:05"; hours do not wrap at 24, so 90000 gives "25:00:00".
std::string fieldClockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return format("%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds % 3600 / 60),
                  static_cast<int>(seconds % 60));
}

}  // namespace rpg

#pragma once
#include <cstdint>
#include <optional>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the siege boss's introduction: showWithBOssEntry keeps the boss id and shows the
// boss's row of MonAggressBoss (title with its number, portrait, hit points, feature, introduction);
// a boss without a row is a warning and the window hides again.
class MonAggressIntroFrame : public StandInWnd {
    RPG_WINDOW(MonAggressIntroFrame)
public:
    void showWithBOssEntry(int64_t bossId);

    std::optional<int64_t> bossId;
    // What the last show put up: {title, portrait, maxHp, feature, intro}.
    Value shown;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <optional>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A siege boss's introduction: its picture, its number in the title and its maximum health, feature
// and description from MonAggressBoss. A boss without a row closes it again at once.
class MonAggressIntroFrame : public BaseWnd {
    RPG_WINDOW(MonAggressIntroFrame)
public:
    static constexpr float kWidth = 570, kHeight = 380;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Remembers the boss and shows the window; a window already shown goes on showing its boss.
    void showWithBOssEntry(int64_t bossId);
    void onClickClose(const Value& args = Value());

    std::optional<int64_t> bossId;
};

}  // namespace rpg

#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;

// The coins an outing cost ("-" and the amount beside the coin) floating up the screen as the
// outing starts. Made when the game state starts; it hears SHOW_INTERACTION_COST from then on.
class InteractionCostFrame : public BaseWnd {
    RPG_WINDOW(InteractionCostFrame)
public:
    static constexpr float kWidth = 640, kHeight = 40;
    static constexpr float kFromY = 600, kToY = 400;
    static constexpr double kRiseMs = 1500;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // A new cost while one floats starts the float again with the new amount.
    void showCostTips(const Value& args);

    int64_t cost = 0;

private:
    void listen(bool on);
    void draw();

    MoveAction* rise_ = nullptr;
    bool listening_ = false;
};

}  // namespace rpg

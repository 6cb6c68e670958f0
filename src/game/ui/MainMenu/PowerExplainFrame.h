#pragma once
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The stamina help popup of the hero card: a title and one text; a tap beside it or its close
// button hides it.
class PowerExplainFrame : public BaseWnd {
    RPG_WINDOW(PowerExplainFrame)
public:
    static constexpr float kWidth = 500, kHeight = 420;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    void onRefresh();
    void onClickClose(const Value& args);
};

}  // namespace rpg

#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A small popup card of one legion (emblem, name, level and total power) that the game-logic layer
// shows. Nothing in the card closes it: its caller hides it.
class LegionTipsFrame : public BaseWnd {
    RPG_WINDOW(LegionTipsFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // Shows the card, then fills it. A nil value leaves its line empty (the level line keeps its
    // caption).
    void showLegionTips(const Value& icon, const Value& name, const Value& level, const Value& fighting);
    void refreshFrame(const Value& icon, const Value& name, const Value& level, const Value& fighting);
};

}  // namespace rpg

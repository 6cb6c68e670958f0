#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/Value.h"
#include "launch/framework/Event.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/HudEvents.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

// The bottom bar of the heads-up display: the hero's level and experience bar, a slowly turning
// glow ring and the five buttons of the main feature screens, each enabled while the tutorial has
// opened its function. Other windows grow out of its buttons by the paths "MainMenuFrame/<button>".
class MainMenuFrame : public BaseWnd {
    RPG_WINDOW(MainMenuFrame)
public:
    // One turn of the glow ring.
    static constexpr double kRingTurnMs = 12000;
    // The figures of a level without a next one.
    static constexpr double kTopLevelExp = 100;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickEquipMake(const Value& args);
    void onClickPartner(const Value& args);
    void onClickWar(const Value& args);
    void onClickImage(const Value& args);
    void onClickShop(const Value& args);

    void onEnterGame(const Value& args);
    // The level, the experience figures and the bar, then the buttons.
    void onRefresh(const Value& args = Value());
    // The five buttons from the function states.
    void onRefreshFunc(const Value& args = Value());
    // The world-map button off on the field-area maps, on elsewhere (the game-logic layer calls it).
    void onRefreshBtn();

    // Starts a turn of the glow ring; at its end a visible bar starts the next one.
    void onplay();

    // The fraction of the experience bar drawn for a value and a maximum (no maximum: empty).
    static double barFraction(double value, double maximum);

private:
    void showEvents(bool on);
    void onRingTurned(const Value& args);
    void stopRing();

    int64_t ringTurn_ = 0;
};

}  // namespace rpg

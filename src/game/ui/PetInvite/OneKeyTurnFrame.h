#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/PressRepeat.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The one-key turn: the player orders a run of circle turns that the server makes until the circle
// reaches purple or gold, spending diamonds up to a cap chosen with a slider and its + and -
// buttons (held, they repeat). The circle pushes it over itself; the run's report opens the results
// window and closes this one with the circle and the hub.
class OneKeyTurnFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(OneKeyTurnFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setCurrentHoop(int64_t hoop) { currentHoop = hoop; }
    // Also puts the amount at the turn cost.
    void setTurnCost(int64_t cost);
    void setFreeTimes(int64_t times) { freeTimes = times; }
    // Shows the window; it has no place for the two texts.
    void showTips(const std::string& title, const std::string& content);

    void onChooseTarget(const Value& args);
    void onSliderChange(const Value& args);
    void onPressMinus(const Value& args);
    void onPressPlus(const Value& args);
    void onLongDownMinus(const Value& args);
    void onLongDownPlus(const Value& args);
    void onClickTurn(const Value& args);
    void onClickReturn(const Value& args);
    void onHeroInfoUpdate(const Value& args);
    void onTurnResult(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    void refreshFrame();
    // While a held + or - repeats its step, the slider's own changes are not taken.
    bool isRepeating() const { return plusRepeat_.isRunning() || minusRepeat_.isRunning(); }

    int64_t currentHoop = 0;
    int64_t turnCost = 0;
    int64_t freeTimes = 0;
    // The quality the run stops at, and the check box chosen last: both kept across showings.
    int64_t targetHoop = 0;
    std::string chosenOption = "purplePet";
    int64_t amount = 0;

private:
    void restoreChoice();
    void stepAmount(int delta);
    void showAmount();
    void placeSlider(float min, float max, float value);
    void slideEnd();

    PetPopupSlides slides_;
    PressRepeat plusRepeat_, minusRepeat_;
    bool placingSlider_ = false;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Player;
class RotateAction;
class TimerAction;

// What the two got-pet popups share: the pet's model on a lit stage with its name, the soul line,
// the close button that shows once the pet's action has played, the 3000 ms auto-close of close
// type 3, and the answer PET_ENTER_HOOP that takes the player to the recruit circle. Each popup
// lives for the whole session, so what its setters store stays until set again.
class GotPetPopup : public BaseWnd {
public:
    static constexpr double kAutoCloseMs = 3000;
    static constexpr double kRingTurnMs = 10000;
    // The close type that hides the popup by itself, without a close button.
    static constexpr int kCloseTypeAuto = 3;

    // The controls of a popup with its banner image, in drawing order.
    static std::vector<ElemInfo> controlsWithBanner(const char* banner, EventHandler onClose);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setResult(const Value& result, bool changeToSoul);
    void setCloseType(int closeType);
    void setCloseToDo(int closeToDo);
    // The layer's calls: "setResult" {pet, isPieces}, "setDirectionFrame" {direction, reset} and
    // "showGotPet" {pet, isPieces, direction, closeType}, which sets them and shows the popup.
    Value layerCall(const std::string& operation, const Value& args) override;

    // Popup state.
    Value subordinateId;
    bool changeToSoul = false;
    int directionFrame = 1;
    int closeType = 0;
    int closeToDo = 0;

protected:
    // Stores the entry and shows the popup; what the show gives.
    Value showWithEntry(const Value& entry);
    // The line under the name strip: `key`'s text after the exclamation icon.
    void showSoulLine(const std::string& key);
    void hideSoulLine();
    // The part of the refresh that tells the two popups apart, once the pet stands.
    virtual void refreshPet() = 0;
    virtual void setDirection(int direction, bool reset) = 0;
    virtual void onEnterHoop(const Value& args) = 0;
    // Asks the server to enter the recruit circle; its answer closes the popup. Every tap asks again.
    static void askForCircle();
    // Hides the popup and plays the pet's arrival on the collection map with `direction` (0 or 1).
    void leadToMap(int direction);

private:
    void refresh();
    void releaseModel();
    void onModelNotice(const std::string& notice);
    void onRingRound();
    void onAutoClose();
    void onHoop(const Value& args) { onEnterHoop(args); }

    Player* model_ = nullptr;
    RotateAction* ring_ = nullptr;
    TimerAction* autoClose_ = nullptr;
};

}  // namespace rpg

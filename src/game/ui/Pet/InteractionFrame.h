#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Pet/PetEventScene.h"

namespace rpg {

class FrameExplodeAction;

// One interaction event of an owned pet, then back to the pet main screen. An id of 2001 or more is
// an outing: its picture and effects and the intimacy it brought, with nothing to choose. A lower id
// is a dialogue event in the event scene: the pet speaks and the player answers with one of up to
// three choices, which may cost an item, coins or diamonds; the pet answers in a bubble. The change
// floats up for 1500 ms, the bar takes the pet's new intimacy, and the window closes 1000 ms later.
class InteractionFrame : public BaseWnd {
    RPG_WINDOW(InteractionFrame)
public:
    static constexpr int64_t kFirstOuting = 2001;
    static constexpr double kFloatMs = 1500;
    static constexpr double kCloseMs = 1000;
    static constexpr float kFloatTop = 320;
    static constexpr int64_t kCoins = 50001;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The event to play; clears the sent mark. The pet screen passes the first four.
    void setPetInfo(const Value& uid, const Value& eventId, const Value& intimate, const Value& itemEntry,
                    const Value& bestChoice = Value(), const Value& cost = Value());
    // Sets these three and shows the window; the rest stays as last set.
    void showInteractionFrame(const Value& uid, const Value& eventId, const Value& intimate);

    Value petUid;
    Value eventId;
    Value intimate;
    Value itemEntry;
    bool bestChoise = false;
    Value cost;
    bool haveSelected = false;
    // The grade of the change shown (1 happy, 2 so-so, 3 not happy) and the chosen option's change.
    int grade = 0;
    int64_t change = 0;
    PetEventScene scene;

    bool floating() const { return floatTimer_ != 0; }
    bool closing() const { return closeTimer_ != 0; }

private:
    void refresh();
    void playOuting(const Value& pet, const Value& event);
    void playDialogue(const Value& pet, const Value& event);
    void showEffects();
    void startChange(const std::string& text, const char* font);
    void onFloat(double elapsed);
    void onCloseDelay(double elapsed);
    void putBack();
    void stopTimers();
    void sendExit();
    void closeToPetScreen();
    void onSelect(const Value& args);
    void onClickReturn(const Value& args);
    void releaseActors();

    PetPopupSlides slides_;
    FrameExplodeAction* explode_ = nullptr;
    ObjectRef effects_[2];
    ObjectRef barEffect_;
    int floatTimer_ = 0;
    int closeTimer_ = 0;
    double elapsed_ = 0;
    float textStart_ = 0, iconStart_ = 0, speed_ = 0;
    bool exitSent_ = false;
};

}  // namespace rpg

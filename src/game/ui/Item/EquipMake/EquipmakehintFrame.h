#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;

// The forge: the modal popup in which one recipe is forged. It shows the product and up to six
// material slots with the held and needed counts, and sends the forging; the success plays a
// progress bar, shows the product, fades out and closes. A short material opens the item-source
// guide, which shows this window again on the same recipe when it closes.
class EquipmakehintFrame : public BaseWnd {
    RPG_WINDOW(EquipmakehintFrame)
public:
    static constexpr int kSlots = 6;
    static constexpr double kProgressMs = 10, kRevealMs = 400, kFadeMs = 300;
    static constexpr int64_t kFullCount = 100;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Pushes the first element of the list (a recipe of EquipmakeConfig) on the recipe stack.
    void onSetItem(const Value& list);

    // Marks the next made item for the pet `petId`: the success of the forging puts it on that pet.
    // Every show and hide clears the mark.
    void setAutoUse(const Value& petId) { finishAutoUse = petId; }

    void onClickMake(const Value& args = Value());
    void onClickSlot(const Value& args);
    void onClickClose(const Value& args = Value());

    std::vector<Value> showItemList;  // the recipe stack, its top last
    size_t showIndex = 0;             // the top's number, 0 when empty
    std::array<Value, kSlots> cailiao;
    int64_t timer_count = 0;
    Value finishAutoUse;  // the pet the next made item goes on, nil for none

    bool progressRunning() const;
    bool revealRunning() const;

private:
    Value topRecipe() const { return showIndex ? showItemList[showIndex - 1] : Value(); }
    void fillSlots(const Value& args = Value());
    void onMakeSuccess(const Value& args);
    void onProgressTick(double ms);
    void onRevealTick(double ms);
    void onFadeEnd();
    void stopProgress();
    void stopReveal();
    void stopFade();
    void setForgeButton(bool shown, bool enabled);

    int progressTimer_ = 0;
    int revealTimer_ = 0;
    int revealTicks_ = 0;
    AlphaAction* fade_ = nullptr;
};

}  // namespace rpg

#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Pet/PetHalos.h"

namespace rpg {

// The awakening window of one pet: its model, name and level, the bonuses of its current stage
// beside those of the next, the level the next stage needs and the six pieces it asks for, each
// marked when held. With all six held and the level reached the awaken button sends the request;
// the success event plays the pet's attack and moves on to the new stage, and leaving after it
// shows the linkages the awakening activated. Another player's pet is shown read-only.
class AwakePreviewFrame : public BaseWnd {
    RPG_WINDOW(AwakePreviewFrame)
public:
    static constexpr int kLines = 20;
    static constexpr double kSlideMs = 200;
    static constexpr float kWidth = 640, kHeight = 960;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setPetEntry(const Value& entry);
    void setPetId(const Value& petId);
    // 1 from the openers; the window sets 2 itself on the success event.
    void setOpenType(int openType);
    // Stored only.
    void setNextLevel(int nextLevel);
    // The facing of the model, kept until set again.
    void setPetDir(int dir);
    // 2 with a record shows that record (another player's pet) for one showing.
    void setPetOwnType(int ownType);
    void setOtherPetDate(const Value& record);
    // Hides at once, without the slide-out and what follows it.
    void onCloseFrame();

    // One slot's target: the piece the next stage asks for in that part.
    struct SlotTarget {
        int64_t entry = 0;
        int64_t quality = 0;
    };

    Value petEntry;
    Value petId;
    int openType = 1;
    int nextLevel = 0;
    int ownType = 1;
    Value otherPet;
    int petDir = 0;
    std::array<SlotTarget, 6> targets{};
    int64_t shownLevel = 0;
    int64_t levelNeed = 0;
    bool attackFlag = false;
    bool fullyAwakened = false;

    // The slot control prefix of a part (its position in an awakening row's `equip`, from 1).
    static std::string slotName(int position);

private:
    void refresh();
    void showModel(const Value& config);
    void fillColumns(const Value& pet, const Value& current, const Value& next);
    void fillLines(const std::string& column, const Value& effect);
    void fillStrip(const Value& pet, const Value& next);
    void layoutButtons(bool offered);
    void onAwakeSuccess(const Value& args);
    void onModelNotice(const std::string& notice);
    void onSlotClick(const Value& args);
    void onClickAwake(const Value& args);
    void onClickReturn(const Value& args);
    void onSlideOutEnd();
    void releaseModel();

    ObjectRef model_;
    PetPopupSlides slides_;
    PetHalos halos_;
};

}  // namespace rpg

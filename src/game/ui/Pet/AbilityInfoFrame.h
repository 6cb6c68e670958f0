#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Pet/PetSkillRow.h"

namespace rpg {

// The attribute sheet of one owned pet: its growth values, primary and derived attributes and its
// skill row. It only reads: no request, no event, no timer. The pet uid and the refresh flag live in
// the window object and survive hiding and unloading.
class AbilityInfoFrame : public BaseWnd {
    RPG_WINDOW(AbilityInfoFrame)
public:
    static constexpr float kSkillRowY = 690;
    static constexpr float kSkillPanelY = 560;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet uid and shows the sheet without a related parent; the show reads the record.
    void showAbilityInfoFrame(const Value& petUid);
    // Keeps the pet uid for the next show and does nothing else.
    void setSubordinateId(const Value& petUid) { subordinateId = petUid; }
    // Fills the sheet from the given record at once, keeps the flag and shows the sheet; with the flag
    // true the show reads the record of `subordinateId` instead. Loads the sheet first when needed.
    void showFrameWithPetInfo(const Value& petInfo, bool refresh = false);
    // While `needToRefresh` is set: reads the record of `subordinateId` and fills the sheet.
    void refreshFrame();
    // Hides the sheet at once, with its related windows, without the slide-out.
    void onCloseFrame();

    void onClickClose(const Value& args);
    void onClickSkill(const Value& args);

    Value subordinateId;
    bool needToRefresh = true;

private:
    void fill(const Value& record);
    void placeValues();
    void centreSkills(int count);
    void onSlideOutEnd() { popShowWnd(); }

    PetSkillRow skills_;
    PetPopupSlides slides_;
};

}  // namespace rpg

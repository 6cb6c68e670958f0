#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The linkage of one owned pet: its level and effect, the next level's friends with the stages they
// need, and the pet's four magic-stone slots with the button to the stone window. Shown again by the
// activation chain from its own hide, so it stays loaded when hidden.
class PetLinkageFrame : public BaseWnd {
    RPG_WINDOW(PetLinkageFrame)
public:
    static constexpr float kWidth = 640, kHeight = 845, kShortHeight = 620, kCloseAboveFoot = 120;
    static constexpr float kStripWidth = 550, kGemStep = 120;
    static constexpr int kGemSlots = 4;
    static constexpr int kPlain = 1, kChain = 2;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet and the ahead stage and shows the window; a show while shown only keeps them.
    void showWithPetEntry(int64_t entry, int64_t stage);
    // 1 plain, 2 a step of the activation chain (each hide then shows the next activated pet).
    void setReturnType(int type) { returnType = type; }

    void onClickClose(const Value& args);
    void onIconClick(const Value& args);
    void onOpenItemTips(const Value& args);
    void onOpenGem(const Value& args);
    void onGemBtnTips(const Value& args);

    // The refreshes of a show: the linkage areas, then the stone area.
    void refreshFrame();
    void onRefreshPetGem();

    int64_t petEntry = 0;
    int64_t aheadStage = 0;
    int returnType = kPlain;
    std::map<std::string, int64_t> headMap;

    static std::string gemPart(int slot, const char* what) { return "gem" + std::string(what) + std::to_string(slot); }

private:
    void setPetGem(int slot, bool shown, const Value& value);
    void runChainStep();

    PetPopupSlides slides_;
};

}  // namespace rpg

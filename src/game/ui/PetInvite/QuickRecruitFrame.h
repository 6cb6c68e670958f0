#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// Quick recruit of one circle pet: one fight (free while free fights are left) or a sweep of ten
// fights settled by the server, the prices lowered by a limited-time offer, and the pet's recruit
// progress. The circle opens it for the pet tapped and pushes it over itself; the sweep's prizes go
// on to the sweep results list, pushed over this window.
class QuickRecruitFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(QuickRecruitFrame)
public:
    static constexpr int64_t kGuardMs = 3000;
    static constexpr int kSweepFights = 10;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The pet and the four values the circle worked out; of them only the remaining count is shown,
    // in the tip written when the controls are built (every show works the rest out again).
    void setRecruitArgs(const Value& entryId, const Value& freeBateCount, const Value& bateNeedGold,
                        const Value& wideNeedGold, const Value& remainTimes);
    // Loads the window and starts the slide-in; the opener then pushes it.
    void ShowAction();
    // Hooks of the game-logic layer: each redraws the window.
    void UpdateFreeCount(const Value& args);
    void onRecvRecruitBateConsume(const Value& args);
    Value layerCall(const std::string& operation, const Value& args) override;

    void onClickRecruit(const Value& args);
    void onClickSweep(const Value& args);
    void onClickReturn(const Value& args);
    void onHeroInfoUpdate(const Value& args);
    void onRecruitPrize(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    void refreshFrame();

    int64_t entryId = 0;
    int64_t freeBateCount = 0;
    int64_t bateNeedGold = 0;
    int64_t wideNeedGold = 0;
    int64_t remainTimes = 0;
    // The count of fights that fill the pet's progress (PetQuickRecruitConfig `count`).
    int64_t recruitCount = 1;
    // The engine's milliseconds at the last accepted fight tap; -1 after every show.
    int64_t lastRecruitTap = -1;

private:
    void sendRecruit(int rtype);
    void drawProgress();
    void writeTip();
    void slideEnd();

    PetPopupSlides slides_;
    bool slideOnShow_ = false;
};

}  // namespace rpg

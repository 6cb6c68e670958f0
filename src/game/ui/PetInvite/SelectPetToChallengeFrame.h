#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/PetInvite/TurningRings.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class Effect;
class FrameExplodeAction;
class Player;
class TimerAction;

// The recruit circle: the server's current circle of one pet quality with the pets standing on it as
// models. The player turns it (a free turn or diamonds, under a 3000 ms guard), opens one-key
// turning, taps a pet to recruit it through quick recruit or opens its card. It is normally pushed
// over the space-time hub and grows out of the hub's recruit button.
class SelectPetToChallengeFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(SelectPetToChallengeFrame)
public:
    static constexpr int MAX_ACTOR = 9;
    static constexpr int64_t kTurnGuardMs = 3000;
    static constexpr double kTurnRequestMs = 2000;
    static constexpr double kRingTurnMs = 60000;
    static constexpr double kColdTickMs = 100;
    static constexpr int kTurnEffect = 90025;
    // The slot a circle special pet takes, so that it never lacks one.
    static constexpr int64_t kSpecialPetSlot = 33;
    static constexpr int64_t kOneKeyVip = 6;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The circle state the next show draws: the pets (any order) are kept sorted ascending. The fifth
    // value is kept until the next refresh works the free fights out itself.
    void setQuickRecruitArgs(const Value& quality, const Value& turnCost, const Value& freeHoopCount,
                             std::vector<int64_t> petToShow, const Value& freeBattleCount = Value());
    // Hook of the game-logic layer {freeBateCount, bateNeedGold, wideNeedGold, remainTimes}: quick
    // recruit opens again for the pet last tapped with these four values.
    void onRecvRecruitBateConsume(const Value& args);
    // The circle state of a PET_ENTER_HOOP record {quality, turnCost, freeHoopCount, petToShow (a
    // list of entries), freeBattleCount}, as setQuickRecruitArgs; the operation "setEnterHoop".
    void setEnterHoop(const Value& enterHoop);
    Value layerCall(const std::string& operation, const Value& args) override;

    void onClickTurn(const Value& args);
    void onClickOneKeyTurn(const Value& args);
    void onClickReturn(const Value& args);
    void onClickPet(const Value& args);
    void onClickPetInfo(const Value& args);
    void onHeroGold(const Value& args);
    void onHeroRecords(const Value& args);
    void onHoopUpdate(const Value& args);
    void onRingRound(const Value& args);
    void onColdTick(double);
    void DialogCallBack(bool result, const Value& userData) override;

    void refreshFrame();
    void refreshFirstSweep();
    void refreshFreeFights();

    // What a tap on a pet hands to quick recruit: the free fights, the fight price (0 while free
    // fights are left, else `bateGold`), the sweep price (`wipeGold` less the free fights' prices)
    // and the recruits left (`count` less those made).
    struct RecruitArgs {
        int64_t freeFights = 0, bateNeedGold = 0, wideNeedGold = 0, remainTimes = 0;
    };
    static RecruitArgs recruitArgsOf(int64_t entry);

    // The control names of place n (1 to MAX_ACTOR).
    static std::string placeName(int n);
    static std::string partName(const char* part, int n);
    // Where a pet of that slot stands on a gray or green circle, and where the k-th pet (from 1)
    // stands on a blue, purple or gold one; false when the circle has no such place.
    static bool slotPlace(int64_t slot, ui::Point& at);
    static bool orderPlace(int k, ui::Point& at);

    // Circle state.
    int64_t currentQuality = 1;
    int64_t turnCost = 0;
    int64_t freeHoopCount = 0;
    std::vector<int64_t> petToShow;
    Value freeBattleCount;
    // The engine's milliseconds at the last turn tap; -1 for none.
    int64_t lastTurnTap = -1;
    bool turnPending = false;
    int64_t lastTappedPet = 0;
    // The pet each place stands for (0: none), from index 1.
    std::array<int64_t, MAX_ACTOR + 1> placePet{};
    std::set<int64_t> specialPets;

private:
    void refreshCost();
    void refreshPets();
    void stackPlaces();
    void startTurn();
    void sendTurn();
    void onEffectNotice(const std::string& notice);
    void setButtonsEnabled(bool enabled);
    void openQuickRecruit(int64_t entry, const Value& freeFights, const Value& bateNeed, const Value& wideNeed,
                          const Value& remain);
    void stopColdTimer();
    void releaseActors();
    int placeOf(const Value& args) const;

    std::array<Player*, MAX_ACTOR + 1> models_{};
    Effect* effect_ = nullptr;
    FrameExplodeAction* explode_ = nullptr;
    TimerAction* turnDelay_ = nullptr;
    int coldTimer_ = 0;
    int64_t coldEnd_ = 0;
    TurningRings rings_;
};

}  // namespace rpg

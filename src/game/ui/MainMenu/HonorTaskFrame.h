#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The honour-point milestones: each milestone's points, its state (claimed, claimable or not yet
// reached with the progress) and up to four item rewards.
class HonorTaskFrame : public BaseWnd {
    RPG_WINDOW(HonorTaskFrame)
public:
    static constexpr float kWidth = 620, kHeight = 880, kRowH = 140, kListW = 580;
    static constexpr int kMaxRewards = 4;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    void onChengJiuUpdate(const Value& args);
    void onLingQu(const Value& args);
    void onClickReward(const Value& args);
    void onClickReturn(const Value& args);

    int64_t chengJiuPoint = 0;

private:
    void clearRows();

    std::map<std::string, int64_t> buttonToPoint_;
    std::map<std::string, int64_t> iconToEntry_;
    int rows_ = 0;
    PetPopupSlides slides_;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIPetIconBox;

// A read-only popup of one player's six-slot line-up and its total force, exactly as its opener
// hands them over: slots 1 to 3 the right column, 4 to 6 the left, each from the top.
class PlayerDefenseQueueFrame : public BaseWnd {
    RPG_WINDOW(PlayerDefenseQueueFrame)
public:
    static constexpr int kSlots = 6;
    static constexpr float kW = 420, kH = 480;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the six entries (0 an empty slot; a shorter list is padded with 0) and the total force
    // (0 when none is given), and shows the popup.
    void setQueueInfoAndShow(const std::vector<int64_t>& list, const Value& totalForce = Value());

    void onClickClose(const Value& args = Value());

    static std::string slotName(int i) { return "queue_slot" + std::to_string(i); }
    const std::vector<int64_t>& shownQueue() const { return queue_; }
    int64_t shownForce() const { return force_; }

private:
    void paint();

    std::vector<int64_t> queue_ = std::vector<int64_t>(kSlots, 0);
    int64_t force_ = 0;
    UIPetIconBox* boxes_[kSlots] = {};
    FrameSlides slides_;
};

}  // namespace rpg

#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The equipment growth goals: for each kind of equipment operation (base reset, attribute wash,
// enhancement) the target count, its rewards, the player's count so far (a save record) and a stamp
// telling whether the reward was issued. The rows are built at load in `index` order; each show
// writes the counts.
class EquipAdolesceFrame : public BaseWnd {
    RPG_WINDOW(EquipAdolesceFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowW = 580, kRowH = 170, kRowSpace = 18, kSlotStep = 108;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickSlot(const Value& args);
    void onClickReturn(const Value& args);

    static std::string rowName(int k);

    // One goal row as built: its operation kind and target.
    struct Goal {
        int64_t index = 0;
        int64_t count = 0;
    };
    std::vector<Goal> goals;
    std::map<std::string, int64_t> slotEntries;

private:
    void refresh();

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg

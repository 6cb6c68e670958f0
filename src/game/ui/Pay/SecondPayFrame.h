#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The rewards of a second top-up of each amount, one row per diamond pack by `RechargeId`, built at
// load. The game-logic layer shows it.
class SecondPayFrame : public BaseWnd {
    RPG_WINDOW(SecondPayFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowW = 580, kRowH = 112, kRowSpace = 10, kSlotStep = 108;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickSlot(const Value& args);
    void onClickGo(const Value& args);
    void onClickReturn(const Value& args);

    static std::string rowName(int k);
    // The recharge ids of the rows, top down.
    std::vector<int64_t> rowIds;
    std::map<std::string, int64_t> slotEntries;

private:
    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg

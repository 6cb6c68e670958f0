#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The popup in which diamonds buy coins (kind 1) or stamina (kind 2), one purchase at a time. Each
// show asks the server for the day's exchanges and shows them; the buy button checks the diamonds,
// asks (with the dialog's "not today" choice under ConfirmFrom::BUY_GOLD or BUY_POWER) and sends the
// purchase. Short of diamonds it opens the top-up screen. Openers call SetType first, then show it.
class GlodAndPowerBuyFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(GlodAndPowerBuyFrame)
public:
    static constexpr float kWidth = 500, kHeight = 440;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // What the next show buys (1 coins, 2 stamina) and how many purchases are wanted (none: no limit).
    void SetType(int type, std::optional<int> count = std::nullopt);

    void onRefresh(const Value& args);
    void onBuyGoldAndPower(const Value& args);
    void onClickClose(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The request index of a kind (1 coins, 3 stamina), 0 for no kind.
    static int requestIndex(int kind);

    int type1 = 0;
    std::optional<int> sum;
    Value count;
    Value cost;
    int64_t goldCount = 0;
    int64_t powerCount = 0;

private:
    PetPopupSlides slides_;
};

}  // namespace rpg

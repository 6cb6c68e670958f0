#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

class FrameExplodeAction;
class ZoomAction;

// The equipment lottery window: a full-screen window that hosts the wheel page and a return button.
// It makes its page at its load and keeps it; every show hides and shows the page again, which
// starts it at rest, and its hide hides the page with it. Shown by name.
class EquipLottoFrame : public BaseWnd {
    RPG_WINDOW(EquipLottoFrame)
public:

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    void onClickReturn(const Value& args);
    ActivityBaseWnd* page() const;

    std::string wndIndex = "EquipLottoWindow";
    std::map<std::string, std::unique_ptr<ActivityBaseWnd>> wndList;
    ZoomAction* frameAction = nullptr;
};

// The equipment won by an equipment one-draw, framed and coloured by its quality; a tap on its image
// or name opens its tips.
class EquipLottoShowEquipTipsFrame : public LottoPrizePopup {
    RPG_WINDOW(EquipLottoShowEquipTipsFrame)
public:
    void setTable(int quality, int64_t entry, const Value& item);
    int quality = 0;

protected:
    const char* headingKey() const override { return "GETEQUIP"; }
    void writePrize() override;
    bool imageOpensTips() const override { return true; }
};

// The equipment parts a tier of closed boxes holds: one row of 60 points per part, coloured by the
// tier, under the title of the tier's name.
class EquipLottoTipsFrame : public BaseWnd {
    RPG_WINDOW(EquipLottoTipsFrame)
public:
    static constexpr float kW = 505, kH = 600, kListW = 500, kListH = 400, kRowH = 60;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setTable(int tier, const std::vector<int>& parts);
    void refreshFrame();
    void onClickClose(const Value& args);

    int quality = 0;
    std::vector<int> list;
    // Rows made so far.
    int rows = 0;
    FrameExplodeAction* frameAction = nullptr;
};

// The ten results of an equipment ten-draw; a tap on a prize opens that item's tips.
class LottoTenTimesPriceFrame : public LottoTenList {
    RPG_WINDOW(LottoTenTimesPriceFrame)
protected:
    void writeCell(int k, const Value& prize) override;
    void openPrize(const Value& prize) override;
};

}  // namespace rpg

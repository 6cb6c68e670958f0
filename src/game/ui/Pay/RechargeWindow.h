#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Pay/PayFrame.h"

namespace rpg {

class UIScrollList;

// Tab 2 of the top-up screen, where diamonds are bought with real money: the month-card row on top
// and below it the diamond packs of `RechargeConfig`, two to a row, with the bonus of a running
// pay-back offer. A purchase is handed to PaySystem::payFromId, after a confirmation while the
// first top-up is still to be made; nothing waits for its outcome.
class RechargeWindow : public PayTabPage, public DialogCallBackTarget {
public:
    static constexpr float kRowW = 600, kRowH = 159;
    // The month card's recharge id, and its id on Windows Phone.
    static constexpr int64_t kMonthCardId = 1000, kMonthCardPhoneId = 2;
    static constexpr int64_t kSdkPayId = 1;

    RechargeWindow(PayFrame* host, ui::Control* rootFrame);
    ~RechargeWindow() override;

    void onShow() override;
    void onHide() override;

    void refreshWithPayBackInfo(const Value& args);
    void onClickPayBtn(const Value& args);
    void onClickBuyYueKa(const Value& args);
    void onClickUserSdkPayBtn(const Value& args);
    void _onClickPayBtn(int64_t id);
    void DialogCallBack(bool result, const Value& userData) override;

    // The month card's id on this platform.
    static int64_t monthCardId();
    static std::string leftName(int row);
    static std::string rightName(int row);

    std::string save_qd_key;
    // Recharge id to the bonus of the running offer; nil while none is known.
    Value payBackConfigList;
    int64_t maxPayIndex = 0;
    // Pack button name to the copy of its pack's row.
    std::map<std::string, Value> controlDataTable;
    // The list rows at the last refresh: each the left and, when there is one, the right pack's id.
    std::vector<std::pair<int64_t, int64_t>> rows;

private:
    void refresh();
    void fillButton(const std::string& button, const Value& pack);
    void askOrPay(const std::string& textKey, const Value& text, int64_t id);

    UIScrollList* list_ = nullptr;
};

}  // namespace rpg

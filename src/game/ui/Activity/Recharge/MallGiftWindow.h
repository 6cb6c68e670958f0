#pragma once
#include <deque>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The discount gift packs inside the promotion hub: one row per pack of the "discountInfo" record
// with its name, list price, discounted price, up to five items and a buy button that asks before
// the purchase goes out; the player's diamonds and the promotion's end day above the list. The
// record is read at each showing; every HERO_INFO_UPDATE while shown redraws.
class MallGiftWindow : public AllActivityBaseWnd, public DialogCallBackTarget {
public:
    static constexpr int kItemSlots = 5;
    static constexpr float kRowW = 609, kRowH = 174;
    static std::string rowName(int k) { return "mallGift_list_item" + std::to_string(k); }

    using AllActivityBaseWnd::AllActivityBaseWnd;
    ~MallGiftWindow() override;

    void onLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    void onClickBuy(const Value& args);
    void onClickItem(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    ui::Control* parentWnd() const { return frame; }
    Value discountInfo;
    std::map<std::string, Value> controlDataTableItem;
    std::map<std::string, Value> controlDataTableBuy;

private:
    void makeRow(ui::Control* window, const std::string& row);
    // The packs asked about, oldest first: the dialogs answer in the order they were asked.
    std::deque<Value> asked_;
};

}  // namespace rpg

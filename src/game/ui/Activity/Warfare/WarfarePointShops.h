#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;
namespace ui {
class Control;
}

// The point-exchange shop: the goods of one shop id in the point-shop store, each paired with the
// first sell row of its entry (`SellItemConfig`), cheapest first, with its price, how many may still
// be bought today (or this week) and an exchange button that opens the purchase dialog
// (`NpcItemDealFrame`). A disabled exchange says why on a tap; a tap elsewhere on a row opens the
// goods' tips; the goods' arrival floats the bought tip with the points spent. The members differ in
// their shop id, the request and source of their points, the icon and the tip texts.
class PointShopFrame : public BaseWnd {
public:
    static constexpr float kRowW = 600, kRowH = 130, kRowGap = 6;
    // Why a row cannot be exchanged (the `_btnTips` entry of the row table).
    static constexpr int kPointsShort = 1, kLimitReached = 2;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    // The points label and the purchase state of every painted row (HERO_INFO_UPDATE).
    void updateWarfarePoint(const Value& args = Value());
    void onItemSellListEvent(const Value& args);
    void onItemGainEvent(const Value& args);
    void onClickExchange(const Value& args);
    void onClickTipe(const Value& args);
    void onClickWindow(const Value& args);
    void onReturn(const Value& args);

    // Row control name -> {goods item, sell row}; name + "_confirm" -> goods uid; name + "_btnTips"
    // -> the reason a row cannot be exchanged (nil, kPointsShort or kLimitReached).
    std::map<std::string, Value> controlDataTable;
    // The row windows painted since the last rebuild, in list order: the list makes only the rows
    // near its view, so these are the rows made now.
    std::vector<ui::Control*> itemWindowList;
    // The sell row of the last purchase the dialog confirmed, or nil.
    Value buyInfo;

    // The shop's id and the points the member reads now.
    virtual int64_t sellId() const = 0;
    virtual int64_t points() const = 0;

protected:
    virtual void sendPointsRequest() const = 0;
    virtual const char* pointsIcon() const = 0;
    // Goods of type ITEM_TYPE_GOODS show their name in white (all but the camp shop).
    virtual bool whiteGoods() const { return true; }
    // Rows with a weekly limit above 0 count by the week (the team shop).
    virtual bool weeklyRows() const { return false; }
    virtual ui::UiEvent exchangeEvent() const { return ui::UiEvent::Click; }
    // The tag tip of a row short of points, and the info message a purchase's goods bring.
    virtual const char* pointsShortTip() const { return "JIFENBUZU"; }
    virtual const char* boughtTip() const { return "CHAMPION_BUY_ITEM_TIPS"; }
    // What a member does after its bought tip (the forest shop asks for its points again).
    virtual void afterBought() {}

private:
    void initItemInfoList(std::vector<std::pair<Value, Value>>& pairs) const;
    void initItemWindow(ui::Control* row);
    void refreshItemWindow(ui::Control* row, const Value& goods, const Value& sellRow);
    void applyPurchaseState(const std::string& row, const Value& sellRow, int64_t held);
    void bought(const Value& goods, int64_t count);

    void fillRow(int k, ui::Control* row, bool made);
    void dropRow(int k);
    void listPainted();

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
    // The goods and their sell rows of the last rebuild, in list order, and the rows painted since.
    std::vector<std::pair<Value, Value>> goods_;
    std::map<int, ui::Control*> painted_;
};

// The solo tournament's point shop.
class WarfareExchangeFrame : public PointShopFrame {
    RPG_WINDOW(WarfareExchangeFrame)
public:
    int64_t sellId() const override;
    int64_t points() const override;

protected:
    void sendPointsRequest() const override;
    const char* pointsIcon() const override { return "wuDouJiFenTB"; }
};

// The team tournament's point shop: rows with a weekly limit count by the week.
class WarfareTeamExchangeFrame : public PointShopFrame {
    RPG_WINDOW(WarfareTeamExchangeFrame)
public:
    int64_t sellId() const override;
    int64_t points() const override;

protected:
    void sendPointsRequest() const override;
    const char* pointsIcon() const override { return "wuDouJiFenTB2"; }
    bool weeklyRows() const override { return true; }
};

// The description every member shares but for its path.
WindowDesc pointShopDesc(const char* path);

}  // namespace rpg

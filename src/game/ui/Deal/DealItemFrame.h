#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Object.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class DealItemDetail;
class FrameExplodeAction;
class Item;

// The trading post's quantity dialog: one deal of one item, bought, sold or composed, in a quantity
// bounded by the stock, the money held, the room left, the day's limit and 100 (composing: by the
// pieces held alone). Its upper part shows the item (DealItemDetail); on confirmation it calls the
// opener back with the quantity and hides; the opener sends the request. The only request it sends
// itself asks for the day's counts when it computes a purchase without them.
class DealItemFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(DealItemFrame)
public:
    // The answer: the opener given with the item, and the quantity chosen (1 or more).
    using Callback = std::function<void(Object* owner, int count)>;
    // The kinds of dialog.
    static constexpr int kSell = 1;
    static constexpr int kBuy = 2;
    static constexpr int kComposeHeroSoul = 3;
    static constexpr int kComposeMaterial = 4;

    DealItemFrame();
    ~DealItemFrame() override;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Prepares the next showing: the row item (selling, buying) or the held stack (composing), the
    // opener handed back to the callback, the callback and the kind (selling when 0). Shows nothing.
    void setItemAndCallback(const Value& itemInfo, Object* obj, Callback func, int type = kSell);

    // Maximum, unit price and start quantity again (at the opening, and on ITEM_LIMIT_UPDATE and
    // HERO_INFO_UPDATE while shown).
    void refresh(const Value& args = Value());
    // Asks for the day's counts (C2G_ITEM_TRADE_LIMIT).
    void sendMessage();
    // Draws the item's details.
    void SetItemInfo();
    // Chooses `count` and presses the sure button: a count from 1 to the maximum; any other count, or
    // a hidden dialog, does nothing.
    void onConfirm(int count);

    // Handlers.
    void onSliderChange(const Value& args);
    void SetCount(const Value& args);
    void onCliclBtn(const Value& args);
    void close(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The rounding of the slider: to the nearest whole number, a half up.
    static int64_t getIntNum(double value);

    Value item;
    int windowType = kSell;
    // The most the player may choose (may be negative: a day's allowance overspent), the choice and
    // the price of one unit (selling, buying) or the pieces of one compose.
    int64_t maxCount = 100;
    int64_t count = 0;
    double unitPrice = 0;
    int64_t pieces = 0;

private:
    void updateItemInfo();
    void onClickSure();
    void showCount();
    void placeSlider(float value);
    void setChoosing(bool enabled);
    bool isPlayerEquip() const;
    // The sell amount that the resale question compares: times the quality ratio for equipment.
    double resaleAmount(const Item& it) const;

    std::unique_ptr<DealItemDetail> detail_;
    ObjectRef ownerRef_;
    Object* owner_ = nullptr;
    Callback callback_;
    FrameSlides slides_;
    FrameExplodeAction* panelGrow_ = nullptr;
    bool placingSlider_ = false;
    bool canPay_ = true;
    int64_t money_ = 0;
    int64_t unit_ = 0;
};

}  // namespace rpg

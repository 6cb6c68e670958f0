#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAlignAction;

// The point shops' purchase dialog: how many pieces of one sell row to buy with a point currency,
// bounded by the points held and by the row's purchase and weekly limits less what was bought
// already. Its buy button sends C2G_ITEM_BUY, tells the caller what was ordered and closes.
class NpcItemDealFrame : public BaseWnd {
    RPG_WINDOW(NpcItemDealFrame)
public:
    // Called after the purchase was sent: the owner given with it, the goods item and the count.
    using SureCallback = std::function<void(Object* obj, const Value& item, int64_t count)>;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The sell row (`itemEntry`, `price`, `limit`, `weekLimit`, `Id`, `unit`, `npcEntry`), the goods
    // item (an item of the point-shop store), the amount of the row's currency held, and the
    // optional callback and its owner (an owner that is gone by the purchase is not called); then
    // shows the dialog.
    void showFrameWithCurrency(const Value& npcItemRef, const Value& npcItem, double sum,
                               SureCallback sureCallback = {}, Object* obj = nullptr);

    void refreshFrame();
    // The count display and the total.
    void _onSliderChange();
    void onSliderChange(const Value& args);
    void onClickCount(const Value& args);
    void onCliclBtn(const Value& args);
    void onReturn(const Value& args);

    Value itemRef;
    Value itemInfo;
    double currencySum = 0;
    SureCallback sureCallback;
    ObjectRef obj;
    int64_t price = 0;
    int64_t curNum = 0;
    int64_t maxNum = 0;

private:
    // The remaining purchases of the row under its limits, or -1 when no limit bounds them.
    int64_t remainingPurchases() const;
    void setBounds(int64_t remaining);
    void fillItem();
    // Puts the slider at a value without taking it as the player's move.
    void placeSlider(float min, float max, float value, bool enabled);
    void dropSlides();

    MoveAlignAction* showAction = nullptr;
    MoveAlignAction* hideAction = nullptr;
    bool placingSlider_ = false;
    bool hasOwner_ = false;
};

}  // namespace rpg

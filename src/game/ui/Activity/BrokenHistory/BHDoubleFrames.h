#pragma once
#include <cstdint>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class Item;
class MoveAlignAction;

// The earnings potions of a field area: choice 1 the double potion, 2 the triple one.
struct FieldPotion {
    int64_t entry;
    const char* nameKey;
    int multiplier;
};
inline constexpr FieldPotion kFieldPotions[] = {{40031, "SHUANGBEIYAOSHUI", 2}, {40032, "SANBEIYAOSHUI", 3}};
// The potion of a choice (1 or 2; anything else is the double potion).
const FieldPotion& fieldPotion(int choice);
// The first item of the props store of that entry, or null.
Item* firstHeldPotion(int64_t entry);
// Sends C2G_ITEM_USE for one of that item.
void useHeldPotion(const Item& item);

// What the two potion popups share: modal and centred, sliding in from the left and out to the
// right (hidden when the slide ends), a close button that slides it out, and from load to unload
// out of the newest show-stack snapshot once a fight begins.
class FieldPotionPopup : public BaseWnd {
public:
    static constexpr float kW = 460, kH = 440;
    static constexpr double kSlideMs = 200;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void slideOut();
    void onClickClose(const Value& args = Value());
    void onCombatBegin(const Value& args);

private:
    MoveAlignAction* slideIn_ = nullptr;
    MoveAlignAction* slideOut_ = nullptr;
};

// The potion popup: one row per potion with its count held at the show and a tick on the chosen
// one; "USE" uses the first held potion of the choice, or opens the purchase popup without one.
class BHDoubleUseFrame : public FieldPotionPopup {
    RPG_WINDOW(BHDoubleUseFrame)
public:
    void onShow() override;

    void onClickPotion(const Value& args);
    void onClickUse(const Value& args = Value());
    void choose(int choice);

    int choice = 1;
    int64_t counts[2] = {0, 0};
};

// The purchase popup: the price and effect of the potion chosen by setType, the diamonds held and
// "BUY", which buys one from the trading post (or offers the top-up screen when the diamonds are
// short); the first item-store change that brings the potion uses it and closes the popup.
class BHDoubleBuyFrame : public FieldPotionPopup, public DialogCallBackTarget {
    RPG_WINDOW(BHDoubleBuyFrame)
public:
    static constexpr int64_t kPriceWithoutRow = 30;

    void onShow() override;
    void onHide() override;

    void setType(int useType);
    // The diamonds of a potion's `itemTrade` row, or nothing without one.
    static std::optional<int64_t> tradePrice(int64_t entry);
    void refreshFrame();
    void onClickBuy(const Value& args = Value());
    void onItemUpdate(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    int useType = 1;
    int64_t useEntry = 0;
};

}  // namespace rpg

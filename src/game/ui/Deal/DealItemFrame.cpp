/*
 * Takes one deal from its opening to the opener's answer. setItemAndCallback stores the item,
 * callback and kind and must come before the showing, because onShow reads them at once. refresh
 * turns the item's trade entry, the money held and the day's counts into maxCount, unitPrice and a
 * starting count; the slider and the two step buttons then move count, and showCount prints it.
 * The sure button leads through onCliclBtn, sometimes by way of a yes/no question, to onClickSure,
 * which checks the money again, hides the window and hands count to the callback.
 */
#include "game/ui/Deal/DealItemFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "core/Format.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/DealItemDetail.h"
#include "game/ui/Common/GoldPowerBuy.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kW = DealItemDetail::kWidth;
// The panel's top in a dialog of the base height 685. SetItemInfo adds the growth of a taller
// dialog to it.
constexpr float kQtyPanelY = 420;
constexpr float kSliderW = 330;
constexpr double kSlideMs = 200;
// Slightly more than the dialog's width of 635, so a slide moves the frame by more than its own
// width.
constexpr float kSlideBy = 640;
const char* const kCaptionFont = "ht_24_lc_stroke_ublack";

// Both compose kinds share one verb; the result is a localization key, not text to show.
const char* verbOf(int type) {
    if (type == DealItemFrame::kSell) return "SELL_TITLE";
    if (type == DealItemFrame::kBuy) return "BUY";
    return "COMPOSE";
}
}  // namespace

// sure_btn has no parent entry and so lies outside num_panel: it must stay pressable while the
// panel is hidden, since onCliclBtn uses that press to bring the panel up.
WindowDesc DealItemFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    return {
        .path = "Deal/DealItemFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Window, .name = "num_panel", .x = 20, .y = kQtyPanelY, .w = kW - 40, .h = 160},
            {.index_type = T::Label, .name = "num_title", .parent = "num_panel", .x = 20, .y = 0, .w = 260, .h = 40,
             .font = kCaptionFont, .color = "white"},
            {.index_type = T::RichDisplayer, .name = "num_text", .parent = "num_panel", .x = 280, .y = 0, .w = 200,
             .h = 40, .font = "ht_24_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Button, .name = "left_btn", .parent = "num_panel", .x = 20, .y = 50, .w = 60, .h = 60,
             .title = "-", .font = "ht_33_cc_stroke_ublack", .image = "anNiu2", .event_name = up,
             .fun_index = &DealItemFrame::SetCount},
            {.index_type = T::Slider, .name = "num_slider", .parent = "num_panel", .x = 95, .y = 60, .w = kSliderW,
             .h = 40, .scale_image = "changDuDiTiao", .event_name = ui::UiEvent::ValueChange,
             .fun_index = &DealItemFrame::onSliderChange},
            {.index_type = T::Button, .name = "right_btn", .parent = "num_panel", .x = 440, .y = 50, .w = 60, .h = 60,
             .title = "+", .font = "ht_33_cc_stroke_ublack", .image = "anNiu2", .event_name = up,
             .fun_index = &DealItemFrame::SetCount},
            {.index_type = T::Label, .name = "price_title", .parent = "num_panel", .x = 20, .y = 115, .w = 160, .h = 40,
             .font = kCaptionFont, .color = "white"},
            {.index_type = T::Label, .name = "price_icon", .parent = "num_panel", .x = 185, .y = 115, .w = 40, .h = 40,
             .image = "zhuanShi_xiao"},
            {.index_type = T::Label, .name = "price_num", .parent = "num_panel", .x = 235, .y = 115, .w = 300, .h = 40,
             .font = "ht_26_lc_stroke_ublack", .color = "orange"},
            {.index_type = T::Button, .name = "sure_btn", .x = kW - 230, .y = DealItemDetail::kHeight - 95, .w = 150,
             .h = 77, .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7", .event_name = up,
             .fun_index = &DealItemFrame::onCliclBtn},
        },
    };
}

// Constructor and destructor are defined here because the header only forward-declares
// DealItemDetail, and a unique_ptr needs the complete type to destroy it.
DealItemFrame::DealItemFrame() = default;
DealItemFrame::~DealItemFrame() = default;

// ---- life

void DealItemFrame::onLoad() {
    // The template fills mElemList first, as the return button and the detail area are taken from
    // it. createControls must run before the slider is set up and before panelGrow_ is given the
    // panel and the sure button.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, DealItemDetail::kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &DealItemFrame::close, this);
    detail_ = std::make_unique<DealItemDetail>(mRootFrame, mElemList, this);
    createControls();
    if (auto* slider = elem<ui::Slider>("num_slider")) {
        // The slider works in percent of maxCount, not in units, so its range stays the same when
        // the maximum changes.
        slider->setStep(1);
        slider->setRange(0, 100);
        slider->setThumbImage("huaDongAnNiu", 40, 40);
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd,
                 {.ms = kSlideMs, .inFromX = -kSlideBy, .outToX = kSlideBy, .recentre = false});
    panelGrow_ = FrameExplodeAction::New(elem("num_panel"), elem("sure_btn"), Value(), {}, {}, this);
}

// Clearing panelGrow_ after the delete keeps the null tests in onHide and onCliclBtn truthful.
void DealItemFrame::onUnLoad() {
    slides_.release();
    if (panelGrow_) Delete(panelGrow_);
    panelGrow_ = nullptr;
    detail_.reset();
}

void DealItemFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &DealItemFrame::refresh, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &DealItemFrame::refresh, this);
    slides_.show();
    // Order matters from here. updateItemInfo hides the quantity panel for a sale, and refresh
    // then shows it again unless the item is player equipment; the other way round a sale would
    // open without its panel. SetItemInfo comes last and fits the frame to the item drawn.
    count = 0;
    placeSlider(0);
    updateItemInfo();
    refresh();
    SetItemInfo();
}

void DealItemFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_LIMIT_UPDATE, &DealItemFrame::refresh, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &DealItemFrame::refresh, this);
    slides_.hide();
    if (panelGrow_) panelGrow_->stop();
    BaseWnd::onHide();
}

// The opener is kept twice: the raw pointer is what the callback receives, the ObjectRef tells at
// confirmation whether the opener still exists.
void DealItemFrame::setItemAndCallback(const Value& itemInfo, Object* obj, Callback func, int type) {
    item = itemInfo;
    owner_ = obj;
    ownerRef_ = ObjectRef(obj);
    callback_ = std::move(func);
    windowType = type == 0 ? kSell : type;
    if (windowType < kSell || windowType > kComposeMaterial)
        Log::Error("DealItemFrame.setItemAndCallback: an unknown dialog type %d", type);
}

// ---- handlers

void DealItemFrame::onSliderChange(const Value&) {
    // placeSlider moves the thumb to match a count already chosen. Without this test such a move
    // could overwrite it: with nothing to buy, count 0 and the thumb at 0 would come back as count
    // 1.
    if (placingSlider_) return;
    auto* slider = elem<ui::Slider>("num_slider");
    if (!slider) return;
    // With a maximum of 30, the thumb at 25 gives 7.5 and so 8 units; at 1 it gives 0.3, which
    // rounds to 0 and is lifted to 1 by the next line.
    count = getIntNum(slider->value() * static_cast<double>(maxCount) / 100.0);
    if (count == 0) count = 1;
    showCount();
}

// Both step buttons arrive here and are told apart by the control name. At a bound the press ends
// without redrawing.
void DealItemFrame::SetCount(const Value& args) {
    const std::string name = args.get("name").toString();
    if (name == "left_btn" && count > 1) --count;
    else if (name == "right_btn" && count < maxCount) ++count;
    else return;
    // Count 3 of 12 puts the thumb at 25. The test keeps a maximum of 0 out of the division.
    if (maxCount > 0) placeSlider(static_cast<float>(static_cast<double>(count) / maxCount * 100.0));
    showCount();
}

void DealItemFrame::onCliclBtn(const Value&) {
    ui::Control* panel = elem("num_panel");
    // The first press on a hidden panel only opens it, so the player sees the quantity before
    // confirming. This happens after a declined sale question, where updateItemInfo has hidden the
    // panel. Player equipment is sold without a panel, so its press goes straight on.
    if (panel && !panel->isVisible() && !isPlayerEquip()) {
        panel->setVisible(true);
        if (panelGrow_) panelGrow_->showAction();
        return;
    }
    Item* it = Item::from(item);
    if (it && (windowType == kSell || windowType == kBuy)) {
        const Value entry = trade::entryOf(*it);
        const int64_t buyAmount = entry.get("buy_price").get("amount").toInteger();
        // Asks before dealing an item whose source is the post when its buy amount is below what
        // resaleAmount gives: 80 against 100 asks, 100 against 100 does not. The deal then waits
        // for DialogCallBack.
        if (it->getProperty("source").toInteger() == opItemSource::trade && count > 0 && buyAmount > 0 &&
            static_cast<double>(buyAmount) < resaleAmount(*it)) {
            MsgSystem::getInstance()->ConfirmDialog(Localize_cns("DEALHINI3"), this);
            return;
        }
    }
    onClickSure();
}

void DealItemFrame::DialogCallBack(bool result, const Value&) {
    // The question can outlive the dialog; an answer that comes after hiding must not confirm a
    // deal.
    if (!isVisible()) return;
    if (result) onClickSure();
    else updateItemInfo();
}

// Leads directly to onClickSure, so the resale question of onCliclBtn is not asked on this path.
// The range test also rejects any choice while maxCount is 0 or less.
void DealItemFrame::onConfirm(int chosen) {
    if (!isVisible() || chosen < 1 || chosen > maxCount) return;
    count = chosen;
    if (ui::Control* panel = elem("num_panel")) panel->setVisible(true);
    onClickSure();
}

void DealItemFrame::close(const Value&) {
    // Hides directly only when slides_.out() returns false; otherwise the slide is left to finish
    // the closing.
    if (!slides_.out()) hideWnd();
}

// ---- confirming

void DealItemFrame::onClickSure() {
    // The money is read anew here, since refresh lets a buyer short of money keep the button with
    // count 1. With a price of 500 and 300 gold held, the total is 500, so the tip appears, the
    // top-up opens and the dialog stays.
    if (windowType == kBuy) {
        const double total = unitPrice * static_cast<double>(count);
        const Value hero = GetHeroPropertyInfo();
        if (unit_ == opItemUnit::GOLD && hero.get("gold").toNumber() < total) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
            pay_rewards::OpenTopUp(2);
            return;
        }
        if (unit_ == opItemUnit::FUNDS && hero.get("store_cash").toNumber() < total) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
            gold_power_buy::open(1);
            return;
        }
    }
    if (callback_ && count > 0) {
        // An opener that is gone by now gets no answer.
        if (owner_ && !ownerRef_.get()) return;
        // Copies are taken before hiding because the callback may set up this same dialog for
        // another deal, which would replace callback_ while it runs. Hiding comes before the call
        // for the same reason: a dialog reopened by the opener must not be hidden again.
        Callback callback = callback_;
        Object* owner = owner_;
        const int chosen = static_cast<int>(count);
        hideWnd();
        callback(owner, chosen);
        GameSound::get().playEffect("effect_jiaoyi");
        return;
    }
    // Without a callback or a positive count nothing is dealt; the dialog stays open with its
    // titles and panel reset.
    updateItemInfo();
}

// ---- refreshes

void DealItemFrame::updateItemInfo() {
    // For a sale this is a first state only; refresh shows the panel again when the item has a
    // quantity to choose.
    if (ui::Control* panel = elem("num_panel")) panel->setVisible(windowType != kSell);
    if (ui::Control* sure = elem("sure_btn")) sure->setTitle(Localize_cns(verbOf(windowType)));
    if (ui::Control* title = elem("num_title")) title->setTitle(Localize_cns(verbOf(windowType)) + Localize_cns("DEAL_SHULIANG"));
}

// Starts from neutral values that the branches override, so nothing of the previous item's price
// icon, title or piece count remains. Running it while the dialog is shown also puts the player's
// choice back to the starting count.
void DealItemFrame::refresh(const Value&) {
    if (ui::Control* sure = elem("sure_btn")) sure->setEnabled(true);
    if (ui::Control* title = elem("price_title")) title->setTitle(Localize_cns("NEED_TITLE") + " :");
    if (ui::Control* icon = elem("price_icon")) icon->setImage("");
    Item* it = Item::from(item);
    // Nothing to deal (a dialog shown before any opener set it) offers nothing.
    if (!it) maxCount = 0;
    const Value entry = it ? trade::entryOf(*it) : Value();
    const int64_t held = it ? it->getProperty("count").toInteger() : 0;
    ui::Control* panel = elem("num_panel");
    canPay_ = true;
    pieces = 0;
    if (it && windowType == kSell) {
        maxCount = held;
        // The post takes only what it has room for: sell_max 50 with sell_count 45 leaves 5, so a
        // stack of 20 offers 5. An unbounded entry skips this step.
        const int64_t sellMax = entry.get("sell_max").toInteger();
        const int64_t room = sellMax - entry.get("sell_count").toInteger();
        if (sellMax != trade::kUnbounded && room < held) maxCount = room;
        // An empty result means no daily limit applies, which differs from a limit with 0 left.
        if (auto left = trade::leftToday(it->getEntryId(), false); left && *left < maxCount) maxCount = *left;
        unitPrice = static_cast<double>(entry.get("sell_price").get("amount").toInteger()) *
                    trade::equipBuyRatio(it->getProperty("equip_quality"));
        unit_ = entry.get("sell_price").get("unit").toInteger();
        if (panel) panel->setVisible(!isPlayerEquip());
        if (ui::Control* icon = elem("price_icon")) icon->setImage(trade::currencyIcon(unit_));
        setChoosing(true);
        if (ui::Control* title = elem("price_title")) title->setTitle(Localize_cns("GAIN_TITLE") + " :");
        maxCount = std::min(maxCount, trade::kMostPerDeal);
    } else if (it && windowType == kBuy) {
        // An unbounded entry has no stock to count, so the cap per deal stands in for it.
        maxCount = entry.get("buy_max").toInteger() == trade::kUnbounded ? trade::kMostPerDeal
                                                                          : entry.get("buy_count").toInteger();
        unitPrice = static_cast<double>(entry.get("buy_price").get("amount").toInteger());
        unit_ = entry.get("buy_price").get("unit").toInteger();
        if (ui::Control* icon = elem("price_icon")) icon->setImage(trade::currencyIcon(unit_));
        const Value hero = GetHeroPropertyInfo();
        money_ = unit_ == opItemUnit::FUNDS ? hero.get("store_cash").toInteger() : hero.get("gold").toInteger();
        // Being able to pay means affording one unit. If so, money lowers the maximum: 950 held at
        // 300 each buys 3, even with 10 in stock. If not, the stock figure stays, which keeps the
        // sure button usable and lets onClickSure explain the shortage.
        canPay_ = static_cast<double>(money_) >= unitPrice;
        setChoosing(canPay_);
        // A price of 0 bounds nothing by money (and never divides).
        if (canPay_ && unitPrice > 0 && (maxCount < 0 || static_cast<double>(money_) < maxCount * unitPrice))
            maxCount = static_cast<int64_t>(std::floor(static_cast<double>(money_) / unitPrice));
        // The day's limit cannot be applied reliably before the counts are there. This pass goes
        // on without waiting, and ITEM_LIMIT_UPDATE runs refresh again.
        if (ItemSystem::getInstance()->getTradeLimit().isNil()) sendMessage();
        if (auto left = trade::leftToday(it->getEntryId(), true); left && *left < maxCount) maxCount = *left;
        maxCount = std::min(maxCount, trade::kMostPerDeal);
        if (panel) panel->setVisible(true);
    } else if (it) {
        // Whole composes only: 23 held at 5 pieces each gives 4 and leaves 3 over. A need of 0
        // gives a maximum of 0 instead of a division by zero.
        pieces = GetComposeNeed(*it, windowType == kComposeHeroSoul ? ComposeRule::Nested : ComposeRule::Plain);
        maxCount = pieces > 0 ? held / pieces : 0;
        setChoosing(pieces > 0 && held >= pieces);
        if (panel) panel->setVisible(true);
    }
    if (maxCount == 0)
        if (ui::Control* sure = elem("sure_btn")) sure->setEnabled(false);
    if (windowType == kBuy) {
        // One unit to start with; none when nothing may be bought; one a buyer short of money may
        // still confirm, to be told so.
        count = !canPay_ ? 1 : maxCount > 0 ? (maxCount + 99) / 100 : 0;
        placeSlider(0);
    } else {
        // Selling and composing start from the full amount, with the thumb at the far end.
        count = maxCount;
        placeSlider(100);
    }
    showCount();
}

void DealItemFrame::sendMessage() { sendTradeLimit(); }

void DealItemFrame::SetItemInfo() {
    if (Item* it = Item::from(item); it && detail_) {
        // draw must run before windowHeight, which answers for the item drawn last. For a set of
        // height 915 the panel moves from 420 to 650 and the buttons to 820, keeping their
        // distance from the bottom edge.
        detail_->draw(*it);
        const float h = detail_->windowHeight();
        mRootFrame->setSize(kW, h);
        if (ui::Control* sure = elem("sure_btn")) sure->setPos(sure->pos().x, h - 95);
        if (ui::Control* back = mElemList["return"]) back->setPos(80, h - 95);
        if (ui::Control* panel = elem("num_panel")) panel->setPos(20, h - DealItemDetail::kHeight + kQtyPanelY);
    }
}

void DealItemFrame::showCount() {
    if (auto* text = elem<ui::RichDisplayer>("num_text")) {
        text->clear();
        text->addText(XmlConverter::parseText(std::to_string(count) + "/#navajowhite24" + std::to_string(maxCount),
                                              {.default_color = "lime", .defalut_font = "ht_24_cc"}));
    }
    ui::Control* price = elem("price_num");
    if (!price) return;
    if (windowType == kSell || windowType == kBuy) {
        const double total = unitPrice * static_cast<double>(count);
        char text[64];
        std::snprintf(text, sizeof text, "+%g", total);
        price->setTitle(text);
        price->setTitleColor(ui::colorByName(total == 0 ? "darksalmon" : "orange"));
    } else {
        // Composing shows the pieces used up, not a price: 4 composes of 5 pieces show 20.
        price->setTitle(format(Localize_cns("CAMPAIGN_EXCITE_ITEM_NUM"), pieces * count));
        price->setTitleColor(ui::colorByName("orange"));
    }
}

// The flag is raised around setValue so that a change event raised inside it is ignored by
// onSliderChange.
void DealItemFrame::placeSlider(float value) {
    auto* slider = elem<ui::Slider>("num_slider");
    if (!slider) return;
    placingSlider_ = true;
    slider->setValue(value);
    placingSlider_ = false;
}

void DealItemFrame::setChoosing(bool enabled) {
    for (const char* name : {"num_slider", "left_btn", "right_btn"})
        if (ui::Control* c = elem(name)) c->setEnabled(enabled);
}

bool DealItemFrame::isPlayerEquip() const {
    Item* it = Item::from(item);
    if (!it) return false;
    const int64_t type = it->getType();
    return type >= opItemType::PLAYER_EQUIP_START && type <= opItemType::PLAYER_EQUIP_END;
}

// isPlayerEquip looks at the dialog's own item, so `it` has to be that same item for the ratio to
// fit.
double DealItemFrame::resaleAmount(const Item& it) const {
    const double amount = static_cast<double>(trade::entryOf(it).get("sell_price").get("amount").toInteger());
    return isPlayerEquip() ? amount * trade::equipBuyRatio(it.getProperty("equip_quality")) : amount;
}

int64_t DealItemFrame::getIntNum(double value) { return static_cast<int64_t>(std::floor(value + 0.5)); }

}  // namespace rpg

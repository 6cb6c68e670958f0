/*
 * Runs a modal dialog that orders a number of pieces of one sell row. showFrameWithCurrency stores
 * the row, the goods and the funds before it shows the window; refreshFrame then fills in the
 * item, reads the price and derives the count limits. The slider and the two step buttons change
 * curNum, and _onSliderChange redraws the count and the total from it. The buy button sends the
 * order and hides the window at once, while the return button plays a slide that ends in hiding.
 * onHide forgets the row, goods and callback, so a new show must bring them again.
 */
#include "game/ui/Item/NpcItemDealFrame.h"

#include <cmath>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ShopMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/ShopRecords.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float kW = 520, kH = 620;
constexpr float kSliderW = 300;
constexpr double kSlideMs = 200;
const char* const kQuantityFont = "ht_24_lc_stroke_ublack";
}  // namespace

// side_name and item_name share one rectangle because fillItem shows only one of them at a time.
WindowDesc NpcItemDealFrame::describe() {
    using T = ui::ControlType;
    const auto mouseUp = ui::UiEvent::MouseUp;
    return {
        .path = "Item/NpcItemDealFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "item_frame", .x = 40, .y = 100, .w = 100, .h = 100, .image = "kuang_1"},
            {.index_type = T::Label, .name = "item_icon", .parent = "item_frame", .x = 0, .y = 0, .w = 100, .h = 100,
             .image = "kuang_1", .touchPassThrough = true},
            {.index_type = T::Label, .name = "icon_name", .parent = "item_frame", .x = 0, .y = 0, .w = 100, .h = 100,
             .font = "ht_20_cc_stroke_ublack", .touchPassThrough = true},
            {.index_type = T::Label, .name = "item_name", .x = 160, .y = 100, .w = 320, .h = 40,
             .font = "ht_26_lc_stroke_ublack"},
            {.index_type = T::Label, .name = "side_name", .x = 160, .y = 100, .w = 320, .h = 40,
             .font = "ht_26_lc_stroke_ublack"},
            {.index_type = T::RichDisplayer, .name = "description", .x = 160, .y = 145, .w = 320, .h = 120,
             .font = "ht_20_lc", .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
            {.index_type = T::Label, .name = "quantity_title", .x = 40, .y = 290, .w = 160, .h = 40,
             .titleKey = "DEAL_SHULIANG", .font = kQuantityFont, .color = "white"},
            {.index_type = T::RichDisplayer, .name = "count_text", .x = 200, .y = 285, .w = 200, .h = 50,
             .font = "ht_24_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Button, .name = "up_btn", .x = 40, .y = 350, .w = 60, .h = 60, .title = "-",
             .font = "ht_33_cc_stroke_ublack", .image = "anNiu2", .event_name = mouseUp,
             .fun_index = &NpcItemDealFrame::onClickCount},
            {.index_type = T::Slider, .name = "choose_slider", .x = 110, .y = 360, .w = kSliderW, .h = 40,
             .scale_image = "changDuDiTiao", .event_name = ui::UiEvent::ValueChange,
             .fun_index = &NpcItemDealFrame::onSliderChange},
            {.index_type = T::Button, .name = "next_btn", .x = 420, .y = 350, .w = 60, .h = 60, .title = "+",
             .font = "ht_33_cc_stroke_ublack", .image = "anNiu2", .event_name = mouseUp,
             .fun_index = &NpcItemDealFrame::onClickCount},
            {.index_type = T::Label, .name = "cost_title", .x = 40, .y = 430, .w = 160, .h = 40,
             .font = kQuantityFont, .color = "white"},
            {.index_type = T::RichDisplayer, .name = "money_icon", .x = 200, .y = 425, .w = 50, .h = 50,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Label, .name = "total", .x = 255, .y = 430, .w = 225, .h = 40,
             .font = "ht_26_lc_stroke_ublack", .color = "orange"},
            {.index_type = T::Button, .name = "sure_btn", .x = kW - 210, .y = kH - 95, .w = 150, .h = 77,
             .titleKey = "BUY", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "anNiu7",
             .event_name = mouseUp, .fun_index = &NpcItemDealFrame::onCliclBtn},
        },
    };
}

// ---- life

void NpcItemDealFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("WARFARE_DUIHUANJIANGLI"));
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(60, back->pos().y);
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &NpcItemDealFrame::onReturn, this);
    }
    createControls();
    if (ui::Control* cost = elem("cost_title")) cost->setTitle(Localize_cns("NEED_TITLE") + " :");
    if (auto* slider = elem<ui::Slider>("choose_slider")) {
        slider->setStep(1);
        slider->setThumbImage("huaDongAnNiu", 40, 40);
    }
    // The entry moves x from -640 to 0, the exit from 0 to 640. Only the exit has an end handler,
    // hideWnd, so the window is hidden after the movement and not before it.
    auto slide = [this](float fromX, float toX, ActionHandler end) {
        return SideSlide(mRootFrame, kSlideMs, fromX, toX, std::move(end), this, true);
    };
    showAction = slide(-640, 0, {});
    hideAction = slide(0, 640, &BaseWnd::hideWnd);
}

void NpcItemDealFrame::onUnLoad() { dropSlides(); }

void NpcItemDealFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // A slide-out still running would end in hideWnd and close the dialog that is being shown.
    if (hideAction) hideAction->stop();
    if (showAction) showAction->run();
    refreshFrame();
}

void NpcItemDealFrame::onHide() {
    for (MoveAlignAction* a : {showAction, hideAction})
        if (a) a->stop();
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    itemRef = Value();
    itemInfo = Value();
    sureCallback = nullptr;
    obj = ObjectRef();
    hasOwner_ = false;
    BaseWnd::onHide();
}

// Walks over the addresses of the two members, not over copies, so that each becomes null after
// its deletion and later null checks hold.
void NpcItemDealFrame::dropSlides() {
    for (MoveAlignAction** a : {&showAction, &hideAction}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

void NpcItemDealFrame::showFrameWithCurrency(const Value& npcItemRef, const Value& npcItem, double sum,
                                             SureCallback callback, Object* owner) {
    itemRef = npcItemRef;
    itemInfo = npcItem;
    // Infinity or NaN counts as no funds: setBounds casts the quotient to int64_t, which is
    // undefined for such values.
    currencySum = std::isfinite(sum) ? sum : 0;
    sureCallback = std::move(callback);
    obj = ObjectRef(owner);
    // Kept separately, since a null obj can later mean either that no owner was given or that the
    // owner is gone.
    hasOwner_ = owner != nullptr;
    showWnd();
}

// ---- handlers

void NpcItemDealFrame::onSliderChange(const Value& args) {
    // placeSlider sets this flag while it moves the slider, so a change event raised by that move
    // does not overwrite curNum.
    if (placingSlider_) return;
    auto* slider = elem<ui::Slider>("choose_slider");
    if (!slider) return;
    curNum = static_cast<int64_t>(std::floor(slider->value()));
    // The slider's range begins at 0, but an order has at least one piece, so the lowest position
    // counts as 1.
    if (curNum == 0) curNum = 1;
    _onSliderChange();
}

void NpcItemDealFrame::onClickCount(const Value& args) {
    // The button named up_btn carries the minus sign and lowers the count; next_btn raises it. A
    // click at a limit returns early: with maxNum 4, a plus at 4 changes nothing.
    const std::string name = args.get("name").toString();
    if (name == "up_btn" && curNum > 1) --curNum;
    else if (name == "next_btn" && curNum < maxNum) ++curNum;
    else return;
    placeSlider(0, static_cast<float>(maxNum), static_cast<float>(curNum), true);
    _onSliderChange();
}

void NpcItemDealFrame::onCliclBtn(const Value&) {
    // When nothing can be afforded or the limits are used up, curNum is 0 and the click does
    // nothing.
    if (curNum < 1) return;
    Item* goods = Item::from(itemInfo);
    if (!goods) {
        Log::Error("NpcItemDealFrame: no goods item to buy, nothing sent");
        return;
    }
    sendItemBuy(itemRef.get("npcEntry").toInteger(), goods->getProperty("id").toInteger(), curNum,
                itemRef.get("unit").toInteger());
    // What hiding forgets is taken first: the callback may open the dialog anew.
    SureCallback callback = std::move(sureCallback);
    const Value item = itemInfo;
    const int64_t count = curNum;
    Object* owner = obj.get();
    // An owner that was given but no longer exists cancels the callback, not the purchase, which
    // is already sent. If no owner was given, the callback runs with a null pointer.
    const bool ownerGone = hasOwner_ && !owner;
    hideWnd();
    if (callback && !ownerGone) callback(owner, item, count);
}

void NpcItemDealFrame::onReturn(const Value&) {
    // Without an exit slide the window hides directly; otherwise the end handler of the slide
    // hides it.
    if (!hideAction) {
        hideWnd();
        return;
    }
    hideAction->stop();
    hideAction->run();
}

// ---- refreshes

void NpcItemDealFrame::refreshFrame() {
    // Without a row table, as after onHide, there is nothing to sell and the dialog closes itself.
    if (!itemRef.isTable()) {
        hideWnd();
        return;
    }
    fillItem();
    // The price has to be read before setBounds, which divides by it, and _onSliderChange comes
    // last because it prints the counts that setBounds leaves.
    price = itemRef.get("price").toInteger();
    setBounds(remainingPurchases());
    if (auto* icon = elem<ui::RichDisplayer>("money_icon")) {
        icon->clear();
        icon->addText(XmlConverter::parseText(moneyIconConfig(itemRef.get("unit"))));
    }
    _onSliderChange();
}

void NpcItemDealFrame::fillItem() {
    const Value entry = itemRef.get("itemEntry");
    const ItemSystem::EntryImage look = ItemSystem::getInstance()->getImageNameWithEntry(entry);
    if (ui::Control* frame = elem("item_frame")) frame->setImage(look.image);
    if (ui::Control* icon = elem("item_icon")) icon->setImage(look.icon);
    const bool byName = look.icon.empty();
    const ui::Color color = ui::colorByName(look.color.empty() ? "white" : look.color);
    for (const char* name : {"icon_name", "side_name", "item_name"}) {
        ui::Control* label = elem(name);
        if (!label) continue;
        // With an icon, only item_name shows. Without one, byName is true and the name appears
        // inside the icon frame and beside it, while item_name is hidden and emptied.
        const bool shown = byName == (std::string(name) != "item_name");
        label->setVisible(shown);
        label->setTitle(shown ? look.name : "");
        label->setTitleColor(color);
    }
    if (auto* text = elem<ui::RichDisplayer>("description")) {
        const Value info = ItemSystem::getInstance()->getItemTemplateInfo(entry);
        const Value description = info.isTable() ? info.get("description") : Value();
        text->clear();
        text->addText(XmlConverter::parseText(description.isText() ? description.toString() : "",
                                              {.default_color = "ublack", .defalut_font = "ht_20_cc"}));
    }
}

// Gives the tighter of the two limits after past purchases. With limit 10 and 4 bought, 6 remain;
// with weekLimit 5 and 3 bought, 2 remain, so the result is 2.
int64_t NpcItemDealFrame::remainingPurchases() const {
    const Value id = itemRef.get("Id");
    const int64_t limit = itemRef.get("limit").toInteger();
    const int64_t weekLimit = itemRef.get("weekLimit").toInteger();
    int64_t remaining = -1;
    bool bounded = false;
    if (limit != 0) {
        remaining = limit - shopBoughtCount(opSaveRecordKey::itemMgrCountLimit, id);
        bounded = true;
    }
    if (weekLimit > 0) {
        const int64_t week = weekLimit - shopBoughtCount(opSaveRecordKey::itemMgrWeekLimit, id);
        if (!bounded || week < remaining) remaining = week;
        bounded = true;
    }
    if (!bounded) return -1;
    // A row bought past its limit must come out as 0, since a difference of -1 would read as no
    // limit at all.
    return std::max<int64_t>(remaining, 0);
}

void NpcItemDealFrame::setBounds(int64_t remaining) {
    // A price of 0 or less is treated like a used-up limit, which also keeps the division below
    // from dividing by zero.
    if (price <= 0) {
        Log::Error("NpcItemDealFrame: sell row %s has the price %d, nothing to buy", itemRef.get("Id").toString(),
                   price);
        remaining = 0;
    }
    if (remaining == 0) {
        curNum = maxNum = 0;
    } else {
        // Counts the whole pieces the funds pay for: 250 held at a price of 60 gives floor(4.17) =
        // 4. With 3 purchases remaining this drops to 3, while a remaining of -1 leaves it at 4.
        maxNum = static_cast<int64_t>(std::floor(currencySum / static_cast<double>(price)));
        if (maxNum < 0) maxNum = 0;
        if (remaining > 0 && remaining < maxNum) maxNum = remaining;
        curNum = maxNum > 0 ? 1 : 0;
    }
    // With nothing to buy, the slider is disabled with its thumb at the end of a 0 to 100 range
    // that has no link to the counts.
    if (maxNum > 0) placeSlider(0, static_cast<float>(maxNum), static_cast<float>(curNum), true);
    else placeSlider(0, 100, 100, false);
    for (const char* name : {"up_btn", "next_btn"})
        if (ui::Control* button = elem(name)) button->setEnabled(maxNum > 0);
}

void NpcItemDealFrame::placeSlider(float min, float max, float value, bool enabled) {
    auto* slider = elem<ui::Slider>("choose_slider");
    if (!slider) return;
    placingSlider_ = true;
    slider->setRange(min, max);
    slider->setValue(value);
    placingSlider_ = false;
    slider->setEnabled(enabled);
}

void NpcItemDealFrame::_onSliderChange() {
    if (auto* count = elem<ui::RichDisplayer>("count_text")) {
        count->clear();
        count->addText(XmlConverter::parseText(std::to_string(curNum) + "/#navajowhite24" + std::to_string(maxNum),
                                               {.default_color = "lime", .defalut_font = "ht_24_cc"}));
    }
    if (ui::Control* total = elem("total")) {
        // Three pieces at 60 show as +180 in orange; a count of 0 shows +0 in darksalmon.
        const int64_t sum = price * curNum;
        total->setTitle("+" + std::to_string(sum));
        total->setTitleColor(ui::colorByName(sum == 0 ? "darksalmon" : "orange"));
    }
}

}  // namespace rpg

/*
 * Builds two modal popups for the earnings potions: one uses a held potion, the other buys one and
 * uses it once it arrives. Both take their sliding, closing and combat handling from a shared
 * form, whose onShow runs first in their own. The use popup hands over to the purchase popup when
 * the count it remembered for the choice is zero, passing the choice through setType before the
 * show draws it. Buying is asynchronous: the click only sends a request, and a later ITEM_UPDATE
 * event leads to the search, the use and the slide out.
 */
#include "game/ui/Activity/BrokenHistory/BHDoubleFrames.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using P = FieldPotionPopup;

// Top edges of the rows, indexed by row number minus one. With a row height of 80, row 1 covers
// 110 to 190 and row 2 covers 200 to 280, which leaves 40 above the button at 320.
constexpr float kPotionRowY[] = {110, 200};

void writePotionRich(ui::RichDisplayer* text, const std::string& line) {
    if (!text) return;
    static const XmlStyle style{.default_color = "white", .defalut_font = "ht_22_lc"};
    // Without the clear, each refresh would append another line to the one already shown.
    text->clear();
    text->addText(XmlConverter::parseText(line, style));
}
}  // namespace

// Only 2 selects index 1; every other value falls back to index 0, so the lookup cannot leave the
// table.
const FieldPotion& fieldPotion(int choice) { return kFieldPotions[choice == 2 ? 1 : 0]; }

// Scans the store in list order, so with several matching items the first one wins. Null covers
// both a missing store and no match, and callers test for it before using the item.
Item* firstHeldPotion(int64_t entry) {
    ItemStore* store = ItemSystem::getInstance()->getStore(itemRefStore::DaoJu);
    if (!store) return nullptr;
    for (Item* item : store->getItemList())
        if (item && item->getProperty("entry").toInteger() == entry) return item;
    return nullptr;
}

void useHeldPotion(const Item& item) { ItemSystem::getInstance()->sendItemUse(item.getId(), 1); }


// ---- the popup form

void FieldPotionPopup::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // Both slides are made once here and rerun at later shows. Only the outward one carries
    // hideWnd as its end callback, so the window stays visible until it has left the screen.
    slideIn_ = SideSlide(mRootFrame, kSlideMs, -DESIGN_WIDTH, 0, {}, this, true);
    slideOut_ = SideSlide(mRootFrame, kSlideMs, 0, DESIGN_WIDTH, &BaseWnd::hideWnd, this, true);
    // Registered from load to unload rather than from show to hide, so the handler can also run
    // while the popup is hidden.
    RegisterEvent(EventDefine::COMBAT_BEGIN, &FieldPotionPopup::onCombatBegin, this);
}

void FieldPotionPopup::onUnLoad() {
    UnRegisterEvent(EventDefine::COMBAT_BEGIN, &FieldPotionPopup::onCombatBegin, this);
    // Walks the addresses of the members, not copies of them, so that each member really becomes
    // null; the null tests in onShow, onHide and slideOut depend on that.
    for (MoveAlignAction** a : {&slideIn_, &slideOut_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

void FieldPotionPopup::onShow() {
    BaseWnd::onShow();
    // Modality is switched on at each show and taken back in onHide, so that a hidden popup does
    // not keep holding the input.
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    if (slideIn_) slideIn_->run();
}

void FieldPotionPopup::onHide() {
    // Both slides stop before the frame is put back, since one still running could move it again.
    for (MoveAlignAction* a : {slideIn_, slideOut_})
        if (a) a->stop();
    if (mRootFrame) {
        // After a slide out the frame stands a full design width to the right; the zero offsets
        // bring it back to the centre.
        mRootFrame->setAlign(ui::Align::Center, 0, 0);
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

// Stops the inward slide first, so that two actions never drive the same frame. Without an outward
// slide no end callback would come, so the window is hidden directly.
void FieldPotionPopup::slideOut() {
    if (slideIn_) slideIn_->stop();
    if (slideOut_) slideOut_->run();
    else hideWnd();
}

void FieldPotionPopup::onClickClose(const Value&) { slideOut(); }

void FieldPotionPopup::onCombatBegin(const Value&) { WngMrg::getInstance()->removeShowStatck(this); }

// ---- the potion popup

WindowDesc BHDoubleUseFrame::describe() {
    using U = BHDoubleUseFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "tips"},
        {.index_type = T::Label, .name = "title", .x = 0, .y = 25, .w = kW, .h = 40, .titleKey = "SHOUYIFANBEILABEL1",
         .font = "ht_28_cc_stroke_ublack", .color = "gold"},
        {.index_type = T::Button, .name = "close_btn", .x = kW - 80, .y = 5, .w = 75, .h = 75, .image = "anNiu6_default",
         .event_name = E::MouseUp, .fun_index = &P::onClickClose},
    };
    for (int i = 1; i <= 2; ++i) {
        // The names "potion1" and "potion2" and their suffixes are a contract: onShow, choose and
        // onClickPotion find or recognise the controls by them.
        const std::string row = "potion" + std::to_string(i);
        const float y = kPotionRowY[i - 1];
        c.push_back({.index_type = T::Button, .name = row, .x = 30, .y = y, .w = kW - 60, .h = 80,
                     .scale_image = "tiaoDi2", .event_name = E::MouseUp, .fun_index = &U::onClickPotion});
        // The tick, name and count are children of the row button and let touches through, so a
        // tap on them still reaches the row.
        c.push_back({.index_type = T::Label, .name = row + "_tick", .parent = row, .x = 15, .y = 12, .w = 56, .h = 55,
                     .image = "gouXuan", .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = row + "_name", .parent = row, .x = 85, .y = 20, .w = 220, .h = 40,
                     .titleKey = kFieldPotions[i - 1].nameKey, .font = "ht_24_lc", .color = "white",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = row + "_count", .parent = row, .x = 300, .y = 20, .w = 90, .h = 40,
                     .title = "x0", .font = "ht_24_cc", .color = "gold", .touchPassThrough = true});
    }
    // The x value centres the button: (460 - 180) / 2 = 140.
    c.push_back({.index_type = T::Button, .name = "use_btn", .x = (kW - 180) / 2, .y = 320, .w = 180, .h = 70,
                 .titleKey = "USE", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &U::onClickUse});
    return {.path = "Activity/BrokenHistory/BHDoubleUseFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

void BHDoubleUseFrame::onShow() {
    FieldPotionPopup::onShow();
    // Every show starts from the double potion again, whatever was ticked before.
    choose(1);
    // The counts are read once: what the bag gains while the popup is open is not shown.
    for (int i = 0; i < 2; ++i) {
        // These counts also steer onClickUse, which tests them instead of counting again.
        counts[i] = ItemSystem::getInstance()->ItemCount(Value(kFieldPotions[i].entry));
        if (ui::Control* c = mElemList["potion" + std::to_string(i + 1) + "_count"]) c->setTitle("x" + std::to_string(counts[i]));
    }
}

// Normalises the choice to 1 or 2, which keeps counts[choice - 1] within its two entries, and
// moves the tick so that exactly the chosen row shows it.
void BHDoubleUseFrame::choose(int c) {
    choice = c == 2 ? 2 : 1;
    for (int i = 1; i <= 2; ++i)
        if (ui::Control* tick = mElemList["potion" + std::to_string(i) + "_tick"]) tick->setVisible(i == choice);
}

void BHDoubleUseFrame::onClickPotion(const Value& args) {
    // The row is recognised by the name of the tapped control; an event without a control leaves
    // the choice as it was.
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (tapped) choose(tapped->name() == "potion2" ? 2 : 1);
}

void BHDoubleUseFrame::onClickUse(const Value&) {
    // The branch goes by the count read at the show, while the item itself is looked up at the
    // click. If that lookup finds nothing, no use is sent and the popup just closes.
    if (counts[choice - 1] == 0) {
        if (auto* buy = WngMrg::getInstance()->getWindow<BHDoubleBuyFrame>("BHDoubleBuyFrame")) {
            // The type has to be set before the show, because the show draws name, price and
            // effect from it.
            buy->setType(choice);
            buy->showWnd();
        }
    } else if (const Item* held = firstHeldPotion(fieldPotion(choice).entry)) {
        useHeldPotion(*held);
    }
    slideOut();
}

// ---- the purchase popup

WindowDesc BHDoubleBuyFrame::describe() {
    using B = BHDoubleBuyFrame;
    return {
        .path = "Activity/BrokenHistory/BHDoubleBuyFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "tips"},
            {.index_type = T::Button, .name = "close_btn", .x = kW - 80, .y = 5, .w = 75, .h = 75,
             .image = "anNiu6_default", .event_name = E::MouseUp, .fun_index = &P::onClickClose},
            {.index_type = T::RichDisplayer, .name = "priceText", .x = 30, .y = 90, .w = kW - 60, .h = 60,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::RichDisplayer, .name = "effectText", .x = 30, .y = 160, .w = kW - 60, .h = 60,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Label, .name = "gold_icon", .x = 140, .y = 245, .w = 44, .h = 44, .image = "zuanshi"},
            {.index_type = T::Label, .name = "gold", .x = 190, .y = 245, .w = 150, .h = 44, .title = "0",
             .font = "ht_24_lc", .color = "gold"},
            {.index_type = T::Button, .name = "buy_btn", .x = (kW - 180) / 2, .y = 320, .w = 180, .h = 70,
             .titleKey = "BUY", .font = "ht_28_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &B::onClickBuy},
        },
    };
}

// Sets type and entry together so that they always name the same potion. Until the first call
// useEntry is 0, which onItemUpdate takes as nothing to wait for.
void BHDoubleBuyFrame::setType(int type) {
    useType = type == 2 ? 2 : 1;
    useEntry = fieldPotion(useType).entry;
}

std::optional<int64_t> BHDoubleBuyFrame::tradePrice(int64_t entry) {
    const Value rows = GetDataTable("itemTrade");
    if (const Table* t = rows.tablePtr())
        for (const auto& [key, row] : *t)
            if (row.get("item").toInteger() == entry) return row.get("salePrice").get(2).toInteger();
    return std::nullopt;
}

void BHDoubleBuyFrame::onShow() {
    FieldPotionPopup::onShow();
    // Removing the handler before adding it keeps a repeated show from registering it twice, which
    // would run onItemUpdate twice for one change.
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &BHDoubleBuyFrame::onItemUpdate, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &BHDoubleBuyFrame::onItemUpdate, this);
    refreshFrame();
}

void BHDoubleBuyFrame::onHide() {
    // Listening ends with the hide, so a potion gained later is not used by a closed popup.
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &BHDoubleBuyFrame::onItemUpdate, this);
    FieldPotionPopup::onHide();
}

void BHDoubleBuyFrame::refreshFrame() {
    const FieldPotion& potion = fieldPotion(useType);
    const std::string name = Localize_cns(potion.nameKey);
    // Without a trade row the text shows 30.
    const int64_t price = tradePrice(potion.entry).value_or(kPriceWithoutRow);
    writePotionRich(elem<ui::RichDisplayer>("priceText"), format(Localize_cns("SHOUYIFANBEILABEL2"), name, std::to_string(price)));
    writePotionRich(elem<ui::RichDisplayer>("effectText"),
                    format(Localize_cns("SHOUYIFANBEILABEL3"), name, std::to_string(potion.multiplier)));
    const Value hero = GetHeroPropertyInfo();
    // The diamonds are written only when the hero data is a table with a level; until then the
    // label keeps its earlier text.
    if (hero.isTable() && !hero.get("level").isNil())
        if (ui::Control* gold = mElemList["gold"]) gold->setTitle(std::to_string(hero.get("gold").toInteger()));
}

void BHDoubleBuyFrame::onClickBuy(const Value&) {
    const int64_t entry = fieldPotion(useType).entry;
    const int64_t price = tradePrice(entry).value_or(0);
    // Too few diamonds end the click here with a top-up question and no request is sent. This
    // window is passed as the target, so the answer arrives in DialogCallBack.
    if (GetHeroPropertyInfo().get("gold").toInteger() < price) {
        MsgSystem::getInstance()->ConfirmDialog_RECHARGE(Localize_cns("LABEL_EQUIP_LOTTO_9"), this);
        return;
    }
    // Each tap buys one more: the popup waits for the potion, not for the answer.
    sendTradeSale(entry, 1);
}

void BHDoubleBuyFrame::DialogCallBack(bool result, const Value&) {
    // A refusal leaves the purchase popup open; only agreement opens the top-up screen and slides
    // the popup out.
    if (!result) return;
    pay_rewards::OpenTopUp(2);
    slideOut();
}

// The event's arguments are not read. The store is searched instead, so a change that leaves no
// such potion in it ends at the null test and the popup goes on waiting.
void BHDoubleBuyFrame::onItemUpdate(const Value&) {
    if (useEntry == 0) return;
    const Item* held = firstHeldPotion(useEntry);
    if (!held) return;
    useHeldPotion(*held);
    slideOut();
}

}  // namespace rpg

/*
 * Shows the equipment pieces on offer and sends an exchange request paid with powder or diamonds.
 * The offered entries are read once per load, while the rows are redrawn on each show and the two
 * balances also on HERO_INFO_UPDATE. Either button checks the balance first, then opens a confirm
 * dialog that carries the chosen currency, and DialogCallBack sends that currency on. When powder
 * is short, needToUse links the guide opened by the button to the later GOT_POWDER_BOX event,
 * which is why that event is registered in init and not in onShow.
 */
#include "game/ui/Fairy/MagicEquipExchangeFrame.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/EquipMake.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Fairy/FairyAids.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The vertical layout stacks up from these: the list spans 80 to 500, the notes start at 510, the
// buttons span 585 to 655, the balances sit at 661 and the return button at 704. Moving one means
// checking those below it.
constexpr float kExchangeW = 640, kExchangeH = 800;
constexpr float kOfferListY = 80, kOfferListH = 420;
constexpr float kNotesY = 510, kButtonsY = 585;
constexpr const char* kOfferList = "offerList";
}  // namespace

// The two exchange buttons have no titleKey because their titles contain the price, which onLoad
// formats in.
WindowDesc MagicEquipExchangeFrame::describe() {
    return {.path = "Fairy/MagicEquipExchangeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "offerList_bar", .x = 626, .y = kOfferListY, .w = 6, .h = kOfferListH,
                 .scale_image = "changDuTiao2"},
                {.index_type = T::Label, .name = "note1_icon", .x = 30, .y = kNotesY + 2, .w = 26, .h = 26, .image = "tanHao"},
                {.index_type = T::Label, .name = "note1", .x = 62, .y = kNotesY, .w = 550, .h = 30, .titleKey = "USE_JING_SHI_TIPS",
                 .font = "ht_20_lc", .color = "oldlace"},
                {.index_type = T::Label, .name = "note2_icon", .x = 30, .y = kNotesY + 36, .w = 26, .h = 26, .image = "tanHao"},
                {.index_type = T::Label, .name = "note2", .x = 62, .y = kNotesY + 34, .w = 550, .h = 30, .titleKey = "EXCHANGE_FINAL_TIPS",
                 .font = "ht_20_lc", .color = "oldlace"},
                {.index_type = T::Button, .name = "goldBtn", .x = 40, .y = kButtonsY, .w = 260, .h = 70, .font = "ht_22_cc_stroke_saddlebrown",
                 .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &MagicEquipExchangeFrame::onUseGold},
                {.index_type = T::Label, .name = "goldIcon", .x = 90, .y = kButtonsY + 76, .w = 32, .h = 32, .image = "zhuanShi"},
                {.index_type = T::Label, .name = "goldNum", .x = 128, .y = kButtonsY + 76, .w = 160, .h = 32, .font = "ht_22_lc",
                 .color = "white"},
                {.index_type = T::Button, .name = "powderBtn", .x = 340, .y = kButtonsY, .w = 260, .h = 70,
                 .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                 .fun_index = &MagicEquipExchangeFrame::onUsePowder},
                {.index_type = T::Label, .name = "powderIcon", .x = 390, .y = kButtonsY + 76, .w = 32, .h = 32, .image = "duiHuanSuCaiTB"},
                {.index_type = T::Label, .name = "powderNum", .x = 428, .y = kButtonsY + 76, .w = 160, .h = 32, .font = "ht_22_lc",
                 .color = "white"},
            }};
}

// ---- life

void MagicEquipExchangeFrame::init(Args&) {
    // Registered here and removed in destory, so the box event is also heard while the window is
    // hidden, for instance behind the guide that onUsePowder opens.
    needToUse = false;
    RegisterEvent(EventDefine::GOT_POWDER_BOX, &MagicEquipExchangeFrame::gotPowder, this);
}

// The unregister mirrors init. The list is normally gone after onUnLoad, and the null check covers
// both cases.
void MagicEquipExchangeFrame::destory() {
    UnRegisterEvent(EventDefine::GOT_POWDER_BOX, &MagicEquipExchangeFrame::gotPowder, this);
    if (list_) Delete(list_);
    list_ = nullptr;
}

void MagicEquipExchangeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template14", mRootFrame, kExchangeW, kExchangeH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("MAGIC_WEAPON_EXCHANGE"));
    // The template's return button is restyled and moved to the lower right corner: x is 640 - 190
    // = 450 and y is 800 - 96 = 704, which leaves 20 to the right edge and 8 to the bottom.
    if (ui::Control* back = mElemList["return"]) {
        back->setImage("anNiu1_default");
        back->setSize(170, 88);
        back->setPos(kExchangeW - 190, kExchangeH - 96);
        ui_util::SubscribeEvent(back, E::MouseUp, &MagicEquipExchangeFrame::onReturn, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // Cleared before reading, since a second load would otherwise append every offer again.
    offers.clear();
    if (const Table* rows = GetDataTable("FairyEquipExchangeConfig").tablePtr())
        for (const auto& [key, row] : *rows)
            if (row.isTable()) offers.push_back(row.get("entryId").toInteger());
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    // The list starts at x 17 and is 605 + 4 = 609 wide, so it ends at 626, exactly where the
    // offerList_bar label begins.
    list_->createScrollWidget(kOfferList, mElemList, ui::Rect::xywh(17, kOfferListY, kRowW + 4, kOfferListH));
    if (ui::Control* b = mElemList["goldBtn"])
        b->setTitle(format(Localize_cns("EXCHANGE_EQUIP_IN_JING_SHI"), opFairyExchangeConfig::needRMB));
    if (ui::Control* b = mElemList["powderBtn"])
        b->setTitle(format(Localize_cns("EXCHANGE_IN_POWDER"), fairy_util::setUnit(opFairyExchangeConfig::needPowder)));
    // The end of the slide-out calls popShowWnd directly, so onReturn only has to start the slide.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

// The row names die with the list, so the map that refers to them is emptied as well.
void MagicEquipExchangeFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    rowToEntry.clear();
}

// Only the balances follow HERO_INFO_UPDATE. The offers depend on config tables alone, so drawing
// them once per show is enough.
void MagicEquipExchangeFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &MagicEquipExchangeFrame::refreshPowder, this);
    slides_.show(0, false);
    refreshFrame();
}

void MagicEquipExchangeFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &MagicEquipExchangeFrame::refreshPowder, this);
    slides_.hide();
    BaseWnd::onHide();
}

void MagicEquipExchangeFrame::onReturn(const Value&) { slides_.slideOut(); }

// ---- drawing

void MagicEquipExchangeFrame::refreshPowder(const Value&) {
    // Draws both balances despite the name, and checks each label for null.
    if (ui::Control* c = mElemList["powderNum"]) c->setTitle(std::to_string(GetHeroProperty("legend_powder").toInteger()));
    if (ui::Control* c = mElemList["goldNum"]) c->setTitle(std::to_string(GetHeroProperty("gold").toInteger()));
}

void MagicEquipExchangeFrame::refreshFrame(const Value&) {
    refreshPowder();
    if (!list_) return;
    // The map is emptied together with the rows, so no button name keeps pointing at an entry from
    // an earlier drawing.
    list_->clearItemList();
    rowToEntry.clear();
    ItemSystem* items = ItemSystem::getInstance();
    for (size_t k = 0; k < offers.size(); ++k) {
        auto [row, made] = list_->getItemWindow(static_cast<int>(k) + 1, kRowW, kRowH, 0, kRowGap, 0);
        if (!row) continue;
        const std::string n = row->name();
        // The background is the row's only button. The labels on top let touches through, so a tap
        // anywhere on the row arrives as a tap on the control named with the "bg" suffix.
        if (made)
            ui_util::CreateElem(
                {
                    {.index_type = T::Button, .name = n + "bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao",
                     .event_name = E::MouseUp, .fun_index = &MagicEquipExchangeFrame::onTips},
                    {.index_type = T::Label, .name = n + "slot", .x = 10, .y = 10, .w = 90, .h = 90, .image = "kuang_1",
                     .touchPassThrough = true},
                    {.index_type = T::Label, .name = n + "quality", .x = 10, .y = 10, .w = 90, .h = 90, .touchPassThrough = true},
                    {.index_type = T::Label, .name = n + "icon", .x = 14, .y = 14, .w = 82, .h = 82, .touchPassThrough = true},
                    {.index_type = T::Label, .name = n + "name", .x = 115, .y = 8, .w = 300, .h = 30, .font = "ht_24_lc",
                     .touchPassThrough = true},
                    {.index_type = T::Label, .name = n + "readme", .x = 115, .y = 42, .w = 470, .h = 26, .font = "ht_20_lc",
                     .color = "navajowhite", .touchPassThrough = true},
                    {.index_type = T::Label, .name = n + "range", .x = 115, .y = 72, .w = 470, .h = 26, .font = "ht_20_lc",
                     .color = "lime", .touchPassThrough = true},
                },
                mRootFrame, mElemList, this, row);
        // A temporary item is built from the entry alone to get its name, quality, icon and
        // attribute range from the usual item code; it is not something the player owns.
        const ItemPtr preview = Item::New(Value::record({{"entry", offers[k]}}));
        if (!preview) continue;
        // The key has to be the button's name, because onTips looks up the name of the tapped
        // control. A row whose preview could not be made is skipped above and gets no key, so
        // tapping it does nothing.
        rowToEntry[n + "bg"] = offers[k];
        if (ui::Control* c = mElemList[n + "quality"]) c->setImage(items->getFairyEquipQualityImage(*preview));
        if (ui::Control* c = mElemList[n + "icon"]) c->setImage(GetItemImageNameByEntryId(preview->getRefProperty("ItemEntry")).image);
        if (ui::Control* c = mElemList[n + "name"]) {
            c->setTitle(preview->getName());
            c->setTitleColor(ui::colorByName(equip_make::qualityLook(preview->getRefProperty("quality")).color));
        }
        if (ui::Control* c = mElemList[n + "readme"]) c->setTitle(preview->getRefProperty("readme").toString());
        if (ui::Control* c = mElemList[n + "range"]) c->setTitle(preview->GetFairyEquipAttrRange());
    }
    list_->refreshScroll(true);
}

// ---- taps

void MagicEquipExchangeFrame::onTips(const Value& args) {
    // A missing control is folded into the "not found" result, so one test covers both it and a
    // row without an entry.
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const auto found = tapped ? rowToEntry.find(tapped->name()) : rowToEntry.end();
    if (found == rowToEntry.end()) return;
    const Value quality = GetDataRow("Legendequip", found->second).get("quality");
    // Unlike the previews in the rows, this one is marked as a preview and given its quality
    // explicitly, read from the Legendequip row of the same entry.
    const ItemPtr preview = Item::New(Value::record({{"entry", found->second}, {"equip_preview", 1}, {"equip_quality", quality}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"inorgeLocation", true}}));
}

void MagicEquipExchangeFrame::onUsePowder(const Value&) {
    // A balance equal to the price is enough: only a smaller one leads to the guide.
    if (GetHeroProperty("legend_powder").toInteger() < opFairyExchangeConfig::needPowder) {
        item_guide::open(Value::list({"item", kPowderBox, 100}), Value::list({"FairyListFrame", "MagicEquipExchangeFrame"}));
        // Remembers that the player went looking for boxes from here. Without the flag, gotPowder
        // would open boxes that arrived for any other reason.
        needToUse = true;
        return;
    }
    // The last argument returns as userData in DialogCallBack, and it is what tells a powder
    // exchange from a diamond one there.
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("UsePowderExchangeEquip"), opFairyExchangeConfig::needPowder),
                                            this, Value(opFairyExchangeConfig::Powder));
}

void MagicEquipExchangeFrame::onUseGold(const Value&) {
    if (GetHeroProperty("gold").toInteger() < opFairyExchangeConfig::needRMB) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
        pay_rewards::OpenTopUp(2);
        return;
    }
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("UseJingShiExchangeEquip"), opFairyExchangeConfig::needRMB), this,
                                            Value(opFairyExchangeConfig::RMB));
}

// Serves both buttons. A refusal sends nothing; otherwise userData is already the currency value
// the message needs, so no branch is required.
void MagicEquipExchangeFrame::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    sendFairyEquipExchange(userData.toInteger());
}

void MagicEquipExchangeFrame::gotPowder(const Value& args) {
    if (!needToUse) return;
    // Cleared before anything else, so one trip to the guide answers at most one box event, even
    // if the count below turns out to be 0.
    needToUse = false;
    const int64_t held = ItemSystem::getInstance()->ItemCount(Value(kPowderBox));
    if (held < 1) return;
    // The uid comes from the event, but the amount is the whole count in the bag: with 2 boxes
    // held before and 1 just received, 3 are used in one request.
    ItemSystem::getInstance()->sendItemUse(args.get("uid").toInteger(), held);

}

}  // namespace rpg

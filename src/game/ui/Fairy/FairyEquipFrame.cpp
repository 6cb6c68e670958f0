/*
 * Lists the pieces a fairy can wear in one slot and sends the request to put one on or take it
 * off. The slot type and the fairy are set through setEquipTypeAndFairyEntryId before the window
 * is shown, because onShow refreshes from those fields. refreshFrame gathers the pieces with
 * piecesOf and stores them in shown_, and the lazy list then has fillRow write the rows near the
 * view. fillRow files what each button and icon stands for in two maps, which the tap handlers
 * read back. A tap only sends a request; the stored pieces change at the next refresh, which
 * FAIRY_UPDATE triggers while the window is shown.
 */
#include "game/ui/Fairy/FairyEquipFrame.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/FairyMessages.h"
#include "game/logic/systems/EquipMake.h"
#include "game/logic/systems/FairySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Fairy/FairyAids.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kPickerW = 640, kPickerH = 960;
constexpr const char* kPickerList = "equipList";

// The record field of a slot type, or null for a type that is no fairy slot.
const char* slotFieldOf(int type) {
    for (const FairyEquipSlot& slot : kFairyEquipSlots)
        if (slot.itemType == type) return slot.field;
    // With null, piecesOf lists the bag's pieces alone and reports none as worn.
    return nullptr;
}
}  // namespace

WindowDesc FairyEquipFrame::describe() {
    // No controls are described here; onLoad makes the frame and the list in code.
    return {.path = "Fairy/FairyEquipFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void FairyEquipFrame::destory() {
    // Setting the pointer to null makes refreshFrame stop at its first check and lets a second
    // call pass without deleting again.
    if (list_) Delete(list_);
    list_ = nullptr;
}

// ---- life

void FairyEquipFrame::onLoad() {
    // The last argument turns off closing by a tap beside the window, which leaves the return
    // control as the one that calls onReturn.
    mElemList = fairy_util::dressPopup(mRootFrame, kPickerW, kPickerH, "", &FairyEquipFrame::onReturn, this, false);
    if (ui::Control* title = mElemList["title"]) title->setTitle("");
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kPickerList, mElemList, ui::Rect::xywh(4, 70, 622, 768));
    // Only the rows near the view are made, each written from the pieces of the last refresh.
    list_->setLazyRows(kRowW, kRowH, [this](int k, ui::Control* row, bool made) {
        // Rows count from 1, so row 3 reads shown_[2]. A row past the end of the list, or one
        // whose stored value no longer gives an item, is hidden instead of filled.
        Item* piece = static_cast<size_t>(k) <= shown_.size() ? Item::from(shown_[static_cast<size_t>(k) - 1]) : nullptr;
        if (piece) fillRow(row, made, *piece, worn_ == piece->getId());
        else row->setVisible(false);
    });
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

// The maps hold names of row controls and the values refer to items, so they are emptied together
// with the list. The slot type and the fairy stay set, and worn_ is written again by the next
// refresh.
void FairyEquipFrame::onUnLoad() {
    slides_.drop();
    destory();
    buttonToId.clear();
    iconToItem.clear();
    shown_.clear();
    currentEquipItem = Value();
}

void FairyEquipFrame::onShow() {
    BaseWnd::onShow();
    // The subscription lasts only while the window is shown, so the direct refresh below is what
    // picks up changes made while it was hidden.
    RegisterEvent(EventDefine::FAIRY_UPDATE, &FairyEquipFrame::refreshFrame, this);
    slides_.show();
    refreshFrame();
}

void FairyEquipFrame::onHide() {
    UnRegisterEvent(EventDefine::FAIRY_UPDATE, &FairyEquipFrame::refreshFrame, this);
    slides_.hide();
    BaseWnd::onHide();
}

// Only stores the choice: rows already on view stay until the next refresh. `id` finds the fairy's
// record for the list, while `entryId` is what the equip requests carry.
void FairyEquipFrame::setEquipTypeAndFairyEntryId(int type, const Value& entryId, const Value& id) {
    equipType = type;
    fairyEntryId = entryId;
    fairyId = id;
}

// Does not hide the window itself but starts the slide-out on slides_, which was given popShowWnd
// in onLoad.
void FairyEquipFrame::onReturn(const Value&) { slides_.slideOut(); }

// ---- the list

std::vector<Item*> FairyEquipFrame::piecesOf(int type, const Value& id, Item** worn) {
    // Cleared first, so that every way out, also the one for a fairy without a record, leaves the
    // caller a defined value.
    if (worn) *worn = nullptr;
    std::vector<Item*> pieces;
    if (ItemStore* bag = ItemSystem::getInstance()->getStore(itemRefStore::FairyEquip))
        for (Item* item : bag->getItemList())
            if (item->getType() == type) pieces.push_back(item);
    const Value record = FairySystem::getInstance()->getFairyInfo(id);
    // The bag's pieces gathered so far are dropped here: without a fairy there is nobody to wear
    // them, so the list stays empty.
    if (!record.isTable()) {
        Log::Error("FairyEquipFrame.refreshFrame fairyId is not Exsit");
        return {};
    }
    const char* field = slotFieldOf(type);
    // The worn piece is read from the fairy's record and added to those from the bag. There is no
    // check for duplicates, so this relies on the bag's store not holding the worn piece as well.
    if (Item* own = field ? Item::from(record.get(field)) : nullptr) {
        pieces.push_back(own);
        if (worn) *worn = own;
    }
    // Each piece's entry is read once, not at every comparison.
    std::vector<std::pair<std::pair<int64_t, int64_t>, Item*>> keyed;
    keyed.reserve(pieces.size());
    for (Item* piece : pieces) keyed.push_back({{piece->getRefProperty("ItemEntry").toInteger(), piece->getId()}, piece});
    // Compares only entry and id, never the pointers, so the order does not depend on addresses.
    // Entry and id pairs (5, 9), (5, 3) and (4, 20) come out as (4, 20), (5, 3), (5, 9). The worn
    // piece is sorted in like the others and gets no place at the top.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < keyed.size(); ++k) pieces[k] = keyed[k].second;
    return pieces;
}

void FairyEquipFrame::refreshFrame(const Value&) {
    if (!list_) return;
    // Emptied before the list is refreshed, because fillRow files the new entries; clearing
    // afterwards would leave the visible rows without a response to taps.
    buttonToId.clear();
    iconToItem.clear();
    Item* worn = nullptr;
    const std::vector<Item*> pieces = piecesOf(equipType, fairyId, &worn);
    currentEquipItem = worn ? Value(static_cast<Object*>(worn)) : Value();
    worn_ = worn ? worn->getId() : -1;
    shown_.clear();
    shown_.reserve(pieces.size());
    for (Item* piece : pieces) shown_.push_back(Value(static_cast<Object*>(piece)));
    // The row callback reads shown_ and worn_, so both must be complete before the list gets its
    // new count.
    list_->setRowCount(static_cast<int>(shown_.size()));
    list_->refreshScroll(true);
}

void FairyEquipFrame::fillRow(ui::Control* row, bool made, Item& piece, bool worn) {
    const std::string n = row->name();
    // Controls are created only for a new row frame; a reused row keeps them. Whatever depends on
    // the piece must therefore be written after this block, or a reused row would still show its
    // former piece.
    if (made)
        ui_util::CreateElem(
            {
                {.index_type = T::Label, .name = n + "bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao"},
                {.index_type = T::Label, .name = n + "slot", .x = 10, .y = 10, .w = 90, .h = 90, .image = "kuang_1"},
                {.index_type = T::Label, .name = n + "quality", .x = 10, .y = 10, .w = 90, .h = 90},
                {.index_type = T::Button, .name = n + "icon", .x = 14, .y = 14, .w = 82, .h = 82,
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &FairyEquipFrame::onClickIcon},
                {.index_type = T::Label, .name = n + "name", .x = 115, .y = 8, .w = 300, .h = 30, .font = "ht_24_lc"},
                {.index_type = T::Label, .name = n + "level", .x = 115, .y = 42, .w = 300, .h = 26, .font = "ht_20_lc",
                 .color = "navajowhite"},
                {.index_type = T::Label, .name = n + "tips", .x = 115, .y = 72, .w = 300, .h = 26, .font = "ht_20_lc",
                 .color = "lime"},
                {.index_type = T::CheckBox, .name = n + "wear", .x = 430, .y = 22, .w = 150, .h = 66,
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .event_name = ui::UiEvent::MouseUp,
                 .fun_index = &FairyEquipFrame::onClickCheckBox, .checkMode = true},
            },
            mRootFrame, mElemList, this, row);
    ItemSystem* items = ItemSystem::getInstance();
    if (ui::Control* c = mElemList[n + "quality"]) c->setImage(items->getFairyEquipQualityImage(piece));
    if (ui::Control* c = mElemList[n + "icon"]) {
        c->setImage(GetItemImageNameByEntryId(piece.getRefProperty("ItemEntry")).image);
        // The key is the control's name, which stays the same when the row is reused, so the new
        // piece replaces the old one under it.
        iconToItem[c->name()] = Value(static_cast<Object*>(&piece));
    }
    if (ui::Control* c = mElemList[n + "name"]) {
        c->setTitle(piece.getName());
        c->setTitleColor(ui::colorByName(equip_make::qualityLook(piece.getRefProperty("quality")).color));
    }
    if (ui::Control* c = mElemList[n + "level"])
        c->setTitle(Localize_cns("Strengthen_Level") + ":" + std::to_string(piece.getProperty("enhance_level").toInteger(1)));
    if (ui::Control* c = mElemList[n + "tips"]) c->setTitle(piece.GetShortTips());
    if (auto* wear = elem<ui::CheckBox>(n + "wear")) {
        wear->setChecked(worn);
        wear->setTitle(Localize_cns(worn ? "XIE_XIA" : "ZHUANG_BEI"));
        wear->setImage(worn ? "anNiu13_pressed" : "anNiu13_default");
        buttonToId[wear->name()] = piece.getId();
    }
}

// ---- taps

void FairyEquipFrame::onClickCheckBox(const Value& args) {
    auto* wear = dynamic_cast<ui::CheckBox*>(ui::controlOf(args["window"]));
    // A tap from something other than a check box and a name not on file both end up at end(), so
    // one test covers them.
    const auto id = wear ? buttonToId.find(wear->name()) : buttonToId.end();
    if (id == buttonToId.end()) return;
    // The tap has already turned the box: checked now means it was not pressed.
    sendEquip(wear->isChecked() ? opCodes::C2G_FAIRY_ON_EQUIP : opCodes::C2G_FAIRY_OFF_EQUIP, id->second);
}

// Any code other than C2G_FAIRY_ON_EQUIP is sent as taking off. The first number names the fairy
// by its entry, the second is the id of the piece.
void FairyEquipFrame::sendEquip(uint16_t op, int64_t id) {
    if (op == opCodes::C2G_FAIRY_ON_EQUIP) sendFairyOnEquip(fairyEntryId.toInteger(), id);
    else sendFairyOffEquip(fairyEntryId.toInteger(), id);
}

void FairyEquipFrame::onClickIcon(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const auto found = tapped ? iconToItem.find(tapped->name()) : iconToItem.end();
    // The stored value is turned back into an item before use, so an entry that no longer gives
    // one opens no tips.
    if (found == iconToItem.end() || !Item::from(found->second)) return;
    // Unlike fairy_util::showPieceTips, this record has no inorgeLocation entry, so the two calls
    // are not interchangeable.
    ItemSystem::getInstance()->showItemHint(
        Value::record({{"logicItem", found->second}, {"petInfo", Value()}, {"source", "shop"}}));
}

}  // namespace rpg

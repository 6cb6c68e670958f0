/*
 * Shows the god stones that can be smelted, with the selected one's formula below them, and turns
 * a tap on the fire button into a smelt request. init loads and sorts the records, onLoad builds
 * one row per record, and each refresh rewrites the formula slots and the row states from the item
 * store and the hero's save record. Firing runs checks, then the burn animation, then the send;
 * the flag set at the send lets onItemGain use the unlock book once it arrives. Rows and slots are
 * found again by control name, so the name maps must match the controls.
 */
#include "game/ui/Gem/GemStoveFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/GemSlots.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The bands stack without overlap: the list spans 90 to 460, the formula strip 465 to 640, and the
// hints start at 644 and end at 706, inside the height of 800. Changing one height means moving
// what lies below it.
constexpr float kStW = DESIGN_WIDTH, kStH = 800;
constexpr float kStListX = 20, kStListY = 90, kStListW = 600, kStListH = 370;
constexpr float kStStripY = 465, kStStripH = 175;

// The unlock value of a stone in the hero's record: nil when absent.
Value unlockValue(int64_t entry) {
    // A save record that is not a table reads as nil, so isOne fails and absentOrZero holds: the
    // stone counts as still locked.
    const Value record = getSaveRecord(opSaveRecordKey::magicStoneEffectList);
    return record.isTable() ? record.get(entry) : Value();
}
bool isOne(const Value& v) { return v.isNumber() && v.toInteger() == 1; }
// This is not the opposite of isOne. A value such as 2, or one that is not a number, satisfies
// neither test, so callers must pick the one that matches their question.
bool absentOrZero(const Value& v) { return v.isNil() || (v.isNumber() && v.toInteger() == 0); }


// The state rows: status text and image by state 1 to 3.
struct StateLook {
    const char* key;
    const char* image;
};
// Indexed by state - 1, so state 1 reads the first entry. State 0 has no entry and must be kept
// out of the lookup.
constexpr StateLook kStates[] = {{"OWN_GOD_GEM", "MDS_bg4"}, {"GOD_GEM_CAN_UNLOCK", "MDS_bg5"},
                                 {"DO_NOT_HAVE_GOD_GEM", "MDS_bg5"}};
}  // namespace

// Declares the fixed controls; the god stone rows depend on the table and come later from
// createFrame. Slots start hidden at x 0, and refreshFormula shows and places those that the
// selected formula needs.
WindowDesc GemStoveFrame::describe() {
    WindowDesc d{
        .path = "Gem/GemStoveFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "gemList", .x = kStListX, .y = kStListY, .w = kStListW,
             .h = kStListH},
            {.index_type = T::Window, .name = "formula", .x = 20, .y = kStStripY, .w = 600, .h = kStStripH},
            {.index_type = T::Label, .name = "formulaBg", .parent = "formula", .x = 0, .y = 0, .w = 600,
             .h = kStStripH, .scale_image = "diBan"},
        },
    };
    // Slots are numbered from 1, as are the materials in a record, so slot k shows material k. The
    // burn box is centred on the icon frame: -22 + 144 / 2 = 50 and -27 + 144 / 2 = 45, the same
    // as 5 + 90 / 2 and 0 + 90 / 2. It reaches past the slot's edges, hence the overflow flags.
    for (int k = 1; k <= kSlots; ++k) {
        const std::vector<ElemInfo> c = {
            {.index_type = T::Window, .name = slot(k), .parent = "formula", .x = 0, .y = 20, .w = 100, .h = 150,
             .visible = false, .overflow = true},
            {.index_type = T::Label, .name = slot(k, "frame"), .parent = slot(k), .x = 5, .y = 0, .w = 90, .h = 90,
             .image = "kuang02"},
            {.index_type = T::Button, .name = slot(k, "icon"), .parent = slot(k), .x = 10, .y = 5, .w = 80, .h = 80,
             .event_name = E::MouseUp, .fun_index = &GemStoveFrame::onMaterialInfo},
            {.index_type = T::RichDisplayer, .name = slot(k, "count"), .parent = slot(k), .x = 0, .y = 96, .w = 100,
             .h = 30, .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true},
            {.index_type = T::AnimBox, .name = slot(k, "burn"), .parent = slot(k), .x = -22, .y = -27, .w = 144,
             .h = 144, .event_name = E::AnimFinish, .fun_index = &GemStoveFrame::readyToSetFire,
             .anim_name = kBurn, .visible = false, .touchPassThrough = true, .overflow = true},
        };
        d.controls.insert(d.controls.end(), c.begin(), c.end());
    }
    const std::vector<ElemInfo> lower = {
        {.index_type = T::Button, .name = "fire_btn", .parent = "formula", .x = 400, .y = 45, .w = 180, .h = 80,
         .titleKey = "GEM_STOVE_SET_FIRE", .font = "ht_28_cc_stroke_ublack", .color = "white",
         .image = "anNiu2_default", .event_name = E::MouseUp, .fun_index = &GemStoveFrame::onClickSetFire},
        {.index_type = T::RichDisplayer, .name = "hints", .x = 30, .y = kStStripY + kStStripH + 4, .w = 580, .h = 62},
    };
    d.controls.insert(d.controls.end(), lower.begin(), lower.end());
    return d;
}

// Builds the control names that the handlers later look up: row(2) is "godGem2" and row(2, "icon")
// is "godGem2_icon". The bare name is the row's button and the key of nameToEntry_ and
// unlockItem_.
std::string GemStoveFrame::row(int i, const std::string& part) {
    return "godGem" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}
// The same scheme for material slots: slot(3, "burn") is "material3_burn". The icon's name is the
// key of nameToMaterialEntry_.
std::string GemStoveFrame::slot(int k, const std::string& part) {
    return "material" + std::to_string(k) + (part.empty() ? "" : "_" + part);
}

// ---- life

void GemStoveFrame::init(Args&) {
    // Entries that are not tables are skipped, so the later code can read fields from every
    // element of godGemList_.
    if (const Table* rows = GetDataTable("MagicStoneSmeltConfig").tablePtr())
        for (const auto& [key, record] : *rows)
            if (record.isTable()) godGemList_.push_back(record);
    // The sort is stable, so records with the same order value keep the sequence in which the
    // table gave them.
    std::stable_sort(godGemList_.begin(), godGemList_.end(), [](const Value& a, const Value& b) {
        return a.get("order").toNumber() < b.get("order").toNumber();
    });
    // The first record after sorting is the initial selection; 0 stands for no selection when the
    // table gave no records.
    selectEntry_ = godGemList_.empty() ? 0 : godGemList_.front().get("entryId").toInteger();
}

// The order matters: the burn animation is loaded before createControls makes the boxes that name
// it, and createFrame comes after createControls because the rows hang under "gemList".
void GemStoveFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    if (!ui.anims().has(kBurn)) ui.anims().loadFile("ui/gem_anims.xml");
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kStW, kStH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GOD_GEM_STOVE"));
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, E::MouseUp, &GemStoveFrame::onclose, this);
    }
    createControls();
    createFrame();
    WriteRichText(elem("hints"),
                  "#GANTANHAO" + Localize_cns("GEM_STOVE_UNLOCK_TIPS") + "\n#GANTANHAO" +
                      Localize_cns("GEM_STOVE_CHANCE_TIPS"),
                  "ublack", "ht_20_lc");
    // The action is given popShowWnd as its callback, which is why onclose asks it to hide instead
    // of popping the window itself.
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("GemMenuFrame/GemStove"), Value(), {},
                                       &BaseWnd::popShowWnd, this);
}

// Makes one row per record, 125 apart with a height of 120, so row 3 starts at 250. The labels let
// touches through, which leaves the row button beneath them to receive the tap.
void GemStoveFrame::createFrame() {
    nameToEntry_.clear();
    for (int i = 1; i <= rowCount(); ++i) {
        const int64_t entry = godGemList_[static_cast<size_t>(i - 1)].get("entryId").toInteger();
        const float y = static_cast<float>(i - 1) * kRowPitch;
        ui_util::CreateElem(
            {
                {.index_type = T::Button, .name = row(i), .parent = "gemList", .x = 0, .y = y, .w = kStListW,
                 .h = kRowH, .scale_image = "tiaoDi", .event_name = E::MouseUp,
                 .fun_index = &GemStoveFrame::onSelectOperation},
                {.index_type = T::Label, .name = row(i, "frame"), .parent = row(i), .x = 15, .y = 15, .w = 90, .h = 90,
                 .image = "kuang_4", .touchPassThrough = true},
                {.index_type = T::Label, .name = row(i, "icon"), .parent = row(i), .x = 20, .y = 20, .w = 80, .h = 80,
                 .image = GetItemImageNameByEntryId(entry).image, .touchPassThrough = true},
                {.index_type = T::Label, .name = row(i, "name"), .parent = row(i), .x = 120, .y = 12, .w = 300,
                 .h = 32, .title = "", .font = "ht_24_lc_stroke_ublack", .color = "orange", .touchPassThrough = true},
                {.index_type = T::RichDisplayer, .name = row(i, "desc"), .parent = row(i), .x = 120, .y = 48,
                 .w = 320, .h = 60, .touchPassThrough = true},
                {.index_type = T::Label, .name = row(i, "state"), .parent = row(i), .x = 450, .y = 40, .w = 130,
                 .h = 40, .titleKey = "PET_EQUIPMENT_TIPS2", .font = "ht_20_cc_stroke_ublack", .color = "white",
                 .scale_image = "MDS_bg5", .touchPassThrough = true},
            },
            mRootFrame, mElemList, this);
        // Ties the button's name to its stone, so a tap can be resolved without parsing the name.
        nameToEntry_[row(i)] = entry;
    }
    ui_util::CreateElem({{.index_type = T::Label, .name = "selectMark", .parent = "gemList", .x = 10, .y = -5,
                          .w = kStListW - 10, .h = kRowH + 10, .scale_image = "MDS_bg3", .touchPassThrough = true}},
                        mRootFrame, mElemList, this);
    // The content is never smaller than the view: two rows need 250 and get 370, four rows get
    // 500.
    if (auto* list = elem<ui::ScrollArea>("gemList"))
        list->setContentSize(kStListW, std::max(kStListH, static_cast<float>(rowCount()) * kRowPitch));
}

// unlockItem_ holds values made from item pointers, so it is emptied here and not kept past the
// unload. explode_ is nulled because other methods test it before use.
void GemStoveFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    explode_ = nullptr;
    unlockItem_.clear();
}

void GemStoveFrame::onShow() {
    // Each registration here has its match in onHide; a new one must be added to both, or the
    // handler stays registered while the window is hidden.
    RegisterEvent(EventDefine::ITEM_UPDATE, &GemStoveFrame::onRefresh, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &GemStoveFrame::onRefresh, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &GemStoveFrame::onItemGain, this);
    if (explode_) explode_->showAction();
    BaseWnd::onShow();
    onRefresh();
    // A smelt from an earlier showing must not trigger automatic use of a book in this one.
    needToUse_ = false;
}

void GemStoveFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GemStoveFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &GemStoveFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &GemStoveFrame::onItemGain, this);
    if (explode_) explode_->stop();
    BaseWnd::onHide();
    if (ui::Control* fire = mElemList["fire_btn"]) fire->setEnabled(true);
    bBlock_ = false;
    // stopBurn walks visibleAnimBox_, so it has to run before the list is cleared; the other way
    // round, no box would be stopped.
    stopBurn();
    visibleAnimBox_.clear();
    needToUse_ = false;
}

// ---- refresh

int GemStoveFrame::rowState(int i) const {
    // A row without a stored state reports 0; find is used so that asking does not add an entry.
    const auto it = states_.find(i);
    return it == states_.end() ? 0 : it->second;
}

Value GemStoveFrame::selectedRecord() const {
    for (const Value& record : godGemList_)
        if (record.get("entryId").toInteger() == selectEntry_) return record;
    return Value();
}

// Serves both as the event handler and as the direct refresh on show. The selection survives it,
// since selectEntry_ is not touched.
void GemStoveFrame::onRefresh(const Value&) {
    refreshFormula();
    refreshGemState();
}

// Works out each row's state and rebuilds both book maps from nothing, so a book that has been
// used up is no longer offered. The states need a stone returned by firstStoneOf; without one the
// state stays 0.
void GemStoveFrame::refreshGemState() {
    unlockItem_.clear();
    unlockBookEntryId_.clear();
    ItemSystem* items = ItemSystem::getInstance();
    for (int i = 1; i <= rowCount(); ++i) {
        const int64_t entry = godGemList_[static_cast<size_t>(i - 1)].get("entryId").toInteger();
        Item* stone = gem_slots::firstStoneOf(entry);
        const Value value = unlockValue(entry);
        int state = 0;
        if (stone) {
            if (!isOne(value)) state = 3;
            const Value effect = gem_slots::effectRow(entry, stone->getProperty("stone_level").toInteger());
            const int64_t book = effect.get("unlockItem").toInteger();
            if (effect.isTable() && book != 0) {
                // Recorded whether or not the book is held, because onItemGain needs to recognise
                // a book that has yet to arrive. unlockItem_ below is narrower: it has the rows
                // whose book can be used now.
                unlockBookEntryId_[entry] = book;
                // State 3 turns into 2 when at least one book is held. A stone whose value is 1
                // never gets here with state 3, so its row offers no book.
                if (state == 3 && items->ItemCount(book) > 0) {
                    state = 2;
                    if (Item* held = items->getItemLogicInfoByEntry(book, itemRefStore::DaoJu))
                        unlockItem_[row(i)] = Value(static_cast<Object*>(held));
                }
            }
            if (isOne(value)) state = 1;
        }
        // A god stone the store does not hold is named from a preview of its entry.
        ItemPtr preview = stone ? nullptr : Item::New(Value::record({{"entry", entry}}));
        // shown borrows from either the stone or the preview, so preview must live until both
        // texts are written.
        const Item* shown = stone ? stone : preview.get();
        if (ui::Control* name = elem(row(i, "name"))) name->setTitle(shown ? shown->getRefProperty("name").toString() : "");
        WriteRichText(elem(row(i, "desc")), shown ? shown->getRefProperty("description").toString() : "", "ublack",
                      "ht_18_lc");
        if (state) {
            states_[i] = state;
            if (ui::Control* label = elem(row(i, "state"))) {
                label->setTitle(Localize_cns(kStates[state - 1].key));
                label->setImage(kStates[state - 1].image);
            }
        } else {
            states_.erase(i);
        }
    }
}

// Redraws the strip for the selected stone. Everything is hidden and the three slot collections
// are emptied first, so going from three materials to one leaves no stale slot or icon behind.
void GemStoveFrame::refreshFormula() {
    for (int k = 1; k <= kSlots; ++k)
        if (ui::Control* c = elem(slot(k))) c->setVisible(false);
    // A stone whose unlock value is already 1 cannot be fired again from here.
    if (ui::Control* fire = elem("fire_btn")) fire->setEnabled(!isOne(unlockValue(selectEntry_)));
    // The mark is 130 high and starts 5 above its row, giving a margin of 5 on both sides: for row
    // 2, y is 125 - 5 = 120.
    for (int i = 1; i <= rowCount(); ++i)
        if (nameToEntry_[row(i)] == selectEntry_)
            if (ui::Control* mark = elem("selectMark")) mark->setPos(10, static_cast<float>(i - 1) * kRowPitch - 5);
    visibleAnimBox_.clear();
    nameToMaterialEntry_.clear();
    entryToCount_.clear();
    const Value materials = selectedRecord().get("material");
    // Slots stop at kSlots even if the record lists more materials.
    const int n = std::min<int>(kSlots, static_cast<int>(materials.len()));
    for (int k = 1; k <= n; ++k) {
        const Value pair = materials.get(k);
        const int64_t entry = pair.get(1).toInteger(), need = pair.get(2).toInteger();
        const int64_t held = ItemSystem::getInstance()->ItemCount(entry);
        visibleAnimBox_.push_back(k);
        nameToMaterialEntry_[slot(k, "icon")] = entry;
        entryToCount_[entry] = need;
        if (ui::Control* c = elem(slot(k))) {
            c->setVisible(true);
            // Centres the slots left of the fire button, which starts at x 400. With one material
            // the slot lands at 20 + 175 - 55 = 140; with three, at 30, 140 and 250, the last one
            // ending at 350.
            c->setPos(20 + (350 - static_cast<float>(n - 1) * kSlotStep) / 2 + (static_cast<float>(k) - 1.5f) * kSlotStep,
                      20);
        }
        if (ui::Control* icon = elem(slot(k, "icon"))) icon->setImage(GetItemImageNameByEntryId(entry).image);
        // The held count is coloured by whether it covers the need: 5 of 3 gives "#lime5#rf/3", 1
        // of 3 gives "#red1#rf/3".
        WriteRichText(elem(slot(k, "count")),
                      std::string(held >= need ? "#lime" : "#red") + std::to_string(held) + "#rf/" + std::to_string(need),
                      "white", "ht_20_cc_stroke_ublack");
    }
}

// ---- handlers

void GemStoveFrame::onSelectOperation(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    const auto it = nameToEntry_.find(tapped->name());
    if (it == nameToEntry_.end()) return;
    selectEntry_ = it->second;
    // The formula alone depends on the selection, so the row states are not recomputed.
    refreshFormula();
    // Rows appear in unlockItem_ just when their state is 2, so the other rows are selected
    // without a question. The book travels as the dialog's user data and comes back in
    // DialogCallBack.
    const auto book = unlockItem_.find(tapped->name());
    if (book != unlockItem_.end() && Item::from(book->second))
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_TO_USE_UNLOCK_ITEM"), this, book->second);
}

void GemStoveFrame::DialogCallBack(bool result, const Value& userData) {
    Item* book = Item::from(userData);
    if (!result || !book) return;
    // Counted again because the book may have been spent while the dialog was open.
    if (ItemSystem::getInstance()->ItemCount(book->getEntryId()) > 0) ItemSystem::getInstance()->sendItemUse(book->getId(), 1);
}

void GemStoveFrame::onMaterialInfo(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    const auto it = icon ? nameToMaterialEntry_.find(icon->name()) : nameToMaterialEntry_.end();
    if (it == nameToMaterialEntry_.end()) return;
    const int64_t entry = it->second;
    const auto need = entryToCount_.find(entry);
    // A material in short supply opens the item guide; one held in sufficient number shows its
    // hint. A material without a recorded need counts as sufficient.
    if (ItemSystem::getInstance()->ItemCount(entry) < (need == entryToCount_.end() ? 0 : need->second)) {
        item_guide::open(Value::list({"item", entry}), Value::list({"GemMenuFrame", "GemStoveFrame"}));
        return;
    }
    const ItemPtr preview = Item::New(Value::record({{"entry", entry}}));
    if (preview)
        ItemSystem::getInstance()->showItemHint(Value::record(
            {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

// Checks everything before anything is burnt or sent, each failure ending with a tip: first the
// locks of the required stones, then the materials.
void GemStoveFrame::onClickSetFire(const Value&) {
    const Value record = selectedRecord();
    if (!record.isTable()) return;
    const Value stones = record.get("stoneList");
    for (size_t i = 1; i <= stones.len(); ++i) {
        const int64_t stone = stones.get(static_cast<int64_t>(i)).toInteger();
        const Value first = gem_slots::effectRow(stone, 1);
        // A required stone blocks the smelt when its level 1 row names an unlock item and its
        // unlock value is absent or 0. Stones with no unlock item pass.
        if (!(first.isTable() && first.get("unlockItem").toInteger() != 0 && absentOrZero(unlockValue(stone))))
            continue;
        std::string names;
        // The tip lists every stone of stoneList, not just the one that failed, with a separator
        // before each name but the first.
        for (size_t j = 1; j <= stones.len(); ++j) {
            const ItemPtr preview = Item::New(Value::record({{"entry", stones.get(static_cast<int64_t>(j))}}));
            if (j > 1) names += Localize_cns("DUNHAO");
            names += preview ? preview->getName() : "";
        }
        MsgSystem::getInstance()->AddTagTips(format(Localize_cns("YOU_SHOULD_UNLOCK_THIS_FIRST"), names));
        return;
    }
    const Value materials = record.get("material");
    // Goes through the full list, so a material beyond the visible slots still has to be in stock.
    for (size_t i = 1; i <= materials.len(); ++i) {
        const Value pair = materials.get(static_cast<int64_t>(i));
        if (ItemSystem::getInstance()->ItemCount(pair.get(1)) < pair.get(2).toInteger()) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("SKILL_HINT_NOT_ENOUGH_CAILIAO"));
            return;
        }
    }
    // Disabled until readyToSetFire or onHide enables it again, so a second tap cannot restart the
    // burn. bBlock_ is reset to let this burn's first finish event through.
    if (ui::Control* fire = elem("fire_btn")) fire->setEnabled(false);
    bBlock_ = false;
    fastRotateFinish();
}

// Starts the burn on every visible slot; the send follows from their AnimFinish event, which calls
// readyToSetFire.
void GemStoveFrame::fastRotateFinish() {
    // A formula without a material slot has no burn to wait for: the smelt goes at once.
    if (visibleAnimBox_.empty()) {
        readyToSetFire(Value());
        return;
    }
    for (int k : visibleAnimBox_)
        if (auto* burn = elem<ui::AnimBox>(slot(k, "burn"))) {
            burn->setAnimation(kBurn);
            burn->setVisible(true);
            burn->play(false);
        }
}

void GemStoveFrame::readyToSetFire(const Value&) {
    // Each burning slot raises its own finish event. With three slots the first one sends the
    // smelt and the other two return here, so one tap gives one request.
    if (bBlock_) return;
    bBlock_ = true;
    stopBurn();
    sendMagicStoneSmelt(selectEntry_);
    // Kept apart from selectEntry_, since the player may select another row before the book
    // arrives.
    targetItemEntry_ = selectEntry_;
    needToUse_ = true;
    if (ui::Control* fire = elem("fire_btn")) fire->setEnabled(true);
}

void GemStoveFrame::stopBurn() {
    for (int k : visibleAnimBox_)
        if (auto* burn = (mElemList.contains(slot(k, "burn")) ? elem<ui::AnimBox>(slot(k, "burn")) : nullptr)) {
            // Stops, rewinds to the burn animation and hides, leaving the box ready for the next
            // fire.
            burn->stop();
            burn->setAnimation(kBurn);
            burn->setVisible(false);
        }
}

void GemStoveFrame::onItemGain(const Value& args) {
    if (!needToUse_) return;
    const auto book = unlockBookEntryId_.find(targetItemEntry_);
    // Gains of other items return without clearing needToUse_, so the wait goes on until the
    // smelted stone's own book comes in.
    if (book == unlockBookEntryId_.end() || args.get("itemEntryId").toInteger() != book->second) return;
    // The book is used if it is still held and the stone is still locked. The wait ends below in
    // either case, so a later copy of the book is not used up by itself.
    if (ItemSystem::getInstance()->ItemCount(book->second) > 0 && absentOrZero(unlockValue(targetItemEntry_)))
        if (Item* gained = Item::from(args.get("itemLogic"))) ItemSystem::getInstance()->sendItemUse(gained->getId(), 1);
    needToUse_ = false;
    targetItemEntry_ = 0;
}

void GemStoveFrame::onclose(const Value&) {
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

}  // namespace rpg

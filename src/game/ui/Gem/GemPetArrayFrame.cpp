/*
 * Lists the player's pets on two tabs, one for worn equipment and one for stone slots, and sends
 * the chosen pet on to other windows or to the server. updateScrollByIndex is the centre: it takes
 * a new PetList, shows the tab's list and lets the lazy rows make and fill themselves from it.
 * Control names carry the row number and the slot, and the tap handlers read them back to find the
 * pet. Pet and item events go through the same path after resetting curShowIndex, where 0 means
 * that no tab is shown. setArray decides which pets count as lined up and so come first.
 */
#include "game/ui/Gem/GemPetArrayFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemInlayFrame.h"
#include "game/ui/Common/GemSlots.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {

using T = ui::ControlType;
constexpr float kPaW = DESIGN_WIDTH, kPaH = DESIGN_HEIGHT;
constexpr float kPaListX = 20, kPaListY = 100;
// Equipment cells are 88 wide and start 105 apart from 123 on, at 123, 228, 333 and 438, which
// leaves gaps of 17.
constexpr float kPaCell = 88, kPaCellStep = 105, kPaCellX = 123, kPaCellY = 24;

// The four slots: key, item type, pet field, image of the empty slot.
struct EquipSlot {
    // This text is built into the names of the slot's controls and is also the key in
    // checkEquipment's result. No key may be contained in another, because slotOfName takes the
    // first key it finds inside a name.
    const char* key;
    int itemType;
    const char* field;
    const char* empty;
};
// The order here is the order of the cells from left to right in makeEquipRow.
constexpr EquipSlot kSlots[] = {
    {"equip_wuQi", opItemType::ITEM_TYPE_WEAPON, "weapon_item", "Wu_wuQi"},
    {"equip_yiFu", opItemType::ITEM_TYPE_CLOTH, "cloth_item", "Wu_kuiJia"},
    {"equip_touKui", opItemType::ITEM_TYPE_CAP, "cap_item", "Wu_touKui"},
    {"equip_xieZi", opItemType::ITEM_TYPE_SHOE, "shoe_item", "Wu_xueZi"},
};

// Gives null for an item type that has no slot here, which checkEquipment uses to pass over such
// bag items.
const EquipSlot* slotOfType(int64_t type) {
    for (const EquipSlot& s : kSlots)
        if (s.itemType == type) return &s;
    return nullptr;
}

// The slot a control's name belongs to ("equipRow3_equip_touKui_icon").
const EquipSlot* slotOfName(std::string_view name) {
    for (const EquipSlot& s : kSlots)
        if (name.find(s.key) != std::string_view::npos) return &s;
    return nullptr;
}

// An item without the property counts as level 1, both for the badge and for the level test in
// checkEquipment.
int64_t enhanceLevel(const Item& item) {
    const Value level = item.getProperty("enhance_level");
    return level.isNil() ? 1 : level.toInteger();
}

// The parts both tabs' rows begin with: the head in its quality frame, the level and the caption.
std::vector<ElemInfo> headParts(const std::string& r, const char* list, float y) {
    // The row window stands first because the other parts name it as their parent. fillHead finds
    // these parts by the same suffixes, so a suffix has to change in both places.
    return {
        {.index_type = T::Window, .name = r, .parent = list, .x = 0, .y = y, .w = GemPetArrayFrame::kRowW,
         .h = GemPetArrayFrame::kRowH, .scale_image = "tiaoDi2"},
        {.index_type = T::ImageBox, .name = r + "_frame", .parent = r, .x = 14, .y = 16, .w = 94, .h = 94,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = r + "_head", .parent = r, .x = 17, .y = 19, .w = 88, .h = 88,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_level", .parent = r, .x = 14, .y = 112, .w = 94, .h = 26, .title = "",
         .font = "ht_20_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_gou", .parent = r, .x = 8, .y = 146, .w = 30, .h = 30,
         .scale_image = "gou_xiao", .touchPassThrough = true},
        {.index_type = T::Label, .name = r + "_caption", .parent = r, .x = 36, .y = 146, .w = 90, .h = 30,
         .title = "", .font = "ht_20_lc_stroke_ublack", .color = "navajowhite", .touchPassThrough = true},
    };
}

}  // namespace

WindowDesc GemPetArrayFrame::describe() {
    return {
        .path = "Gem/GemPetArrayFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Tab, .name = "tabGroup", .x = 20, .y = 22, .w = 500, .h = 60},
            {.index_type = T::CheckBox, .name = "equip", .parent = "tabGroup", .x = 0, .y = 0, .w = 180, .h = 60,
             .titleKey = "ZHUANG_BEI", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "gouxuan_tab",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &GemPetArrayFrame::onOpenFrame},
            {.index_type = T::CheckBox, .name = "gem", .parent = "tabGroup", .x = 190, .y = 0, .w = 180, .h = 60,
             .titleKey = "GEN_TIPS1", .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "gouxuan_tab",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &GemPetArrayFrame::onOpenFrame},
            {.index_type = T::ScrollWidget, .name = "Scroll", .x = kPaListX, .y = kPaListY, .w = kRowW, .h = kGemListH,
             .visible = false},
            {.index_type = T::ScrollWidget, .name = "equip_scroll", .x = kPaListX, .y = kPaListY, .w = kRowW,
             .h = kEquipListH, .visible = false},
        },
    };
}

// Builds the names that the handlers later take apart: gemRow(3) is gemRow3, and gemRow(3, "icon")
// is gemRow3_icon. RowOfName gets the prefix without the number, so the prefix here must match the
// one given to rowPet and indexOf.
std::string GemPetArrayFrame::gemRow(int i, const std::string& part) {
    return "gemRow" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}
std::string GemPetArrayFrame::equipRow(int i, const std::string& part) {
    return "equipRow" + std::to_string(i) + (part.empty() ? "" : "_" + part);
}

// ---- life

void GemPetArrayFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kPaW, kPaH);
    // Over the formation editor and the pet windows, which stand in the top layer.
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
    if (ui::Control* plate = mElemList["title_bg"]) plate->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &GemPetArrayFrame::onReturn, this);
    createControls();
    // The order in which the boxes are added gives their positions: 0 is equip and 1 is gem, as
    // the select calls in onShow and refreshByPetUpdate expect.
    if (auto* tab = elem<ui::Tab>("tabGroup"))
        for (const char* name : {"equip", "gem"})
            if (auto* box = elem<ui::CheckBox>(name)) tab->addItem(box);
    if (auto* list = elem<ui::ScrollArea>("Scroll")) {
        // make builds the controls of row i once they are needed, fill paints the pet into them,
        // and indexOf gets the row number back from a control's name. Rows count from 1, so
        // PetList is read at i - 1. The callbacks hold this, so the list must not outlive the
        // window.
        list->setLazyRows({.make = [this](int i) { return makeGemRow(i); },
                           .fill = [this](int i, ui::Control* row) { fillGemRow(i, row); },
                           .drop = nullptr,
                           .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "gemRow"); }});
        // makeGemRow places row i at (i - 1) * kRowPitch on its own, so the pitch here and the one
        // there have to stay equal.
        list->lazyRows()->setGrid({0, 0}, 0, kRowPitch, 1, kRowH - kRowPitch);
    }
    if (auto* list = elem<ui::ScrollArea>("equip_scroll")) {
        list->setLazyRows({.make = [this](int i) { return makeEquipRow(i); },
                           .fill = [this](int i, ui::Control* row) { fillEquipRow(i, row); },
                           .drop = nullptr,
                           .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "equipRow"); }});
        list->lazyRows()->setGrid({0, 0}, 0, kRowPitch, 1, kRowH - kRowPitch);
    }
}

void GemPetArrayFrame::onUnLoad() {
    PetList.clear();
    // 0 stands for no open tab, so kEquipTab and kGemTab must both differ from it.
    curShowIndex = 0;
}

void GemPetArrayFrame::onShow() {
    RegisterEvent(EventDefine::PET_UPDATE, &GemPetArrayFrame::refreshByPetUpdate, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &GemPetArrayFrame::refreshByItemUpdate, this);
    BaseWnd::onShow();
    if (auto* tab = elem<ui::Tab>("tabGroup")) tab->select(0);
    // onHide left curShowIndex at 0, so the same-index test in updateScrollByIndex does not stop
    // this first paint.
    updateScrollByIndex(kEquipTab);
}

void GemPetArrayFrame::onHide() {
    UnRegisterEvent(EventDefine::PET_UPDATE, &GemPetArrayFrame::refreshByPetUpdate, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GemPetArrayFrame::refreshByItemUpdate, this);
    BaseWnd::onHide();
    // Without this reset, the next show would find its tab already current and would keep the old
    // list.
    curShowIndex = 0;
}

// ---- operations

void GemPetArrayFrame::setArray(const PetArray& list) {
    // One positive entry is enough for the given list to be taken, empty places included: {0, 0,
    // 12} is used as it stands. A list that is empty or holds no positive entry gives way to the
    // campaign array, or to an empty one if there is none. Nothing is repainted here, so set the
    // array before the window is shown.
    if (std::ranges::any_of(list, [](int64_t entry) { return entry > 0; })) arrayList = list;
    else arrayList = CampaignSystem::getInstance()->getCampaignArray().value_or(PetArray{});
}

bool GemPetArrayFrame::inArray(int64_t entry) const {
    // The first test matters because arrayList may hold zeros for empty places, and a pet entry of
    // 0 would otherwise be found there.
    return entry > 0 && std::ranges::find(arrayList, entry) != arrayList.end();
}

// Builds the order of the rows: pets from arrayList first, then the rest, with each group sorted
// by itself. The result is a new vector, and updateScrollByIndex stores it in PetList.
std::vector<Value> GemPetArrayFrame::getShowPetList() const {
    std::vector<Value> all;
    if (const Table* pets = PetSystem::getInstance()->getPetInfoList().tablePtr())
        for (const auto& [uid, pet] : *pets) all.push_back(pet);
    std::vector<Value> first, second;
    for (int64_t entry : arrayList) {
        if (entry <= 0) continue;
        const auto it = std::ranges::find_if(all, [entry](const Value& p) { return p.get("entry").toInteger() == entry; });
        // An entry that the player holds no pet for gives no row, and an entry that stands twice
        // in arrayList gives one. The second test compares entries, not ids.
        if (it != all.end() &&
            std::ranges::none_of(first, [entry](const Value& p) { return p.get("entry").toInteger() == entry; }))
            first.push_back(*it);
    }
    for (const Value& pet : all)
        if (!inArray(pet.get("entry").toInteger())) second.push_back(pet);
    // Higher quality comes first, and within one quality the lower level does. Quality 5 at level
    // 30, quality 4 at level 10 and quality 5 at level 20 end up as 5/20, 5/30, 4/10.
    const auto order = [](const Value& a, const Value& b) {
        const int64_t qa = a.get("quality").toInteger(), qb = b.get("quality").toInteger();
        if (qa != qb) return qa > qb;
        return a.get("level").toInteger() < b.get("level").toInteger();
    };
    // The sort is stable, so pets equal in quality and level keep the order they were collected
    // in: that of arrayList here, that of the pet table in the other group.
    std::ranges::stable_sort(first, order);
    std::ranges::stable_sort(second, order);
    // Joined after the sorting, so a lined-up pet stays above a pet of higher quality that is not
    // lined up.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Finds the best bag item for each slot in one pass over the bag, then compares it with what the
// pet wears. A slot without a fitting bag item has no entry in the result, so callers must look a
// key up and not assume it.
std::map<std::string, GemPetArrayFrame::Pick> GemPetArrayFrame::checkEquipment(const Value& pet) const {
    std::map<std::string, Pick> result;
    const Value wearable = ItemSystem::getInstance()->getCanUseEquipConfig();
    const std::vector<Item*> bag = ItemSystem::getInstance()->getStoreItemList(itemRefStore::Equip);
    const int64_t level = pet.get("level").toInteger();
    struct Kept {
        Item* item = nullptr;
        int64_t stars = 0;
    };
    std::map<std::string, Kept> kept;
    for (Item* item : bag) {
        if (!item) continue;
        const EquipSlot* slot = slotOfType(item->getRefProperty("type").toInteger());
        const Value record = wearable.get(item->getProperty("entry"));
        // An item counts if its type has a slot, its entry is in the wearable table and its
        // enhance level does not exceed the pet's level. For a pet at level 10, an item enhanced
        // to 10 passes and one enhanced to 11 does not.
        if (!slot || !record.isTable() || enhanceLevel(*item) > level) continue;
        const int64_t stars = record.get("equipStar").toInteger();
        Kept& best = kept[slot->key];
        // The first test lets in an item with 0 stars when the slot has no candidate yet. The
        // strict comparison keeps the earlier of two equals: with 3, 5 and 5 stars in bag order,
        // the second item stays.
        if (!best.item || stars > best.stars) best = {item, stars};
    }
    for (const EquipSlot& slot : kSlots) {
        const auto it = kept.find(slot.key);
        if (it == kept.end()) continue;
        // A null pointer means that the slot is empty, and then the candidate is marked as
        // wearable whatever its stars.
        const Item* worn = Item::from(pet.get(slot.field));
        int mark = 0;
        if (!worn) mark = kCanWear;
        else if (worn->getRefProperty("equipStar").toInteger() < it->second.stars) mark = kBetter;
        result[slot.key] = {mark, it->second.item->getProperty("id").toInteger()};
    }
    return result;
}

// ---- handlers

void GemPetArrayFrame::onReturn(const Value&) { hideWnd(); }

void GemPetArrayFrame::onOpenFrame(const Value& args) {
    const ui::Control* tab = ui::controlOf(args["window"]);
    if (!tab) return;
    // The box's name decides, and a name other than equip leads to the gem tab, so renaming the
    // equip box in describe needs a change here too.
    updateScrollByIndex(tab->name() == "equip" ? kEquipTab : kGemTab);
}

// Turns a tapped control's name back into the pet on that row. Rows count from 1, so 0 and numbers
// past the end of PetList give an empty Value, which the handlers catch with isTable.
Value GemPetArrayFrame::rowPet(const ui::Control* control, const char* prefix) const {
    const int i = control ? ui_util::RowOfName(control->name(), prefix) : 0;
    return i >= 1 && i <= static_cast<int>(PetList.size()) ? PetList[static_cast<size_t>(i - 1)] : Value();
}

void GemPetArrayFrame::onEquipClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const Value pet = rowPet(tapped, "equipRow");
    // One name answers both questions: its number gives the pet and the slot key inside it gives
    // the equipment type. If either is missing, the tap does nothing.
    const EquipSlot* slot = tapped ? slotOfName(tapped->name()) : nullptr;
    if (!pet.isTable() || !slot) return;
    ChangeEquipmentFrame::openFor(*this, slot->itemType, pet);
}

void GemPetArrayFrame::onClickAutoUse(const Value& args) {
    const Value pet = rowPet(ui::controlOf(args["window"]), "equipRow");
    if (!pet.isTable()) return;
    std::vector<int64_t> ids;
    for (const auto& [key, pick] : checkEquipment(pet)) ids.push_back(pick.id);
    if (ids.empty()) return;
    sendEquipAllEquipsOn(pet.get("id").toInteger(), ids);
}

void GemPetArrayFrame::onClickAutoNo(const Value& args) {
    const Value pet = rowPet(ui::controlOf(args["window"]), "equipRow");
    if (!pet.isTable()) return;
    // If none of the four slots holds an item there is nothing to take off, and no message is
    // sent.
    if (std::ranges::none_of(kSlots, [&pet](const EquipSlot& s) { return Item::from(pet.get(s.field)) != nullptr; }))
        return;
    sendEquipAllEquipsOff(pet.get("id").toInteger());
}

void GemPetArrayFrame::onOpenArrayGemFrame(const Value& args) {
    const Value pet = rowPet(ui::controlOf(args["window"]), "gemRow");
    if (!pet.isTable()) return;
    pushShowWnd("GemInlayFrame");
    // The pet is set once the window has been pushed. The entry comes from the copy in pet, so it
    // does not matter if PetList changes in between.
    if (auto* gems = WngMrg::getInstance()->getWindow<GemInlayFrame>("GemInlayFrame"))
        gems->setPetEntry(pet.get("entry").toInteger());
}

void GemPetArrayFrame::onOpenItemTips(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const Value pet = rowPet(tapped, "gemRow");
    if (!pet.isTable()) return;
    // The suffix is compared with its leading underscore and the full number, so _cell1_icon
    // cannot match a name ending in _cell11_icon. The loop ends at the tapped cell, and a cell
    // without a stone opens no tips.
    for (int j = 1; j <= gem_slots::kColours; ++j)
        if (tapped->name().ends_with("_cell" + std::to_string(j) + "_icon")) {
            const Value slot = gem_slots::slotOf(pet, gem_slots::subtypeOf(j));
            if (gem_slots::isStone(slot)) gem_slots::showStoneTips(gem_slots::firstStoneOf(slot.toInteger()));
            return;
        }
}

// Repaints the open tab from new data. Pet and item events both end here, because either can
// change a row's equipment, hints or stones.
void GemPetArrayFrame::refreshByPetUpdate(const Value&) {
    for (const char* list : {"Scroll", "equip_scroll"})
        if (ui::Control* c = mElemList[list]) c->setVisible(false);
    // With no tab open there is nothing to repaint, and the next onShow collects the pets anyway.
    if (curShowIndex == 0) return;
    const int index = curShowIndex;
    // Needed to get past the same-index test in updateScrollByIndex. Left at its old value, that
    // call would return at once and both lists would stay hidden.
    curShowIndex = 0;
    updateScrollByIndex(index);
    if (auto* tab = elem<ui::Tab>("tabGroup")) tab->select(index == kEquipTab ? 0 : 1);
}

void GemPetArrayFrame::refreshByItemUpdate(const Value& args) { refreshByPetUpdate(args); }

// ---- the tabs

void GemPetArrayFrame::updateScrollByIndex(int index) {
    // A tap on the tab that is already open ends here and keeps the list as it stands. Code that
    // wants a repaint of the same tab has to set curShowIndex to 0 first.
    if (index == curShowIndex) return;
    for (const char* list : {"Scroll", "equip_scroll"})
        if (ui::Control* c = mElemList[list]) c->setVisible(false);
    curShowIndex = index;
    // The two tabs share PetList, and the fill callbacks and tap handlers index into it. It must
    // therefore be replaced before setCount and refresh make the rows paint.
    PetList = getShowPetList();
    auto* list = elem<ui::ScrollArea>(index == kEquipTab ? "equip_scroll" : "Scroll");
    if (!list || !list->lazyRows()) return;
    list->setVisible(true);
    list->lazyRows()->setCount(static_cast<int>(PetList.size()));
    list->lazyRows()->refresh();
}

void GemPetArrayFrame::fillHead(const std::string& r, const Value& pet) {
    const int64_t entry = pet.get("entry").toInteger();
    if (ui::Control* c = mElemList[r + "_frame"]) c->setImage(PetQualityImage(pet.get("quality").toInteger()));
    if (ui::Control* c = mElemList[r + "_head"]) c->setImage(PetSystem::getInstance()->getPetIconImage(entry).first);
    if (ui::Control* c = mElemList[r + "_level"]) c->setTitle("Lv." + std::to_string(pet.get("level").toInteger()));
    // The caption and the tick both hang on this one answer, so they cannot contradict each other.
    const bool in = inArray(entry);
    if (ui::Control* c = mElemList[r + "_caption"]) c->setTitle(Localize_cns(in ? "GEN_TIPS33" : "GEN_TIPS34"));
    if (ui::Control* c = mElemList[r + "_gou"]) c->setVisible(in);
}

// Creates the controls of one gem row without any pet data. The name, the y position and the
// parent come from the row number, and fillGemRow does the rest.
ui::Control* GemPetArrayFrame::makeGemRow(int i) {
    const std::string r = gemRow(i);
    std::vector<ElemInfo> parts = headParts(r, "Scroll", static_cast<float>(i - 1) * kRowPitch);
    for (int j = 1; j <= gem_slots::kColours; ++j) {
        // The cells of all colours start at the same x here. Their real places depend on how many
        // colours the pet has, so fillGemRow moves them.
        const std::string c = r + "_cell" + std::to_string(j);
        const std::vector<ElemInfo> cell = {
            {.index_type = T::ImageBox, .name = c + "_frame", .parent = r, .x = kPaCellX, .y = kPaCellY, .w = kPaCell,
             .h = kPaCell},
            {.index_type = T::Button, .name = c + "_icon", .parent = r, .x = kPaCellX, .y = kPaCellY, .w = kPaCell,
             .h = kPaCell, .event_name = ui::UiEvent::MouseUp, .fun_index = &GemPetArrayFrame::onOpenItemTips},
            {.index_type = T::Label, .name = c + "_suo", .parent = r, .x = kPaCellX + 3, .y = kPaCellY + 3, .w = 82,
             .h = 82, .scale_image = "weiKaiFangSuo", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = c + "_lock", .parent = r, .x = kPaCellX + 2, .y = kPaCellY + 34,
             .w = 84, .h = 50, .touchPassThrough = true},
        };
        parts.insert(parts.end(), cell.begin(), cell.end());
    }
    parts.push_back({.index_type = T::Button, .name = r + "_checkGem_btn", .parent = r, .x = 420, .y = 128, .w = 160,
                     .h = 56, .titleKey = "GEN_TIPS32", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
                     .image = "anNiu3", .event_name = ui::UiEvent::MouseUp,
                     .fun_index = &GemPetArrayFrame::onOpenArrayGemFrame});
    ui_util::CreateElem(parts, getRootFrame(), mElemList, this, mElemList["Scroll"]);
    return mElemList[r];
}

void GemPetArrayFrame::fillGemRow(int i, ui::Control* row) {
    // Rows made for a longer list can outlive it. Such a row is hidden here, before PetList is
    // read past its end.
    if (i > static_cast<int>(PetList.size())) return row->setVisible(false);
    row->setVisible(true);
    const std::string r = gemRow(i);
    const Value& pet = PetList[static_cast<size_t>(i - 1)];
    const int64_t entry = pet.get("entry").toInteger();
    fillHead(r, pet);
    int k = 0;
    std::vector<int> shown;
    // A nil slot means that this pet has no cell for the colour. The number of present cells must
    // be known before the first one is placed, hence a loop of its own.
    for (int j = 1; j <= gem_slots::kColours; ++j)
        if (!gem_slots::slotOf(pet, gem_slots::subtypeOf(j)).isNil()) shown.push_back(j);
    for (int j = 1; j <= gem_slots::kColours; ++j) {
        const std::string c = r + "_cell" + std::to_string(j);
        const Value slot = gem_slots::slotOf(pet, gem_slots::subtypeOf(j));
        const bool present = !slot.isNil();
        // A cell without a stone holds a status number, and a status below Active means locked.
        // From Active on the cell is open but empty, and shows neither the lock nor the level
        // text.
        const bool locked = present && !gem_slots::isStone(slot) && slot.toInteger() < opPetMagicStoneStatus::Active;
        for (const char* part : {"_frame", "_icon"})
            if (ui::Control* ctl = mElemList[c + part]) ctl->setVisible(present);
        for (const char* part : {"_suo", "_lock"})
            if (ui::Control* ctl = mElemList[c + part]) ctl->setVisible(locked);
        // Absent colours leave before k is raised, so the visible cells stand side by side without
        // a hole.
        if (!present) continue;
        // Centres the visible cells in a span of 435 that begins at 123. Three cells take 315,
        // which leaves 60 on each side, so they start at 183, 288 and 393; four cells start at
        // 130.5.
        const float x = (435 - kPaCellStep * static_cast<float>(shown.size())) / 2 + kPaCellX + kPaCellStep * static_cast<float>(k++);
        // The offsets 3 and 2 repeat those of the lock picture and lock text in makeGemRow, so
        // these stay in place over the cell. The y position is left as it was made.
        for (const auto& [part, dx] : {std::pair{"_frame", 0.f}, {"_icon", 0.f}, {"_suo", 3.f}, {"_lock", 2.f}})
            if (ui::Control* ctl = mElemList[c + part]) ctl->setPos(x + dx, ctl->pos().y);
        const gem_slots::StoneLook look =
            gem_slots::isStone(slot) ? gem_slots::lookOf(slot.toInteger()) : gem_slots::StoneLook{"kuang_1", ""};
        if (ui::Control* ctl = mElemList[c + "_frame"]) ctl->setImage(look.frame);
        if (ui::Control* ctl = mElemList[c + "_icon"]) ctl->setImage(look.icon);
        // The text names the level from lockLevel for this pet and colour. For an open cell the
        // control was hidden above, so its old text does not matter.
        if (locked)
            WriteRichText(mElemList[c + "_lock"],
                          format(Localize_cns("GEN_TIPS29"), gem_slots::lockLevel(entry, gem_slots::subtypeOf(j))),
                          "oldlace", "ht_18_lc_stroke_ublack");
    }
    // Set on each fill, so the button follows the feature's state whenever the list is refreshed.
    if (ui::Control* button = mElemList[r + "_checkGem_btn"])
        button->setEnabled(GuideSystem::getInstance()->isFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI));
}

ui::Control* GemPetArrayFrame::makeEquipRow(int i) {
    const std::string r = equipRow(i);
    std::vector<ElemInfo> parts = headParts(r, "equip_scroll", static_cast<float>(i - 1) * kRowPitch);
    // The loop runs over kSlots, so a new slot there gets its controls here, but a fifth cell
    // would start at 543 and needs room in the row.
    for (size_t k = 0; k < std::size(kSlots); ++k) {
        const std::string s = r + "_" + kSlots[k].key;
        const float x = kPaCellX + kPaCellStep * static_cast<float>(k);
        // The icon button covers the same square as the picture of the empty slot, and the badge
        // above lets touches through. A tap anywhere in that square therefore reaches
        // onEquipClick, whether the slot is filled or empty.
        const std::vector<ElemInfo> slot = {
            {.index_type = T::ImageBox, .name = s + "_frame", .parent = r, .x = x, .y = 16, .w = kPaCell, .h = kPaCell},
            {.index_type = T::ImageBox, .name = s + "_slot", .parent = r, .x = x + 4, .y = 20, .w = kPaCell - 8,
             .h = kPaCell - 8, .touchPassThrough = true},
            {.index_type = T::Button, .name = s + "_icon", .parent = r, .x = x + 4, .y = 20, .w = kPaCell - 8,
             .h = kPaCell - 8, .event_name = ui::UiEvent::MouseUp, .fun_index = &GemPetArrayFrame::onEquipClick},
            {.index_type = T::Label, .name = s + "_badge", .parent = r, .x = x + 56, .y = 18, .w = 30, .h = 22,
             .title = "", .font = "ht_18_cc_stroke_ublack", .color = "white", .scale_image = "jiaoBiao",
             .touchPassThrough = true},
            {.index_type = T::Label, .name = s + "_mark", .parent = r, .x = x - 6, .y = 106, .w = kPaCell + 12, .h = 24,
             .title = "", .font = "ht_18_cc_stroke_ublack", .color = "lime", .touchPassThrough = true},
        };
        parts.insert(parts.end(), slot.begin(), slot.end());
    }
    const std::vector<ElemInfo> buttons = {
        {.index_type = T::Button, .name = r + "_auto_use_btn", .parent = r, .x = 250, .y = 134, .w = 150, .h = 52,
         .titleKey = "AUTO_USE_EQUIP", .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .image = "anNiu3",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &GemPetArrayFrame::onClickAutoUse},
        {.index_type = T::Button, .name = r + "_auto_no_btn", .parent = r, .x = 425, .y = 134, .w = 150, .h = 52,
         .titleKey = "AUTO_NO_EQUIP", .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .image = "anNiu3",
         .event_name = ui::UiEvent::MouseUp, .fun_index = &GemPetArrayFrame::onClickAutoNo},
    };
    parts.insert(parts.end(), buttons.begin(), buttons.end());
    ui_util::CreateElem(parts, getRootFrame(), mElemList, this, mElemList["equip_scroll"]);
    return mElemList[r];
}

void GemPetArrayFrame::fillEquipRow(int i, ui::Control* row) {
    // As on the gem tab, a row beyond the end of the list is hidden before PetList is read.
    if (i > static_cast<int>(PetList.size())) return row->setVisible(false);
    row->setVisible(true);
    const std::string r = equipRow(i);
    const Value& pet = PetList[static_cast<size_t>(i - 1)];
    fillHead(r, pet);
    // Called once for the row and not once per slot, since it goes through the whole equipment
    // bag.
    const std::map<std::string, Pick> picks = checkEquipment(pet);
    for (const EquipSlot& slot : kSlots) {
        const std::string s = r + "_" + slot.key;
        const Item* worn = Item::from(pet.get(slot.field));
        ui::Control* frame = mElemList[s + "_frame"];
        ui::Control* icon = mElemList[s + "_icon"];
        ui::Control* badge = mElemList[s + "_badge"];
        if (ui::Control* c = mElemList[s + "_slot"]) {
            c->setImage(slot.empty);
            // The picture of the empty slot gives way to the item's own icon as soon as something
            // is worn.
            c->setVisible(!worn);
        }
        // A row keeps its controls while the pet at its place may change. Both branches therefore
        // set the frame, the icon and the badge, or a former pet's item would remain visible.
        if (worn) {
            const Value entry = worn->getProperty("entry");
            if (frame) frame->setImage(GetItemQualityImageNameByEntryId(entry).image);
            if (icon) icon->setImage("item_" + GetDataRow("ItemConfig", entry).get("Icon").toString());
            if (badge) {
                badge->setVisible(true);
                badge->setTitle(std::to_string(enhanceLevel(*worn)));
            }
        } else {
            if (frame) frame->setImage("kuang_1");
            if (icon) icon->setImage("");
            if (badge) badge->setVisible(false);
        }
        if (ui::Control* mark = mElemList[s + "_mark"]) {
            const auto it = picks.find(slot.key);
            // A slot without a candidate is treated like mark 0 and shows no hint.
            const int number = it == picks.end() ? 0 : it->second.mark;
            // The mark's number ends the text key, so changing the value of kCanWear or kBetter
            // also changes which text is looked up.
            mark->setTitle(number == 0 ? "" : Localize_cns("PET_EQUIPMENT_TIPS" + std::to_string(number)));
            mark->setTitleColor(ui::colorByName(number == kBetter ? "orange" : "lime"));
        }
    }
}

}  // namespace rpg

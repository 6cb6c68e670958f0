/*
 * Shows the legion's stored items as a lazily built list and lets the leader hand them out. While
 * the page is shown it listens for two events: a warehouse update makes onRefresh sort the items
 * into items_ and refill the rows, and a sent item makes it ask the server for the list again. Row
 * p shows items_[p - 1], and clicks find their item the same way, from the number in the clicked
 * control's name. rows_ holds the control pointers of the rows that exist at the moment.
 */
#include "game/ui/Legion/LegionWarehouseWindow.h"

#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/LazyRows.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Legion/LegionAllocationFrames.h"
#include "game/ui/Legion/LegionMembers.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The bottom edge of the list; the counter, buttons and notice are placed from it, so they move
// along when the list's height changes.
constexpr float kFootY = LegionWarehouseWindow::kListY + LegionWarehouseWindow::kListH;



int64_t level(const Item* item) { return item->getRefProperty("level").toInteger(); }
}  // namespace

LegionWarehouseWindow::LegionWarehouseWindow(LegionFrame* hub, ui::Control* rootFrame)
    : LegionPage(hub, rootFrame, "Item_wnd") {
    const std::vector<ElemInfo> controls = {
        {.index_type = T::ScrollWidget, .name = "itemScroll", .parent = containerName_, .x = kListX, .y = kListY,
         .w = kRowW, .h = kListH},
        {.index_type = T::Label, .name = "itemCount", .parent = containerName_, .x = 40, .y = kFootY + 8, .w = 200,
         .h = 34, .title = "0/100", .font = "ht_22_lc", .color = "white"},
        {.index_type = T::Button, .name = "record_btn", .parent = containerName_, .x = 440, .y = kFootY + 4, .w = 170,
         .h = 56, .titleKey = "ALLOTRECORD", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &LegionWarehouseWindow::onClickRecord},
        {.index_type = T::Button, .name = "buy_btn", .parent = containerName_, .x = 260, .y = kFootY + 4, .w = 170,
         .h = 56, .titleKey = "BUYRECORD", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &LegionWarehouseWindow::onClickBuyRecord, .visible = false},
        {.index_type = T::RichDisplayer, .name = "notice", .parent = containerName_, .x = 30, .y = kFootY + 62,
         .w = 580, .h = 80, .touchPassThrough = true},
    };
    ui_util::CreateElem(controls, rootFrame_, elems_, this);
    if (auto* area = scroll()) {
        // makeRow enters the row's control pointers in rows_, and drop erases them when the row
        // goes, so fillRow can't reach controls through a stale entry.
        area->setLazyRows({
            .make = [this](int p) { return makeRow(p); },
            .fill = [this](int p, ui::Control*) { fillRow(p); },
            .drop = [this](int p, ui::Control*) { rows_.erase(p); },
            .indexOf = legion_rows::position,
        });
        // The grid and the y set in makeRow both come from kRowPitch and have to agree.
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
    // The notice is written once here, as onRefresh leaves it alone.
    if (auto* notice = dynamic_cast<ui::RichDisplayer*>(elems_["notice"])) {
        const std::string text = "#GANTANHAO" + Localize_cns("LEGIONHINT38") + "#br#GANTANHAO" +
                                 Localize_cns("LEGIONHINT39");
        notice->addText(XmlConverter::parseText(text, {.default_color = "ublack", .no_change_font = true}));
    }
}

// Covers a page destroyed while it is still shown, when onHide has not yet taken its handlers
// away.
LegionWarehouseWindow::~LegionWarehouseWindow() { listen(false); }

ui::ScrollArea* LegionWarehouseWindow::scroll() const { return dynamic_cast<ui::ScrollArea*>(elems_["itemScroll"]); }

ui::LazyRows* LegionWarehouseWindow::rows() const {
    ui::ScrollArea* area = scroll();
    return area ? area->lazyRows() : nullptr;
}

// Counts the rows that exist now, which can be fewer than the items, since rows are made lazily.
int LegionWarehouseWindow::rowsMade() const {
    ui::LazyRows* list = rows();
    return list ? list->madeCount() : 0;
}

void LegionWarehouseWindow::listen(bool on) {
    if (on) {
        RegisterEvent(EventDefine::LGION_WARE_HOUSE_UPDATE, &LegionWarehouseWindow::onRefresh, this);
        RegisterEvent(EventDefine::CLUB_SEND_ITEM_TIMES, &LegionWarehouseWindow::onItemSent, this);
    } else {
        UnRegisterEvent(EventDefine::LGION_WARE_HOUSE_UPDATE, &LegionWarehouseWindow::onRefresh, this);
        UnRegisterEvent(EventDefine::CLUB_SEND_ITEM_TIMES, &LegionWarehouseWindow::onItemSent, this);
    }
}

void LegionWarehouseWindow::onShow() {
    // Listening starts before the request goes out, so the answer finds its handler.
    listen(true);
    LegionPage::onShow();
    sendBareRequest(opCodes::C2G_FACTION_WAREHOUSE_LIST);
}

void LegionWarehouseWindow::onHide() {
    listen(false);
    LegionPage::onHide();
}

// Sorts into four groups and joins them as equipment, goods, materials, souls. Null entries and
// items of other types are left out, so the result can be shorter than the input. Equipment of
// level 1 still comes before goods of level 9, because level counts only inside a group.
std::vector<Item*> LegionWarehouseWindow::orderItems(const std::vector<Item*>& items) {
    std::vector<Item*> equipment, goods, materials, souls;
    for (Item* item : items) {
        if (!item) continue;
        // Tested before the type, so an item that is equipment lands here whatever its type says.
        if (item->isEquip()) equipment.push_back(item);
        else if (item->getType() == opItemType::ITEM_TYPE_GOODS) goods.push_back(item);
        else if (item->getType() == opItemType::ITEM_TYPE_MATERIAL) materials.push_back(item);
        else if (item->getType() == opItemType::ITEM_TYPE_HERO) souls.push_back(item);
    }
    auto byLevel = [](const Item* a, const Item* b) { return level(a) > level(b); };
    // The highest level comes first, and the stable sort keeps items of equal level in the order
    // they came.
    for (auto* group : {&equipment, &goods, &souls}) std::stable_sort(group->begin(), group->end(), byLevel);
    // Materials of the same level are ordered by entry id, highest first: with ids 101 and 205 at
    // level 3, 205 leads.
    std::stable_sort(materials.begin(), materials.end(), [](const Item* a, const Item* b) {
        if (level(a) != level(b)) return level(a) > level(b);
        return a->getEntryId() > b->getEntryId();
    });
    std::vector<Item*> ordered;
    ordered.reserve(items.size());
    for (auto* group : {&equipment, &goods, &materials, &souls}) ordered.insert(ordered.end(), group->begin(), group->end());
    return ordered;
}

// Gives the role's place in the item's queue, counted from 1, or 0 when there is no queue or the
// role is not in it. For a queue of 501, 777, 502 the role 777 gets 2. A role listed twice gets
// its earlier place.
int LegionWarehouseWindow::queuePlace(const Item& item, int64_t roleId) {
    const Value text = item.getProperty("used_who");
    if (text.isNil()) return 0;
    // Data only: a text that is no data literal reads as nil, with its error line.
    const Value queue = table_util::load(text.toString());
    if (!queue.isTable()) return 0;
    for (size_t i = 1; i <= queue.len(); ++i)
        if (queue.get(static_cast<int64_t>(i)).toInteger() == roleId) return static_cast<int>(i);
    return 0;
}

// The pointers are borrowed from items_, and the next onRefresh clears that list, so a caller
// should not keep them beyond it.
std::vector<Item*> LegionWarehouseWindow::items() const {
    std::vector<Item*> out;
    out.reserve(items_.size());
    for (const auto& item : items_) out.push_back(item.get());
    return out;
}

void LegionWarehouseWindow::onRefresh(const Value&) {
    items_.clear();
    // items_ shares ownership of each item, so the rows and click handlers can use it until the
    // next refresh even if the item system lets go of it.
    for (Item* item : orderItems(ItemSystem::getInstance()->getLegionWarehouse())) items_.push_back(item->shared_from_this());
    const int count = static_cast<int>(items_.size());
    if (ui::LazyRows* list = rows()) {
        // Done after items_ is rebuilt, because fillRow reads the items by position.
        list->setCount(count);
        list->refresh();
    }
    if (ui::Control* counter = elems_["itemCount"])
        counter->setTitle(std::to_string(count) + "/" + std::to_string(kCapacity));
    if (ui::Control* buy = elems_["buy_btn"]) buy->setVisible(false);
}

ui::Control* LegionWarehouseWindow::makeRow(int p) {
    const std::string row = legion_rows::name("item", p), bg = legion_rows::name("item_bg", p);
    const float y = static_cast<float>(p - 1) * kRowPitch;
    const std::vector<ElemInfo> controls = {
        {.index_type = T::Window, .name = row, .parent = "itemScroll", .x = 0, .y = y, .w = kRowW, .h = kRowH},
        {.index_type = T::Button, .name = bg, .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseUp, .fun_index = &LegionWarehouseWindow::onClickItem},
        {.index_type = T::ImageBox, .name = legion_rows::name("item_frame", p), .parent = row, .x = 12, .y = 12, .w = 94, .h = 94,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = legion_rows::name("item_icon", p), .parent = row, .x = 19, .y = 19, .w = 80, .h = 80,
         .event_name = E::MouseUp, .fun_index = &LegionWarehouseWindow::onClickItem},
        {.index_type = T::Label, .name = legion_rows::name("item_tile", p), .parent = legion_rows::name("item_icon", p), .x = 0, .y = 0,
         .w = 80, .h = 80, .title = "", .font = "ht_18_cc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = legion_rows::name("item_name", p), .parent = row, .x = 120, .y = 14, .w = 300, .h = 32,
         .title = "", .font = "ht_24_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = legion_rows::name("item_tips", p), .parent = row, .x = 120, .y = 64, .w = 300, .h = 34,
         .title = "", .font = "ht_18_lc", .color = "ublack", .scale_image = "tongYong_tipsbg",
         .touchPassThrough = true},
        {.index_type = T::Button, .name = legion_rows::name("allot", p), .parent = row, .x = 440, .y = 30, .w = 140, .h = 56,
         .titleKey = "LEGIONHINT36", .font = "ht_20_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &LegionWarehouseWindow::onClickAllot},
    };
    ui_util::CreateElem(controls, rootFrame_, elems_, this);
    // Keeps the controls that fillRow writes to, so a refill needs no lookup by name. The row
    // window and its background are not kept, as they don't change with the item.
    rows_[p] = {.frame = elems_[legion_rows::name("item_frame", p)],
                .icon = elems_[legion_rows::name("item_icon", p)],
                .name = elems_[legion_rows::name("item_name", p)],
                .tile = elems_[legion_rows::name("item_tile", p)],
                .tips = elems_[legion_rows::name("item_tips", p)],
                .allot = elems_[legion_rows::name("allot", p)]};
    return elems_[row];
}

void LegionWarehouseWindow::fillRow(int p) {
    auto found = rows_.find(p);
    // Nothing is written when the row has not been made or when the list has become too short for
    // its position.
    if (found == rows_.end() || p < 1 || p > static_cast<int>(items_.size())) return;
    const Row& r = found->second;
    const Item& item = *items_[static_cast<size_t>(p - 1)];
    const EntryImageName look = GetItemImageNameByEntryId(item.getRefProperty("ItemEntry"));
    // Equipment is excluded here just as orderItems does by testing it first, so drawing and
    // grouping agree on what a material is.
    const bool material = item.getType() == opItemType::ITEM_TYPE_MATERIAL && !item.isEquip();
    // A material gets one shared picture with its name written on the tile and no frame; other
    // items get their own picture, a frame and the name beside it. Each branch also blanks the
    // other's label, since a refilled row may have shown the other kind before.
    if (r.icon) r.icon->setImage(material ? "suCaiDi_hui" : look.image);
    if (r.tile) r.tile->setTitle(material ? item.getName() : std::string());
    if (r.name) r.name->setTitle(material ? std::string() : item.getName());
    if (r.frame) {
        r.frame->setVisible(!material);
        // An entry without a quality value falls back to the frame kuang_1.
        r.frame->setImage(look.quality.isNil() ? "kuang_1" : EquipQualityImage(static_cast<int>(look.quality.toInteger())));
    }
    // Only the legion's leader can press the button. The position is read again at each fill, so a
    // change of leader shows once the rows are refilled.
    if (r.allot) r.allot->setEnabled(GetHeroProperty("factionPos").toInteger() == opFactionOfficeOptions::LEADER);
    if (!r.tips) return;
    // Hidden first, so a row that showed a tip for an earlier item doesn't keep it when neither
    // case below applies.
    r.tips->setVisible(false);
    if (const int place = queuePlace(item, GetHeroProperty("id").toInteger()); place > 0) {
        r.tips->setTitle(Localize_cns("LEGIONHINT50") + ":" + std::to_string(place));
        r.tips->setVisible(true);
    }
    // Uses the same label as the queue place and runs after it, so the storing time wins: an item
    // with place 2 and a store_time above 0 shows only the time.
    if (const int64_t stored = item.getProperty("store_time").toInteger(); stored > 0) {
        r.tips->setTitle(Localize_cns("LEGION_WAREHOUSE_IN_TIME") + legion_text::moment(stored));
        r.tips->setVisible(true);
    }
}

// Finds the item by the number in the clicked control's name: a control of row 4 gives items_[3].
// No control, or a position outside the list, gives null, which the click handlers test for.
Item* LegionWarehouseWindow::itemOf(const Value& args) const {
    const ui::Control* c = ui::controlOf(args["window"]);
    const int p = c ? legion_rows::position(c->name()) : 0;
    return p >= 1 && p <= static_cast<int>(items_.size()) ? items_[static_cast<size_t>(p - 1)].get() : nullptr;
}

void LegionWarehouseWindow::onClickItem(const Value& args) {
    Item* item = itemOf(args);
    if (!item) return;
    // The item is cast to Object* before it is put in the Value.
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(item))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"}}));
    // Called after showItemHint, so it acts on the hint just asked for.
    WngMrg::getInstance()->callWindow("ItemHintFrame", "hideLocation");
}

void LegionWarehouseWindow::onClickAllot(const Value& args) {
    Item* item = itemOf(args);
    auto* picker = WngMrg::getInstance()->getWindow<LegionAllocationMemberFrame>("LegionAllocationMemberFrame");
    if (!item || !picker) return;
    // The picker is loaded first, then given its item, and shown last, so it already has the item
    // when it opens. Without an item or a picker, none of the three happens.
    picker->loadWnd();
    picker->SetItem(item);
    picker->showWnd();
}

void LegionWarehouseWindow::onItemSent(const Value&) {
    // The list is not edited locally after a sending: the server is asked for it anew, and items_
    // changes only in onRefresh.
    sendBareRequest(opCodes::C2G_FACTION_WAREHOUSE_LIST);
}

void LegionWarehouseWindow::onClickRecord(const Value&) {
    if (auto* record = WngMrg::getInstance()->getWindow<LegionAllotRecordFrame>("LegionAllotRecordFrame")) record->showWnd();
}

void LegionWarehouseWindow::onClickBuyRecord(const Value&) {
    if (auto* record = WngMrg::getInstance()->getWindow<LegionBuyRecordFrame>("LegionBuyRecordFrame")) record->showWnd();
}

void LegionWarehouseWindow::onClickLegionScore(const Value&) { WngMrg::getInstance()->showWindow("LegionWarfareScoreFrame"); }

void LegionWarehouseWindow::onClickgLegionScore(const Value&) {
    // The window is shown before the scores are requested, so it is already open when the answer
    // comes.
    WngMrg::getInstance()->showWindow("GlobalPointListFrame");
    sendBareRequest(opCodes::C2G_FACTIONWARSERVER_QUERY_ALL_SCORES);
}

}  // namespace rpg

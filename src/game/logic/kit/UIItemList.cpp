/*
 * Lays out a fixed set of item cells and fills them from a list. New() packs its arguments for
 * init(), then calls build(), which makes four controls per cell and files them both in parts_ and
 * in the window's list. onRefreshItemList() sets the pictures and remembers each cell's entry in
 * entries_. A tap reads the entry back from there by the cell number in the button's name and
 * opens the hint. Cells count from 1 in names and lists, while rects_ and entries_ count from 0.
 */
#include "game/logic/kit/UIItemList.h"

#include "engine/ui/Control.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kEmptyFrame = "kuang_1";
constexpr float kIconInset = 4;

// An item of the list as (entry, count): a pair by position or a record by name.
std::pair<Value, int64_t> itemOf(const Value& item) {
    if (!item.isTable()) return {Value(), 0};
    Value entry = item.get("entry");
    Value count = item.get("count");
    // Without an "entry" field the item is read by position, count included. A missing count means
    // one: {101, 5} gives (101, 5), and {entry = 101} gives (101, 1).
    if (entry.isNil()) entry = item.get(1), count = item.get(2);
    return {entry, count.isNil() ? 1 : count.toInteger()};
}
}  // namespace

void UIItemList::init(Args& args) {
    root_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    parent_ = ObjectRef(args.size() > 1 ? args[1].object() : nullptr);
    if (args.size() > 2)
        for (size_t k = 1; k <= args[2].len(); ++k) {
            const Value r = args[2].get(static_cast<int64_t>(k));
            rects_.push_back(ui::Rect::xywh(static_cast<float>(r.get(1).toNumber()), static_cast<float>(r.get(2).toNumber()),
                                            static_cast<float>(r.get(3).toNumber()), static_cast<float>(r.get(4).toNumber())));
        }
    prefix_ = args.size() > 3 ? args[3].toString() : "";
    // One nil per cell, so entryAt() can index by cell number before the first refresh.
    entries_.assign(rects_.size(), Value());
}

void UIItemList::destory() {
    // Only the cells themselves are released by name; icon, count and button are their children.
    for (int k = 1; k <= cellCount(); ++k)
        if (ui::Control* cell = parts_[cellName(k)]) ui_util::ReleaseWindow(cell);
    parts_.clear();
}

UIItemList* UIItemList::New(ui::Control* rootFrame, ui::Control* parent, ElemList& elemList,
                            const std::vector<ui::Rect>& cells, const std::string& prefix, SourceLocation where) {
    // The arguments travel as Values, so each rectangle becomes a list {x, y, w, h}, the order
    // init() reads.
    Value rects = Value::table();
    for (const ui::Rect& r : cells) rects.push(Value::list({r.left, r.top, r.width(), r.height()}));
    auto* list = static_cast<UIItemList*>(
        requireClass()->create(Args{Value(rootFrame), Value(parent), rects, Value(prefix)}, where));
    // Runs after init(), because the cell names and places come from prefix_ and rects_.
    if (list) list->build(elemList);
    return list;
}

void UIItemList::build(ElemList& elemList) {
    auto* root = ui::controlOf(Value(root_));
    if (!root) {
        Log::Error("UIItemList %s root frame is nil", prefix_);
        return;
    }
    auto* parent = ui::controlOf(Value(parent_));
    using T = ui::ControlType;
    std::vector<ElemInfo> elems;
    for (int k = 1; k <= cellCount(); ++k) {
        const ui::Rect& r = rects_[static_cast<size_t>(k - 1)];
        const std::string n = cellName(k);
        const float w = r.width(), h = r.height();
        elems.push_back({.index_type = T::Label, .name = n, .x = r.left, .y = r.top, .w = w, .h = h, .image = kEmptyFrame});
        elems.push_back({.index_type = T::Label, .name = n + "_icon", .parent = n, .x = kIconInset, .y = kIconInset,
                         .w = w - 2 * kIconInset, .h = h - 2 * kIconInset, .touchPassThrough = true});
        // The count sits in the lower right corner: in a cell of 80 by 80 it starts at y = 54 and
        // is 74 wide, which leaves 6 free on the right and 2 below.
        elems.push_back({.index_type = T::Label, .name = n + "_num", .parent = n, .x = 0, .y = h - 26, .w = w - 6, .h = 24,
                         .title = "", .font = "ht_18_rc_stroke_ublack", .color = "white", .touchPassThrough = true});
        // The button covers the whole cell and is the part that handles the tap; icon and count
        // let touches through.
        elems.push_back({.index_type = T::Button, .name = n + "_btn", .parent = n, .x = 0, .y = 0, .w = w, .h = h,
                         .image = "", .event_name = ui::UiEvent::MouseUp, .fun_index = &UIItemList::onClickCell});
    }
    ui_util::CreateElem(elems, root, parts_, this, parent ? parent : root);
    // The button's own drawing is removed so that it does not cover the icon.
    for (int k = 1; k <= cellCount(); ++k)
        if (ui::Control* button = parts_[cellName(k) + "_btn"]) button->clearDraws();
    for (const std::string& n : parts_.names()) elemList.set(n, parts_[n]);
}

void UIItemList::onRefreshItemList(const Value& list, bool showCount) {
    // The loop runs over the cells and not the list: items beyond the last cell are not shown, and
    // a short list leaves the remaining cells empty.
    for (int k = 1; k <= cellCount(); ++k) {
        const auto [entry, count] = itemOf(list.get(static_cast<int64_t>(k)));
        // Stored before the controls are checked, so entryAt() follows the list even where a
        // control is gone.
        entries_[static_cast<size_t>(k - 1)] = entry;
        const std::string n = cellName(k);
        ui::Control* cell = parts_[n];
        ui::Control* icon = parts_[n + "_icon"];
        ui::Control* num = parts_[n + "_num"];
        if (!cell || !icon || !num) continue;
        if (entry.isNil()) {
            cell->setImage(kEmptyFrame);
            icon->setImage("");
            num->setTitle("");
            continue;
        }
        const std::string frame = GetItemQualityImageNameByEntryId(entry).image;
        // An item with no quality image gets the same frame as an empty cell.
        cell->setImage(frame.empty() ? kEmptyFrame : frame);
        icon->setImage(GetItemImageNameByEntryId(entry).image);
        num->setTitle(showCount ? std::to_string(count) : "");
    }
}

Value UIItemList::entryAt(int cell) const {
    return cell >= 1 && cell <= cellCount() ? entries_[static_cast<size_t>(cell - 1)] : Value();
}

void UIItemList::onClickCell(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // The name holds the cell number, as in "item3_btn" with an empty prefix. A number outside the
    // cells gives nil from entryAt(), and the tap does nothing.
    const int cell = ui_util::RowOfName(button->name(), prefix_ + "item");
    const Value entry = entryAt(cell);
    if (entry.isNil()) return;
    // The hint needs an item object, so one is made from the entry alone; its count is 1 whatever
    // the cell shows.
    ItemPtr preview = Item::New(Value::record({{"entry", entry}, {"count", 1}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))}}));
}

}  // namespace rpg

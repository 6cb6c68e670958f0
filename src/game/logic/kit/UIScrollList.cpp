/*
 * Keeps numbered row windows inside one scroll widget and lays them out along a single axis, in
 * one of two modes. In the eager mode rows_ maps a row number to its window and rectangle:
 * clearItemList hides the rows, getItemWindow makes or reuses one and shows it, and refreshScroll
 * then sizes the content from what is visible. After setLazyRows the widget's LazyRows holds the
 * rows instead and calls back into this list to make, fill and drop them; lazy_ picks the branch
 * in the methods both modes share. createScrollWidget has to succeed first, since both modes put
 * their rows in its widget.
 */
#include "game/logic/kit/UIScrollList.h"

#include <algorithm>

#include "engine/ui/LazyRows.h"
#include "launch/framework/Log.h"

namespace rpg {

// A missing argument leaves a null reference. createScrollWidget fails without the root, while a
// missing parent falls back to it.
void UIScrollList::init(Args& args) {
    root_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    parent_ = ObjectRef(args.size() > 1 ? args[1].object() : nullptr);
}

void UIScrollList::destory() {
    // The rows are children of the widget and go with it. A long list's hooks call back into this
    // list, so the widget gets empty ones first (the window tears its own row data down itself).
    fill_ = nullptr;
    drop_ = nullptr;
    if (ui::ScrollArea* widget = getScrollWidget()) {
        if (widget->lazyRows()) widget->setLazyRows({});
        ui_util::ReleaseWindow(widget);
    }
    rows_.clear();
    fresh_.clear();
}

// Resolves widget_ anew on each call and gives null until createScrollWidget has made the widget,
// so callers test the result.
ui::ScrollArea* UIScrollList::getScrollWidget() const {
    return dynamic_cast<ui::ScrollArea*>(ui::controlOf(Value(widget_)));
}

ui::ScrollArea* UIScrollList::createScrollWidget(const std::string& name, ElemList* elemList, ui::Rect rect,
                                                 bool horizontal) {
    // A repeat call ignores its rectangle and direction, and does not file the widget in elemList
    // either.
    if (ui::ScrollArea* widget = getScrollWidget()) return widget;
    ui::Control* root = ui::controlOf(Value(root_));
    if (!root) {
        Log::Error("UIScrollList.createScrollWidget %s root frame is nil", name);
        return nullptr;
    }
    ui::Control* parent = ui::controlOf(Value(parent_));
    // A list of its own, so the new widget can be looked up by name even when the caller passed no
    // elemList.
    ElemList made;
    ui_util::CreateElem({{.index_type = ui::ControlType::ScrollWidget, .name = name, .x = rect.left, .y = rect.top,
                          .w = rect.width(), .h = rect.height()}},
                        root, made, nullptr, parent ? parent : root);
    auto* widget = made.get<ui::ScrollArea>(name);
    if (!widget) return nullptr;
    widget_ = ObjectRef(widget);
    name_ = name;
    horizontal_ = horizontal;
    // Rows recorded up to here belonged to an earlier widget; without this they would be taken for
    // rows of the new one.
    rows_.clear();
    widget->setContentSize(rect.width(), rect.height());
    if (elemList) elemList->set(name, widget);
    return widget;
}

void UIScrollList::clearItemList() {
    if (lazy_) return setRowCount(0);
    for (auto& [index, row] : rows_)
        if (ui::Control* w = ui::controlOf(Value(row.window))) w->setVisible(false);
}

std::pair<ui::Control*, bool> UIScrollList::getItemWindow(int index, float w, float h, std::optional<float> offsetX,
                                                          std::optional<float> space, std::optional<float> offsetY) {
    ui::ScrollArea* widget = getScrollWidget();
    if (!widget || index < 1) {
        Log::Error("UIScrollList.getItemWindow %s has no row %d", name_, index);
        return {nullptr, false};
    }
    // The size and offsets of this call are not used here, as setLazyRows fixed the grid. The flag
    // is false because the fill hook has already been told whether to build the row's controls.
    if (lazy_) return {widget->lazyRows()->ensure(index), false};
    float gap = space.value_or(0);
    float x, y;
    if (horizontal_) {
        // Numbers start at 1: with w = 100, a gap of 10 and offsetX = 5, row 3 starts at 5 + 2 *
        // 110 = 225.
        x = offsetX.value_or(0) + (index - 1) * (w + gap);
        y = offsetY.value_or(std::max(0.0f, (widget->height() - h) / 2));
    } else {
        // In a widget 300 wide, a row 200 wide stands at 50; one 400 wide stands at 0 instead of
        // -50.
        x = offsetX.value_or(std::max(0.0f, (widget->width() - w) / 2));
        y = offsetY.value_or(0) + (index - 1) * (h + gap);
    }
    Row& row = rows_[index];
    ui::Control* window = ui::controlOf(Value(row.window));
    bool made = false;
    // Also taken when the entry exists but its window no longer resolves: the row is made again
    // and reported as new.
    if (!window) {
        std::string rowName = name_ + "_item" + std::to_string(index);
        ElemList list;
        ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = rowName, .w = w, .h = h}},
                            ui::controlOf(Value(root_)), list, nullptr, widget);
        window = list[rowName];
        if (!window) {
            // The lookup above inserted an empty entry; left in place, it would be counted by
            // madeCount.
            rows_.erase(index);
            return {nullptr, false};
        }
        row.window = ObjectRef(window);
        made = true;
    }
    // Done for reused rows too, so a redraw may change the size or spacing, and a row hidden by
    // clearItemList comes back.
    window->setSize(w, h);
    window->setPos(x, y);
    window->setVisible(true);
    row.rect = ui::Rect::xywh(x, y, w, h);
    return {window, made};
}

void UIScrollList::refreshScroll(bool force) {
    ui::ScrollArea* widget = getScrollWidget();
    if (!widget) return;
    if (lazy_) {
        sizeLazyContent(*widget);
        if (force) widget->scrollTo(0, 0);
        return;
    }
    // Hidden rows do not count, so a shorter redraw shrinks the content. Three rows 40 high with a
    // gap of 10 end at 140; in a view 200 high the content still gets 200.
    float extent = 0;
    for (auto& [index, row] : rows_) {
        ui::Control* w = ui::controlOf(Value(row.window));
        if (w && w->isVisible()) extent = std::max(extent, horizontal_ ? row.rect.right : row.rect.bottom);
    }
    if (horizontal_) widget->setContentSize(std::max(extent, widget->width()), widget->height());
    else widget->setContentSize(widget->width(), std::max(extent, widget->height()));
    if (force) widget->scrollTo(0, 0);
}

void UIScrollList::saveViewXY() {
    if (ui::ScrollArea* widget = getScrollWidget()) saved_ = widget->scrollPos();
}

void UIScrollList::restoreViewXY(bool animated) {
    if (ui::ScrollArea* widget = getScrollWidget()) widget->scrollTo(saved_.x, saved_.y, animated ? kRestoreMs : 0);
}

int UIScrollList::shownCount() const {
    if (lazy_) return count_;
    int n = 0;
    for (const auto& [index, row] : rows_) {
        ui::Control* w = ui::controlOf(Value(row.window));
        n += w && w->isVisible();
    }
    return n;
}

ui::Control* UIScrollList::itemWindow(int index) const {
    if (lazy_) {
        ui::ScrollArea* widget = getScrollWidget();
        return widget && widget->lazyRows() ? widget->lazyRows()->row(index) : nullptr;
    }
    auto it = rows_.find(index);
    return it == rows_.end() ? nullptr : ui::controlOf(Value(it->second.window));
}

// ---- long lists

bool UIScrollList::setLazyRows(float w, float h, FillRow fill, std::optional<float> offsetX,
                               std::optional<float> space, std::optional<float> offsetY, DropRow drop) {
    ui::ScrollArea* widget = getScrollWidget();
    if (!widget || horizontal_) {
        Log::Error("UIScrollList.setLazyRows %s needs a vertical scroll widget", name_);
        return false;
    }
    // The rows made so far, eager or lazy, give way to the long list's (a long list's own go
    // through its present drop function).
    if (widget->lazyRows()) widget->lazyRows()->releaseAll();
    // The widget stays in use, so its eager rows have to be released one by one.
    for (auto& [index, row] : rows_)
        if (ui::Control* made = ui::controlOf(Value(row.window))) made->release();
    rows_.clear();
    fresh_.clear();
    fill_ = std::move(fill);
    drop_ = std::move(drop);
    rowW_ = w;
    rowH_ = h;
    count_ = 0;
    lazy_ = true;
    // The hooks hold their own copy of the prefix, as they outlive this call.
    const std::string prefix = name_ + "_item";
    ui::LazyRows& rows = widget->setLazyRows({
        .make =
            [this, prefix](int index) -> ui::Control* {
                ui::ScrollArea* area = getScrollWidget();
                if (!area) return nullptr;
                const std::string rowName = prefix + std::to_string(index);
                ElemList list;
                ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = rowName, .w = rowW_, .h = rowH_}},
                                    ui::controlOf(Value(root_)), list, nullptr, area);
                ui::Control* made = list[rowName];
                if (!made) return nullptr;
                made->setSize(rowW_, rowH_);
                // Only the window exists at this point; the mark makes the first fill report the
                // row as new.
                fresh_.insert(index);
                return made;
            },
        .fill =
            [this](int index, ui::Control* row) {
                // erase returns how many marks it removed, so made is true for the first fill
                // after the row was made and false for each refill.
                const bool made = fresh_.erase(index) > 0;
                if (fill_) fill_(index, row, made);
            },
        .drop =
            [this](int index, ui::Control* row) {
                fresh_.erase(index);
                if (drop_) drop_(index, row);
            },
        .indexOf =
            [prefix](std::string_view name) {
                // "list_item37" gives 37, and so does "list_item37_icon", as reading stops at the
                // first character that is no digit. A result of 0 means no row, since rows count
                // from 1.
                if (!name.starts_with(prefix)) return 0;
                int index = 0;
                // The cap of 1 << 24 keeps index * 10 + 9 well within an int however many digits
                // the name has.
                for (size_t i = prefix.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
                    index = std::min(index * 10 + (name[i] - '0'), 1 << 24);
                return index;
            },
    });
    // The same defaults as in getItemWindow, so a list looks alike in both modes. Rows step by h +
    // gap, and the -gap takes the last gap off: three rows of 40 with a gap of 10 take 3 * 50 - 10
    // = 140.
    const float gap = space.value_or(0);
    const float x = offsetX.value_or(std::max(0.0f, (widget->width() - w) / 2));
    // The content ends at the last row's bottom, as for the rows made one by one.
    rows.setGrid({x, offsetY.value_or(0)}, 0, h + gap, 1, -gap);
    sizeLazyContent(*widget);
    return true;
}

void UIScrollList::setRowCount(int count) {
    ui::ScrollArea* widget = getScrollWidget();
    if (!lazy_ || !widget || !widget->lazyRows()) {
        Log::Error("UIScrollList.setRowCount %s is not a long list", name_);
        return;
    }
    // A negative count is taken as 0. LazyRows must have the new count before sizeLazyContent
    // reads its height.
    count_ = std::max(0, count);
    widget->lazyRows()->setCount(count_);
    sizeLazyContent(*widget);
}

void UIScrollList::sizeLazyContent(ui::ScrollArea& widget) const {
    const ui::LazyRows* rows = widget.lazyRows();
    const float h = rows ? rows->contentHeight() : 0;
    // Never less than the view's height, the same floor refreshScroll keeps for eager rows.
    widget.setContentSize(widget.width(), std::max(h, widget.height()));
}

int UIScrollList::madeCount() const {
    // Hidden eager rows are counted as well, since they stay in rows_ for reuse; shownCount leaves
    // them out.
    if (!lazy_) return static_cast<int>(rows_.size());
    ui::ScrollArea* widget = getScrollWidget();
    return widget && widget->lazyRows() ? widget->lazyRows()->madeCount() : 0;
}

}  // namespace rpg

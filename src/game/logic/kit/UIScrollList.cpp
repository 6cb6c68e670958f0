#include "game/logic/kit/UIScrollList.h"

#include <algorithm>

#include "launch/framework/Log.h"

namespace rpg {

void UIScrollList::init(Args& args) {
    root_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    parent_ = ObjectRef(args.size() > 1 ? args[1].object() : nullptr);
}

void UIScrollList::destory() {
    // The rows are children of the widget and go with it.
    if (ui::ScrollArea* widget = getScrollWidget()) ui_util::ReleaseWindow(widget);
    rows_.clear();
}

ui::ScrollArea* UIScrollList::getScrollWidget() const {
    return dynamic_cast<ui::ScrollArea*>(ui::controlOf(Value(widget_)));
}

ui::ScrollArea* UIScrollList::createScrollWidget(const std::string& name, ElemList* elemList, ui::Rect rect,
                                                 bool horizontal) {
    if (ui::ScrollArea* widget = getScrollWidget()) return widget;
    ui::Control* root = ui::controlOf(Value(root_));
    if (!root) {
        Log::Error("UIScrollList.createScrollWidget %s root frame is nil", name);
        return nullptr;
    }
    ui::Control* parent = ui::controlOf(Value(parent_));
    ElemList made;
    ui_util::CreateElem({{.index_type = ui::ControlType::ScrollWidget, .name = name, .x = rect.left, .y = rect.top,
                          .w = rect.width(), .h = rect.height()}},
                        root, made, nullptr, parent ? parent : root);
    auto* widget = made.get<ui::ScrollArea>(name);
    if (!widget) return nullptr;
    widget_ = ObjectRef(widget);
    name_ = name;
    horizontal_ = horizontal;
    rows_.clear();
    widget->setContentSize(rect.width(), rect.height());
    if (elemList) elemList->set(name, widget);
    return widget;
}

void UIScrollList::clearItemList() {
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
    float gap = space.value_or(0);
    float x, y;
    if (horizontal_) {
        x = offsetX.value_or(0) + (index - 1) * (w + gap);
        y = offsetY.value_or(std::max(0.0f, (widget->height() - h) / 2));
    } else {
        x = offsetX.value_or(std::max(0.0f, (widget->width() - w) / 2));
        y = offsetY.value_or(0) + (index - 1) * (h + gap);
    }
    Row& row = rows_[index];
    ui::Control* window = ui::controlOf(Value(row.window));
    bool made = false;
    if (!window) {
        std::string rowName = name_ + "_item" + std::to_string(index);
        ElemList list;
        ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = rowName, .w = w, .h = h}},
                            ui::controlOf(Value(root_)), list, nullptr, widget);
        window = list[rowName];
        if (!window) {
            rows_.erase(index);
            return {nullptr, false};
        }
        row.window = ObjectRef(window);
        made = true;
    }
    window->setSize(w, h);
    window->setPos(x, y);
    window->setVisible(true);
    row.rect = ui::Rect::xywh(x, y, w, h);
    return {window, made};
}

void UIScrollList::refreshScroll(bool force) {
    ui::ScrollArea* widget = getScrollWidget();
    if (!widget) return;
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
    int n = 0;
    for (const auto& [index, row] : rows_) {
        ui::Control* w = ui::controlOf(Value(row.window));
        n += w && w->isVisible();
    }
    return n;
}

ui::Control* UIScrollList::itemWindow(int index) const {
    auto it = rows_.find(index);
    return it == rows_.end() ? nullptr : ui::controlOf(Value(it->second.window));
}

}  // namespace rpg

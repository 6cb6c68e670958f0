/*
 * Keeps a window of row controls around the visible part of a scroll area. Items are numbered from
 * 1 and grid rows from 0; rowTop and gridRowAt convert between grid rows and heights and must
 * agree on pitches and gap. Changes of geometry go through relayout, which moves the made rows,
 * sets the content size and calls update. update then releases far rows and makes or refills near
 * ones through the hooks. rows_ and indexOfRow_ describe the same controls from both sides and
 * must change together.
 */
#include "engine/ui/LazyRows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Widgets.h"

namespace rpg::ui {

namespace {
// A row is made within one view height of the view and kept within two, so a finger moving to
// and fro near an edge does not make and release the same row frame after frame.
constexpr float kMakeMargin = 1;
constexpr float kKeepMargin = 2;
}  // namespace

LazyRows::LazyRows(ScrollArea& area, LazyRowHooks hooks) : area_(area), hooks_(std::move(hooks)) {}

void LazyRows::setGrid(Point origin, float pitchX, float pitchY, int columns, float endSpace) {
    origin_ = origin;
    endSpace_ = endSpace;
    pitchX_ = pitchX;
    // gridRowAt divides by this pitch and by the column count, so neither may be zero.
    pitchY_ = pitchY > 0 ? pitchY : 1;
    columns_ = std::max(1, columns);
    relayout();
}

void LazyRows::setCount(int count) {
    count_ = std::max(0, count);
    for (auto& [index, made] : rows_) made.stale = true;
    // An item that no longer exists cannot hold the gap open. Dropping the gap can move rows, so
    // this case needs the full relayout.
    if (gapAfter_ > count_) {
        gapAfter_ = 0, gap_ = 0;
        return relayout();
    }
    // The rows made keep their places (a row sliding in goes on sliding); only the content and
    // the rows near the view change.
    area_.setContentSize(std::max(area_.contentSize().w, area_.width()), contentHeight());
    update();
}

void LazyRows::refresh() {
    for (auto& [index, made] : rows_) made.stale = true;
    update();
}

void LazyRows::setGapAfter(int index, float extra) {
    // Every invalid request becomes the same "no gap" state, so clearing a gap twice stops at the
    // next test without a relayout.
    if (index < 1 || index > count_ || extra <= 0) index = 0, extra = 0;
    if (index == gapAfter_ && extra == gap_) return;
    gapAfter_ = index;
    gap_ = extra;
    relayout();
}

// Stores running sums with one entry more than there are pitches: {30, 50} gives {0, 30, 80}.
// Negative pitches count as 0, which keeps the sums in ascending order for the binary search in
// gridRowAt.
void LazyRows::setItemPitches(const std::vector<float>& pitches) {
    tops_.clear();
    if (!pitches.empty()) {
        tops_.reserve(pitches.size() + 1);
        float top = 0;
        tops_.push_back(top);
        for (float pitch : pitches) tops_.push_back(top += std::max(pitch, 0.0f));
    }
    relayout();
}

// Past the last known pitch the grid's pitch goes on: with tops {0, 30, 80} and pitchY 40, row 3
// starts at 120. The gap shifts only the rows after its item's row: item 5 in two columns is in
// grid row 2, so rows from 3 on move down.
float LazyRows::rowTop(int gridRow) const {
    float top = origin_.y + static_cast<float>(gridRow) * pitchY_;
    const int last = static_cast<int>(tops_.size()) - 1;
    if (last >= 0 && columns_ == 1 && gridRow >= 0)
        top = origin_.y + (gridRow <= last ? tops_[static_cast<size_t>(gridRow)]
                                           : tops_.back() + static_cast<float>(gridRow - last) * pitchY_);
    if (gapAfter_ > 0 && gridRow > (gapAfter_ - 1) / columns_) top += gap_;
    return top;
}

// The inverse of rowTop. Points above the origin give negative rows and points past the end give
// rows beyond the count, so callers clamp the result.
int LazyRows::gridRowAt(float y) const {
    float along = y - origin_.y;
    if (!tops_.empty() && columns_ == 1) {
        if (gapAfter_ > 0) {
            // Points inside the extra space belong to the row above it.
            const float gapTop = rowTop(gapAfter_) - origin_.y - gap_;
            if (along >= gapTop + gap_) along -= gap_;
            else if (along >= gapTop) return gapAfter_ - 1;
        }
        if (along < 0) return static_cast<int>(std::floor(along / pitchY_));
        if (along >= tops_.back())
            return static_cast<int>(tops_.size()) - 1 + static_cast<int>(std::floor((along - tops_.back()) / pitchY_));
        // upper_bound finds the first top beyond the point, and the row before it holds the point:
        // with tops {0, 30, 80}, 30 belongs to row 1.
        return static_cast<int>(std::upper_bound(tops_.begin(), tops_.end(), along) - tops_.begin()) - 1;
    }
    int r = static_cast<int>(std::floor(along / pitchY_));
    if (gapAfter_ > 0) {
        const int gapRow = (gapAfter_ - 1) / columns_;
        // Points inside the extra space belong to the row above it.
        if (r > gapRow) r = std::max(gapRow, static_cast<int>(std::floor((along - gap_) / pitchY_)));
    }
    return r;
}

Point LazyRows::itemPos(int index) const {
    const int i = std::max(1, index) - 1;
    return {origin_.x + static_cast<float>(i % columns_) * pitchX_, rowTop(i / columns_)};
}

// The end of the last row is the top of the row that would follow, so a gap after the last row is
// included. Five items in two columns round up to three rows.
float LazyRows::contentHeight() const {
    const int gridRows = (count_ + columns_ - 1) / columns_;
    return gridRows > 0 ? rowTop(gridRows) + endSpace_ : 0;
}

void LazyRows::place(int index, Control* row) const {
    const Point p = itemPos(index);
    row->setPos(p.x, p.y);
}

void LazyRows::relayout() {
    for (auto& [index, made] : rows_) place(index, made.control);
    area_.setContentSize(std::max(area_.contentSize().w, area_.width()), contentHeight());
    update();
}

void LazyRows::fill(int index, Made& made) {
    // Cleared before the hook runs, so a hook that asks for this row again through row() does not
    // start another fill.
    made.stale = false;
    made.control->setVisible(true);
    if (hooks_.fill) hooks_.fill(index, made.control);
}

Control* LazyRows::row(int index) {
    auto it = rows_.find(index);
    if (it == rows_.end()) return nullptr;
    // A row past the count has no content to write, so it is returned as it is and stays stale.
    if (it->second.stale && index <= count_) fill(index, it->second);
    return it->second.control;
}

Control* LazyRows::ensure(int index) {
    if (index < 1 || index > count_) return nullptr;
    if (Control* made = row(index)) return made;
    Control* control = hooks_.make ? hooks_.make(index) : nullptr;
    // Row positions are relative to the area, so a control with another parent is not taken in.
    if (!control || control->parent() != &area_) return nullptr;
    // The row enters both maps before it is placed and filled, so the fill hook can already find
    // it by its index.
    Made& made = rows_[index];
    made.control = control;
    indexOfRow_[control] = index;
    place(index, control);
    fill(index, made);
    return control;
}

Control* LazyRows::ensureNamed(std::string_view name) {
    return hooks_.indexOf ? ensure(hooks_.indexOf(name)) : nullptr;
}

void LazyRows::update() {
    // Hooks run inside this pass and may call setCount or refresh; the nested update returns at
    // once instead of changing rows_ under the loops.
    if (updating_) return;
    updating_ = true;
    const float top = area_.scrollPos().y;
    const float view = std::max(area_.height(), 1.0f);
    // With a view of 400 at scroll 1000, pitch 40 and one column from 0, grid rows 5 to 55 are
    // kept and 15 to 45 are made or refilled, which are items 16 to 46.
    const int keepFirst = gridRowAt(top - kKeepMargin * view);
    const int keepLast = gridRowAt(top + view + kKeepMargin * view);

    // Collected first, because erasing inside the loop would invalidate its iterator.
    std::vector<std::pair<int, Control*>> gone;
    for (auto& [index, made] : rows_) {
        const int gridRow = (index - 1) / columns_;
        if (gridRow < keepFirst || gridRow > keepLast) gone.emplace_back(index, made.control);
        else if (index > count_) made.control->setVisible(false);
    }
    for (auto [index, control] : gone) {
        // Both entries go before the hook and the release, so a forget() for this control in the
        // meantime finds nothing to do.
        rows_.erase(index);
        indexOfRow_.erase(control);
        if (hooks_.drop) hooks_.drop(index, control);
        control->release();
    }

    const int first = std::max(0, gridRowAt(top - kMakeMargin * view)) * columns_ + 1;
    const int last = std::min(count_, (gridRowAt(top + view + kMakeMargin * view) + 1) * columns_);
    // ensure also refills stale rows in this range; stale rows kept outside it wait until they
    // come nearer.
    for (int index = first; index <= last; ++index) ensure(index);
    updating_ = false;
}

void LazyRows::forEachMade(const std::function<void(int, Control*)>& f) const {
    for (const auto& [index, made] : rows_) f(index, made.control);
}

void LazyRows::releaseAll() {
    // Works on a moved-out map, so hooks and releases see an empty list and cannot disturb the
    // loop.
    auto rows = std::move(rows_);
    rows_.clear();
    indexOfRow_.clear();
    for (auto& [index, made] : rows) {
        if (hooks_.drop) hooks_.drop(index, made.control);
        made.control->release();
    }
}

// Drops only the bookkeeping: the control is neither released nor passed to the drop hook, and an
// unknown row is ignored.
void LazyRows::forget(Control* row) {
    auto it = indexOfRow_.find(row);
    if (it == indexOfRow_.end()) return;
    rows_.erase(it->second);
    indexOfRow_.erase(it);
}

}  // namespace rpg::ui

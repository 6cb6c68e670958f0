#pragma once
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Types.h"

namespace rpg::ui {

class Control;
class ScrollArea;

// What a long list tells its rows: how to make one, how to write one's content, and which row a
// control name belongs to.
struct LazyRowHooks {
    // Makes item `index`'s control (items are numbered from 1) as a child of the area, named as
    // the list names its rows, and returns it (null when it cannot).
    std::function<Control*(int index)> make;
    // Writes item `index`'s content into its control. It runs when the item is made and, after a
    // refresh, when the item is next in view; the row is shown just before, so it may hide it.
    std::function<void(int index, Control* row)> fill;
    // Runs before an item's control is released because it went far out of view (optional).
    std::function<void(int index, Control* row)> drop;
    // The item whose row holds a control of that name, or 0 (optional; without it a path lookup
    // makes no row).
    std::function<int(std::string_view name)> indexOf;
};

// The rows of a long list in a scroll area, made only while they are in view or near it: a list
// of ten thousand items holds the few dozen rows around its view, so filling, refreshing,
// scrolling and closing it cost what those rows cost. Items stand on a grid from an origin, one
// row of `columns` items every `pitchY` points (`pitchX` apart across), with an optional extra
// space after one item's row (a panel opened under it). A row is made (and filled) when it comes
// within one view height of the view, kept and only refilled while it stays within two, and
// released beyond that. Rows keep the names the list gives them: looking one up by path
// (Control::findByPath) makes it first, wherever it stands. Rows of items past the count that are
// still near the view are hidden, not released, as a list hides its spare rows.
class LazyRows {
public:
    LazyRows(ScrollArea& area, LazyRowHooks hooks);
    LazyRows(const LazyRows&) = delete;
    LazyRows& operator=(const LazyRows&) = delete;

    // Items stand from `origin`, one grid row every `pitchY`, `columns` to a row `pitchX` apart.
    // The content ends `endSpace` below the last grid row's pitch (an empty list has none).
    void setGrid(Point origin, float pitchX, float pitchY, int columns = 1, float endSpace = 0);
    // The number of items. Every row made is refilled when next in view (as by refresh()).
    void setCount(int count);
    int count() const { return count_; }
    // Marks every made row for refilling and refills those near the view now.
    void refresh();
    // Extra space after the row of item `index` (0: none). Moves the rows after it.
    void setGapAfter(int index, float extra);
    // Rows of their own heights, for a list of one column: item k's row takes pitches[k - 1] (the
    // grid's pitch past the end of the vector). An empty vector goes back to the grid's pitch.
    // Moves the rows made; none is refilled for it.
    void setItemPitches(const std::vector<float>& pitches);
    // Where item `index`'s row stands in the area's content.
    Point itemPos(int index) const;
    // Item `index`'s row when it is made (filled if it was due), or null.
    Control* row(int index);
    // Item `index`'s row, made and filled now when it is in the count (null otherwise).
    Control* ensure(int index);
    // The row of the item that holds a control named `name` (made now), or null.
    Control* ensureNamed(std::string_view name);
    // Makes and fills the rows near the view, releases those far from it. The area calls it when
    // it scrolls or changes size.
    void update();
    // The made rows, by item.
    int madeCount() const { return static_cast<int>(rows_.size()); }
    // Calls `f(index, row)` for every made row, in item order.
    void forEachMade(const std::function<void(int, Control*)>& f) const;
    // The content height the items take.
    float contentHeight() const;
    // Releases every made row.
    void releaseAll();
    // The area lets go of a row released or moved by someone else.
    void forget(Control* row);

private:
    struct Made {
        Control* control = nullptr;
        bool stale = false;
    };
    float rowTop(int gridRow) const;
    int gridRowAt(float y) const;
    void place(int index, Control* row) const;
    void fill(int index, Made& made);
    void relayout();

    ScrollArea& area_;
    LazyRowHooks hooks_;
    Point origin_;
    float pitchX_ = 0, pitchY_ = 0, endSpace_ = 0;
    int columns_ = 1;
    int count_ = 0;
    int gapAfter_ = 0;  // item index, 0 for none
    float gap_ = 0;
    // With item pitches: the top of every item's row from the origin, and the end of the last.
    std::vector<float> tops_;
    bool updating_ = false;
    std::map<int, Made> rows_;
    std::unordered_map<const Control*, int> indexOfRow_;
};

}  // namespace rpg::ui

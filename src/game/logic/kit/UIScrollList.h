#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// A list of row windows in a scroll widget, vertical or horizontal. A window makes the widget once,
// then at every redraw empties the list, asks for each row by its number (building a row's controls
// only when the list reports it new) and lays the list out. Rows are kept and reused across redraws:
// emptying hides them. Made with New(rootFrame, parent); Delete releases the widget and its rows.
//
// A long list (setLazyRows, vertical lists): the window gives the row count, the row size and a
// fill function, and the list makes only the rows in and near the view, filling those that come
// near it as the view moves; the content is sized to all rows. A row is made within one view
// height of the view, kept (and refilled in place after a new count) within two, and released
// beyond that. Rows keep the names the list gives them, so a lookup by path ("Window/list_item37/
// icon") makes the row first.
class UIScrollList : public Object {
    RPG_CLASS(UIScrollList)
public:
    // Args: the root frame the controls are made under, and the parent of the widget (a control, or
    // nothing for the root frame).
    void init(Args& args);
    void destory();

    // Makes the scroll widget `name` at the rectangle of the parent (once; a second call gives the first
    // widget) and files it in `elemList` when one is given.
    ui::ScrollArea* createScrollWidget(const std::string& name, ElemList* elemList, ui::Rect rect,
                                       bool horizontal = false);
    ui::ScrollArea* createScrollWidget(const std::string& name, ElemList& elemList, ui::Rect rect,
                                       bool horizontal = false) {
        return createScrollWidget(name, &elemList, rect, horizontal);
    }
    ui::ScrollArea* createScrollWidget(const std::string& name, ui::Rect rect, bool horizontal = false) {
        return createScrollWidget(name, nullptr, rect, horizontal);
    }

    // Hides every row; the rows stay for the next redraw.
    void clearItemList();
    // Row `index` (from 1), w x h, shown, and whether it was made just now. Rows stand one after the
    // other along the list, `space` apart, the first `offsetY` (horizontal: `offsetX`) from the start.
    // Across the list a row stands at `offsetX` (horizontal: `offsetY`), or in the middle when that is
    // absent. A row is named after the widget and its number ("list_item3"); controls built into it
    // are named after the row. No widget or an index below 1 gives no row and an error line.
    std::pair<ui::Control*, bool> getItemWindow(int index, float w, float h, std::optional<float> offsetX = {},
                                                std::optional<float> space = {},
                                                std::optional<float> offsetY = {});
    // Sizes the content to the shown rows. `force` scrolls back to the start; otherwise the view
    // stays where it is (as far as the new content allows).
    void refreshScroll(bool force = false);

    // Remembers the view's place, and goes back to it (over 200 ms when animated).
    void saveViewXY();
    void restoreViewXY(bool animated = false);

    ui::ScrollArea* getScrollWidget() const;
    // The shown rows (a long list: its row count), and one row by its number (null when it was
    // never made, or for a long list when it is not made now).
    int shownCount() const;
    ui::Control* itemWindow(int index) const;

    // ---- long lists
    // Writes row `index` into its row window; `made`: the window was made just now, so the row's
    // controls are to be built first (named after the row, as for getItemWindow). The row is shown
    // just before, so the function may hide it.
    using FillRow = std::function<void(int index, ui::Control* row, bool made)>;
    // Runs before a row far out of view is released, so the window can let go of what it keeps of
    // that row (not when the list itself is deleted).
    using DropRow = std::function<void(int index, ui::Control* row)>;
    // Turns the list into a long list of rows w x h placed as getItemWindow places them (`offsetX`
    // across, or in the middle; `space` between rows; the first `offsetY` from the top), with no
    // rows until setRowCount. The rows made before are released. False, with an error line, without
    // a widget or for a horizontal list. In this mode getItemWindow gives row `index` made and
    // filled now (within the count), clearItemList sets the count to 0 and refreshScroll sizes the
    // content to the count.
    bool setLazyRows(float w, float h, FillRow fill, std::optional<float> offsetX = {},
                     std::optional<float> space = {}, std::optional<float> offsetY = {}, DropRow drop = {});
    bool isLazy() const { return lazy_; }
    // The long list's row count: the content takes every row (at least the view), the rows made
    // near the view are refilled now and the other made ones when they next come near it, and rows
    // past the count are hidden. The view stays where it is as far as the new content allows.
    void setRowCount(int count);
    int rowCount() const { return count_; }
    // The rows a long list holds made now.
    int madeCount() const;

    static constexpr double kRestoreMs = 200;

private:
    struct Row {
        ObjectRef window;
        ui::Rect rect;
    };

    ObjectRef root_;
    ObjectRef parent_;
    ObjectRef widget_;
    std::string name_;
    bool horizontal_ = false;
    std::map<int, Row> rows_;
    ui::Point saved_;

    void sizeLazyContent(ui::ScrollArea& widget) const;
    bool lazy_ = false;
    int count_ = 0;
    float rowW_ = 0, rowH_ = 0;
    FillRow fill_;
    DropRow drop_;
    // Rows made and not filled yet: their first fill builds their controls.
    std::set<int> fresh_;
};

}  // namespace rpg

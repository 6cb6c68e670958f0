#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// A list of row windows in a scroll widget, vertical or horizontal. A window makes the widget once,
// then at every redraw empties the list, asks for each row by its number (building a row's controls
// only when the list reports it new) and lays the list out. Rows are kept and reused across redraws:
// emptying hides them. Made with New(rootFrame, parent); Delete releases the widget and its rows.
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
    // The shown rows, and one row by its number (null when it was never made).
    int shownCount() const;
    ui::Control* itemWindow(int index) const;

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
};

}  // namespace rpg

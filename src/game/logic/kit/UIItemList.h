#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// A row of item cells at given places: each cell shows an item's icon in its quality frame and its
// count, and a tap on a filled cell opens the item's hint. Made with New(rootFrame, parent,
// elemList, cells, prefix); the cells are named prefix + "item" + k (k from 1), with the parts
// "_icon", "_num" and "_btn", and filed in the window's element list. Delete releases them.
class UIItemList : public Object {
    RPG_CLASS_RECORD(UIItemList)
public:
    // Args: root frame, parent (nil for the root frame), cell rectangles {{x, y, w, h}, ...}, prefix.
    void init(Args& args);
    void destory();

    static UIItemList* New(ui::Control* rootFrame, ui::Control* parent, ElemList& elemList,
                           const std::vector<ui::Rect>& cells, const std::string& prefix = "",
                           ::rpg::SourceLocation where = ::rpg::SourceLocation::current());

    // Fills the cells in list order from {entry, count} pairs (or {entry = , count = } records); the
    // cells past the list stand empty. `showCount` writes each count under its icon.
    void onRefreshItemList(const Value& list, bool showCount = true);

    // The entry a cell shows (nil when it stands empty), and the number of cells.
    Value entryAt(int cell) const;
    int cellCount() const { return static_cast<int>(rects_.size()); }
    std::string cellName(int cell) const { return prefix_ + "item" + std::to_string(cell); }

private:
    void build(ElemList& elemList);
    void onClickCell(const Value& args);

    ObjectRef root_;
    ObjectRef parent_;
    std::vector<ui::Rect> rects_;
    std::string prefix_;
    ElemList parts_;
    std::vector<Value> entries_;
};

}  // namespace rpg

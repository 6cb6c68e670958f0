#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "core/Value.h"
#include "game/logic/systems/Item.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;
class MoveAction;
namespace ui {
class Control;
class LazyRows;
class ScrollArea;
}  // namespace ui

// The list machinery of a trading-post page (the buy pages and the sell pages): an area in the
// window's root frame with a long scroll list of row items, one row 115 high each, made only near the
// view and reused while they stay near it. After each showing the rows stay hidden until the page's
// own list comes, then reveal one by one (a row every 50 ms, the first at once, each sliding in from
// the left over 200 ms); later lists refill them in place. Each page files its controls in its own
// list, so pages with rows of the same names never write into each other's rows.
//
// A page makes a row's controls in `makeRowControls` (under the row frame `part(rowFrame, i)`) and
// writes them in `fillRow`; `rowParts` names the prefixes of its row controls, each followed by the
// row number.
class TradePage : public Object {
public:
    static constexpr float kRowW = 600;
    static constexpr float kRowH = 115;
    static constexpr double kRevealMs = 50;
    static constexpr double kSlideMs = 200;

    struct Layout {
        float x = 0, y = 0, w = 625, h = 625;
        // The content height before the first list.
        float firstHeight = 0;
    };

    TradePage(BaseWnd* window, ui::Control* rootFrame, std::string name, Layout layout);
    ~TradePage() override;

    // Ends the reveal and the slides under way, the rows where they stand at their end; the page keeps
    // its subscriptions (the window's hide, which leaves its shown page listening).
    void stopMotion();

    // The listed row items, in display order.
    std::vector<ItemPtr> list;
    bool firstOpen = false;
    int revealStep = 0;
    // Rows made so far (those near the view).
    int rowsMade() const;
    ui::Control* area() const;
    ui::ScrollArea* scroll() const;
    ui::LazyRows* rows() const;
    bool revealing() const { return revealTimer_ != 0; }

protected:
    virtual void makeRowControls(int row, const std::string& rowFrame, float y) = 0;
    virtual void fillRow(int row) = 0;
    virtual std::span<const std::string_view> rowParts() const = 0;
    // The prefix of the row frame's name (the first of `rowParts`).
    std::string rowFrame() const { return std::string(rowParts().front()); }

    // Shows or hides the area; showing hides the made rows until the next list.
    void showArea(bool shown);
    // After a new `list`: the count, the content height, and after a showing the reveal from row 1
    // (scrolled to the top). `revealAgain` starts the reveal afresh whatever the mark says.
    void rebuild(bool revealAgain = false);
    // Refills the made rows (a redraw with the same list).
    void refill();
    void stopReveal();
    // Whether row i stands revealed (a refill shows it).
    bool revealed(int row) const { return row <= revealed_; }

    std::string part(std::string_view name, int row) const;
    ui::Control* control(const std::string& name) const;
    // The row of a tapped control (its name's end number, else the event's name), or 0.
    int rowOf(const Value& args) const;
    ItemPtr rowItem(int row) const;

    BaseWnd* window_;
    ui::Control* root_;
    // The page's own controls: its area, its scroll widget and the rows made.
    ElemList elems_;
    std::string name_;
    Layout layout_;

private:
    ui::Control* makeRow(int row);
    void fillMade(int row);
    void dropRow(int row);
    int rowOfName(std::string_view name) const;
    void startReveal();
    void onRevealTick(double elapsed);

    // The rows' slide-ins, by row number, while the rows are made.
    std::map<int, MoveAction*> slides_;
    // Rows up to this number are shown; the reveal raises it one row a step.
    int revealed_ = 0;
    int64_t revealTimer_ = 0;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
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

// One category page of the buy window: it asks for the trade list of its deal type at each showing,
// lists the entries that pass its filter as rows (icon, name, price, stock and what is left today),
// reveals them one by one after each showing (a row every 50 ms, each sliding in over 200 ms), refills
// them in place on later lists, and buys through the quantity dialog, whose answer sends
// C2G_ITEM_TRADE_SALE. Lists of another deal type leave it as it is. The list is a long list: rows
// are made only near the view and reused while they stay near it, so a list of a thousand entries
// costs what its few dozen visible rows cost. Each page files its controls in its own list, so
// pages with rows of the same names never write into each other's rows. The four pages differ in what they list and how a row looks (the classes
// below); a page is made by the buy window with the window's root frame.
class BuyPage : public Object {
public:
    static constexpr float kViewW = 625;
    static constexpr float kViewH = 625;
    static constexpr float kRowW = 600;
    static constexpr float kRowH = 115;
    static constexpr double kRevealMs = 50;
    static constexpr double kSlideMs = 200;

    BuyPage(BaseWnd* window, ui::Control* rootFrame, int dealType, int superType, float areaY);
    ~BuyPage() override;

    void onShow();
    void onHide();
    // Ends the reveal and the slides under way, the rows where they stand at their end; the page keeps
    // its subscriptions (the window's hide, which leaves its shown page listening).
    void stopMotion();
    void onRefresh(const Value& args = Value());
    void refreshLimit(const Value& args = Value());
    void shortcut1(const Value& id);
    virtual void SetType(int) {}

    // Row taps.
    void onOpenBuy(const Value& args);
    void onOpenItemTips(const Value& args);
    // The dialog's answer: buys `count` of the remembered row item.
    void SendSellmessage(int count);

    int dela_type;
    // The listed row items, in display order.
    std::vector<ItemPtr> list;
    bool firstOpen = false;
    bool shrtcutBoolean = false;
    Value shortId;
    int revealStep = 0;
    // Rows made so far (those near the view).
    int rowsMade() const;
    ui::Control* area() const;
    ui::ScrollArea* scroll() const;

protected:
    // What the page lists of the stored list, in its order (the rows' items).
    virtual std::vector<ItemPtr> listed(const std::vector<ItemPtr>& all) const = 0;
    // The entries the shortcut looks through.
    virtual const std::vector<ItemPtr>& shortcutList() const { return list; }
    // A row's look: its icon plate and its name.
    virtual void fillIcon(int row, const Item& item);
    virtual void fillName(int row, const Item& item);
    // Whether a buy goes through the sold-out and daily checks and whether the page shows left today.
    virtual bool checksBuy() const { return true; }
    // The row controls a page adds beyond the common ones, and their fill.
    virtual void makeExtra(int row) { (void)row; }
    virtual void fillExtra(int row, const Item& item) { (void)row, (void)item; }

    std::string part(const char* name, int row) const;
    ui::Control* control(const std::string& name) const;
    void openDialog(const ItemPtr& item);
    void rebuild();

    BaseWnd* window_;
    ui::Control* root_;
    // The page's own controls: its area, its scroll widget and the rows made.
    ElemList elems_;
    std::string name_;
    int superType_;
    ItemPtr chosen_;

private:
    ui::LazyRows* rows() const;
    ui::Control* makeRow(int row);
    void fillRow(int row);
    void dropRow(int row);
    void fillLimit(int row);
    int rowOfName(std::string_view name) const;
    void startReveal();
    void stopReveal();
    void onRevealTick(double elapsed);
    int rowOf(const Value& args) const;

    // The rows' slide-ins, by row number, while the rows are made.
    std::map<int, MoveAction*> slides_;
    // Rows up to this number are shown; the reveal raises it one row a step.
    int revealed_ = 0;
    int64_t revealTimer_ = 0;
    bool shown_ = false;
};

// Hero souls (tab 1): every entry, the highest subtype first, then the lowest entry.
class YingHunBuyWnd : public BuyPage {
public:
    YingHunBuyWnd(BaseWnd* window, ui::Control* rootFrame);

protected:
    std::vector<ItemPtr> listed(const std::vector<ItemPtr>& all) const override;
};

// Materials (tab 2): entries with a stock size other than 0, the highest subtype first; each icon a
// grey tile with the item's name.
class MaterialBuyWnd : public BuyPage {
public:
    MaterialBuyWnd(BaseWnd* window, ui::Control* rootFrame);
    // The sub-tab is ignored: the page refreshes.
    void SetType(int k) override;

protected:
    std::vector<ItemPtr> listed(const std::vector<ItemPtr>& all) const override;
    void fillIcon(int row, const Item& item) override;
};

// Props (tab 3): entries with a buy price above 0, in the list's order; the icon on the plain frame
// with its caption under it.
class DaoJuBuyWnd : public BuyPage {
public:
    DaoJuBuyWnd(BaseWnd* window, ui::Control* rootFrame);

protected:
    std::vector<ItemPtr> listed(const std::vector<ItemPtr>& all) const override;
    void fillIcon(int row, const Item& item) override;
};

// Pet materials (the hidden tab 4): the entries of the chosen sub-tab (none before one is chosen),
// the highest subtype first, with the post's purchase price too; a tap on the row buys, unchecked.
class SucaiBuyWnd : public BuyPage {
public:
    SucaiBuyWnd(BaseWnd* window, ui::Control* rootFrame);
    void SetType(int k) override;
    void onOpenSell(const Value& args);

    // The chosen sub-tab (-1: none yet).
    int show_type = -1;
    // The full sorted list before the sub-tab filter.
    mutable std::vector<ItemPtr> shortcrtItem;

protected:
    std::vector<ItemPtr> listed(const std::vector<ItemPtr>& all) const override;
    const std::vector<ItemPtr>& shortcutList() const override { return shortcrtItem; }
    void fillIcon(int row, const Item& item) override;
    void fillName(int row, const Item& item) override;
    bool checksBuy() const override { return false; }
    void makeExtra(int row) override;
    void fillExtra(int row, const Item& item) override;
};

}  // namespace rpg

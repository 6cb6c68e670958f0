#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/Deal/TradePage.h"

namespace rpg {

// One category page of the buy window: it asks for the trade list of its deal type at each showing,
// lists the entries that pass its filter as rows (icon, name, price, stock and what is left today),
// reveals and refills them as every trading-post page does (TradePage), and buys through the
// quantity dialog, whose answer sends C2G_ITEM_TRADE_SALE. Lists of another deal type leave it as it
// is. The four pages differ in what they list and how a row looks (the classes below); a page is
// made by the buy window with the window's root frame.
class BuyPage : public TradePage {
public:
    static constexpr float kViewW = 625;
    static constexpr float kViewH = 625;

    BuyPage(BaseWnd* window, ui::Control* rootFrame, int dealType, int superType, float areaY);
    ~BuyPage() override;

    void onShow();
    void onHide();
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
    bool shrtcutBoolean = false;
    Value shortId;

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

    void makeRowControls(int row, const std::string& rowFrame, float y) override;
    void fillRow(int row) override;
    std::span<const std::string_view> rowParts() const override;
    void openDialog(const ItemPtr& item);

    int superType_;
    ItemPtr chosen_;

private:
    void fillLimit(int row);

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

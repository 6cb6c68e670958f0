#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/Deal/TradePage.h"

namespace rpg {

// One category page of the sell window: it asks for the trade list of its deal type at each showing,
// lists the player's stacks of its store that the post buys (and, on most pages, previews of the
// post's goods the player does not hold) with what the post pays, its counter and what is left today
// of the daily sell limit, reveals and refills them as every trading-post page does (TradePage), sells
// one stack through the quantity dialog, and in batch mode lets the player mark rows for the window's
// batch sale. Lists of another deal type leave it as it is.
//
// The window drives a page through onShow, onHide, onRefresh, SetType, onSetbacthSell, chooseAll,
// onCancelSell and shortcut1; after every change of its chosen set the page reports to the window's
// callback: whether anything is chosen, the total the chosen rows bring, the chosen set and the name
// of the total's currency icon.
class SellPage : public TradePage {
public:
    // Row number -> row item.
    using Chosen = std::map<int, ItemPtr>;
    using Report = std::function<void(Object* listener, bool any, double total, const Chosen& chosen,
                                      const std::string& icon)>;
    static constexpr float kViewW = 625;
    static constexpr int kWornStore = 4;

    struct Kind {
        int dealType = 0;
        int store = 0;
        int superType = 0;
        float areaY = 150;
        float viewH = 625;
        // The icon of the batch total.
        const char* totalIcon = "zhuanShi";
        // Events beyond the trade list: the bag, the day's counts.
        bool followsBag = true;
        bool followsLimits = true;
    };

    SellPage(BaseWnd* window, ui::Control* rootFrame, const Kind& kind);
    ~SellPage() override;

    void onShow();
    void onHide();
    void onRefresh(const Value& args = Value());
    void refreshLimit(const Value& args = Value());
    virtual void SetType(int k) { (void)k; }
    void onSetbacthSell(Object* listener, Report report);
    // The choose-all button: every row that shows a check box, or none when all of them are chosen.
    virtual void chooseAll();
    void onCancelSell();
    void shortcut1(const Value& uid);

    // Row taps.
    void onOpenSell(const Value& args);
    void onOpenItemTips(const Value& args);
    void onsetid(const Value& args);
    // The dialog's answer: sells `count` of the single-sale item.
    virtual void SendSellmessage(int count);

    // Units the batch total counts for a chosen row: the held count, bounded by the room left (and on
    // most pages by what is left today).
    virtual int64_t batchUnits(const Item& item) const;
    // What the post pays for one unit of a row.
    virtual double unitPrice(const Item& item) const;
    // Whether row i shows its check box in batch mode.
    bool checkShown(int row) const;
    bool inBatch() const { return batch_; }

    int dela_type;
    Chosen sell_list;
    ItemPtr sell_item;
    bool shrtcutBoolean = false;
    Value shortId;
    ObjectRef linsten;
    Report callback;

protected:
    // The page's rows from the held stacks and the trade list of its own deal type.
    virtual std::vector<ItemPtr> listed(const std::vector<ItemPtr>& stacks, const Value& deals);
    // The stacks' order (the first before the second).
    virtual bool stackBefore(const Item& a, const Item& b) const;
    // Previews of goods not held, in the page's order (none: an empty list).
    virtual std::vector<ItemPtr> previews(std::vector<ItemPtr> previews) const;
    // Only entries whose `itemTrade` row has a `buyCount` other than 0.
    virtual bool needsBuyCount() const { return true; }
    // The stacks the shortcut looks through (the rows unless a page keeps them apart).
    virtual const std::vector<ItemPtr>& shortcutList() const { return list; }
    // How a single sale starts and what it checks before the dialog.
    virtual bool sellsByRowTap() const { return false; }
    virtual bool hasSellButton() const { return true; }
    virtual bool sellButtonEnabled(const Item& item) const { (void)item; return true; }
    virtual bool checksSell() const { return true; }
    // Whether the page shows left-today lines and tests the daily limit.
    virtual bool usesLimits() const { return true; }
    // Batch mode: whether the page offers it at all, and whether a held, unworn row may be marked.
    virtual bool batches() const { return true; }
    virtual bool checkable(const Item& item) const;
    // A hand mark (the equipment page tells the window's quality boxes).
    virtual void afterHandMark() {}
    // Every refresh reveals the rows again (hero souls).
    virtual bool revealsEveryRefresh() const { return false; }
    // A row's look.
    virtual void fillIcon(int row, const Item& item);
    virtual void fillName(int row, const Item& item);
    virtual void fillExtra(int row, const Item& item) { (void)row, (void)item; }
    virtual void makeExtra(int row, const std::string& rowFrame) { (void)row, (void)rowFrame; }

    void makeRowControls(int row, const std::string& rowFrame, float y) override;
    void fillRow(int row) override;
    std::span<const std::string_view> rowParts() const override;

    void openDialog(const ItemPtr& item);
    void report();
    void redrawMarks();
    static bool isPreview(const Item& item) { return item.getProperty("count").isNil(); }
    static bool isWorn(const Item& item) { return item.getProperty("store").toInteger() == kWornStore; }

    Kind kind_;
    int superType_;
    // Check boxes shown (batch mode drawn), marks shown.
    bool batch_ = false;
    bool marks_ = false;

private:
    void fillLimit(int row);
    void runShortcut();

    bool shown_ = false;
};

// The equipment page (tab 1, deal type 7): the top-grade items of the `JinPin` store the post buys,
// the highest quality first, then the lowest use level; each priced at the sell amount times the
// ratio of its quality. No previews, no daily limits; marks by hand or by the window's quality boxes.
class EquipSellWnd : public SellPage {
public:
    EquipSellWnd(BaseWnd* window, ui::Control* rootFrame);
    // The quality boxes: flags grey, green, blue, gold, all.
    void chooseAll(const std::array<bool, 5>& flags);
    void chooseAll() override {}
    double unitPrice(const Item& item) const override;
    int64_t batchUnits(const Item& item) const override;

protected:
    std::vector<ItemPtr> listed(const std::vector<ItemPtr>& stacks, const Value& deals) override;
    bool checksSell() const override { return false; }
    bool usesLimits() const override { return false; }
    bool checkable(const Item& item) const override { return !isWorn(item); }
    void afterHandMark() override;
    void fillIcon(int row, const Item& item) override;
    void makeExtra(int row, const std::string& rowFrame) override;
    void fillExtra(int row, const Item& item) override;
};

// Materials (tab 2, deal type 3).
class MaterialSellWnd : public SellPage {
public:
    MaterialSellWnd(BaseWnd* window, ui::Control* rootFrame);
    // Every sub-type, whatever the number.
    void SetType(int k) override;
};

// Hero souls (tab 3, deal type 4): previews in the trade list's order, the sell button enabled on held
// rows only, the rows revealed again at every refresh.
class YingHunSellWnd : public SellPage {
public:
    YingHunSellWnd(BaseWnd* window, ui::Control* rootFrame);

protected:
    std::vector<ItemPtr> previews(std::vector<ItemPtr> previews) const override { return previews; }
    bool sellButtonEnabled(const Item& item) const override { return !isPreview(item); }
    bool revealsEveryRefresh() const override { return true; }
    void fillIcon(int row, const Item& item) override;
};

// Props (tab 4, deal type 6): stacks and previews by entry; a tap on the row sells, unchecked; no
// daily limits on the page.
class DaoJuSellWnd : public SellPage {
public:
    DaoJuSellWnd(BaseWnd* window, ui::Control* rootFrame);
    int64_t batchUnits(const Item& item) const override;

protected:
    bool stackBefore(const Item& a, const Item& b) const override;
    std::vector<ItemPtr> previews(std::vector<ItemPtr> previews) const override;
    bool needsBuyCount() const override { return false; }
    bool sellsByRowTap() const override { return true; }
    bool hasSellButton() const override { return false; }
    bool checksSell() const override { return false; }
    bool usesLimits() const override { return false; }
    bool checkable(const Item& item) const override;
    void fillIcon(int row, const Item& item) override;
};

// Pet materials (the hidden tab 5, deal type 2): the stacks of the chosen sub-type (none before one
// is chosen), no previews, no batch mode; a tap on the row sells, unchecked, in the single form of
// the sale, and the list is asked for again.
class SucaiSellWnd : public SellPage {
public:
    SucaiSellWnd(BaseWnd* window, ui::Control* rootFrame);
    // 0 every sub-type, 1 common, 2 green, 3 blue, 4 purple, 5 gold; another number keeps the filter.
    void SetType(int k) override;
    void chooseAll() override {}
    void SendSellmessage(int count) override;

    int show_type = -1;
    // The sorted stacks before the sub-type filter.
    std::vector<ItemPtr> shortcrtItem;

protected:
    std::vector<ItemPtr> listed(const std::vector<ItemPtr>& stacks, const Value& deals) override;
    std::vector<ItemPtr> previews(std::vector<ItemPtr>) const override { return {}; }
    bool needsBuyCount() const override { return false; }
    // The rows that pass the sub-type filter.
    bool passes(const Item& item) const;
    const std::vector<ItemPtr>& shortcutList() const override { return shortcrtItem; }
    bool sellsByRowTap() const override { return true; }
    bool hasSellButton() const override { return false; }
    bool checksSell() const override { return false; }
    bool usesLimits() const override { return false; }
    bool batches() const override { return false; }
    void fillIcon(int row, const Item& item) override;
    void fillName(int row, const Item& item) override;
    void makeExtra(int row, const std::string& rowFrame) override;
    void fillExtra(int row, const Item& item) override;
};

}  // namespace rpg

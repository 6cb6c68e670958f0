#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "core/Value.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "launch/ui/UiUtil.h"

namespace rpg {
namespace ui {
class LazyRows;
}

class BaseWnd;
class Item;
class MoveAction;

// What the five bag pages share: a page frame under the bag window's tab bar holding a vertical
// scroll list of rows and a capacity counter, rows made on demand and reused by index, the 50 ms
// row fly-in, the tips of a tapped row and the refresh on the item events. A page is a plain
// object owned by the bag window, not a window: the window makes it with itself and its root frame,
// and calls onShow and onHide as the player changes tabs.
class BagPage : public Object, public ItemHintCloseListener {
public:
    ~BagPage() override;
    BagPage(const BagPage&) = delete;
    BagPage& operator=(const BagPage&) = delete;

    // Makes the page frame visible, refreshes and listens to ITEM_UPDATE and ITEM_GAIN.
    virtual void onShow();
    // Hides the page frame, stops listening and stops a running fly-in.
    virtual void onHide();

    // Refills the page from its store (the page's refresh kind: in place or full).
    void onRefresh(const Value& args = Value());
    // Rebuilds `list` in the page's order.
    virtual void getList() = 0;
    // Makes row k (from 1) with its controls and its fly-in move when it does not exist yet.
    void createList(int k);
    // The page's rows, made only near the view.
    ui::LazyRows* rows() const;
    // Fills row k from the item and shows it.
    void setlist(Item* item, int k);
    // Shows or hides row k.
    void setVisible(int k, bool visible);
    void onStratTimer();
    void resetTimer();
    void onTimerRun(double elapsed);
    void onopentips(const Value& event);
    void onPlayEffect(const Value& event);
    // The tips opened from a row name the page as their owner; their closing asks nothing of it.
    void didCloseFunc(BaseWnd*) override {}
    BaseWnd* openerWindow() override { return wnd; }

    // The page frame (under the window's root frame), its scroll widget and its counter label.
    ui::Control* pageFrame() const { return pageFrame_; }
    ui::ScrollArea* scrollWidget() const;
    ui::Control* counterLabel() const { return elems_[name_ + "_count"]; }
    // Row k (from 1), or null when not made (rows are made near the view; a row far from it is
    // released and its place here left null).
    ui::Control* row(int k) const;
    // A control of row k by its part name ("icon", "use_btn" ...): the control <page>_<part><k>.
    ui::Control* rowPart(int k, const std::string& part) const { return elems_[ElemName(name_, "_", part, k)]; }
    // The page's name, the prefix of its controls' names ("DaoJuFrame" ...).
    const std::string& pageName() const { return name_; }
    bool isShown() const { return shown_; }

    BaseWnd* wnd = nullptr;
    // The bag window's root frame, in which the page builds its controls.
    ui::Control* frame = nullptr;
    std::vector<Item*> list;
    std::vector<ui::Control*> wnd_list;
    std::vector<MoveAction*> showAction;
    int timer = 0;
    int index = 0;
    int beibaomax = 0;
    bool firstOpen = false;

    // Row geometry: rows 600 x 110, 115 points apart; the rows' move slides in from x = -640.
    static constexpr float kRowW = 600;
    static constexpr float kRowH = 110;
    static constexpr float kRowStep = 115;
    static constexpr double kFlyInPeriodMs = 50;
    static constexpr double kRowMoveMs = 200;
    static constexpr float kEmptyDrop = 75;

protected:
    enum class RefreshKind { InPlace, Full };
    struct Look {
        std::string name;                      // class name, prefix of the control names
        int superType = 0;                     // opItemSuperType key of PACKET_PAGE_SIZE
        RefreshKind refresh = RefreshKind::InPlace;
        bool movesWhenEmpty = true;            // the list area drops 75 points on an empty list
        bool rowOpensTips = false;             // a tap on the row background opens the tips
        float top = 150;                       // the page frame's offset under the tab bar
        float visibleHeight = 625;             // the list area's visible height
    };
    BagPage(BaseWnd* wnd, ui::Control* frame, Look look);

    // Row controls of the page's kind, made once with the row / filled each time.
    virtual void buildRow(ui::Control* row, int k) = 0;
    virtual void fillRow(ui::Control* row, Item* item, int k) = 0;
    // The counter's first number (the list length unless the page counts otherwise).
    virtual int countShown() const { return static_cast<int>(list.size()); }
    // The opening record of a row's tips.
    virtual Value tipsRecord(Item* item, const Value& event);

    // The standard row of the listing pages: an icon in its frame, name, level line (each when
    // asked for), count, short tips and trade mark. The icon opens the tips.
    struct RowParts {
        bool icon = true;
        bool name = true;
        bool level = false;
    };
    void buildStandardRow(ui::Control* row, int k, RowParts parts);
    struct RowDress {
        std::string frameImage;   // behind the icon
        std::string nameColor;    // the name's colour
    };
    void fillStandardRow(Item* item, int k, const RowDress& dress);
    // Makes controls under a row, owned by the page (handlers are the page's).
    void makeParts(ui::Control* row, std::initializer_list<ElemInfo> parts);

    // The tip of too few items for one compose of `need`.
    static void tipTooFew(int64_t need);
    // What the orders' swap passes compare, read once per item.
    struct OrderKey {
        Item* item = nullptr;
        int64_t entry = 0;
        int64_t subtype = 0;
        bool bound = false;
        bool composeAble = false;
    };
    // The pages' orders: the pairwise swap pass over the keys of `list` (for each i, each j up to
    // i, the items at i and j change places when `swap(key at i, key at j)` holds for them as they
    // stand then), then `list` in the keys' order.
    static std::vector<OrderKey> orderKeys(const std::vector<Item*>& items);
    template <class Cond>
    static void swapPass(std::vector<OrderKey>& keys, Cond swap) {
        for (size_t i = 0; i < keys.size(); ++i)
            for (size_t j = 0; j <= i; ++j)
                if (swap(keys[i], keys[j])) std::swap(keys[i], keys[j]);
    }
    static void takeOrder(std::vector<Item*>& items, const std::vector<OrderKey>& keys);
    // Sorts the items by a key read once per item (`keyOf`), ordered by `less`: the comparisons
    // are those of sorting the items by `less(keyOf(a), keyOf(b))`, so the order is the same,
    // without reading an item's properties at every comparison.
    template <class KeyOf, class Less>
    static void sortByKeys(std::vector<Item*>& items, KeyOf keyOf, Less less) {
        using Key = decltype(keyOf(items.front()));
        std::vector<std::pair<Key, Item*>> keyed;
        keyed.reserve(items.size());
        for (Item* item : items) keyed.emplace_back(keyOf(item), item);
        std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
        for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
    }
    // The props' and hero souls' pass: within one entry the bound stacks go last.
    static void boundStacksLast(std::vector<Item*>& items);
    static bool isBound(const Item* item);
    // The store's items copied into `list`.
    void copyStore(int store);

    // The row number of a tapped control: the first run of digits in its name, 0 when none.
    static int rowOfEvent(const Value& event);
    // The item at row k, or null.
    Item* itemAt(int k) const;
    std::string partName(const std::string& part, int k) const { return name_ + "_" + part + std::to_string(k); }

    Look look_;
    ElemList elems_;

private:
    void inPlaceRefresh();
    void fullRefresh();
    void sizeContent();
    void placeListArea(bool empty);
    void setCounter();
    void fillRows();
    void hideRowsFrom(size_t first);
    ui::Control* makeRow(int k);
    void dropRow(int k);

    std::string name_;
    ui::Control* pageFrame_ = nullptr;
    ObjectRef pageRef_;
    bool shown_ = false;
    // Rows up to this one are revealed by the fly-in (all of them when none runs).
    int revealed_ = INT_MAX;
};

}  // namespace rpg

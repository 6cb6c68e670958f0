#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class ItemSelectFrame;
class MoveAction;
class Item;
namespace ui {
class ScrollArea;
}

namespace item_select {

// One tab of the link picker: a vertically scrolling grid of five cells a row over one group of the
// player's pets or items. It is a long list: the rows near the view are made with their cells and
// reused while they stay near it; every refresh rebuilds the list, refills the rows and replays the
// reveal of the rows, one per 100 ms tick.
class Page {
public:
    static constexpr int kColumns = 5;
    static constexpr float kRowW = 600, kRowH = 115, kCellStep = 115;
    static constexpr double kRevealMs = 100;

    Page(ItemSelectFrame& frame, std::string prefix, float y, float h, double slideMs);
    virtual ~Page();

    // Shows the region and refreshes it.
    void onShow();
    // Hides the region and stops the reveal.
    void onHide();
    void onRefresh();
    // One reveal tick: the next row slides in; past the last row the reveal ends.
    void onTimerRun();
    // Picks the entry at a list index (from 1): an item page hands the item's id and name to the
    // picker's onClickItemIcon; the pets page builds the pet payload for onClickSubordinateIcon.
    virtual void onPick(size_t index) const;
    // Whether the page lists items (and so follows ITEM_UPDATE and ITEM_GAIN while shown).
    virtual bool listsItems() const { return true; }

    const std::string& prefix() const { return prefix_; }
    ui::Control* region() const { return region_; }
    const std::vector<Value>& list() const { return list_; }
    int rowsInUse() const { return rows_; }
    int revealCounter() const { return counter_; }
    bool isRevealing() const { return revealing_; }
    ui::Control* row(int r) const;
    ui::Control* cell(size_t i) const;

protected:
    virtual std::vector<Value> buildList() const = 0;
    // Makes the controls of a new cell under its frame.
    virtual void makeCell(ui::Control* cell, size_t index);
    virtual void fillCell(ui::Control* cell, size_t index, const Value& entry) = 0;
    virtual float cellW() const { return 106; }
    virtual float cellH() const { return 106; }
    // Named controls of cell i: "<prefix>_cell<i>" and "<prefix>_cell<i><part>".
    std::string cellName(size_t index, const std::string& part = "") const;
    ui::Control* part(size_t index, const std::string& part) const;

    ItemSelectFrame& frame_;

private:
    ui::Control* makeRow(int r);
    void fillRow(int r, ui::Control* strip);
    void dropRow(int r);
    int rowOfName(std::string_view name) const;
    ui::Control* makeCellAt(size_t index);

    std::string prefix_;
    double slideMs_;
    ui::Control* region_ = nullptr;
    ui::ScrollArea* scroll_ = nullptr;
    std::vector<Value> list_;
    std::map<size_t, ui::Control*> cells_;
    std::map<int, ui::Control*> rows_by_;
    std::map<int, MoveAction*> slides_;
    int rows_ = 0;
    int counter_ = 0;
    bool revealing_ = false;
};

// Orders items by `key` (smaller first, stable), then puts the bound ones (statue 1 or 2) of each
// entry after the others, in the later of the places the order gave that entry's items.
using BoundRuleKey = std::array<int64_t, 2>;
void sortWithBoundRule(std::vector<Value>& items, const std::function<BoundRuleKey(const Item&)>& key);

}  // namespace item_select

// The link picker: the player picks one of his pets or items on five tabs and the opener receives
// its chat link payload and label. It inserts, sends and checks nothing itself.
class ItemSelectFrame : public BaseWnd {
    RPG_WINDOW(ItemSelectFrame)
public:
    // The opener, the payload ("type;heroId;uid;name", no markers) and the label (the name).
    using SelectCallBack = std::function<void(Object* obj, const std::string& payload, const std::string& label)>;
    static constexpr float kW = 625, kH = 913;
    static constexpr int kTabs = 5, kKinds = 8;
    static constexpr float kTabStep = 115, kStripW = 480, kStripContent = 575;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSelectCallBack(SelectCallBack callBack, Object* obj);
    // The slide-out, as the return control runs it.
    void onDoModalScreen(const Value& args);
    // Hides at once; then, when told to, calls the super frame's close function.
    void OnClickClose();
    void setUseCloseFunc(bool flag) { useCloseFunc = flag; }
    void setSuperFrame(BaseWnd* frame, std::function<void(BaseWnd*)> didCloseFunc = {});
    void onDeactivate();

    // Opens tab n (1 to 5): its page is made when missing and shown alone.
    void openWnd(int n);
    void onClickCheckBox(const Value& args);
    void onSecondWnd(const Value& args);
    void onChangeBtn(const Value& args);
    void onReturn(const Value& args);
    // A tap on a cell's icon of the shown page.
    void onClickCell(const Value& args);
    // The pick handlers of the item pages and the pets page.
    void onClickItemIcon(int64_t itemId, const std::string& name);
    void onClickSubordinateIcon(const std::string& payload, const std::string& name);
    void onItemChange(const Value& args);
    void onTimerRun(double dt);
    void onSlideOutEnd();

    // The item type the equipment page keeps for kind 1 to 8; 0 for any other kind.
    static int kindItemType(int kind);
    int equipItemType() const { return equipItemType_; }
    void onsetzhuangbeitype(int kind);

    item_select::Page* page(int n) const;
    item_select::Page* shownPage() const { return page(curTab); }
    ui::Control* pageParent() const { return mRootFrame; }
    // Starts and stops the reveal timer of the shown page.
    void startReveal();
    void stopReveal();

    int curTab = 1;
    SelectCallBack selectCallBack;
    ObjectRef obj;
    bool useCloseFunc = false;
    ObjectRef superFrame;
    std::function<void(BaseWnd*)> didCloseFunc;

private:
    void styleTabs();
    void styleKinds(int selected);
    void pick(const std::string& payload, const std::string& label);
    void listenItems(bool on);

    std::array<std::unique_ptr<item_select::Page>, kTabs + 1> pages_{};
    PetPopupSlides slides_;
    int equipItemType_ = 0;
    int revealTimer_ = 0;
    bool listening_ = false;
    bool hasOwner_ = false;
};

namespace chat_input {

// The show button: the link picker opens over the window (which stays shown as its related parent)
// and hands its pick to the window's gotItemToDisplay.
template <class W>
void openLinkPicker(W* self) {
    auto* picker = WngMrg::getInstance()->getWindow<ItemSelectFrame>("ItemSelectFrame");
    if (!picker) return;
    picker->loadWnd();
    picker->setSelectCallBack([](Object* owner, const std::string& payload, const std::string& label) {
        if (auto* window = dynamic_cast<W*>(owner)) window->gotItemToDisplay(payload, label);
    }, self);
    self->pushShowWnd("ItemSelectFrame", false);
}

}  // namespace chat_input

}  // namespace rpg

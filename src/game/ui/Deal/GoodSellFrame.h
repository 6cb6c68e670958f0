#pragma once
#include <array>
#include <map>
#include <memory>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Deal/GoodSell/SellPage.h"

namespace rpg {

class FrameExplodeAction;
class UIEmptyMascot;

// The trading post's sell window: a strip of category tabs (equipment, materials, props; hero souls
// and pet materials hidden, reached by `ShortCut`), one sell page shown at a time, a bottom bar that
// switches between single sale and batch sale, and a money panel that sums what is chosen for the
// batch sale. The batch sale is one C2G_ITEM_TRADE_BUY that the window sends itself; single sales run
// from the pages through the quantity dialog. An equipment tab with nothing the post buys shows the
// mascot between its turning rings. Every showing starts on tab 1 in single sale; while it is shown
// the main screen's resource bar stands on the top layer.
class GoodSellFrame : public BaseWnd {
    RPG_WINDOW(GoodSellFrame)
public:
    static constexpr int kTabs = 5;
    // The quality boxes: grey, green, blue, gold, all.
    static constexpr int kBoxes = 5;

    GoodSellFrame();
    ~GoodSellFrame() override;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The opening animation, growing out of the hub's sell button.
    void showAction();
    // Turns to the tab of the entry's kind (hero souls 3, materials 2, goods 4, pet materials 5, any
    // other kind 1) and opens the sell dialog of the player's item `UId` once that page's list is
    // there. The caller loads and shows the window first.
    void ShortCut(const Value& Id, const Value& UId);
    // The tab of an entry's kind, as above (1 for an entry without a template).
    static int pageOfEntry(const Value& entry);
    // The deal type a tab's batch sale names (0 for the pet materials, which offer no batch).
    static int dealTypeOfTab(int tab);

    // The pages' report: whether anything is chosen, the total, the chosen set, the total's icon.
    void isHavesell(bool any, double total, const SellPage::Chosen& chosen, const std::string& icon);
    // The equipment page's hand marks: ticks the box of every quality whose rows are all chosen.
    void refreshCheck3(const std::vector<ItemPtr>& rows, const SellPage::Chosen& chosen);

    // Handlers.
    void onClickTab(const Value& args);
    void onClickBatch(const Value& args);
    void onClickCancel(const Value& args);
    void onClickSure(const Value& args);
    void onClickChooseAll(const Value& args);
    void onClickQuality(const Value& args);
    void onReturn(const Value& args);
    void onItemUpdate(const Value& args);
    void onShopList(const Value& args);
    // The end of the money panel's fold.
    void onPanelFolded();

    // Opens tab n (its page made on first use).
    void openTab(int n);
    SellPage* page(int n) const;
    // The units of a chosen item the batch sale sells: the held count, bounded by the room left and
    // what is left today (0 or fewer: left out of the sale).
    static int64_t sellUnits(const Item& item);

    // The current tab, the quality flags, the chosen set last reported.
    int tab = 1;
    std::array<bool, kBoxes> flags{};
    SellPage::Chosen chosen;
    // The pending shortcut.
    bool shortcutPending = false;
    Value sellUId;
    int shortcutTab = 1;
    bool inBatch() const;
    UIEmptyMascot* mascot() const { return mascot_; }
    FrameExplodeAction* explode() const { return explode_; }

private:
    SellPage* makePage(int n);
    void hidePages();
    void drawTabs(int chosen);
    void showTab(int n, bool setType);
    void emptyCheck();
    void layoutButtons();
    void leaveBatch();
    void resetFlags();
    void tickBoxes();
    void setTotal(double total);

    std::map<int, std::unique_ptr<SellPage>> pages_;
    FrameExplodeAction* explode_ = nullptr;
    FrameExplodeAction* panelGrow_ = nullptr;
    UIEmptyMascot* mascot_ = nullptr;
    bool panelOpen_ = false;
};

}  // namespace rpg

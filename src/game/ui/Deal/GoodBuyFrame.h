#pragma once
#include <map>
#include <memory>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class BuyPage;
class FrameExplodeAction;

// The trading post's buy window: a strip of category tabs, one buy page shown at a time (tab 1, hero
// souls, at every showing; tab 4, pet materials, is hidden and reached only by `shortcut`). While it is
// shown the main screen's resource bar stands on the top layer. `shortcut` takes the player straight to
// the quantity dialog of one item: the item's page opens it when its list arrives, and the window
// closes on the first list answer after the shortcut.
class GoodBuyFrame : public BaseWnd {
    RPG_WINDOW(GoodBuyFrame)
public:
    static constexpr int kTabs = 4;
    static constexpr int kSubTabs = 6;

    GoodBuyFrame();
    ~GoodBuyFrame() override;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The opening animation, growing out of the hub's buy button.
    void showAction();
    // Opens the page of the entry's type for the dialog of that entry; an entry of no such type, or
    // without a template, closes the window.
    void shortcut(const Value& Id);

    void onClickTab(const Value& args);
    void onClickSecond(const Value& args);
    void onReturn(const Value& args);
    void onPay(const Value& args);
    void _shortcut(const Value& args);

    // Opens tab n (its page made on first use).
    void openTab(int n);
    BuyPage* page(int n) const;

    int choice = 1;
    bool shortcutfalg = false;
    Value shortcutID;

private:
    BuyPage* makePage(int n);
    void hidePages();
    void drawTabs(int chosen);
    void drawSecond(int chosen);
    void showSecond(bool shown);

    std::map<int, std::unique_ptr<BuyPage>> wnd_list;
    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg

#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Item/ItemBeiBaoFrame/BagPage.h"

namespace rpg {

class EquipFrame;
class FrameExplodeAction;
class Pet;

// The bag: five pages of the hero's items behind the main tabs (equipment with its four slot
// sub-tabs, props, hero souls, materials, special items), the mascot that runs in over an empty page
// and says its line, and the way to the trading post's sell window. It grows out of the menu button
// that opened it and shrinks back into it when closed; every show lands on the equipment page and
// the weapon sub-tab. What a page lists and does is the page's own (ItemBeiBaoFrame/).
class ItemBeiBaoFrame : public BaseWnd {
    RPG_WINDOW(ItemBeiBaoFrame)
public:
    static constexpr int kPages = 5;
    static constexpr int kSubTabs = 4;
    // The mascot's run-in: from the right edge to its place, at the mascot's height. It stands in a
    // pane of 640 x 860 at the window's top-left corner, so that it ends in the pane's middle.
    static constexpr float kRunFromX = UIEmptyMascot::kRunFromX, kRunToX = 120, kRunY = 223;
    static constexpr float kPaneH = 2 * kRunY + UIEmptyMascot::kFrameH;
    // The gift a tap on the mascot asks for.
    static constexpr int kSurprizeId = 5001;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The only way the bag opens, after the caller's loadWnd(): index 1 from the second menu's bag
    // button, 2 from the field menu's; the window grows out of that button. Another index is refused
    // with an error line.
    void SHOW_Action(int index);
    // The operation "SHOW_Action" (index): SHOW_Action, for an opener by name (showAction).
    Value layerCall(const std::string& operation, const Value& args) override;

    // Back on the equipment page and the weapon sub-tab, whatever was in view.
    void onRefresh();
    // A main tab (its page index is the digit in its name) and a sub-tab.
    void onOpenWnd(const Value& args);
    void onSecondWnd(const Value& args);
    void openPage(int page);
    void openSubTab(int n);
    // The empty check of the page in view: the mascot (and on the props and hero-soul pages the
    // empty notice) when it holds nothing.
    void isEmptyBeibao();
    // The item events while shown: the empty check again.
    void onCancelSell(const Value& args);
    // The close button's stop: the run-in halts and the mascot stands.
    void StopAction();
    void onClickActorViewer(const Value& args);
    void OnClickClose(const Value& args);
    void onOpenTradeFrame(const Value& args);

    // How many items the page in view counts for the empty check.
    size_t countOfPage() const;
    // The page of that index (1 to 5), or null while it is not made.
    BagPage* page(int pageIndex) const;
    EquipFrame* equipPage() const;
    // The origin path of a SHOW_Action index, empty for another index.
    static std::string originOf(int showIndex);

    // ---- state
    std::array<std::unique_ptr<BagPage>, kPages + 1> wnd_list;
    int index = 1;
    int choice = 1;
    // The empty-page mascot; its actor lives from show to hide.
    UIEmptyMascot* mascot = nullptr;
    Pet* player() const { return mascot ? mascot->actor() : nullptr; }
    FrameExplodeAction* frameAction = nullptr;

private:
    void makePage(int pageIndex);
    void hidePages();
    void showSubTabs(bool show);
    void selectSubTab(int n);
    void applyMainStyles(int pageIndex);
    void applySubStyles(int n);
    void releaseAll();
};

}  // namespace rpg

/*
 * Drives the trading hub window and the drop-down list through a window fixture: windows are
 * shown, buttons tapped by path and frames advanced by hand, then visibility, texts and recorded
 * hero calls are read back. The hub tests share one idea: showing the hub has side effects (a stop
 * for the hero, the shop tip cleared), so the presence or absence of those effects tells whether
 * it was shown again. Animated steps need their frames run before the end state is checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/ui/Deal/BlackMarketFrame.h"
#include "game/ui/Deal/ComboBoxFrame.h"
#include "game/ui/Deal/DealFrame.h"
#include "game/ui/Deal/GoodBuyFrame.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

class DealFrameTest : public WindowTest {
protected:
    DealFrame* hub() { return window<DealFrame>("DealFrame"); }
    void open() {
        wm().showWindow("DealFrame");
        // Ten frames of 50 ms let the opening animation finish before a test taps or checks
        // anything.
        frames(10, 50);
    }
};

TEST_F(DealFrameTest, ShowingTheHubStopsTheWalkAndClearsTheShopTip) {
    GuideSystem::getInstance()->showBtnList("shop");
    // Counted just before opening, so that only calls caused by showing the hub can make the later
    // list longer.
    const size_t before = heroCalls().size();
    open();
    ASSERT_TRUE(hub()->isVisible());
    const std::vector<std::string> calls = heroCalls();
    ASSERT_GT(calls.size(), before) << "the hero was told to stop";
    EXPECT_FALSE(GuideSystem::getInstance()->hasBtnTips("shop"));
    EXPECT_EQ(control("DealFrame/title")->title(), Localize_cns("DEALHINI5"));
    EXPECT_EQ(control("DealFrame/return/return_title")->title(), Localize_cns("BUTTON_CLOSE"));
    EXPECT_EQ(hub()->getRootFrame()->layer(), ui::Layer::Top);
    EXPECT_EQ(dynamic_cast<ui::RichDisplayer*>(control("DealFrame/hint3"))->plainText(),
              Localize_cns("BLACK_MARKET_CONTENT2"));
}

TEST_F(DealFrameTest, EachEntryOpensAboveTheHubAndReturnsToIt) {
    open();
    struct Case {
        const char* button;
        const char* window;
    };
    for (const Case& c : {Case{"sell_btn", "GoodSellFrame"}, Case{"buy_btn", "GoodBuyFrame"},
                          Case{"blackMarket_btn", "BlackMarketFrame"}}) {
        SCOPED_TRACE(c.window);
        // Showing the hub clears this tip, so it is put back before each entry. If it is still
        // there after the return, the hub stayed up underneath and its show step did not run a
        // second time.
        GuideSystem::getInstance()->showBtnList("shop");
        const size_t calls = heroCalls().size();
        ASSERT_TRUE(tap(std::string("DealFrame/") + c.button));
        // The cast succeeds only for the sell window, so the other two entries skip this block. It
        // must come before the frames below, which would let the growing animation run out.
        if (auto* sell = dynamic_cast<GoodSellFrame*>(wm().getWindow(c.window))) {
            EXPECT_TRUE(sell->explode()->isRunning()) << "the sell window grows out of its entry";
            EXPECT_EQ(sell->explode()->origin(), control("DealFrame/sell_btn"));
        }
        frames(10, 50);
        BaseWnd* entered = wm().getWindow(c.window);
        ASSERT_TRUE(entered->isVisible());
        EXPECT_EQ(entered->getRelateParent(), hub());
        entered->popShowWnd();
        frames(10, 50);
        EXPECT_FALSE(entered->isVisible());
        EXPECT_TRUE(hub()->isVisible());
        EXPECT_TRUE(GuideSystem::getInstance()->hasBtnTips("shop")) << "the hub was not shown again";
        EXPECT_EQ(heroCalls().size(), calls) << "an entered window adds no stop";
    }
    // Hiding the hub hides the window entered from it.
    ASSERT_TRUE(tap("DealFrame/blackMarket_btn"));
    frames(5, 50);
    hub()->hideWnd();
    EXPECT_FALSE(wm().getWindow("BlackMarketFrame")->isVisible());
    // The close button shrinks the hub back into the shop button, then hides it.
    open();
    ASSERT_TRUE(tap("DealFrame/return"));
    frames(20, 50);
    EXPECT_FALSE(hub()->isVisible());
}

TEST_F(DealFrameTest, TheDropDownListStacksItsTextsAndReportsTheRowNumber) {
    auto* combo = window<ComboBoxFrame>("ComboBoxFrame");
    combo->loadWnd();
    combo->showWnd();
    struct Case {
        int texts;
        float height;
        int shown;
    };
    // Rows are 30 high with a floor of 200: 6 texts would need 180 and get 200, 7 give 210, and 25
    // are cut to 20 rows, giving 600.
    for (const Case& c : {Case{6, 200, 6}, Case{7, 210, 7}, Case{25, 600, 20}}) {
        SCOPED_TRACE(c.texts);
        std::vector<std::string> texts;
        for (int i = 1; i <= c.texts; ++i) texts.push_back("t" + std::to_string(i));
        if (c.texts > ComboBoxFrame::kRows) expectErrorLine("ComboBoxFrame.Settext 25 texts");
        combo->Settext(texts);
        EXPECT_FLOAT_EQ(combo->list()->contentSize().h, c.height);
        EXPECT_TRUE(control("ComboBoxFrame/label" + std::to_string(c.shown))->isVisible());
        // With every row of the pool in use there is no next label to look up.
        if (c.shown < ComboBoxFrame::kRows) {
            EXPECT_FALSE(control("ComboBoxFrame/label" + std::to_string(c.shown + 1))->isVisible());
        }
        EXPECT_EQ(control("ComboBoxFrame/label" + std::to_string(c.shown))->title(), texts[c.shown - 1]);
    }
    int picked = 0;
    // Rows are reported counting from 1, so the initial 0 can't be mistaken for a pick.
    combo->Setcallback(combo, [&](Object*, int row) { picked = row; });
    combo->Settext({"c", "b", "a"});
    ASSERT_TRUE(tap("ComboBoxFrame/label3"));
    EXPECT_EQ(picked, 3);
    EXPECT_FALSE(combo->isVisible());
}

}  // namespace rpg::test

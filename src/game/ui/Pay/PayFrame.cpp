/*
 * Builds the top-up screen with its three tab pages and the controls they share at the bottom, and
 * keeps one page shown at a time. A chosen tab arrives through showPayFrame or a tap and is
 * recorded in curIndex as a check box name; refreshPages then hides the other pages and shows the
 * recorded one. onLoad fills tabIndexTable, so the page getters return null until the window has
 * loaded, and payMoneyToDiamond loads it first for that reason. onHide clears curIndex, which
 * makes a plain show start at the first tab.
 */
#include "game/ui/Pay/PayFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pay/RechargeGiftWindow.h"
#include "game/ui/Pay/RechargeWindow.h"
#include "game/ui/Pay/VipPriWindow.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
// Three tabs and two gaps make the strip 590 wide, with the boxes at x 0, 200 and 400 inside it.
constexpr float kPayTabW = 190, kPayTabH = 62, kPayTabGap = 10;
constexpr const char* kPayTabFont = "ht_24_cc_stroke_saddlebrown";
constexpr const char* kGift = "checkBox1";
constexpr const char* kAmounts = "checkBox2";
constexpr const char* kVip = "checkBox3";

// Turns a 1-based tab number into the check box name that is also the page's key in tabIndexTable:
// 2 gives "checkBox2", the value of kAmounts.
std::string payTabName(int64_t index) { return "checkBox" + std::to_string(index); }
}  // namespace

WindowDesc PayFrame::describe() {
    using T = ui::ControlType;
    std::vector<ElemInfo> c{
        {.index_type = T::Tab, .name = "tab", .x = 20, .y = 85, .w = 3 * kPayTabW + 2 * kPayTabGap, .h = kPayTabH},
    };
    const char* titles[] = {"PAY_TIEXINHAOLI", "PAY_CHONGZHIEDU", "PAY_VIPTEQUAN"};
    for (int i = 1; i <= 3; ++i)
        c.push_back({.index_type = T::CheckBox, .name = payTabName(i), .parent = "tab",
                     .x = static_cast<float>(i - 1) * (kPayTabW + kPayTabGap), .y = 0, .w = kPayTabW, .h = kPayTabH,
                     .titleKey = titles[i - 1], .font = kPayTabFont, .image = "beibaomenu_tab_v",
                     .event_name = ui::UiEvent::Click, .fun_index = &PayFrame::onClickTab});
    c.push_back({.index_type = T::Label, .name = "cz_icon", .parent = kAmounts, .x = kPayTabW - 44, .y = 0, .w = 44,
                 .h = 44, .image = "cz_icon_01", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "tips", .x = 20, .y = kPageY + kPageH + 5, .w = 600, .h = 70,
                 .image = "shouChongJinShi", .visible = false});
    c.push_back({.index_type = T::Button, .name = "vip_feed", .x = 460, .y = kPageY + kPageH + 5, .w = 160, .h = 70,
                 .titleKey = "CHONGZHIHUIKUI", .font = kPayTabFont, .color = "white", .scale_image = "anNiu7_default",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &PayFrame::onClickFeedBack, .visible = false});
    return {.path = "Pay/PayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

void PayFrame::init(Args&) { curIndex.reset(); }

void PayFrame::destory() { slides_.drop(); }

// ---- life

void PayFrame::onLoad() {
    using T = ui::ControlType;
    ui::UiSystem& ui = ui::UiSystem::get();
    // Each sheet is loaded when one known entry of it is missing, so a later load of the window
    // doesn't read it again.
    if (!ui.anims().has("guideFang")) ui.anims().loadFile("ui/anims.xml");
    if (!ui.images().has("VIPdiTiao")) ui.images().loadFile("ui/pay.xml");
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CHONG_ZHI"));
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* back = mElemList["return"]) {
        back->setLayer(ui::Layer::Top);
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &PayFrame::onClickReturn, this);
    }
    if (ui::Control* backTitle = mElemList["return_title"]) backTitle->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();

    auto* tab = elem<ui::Tab>("tab");
    tabIndexTable.clear();
    for (int i = 1; i <= 3; ++i) {
        // Items are added in number order, so check box i becomes item i - 1 of the tab; onShow
        // and showPayFrame rely on that offset.
        if (tab) tab->addItem(elem<ui::CheckBox>(payTabName(i)));
        std::unique_ptr<PayTabPage> page;
        if (i == 1) page = std::make_unique<RechargeGiftWindow>(this, mRootFrame);
        if (i == 2) page = std::make_unique<RechargeWindow>(this, mRootFrame);
        if (i == 3) page = std::make_unique<VipPriWindow>(this, mRootFrame);
        tabIndexTable[payTabName(i)] = std::move(page);
    }
    if (tab) tab->select(0);

    // The single top-up button belongs to the amounts page, which answers its taps.
    ui_util::CreateElem({{.index_type = T::Button, .name = "sdkpay_btn", .x = 245, .y = kPageY + kPageH + 5, .w = 150,
                          .h = 70, .titleKey = "CHONG_ZHI", .font = kPayTabFont, .color = "white",
                          .scale_image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
                          .fun_index = &RechargeWindow::onClickUserSdkPayBtn},
                         {.index_type = T::AnimBox, .name = "sdkpay_anmiation", .x = 235, .y = kPageY + kPageH - 5,
                          .w = 170, .h = 90, .anim_name = "guideFang", .touchPassThrough = true}},
                        mRootFrame, mElemList, amountsPage());
    // The animation plays from the start but stays unseen, since the loop below hides all four
    // bottom controls until a page shows them.
    if (auto* anim = elem<ui::AnimBox>("sdkpay_anmiation")) anim->play(true);
    for (const char* name : {"tips", "vip_feed", "sdkpay_btn", "sdkpay_anmiation"}) elem(name)->setVisible(false);
    // The slides get hideWnd as their callback, so onClickReturn has nothing to do but start the
    // slide-out.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

// The pages hold raw pointers to this window and its root frame, so they are destroyed at unload
// and made anew by the next onLoad.
void PayFrame::onUnLoad() {
    slides_.drop();
    tabIndexTable.clear();
}

void PayFrame::onShow() {
    slides_.show(0, false);
    if (!curIndex) curIndex = kGift;
    // The names count from 1 and the tab's items from 0: "checkBox3" ends in 3 and selects item 2.
    // A name without an end number would select the first item.
    if (auto* tab = elem<ui::Tab>("tab")) tab->select(static_cast<int>(ui_util::NameEndNumber(*curIndex).value_or(1)) - 1);
    refreshPages();
}

void PayFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    for (auto& [name, page] : tabIndexTable) page->onHide();
    // Forgets the tab so that the next plain show falls back to kGift. showPayFrame records its
    // tab before it calls showWnd, so its choice is still there in onShow.
    curIndex.reset();
    slides_.hide();
}

Value PayFrame::layerCall(const std::string& operation, const Value& args) {
    // Arguments may come as a list, whose first element counts, or as the bare value itself.
    const Value first = args.isTable() ? args.get(1) : args;
    if (operation == "showPayFrame") {
        showPayFrame(first);
        return Value(isVisible());
    }
    if (operation == "payMoneyToDiamond") {
        payMoneyToDiamond(first.toInteger());
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

// ---- entry points

void PayFrame::showPayFrame(const Value& index) {
    // Whole reals pass as well as integers: 2.0 opens tab 2, while 2.5 returns here before
    // curIndex is touched.
    if (!index.isInteger() && !(index.isReal() && index.toNumber() == static_cast<double>(index.toInteger()))) return;
    const int64_t n = index.toInteger();
    if (n < 1 || n > 3) return;
    curIndex = payTabName(n);
    if (isVisible()) {
        // Shown already: only the tab changes.
        if (auto* tab = elem<ui::Tab>("tab")) tab->select(static_cast<int>(n) - 1);
        refreshPages();
        return;
    }
    showWnd();
}

void PayFrame::payMoneyToDiamond(int64_t index) {
    // The amounts page is made in onLoad, so the window has to be loaded before the page can be
    // asked for.
    loadWnd();
    if (RechargeWindow* amounts = amountsPage()) amounts->_onClickPayBtn(index);
}

// ---- handlers

void PayFrame::onClickTab(const Value& args) {
    const std::string name = args["name"].toString();
    // A tap on the tab already recorded, or a name without a page, leaves curIndex and the pages
    // as they are.
    if ((curIndex && name == *curIndex) || !page(name)) return;
    curIndex = name;
    refreshPages();
}

void PayFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void PayFrame::onClickFeedBack(const Value&) { WngMrg::getInstance()->showWindow("FeedBackFrame"); }

// ---- pages

void PayFrame::refreshPages() {
    // The other pages are hidden first because all pages share the bottom controls: the shown page
    // acts last, so its settings stand. Without a recorded tab every page is hidden.
    for (auto& [name, page] : tabIndexTable)
        if (!curIndex || name != *curIndex) page->onHide();
    if (PayTabPage* shown = curIndex ? page(*curIndex) : nullptr) shown->onShow();
}

PayTabPage* PayFrame::page(const std::string& name) const {
    auto it = tabIndexTable.find(name);
    return it == tabIndexTable.end() ? nullptr : it->second.get();
}

// A dynamic_cast of null gives null, so these getters can be called before the window has loaded,
// and callers must check the result.
RechargeGiftWindow* PayFrame::giftPage() const { return dynamic_cast<RechargeGiftWindow*>(page(kGift)); }
RechargeWindow* PayFrame::amountsPage() const { return dynamic_cast<RechargeWindow*>(page(kAmounts)); }
VipPriWindow* PayFrame::vipPage() const { return dynamic_cast<VipPriWindow*>(page(kVip)); }

}  // namespace rpg

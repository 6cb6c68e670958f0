/*
 * Runs the buy window's tabs and leaves listing and buying to one page object per category.
 * Opening a tab makes its page on first use, keeps it in wnd_list until unload, hides the pages
 * made so far and then shows the chosen one, since they all lie on the same root frame. `choice`
 * names the tab that sub-tab taps and the shortcut act on. A shortcut takes two steps: `shortcut`
 * picks the page by item type and stores the id, then `_shortcut`, run by the trade list event,
 * hands the id to that page and hides the window.
 */
#include "game/ui/Deal/GoodBuyFrame.h"

#include "engine/ui/Colors.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/GoodBuy/BuyPage.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
constexpr float kBuyW = 640, kBuyH = 800;
constexpr float kTabY = 75, kTabW = 150, kTabH = 60;
constexpr float kSecondY = 140, kSecondW = 98, kSecondH = 50;
const char* const kTabOn = "ht_24_cc_stroke_saddlebrown_Y10";
const char* const kTabOff = "ht_24_cc_stroke_ublack_Y10";
const char* const kSecondOn = "ht_20_cc_stroke_saddlebrown";
const char* const kSecondOff = "ht_20_cc_stroke_ublack";
// Read at n - 1 for tab n, so it needs an entry for each of the kTabs tabs, the hidden one
// included.
constexpr const char* kTabKeys[] = {"DEAL_YINGHUN", "SUCAI", "DEAL_DAOJU", "BUXIASUCAI"};
// The same rule with kSubTabs: six entries, although only the first four sub-tabs are made
// visible.
constexpr const char* kSecondKeys[] = {"BUTTON_TITLE_GONG_GONG", "BUTTON_TITLE_LV", "BUTTON_TITLE_LAN",
                                       "BUTTON_TITLE_ZI",        "BUTTON_TITLE_JIN", ""};
// The number has to stay at the end: the click handlers read the tab back from the tapped
// control's name, so "menu3" gives 3.
std::string tabName(int n) { return "menu" + std::to_string(n); }
std::string secondName(int n) { return "sceond" + std::to_string(n); }

// The tab of an item type, 0 for none.
int tabOfType(int64_t type) {
    // Goods and equipment stones share the props page.
    switch (type) {
    case opItemType::ITEM_TYPE_HERO: return 1;
    case opItemType::ITEM_TYPE_MATERIAL: return 2;
    case opItemType::ITEM_TYPE_GOODS:
    case opItemType::ITEM_TYPE_EQUIP_STONE: return 3;
    case opItemType::ITEM_TYPE_SUCAI: return 4;
    default: return 0;
    }
}
}  // namespace

WindowDesc GoodBuyFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    WindowDesc d{.path = "Deal/GoodBuyFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    d.controls.push_back({.index_type = T::Window, .name = "menu_wnd", .x = 20, .y = kTabY, .w = kBuyW - 40, .h = kTabH});
    for (int n = 1; n <= kTabs; ++n) {
        // Tab 4 stands hidden in tab 2's place.
        const int place = n == 4 ? 2 : n;
        // Places are 155 apart: 0, 155 and 310. The third tab ends at 20 + 310 + 150 = 480 in the
        // window, exactly where the top-up button begins (640 - 160), so wider tabs would overlap
        // it.
        d.controls.push_back({.index_type = T::CheckBox, .name = tabName(n), .parent = "menu_wnd",
                              .x = static_cast<float>(place - 1) * (kTabW + 5), .y = 0, .w = kTabW, .h = kTabH,
                              .titleKey = kTabKeys[n - 1], .font = kTabOff, .color = "white", .image = "beibao_tab",
                              .event_name = up, .fun_index = &GoodBuyFrame::onClickTab, .checkMode = true,
                              .visible = n != 4});
    }
    d.controls.push_back({.index_type = T::Label, .name = "second_menu", .x = 20, .y = kSecondY, .w = kBuyW - 40,
                          .h = kSecondH + 8, .scale_image = "beibao_tiao", .visible = false});
    // Sub-tabs are 98 apart from 5 on, so the sixth would end at 5 + 490 + 94 = 589, still inside
    // the strip's width of 600.
    for (int n = 1; n <= kSubTabs; ++n)
        d.controls.push_back({.index_type = T::CheckBox, .name = secondName(n), .parent = "second_menu",
                              .x = 5 + static_cast<float>(n - 1) * kSecondW, .y = 4, .w = kSecondW - 4,
                              .h = kSecondH, .titleKey = kSecondKeys[n - 1], .font = kSecondOff, .color = "darksalmon",
                              .image = "beibao_tab2", .event_name = up, .fun_index = &GoodBuyFrame::onClickSecond,
                              .checkMode = true, .visible = n <= 4});
    // The top-up button stands at the end of the tab strip: every page area reaches down to the
    // window's foot, over the rows' buy buttons, and a button there would lie under it or over them.
    d.controls.push_back({.index_type = T::Button, .name = "chongzhi_btn", .x = kBuyW - 160, .y = kTabY, .w = 140,
                          .h = kTabH, .titleKey = "QIANWANGCHONGZHI", .font = "ht_24_cc_stroke_saddlebrown",
                          .color = "white", .image = "anNiu7", .event_name = up, .fun_index = &GoodBuyFrame::onPay});
    return d;
}

// Both are defined here and not in the header, because deleting the pages held by unique_ptr needs
// the full BuyPage type, which the header only forward-declares.
GoodBuyFrame::GoodBuyFrame() = default;
GoodBuyFrame::~GoodBuyFrame() = default;

// ---- life

void GoodBuyFrame::onLoad() {
    // The template has to come first: it supplies the title and return controls looked up in
    // mElemList below and in makePage.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kBuyW, kBuyH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setVisible(false);
    if (ui::Control* back = mElemList["return"]) {
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &GoodBuyFrame::onReturn, this);
    }
    createControls();
    // Tabs and sub-tabs get different groups, so checking a sub-tab does not clear the checked
    // tab.
    for (int n = 1; n <= kTabs; ++n)
        if (auto* tab = elem<ui::CheckBox>(tabName(n))) tab->setGroup(1);
    for (int n = 1; n <= kSubTabs; ++n)
        if (auto* tab = elem<ui::CheckBox>(secondName(n))) tab->setGroup(2);
    // Page 1 is made at load because every showing starts on it; the other pages wait for their
    // first use.
    makePage(1);
    // popShowWnd is handed over here as the animation's callback, which is why onReturn does not
    // call it itself when there is an animation.
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("DealFrame/buy_btn"), Value(), {}, &BaseWnd::popShowWnd, this);
}

void GoodBuyFrame::onUnLoad() {
    wnd_list.clear();
    if (explode_) Delete(explode_);
    // The null pointer makes the later checks in onHide, showAction and onReturn skip the deleted
    // animation.
    explode_ = nullptr;
}

void GoodBuyFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    // onHide only stops the pages' motion, so a page left open by the last showing is hidden here.
    hidePages();
    for (int n = 1; n <= kTabs; ++n)
        if (auto* tab = elem<ui::CheckBox>(tabName(n))) tab->setChecked(n == 1);
    openTab(1);
    showSecond(false);
    if (auto* top = WngMrg::getInstance()->getWindow<MainTopFrame>("MainTopFrame")) top->SetLayer(ui::Layer::Top);
    // The subscription lasts only while the window is shown, and openTab(1) above has set `choice`
    // back to 1. A call to `shortcut` therefore has to come after the window is shown.
    RegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &GoodBuyFrame::_shortcut, this);
}

void GoodBuyFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    if (auto* top = WngMrg::getInstance()->getWindow<MainTopFrame>("MainTopFrame")) top->SetLayer(ui::Layer::Bottom);
    UnRegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &GoodBuyFrame::_shortcut, this);
    for (auto& [n, p] : wnd_list) p->stopMotion();
    if (explode_) explode_->stop();
    BaseWnd::onHide();
}

void GoodBuyFrame::showAction() {
    if (explode_) explode_->showAction();
}

// ---- pages

BuyPage* GoodBuyFrame::page(int n) const {
    // Looks up with find, as indexing the map would add an empty pointer that hidePages would then
    // dereference.
    auto it = wnd_list.find(n);
    return it == wnd_list.end() ? nullptr : it->second.get();
}

BuyPage* GoodBuyFrame::makePage(int n) {
    if (BuyPage* made = page(n)) return made;
    std::unique_ptr<BuyPage> p;
    switch (n) {
    case 1: p = std::make_unique<YingHunBuyWnd>(this, mRootFrame); break;
    case 2: p = std::make_unique<MaterialBuyWnd>(this, mRootFrame); break;
    case 3: p = std::make_unique<DaoJuBuyWnd>(this, mRootFrame); break;
    case 4: p = std::make_unique<SucaiBuyWnd>(this, mRootFrame); break;
    default: return nullptr;
    }
    // The raw pointer is taken before the move, which leaves p empty.
    BuyPage* made = p.get();
    wnd_list[n] = std::move(p);
    // A page's area reaches down behind the return button, which stays above every page made (clear
    // of the rows' buy buttons), so a tap on it always closes the window.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
    return made;
}

void GoodBuyFrame::hidePages() {
    for (auto& [n, p] : wnd_list) p->onHide();
}

void GoodBuyFrame::openTab(int n) {
    showSecond(false);
    choice = n;
    BuyPage* p = makePage(n);
    if (!p) return;
    if (n == 4) {
        showSecond(true);
        for (int k = 1; k <= kSubTabs; ++k)
            if (auto* tab = elem<ui::CheckBox>(secondName(k))) tab->setChecked(k == 1);
        // The sub-tab is set before the page is shown, because the pet material page lists nothing
        // until one is chosen.
        p->SetType(1);
        drawSecond(1);
    } else if (n == 2) {
        p->SetType(1);
    }
    // This hides the chosen page too, so tapping the open tab again takes it through a full hide
    // and show, with a new request for its list.
    hidePages();
    p->onShow();
    drawTabs(n);
}

void GoodBuyFrame::drawTabs(int chosen) {
    for (int n = 1; n <= kTabs; ++n)
        if (ui::Control* tab = elem(tabName(n))) {
            tab->setFont(n == chosen ? kTabOn : kTabOff);
            tab->setTitleColor(ui::colorByName("white"));
        }
}

void GoodBuyFrame::drawSecond(int chosen) {
    for (int n = 1; n <= kSubTabs; ++n)
        if (ui::Control* tab = elem(secondName(n))) {
            tab->setFont(n == chosen ? kSecondOn : kSecondOff);
            tab->setTitleColor(ui::colorByName(n == chosen ? "white" : "darksalmon"));
        }
}

void GoodBuyFrame::showSecond(bool shown) {
    if (ui::Control* strip = elem("second_menu")) strip->setVisible(shown);
}

// ---- handlers

void GoodBuyFrame::onClickTab(const Value& args) {
    const std::optional<int> n = ui_util::NameEndNumber(args.get("name").toString());
    if (n && *n >= 1 && *n <= kTabs) openTab(*n);
}

void GoodBuyFrame::onClickSecond(const Value& args) {
    const std::optional<int> k = ui_util::NameEndNumber(args.get("name").toString());
    // Tab 1 has no sub-tabs, so a tap is ignored there, as is a name without a number.
    if (!k || choice == 1) return;
    if (BuyPage* p = page(choice)) p->SetType(*k);
    drawSecond(*k);
}

void GoodBuyFrame::onReturn(const Value&) {
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

void GoodBuyFrame::onPay(const Value&) {
    pay_rewards::OpenTopUp(2);
}

void GoodBuyFrame::shortcut(const Value& Id) {
    hidePages();
    // An id without a template leaves the type at 0, which tabOfType maps to no tab.
    const Value info = ItemSystem::getInstance()->getItemTemplateInfo(Id);
    const int64_t type = info.isTable() ? info.get("type").toInteger() : 0;
    const int tab = tabOfType(type);
    // Player equipment has neither tab nor page here: the window closes, as for any other type.
    if (tab == 0) {
        hideWnd();
        return;
    }
    choice = tab;
    // Id and flag are set before the page is shown, since showing it asks for the list whose
    // arrival runs _shortcut.
    shortcutID = Id;
    shortcutfalg = true;
    BuyPage* p = makePage(tab);
    if (tab == 2) showSecond(false);
    drawTabs(tab);
    if (p) p->onShow();
    // No tab was tapped on this way in, so the check boxes are brought in line by hand.
    for (int n = 1; n <= kTabs; ++n)
        if (auto* box = elem<ui::CheckBox>(tabName(n))) box->setChecked(n == tab);
}

void GoodBuyFrame::_shortcut(const Value&) {
    // Ordinary list answers pass through here as well; without a pending shortcut they must not
    // close the window.
    if (!shortcutfalg) return;
    if (BuyPage* p = page(choice)) {
        // The id goes in before the refresh, which is what looks for it.
        p->shortcut1(shortcutID);
        p->onRefresh();
    }
    shortcutfalg = false;
    hideWnd();
}

}  // namespace rpg

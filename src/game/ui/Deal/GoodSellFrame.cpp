/*
 * Builds and drives a tabbed sell window whose item lists live in page objects made on first use.
 * A tab tap goes through openTab and a shortcut through ShortCut; both end in showTab, which shows
 * one page and returns the window to single sale through leaveBatch. In batch mode the page's
 * reports arrive in isHavesell, which keeps the chosen set that onClickSure later turns into pairs
 * of item id and units. The member tab must be set before showTab runs, because emptyCheck,
 * leaveBatch and layoutButtons read it.
 */
#include "game/ui/Deal/GoodSellFrame.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIEmptyMascot.h"
#include "game/logic/messages/TradeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/TradeData.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/MainMenu/MainTopFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float kSellW = 640, kSellH = 800;
constexpr float kSellTabY = 75, kSellTabW = 150, kSellTabH = 60;
constexpr float kBarY = kSellH - 90, kBarW = 150, kBarH = 70;
// The panel ends at 385 + 320 = 705 and the bar starts at 800 - 90 = 710, so the two do not
// overlap.
constexpr float kPanelX = 20, kPanelY = 385, kPanelW = 353, kPanelH = 320, kCompactH = 150;
constexpr float kMascotY = 223;
const char* const kSellTabOn = "ht_24_cc_stroke_saddlebrown_Y10";
const char* const kSellTabOff = "ht_24_cc_stroke_ublack_Y10";

struct SellTab {
    const char* titleKey;
    int dealType;
    int store;
    const char* totalIcon;
    // The place in the strip (hidden tabs stand in another tab's place).
    int place;
    bool shown;
};
// A tab's number is its position here plus one. The order must agree with the switch in makePage
// and the numbers from pageOfEntry. Places 2 and 3 are used twice, but only one tab of each pair
// is shown.
constexpr SellTab kSellTabs[] = {
    {"JIPIN", trade::kEquip, itemRefStore::JinPin, "jinBi", 1, true},
    {"SUCAI", trade::kMaterial, itemRefStore::Material, "zhuanShi", 2, true},
    {"DEAL_YINGHUN", trade::kHeroSoul, itemRefStore::YingHun, "zhuanShi", 3, false},
    {"DAOJU", trade::kProps, itemRefStore::DaoJu, "jinBi", 3, true},
    {"BUXIASUCAI", 0, itemRefStore::SuCai, "zhuanShi", 2, false},
};
struct QualityBox {
    const char* labelKey;
    const char* color;
};
// Box n reads entry n - 1. The first four entries run parallel to kBoxQuality; the fifth stands
// for all of them and has no quality number.
constexpr QualityBox kQualityBoxes[] = {{"FUNTIPS_HIMI14", "white"},
                                        {"FUNTIPS_HIMI15", "lime"},
                                        {"FUNTIPS_HIMI16", "cyan"},
                                        {"FUNTIPS_HIMI17", "orange"},
                                        {"CHOOSEALL", "darksalmon"}};
// The equipment quality of boxes 1 to 4.
constexpr int kBoxQuality[] = {100, 101, 102, 103};

// Numbers outside 1 to 5 are clamped, so 0 gives the first tab and 9 the last, and the array is
// not read out of bounds.
const SellTab& sellTab(int n) { return kSellTabs[static_cast<size_t>(std::clamp(n, 1, 5) - 1)]; }
// The click handlers read the number back from the end of the control's name, so menu4 leads to
// tab 4.
std::string sellTabName(int n) { return "menu" + std::to_string(n); }
std::string boxName(int n) { return "quality_box" + std::to_string(n); }
std::string boxLabelName(int n) { return "quality_label" + std::to_string(n); }
}  // namespace

// The starting visibility is that of single sale: the money panel is hidden and batch_btn is the
// only button of the bar on show.
WindowDesc GoodSellFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    WindowDesc d{.path = "Deal/GoodSellFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    d.controls.push_back({.index_type = T::Window, .name = "menu_wnd", .x = 20, .y = kSellTabY, .w = kSellW - 40,
                          .h = kSellTabH});
    for (int n = 1; n <= kTabs; ++n) {
        const SellTab& t = sellTab(n);
        // Hidden tabs get a control too, so that ShortCut can check them. Place 1 gives x 0, place
        // 2 gives 155 and place 3 gives 310.
        d.controls.push_back({.index_type = T::CheckBox, .name = sellTabName(n), .parent = "menu_wnd",
                              .x = static_cast<float>(t.place - 1) * (kSellTabW + 5), .y = 0, .w = kSellTabW,
                              .h = kSellTabH, .titleKey = t.titleKey, .font = kSellTabOff, .color = "white",
                              .image = "beibao_tab", .event_name = up, .fun_index = &GoodSellFrame::onClickTab,
                              .checkMode = true, .visible = t.shown});
    }
    // The money panel, over the lower part of the list while in batch mode.
    d.controls.push_back({.index_type = T::Window, .name = "money_panel", .x = kPanelX, .y = kPanelY, .w = kPanelW,
                          .h = kPanelH, .visible = false});
    d.controls.push_back({.index_type = T::Label, .name = "money_bg", .parent = "money_panel", .x = 0, .y = 0,
                          .w = kPanelW, .h = kPanelH, .scale_image = "JGGtongYongHeiDi", .touchPassThrough = true});
    for (int n = 1; n <= kBoxes; ++n) {
        // Box 1 sits at 12 and box 5 at 132; with its height of 28 the last one ends at 160, just
        // above the dividing line at 166.
        const float y = 12 + static_cast<float>(n - 1) * 30;
        d.controls.push_back({.index_type = T::CheckBox, .name = boxName(n), .parent = "money_panel", .x = 20, .y = y,
                              .w = 28, .h = 28, .image = "baiDi", .event_name = up,
                              .fun_index = &GoodSellFrame::onClickQuality, .checkMode = true});
        d.controls.push_back({.index_type = T::Label, .name = boxLabelName(n), .parent = "money_panel", .x = 58,
                              .y = y, .w = 260, .h = 28, .titleKey = kQualityBoxes[n - 1].labelKey, .font = "ht_20_lc",
                              .color = kQualityBoxes[n - 1].color, .touchPassThrough = true});
    }
    d.controls.push_back({.index_type = T::Label, .name = "money_line", .parent = "money_panel", .x = 10, .y = 166,
                          .w = kPanelW - 20, .h = 4, .image = "fenGeXian", .touchPassThrough = true});
    d.controls.push_back({.index_type = T::Label, .name = "money_info", .parent = "money_panel", .x = 15, .y = 190,
                          .w = kPanelW - 30, .h = 40, .titleKey = "SELLHINI6", .font = "ht_18_lc", .color = "linen",
                          .image = "", .touchPassThrough = true});
    d.controls.push_back({.index_type = T::Label, .name = "money_title", .parent = "money_panel", .x = 15, .y = 250,
                          .w = 130, .h = 40, .titleKey = "SHOUGOUZONGJIA", .font = "ht_22_lc", .color = "navajowhite",
                          .touchPassThrough = true});
    d.controls.push_back({.index_type = T::Label, .name = "money_icon", .parent = "money_panel", .x = 150, .y = 250,
                          .w = 40, .h = 40, .image = "jinBi", .touchPassThrough = true});
    d.controls.push_back({.index_type = T::Label, .name = "money_total", .parent = "money_panel", .x = 195, .y = 250,
                          .w = 150, .h = 40, .title = "+0", .font = "ht_22_lc", .color = "orange",
                          .touchPassThrough = true});
    // The bottom bar: choose-all at the left; batch, cancel and confirm share one place.
    auto bar = [&](const char* name, float x, const char* key, EventHandler h, bool visible) {
        d.controls.push_back({.index_type = T::Button, .name = name, .x = x, .y = kBarY, .w = kBarW, .h = kBarH,
                              .titleKey = key, .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                              .image = "anNiu7", .event_name = up, .fun_index = h, .visible = visible});
    };
    bar("chooseall_btn", 25, "CHOOSEALL", &GoodSellFrame::onClickChooseAll, false);
    // These three stand at x (640 - 150) / 2 = 245, so code that shows one of them has to hide the
    // other two.
    bar("batch_btn", (kSellW - kBarW) / 2, "PILIANGCHUSHOU", &GoodSellFrame::onClickBatch, true);
    bar("cancel_btn", (kSellW - kBarW) / 2, "CANCELSELL", &GoodSellFrame::onClickCancel, false);
    bar("sure_btn", (kSellW - kBarW) / 2, "SURESELL", &GoodSellFrame::onClickSure, false);
    return d;
}

GoodSellFrame::GoodSellFrame() = default;
GoodSellFrame::~GoodSellFrame() = default;

// ---- life

void GoodSellFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kSellW, kSellH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(kSellW - kBarW - 25, kBarY);
        if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &GoodSellFrame::onReturn, this);
    }
    createControls();
    for (int n = 1; n <= kTabs; ++n)
        if (auto* t = elem<ui::CheckBox>(sellTabName(n))) t->setGroup(1);
    // The mascot is created before the first page, because makePage lifts the mascot's pane above
    // each page it adds.
    mascot_ = UIEmptyMascot::New(mRootFrame, nullptr,
                                 {.pane = ui::Rect::xywh(0, 0, kSellW, kSellH), .frameY = kMascotY});
    mascot_->create(mElemList);
    makePage(1);
    explode_ = FrameExplodeAction::New(mRootFrame, std::string("DealFrame/sell_btn"), Value(), {}, &BaseWnd::popShowWnd, this);
    // The panel and the button are looked up by name, so createControls must have run before this.
    panelGrow_ = FrameExplodeAction::New(elem("money_panel"), elem("batch_btn"), Value(), {},
                                         &GoodSellFrame::onPanelFolded, this);
}

// The pointers are set to null after deletion, and the other methods test them before use.
void GoodSellFrame::onUnLoad() {
    pages_.clear();
    for (FrameExplodeAction** a : {&explode_, &panelGrow_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    if (mascot_) Delete(mascot_);
    mascot_ = nullptr;
}

void GoodSellFrame::onShow() {
    BaseWnd::onShow();
    // A shortcut is completed by ITEM_LINGSHI_SHOP_LIST, which is heard only from here until
    // onHide. ShortCut therefore has to follow onShow, whose openTab(1) would otherwise replace
    // the shortcut's tab.
    RegisterEvent(EventDefine::ITEM_UPDATE, &GoodSellFrame::onItemUpdate, this);
    RegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &GoodSellFrame::onShopList, this);
    if (mascot_) mascot_->makeActor();
    mRootFrame->setVisible(true);
    if (mascot_) mascot_->turnHalos();
    hidePages();
    // openTab changes the page and the title fonts but not the check marks, so these are set here.
    for (int n = 1; n <= kTabs; ++n)
        if (auto* t = elem<ui::CheckBox>(sellTabName(n))) t->setChecked(n == 1);
    openTab(1);
    resetFlags();
    if (auto* top = WngMrg::getInstance()->getWindow<MainTopFrame>("MainTopFrame")) top->SetLayer(ui::Layer::Top);
}

// Takes back what onShow set up: the two event registrations, the mascot's actor and the top layer
// of the main bar. Page motion and both window animations are stopped as well, so none of them
// runs on behind a hidden window.
void GoodSellFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GoodSellFrame::onItemUpdate, this);
    UnRegisterEvent(EventDefine::ITEM_LINGSHI_SHOP_LIST, &GoodSellFrame::onShopList, this);
    if (mRootFrame) mRootFrame->setVisible(false);
    if (mascot_) mascot_->dropActor();
    if (auto* top = WngMrg::getInstance()->getWindow<MainTopFrame>("MainTopFrame")) top->SetLayer(ui::Layer::Bottom);
    for (auto& [n, p] : pages_) p->stopMotion();
    if (explode_) explode_->stop();
    if (panelGrow_) panelGrow_->stop();
    BaseWnd::onHide();
}

void GoodSellFrame::showAction() {
    if (explode_) explode_->showAction();
}

// ---- pages and tabs

SellPage* GoodSellFrame::page(int n) const {
    // Gives null for a page not made yet, which callers have to test for; only makePage creates
    // one.
    auto it = pages_.find(n);
    return it == pages_.end() ? nullptr : it->second.get();
}

SellPage* GoodSellFrame::makePage(int n) {
    if (SellPage* made = page(n)) return made;
    std::unique_ptr<SellPage> p;
    switch (n) {
    case 1: p = std::make_unique<EquipSellWnd>(this, mRootFrame); break;
    case 2: p = std::make_unique<MaterialSellWnd>(this, mRootFrame); break;
    case 3: p = std::make_unique<YingHunSellWnd>(this, mRootFrame); break;
    case 4: p = std::make_unique<DaoJuSellWnd>(this, mRootFrame); break;
    case 5: p = std::make_unique<SucaiSellWnd>(this, mRootFrame); break;
    default: return nullptr;
    }
    // The plain pointer is taken before the move, since p is empty afterwards. The map owns the
    // page until onUnLoad.
    SellPage* made = p.get();
    pages_[n] = std::move(p);
    // The money panel, the bottom bar and the mascot stand above the pages.
    for (const char* name : {"money_panel", "chooseall_btn", "batch_btn", "cancel_btn", "sure_btn", "return"})
        if (ui::Control* c = elem(name)) c->moveToFront();
    if (mascot_ && mascot_->pane()) mascot_->pane()->moveToFront();
    return made;
}

void GoodSellFrame::hidePages() {
    for (auto& [n, p] : pages_) p->onHide();
}

int GoodSellFrame::pageOfEntry(const Value& entry) {
    switch (ItemSystem::getInstance()->getItemTemplateInfo(entry).get("type").toInteger()) {
        case opItemType::ITEM_TYPE_HERO: return 3;
        case opItemType::ITEM_TYPE_MATERIAL: return 2;
        case opItemType::ITEM_TYPE_GOODS: return 4;
        case opItemType::ITEM_TYPE_SUCAI: return 5;
        default: return 1;
    }
}

int GoodSellFrame::dealTypeOfTab(int n) { return sellTab(n).dealType; }

void GoodSellFrame::openTab(int n) {
    // Numbers parsed from control names arrive here, so the range is checked before tab changes.
    if (n < 1 || n > kTabs) return;
    tab = n;
    hidePages();
    showTab(n, true);
}

void GoodSellFrame::ShortCut(const Value& Id, const Value& UId) {
    if (!isLoaded()) {
        Log::Error("GoodSellFrame.ShortCut %s before the window is loaded, nothing opened", UId.toString());
        return;
    }
    const int n = pageOfEntry(Id);
    sellUId = UId;
    shortcutTab = n;
    // The request is stored before the page is shown, so a shop list that arrives during showTab
    // already finds it.
    shortcutPending = true;
    tab = n;
    for (int k = 1; k <= kTabs; ++k)
        if (auto* t = elem<ui::CheckBox>(sellTabName(k))) t->setChecked(k == n);
    hidePages();
    // Unlike a tap on the tab, no kind filter is set.
    showTab(n, false);
}

// The common steps of a tap on a tab and of a shortcut: the total's icon, the page made and shown,
// the empty check, the titles and single sale.
void GoodSellFrame::showTab(int n, bool setType) {
    // This is the tab's starting icon; a report through isHavesell can replace it.
    if (ui::Control* icon = elem("money_icon")) icon->setImage(sellTab(n).totalIcon);
    SellPage* p = makePage(n);
    if (!p) return;
    // The filter is set before onShow, so the page is shown with it already in place.
    if (setType && (n == 2 || n == 5)) p->SetType(1);
    p->onShow();
    emptyCheck();
    drawTabs(n);
    // A batch sale begun on another tab ends here, so its open panel and buttons do not carry over
    // to the new page.
    leaveBatch();
}

void GoodSellFrame::onShopList(const Value&) {
    if (!shortcutPending) return;
    if (SellPage* p = page(shortcutTab)) {
        p->shortcut1(sellUId);
        p->onRefresh();
    }
    // Cleared even when no page was found, so a request is served at most once and later shop
    // lists pass by without effect.
    shortcutPending = false;
}

void GoodSellFrame::drawTabs(int current) {
    for (int n = 1; n <= kTabs; ++n)
        if (ui::Control* t = elem(sellTabName(n))) {
            t->setFont(n == current ? kSellTabOn : kSellTabOff);
            t->setTitleColor(ui::colorByName("white"));
        }
}

// Counts the items in the tab's store that can be sold; a missing store counts as 0. The mascot is
// hidden first, so that leaving an empty tab 1 removes it.
void GoodSellFrame::emptyCheck() {
    int sellable = 0;
    ItemSystem* items = ItemSystem::getInstance();
    if (ItemStore* store = items->getStore(sellTab(tab).store))
        for (Item* item : store->getItemList())
            if (items->isSell(item->getEntryId())) ++sellable;
    if (!mascot_) return;
    mascot_->hide();
    if (sellable == 0 && tab == 1) mascot_->runIn("BEIBAO_HIMI7");
}

void GoodSellFrame::layoutButtons() {
    const bool equip = tab == 1;
    for (int n = 1; n <= kBoxes; ++n) {
        if (ui::Control* box = elem(boxName(n))) box->setVisible(equip);
        if (ui::Control* label = elem(boxLabelName(n))) label->setVisible(equip);
    }
    if (ui::Control* line = elem("money_line")) line->setVisible(equip);
    if (ui::Control* bg = elem("money_bg")) {
        // Without the quality boxes the background is 150 high and moves down to y 170. It still
        // reaches the panel's lower edge at 320 and stays behind the info text at 190 and the
        // total at 250.
        const float h = equip ? kPanelH : kCompactH;
        bg->setPos(0, kPanelH - h);
        bg->setSize(kPanelW, h);
    }
    const ui::Control* cancel = elem("cancel_btn");
    // Choose-all follows the cancel button, so callers must set that button's visibility before
    // calling this. isHavesell swaps cancel for confirm without a new layout, which leaves
    // choose-all as it was.
    if (ui::Control* all = elem("chooseall_btn")) all->setVisible(!equip && cancel && cancel->isVisible());
}

// The mode is read from the batch button: hidden means batch, while a missing button counts as
// single sale.
bool GoodSellFrame::inBatch() const {
    const ui::Control* batch = elem("batch_btn");
    return batch && !batch->isVisible();
}

// ---- batch mode

void GoodSellFrame::onClickBatch(const Value&) {
    if (SellPage* p = page(tab))
        p->onSetbacthSell(this, [](Object* listener, bool any, double total, const SellPage::Chosen& set,
                                   const std::string& icon) {
            if (auto* self = dynamic_cast<GoodSellFrame*>(listener)) self->isHavesell(any, total, set, icon);
        });
    if (!panelOpen_) {
        // The flag is raised before a running fold is stopped, so an onPanelFolded call from that
        // fold would return without hiding the panel.
        panelOpen_ = true;
        if (panelGrow_) panelGrow_->stop();
        if (ui::Control* panel = elem("money_panel")) panel->setVisible(true);
        if (panelGrow_) panelGrow_->showAction();
        resetFlags();
    }
    if (ui::Control* cancel = elem("cancel_btn")) {
        cancel->setVisible(true);
        cancel->setTitle(Localize_cns("CANCELSELL"));
    }
    if (ui::Control* batch = elem("batch_btn")) batch->setVisible(false);
    layoutButtons();
}

void GoodSellFrame::isHavesell(bool any, double total, const SellPage::Chosen& set, const std::string& icon) {
    // Confirm and cancel share one place, so exactly one of them is shown: confirm once something
    // is chosen, cancel while nothing is.
    if (ui::Control* sure = elem("sure_btn")) sure->setVisible(any);
    if (ui::Control* cancel = elem("cancel_btn")) cancel->setVisible(!any);
    setTotal(total);
    // onClickSure sells from this copy and does not ask the page again.
    chosen = set;
    if (ui::Control* money = elem("money_icon")) money->setImage(icon);
}

void GoodSellFrame::setTotal(double total) {
    if (ui::Control* label = elem("money_total")) {
        // Whole totals are printed as integers because %g would turn 1500000 into 1.5e+06. A total
        // of 12 shows as +12 and one of 12.5 as +12.5.
        const bool whole = total == static_cast<double>(static_cast<int64_t>(total));
        label->setTitle("+" + (whole ? std::to_string(static_cast<int64_t>(total)) : format("%g", total)));
    }
}

void GoodSellFrame::onClickChooseAll(const Value&) {
    if (SellPage* p = page(tab)) p->chooseAll();
}

void GoodSellFrame::onClickQuality(const Value& args) {
    const std::optional<int> n = ui_util::NameEndNumber(args.get("name").toString());
    if (!n || *n < 1 || *n > kBoxes) return;
    if (*n < kBoxes) {
        // With boxes 1 to 3 on, a tap on box 4 completes the four and ticks box 5 too. A tap on
        // box 2 then clears both box 2 and box 5.
        flags[static_cast<size_t>(*n - 1)] = !flags[static_cast<size_t>(*n - 1)];
        flags[4] = flags[0] && flags[1] && flags[2] && flags[3];
    } else {
        flags[4] = !flags[4];
        for (size_t q = 0; q < 4; ++q) flags[q] = flags[4];
    }
    tickBoxes();
    if (auto* equip = dynamic_cast<EquipSellWnd*>(page(1))) equip->chooseAll(flags);
}

void GoodSellFrame::refreshCheck3(const std::vector<ItemPtr>& rows, const SellPage::Chosen& set) {
    resetFlags();
    for (size_t q = 0; q < 4; ++q) {
        int inRows = 0, picked = 0;
        for (const ItemPtr& r : rows)
            if (r->getQuality() == kBoxQuality[q]) ++inRows;
        for (const auto& [i, r] : set)
            if (r->getQuality() == kBoxQuality[q]) ++picked;
        // With three rows of quality 101, three picked set flags[1] and two do not. A quality
        // without rows has nothing picked and stays off, which keeps the all box off too.
        flags[q] = picked != 0 && picked == inRows;
    }
    flags[4] = flags[0] && flags[1] && flags[2] && flags[3];
    tickBoxes();
}

void GoodSellFrame::resetFlags() {
    flags.fill(false);
    tickBoxes();
}

void GoodSellFrame::tickBoxes() {
    for (int n = 1; n <= kBoxes; ++n)
        if (auto* box = elem<ui::CheckBox>(boxName(n))) box->setChecked(flags[static_cast<size_t>(n - 1)]);
}

int64_t GoodSellFrame::sellUnits(const Item& item) {
    const Value entry = trade::entryOf(item);
    int64_t units = item.getProperty("count").toInteger();
    const int64_t max = entry.get("sell_max").toInteger();
    // With 50 held, a sell_max of 100 and a sell_count of 80, 20 units remain; if 5 are left today
    // the result is 5. A sell_count above sell_max makes the result negative.
    if (max != trade::kUnbounded) units = std::min(units, max - entry.get("sell_count").toInteger());
    // Before the day's counts have come the window knows no daily limit.
    if (!ItemSystem::getInstance()->getTradeLimit().isNil())
        if (const auto left = trade::leftToday(item.getEntryId(), false); left) units = std::min(units, *left);
    return units;
}

void GoodSellFrame::onClickSure(const Value&) {
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (const auto& [i, item] : chosen) pairs.emplace_back(item->getId(), sellUnits(*item));
    // A chosen item with no unit left to sell stays out; a sale of nothing is not sent.
    if (sendTradeBuy(pairs, dealTypeOfTab(tab))) GameSound::get().playEffect("effect_jiaoyi");
}

void GoodSellFrame::onClickCancel(const Value&) { leaveBatch(); }

// An item update ends batch mode even while items are chosen.
void GoodSellFrame::onItemUpdate(const Value&) { leaveBatch(); }

void GoodSellFrame::leaveBatch() {
    // Tab changes and item updates also come here in single sale, so the fold is started only for
    // an open panel. The flag drops first, because onPanelFolded leaves the panel visible while it
    // is set.
    if (panelOpen_) {
        panelOpen_ = false;
        if (panelGrow_) panelGrow_->hideAction();
        else onPanelFolded();
    }
    if (ui::Control* cancel = elem("cancel_btn")) cancel->setVisible(false);
    if (ui::Control* sure = elem("sure_btn")) sure->setVisible(false);
    if (ui::Control* batch = elem("batch_btn")) batch->setVisible(true);
    setTotal(0);
    emptyCheck();
    if (SellPage* p = page(tab)) p->onCancelSell();
    // This comes after the cancel button is hidden, since the layout reads that button to place
    // choose-all.
    layoutButtons();
}

void GoodSellFrame::onPanelFolded() {
    // The panel may have been opened again before the fold's end was reported; then it has to stay
    // visible.
    if (panelOpen_) return;
    if (ui::Control* panel = elem("money_panel")) panel->setVisible(false);
}

// ---- handlers

void GoodSellFrame::onClickTab(const Value& args) {
    const std::optional<int> n = ui_util::NameEndNumber(args.get("name").toString());
    if (n) openTab(*n);
}

void GoodSellFrame::onReturn(const Value&) {
    // explode_ was given popShowWnd as its callback in onLoad, so the direct call is only for a
    // window without the animation.
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

}  // namespace rpg

/*
 * Runs the bag window: it builds the tabs, makes the item pages and keeps exactly the chosen one
 * in view. A tap on a tab goes through numberOf, which reads the tab's number from the control's
 * name, to openPage or openSubTab; these restyle the tabs, show or filter a page and end in the
 * empty check. That check counts by `index` (the page) and `choice` (the slot sub-tab), so both
 * must be set before it runs. SHOW_Action loads the window, prepares the opening action and shows
 * it; onShow then plays the action and lands on the equipment page.
 */
#include "game/ui/Item/ItemBeiBaoFrame.h"

#include <cctype>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Deal/GoodSellFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/DaoJuFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/EquipFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/JiPinFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/MaterialFrame.h"
#include "game/ui/Item/ItemBeiBaoFrame/YingHunFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr float kWidth = 640, kHeight = 960;
// Two groups keep the choice of a main tab apart from the choice of a slot sub-tab.
constexpr int kMainGroup = 1, kSubGroup = 2;

// A main tab: its page (the digit of its control name), caption, store and place from the left.
struct MainTab {
    int page;
    const char* captionKey;
    int store;  // counted whole by the empty check; the equipment page counts by slot type
    int place;
};
// The rows stand in page order while `place` gives the order on screen: page 2 has place 4, so its
// tab starts at x = 12 + 3 * 124 = 384.
constexpr MainTab kMainTabs[ItemBeiBaoFrame::kPages] = {
    {1, "ZHUANGBEI", itemRefStore::Equip, 1},  {2, "DAOJU", itemRefStore::DaoJu, 4},
    {3, "YINGHUN", itemRefStore::YingHun, 2},  {4, "SUCAI", itemRefStore::Material, 3},
    {5, "JIPIN", itemRefStore::JinPin, 5},
};

// A slot sub-tab: caption, the slot type the equipment page and the empty check use, its guide tip.
struct SubTab {
    const char* captionKey;
    int itemType;
    const char* guideTip;
};
// Sub-tab n is entry n - 1, so the order here also fixes which control name, guide tip and slot
// type belong together.
constexpr SubTab kSlotTabs[ItemBeiBaoFrame::kSubTabs] = {
    {"WuQi", opItemType::ITEM_TYPE_WEAPON, "beibaoWQ"},
    {"HUJIA1", opItemType::ITEM_TYPE_CLOTH, "beibaoHJ"},
    {"TOUKUI", opItemType::ITEM_TYPE_CAP, "beibaoTK"},
    {"XIEZI", opItemType::ITEM_TYPE_SHOE, "beibaoXZ"},
};

constexpr const char* kMainFontOn = "ht_24_cc_stroke_saddlebrown_Y10";
constexpr const char* kMainFontOff = "ht_24_cc_stroke_ublack_Y10";
constexpr const char* kSubFontOn = "ht_20_cc_stroke_saddlebrown";
constexpr const char* kSubFontOff = "ht_20_cc_stroke_ublack";

// Tabs and strip.
constexpr float kTabX = 12, kTabY = 88, kTabW = 118, kTabH = 60, kTabStep = 124;
constexpr float kStripX = 20, kStripY = 150, kStripW = 600, kStripH = 58;
constexpr float kSubW = 140, kSubH = 50, kSubStep = 150;
// The trading-post button, right of the template's close button.
constexpr float kTradeX = 470, kTradeY = 872, kTradeW = 150, kTradeH = 70;

// Both names must end in the number, because the click handlers get it back from there through
// numberOf.
std::string mainTabName(int page) { return "menu" + std::to_string(page); }
std::string subTabName(int n) { return "sceond" + std::to_string(n); }

// The last digit run of a control's name: the tab's number.
int numberOf(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    // 0 stands for "no tab": neither openPage nor openSubTab accepts it, so a click without a
    // usable control changes nothing.
    if (!c) return 0;
    const std::string& name = c->name();
    size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // "menu3" gives 3. A name without digits gives 0, and so does a run of more than two, which
    // also keeps stoi within its range.
    if (start == end || end - start > 2) return 0;
    return std::stoi(name.substr(start, end - start));
}

// The result points into the constant table and stays valid; null marks a number that is no page,
// which openPage uses as its range test.
const MainTab* mainTabOf(int page) {
    for (const MainTab& t : kMainTabs)
        if (t.page == page) return &t;
    return nullptr;
}

}  // namespace

// ---- description

WindowDesc ItemBeiBaoFrame::describe() {
    using T = ui::ControlType;
    const auto up = ui::UiEvent::MouseUp;
    WindowDesc d{.path = "Item/ItemBeiBaoFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
    for (const MainTab& t : kMainTabs)
        d.controls.push_back({.index_type = T::CheckBox, .name = mainTabName(t.page),
                              .x = kTabX + static_cast<float>(t.place - 1) * kTabStep, .y = kTabY, .w = kTabW,
                              .h = kTabH, .titleKey = t.captionKey, .font = kMainFontOff, .color = "white",
                              .image = "beibao_tab", .event_name = up, .fun_index = &ItemBeiBaoFrame::onOpenWnd,
                              .checkMode = true});
    // The slot sub-tabs and the empty notice share this strip as their parent, so the notice can
    // only be seen while the strip is shown.
    d.controls.push_back({.index_type = T::Label, .name = "sceond_bg", .x = kStripX, .y = kStripY, .w = kStripW,
                          .h = kStripH, .scale_image = "beibao_tiao", .visible = false});
    // With a step of 150 the fourth sub-tab runs from 5 + 450 = 455 to 595 and still fits the
    // strip's 600 points.
    for (int n = 1; n <= kSubTabs; ++n)
        d.controls.push_back({.index_type = T::CheckBox, .name = subTabName(n), .parent = "sceond_bg",
                              .x = 5 + static_cast<float>(n - 1) * kSubStep, .y = 4, .w = kSubW, .h = kSubH,
                              .titleKey = kSlotTabs[n - 1].captionKey, .font = kSubFontOff, .color = "darksalmon",
                              .image = "beibao_tab2", .event_name = up, .fun_index = &ItemBeiBaoFrame::onSecondWnd,
                              .checkMode = true});
    d.controls.insert(d.controls.end(), {
        {.index_type = T::Label, .name = "null_tips", .parent = "sceond_bg", .x = 0, .y = 0, .w = kStripW,
         .h = kStripH, .titleKey = "BEIBAO_HIMI5", .font = "ht_22_cc", .color = "ublack", .visible = false},
        {.index_type = T::Button, .name = "btn_jiaoyisuo", .x = kTradeX, .y = kTradeY, .w = kTradeW, .h = kTradeH,
         .titleKey = "DEALHINI5", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = up, .fun_index = &ItemBeiBaoFrame::onOpenTradeFrame},
    });
    return d;
}

// ---- life

void ItemBeiBaoFrame::init(Args&) {
    // The null pointers let releaseAll run even when the window was never loaded.
    index = choice = 1;
    mascot = nullptr;
    frameAction = nullptr;
}

// The window may pass both here and through onUnLoad; the second run finds everything already null
// and does nothing.
void ItemBeiBaoFrame::destory() { releaseAll(); }

void ItemBeiBaoFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BEIBAO"));
    if (ui::Control* close = mElemList["return"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &ItemBeiBaoFrame::OnClickClose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    // The lookups by name below find a tab only once the controls of describe() have been made.
    createControls();
    for (const MainTab& t : kMainTabs)
        if (auto* tab = elem<ui::CheckBox>(mainTabName(t.page))) tab->setGroup(kMainGroup);
    for (int n = 1; n <= kSubTabs; ++n)
        if (auto* tab = elem<ui::CheckBox>(subTabName(n))) {
            tab->setGroup(kSubGroup);
            // The sub-tab carries the red dot of its guide tip.
            GuideSystem::getInstance()->bindBtnTips(kSlotTabs[n - 1].guideTip, mRootFrame, tab);
        }
    mascot = UIEmptyMascot::New(mRootFrame, nullptr, {.pane = ui::Rect::xywh(0, 0, kWidth, kPaneH), .frameY = kRunY});
    mascot->create(mElemList);
    if (ui::Control* frame = mascot->frame())
        ui_util::SubscribeEvent(frame, ui::UiEvent::MouseUp, &ItemBeiBaoFrame::onClickActorViewer, this);
    // Only the equipment page is made at load, because onRefresh and openPage count on it being
    // there. The others are made by openPage on the first visit and then kept until releaseAll.
    makePage(1);
}

void ItemBeiBaoFrame::onUnLoad() { releaseAll(); }

// The pages go before the root frame that holds their controls.
void ItemBeiBaoFrame::releaseAll() {
    for (auto& p : wnd_list) p.reset();
    // Each pointer goes back to null after its Delete, since onHide, OnClickClose and a repeated
    // releaseAll decide by testing it.
    if (mascot) Delete(mascot);
    mascot = nullptr;
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void ItemBeiBaoFrame::SHOW_Action(int showIndex) {
    // The index is checked before anything is loaded, so a refused one leaves the window and its
    // current action as they were.
    const std::string origin = originOf(showIndex);
    if (origin.empty()) {
        Log::Error("ItemBeiBaoFrame.SHOW_Action unknown index %d", showIndex);
        return;
    }
    loadWnd();
    // The action of the last opening is tied to its own origin button, so it is replaced instead
    // of played again.
    if (frameAction) Delete(frameAction);
    // This has to stand between loadWnd, which must have provided mRootFrame, and showWnd, whose
    // onShow plays the action. hideWnd is handed over for the way back.
    frameAction = FrameExplodeAction::New(mRootFrame, origin, Value(), {}, &BaseWnd::hideWnd, this);
    showWnd();
}

std::string ItemBeiBaoFrame::originOf(int showIndex) {
    if (showIndex == 1) return "SecondMenuFrame/beiBao_btn";
    if (showIndex == 2) return "BrokenHistroyMenuFrame/Beibao_btn";
    return {};
}

void ItemBeiBaoFrame::onShow() {
    BaseWnd::onShow();
    if (mascot) mascot->makeActor();
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    if (mascot) mascot->turnHalos();
    // The window always starts from page 1 here, so nothing of the tab in view at the last closing
    // is carried over.
    onRefresh();
    RegisterEvent(EventDefine::ITEM_UPDATE, &ItemBeiBaoFrame::onCancelSell, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &ItemBeiBaoFrame::onCancelSell, this);
    isEmptyBeibao();
}

void ItemBeiBaoFrame::onHide() {
    // Hiding a page through BagPage::onHide also ends its item registrations and its fly-in timer,
    // so no page keeps working behind a closed bag.
    hidePages();
    if (mRootFrame) mRootFrame->setVisible(false);
    if (mascot) mascot->dropActor();
    // These undo the two registrations of onShow and must name the same events and handler, or
    // item changes would still start the empty check on a hidden bag.
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &ItemBeiBaoFrame::onCancelSell, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &ItemBeiBaoFrame::onCancelSell, this);
    BaseWnd::onHide();
}

// ---- the mascot

void ItemBeiBaoFrame::StopAction() {
    if (mascot) mascot->StopAction();
}

void ItemBeiBaoFrame::onClickActorViewer(const Value&) { SendGetSurprizeMsg(kSurprizeId); }

// ---- pages and tabs

BagPage* ItemBeiBaoFrame::page(int pageIndex) const {
    // Slot 0 of wnd_list stays unused, so a page's index is also its place in the array.
    return pageIndex >= 1 && pageIndex <= kPages ? wnd_list[static_cast<size_t>(pageIndex)].get() : nullptr;
}

// Null before page 1 is made and after releaseAll, which is why the callers test it.
EquipFrame* ItemBeiBaoFrame::equipPage() const { return dynamic_cast<EquipFrame*>(page(1)); }

// Does nothing for a page that exists, so a page keeps its rows and its state between visits. The
// slot is taken without a range test: callers must pass 1 to 5, as openPage ensures through
// mainTabOf.
void ItemBeiBaoFrame::makePage(int pageIndex) {
    if (page(pageIndex) || !mRootFrame) return;
    std::unique_ptr<BagPage>& slot = wnd_list[static_cast<size_t>(pageIndex)];
    switch (pageIndex) {
        case 1: slot = std::make_unique<EquipFrame>(this, mRootFrame); break;
        case 2: slot = std::make_unique<DaoJuFrame>(this, mRootFrame); break;
        case 3: slot = std::make_unique<YingHunFrame>(this, mRootFrame); break;
        case 4: slot = std::make_unique<MaterialFrame>(this, mRootFrame); break;
        case 5: slot = std::make_unique<JiPinFrame>(this, mRootFrame); break;
        default: break;
    }
}

void ItemBeiBaoFrame::hidePages() {
    for (auto& p : wnd_list)
        if (p) p->onHide();
}

void ItemBeiBaoFrame::applyMainStyles(int pageIndex) {
    for (const MainTab& t : kMainTabs)
        if (ui::Control* tab = mElemList[mainTabName(t.page)]) {
            tab->setFont(t.page == pageIndex ? kMainFontOn : kMainFontOff);
            tab->setTitleColor(ui::colorByName("white"));
        }
}

void ItemBeiBaoFrame::applySubStyles(int n) {
    for (int k = 1; k <= kSubTabs; ++k)
        if (ui::Control* tab = mElemList[subTabName(k)]) {
            tab->setFont(k == n ? kSubFontOn : kSubFontOff);
            tab->setTitleColor(ui::colorByName(k == n ? "white" : "darksalmon"));
        }
}

// Strip and tabs are switched separately because isEmptyBeibao can leave the strip visible with
// its tabs hidden; showing the strip alone would not bring them back.
void ItemBeiBaoFrame::showSubTabs(bool show) {
    if (ui::Control* strip = mElemList["sceond_bg"]) strip->setVisible(show);
    for (int n = 1; n <= kSubTabs; ++n)
        if (ui::Control* tab = mElemList[subTabName(n)]) tab->setVisible(show);
}

// Resets the sub-tab group to sub-tab n and puts the first two captions back.
void ItemBeiBaoFrame::selectSubTab(int n) {
    for (int k = 1; k <= kSubTabs; ++k)
        if (auto* tab = elem<ui::CheckBox>(subTabName(k))) tab->setChecked(k == n);
    for (int k = 1; k <= 2; ++k)
        if (ui::Control* tab = mElemList[subTabName(k)]) tab->setTitle(Localize_cns(kSlotTabs[k - 1].captionKey));
}

void ItemBeiBaoFrame::onRefresh() {
    hidePages();
    for (const MainTab& t : kMainTabs)
        if (auto* tab = elem<ui::CheckBox>(mainTabName(t.page))) tab->setChecked(t.page == 1);
    if (BagPage* equip = page(1)) equip->onShow();
    applyMainStyles(1);
    // countOfPage reads both values, so they are set before the empty check below; otherwise it
    // would count the page or slot that was in view before.
    choice = 1;
    index = 1;
    isEmptyBeibao();
    showSubTabs(true);
    selectSubTab(1);
    applySubStyles(1);
    // Landing on the weapon sub-tab counts as opening it, so its tip is cleared just as by a tap
    // in openSubTab.
    GuideSystem::getInstance()->clearBtnTips(kSlotTabs[0].guideTip);
    if (EquipFrame* equip = equipPage()) equip->onsetzhuangbeitype(1);
}

void ItemBeiBaoFrame::onOpenWnd(const Value& args) { openPage(numberOf(args)); }

void ItemBeiBaoFrame::openPage(int pageIndex) {
    if (!mainTabOf(pageIndex)) {
        Log::Error("ItemBeiBaoFrame.onOpenWnd no page %d", pageIndex);
        return;
    }
    // The strip goes for every page at first. The equipment branch brings it back, and the empty
    // check may do so for pages 2 and 3 to carry the notice.
    if (ui::Control* strip = mElemList["sceond_bg"]) strip->setVisible(false);
    if (pageIndex == 1) {
        showSubTabs(true);
        selectSubTab(1);
        if (EquipFrame* equip = equipPage()) equip->onsetzhuangbeitype(1);
        applySubStyles(1);
        choice = 1;
        GuideSystem::getInstance()->clearBtnTips(kSlotTabs[0].guideTip);
    } else {
        // The page must exist before page(pageIndex)->onShow() below; page 1 needs no such step as
        // onLoad has made it.
        makePage(pageIndex);
    }
    // All pages are hidden before one is shown, so just the page in view listens for item events
    // and runs a fly-in.
    hidePages();
    applyMainStyles(pageIndex);
    if (BagPage* shown = page(pageIndex)) shown->onShow();
    // This has to precede the empty check, which would otherwise judge the page just left.
    index = pageIndex;
    isEmptyBeibao();
}

void ItemBeiBaoFrame::onSecondWnd(const Value& args) { openSubTab(numberOf(args)); }

void ItemBeiBaoFrame::openSubTab(int n) {
    if (n < 1 || n > kSubTabs) {
        Log::Error("ItemBeiBaoFrame.onSecondWnd no sub-tab %d", n);
        return;
    }
    applySubStyles(n);
    // `index` is left alone: the sub-tabs are in view on the equipment page only, and there
    // countOfPage goes by `choice`.
    choice = n;
    GuideSystem::getInstance()->clearBtnTips(kSlotTabs[n - 1].guideTip);
    if (EquipFrame* equip = equipPage()) equip->onsetzhuangbeitype(n);
    isEmptyBeibao();
}

// ---- the empty check

size_t ItemBeiBaoFrame::countOfPage() const {
    ItemSystem* items = ItemSystem::getInstance();
    const MainTab* tab = mainTabOf(index);
    if (!tab) return 0;
    ItemStore* store = items->getStore(tab->store);
    // Pages 2 to 5 count their whole store, and a missing store counts as empty. The equipment
    // page goes on to count just the slot of its sub-tab.
    if (index != 1) return store ? store->size() : 0;
    // A `choice` outside 1 to 4 falls back to the first slot, so the table is never read out of
    // bounds.
    const int wanted = kSlotTabs[(choice >= 1 && choice <= kSubTabs ? choice : 1) - 1].itemType;
    size_t n = 0;
    auto countOf = [&](const std::vector<Item*>& list) {
        for (Item* it : list)
            if (it && it->getRefProperty("type").toInteger() == wanted) ++n;
    };
    if (store) countOf(store->getItemList());
    // Items from GetPetEquip count as well. With the second sub-tab open, three weapons and one
    // cloth in the store and one cloth here give 2, so the page does not count as empty.
    countOf(items->GetPetEquip());
    return n;
}

void ItemBeiBaoFrame::isEmptyBeibao() {
    // The result of the last check is taken back first, so a page that has items again loses
    // notice and mascot before the early return.
    if (ui::Control* notice = mElemList["null_tips"]) notice->setVisible(false);
    if (mascot) mascot->hide();
    if (countOfPage() != 0) return;
    if (index == 2 || index == 3) {
        // The notice lies on the sub-tab strip, so the strip is shown and its four tabs are
        // switched off one by one to leave the notice alone on it. Pages 1, 4 and 5 get only the
        // mascot.
        if (ui::Control* strip = mElemList["sceond_bg"]) strip->setVisible(true), strip->moveToFront();
        for (int n = 1; n <= kSubTabs; ++n)
            if (ui::Control* tab = mElemList[subTabName(n)]) tab->setVisible(false);
        if (ui::Control* notice = mElemList["null_tips"]) notice->setVisible(true);
    }
    // Every empty page says the line of its index; the equipment page's sub-tabs share page 1's.
    if (mascot) mascot->runIn("BEIBAO_HIMI" + std::to_string(index));
}

void ItemBeiBaoFrame::onCancelSell(const Value&) { isEmptyBeibao(); }

// ---- buttons

void ItemBeiBaoFrame::OnClickClose(const Value&) {
    StopAction();
    // Closing goes through the action, which received hideWnd in SHOW_Action; without an action
    // the window is hidden directly.
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void ItemBeiBaoFrame::onOpenTradeFrame(const Value&) {
    // The sell window is opened first and the bag is then hidden directly, without its closing
    // action. The bag also goes when the manager has no such window.
    if (auto* sell = WngMrg::getInstance()->getWindow<GoodSellFrame>("GoodSellFrame")) {
        sell->loadWnd();
        sell->showWnd();
    }
    hideWnd();
}

Value ItemBeiBaoFrame::layerCall(const std::string& operation, const Value& args) {
    // Here `args` is the index itself, not a table; any other operation is left to the base
    // window.
    if (operation != "SHOW_Action") return BaseWnd::layerCall(operation, args);
    SHOW_Action(static_cast<int>(args.toInteger()));
    return Value();
}

}  // namespace rpg

/*
 * Runs the equipment lottery's window and fills its popups: the won item, the parts a tier holds
 * and the ten results. The window builds its page at load, and each show goes through
 * refreshFrame, which picks the page by wndIndex and hides the window if there is none. The popups
 * take their data first and draw it later, when their write or refresh method runs.
 * equipLottoQuality turns a quality or tier number into a frame, a colour and a name key; each
 * caller handles its null result.
 */
#include "game/ui/Activity/Recharge/EquipLottoFrames.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Activity/OrdinaryActivity/EquipLottoWindow.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// Keys are the part numbers passed to EquipLottoTipsFrame::setTable, values the localisation keys
// of their names. Only numbers 3 to 8 have a name to write.
const std::map<int, const char*> kEquipPartKeys = {{3, "MAOZI"}, {4, "WuQi"}, {5, "YIFU"},
                                              {6, "JIEZHI"}, {7, "XIEZI"}, {8, "XIANGLIANG"}};

void colourLottoTitle(ui::Control* c, const char* colour) {
    if (c) c->setTitleColor(ui::colorByName(colour));
}
}  // namespace

// ---- the window

WindowDesc EquipLottoFrame::describe() {
    return {.path = "Activity/EquipLotto/EquipLottoFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

void EquipLottoFrame::onLoad() {
    frameAction = LoadLottoHost(*this, "XINGYUNZHUANPAN", &EquipLottoFrame::onClickReturn);
    wndList.clear();
    // The key must equal wndIndex, since page() finds the page to show by that string.
    wndList["EquipLottoWindow"] = std::make_unique<EquipLottoWindow>(this, mRootFrame, getRootWindow());
}

// The pages go before the action, and the pointer is cleared so that a repeated unload does not
// delete the action twice.
void EquipLottoFrame::onUnLoad() {
    wndList.clear();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void EquipLottoFrame::onShow() {
    mRootFrame->setVisible(true);
    refreshFrame();
    // refreshFrame hides the window when it finds no page, so the zoom runs only if the window is
    // still visible.
    if (isVisible()) RunLottoHostZoom(*this, frameAction);
}

void EquipLottoFrame::onHide() {
    StopLottoHost(*this, frameAction);
    for (auto& [name, p] : wndList) p->hideWindow();
}

void EquipLottoFrame::refreshFrame() {
    ActivityBaseWnd* shown = page();
    if (!shown) {
        Log::Warning("EquipLottoFrame.refreshFrame wndIndex is nil! %s", wndIndex.empty() ? std::string("xx") : wndIndex);
        hideWnd();
        return;
    }
    // Every page is hidden first, the chosen one included, so showWindow starts from a hidden page
    // even on a repeated refresh.
    for (auto& [name, p] : wndList) p->hideWindow();
    shown->showWindow();
    // The page is built on the same root frame as the return button, so the button is raised after
    // the page is shown; otherwise the page could cover it.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
}

// Uses find, not operator[], because a missing name must not add a null page that the hide loops
// would then dereference.
ActivityBaseWnd* EquipLottoFrame::page() const {
    auto it = wndList.find(wndIndex);
    return it == wndList.end() ? nullptr : it->second.get();
}

void EquipLottoFrame::onClickReturn(const Value&) { hideWnd(); }

// ---- the won-equipment popup

WindowDesc EquipLottoShowEquipTipsFrame::describe() {
    return {.path = "Activity/EquipLotto/EquipLottoShowEquipTipsFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

// Only stores the prize; writePrize turns it into controls, so the values must be set before that
// runs.
void EquipLottoShowEquipTipsFrame::setTable(int q, int64_t entry, const Value& item) {
    quality = q;
    entryId = entry;
    itemInfo = item;
}

// Frame and name colour depend on a known quality, while the image and the name text come from the
// entry id and are written either way.
void EquipLottoShowEquipTipsFrame::writePrize() {
    ui::Control* frame = mElemList["prize_quality"];
    ui::Control* name = mElemList["prize_name"];
    if (const EquipLottoQuality* look = equipLottoQuality(quality)) {
        if (frame) {
            frame->setVisible(true);
            frame->setImage(look->frame);
        }
        colourLottoTitle(name, look->color);
    }
    if (ui::Control* image = mElemList["prize_image"]) image->setImage(GetItemImageNameByEntryId(Value(entryId)).image);
    if (name) name->setTitle(ItemSystem::getInstance()->getItemTemplateInfo(Value(entryId)).get("name").toString());
}

// ---- the part list

WindowDesc EquipLottoTipsFrame::describe() {
    return {.path = "Activity/EquipLotto/EquipLottoTipsFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

void EquipLottoTipsFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* bg = mElemList["bg"]) bg->setSize(kW, kH);
    if (ui::Control* title = mElemList["title"]) title->setFont("ht_24_cc_stroke_ublack");
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &EquipLottoTipsFrame::onClickClose, this);
    ui_util::CreateElem({{.index_type = T::ScrollWidget, .name = "partList", .x = 2, .y = 100, .w = kListW, .h = kListH}},
                        mRootFrame, mElemList, this);
    // A newly loaded window has no row controls yet, so the count restarts and refreshFrame makes
    // them on demand.
    rows = 0;
    // The action is handed hideWnd because onClickClose starts only the closing animation and does
    // not hide the window itself.
    frameAction = FrameExplodeAction::New(mRootFrame, nullptr, Value(), {}, &BaseWnd::hideWnd, this);
}

void EquipLottoTipsFrame::onUnLoad() {
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
    rows = 0;
}

void EquipLottoTipsFrame::onShow() {
    if (frameAction) frameAction->showAction();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refreshFrame();
}

void EquipLottoTipsFrame::onHide() {
    if (frameAction) frameAction->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
}

// Stores the tier and its parts without redrawing: call it before the show, or follow it with
// refreshFrame.
void EquipLottoTipsFrame::setTable(int tier, const std::vector<int>& parts) {
    quality = tier;
    list = parts;
}

// Rows are reused between lists: all are hidden, missing ones are made, and those needed are shown
// again. After a list of four, a list of two leaves rows 3 and 4 hidden and sets the content
// height to 120; a later list of five makes only part5, at y = 240.
void EquipLottoTipsFrame::refreshFrame() {
    for (int i = 1; i <= rows; ++i)
        if (ui::Control* row = mElemList["part" + std::to_string(i)]) row->setVisible(false);
    auto* area = elem<ui::ScrollArea>("partList");
    if (area) area->setContentSize(kListW, kRowH * static_cast<float>(list.size()));
    const EquipLottoQuality* look = equipLottoQuality(quality);
    for (size_t k = 0; k < list.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const std::string row = "part" + std::to_string(i);
        // Rows are made in order, so `rows` grows by one each time and stays the highest row
        // number that exists. Without the scroll area no row is made.
        if (i > rows && area) {
            ui_util::CreateElem(
                {
                    {.index_type = T::Window, .name = row, .x = 0, .y = kRowH * static_cast<float>(i - 1), .w = kListW,
                     .h = kRowH, .overflow = true},
                    {.index_type = T::Label, .name = row + "_label", .parent = row, .x = 20, .y = 0, .w = kListW - 40,
                     .h = kRowH, .title = "", .font = "ht_33_cc_stroke_2_ublack", .color = "white"},
                },
                mRootFrame, mElemList, this, area);
            rows = i;
        }
        ui::Control* label = mElemList[row + "_label"];
        if (auto it = kEquipPartKeys.find(list[k]); it != kEquipPartKeys.end() && label)
            label->setTitle(std::to_string(i) + "." + Localize_cns(it->second));
        if (look) colourLottoTitle(label, look->color);
        if (ui::Control* r = mElemList[row]) r->setVisible(true);
    }
    if (look)
        if (ui::Control* title = mElemList["title"])
            title->setTitle(format(Localize_cns("LABEL_EQUIP_LOTTO_11"), Localize_cns(look->tierKey)));
}

// With an action the window closes through its animation; without one it hides at once.
void EquipLottoTipsFrame::onClickClose(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

// ---- the ten-result list

WindowDesc LottoTenTimesPriceFrame::describe() {
    return {.path = "Activity/EquipLotto/LottoTenTimesPriceFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

// A value that yields no item leaves the cell untouched. Otherwise the image and name come from
// the item, and its equip_quality property selects the look.
void LottoTenTimesPriceFrame::writeCell(int k, const Value& prize) {
    const Item* item = Item::from(prize);
    if (!item) return;
    if (ui::Control* image = mElemList[rowPart(k, "_image")])
        image->setImage(GetItemImageNameByEntryId(Value(item->getEntryId())).image);
    ui::Control* name = mElemList[rowPart(k, "_name")];
    if (name) name->setTitle(item->getName());
    const EquipLottoQuality* look = equipLottoQuality(static_cast<int>(item->getProperty("equip_quality").toInteger()));
    // An item without a known quality gets a lime name, and its quality frame is not touched.
    if (!look) {
        colourLottoTitle(name, "lime");
        return;
    }
    if (ui::Control* frame = mElemList[rowPart(k, "_quality")]) {
        frame->setVisible(true);
        frame->setImage(look->frame);
    }
    colourLottoTitle(name, look->color);
}

void LottoTenTimesPriceFrame::openPrize(const Value& prize) { ShowWonItemTips(prize); }

}  // namespace rpg

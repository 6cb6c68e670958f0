/*
 * Shows the prizes of one floor in a popup with six fixed cells. SetInfoAndShow stores the data
 * first and then shows the window; onShow starts the slide and has refreshFrame write the stored
 * data into the cells through fillCell. For item cells, fillCell also records the entry under the
 * cell's name, which is how a later tap finds its item. Closing by the return button or by a tap
 * outside goes through the slide, with hideWnd as its callback.
 */
#include "game/ui/Activity/PuzzlePalace/PuzzlePalacePrizeFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPrizeCellsX = 70, kPrizeCellsY = 170;

// Part names are built from the cell name, for example "prize_cell2_count", which keeps them
// unique across the six cells. describe and fillCell share this function so that the names agree.
std::string prizeCellPart(int k, const char* part) { return PuzzlePalacePrizeFrame::cellName(k) + part; }

const XmlStyle kPrizeAmountStyle{.default_color = "ublack", .defalut_font = "ht_24_cc", .no_change_font = true};
}  // namespace

WindowDesc PuzzlePalacePrizeFrame::describe() {
    std::vector<ElemInfo> c{
        {.index_type = T::RichDisplayer, .name = "floor_line", .x = 40, .y = 100, .w = 560, .h = 40},
        {.index_type = T::Label, .name = "cells_bg", .x = 30, .y = kPrizeCellsY - 20, .w = 580, .h = 250,
         .scale_image = "tongYong_bg6"},
    };
    for (int k = 1; k <= kCells; ++k) {
        // Columns come from the remainder and rows from the quotient of k - 1. Cell 1 is at (70,
        // 170), cell 3 at (410, 170), and cell 4 starts the second row at (70, 270).
        const float x = kPrizeCellsX + static_cast<float>((k - 1) % 3) * kCellStepX;
        const float y = kPrizeCellsY + static_cast<float>((k - 1) / 3) * kCellStepY;
        const std::string cell = cellName(k);
        // Cells start hidden, and fillCell reveals those that have a prize. The parts are children
        // of this window and need no switching of their own.
        c.push_back({.index_type = T::Window, .name = cell, .x = x, .y = y, .w = kCellSize, .h = kCellSize,
                     .visible = false});
        c.push_back({.index_type = T::Label, .name = prizeCellPart(k, "_frame"), .parent = cell, .x = 6, .y = 0, .w = 88,
                     .h = 88});
        // The picture sits 4 units inside the 88-wide frame on each side. It is the part that
        // takes the tap, so its parent is the cell that onClickDailyItemTips looks for.
        c.push_back({.index_type = T::Button, .name = prizeCellPart(k, "_image"), .parent = cell, .x = 10, .y = 4, .w = 80,
                     .h = 80, .event_name = E::MouseUp, .fun_index = &PuzzlePalacePrizeFrame::onClickDailyItemTips});
        c.push_back({.index_type = T::Label, .name = prizeCellPart(k, "_name"), .parent = cell, .x = 0, .y = 86,
                     .w = kCellSize, .h = 14, .title = "", .font = "ht_18_cc_stroke", .color = "white",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = prizeCellPart(k, "_count"), .parent = cell, .x = 0, .y = kCountYNamed,
                     .w = 94, .h = 30, .title = "", .font = "ht_20_rc_stroke", .color = "white",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::RichDisplayer, .name = prizeCellPart(k, "_amount"), .parent = cell, .x = 0, .y = 35,
                     .w = kCellSize, .h = 30, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true});
    }
    return {.path = "Activity/PuzzlePalace/PuzzlePalacePrizeFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

void PuzzlePalacePrizeFrame::onLoad() {
    // The template supplies the first set of controls, among them the title and return button used
    // below. Both lookups are tested, so a template without one of them still loads.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("PUZZLE_PALACE_CONTENT26"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &PuzzlePalacePrizeFrame::onReturnBtnClick, this);
    // The modal event shares the handler of the return button, so both ways of closing play the
    // slide.
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &PuzzlePalacePrizeFrame::onReturnBtnClick, this);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void PuzzlePalacePrizeFrame::onUnLoad() {
    slides_.drop();
    saveAimItemList.clear();
}

void PuzzlePalacePrizeFrame::onShow() {
    slides_.show();
    refreshFrame();
}

void PuzzlePalacePrizeFrame::onHide() { slides_.hide(); }

// Both values are stored before showWnd, because onShow reads them when filling the cells. A list
// that isn't a table becomes an empty one, which gives a popup with no cells instead of a failed
// lookup.
void PuzzlePalacePrizeFrame::SetInfoAndShow(const Value& floorIndex, const Value& prizeList) {
    saveFloorIndex = floorIndex.isNil() ? Value(1) : floorIndex;
    savePrizeList = prizeList.isTable() ? prizeList : Value::table();
    if (!isVisible()) showWnd();
}

void PuzzlePalacePrizeFrame::onCloseFrame() { hideWnd(); }

void PuzzlePalacePrizeFrame::onReturnBtnClick(const Value&) { slides_.slideOut(); }

// ---- the fill

void PuzzlePalacePrizeFrame::refreshFrame() {
    // The controls are reused each time the popup opens, so old cells and their tap records are
    // cleared first. Otherwise a shorter list would leave earlier prizes on show.
    for (int k = 1; k <= kCells; ++k) elem(cellName(k))->setVisible(false);
    saveAimItemList.clear();
    if (auto* line = elem<ui::RichDisplayer>("floor_line")) {
        line->clear();
        line->addText(XmlConverter::parseText(format(Localize_cns("PUZZLE_PALACE_CONTENT27"), saveFloorIndex.toInteger()),
                                              {.default_color = "ublack", .defalut_font = "ht_24_cc"}));
    }
    for (int k = 1; k <= kCells; ++k) {
        const Value prize = savePrizeList.get(k);
        // A missing key leaves its cell hidden without moving the others up: with keys 1 and 3
        // set, the place of cell 2 stays empty.
        if (prize.isTable()) fillCell(k, prize);
    }
}

// The first element of a prize names its kind. An item is {"item", entry, count, quality}, with
// the quality optional; a currency is {kind, amount}.
void PuzzlePalacePrizeFrame::fillCell(int k, const Value& prize) {
    elem(cellName(k))->setVisible(true);
    ui::Control* frame = elem(prizeCellPart(k, "_frame"));
    ui::Control* image = elem(prizeCellPart(k, "_image"));
    ui::Control* name = elem(prizeCellPart(k, "_name"));
    ui::Control* count = elem(prizeCellPart(k, "_count"));
    auto* amount = elem<ui::RichDisplayer>(prizeCellPart(k, "_amount"));
    // Cleared for both kinds, since addText adds to what is there and an item cell must not keep
    // the amount of an earlier currency.
    amount->clear();
    const std::string kind = prize.get(1).toString();
    if (kind == "item") {
        const Value entry = prize.get(2);
        const EntryImageName look = GetItemImageNameByEntryId(entry);
        const Value given = prize.get(4);
        // A quality given with the prize wins over the item's own. If neither exists, or no image
        // belongs to it, the frame falls back to "kuang_1".
        const Value quality = given.isNil() ? look.quality : given;
        const std::string frameImage = quality.isNil() ? "" : EquipQualityImage(static_cast<int>(quality.toInteger()));
        frame->setImage(frameImage.empty() ? "kuang_1" : frameImage);
        image->setImage(look.image);
        const bool named = !look.caption.isNil() && !look.caption.toString().empty();
        name->setTitle(named ? look.caption.toString() : "");
        // With a name the count stands at y 30, clear of the name line at 86; without one it moves
        // down to 60, to the lower edge of the picture.
        count->setPos(count->x(), named ? kCountYNamed : kCountYLow);
        count->setTitle("x" + prize.get(3).toString());
        // Stores the quality as given, not the one used for the frame, so the tap can tell whether
        // the prize set one.
        saveAimItemList[cellName(k)] = Value::list({entry, prize.get(3), given});
        return;
    }
    // A currency cell uses only the amount line, so the item parts are emptied in case the cell
    // held an item before.
    frame->setImage("");
    image->setImage("");
    name->setTitle("");
    count->setTitle("");
    // Only "rmb" gets the diamond icon; every other kind that isn't an item is shown with the coin
    // icon.
    const std::string icon = kind == "rmb" ? "#DIAMOND " : "#PRIZE_JINBI ";
    amount->addText(XmlConverter::parseText(icon + prize.get(2).toString(), kPrizeAmountStyle));
}

void PuzzlePalacePrizeFrame::onClickDailyItemTips(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args.get("window"));
    const ui::Control* cell = tapped ? tapped->parent() : nullptr;
    if (!cell) return;
    auto it = saveAimItemList.find(cell->name());
    // Currency cells have no record, so a tap on one ends here.
    if (it == saveAimItemList.end()) return;
    Value record = Value::record({{"entry", it->second.get(1)}});
    // The quality is added only if the prize carried one; otherwise the field is left out of the
    // record from which the preview item is made.
    if (!it->second.get(3).isNil()) record.set("equip_quality", it->second.get(3));
    ItemPtr preview = Item::New(record);
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"source", "shop"},
                                                           {"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"inorgeLocation", true}}));
}

}  // namespace rpg

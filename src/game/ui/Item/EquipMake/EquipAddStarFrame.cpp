/*
 * Shows what the next star would do to one equipment piece and sends the request for it.
 * setEquipInfoAndShow() stores the piece before showing the window, because onShow() calls
 * refresh(), which reads it. refresh() looks up the table row for the current star count and keeps
 * the result in atCap, materials, needPowder and needFunds; fillCells(), updateCost() and
 * onClickStart() all work from those fields. Starting changes no local count: the window redraws
 * when item or hero update events arrive. needToUse links a powder shortfall in onClickStart() to
 * gotPowderBox().
 */
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Both describe() and refresh() place the cards with these, relative to cardPanel. At the star cap
// the one remaining card moves to 10 + 40 = 50, directly below the cap label.
constexpr float kStarPanelW = 600, kStarUpperY = 10, kStarLowerY = 220, kStarCapH = 40;
constexpr const char* kStarName = "EquipAddStarFrame";

// Row n describes the step from n stars to n + 1: its powder, funds, materials, success rate and
// resulting ratio. A count without a row therefore has no further step, which refresh() takes as
// the cap.
Value starRow(int64_t stars) { return GetDataRow("EquipAddStarConfig", stars); }
}  // namespace

WindowDesc EquipAddStarFrame::describe() {
    const std::string button = "ht_24_cc_stroke_saddlebrown";
    std::vector<ElemInfo> c = {
        {.index_type = T::RichDisplayer, .name = "powderNum", .x = 380, .y = 88, .w = 240, .h = 36,
         .font = "ht_24_lc", .scale_image = "tips"},
        {.index_type = T::Window, .name = "cardPanel", .x = 20, .y = 130, .w = kStarPanelW, .h = 430},
        {.index_type = T::Label, .name = "maxLabel", .parent = "cardPanel", .x = 0, .y = kStarUpperY, .w = kStarPanelW,
         .h = kStarCapH, .titleKey = "EQUIP_INTENSIFY_TIPS5", .font = "ht_26_cc_stroke_ublack", .color = "orange",
         .visible = false},
    };
    // upCard shows the piece after the step and downCard the piece as it is. Both get the same
    // parts under their own prefix, so refresh() finds them by names such as "upCard_starNum".
    for (const auto& [card, y] : {std::pair{"upCard", kStarUpperY}, std::pair{"downCard", kStarLowerY}}) {
        equip_upgrade::addPieceCard(c, card, "cardPanel", y);
        const std::string name = card;
        c.push_back({.index_type = T::Label, .name = name + "_star", .parent = name, .x = 480, .y = 20, .w = 50,
                     .h = 50, .image = "icon_jx_star", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = name + "_starNum", .parent = name, .x = 530, .y = 20, .w = 60,
                     .h = 50, .font = "ht_26_lc_stroke_ublack", .color = "yellow", .touchPassThrough = true});
    }
    // Parents stay ahead of their children in the list: cardPanel comes before the cards and the
    // arrow, and costPanel before its title, cells and cost line.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "arrow", .parent = "cardPanel", .x = 270, .y = 195, .w = 60, .h = 40,
         .image = "moDaoShenJiaJT", .touchPassThrough = true},
        {.index_type = T::Window, .name = "costPanel", .x = 20, .y = 570, .w = kStarPanelW, .h = 200, .scale_image = "tips"},
        {.index_type = T::Label, .name = "costTitle", .parent = "costPanel", .x = 150, .y = 5, .w = 300, .h = 34,
         .titleKey = "ADD_STAR_COST", .font = "ht_24_cc", .color = "navajowhite"},
        {.index_type = T::Window, .name = "cells", .parent = "costPanel", .x = 0, .y = 40, .w = kStarPanelW, .h = 110},
        {.index_type = T::RichDisplayer, .name = "costLine", .parent = "costPanel", .x = 20, .y = 160, .w = 560,
         .h = 34, .font = "ht_24_lc_stroke_ublack", .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::Label, .name = "rateLabel", .x = 40, .y = 785, .w = 120, .h = 40, .titleKey = "SUCCESS_RATE",
         .font = "ht_24_lc", .color = "navajowhite"},
        {.index_type = T::ImageBox, .name = "rateBar", .x = 170, .y = 790, .w = 320, .h = 30},
        {.index_type = T::Label, .name = "rateNum", .x = 500, .y = 785, .w = 100, .h = 40, .font = "ht_24_lc",
         .color = "white"},
        {.index_type = T::Button, .name = "start", .x = 400, .y = 850, .w = 200, .h = 70,
         .titleKey = "READY_TO_ADD_STAR", .font = button, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &EquipAddStarFrame::onClickStart},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Item/EquipMake/EquipAddStarFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void EquipAddStarFrame::init(Args&) {
    needToUse = false;
    // This subscription lasts from init() to destory(), unlike those made in onShow(), so a box
    // that arrives while the window is hidden still reaches gotPowderBox().
    RegisterEvent(EventDefine::GOT_POWDER_BOX, &EquipAddStarFrame::gotPowderBox, this);
}

void EquipAddStarFrame::destory() { UnRegisterEvent(EventDefine::GOT_POWDER_BOX, &EquipAddStarFrame::gotPowderBox, this); }

void EquipAddStarFrame::onLoad() {
    // This assigns the whole element map, so it has to come before createControls(), whose
    // controls are later looked up in the same map.
    mElemList = equip_upgrade::dressWindow(mRootFrame);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("EQUIP_ADD_STAR"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &EquipAddStarFrame::onCloseFrame, this);
    createControls();
    // The cells belong to the frame that was just built, so the count restarts with it. A count
    // left from an earlier frame would make fillCells() skip creating cells that no longer exist.
    cellsMade = 0;
    slides_.make(mRootFrame, this, &EquipAddStarFrame::onSlideOutEnd);
}

void EquipAddStarFrame::onUnLoad() {
    slides_.drop();
    cellsMade = 0;
}

// The two update events are listened to only while the window is shown; onHide() removes the same
// pairs. Hero changes need only the cost line and powder count redrawn, while item changes can
// alter the piece and the material counts, so they run the full refresh().
void EquipAddStarFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipAddStarFrame::updateCost, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipAddStarFrame::refresh, this);
    slides_.show();
    refresh();
    // refresh() normally ends in updateCost() itself, but returns early when there is no usable
    // piece. This call still draws the powder count then.
    updateCost();
}

void EquipAddStarFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &EquipAddStarFrame::updateCost, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipAddStarFrame::refresh, this);
    slides_.hide();
    BaseWnd::onHide();
}

void EquipAddStarFrame::setEquipInfoAndShow(const Value& item) {
    piece.take(item);
    showWnd();
}

// Closing takes two steps: the slide-out runs first, and its end callback, handed over in
// onLoad(), hides the window and so leads to onHide().
void EquipAddStarFrame::onCloseFrame(const Value&) { slides_.slideOut(); }
void EquipAddStarFrame::onSlideOutEnd() { hideWnd(); }

// ---- the preview

double EquipAddStarFrame::starFactor(int64_t stars) {
    // The displayed values already count as including the present star bonus, so that bonus is
    // divided out before the next one is applied. With ratios 0.1 in row 0 and 0.2 in row 1, a
    // piece without stars gets 1.1 and a piece with one star 1.2 / 1.1, about 1.09. Zero stars has
    // no earlier row, hence the divisor 1.
    const double divisor = stars == 0 ? 1 : 1 + starRow(stars - 1).get("ratio").toNumber();
    return (1 + starRow(stars).get("ratio").toNumber()) / divisor;
}

// Every fixed attribute of the piece, each scaled by the factor.
std::string EquipAddStarFrame::attributeLine(const Item& item, double factor) const {
    // The factor is applied before pieceValue() formats the number: a value of 200 with factor 1.1
    // is passed on as 220. A piece without a fixed_value table gives an empty line.
    std::string line;
    if (const Table* values = item.getProperty("fixed_value").tablePtr())
        for (const auto& [index, value] : *values)
            line += ItemSystem::getInstance()->getName(static_cast<int>(index.toInteger())) + "+" +
                    equip_upgrade::pieceValue(item.getType(), value.toNumber() * factor) + " ";
    return line;
}

// The layout for a piece below the cap is restored first, since the same window may last have
// shown a capped piece with the upper card and arrow hidden and the lower card moved.
void EquipAddStarFrame::refresh(const Value& args) {
    if (ui::Control* up = mElemList["upCard"]) up->setPos(0, kStarUpperY);
    if (ui::Control* down = mElemList["downCard"]) down->setPos(0, kStarLowerY);
    if (ui::Control* arrow = mElemList["arrow"]) arrow->setVisible(true);
    if (ui::Control* cap = mElemList["maxLabel"]) cap->setVisible(false);
    // Event calls that carry arguments fetch the piece again, as it may have changed. The plain
    // call from onShow() uses the piece as it was taken.
    if (!args.isNil()) piece.refetch();
    const Item* item = piece.get();
    if (!item || !LegendEquipRow(item->getEntryId()).isTable()) return;
    const int64_t stars = item->getProperty("equip_star").toInteger();
    const int64_t level = equip_upgrade::enhanceLevel(*item);
    equip_upgrade::drawPieceCard(mElemList, "downCard", *item, level, attributeLine(*item, 1));
    if (ui::Control* badge = mElemList["downCard_starNum"]) badge->setTitle(std::to_string(stars));
    const Value row = starRow(stars);
    atCap = !row.isTable();
    // Cleared before the branch, so a capped piece ends up with no materials and fillCells() hides
    // every cell left from an earlier step.
    materials.clear();
    if (atCap) {
        if (ui::Control* cap = mElemList["maxLabel"]) cap->setVisible(true);
        if (ui::Control* up = mElemList["upCard"]) up->setVisible(false);
        if (ui::Control* down = mElemList["downCard"]) down->setPos(0, kStarUpperY + kStarCapH);
        if (ui::Control* arrow = mElemList["arrow"]) arrow->setVisible(false);
        needPowder = needFunds = 0;
        fillCells();
        updateCost();
        return;
    }
    if (ui::Control* up = mElemList["upCard"]) up->setVisible(true);
    equip_upgrade::drawPieceCard(mElemList, "upCard", *item, level, attributeLine(*item, starFactor(stars)));
    if (ui::Control* badge = mElemList["upCard_starNum"]) badge->setTitle(std::to_string(stars + 1));
    // Kept in fields so that a hero update can recolour the cost line, and onClickStart() can
    // check it, without reading these costs again.
    needPowder = row.get("powder").toInteger();
    needFunds = row.get("funds").toInteger();
    const Value list = row.get("material");
    // Script lists count from 1. Each material is itself a list of entry, count and quality, in
    // the same order as the fields of Material, which this positional initialisation depends on.
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value m = list.get(static_cast<int64_t>(i));
        materials.push_back({m.get(1).toInteger(), m.get(2).toInteger(), m.get(3).toInteger()});
    }
    fillCells();
    updateCost();
}

// Cells are made the first time a step needs them and kept; a step with fewer hides the rest. Four
// stand on a line, centred; further ones wrap to lines below.
void EquipAddStarFrame::fillCells() {
    const int n = static_cast<int>(materials.size());
    const int across = std::min(n, kCellsAcross);
    // Centres the first line by its width. Two cells take 2 * 108 + 56 = 272 of 600, so the first
    // starts at 164; four take exactly 600 and start at 0. With no materials the result is unused.
    const float firstX = (kStarPanelW - kCellW * static_cast<float>(across) - kCellGap * static_cast<float>(across - 1)) / 2;
    // Runs past n to reach cells made for an earlier step: with four made and two needed, cells 3
    // and 4 are visited only to be hidden.
    for (int k = 1; k <= std::max(n, cellsMade); ++k) {
        const std::string cell = cellName(k);
        if (k > cellsMade) {
            const std::vector<ElemInfo> parts = {
                {.index_type = T::Window, .name = cell, .parent = "cells", .x = 0, .y = 0, .w = kCellW, .h = 110},
                {.index_type = T::Button, .name = cell + "_icon", .parent = cell, .x = 10, .y = 0, .w = 88, .h = 88,
                 .event_name = E::MouseUp, .fun_index = &EquipAddStarFrame::onClickCell},
                {.index_type = T::Label, .name = cell + "_frame", .parent = cell, .x = 10, .y = 0, .w = 88, .h = 88, .image = "kuang_1",
                 .touchPassThrough = true},
                {.index_type = T::Label, .name = cell + "_name", .parent = cell, .x = 10, .y = 24, .w = 88, .h = 40,
                 .font = "ht_18_cc", .color = "navajowhite", .touchPassThrough = true},
                {.index_type = T::Label, .name = cell + "_count", .parent = cell, .x = 0, .y = 86, .w = kCellW, .h = 24,
                 .font = "ht_24_cc_stroke_ublack", .color = "white", .touchPassThrough = true},
            };
            ui_util::CreateElem(parts, mRootFrame, mElemList, this);
            // k rises by one at a time, so the cells made are always numbered 1 to cellsMade
            // without gaps.
            cellsMade = k;
        }
        ui::Control* box = mElemList[cell];
        if (!box) continue;
        box->setVisible(k <= n);
        if (k > n) continue;
        const Material& m = materials[static_cast<size_t>(k - 1)];
        // k counts from 1, so k - 1 gives the column by remainder and the line by division. The
        // fifth cell lands in column 0 of the second line, at y = 59.
        box->setPos(firstX + static_cast<float>((k - 1) % kCellsAcross) * (kCellW + kCellGap),
                    static_cast<float>((k - 1) / kCellsAcross) * kCellLine);
        equip_upgrade::fillMaterialCell(m.entry, mElemList[cell + "_frame"], mElemList[cell + "_icon"],
                                        mElemList[cell + "_name"]);
        if (ui::Control* count = mElemList[cell + "_count"])
            count->setTitle(std::to_string(ItemSystem::getInstance()->ItemCount(m.entry)) + "/" + std::to_string(m.count));
    }
}

// Each price is coloured by itself: holding 30 powder of 50 with enough coins puts #red before the
// powder price and #nor before the coin price. At the cap the cells and cost line are hidden and
// the rate is set to 0.
void EquipAddStarFrame::updateCost(const Value&) {
    const int64_t powder = GetHeroProperty("legend_powder").toInteger();
    const int64_t cash = GetHeroProperty("store_cash").toInteger();
    equip_upgrade::writeRich(mElemList["powderNum"], "#FEN_MO" + std::to_string(powder), "white", "ht_24_lc");
    ui::Control* line = mElemList["costLine"];
    if (ui::Control* cells = mElemList["cells"]) cells->setVisible(!atCap);
    if (line) line->setVisible(!atCap);
    if (atCap) return setRate(0);
    equip_upgrade::writeRich(line,
                             std::string(powder < needPowder ? "#red" : "#nor") + "#FEN_MO" + std::to_string(needPowder) +
                                 "#space" + (cash < needFunds ? "#red" : "#nor") + "#PRIZE_JINBI_33" +
                                 std::to_string(needFunds),
                             "white", "ht_24_lc_stroke_ublack", true);
    const Item* item = piece.get();
    setRate(item ? starRow(item->getProperty("equip_star").toInteger()).get("rate").toNumber() : 0);
}

void EquipAddStarFrame::setRate(double rate) {
    // The table rate is in percent while the bar takes a fraction: 35 is passed as 0.35 and
    // printed as 35 followed by the percent sign.
    image_set::setBoxProgress(elem<ui::Control>("rateBar"), "huDongJinDuDi", "huDongJinDuDiTiao", rate / 100);
    if (ui::Control* number = mElemList["rateNum"]) number->setTitle(realToText(rate) + "%");
}

// ---- taps

void EquipAddStarFrame::onClickStart(const Value&) {
    const Item* item = piece.get();
    if (!item || atCap) return;
    MsgSystem* tips = MsgSystem::getInstance();
    ItemSystem* items = ItemSystem::getInstance();
    for (const Material& m : materials)
        if (items->ItemCount(m.entry) < m.count) return tips->AddTagTips(Localize_cns("MATERIAL_NOT_ENOUGH"));
    if (GetHeroProperty("legend_powder").toInteger() < needPowder) {
        equip_upgrade::openGuide(Value::list({"item", equip_items::PowderBox, 100}), kStarName);
        // Only a powder shortfall sets this flag; it lets gotPowderBox() act on the next box
        // event.
        needToUse = true;
        return;
    }
    if (GetHeroProperty("store_cash").toInteger() < needFunds) {
        equip_upgrade::openGuide(Value::list({"item", equip_items::Coins}), kStarName);
        return tips->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
    }
    sendEquipAddStar(item->getId());
}

void EquipAddStarFrame::onClickCell(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args.get("window"));
    const ui::Control* cell = tapped ? tapped->parent() : nullptr;
    if (!cell) return;
    // The tap lands on the icon, whose parent is the cell. Skipping the four letters of "cell"
    // leaves its number, so "cell3" gives 3. Text without a number gives 0 and is rejected by the
    // range check below.
    const int k = std::atoi(cell->name().c_str() + 4);
    if (k < 1 || k > static_cast<int>(materials.size())) return;
    const Material& m = materials[static_cast<size_t>(k - 1)];
    // The guide opens only when the count for this entry and quality is zero; holding some, even
    // too few for the step, makes the tap do nothing.
    if (ItemSystem::getInstance()->ItemCount(m.entry, m.quality, "equal") == 0)
        equip_upgrade::openGuide(Value::list({"item", m.entry, m.quality}), kStarName);
}

// The first powder box after a powder shortfall opens every box held, in one request; later boxes
// wait for the next shortfall.
void EquipAddStarFrame::gotPowderBox(const Value& args) {
    if (!needToUse) return;
    // Cleared before the request, so further box events do nothing until onClickStart() sets it
    // again.
    needToUse = false;
    equip_upgrade::openPowderBoxes(args.get("uid"));
}

}  // namespace rpg

/*
 * Trades legend powder for legend equipment, listed in two groups behind two tabs. buildTree sorts
 * the Legendequip table into the groups once per load; refresh draws the group named by curParent
 * and fills indexToItemEntry and indexToNum, which the taps use to get from a row number to its
 * entry and price. An exchange passes through a dialog, with askedEntry_ carrying the entry to
 * DialogCallBack. When powder is short, needToUse is set instead, and gotPowderBox acts on it.
 */
#include "game/ui/Item/EquipMake/DustToLegendFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipMake.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kDustW = 640, kDustH = 800, kDustListY = 150, kDustListH = 480;
constexpr int kDustTabGroup = 1;
// Index 0 belongs to tab 1 and index 1 to tab 2. The names are also the keys of tree and the
// values onClickTab gives curParent, so buildTree, onClickTab and onShow all depend on this order.
const char* const kDustGroups[2] = {"qualityRare", "qualityLegend"};
const char* const kDustTabKeys[2] = {"QualityRare", "QualityLegend"};

// Parts are named after their row, as in row3_btn, so the row number can be read back from a
// tapped part.
std::string dustRowPart(int i, const char* part) { return DustToLegendFrame::rowName(i) + "_" + part; }
std::string dustTabName(int k) { return "tab" + std::to_string(k); }
}  // namespace

WindowDesc DustToLegendFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "tabBar", .x = 15, .y = 90, .w = kDustW - 30, .h = 54, .scale_image = "xuanXiangHeiDi"},
    };
    for (int k = 1; k <= 2; ++k)
        c.push_back({.index_type = T::CheckBox, .name = dustTabName(k), .parent = "tabBar", .x = 20 + 200 * static_cast<float>(k - 1),
                     .y = 3, .w = 180, .h = 48, .titleKey = kDustTabKeys[k - 1], .font = "ht_24_cc_stroke_ublack_Y10",
                     .color = "white", .image = "xuanzetab", .event_name = E::MouseUp,
                     .fun_index = &DustToLegendFrame::onClickTab, .checkMode = true});
    const std::vector<ElemInfo> rest = {
        {.index_type = T::ScrollWidget, .name = "list", .x = 20, .y = kDustListY, .w = kRowW, .h = kDustListH},
        {.index_type = T::Label, .name = "powderIcon", .x = 30, .y = 634, .w = 44, .h = 44, .image = "duiHuanSuCaiTB"},
        {.index_type = T::Label, .name = "powderNum", .x = 80, .y = 638, .w = 200, .h = 36, .font = "ht_24_lc_stroke_ublack",
         .color = "white"},
        {.index_type = T::RichDisplayer, .name = "tip", .x = 20, .y = 674, .w = 600, .h = 30, .font = "ht_20_lc",
         .displayFlags = ui::TEXT_HCENTER},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Item/EquipMake/DustToLegendFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c), .madeInCode = {"row"}};
}

// ---- life

void DustToLegendFrame::init(Args&) {
    needToUse = false;
    curParent = "qualityRare";
    // Only destory removes this event, not onHide or onUnLoad, so a box that arrives while the
    // window is hidden is still noticed.
    RegisterEvent(EventDefine::GOT_POWDER_BOX, &DustToLegendFrame::gotPowderBox, this);
}

void DustToLegendFrame::destory() {
    UnRegisterEvent(EventDefine::GOT_POWDER_BOX, &DustToLegendFrame::gotPowderBox, this);
}

void DustToLegendFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template14", mRootFrame, kDustW, kDustH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ExchangeEquip"));
    if (ui::Control* back = mElemList["return"]) {
        back->setImage("anNiu1_default");
        back->setSize(170, 88);
        ui_util::SubscribeEvent(back, E::MouseUp, &DustToLegendFrame::onClickReturn, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    for (int k = 1; k <= 2; ++k)
        if (auto* tab = elem<ui::CheckBox>(dustTabName(k))) tab->setGroup(kDustTabGroup);
    equip_upgrade::writeRich(mElemList["tip"], "#GANTANHAO " + Localize_cns("DUST_TIPS"), "ublack", "ht_20_lc", true);
    // A freshly loaded list has no rows, so the count restarts at zero and fillRow creates them
    // again.
    rowsBuilt = 0;
    buildTree();
    slides_.make(mRootFrame, this, &DustToLegendFrame::onSlideOutEnd);
}

void DustToLegendFrame::onUnLoad() {
    slides_.drop();
    rowsBuilt = 0;
    tree.clear();
}

void DustToLegendFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &DustToLegendFrame::refresh, this);
    slides_.show(0, false);
    refresh();
    if (auto* list = elem<ui::ScrollArea>("list")) list->scrollTo(0, 0);
    // The tab is set from curParent, which setPos or an earlier tap may have changed; a name other
    // than the second group checks tab 1.
    if (auto* tab = elem<ui::CheckBox>(dustTabName(curParent == kDustGroups[1] ? 2 : 1))) tab->setChecked(true);
}

void DustToLegendFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &DustToLegendFrame::refresh, this);
    slides_.hide();
    // A dialog answered after the window is hidden finds no entry and sends nothing.
    askedEntry_ = 0;
    BaseWnd::onHide();
}

// Only stores the group; the list changes at the next refresh, so the call belongs before the
// show. A name that is not in tree gives an empty list.
void DustToLegendFrame::setPos(const std::string& parent, const std::string&) {
    curParent = parent.empty() ? "qualityRare" : parent;
}

void DustToLegendFrame::onClickReturn(const Value&) { slides_.slideOut(); }
void DustToLegendFrame::onSlideOutEnd() { popShowWnd(); }

// ---- the groups

// Hero equipment slots but necklaces and belts, of the silver and the gold grade.
void DustToLegendFrame::buildTree() {
    tree.clear();
    // Indexing creates both keys up front, so a group with no matching rows is present and empty.
    for (const char* g : kDustGroups) tree[g];
    if (const Table* rows = GetDataTable("Legendequip").tablePtr())
        for (const auto& [key, row] : *rows) {
            const int64_t type = row.get("type").toInteger();
            const int64_t grade = row.get("equipStar").toInteger();
            if (type < opItemType::PLAYER_EQUIP_START || type > opItemType::PLAYER_EQUIP_END) continue;
            if (type == opItemType::ITEM_TYPE_NECK || type == opItemType::ITEM_TYPE_BELT) continue;
            if (grade == opLegendEquipStar::Normal || grade == 0) continue;
            // Only these two grades are listed; a row of any other grade falls through and is left
            // out.
            if (grade == opLegendEquipStar::Gold) tree[kDustGroups[0]].push_back(row.get("ItemEntry").toInteger());
            else if (grade == opLegendEquipStar::Precious) tree[kDustGroups[1]].push_back(row.get("ItemEntry").toInteger());
        }
    for (auto& [name, entries] : tree) std::sort(entries.begin(), entries.end());
}

std::string DustToLegendFrame::attributeLine(int64_t entry) {
    const bool shoe = ItemSystem::getInstance()->getItemTemplateInfo(entry).get("type").toInteger() == opItemType::ITEM_TYPE_SHOE;
    // Shoe values are fractions shown as percent: bounds of 0.05 and 0.08 read name+(5.00%~8.00%).
    // Other pieces go through realToText unscaled.
    auto value = [&](double v) { return shoe ? format("%0.2f", v * 100) + "%" : realToText(v); };
    std::string line;
    for (const auto& [name, range] : GetNoEquipAttributeRangeByKeywork(entry, 1)) {
        if (!line.empty()) line += Localize_cns("DUN_HAO");
        line += ItemSystem::getInstance()->getName(abilityNameToIndex(name)) + "+(" + value(range.first) + "~" +
                value(range.second) + ")";
    }
    return line;
}

// ---- refreshes

void DustToLegendFrame::refresh(const Value&) {
    if (ui::Control* held = mElemList["powderNum"]) held->setTitle(std::to_string(GetHeroProperty("legend_powder").toInteger()));
    // Both maps are rebuilt so that the numbers of rows beyond the new group no longer lead to an
    // entry; rowOf relies on this.
    indexToItemEntry.clear();
    indexToNum.clear();
    const auto at = tree.find(curParent);
    // Must live as long as entries, which refers to it when the group is unknown.
    const std::vector<int64_t> none;
    const std::vector<int64_t>& entries = at == tree.end() ? none : at->second;
    const int n = static_cast<int>(entries.size());
    // Runs past the group to the last row built since the load, so leftovers of a longer group get
    // hidden. With 12 rows built and 5 entries, rows 1 to 5 are filled and 6 to 12 hidden.
    for (int i = 1; i <= std::max(n, rowsBuilt); ++i) {
        if (i <= n) fillRow(i, entries[static_cast<size_t>(i - 1)]);
        else if (ui::Control* row = mElemList[rowName(i)]) row->setVisible(false);
    }
    // Rows are 110 high with gaps of 18, one gap fewer than rows: 5 entries give 5 * 110 + 4 * 18
    // = 622. An empty group needs the separate zero, as the formula would give -18.
    if (auto* list = elem<ui::ScrollArea>("list"))
        list->setContentSize(kRowW, n >= 1 ? static_cast<float>(n) * kRowH + static_cast<float>(n - 1) * 18 : 0);
}

// Creates row i on first need, then writes the entry into it. refresh calls it with i rising by
// one, so rowsBuilt = i holds the number of rows made, and a later call reuses the controls by
// name.
void DustToLegendFrame::fillRow(int i, int64_t entry) {
    const std::string row = rowName(i);
    if (i > rowsBuilt) {
        // The pitch of 128 is the row height plus the gap of 18, so row 3 starts at 2 + 2 * 128 =
        // 258.
        const std::vector<ElemInfo> c = {
            {.index_type = T::Button, .name = row, .parent = "list", .x = 0, .y = 2 + static_cast<float>(i - 1) * kRowPitch,
             .w = kRowW, .h = kRowH, .scale_image = "wuPinhengTiao", .event_name = E::MouseUp,
             .fun_index = &DustToLegendFrame::onClickRow},
            {.index_type = T::Label, .name = dustRowPart(i, "icon"), .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = dustRowPart(i, "frame"), .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
             .image = "kuang_1", .touchPassThrough = true},
            {.index_type = T::Label, .name = dustRowPart(i, "name"), .parent = row, .x = 110, .y = 8, .w = 300, .h = 30,
             .font = "ht_24_lc_stroke_ublack", .color = "orange", .touchPassThrough = true},
            {.index_type = T::Label, .name = dustRowPart(i, "level"), .parent = row, .x = 110, .y = 42, .w = 300, .h = 26,
             .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Label, .name = dustRowPart(i, "attr"), .parent = row, .x = 110, .y = 72, .w = 330, .h = 28,
             .font = "ht_18_lc", .color = "ublack", .touchPassThrough = true},
            {.index_type = T::Button, .name = dustRowPart(i, "btn"), .parent = row, .x = 450, .y = 20, .w = 140, .h = 70,
             .scale_image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &DustToLegendFrame::onClickExchange},
            {.index_type = T::Label, .name = dustRowPart(i, "powder"), .parent = dustRowPart(i, "btn"), .x = 12, .y = 15, .w = 40,
             .h = 40, .image = "duiHuanSuCaiTB", .touchPassThrough = true},
            {.index_type = T::Label, .name = dustRowPart(i, "price"), .parent = dustRowPart(i, "btn"), .x = 55, .y = 15, .w = 80,
             .h = 40, .font = "ht_24_lc_stroke_ublack", .color = "white", .touchPassThrough = true},
        };
        ui_util::CreateElem(c, mRootFrame, mElemList, this);
        rowsBuilt = i;
    }
    const Value legend = LegendEquipRow(entry);
    const int64_t price = legend.get("powder").toInteger();
    indexToItemEntry[i] = entry;
    indexToNum[i] = price;
    if (ui::Control* box = mElemList[row]) box->setVisible(true);
    if (ui::Control* c = mElemList[dustRowPart(i, "name")]) {
        c->setTitle(legend.get("name").text());
        c->setTitleColor(ui::colorByName(equip_make::qualityLook(legend.get("quality")).color));
    }
    if (ui::Control* c = mElemList[dustRowPart(i, "icon")]) c->setImage(GetItemImageNameByEntryId(entry).image);
    if (ui::Control* c = mElemList[dustRowPart(i, "frame")]) c->setImage(GetItemQualityImageNameByEntryId(entry).image);
    if (ui::Control* c = mElemList[dustRowPart(i, "price")]) {
        c->setTitle(std::to_string(price));
        // Red means the held powder is below the price; an exact match stays white, the same test
        // onClickExchange applies. HERO_INFO_UPDATE runs refresh, which recolours the rows when
        // the balance changes.
        c->setTitleColor(ui::colorByName(GetHeroProperty("legend_powder").toInteger() < price ? "red" : "white"));
    }
    if (ui::Control* c = mElemList[dustRowPart(i, "level")]) c->setTitle(Localize_cns("Strengthen_Level") + ":1");
    if (ui::Control* c = mElemList[dustRowPart(i, "attr")]) c->setTitle(attributeLine(entry));
}

// ---- taps

int DustToLegendFrame::rowOf(const Value& args) const {
    // Serves both the row and its exchange button, as both names begin with the row number. Zero
    // means no usable row: no control, or a number the last refresh did not fill.
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int i = c ? ui_util::RowOfName(c->name(), "row") : 0;
    return indexToItemEntry.contains(i) ? i : 0;
}

void DustToLegendFrame::onClickTab(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int k = c ? ui_util::RowOfName(c->name(), "tab") : 0;
    if (k < 1 || k > 2) return;
    curParent = kDustGroups[k - 1];
    refresh();
    if (auto* list = elem<ui::ScrollArea>("list")) list->scrollTo(0, 0);
}

void DustToLegendFrame::onClickRow(const Value& args) {
    const int i = rowOf(args);
    if (!i) return;
    const int64_t entry = indexToItemEntry[i];
    ItemPtr preview = Item::New(
        Value::record({{"entry", entry}, {"equip_preview", 1}, {"equip_quality", LegendEquipRow(entry).get("quality")}}));
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"inorgeLocation", true}}));
}

void DustToLegendFrame::onClickExchange(const Value& args) {
    const int i = rowOf(args);
    if (!i) return;
    const int64_t price = indexToNum[i], entry = indexToItemEntry[i];
    if (GetHeroProperty("legend_powder").toInteger() < price) {
        FunTipsFrame::open(Value::list({"item", equip_items::PowderBox, 100}), Value::list({"EquipMakeFrame", "DustToLegendFrame"}));
        // Remembered across hiding: the next powder box that arrives is opened by gotPowderBox.
        needToUse = true;
        return;
    }
    // The callback ignores its userData, so the entry waits in this field until the answer.
    askedEntry_ = entry;
    MsgSystem::getInstance()->ConfirmDialog(
        format(Localize_cns("ExchangeEquip_CFM"), price, ItemSystem::getInstance()->getItemName(entry)), this);
}

void DustToLegendFrame::DialogCallBack(bool result, const Value&) {
    // Copied and cleared before anything else, so one question leads to at most one request, and a
    // refusal leaves nothing behind for a later answer.
    const int64_t entry = askedEntry_;
    askedEntry_ = 0;
    if (!result || !entry) return;
    sendItemExchange(entry);
}

// The first powder box after a shortfall opens every box held in one request; later boxes wait.
void DustToLegendFrame::gotPowderBox(const Value& args) {
    // Boxes gained without a shortfall beforehand are left alone. The flag is cleared before the
    // opening call, so an event raised during it cannot open again.
    if (!needToUse) return;
    needToUse = false;
    equip_upgrade::openPowderBoxes(args.get("uid"));
}

}  // namespace rpg

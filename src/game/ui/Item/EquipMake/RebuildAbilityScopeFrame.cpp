/*
 * Lists in a popup what one attribute row of a legend piece can roll, with one line per attribute
 * and tier. The caller stores the piece and the row through setItem and then shows the window;
 * onShow runs refresh, which gathers the attributes from the config tables into show_list and
 * writes them into labels that describe laid out hidden. The labels are looked up by name, so
 * describe and refresh must build the same names.
 */
#include "game/ui/Item/EquipMake/RebuildAbilityScopeFrame.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "launch/framework/Csv.h"
#include "launch/framework/Log.h"

namespace rpg {

Value RebuildAbilityScope;

namespace {
using T = ui::ControlType;
// Indexed by tier from 0, so tier 1 is lime, tier 2 cyan and tier 3 orange.
constexpr const char* kTierColors[3] = {"lime", "cyan", "orange"};

std::string rowName(const char* kind, int k) { return std::string(kind) + std::to_string(k); }
}  // namespace

WindowDesc RebuildAbilityScopeFrame::describe() {
    std::vector<ElemInfo> c;
    for (int k = 1; k <= kRows; ++k) {
        // Row 1 sits at y 90 and row 10 at 90 + 9 * 40 = 450, so the last label ends at 486,
        // within the window's height of 620.
        const float y = 90 + static_cast<float>(k - 1) * kRowPitch;
        c.push_back({.index_type = T::Label, .name = rowName("name", k), .x = 20, .y = y, .w = 80, .h = 36,
                     .font = "ht_24_lc_stroke_ublack", .color = "white", .visible = false});
        c.push_back({.index_type = T::Label, .name = rowName("range", k), .x = 100, .y = y, .w = 400, .h = 36,
                     .font = "ht_24_lc_stroke_ublack", .color = "white", .visible = false});
    }
    return {.path = "Item/EquipMake/RebuildAbilityScopeFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS,
            .controls = std::move(c)};
}

void RebuildAbilityScopeFrame::init(Args&) { RebuildAbilityScope = readCSV("data\\config\\Item\\RebuildAbilityScope.csv"); }

void RebuildAbilityScopeFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("WASHSCOPE"));
    if (ui::Control* back = mElemList["title_bg"]) back->setImage("");
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &RebuildAbilityScopeFrame::onClickClose, this);
    if (ui::Control* back = mElemList["return"]) back->setVisible(false);
    createControls();
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
}

void RebuildAbilityScopeFrame::onUnLoad() {}

void RebuildAbilityScopeFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refresh();
}

void RebuildAbilityScopeFrame::onHide() {
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Only stores the values. Labels already on screen keep their text until the next onShow runs
// refresh, so this has to come before the show.
void RebuildAbilityScopeFrame::setItem(const Value& piece, int64_t row) {
    item = piece;
    showNum = row;
}

void RebuildAbilityScopeFrame::onClickClose(const Value&) { hideWnd(); }

// The row's attributes in the order its weight list names them, each starting at the grade's tier
// bounds; the range operation then sets the ends it knows. An attribute the operation gives that the
// list lacks has no row of its own and is left out.
void RebuildAbilityScopeFrame::refresh() {
    show_list.clear();
    // Hiding every row before the piece is checked leaves the popup blank for a value that is no
    // item, instead of showing the rows of the piece before it.
    for (int k = 1; k <= kRows; ++k)
        for (const char* kind : {"name", "range"})
            if (ui::Control* c = mElemList[rowName(kind, k)]) c->setVisible(false);
    const Item* piece = Item::from(item);
    if (!piece) return;
    const Value legend = LegendEquipRow(piece->getEntryId());
    const Value bounds = EquipConfigValue("lastStar", legend.get("equipStar").toString());
    const Value list = EquipConfigValue("lastWeight", legend.get("subtype").toString()).get(showNum);
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value words = list.get(static_cast<int64_t>(i)).get(1);
        for (size_t j = 1; j <= words.len(); ++j) {
            const std::string name = wordAttributeName(words.get(static_cast<int64_t>(j)).toString());
            // Words that name no attribute are skipped, and one that several entries name keeps
            // its first place: words giving A, B, A list A, then B.
            if (name.empty() || std::ranges::any_of(show_list, [&](const Listed& l) { return l.name == name; })) continue;
            Listed listed{.name = name};
            for (int t = 0; t < 3; ++t)
                listed.tiers[t] = {bounds.get(t + 1).get(1).toNumber(), bounds.get(t + 1).get(2).toNumber()};
            show_list.push_back(listed);
        }
    }
    const auto [lows, highs] = GetEquipAppend_value1RangeByKeywork(*piece, "append_value" + std::to_string(showNum));
    // Lows and highs arrive as separate tables keyed by attribute index. If only one of them is a
    // table, the other end keeps the grade's bound, while a found attribute has that end replaced
    // in all three tiers.
    for (const auto& [ends, high] : {std::pair{lows, false}, std::pair{highs, true}}) {
        const Table* byIndex = ends.tablePtr();
        if (!byIndex) continue;
        for (const auto& [index, values] : *byIndex) {
            const std::string name = IndexToabilityName(static_cast<int>(index.toInteger()));
            const auto it = std::ranges::find_if(show_list, [&](const Listed& l) { return l.name == name; });
            if (it == show_list.end()) continue;
            for (int t = 0; t < 3; ++t)
                (high ? it->tiers[t].second : it->tiers[t].first) = values.get(t + 1).toNumber();
        }
    }
    // k runs on across attributes, so the second attribute's tier 1 lands in row 4.
    int k = 0;
    for (const Listed& listed : show_list)
        for (int t = 0; t < 3; ++t) {
            // Ten rows hold three attributes in full. With four, the fourth gets its tier 1 in row
            // 10, and its tier 2 logs the error and ends the listing.
            if (k == kRows) {
                Log::Error("RebuildAbilityScopeFrame: row %d lists more ranges than its %d rows", showNum, kRows);
                return;
            }
            ++k;
            const std::string display = ItemSystem::getInstance()->getName(abilityNameToIndex(listed.name));
            if (ui::Control* name = mElemList[rowName("name", k)]) {
                name->setTitle(display + ":");
                name->setTitleColor(ui::colorByName(kTierColors[t]));
                name->setVisible(true);
            }
            if (ui::Control* range = mElemList[rowName("range", k)]) {
                // Both ends are rounded down for display only; 12.7 shows as 12 while show_list
                // keeps 12.7.
                range->setTitle("(+" + realToText(std::floor(listed.tiers[t].first)) + "～+" +
                                realToText(std::floor(listed.tiers[t].second)) + ")");
                range->setVisible(true);
            }
        }
}

}  // namespace rpg

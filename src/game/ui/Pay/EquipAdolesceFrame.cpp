/*
 * Builds one list row per configured growth goal at load, then rewrites only the count texts and
 * stamps at each show. onLoad sorts the config rows, keeps those whose index has an entry in
 * kGrowKinds, and records each as a Goal; refresh walks the same goals and finds their controls
 * again through the names made by rowName. The goal at position 0 must therefore stay the row
 * numbered 1. Reward taps look their item up in slotEntries by control name.
 */
#include "game/ui/Pay/EquipAdolesceFrame.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kGrowList = "equipGrow_list";
constexpr float kGrowSlotSize = 90, kGrowSlotX = 20, kGrowSlotY = 55, kGrowCaptionRaise = 30;
constexpr float kGrowListTop = 210, kGrowListBottom = 860;

// What each kind of operation counts with: its count text and the save record of the player's count.
struct GrowGrowKind {
    int64_t index;
    const char* textKey;
    int record;
};
// A config row whose index is absent here is logged and skipped by onLoad, so a new operation
// needs its count text and save record in this table before its goal can show.
const GrowGrowKind kGrowKinds[] = {
    {opEquipRebuildOperate::Cast, "EQUIP_REBUILD_COUNT", opSaveRecordKey::equipCastEvent},
    {opEquipRebuildOperate::Refine, "EQUIP_XILIAN_COUNT", opSaveRecordKey::equipRefineEvent},
    {opEquipRebuildOperate::Enhance, "EQUIP_STRENGTHEN_COUNT", opSaveRecordKey::equipEnhanceEvent},
};

// Null for an unknown index. onLoad tests for that before it stores a goal, which lets refresh use
// the result without a check.
const GrowGrowKind* growKindOf(int64_t index) {
    for (const GrowGrowKind& k : kGrowKinds)
        if (k.index == index) return &k;
    return nullptr;
}

// Slots count from 1: row 2, slot 3 is "equipGrow_list_item2_slot3", and its tap target adds
// "_icon".
std::string growSlotOf(const std::string& row, size_t i) { return row + "_slot" + std::to_string(i); }
}  // namespace

WindowDesc EquipAdolesceFrame::describe() {
    using T = ui::ControlType;
    return {.path = "Pay/EquipAdolesceFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::RichDisplayer, .name = "equipGrow_tips", .x = 40, .y = 90, .w = 560, .h = 110},
            }};
}

// Frees what onUnLoad frees too; the null in list_ keeps the second of the two from deleting the
// list again.
void EquipAdolesceFrame::destory() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
}

std::string EquipAdolesceFrame::rowName(int k) { return std::string(kGrowList) + "_item" + std::to_string(k); }

// ---- life

void EquipAdolesceFrame::onLoad() {
    using T = ui::ControlType;
    pay_rewards::MakeRewardFrame(*this, "EQUIP_ADOLESCE_GOAL", kWidth, kHeight, ui::Layer::Top,
                                 &EquipAdolesceFrame::onClickReturn);
    createControls();
    pay_rewards::WriteRewardText(elem("equipGrow_tips"), Localize_cns("EQUIP_ADOLESCE_GOAL_TIPS"), "navajowhite",
                                 "ht_24_cc", 14);

    std::vector<Value> rows;
    if (const Table* table = GetDataTable("EquipGrowEventConfig").tablePtr())
        for (const auto& [key, row] : *table)
            if (row.isTable()) rows.push_back(row);
    // The table's own iteration order is not relied on: rows are put in ascending index, and rows
    // with equal index keep the order they were read in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Value& a, const Value& b) { return a.get("index").toInteger() < b.get("index").toInteger(); });

    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    list_->createScrollWidget(kGrowList, mElemList, ui::Rect::xywh((kWidth - kRowW) / 2, kGrowListTop, kRowW, kGrowListBottom - kGrowListTop));
    // Row numbers are derived from goals.size(), so goals has to be empty before the loop for the
    // first row to be number 1.
    goals.clear();
    slotEntries.clear();
    for (const Value& row : rows) {
        const int64_t index = row.get("index").toInteger();
        if (!growKindOf(index)) {
            Log::Error("EquipAdolesceFrame.onLoad EquipGrowEventConfig index %d is no operation, row skipped", index);
            continue;
        }
        // The number comes from the goals kept so far, not from the loop, so skipped rows leave no
        // gap: if the second of three rows is skipped, the third becomes row 2.
        const int k = static_cast<int>(goals.size()) + 1;
        auto [window, made] = list_->getItemWindow(k, kRowW, kRowH, std::nullopt, kRowSpace);
        if (!window) continue;
        const std::string name = rowName(k);
        const std::vector<pay_rewards::EntryCount> prize = pay_rewards::RewardEntries(row.get("prize"), false);
        std::vector<ElemInfo> c{
            {.index_type = T::Label, .name = name + "_bg", .x = 0, .y = 0, .w = kRowW, .h = kRowH,
             .scale_image = "tips_xinXiDi"},
            {.index_type = T::Label, .name = name + "_count", .x = 20, .y = 10, .w = 400, .h = 36, .title = "",
             .font = "ht_24_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = name + "_stamp", .x = kRowW - 140, .y = 40, .w = 120, .h = 80,
             .image = "weiDaCheng"},
        };
        // Slots start at x 20 and step by 108, so the second is at 128 and the third at 236; a row
        // gets as many as its prize has entries.
        for (size_t i = 1; i <= prize.size(); ++i)
            pay_rewards::AddSlot(c, "", growSlotOf(name, i), kGrowSlotX + static_cast<float>(i - 1) * kSlotStep, kGrowSlotY, kGrowSlotSize,
                                 &EquipAdolesceFrame::onClickSlot, true);
        ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
        const Goal goal{index, row.get("count").toInteger()};
        elem(name + "_count")->setTitle(format(Localize_cns(growKindOf(index)->textKey), "0/" + std::to_string(goal.count)));
        for (size_t i = 1; i <= prize.size(); ++i) {
            const std::string slot = growSlotOf(name, i);
            pay_rewards::FillItemSlot(*this, slot, prize[i - 1].entry, prize[i - 1].count.toInteger());
            elem(slot + "_frame")->setImage("kuang02");
            pay_rewards::PlaceCaption(*this, slot, prize[i - 1].entry, kGrowSlotY + kGrowSlotSize - 26, kGrowCaptionRaise);
            slotEntries[slot + "_icon"] = prize[i - 1].entry;
        }
        // Stored only once the row's controls exist, since refresh looks up the controls of each
        // stored goal.
        goals.push_back(goal);
    }
    list_->refreshScroll(true);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void EquipAdolesceFrame::onUnLoad() {
    slides_.drop();
    if (list_) Delete(list_);
    list_ = nullptr;
    goals.clear();
    slotEntries.clear();
}

void EquipAdolesceFrame::onShow() {
    slides_.show(0, true);
    refresh();
}

void EquipAdolesceFrame::onHide() { slides_.hide(); }

// ---- refresh

void EquipAdolesceFrame::refresh() {
    for (size_t k = 0; k < goals.size(); ++k) {
        const Goal& goal = goals[k];
        const GrowGrowKind* kind = growKindOf(goal.index);
        const std::string name = rowName(static_cast<int>(k) + 1);
        const int64_t done = getSaveRecord(kind->record).toInteger();
        elem(name + "_stamp")->setImage(done > goal.count ? "yiFaFang" : "weiDaCheng");
        // The count is not capped at the target: 7 done of 5 reads "7/5".
        elem(name + "_count")->setTitle(
            format(Localize_cns(kind->textKey), std::to_string(done) + "/" + std::to_string(goal.count)));
    }
}

// ---- taps

void EquipAdolesceFrame::onClickSlot(const Value& args) {
    auto it = slotEntries.find(args.get("name").toString());
    // A name without an entry is ignored; the preview is asked for one piece whatever count the
    // slot shows.
    if (it != slotEntries.end()) pay_rewards::ShowRewardPreview(Value::list({"item", it->second, 1}));
}

void EquipAdolesceFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

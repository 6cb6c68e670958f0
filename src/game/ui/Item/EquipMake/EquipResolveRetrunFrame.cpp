/*
 * Shows what a list of items gives back when it is decomposed, then sends the request. The list
 * has to be set with setSendList before the window is shown, because onShow draws from it and a
 * later change is not redrawn. The totals worked out while drawing stay in totals_, where the
 * confirm tap looks for a stone. From there control goes through the fee check to the request or
 * to a recharge dialog. Both dialogs answer through DialogCallBack, so asked_ records which
 * question is open.
 */
#include "game/ui/Item/EquipMake/EquipResolveRetrunFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/EquipMessages.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPreviewW = 550, kPreviewH = 485;

std::string previewLineName(int k) { return "line" + std::to_string(k); }
std::string previewCountName(int k) { return "line" + std::to_string(k) + "_count"; }
}  // namespace

// Each line is a name label and a count label at the same height, created hidden until fillLines
// needs it. With a step of 56 the four lines start at 120, 176, 232 and 288, so the last ends at
// 332, above a button placed at 370.
std::vector<ElemInfo> EquipResolveRetrunFrame::previewControls(float lineStep, ui::Rect resolve, ui::Rect close,
                                                              const char* resolveImage) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kPreviewW, .h = kPreviewH, .scale_image = "tips"},
        {.index_type = T::Label, .name = "title1", .x = 25, .y = 30, .w = 500, .h = 36, .font = "ht_24_cc",
         .color = "navajowhite"},
        {.index_type = T::Label, .name = "title2", .x = 25, .y = 72, .w = 500, .h = 32, .titleKey = "RESOLVERETRUN2",
         .font = "ht_22_cc", .color = "navajowhite"},
    };
    for (int k = 1; k <= kLines; ++k) {
        const float y = 120 + static_cast<float>(k - 1) * lineStep;
        c.push_back({.index_type = T::Label, .name = previewLineName(k), .x = 60, .y = y, .w = 260, .h = 44,
                     .font = "ht_24_lc", .color = "lime", .visible = false});
        c.push_back({.index_type = T::Label, .name = previewCountName(k), .x = 330, .y = y, .w = 160, .h = 44,
                     .font = "ht_24_lc", .color = "lime", .visible = false});
    }
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Button, .name = "resolve_btn", .x = resolve.left, .y = resolve.top, .w = resolve.width(), .h = resolve.height(),
         .titleKey = "QUEDINGFENJIE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .scale_image = resolveImage, .event_name = E::MouseUp, .fun_index = &EquipResolveRetrunFrame::onClickResolve},
        {.index_type = T::Button, .name = "close_btn", .x = close.left, .y = close.top, .w = close.width(), .h = close.height(),
         .image = "anNiu6_default", .event_name = E::MouseUp, .fun_index = &EquipResolveRetrunFrame::onClickClose},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

WindowDesc EquipResolveRetrunFrame::describe() {
    return {.path = "Item/EquipMake/EquipResolveRetrunFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = previewControls(56, ui::Rect::xywh(175, 370, 200, 70), ui::Rect::xywh(490, 8, 52, 52), "anNiu7_default")};
}

// ---- life

void EquipResolveRetrunFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kPreviewW, kPreviewH, (DESIGN_WIDTH - kPreviewW) / 2, (DESIGN_HEIGHT - kPreviewH) / 2);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
}

void EquipResolveRetrunFrame::onUnLoad() {}

void EquipResolveRetrunFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    fillLines();
    // The title adds up the count property, while fee() goes by the number of list entries: three
    // entries with counts 1, 1 and 5 show 7 in the title but cost the fee of 3.
    int64_t count = 0;
    for (const Item* item : items()) count += item->getProperty("count").toInteger();
    if (ui::Control* title = mElemList["title1"]) title->setTitle(format(Localize_cns("RESOLVERETRUN1"), count));
}

void EquipResolveRetrunFrame::onHide() {
    // With the question forgotten, a dialog answer that comes after the window is hidden does
    // nothing.
    asked_ = Asked::None;
    if (mRootFrame) mRootFrame->setModal(false);
    BaseWnd::onHide();
}

void EquipResolveRetrunFrame::setSendList(const std::vector<Item*>& items) {
    list_.clear();
    for (Item* item : items)
        if (item) list_.push_back(Value(static_cast<Object*>(item)));
}

// Turns the stored values back into items at each call, in their stored order. A value that no
// longer yields an item is dropped, so the preview, the fee and the request may cover fewer
// entries than were stored.
std::vector<Item*> EquipResolveRetrunFrame::items() const {
    std::vector<Item*> out;
    for (const Value& v : list_)
        if (Item* item = Item::from(v)) out.push_back(item);
    return out;
}

int64_t EquipResolveRetrunFrame::fee() const {
    return opPetEquipConfig::SplitNeedRmbGold * static_cast<int64_t>(items().size());
}

// ---- the return

// Lines in the order coins, powder, then materials by entry; a return of more kinds than lines fills
// the lines and leaves the rest out with one error line.
void EquipResolveRetrunFrame::fillLines() {
    // Without this, a return with fewer kinds than the one before would leave the extra old lines
    // on screen.
    for (int k = 1; k <= kLines; ++k)
        for (const std::string& name : {previewLineName(k), previewCountName(k)})
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
    const std::vector<Item*> chosen = items();
    // An empty list gets default totals, so onClickResolve does not act on hasStone from an
    // earlier show.
    totals_ = chosen.empty() ? equip_make::SplitReturn{} : equip_make::splitReturn(chosen);
    std::vector<std::pair<std::string, int64_t>> lines;
    // The ratio applies to coins and materials, and the result is rounded down: at a ratio of 0.5,
    // 7 coins are shown as x3. Powder is rounded down without the ratio.
    const double ratio = opPetEquipConfig::SplitRatio;
    if (totals_.coins != 0)
        lines.emplace_back(Localize_cns("JINBI"), static_cast<int64_t>(std::floor(static_cast<double>(totals_.coins) * ratio)));
    if (totals_.powder != 0) lines.emplace_back(Localize_cns("CHUANQIFENMO"), static_cast<int64_t>(std::floor(totals_.powder)));
    for (const auto& [entry, count] : totals_.materials)
        lines.emplace_back(ItemSystem::getInstance()->getItemName(entry),
                           static_cast<int64_t>(std::floor(static_cast<double>(count) * ratio)));
    if (lines.size() > static_cast<size_t>(kLines))
        Log::Error("%s.fillLines: %d kinds returned, %d shown", windowDesc()->name, lines.size(), kLines);
    for (int k = 1; k <= kLines && k <= static_cast<int>(lines.size()); ++k) {
        const auto& [name, amount] = lines[static_cast<size_t>(k - 1)];
        if (ui::Control* c = mElemList[previewLineName(k)]) {
            c->setTitle(name);
            c->setVisible(true);
        }
        if (ui::Control* c = mElemList[previewCountName(k)]) {
            c->setTitle("x" + std::to_string(amount));
            c->setVisible(true);
        }
    }
}

// ---- taps

void EquipResolveRetrunFrame::onClickResolve(const Value&) {
    // The request waits for the answer here; a yes continues in sendOrRecharge by way of
    // DialogCallBack.
    if (totals_.hasStone) {
        asked_ = Asked::Stone;
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("EQUIP_RESOLVE_RETRUN_TIPS"), this);
        return;
    }
    sendOrRecharge();
}

void EquipResolveRetrunFrame::sendOrRecharge() {
    const std::vector<Item*> chosen = items();
    if (chosen.empty()) return;
    // Gold equal to the fee is enough. When it falls short nothing is sent and this window is not
    // hidden, so the player can confirm again later.
    if (GetHeroProperty("gold").toInteger() < fee()) {
        asked_ = Asked::Recharge;
        MsgSystem::getInstance()->ConfirmDialog_RECHARGE(Localize_cns("LABEL_EQUIP_LOTTO_9"), this);
        return;
    }
    std::vector<int64_t> ids;
    for (const Item* item : chosen) ids.push_back(item->getId());
    sendItemEquipSplit(ids);
    hideWnd();
}

void EquipResolveRetrunFrame::DialogCallBack(bool result, const Value&) {
    // Copied and cleared before acting, because sendOrRecharge may set asked_ to Recharge for a
    // second dialog. Clearing it afterwards would lose that question, and its answer would be
    // ignored.
    const Asked asked = asked_;
    asked_ = Asked::None;
    if (!result) return;
    if (asked == Asked::Stone) return sendOrRecharge();
    if (asked == Asked::Recharge)
        pay_rewards::OpenTopUp(2);
}

void EquipResolveRetrunFrame::onClickClose(const Value&) { hideWnd(); }

}  // namespace rpg

/*
 * Builds and fills a popup that shows one pet's stones, one cell per colour. showMagicStone stores
 * the pet record and the levels and then shows the window; onShow redraws every cell from those
 * two members, so they must be set first. Controls are found by the names cellPart builds, which
 * ties describe, the redraw and the tap handler together. Closing goes through slides_, which
 * onLoad makes and onUnLoad drops.
 */
#include "game/ui/Gem/GemListFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/GemSlots.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// The step exceeds the cell width by 18, which is the gap between neighbouring cells.
constexpr float kGlCell = 112, kGlCellStep = 130, kGlCellX = 45, kGlCellY = 110;
}  // namespace

WindowDesc GemListFrame::describe() {
    WindowDesc d{
        .path = "Gem/GemListFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "tips"},
            {.index_type = T::Label, .name = "title", .x = 0, .y = 20, .w = kW, .h = 44,
             .titleKey = "MAGIC_STONE_EQUIPPED", .font = "ht_33_cc_stroke_2_ublack", .color = "navajowhite"},
            {.index_type = T::Label, .name = "rule", .x = 40, .y = 72, .w = kW - 80, .h = 6,
             .scale_image = "tips_hengTiao"},
        },
    };
    // Cells count from 1, as the redraw and the tap handler do. Cell 3, for example, starts at x =
    // 45 + 130 * 2 = 305, and its 88-wide icon sits 12 further in, centred in the 112 cell.
    for (int i = 1; i <= gem_slots::kColours; ++i) {
        const float x = kGlCellX + kGlCellStep * static_cast<float>(i - 1);
        const std::vector<ElemInfo> cell = {
            {.index_type = T::Label, .name = cellPart(i, "Bg"), .x = x, .y = kGlCellY, .w = kGlCell, .h = kGlCell,
             .scale_image = "kuang02"},
            {.index_type = T::ImageBox, .name = cellPart(i, "Frame"), .x = x + 12, .y = kGlCellY + 12, .w = 88,
             .h = 88},
            {.index_type = T::Button, .name = cellPart(i, "Icon"), .x = x + 12, .y = kGlCellY + 12, .w = 88, .h = 88,
             .event_name = ui::UiEvent::MouseUp, .fun_index = &GemListFrame::onOpenItemTips},
            {.index_type = T::Label, .name = cellPart(i, "Level"), .x = x, .y = kGlCellY + kGlCell + 6, .w = kGlCell,
             .h = 28, .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white"},
        };
        d.controls.insert(d.controls.end(), cell.begin(), cell.end());
    }
    d.controls.push_back({.index_type = T::Button, .name = "return", .x = kW - 80, .y = 8, .w = 70, .h = 70,
                          .image = "anNiu6_default", .event_name = ui::UiEvent::MouseUp,
                          .fun_index = &GemListFrame::onReturn});
    return d;
}

std::string GemListFrame::cellPart(int i, const std::string& part) { return "cell" + std::to_string(i) + part; }

// ---- life

void GemListFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, 0);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // The modal event shares its handler with the return button, so both close the popup the same
    // way.
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &GemListFrame::onReturn, this);
    // slides_ is handed hideWnd here, which is why onReturn only starts the slide out and does not
    // hide the window itself.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void GemListFrame::onUnLoad() { slides_.drop(); }

void GemListFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshMagicStone();
}

void GemListFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// ---- operations

void GemListFrame::showMagicStone(const Value& petInfo, const Value& levels) {
    petInfo_ = petInfo;
    levels_ = levels;
    showWnd();
}

void GemListFrame::onReturn(const Value&) { slides_.slideOut(); }

void GemListFrame::onOpenItemTips(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    // The tapped control's name tells which colour it belongs to; a name that matches no icon
    // falls through without effect.
    for (int i = 1; i <= gem_slots::kColours; ++i)
        if (tapped->name() == cellPart(i, "Icon")) {
            const Value slot = gem_slots::slotOf(petInfo_, gem_slots::subtypeOf(i));
            // The icon button stays visible on an open or locked slot, so a tap can arrive with no
            // stone behind it.
            if (!gem_slots::isStone(slot)) return;
            // The tips need an item, so one is built from the slot's entry and the caller's level
            // for that colour.
            const ItemPtr preview = Item::New(
                Value::record({{"entry", slot}, {"stone_level", levels_.get(gem_slots::subtypeOf(i))}}));
            if (!preview) return;
            ItemSystem::getInstance()->showItemHint(Value::record(
                {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
            return;
        }
}

// ---- refresh

void GemListFrame::refreshMagicStone() {
    for (int i = 1; i <= gem_slots::kColours; ++i) {
        const Value slot = gem_slots::slotOf(petInfo_, gem_slots::subtypeOf(i));
        const bool stone = gem_slots::isStone(slot);
        // A nil slot means the pet lacks this colour, and the whole cell disappears. Parts are
        // also shown again here, since an earlier pet may have left them hidden.
        for (const char* part : {"Bg", "Frame", "Icon", "Level"})
            if (ui::Control* c = mElemList[cellPart(i, part)]) c->setVisible(!slot.isNil());
        if (slot.isNil()) continue;
        // An open or locked slot keeps its place and shows nothing.
        if (ui::Control* c = mElemList[cellPart(i, "Bg")]) c->setVisible(stone);
        // Without a stone the default look is still applied, replacing any images left from the
        // previous pet.
        const gem_slots::StoneLook look = stone ? gem_slots::lookOf(slot.toInteger()) : gem_slots::StoneLook{};
        if (ui::Control* c = mElemList[cellPart(i, "Frame")]) c->setImage(look.frame);
        if (ui::Control* c = mElemList[cellPart(i, "Icon")]) c->setImage(look.icon);
        std::string level;
        if (stone) {
            // The level is keyed by the subtype in the stone's own template, not by the cell's
            // position.
            const Value colour = ItemSystem::getInstance()->getItemTemplateInfo(slot).get("subtype");
            level = "Lv " + std::to_string(levels_.get(colour).toInteger());
        }
        if (ui::Control* c = mElemList[cellPart(i, "Level")]) c->setTitle(level);
    }
}

}  // namespace rpg

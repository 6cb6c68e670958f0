/*
 * Lets the player choose how many books of one stack to exchange and previews the energy they
 * give. showWithItemEntry is the way in: it stores the stack and its limits, then shows the
 * window, and onShow draws from that state. The slider and the arrows both change curNum and end
 * in refreshCount, which rewrites the count and the yield. placingSlider_ separates slider moves
 * made by the code from those made by the player. Exchanging sends the item's id with curNum and
 * hides the window at once.
 */
#include "game/ui/Wing/WingSkillBatchConvertFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Wing/WingStage.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using F = WingSkillBatchConvertFrame;
}  // namespace

WindowDesc WingSkillBatchConvertFrame::describe() {
    // Slider and arrows are spaced evenly: the left arrow ends at 110 and the slider starts at
    // 124, the slider ends at 511 and the right arrow starts at 525, a gap of 14 on both sides.
    return {.path = "Wing/WingSkillBatchConvertFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "itemBox", .x = 40, .y = 100, .w = F::kW - 80, .h = 120, .scale_image = "tips_xinXiDi"},
                {.index_type = T::Label, .name = "itemFrame", .parent = "itemBox", .x = 16, .y = 12, .w = 96, .h = 96},
                {.index_type = T::Label, .name = "itemIcon", .parent = "itemFrame", .x = 6, .y = 6, .w = 84, .h = 84},
                {.index_type = T::Label, .name = "itemName", .parent = "itemBox", .x = 126, .y = 18, .w = 400, .h = 34, .font = "ht_24_lc", .color = "ublack"},
                {.index_type = T::Label, .name = "itemLevel", .parent = "itemBox", .x = 126, .y = 64, .w = 400, .h = 30, .font = "ht_20_lc", .color = "ublack"},
                {.index_type = T::RichDisplayer, .name = "description", .x = 50, .y = 236, .w = F::kW - 100, .h = 90},
                {.index_type = T::Label, .name = "countTitle", .x = 50, .y = 340, .w = 200, .h = 36, .font = "ht_22_lc_stroke", .color = "white"},
                {.index_type = T::RichDisplayer, .name = "countLine", .x = 250, .y = 340, .w = 200, .h = 36},
                {.index_type = T::Button, .name = "leftBtn", .x = 50, .y = 396, .w = 60, .h = 60, .image = "chuShouAN_zuo", .event_name = E::MouseUp, .fun_index = &F::onClickLeft},
                {.index_type = T::Slider, .name = "slider", .x = 124, .y = 406, .w = 387, .h = 40, .scale_image = "huaDongDi", .event_name = E::ValueChange, .fun_index = &F::onSliderChange},
                {.index_type = T::Button, .name = "rightBtn", .x = 525, .y = 396, .w = 60, .h = 60, .image = "chuShouAN_you", .event_name = E::MouseUp, .fun_index = &F::onClickRight},
                {.index_type = T::Label, .name = "yieldTitle", .x = 50, .y = 470, .w = 200, .h = 36, .font = "ht_22_lc_stroke", .color = "white"},
                {.index_type = T::RichDisplayer, .name = "energyIcon", .x = 250, .y = 466, .w = 44, .h = 44},
                {.index_type = T::RichDisplayer, .name = "yieldLine", .x = 300, .y = 470, .w = 200, .h = 36},
                {.index_type = T::Button, .name = "exchangeBtn", .x = 120, .y = 580, .w = 150, .h = 77, .titleKey = "SKILL_BOOK_EXCHANGE", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu4_default", .event_name = E::MouseUp, .fun_index = &F::onClickExchange},
            }};
}

// ---- life

void WingSkillBatchConvertFrame::onLoad() {
    mElemList = wing_util::dressPopup(mRootFrame, kW, kH, "SKILL_BOOK_EXCHANGE", &F::onClickClose, this);
    mRootFrame->setLayer(ui::Layer::Modal);
    // The popup's own return button is moved next to the exchange button, on the same y of 580, so
    // a change to one position has to be repeated for the other.
    if (ui::Control* back = mElemList["return"]) back->setPos(415, 580);
    createControls();
    if (ui::Control* c = mElemList["countTitle"]) c->setTitle(Localize_cns("WING_ZHUANHUANSHULIANG") + " :");
    if (ui::Control* c = mElemList["yieldTitle"]) c->setTitle(Localize_cns("WING_KEDE") + " :");
    if (auto* slider = elem<ui::Slider>("slider")) {
        // A step of 1 matches whole books; onSliderChange still floors the value because the
        // slider reports a float.
        slider->setStep(1);
        slider->setThumbImage("yuanDian", 40, 40);
    }
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void WingSkillBatchConvertFrame::onUnLoad() { slides_.drop(); }

void WingSkillBatchConvertFrame::onShow() {
    slides_.show();
    refreshFrame();
}

void WingSkillBatchConvertFrame::onHide() {
    slides_.hide();
    // Drops the stack, so the window has to be opened through showWithItemEntry again; a plain
    // show would find no item and hide itself in refreshFrame.
    item_ = ObjectRef();
}

// Gives null when the reference holds nothing or something other than an Item, so callers test the
// result before use.
Item* WingSkillBatchConvertFrame::itemInfo() const { return dynamic_cast<Item*>(item_.get()); }

void WingSkillBatchConvertFrame::showWithItemEntry(int64_t entry) {
    Item* stack = wing_util::firstPropStack(entry);
    if (!stack) return;
    // The stack, its count and the starting choice are set before showWnd, because onShow reads
    // them in refreshFrame. maxNum is the count at the moment of opening and is not read again
    // while the window stays up.
    item_ = ObjectRef(stack);
    maxNum = stack->getProperty("count").toInteger();
    curNum = 1;
    showWnd();
}

// ---- refresh

void WingSkillBatchConvertFrame::refreshFrame() {
    Item* item = itemInfo();
    if (!item) return hideWnd();
    const int64_t entry = item->getProperty("entry").toInteger();
    const auto look = ItemSystem::getInstance()->getImageNameWithEntry(entry);
    if (ui::Control* c = mElemList["itemFrame"]) c->setImage(look.image);
    if (ui::Control* c = mElemList["itemIcon"]) c->setImage(look.icon);
    if (ui::Control* c = mElemList["itemName"]) c->setTitle(look.name);
    if (ui::Control* c = mElemList["itemLevel"])
        c->setTitle(Localize_cns("USE_LEVEL1") + Localize_cns("MAOHAO") + item->getRefProperty("uselevel").toString());
    WriteRichText(mElemList["description"], item->getRefProperty("description").toString(), "oldlace", "ht_20_lc");
    const bool some = maxNum > 0;
    if (auto* slider = elem<ui::Slider>("slider")) {
        // Setting the range or the value can raise the same ValueChange event as a drag. The flag
        // makes onSliderChange ignore it, so curNum is not overwritten by a half-placed slider.
        placingSlider_ = true;
        // With a count of 20 the slider runs from 0 to 20 and starts at curNum. With a count of 0
        // it is drawn full, 100 of 100, and disabled together with the arrows.
        slider->setRange(0, some ? static_cast<float>(maxNum) : 100);
        slider->setValue(some ? static_cast<float>(curNum) : 100);
        placingSlider_ = false;
        slider->setEnabled(some);
    }
    for (const char* arrow : {"leftBtn", "rightBtn"})
        if (ui::Control* c = mElemList[arrow]) c->setEnabled(some);
    WriteRichText(mElemList["energyIcon"], "#ENERGY_DA", "white", "ht_22_cc");
    refreshCount();
}

void WingSkillBatchConvertFrame::refreshCount() {
    WriteRichText(mElemList["countLine"],
                  "#lime" + std::to_string(curNum) + "/#navajowhite24" + std::to_string(maxNum), "lime", "ht_24_lc");
    Item* item = itemInfo();
    // The yield per book is element 2 of the item's effects, or 0 if there is no item or no such
    // number. With 50 per book and 3 chosen the line reads +150; a yield of 0 changes its color.
    const int64_t each = item ? item->getRefProperty("effects").get(2).toInteger(0) : 0;
    const int64_t yield = each * curNum;
    WriteRichText(mElemList["yieldLine"], "+" + std::to_string(yield), yield == 0 ? "darksalmon" : "orange", "ht_24_lc");
}

// ---- handlers

void WingSkillBatchConvertFrame::onSliderChange(const Value&) {
    if (placingSlider_) return;
    auto* slider = elem<ui::Slider>("slider");
    if (!slider) return;
    curNum = static_cast<int64_t>(std::floor(slider->value()));
    // The slider's range begins at 0 but the smallest choice is one book, so 0 counts as 1; a
    // value of 3.7 becomes 3.
    if (curNum == 0) curNum = 1;
    refreshCount();
}

void WingSkillBatchConvertFrame::afterArrow() {
    // The arrows change curNum first and the slider follows: 5 of 20 places it at 25 percent. The
    // maxNum test also prevents a division by zero, and the flag keeps the move from coming back
    // as a new choice.
    if (auto* slider = elem<ui::Slider>("slider"); slider && maxNum > 0) {
        placingSlider_ = true;
        slider->setPercent(static_cast<float>(curNum) / static_cast<float>(maxNum) * 100);
        placingSlider_ = false;
    }
    refreshCount();
}

void WingSkillBatchConvertFrame::onClickLeft(const Value&) {
    if (curNum > 1) --curNum;
    afterArrow();
}

void WingSkillBatchConvertFrame::onClickRight(const Value&) {
    // Stops at maxNum as the left arrow stops at 1; at either end the tap merely redraws the same
    // numbers.
    if (curNum < maxNum) ++curNum;
    afterArrow();
}

void WingSkillBatchConvertFrame::onClickExchange(const Value&) {
    Item* item = itemInfo();
    if (!item) return;
    // The id is read and sent before hideWnd, because onHide clears item_.
    sendWingBookEnergy(item->getId(), curNum);
    hideWnd();
}

void WingSkillBatchConvertFrame::onClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg

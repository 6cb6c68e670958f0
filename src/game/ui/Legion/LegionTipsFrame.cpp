/*
 * Fills a small card at the top layer with four values handed in by the caller. showLegionTips
 * opens the window and then passes the values to refreshFrame, which can also be called alone to
 * change a card that is already loaded. The card keeps no copy of the values itself; they live
 * only in its controls.
 */
#include "game/ui/Legion/LegionTipsFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"

namespace rpg {

namespace {
using T = ui::ControlType;
// Turns nil into an empty text, so a missing value clears what the previous legion left in the
// control.
std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toString(); }
}  // namespace

WindowDesc LegionTipsFrame::describe() {
    return {
        .path = "Legion/LegionTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "tips_title", .x = 20, .y = 14, .w = 380, .h = 40, .titleKey = "LEGIONHINT3",
             .font = "ht_28_lc", .color = "gold"},
            {.index_type = T::ImageBox, .name = "icon", .x = 20, .y = 64, .w = 120, .h = 120},
            {.index_type = T::Label, .name = "name", .x = 156, .y = 70, .w = 250, .h = 34, .title = "",
             .font = "ht_24_lc", .color = "white"},
            {.index_type = T::Label, .name = "level", .x = 156, .y = 110, .w = 250, .h = 34, .title = "",
             .font = "ht_20_lc", .color = "white"},
            {.index_type = T::Label, .name = "power_title", .x = 156, .y = 146, .w = 110, .h = 34, .title = "",
             .font = "ht_20_lc", .color = "white"},
            {.index_type = T::Label, .name = "power", .x = 266, .y = 146, .w = 140, .h = 34, .title = "",
             .font = "ht_20_lc", .color = "gold"},
        },
    };
}

void LegionTipsFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 420, 200, 110, 380, "tongYong_tipsbg");
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // Set in code because the caption joins two localized strings, while a titleKey in describe
    // names just one.
    if (ui::Control* caption = elem("power_title"))
        caption->setTitle(Localize_cns("BTN_LABEL_LEGION_RANK_3") + Localize_cns("MAOHAO"));
}

void LegionTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
}

void LegionTipsFrame::onHide() {
    // The root frame can be null here, so it is tested before use.
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void LegionTipsFrame::showLegionTips(const Value& icon, const Value& name, const Value& level, const Value& fighting) {
    // The order matters: refreshFrame returns without doing anything while there is no root frame.
    showWnd();
    refreshFrame(icon, name, level, fighting);
}

void LegionTipsFrame::refreshFrame(const Value& icon, const Value& name, const Value& level, const Value& fighting) {
    if (!mRootFrame) return;
    if (ui::Control* c = elem("icon")) c->setImage(textOf(icon));
    if (ui::Control* c = elem("name")) c->setTitle(textOf(name));
    if (ui::Control* c = elem("level"))
        c->setTitle(Localize_cns("BTN_LABEL_LEGION_RANK_1") + Localize_cns("MAOHAO") + textOf(level));
    if (ui::Control* c = elem("power")) c->setTitle(textOf(fighting));
}

}  // namespace rpg

/*
 * Shows the sacrifice rules in a popup that opens and closes through slides_. onLoad sets up the
 * frame and the slides and then creates the controls; onShow starts the slide and writes the rule
 * text. The return button and a tap outside share one handler.
 */
#include "game/ui/Item/EquipMake/SacrificeSkillConfirmFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kRulesW = 520, kRulesH = 390;
}  // namespace

WindowDesc SacrificeSkillConfirmFrame::describe() {
    return {.path = "Item/EquipMake/SacrificeSkillConfirmFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                sacrifice_places::popupBackground(kRulesW, kRulesH),
                {.index_type = T::RichDisplayer, .name = "rule", .x = 30, .y = 25, .w = 460, .h = 190},
                {.index_type = T::Label, .name = "confirmTitle", .x = 30, .y = 225, .w = 460, .h = 36,
                 .titleKey = "SACRIFICE_CONFIRM", .font = "ht_24_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Button, .name = "decide", .x = 50, .y = 290, .w = 170, .h = 70,
                 .titleKey = "DECIDE_TO_SACRIFICE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default"},
                {.index_type = T::Button, .name = "return", .x = 300, .y = 290, .w = 170, .h = 70,
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SacrificeSkillConfirmFrame::onClickReturn},
            }};
}

void SacrificeSkillConfirmFrame::onLoad() {
    // hideWnd is the end action of the slide-out, so it runs once the slide is over.
    sacrifice_places::loadPopup(this, mRootFrame, kRulesW, kRulesH, slides_, &BaseWnd::hideWnd, &SacrificeSkillConfirmFrame::onClickReturn);
    createControls();
}

// Pairs with the make() that loadPopup calls on slides_ in onLoad.
void SacrificeSkillConfirmFrame::onUnLoad() { slides_.drop(); }

void SacrificeSkillConfirmFrame::onShow() {
    slides_.show();
    // The text is written on each show; writeText clears the box first, so it does not pile up,
    // and returns early if the control is not a rich-text one.
    sacrifice_places::writeText(elem("rule"), Localize_cns("SACRIFICE_RULE"), "navajowhite", "ht_28_cc_stroke_2_ublack",
                                6);
}

void SacrificeSkillConfirmFrame::onHide() { slides_.hide(); }

// Starts the slide and leaves the hiding to the end action given in onLoad.
void SacrificeSkillConfirmFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

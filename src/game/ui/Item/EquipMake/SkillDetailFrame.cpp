/*
 * Shows one skill's icon, name and description in a small popup. The opener sets the skill id
 * first and then shows the window, because onShow reads the id once and setSkillId redraws
 * nothing. The slides object runs through the whole life of the window: it is set up on load,
 * started on show, asked to slide out by the return button, and told of the hide and the unload.
 */
#include "game/ui/Item/EquipMake/SkillDetailFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Used both by the background in describe() and by loadPopup, so the drawn panel and the popup
// set-up agree on the size.
constexpr float kDetailW = 600, kDetailH = 376;
}  // namespace

WindowDesc SkillDetailFrame::describe() {
    return {.path = "Item/EquipMake/SkillDetailFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                sacrifice_places::popupBackground(kDetailW, kDetailH),
                {.index_type = T::Label, .name = "heading", .x = 150, .y = 20, .w = 300, .h = 40,
                 .titleKey = "SKILL_DETAIL", .font = "ht_28_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "line", .x = 30, .y = 64, .w = 540, .h = 6, .image = "tips_hengTiao"},
                {.index_type = T::Label, .name = "info", .x = 25, .y = 85, .w = 550, .h = 150,
                 .scale_image = "wuPinhengTiao", .touchPassThrough = true},
                {.index_type = T::Label, .name = "frame", .parent = "info", .x = 15, .y = 20, .w = 110, .h = 110,
                 .image = "kuang02", .touchPassThrough = true},
                {.index_type = T::Label, .name = "icon", .parent = "frame", .x = 8, .y = 8, .w = 94, .h = 94,
                 .touchPassThrough = true},
                {.index_type = T::Label, .name = "name", .parent = "info", .x = 140, .y = 12, .w = 390, .h = 34,
                 .titleKey = "SKILL_PREVIEW", .font = "ht_24_lc_stroke_ublack", .color = "gold",
                 .touchPassThrough = true},
                {.index_type = T::Label, .name = "descBg", .parent = "info", .x = 135, .y = 50, .w = 400, .h = 90,
                 .scale_image = "wuPinXinXiTiao", .touchPassThrough = true},
                {.index_type = T::RichDisplayer, .name = "desc", .parent = "descBg", .x = 5, .y = 5, .w = 390, .h = 80,
                 .touchPassThrough = true},
                {.index_type = T::Button, .name = "return", .x = 215, .y = 270, .w = 170, .h = 70,
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkillDetailFrame::onClickReturn},
            }};
}

void SkillDetailFrame::onLoad() {
    // popShowWnd is handed over here and is not called directly in this code: onClickReturn just
    // starts the slide-out.
    sacrifice_places::loadPopup(this, mRootFrame, kDetailW, kDetailH, slides_, &BaseWnd::popShowWnd, &SkillDetailFrame::onClickReturn);
    createControls();
}

void SkillDetailFrame::onUnLoad() { slides_.drop(); }

void SkillDetailFrame::onShow() {
    slides_.show();
    if (ui::Control* icon = elem("icon")) icon->setImage(sacrifice_places::skillImage(skillId_));
    // A skill without a config row ends here: its icon has been set by then, but name and desc are
    // not written.
    const Value config = SacrificeSkillConfig(skillId_);
    if (!config.isTable()) return;
    if (ui::Control* name = elem("name")) name->setTitle(config.get("name").toString());
    sacrifice_places::writeText(elem("desc"), config.get("describe").toString(), "ublack", "ht_20_lc");
}

void SkillDetailFrame::onHide() { slides_.hide(); }

void SkillDetailFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

/*
 * Asks the player to confirm binding one sacrifice skill and sends the request. The opening window
 * calls setSkillId before it shows this one; onShow turns that id into the icon and onClickConfirm
 * puts the same id in the request, so a show without a fresh id would repeat the previous skill.
 * Leaving goes through slides_.slideOut(), with popShowWnd handed over at load time as the step
 * that closes the window.
 */
#include "game/ui/Item/EquipMake/BindSkillConfirmFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Item/EquipMake/BindSkillFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kBindConfirmW = 560, kBindConfirmH = 390;
}  // namespace

WindowDesc BindSkillConfirmFrame::describe() {
    return {.path = "Item/EquipMake/BindSkillConfirmFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                sacrifice_places::popupBackground(kBindConfirmW, kBindConfirmH),
                {.index_type = T::Label, .name = "tips1", .x = 20, .y = 30, .w = 520, .h = 36, .titleKey = "BIND_TIPS_1",
                 .font = "ht_26_cc_stroke_ublack", .color = "navajowhite"},
                {.index_type = T::Label, .name = "frame", .x = 225, .y = 85, .w = 110, .h = 110, .image = "kuang02"},
                {.index_type = T::Label, .name = "icon", .parent = "frame", .x = 8, .y = 8, .w = 94, .h = 94},
                {.index_type = T::Label, .name = "tips2", .x = 20, .y = 210, .w = 520, .h = 36, .titleKey = "BIND_TIPS_2",
                 .font = "ht_22_cc", .color = "oldlace"},
                {.index_type = T::Button, .name = "confirm", .x = 60, .y = 290, .w = 170, .h = 70,
                 .titleKey = "BIND_CONFIRM", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BindSkillConfirmFrame::onClickConfirm},
                {.index_type = T::Button, .name = "return", .x = 330, .y = 290, .w = 170, .h = 70,
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BindSkillConfirmFrame::onClickReturn},
            }};
}

void BindSkillConfirmFrame::onLoad() {
    sacrifice_places::loadPopup(this, mRootFrame, kBindConfirmW, kBindConfirmH, slides_, &BaseWnd::popShowWnd, &BindSkillConfirmFrame::onClickReturn);
    createControls();
}

void BindSkillConfirmFrame::onUnLoad() { slides_.drop(); }

void BindSkillConfirmFrame::onShow() {
    slides_.show();
    // The image is set on each show, not in onLoad, because the loaded window can be shown again
    // for another skill.
    if (ui::Control* icon = elem("icon")) icon->setImage(sacrifice_places::skillImage(skillId_));
}

void BindSkillConfirmFrame::onHide() { slides_.hide(); }

void BindSkillConfirmFrame::onClickConfirm(const Value&) {
    // One piece is enough, so only a count of zero stops here. The popup then stays open and
    // nothing is sent.
    if (ItemSystem::getInstance()->ItemCount(BindSkillFrame::kMaterial) == 0) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("SKILL_BOOK_NOT_ENOUGH"));
        return;
    }
    // The popup starts to leave as soon as the request is sent; it does not wait for an answer.
    sendBindSacrificeSkill(skillId_);
    slides_.slideOut();
}

void BindSkillConfirmFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

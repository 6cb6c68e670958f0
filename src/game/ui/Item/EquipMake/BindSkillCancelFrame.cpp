/*
 * Runs the popup that asks whether to unbind one skill. The caller sets the skill id first; onShow
 * draws that skill's icon, and the cancel button checks the player's gold before it sends the
 * request for the same id. Both a sent request and the return button end in slideOut, while too
 * little gold leaves the popup open.
 */
#include "game/ui/Item/EquipMake/BindSkillCancelFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// Shared by the background in describe() and by loadPopup in onLoad, so that both use the same
// size.
constexpr float kBindCancelW = 520, kBindCancelH = 390;
}  // namespace

WindowDesc BindSkillCancelFrame::describe() {
    return {.path = "Item/EquipMake/BindSkillCancelFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                sacrifice_places::popupBackground(kBindCancelW, kBindCancelH),
                {.index_type = T::RichDisplayer, .name = "tips1", .x = 20, .y = 25, .w = 480, .h = 40,
                 .displayFlags = ui::TEXT_HCENTER},
                {.index_type = T::Label, .name = "tips2", .x = 20, .y = 70, .w = 480, .h = 36,
                 .titleKey = "CANCEL_BIND_TIPS_2", .font = "ht_22_cc", .color = "oldlace"},
                {.index_type = T::Label, .name = "frame", .x = 205, .y = 115, .w = 110, .h = 110, .image = "kuang02"},
                {.index_type = T::Label, .name = "icon", .parent = "frame", .x = 8, .y = 8, .w = 94, .h = 94},
                {.index_type = T::Label, .name = "bind", .parent = "frame", .x = 72, .y = 72, .w = 36, .h = 36,
                 .image = "bangDing", .touchPassThrough = true},
                {.index_type = T::Button, .name = "cancelBind", .x = 50, .y = 290, .w = 170, .h = 70,
                 .titleKey = "BIND_CANCEL", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BindSkillCancelFrame::onClickCancel},
                {.index_type = T::Button, .name = "return", .x = 300, .y = 290, .w = 170, .h = 70,
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &BindSkillCancelFrame::onClickReturn},
            }};
}

void BindSkillCancelFrame::onLoad() {
    sacrifice_places::loadPopup(this, mRootFrame, kBindCancelW, kBindCancelH, slides_, &BaseWnd::popShowWnd, &BindSkillCancelFrame::onClickReturn);
    createControls();
}

void BindSkillCancelFrame::onUnLoad() { slides_.drop(); }

void BindSkillCancelFrame::onShow() {
    slides_.show();
    // The first tip and the icon are filled on every show, as the window may be reused for another
    // skill. setSkillId does not redraw: called while the popup is open, it would change the id
    // that is sent but not the icon.
    sacrifice_places::writeText(elem("tips1"), Localize_cns("CANCEL_BIND_TIPS_1"), "navajowhite",
                                "ht_24_cc_stroke_ublack");
    if (ui::Control* icon = elem("icon")) icon->setImage(sacrifice_places::skillImage(skillId_));
}

void BindSkillCancelFrame::onHide() { slides_.hide(); }

void BindSkillCancelFrame::onClickCancel(const Value&) {
    // A balance of exactly 500 is enough; 499 shows the message and opens the top-up screen, and
    // nothing is sent.
    if (GetHeroProperty("gold").toNumber() < kPrice) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_GOLD"));
        pay_rewards::OpenTopUp(2);
        return;
    }
    // The popup closes without waiting for an answer, and the gold is not reduced here.
    sendUnbindSacrificeSkill(skillId_);
    slides_.slideOut();
}

void BindSkillCancelFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

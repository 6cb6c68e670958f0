/*
 * Runs a modal dialog that sells inspire levels. The level and the diamonds are read afresh from
 * the save record and the hero properties, with no copy kept in the window, and onRefresh() writes
 * them to the labels on show and on HERO_INFO_UPDATE. onUpdate() only checks the limits and asks
 * the camp war object to buy, so the labels change with a later refresh. When diamonds are short,
 * a confirm dialog answers through DialogCallBack().
 */
#include "game/ui/Activity/CampWar/CampWarInspireFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kInspireW = 520, kInspireH = 460;
// Read by both the effect label and the cap check, so the two agree on the level.
int64_t inspireLevelNow() { return getSaveRecord(opSaveRecordKey::zhenxingInspire).toInteger(); }
}  // namespace

WindowDesc CampWarInspireFrame::describe() {
    return {.path = "Activity/CampWar/CampWarInspireFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Window, .name = "bg", .x = 0, .y = 0, .w = kInspireW, .h = kInspireH, .scale_image = "diKuang1"},
                {.index_type = T::Button, .name = "close_btn", .x = kInspireW - 70, .y = 10, .w = 60, .h = 60, .image = "guanBi",
                 .event_name = E::MouseUp, .fun_index = &CampWarInspireFrame::onClose},
                {.index_type = T::RichDisplayer, .name = "desc", .x = 30, .y = 70, .w = kInspireW - 60, .h = 90},
                {.index_type = T::Label, .name = "emblem", .x = 30, .y = 170, .w = 90, .h = 90, .image = "icon_guwu"},
                {.index_type = T::Label, .name = "effect", .x = 130, .y = 176, .w = 360, .h = 34, .font = "ht_22_lc", .color = "lime"},
                {.index_type = T::Label, .name = "time", .x = 130, .y = 216, .w = 360, .h = 34, .titleKey = "CAMPWAR_GUWUXIAOGUO",
                 .font = "ht_20_lc", .color = "wheat"},
                {.index_type = T::Label, .name = "now_title", .x = 30, .y = 290, .w = 120, .h = 34, .titleKey = "DANGQIAN",
                 .font = "ht_22_lc", .color = "white"},
                {.index_type = T::Label, .name = "now_icon", .x = 150, .y = 290, .w = 34, .h = 34, .image = "zhuanShi"},
                {.index_type = T::Label, .name = "now_gold", .x = 190, .y = 290, .w = 160, .h = 34, .font = "ht_22_lc", .color = "white"},
                {.index_type = T::Label, .name = "price_icon", .x = 150, .y = 340, .w = 34, .h = 34, .image = "zhuanShi"},
                {.index_type = T::Label, .name = "price", .x = 190, .y = 340, .w = 80, .h = 34, .title = "10", .font = "ht_22_lc",
                 .color = "white"},
                {.index_type = T::Button, .name = "update_btn", .x = 300, .y = 370, .w = 180, .h = 70, .titleKey = "SHENGJI",
                 .font = "ht_26_cc_stroke_ublack", .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                 .fun_index = &CampWarInspireFrame::onUpdate},
            }};
}

void CampWarInspireFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kInspireW, kInspireH, (DESIGN_WIDTH - kInspireW) / 2, (DESIGN_HEIGHT - kInspireH) / 2);
    createControls();
    // This text does not depend on the level, so it is written once; createControls() has to run
    // first to make its control.
    WriteRichText(elem("desc"), Localize_cns("FINAL_BOSS_TIPS4"), "wheat", "ht_20_lc");
}

void CampWarInspireFrame::onShow() {
    // Paired with the removal in onHide(), so the handler is registered only while the window is
    // up. The direct onRefresh() below fills the labels without waiting for an event.
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &CampWarInspireFrame::onRefresh, this);
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    onRefresh();
}

void CampWarInspireFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &CampWarInspireFrame::onRefresh, this);
    if (mRootFrame) mRootFrame->setModal(false);
    BaseWnd::onHide();
}

void CampWarInspireFrame::onRefresh(const Value&) {
    // The effect grows by 10 per level: level 3 gives "Lv.3:" followed by the text formatted with
    // 30.
    const int64_t l = inspireLevelNow();
    if (ui::Control* c = elem("effect"))
        c->setTitle("Lv." + std::to_string(l) + ":" + format(Localize_cns("FINAL_BOSS_TIPS6"), l * 10));
    if (ui::Control* c = elem("now_gold")) c->setTitle(std::to_string(GetHeroProperty("gold").toInteger()));
}

void CampWarInspireFrame::onUpdate(const Value&) {
    // The cap is tested before the price, so a player at level 10 gets the cap tip even without
    // diamonds; level 9 still goes on.
    if (inspireLevelNow() >= kMaxLevel) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("FINAL_BOSS_TIPS7"));
        return;
    }
    // Exactly 10 diamonds pass, while 9 open the dialog. The price label is a fixed "10" in
    // describe() and does not follow kPrice.
    if (GetHeroProperty("gold").toInteger() < kPrice) {
        MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CAMPWAR_QIANWANGCHONGZHI"), this, Value(static_cast<Object*>(this)));
        return;
    }
    if (auto* war = GetActivityAs<CampWarActivity>(ActivityDefine::CampWar)) war->upSkillInspire();
}

void CampWarInspireFrame::DialogCallBack(bool result, const Value&) {
    // A refusal leaves this window open; on acceptance it closes before the top-up screen opens.
    if (!result) return;
    hideWnd();
    pay_rewards::OpenTopUp(2);
}

void CampWarInspireFrame::onClose(const Value&) { hideWnd(); }

}  // namespace rpg

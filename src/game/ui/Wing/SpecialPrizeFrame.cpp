/*
 * Shows one fixed wing model with its rules and the item that unlocks it, and sends the use of
 * that item. refreshFrame fills the model view, the item need and the button when the popup opens.
 * The unlock is not assumed after the click: onClickUnlock only sends the request, and
 * onWingUpdate closes the popup once the wing data reports the model as unlocked.
 */
#include "game/ui/Wing/SpecialPrizeFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Wing/WingsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPrizeW = 640, kPrizeH = 750;
// Taken from WingsFrame so that the model shown, paid for and then selected there stays the same
// one.
constexpr int64_t kModel = WingsFrame::kBlessModel;
}  // namespace

WindowDesc SpecialPrizeFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "lightBg", .x = 30, .y = 80, .w = 580, .h = 270, .scale_image = "tongYong_daoJuBg1"},
        {.index_type = T::Label, .name = "shadow", .x = 220, .y = 290, .w = 200, .h = 50, .image = "buXiaYinYing"},
        {.index_type = T::ActorViewer, .name = "actorView", .x = 180, .y = 120, .w = 280, .h = 214, .touchPassThrough = true},
        {.index_type = T::Window, .name = "rulePanel", .x = 30, .y = 360, .w = 580, .h = 170, .scale_image = "zjcb_bg10"},
        {.index_type = T::Label, .name = "ruleTitle", .parent = "rulePanel", .x = 20, .y = 8, .w = 540, .h = 34, .titleKey = "UNLOCK_BLESS", .font = "ht_24_lc_stroke", .color = "navajowhite"},
    };
    // Each text key serves as both control name and title. The lines sit at y 46, 84 and 122, and
    // the last ends at 160, inside the 170 high panel; a fourth would run over it.
    float y = 46;
    for (const char* key : {"SPECIAL_PRIZE_RULE_1", "SPECIAL_PRIZE_RULE_2", "SPECIAL_PRIZE_RULE_3"}) {
        c.push_back({.index_type = T::Label, .name = key, .parent = "rulePanel", .x = 20, .y = y, .w = 540, .h = 38, .titleKey = key, .font = "ht_20_lc", .color = "oldlace"});
        y += 38;
    }
    // The icon lies on the itemCell button and lets touches through, so a tap on the picture still
    // reaches onClickItem.
    for (ElemInfo& e : std::vector<ElemInfo>{
             {.index_type = T::Window, .name = "unlockPanel", .x = 30, .y = 540, .w = 580, .h = 130, .scale_image = "zjcb_bg10"},
             {.index_type = T::Label, .name = "needLabel", .parent = "unlockPanel", .x = 20, .y = 8, .w = 300, .h = 30, .titleKey = "UNLOCK_NEED_PROP", .font = "ht_22_lc_stroke", .color = "navajowhite"},
             {.index_type = T::Button, .name = "itemCell", .parent = "unlockPanel", .x = 20, .y = 42, .w = 80, .h = 80, .image = "kuang_1", .event_name = E::MouseUp, .fun_index = &SpecialPrizeFrame::onClickItem},
             {.index_type = T::Label, .name = "itemIcon", .parent = "itemCell", .x = 4, .y = 4, .w = 72, .h = 72, .touchPassThrough = true},
             {.index_type = T::Label, .name = "itemCount", .parent = "unlockPanel", .x = 106, .y = 90, .w = 140, .h = 30, .font = "ht_22_lc_stroke", .color = "white"},
             {.index_type = T::Button, .name = "unlockBtn", .parent = "unlockPanel", .x = 410, .y = 50, .w = 150, .h = 60, .titleKey = "UNLOCK", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SpecialPrizeFrame::onClickUnlock},
         })
        c.push_back(std::move(e));
    return {.path = "Wing/SpecialPrizeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void SpecialPrizeFrame::onLoad() {
    // dressPopup supplies a new mElemList, so it has to run before createControls adds to it.
    mElemList = wing_util::dressPopup(mRootFrame, kPrizeW, kPrizeH, "FEMALE_GOD_BLESS", &SpecialPrizeFrame::onClickClose, this);
    createControls();
    slides_.make(mRootFrame, this, &SpecialPrizeFrame::onSlideOutEnd);
}

void SpecialPrizeFrame::onUnLoad() { slides_.drop(); }

void SpecialPrizeFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::WING_UPDATE, &SpecialPrizeFrame::onWingUpdate, this);
    slides_.show();
    refreshFrame();
}

// Undoes onShow in reverse, with the base class last. The model that refreshFrame put into the
// viewer is released here, so the next show has to load it again.
void SpecialPrizeFrame::onHide() {
    UnRegisterEvent(EventDefine::WING_UPDATE, &SpecialPrizeFrame::onWingUpdate, this);
    slides_.hide();
    model_.release(elem<ui::ActorViewer>("actorView"));
    BaseWnd::onHide();
}

// ---- refresh

void SpecialPrizeFrame::refreshFrame() {
    // Without wing data there is nothing to compare, and the controls stay as they were.
    if (wing_util::isEmptyRecord(WingSystem::getInstance()->getWingInfo())) return;
    if (const auto body = wing_util::heroBodyModel()) model_.show(elem<ui::ActorViewer>("actorView"), *body, kModel);
    if (const auto need = wing_util::unlockItemOf(kModel)) {
        wing_util::showItemNeed(mElemList["itemIcon"], mElemList["itemCount"], need->first, need->second);
        if (ui::Control* unlock = mElemList["unlockBtn"])
            unlock->setEnabled(ItemSystem::getInstance()->ItemCount(need->first) >= need->second);
    }
}

void SpecialPrizeFrame::onWingUpdate(const Value&) {
    // The event comes for other wing changes too, so those that leave the model locked are
    // ignored. If the model is already unlocked when the popup opens, the next update closes it.
    if (!WingSystem::getInstance()->isModelUnLock(kModel)) return;
    for (const char* key : {"UNLOCK_CURRENT_MODEL", "UNLOCK_SKILL_NO_DEATH", "GOT_ADDITIONAL_PROPERTY"})
        MsgSystem::getInstance()->AddTagTips(Localize_cns(key));
    if (auto* hub = WngMrg::getInstance()->getWindow<WingsFrame>("WingsFrame")) hub->selectModel(kModel);
    // A successful unlock hides the window directly, without the slide that onClickClose starts,
    // and onHide then removes this handler.
    hideWnd();
}

// ---- handlers

void SpecialPrizeFrame::onClickUnlock(const Value&) {
    const auto need = wing_util::unlockItemOf(kModel);
    if (!need) return;
    // The request names a stack by its id, not by item entry, so one has to be looked up in the
    // bag first; with none found nothing is sent.
    if (Item* stack = wing_util::firstPropStack(need->first)) ItemSystem::getInstance()->sendItemUse(stack->getId(), need->second);
}

void SpecialPrizeFrame::onClickItem(const Value&) {
    if (const auto need = wing_util::unlockItemOf(kModel))
        wing_util::onNeedItemTap(need->first, need->second, Value::list({"WingsFrame", "SpecialPrizeFrame"}));
}

void SpecialPrizeFrame::onClickClose(const Value&) { slides_.slideOut(); }
// Registered with slides_ in onLoad. The close button goes through popShowWnd here, whereas an
// unlock uses hideWnd.
void SpecialPrizeFrame::onSlideOutEnd() { popShowWnd(); }

}  // namespace rpg

/*
 * Lays out the two ways to activate the wing, one by item and one by VIP level, and leaves for the
 * hub once either holds. describe() supplies the control list that onLoad builds; onShow then
 * registers three events and runs refreshFrame. Hero, item and wing updates reach that same
 * refreshFrame, which redraws the item cost and the model before it tests whether to leave. The
 * close button goes through slides_, while the automatic exit calls hideWnd directly.
 */
#include "game/ui/Wing/UnLockWingFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "game/ui/Wing/WingsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
const XmlStyle kInfoStyle{.default_color = "oldlace", .defalut_font = "ht_24_cc_stroke_saddlebrown",
                          .no_change_font = true};

// A way's panel: its background and title.
std::vector<ElemInfo> wayPanel(const std::string& name, float y, const char* titleKey) {
    // Child controls name their panel as parent and are placed relative to it, so moving a whole
    // way means changing one y. The title's name is derived from the panel's, way1 giving
    // way1_title, which keeps the two panels' names apart.
    return {
        {.index_type = T::Window, .name = name, .x = 40, .y = y, .w = 560, .h = 170, .scale_image = "zjcb_diTu_bg2"},
        {.index_type = T::Label, .name = name + "_title", .parent = name, .x = 20, .y = 8, .w = 300, .h = 34, .titleKey = titleKey, .font = "ht_26_lc_stroke", .color = "navajowhite"},
    };
}
}  // namespace

// The shadow and the viewer share a lower edge: 314 + 50 and 150 + 214 both give 364. Move them
// together, or the model no longer stands on its shadow.
WindowDesc UnLockWingFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT, .image = "zjcb_diTu_bg1"},
        {.index_type = T::Label, .name = "showcaseShadow", .x = 220, .y = 314, .w = 200, .h = 50, .image = "buXiaYinYing"},
        {.index_type = T::ActorViewer, .name = "showcaseView", .x = 180, .y = 150, .w = 280, .h = 214, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "info", .x = 40, .y = 380, .w = 560, .h = 40, .displayFlags = ui::TEXT_CENTER},
    };
    // The panel enters the list ahead of the controls that name it as parent. The loop below runs
    // over a vector and not over the bare braced list because initializer_list elements are const,
    // and std::move would then copy them.
    for (ElemInfo& e : wayPanel("way1", 430, "UNLOCK_WAY_1")) c.push_back(std::move(e));
    for (ElemInfo& e : std::vector<ElemInfo>{
             {.index_type = T::Label, .name = "way1_tag", .parent = "way1", .x = 20, .y = 48, .w = 240, .h = 30, .titleKey = "ACTIVE_MODEL_NEED_PROP", .font = "ht_22_lc", .color = "oldlace"},
             {.index_type = T::Button, .name = "itemCell", .parent = "way1", .x = 20, .y = 80, .w = 80, .h = 80, .image = "kuang_1", .event_name = E::MouseUp, .fun_index = &UnLockWingFrame::onClickItem},
             {.index_type = T::Label, .name = "itemIcon", .parent = "itemCell", .x = 4, .y = 4, .w = 72, .h = 72, .touchPassThrough = true},
             {.index_type = T::Label, .name = "itemCount", .parent = "way1", .x = 106, .y = 128, .w = 140, .h = 30, .font = "ht_22_lc_stroke", .color = "white"},
             {.index_type = T::Button, .name = "activateBtn", .parent = "way1", .x = 390, .y = 90, .w = 150, .h = 60, .titleKey = "ACTIVATE", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &UnLockWingFrame::onClickActivate},
         })
        c.push_back(std::move(e));
    // The first panel covers 430 to 600 and this one 620 to 790, which leaves the tips bar at 806
    // clear of both. A taller panel in wayPanel needs these offsets moved as well.
    for (ElemInfo& e : wayPanel("way2", 620, "UNLOCK_WAY_2")) c.push_back(std::move(e));
    for (ElemInfo& e : std::vector<ElemInfo>{
             {.index_type = T::Label, .name = "vipTips", .parent = "way2", .x = 20, .y = 60, .w = 350, .h = 80, .titleKey = "VIP_TIPS", .font = "ht_22_lc", .color = "oldlace"},
             {.index_type = T::Button, .name = "payBtn", .parent = "way2", .x = 390, .y = 90, .w = 150, .h = 60, .titleKey = "CHONG_ZHI", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &UnLockWingFrame::onClickPay},
             {.index_type = T::Window, .name = "tipsBar", .x = 40, .y = 806, .w = 560, .h = 40, .scale_image = "jingJiHeiDi02"},
             {.index_type = T::Label, .name = "tipsIcon", .parent = "tipsBar", .x = 10, .y = 8, .w = 24, .h = 24, .image = "tanHao"},
             {.index_type = T::Label, .name = "tipsText", .parent = "tipsBar", .x = 40, .y = 0, .w = 510, .h = 40, .titleKey = "UNLOCK_IN_ONE_WAY", .font = "ht_22_lc", .color = "white"},
             {.index_type = T::Button, .name = "closeBtn", .x = 245, .y = 860, .w = 150, .h = 60, .titleKey = "BUTTON_CLOSE", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu1_default", .event_name = E::MouseUp, .fun_index = &UnLockWingFrame::onClickClose},
         })
        c.push_back(std::move(e));
    return {.path = "Wing/UnLockWingFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// ---- life

void UnLockWingFrame::onLoad() {
    wing_util::loadWingImages();
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // This text depends on neither the hero nor the wing, so it is written once, after
    // createControls has made the control, and refreshFrame leaves it alone.
    if (auto* info = elem<ui::RichDisplayer>("info"))
        info->addText(XmlConverter::parseText(Localize_cns("UNLOCK_INFO"), kInfoStyle));
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void UnLockWingFrame::onUnLoad() {
    // Unloading releases the model without naming a viewer, whereas onHide passes the viewer the
    // model was shown in.
    showcase_.release(nullptr);
    slides_.drop();
}

void UnLockWingFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &UnLockWingFrame::refreshFrame, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &UnLockWingFrame::refreshFrame, this);
    RegisterEvent(EventDefine::WING_UPDATE, &UnLockWingFrame::refreshFrame, this);
    slides_.show();
    // Comes last because it may hide the window straight away, when the VIP level or the wing
    // already qualifies. By then the events are registered and the slides started, so onHide has a
    // matching state to undo.
    refreshFrame();
}

void UnLockWingFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &UnLockWingFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &UnLockWingFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::WING_UPDATE, &UnLockWingFrame::refreshFrame, this);
    slides_.hide();
    showcase_.release(elem<ui::ActorViewer>("showcaseView"));
    BaseWnd::onHide();
}

// ---- refresh

void UnLockWingFrame::refreshFrame(const Value&) {
    const auto [entry, needed] = opWingConfig::ActiveItemList;
    wing_util::showItemNeed(mElemList["itemIcon"], mElemList["itemCount"], entry, needed);
    // Without a PetConfig row for the showcase pet the viewer is left as it is, and the exit tests
    // below still run.
    if (const Value row = GetDataRow("PetConfig", kShowcasePet); row.isTable())
        showcase_.show(elem<ui::ActorViewer>("showcaseView"), row.get("Model").toString(), kShowcaseLook);
    // isVisible() keeps a refresh of a hidden window from showing the tip and opening the hub. At
    // VIP level 1 this test fails and the wing check below decides; from level 2 it passes, and
    // the return keeps an already active wing from hiding and opening a second time.
    if (GetHeroPropertyInfo().get("VIP_level").toInteger() >= kFreeVipLevel && isVisible()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("VIP_IS_GOOD"));
        hideWnd();
        openHub();
        return;
    }
    if (WingSystem::getInstance()->isActive()) {
        hideWnd();
        openHub();
    }
}

void UnLockWingFrame::openHub() {
    auto* hub = WngMrg::getInstance()->getWindow<WingsFrame>("WingsFrame");
    // Both callers have hidden this window already, so without a hub the call ends with neither on
    // screen.
    if (!hub) return;
    hub->loadWnd();
    hub->SHOW_Action();
}

// ---- handlers

void UnLockWingFrame::onClickActivate(const Value&) { wing_util::activateWing("UnLockWingFrame"); }

void UnLockWingFrame::onClickItem(const Value&) {
    wing_util::onNeedItemTap(opWingConfig::ActiveItemList[0], opWingConfig::ActiveItemList[1], "UnLockWingFrame");
}

void UnLockWingFrame::onClickPay(const Value&) {
    // From the free level up a tap does nothing, the same threshold at which refreshFrame closes
    // the window.
    if (GetHeroPropertyInfo().get("VIP_level").toInteger() >= kFreeVipLevel) return;
    pay_rewards::OpenTopUp(kPayTab);
}

void UnLockWingFrame::onClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg

/*
 * Asks how often a stage is to be swept and sends the request. showConfirmFrame stores the stage
 * and its cost before showing, because onShow hides the window again when no stage is set. A click
 * on a button looks up its sweep count by control name, passes the stamina and ticket checks,
 * sends, and hides; onHide then forgets the stage. The static checks use no window state, so other
 * code can call them without an open window.
 */
#include "game/ui/Campaign/WeapConfirmFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/SweepMessages.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Common/GoldPowerBuy.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
constexpr float kPanelW = 445, kPanelH = 120;
constexpr float kButtonW = 180, kButtonH = 77;
constexpr float kCloseSize = 75;

int64_t ticketCount() { return ItemSystem::getInstance()->ItemCount(Value(SpecailItemId::SAODANG)); }
}  // namespace

// The template gives the frame, its title (hidden here) and its close button.
WindowDesc WeapConfirmFrame::describe() {
    return {.path = "Campaign/WeapConfirmFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void WeapConfirmFrame::init(Args&) {
    curCampaignId = Value();
    consume = 0;
}

void WeapConfirmFrame::onLoad() {
    using T = ui::ControlType;
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Modal);
    for (const char* name : {"title", "title_bg"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"]) {
        // Centred near the lower edge: x is (525 - 75) / 2 = 225 and y is 450 - 75 - 15 = 360.
        close->setPos((kWidth - kCloseSize) / 2, kHeight - kCloseSize - 15);
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &WeapConfirmFrame::onClickClose, this);
    }
    const std::string font = "ht_24_cc_stroke_saddlebrown";
    // "once" and "ten" are placed relative to "panel": with a width of 445 they start at x 25 and
    // at 445 - 25 - 180 = 240. Their names are also the keys of controlDataTable, so a renamed
    // button needs the same change there.
    std::vector<ElemInfo> controls{
        {.index_type = T::RichDisplayer, .name = "text", .x = 40, .y = 60, .w = kWidth - 80, .h = 110,
         .font = "ht_28_cc", .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
        {.index_type = T::Window, .name = "panel", .x = (kWidth - kPanelW) / 2, .y = 190, .w = kPanelW,
         .h = kPanelH},
        {.index_type = T::CheckBox, .name = "once", .parent = "panel", .x = 25, .y = (kPanelH - kButtonH) / 2,
         .w = kButtonW, .h = kButtonH, .titleKey = "BUTTON_TITLE_SWEEP", .font = font, .color = "white",
         .image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp, .fun_index = &WeapConfirmFrame::onClickWeap},
        {.index_type = T::CheckBox, .name = "ten", .parent = "panel", .x = kPanelW - 25 - kButtonW,
         .y = (kPanelH - kButtonH) / 2, .w = kButtonW, .h = kButtonH, .titleKey = "SWEEP_COUNT_TEN", .font = font,
         .color = "white", .image = "anNiu7_default", .event_name = ui::UiEvent::MouseUp,
         .fun_index = &WeapConfirmFrame::onClickWeap},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    controlDataTable = {{"once", 1}, {"ten", 10}};
}

void WeapConfirmFrame::onUnLoad() { controlDataTable.clear(); }

void WeapConfirmFrame::showConfirmFrame(const Value& campaignId, const Value& cost) {
    curCampaignId = campaignId;
    // A cost that is not a number counts as 0, which makes the later stamina check ask for 0
    // whatever the count.
    consume = cost.isNumber() ? cost.toInteger() : 0;
    if (curCampaignId.isNil()) return;
    showWnd();
}

void WeapConfirmFrame::onShow() {
    BaseWnd::onShow();
    if (curCampaignId.isNil()) {
        hideWnd();
        return;
    }
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    // The marks are only a starting look. onClickWeap goes by the name of the clicked box and
    // never reads the checked state, so one click already sends.
    if (auto* once = elem<ui::CheckBox>("once")) once->setChecked(true);
    if (auto* ten = elem<ui::CheckBox>("ten")) ten->setChecked(false);
    if (auto* text = elem<ui::RichDisplayer>("text")) {
        text->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
        text->setRowDistance(3);
        text->clear();
        const XmlStyle fixed{.default_color = "white", .defalut_font = "ht_28_cc", .no_change_font = true,
                             .no_change_color = true};
        // The two lines are parsed apart because each has its own style. The ticket count is read
        // here once per show, so an open window does not follow later changes of it.
        text->addText(XmlConverter::parseText(ticketLine(), fixed));
        const XmlStyle red{.default_color = "red", .defalut_font = "ht_28_cc"};
        text->addText(XmlConverter::parseText("#br" + Localize_cns("SWEEP_VIP_FREE"), red));
        text->scrollToLastRow();
    }
}

void WeapConfirmFrame::onHide() {
    // Without a stage, a click that still arrives after the hide does nothing, and the next show
    // needs a new showConfirmFrame.
    curCampaignId = Value();
    consume = 0;
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void WeapConfirmFrame::onClickWeap(const Value& args) {
    if (curCampaignId.isNil()) return;
    auto found = controlDataTable.find(args["name"].toString());
    if (found == controlDataTable.end()) return;
    const int64_t count = found->second;
    // With a cost of 6, "ten" needs 60 stamina and 10 tickets. The stamina check comes first and
    // ends the test when it fails, so a player short of both sees only the stamina remedy. After a
    // failed check the window stays open with its stage, ready for another click.
    if (lacksStamina(count * consume) || lacksTickets(count)) return;
    // Must come before hideWnd, since onHide clears curCampaignId.
    FightSystem::getInstance()->sendChampionWeap(curCampaignId.toInteger(), count);
    hideWnd();
}

void WeapConfirmFrame::onClickClose(const Value&) { hideWnd(); }

bool WeapConfirmFrame::lacksStamina(int64_t cost) {
    // Exactly enough passes: a cost of 60 with 60 power is not lacking.
    if (cost <= GetHeroProperty("power").toInteger()) return false;
    gold_power_buy::open(2, 1);
    MsgSystem::getInstance()->AddTagTips(Localize_cns("FIGHT_CAMPAIGN_TILIBUZU"));
    return true;
}

bool WeapConfirmFrame::lacksTickets(int64_t count) {
    // Either condition is enough: a player with 10 tickets passes for ten sweeps at a low VIP
    // level, and one at level 4 passes with no ticket.
    if (ticketCount() >= count || VipSystem::getInstance()->GetVipLevel() >= kFreeVipLevel) return false;
    item_guide::open(Value::list({Value("item"), Value(SpecailItemId::SAODANG)}));
    return true;
}

bool WeapConfirmFrame::canSweep(int campaignId) {
    if (!campaignId) return false;
    // Three stars settle it without a look at the table. With two stars, a stage whose row has a
    // name is refused and one without a name is allowed; with no stars both are refused.
    const int stars = CampaignSystem::getInstance()->getCampaignStarLevel(campaignId).first;
    if (stars >= 3) return true;
    const Value name = GetDataRow("CampaignConfig", campaignId).get("name");
    const bool unnamed = !name.isText() || name.text().empty();
    return unnamed && stars >= 1;
}

std::string WeapConfirmFrame::ticketLine() { return Localize_cns("SWEEP_TITLE_COUNT") + std::to_string(ticketCount()); }

}  // namespace rpg

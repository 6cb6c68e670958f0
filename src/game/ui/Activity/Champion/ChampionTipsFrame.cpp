/*
 * Shows one two-button dialog in several variants chosen by a stored type number. setTypeAndShow
 * stores the type, callback and button captions and then shows the window, where onShow turns the
 * captions into visible, placed buttons. The two texts arrive separately through updateTime or
 * updateShowStr, which do nothing until the window is loaded. A click goes to the stored callback
 * if there is one; otherwise the type decides between sending a request, asking for confirmation
 * and closing.
 */
#include "game/ui/Activity/Champion/ChampionTipsFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Champion/ChampionFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kTipsBtnW = 160, kTipsBtnH = 64, kTipsBtnY = 250;

// Tells the arena's main window to reset itself after a request was sent; does nothing when
// getWindow finds no such window.
void tipsResetChampion() {
    if (auto* main = WngMrg::getInstance()->getWindow<ChampionFrame>("ChampionFrame")) main->onResetWnd();
}
}  // namespace

// Both buttons start hidden and untitled at x 0, because onShow decides their visibility, caption
// and position from the stored captions.
WindowDesc ChampionTipsFrame::describe() {
    return {
        .path = "Activity/Champion/ChampionTipsFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::RichDisplayer, .name = "tip_test_1", .x = 30, .y = 50, .w = kW - 60, .h = 110,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::RichDisplayer, .name = "tip_test_2", .x = 30, .y = 170, .w = kW - 60, .h = 60,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER},
            {.index_type = T::Button, .name = "yes_btn", .x = 0, .y = kTipsBtnY, .w = kTipsBtnW, .h = kTipsBtnH, .title = "",
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
             .event_name = E::MouseUp, .fun_index = &ChampionTipsFrame::onClickYes, .visible = false},
            {.index_type = T::Button, .name = "no_btn", .x = 0, .y = kTipsBtnY, .w = kTipsBtnW, .h = kTipsBtnH, .title = "",
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
             .event_name = E::MouseUp, .fun_index = &ChampionTipsFrame::onClickNo, .visible = false},
        },
    };
}

void ChampionTipsFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    // The template's close button is hidden, so the ways out are the two buttons and the
    // ModalScreen event subscribed below.
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* plate = mElemList["title_bg"]) plate->setVisible(false);
    createControls();
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &ChampionTipsFrame::onDoModalScreen, this);
}

// Dropping the callback also releases whatever it captured, so nothing of the caller is held past
// unloading.
void ChampionTipsFrame::onUnLoad() { clickCallBack_ = nullptr; }

void ChampionTipsFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    ui::Control* yes = mElemList["yes_btn"];
    ui::Control* no = mElemList["no_btn"];
    // A missing caption hides the button, while an empty string still shows it, just without text.
    // The comma keeps both calls under the null check.
    if (yes) yes->setVisible(yes_content.has_value()), yes->setTitle(yes_content.value_or(""));
    if (no) no->setVisible(no_content.has_value()), no->setTitle(no_content.value_or(""));
    const float centre = (kW - kTipsBtnW) / 2;
    if (yes_content && no_content) {
        // With kW 445 and a button width of 160, the pair stands at x 225 (yes) and 60 (no); a
        // lone button is centred at 142.5.
        if (yes) yes->setPos(kW - 60 - kTipsBtnW, kTipsBtnY);
        if (no) no->setPos(60, kTipsBtnY);
    } else {
        if (yes) yes->setPos(centre, kTipsBtnY);
        if (no) no->setPos(centre, kTipsBtnY);
    }
}

void ChampionTipsFrame::onHide() {
    if (mRootFrame) mRootFrame->setModal(false), mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// The fields are replaced before showWnd because onShow reads the captions. Each call overwrites
// all four, so leaving out the callback removes the one from an earlier use and brings back the
// behaviour built in for the type.
void ChampionTipsFrame::setTypeAndShow(int type, ClickCallBack callBack, std::optional<std::string> yesContent,
                                       std::optional<std::string> noContent) {
    wndType = type;
    clickCallBack_ = std::move(callBack);
    yes_content = std::move(yesContent);
    no_content = std::move(noContent);
    showWnd();
}

void ChampionTipsFrame::setTexts(const std::string& upper, const std::string& lower) {
    static const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_cc"};
    // Cleared first because addText appends; updateTime may run repeatedly and would otherwise
    // stack up old lines.
    if (auto* a = elem<ui::RichDisplayer>("tip_test_1")) a->clear(), a->addText(XmlConverter::parseText(upper, style));
    if (auto* b = elem<ui::RichDisplayer>("tip_test_2")) b->clear(), b->addText(XmlConverter::parseText(lower, style));
}

// The keys read from the table depend on wndType, so the caller must pass the table that fits the
// type set last. Other types leave the texts as they are.
void ChampionTipsFrame::updateTime(const Value& info) {
    if (!info.isTable() || !mbLoad) return;
    if (wndType == 1) {
        const Value cost = info.get("cost");
        // Kept for onClickYes, which compares it with the hero's gold; without a cost in the table
        // kDefaultCost (10) is used.
        needCost = cost.isNil() ? kDefaultCost : static_cast<int>(cost.toInteger());
        setTexts(format(Localize_cns("CHAMPION_TIP_TEST_1"), info.get("time").toString(), cost.toInteger()),
                 format(Localize_cns("CHAMPION_TIP_TEST_2"), cost.toInteger()));
    } else if (wndType == 2) {
        // For example vipLevel 3, haveBuyTime 1 and totalBuyTime 5 fill the upper text with "VIP3"
        // and "(1/5)".
        setTexts(format(Localize_cns("CHAMPION_TIP_TEST_3"), "VIP" + std::to_string(info.get("vipLevel").toInteger()),
                        format("(%d/%d)", info.get("haveBuyTime").toInteger(), info.get("totalBuyTime").toInteger())),
                 format(Localize_cns("CHAMPION_TIP_TEST_4"), info.get("bugPrice").toInteger(), 1));
    } else if (wndType == 3) {
        setTexts(format(Localize_cns("LOGIN_QUEUE_TIPS1"), info.get("pos").toInteger()), Localize_cns("LOGIN_QUEUE_TIPS2"));
    }
}

void ChampionTipsFrame::updateShowStr(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
    if (mbLoad) setTexts(str1.value_or(""), str2.value_or(""));
}

// Type 3 ignores the event, so the dialog stays up until other code hides it.
void ChampionTipsFrame::onDoModalScreen(const Value&) {
    if (wndType != 3) hideWnd();
}

// A callback replaces the built-in action entirely, and the window is not hidden here, so the
// callback has to do that itself if wanted. Without one, types other than 1 and 2 do nothing.
void ChampionTipsFrame::onClickYes(const Value&) {
    if (clickCallBack_) {
        // Called through a copy because the callback may call setTypeAndShow or cause an unload,
        // either of which would overwrite the stored function while it is still running.
        ClickCallBack call = clickCallBack_;
        return call(true);
    }
    if (wndType == 1) {
        const Value gold = GetHeroProperty("gold");
        if (needCost < (gold.isNil() ? 0 : gold.toInteger())) {
            sendBareRequest(opCodes::C2G_FIGHT_CHAMPION_CLEAR, true);
            tipsResetChampion();
            return;
        }
        // Passing this as the target brings the answer back to DialogCallBack; this dialog stays
        // open until then.
        MsgSystem::getInstance()->ConfirmDialog(
            Localize_cns("DEALHINI4") + "，" + Localize_cns("CHAMPION_TIPS_GO_BUG_DIAMOND"), this);
    } else if (wndType == 2) {
        sendFightChampionIncrease(1, true);
        hideWnd();
        tipsResetChampion();
    }
}

// Without a callback this acts like the ModalScreen event, so type 3 stays open here too.
void ChampionTipsFrame::onClickNo(const Value&) {
    if (clickCallBack_) {
        ClickCallBack call = clickCallBack_;
        return call(false);
    }
    onDoModalScreen();
}

void ChampionTipsFrame::DialogShowCallBack(ConfirmFrame* dialog, const Value&) {
    if (!dialog) return;
    dialog->setOkText(Localize_cns("BUTTON_ACCEPT"));
    dialog->setCancelText(Localize_cns("BUTTON_REFUSE"));
}

// Either answer closes this dialog; only acceptance opens the top-up first.
void ChampionTipsFrame::DialogCallBack(bool result, const Value&) {
    if (result)
        pay_rewards::OpenTopUp(2);
    hideWnd();
}

}  // namespace rpg

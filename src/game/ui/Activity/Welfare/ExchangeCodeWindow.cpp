/*
 * Builds the page where a player enters a gift code or an invitation number, and sends either one
 * off. attach creates the controls, while onShow and onHide toggle the panel together with its
 * keyboard and button listeners. A gift code goes through a cycle: pressing the box strips the
 * dashes, closing the keyboard checks the text and shows it in groups, and sending strips the
 * dashes again. curClickWndName holds the box pressed last and setShowStr tells whether the gift
 * code is already grouped; the keyboard handlers rely on both.
 */
#include "game/ui/Activity/Welfare/ExchangeCodeWindow.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/WelfareMessages.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WelfareNews.h"
#include "game/ui/Activity/Welfare/WelfareGetFrame.h"
#include "game/ui/Common/SdkBridge.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr const char* kCodePanel = "duihuanma_wnd";
// The two edit names do double duty: elem finds the boxes by them, and the handlers compare them
// with curClickWndName to tell which box the keyboard serves.
constexpr const char* kGiftBox = "qudaoma_edit";
constexpr const char* kInviteBox = "yaoqingma_edit";
constexpr float kCodeRowY = 150, kHintRaise = 40;

// Works on its own copy, so the caller's string keeps its dashes. remove moves the kept characters
// forward and erase cuts off the leftover tail: "ABCD-1234" becomes "ABCD1234", and text without
// dashes comes back unchanged.
std::string withoutDashes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}
}  // namespace

WindowDesc ExchangeCodeWindow::describe() {
    return {.path = "Activity/Welfare/ExchangeCodeWindow", .group = NO_ENTRY};
}

void ExchangeCodeWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    duihuanma_wnd = welfare_ui::MakePanel(*this, frame, kCodePanel);
    std::string line1, line2;
    // On the own channel both lines are put together from text keys, with the group number
    // formatted into the second. On any other channel they come whole from the SDK settings, and
    // either may be empty.
    if (sdk_bridge::setting("QD_Key") == kOwnChannel) {
        line1 = Localize_cns("XINSHOUMAHINT1") + "1:" + Localize_cns("XINSHOUMAHINT4");
        line2 = Localize_cns("XINSHOUMAHINT1") + "2:" + format(Localize_cns("XINSHOUMAHINT2"), kGroupNumber);
    } else {
        line1 = sdk_bridge::setting("LibaoWay1");
        line2 = sdk_bridge::setting("LibaoWay2");
    }
    // One filled line is enough to show both labels. Only when both are empty does the code row
    // move up, from 150 to 110, since the second hint takes up 95 to 125 and the row would cover
    // it.
    const bool hints = !line1.empty() || !line2.empty();
    const float rowY = hints ? kCodeRowY : kCodeRowY - kHintRaise;
    // The edits answer to the press and the send buttons to the release, so a tap on a box records
    // its name and strips its dashes as soon as the finger goes down.
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "libao_bg", .x = 20, .y = 10, .w = 600, .h = 260, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::Label, .name = "libao_title", .x = 40, .y = 20, .w = 560, .h = 34,
             .title = Localize_cns("LIBAODUIHUAN") + ":", .font = "ht_24_lc", .color = "orange"},
            {.index_type = T::Label, .name = "libao_hint1", .x = 40, .y = 60, .w = 560, .h = 30, .title = line1,
             .font = "ht_20_lc", .color = "white", .visible = hints},
            {.index_type = T::Label, .name = "libao_hint2", .x = 40, .y = 95, .w = 560, .h = 30, .title = line2,
             .font = "ht_20_lc", .color = "white", .visible = hints},
            {.index_type = T::Label, .name = "libao_label", .x = 40, .y = rowY, .w = 110, .h = 44, .titleKey = "LIBAOMA",
             .font = "ht_22_lc", .color = "white"},
            {.index_type = T::Label, .name = "qudaoma_frame", .x = 150, .y = rowY, .w = 300, .h = 50,
             .scale_image = "shuRuKuang"},
            {.index_type = T::Edit, .name = kGiftBox, .x = 155, .y = rowY + 3, .w = 290, .h = 44, .font = "ht_22_lc",
             .color = "white", .event_name = ui::UiEvent::MouseDown, .fun_index = &ExchangeCodeWindow::onClickInputEdit},
            {.index_type = T::Button, .name = "qudaoma_btn", .x = 470, .y = rowY - 8, .w = 140, .h = 66, .titleKey = "LINGQU",
             .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &ExchangeCodeWindow::onSend_qudao},
            {.index_type = T::Label, .name = "yaoqing_bg", .x = 20, .y = 290, .w = 600, .h = 260, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::Label, .name = "yaoqing_title", .x = 40, .y = 300, .w = 560, .h = 34,
             .title = Localize_cns("YAOQINGMA") + ":", .font = "ht_24_lc", .color = "orange"},
            {.index_type = T::Label, .name = "yaoqing_hint", .x = 40, .y = 340, .w = 560, .h = 30,
             .title = Localize_cns("XINSHOUMAHINT1") + ":" + Localize_cns("XINSHOUMAHINT3"), .font = "ht_20_lc",
             .color = "white"},
            {.index_type = T::Label, .name = "yaoqing_label", .x = 40, .y = 420, .w = 110, .h = 44,
             .titleKey = "YAOQINGMA", .font = "ht_22_lc", .color = "white"},
            {.index_type = T::Label, .name = "yaoqingma_frame", .x = 150, .y = 420, .w = 300, .h = 50,
             .scale_image = "shuRuKuang"},
            {.index_type = T::Edit, .name = kInviteBox, .x = 155, .y = 423, .w = 290, .h = 44, .font = "ht_22_lc",
             .color = "white", .event_name = ui::UiEvent::MouseDown, .fun_index = &ExchangeCodeWindow::onClickInputEdit},
            {.index_type = T::Button, .name = "yaoqingma_btn", .x = 470, .y = 412, .w = 140, .h = 66,
             .titleKey = "ACTIVATE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &ExchangeCodeWindow::onSend_yaoqing},
        },
        frame, mElemList, this, duihuanma_wnd);
    // The limit starts at the sixteen characters of a bare code; onImeHide raises it when it needs
    // room for the dashes.
    auto* gift = elem<ui::Edit>(kGiftBox);
    gift->setMaxLength(kCodeLength);
    gift->setPlaceholder(Localize_cns("TYPE_TEXT_INFO"));
    auto* invite = elem<ui::Edit>(kInviteBox);
    invite->setDigitsOnly(true);
    invite->setMaxLength(kInviteLength);
    invite->setPlaceholder(Localize_cns("TYPE_TEXT_INFO"));
}

void ExchangeCodeWindow::onShow() {
    // The flag keeps a second onShow without an onHide between them from registering the handlers
    // twice.
    if (!registered_) {
        RegisterEvent(EventDefine::SYSTEM_IME_SHOW, &ExchangeCodeWindow::onImeShow, this);
        RegisterEvent(EventDefine::SYSTEM_IME_HIDE, &ExchangeCodeWindow::onImeHide, this);
        RegisterEvent(EventDefine::UPDATE_EXCHANGE_CODE_BTN, &ExchangeCodeWindow::refreshLayer, this);
        registered_ = true;
    }
    if (duihuanma_wnd) duihuanma_wnd->setVisible(true);
    // The page does not listen while hidden, so the invitation button is brought up to date here
    // and not only on the event.
    refreshLayer();
}

void ExchangeCodeWindow::onHide() {
    // Unregistering stops a hidden page from reacting to a keyboard opened elsewhere; clearing the
    // flag lets the next onShow register again.
    if (registered_) {
        UnRegisterEvent(EventDefine::SYSTEM_IME_SHOW, &ExchangeCodeWindow::onImeShow, this);
        UnRegisterEvent(EventDefine::SYSTEM_IME_HIDE, &ExchangeCodeWindow::onImeHide, this);
        UnRegisterEvent(EventDefine::UPDATE_EXCHANGE_CODE_BTN, &ExchangeCodeWindow::refreshLayer, this);
        registered_ = false;
    }
    if (duihuanma_wnd) duihuanma_wnd->setVisible(false);
}

// The invitation button works only while the hero's invite_person is 0, that is, before an inviter
// is recorded. It looks the button up by name, so attach must have run first.
void ExchangeCodeWindow::refreshLayer(const Value&) {
    elem("yaoqingma_btn")->setEnabled(welfare_ui::HeroNumber("invite_person") == 0);
}

// ---- gift code

void ExchangeCodeWindow::onSend_qudao(const Value&) {
    auto* box = elem<ui::Edit>(kGiftBox);
    if (box->text().empty()) return;
    // The box may hold the grouped form, so the dashes come out before sending. The bare code is
    // also written back, and clearing setShowStr lets the next keyboard close group it again.
    const std::string code = withoutDashes(box->text());
    box->setText(code);
    setShowStr = false;
    sendPlatFormCode(code);
}

void ExchangeCodeWindow::onClickInputEdit(const Value& args) {
    const std::string name = args.get("name").toString();
    // Only the gift box ever shows dashes. They are removed before editing so that the player
    // changes the bare code and the check on closing counts only its own characters.
    if (name == kGiftBox) {
        auto* box = elem<ui::Edit>(kGiftBox);
        box->setText(withoutDashes(box->text()));
    }
    curClickWndName = name;
    setShowStr = false;
}

// Passes the keyboard event to the hub, adding a top value when one of this page's boxes was
// pressed. The box name comes from the event if it carries one as text, otherwise from the last
// press.
void ExchangeCodeWindow::onImeShow(const Value& args) {
    Value lifted = args;
    const std::string named = args.get("name").isText() ? args.get("name").text() : curClickWndName;
    if (curClickWndName == kGiftBox || curClickWndName == kInviteBox) {
        // The event's entries are copied into a fresh table, so top is set there and the table
        // that came with the event is left as it was.
        lifted = Value::table();
        if (const Table* t = args.tablePtr())
            for (const auto& [key, value] : *t) lifted.set(key, value);
        lifted.set("top", named == kInviteBox ? 680 : 920);
    }
    if (WelfareGetFrame* hub = welfare_ui::hub()) hub->onImeShow(lifted);
}

// The hub is told first and in every case, because the early returns below concern only the gift
// code. A code that is already grouped is skipped, since its dashes would be counted as
// characters.
void ExchangeCodeWindow::onImeHide(const Value& args) {
    if (WelfareGetFrame* hub = welfare_ui::hub()) hub->onImeHide(args);
    if (curClickWndName != kGiftBox || setShowStr) return;
    auto* box = elem<ui::Edit>(kGiftBox);
    // The grouped form has 16 + 3 = 19 characters, so the limit must be raised before the dashed
    // text is set.
    box->setMaxLength(kGroupedLength);
    const std::string text = box->text();
    // An empty box is left alone without a tip; closing the keyboard without typing is no input
    // error.
    if (text.empty()) return;
    if (!JudgeContentByLimt(text, Value::record({{"Number", 1}, {"English", 1}}))) {
        welfare_ui::Tip("INPUT_ERR_INFO");
        box->setText("");
        return;
    }
    if (text.size() < kCodeLength) {
        welfare_ui::Tip("INPUT_ERR_INFO_LEN");
        box->setText("");
        return;
    }
    // "ABCD1234EFGH5678" is shown as "ABCD-1234-EFGH-5678". The length check above guarantees that
    // each of the four substr calls starts inside the text.
    box->setText(text.substr(0, 4) + "-" + text.substr(4, 4) + "-" + text.substr(8, 4) + "-" + text.substr(12, 4));
    setShowStr = true;
}

// ---- invitation code

void ExchangeCodeWindow::onSend_yaoqing(const Value&) {
    auto* box = elem<ui::Edit>(kInviteBox);
    if (box->text().empty()) return welfare_ui::Tip("YAOQINGMACUOWU");
    const std::string code = withoutDashes(box->text());
    // The saved first-recharge record must be 1 for the number to be sent; with any other value
    // the player gets a tip and the box keeps its text.
    if (getSaveRecord(opSaveRecordKey::IsFirstRecharge).toInteger() != 1) return welfare_ui::Tip("YAOQINGMACUOWU2");
    sendAmbassadorInvitee(code);
}

}  // namespace rpg

/*
 * Suggests a role name, checks what stands in the edit box on confirm and sends it through
 * LoginSystem as a creation request. onShow puts in the user's nickname or a drawn name, the
 * random button draws another, and the confirm handler reads the text back from the box, so typed
 * and suggested names pass the same checks. lastCreateTime spaces out the requests within one
 * show. The window moves up while the input method is open.
 */
#include "game/ui/Login/LoginRoleSpecFrame.h"

#include <cstdlib>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/StringUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Login/LoginUIUtil.h"
#include "core/Hooks.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr int64_t kCreateGuardMs = 2000;
constexpr size_t kChineseNameLimit = 6;
constexpr size_t kOtherNameLimit = 24;

// The rows of the table whose column is not empty.
int64_t filledCount(const Value& rows, const char* column) {
    int64_t n = 0;
    if (Table* t = rows.tablePtr())
        for (const auto& [key, row] : *t) n += !row.get(column).toString().empty();
    return n;
}

// A part drawn uniformly among the rows holding one; the empty text (with an error line) when none do.
std::string drawPart(const Value& rows, const char* column) {
    const int64_t count = filledCount(rows, column);
    if (count == 0) {
        Log::Error("nameConfig has no %s", column);
        return "";
    }
    // r runs from 1 to count and is then turned by one place: with count 3, the values 1, 2 and 3
    // read keys 2, 3 and 1. The filled rows of a column must therefore hold the keys 1 to count
    // without gaps, as a key beyond count is never drawn.
    const int64_t r = 1 + std::rand() % count;
    return GetDataRow("nameConfig", r % count + 1).get(column).toString();
}

void fillTips(ui::RichDisplayer* box, const char* first, const char* second) {
    if (!box) return;
    const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_cc", .no_change_color = true};
    box->setRowDistance(5);
    box->addText(XmlConverter::parseText(Localize_cns(first), style));
    box->addText("<br/>");
    box->addText(XmlConverter::parseText(Localize_cns(second), style));
    box->scrollToLastRow();
}
}  // namespace

std::string randomRoleName() {
    const Value rows = GetDataTable("nameConfig");
    const std::string surname = drawPart(rows, "xing");
    const std::string given = drawPart(rows, "nanming");
    // Both parts are drawn before either is tested, so a table lacking both logs both. Half a name
    // is never returned.
    if (surname.empty() || given.empty()) return "";
    return surname + given;
}

WindowDesc LoginRoleSpecFrame::describe() {
    using T = ui::ControlType;
    // The edit box is not in this list; onLoad() makes it, with its labels, under names starting
    // with name_.
    return {
        .path = "Login/LoginRoleSpecFrame",
        .group = PRECEDURE_LOGIN,
        .mode = LOAD_RECYCLE,
        .controls = {
            {.index_type = T::Button, .name = "random_btn", .x = 480, .y = 330, .w = 80, .h = 60,
             .image = "suiJiAnNiu",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginRoleSpecFrame::onRandomBtnClickedHandler},
            {.index_type = T::Button, .name = "cfm_btn", .x = 120, .y = 420, .w = 180, .h = 80,
             .image = "queDing",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginRoleSpecFrame::onCfmBtnClickedHandler},
            {.index_type = T::Button, .name = "close_btn", .x = 440, .y = 420, .w = 107, .h = 88,
             .image = "anNiu6_default",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &LoginRoleSpecFrame::onCloseClicked},
            {.index_type = T::RichDisplayer, .name = "tips1", .x = 20, .y = 840, .w = 600, .h = 100,
             .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
            {.index_type = T::RichDisplayer, .name = "tips2", .x = 60, .y = 230, .w = 500, .h = 90,
             .displayFlags = ui::TEXT_HCENTER | ui::TEXT_TOP, .touchPassThrough = true},
        },
    };
}

void LoginRoleSpecFrame::init(Args&) { lastCreateTime = -1; }

void LoginRoleSpecFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, "shuRuMingZi");
    mRootFrame->setAlign(ui::Align::Center);
    createControls();
    LoginUIUtil::fitToImages(this, {"random_btn", "cfm_btn", "close_btn"});
    fillTips(elem<ui::RichDisplayer>("tips1"), "LOGIN_INPUT_NAME_TIPS1", "LOGIN_INPUT_NAME_TIPS2");
    fillTips(elem<ui::RichDisplayer>("tips2"), "LOGIN_INPUT_NAME_TIPS3", "LOGIN_INPUT_NAME_TIPS4");

    // The name row without its strips: the edit box alone in the row's corner.
    ui::Control* bg = LoginUIUtil::createLoginEditItem("name", 120, 350, 480, 50, this);
    auto* edit = elem<ui::Edit>("name_edit");
    // Only the styling is skipped without the row or its edit box; setName() and the confirm
    // handler look the box up themselves and cope with its absence.
    if (!bg || !edit) return;
    bg->clearDraws();
    edit->setPos(0, 0);
    edit->setTitleColor(ui::colorByName("ublack"));
    edit->setPlaceholder(Localize_cns("PLS_INPUT_PLAYERNAME"));
    if (ui::Control* valueBg = mElemList["name_label2bg"]) {
        valueBg->clearDraws();
        valueBg->setPos(0, 0);
        valueBg->setSize(valueBg->width() + 10, valueBg->height());
        // The background now shares the corner 0, 0 with the edit box, so it passes touches on
        // instead of taking them.
        valueBg->setTouchPassThrough(true);
    }
    if (ui::Control* value = mElemList["name_label2"]) value->setTouchPassThrough(true);
    bg->setSize(edit->width(), 40);
}

void LoginRoleSpecFrame::onShow() {
    BaseWnd::onShow();
    lastCreateTime = -1;
    const Value nickname = GameAccount::getInstance()->getUserNickName();
    // The nickname is used only outside the official mode, with the flag not turned off and with
    // more than one byte of text: a lone Latin letter is passed over, while a common Chinese
    // character, three bytes in UTF-8, is taken. Its other checks wait for the confirm handler.
    if (sdk_bridge::mode() != SdkMode::Officiail && sdk_bridge::flag("IsUseNickName", true) &&
        nickname.isText() && nickname.text().size() > 1)
        setName(nickname.text());
    else
        onRandomBtnClickedHandler();
    registerEvents(true);
}

void LoginRoleSpecFrame::onHide() {
    BaseWnd::onHide();
    registerEvents(false);
}

void LoginRoleSpecFrame::registerEvents(bool on) {
    LoginUIUtil::bindEvents(this, on,
                            {{EventDefine::SYSTEM_IME_SHOW, &LoginRoleSpecFrame::onImeShow},
                             {EventDefine::SYSTEM_IME_HIDE, &LoginRoleSpecFrame::onImeHide}});
}

void LoginRoleSpecFrame::setName(const std::string& name) {
    if (auto* edit = elem<ui::Edit>("name_edit")) edit->setText(name);
}

// ---- handlers

void LoginRoleSpecFrame::onRandomBtnClickedHandler(const Value&) { setName(randomRoleName()); }

void LoginRoleSpecFrame::onCfmBtnClickedHandler(const Value&) {
    auto* edit = elem<ui::Edit>("name_edit");
    const std::string name = edit ? edit->text() : std::string();
    // The limit is compared with utf8Length(), so it counts characters: in Chinese a name of six
    // passes and one of seven is refused. With the isChinese hook unset, 24 applies.
    const size_t limit = hooks::isChinese && hooks::isChinese() ? kChineseNameLimit : kOtherNameLimit;
    // The first failing check decides the message, and a missing edit box counts as an empty name.
    const char* refusal = nullptr;
    if (string_util::is_empty(name)) refusal = "LOGIN_NAME_CFM1";
    else if (string_util::is_number(name)) refusal = "LOGIN_NAME_CFM2";
    else if (!WordFilter::getInstance()->checkword(name)) refusal = "LOGIN_NAME_CFM4";
    else if (string_util::utf8Length(name) > limit) refusal = "LOGIN_NAME_CFM3";
    if (refusal) {
        MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns(refusal));
        return;
    }
    const int64_t now = GetCurMillSec();
    // After a request at 5000, a press at 6999 is ignored without a message and one at 7000 goes
    // out. The time is set before sending, so a failed send also holds off the next try for two
    // seconds.
    if (lastCreateTime >= 0 && now - lastCreateTime < kCreateGuardMs) return;
    lastCreateTime = now;
    if (!LoginSystem::getInstance()->sendRoleCreate(name)) return;
    LoginSystem::getInstance()->SetsaveLoginName(Value::record({{"name", name}}));
}

void LoginRoleSpecFrame::onCloseClicked(const Value&) {
    hideWnd();
    // Fired by the close button only; hiding the window another way does not send it from here.
    FireEvent(EventDefine::MSG_WAIT_END);
}

void LoginRoleSpecFrame::onImeShow(const Value&) {
    // The negative y offset lifts the window by 100, and onImeHide() puts it back in the centre.
    if (ui::Control* frame = getRootFrame()) frame->setAlign(ui::Align::Center, 0, -100);
}

void LoginRoleSpecFrame::onImeHide(const Value&) {
    if (ui::Control* frame = getRootFrame()) frame->setAlign(ui::Align::Center);
}

}  // namespace rpg

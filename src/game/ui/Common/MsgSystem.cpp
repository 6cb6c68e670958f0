#include "game/ui/Common/MsgSystem.h"

#include <algorithm>
#include <ctime>

#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/LayerClass.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/CharacterTipsFrame.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/ScreenTipsFrame.h"
#include "game/ui/Common/TagTips.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/Boot.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
// Whether two instants fall on the same local calendar date (year, month and day).
bool sameLocalDate(int64_t a, int64_t b) {
    std::time_t ta = static_cast<std::time_t>(a), tb = static_cast<std::time_t>(b);
    std::tm da{}, db{};
    if (!localtime_r(&ta, &da) || !localtime_r(&tb, &db)) return false;
    return da.tm_year == db.tm_year && da.tm_mon == db.tm_mon && da.tm_mday == db.tm_mday;
}
}  // namespace

DialogCallBackTarget* DialogCallbackData::caller() const {
    if (!ret) return nullptr;
    if (guarded) {
        Object* o = life.get();
        if (!o || o->isRetired()) return nullptr;
    }
    return ret;
}

float fillTipText(ui::RichDisplayer* displayer, const std::string& text, const std::string& font, float minHeight) {
    if (!displayer) return minHeight;
    displayer->clear();
    displayer->addText(XmlConverter::parseText(text, {.default_color = "white", .defalut_font = font}));
    displayer->scrollToLastRow();
    return std::max(minHeight, displayer->allRowsHeight());
}

bool isConfirmFromKey(const Value& userData) {
    if (!userData.isText()) return false;
    for (const char* key : ConfirmFrom::all)
        if (userData.text() == key) return true;
    return false;
}

void MsgSystem::destory() {
    for (Object* o : ownWindows())
        if (!o->isRetired()) Delete(o);
    confirmDialog = nullptr;
    confirmDialogMsgList.clear();
}

std::vector<Object*> MsgSystem::ownWindows() const {
    std::vector<Object*> out;
    if (confirmDialog) out.push_back(confirmDialog);
    return out;
}

void MsgSystem::AddTagTips(const std::string& msg) { TagTips::getInstance()->AddNewMsg(msg); }

void MsgSystem::ConfirmDialog(const std::string& msg, DialogCallBackTarget* ret, const Value& userData) {
    if (isConfirmFromKey(userData)) {
        Value record = table_util::load(Config::getInstance()
                                            ->getRoleSetting("string", kTodayNoNotifySetting,
                                                             table_util::save(Value::table()))
                                            .text());
        Value when = record[userData];
        if (when.isNumber() && sameLocalDate(GetServerTime(), when.toInteger())) {
            if (ret) ret->DialogCallBack(true, userData);
            return;
        }
    }
    queueDialog(CONFIRM_DIALOG_YES_OR_NO, msg, ret, userData);
}

void MsgSystem::ConfirmDialog_YES(const std::string& msg, DialogCallBackTarget* ret, const Value& userData) {
    queueDialog(CONFIRM_DIALOG_YES, msg, ret, userData);
}

void MsgSystem::ConfirmDialog_RECHARGE(const std::string& msg, DialogCallBackTarget* ret, const Value& userData) {
    queueDialog(CONFIRM_DIALOG_FOR_RECHARGE, msg, ret, userData);
}

void MsgSystem::queueDialog(int dialogType, const std::string& msg, DialogCallBackTarget* ret,
                            const Value& userData) {
    DialogRequest request;
    request.dialogType = dialogType;
    request.msg = msg;
    request.ret = this;
    request.callbackData.ret = ret;
    request.callbackData.userData = userData;
    if (auto* object = dynamic_cast<Object*>(ret)) {
        request.callbackData.life = ObjectRef(object);
        request.callbackData.guarded = true;
    }
    if (!confirmDialog) {
        import(std::string(kWindowModuleRoot) + "Common/ConfirmFrame");
        confirmDialog = ConfirmFrame::New();
    }
    // While an answer is delivered the dialog is hidden, but the answer's own next step is still to
    // come: a question asked from inside it waits its turn instead of being opened and then replaced.
    if (confirmDialog->isVisible() || answering_) {
        confirmDialogMsgList.push_front(std::move(request));
        return;
    }
    openDialog(request);
}

void MsgSystem::openDialog(const DialogRequest& request) {
    confirmDialog->setMsgData(request);
    confirmDialog->showWnd();
}

void MsgSystem::DialogCallBack(bool result, const DialogCallbackData& callbackData) {
    if (DialogCallBackTarget* caller = callbackData.caller()) {
        answering_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{answering_};
        caller->DialogCallBack(result, callbackData.userData);
    }
    if (confirmDialogMsgList.empty() || !confirmDialog || confirmDialog->isVisible()) return;
    DialogRequest next = std::move(confirmDialogMsgList.back());
    confirmDialogMsgList.pop_back();
    openDialog(next);
}

bool MsgSystem::AddCharacterTipsFrame(const std::string& title, const std::string& content) {
    auto* frame = WngMrg::getInstance()->getWindow<CharacterTipsFrame>("CharacterTipsFrame");
    return frame ? frame->showTips(title, content) : false;
}

void MsgSystem::ShowScreenTips(const std::string& content, int time) {
    WngMrg* mgr = WngMrg::getInstance();
    mgr->showWindow("ScreenTipsFrame");
    auto* frame = mgr->getWindow<ScreenTipsFrame>("ScreenTipsFrame");
    if (!frame) return;
    frame->updateTimer(time);
    frame->updateMsg(content);
}

void MsgSystem::UpdateScreenTips(const std::string& content) {
    if (auto* frame = WngMrg::getInstance()->getWindow<ScreenTipsFrame>("ScreenTipsFrame")) frame->updateMsg(content);
}

void MsgSystem::HideScreenTips() { WngMrg::getInstance()->hideWindow("ScreenTipsFrame"); }

void MsgSystem::AddLoudspeakerTips(const std::string& text) { Log::Debug("MsgSystem.AddLoudspeakerTips %s", text); }
void MsgSystem::AddScreenTips(const std::string& text) { Log::Debug("MsgSystem.AddScreenTips %s", text); }
void MsgSystem::AddImSysMsg(const std::string& text) { Log::Debug("MsgSystem.AddImSysMsg %s", text); }

void loadMsgSystemModule() {
    MsgSystem::releaseInstance();
    TagTips::releaseInstance();
    redefine<MsgSystem>(nullptr);
    redefine<TagTips>(nullptr);
}

}  // namespace rpg

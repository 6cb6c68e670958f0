#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/Class.h"

namespace rpg {

namespace ui {
class RichDisplayer;
}

class BaseWnd;
class ConfirmFrame;
class IconMsgFrame;
class PublicNoticeFrame;
class MainMenuPushEventFrame;
class PushEventFrame;

// Dialog types of the confirm dialog.
inline constexpr int CONFIRM_DIALOG_YES_OR_NO = 1;    // a confirm and a cancel button
inline constexpr int CONFIRM_DIALOG_YES = 2;          // a single confirm button
inline constexpr int CONFIRM_DIALOG_FOR_RECHARGE = 3; // a recharge button and a close icon

// What a caller of a confirm dialog implements to get the answer: true for confirm, false for
// cancel or close. DialogShowCallBack runs every time the dialog shows this caller's request, after
// the dialog laid itself out, so the caller can restyle the buttons.
class DialogCallBackTarget {
public:
    virtual ~DialogCallBackTarget() = default;
    virtual void DialogCallBack(bool result, const Value& userData) = 0;
    virtual void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) {
        (void)dialog;
        (void)userData;
    }
};

class MsgSystem;

// The caller's half of a dialog request. A caller that is an object of the class model is also held
// by reference, so a caller deleted while its question waits gets no answer instead of a dangling call.
struct DialogCallbackData {
    DialogCallBackTarget* ret = nullptr;
    ObjectRef life;
    bool guarded = false;
    Value userData;

    // The caller, or null when there is none or it is gone.
    DialogCallBackTarget* caller() const;
};

// One dialog asked for.
struct DialogRequest {
    int dialogType = CONFIRM_DIALOG_YES_OR_NO;
    std::string msg;
    MsgSystem* ret = nullptr;  // the answer target: the tip system
    DialogCallbackData callbackData;
};

// The one entry through which the player is told anything outside a window's own controls: floating
// tags, the queued confirm dialog, server result texts and their routes, the character tip box,
// icon notifications, push icons, the public notice banner, award popups, the screen tip and chat
// lines. One instance for the run (`MsgSystem::getInstance()`); the windows it makes itself are made
// on first use, outside the window registry, and live until the instance is released.
class MsgSystem : public Object {
    RPG_CLASS(MsgSystem)
public:
    void init(Args&) {}
    // Deletes the windows and objects the tip system made itself.
    void destory();

    // Floats `msg` up as a tag.
    void AddTagTips(const std::string& msg);
    // Posts `msg` to a chat channel (`channelType`).
    void AddChannel(int channel, const std::string& msg);

    // A yes/no question; answered true at once, without a dialog, when the player ticked "not today"
    // for the key `userData` earlier on the same local date.
    void ConfirmDialog(const std::string& msg, DialogCallBackTarget* ret = nullptr, const Value& userData = Value());
    // An OK-only message, queued like a question.
    void ConfirmDialog_YES(const std::string& msg, DialogCallBackTarget* ret = nullptr,
                           const Value& userData = Value());
    // A recharge offer, queued like a question.
    void ConfirmDialog_RECHARGE(const std::string& msg, DialogCallBackTarget* ret = nullptr,
                                const Value& userData = Value());
    // The dialog's answer: forwards it to the caller, then opens the oldest waiting request.
    void DialogCallBack(bool result, const DialogCallbackData& callbackData);

    // `showTips(title, content)` of the window CharacterTipsFrame; returns whether it shows.
    bool AddCharacterTipsFrame(const std::string& title, const std::string& content);

    // Screen tip (ScreenTipsFrame): shown for `time` ms (10000 when absent), then it fades.
    void ShowScreenTips(const std::string& content, int time = 10000);
    void UpdateScreenTips(const std::string& content);
    void HideScreenTips();

    // Server result and localized messages: the record's transforms turn the arguments into display
    // texts, then each of its routes shows the finished text.
    void NetTipsHandler(int result, const Value& args = Value::table());
    void LocalizeTipsHandler(const std::string& key, const Value& args = Value::table());
    // The finished text of a result code without showing it.
    std::string TransNetTips(int result, const Value& args = Value::table());
    // Transforms `args` (a list, changed in place) by the record and gives the finished text, or nil
    // when the message is dropped.
    Value AnalyzeMsg(int result, Value args, const Value& record);
    // Applies one route to a finished text; `count` is how often the notice banner scrolls it.
    void SelectShowHandle(int route, const std::string& text, int count = 1);

    // Routes 4, 5 and 11 hand their text to these; they log the text until the game-logic layer
    // gives them their displays.
    void AddLoudspeakerTips(const std::string& text);
    void AddScreenTips(const std::string& text);
    void AddImSysMsg(const std::string& text);

    // The notification windows (icon row, push bar, public notice banner, award popup). These are
    // defined beside those windows, by their own sources.
    int AddIconMsg(Object* ret, const Value& userData = Value());
    void RemoveIconMsg(int id);
    void reShowIconMsg();
    void AddPubilcMsg(const std::string& content, int count = 1);
    void AddAwardMsg(const Value& aType, const Value& value, const Value& campaignId = Value());
    int AddPushMsg(Object* ret, const Value& userData = Value());
    MainMenuPushEventFrame* getPushMsgFrame();
    void refreshPushMsgByID(int id, const Value& func);
    void RemovePushMsg(int id);
    void initPushEventMsg();
    PushEventFrame* getPushEventMsg();
    // Empties the public notice banner, the icon notifications and the push icons; the dialog queue
    // stays.
    void onClear();

    // The confirm dialog, made on the first request (null before). Other windows read it to learn
    // whether a dialog shows.
    ConfirmFrame* confirmDialog = nullptr;
    // Waiting requests, newest first.
    std::deque<DialogRequest> confirmDialogMsgList;
    rpg::IconMsgFrame* IconMsgFrame = nullptr;
    PublicNoticeFrame* publicNoticeFrame = nullptr;
    MainMenuPushEventFrame* PushMsgFrame = nullptr;
    PushEventFrame* pushEventMsg = nullptr;

    // The windows and objects made by the tip system itself, for the checks made when they go.
    std::vector<Object*> ownWindows() const;

private:
    void queueDialog(int dialogType, const std::string& msg, DialogCallBackTarget* ret, const Value& userData);
    void openDialog(const DialogRequest& request);
    // Requests asked while an answer is being delivered wait here, so the answer's own next step
    // cannot overwrite them.
    bool answering_ = false;
};

// Whether `userData` is one of the dialog keys of the catalogue ConfirmFrom.
bool isConfirmFromKey(const Value& userData);

// Fills a tip's displayer with a game text (white unless its tokens say otherwise, in `font`) and
// shows its last row; gives the height of all rows, at least `minHeight`.
float fillTipText(ui::RichDisplayer* displayer, const std::string& text, const std::string& font, float minHeight);

// The role setting that records, per dialog key, the server time at which "not today" was ticked.
inline constexpr const char* kTodayNoNotifySetting = "todayNoNotify";
// The "not today" record, read and written here alone: whether the key's box was ticked on the
// current local date, and ticking it now.
bool isSilencedToday(const Value& key);
void silenceToday(const Value& key);

// The module defining the tip system and its tag tips; the window manager imports it when it loads.
const ModuleDesc& msgSystemModule();

}  // namespace rpg

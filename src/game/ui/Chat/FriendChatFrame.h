#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Common/PushToTalk.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;

// The private chat: the conversation between the player and one partner, on the whole screen. It
// draws the lines that FriendSystem keeps for the partner, adds each line the store announces
// (MESSAGE_UPDATE, heard from load to unload) and sends the player's text and voice lines on the
// private channel. The window keeps no conversation of its own; at every show that follows an
// opening it draws the partner's whole history anew.
//
// Rows are pooled: row n ("chat_wnd" n) is made the first time a drawing needs n rows, stands at a
// fixed pitch of 120 in the list, and is refilled by later drawings.
class FriendChatFrame : public BaseWnd {
    RPG_WINDOW(FriendChatFrame)
public:
    static constexpr float kRowPitch = 120;
    static constexpr size_t kMaxSendBytes = 90;
    // The most rows the window fills while it stays open: twice the lines the store keeps.
    static constexpr int kMaxRows = 2 * static_cast<int>(FriendSystem::kMaxFriendMessages);
    using CloseCallback = std::function<void(Object* frame)>;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- opening (after loadWnd)
    void showFriendChatFrame(int64_t friendId, const std::string& friendName, int64_t friendBody);
    // With true, a close by the close button also zeroes the partner's unread count and runs the
    // owner's callback with the owner. Set by the friends hub; it holds for every later opening.
    void setUseCloseFunc(bool use) { useCloseFunc = use; }
    void setSuperFrame(Object* frame, CloseCallback callback);

    // ---- events
    void onMessageUpdate(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);

    // ---- controls
    void onClickClose(const Value& args = Value());
    void onClickSend(const Value& args = Value());
    void onContentChanged(const Value& args = Value());
    void onClickInsertFace(const Value& args);
    void onClickDisplayItem(const Value& args);
    void onClickChangeInput(const Value& args = Value());
    void onClickHead(const Value& args);
    void onClickContent(const Value& args);
    void onClickHyperLink(const Value& args);
    void gotSelectFace(int face);
    void gotItemToDisplay(const std::string& payload, const std::string& label);

    // ---- voice (the hold-to-talk control)
    void onLongClickVoiceInput(const Value& args);
    void onCLickMoveVoiceInput(const Value& args);
    void onClickVoiceWnd(const Value& args = Value());
    void onStartVoiceRecord(const Value& args);
    void onStopVoiceRecord(const Value& args);
    // A plain tap on the hold-to-talk control: nothing.
    void onBtnPlayRecord(const Value&) {}

    void changeInputByType();
    const PushToTalk& voice() const { return voice_; }
    static std::string rowName(int index) { return "chat_wnd" + std::to_string(index); }

    // Window state.
    int64_t friendId = -1;
    std::string friendName;
    int64_t friendBody = 0;
    bool needToInit = false;
    int chatIndex = 0;
    int totalWndNumber = 0;
    std::map<int, int64_t> controlDataTable;
    std::map<int, int64_t> saveVoiceList;
    int inputType = 1;
    bool useCloseFunc = false;
    ObjectRef superFrame;
    CloseCallback callback;

private:
    void drawHistory();
    // Takes the next row (made when it does not exist yet) and fills it; false when the line's
    // partner is unknown (the window then hides).
    bool appendLine(const Value& record);
    ui::Control* createRow(int index);
    bool fillRow(int index, ui::Control* row, const Value& record);
    void fitList();
    // The record of the player's own line that the store is handed after a send.
    Value ownLine(const std::string& data) const;
    void registerShowEvents(bool on);
    void stopSlides();
    void releaseSlides();
    // The row a control of a row stands in, by its number (0 for none).
    int rowIndexOf(const Value& args) const;

    // The hold-to-talk control's recording: overlay, cancel and send rules.
    PushToTalk voice_{PushToTalk::Kind::Private};
    MoveAction* slideIn_ = nullptr;
    MoveAction* slideOut_ = nullptr;
    bool showEvents_ = false;
};

}  // namespace rpg

// The chat window's voice input: the input-mode switch, the hold-to-talk control and its overlay.
// The gesture, the overlay and the send rules are PushToTalk's; this file binds them to the window.
#include "engine/ui/Widgets.h"
#include "game/logic/TipServices.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Chat/ChatInChannelFrame.h"
#include "launch/framework/Log.h"

namespace rpg {

std::vector<ElemInfo> ChatInChannelFrame::voiceControls() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // The talk control starts hidden along with its overlay, as typing is the starting mode. It
    // reports the long press and the movement; letting go arrives through onClickVoiceWnd.
    return {
        {.index_type = T::Button, .name = "input_change_btn", .x = 2, .y = 613, .w = 44, .h = 56,
         .image = "anNiu_luYin", .event_name = E::MouseUp, .fun_index = &ChatInChannelFrame::onClickChangeInput},
        {.index_type = T::Label, .name = "voice_input_btn", .x = 46, .y = 611, .w = 414, .h = 60,
         .titleKey = "CHAT_VOICE_TIPS1", .font = "ht_24_cc_stroke_saddlebrown_Y6", .image = "yuYin_default",
         .event_name = E::LongDown, .fun_index = &ChatInChannelFrame::onLongClickVoiceInput,
         .visible = false,
         .more_events = {{E::MouseMove, &ChatInChannelFrame::onCLickMoveVoiceInput}}},
        // Over the whole frame, above everything; filled by the recording overlay.
        {.index_type = T::Window, .name = "voice_input_wnd", .x = 0, .y = 0, .w = 640, .h = 698,
         .rect_color = "black", .alpha = 128, .visible = false},
    };
}

// Has to run after each change of inputType, which by itself alters nothing on screen. The first
// list holds the controls that belong to typing.
void ChatInChannelFrame::changeInputByType() {
    voice_.applyMode(inputType, {mElemList["editBG"], mElemList["biaoQing"]}, mElemList["input_change_btn"]);
}

void ChatInChannelFrame::onClickChangeInput(const Value&) {
    // Toggles between 1 and 2; a value other than 1 ends up as 1.
    inputType = inputType == 1 ? 2 : 1;
    changeInputByType();
}

void ChatInChannelFrame::onLongClickVoiceInput(const Value&) { voice_.press(); }

void ChatInChannelFrame::onCLickMoveVoiceInput(const Value& args) { voice_.move(args); }

void ChatInChannelFrame::onClickVoiceWnd(const Value&) { voice_.release(); }

void ChatInChannelFrame::onStartVoiceRecord(const Value& args) {
    Log::Debug("ChatInChannelFrame onStartVoiceRecord %d", args["recordId"].toInteger());
}

// Nothing is prepared or sent when voice_ yields no recording, and lastRecordId then keeps
// pointing to the previous one. The message goes to the channel selected when the recording stops,
// which may differ from the one at the press.
void ChatInChannelFrame::onStopVoiceRecord(const Value& args) {
    std::optional<PushToTalk::Recording> recording = voice_.stopped(args);
    if (!recording) return;
    // Kept so that onBtnPlayRecord can replay the recording.
    lastRecordId = GameSound::get().prepareRecord(Value(recording->buffer), recording->size);
    PushToTalk::send(mCurSendChannel, GetHeroProperty("name").toString(), *recording);
}

void ChatInChannelFrame::onBtnPlayRecord() {
    // An id of 0 means that nothing has been recorded yet.
    if (lastRecordId) GameSound::get().playRecord(lastRecordId);
}

}  // namespace rpg

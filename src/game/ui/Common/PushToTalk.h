#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/Value.h"
#include "engine/Packet.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// Push-to-talk, the one piece behind every voice control (the chat window, private chat and the
// battle voice button, the team room): hold the control to record, move the finger up past the cancel line to arm
// a cancel, lift it anywhere to end. It keeps the overlay's state, the send flag and the started
// flag, decides whether a finished recording is this window's to send, and sends it.
//
// A window owns one, binds it at load to its element list (the overlay window and the voice control
// by name), and forwards: the control's long press to press(), its moves to move(), the root
// window's release to release(), the recorder's stop event to stopped() (sending what it returns),
// and its own hiding to hidden().
class PushToTalk {
public:
    enum class Kind { Chat, Private, Battle, Team };
    struct Recording {
        std::string buffer;
        int64_t size = 0;
        int64_t seconds = 0;
    };
    // The voice request carries the recording as a long text field; a larger one is not sent.
    static constexpr size_t kMaxVoiceBytes = engine::kString64kMax;
    // How far up from the touch-down the finger must go to arm the cancel.
    static constexpr float kCancelDistance = 0.15f * DESIGN_HEIGHT;
    static constexpr float kBattleCancelDistance = 50;
    // The image on the hint line that marks the cancel-armed state.
    static constexpr const char* kCancelImage = "quXiaoFaSongDi";

    explicit PushToTalk(Kind kind);
    ~PushToTalk();
    PushToTalk(const PushToTalk&) = delete;
    PushToTalk& operator=(const PushToTalk&) = delete;

    // Builds the overlay inside the control `overlay` of `list` and keeps the names; the overlay
    // starts hidden.
    void bind(Object* owner, ElemList& list, const std::string& overlay, const std::string& control);
    void unbind();

    // The long press on the voice control.
    void press();
    // A finger move while the control holds the press (the record's `spacey`, else its `y`).
    void move(const Value& args);
    // A finger lifted anywhere.
    void release();
    // SYSTEM_RECORD_STOP: the recording to send, when it is this window's to send.
    std::optional<Recording> stopped(const Value& args);
    // C2G_CHANNEL_VOICE with the recording.
    static void send(int channel, const std::string& name, const Recording& recording);
    // The window hides or unloads: a recording it started stops, and nobody sends it.
    void hidden();

    // The input-mode rule of the chat window and private chat (1 typing, 2 voice): the typing
    // controls or the voice control, the switch button's image, and the overlay hidden unless a
    // recording of this window runs (a refresh must not strand the release).
    void applyMode(int mode, std::initializer_list<ui::Control*> typing, ui::Control* switchButton);
    void hideOverlay();

    bool overlayShown() const;
    bool cancelArmed() const;
    // Unset until a press, true while a release would send, false while the cancel is armed.
    std::optional<bool> sendFlag() const { return sendVoiceMsg_; }
    // The battle button's: a recording of this button's long press whose end is not handled yet.
    bool started() const { return started_; }
    void clearStarted() { started_ = false; }
    // Whether this control started the recording of that id (the recorder's `recordId`).
    bool startedRecording(int64_t recordId) const { return recordId != 0 && ownRecord_ == recordId; }

private:
    ui::Control* get(const std::string& name) const;
    void showRecording();
    void showCancel();
    // Hides the overlay and gives the control its default image back.
    void closeOverlay();
    bool isOwnRunning() const;
    // Whether a stop event of that id is not this window's to send, by the kind rules.
    bool otherSends(int64_t recordId) const;
    static PushToTalk* starterOf(int64_t recordId);

    Kind kind_;
    ElemList* list_ = nullptr;
    std::string overlay_, control_;
    std::optional<bool> sendVoiceMsg_;
    bool started_ = false;
    int64_t ownRecord_ = 0;
    int64_t dropped_ = 0;
};

}  // namespace rpg

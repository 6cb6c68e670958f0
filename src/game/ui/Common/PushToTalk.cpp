/*
 * Turns a press, the finger's moves and a lift into one voice recording, then settles which
 * control may send it. press() starts the recorder and notes the recording's id when the start was
 * its own; move() flips the send flag at the cancel line; release() closes the overlay and stops
 * the recorder. stopped() then hands back a recording only if ownership, the send flag and the
 * size limit allow it. The live controls share one list, so each can find out who started an id.
 * bind() comes first, because the overlay and its parts are looked up through the list it stores.
 */
#include "game/ui/Common/PushToTalk.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/VoiceWnd.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr const char* kDefaultImage = "yuYin_default";
constexpr const char* kPressedImage = "yuYin_pressed";

// Filled by the constructor and emptied by the destructor, so the raw pointers never outlast their
// objects.
std::vector<PushToTalk*>& liveControls() {
    static std::vector<PushToTalk*> all;
    return all;
}

void tip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }
}  // namespace

PushToTalk::PushToTalk(Kind kind) : kind_(kind) { liveControls().push_back(this); }

PushToTalk::~PushToTalk() { std::erase(liveControls(), this); }

// Null for id 0 as well, since startedRecording() refuses it; a control that has not recorded yet
// therefore never matches.
PushToTalk* PushToTalk::starterOf(int64_t recordId) {
    for (PushToTalk* p : liveControls())
        if (p->startedRecording(recordId)) return p;
    return nullptr;
}

// Only a pointer to the list is kept, so the list must stay alive until unbind(). It is stored
// first because get() reads it.
void PushToTalk::bind(Object* owner, ElemList& list, const std::string& overlay, const std::string& control) {
    list_ = &list;
    overlay_ = overlay, control_ = control;
    ui::Control* window = get(overlay_);
    UI_CreateVoiceWnd(owner, window, list);
    if (window) window->setVisible(false);
}

void PushToTalk::unbind() {
    // Runs while the list is still set; afterwards get() gives null and the overlay could no
    // longer be closed.
    hidden();
    list_ = nullptr;
}

ui::Control* PushToTalk::get(const std::string& name) const { return list_ ? (*list_)[name] : nullptr; }

// ---- the gesture

void PushToTalk::press() {
    GameSound& sound = GameSound::get();
    if (!sound.isRecordSupport()) {
        tip("CHAT_VOICE_TIPS5");
        return;
    }
    showRecording();
    // Read before the start: if the recorder was already running, that recording belongs to
    // someone else and its id must not be taken as this control's own.
    const bool busy = sound.isRecording();
    sound.startRecord();
    if (!busy && sound.isRecording()) ownRecord_ = sound.recordingId();
    if (kind_ != Kind::Battle)
        if (ui::Control* c = get(control_)) c->setImage(kPressedImage);
    // Each press begins sendable, wiping out a cancel left from the gesture before.
    sendVoiceMsg_ = true;
    if (kind_ == Kind::Battle) started_ = true;
}

void PushToTalk::move(const Value& args) {
    // A finger that moves before the long press fired has no recording to cancel.
    if (!overlayShown()) return;
    const float y = static_cast<float>(args["spacey"].isNil() ? args["y"].toNumber() : args["spacey"].toNumber());
    float from = 0;
    if (std::optional<ui::Point> down = getMouseClickDownPos()) from = down->y;
    else if (ui::Control* c = get(control_)) from = c->localToScreen({0, 0}).y;
    // Screen y grows downwards, so the line lies above the touch-down. For the battle button, a
    // touch at 400 puts it at 350: y 349 arms the cancel, y 350 does not.
    const float line = from - (kind_ == Kind::Battle ? kBattleCancelDistance : kCancelDistance);
    if (y < line) {
        showCancel();
        sendVoiceMsg_ = false;
    } else if (cancelArmed()) {
        showRecording();
        sendVoiceMsg_ = true;
    }
}

void PushToTalk::release() {
    if (!overlayShown()) return;
    // The overlay goes first: a stop event raised inside stopRecord is then not read as the
    // recorder's own stop at its maximum.
    closeOverlay();
    GameSound::get().stopRecord();
}

std::optional<PushToTalk::Recording> PushToTalk::stopped(const Value& args) {
    const int64_t recordId = args["recordId"].toInteger();
    // release() closes the overlay before stopping, so one still open here means the recorder
    // ended by itself. This comes before the ownership check so that the overlay closes even when
    // another control sends the recording.
    if (overlayShown()) {
        closeOverlay();
        tip("CHAT_VOICE_OVER_MAX_TIME");
    }
    // Must precede the reset below, because the battle rule reads started_.
    if (otherSends(recordId)) return std::nullopt;
    if (kind_ == Kind::Battle) started_ = false;
    // An unset flag is not equal to false, so a control that was never pressed passes here and
    // only an armed cancel stops the send.
    if (sendVoiceMsg_ == false) return std::nullopt;
    const Value buffer = args["recordBuffer"];
    if (!buffer.isText() || buffer.text().empty() || args["size"].toInteger() <= 0) return std::nullopt;
    // The size sent is the buffer's own length, whatever the event claims.
    const size_t bytes = buffer.text().size();
    // A recording of exactly the limit still goes out.
    if (bytes > kMaxVoiceBytes) {
        Log::Error("voice recording of %d bytes is over the request's %d, not sent", bytes, kMaxVoiceBytes);
        return std::nullopt;
    }
    return Recording{buffer.text(), static_cast<int64_t>(bytes), args["recordTime"].toInteger()};
}

bool PushToTalk::otherSends(int64_t recordId) const {
    const PushToTalk* starter = starterOf(recordId);
    // A recording whose window went away while it ran is nobody's.
    if (starter && starter->dropped_ == recordId) return true;
    switch (kind_) {
        case Kind::Chat:
            if (WngMrg::getInstance()->isVisible("FriendChatFrame")) return true;
            [[fallthrough]];
        case Kind::Private:
            // What the battle button or the team room started, that control sends.
            return starter && (starter->kind_ == Kind::Battle || starter->kind_ == Kind::Team);
        case Kind::Battle:
            return !started_ || (starter && starter != this);
        case Kind::Team:
            // The team room sends only what its own control recorded.
            return starter != this;
    }
    return true;
}

void PushToTalk::send(int channel, const std::string& name, const Recording& recording) {
    // The duration is held within 0 to INT32_MAX; -3 becomes 0, for example.
    sendChannelVoice(channel, name, recording.buffer, recording.size,
                     std::clamp<int64_t>(recording.seconds, 0, INT32_MAX));
}

void PushToTalk::hidden() {
    if (isOwnRunning()) {
        // Marked before stopRecord(), so that a stop event raised inside that call already finds
        // the recording dropped, whichever control handles it. ownRecord_ stays set because
        // starterOf() needs it to lead back here.
        dropped_ = ownRecord_;
        started_ = false;
        closeOverlay();
        GameSound::get().stopRecord();
        return;
    }
    started_ = false;
    closeOverlay();
}

// ---- the overlay

void PushToTalk::applyMode(int mode, std::initializer_list<ui::Control*> typing, ui::Control* switchButton) {
    // A mode other than 1 or 2 hides both the typing controls and the voice control.
    for (ui::Control* c : typing)
        if (c) c->setVisible(mode == 1);
    if (ui::Control* voice = get(control_)) voice->setVisible(mode == 2);
    if (switchButton) {
        switchButton->setVisible(true);
        switchButton->setImage(mode == 1 ? "anNiu_luYin" : "anNiu_jianPan");
    }
    hideOverlay();
}

void PushToTalk::hideOverlay() {
    if (!isOwnRunning()) closeOverlay();
}

bool PushToTalk::isOwnRunning() const {
    const GameSound& sound = GameSound::get();
    // The id outlives its recording, so a match counts only while the recorder is running.
    return ownRecord_ != 0 && sound.isRecording() && sound.recordingId() == ownRecord_;
}

bool PushToTalk::overlayShown() const {
    ui::Control* window = get(overlay_);
    return window && window->isVisible();
}

bool PushToTalk::cancelArmed() const {
    ui::Control* text = get("text");
    // The hint's image is the only store of the armed state: showCancel() sets it and
    // showRecording() clears it.
    return overlayShown() && text && text->image() == kCancelImage;
}

void PushToTalk::showRecording() {
    if (ui::Control* w = get(overlay_)) w->setVisible(true);
    if (ui::Control* c = get("title")) c->setVisible(true);
    if (ui::Control* c = get("title_cancel")) c->setVisible(false);
    if (auto* anim = dynamic_cast<ui::AnimBox*>(get("anim"))) {
        anim->setVisible(true);
        anim->play();
    }
    if (ui::Control* text = get("text")) {
        text->setImage("");
        text->setTitle(Localize_cns("CHAT_VOICE_TIPS3"));
    }
}

void PushToTalk::showCancel() {
    if (ui::Control* w = get(overlay_)) w->setVisible(true);
    if (ui::Control* c = get("title")) c->setVisible(false);
    if (ui::Control* c = get("title_cancel")) c->setVisible(true);
    if (auto* anim = dynamic_cast<ui::AnimBox*>(get("anim"))) {
        anim->stop();
        anim->setVisible(false);
    }
    if (ui::Control* text = get("text")) {
        text->setImage(kCancelImage);
        text->setTitle(Localize_cns("CHAT_VOICE_TIPS4"));
    }
}

void PushToTalk::closeOverlay() {
    ui::Control* window = get(overlay_);
    // Makes repeated calls harmless: an overlay already hidden leaves the control's image
    // untouched.
    if (!window || !window->isVisible()) return;
    window->setVisible(false);
    if (auto* anim = dynamic_cast<ui::AnimBox*>(get("anim"))) anim->stop();
    if (kind_ != Kind::Battle)
        if (ui::Control* c = get(control_)) c->setImage(kDefaultImage);
}

}  // namespace rpg

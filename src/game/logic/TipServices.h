#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The layer's services behind the tip system's messages.

// The message record of a server result code: {msg, transform, show} from the table NetMsgConfig,
// or nil for a code without text. `transform` maps an argument position to a transform kind (and
// 99 + position to a date format); `show` lists the routes.
Value Localize_netMsg_i(int result);
// The record of a localized message key from InfoMsgConfig ({msg, transform, show, count}), or nil.
Value Localize_info_cns(const std::string& key);

// Posts a line to a chat channel (`channelType`): the chat window files it under its System tab
// (`addPacketMsg` with {channel, data}). The lines are also kept in order, for whoever reads them.
void Chat_AddChannelMsg(int channel, const std::string& msg);
std::vector<std::pair<int, std::string>>& chatChannelPosts();

// Sound effects. Nothing plays sound yet; the effects asked for are kept in order.
class GameSound {
public:
    static GameSound& get();
    void playEffect(const std::string& name);
    std::vector<std::string> played;
    // Plays a voice message held by the client by its voice id (`autoPlay` true when a tap asks for
    // it, with its length in seconds). Nothing plays sound yet; the plays asked for are kept in order.
    struct RecordPlay {
        int64_t voiceId = 0;
        bool autoPlay = false;
        int64_t seconds = 0;
        bool known = false;
    };
    // Every ask is kept; `known` is false for an id that is not among the client's recordings,
    // which plays nothing.
    void playRecord(int64_t voiceId, bool autoPlay = false, int64_t seconds = 0);
    std::vector<RecordPlay> records;
    // The voice id that played last, 0 for none.
    int64_t lastPlayed() const;
    // Stops the effects playing; only counted until sound plays.
    void resetEffect() { ++resets; }
    int resets = 0;

    // The player's sound switches (the settings window's boxes), kept in the device's common
    // settings so they last from run to run; each is on until the player turns it off.
    bool getMusicStatus() const;
    void setMusicStatus(bool on);
    bool getEffectStatus() const;
    void setEffectStatus(bool on);
    // Whether chat voice messages play by themselves.
    bool getAutoVoicStatus() const;
    void setAutoVoiceStatus(bool on);

    // ---- voice recording. There is no microphone yet: a recording is made-up data of
    // kBytesPerSecond bytes a second of engine time. Recorder state belongs to the engine it began
    // on; a new engine starts with none.
    static constexpr int64_t kMaxRecordMs = 20'000;
    static constexpr int64_t kBytesPerSecond = 1600;
    // Whether the device can record: the common setting "recordSupport", true until set.
    bool isRecordSupport() const;
    void setRecordSupport(bool on);
    // Starts a recording and fires SYSTEM_RECORD_START {recordId}; nothing while one runs or without
    // support. At kMaxRecordMs the recorder stops by itself.
    void startRecord();
    // Ends the recording and fires SYSTEM_RECORD_STOP {recordBuffer, size, recordTime (seconds,
    // rounded up), recordId}; nothing when none runs.
    void stopRecord();
    bool isRecording() const;
    // The serial of the running or the last recording (1, 2, ...; 0 before the first).
    int64_t recordingId() const;
    // Keeps a local copy of a recording and gives its voice id (1001, ...); 0 when the buffer is no
    // text or `size` is not its length.
    int64_t prepareRecord(const Value& recordBuffer, int64_t size);
    // Whether a voice id is among the client's recordings.
    bool hasRecord(int64_t voiceId) const;
    // The chat strip's automatic playing: the queued messages and how often the list was started.
    struct AutoPlay {
        int64_t voiceId = 0;
        int64_t seconds = 0;
    };
    void addAutoPlayList(int64_t voiceId, int64_t seconds);
    // Starts the list's player (counted only): the messages then play through playRecord with
    // autoPlay true, each leaving the list as it plays, so a message asked for plays once.
    void startPlayAutoList();
    std::vector<AutoPlay> autoPlayList;
    int autoListStarts = 0;
    // Forgets the recorder, the local copies, the plays and the list.
    void resetRecorder();
};

// The map of a chaos-world area (BrokenMapConfig), or 0 when the area has none.
int GetBrokenMapId(const Value& area);

}  // namespace rpg

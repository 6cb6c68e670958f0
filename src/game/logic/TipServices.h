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
    };
    void playRecord(int64_t voiceId, bool autoPlay = false, int64_t seconds = 0) {
        records.push_back({voiceId, autoPlay, seconds});
    }
    std::vector<RecordPlay> records;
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
};

// The map of a chaos-world area (BrokenMapConfig), or 0 when the area has none.
int GetBrokenMapId(const Value& area);

}  // namespace rpg

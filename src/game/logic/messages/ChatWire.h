#pragma once
#include <cstdint>
#include <string>

#include "launch/framework/net/MessageFields.h"

namespace rpg {

// Bodies of the chat messages as plain records: the client's message classes (ChatMessages.h) take
// their fields from them, and the local game server reads and writes the same records.

// The most bytes and seconds of a voice message: the server keeps no longer clip
// (C2G_CHANNEL_VOICE) and the client plays no longer one it fetched (C2G_CHANNEL_GET_VOICE).
inline constexpr int64_t kVoiceDataMaxBytes = 32 * 1024;
inline constexpr int64_t kVoiceDataMaxSeconds = 60;

// A text for a chat channel (C2G_CHANNEL_SEND): `channel` (channelType), `data` (the text, links
// between markers) and `name` (the partner's role id on private chat, empty on every other channel).
struct ChannelSendBody {
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("data", data);
        v("name", name);
    }
    int32_t channel = 0;
    std::string data;
    std::string name;
};

// Asks for the messages a channel stored while the hero was away (C2G_CHANNEL_RECARD_SEND).
struct ChannelRecordAskBody {
    template <class V>
    void fields(V& v) {
        v("channelId", channelId);
    }
    int32_t channelId = 0;
};

// One message of a chat channel (G2C_CHANNEL_MSG). `MsgType` is the length in seconds of a voice
// message (whose `data` is then the voice id) and 0 on a text; `factionID` is the sender's legion on
// union messages, 0 otherwise.
struct ChannelMsgBody {
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("roleId", roleId);
        v("name", name);
        v("data", data);
        v("MsgType", MsgType);
        v("VipLevel", VipLevel);
        v("body", body);
        v("factionID", factionID);
        v("sex", sex);
    }
    int32_t channel = 0;
    int64_t roleId = 0;
    std::string name;
    std::string data;
    int32_t MsgType = 0;
    int32_t VipLevel = 0;
    int32_t body = 0;
    int64_t factionID = 0;
    int32_t sex = 0;
};

}  // namespace rpg

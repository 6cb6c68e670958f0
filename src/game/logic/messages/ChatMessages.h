#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "engine/Packet.h"
#include "game/logic/GameNet.h"
#include "game/logic/GameSystem.h"
#include "game/logic/messages/ChatWire.h"

namespace rpg {

// A text for a chat channel: `channel` (channelType), `data` (the text, links between markers) and
// `name` (the partner's role id on private chat, empty on every other channel).
class C2G_CHANNEL_SEND : public Message<C2G_CHANNEL_SEND>, public ChannelSendBody {
    RPG_CLASS(C2G_CHANNEL_SEND)
};

// Asks to see an item (`rage` 2) or a pet (`rage` 1) that a chat link shows: its owner and its id.
class C2G_CHANNEL_PET_ITEM : public Message<C2G_CHANNEL_PET_ITEM> {
    RPG_CLASS(C2G_CHANNEL_PET_ITEM)
public:
    template <class V>
    void fields(V& v) {
        v("playerId", playerId);
        v("uId", uId);
        v("rage", rage);
    }
    int64_t playerId = 0;
    int64_t uId = 0;
    int32_t rage = 0;
};

// Asks the server for a voice message of a channel by its id.
class C2G_CHANNEL_GET_VOICE : public Message<C2G_CHANNEL_GET_VOICE> {
    RPG_CLASS(C2G_CHANNEL_GET_VOICE)
public:
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("voiceID", voiceID);
    }
    int32_t channel = 0;
    int64_t voiceID = 0;
};

// Asks for the messages a channel stored while the hero was away.
class C2G_CHANNEL_RECARD_SEND : public Message<C2G_CHANNEL_RECARD_SEND>, public ChannelRecordAskBody {
    RPG_CLASS(C2G_CHANNEL_RECARD_SEND)
};

// A voice message for a channel: the recording as the recorder gave it, its length in bytes and in
// seconds; `name` is the hero's name, or the partner's on private chat.
class C2G_CHANNEL_VOICE : public Message<C2G_CHANNEL_VOICE> {
    RPG_CLASS(C2G_CHANNEL_VOICE)
public:
    template <class V>
    void fields(V& v) {
        v("channel", channel);
        v("name", name);
        v("recordBuffer", recordBuffer);
        v("recordSize", recordSize);
        v("recordTime", recordTime);
    }
    int32_t channel = 0;
    std::string name;
    String64k recordBuffer;
    int32_t recordSize = 0;
    int32_t recordTime = 0;
};

// One message of a chat channel. `MsgType` is the length in seconds of a voice message (whose `data`
// is then the voice id) and 0 on a text; `factionID` is the sender's legion on union messages, 0
// otherwise.
class G2C_CHANNEL_MSG : public Message<G2C_CHANNEL_MSG>, public ChannelMsgBody {
    RPG_CLASS(G2C_CHANNEL_MSG)
};

// The most bytes of a received message's text and of its sender's name: the wire's bound of a
// text (String1024), which no chat message of the server can pass.
inline constexpr size_t kChatTextMaxBytes = engine::kString1024Max;
// Whether a received message record fits the chat's rows: its text and name each well-formed
// UTF-8 and within kChatTextMaxBytes. A longer one came another way than a chat message (an event
// relayed with a record the server chose, a line made around a server's words). One that fails is
// dropped whole with an Error line naming `where`, before anything keeps it, shows it or reads its
// links.
bool chatMessageFits(const Value& packet, const char* where);

// The received message record of CHAT_RECV_CHANNEL_MSG: every field of the message, with `MsgType`
// only on a voice message and `factionID` only when a legion is named. Nil with an error line when
// the message is malformed (a negative role id, voice length, VIP level or legion) or its text or
// name is not well-formed UTF-8.
Value chatPacketRecord(const G2C_CHANNEL_MSG& message);

// A voice message fetched from the server (the record of CHANNEL_VOICE_DATA {voiceID, channel,
// recordTime, recordSize, recordBuffer}): checked whole (an id above 0, a buffer of 1 to
// kVoiceDataMaxBytes bytes whose size is `recordSize`, 1 to kVoiceDataMaxSeconds seconds), then kept
// as a local copy and played as a tap asks (GameSound playRecord with the copy's id, true and the
// length). The record as fired, with the copy's id as `localID`; nil with an error line when it is
// malformed, and nothing is kept or played.
Value playFetchedVoice(const Value& record);

// Receives channel messages and announces each as CHAT_RECV_CHANNEL_MSG {packet}.
class ChatAnswers : public GameSystem {
    RPG_CLASS(ChatAnswers)
public:
    void registerAnswers() override;

private:
    void onChannelMsg(NetDispatcher* dispatch, MessageBase* message);
};

void registerChatMessages();

// The chat requests, filled from the caller's values; each refuses a value its field cannot hold
// with an Error line and sends nothing (false).
bool sendChannelSend(int64_t channel, const std::string& data, const std::string& name, bool waitAnswer = false);
// Asks for the item or pet (`rage` 2 or 1) `uId` of the player `playerId` that a chat link names.
bool sendChannelPetItem(int64_t playerId, int64_t uId, int64_t rage, bool waitAnswer = false);
bool sendChannelGetVoice(int64_t channel, int64_t voiceID, bool waitAnswer = false);
bool sendChannelRecardSend(int64_t channelId, bool waitAnswer = false);
bool sendChannelVoice(int64_t channel, const std::string& name, const std::string& recordBuffer, int64_t recordSize,
                      int64_t recordTime, bool waitAnswer = false);

}  // namespace rpg

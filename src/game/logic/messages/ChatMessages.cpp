/*
 * Turns received chat messages into checked records, plays fetched voice clips and builds the chat
 * requests. A channel message runs from ChatAnswers::onChannelMsg through chatPacketRecord and
 * chatMessageFits; a nil record ends that path, otherwise the record goes to the friend store for
 * a private line and then out as an event. Fetched clips take a separate path through
 * playFetchedVoice, which hands the buffer to GameSound. The send functions keep no state and
 * return false when a value does not fit.
 */
#include "game/logic/messages/ChatMessages.h"

#include "core/Text.h"
#include "game/logic/EventDefine.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/TipServices.h"
#include "game/logic/systems/FriendSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

bool chatMessageFits(const Value& packet, const char* where) {
    for (const char* field : {"data", "name"}) {
        const Value value = packet[field];
        // A field that is absent or not text is skipped, so a record without `name` is judged by
        // its `data` alone.
        if (!value.isText()) continue;
        const std::string& text = value.text();
        // The limit counts bytes, not characters, and a text of exactly kChatTextMaxBytes passes.
        // Testing the size first spares an overlong text the UTF-8 scan.
        if (text.size() > kChatTextMaxBytes) {
            Log::Error("%s chat message %s of %d bytes over %d, dropped", where, field,
                       static_cast<int64_t>(text.size()), static_cast<int64_t>(kChatTextMaxBytes));
            return false;
        }
        if (!isUtf8(text)) {
            Log::Error("%s chat message %s is not valid UTF-8, dropped", where, field);
            return false;
        }
    }
    return true;
}

Value chatPacketRecord(const G2C_CHANNEL_MSG& m) {
    // Zero is accepted in all four fields; for MsgType and factionID it means "not a voice
    // message" and "no legion".
    if (m.roleId < 0 || m.MsgType < 0 || m.VipLevel < 0 || m.factionID < 0) {
        Log::Error("G2C_CHANNEL_MSG: role %lld, voice length %d, VIP %d or legion %lld is negative, message dropped",
                   static_cast<long long>(m.roleId), m.MsgType, m.VipLevel, static_cast<long long>(m.factionID));
        return Value();
    }
    Value packet = Value::record({{"channel", m.channel},
                                  {"roleId", m.roleId},
                                  {"name", m.name},
                                  {"data", m.data},
                                  {"VipLevel", m.VipLevel},
                                  {"body", m.body},
                                  {"sex", m.sex}});
    if (!chatMessageFits(packet, "G2C_CHANNEL_MSG")) return Value();
    // Zero leaves the field out instead of storing 0, so readers can tell a voice message by the
    // field's presence: a 12-second clip carries MsgType 12, a text has no MsgType at all.
    if (m.MsgType > 0) packet.set("MsgType", m.MsgType);
    if (m.factionID > 0) packet.set("factionID", m.factionID);
    return packet;
}

Value playFetchedVoice(const Value& record) {
    const Value buffer = record["recordBuffer"];
    const int64_t id = record["voiceID"].toInteger(), size = record["recordSize"].toInteger();
    const int64_t seconds = record["recordTime"].toInteger();
    // The order matters: text() is read only after isText() holds. As the buffer is not empty and
    // its length equals `size`, the upper bound on `size` limits the buffer too. A 4000-byte
    // buffer with recordSize 4000 and recordTime 5 passes; recordSize 4001 or recordTime 61 drops
    // it.
    if (id <= 0 || !buffer.isText() || buffer.text().empty() || static_cast<int64_t>(buffer.text().size()) != size ||
        size > kVoiceDataMaxBytes || seconds < 1 || seconds > kVoiceDataMaxSeconds) {
        Log::Error("CHANNEL_VOICE_DATA: voice %lld of %lld bytes and %lld seconds is malformed, dropped",
                   static_cast<long long>(id), static_cast<long long>(size), static_cast<long long>(seconds));
        return Value();
    }
    GameSound& sound = GameSound::get();
    // The clip has to be prepared first, since playRecord and `localID` both use the id this
    // returns.
    const int64_t local = sound.prepareRecord(buffer, size);
    sound.playRecord(local, true, seconds);
    Value shown = record;
    shown.set("localID", local);
    return shown;
}

void ChatAnswers::registerAnswers() { onGameAnswer(opCodes::G2C_CHANNEL_MSG, &ChatAnswers::onChannelMsg, this); }

void ChatAnswers::onChannelMsg(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_CHANNEL_MSG>(message);
    if (!m) return;
    const Value packet = chatPacketRecord(*m);
    // Nil means the message was refused and already logged, so neither the friend store nor the
    // event's listeners see it. A private line reaches the store before the event is fired.
    if (packet.isNil()) return;
    // A private line goes to the friends' store, which files it under its sender.
    if (m->channel == channelType::CHAT) FriendSystem::getInstance()->addReceivedMessage(packet);
    FireEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, Value::record({{"packet", packet}}));
}

void registerChatMessages() {
    registerMessage<G2C_CHANNEL_MSG>(opCodes::G2C_CHANNEL_MSG);
    registerMessage<C2G_CHANNEL_SEND>(opCodes::C2G_CHANNEL_SEND);
    registerMessage<C2G_CHANNEL_PET_ITEM>(opCodes::C2G_CHANNEL_PET_ITEM);
    registerMessage<C2G_CHANNEL_GET_VOICE>(opCodes::C2G_CHANNEL_GET_VOICE);
    registerMessage<C2G_CHANNEL_RECARD_SEND>(opCodes::C2G_CHANNEL_RECARD_SEND);
    registerMessage<C2G_CHANNEL_VOICE>(opCodes::C2G_CHANNEL_VOICE);
}

bool sendChannelSend(int64_t channel, const std::string& data, const std::string& name, bool waitAnswer) {
    return Request<C2G_CHANNEL_SEND>(opCodes::C2G_CHANNEL_SEND)
        .set("channel", &C2G_CHANNEL_SEND::channel, channel)
        .set("data", &C2G_CHANNEL_SEND::data, data)
        .set("name", &C2G_CHANNEL_SEND::name, name)
        .send(waitAnswer);
}

bool sendChannelPetItem(int64_t playerId, int64_t uId, int64_t rage, bool waitAnswer) {
    return Request<C2G_CHANNEL_PET_ITEM>(opCodes::C2G_CHANNEL_PET_ITEM)
        .set("playerId", &C2G_CHANNEL_PET_ITEM::playerId, playerId)
        .set("uId", &C2G_CHANNEL_PET_ITEM::uId, uId)
        .set("rage", &C2G_CHANNEL_PET_ITEM::rage, rage)
        .send(waitAnswer);
}

// `voiceID` is a 64-bit field and `channel` a 32-bit one, so only the channel can be refused for
// its range.
bool sendChannelGetVoice(int64_t channel, int64_t voiceID, bool waitAnswer) {
    return Request<C2G_CHANNEL_GET_VOICE>(opCodes::C2G_CHANNEL_GET_VOICE)
        .set("channel", &C2G_CHANNEL_GET_VOICE::channel, channel)
        .set("voiceID", &C2G_CHANNEL_GET_VOICE::voiceID, voiceID)
        .send(waitAnswer);
}

bool sendChannelRecardSend(int64_t channelId, bool waitAnswer) {
    return Request<C2G_CHANNEL_RECARD_SEND>(opCodes::C2G_CHANNEL_RECARD_SEND)
        .set("channelId", &C2G_CHANNEL_RECARD_SEND::channelId, channelId)
        .send(waitAnswer);
}

// `recordSize` is sent as given and not derived from the buffer, so the caller must pass the
// buffer's length in bytes; playFetchedVoice drops a fetched clip whose two values differ.
bool sendChannelVoice(int64_t channel, const std::string& name, const std::string& recordBuffer, int64_t recordSize,
                      int64_t recordTime, bool waitAnswer) {
    return Request<C2G_CHANNEL_VOICE>(opCodes::C2G_CHANNEL_VOICE)
        .set("channel", &C2G_CHANNEL_VOICE::channel, channel)
        .set("name", &C2G_CHANNEL_VOICE::name, name)
        .set("recordBuffer", &C2G_CHANNEL_VOICE::recordBuffer, String64k(recordBuffer))
        .set("recordSize", &C2G_CHANNEL_VOICE::recordSize, recordSize)
        .set("recordTime", &C2G_CHANNEL_VOICE::recordTime, recordTime)
        .send(waitAnswer);
}

}  // namespace rpg

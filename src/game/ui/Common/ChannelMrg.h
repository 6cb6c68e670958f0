#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Class.h"
#include "game/ui/Common/WndsMap.h"

namespace rpg {

// ---- the chat link formats

// The width of a chat text in the units of the length rule: (bytes + UTF-8 characters) / 2, so an
// ASCII character counts 1 and a Chinese one 2.
double chatTextWidth(std::string_view text);

// The links marked in a text (a link marker, a payload of the chat-link shape, a link marker), by
// their type digit. A marker without a closing partner ends the count; a marked payload of another
// shape counts nothing.
std::map<int, int> countChatLinks(std::string_view text);

// A chat link's four fields.
struct ChatLink {
    int type = 0;
    int64_t playerId = 0;
    int64_t targetId = 0;
    std::string label;
};
// The chat link a payload or a tapped link string holds (the shape found anywhere in it, as the link
// parser finds it), or nothing: no such shape, or an id that does not fit a 64-bit integer.
std::optional<ChatLink> readChatLink(std::string_view payload);
// The text without its link markers.
std::string withoutLinkSign(std::string_view text);
// The payload "type;playerId;targetId;label". The label loses every link marker it holds, so that a
// name can never close the link early or open another.
std::string makeChatLinkPayload(int type, int64_t playerId, int64_t targetId, std::string_view label);
// A payload as a message text holds it: between two link markers.
std::string chatLinkText(std::string_view payload);
// Asks the server for the item (`rage` 2) or the pet (`rage` 1) an item or pet link shows
// (C2G_CHANNEL_PET_ITEM); false, and nothing sent, for a link of any other kind.
bool askLinkedObject(const ChatLink& link);
// Sends a text to a channel (C2G_CHANNEL_SEND). Every field is set, the name too (empty but for a
// private line, where it is the partner's id): the request record is shared, and a channel send
// never carries the last private partner.
void sendChannelText(int channel, const std::string& data, const std::string& name = {});

// The voice id a voice message's text holds: a whole decimal number that fits 64 bits, or nothing.
// An id is looked up among the client's recordings, never read as a file name.
std::optional<int64_t> chatVoiceId(std::string_view data);
// The most length spacers a voice bubble writes (its label still shows the whole length).
inline constexpr int64_t kMaxVoiceBubbleSpacers = 60;
// The "#" text of a voice bubble: the voice icon, on the side of the sender's head, and the length
// part (a spacer a second, then the length and a seconds mark), both tapping the voice link payload
// (type VOICE, the id, the length, `label`).
std::string voiceLineText(int64_t voiceId, int64_t seconds, std::string_view label, bool own);

// ---- the send rules of one channel

// What a send check answers: ok, or the message to show.
struct SendCheck {
    bool ok = true;
    std::string msg;
};

class ChannelConBase {
public:
    ChannelConBase(int channel, int consume = 0, int interval = 0, int level = 0);
    virtual ~ChannelConBase() = default;

    // Whether the hero can use the channel at all.
    virtual bool getEnableState() const { return true; }
    // The channel's own condition, checked before the common ones.
    virtual SendCheck onCheckSendCondition(const std::string& content) const;

    // The channel's condition, then the length, the stamina and the item and pet link counts; the
    // first that fails answers. Neither spends stamina nor looks at the interval.
    SendCheck checkSendCondition(const std::string& content) const;
    // True while the interval since the last accepted send has not passed; otherwise the present
    // server time becomes the last accepted send and the answer is false.
    bool getTimeInterval();
    // Records a sent text in front; at most RECORD_MAX are kept.
    void setRecordMessage(const std::string& text);
    const std::vector<std::string>& getRecordMessage() const { return record; }
    // Whether the text holds more links of that type than `max` (ITEM_MAX for items and PET_MAX for
    // pets when absent); any other type without a maximum is never too many.
    bool isExceedLinkCount(int linkType, const std::string& content, std::optional<int> max = {}) const;

    int channelType = 0;
    int consume = 0;
    int timeInterval = 0;
    std::vector<std::string> record;
    int64_t lastTime = 0;
    int minLevel = 0;
};

class ChannelWorld : public ChannelConBase {
public:
    ChannelWorld();
    SendCheck onCheckSendCondition(const std::string& content) const override;
};
class ChannelSchool : public ChannelConBase {
public:
    ChannelSchool();
    bool getEnableState() const override;
};
class ChannelTeam : public ChannelConBase {
public:
    ChannelTeam();
};
class ChannelFaction : public ChannelConBase {
public:
    ChannelFaction();
    bool getEnableState() const override;
};
class ChannelChat : public ChannelConBase {
public:
    ChannelChat();
};
class ChannelNearBy : public ChannelConBase {
public:
    ChannelNearBy();
};

// ---- the manager

// The chat's singleton: the send rules by channel and the current one, whether the public notice
// banner is on screen (the strips near the top of the screen place themselves below it), and the
// last ten chat messages received.
class ChannelMrg : public Object {
    RPG_CLASS(ChannelMrg)
public:
    static constexpr int RECORD_MAX = 5;
    static constexpr int ITEM_MAX = 3;
    static constexpr int PET_MAX = 2;
    static constexpr int CONTENT_MAX = 60;
    static constexpr size_t PACKET_MAX = 10;

    void init(Args& args);
    void destory();

    void setPublicNoticeIsOn(bool bIsOn) { bPublicNoticeIsOn = bIsOn; }
    bool IsPublicNoticeOn() const { return bPublicNoticeIsOn; }

    // Enters a rule under its channel, replacing (with a warning) one already there.
    void registerChannel(std::unique_ptr<ChannelConBase> rule);
    std::map<int, bool> getChannelState() const;
    // A channel without a rule is an error and leaves the current one.
    void setCurChannel(int channel);
    // The current channel; while it has no rule (as at start) an error, and NEARBY becomes current.
    int getCurChannel();
    // The rule of the current channel, for the operations below.
    ChannelConBase* curRule();
    ChannelConBase* getChannel(int channel) const;

    SendCheck checkSendCondition(const std::string& content);
    void setCurChannelRecord(const std::string& content);
    const std::vector<std::string>& getCurChannelRecord();
    bool isExceedLink(int linkType, const std::string& content, std::optional<int> max = {});

    // The last received messages, oldest first: records {packet = a copy of the message record}.
    const std::deque<Value>& getMsgPacket() const { return packets; }

    void setWindowSpaceXY(float x, float y) {
        lastX = x;
        lastY = y;
    }
    // Opens what shows a linked thing: an item's tips at the remembered place; pets and players have
    // no window of their own yet, so those links open nothing.
    void openLinkWindow(int linkType, const Value& obj);

    void onRecvWorldMsg(const Value& args);
    void onPrecedureDeactive(const Value& args);

    std::map<int, std::unique_ptr<ChannelConBase>> channelList;
    int curChannel = 0;
    bool bPublicNoticeIsOn = false;
    std::deque<Value> packets;
    float lastX = 0, lastY = 0;
};

// The chat's debug flag that shows the chapter map's function badges and hints on every stage; unset
// at start, set for the rest of the run by the developer command "@camTest" (only while GAME_DEBUG
// is on). Nothing clears it.
extern bool CAMPAIGNXXX;

// The module defining ChannelMrg; the window manager imports it when it loads.
const ModuleDesc& channelMrgModule();

}  // namespace rpg

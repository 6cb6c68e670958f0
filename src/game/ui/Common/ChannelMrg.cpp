/*
 * Builds and reads the payloads of chat links, decides whether a text may go out on a channel, and
 * keeps the latest received messages. Each channel has a rule object with its cost, interval and
 * sent texts; the singleton owns these rules by channel number and hands checks and records to the
 * rule of the current channel. checkSendCondition leaves the rule unchanged, while an accepting
 * getTimeInterval starts a new interval, so the interval is to be asked after the check. Reception
 * runs apart from this: one event copies incoming packets into a bounded queue and another empties
 * it.
 */
#include "game/ui/Common/ChannelMrg.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/ui/FontSet.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/LayerClass.h"
#include "game/logic/TableUtil.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Common/UIChatViewer.h"
#include "game/ui/Common/WndsMap.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

bool CAMPAIGNXXX = false;

// ---- the chat link formats

double chatTextWidth(std::string_view text) {
    // A double because the sum can be odd: a four-byte character gives (4 + 1) / 2 = 2.5. Two
    // ASCII characters and one three-byte character give (5 + 3) / 2 = 4.
    return (static_cast<double>(text.size()) + static_cast<double>(ui::metrics::utf8Length(text))) / 2;
}

std::map<int, int> countChatLinks(std::string_view text) {
    std::map<int, int> counts;
    size_t at = 0;
    while (true) {
        const size_t open = text.find(LinkSign, at);
        if (open == std::string_view::npos) break;
        const size_t close = text.find(LinkSign, open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view payload = text.substr(open + 1, close - open - 1);
        if (std::optional<ChatLinkSpan> span = findChatLink(payload)) ++counts[payload[span->start] - '0'];
        // Going on behind the closing marker keeps it from opening the next pair, so the plain
        // text between two links is not read as a payload.
        at = close + 1;
    }
    return counts;
}

namespace {
// A run of decimal digits as a 64-bit integer; nothing when it does not fit.
std::optional<int64_t> readId(std::string_view digits) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole run must be consumed, so "12a" gives nothing rather than 12, and an empty run is
    // an error too.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<ChatLink> readChatLink(std::string_view payload) {
    std::optional<ChatLinkSpan> span = findChatLink(payload);
    if (!span) return std::nullopt;
    // Between the type digit and the label: ";playerId;targetId;".
    const std::string_view ids = payload.substr(span->start + 2, span->label - span->start - 3);
    // In "2;15;7;Sword" the type is at 0 and the label at 7, so ids is the four characters from 2,
    // "15;7", and the gap at 2 splits it into 15 and 7.
    const size_t gap = ids.find(';');
    std::optional<int64_t> player = readId(ids.substr(0, gap));
    std::optional<int64_t> target = readId(ids.substr(gap + 1));
    if (!player || !target) return std::nullopt;
    return ChatLink{.type = payload[span->start] - '0',
                    .playerId = *player,
                    .targetId = *target,
                    .label = std::string(payload.substr(span->label))};
}

std::string withoutLinkSign(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != LinkSign) out += c;
    return out;
}

// The label comes last because readChatLink takes everything from its start to the end of the
// payload: a label "A;B" gives "2;15;7;A;B" and its semicolon needs no escaping.
std::string makeChatLinkPayload(int type, int64_t playerId, int64_t targetId, std::string_view label) {
    return std::to_string(type) + ";" + std::to_string(playerId) + ";" + std::to_string(targetId) + ";" +
           withoutLinkSign(label);
}

bool askLinkedObject(const ChatLink& link) {
    if (link.type != channelOption::ITEM && link.type != channelOption::PET) return false;
    return sendChannelPetItem(link.playerId, link.targetId, link.type == channelOption::ITEM ? 2 : 1);
}

void sendChannelText(int channel, const std::string& data, const std::string& name) {
    sendChannelSend(channel, data, name);
}

std::string chatLinkText(std::string_view payload) {
    std::string text(1, LinkSign);
    text.append(payload);
    text += LinkSign;
    return text;
}

std::optional<int64_t> chatVoiceId(std::string_view data) {
    // Digits are tested first because readId alone would accept a leading minus sign. A run of
    // digits beyond the 64-bit range passes this test and is then turned down by readId.
    if (data.empty() || !std::all_of(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return readId(data);
}

std::string voiceLineText(int64_t voiceId, int64_t seconds, std::string_view label, bool own) {
    // The length in seconds takes the place of the target id in the four-field payload.
    const std::string payload = makeChatLinkPayload(channelOption::VOICE, voiceId, seconds, label);
    std::string length;
    // A 75 second message gets 60 spacers and still reads 75; a length of zero or less gets none.
    for (int64_t i = 0; i < std::min(seconds, kMaxVoiceBubbleSpacers); ++i) length += "#little_space";
    length += "#black|" + payload + "|" + std::to_string(seconds) + "\"";
    const std::string icon = std::string(own ? "#VOICE_ICON_RIGHT" : "#VOICE_ICON_LEFT") + "|" + payload + "|";
    return own ? length + icon : icon + length;
}

// ---- the send rules

ChannelConBase::ChannelConBase(int channel, int cost, int interval, int level)
    : channelType(channel), consume(cost), timeInterval(interval), lastTime(GetServerTime()), minLevel(level) {}

SendCheck ChannelConBase::onCheckSendCondition(const std::string&) const { return {}; }

SendCheck ChannelConBase::checkSendCondition(const std::string& content) const {
    if (SendCheck own = onCheckSendCondition(content); !own.ok) return own;
    // The content is measured as passed in, so the payloads and markers of its links use up the
    // limit as well. A width of exactly 60 still passes.
    if (chatTextWidth(content) > ChannelMrg::CONTENT_MAX)
        return {false, format(Localize_cns("CHAT_ERROR_ZIFUSHANGXIAN"), ChannelMrg::CONTENT_MAX)};
    // A cost of 0 passes even with no stamina; with the world channel's cost of 6, a hero with 5
    // is refused and one with 6 is not.
    if (GetHeroProperty("power").toInteger() < consume)
        return {false, format(Localize_cns("CHAT_ERROR_POWER_ENERGY"), consume, consume)};
    if (isExceedLinkCount(channelOption::ITEM, content))
        return {false, format(Localize_cns("CHAT_ERROR_WUPINSHANGXIAN"), ChannelMrg::ITEM_MAX)};
    if (isExceedLinkCount(channelOption::PET, content))
        return {false, format(Localize_cns("CHAT_ERROR_CHONGWUSHANGXIAN"), ChannelMrg::PET_MAX)};
    return {};
}

// Asking changes the state, so call it once per send. With an interval of 5 and a send accepted at
// 100, a call at 104 answers true and leaves lastTime alone, and a call at 105 answers false and
// moves lastTime to 105. The constructor sets lastTime to the creation time, so the first interval
// counts from there.
bool ChannelConBase::getTimeInterval() {
    const int64_t now = GetServerTime();
    if (now - lastTime < timeInterval) return true;
    lastTime = now;
    return false;
}

void ChannelConBase::setRecordMessage(const std::string& text) {
    // Newest first, so the resize below cuts off the oldest text. A text sent twice is recorded
    // twice.
    record.insert(record.begin(), text);
    if (record.size() > static_cast<size_t>(ChannelMrg::RECORD_MAX)) record.resize(ChannelMrg::RECORD_MAX);
}

bool ChannelConBase::isExceedLinkCount(int linkType, const std::string& content, std::optional<int> max) const {
    if (!max) {
        if (linkType == channelOption::ITEM) max = ChannelMrg::ITEM_MAX;
        else if (linkType == channelOption::PET) max = ChannelMrg::PET_MAX;
        else return false;
    }
    const std::map<int, int> counts = countChatLinks(content);
    auto found = counts.find(linkType);
    // The maximum itself is allowed: with ITEM_MAX at 3, three item links pass and a fourth is too
    // many. A type missing from the counts has no links and passes.
    return found != counts.end() && found->second > *max;
}

// Stamina cost 6, interval 60 in the units of GetServerTime, and minimum level 30. The level is
// compared only in this class's own condition, so a minLevel given to another channel has no
// effect without a similar override.
ChannelWorld::ChannelWorld() : ChannelConBase(channelType::WORLD, 6, 60, 30) {}

SendCheck ChannelWorld::onCheckSendCondition(const std::string&) const {
    if (GetHeroProperty("level").toInteger() < minLevel) return {false, format(Localize_cns("CHAT_ERROR_DENGJI"), minLevel)};
    return {};
}

ChannelSchool::ChannelSchool() : ChannelConBase(channelType::SCHOOL, 3, 20) {}
// Reported through getChannelState; checkSendCondition does not consult it, so a caller that needs
// both has to ask both.
bool ChannelSchool::getEnableState() const { return GetHeroProperty("school").toInteger() != 0; }
ChannelTeam::ChannelTeam() : ChannelConBase(channelType::TEAM, 0, 5) {}
ChannelFaction::ChannelFaction() : ChannelConBase(channelType::FACTION, 0, 5) {}
bool ChannelFaction::getEnableState() const { return GetHeroProperty("faction").toInteger() != 0; }
ChannelChat::ChannelChat() : ChannelConBase(channelType::CHAT, 0, 5) {}
ChannelNearBy::ChannelNearBy() : ChannelConBase(channelType::NEARBY, 0, 0) {}

// ---- the manager

void ChannelMrg::init(Args&) {
    RegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &ChannelMrg::onPrecedureDeactive, this);
    RegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, &ChannelMrg::onRecvWorldMsg, this);
    bPublicNoticeIsOn = false;
    // No channel is chosen yet; the first getCurChannel without a setCurChannel logs an error and
    // settles on NEARBY.
    curChannel = 0;
    registerChannel(std::make_unique<ChannelWorld>());
    registerChannel(std::make_unique<ChannelSchool>());
    registerChannel(std::make_unique<ChannelTeam>());
    registerChannel(std::make_unique<ChannelFaction>());
    registerChannel(std::make_unique<ChannelChat>());
    registerChannel(std::make_unique<ChannelNearBy>());
}

void ChannelMrg::destory() {
    // Event and handler pairs match those registered in init; a handler added there needs its
    // counterpart here.
    UnRegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &ChannelMrg::onPrecedureDeactive, this);
    UnRegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, &ChannelMrg::onRecvWorldMsg, this);
}

void ChannelMrg::registerChannel(std::unique_ptr<ChannelConBase> rule) {
    if (!rule) return;
    // Read before the move below, which empties rule.
    const int channel = rule->channelType;
    if (channelList.count(channel)) Log::Warning("ChannelMrg.registerChannel %d alreadey exsit", channel);
    // Replacing a rule destroys the old one with its sent texts and its interval, so a pointer
    // obtained earlier from getChannel must not be kept across this call.
    channelList[channel] = std::move(rule);
}

std::map<int, bool> ChannelMrg::getChannelState() const {
    std::map<int, bool> state;
    for (const auto& [channel, rule] : channelList) state[channel] = rule->getEnableState();
    return state;
}

ChannelConBase* ChannelMrg::getChannel(int channel) const {
    auto found = channelList.find(channel);
    return found == channelList.end() ? nullptr : found->second.get();
}

void ChannelMrg::setCurChannel(int channel) {
    if (!getChannel(channel)) {
        Log::Error("ChannelMrg.setCurChannel channel:%d", channel);
        return;
    }
    curChannel = channel;
}

int ChannelMrg::getCurChannel() {
    if (!getChannel(curChannel)) {
        Log::Error("ChannelMrg.setCurChannel channel:%d", curChannel);
        curChannel = channelType::NEARBY;
    }
    return curChannel;
}

// Not null as long as NEARBY has its rule, since getCurChannel falls back to that channel. The
// forwarding methods below dereference the result without a test and rely on this.
ChannelConBase* ChannelMrg::curRule() { return getChannel(getCurChannel()); }

SendCheck ChannelMrg::checkSendCondition(const std::string& content) { return curRule()->checkSendCondition(content); }

void ChannelMrg::setCurChannelRecord(const std::string& content) { curRule()->setRecordMessage(content); }

const std::vector<std::string>& ChannelMrg::getCurChannelRecord() { return curRule()->getRecordMessage(); }

bool ChannelMrg::isExceedLink(int linkType, const std::string& content, std::optional<int> max) {
    return curRule()->isExceedLinkCount(linkType, content, max);
}

void ChannelMrg::openLinkWindow(int linkType, const Value& obj) {
    if (linkType == channelOption::ITEM) {
        Value hint = Value::table();
        hint.set("logicItem", obj);
        // The place is whatever setWindowSpaceXY stored last, so it has to be set before a link is
        // opened; until then it is 0, 0.
        hint.set("spaceX", lastX);
        hint.set("spaceY", lastY);
        hint.set("superFrame", Value(static_cast<Object*>(this)));
        ItemSystem::getInstance()->showItemHint(hint);
    } else if (linkType == channelOption::PLAYER && obj.isNil()) {
        Log::Debug("player is not online");
    }
}

void ChannelMrg::onRecvWorldMsg(const Value& args) {
    if (!chatMessageFits(args.get("packet"), "ChannelMrg")) return;
    Value entry = Value::table();
    // The copy keeps the entry's own fields unchanged if the packet's record is altered later;
    // being shallow, it still shares nested tables.
    entry.set("packet", table_util::shallowCopy(args.get("packet")));
    // Room is made before adding, so the queue does not exceed PACKET_MAX: the eleventh message
    // pushes out the first.
    if (packets.size() >= PACKET_MAX) packets.pop_front();
    packets.push_back(std::move(entry));
}

// Only the received messages go; the current channel and the sent texts of each rule stay.
void ChannelMrg::onPrecedureDeactive(const Value&) { packets.clear(); }

namespace {
// The old instance is released before its class is redefined, and the new one is made last, so
// that it comes from the new definition.
void loadChannelMrgModule() {
    ChannelMrg::releaseInstance();
    redefine<ChannelMrg>(nullptr);
    redefine<UIChatViewer>(nullptr);
    // Made with its module, so that it stores the messages of the whole run.
    ChannelMrg::getInstance();
}
}  // namespace

const ModuleDesc& channelMrgModule() {
    static const ModuleDesc module{.path = "Chat/ChannelMrg", .load = &loadChannelMrgModule};
    return module;
}

}  // namespace rpg

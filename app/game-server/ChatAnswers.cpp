// The chat's answers: a line sent on a channel comes back as G2C_CHANNEL_MSG to the roles that
// hear that channel (the sender among them), a private line to its partner and the sender; the
// recent lines of a channel on request; private lines kept for a partner who is not in the game.
#include <deque>

#include "game-server/Features.h"
#include "core/Text.h"
#include "game-server/Text.h"
#include "game/logic/Defines.h"

namespace rpg::tools {

namespace {

constexpr size_t kMaxLineBytes = 256;
constexpr size_t kRecentLines = 20;   // per channel
constexpr size_t kWaitingLines = 50;   // per partner not in the game
constexpr size_t kWaitingRoles = 256;  // partners with lines kept; a sender names any role id

struct ChatLines {
    std::map<int32_t, std::deque<ChannelMsgBody>> recent;   // by channel
    std::map<int32_t, std::deque<ChannelMsgBody>> waiting;  // private lines by partner
    std::deque<int32_t> waitingOrder;                       // the partners of `waiting`, oldest first
};

void keep(std::deque<ChannelMsgBody>& lines, const ChannelMsgBody& line, size_t most) {
    lines.push_back(line);
    while (lines.size() > most) lines.pop_front();
}

// Keeps a private line for a partner who is not in the game; the partner who waits longest gives way
// once too many wait.
void keepFor(ChatLines& lines, int32_t partner, const ChannelMsgBody& line) {
    if (!lines.waiting.count(partner)) {
        lines.waitingOrder.push_back(partner);
        if (lines.waitingOrder.size() > kWaitingRoles) {
            lines.waiting.erase(lines.waitingOrder.front());
            lines.waitingOrder.pop_front();
        }
    }
    keep(lines.waiting[partner], line, kWaitingLines);
}

bool inGame(Answer& a, int32_t roleId) {
    const std::vector<int32_t> roles = a.world().rolesInGame();
    return std::find(roles.begin(), roles.end(), roleId) != roles.end();
}

// The private lines kept while the role was away.
void sendWaiting(Answer& a) {
    ChatLines& lines = a.shared<ChatLines>();
    auto it = lines.waiting.find(a.roleId());
    if (it == lines.waiting.end()) return;
    for (ChannelMsgBody& line : it->second) a.reply(opCodes::G2C_CHANNEL_MSG, line);
    lines.waiting.erase(it);
    std::erase(lines.waitingOrder, a.roleId());
}

// C2G_CHANNEL_SEND: a text of 1 to 256 bytes of UTF-8 on a channel a player speaks on. The world and
// the nearby channel reach every role in the game; the hero has no team, legion or school mates
// here, so those lines come back to the sender alone; a private line goes to the role whose id
// `name` holds.
void sendLine(Answer& a) {
    ChannelSendBody in;
    if (!a.read(in)) return;
    if (in.data.empty() || in.data.size() > kMaxLineBytes || !isUtf8(in.data))
        return a.refuse("a text of 1 to 256 bytes of UTF-8");
    static const std::set<int32_t> spoken = {channelType::WORLD, channelType::FACTION, channelType::TEAM,
                                             channelType::SCHOOL, channelType::UNION, channelType::CHAT,
                                             channelType::NEARBY};
    if (!spoken.count(in.channel)) return a.refuse("no player speaks on channel " + std::to_string(in.channel));
    const Session& me = a.session();
    ChannelMsgBody line{in.channel, me.roleId, me.name, in.data, 0, static_cast<int32_t>(a.hero("VIP_level")),
                        me.body, 0, 0};
    ChatLines& lines = a.shared<ChatLines>();
    if (in.channel == channelType::CHAT) {
        int32_t partner = 0;
        if (!text::parseNumber(in.name, partner) || partner <= 0 || partner == me.roleId)
            return a.refuse("a private line names its partner's role id");
        if (inGame(a, partner)) a.pushTo(partner, opCodes::G2C_CHANNEL_MSG, line);
        else keepFor(lines, partner, line), a.note("kept for role " + in.name);
        a.reply(opCodes::G2C_CHANNEL_MSG, line);
        return;
    }
    keep(lines.recent[in.channel], line, kRecentLines);
    if (in.channel == channelType::WORLD || in.channel == channelType::NEARBY) a.pushAll(opCodes::G2C_CHANNEL_MSG, line);
    else a.reply(opCodes::G2C_CHANNEL_MSG, line);
}

// C2G_CHANNEL_RECARD_SEND: the channel's recent lines, oldest first.
void sendRecent(Answer& a) {
    ChannelRecordAskBody in;
    if (!a.read(in)) return;
    auto& recent = a.shared<ChatLines>().recent;
    auto it = recent.find(in.channelId);
    if (it == recent.end()) return;
    for (ChannelMsgBody line : it->second)
        if (in.channelId == channelType::WORLD || in.channelId == channelType::NEARBY || line.roleId == a.roleId())
            a.reply(opCodes::G2C_CHANNEL_MSG, line);
}

}  // namespace

void chatAnswers(FeatureSetup& s) {
    s.atEntry(&sendWaiting);
    s.answer(opCodes::C2G_CHANNEL_SEND, &sendLine);
    s.answer(opCodes::C2G_CHANNEL_RECARD_SEND, &sendRecent);
}

}  // namespace rpg::tools

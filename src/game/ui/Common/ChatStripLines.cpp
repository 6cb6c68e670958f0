/*
 * Filters, stores and draws the chat messages shown in a small strip on screen. A packet passes
 * acceptMessage, which returns a copy or nil, then goes through keep into a bounded queue, and
 * draw turns that queue into rich text and fits the background to the newest rows. The channel
 * table serves both ends: it decides what is accepted and how a line is titled and coloured. The
 * caller owns the queue and the optional Lines cache, which spares draw from converting the same
 * message again.
 */
#include "game/ui/Common/ChatStripLines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/TableUtil.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ChannelMrg.h"

namespace rpg::chat_strip {

namespace {

// The channels the strips show: the title's text key and the colour of the whole line.
struct StripChannel {
    int channel;
    const char* titleKey;
    const char* color;
};
// A channel missing here is refused by acceptMessage and skipped by draw, so a row is all a new
// channel needs to appear.
constexpr StripChannel kChannels[] = {
    {channelType::WORLD, "CHANNEL_WORLD", "navajowhite"},
    {channelType::TEAM, "CHANNEL_TEAM", "deepskyblue"},
    {channelType::FACTION, "CHANNEL_FACTION", "lime"},
    {channelType::UNION, "UNION_LEGION_CHAT_TITLE", "white"},
};

const StripChannel* stripChannel(int channel) {
    for (const StripChannel& c : kChannels)
        if (c.channel == channel) return &c;
    return nullptr;
}

XmlStyle lineStyle(const std::string& color) {
    return {.default_color = color, .defalut_font = kFont, .no_change_font = true, .link_parser = ContentParseLinkHandler};
}

}  // namespace

Value acceptMessage(const Value& packet, const char* strip) {
    if (!chatMessageFits(packet, strip)) return Value();
    Value message = table_util::shallowCopy(packet);
    const int channel = static_cast<int>(message["channel"].toInteger());
    if (!stripChannel(channel)) return Value();
    const Value roleId = message["roleId"];
    // Team messages are shown even from a blacklisted player, and a message without a roleId has
    // no sender to look up.
    if (channel != channelType::TEAM && !roleId.isNil() &&
        FriendSystem::getInstance()->checkPlayerInBlack(roleId.toInteger()))
        return Value();
    return message;
}

bool isVoiceMessage(const Value& message) {
    return !message["MsgType"].isNil() && !GetHeroPropertyInfo().isNil() && !message["roleId"].isNil();
}

// Overwrites the message's data, so a voice id must be read from it beforehand. Mark before the
// first draw, since a cached line is not converted again.
void markVoice(Value& message) { message.set("data", Localize_cns("VOICE_MARK")); }

void keep(std::deque<Value>& messages, Value message, size_t most) {
    messages.push_back(std::move(message));
    while (messages.size() > most) messages.pop_front();
}

void draw(ui::RichDisplayer* text, ui::Control* background, const std::deque<Value>& messages, const Band& band,
          Lines* lines) {
    if (!text || !background) return;
    text->clear();
    const int64_t hero = GetHeroProperty("id").toInteger();
    // A kept message is the strip's own copy and does not change once kept: its line is looked up
    // by the record itself among those the last draw converted.
    std::vector<std::pair<Value, std::string>> before;
    // The cache is valid for one hero only, because the hero's own lines carry the SELF text
    // instead of a name.
    if (lines && lines->hero == hero) before = std::move(lines->converted);
    // Rebuilt from the messages of this draw, so lines of messages dropped from the queue leave
    // the cache too.
    if (lines) lines->converted.clear(), lines->hero = hero;
    bool firstLine = true;
    for (const Value& message : messages) {
        const StripChannel* c = stripChannel(static_cast<int>(message["channel"].toInteger()));
        if (!c) continue;
        // Shown once there is a line to draw; nothing here hides it again, so that is up to the
        // caller.
        background->setVisible(true);
        // Each message starts a row of its own.
        if (!firstLine) text->addText("<br/>");
        firstLine = false;
        auto done = std::find_if(before.begin(), before.end(), [&](const auto& e) { return e.first.tablePtr() == message.tablePtr(); });
        std::string converted;
        // Records are matched by table identity, and without a table two records would compare
        // equal, so such a message is always converted.
        if (done != before.end() && message.tablePtr()) {
            converted = std::move(done->second);
        } else {
            const Value roleId = message["roleId"];
            // The sender's name is the player's own: it shows as written, tokens and markers included.
            const std::string who = !roleId.isNil() && roleId.toInteger() == hero
                                        ? Localize_cns("SELF")
                                        : XmlConverter::escapeTokens(message["name"].toString());
            const std::string line = std::string("#little_space#") + c->color + "#." + Localize_cns(c->titleKey) + who +
                                     Localize_cns("MAOHAO") + "#rf" + message["data"].toString();
            converted = XmlConverter::parseText(line, lineStyle(c->color));
        }
        text->addText(converted);
        if (lines) lines->converted.emplace_back(message, std::move(converted));
    }
    const auto& rows = text->rows();
    if (rows.empty()) return;
    // The newest rows: the band grows with them up to its count and no further.
    const ui::RichRow& first = rows[rows.size() > band.rows ? rows.size() - band.rows : 0];
    // With a band of 3 and five rows of height 20 from y 0, the first row shown is at 40 and
    // newest is 80 + 20 - 40 = 60, which makes the background 64 high and the text 59.
    const float newest = rows.back().y + rows.back().height - first.y;
    const float h = std::min(text->allRowsHeight(), newest);
    background->setSize(band.width, h + 4);
    text->setSize(band.textWidth, h - 1);
    text->setPos(band.textX, 0);
    // Comes after the resizing, so that the newest rows are brought into view at the final height.
    text->scrollToLastRow();
}

void onLinkTap(const Value& args) {
    // Links other than items and pets are parsed too, but askLinkedObject sends nothing for them.
    if (const std::optional<ChatLink> link = readChatLink(args["command"].toString())) askLinkedObject(*link);
}

}  // namespace rpg::chat_strip

#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"

namespace rpg {

namespace ui {
class Control;
class RichDisplayer;
}  // namespace ui

// What the chat strips (the main screen's ChatTraceFrame and the embedded UIChatViewer) share: which
// received messages they keep, how they write one, how their band follows the newest rows, and what
// a tap on a link asks for.
namespace chat_strip {

// The font of a strip's lines.
inline constexpr const char* kFont = "HT_18_cc_stroke_ublack";

// The copy of a received message (the chat event's `packet`) that a strip keeps, or nil: only World,
// Team, Legion and Union messages are kept, and of those the World, Legion and Union ones of a
// blacklisted sender are dropped, as is a message too long for the chat (chatMessageFits, with an
// Error line naming the `strip`). The copy is the strip's own: what it changes never reaches the
// record the other listeners see.
Value acceptMessage(const Value& packet, const char* strip);
// Whether the copy is a voice message a strip marks (its length `MsgType` present, the hero's
// record there and a sender id given), and the mark: its text becomes the text of "VOICE_MARK".
bool isVoiceMessage(const Value& message);
void markVoice(Value& message);
// Appends the copy; past `most` messages the oldest give way.
void keep(std::deque<Value>& messages, Value message, size_t most);

// The band's shape: its width, the text's width and left edge, and the most rows it shows.
struct Band {
    float width = 0;
    float textWidth = 0;
    float textX = 0;
    size_t rows = 0;
};
// Writes the messages into the displayer, oldest first, one row each at least: "#little_space", the
// channel's title and the sender (the text of "SELF" for the hero, else the name as written) with
// the colon, in the channel's colour, then the text, whose links are chat links. The background shows
// once a message is written, and the band grows with the newest rows up to `band.rows` of them and
// stays at the last row. The displayer is cleared first; with no message kept nothing else changes.
// With `lines`, a message written by the last draw with the same hero is not converted again.
struct Lines {
    int64_t hero = 0;
    std::vector<std::pair<Value, std::string>> converted;  // a kept message and its converted line
};
void draw(ui::RichDisplayer* text, ui::Control* background, const std::deque<Value>& messages, const Band& band,
          Lines* lines = nullptr);

// A tap on a link of a strip (the toolkit's `Link` record): an item or pet link asks the server for
// the linked object; anything else asks nothing.
void onLinkTap(const Value& args);

}  // namespace chat_strip

}  // namespace rpg

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rpg {

// The character that opens and closes a link payload inside a chat or broadcast text.
inline constexpr char LinkSign = '\x03';

// What a link parser makes of a payload: the text shown, the command a tap reports, its colour.
struct XmlLink {
    std::string name{};
    std::string link{};
    std::string color{};
};
// Given the payload between two link markers: the link, or nothing when the payload is no link.
using LinkParser = std::function<std::optional<XmlLink>(const std::string& payload)>;

// The style record of a conversion. Empty fields leave the rich-text control's own font and colour.
struct XmlStyle {
    std::string default_color{};
    std::string defalut_font{};
    bool no_change_font = false;   // tokens may not change the font (size, stroke, bold)
    bool no_change_color = false;  // tokens may not change the colour
    LinkParser link_parser{};
    std::string showColor{};       // when set, every link label shows in this colour
};

// The rich-text converter: game texts with "#" tokens (docs/markup-tokens.md) to the markup of a
// rich-text control. Everything in the text that is not a token is shown as it stands, so a player's
// or a server's text cannot open markup tags.
namespace XmlConverter {

std::string parseText(std::string_view text, const XmlStyle& style = {});

// A text made safe for writing into markup by hand: "<", ">", "&" and '"' are escaped; "#" tokens
// stay, since they are not markup (they only mean something to parseText).
std::string escapeText(std::string_view text);

// A player's own text made safe for writing into a "#" text: parseText shows it exactly as typed,
// wherever it stands (also glued to a token before it). Its "#", "|" and link markers lose their
// meaning; markup characters need nothing, since parseText escapes them anyway.
std::string escapeTokens(std::string_view text);

// The text with the dynamic words the game-logic layer answers itself filled in (the hero's name,
// escaped as above, and level); any other "#{WORD}" stays for the displayer's translate-word
// handlers.
std::string convertDynamicWord(std::string_view text);

// The markup of a link whose tap reports `payload` and which shows `label`, for an edit box that
// keeps the payload between two link markers as its text.
std::string getLinkXml(std::string_view payload, std::string_view label);

// The markup for an edit box of a text as a chat input keeps it (a sent text of the history): its
// text as it stands and each marked payload as a link (getLinkXml) showing the chat link's label, or
// the payload itself when it holds none, so the box holds the same text again. An unpaired marker is
// dropped.
std::string getStyleXml(std::string_view text);

}  // namespace XmlConverter

// Where a chat link stands in a payload: one digit (the link's type) at `start`, ";", digits, ";",
// digits, ";" and a label of at least one character from `label` on, found anywhere in the payload.
struct ChatLinkSpan {
    size_t start = 0;
    size_t label = 0;
};
std::optional<ChatLinkSpan> findChatLink(std::string_view payload);

// The link parser of chat texts: a payload that holds a chat link (one digit, ";", digits, ";",
// digits, ";" and a label of at least one character, found anywhere in the payload) shows its label
// in orange; the link reported is the whole payload with every blank turned into "-". Anything else
// is no link.
std::optional<XmlLink> ContentParseLinkHandler(const std::string& payload);

}  // namespace rpg

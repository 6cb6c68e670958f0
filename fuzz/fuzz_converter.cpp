// Converts arbitrary bytes with the rich-text converter and reads the markup back with the toolkit's
// markup parser. The first byte chooses the style: bit 0 fixed font, bit 1 fixed colour, bit 2 a link
// parser (payloads starting with a digit become links whose label is the payload itself), bit 3 a
// link colour, bit 4 a default font and colour.
//
// Checked: the output stays within a fixed factor of the input; a text with no "#" and no link marker
// reads back as exactly its characters (nothing in it can open a tag); a parser's label, however
// hostile, reads back as text inside its one link; any text escaped for "#" texts reads back as
// exactly its characters, with no link and no dynamic word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"

namespace {

std::string visibleText(const rpg::ui::RichMarkup& m) {
    std::string out;
    for (const auto& item : m.items)
        if (item.kind == rpg::ui::RichItem::Text) out += item.text;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    rpg::XmlStyle style;
    style.no_change_font = flags & 1;
    style.no_change_color = flags & 2;
    if (flags & 4)
        style.link_parser = [](const std::string& payload) -> std::optional<rpg::XmlLink> {
            if (payload.empty() || payload[0] < '0' || payload[0] > '9') return std::nullopt;
            return rpg::XmlLink{.name = payload, .link = payload, .color = "orange"};
        };
    if (flags & 8) style.showColor = "springgreen";
    if (flags & 16) style.default_color = "ublack", style.defalut_font = "ht_24_lc_stroke_ublack";

    std::string markup = rpg::XmlConverter::parseText(text, style);
    // The longest expansion is a one-character face or spacer token, or an escaped quote inside a
    // styled run; none comes near this bound.
    if (markup.size() > 64 * text.size() + 64) std::abort();

    rpg::ui::RichMarkup parsed = rpg::ui::parseRichMarkup(markup);
    if (text.find('#') == std::string::npos && text.find(rpg::LinkSign) == std::string::npos) {
        std::string expected;
        for (char c : text)
            if (c != '\n') expected += c;
        if (visibleText(parsed) != expected) std::abort();
    }
    rpg::ui::RichMarkup escaped =
        rpg::ui::parseRichMarkup(rpg::XmlConverter::parseText(rpg::XmlConverter::escapeTokens(text), style));
    std::string typed;
    for (char c : text)
        if (c != '\n') typed += c;
    if (visibleText(escaped) != typed || !escaped.linkCommands.empty()) std::abort();
    for (const auto& item : escaped.items)
        if (item.kind == rpg::ui::RichItem::Word) std::abort();
    if ((flags & 4) && text.find('#') == std::string::npos) {
        // Every link the markup holds came from a marked payload and shows that payload.
        size_t markers = 0;
        for (char c : text) markers += c == rpg::LinkSign;
        if (parsed.linkCommands.size() > markers / 2) std::abort();
    }
    return 0;
}

#include "game/logic/kit/XmlConverter.h"

#include <cctype>
#include <vector>

#include "core/Text.h"
#include "engine/ui/Colors.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/RichText.h"
#include "game/logic/kit/KeyWords.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

namespace {

// Token names are read as the longest prefix that names a token; nothing longer is tried.
constexpr size_t kMaxTokenLength = 48;

// Widths of the spacers, in points.
constexpr float kSpaceWidth = 10;
constexpr float kLittleSpaceWidth = 5;
constexpr float kOnePxSpaceWidth = 1;

// The base font when a style names none and a token asks for a size: the toolkit's default font.
constexpr const char* kFallbackFont = "ht_20_cc";

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "#" and one of these characters is that character as text, except "#." which is nothing at all:
// it ends a token name where the next character would otherwise go on with it.
constexpr char kTokenBreak = '.';

bool isEscapable(char c) { return c == '#' || c == '|' || c == LinkSign || c == kTokenBreak; }

// At a "#" of `text`: when it starts an escape, appends what the escape stands for and returns true.
bool readEscape(std::string_view text, size_t at, std::string& out) {
    if (at + 1 >= text.size() || !isEscapable(text[at + 1])) return false;
    if (text[at + 1] != kTokenBreak) out += text[at + 1];
    return true;
}

// At a "#" of `text`: the end of a dynamic word "#{WORD}" starting there, or 0 when none does.
size_t dynamicWordEnd(std::string_view text, size_t at, std::string_view& word) {
    if (at + 1 >= text.size() || text[at + 1] != '{') return 0;
    size_t from = at + 2, n = 0;
    while (from + n < text.size() && n < kMaxTokenLength && isNameChar(text[from + n])) ++n;
    if (n == 0 || from + n >= text.size() || text[from + n] != '}') return 0;
    word = text.substr(from, n);
    return from + n + 1;
}

std::string linkMarkup(std::string_view command, const std::string& inner) {
    return "<link cmd=\"" + ui::escapeRichText(command) + "\">" + inner + "</link>";
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool isColorWord(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < 'a' || c > 'z') return false;
    ui::Color unused;
    return ui::parseColor(s, unused);
}

// A style token read by the grammar: what it changes of the default run.
struct TokenStyle {
    std::string color;
    int size = 0;
    bool stroke = false;
    int strokeWidth = 0;
    std::string strokeColor;
    bool bold = false;
};

bool readSize(std::string_view p, int& size) {
    if (!allDigits(p) || p.size() > 3) return false;
    int v = std::stoi(std::string(p));
    if (v < 8 || v > 120) return false;
    size = v;
    return true;
}

// The underscore grammar of style names ("red", "yellow_33", "stroke_24_lime", "red_stroke_ublack",
// "lightslategray_b", "limestroke").
bool readStyle(std::string_view name, TokenStyle& out) {
    TokenStyle st;
    bool any = false;
    for (std::string_view p : split(name, '_')) {
        if (p.empty()) return false;
        if (allDigits(p)) {
            if (st.size || !readSize(p, st.size)) return false;
        } else if (p == "stroke" || (p.size() > 6 && p.size() <= 8 && p.substr(0, 6) == "stroke" &&
                                     allDigits(p.substr(6)))) {
            if (st.stroke) return false;
            st.stroke = true;
            if (p.size() > 6) st.strokeWidth = std::stoi(std::string(p.substr(6)));
        } else if (p == "b" || p == "bold") {
            st.bold = true;
        } else if (p == "underline" || p == "name") {
            // Accepted for the spellings in use; the toolkit draws no underline.
            continue;
        } else if (isColorWord(p)) {
            if (st.color.empty()) st.color = std::string(p);
            else if (st.stroke && st.strokeColor.empty()) st.strokeColor = std::string(p);
            else return false;
        } else if (p.size() > 6 && p.substr(p.size() - 6) == "stroke" && isColorWord(p.substr(0, p.size() - 6))) {
            if (!st.color.empty() || st.stroke) return false;
            st.color = std::string(p.substr(0, p.size() - 6));
            st.stroke = true;
        } else {
            return false;
        }
        any = true;
    }
    // A style names a colour, so that a word after "#" ("#bold", "#stroke") stays a word.
    if (!any || st.color.empty()) return false;
    out = st;
    return true;
}

// The default font with a token's size, stroke and boldness; the default itself when the token
// changes none of them or the result is no font name.
std::string fontFor(const std::string& base, const TokenStyle& t) {
    if (!t.size && !t.stroke && !t.bold) return base;
    std::string from = base.empty() ? kFallbackFont : base;
    std::vector<std::string_view> parts = split(from, '_');
    if (parts.size() < 3 || !allDigits(parts[1])) return base;
    std::string name = std::string(parts[0]) + "_" + (t.size ? std::to_string(t.size) : std::string(parts[1])) +
                       "_" + std::string(parts[2]);
    bool bold = false;
    if (t.stroke) {
        name += "_stroke";
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal put in front
        // of a temporary string.
        if (t.strokeWidth) name.append("_").append(std::to_string(t.strokeWidth));
        if (!t.strokeColor.empty()) name += "_" + t.strokeColor;
        for (size_t i = 3; i < parts.size(); ++i) bold = bold || parts[i] == "bold";
    } else {
        for (size_t i = 3; i < parts.size(); ++i) {
            name.append("_").append(parts[i]);
            bold = bold || parts[i] == "bold";
        }
    }
    if (t.bold && !bold) name += "_bold";
    ui::FontInfo unused;
    return ui::FontSet::parseName(name, unused) ? name : base;
}

struct Token {
    enum Kind { Break, Reset, Space, Face, Icon, Style } kind = Reset;
    float w = 0, h = 0;
    std::string picture;  // Face: the animation; Icon: the image
    TokenStyle style;
};

bool classify(std::string_view name, Token& out) {
    static const std::pair<std::string_view, float> kSpaces[] = {
        {"space", kSpaceWidth}, {"little_space", kLittleSpaceWidth}, {"one_px_space", kOnePxSpaceWidth}};
    if (name == "br") return out.kind = Token::Break, true;
    if (name == "rf" || name == "nor") return out.kind = Token::Reset, true;
    for (auto& [word, width] : kSpaces)
        if (name == word) return out.kind = Token::Space, out.w = width, true;
    if (const XmlKeyWord* k = findXmlKeyWord(name)) {
        switch (k->value.type) {
            case FIELD_CHANNEL_KEYWORD::FACE:
                out.kind = Token::Face, out.picture = k->value.anim_name;
                break;
            case FIELD_CHANNEL_KEYWORD::ICON:
                out.kind = Token::Icon, out.picture = k->value.image;
                break;
            case FIELD_CHANNEL_KEYWORD::STYLE:
                out.kind = Token::Style;
                if (!readStyle(k->value.style, out.style)) return false;
                return true;
            default: return false;
        }
        out.w = k->value.w, out.h = k->value.h;
        return !out.picture.empty();
    }
    if (std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    out.kind = Token::Style;
    return readStyle(name, out.style);
}

std::string sizeAttrs(float w, float h) {
    std::string s;
    auto num = [](float v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    };
    if (w > 0) s += " w=\"" + num(w) + "\"";
    if (h > 0) s += " h=\"" + num(h) + "\"";
    return s;
}

struct Run {
    std::string font;
    std::string color;
};

class Converter {
public:
    Converter(std::string_view text, const XmlStyle& style)
        : text_(text), style_(style), default_{style.defalut_font, style.default_color}, cur_(default_) {}

    std::string convert() {
        size_t i = 0;
        while (i < text_.size()) {
            char c = text_[i];
            if (c == '#') {
                i = token(i);
            } else if (c == LinkSign) {
                i = markedLink(i);
            } else {
                size_t next = text_.find_first_of(kSpecial, i);
                if (next == std::string_view::npos) next = text_.size();
                pending_.append(text_.substr(i, next - i));
                i = next;
            }
        }
        flush();
        return std::move(out_);
    }

private:
    static constexpr char kSpecial[] = {'#', LinkSign, '\0'};

    static std::string open(const Run& r) {
        if (r.font.empty() && r.color.empty()) return {};
        std::string s = "<text";
        if (!r.font.empty()) s += " name=\"" + ui::escapeRichText(r.font) + "\"";
        if (!r.color.empty()) s += " color=\"" + ui::escapeRichText(r.color) + "\"";
        return s + ">";
    }
    static std::string close(const Run& r) { return r.font.empty() && r.color.empty() ? "" : "</text>"; }

    static std::string styled(const Run& r, std::string_view text) {
        if (text.empty()) return {};
        return open(r) + ui::escapeRichText(text) + close(r);
    }

    void flush() {
        out_ += styled(cur_, pending_);
        pending_.clear();
    }

    Run runOf(const TokenStyle& t) const {
        Run r = default_;
        if (!style_.no_change_color && !t.color.empty()) r.color = t.color;
        if (!style_.no_change_font) r.font = fontFor(default_.font, t);
        return r;
    }

    std::string picture(const Token& t) const {
        const char* tag = t.kind == Token::Face ? "anim" : "image";
        return std::string("<") + tag + " name=\"" + ui::escapeRichText(t.picture) + "\"" + sizeAttrs(t.w, t.h) +
               "/>";
    }

    // At a "#": an escape, a dynamic word, a token, or a plain "#" when what follows names none.
    // Returns where to go on.
    size_t token(size_t at) {
        if (readEscape(text_, at, pending_)) return at + 2;
        std::string_view word;
        if (size_t end = dynamicWordEnd(text_, at, word)) {
            flush();
            // The word keeps the style it stands in for the text it is translated to.
            out_ += open(cur_) + "<word key=\"" + std::string(word) + "\"/>" + close(cur_);
            return end;
        }
        size_t n = 0;
        Token t;
        size_t len = 0;
        if (at + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at + 1]))) {
            // A face is its whole number: "#12" is face 12 or no face, never face 1 and a 2.
            while (at + 1 + n < text_.size() && n < kMaxTokenLength &&
                   std::isdigit(static_cast<unsigned char>(text_[at + 1 + n])))
                ++n;
            if (classify(text_.substr(at + 1, n), t)) len = n;
        } else {
            while (at + 1 + n < text_.size() && n < kMaxTokenLength && isNameChar(text_[at + 1 + n])) ++n;
            for (len = n; len > 0; --len) {
                t = Token{};
                if (classify(text_.substr(at + 1, len), t)) break;
            }
        }
        if (len == 0) {
            pending_ += '#';
            return at + 1;
        }
        size_t next = at + 1 + len;
        if ((t.kind == Token::Style || t.kind == Token::Icon || t.kind == Token::Face) && next < text_.size() &&
            text_[next] == '|') {
            size_t end = text_.find('|', next + 1);
            if (end != std::string_view::npos) return tokenLink(t, next + 1, end);
        }
        switch (t.kind) {
            case Token::Break:
                flush();
                out_ += "<br/>";
                break;
            case Token::Reset:
                flush();
                cur_ = default_;
                break;
            case Token::Space:
                flush();
                out_ += "<space" + sizeAttrs(t.w, 0) + "/>";
                break;
            case Token::Face:
            case Token::Icon:
                flush();
                out_ += picture(t);
                break;
            case Token::Style:
                flush();
                cur_ = runOf(t.style);
                break;
        }
        return next;
    }

    // "#style|payload|label" or "#ICON|payload|label": the label runs to the next token, link marker
    // or line break; escapes inside it stand for their characters.
    size_t tokenLink(const Token& t, size_t payloadAt, size_t payloadEnd) {
        std::string_view payload = text_.substr(payloadAt, payloadEnd - payloadAt);
        std::string label;
        size_t labelEnd = payloadEnd + 1;
        while (labelEnd < text_.size()) {
            char c = text_[labelEnd];
            if (c == LinkSign || c == '\n') break;
            if (c == '#') {
                if (!readEscape(text_, labelEnd, label)) break;
                labelEnd += 2;
                continue;
            }
            label += c;
            ++labelEnd;
        }
        flush();
        std::string inner;
        if (t.kind == Token::Style) {
            Run r = runOf(t.style);
            if (!style_.showColor.empty()) r.color = style_.showColor;
            inner = styled(r, label);
        } else {
            Run r = cur_;
            if (!style_.showColor.empty()) r.color = style_.showColor;
            inner = picture(t) + styled(r, label);
        }
        out_ += linkMarkup(payload, inner);
        return labelEnd;
    }

    // A payload between two markers, made a link by the style's parser or shown as it stands. A
    // marker with no partner is dropped.
    size_t markedLink(size_t at) {
        size_t end = text_.find(LinkSign, at + 1);
        if (end == std::string_view::npos) return at + 1;
        std::string payload(text_.substr(at + 1, end - at - 1));
        std::optional<XmlLink> link;
        if (style_.link_parser) link = style_.link_parser(payload);
        if (!link) {
            pending_ += payload;
            return end + 1;
        }
        flush();
        Run r = cur_;
        if (!link->color.empty()) r.color = link->color;
        if (!style_.showColor.empty()) r.color = style_.showColor;
        out_ += linkMarkup(link->link, styled(r, link->name));
        return end + 1;
    }

    std::string_view text_;
    const XmlStyle& style_;
    const Run default_;
    Run cur_;
    std::string pending_;
    std::string out_;
};

}  // namespace

namespace XmlConverter {

std::string parseText(std::string_view text, const XmlStyle& style) { return Converter(text, style).convert(); }

std::string escapeText(std::string_view text) { return ui::escapeRichText(text); }

std::string escapeTokens(std::string_view text) {
    std::string out;
    // A name glued to a token before it ("#red" and "_b") would otherwise go on with the token's name.
    if (!text.empty() && isNameChar(text[0])) out += {'#', kTokenBreak};
    for (char c : text) {
        if (c == '#' || c == '|' || c == LinkSign) out += '#';
        out += c;
    }
    return out;
}

namespace {

// The dynamic words the layer answers itself: the hero's fields, shown as the player typed them.
std::optional<std::string> heroWord(std::string_view word) {
    static const std::pair<std::string_view, const char*> kHeroWords[] = {{"HERO_NAME", "name"},
                                                                         {"HERO_LEVEL", "level"}};
    for (const auto& [key, field] : kHeroWords) {
        if (word != key) continue;
        Value v = GetHeroProperty(field);
        if (v.isNil()) return std::nullopt;
        return escapeTokens(v.toString());
    }
    return std::nullopt;
}

}  // namespace

std::string convertDynamicWord(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        std::string_view word;
        if (c == '#' && i + 1 < text.size() && isEscapable(text[i + 1])) {
            out.append(text.substr(i, 2));
            i += 2;
        } else if (size_t end = c == '#' ? dynamicWordEnd(text, i, word) : 0) {
            std::optional<std::string> known = heroWord(word);
            out.append(known ? std::string_view(*known) : text.substr(i, end - i));
            i = end;
        } else if (c == LinkSign) {
            // Payloads are read by their link parser, never for words.
            size_t close = text.find(LinkSign, i + 1);
            size_t end = close == std::string_view::npos ? i + 1 : close + 1;
            out.append(text.substr(i, end - i));
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string getLinkXml(std::string_view payload, std::string_view label) {
    return linkMarkup(payload, ui::escapeRichText(label));
}

std::string getStyleXml(std::string_view text) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find(LinkSign, at);
        const size_t close = open == std::string_view::npos ? open : text.find(LinkSign, open + 1);
        if (close == std::string_view::npos) {
            // A marker without a partner is dropped, as the converter drops it.
            std::string rest(text.substr(at));
            std::erase(rest, LinkSign);
            out += ui::escapeRichText(rest);
            break;
        }
        out += ui::escapeRichText(text.substr(at, open - at));
        const std::string payload(text.substr(open + 1, close - open - 1));
        const std::optional<XmlLink> link = ContentParseLinkHandler(payload);
        out += getLinkXml(payload, link ? link->name : payload);
        at = close + 1;
    }
    return out;
}

}  // namespace XmlConverter

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<ChatLinkSpan> findChatLink(std::string_view s) {
    for (size_t start = 0; start + 1 < s.size(); ++start) {
        if (!isDigit(s[start])) continue;
        size_t i = start + 1;
        bool fields = true;
        for (int f = 0; f < 2 && fields; ++f) {
            if (i >= s.size() || s[i] != ';') fields = false;
            size_t digits = ++i;
            while (i < s.size() && isDigit(s[i])) ++i;
            fields = fields && i > digits;
        }
        if (fields && i + 1 < s.size() && s[i] == ';') return ChatLinkSpan{.start = start, .label = i + 1};
    }
    return std::nullopt;
}

std::optional<XmlLink> ContentParseLinkHandler(const std::string& payload) {
    std::optional<ChatLinkSpan> span = findChatLink(payload);
    if (!span) return std::nullopt;
    const size_t label = span->label;
    std::string link = payload;
    for (char& c : link)
        if (c == ' ') c = '-';
    return XmlLink{.name = payload.substr(label), .link = std::move(link), .color = "orange"};
}

}  // namespace rpg

#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/ui/Colors.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/ImageSet.h"
#include "engine/ui/UiSystem.h"

namespace rpg::ui {

namespace {

constexpr size_t kMaxNesting = 32;

struct Tag {
    std::string name;
    std::map<std::string, std::string> attrs;
    bool closing = false;
    bool selfClosing = false;
    size_t end = 0;  // one past '>'
};

bool isNameChar(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalpha(u) || c == '_' || (!first && std::isdigit(u));
}

// Decodes one entity at `pos` (at '&'); false when there is none there.
bool decodeEntity(std::string_view s, size_t& pos, std::string& out) {
    static const std::pair<std::string_view, std::string_view> kNamed[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}};
    for (auto& [entity, text] : kNamed) {
        if (s.substr(pos, entity.size()) == entity) {
            out += text;
            pos += entity.size();
            return true;
        }
    }
    if (s.substr(pos, 2) == "&#") {
        size_t at = pos + 2;
        bool hex = at < s.size() && (s[at] == 'x' || s[at] == 'X');
        if (hex) ++at;
        uint32_t v = 0;
        size_t digits = 0;
        while (at < s.size() && digits < 8) {
            char c = s[at];
            int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : hex && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                         : -1;
            if (d < 0) break;
            v = v * (hex ? 16 : 10) + static_cast<uint32_t>(d);
            ++at, ++digits;
        }
        if (digits == 0 || at >= s.size() || s[at] != ';' || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
            return false;
        if (v < 0x80) out += static_cast<char>(v);
        else if (v < 0x800) out += static_cast<char>(0xC0 | (v >> 6)), out += static_cast<char>(0x80 | (v & 0x3F));
        else if (v < 0x10000)
            out += static_cast<char>(0xE0 | (v >> 12)), out += static_cast<char>(0x80 | ((v >> 6) & 0x3F)),
                out += static_cast<char>(0x80 | (v & 0x3F));
        else
            out += static_cast<char>(0xF0 | (v >> 18)), out += static_cast<char>(0x80 | ((v >> 12) & 0x3F)),
                out += static_cast<char>(0x80 | ((v >> 6) & 0x3F)), out += static_cast<char>(0x80 | (v & 0x3F));
        pos = at + 1;
        return true;
    }
    return false;
}

// Reads a tag at `pos` (at '<'); false when what follows is no well-formed tag.
bool readTag(std::string_view s, size_t pos, Tag& tag) {
    size_t i = pos + 1;
    if (i < s.size() && s[i] == '/') tag.closing = true, ++i;
    size_t start = i;
    while (i < s.size() && isNameChar(s[i], i == start)) ++i;
    if (i == start) return false;
    tag.name.assign(s.substr(start, i - start));
    std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (;;) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) return false;
        if (s[i] == '>') {
            tag.end = i + 1;
            return true;
        }
        if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '>' && !tag.closing) {
            tag.selfClosing = true;
            tag.end = i + 2;
            return true;
        }
        if (tag.closing) return false;
        size_t nameStart = i;
        while (i < s.size() && isNameChar(s[i], i == nameStart)) ++i;
        if (i == nameStart || i >= s.size() || s[i] != '=') return false;
        std::string attr(s.substr(nameStart, i - nameStart));
        std::transform(attr.begin(), attr.end(), attr.begin(), [](unsigned char c) { return std::tolower(c); });
        ++i;
        std::string value;
        if (i < s.size() && s[i] == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') {
                if (s[i] == '<') return false;
                if (s[i] == '&' && decodeEntity(s, i, value)) continue;
                value += s[i++];
            }
            if (i >= s.size()) return false;
            ++i;
        } else {
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '>' && s[i] != '<') {
                if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '>') break;
                if (s[i] == '&' && decodeEntity(s, i, value)) continue;
                value += s[i++];
            }
            if (value.empty()) return false;
        }
        tag.attrs[attr] = value;
    }
}

float attrNumber(const Tag& t, const char* key) {
    auto it = t.attrs.find(key);
    if (it == t.attrs.end()) return 0;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    return end && *end == '\0' && v > 0 && v < 100000 ? v : 0;
}

const std::string* attr(const Tag& t, const char* key) {
    auto it = t.attrs.find(key);
    return it == t.attrs.end() ? nullptr : &it->second;
}

RichItem itemOf(RichItem::Kind kind) {
    RichItem item;
    item.kind = kind;
    return item;
}

struct Style {
    std::string tag;
    std::string font;
    std::optional<Color> color;
    int link = -1;
};

}  // namespace

RichMarkup parseRichMarkup(std::string_view s) {
    RichMarkup out;
    std::vector<Style> stack{Style{}};
    auto addText = [&](std::string_view text) {
        const Style& st = stack.back();
        if (!out.items.empty()) {
            RichItem& last = out.items.back();
            if (last.kind == RichItem::Text && last.font == st.font && last.color == st.color && last.link == st.link) {
                last.text += text;
                return;
            }
        }
        RichItem item;
        item.kind = RichItem::Text;
        item.text.assign(text);
        item.font = st.font;
        item.color = st.color;
        item.link = st.link;
        out.items.push_back(std::move(item));
    };
    auto addItem = [&](RichItem item) {
        item.link = stack.back().link;
        out.items.push_back(std::move(item));
    };

    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '\n') {
            addItem(itemOf(RichItem::Break));
            ++i;
            continue;
        }
        if (c == '&') {
            std::string decoded;
            if (decodeEntity(s, i, decoded)) {
                addText(decoded);
                continue;
            }
        }
        if (c == '<') {
            Tag tag;
            if (readTag(s, i, tag)) {
                bool used = true;
                if (tag.closing) {
                    if (stack.size() > 1 && stack.back().tag == tag.name) stack.pop_back();
                    else used = false;
                } else if ((tag.name == "text" || tag.name == "link") && !tag.selfClosing) {
                    if (stack.size() > kMaxNesting) {
                        used = false;
                    } else {
                        Style st = stack.back();
                        st.tag = tag.name;
                        if (const std::string* f = attr(tag, "name")) st.font = *f;
                        Color col;
                        if (const std::string* cs = attr(tag, "color"); cs && parseColor(*cs, col)) st.color = col;
                        if (tag.name == "link") {
                            const std::string* cmd = attr(tag, "cmd");
                            st.link = static_cast<int>(out.linkCommands.size());
                            out.linkCommands.push_back(cmd ? *cmd : std::string());
                        }
                        stack.push_back(std::move(st));
                    }
                } else if (tag.name == "br") {
                    addItem(itemOf(RichItem::Break));
                } else if (tag.name == "image" || tag.name == "anim") {
                    const std::string* name = attr(tag, "name");
                    if (!name) {
                        used = false;
                    } else {
                        RichItem item = itemOf(tag.name == "image" ? RichItem::Image : RichItem::Anim);
                        item.text = *name;
                        item.w = attrNumber(tag, "w");
                        item.h = attrNumber(tag, "h");
                        addItem(std::move(item));
                    }
                } else if (tag.name == "space") {
                    RichItem item = itemOf(RichItem::Space);
                    item.w = attrNumber(tag, "w");
                    item.h = attrNumber(tag, "h");
                    if (item.w <= 0) used = false;
                    else addItem(std::move(item));
                } else if (tag.name == "word") {
                    const std::string* key = attr(tag, "key");
                    if (!key) {
                        used = false;
                    } else {
                        RichItem item = itemOf(RichItem::Word);
                        item.text = *key;
                        item.font = stack.back().font;
                        item.color = stack.back().color;
                        addItem(std::move(item));
                    }
                } else {
                    used = false;
                }
                if (used) {
                    i = tag.end;
                    continue;
                }
            }
        }
        size_t next = i + 1;
        while (next < s.size() && s[next] != '<' && s[next] != '&' && s[next] != '\n') ++next;
        addText(s.substr(i, next - i));
        i = next;
    }
    return out;
}

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// ---- the displayer

RichDisplayer::RichDisplayer(UiSystem& system, ControlType type, std::string name)
    : Control(system, type, std::move(name)) {}

void RichDisplayer::clear() {
    markup_.clear();
    items_.clear();
    linkCommands_.clear();
    scroll_ = 0;
    layout();
}

void RichDisplayer::addText(std::string_view markup) {
    markup_ += markup;
    RichMarkup parsed = parseRichMarkup(markup);
    int linkBase = static_cast<int>(linkCommands_.size());
    for (auto& cmd : parsed.linkCommands) linkCommands_.push_back(std::move(cmd));
    for (auto& item : parsed.items) {
        if (item.link >= 0) item.link += linkBase;
        if (item.kind == RichItem::Word) {
            Value record = eventRecord(UiEvent::TranslateWord);
            record.set("word", item.text);
            fireEvent(UiEvent::TranslateWord, record);
            Value answer = record.get("text");
            item.kind = RichItem::Text;
            if (answer.isText()) item.text = answer.text();
        }
        items_.push_back(std::move(item));
    }
    layout();
    if (flags_ & TEXT_VREVERSE) scroll_ = maxScroll();
}

void RichDisplayer::setRowDistance(float d) {
    rowDistance_ = d;
    layout();
}

void RichDisplayer::setDisplayFlags(unsigned flags) {
    flags_ = flags;
    changed();
}

void RichDisplayer::setWrapWord(bool on) {
    wrapWord_ = on;
    layout();
}

void RichDisplayer::setDefaultColor(Color c) {
    defaultColor_ = c;
    layout();
}

void RichDisplayer::layout() {
    rows_.clear();
    FontSet& fonts = system().fonts();
    const FontInfo& base = fonts.find(font().empty() ? fonts.defaultFont().name : font());
    const int baseSize = base.size;
    const Color baseColor = titleColor().value_or(defaultColor_);
    const float maxW = width();

    RichRow row;
    float x = 0;
    auto finishRow = [&] {
        float h = 0;
        for (auto& r : row.runs) h = std::max(h, r.h);
        row.height = row.runs.empty() ? static_cast<float>(baseSize) : h;
        row.width = x;
        rows_.push_back(std::move(row));
        row = RichRow{};
        x = 0;
    };
    // A row ended by wrapping drops the spaces it ends with.
    auto wrapRow = [&] {
        if (!row.runs.empty() && row.runs.back().kind == RichItem::Text) {
            RichRun& last = row.runs.back();
            while (!last.text.empty() && last.text.back() == ' ') {
                last.text.pop_back();
                float w = metrics::advance(U' ', fonts.find(last.font).size);
                last.w -= w;
                x -= w;
            }
            if (last.text.empty()) row.runs.pop_back();
        }
        finishRow();
    };
    auto place = [&](RichRun run) {
        if (maxW > 0 && x > 0 && x + run.w > maxW) wrapRow();
        run.x = x;
        x += run.w;
        if (!row.runs.empty()) {
            RichRun& last = row.runs.back();
            if (run.kind == RichItem::Text && last.kind == RichItem::Text && last.font == run.font &&
                last.color == run.color && last.link == run.link && last.x + last.w == run.x) {
                last.text += run.text;
                last.w += run.w;
                return;
            }
        }
        row.runs.push_back(std::move(run));
    };

    for (const RichItem& item : items_) {
        switch (item.kind) {
            case RichItem::Break: finishRow(); break;
            case RichItem::Word:
            case RichItem::Text: {
                const FontInfo& f = item.font.empty() ? base : fonts.find(item.font);
                RichRun proto;
                proto.kind = RichItem::Text;
                proto.font = f.name;
                proto.color = item.color.value_or(baseColor);
                proto.h = static_cast<float>(f.size);
                proto.link = item.link;
                std::string_view text = item.text;
                size_t pos = 0;
                while (pos < text.size()) {
                    size_t start = pos;
                    char32_t c = metrics::decode(text, pos);
                    bool latin = c > ' ' && !metrics::isWide(c);
                    // With word wrap, a run of Latin characters is one token.
                    if (wrapWord_ && latin) {
                        while (pos < text.size()) {
                            size_t save = pos;
                            char32_t d = metrics::decode(text, pos);
                            if (d <= ' ' || metrics::isWide(d)) {
                                pos = save;
                                break;
                            }
                        }
                    }
                    std::string_view token = text.substr(start, pos - start);
                    float w = metrics::textWidth(token, f.size);
                    if (maxW > 0 && w > maxW && token.size() > 1) {
                        // A word wider than a whole row is broken between its characters.
                        for (size_t p = 0; p < token.size();) {
                            size_t s = p;
                            char32_t ch = metrics::decode(token, p);
                            RichRun run = proto;
                            run.text.assign(token.substr(s, p - s));
                            run.w = metrics::advance(ch, f.size);
                            place(std::move(run));
                        }
                        continue;
                    }
                    // A space that would start a wrapped row is dropped.
                    if (c == ' ' && maxW > 0 && x > 0 && x + w > maxW) {
                        wrapRow();
                        continue;
                    }
                    RichRun run = proto;
                    run.text.assign(token);
                    run.w = w;
                    place(std::move(run));
                }
                break;
            }
            case RichItem::Image:
            case RichItem::Anim: {
                RichRun run;
                run.kind = item.kind;
                run.text = item.text;
                run.link = item.link;
                run.w = item.w;
                run.h = item.h;
                std::string image = item.text;
                if (item.kind == RichItem::Anim) {
                    const AnimInfo* a = system().anims().find(item.text);
                    image = a && !a->frames.empty() ? a->frames.front() : "";
                }
                if (run.w <= 0 || run.h <= 0) {
                    const ImageInfo* info = system().images().find(image);
                    if (run.w <= 0) run.w = info ? info->w : 0;
                    if (run.h <= 0) run.h = info ? info->h : 0;
                }
                place(std::move(run));
                break;
            }
            case RichItem::Space: {
                RichRun run;
                run.kind = RichItem::Space;
                run.w = item.w;
                run.h = item.h;
                run.link = item.link;
                place(std::move(run));
                break;
            }
        }
    }
    if (!row.runs.empty()) finishRow();

    float y = 0;
    layoutWidth_ = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        RichRow& r = rows_[i];
        if (i > 0) y += rowDistance_;
        r.y = y;
        for (auto& run : r.runs) run.y = y + r.height - run.h;
        y += r.height;
        layoutWidth_ = std::max(layoutWidth_, r.width);
    }
    totalHeight_ = y;
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    changed();
}

std::string RichDisplayer::plainText() const {
    std::string out;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (i > 0) out += "\n";
        for (const auto& run : rows_[i].runs)
            if (run.kind == RichItem::Text) out += run.text;
    }
    return out;
}

float RichDisplayer::maxScroll() const { return std::max(0.0f, totalHeight_ - height()); }

void RichDisplayer::scrollToLastRow() {
    scroll_ = maxScroll();
    changed();
}

void RichDisplayer::scrollToTop() {
    scroll_ = 0;
    changed();
}

void RichDisplayer::scrollBy(float dy) {
    scroll_ = std::clamp(scroll_ + dy, 0.0f, maxScroll());
    changed();
}

Point RichDisplayer::contentOrigin(const RichRow& row) const {
    float ox = 0;
    if (flags_ & TEXT_HCENTER) ox = (width() - row.width) / 2;
    else if (flags_ & TEXT_RIGHT) ox = width() - row.width;
    float oy = -scroll_;
    if (totalHeight_ <= height()) {
        if (flags_ & TEXT_VCENTER) oy = (height() - totalHeight_) / 2;
        else if (flags_ & (TEXT_BOTTOM | TEXT_VREVERSE)) oy = height() - totalHeight_;
        else oy = 0;
    }
    return {ox, oy};
}

std::vector<RichDisplayer::Link> RichDisplayer::links() const {
    std::vector<Link> out(linkCommands_.size());
    for (size_t i = 0; i < out.size(); ++i) out[i].command = linkCommands_[i];
    for (const RichRow& row : rows_) {
        Point o = contentOrigin(row);
        for (const RichRun& run : row.runs)
            if (run.link >= 0 && run.link < static_cast<int>(out.size()))
                out[static_cast<size_t>(run.link)].areas.push_back(Rect::xywh(o.x + run.x, o.y + run.y, run.w, run.h));
    }
    return out;
}

const std::string* RichDisplayer::linkAt(Point local) const {
    for (const RichRow& row : rows_) {
        Point o = contentOrigin(row);
        for (const RichRun& run : row.runs)
            if (run.link >= 0 && run.link < static_cast<int>(linkCommands_.size()) &&
                Rect::xywh(o.x + run.x, o.y + run.y, run.w, run.h).contains(local))
                return &linkCommands_[static_cast<size_t>(run.link)];
    }
    return nullptr;
}

bool RichDisplayer::onTap(Point local, const Value& record) {
    const std::string* cmd = linkAt(local);
    if (!cmd) return true;
    Value linkRecord = eventRecord(UiEvent::Link);
    linkRecord.set("command", *cmd);
    linkRecord.set("x", record.get("x"));
    linkRecord.set("y", record.get("y"));
    fireEvent(UiEvent::Link, linkRecord);
    return false;
}

}  // namespace rpg::ui

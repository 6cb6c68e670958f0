#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <utility>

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

// The items of one markup text as they are read: the styles of the open <text> and <link> tags
// and what has been made so far.
class MarkupBuilder {
public:
    // Text in the innermost style; it joins the text before it when that has the same style.
    void addText(std::string_view text) {
        const Style& st = stack_.back();
        if (!out_.items.empty()) {
            RichItem& last = out_.items.back();
            if (last.kind == RichItem::Text && last.font == st.font && last.color == st.color && last.link == st.link) {
                last.text += text;
                return;
            }
        }
        RichItem item = itemOf(RichItem::Text);
        item.text.assign(text);
        item.font = st.font;
        item.color = st.color;
        item.link = st.link;
        out_.items.push_back(std::move(item));
    }

    void addBreak() { addItem(itemOf(RichItem::Break)); }

    // Applies a well-formed tag; false when the tag means nothing here, so that it stays as text.
    bool applyTag(const Tag& tag) {
        if (tag.closing) return closeStyle(tag);
        if ((tag.name == "text" || tag.name == "link") && !tag.selfClosing) return openStyle(tag);
        if (tag.name == "br") {
            addBreak();
            return true;
        }
        if (tag.name == "image" || tag.name == "anim") return addPicture(tag);
        if (tag.name == "space") return addSpace(tag);
        if (tag.name == "word") return addWord(tag);
        return false;
    }

    RichMarkup take() { return std::move(out_); }

private:
    void addItem(RichItem item) {
        item.link = stack_.back().link;
        out_.items.push_back(std::move(item));
    }

    // Only the innermost open tag can be closed; a stray closing tag is text.
    bool closeStyle(const Tag& tag) {
        if (stack_.size() <= 1 || stack_.back().tag != tag.name) return false;
        stack_.pop_back();
        return true;
    }

    // A <text> or <link> changes what it names of the style around it; a link also opens a command.
    bool openStyle(const Tag& tag) {
        if (stack_.size() > kMaxNesting) return false;
        Style st = stack_.back();
        st.tag = tag.name;
        if (const std::string* f = attr(tag, "name")) st.font = *f;
        Color col;
        if (const std::string* cs = attr(tag, "color"); cs && parseColor(*cs, col)) st.color = col;
        if (tag.name == "link") {
            const std::string* cmd = attr(tag, "cmd");
            st.link = static_cast<int>(out_.linkCommands.size());
            out_.linkCommands.push_back(cmd ? *cmd : std::string());
        }
        stack_.push_back(std::move(st));
        return true;
    }

    bool addPicture(const Tag& tag) {
        const std::string* name = attr(tag, "name");
        if (!name) return false;
        RichItem item = itemOf(tag.name == "image" ? RichItem::Image : RichItem::Anim);
        item.text = *name;
        item.w = attrNumber(tag, "w");
        item.h = attrNumber(tag, "h");
        addItem(std::move(item));
        return true;
    }

    bool addSpace(const Tag& tag) {
        RichItem item = itemOf(RichItem::Space);
        item.w = attrNumber(tag, "w");
        item.h = attrNumber(tag, "h");
        if (item.w <= 0) return false;
        addItem(std::move(item));
        return true;
    }

    // A dynamic word keeps the style it stands in, for the text it is translated to.
    bool addWord(const Tag& tag) {
        const std::string* key = attr(tag, "key");
        if (!key) return false;
        RichItem item = itemOf(RichItem::Word);
        item.text = *key;
        item.font = stack_.back().font;
        item.color = stack_.back().color;
        addItem(std::move(item));
        return true;
    }

    RichMarkup out_;
    std::vector<Style> stack_{Style{}};
};

}  // namespace

RichMarkup parseRichMarkup(std::string_view s) {
    MarkupBuilder markup;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '\n') {
            markup.addBreak();
            ++i;
            continue;
        }
        if (c == '&') {
            std::string decoded;
            if (decodeEntity(s, i, decoded)) {
                markup.addText(decoded);
                continue;
            }
        }
        if (c == '<') {
            Tag tag;
            if (readTag(s, i, tag) && markup.applyTag(tag)) {
                i = tag.end;
                continue;
            }
        }
        size_t next = i + 1;
        while (next < s.size() && s[next] != '<' && s[next] != '&' && s[next] != '\n') ++next;
        markup.addText(s.substr(i, next - i));
        i = next;
    }
    return markup.take();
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
    pieces_.clear();
    scroll_ = 0;
    endScroll_.reset();
    changed();
}

void RichDisplayer::addText(std::string_view markup) {
    const size_t begin = markup_.size();
    markup_ += markup;
    Piece piece;
    piece.end = markup_.size();
    // Dynamic words are translated as their markup comes, so their handlers answer in the order
    // the text was added; the rest of the markup waits for the layout.
    if (markup.find("<word") != std::string_view::npos) {
        piece.words = true;
        // Read back from markup_, which may have been what `markup` viewed.
        piece.parsed = parseRichMarkup(std::string_view(markup_).substr(begin));
        for (RichItem& item : piece.parsed.items) {
            if (item.kind != RichItem::Word) continue;
            Value record = eventRecord(UiEvent::TranslateWord);
            record.set("word", item.text);
            fireEvent(UiEvent::TranslateWord, record);
            Value answer = record.get("text");
            item.kind = RichItem::Text;
            if (answer.isText()) item.text = answer.text();
            piece.answers += answer.isText() ? "t" + std::to_string(item.text.size()) + ":" + item.text : "-";
        }
    }
    pieces_.push_back(std::move(piece));
    if (flags_ & TEXT_VREVERSE) scrollToLastRow();
    else changed();
}

void RichDisplayer::appendItems(RichMarkup parsed) {
    int linkBase = static_cast<int>(linkCommands_.size());
    for (auto& cmd : parsed.linkCommands) linkCommands_.push_back(std::move(cmd));
    for (auto& item : parsed.items) {
        if (item.link >= 0) item.link += linkBase;
        items_.push_back(std::move(item));
    }
    itemEnds_.push_back(items_.size());
    linkEnds_.push_back(linkCommands_.size());
}

void RichDisplayer::syncItems() {
    const auto samePieces = [this](size_t count) {
        for (size_t i = 0; i < count; ++i)
            if (!pieces_[i].sameAs(parsedPieces_[i])) return false;
        return true;
    };
    if (pieces_.size() == parsedPieces_.size() && parsedMarkup_ == markup_ && samePieces(pieces_.size())) return;
    // Markup added after what was parsed needs only its own pieces parsed; anything else is
    // parsed again from the start (pieces are parsed one by one, as they were added).
    const bool extends = parsedPieces_.size() <= pieces_.size() && samePieces(parsedPieces_.size()) &&
                         markup_.compare(0, parsedMarkup_.size(), parsedMarkup_) == 0;
    size_t from = parsedPieces_.size();
    // Parsed again from the start, a piece whose markup stood a little further on in what was
    // parsed before (a list of lines that lost its first ones) takes its items from there.
    std::vector<RichItem> oldItems;
    std::vector<std::string> oldLinks;
    std::vector<size_t> oldItemEnds, oldLinkEnds;
    std::vector<Piece> oldPieces;
    std::string oldMarkup;
    if (!extends) {
        oldItems = std::exchange(items_, {});
        oldLinks = std::exchange(linkCommands_, {});
        oldItemEnds = std::exchange(itemEnds_, {});
        oldLinkEnds = std::exchange(linkEnds_, {});
        oldPieces = std::exchange(parsedPieces_, {});
        oldMarkup = std::exchange(parsedMarkup_, {});
        from = 0;
    }
    const auto pieceText = [](const std::string& markup, const std::vector<Piece>& pieces, size_t i) {
        const size_t begin = i == 0 ? 0 : pieces[i - 1].end;
        return std::string_view(markup).substr(begin, pieces[i].end - begin);
    };
    // The items of old piece k, their links counted from 0 again.
    const auto oldParsed = [&](size_t k) {
        RichMarkup parsed;
        const size_t linkBase = k == 0 ? 0 : oldLinkEnds[k - 1];
        parsed.linkCommands.assign(oldLinks.begin() + static_cast<std::ptrdiff_t>(linkBase),
                                   oldLinks.begin() + static_cast<std::ptrdiff_t>(oldLinkEnds[k]));
        parsed.items.assign(oldItems.begin() + static_cast<std::ptrdiff_t>(k == 0 ? 0 : oldItemEnds[k - 1]),
                            oldItems.begin() + static_cast<std::ptrdiff_t>(oldItemEnds[k]));
        for (RichItem& item : parsed.items)
            if (item.link >= 0) item.link -= static_cast<int>(linkBase);
        return parsed;
    };
    constexpr size_t kLookAhead = 8;
    size_t oldAt = 0;
    for (size_t i = from; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (piece.words) {
            appendItems(piece.parsed);
            continue;
        }
        const std::string_view text = pieceText(markup_, pieces_, i);
        std::optional<size_t> found;
        for (size_t k = oldAt; k < oldPieces.size() && k < oldAt + kLookAhead && !found; ++k)
            if (!oldPieces[k].words && k < oldItemEnds.size() && pieceText(oldMarkup, oldPieces, k) == text) found = k;
        if (found) {
            appendItems(oldParsed(*found));
            oldAt = *found + 1;
        } else {
            appendItems(parseRichMarkup(text));
        }
    }
    parsedMarkup_ = markup_;
    parsedPieces_.resize(pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) {
        parsedPieces_[i].end = pieces_[i].end;
        parsedPieces_[i].words = pieces_[i].words;
        parsedPieces_[i].answers = pieces_[i].answers;
    }
    ++itemsVersion_;
}

RichDisplayer::LayoutKey RichDisplayer::layoutKey() {
    UiSystem& sys = system();
    return LayoutKey{.items = itemsVersion_,
                     .width = width(),
                     .font = font(),
                     .titleColor = titleColor(),
                     .defaultColor = defaultColor_,
                     .rowDistance = rowDistance_,
                     .wrapWord = wrapWord_,
                     .fonts = sys.fonts().revision(),
                     .images = sys.images().size(),
                     .anims = sys.anims().revision()};
}

void RichDisplayer::settle() {
    syncItems();
    if (endScroll_) {
        // The scroll to the last row stands where it stood when it was asked for: the height of
        // the rows then, laid out as they were then, less the control's height then.
        LayoutKey then = endScroll_->key;
        const LayoutKey current = layoutKey();
        then.items = current.items;
        then.fonts = current.fonts;
        then.images = current.images;
        then.anims = current.anims;
        if (laidKey_ != then) layout(then);
        const size_t at = std::min(endScroll_->segments, heightAtSegment_.size());
        const float heightThen = at == 0 ? 0.0f : heightAtSegment_[at - 1];
        scroll_ = std::max(0.0f, heightThen - endScroll_->height);
        endScroll_.reset();
    }
    const LayoutKey now = layoutKey();
    if (laidKey_ != now) layout(now);
    scroll_ = std::clamp(scroll_, 0.0f, maxScrollOf(totalHeight_));
}

const RichDisplayer& RichDisplayer::laidOut() const {
    // Settling changes no state a reader can tell apart: it only does the parse and layout the
    // markup already asks for.
    const_cast<RichDisplayer*>(this)->settle();
    return *this;
}

void RichDisplayer::setRowDistance(float d) {
    rowDistance_ = d;
    changed();
}

void RichDisplayer::setDisplayFlags(unsigned flags) {
    flags_ = flags;
    changed();
}

void RichDisplayer::setWrapWord(bool on) {
    wrapWord_ = on;
    changed();
}

void RichDisplayer::setDefaultColor(Color c) {
    defaultColor_ = c;
    changed();
}

void RichDisplayer::onSizeChanged() { changed(); }

void RichDisplayer::onLookChanged() {
    if (!markup_.empty()) changed();
}

namespace {

// With word wrap a run of Latin characters is one token: where the run going on at `pos` ends.
size_t latinRunEnd(std::string_view text, size_t pos) {
    while (pos < text.size()) {
        size_t at = pos;
        char32_t c = metrics::decode(text, pos);
        if (c <= ' ' || metrics::isWide(c)) return at;
    }
    return pos;
}

RichRun withText(const RichRun& proto, std::string_view text, float w) {
    RichRun run = proto;
    run.text.assign(text);
    run.w = w;
    return run;
}

// An image, or an animation shown by its first frame; a size not given is the image's own.
RichRun pictureRun(UiSystem& system, const RichItem& item) {
    RichRun run;
    run.kind = item.kind;
    run.text = item.text;
    run.link = item.link;
    run.w = item.w;
    run.h = item.h;
    std::string image = item.text;
    if (item.kind == RichItem::Anim) {
        const AnimInfo* a = system.anims().find(item.text);
        image = a && !a->frames.empty() ? a->frames.front() : "";
    }
    if (run.w <= 0 || run.h <= 0) {
        const ImageInfo* info = system.images().find(image);
        if (run.w <= 0) run.w = info ? info->w : 0;
        if (run.h <= 0) run.h = info ? info->h : 0;
    }
    return run;
}

RichRun spaceRun(const RichItem& item) {
    RichRun run;
    run.kind = RichItem::Space;
    run.w = item.w;
    run.h = item.h;
    run.link = item.link;
    return run;
}

// Lays runs out left to right in rows that wrap at a width (0: never). Rows get their widths and
// heights here; their places one under another are left to the displayer.
class RowBuilder {
public:
    RowBuilder(FontSet& fonts, float maxWidth, int emptyRowHeight, float rowDistance)
        : fonts_(fonts), maxW_(maxWidth), emptyRowHeight_(emptyRowHeight), rowDistance_(rowDistance) {}

    // Ends the row, as a line break does; a row without runs is as high as the base font.
    void finishRow() {
        row_.height = row_.runs.empty() ? static_cast<float>(emptyRowHeight_) : runsHeight();
        row_.width = x_;
        finishedHeight_ += (rows_.empty() ? 0 : rowDistance_) + row_.height;
        rows_.push_back(std::move(row_));
        row_ = RichRow{};
        x_ = 0;
    }

    // Places a run, on a new row when it does not fit; text that follows text of the same style
    // joins its run.
    void place(RichRun run) {
        if (overflows(run.w)) wrapRow();
        run.x = x_;
        x_ += run.w;
        if (!row_.runs.empty()) {
            RichRun& last = row_.runs.back();
            if (run.kind == RichItem::Text && last.kind == RichItem::Text && last.font == run.font &&
                last.color == run.color && last.link == run.link && last.x + last.w == run.x) {
                last.text += run.text;
                last.w += run.w;
                return;
            }
        }
        row_.runs.push_back(std::move(run));
    }

    // Places a text token by token in the style of `proto`: a character, or with word wrap a whole
    // Latin word.
    void placeText(const RichRun& proto, int fontSize, std::string_view text, bool wrapWord) {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t start = pos;
            char32_t c = metrics::decode(text, pos);
            if (wrapWord && c > ' ' && !metrics::isWide(c)) pos = latinRunEnd(text, pos);
            std::string_view token = text.substr(start, pos - start);
            float w = metrics::textWidth(token, fontSize);
            if (maxW_ > 0 && w > maxW_ && token.size() > 1) placeByCharacter(proto, fontSize, token);
            else if (c == ' ' && overflows(w)) wrapRow();  // a space that would start a wrapped row is dropped
            else place(withText(proto, token, w));
        }
    }

    std::vector<RichRow> take() {
        if (!row_.runs.empty()) finishRow();
        return std::move(rows_);
    }

    // The height of all rows if the layout were taken now.
    float heightSoFar() const {
        if (row_.runs.empty()) return finishedHeight_;
        return finishedHeight_ + (rows_.empty() ? 0 : rowDistance_) + runsHeight();
    }

private:
    float runsHeight() const {
        float h = 0;
        for (auto& r : row_.runs) h = std::max(h, r.h);
        return h;
    }

    bool overflows(float w) const { return maxW_ > 0 && x_ > 0 && x_ + w > maxW_; }

    // Ends a row by wrapping: the spaces it ends with are dropped.
    void wrapRow() {
        if (!row_.runs.empty() && row_.runs.back().kind == RichItem::Text) {
            RichRun& last = row_.runs.back();
            while (!last.text.empty() && last.text.back() == ' ') {
                last.text.pop_back();
                float w = metrics::advance(U' ', fonts_.find(last.font).size);
                last.w -= w;
                x_ -= w;
            }
            if (last.text.empty()) row_.runs.pop_back();
        }
        finishRow();
    }

    // A word wider than a whole row is broken between its characters.
    void placeByCharacter(const RichRun& proto, int fontSize, std::string_view word) {
        for (size_t p = 0; p < word.size();) {
            size_t start = p;
            char32_t ch = metrics::decode(word, p);
            place(withText(proto, word.substr(start, p - start), metrics::advance(ch, fontSize)));
        }
    }

    FontSet& fonts_;
    const float maxW_;
    const int emptyRowHeight_;
    const float rowDistance_;
    float finishedHeight_ = 0;
    std::vector<RichRow> rows_;
    RichRow row_;
    float x_ = 0;
};

}  // namespace

void RichDisplayer::layout(const LayoutKey& key) {
    ++layouts_;
    laidKey_ = key;
    FontSet& fonts = system().fonts();
    const FontInfo& base = fonts.find(key.font.empty() ? fonts.defaultFont().name : key.font);
    const Color baseColor = key.titleColor.value_or(key.defaultColor);
    RowBuilder rows(fonts, key.width, base.size, key.rowDistance);
    heightAtSegment_.clear();
    size_t segment = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const RichItem& item = items_[i];
        switch (item.kind) {
            case RichItem::Break: rows.finishRow(); break;
            case RichItem::Word:
            case RichItem::Text: {
                const FontInfo& f = item.font.empty() ? base : fonts.find(item.font);
                RichRun proto;
                proto.kind = RichItem::Text;
                proto.font = f.name;
                proto.color = item.color.value_or(baseColor);
                proto.h = static_cast<float>(f.size);
                proto.link = item.link;
                rows.placeText(proto, f.size, item.text, key.wrapWord);
                break;
            }
            case RichItem::Image:
            case RichItem::Anim: rows.place(pictureRun(system(), item)); break;
            case RichItem::Space: rows.place(spaceRun(item)); break;
        }
        for (; segment < itemEnds_.size() && itemEnds_[segment] == i + 1; ++segment)
            heightAtSegment_.push_back(rows.heightSoFar());
    }
    // Pieces of markup that made no items end where the rows before them end.
    for (; segment < itemEnds_.size(); ++segment) heightAtSegment_.push_back(rows.heightSoFar());
    rows_ = rows.take();

    // Rows stand one under another, the row distance apart; runs sit on their row's bottom.
    float y = 0;
    layoutWidth_ = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        RichRow& r = rows_[i];
        if (i > 0) y += key.rowDistance;
        r.y = y;
        for (auto& run : r.runs) run.y = y + r.height - run.h;
        y += r.height;
        layoutWidth_ = std::max(layoutWidth_, r.width);
    }
    totalHeight_ = y;
}

std::string RichDisplayer::plainText() const {
    std::string out;
    const std::vector<RichRow>& all = rows();
    for (size_t i = 0; i < all.size(); ++i) {
        if (i > 0) out += "\n";
        for (const auto& run : all[i].runs)
            if (run.kind == RichItem::Text) out += run.text;
    }
    return out;
}

float RichDisplayer::maxScrollOf(float totalHeight) const { return std::max(0.0f, totalHeight - height()); }

float RichDisplayer::maxScroll() const { return maxScrollOf(laidOut().totalHeight_); }

void RichDisplayer::scrollToLastRow() {
    // Resolved at the next layout, so a row cleared and written again needs no layout per line.
    endScroll_ = EndScroll{.segments = pieces_.size(), .height = height(), .key = layoutKey()};
    changed();
}

void RichDisplayer::scrollToTop() {
    scroll_ = 0;
    endScroll_.reset();
    changed();
}

void RichDisplayer::scrollBy(float dy) {
    settle();
    scroll_ = std::clamp(scroll_ + dy, 0.0f, maxScroll());
    changed();
}

Point RichDisplayer::contentOrigin(const RichRow& row) const {
    const RichDisplayer& self = laidOut();
    float ox = 0;
    if (flags_ & TEXT_HCENTER) ox = (width() - row.width) / 2;
    else if (flags_ & TEXT_RIGHT) ox = width() - row.width;
    float oy = -self.scroll_;
    if (self.totalHeight_ <= height()) {
        if (flags_ & TEXT_VCENTER) oy = (height() - self.totalHeight_) / 2;
        else if (flags_ & (TEXT_BOTTOM | TEXT_VREVERSE)) oy = height() - self.totalHeight_;
        else oy = 0;
    }
    return {ox, oy};
}

std::vector<RichDisplayer::Link> RichDisplayer::links() const {
    const RichDisplayer& self = laidOut();
    std::vector<Link> out(self.linkCommands_.size());
    for (size_t i = 0; i < out.size(); ++i) out[i].command = self.linkCommands_[i];
    for (const RichRow& row : self.rows_) {
        Point o = contentOrigin(row);
        for (const RichRun& run : row.runs)
            if (run.link >= 0 && run.link < static_cast<int>(out.size()))
                out[static_cast<size_t>(run.link)].areas.push_back(Rect::xywh(o.x + run.x, o.y + run.y, run.w, run.h));
    }
    return out;
}

const std::string* RichDisplayer::linkAt(Point local) const {
    const RichDisplayer& self = laidOut();
    for (const RichRow& row : self.rows_) {
        Point o = contentOrigin(row);
        for (const RichRun& run : row.runs)
            if (run.link >= 0 && run.link < static_cast<int>(self.linkCommands_.size()) &&
                Rect::xywh(o.x + run.x, o.y + run.y, run.w, run.h).contains(local))
                return &self.linkCommands_[static_cast<size_t>(run.link)];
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

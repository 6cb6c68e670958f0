#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Control.h"

namespace rpg::ui {

// One piece of parsed markup, before layout.
struct RichItem {
    enum Kind { Text, Break, Image, Anim, Space, Word };
    Kind kind = Text;
    std::string text;               // Text: the characters; Image/Anim: the name; Word: the key
    std::string font;               // empty: the displayer's font
    std::optional<Color> color;     // absent: the displayer's colour
    float w = 0, h = 0;             // Image/Anim/Space: the size given (0: the image's own)
    int link = -1;                  // index into the links, or -1
};

struct RichMarkup {
    std::vector<RichItem> items;
    std::vector<std::string> linkCommands;
};

// Parses the toolkit's rich-text markup (grammar in docs/toolkit.md). Never fails: what is not
// well-formed markup is kept as text.
RichMarkup parseRichMarkup(std::string_view markup);
// Escapes "<", ">", "&" and '"' so that a text shows as it is.
std::string escapeRichText(std::string_view text);

// One laid-out piece: a run of text in one style, an image, an animation or a space.
struct RichRun {
    RichItem::Kind kind = RichItem::Text;
    std::string text;
    std::string font;
    Color color;
    float x = 0, y = 0, w = 0, h = 0;   // in content coordinates (before alignment and scroll)
    int link = -1;
};

struct RichRow {
    float y = 0;
    float width = 0;
    float height = 0;
    std::vector<RichRun> runs;
};

// The rich-text displayer. Text is added as markup and laid out in rows that wrap at the control's
// width (a width of 0 never wraps). Metrics are those of FontSet's `metrics`.
//
// Parsing and layout wait until something reads the rows (or the scroll), and are skipped when
// the markup, the width and the look are those of the last layout: a list that clears a row and
// adds the same text again on every refresh costs a comparison of the markup. Markup with a
// dynamic word is parsed as it is added, since its translate-word handlers answer then.
class RichDisplayer : public Control {
public:
    RichDisplayer(UiSystem& system, ControlType type, std::string name);

    void clear();
    // Appends markup; a dynamic word asks the TranslateWord handlers for its text.
    void addText(std::string_view markup);
    // The markup added since the last clear.
    const std::string& markup() const { return markup_; }

    // The space between two rows.
    void setRowDistance(float d);
    float rowDistance() const { return rowDistance_; }
    // Row alignment (TEXT_LEFT / TEXT_HCENTER / TEXT_RIGHT) and where the rows sit when they are
    // lower than the control (TEXT_TOP / TEXT_VCENTER / TEXT_BOTTOM); TEXT_VREVERSE keeps the last
    // row in sight as rows are added.
    void setDisplayFlags(unsigned flags);
    unsigned displayFlags() const { return flags_; }
    // English word wrap: a word of Latin letters moves whole to the next row.
    void setWrapWord(bool on);
    bool wrapWord() const { return wrapWord_; }
    // The colour of text without a colour of its own (white by default).
    void setDefaultColor(Color c);

    const std::vector<RichRow>& rows() const { return laidOut().rows_; }
    size_t rowCount() const { return rows().size(); }
    // Height of all rows, with the row distance between them.
    float allRowsHeight() const { return laidOut().totalHeight_; }
    // The widest row.
    float layoutWidth() const { return laidOut().layoutWidth_; }
    // The text of all rows, rows joined by "\n" (for tests and dumps).
    std::string plainText() const;
    // How many times the markup was laid out (for tests of the layout cache).
    size_t layoutCount() const { return layouts_; }

    // Vertical scrolling of rows that are higher than the control.
    void scrollToLastRow();
    void scrollToTop();
    void scrollBy(float dy);
    float scrollOffset() const { return laidOut().scroll_; }
    float maxScroll() const;
    // Where row content starts inside the control (alignment and scroll applied).
    Point contentOrigin(const RichRow& row) const;

    struct Link {
        std::string command;
        std::vector<Rect> areas;  // in the control's coordinates, scroll applied
    };
    std::vector<Link> links() const;
    // The command of the link at a point of the control, or null.
    const std::string* linkAt(Point local) const;

    void onSizeChanged() override;
    void onLookChanged() override;
    bool onTap(Point local, const Value& record) override;

private:
    // What a layout depends on besides the items.
    struct LayoutKey {
        uint64_t items = 0;
        float width = 0;
        std::string font;
        std::optional<Color> titleColor;
        Color defaultColor;
        float rowDistance = 0;
        bool wrapWord = false;
        size_t fonts = 0, images = 0, anims = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    // A scroll to the last row asked for before the layout it needs: the rows it saw were those of
    // the first `segments` pieces of markup, in a control `height` high, laid out by `key`.
    struct EndScroll {
        size_t segments = 0;
        float height = 0;
        LayoutKey key;
    };
    // One addText's markup: where it ends in markup_, and for markup with dynamic words the items
    // made of it with their translations, and the translations (which then tell it apart).
    struct Piece {
        size_t end = 0;
        bool words = false;
        std::string answers;
        RichMarkup parsed;
        bool sameAs(const Piece& o) const { return end == o.end && words == o.words && answers == o.answers; }
    };

    // This displayer with its items and rows brought up to date (the one place the lazy state is
    // settled, so the const readers can call it).
    const RichDisplayer& laidOut() const;
    void settle();
    // Brings the items up to the markup added since the last clear, reusing what was parsed when
    // the markup, its pieces and their translations are the same.
    void syncItems();
    void appendItems(RichMarkup parsed);
    LayoutKey layoutKey();
    void layout(const LayoutKey& key);
    float maxScrollOf(float totalHeight) const;

    std::string markup_;
    std::vector<Piece> pieces_;
    // What items_ were made from (their pieces without the parsed items).
    std::string parsedMarkup_;
    std::vector<Piece> parsedPieces_;
    uint64_t itemsVersion_ = 1;
    std::vector<RichItem> items_;
    std::vector<size_t> itemEnds_;  // where the items of each piece end
    std::vector<size_t> linkEnds_;  // where the link commands of each piece end
    std::vector<std::string> linkCommands_;
    std::vector<RichRow> rows_;
    // The height of all rows as it was at the end of each piece of markup, from the last layout.
    std::vector<float> heightAtSegment_;
    std::optional<LayoutKey> laidKey_;
    std::optional<EndScroll> endScroll_;
    size_t layouts_ = 0;
    float rowDistance_ = 0;
    unsigned flags_ = TEXT_LEFT | TEXT_TOP;
    bool wrapWord_ = false;
    Color defaultColor_{255, 255, 255, 255};
    float totalHeight_ = 0;
    float layoutWidth_ = 0;
    float scroll_ = 0;
};

}  // namespace rpg::ui

/*
 * Pins down how the widget system reads and measures text: font names, colours, image sets,
 * markup, and the rows a RichDisplayer lays out from them. The expected numbers follow from one
 * rule, that a letter is half the font size wide and a wide character the whole size, so wraps,
 * origins and link areas can be worked out by hand. Markup goes in through addText, and the
 * results are read back as rows, runs, links and scroll offsets. The later tests also count
 * layouts, to hold the displayer to reusing rows when the same text is written again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFixture.h"

namespace rpg::test {
namespace {

using ui::ControlType;
using ui::UiEvent;

// Adds one helper to the UI fixture, so each test starts from a displayer of a known size and font
// and can state its results in pixels.
class TextTest : public UiTest {
protected:
    // Both the frame and the displayer stand at (0, 0), so a point inside the displayer is also
    // the point on the screen; the taps in the link test count on that. The frame is the
    // displayer's parent, and releasing it takes the displayer along.
    ui::RichDisplayer* displayer(float w, float h, const std::string& font = "ht_20_lc") {
        ui::Control* f = frame("F", 0, 0, 640, 960);
        auto* d = dynamic_cast<ui::RichDisplayer*>(child(f, ControlType::RichDisplayer, "rd", 0, 0, w, h));
        d->setFont(font);
        return d;
    }
};

// A name reads as face, size, two alignment letters (horizontal, then vertical), then optional
// words in either case for stroke, bold and offsets.
TEST_F(TextTest, FontNamesFollowTheGrammar) {
    struct Case {
        const char* name;
        int size;
        unsigned align;
        bool stroke;
        int strokeWidth;
        const char* strokeColor;
        bool bold;
        int offsetX, offsetY;
    };
    // The rows pair spellings that must mean the same: "stroke_2" and "stroke2" both give width 2,
    // and "Y10" and "Y_4" both give an offset. A stroke without a number is 1 wide, and a name
    // without a stroke colour keeps "black".
    const Case cases[] = {
        {"ht_24_cc", 24, ui::TEXT_CENTER, false, 0, "black", false, 0, 0},
        {"HT_20_cc", 20, ui::TEXT_CENTER, false, 0, "black", false, 0, 0},
        {"ht_18_lt", 18, ui::TEXT_LEFT | ui::TEXT_TOP, false, 0, "black", false, 0, 0},
        {"ht_18_rt", 18, ui::TEXT_RIGHT | ui::TEXT_TOP, false, 0, "black", false, 0, 0},
        {"ht_33_rc_stroke_2_ublack", 33, ui::TEXT_RIGHT | ui::TEXT_VCENTER, true, 2, "ublack", false, 0, 0},
        {"ht_24_cc_stroke_ublack_Y10", 24, ui::TEXT_CENTER, true, 1, "ublack", false, 0, 10},
        {"ht_40_cc_stroke2_white", 40, ui::TEXT_CENTER, true, 2, "white", false, 0, 0},
        {"ht_28_lc_BOLD_X10", 28, ui::TEXT_LEFT | ui::TEXT_VCENTER, false, 0, "black", true, 10, 0},
        {"ht_24_cc_Y_4", 24, ui::TEXT_CENTER, false, 0, "black", false, 0, 4},
        {"ht_33_cc_BOLD", 33, ui::TEXT_CENTER, false, 0, "black", true, 0, 0},
    };
    for (const auto& c : cases) {
        // A new FontInfo for each name, so a value left over from the name before cannot make a
        // case pass.
        ui::FontInfo f;
        ASSERT_TRUE(ui::FontSet::parseName(c.name, f)) << c.name;
        EXPECT_EQ(f.size, c.size) << c.name;
        EXPECT_EQ(f.align, c.align) << c.name;
        EXPECT_EQ(f.stroke, c.stroke) << c.name;
        EXPECT_EQ(f.strokeWidth, c.strokeWidth) << c.name;
        EXPECT_EQ(ui::colorText(f.strokeColor), c.strokeColor) << c.name;
        EXPECT_EQ(f.bold, c.bold) << c.name;
        EXPECT_EQ(f.offsetX, c.offsetX) << c.name;
        EXPECT_EQ(f.offsetY, c.offsetY) << c.name;
    }
    // One bad part refuses the whole name: a missing or non-numeric size, unknown alignment
    // letters, an unknown word, or a size as small as 2. The alignment is required, so "ht_20"
    // fails too.
    for (const char* bad : {"ht", "ht_x_cc", "ht_20_zz", "ht_20_cc_wobbly", "ht_2_cc", "ht_20"}) {
        ui::FontInfo f;
        EXPECT_FALSE(ui::FontSet::parseName(bad, f)) << bad;
    }
}

TEST_F(TextTest, RegisteredFontsWinAndUnknownOnesFallBackWithOneErrorLine) {
    ui::FontSet& fonts = ui().fonts();
    // The registered name differs from the fallback "ht_20_cc" in case, and the lookup must return
    // the registered file rather than one worked out from the name.
    fonts.insert("HT_20_cc", "data\\font\\simhei.ttf", 20, ui::TEXT_CENTER);
    EXPECT_EQ(fonts.find("HT_20_cc").file, "data\\font\\simhei.ttf");
    // Not registered, but the name follows the grammar, so its size comes from the name itself.
    EXPECT_EQ(fonts.find("ht_33_cc").size, 33);
    EXPECT_EQ(fonts.find("no_such_font").name, "ht_20_cc");
    // Asked a second time on purpose: the fallback must be the same, while the count below still
    // finds a single error line.
    EXPECT_EQ(fonts.find("no_such_font").name, "ht_20_cc");
    EXPECT_EQ(log().count("unknown font:no_such_font"), 1u);
}

TEST_F(TextTest, MetricsCountWideCharactersTwice) {
    // Four letters of half the size: 4 * 10 = 40. The two wide characters on the next line reach
    // the same 40 as 2 * 20.
    EXPECT_FLOAT_EQ(ui::metrics::textWidth("abcd", 20), 40);
    EXPECT_FLOAT_EQ(ui::metrics::textWidth("确定", 20), 40);
    // 24 for the full-width letter and 12 for the digit.
    EXPECT_FLOAT_EQ(ui::metrics::textWidth("Ａ1", 24), 36);  // a full-width letter and a digit
    EXPECT_FLOAT_EQ(ui::metrics::textWidth("a\xcc\x81", 20), 10);  // a combining accent takes no room
    // Characters are counted, not bytes: the string has 1 + 3 + 3 = 7 bytes but a length of 3.
    EXPECT_EQ(ui::metrics::utf8Length("a确定"), 3u);
    EXPECT_EQ(ui::metrics::utf8Length("\xff\xfe"), 2u);  // invalid bytes count one each
}

// Names read in either case, and hex colours take six digits, or eight with the alpha last.
TEST_F(TextTest, NamedColoursAndHexColoursRead) {
    ui::Color c;
    EXPECT_TRUE(ui::parseColor("saddlebrown", c));
    EXPECT_EQ(c, (ui::Color{139, 69, 19, 255}));
    EXPECT_TRUE(ui::parseColor("White", c));
    EXPECT_TRUE(ui::parseColor("#102030", c));
    // Each pair of digits is one channel: 0x10 = 16, 0x20 = 32, 0x30 = 48. Without a fourth pair
    // the alpha is 255.
    EXPECT_EQ(c, (ui::Color{16, 32, 48, 255}));
    EXPECT_TRUE(ui::parseColor("#10203040", c));
    EXPECT_EQ(c.a, 64);
    // Four digits are neither of the two accepted lengths, so the short form is refused rather
    // than padded.
    EXPECT_FALSE(ui::parseColor("#1020", c));
    EXPECT_FALSE(ui::parseColor("nocolour", c));
}

TEST_F(TextTest, ImageSetsKeepTheFirstRegistrationAndReadTheirFiles) {
    ui::ImageSet& images = ui().images();
    EXPECT_TRUE(images.registerImage("logo", "sdkimage/logo.png", 0, 0, 640, 250));
    // The name is taken, so the call returns false and the file and area given here are ignored;
    // the next line still finds the first file.
    EXPECT_FALSE(images.registerImage("logo", "launch/data/logo.png", 0, 0, 10, 10));
    EXPECT_EQ(images.find("logo")->file, "sdkimage/logo.png");
    // A load returns how many images it registered. A missing file or broken XML gives -1, which
    // keeps a failure apart from a file that merely holds no usable image.
    EXPECT_EQ(images.loadFile("launch/data/04_dengLuJieMian02.xml"), 5);
    const ui::ImageInfo* tips = images.find("_tips");
    // Stops the test here on a null result, since the next lines read through the pointer.
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->file, "launch/data/04_dengLuJieMian02.png");
    EXPECT_FLOAT_EQ(tips->insetLeft, 30);
    EXPECT_GT(images.loadFile("ui/common.xml"), 20);
    EXPECT_EQ(images.loadFile("no/such.xml"), -1);
    // The second argument names the source of the XML, and that name has to turn up in the log so
    // the bad file can be found.
    EXPECT_EQ(images.loadXml("<imageset><image name='x'", "broken"), -1);
    EXPECT_TRUE(logged("broken"));
    EXPECT_EQ(ui().anims().loadFile("ui/anims.xml"), 1);
    EXPECT_EQ(ui().anims().find("guideFang")->frames.size(), 2u);
}

// A bad area costs that image alone: the rest of the set still loads, and a log line tells of the
// skip.
TEST_F(TextTest, ImageSetsRefuseAreasThatAreNotFiniteNumbers) {
    ui::ImageSet& images = ui().images();
    // "nan" and "inf" are spellings that float parsers commonly accept, so a plain parse check
    // would let them through. 1e39 is an ordinary number but lies above the largest float, about
    // 3.4e38. The insets are held to the same rule as x, y, w and h.
    const char* xml = R"(<imageset file="f.png">
        <image name="ok" x="1" y="2" w="3" h="4"/>
        <image name="nanW" w="nan" h="4"/>
        <image name="nanH" w="3" h="NaN"/>
        <image name="infW" w="inf" h="4"/>
        <image name="infX" x="-inf" w="3" h="4"/>
        <image name="bigY" y="1e39" w="3" h="4"/>
        <image name="nanInset" w="3" h="4" left="nan"/>
    </imageset>)";
    EXPECT_EQ(images.loadXml(xml, "odd"), 1);
    EXPECT_TRUE(images.has("ok"));
    for (const char* name : {"nanW", "nanH", "infW", "infX", "bigY", "nanInset"}) EXPECT_FALSE(images.has(name)) << name;
    EXPECT_TRUE(logged("image without a name or an area skipped"));
}

TEST_F(TextTest, TheLauncherMarkupShowsInItsFontAndColour) {
    ui::RichDisplayer* d = displayer(300, 130);
    // The attribute values stand without quotes, a form the parser has to accept.
    d->addText("<text name=ht_18_lt color=white>更新 ready</text>");
    ASSERT_EQ(d->rowCount(), 1u);
    const ui::RichRun& run = d->rows()[0].runs[0];
    EXPECT_EQ(run.text, "更新 ready");
    EXPECT_EQ(run.font, "ht_18_lt");
    EXPECT_EQ(run.color, (ui::Color{255, 255, 255, 255}));
    // Two wide characters of 18 and six narrow ones of 9, the space included: 36 + 54 = 90, which
    // fits the 300 wide displayer in one row.
    EXPECT_FLOAT_EQ(d->layoutWidth(), 18 * 2 + 9 * 6);
    EXPECT_FLOAT_EQ(d->allRowsHeight(), 18);
}

// The same displayer is cleared and written anew for each case; the row distance and word wrap set
// on the way stay in force after clear().
TEST_F(TextTest, RowsWrapAtTheWidthAndMeasureWithTheRowDistance) {
    ui::RichDisplayer* d = displayer(100, 40);  // ht_20: 10 px a letter, 20 px a wide character
    d->addText("abcdefghijklmno");
    // The row is 100 wide and takes ten letters of 10, so the break falls after "j".
    EXPECT_EQ(d->plainText(), "abcdefghij\nklmno");
    d->setRowDistance(6);
    // The distance stands between rows, not after the last one: two rows take one distance, 46 in
    // all.
    EXPECT_FLOAT_EQ(d->allRowsHeight(), 20 + 6 + 20);
    d->clear();
    d->addText("一二三四五六");
    EXPECT_EQ(d->plainText(), "一二三四五\n六");
    d->clear();
    d->addText("hello world again");
    // Without word wrap the break falls after the tenth character, even inside a word.
    EXPECT_EQ(d->plainText(), "hello worl\nd again");
    d->setWrapWord(true);
    // "hello world" needs 11 * 10 = 110, more than 100, so each word gets its own row and the
    // space at the break is not shown. Setting the flag lays out text that is already there.
    EXPECT_EQ(d->plainText(), "hello\nworld\nagain");
    d->clear();
    d->addText("<text name=ht_24_lc>big</text><br/>small<br/><br/>");
    d->setFont("ht_20_lc");  // a change of font lays the rows out again
    // "big", "small" and one empty row: the last break ends the empty row but opens no fourth.
    EXPECT_EQ(d->rowCount(), 3u);
    EXPECT_FLOAT_EQ(d->rows()[0].height, 24);
    // A row is as high as its own text, 24 for the first; the empty row takes the height of the
    // displayer's font, 20.
    EXPECT_FLOAT_EQ(d->allRowsHeight(), 24 + 6 + 20 + 6 + 20);
}

TEST_F(TextTest, AlignmentFlagsPlaceRowsAndScrollingShowsTheLastRow) {
    ui::RichDisplayer* d = displayer(200, 100);
    d->setDisplayFlags(ui::TEXT_HCENTER | ui::TEXT_VCENTER);
    d->addText("abcd");
    // "abcd" is 40 wide and 20 high, so centring leaves (200 - 40) / 2 = 80 and (100 - 20) / 2 =
    // 40.
    EXPECT_FLOAT_EQ(d->contentOrigin(d->rows()[0]).x, 80);
    EXPECT_FLOAT_EQ(d->contentOrigin(d->rows()[0]).y, 40);
    d->setDisplayFlags(ui::TEXT_RIGHT | ui::TEXT_BOTTOM);
    // Flush right and bottom: 200 - 40 = 160 and 100 - 20 = 80.
    EXPECT_FLOAT_EQ(d->contentOrigin(d->rows()[0]).x, 160);
    EXPECT_FLOAT_EQ(d->contentOrigin(d->rows()[0]).y, 80);

    d->clear();
    d->setDisplayFlags(ui::TEXT_LEFT | ui::TEXT_TOP);
    // Every piece ends in a break, and the last break adds no row, so eight rows of 20 make 160.
    for (int i = 0; i < 8; ++i) d->addText("row<br/>");
    EXPECT_FLOAT_EQ(d->allRowsHeight(), 160);
    d->scrollToLastRow();
    // The content is 160 high in a view of 100, so the last row shows at an offset of 60, and the
    // first row's origin moves up by as much.
    EXPECT_FLOAT_EQ(d->scrollOffset(), 60);
    EXPECT_FLOAT_EQ(d->contentOrigin(d->rows()[0]).y, -60);
    d->scrollToTop();
    EXPECT_FLOAT_EQ(d->scrollOffset(), 0);
    // With this flag new text leaves the view at its far end without a call to scrollToLastRow().
    d->setDisplayFlags(ui::TEXT_VREVERSE);
    d->addText("newest");
    EXPECT_FLOAT_EQ(d->scrollOffset(), d->maxScroll());
}

TEST_F(TextTest, LinksFireTheirCommandInsteadOfTheTap) {
    ui::RichDisplayer* d = displayer(400, 40);
    // The unquoted command holds semicolons and runs to the next space, where the colour attribute
    // begins.
    d->addText("go <link cmd=1;5;Arena-now color=red>Arena now</link>!");
    auto links = d->links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].command, "1;5;Arena-now");
    ASSERT_EQ(links[0].areas.size(), 1u);
    // The area is left, top, right, bottom: "go " takes 3 * 10 = 30, and the nine characters of
    // the link 90 more, up to 120.
    EXPECT_EQ(links[0].areas[0], (ui::Rect{30, 0, 120, 20}));
    EXPECT_EQ(d->rows()[0].runs[1].color, (ui::Color{255, 0, 0, 255}));
    std::string command;
    d->subscribeEvent(UiEvent::Link, [&](const Value& a) { command = a["command"].text(); });
    record(d, {UiEvent::MouseUp});
    // The point (50, 10) lies within the link's 30 to 120, so the link event comes and no mouse_up
    // is recorded; the tap at x = 10 falls on "go " and is an ordinary one.
    ui().tap(50, 10);
    EXPECT_EQ(command, "1;5;Arena-now");
    EXPECT_TRUE(seen.empty());
    ui().tap(10, 10);
    EXPECT_EQ(seen, (std::vector<std::string>{"rd:mouse_up"}));
}

// A list of lines written again without its first ones (a chat strip) takes the lines it had parsed
// from the last layout: what shows, links and their commands included, is what a displayer given
// the same markup afresh shows.
TEST_F(TextTest, LinesWrittenAgainWithoutTheFirstShowAsWrittenAfresh) {
    const std::vector<std::string> lines = {
        "one <link cmd=a1 color=red>first</link>", "two", "<text color=cyan>three</text> <link cmd=c3>x</link>",
        "four <link cmd=d4>y</link> <link cmd=d5>z</link>", "five",
    };
    // Breaks go between the lines and not after the last, so a line's markup is the same wherever
    // it stands in the range.
    auto write = [&](ui::RichDisplayer* d, size_t from, size_t to) {
        d->clear();
        for (size_t i = from; i < to; ++i) {
            if (i > from) d->addText("<br/>");
            d->addText(lines[i]);
        }
    };
    // Flattens what can be seen into one string: the text, each link's command with the corner of
    // its areas, and each run's link number and red channel. A failed comparison then prints both
    // states whole.
    auto shown = [](ui::RichDisplayer* d) {
        std::string out = d->plainText();
        for (const auto& link : d->links()) {
            out += "|" + link.command;
            for (const auto& area : link.areas) out += ":" + std::to_string(int(area.left)) + "," + std::to_string(int(area.top));
        }
        // The link number matters here: once the first line is gone its link is gone too, so the
        // links of the lines taken over must be numbered anew or a run would point at another
        // command.
        for (const auto& row : d->rows())
            for (const auto& run : row.runs) out += "/" + std::to_string(run.link) + std::to_string(run.color.r);
        return out;
    };
    ui::RichDisplayer* kept = displayer(400, 200);
    // The first three ranges slide on by one line, {4, 5} skips two at once, and {0, 5} brings
    // back lines that had been dropped.
    for (const auto& [from, to] : std::vector<std::pair<size_t, size_t>>{{0, 3}, {1, 4}, {2, 5}, {4, 5}, {0, 5}}) {
        SCOPED_TRACE(std::to_string(from) + "-" + std::to_string(to));
        write(kept, from, to);
        ui::RichDisplayer* fresh = displayer(400, 200);
        write(fresh, from, to);
        EXPECT_EQ(shown(kept), shown(fresh));
        // Releases the frame made for this turn, while the kept displayer lives through all the
        // turns since its earlier layout is what is being tried.
        fresh->parent()->release();
    }
}

TEST_F(TextTest, MalformedMarkupShowsAsText) {
    // A tag that is unknown, cut off, lacks a value or closes nothing shows letter for letter. An
    // unclosed "<text>" is still a tag and does not show, and an unknown entity stays as written
    // while known ones are replaced.
    const std::pair<const char*, const char*> cases[] = {
        {"a < b", "a < b"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<text name=ht_20_lc", "<text name=ht_20_lc"},
        {"</text>stray", "</text>stray"},
        {"<text color=>x</text>", "<text color=>x</text>"},
        {"<image>", "<image>"},
        {"<text>open", "open"},
        {"fish &amp; chips &lt;3 &bogus; &#x4e00;", "fish & chips <3 &bogus; 一"},
        {"<text name=\"ht_24_cc\" color=\"cyan\">q</text>", "q"},
    };
    for (const auto& [markup, shown] : cases) {
        ui::RichMarkup m = ui::parseRichMarkup(markup);
        std::string text;
        for (const auto& item : m.items) text += item.text;
        EXPECT_EQ(text, shown) << markup;
    }
    std::string deep;
    // A hundred open tags inside each other must still leave something to show; how deep the
    // nesting is honoured is left open.
    for (int i = 0; i < 100; ++i) deep += "<text>";
    EXPECT_FALSE(ui::parseRichMarkup(deep + "x").items.empty());
}

TEST_F(TextTest, RandomMarkupNeverBreaksTheLayout) {
    ui::RichDisplayer* d = displayer(120, 60);
    d->setWrapWord(true);
    // Halves of tags, entities and attributes, plus "\xe7", the first byte of a three-byte
    // character without the rest, so broken UTF-8 comes up too.
    const std::string pieces[] = {"<", ">", "/", "=", "\"", "&", ";", "#", " ", "\n", "a", "确", "\xe7", "text",
                                  "link", "br", "image", "word", "space", "name", "color", "cmd", "w", "key",
                                  "&lt;", "&#", "x4e00", "ht_20_cc", "red", "99999"};
    // A fixed seed gives the same markups on every run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        std::string markup;
        for (int n = 0; n < 24; ++n) {
            // Unsigned arithmetic wraps by definition. The choice uses the upper bits, as the low
            // bits of such a generator repeat after short periods.
            seed = seed * 1664525u + 1013904223u;
            markup += pieces[(seed >> 16) % std::size(pieces)];
        }
        d->clear();
        d->addText(markup);
        // Text always wraps inside the row; only an image or a space wider than a row may stick out.
        for (const auto& row : d->rows()) {
            for (const auto& run : row.runs) {
                if (run.kind == ui::RichItem::Text) {
                    // 120 is the displayer's width. The failing markup is printed, as it cannot be
                    // seen from the code.
                    EXPECT_LE(run.x + run.w, 120) << markup;
                }
            }
        }
    }
}

TEST_F(TextTest, EscapedTextCannotOpenTags) {
    std::string player = "<link cmd=evil>free</link> & \"more\"";
    ui::RichMarkup m = ui::parseRichMarkup("<text color=cyan>" + ui::escapeRichText(player) + "</text>");
    ASSERT_EQ(m.items.size(), 1u);
    // Escaping and parsing cancel out: the reader sees exactly what the player typed, in one item,
    // since no tag splits it.
    EXPECT_EQ(m.items[0].text, player);
    EXPECT_TRUE(m.linkCommands.empty());
}

TEST_F(TextTest, ImagesSpacesAndDynamicWordsTakeTheirRoom) {
    ui().images().registerImage("zhuanShi", "f.png", 0, 0, 42, 48);
    ui::RichDisplayer* d = displayer(400, 100);
    // The handler answers by writing "text" into the event's own arguments. It leaves OTHER
    // unanswered, and an unanswered word shows its key.
    d->subscribeEvent(UiEvent::TranslateWord, [](const Value& a) {
        if (a["word"].text() == "HERO") a.set("text", "Aria");
    });
    d->addText("<image name=zhuanShi/><space w=8/><word key=HERO/> <word key=OTHER/>");
    ASSERT_EQ(d->rowCount(), 1u);
    // The tallest item sets the row's height: the image's 48 over the font's 20.
    EXPECT_FLOAT_EQ(d->rows()[0].height, 48);
    EXPECT_EQ(d->plainText(), "Aria OTHER");
    // The image's 42, the space's 8 and the ten characters of "Aria OTHER" at 10 each: 150.
    EXPECT_FLOAT_EQ(d->layoutWidth(), 42 + 8 + 10 * 10);
}

// A list row clears its displayer and writes the same text again on every refresh: that costs no
// layout, while a new text, a new width or a new look does, and what the rows show is the same.
TEST_F(TextTest, TheSameTextWrittenAgainIsNotLaidOutAgain) {
    ui::RichDisplayer* d = displayer(100, 30);
    const auto write = [d] {
        d->clear();
        d->addText("abcdefghijklmno");
        d->addText("<text color=red>xy</text>");
    };
    write();
    EXPECT_EQ(d->plainText(), "abcdefghij\nklmnoxy");
    // Read after plainText(), so that the layout of this first writing is already in the count.
    const size_t once = d->layoutCount();
    write();
    write();
    EXPECT_EQ(d->plainText(), "abcdefghij\nklmnoxy");
    EXPECT_EQ(d->layoutCount(), once);

    d->setSize(80, 30);
    // 80 / 10 = 8 characters a row, so 17 characters make rows of 8, 8 and 1.
    EXPECT_EQ(d->plainText(), "abcdefgh\nijklmnox\ny");
    EXPECT_EQ(d->layoutCount(), once + 1);
    d->setSize(80, 60);  // the height alone lays nothing out
    write();
    EXPECT_EQ(d->rowCount(), 3u);
    EXPECT_EQ(d->layoutCount(), once + 1);

    d->setFont("ht_10_lc");
    // At size 10 a letter is 5 wide, so 16 fit into 80.
    EXPECT_EQ(d->plainText(), "abcdefghijklmnox\ny");
    d->clear();
    d->addText("abcdefghijklmno<text color=red>xy</text>");  // the same characters in other pieces
    EXPECT_EQ(d->plainText(), "abcdefghijklmnox\ny");
    // One layout each for the new width, the new font and the text cut into other pieces.
    EXPECT_EQ(d->layoutCount(), once + 3);
}

// A scroll to the last row asked for between two pieces of text stands where the rows ended then,
// as if each piece had been laid out as it came; a dynamic word is asked for again at every writing.
TEST_F(TextTest, ScrollsAndWordsBetweenPiecesActAsIfEachPieceWereLaidOut) {
    ui::RichDisplayer* d = displayer(100, 30);
    for (int turn = 0; turn < 2; ++turn) {
        d->clear();
        d->addText("row<br/>row<br/>row");
        d->scrollToLastRow();
        d->addText("<br/>row<br/>row");
        // Three rows of 20 stood when the scroll was asked for, so the offset is 60 - 30 although
        // five rows exist by now.
        EXPECT_FLOAT_EQ(d->scrollOffset(), 60 - 30) << turn;
        // The scroll between the pieces costs no layout of its own, and the second turn reuses the
        // first one's rows.
        EXPECT_EQ(d->layoutCount(), 1u) << turn;
    }
    d->scrollToLastRow();
    EXPECT_FLOAT_EQ(d->scrollOffset(), 100 - 30);
    d->setDisplayFlags(ui::TEXT_VREVERSE);
    d->addText("<br/>row");
    EXPECT_FLOAT_EQ(d->scrollOffset(), 120 - 30);

    int asked = 0;
    std::string name = "Aria";
    // The name is captured by reference, so changing it before the third turn changes the answer.
    d->subscribeEvent(UiEvent::TranslateWord, [&](const Value& a) {
        ++asked;
        a.set("text", name);
    });
    size_t laid = 0;
    for (int turn = 1; turn <= 3; ++turn) {
        if (turn == 3) name = "Bren";
        d->clear();
        d->addText("hero <word key=HERO/>");
        EXPECT_EQ(asked, turn);  // asked as the text comes, not when the rows are read
        EXPECT_EQ(d->plainText(), "hero " + name);
        if (turn == 1) laid = d->layoutCount();
    }
    EXPECT_EQ(d->layoutCount(), laid + 1);  // the same answer kept the rows, a new one did not
}

}  // namespace
}  // namespace rpg::test

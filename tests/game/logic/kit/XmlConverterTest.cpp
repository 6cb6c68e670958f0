#include <gtest/gtest.h>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFixture.h"
#include "game/logic/kit/KeyWords.h"
#include "game/logic/kit/XmlConverter.h"

namespace rpg::test {
namespace {

using XmlConverter::parseText;

const XmlStyle kWhite{.default_color = "white", .defalut_font = "ht_20_cc"};

std::string run(const char* font, const char* color, const std::string& text) {
    return std::string("<text name=\"") + font + "\" color=\"" + color + "\">" + text + "</text>";
}

TEST(XmlConverterTest, TokensBecomeMarkup) {
    struct Case {
        const char* text;
        std::string markup;
    };
    const Case cases[] = {
        {"", ""},
        {"plain", run("ht_20_cc", "white", "plain")},
        // A colour run ends at "#rf" (or "#nor"); both go back to the style's defaults.
        {"a#redb#rfc", run("ht_20_cc", "white", "a") + run("ht_20_cc", "red", "b") + run("ht_20_cc", "white", "c")},
        {"#limex#nory", run("ht_20_cc", "lime", "x") + run("ht_20_cc", "white", "y")},
        // Sizes, strokes and boldness change the default font's size and modifiers.
        {"#yellow_33T", run("ht_33_cc", "yellow", "T")},
        {"#stroke_24_limeA", run("ht_24_cc_stroke", "lime", "A")},
        {"#red_stroke_ublackR", run("ht_20_cc_stroke_ublack", "red", "R")},
        {"#cyan_24_stroke_ublack(2", run("ht_24_cc_stroke_ublack", "cyan", "(2")},
        {"#lightslategray_b,", run("ht_20_cc_bold", "lightslategray", ",")},
        {"#limestrokeN", run("ht_20_cc_stroke", "lime", "N")},
        // A number straight after a colour stays a number; the glued sizes in use are keywords.
        {"#red24#rf/30", run("ht_20_cc", "red", "24") + run("ht_20_cc", "white", "/30")},
        {"(#cyan240#rf/", run("ht_20_cc", "white", "(") + run("ht_20_cc", "cyan", "240") +
                              run("ht_20_cc", "white", "/")},
        {"#navajowhite243#rf/5", run("ht_24_cc", "navajowhite", "3") + run("ht_20_cc", "white", "/5")},
        {"#green330", run("ht_33_cc", "green", "0")},
        // A token ends where its name ends: at a capital, a blank or anything else.
        {"#norLv", run("ht_20_cc", "white", "Lv")},
        {"#lime 01:00", run("ht_20_cc", "lime", " 01:00")},
        // Breaks, spacers, icons and faces.
        {"a#brb", run("ht_20_cc", "white", "a") + "<br/>" + run("ht_20_cc", "white", "b")},
        {"#spaceLv", "<space w=\"10\"/>" + run("ht_20_cc", "white", "Lv")},
        {"#little_spaceID", "<space w=\"5\"/>" + run("ht_20_cc", "white", "ID")},
        {"#one_px_space#one_px_space", "<space w=\"1\"/><space w=\"1\"/>"},
        {"#GANTANHAO#lime!", "<image name=\"GANTANHAO\"/>" + run("ht_20_cc", "lime", "!")},
        {"#PRIZE_JINBI_331200", "<image name=\"PRIZE_JINBI\" w=\"33\" h=\"33\"/>" + run("ht_20_cc", "white", "1200")},
        {"#VIP5", "<image name=\"VIP\"/>" + run("ht_20_cc", "white", "5")},
        {"#VIP_HOUJUE", "<image name=\"VIP_HOUJUE\"/>"},
        {"#3", "<anim name=\"biaoQing03\" w=\"32\" h=\"32\"/>"},
        // What names no token is shown as it stands.
        {"#12", run("ht_20_cc", "white", "#12")},
        {"#", run("ht_20_cc", "white", "#")},
        {"# #bold #stroke #xyz #TANHAO", run("ht_20_cc", "white", "# #bold #stroke #xyz #TANHAO")},
        {"#red_", run("ht_20_cc", "red", "_")},
    };
    for (const Case& c : cases) EXPECT_EQ(parseText(c.text, kWhite), c.markup) << c.text;
}

TEST(XmlConverterTest, AnEmptyStyleLeavesTheControlsFontAndColour) {
    EXPECT_EQ(parseText("a#redb#rfc"), "a<text color=\"red\">b</text>c");
    // Without a font of its own a size change starts from the toolkit's default font.
    EXPECT_EQ(parseText("#white_24x"), "<text name=\"ht_24_cc\" color=\"white\">x</text>");
}

TEST(XmlConverterTest, FixedFontsAndColoursKeepTheDefaults) {
    XmlStyle fixedFont{.default_color = "white", .defalut_font = "ht_24_lc_stroke_ublack", .no_change_font = true};
    EXPECT_EQ(parseText("#yellow_33T", fixedFont), run("ht_24_lc_stroke_ublack", "yellow", "T"));
    XmlStyle fixedColor{.default_color = "white", .defalut_font = "ht_24_lc_stroke_ublack", .no_change_color = true};
    EXPECT_EQ(parseText("#yellow_33T", fixedColor), run("ht_33_lc_stroke_ublack", "white", "T"));
    // A stroke named by the token replaces the default font's own.
    XmlStyle stroked{.default_color = "white", .defalut_font = "ht_24_lc_stroke_2_ublack"};
    EXPECT_EQ(parseText("#red_stroke_lime!", stroked), run("ht_24_lc_stroke_lime", "red", "!"));
    EXPECT_EQ(parseText("#red_24!", stroked), run("ht_24_lc_stroke_2_ublack", "red", "!"));
}

TEST(XmlConverterTest, PlayerTextCannotOpenTags) {
    std::string name = "<link cmd=\"x\">&amp;\"";
    std::string markup = parseText("#cyan" + name + "#rf>", kWhite);
    EXPECT_EQ(markup, run("ht_20_cc", "cyan", "&lt;link cmd=&quot;x&quot;&gt;&amp;amp;&quot;") +
                          run("ht_20_cc", "white", "&gt;"));
    // The escape helper for markup written by hand leaves the game's tokens alone.
    EXPECT_EQ(XmlConverter::escapeText("#red<b>&#rf"), "#red&lt;b&gt;&amp;#rf");
}

TEST(XmlConverterTest, MarkedPayloadsBecomeLinksThroughTheParser) {
    const std::string M(1, LinkSign);
    int calls = 0;
    XmlStyle chat{.default_color = "ublack",
                  .defalut_font = "ht_20_lc",
                  .link_parser = [&calls](const std::string& payload) -> std::optional<XmlLink> {
                      ++calls;
                      if (payload.rfind("2;", 0) != 0) return std::nullopt;
                      std::string link = payload;
                      for (char& c : link)
                          if (c == ' ') c = '-';
                      return XmlLink{.name = payload.substr(payload.rfind(';') + 1), .link = link, .color = "orange"};
                  }};
    EXPECT_EQ(parseText("see " + M + "2;7;99;Big <Axe>" + M + "!", chat),
              run("ht_20_lc", "ublack", "see ") + "<link cmd=\"2;7;99;Big-&lt;Axe&gt;\">" +
                  run("ht_20_lc", "orange", "Big &lt;Axe&gt;") + "</link>" + run("ht_20_lc", "ublack", "!"));
    // A payload the parser refuses is shown as it stands, tokens and all, without its markers.
    EXPECT_EQ(parseText(M + "9;#red" + M, chat), run("ht_20_lc", "ublack", "9;#red"));
    // A marker with no partner is dropped; the rest reads as usual.
    EXPECT_EQ(parseText("a" + M + "#redb", chat), run("ht_20_lc", "ublack", "a") + run("ht_20_lc", "red", "b"));
    EXPECT_EQ(calls, 2);
    // No parser: the payload is plain text. showColor paints every link label.
    EXPECT_EQ(parseText(M + "2;7;99;Axe" + M, kWhite), run("ht_20_cc", "white", "2;7;99;Axe"));
    chat.showColor = "springgreen";
    EXPECT_EQ(parseText(M + "2;7;99;Axe" + M, chat),
              "<link cmd=\"2;7;99;Axe\">" + run("ht_20_lc", "springgreen", "Axe") + "</link>");
}

TEST(XmlConverterTest, TokenLinksCarryTheirPayloadAndLabel) {
    // The voice row: a black link showing the seconds, then the icon as a link with no label.
    EXPECT_EQ(parseText("#little_space#black|5;12;3;0|3\"#VOICE_ICON_RIGHT|5;12;3;0|"),
              "<space w=\"5\"/><link cmd=\"5;12;3;0\"><text color=\"black\">3&quot;</text></link>"
              "<link cmd=\"5;12;3;0\"><image name=\"VOICE_ICON_RIGHT\"/></link>");
    // The label runs to the next token; a "|" with no partner is plain text.
    EXPECT_EQ(parseText("#name_cyan_underline_24|6;1;1;Bob|Bob#rf hit|", kWhite),
              "<link cmd=\"6;1;1;Bob\">" + run("ht_24_cc", "cyan", "Bob") + "</link>" +
                  run("ht_20_cc", "white", " hit|"));
    EXPECT_EQ(parseText("#red|x", kWhite), run("ht_20_cc", "red", "|x"));
}

// The markup reads back in the toolkit as the texts and colours the tokens asked for.
class XmlConverterDisplayTest : public UiTest {};

TEST_F(XmlConverterDisplayTest, TheRichTextControlShowsWhatTheTokensSay) {
    auto* rd = ui().create<ui::RichDisplayer>(ui::ControlType::RichDisplayer, "rd");
    root()->addChild(rd);
    rd->setSize(400, 200);
    rd->addText(parseText("#red<b>&#rf/#GANTANHAO#br#navajowhite243", kWhite));
    EXPECT_EQ(rd->plainText(), "<b>&/\n3");
    ASSERT_EQ(rd->rowCount(), 2u);
    const auto& first = rd->rows()[0].runs;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(ui::colorText(first[0].color), "red");
    EXPECT_EQ(first[2].kind, ui::RichItem::Image);
    EXPECT_EQ(rd->rows()[1].runs[0].font, "ht_24_cc");
    EXPECT_EQ(ui::colorText(rd->rows()[1].runs[0].color), "navajowhite");
    EXPECT_FALSE(logged("unknown"));  // every font and colour the tokens named is one the toolkit knows
}

TEST(XmlConverterTest, FacesAreTheKeywordTablesFaceEntries) {
    size_t faces = 0;
    for (const XmlKeyWord& k : xmlKeyWordConfig())
        if (k.value.type == FIELD_CHANNEL_KEYWORD::FACE) {
            ++faces;
            EXPECT_FALSE(k.value.anim_name.empty()) << k.key;
            EXPECT_EQ(parseText("#" + k.key), "<anim name=\"" + k.value.anim_name + "\" w=\"32\" h=\"32\"/>");
        }
    EXPECT_GT(faces, 0u);
}

}  // namespace
}  // namespace rpg::test

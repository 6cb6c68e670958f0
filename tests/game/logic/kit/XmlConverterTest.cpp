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

// A player's own text, escaped, shows exactly as typed wherever a window writes it: in a styled run,
// glued to a token, or as a token link's label.
TEST_F(XmlConverterDisplayTest, EscapedPlayerTextShowsAsTyped) {
    const std::string M(1, LinkSign);
    const std::string names[] = {
        "Bob#brJr",           // a token
        "a" + M + "2;7;99;Axe" + M,  // a marked link
        "#red|2;1;1;x|pwn",   // a token link
        "_b_24",              // glued to "#cyan" it would make a bold, sized style
        "|9|",                // glued to a style token it would make a token link
        "##.#{HERO_NAME}#",   // escapes and a dynamic word of its own
        "12", "<b>&amp;",
    };
    auto* rd = ui().create<ui::RichDisplayer>(ui::ControlType::RichDisplayer, "rd");
    root()->addChild(rd);
    rd->setSize(600, 200);
    rd->subscribeEvent(ui::UiEvent::TranslateWord, [](const Value& e) { e.set("text", "WORD"); });
    for (const std::string& name : names) {
        std::string escaped = XmlConverter::escapeTokens(name);
        rd->clear();
        rd->addText(parseText("#cyan" + escaped + "#rf!", kWhite));
        EXPECT_EQ(rd->plainText(), name + "!") << name;
        EXPECT_TRUE(rd->links().empty()) << name;
        EXPECT_EQ(ui::colorText(rd->rows()[0].runs[0].color), "cyan") << name;
        EXPECT_EQ(rd->rows()[0].runs[0].font, "ht_20_cc") << name;

        rd->clear();
        rd->addText(parseText("#red|6;1;1;p|" + escaped + "#rf!", kWhite));
        ASSERT_EQ(rd->links().size(), 1u) << name;
        EXPECT_EQ(rd->links()[0].command, "6;1;1;p") << name;
        EXPECT_EQ(rd->plainText(), name + "!") << name;
    }
    // Unescaped, the same names do what they hold.
    rd->clear();
    rd->addText(parseText("#cyan" + names[0] + "#rf", kWhite));
    EXPECT_EQ(rd->rowCount(), 2u);
}

TEST_F(XmlConverterDisplayTest, DynamicWordsAskTheDisplayerInTheRunsStyle) {
    auto* rd = ui().create<ui::RichDisplayer>(ui::ControlType::RichDisplayer, "rd");
    root()->addChild(rd);
    rd->setSize(600, 200);
    std::vector<std::string> asked;
    rd->subscribeEvent(ui::UiEvent::TranslateWord, [&asked](const Value& e) {
        asked.push_back(e["word"].toString());
        e.set("text", "Mira");
    });
    std::string markup = parseText("Ask #lime#{TASK_NPC}#rf now", kWhite);
    EXPECT_EQ(markup, run("ht_20_cc", "white", "Ask ") +
                          "<text name=\"ht_20_cc\" color=\"lime\"><word key=\"TASK_NPC\"/></text>" +
                          run("ht_20_cc", "white", " now"));
    rd->addText(markup);
    EXPECT_EQ(asked, (std::vector<std::string>{"TASK_NPC"}));
    EXPECT_EQ(rd->plainText(), "Ask Mira now");
    EXPECT_EQ(ui::colorText(rd->rows()[0].runs[1].color), "lime");
    // What is no dynamic word is text.
    EXPECT_EQ(parseText("#{ #{} #{a b} #{x", kWhite), run("ht_20_cc", "white", "#{ #{} #{a b} #{x"));
}

TEST_F(XmlConverterDisplayTest, LinkXmlReportsItsPayloadAndShowsItsLabel) {
    std::string markup = XmlConverter::getLinkXml("2;10001;77;Axe <+1>", "Axe <+1>");
    EXPECT_EQ(markup, "<link cmd=\"2;10001;77;Axe &lt;+1&gt;\">Axe &lt;+1&gt;</link>");
    ui::RichMarkup parsed = ui::parseRichMarkup(markup);
    ASSERT_EQ(parsed.linkCommands.size(), 1u);
    EXPECT_EQ(parsed.linkCommands[0], "2;10001;77;Axe <+1>");
    ASSERT_EQ(parsed.items.size(), 1u);
    EXPECT_EQ(parsed.items[0].text, "Axe <+1>");
}

TEST(XmlConverterTest, ContentParseLinkHandlerReadsChatLinksOnly) {
    struct Case {
        std::string payload;
        std::optional<std::string> name, link;
    };
    const Case cases[] = {
        {"2;10001;77;Big Axe", "Big Axe", "2;10001;77;Big-Axe"},
        {"3;1;2;Fox;the sly", "Fox;the sly", "3;1;2;Fox;the-sly"},  // the label runs to the end
        {"say 2;7;9;x", "x", "say-2;7;9;x"},                        // the shape is found anywhere
        {"12;3;4;y", "y", "12;3;4;y"},                              // from its one digit on
        {"2;7;9;", {}, {}},                                         // a label needs a character
        {"2;;9;x", {}, {}},
        {"a;7;9;x", {}, {}},
        {"8;7;9", {}, {}},
        {"1;22;3;#red", "#red", "1;22;3;#red"},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        std::optional<XmlLink> link = ContentParseLinkHandler(c.payload);
        ASSERT_EQ(link.has_value(), c.name.has_value()) << c.payload;
        if (!link) continue;
        EXPECT_EQ(link->name, *c.name) << c.payload;
        EXPECT_EQ(link->link, *c.link) << c.payload;
        EXPECT_EQ(link->color, "orange");
    }
    // As a converter's parser: a chat text's links become orange links.
    const std::string M(1, LinkSign);
    XmlStyle chat{.default_color = "ublack", .defalut_font = "ht_20_lc", .link_parser = ContentParseLinkHandler};
    EXPECT_EQ(parseText("see " + M + "2;7;99;Axe" + M, chat),
              run("ht_20_lc", "ublack", "see ") + "<link cmd=\"2;7;99;Axe\">" + run("ht_20_lc", "orange", "Axe") +
                  "</link>");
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

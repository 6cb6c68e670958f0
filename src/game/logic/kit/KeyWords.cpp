/*
 * Holds the fixed table of rich-text keywords and finds entries in it by exact spelling. Small
 * makers fill one record for each kind, makeTable lists them, and xmlKeyWordConfig keeps the
 * finished table for the rest of the program. findXmlKeyWord builds an index on its first call
 * that points into that table, so the entries must stay where they are and keep their keys.
 */
#include "game/logic/kit/KeyWords.h"

#include <map>

namespace rpg {

namespace {

// The shown size is fixed at 32 x 32, whatever the size of the animation.
XmlKeyWord face(const char* key, const char* anim) {
    return {key, {.type = FIELD_CHANNEL_KEYWORD::FACE, .anim_name = anim, .w = 32, .h = 32}};
}

// Key and image are separate so that several keywords can share a picture: "EFFECT_UP" shows
// "SHANGSHEN", and "PRIZE_JINBI_33" shows "PRIZE_JINBI" at 33 x 33.
XmlKeyWord icon(const char* key, const char* image, float w = 0, float h = 0) {
    return {key, {.type = FIELD_CHANNEL_KEYWORD::ICON, .image = image, .w = w, .h = h}};
}

// A colour with its size written straight after it reads, by the grammar, as a colour followed by a
// number; these spellings are in use for sized styles, so each one is a keyword of its own.
XmlKeyWord glued(const char* key, const char* style) {
    // For example "orange24" carries the style "orange_24"; image, animation and size keep their
    // defaults.
    return {key, {.type = FIELD_CHANNEL_KEYWORD::STYLE, .style = style}};
}

std::vector<XmlKeyWord> makeTable() {
    // Keys should be unique: with a repeated key the lookup would find only the first entry, while
    // the list would still show both.
    return {
        face("1", "biaoQing01"),
        face("2", "biaoQing02"),
        face("3", "biaoQing03"),
        face("4", "biaoQing04"),
        face("5", "biaoQing05"),
        face("6", "biaoQing06"),
        face("7", "biaoQing07"),
        face("8", "biaoQing08"),

        icon("GANTANHAO", "GANTANHAO"),
        icon("MU_BIAO_WAN_CHENG", "MU_BIAO_WAN_CHENG"),
        icon("SHANGSHEN", "SHANGSHEN"),
        icon("XIAJIANG", "XIAJIANG"),
        icon("EFFECT_UP", "SHANGSHEN"),
        icon("EFFECT_DOWN", "XIAJIANG"),
        icon("PRIZE_JINBI", "PRIZE_JINBI"),
        icon("PRIZE_JINBI_33", "PRIZE_JINBI", 33, 33),
        icon("DIAMOND", "DIAMOND"),
        icon("FEN_MO", "FEN_MO"),
        icon("ENERGY_DA", "ENERGY_DA"),
        icon("PRIZE_ATTACK", "PRIZE_ATTACK"),
        icon("PRIZE_FATION_BUFF", "PRIZE_FATION_BUFF"),
        icon("CAMP_POINT", "CAMP_POINT"),
        icon("TIME_ICON", "TIME_ICON"),
        icon("JUNTUAN_WAR_TIME", "TIME_ICON"),
        icon("CHI_BANG_NENG_LIANG", "CHI_BANG_NENG_LIANG"),
        icon("CHI_BANG_NENG_LIANG_XIAO", "CHI_BANG_NENG_LIANG", 24, 24),
        icon("HUANG_YUE_BING", "HUANG_YUE_BING"),
        icon("BING_PI_YUE_BING", "BING_PI_YUE_BING"),
        icon("VIP", "VIP"),
        icon("VIP_HOUJUE", "VIP_HOUJUE"),
        icon("VIP_GONGJUE", "VIP_GONGJUE"),
        icon("VIP_CHENGZHU", "VIP_CHENGZHU"),
        icon("VOICE_ICON_LEFT", "VOICE_ICON_LEFT"),
        icon("VOICE_ICON_RIGHT", "VOICE_ICON_RIGHT"),
        icon("LT_BIG_ICON_TB", "LT_BIG_ICON_TB"),
        icon("LT_SMALL_ICON_TB", "LT_SMALL_ICON_TB"),
        icon("RELIC_PROTECT", "RELIC_PROTECT"),
        icon("RELIC_PRIZE_BOX", "RELIC_PRIZE_BOX"),
        icon("RELIC_BUFF_ATTACK_DOWN", "RELIC_BUFF_ATTACK_DOWN"),
        icon("RELIC_BUFF_DEFEND_UP", "RELIC_BUFF_DEFEND_UP"),

        glued("navajowhite24", "navajowhite_24"),
        glued("orange24", "orange_24"),
        glued("darkorange24", "darkorange_24"),
        glued("maroon24", "maroon_24"),
        glued("oldlace24", "oldlace_24"),
        glued("green33", "green_33"),
        glued("green20stroke", "green_20_stroke"),
    };
}

}  // namespace

const std::vector<XmlKeyWord>& xmlKeyWordConfig() {
    // Built on the first call and returned by reference, so addresses of its entries stay valid
    // for later callers.
    static const std::vector<XmlKeyWord> table = makeTable();
    return table;
}

const XmlKeyWord* findXmlKeyWord(std::string_view key) {
    // The map's keys are views of the strings inside the table, so nothing is copied. Building the
    // map completes the table first, which also means the table is destroyed after the map.
    static const std::map<std::string_view, const XmlKeyWord*, std::less<>> byKey = [] {
        std::map<std::string_view, const XmlKeyWord*, std::less<>> m;
        // The loop variable has to be a reference: with a copy, both the stored view and the
        // pointer would dangle.
        for (const XmlKeyWord& k : xmlKeyWordConfig()) m.emplace(k.key, &k);
        return m;
    }();
    // The whole key must match, including case. "orange24" is found, "orange_24" gives null, and a
    // longer text that merely begins with a keyword gives null too, so the caller has to cut out
    // the word first.
    auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}

}  // namespace rpg

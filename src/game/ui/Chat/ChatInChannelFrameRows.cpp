// The chat window's rows: one row per received message, a System line or a player's bubble.
#include <algorithm>

#include "core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInChannelFrame.h"

namespace rpg {

namespace {
constexpr float kRowW = 600, kRowH = 100;
constexpr float kSystemTextW = 500;
constexpr float kMinBubbleW = 84;
constexpr const char* kSevenDots = ".......";

// An empty view gives false, so a payload such as ";12;name", whose first field is empty, is
// refused as a link by broadcastLink.
bool isDigitRun(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Swaps one character for one character, so the length and the ";" positions of the payload stay
// as they were.
std::string dashedBlanks(std::string s) {
    std::replace(s.begin(), s.end(), ' ', '-');
    return s;
}

// The broadcast link shape: digits, ";", digits, ";" and at least one more character.
std::optional<XmlLink> broadcastLink(const std::string& payload) {
    // When there is no first ";", the second position takes npos as well, so the single test below
    // covers both. For "3;12;Sky Tower" the positions are 1 and 4, which gives the name "Sky
    // Tower" and the link "3;12;Sky-Tower".
    const size_t first = payload.find(';');
    const size_t second = first == std::string::npos ? first : payload.find(';', first + 1);
    // The second half of the test refuses an empty name: in "3;12;" the second ";" is at 4 and the
    // size is 5, so nothing is left to show.
    if (second == std::string::npos || second + 1 >= payload.size()) return std::nullopt;
    if (!isDigitRun(std::string_view(payload).substr(0, first)) ||
        !isDigitRun(std::string_view(payload).substr(first + 1, second - first - 1)))
        return std::nullopt;
    // The blanks are replaced in the link alone; the name keeps them, since it is the text that
    // the player reads.
    return XmlLink{.name = payload.substr(second + 1), .link = dashedBlanks(payload), .color = "red"};
}

// The chat link shape (found anywhere in the payload), in orange.
std::optional<XmlLink> chatLink(const std::string& payload) {
    // The parser's own colour is overwritten, so chat links differ in colour from the red ones of
    // broadcastLink.
    std::optional<XmlLink> link = ContentParseLinkHandler(payload);
    if (link) link->color = "orange";
    return link;
}

// Both kinds of line share this style and differ in the link parser alone, which is moved in
// because the caller hands over its copy.
XmlStyle rowStyle(LinkParser parser) {
    return XmlStyle{.default_color = "ublack", .defalut_font = "ht_20_lc", .no_change_font = false,
                    .link_parser = std::move(parser)};
}

// The row's controls, as each row makes them under itself.
std::vector<ElemInfo> rowControls() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // The two ornaments are children of chat_bg, so their positions are relative to the bubble;
    // their 1 by 1 size is a placeholder that updateOneChat replaces. The text "rd" is a sibling
    // of the bubble, so it must be placed separately whenever the bubble moves. "head" and "rd"
    // have to stay direct children of the row, because rowOf climbs exactly one level from the
    // tapped control.
    return {
        {.index_type = T::Label, .name = "chat_bg", .x = 110, .y = 30, .w = kMinBubbleW, .h = 54,
         .scale_image = "duiHuaZiJi01", .overflow = true},
        {.index_type = T::Label, .name = "chat_bg1", .parent = "chat_bg", .x = 0, .y = 0, .w = 1, .h = 1,
         .image = "duiHuaWanJia02_2", .overflow = true},
        {.index_type = T::Label, .name = "chat_bg2", .parent = "chat_bg", .x = 0, .y = 0, .w = 1, .h = 1,
         .image = "duiHuaWanJia03_Y", .overflow = true},
        {.index_type = T::Label, .name = "head_bg", .x = 2, .y = 0, .w = 106, .h = 106, .image = "kuang02",
         .overflow = true},
        {.index_type = T::Label, .name = "head_quality", .x = 2, .y = 0, .w = 100, .h = 96, .image = "kuang_1"},
        {.index_type = T::Label, .name = "head", .x = 2, .y = 0, .w = 100, .h = 96, .image = "pet_1",
         .event_name = E::MouseUp, .fun_index = &ChatInChannelFrame::onClickSearch},
        {.index_type = T::Label, .name = "vip_level", .x = 2, .y = 70, .w = 106, .h = 20, .image = "VIP1",
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "name", .x = 120, .y = 0, .w = 340, .h = 30, .title = "",
         .font = "ht_20_lc", .color = "darksalmon"},
        {.index_type = T::RichDisplayer, .name = "rd", .x = 140, .y = 37, .w = ChatInChannelFrame::MaxWidthOneRow,
         .h = 30, .font = "ht_20_lc", .event_name = E::MouseUp, .fun_index = &ChatInChannelFrame::onClickChatBg,
         .more_events = {{E::Link, &ChatInChannelFrame::onClickHyperLink}}},
    };
}

// The flag is written into the draw operations themselves, so changed() has to follow to tell the
// control about it.
void setMirrored(ui::Control* c, bool mirrored) {
    for (const auto& op : c->draws()) op->mirrored = mirrored;
    c->changed();
}
}  // namespace

std::string ChatInChannelFrame::analyzeHyperLink(const std::string& text) const {
    return XmlConverter::parseText(text, rowStyle(&chatLink));
}

std::string ChatInChannelFrame::analyzeBroadcastHyperLink(const std::string& text) const {
    return XmlConverter::parseText(text, rowStyle(&broadcastLink));
}

// Fills the table from which updateOneChat dresses the bubbles of the high VIP levels. The image
// file is loaded first if its images are not there yet, because the sizes are read from it.
void ChatInChannelFrame::initSuperVIPImageConfig() {
    const ui::ImageSet& images = ui::UiSystem::get().images();
    if (!images.has("duiHuaWanJia02")) ui::UiSystem::get().images().loadFile("ui/chat_window.xml");
    auto entry = [&](const char* name) {
        // The sizes stay empty when the image is unknown. updateOneChat then falls back to the
        // ordinary minimum width, to the bubble's own height, and to 0 for the ornaments.
        VipImage image{.name = name, .w = std::nullopt, .h = std::nullopt};
        if (*name)
            if (const ui::ImageInfo* info = images.find(name)) image.w = info->w, image.h = info->h;
        return image;
    };
    // The keys are VipLevel values; a level without an entry gets the ordinary bubble. The last
    // number is the inset that places the first ornament, and an empty third name means that there
    // is no second one.
    SuperVipImageConfig = {
        {13, {entry("duiHuaWanJia02"), entry("duiHuaWanJia02_2"), entry(""), 10}},
        {14, {entry("duiHuaWanJia03"), entry("duiHuaWanJia03_2"), entry("duiHuaWanJia03_Y"), 15}},
        {15, {entry("duiHuaWanJia04"), entry("duiHuaWanJia04_2"), entry("duiHuaWanJia04_Y"), 15}},
    };
}

// Builds an empty row in two steps, since the parts need the finished row as their parent. The
// parts carry the same names in each row, so they go into the local list and are later found
// through the row; the row alone is entered in mElemList.
ui::Control* ChatInChannelFrame::creatOneChat(int index) {
    auto* scroll = mElemList["chat_scroll"];
    ElemList made;
    ui_util::CreateElem({{.index_type = ui::ControlType::Label, .name = rowName(index), .x = 0, .y = 0, .w = kRowW,
                          .h = kRowH}},
                        mRootFrame, made, this, scroll);
    ui::Control* row = made[rowName(index)];
    const std::vector<ElemInfo> controls = rowControls();
    ui_util::CreateElem(controls, mRootFrame, made, this, row);
    mElemList.set(rowName(index), row);
    // Keeps the highest index made so far: making row 3 after row 7 leaves 7.
    saveTotalChatCount = std::max(saveTotalChatCount, index);
    return row;
}

// Fills a row from one record and returns its height, which is also set on the row. Both branches
// set the visibility of heads, VIP mark and ornaments, so a row that held the other kind of line
// shows no leftovers of it.
float ChatInChannelFrame::updateOneChat(ui::Control* row, const Value& record) {
    auto part = [row](const char* name) { return row->findChild(name); };
    ui::Control* bg = part("chat_bg");
    ui::Control* bg1 = bg->findChild("chat_bg1");
    ui::Control* bg2 = bg->findChild("chat_bg2");
    ui::Control* name = part("name");
    auto* rd = dynamic_cast<ui::RichDisplayer*>(part("rd"));
    ui::Control* heads[] = {part("head_bg"), part("head_quality"), part("head")};
    ui::Control* vip = part("vip_level");
    const std::string data = record["data"].toString();

    // Fills the text area at a width; gives W and H before the final resize.
    auto fill = [rd](const std::string& markup, float width) {
        rd->clear();
        // The width is set before the text, so that the text is laid out against it; the height of
        // 30 is provisional and is replaced once the rows have been measured. The row distance
        // must also come before the measuring, because it adds to the total height.
        rd->setSize(width, 30);
        rd->addText(markup);
        rd->setRowDistance(2);
        rd->scrollToLastRow();
        const float w = rd->layoutWidth(), h = rd->allRowsHeight();
        rd->setSize(w + 5, h + 2);
        return std::pair{w, h};
    };

    // A System line: a message of the System channel, or a line without a sender (the tip system's).
    const bool system = record["channel"].toInteger() == channelType::SYSTEM || record["roleId"].isNil();
    // Stored for both outcomes, so a row that changes from a System line to a player's bubble
    // loses its mark. onClickHyperLink reads it to choose how a tapped link is interpreted.
    systemRows[row->name()] = system;
    if (system) {
        const auto [W, H] = fill(analyzeBroadcastHyperLink(XmlConverter::convertDynamicWord(data)), kSystemTextW);
        for (ui::Control* c : heads) c->setVisible(false);
        for (ui::Control* c : {vip, bg1, bg2}) c->setVisible(false);
        name->setVisible(true);
        name->setTitle(Localize_cns("MSG_SYS"));
        name->setFont("ht_20_rc");
        name->setPos(-260, 7);
        bg->setImage("xiTongLiaoTianKuang");
        setMirrored(bg, false);
        // A text 20 high gives 35, which is raised to 45; a text 50 high gives 65.
        const float rowH = std::max(H + 15, 45.0f);
        bg->setSize(W + 40, rowH);
        bg->setPos(85, 0);
        // Centres the text area, which is H + 2 high after fill: with H 20 and a row of 45 it
        // starts at 11.5, leaving 11.5 below as well.
        rd->setPos(100, (rowH - H - 2) / 2);
        row->setSize(kRowW, rowH);
        return rowH;
    }

    const bool own = record["roleId"].toInteger() == GetHeroProperty("id").toInteger();
    std::string markup;
    // Set by a statement, not a conditional expression: GCC 12 takes the optional that the latter
    // builds for maybe uninitialised in an optimised build.
    std::optional<int64_t> voiceId;
    // A record with a MsgType is treated as a voice message, whose id is read from the data.
    if (!record["MsgType"].isNil()) voiceId = chatVoiceId(data);
    if (voiceId) {
        markup = XmlConverter::parseText(voiceLineText(*voiceId, record["MsgType"].toInteger(), "0", own));
        // This entry is what makes a tap on the text play the voice, through onClickChatBg.
        saveVoiceList[row->name()] = *voiceId;
    } else if (record["MsgType"].isNil()) {
        markup = analyzeHyperLink(data);
    }
    // Catches a plain message that parses to nothing and a record with a MsgType but no readable
    // voice id, so the bubble is not left without text.
    if (markup.empty()) markup = analyzeHyperLink(kSevenDots);
    const auto [W, H] = fill(markup, MaxWidthOneRow);

    for (ui::Control* c : heads) c->setVisible(true);
    const int vipLevel = static_cast<int>(record["VipLevel"].toInteger());
    vip->setVisible(vipLevel > 0);
    if (vipLevel > 0) vip->setImage("VIP" + std::to_string(vipLevel));
    bg1->setVisible(false), bg2->setVisible(false);
    bg->setImage("duiHuaZiJi01");
    const auto [icon, quality] = PetSystem::getInstance()->getPetIconImage(record["body"].toInteger());
    heads[2]->setImage(icon);
    heads[1]->setImage(quality);
    // The player's own lines sit on the right with the head at 490, the others on the left at 2.
    const float headX = own ? 490 : 2;
    for (ui::Control* c : heads) c->setPos(headX, 0);
    vip->setPos(headX, 70);
    name->setVisible(!own);
    if (!own) {
        std::string shown = record["name"].toString();
        // In the union channel the sender's faction title is put in front of the name, provided
        // that the record carries a faction.
        if (record["channel"].toInteger() == channelType::UNION && !record["factionID"].isNil())
            shown = format(Localize_cns("CHAT_UNION_FACTION_TITLE"),
                           ClubSystem::getInstance()->GetUnionFactonName(record["factionID"].toInteger())) +
                    shown;
        name->setTitle(shown);
        name->setFont("ht_20_lc");
        name->setPos(120, 0);
    }
    for (ui::Control* c : {bg, bg1, bg2}) setMirrored(c, !own);

    // The row is at least 110 high, which leaves room for the 106 high head frame. With H 20 the
    // row is 110 and the bubble 54; with H 100 they are 140 and 120.
    const float rowH = std::max(H + 40, 110.0f);
    float B = std::max(H + 20, 54.0f);
    auto level = SuperVipImageConfig.find(vipLevel);
    const SuperVipImage* superVip = level == SuperVipImageConfig.end() ? nullptr : &level->second;
    float minW = kMinBubbleW;
    if (superVip && superVip->bg_image.w) minW = *superVip->bg_image.w;
    // A text 200 wide gives a bubble of 240. A text 30 wide gives 70, which is raised to 84, or to
    // the width of the VIP image when that is known.
    const float BW = std::max(W + 40, minW);
    float bgY = 30;
    // An own bubble is fixed at its right edge, x 500, and grows to the left: 240 wide, it starts
    // at 260 and its text at 270. The others start at 110 and grow to the right.
    bg->setPos(own ? 500 - BW : 110, bgY);
    rd->setPos(own ? 510 - BW : 140, 37);
    if (superVip) {
        bg->setImage(superVip->bg_image.name);
        // An unknown image height falls back to B, so the enlargement below does not take place.
        const float M = superVip->bg_image.h.value_or(B);
        const float S = superVip->inset;
        const float w1 = superVip->bg_image1.w.value_or(0), h1 = superVip->bg_image1.h.value_or(0);
        bg1->setImage(superVip->bg_image1.name);
        bg1->setSize(w1, h1);
        bg1->setVisible(true);
        float cornerY = 7 + B - h1;
        // The bubble is not squeezed below the height of its image; it takes that height and grows
        // upwards instead. With B 54 and M 70 it moves to y 9 and ends at 79, while the text stays
        // where it was, being a child of the row.
        if (B < M) {
            bgY = 25 - M + B;
            B = M;
            cornerY = 7 + M - h1;
            bg->setPos(bg->x(), bgY);
        }
        // The ornament overlaps the bubble by S and sticks out past it, on the left for own lines
        // and on the right for others. With S 10 and a width of 30, an own line has it at -20.
        bg1->setPos(own ? S - w1 : BW - S, cornerY);
        if (!superVip->bg_image2.name.empty()) {
            const float w2 = superVip->bg_image2.w.value_or(0), h2 = superVip->bg_image2.h.value_or(0);
            bg2->setImage(superVip->bg_image2.name);
            bg2->setSize(w2, h2);
            // Stands on the bubble's top edge with an overlap of 1, at the outer corner away from
            // the head.
            bg2->setPos(own ? 0 : BW - w2, 1 - h2);
            bg2->setVisible(true);
        }
    }
    // Set last, because the VIP branch may have raised B to the image height.
    bg->setSize(BW, B);
    row->setSize(kRowW, rowH);
    return rowH;
}

// A tap on a row without a stored voice does nothing. The choice between fetching and playing
// follows the channel selected at the moment of the tap, not the channel in the record.
void ChatInChannelFrame::onClickChatBg(const Value& args) {
    ui::Control* row = rowOf(args);
    if (!row) return;
    auto voice = saveVoiceList.find(row->name());
    if (voice == saveVoiceList.end()) return;
    if (mCurSendChannel == channelType::WORLD) fetchVoice(voice->second);
    else GameSound::get().playRecord(voice->second);
}

// Gives null when the event carries no control, so callers must test the result.
ui::Control* ChatInChannelFrame::rowOf(const Value& args) const {
    ui::Control* c = ui::controlOf(args["window"]);
    return c ? c->parent() : nullptr;
}

}  // namespace rpg

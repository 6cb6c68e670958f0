// The team room's chat: the team channel's history (kept from the room's making, shown or not),
// the text field with faces and links, push-to-talk voice and the playback of voice lines.
#include <algorithm>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/StringUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Team/TeamMemberFrame.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The chat sits at y 645 and is 200 high, so it ends at 845 within the room's 960. The list is 20
// narrower than the panel, 586, and that is the width the bubbles are placed against.
constexpr float kChatX = 17, kChatY = 645, kChatW = 606, kChatH = 200;
constexpr float kChatListW = kChatW - 20, kChatListH = 120;
constexpr float kChatTextW = 400, kChatTextH = 30;

// Rows count from 1. The name is both the key of the row in mElemList and the key of its voice
// line in saveVoiceList, so both lookups must go through the same spelling.
std::string chatRowName(int n) { return "teamMember_chatWindow" + std::to_string(n); }

// Only typed text gets the link parser and keeps its font; voice lines and names are parsed
// without it.
const XmlStyle kTextStyle{.default_color = "ublack", .defalut_font = "ht_20_lc", .no_change_font = true,
                          .link_parser = ContentParseLinkHandler};
const XmlStyle kVoiceStyle{.default_color = "black", .defalut_font = "ht_24_lc"};
const XmlStyle kNameStyle{.default_color = "darksalmon", .defalut_font = "ht_24_lc"};
}  // namespace

// Makes the panel and the input bar but no chat rows; chatRow adds those as lines need them. The
// edit field and the voice button share the same stretch of the bar, which is why the voice button
// starts hidden and applyInputMode decides between them.
void TeamMemberFrame::buildChat() {
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = "teamMember_chatWindow", .x = kChatX, .y = kChatY, .w = kChatW,
             .h = kChatH, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::ScrollWidget, .name = "teamMember_chatWindow_sw", .parent = "teamMember_chatWindow",
             .x = 10, .y = 4, .w = kChatListW, .h = kChatListH},
            {.index_type = T::Label, .name = "chat_input_bar", .parent = "teamMember_chatWindow", .x = 0, .y = 130,
             .w = kChatW, .h = 66, .scale_image = "ZDliaotianTiao"},
            {.index_type = T::Button, .name = "input_change_btn", .parent = "chat_input_bar", .x = 5, .y = 6, .w = 50,
             .h = 54, .image = "anNiu_luYin", .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickChangeInput},
            {.index_type = T::Label, .name = "editBG", .parent = "chat_input_bar", .x = 60, .y = 8, .w = 330, .h = 50,
             .scale_image = "shuRuTiao"},
            {.index_type = T::Edit, .name = "input_edit", .parent = "editBG", .x = 6, .y = 2, .w = 318, .h = 46,
             .font = "ht_24_lc", .color = "ublack", .hintKey = "CHAT_INPUT_SAYING", .event_name = E::TextChange,
             .fun_index = &TeamMemberFrame::onInputChanged},
            {.index_type = T::Button, .name = "face_btn", .parent = "chat_input_bar", .x = 395, .y = 6, .w = 60,
             .h = 54, .image = "biaoQingAnNiu", .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickFace},
            {.index_type = T::Button, .name = "send_btn", .parent = "chat_input_bar", .x = 460, .y = 6, .w = 140,
             .h = 54, .titleKey = "ZHANSHI", .font = "ht_24_cc", .color = "white", .scale_image = "anNiu19_default",
             .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickSend},
            {.index_type = T::Label, .name = "voice_input_btn", .parent = "chat_input_bar", .x = 60, .y = 6, .w = 395,
             .h = 54, .titleKey = "CHAT_VOICE_TIPS1", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "yuYin_default", .event_name = E::LongDown,
             .fun_index = &TeamMemberFrame::onLongClickVoiceInput, .visible = false,
             .more_events = {{E::MouseMove, &TeamMemberFrame::onMoveVoiceInput},
                             {E::MouseUp, &TeamMemberFrame::onClickVoiceInput}}},
            // Over the whole room, above everything; filled by the recording overlay.
            {.index_type = T::Window, .name = "voice_input_wnd", .x = 0, .y = 0, .w = kWidth, .h = kHeight,
             .rect_color = "black", .alpha = 128, .visible = false},
        },
        mRootFrame, mElemList, this);
    // Bound by name, so the elements above must already be in mElemList.
    voice_.bind(this, mElemList, "voice_input_wnd", "voice_input_btn");
    // Fresh controls hold no rows. A count left over from an earlier build would make chatRow look
    // up rows that were never made in this one.
    rowsMade_ = chatCount = 0;
    setSendTitle();
}

// ---- receiving and drawing

void TeamMemberFrame::onChannelMsg(const Value& args) {
    // Other channels and packets without data are dropped. What remains is stored even while the
    // room is hidden, since drawing rebuilds everything from chatInfo and can catch up later.
    const Value packet = args.get("packet");
    if (packet.get("channel").toInteger() != channelType::TEAM || packet.get("data").isNil()) return;
    const std::string name = packet.get("name").toString();
    Value record = Value::record({{"name", name}, {"heroSay", packet.get("data")}});
    // The presence of chatType, not its value, is what later marks the record as a voice line.
    if (!packet.get("MsgType").isNil()) record.set("chatType", packet.get("MsgType"));
    // Own lines are recognised by the hero's name at the time of arrival, and the mark stays with
    // the record.
    if (name == GetHeroProperty("name").toString()) record.set("playerSelf", 1);
    chatInfo.push_back(record);
    // One line comes in per call, so dropping one is enough: the 201st pushes out the oldest.
    if (chatInfo.size() > kMaxChatLines) chatInfo.erase(chatInfo.begin());
    if (mRootFrame && mRootFrame->isVisible()) refreshChatWindow();
}

// With an empty history the redraw hides the rows in use and sets the content height to 0; the row
// controls stay for reuse.
void TeamMemberFrame::resetChatData() {
    chatInfo.clear();
    if (mRootFrame && mRootFrame->isVisible()) refreshChatWindow();
}

// Rows are made once and reused by number. Call it with n at most one above rowsMade_: a jump
// would set rowsMade_ past rows that do not exist, and they would be taken as made.
ui::Control* TeamMemberFrame::chatRow(int n) {
    const std::string name = chatRowName(n);
    if (n <= rowsMade_) return mElemList[name];
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = name, .parent = "teamMember_chatWindow_sw", .x = 0, .y = 0, .w = kChatListW,
             .h = 50},
            {.index_type = T::RichDisplayer, .name = name + "_name", .parent = name, .x = 3, .y = 5, .w = 160, .h = 30,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = name + "_bg", .parent = name, .x = 0, .y = 0, .w = 60, .h = 40,
             .scale_image = "xiTongLiaoTianKuang", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = name + "_rd", .parent = name, .x = 15, .y = 10, .w = kChatTextW,
             .h = kChatTextH, .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickChatText,
             .more_events = {{E::Link, &TeamMemberFrame::onClickChatLink}}},
        },
        mRootFrame, mElemList, this);
    rowsMade_ = n;
    return mElemList[name];
}

// Lays out the whole history again from the top, record by record, so row n always shows the nth
// kept line even after the oldest was dropped.
void TeamMemberFrame::refreshChatWindow() {
    if (!mbLoad) return;
    applyInputMode();
    // Rows are reused, so a row that held a voice line may now hold text; an old entry would make
    // a tap on that text play a recording.
    saveVoiceList.clear();
    // Hides by the count of the previous pass, so this has to run before chatCount is reset.
    for (int n = 1; n <= chatCount; ++n)
        if (ui::Control* row = mElemList[chatRowName(n)]) row->setVisible(false);
    chatCount = 0;
    float height = 0;
    for (const Value& record : chatInfo) {
        ui::Control* row = chatRow(++chatCount);
        const std::string name = chatRowName(chatCount);
        auto* text = elem<ui::RichDisplayer>(name + "_rd");
        auto* nameText = elem<ui::RichDisplayer>(name + "_name");
        ui::Control* bubble = elem(name + "_bg");
        if (!row || !text || !nameText || !bubble) continue;
        row->setVisible(true);
        row->setPos(0, height);
        // The last pass shrank this control to its text. Full width is restored before the new
        // text goes in, otherwise a longer line would wrap at the old, narrower width.
        text->setSize(kChatTextW, kChatTextH);
        const bool own = record.get("playerSelf").toInteger() == 1;
        std::string markup;
        if (record.get("chatType").isNil()) {
            markup = XmlConverter::parseText(record.get("heroSay").toString(), kTextStyle);
        } else {
            // A voice line whose data yields no id is still drawn, with id 0.
            const int64_t voiceId = chatVoiceId(record.get("heroSay").toString()).value_or(0);
            markup = XmlConverter::parseText(
                voiceLineText(voiceId, record.get("chatType").toInteger(), Localize_cns("CHAT_TYPE_VOICE"), own),
                kVoiceStyle);
            saveVoiceList[name] = voiceId;
        }
        text->clear();
        text->addText(markup);
        text->scrollToLastRow();
        const float h = text->allRowsHeight(), w = text->layoutWidth();
        // The bubble leaves 15 on each side and 10 above and below. Text measuring 100 by 24 gives
        // a bubble of 130 by 44 and a row 44 high, so the next row starts 44 lower.
        bubble->setSize(w + 30, h + 20);
        text->setSize(w + 5, h + 5);
        row->setSize(kChatListW, h + 20);
        height += h + 20;
        if (own) {
            nameText->setVisible(false);
            // Own lines align right without a name. For a text width of 100 the bubble starts at
            // 586 - 130 = 456 and the text at 471, 15 inside it.
            bubble->setPos(kChatListW - w - 30, 0);
            text->setPos(kChatListW - w - 15, 10);
        } else {
            nameText->setVisible(true);
            nameText->clear();
            // The name is a player's free text, so its tokens are escaped before parsing;
            // otherwise they would be read as markup.
            nameText->addText(
                XmlConverter::parseText(XmlConverter::escapeTokens(record.get("name").toString()) + ":", kNameStyle));
            const float nameW = nameText->layoutWidth();
            nameText->setSize(nameW + 5, 30);
            bubble->setPos(nameW + 3, 0);
            // Again 15 inside the bubble, which itself starts 3 after the name.
            text->setPos(nameW + 18, 10);
        }
    }
    if (auto* list = elem<ui::ScrollArea>("teamMember_chatWindow_sw")) {
        list->setContentSize(kChatListW, height);
        // Brings the newest line into view, so each redraw also moves a reader who had scrolled
        // up.
        list->scrollTo(0, height);
    }
}

// ---- the input bar

void TeamMemberFrame::setSendTitle() {
    // The title follows what a click will do: send when the field has text, open the link picker
    // when it is empty. Code that changes the field calls this itself afterwards.
    auto* edit = elem<ui::Edit>("input_edit");
    if (ui::Control* send = elem("send_btn"))
        send->setTitle(Localize_cns(edit && !edit->text().empty() ? "BUTTON_FASONG" : "ZHANSHI"));
}

void TeamMemberFrame::onInputChanged(const Value&) { setSendTitle(); }

void TeamMemberFrame::onClickSend(const Value&) {
    auto* edit = elem<ui::Edit>("input_edit");
    if (!edit) return;
    // An empty field turns the button into the link picker. The bar goes back to typing mode,
    // because the picked link lands in the edit field.
    if (edit->text().empty()) {
        chat_input::openLinkPicker(this);
        inputType = 1;
        applyInputMode();
        return;
    }
    // A refused text stays in the field for correction and only a tip is shown.
    const std::optional<std::string> text = string_util::check_blank_connet(edit->text());
    if (!text) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAT_ERROR_NEIRONGBUNENGWEIKONG"));
        return;
    }
    edit->setText("");
    sendChannelText(channelType::TEAM, *text);
    setSendTitle();
}

void TeamMemberFrame::gotItemToDisplay(const std::string& payload, const std::string& label) {
    if (auto* edit = elem<ui::Edit>("input_edit")) edit->appendMarkup(XmlConverter::getLinkXml(payload, label));
    setSendTitle();
}

// A face is written as "#" and its number at the end of the text: "hi" with face 12 becomes
// "hi#12".
void TeamMemberFrame::gotSelectFace(int face) {
    if (auto* edit = elem<ui::Edit>("input_edit")) edit->setText(edit->text() + "#" + std::to_string(face));
    setSendTitle();
}

void TeamMemberFrame::onClickFace(const Value&) {
    const ui::Rect r = elem("face_btn") ? elem("face_btn")->screenRect() : ui::Rect{};
    chat_input::toggleFacePicker(this, r.left, r.top);
}

void TeamMemberFrame::onClickChangeInput(const Value&) {
    inputType = inputType == 1 ? 2 : 1;
    applyInputMode();
}

// Mode 1 is typing, 2 is voice. The edit background and the face button are handed over as the
// controls that belong to typing.
void TeamMemberFrame::applyInputMode() {
    if (ui::Control* toggle = elem("input_change_btn")) toggle->setVisible(true);
    voice_.applyMode(inputType, {mElemList["editBG"], mElemList["face_btn"]}, mElemList["input_change_btn"]);
}

// ---- links and voice lines

void TeamMemberFrame::onClickChatLink(const Value& args) {
    const std::optional<ChatLink> link = readChatLink(args["command"].toString());
    if (!link) return;
    // Voice links play at once; every other kind of link goes on to askLinkedObject.
    if (link->type == channelOption::VOICE) {
        GameSound::get().playRecord(link->playerId, true, link->targetId);
        return;
    }
    askLinkedObject(*link);
}

void TeamMemberFrame::onClickChatText(const Value& args) {
    ui::Control* text = ui::controlOf(args["window"]);
    if (!text || !text->parent()) return;
    // The text control's parent is the row, whose name is the key refreshChatWindow stored. Rows
    // with plain text have no entry, so a tap on them does nothing.
    auto it = saveVoiceList.find(text->parent()->name());
    if (it != saveVoiceList.end()) GameSound::get().playRecord(it->second);
}

void TeamMemberFrame::onLongClickVoiceInput(const Value&) { voice_.press(); }

void TeamMemberFrame::onMoveVoiceInput(const Value& args) { voice_.move(args); }

// Listens on the root, so a press also ends when the pointer comes up away from the voice button.
void TeamMemberFrame::onRootMouseUp(const Value&) { voice_.release(); }

void TeamMemberFrame::onClickVoiceInput(const Value&) {
    // Zero means nothing has been recorded yet.
    if (newRecordId) GameSound::get().playRecord(newRecordId);
}

void TeamMemberFrame::onRecordStart(const Value&) {}

void TeamMemberFrame::onRecordStop(const Value& args) {
    // No recording comes back when there is nothing to send; newRecordId then keeps the previous
    // one.
    std::optional<PushToTalk::Recording> recording = voice_.stopped(args);
    if (!recording) return;
    // The id is kept only for playing one's own last recording from the voice button; the send
    // below works from the recording itself.
    newRecordId = GameSound::get().prepareRecord(Value(recording->buffer), recording->size);
    PushToTalk::send(channelType::TEAM, GetHeroProperty("name").toString(), *recording);
}

}  // namespace rpg

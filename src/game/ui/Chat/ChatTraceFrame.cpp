/*
 * Shows incoming channel messages on a strip that clears itself after a quiet time. A message
 * event is checked, its voice handled, stored in msgList and drawn through the chat_strip helpers,
 * and each message restarts the hide timer. Chat events are taken from load to unload, so messages
 * are gathered while the window is hidden, whereas notice events, which slide the strip down and
 * up, are dropped on hide. Two flags keep each subscription from being made or removed twice.
 */
#include "game/ui/Chat/ChatTraceFrame.h"

#include <optional>
#include <utility>

#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/ChatStripLines.h"
#include "game/ui/Common/HudEvents.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {

// The strip's measures as chat_strip::draw wants them; they come from the same constants as the
// controls in describe, so text and background stay aligned.
constexpr chat_strip::Band kBand{.width = ChatTraceFrame::kW,
                                 .textWidth = ChatTraceFrame::kTextW,
                                 .textX = ChatTraceFrame::kTextX,
                                 .rows = ChatTraceFrame::kShownRows};

int64_t heroId() { return GetHeroProperty("id").toInteger(); }

}  // namespace

WindowDesc ChatTraceFrame::describe() {
    using T = ui::ControlType;
    // The text displayer is a child of "chatBg", so hiding the background hides the text too.
    // "nameLengthTest" holds no chat; makeNameAlign uses it to measure names.
    return {
        .path = "Chat/ChatTraceFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::Label, .name = "chatBg", .x = 0, .y = 0, .w = kW, .h = kH, .scale_image = "liaoTianDi",
             .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "chatRd", .parent = "chatBg", .x = kTextX, .y = 0, .w = kTextW,
             .h = kH, .event_name = ui::UiEvent::Link, .fun_index = &ChatTraceFrame::onClickHyperLink},
            {.index_type = T::RichDisplayer, .name = "nameLengthTest", .parent = "chatBg", .x = 0, .y = 0,
             .w = kTextW, .h = 110, .visible = false, .touchPassThrough = true},
        },
    };
}

// ---- life

void ChatTraceFrame::init(Args&) {
    msgList.clear();
    hideTimer = 0;
    chatEvents_ = noticeEvents_ = false;
    // Registered for the object's whole life and not per load, because msgList survives an unload
    // and must still be emptied when this event comes.
    RegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &ChatTraceFrame::onPrecedureDeactive, this);
}

void ChatTraceFrame::destory() {
    UnRegisterEvent(EventDefine::PRECEDURE_DEACTIVE, &ChatTraceFrame::onPrecedureDeactive, this);
    // Repeats what onUnLoad does; the flags and the timer check make the second call do nothing.
    chatEvents(false);
    noticeEvents(false);
    killHideTimer();
    slides_.release();
}

void ChatTraceFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kW, kH, 0, kNoticeUpY);
    mRootFrame->setLayer(ui::Layer::Bottom);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    if (auto* rd = elem<ui::RichDisplayer>("chatRd")) rd->setRowDistance(kRowGap);
    // The slides need the root frame, so they are made at load and released at unload. Messages
    // are subscribed to last, when the controls they draw into exist.
    slides_.make(mRootFrame, 0, kNoticeUpY, kNoticeDownY);
    slides_.place(mRootFrame);
    chatEvents(true);
}

// What the load took goes with the unload (a later load takes it again, once); the stored messages
// stay with the window object.
void ChatTraceFrame::onUnLoad() {
    chatEvents(false);
    killHideTimer();
    slides_.release();
}

void ChatTraceFrame::onShow() {
    BaseWnd::onShow();
    // Put in place before the notice events are taken, so a notice arriving afterwards moves the
    // strip from a settled position.
    slides_.place(mRootFrame);
    noticeEvents(true);
}

void ChatTraceFrame::onHide() {
    BaseWnd::onHide();
    slides_.stop();
    noticeEvents(false);
}

void ChatTraceFrame::chatEvents(bool on) {
    // Registering twice would deliver a message twice, so a call that changes nothing returns
    // here.
    if (chatEvents_ == on) return;
    chatEvents_ = on;
    setHudEvents({{EventDefine::CHAT_RECV_CHANNEL_MSG, &ChatTraceFrame::onReceiveMessage},
                  {EventDefine::CHAT_RECV_CHANNEL_MSG_EX, &ChatTraceFrame::onReceiveMessage}},
                 this, on);
}

void ChatTraceFrame::noticeEvents(bool on) {
    if (noticeEvents_ == on) return;
    noticeEvents_ = on;
    setHudEvents({{EventDefine::NOTICE_FRAME_SHOW, &ChatTraceFrame::onNoticeShow},
                  {EventDefine::NOTICE_FRAME_HIDE, &ChatTraceFrame::onNoticeHide}},
                 this, on);
}

void ChatTraceFrame::killHideTimer() {
    if (hideTimer && Timer::getInstance()->isRunning(hideTimer)) Timer::getInstance()->killTimer(hideTimer);
    hideTimer = 0;
}

// ---- handlers

void ChatTraceFrame::onReceiveMessage(const Value& args) {
    Value message = chat_strip::acceptMessage(args.get("packet"), "ChatTraceFrame");
    if (message.isNil()) return;
    // Must run before the message is moved into the list, since it reads the voice fields and
    // marks the message that is then stored and drawn.
    takeVoice(message, static_cast<int>(message["channel"].toInteger()));
    chat_strip::keep(msgList, std::move(message), kMaxMessages);
    refreshText();
    // The old timer goes first, so the strip is cleared kHideMs after the newest message and not
    // after the first one.
    killHideTimer();
    hideTimer = Timer::getInstance()->setTimer(&ChatTraceFrame::onHideTimer, this, kHideMs, false);
}

void ChatTraceFrame::takeVoice(Value& message, int channel) {
    if (!chat_strip::isVoiceMessage(message)) return;
    const Value roleId = message["roleId"];
    GameSound& sound = GameSound::get();
    // The player's own voice messages are not played back, and other voices only on the team and
    // faction channels with the automatic setting on.
    const bool others = roleId.toInteger() != heroId();
    const bool played = channel == channelType::TEAM || channel == channelType::FACTION;
    const std::optional<int64_t> voiceId = chatVoiceId(message["data"].toString());
    const std::optional<int64_t> seconds = chatVoiceId(message["MsgType"].toString());
    // A voice is named by its number only; a message whose id or length is no number plays nothing.
    if (sound.getAutoVoicStatus() && others && played && voiceId && seconds) {
        sound.addAutoPlayList(*voiceId, *seconds);
        sound.startPlayAutoList();
        sound.playRecord(*voiceId, true, *seconds);
    }
    // Done for every voice message, whether or not it was played.
    chat_strip::markVoice(message);
}

void ChatTraceFrame::onPrecedureDeactive(const Value&) {
    // The list is emptied even when the window is not loaded; only the controls need the load.
    msgList.clear();
    if (!isLoaded()) return;
    if (auto* rd = elem<ui::RichDisplayer>("chatRd")) rd->clear();
    if (ui::Control* bg = elem("chatBg")) bg->setVisible(false);
}

void ChatTraceFrame::onHideTimer(double) {
    // Clears the screen but not msgList, so the next message is drawn together with the earlier
    // ones still kept.
    if (auto* rd = elem<ui::RichDisplayer>("chatRd")) rd->clear();
    if (ui::Control* bg = elem("chatBg")) bg->setVisible(false);
    killHideTimer();
}

void ChatTraceFrame::onNoticeShow(const Value&) { slides_.down(); }
void ChatTraceFrame::onNoticeHide(const Value&) { slides_.up(); }

void ChatTraceFrame::onClickHyperLink(const Value& args) { chat_strip::onLinkTap(args); }

// ---- text

void ChatTraceFrame::refreshText() {
    chat_strip::draw(elem<ui::RichDisplayer>("chatRd"), elem("chatBg"), msgList, kBand, &lines_);
}

// Pads a name on the left with one-pixel tokens so that names end at the same x, then adds the
// localized "MAOHAO" text. The result is markup for a displayer, not plain text. Without the
// measuring control the name comes back unpadded.
std::string ChatTraceFrame::makeNameAlign(const std::string& name) {
    // Escaped before measuring, so tokens inside a name are not taken as markup, and the measured
    // text is the one returned.
    const std::string escaped = XmlConverter::escapeTokens(name);
    std::string padded = escaped;
    if (auto* measure = elem<ui::RichDisplayer>("nameLengthTest")) {
        measure->setSize(kTextW, 110);
        measure->setVisible(true);
        measure->clear();
        measure->addText(XmlConverter::parseText(
            escaped, {.default_color = "orange", .defalut_font = kFont, .no_change_font = true}));
        measure->scrollToLastRow();
        const float w = measure->layoutWidth();
        std::string spaces;
        // The cast drops the fraction: a remainder of 37.5 gives 37 tokens. A name wider than
        // kNameWidth gives a negative number, so the loop does not run and the name is neither
        // padded nor cut.
        for (int i = 0; i < static_cast<int>(kNameWidth - w); ++i) spaces += "#one_px_space";
        padded = spaces + escaped;
        measure->setVisible(false);
    }
    return padded + Localize_cns("MAOHAO");
}

}  // namespace rpg

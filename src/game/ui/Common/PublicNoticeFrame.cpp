/*
 * Shows queued server announcements one after another on a banner that slides in from above the
 * screen. addNewMsg brings the banner up and either starts the text or queues it, showNextMsg lays
 * the text out and starts the scroll, and onMoveFinishCallback decides after each pass whether to
 * repeat, take the next one or slide out. curMsgData doubles as the busy mark: while it is set,
 * new texts wait in messageList. readNoticeLink serves both the drawing of links and the clicks on
 * them, so the two agree on what a link is.
 */
#include "game/ui/Common/PublicNoticeFrame.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WorldMapConfig.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/StateManager.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/RecruitRoad.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"
#include "launch/framework/net/MessageBase.h"

namespace rpg {

namespace {

// Builds the move for the slide actions. The alignment matches the one onLoad gives the root, so y
// counts from the top of the screen: -63 puts the 63 high banner just above it, 0 shows it whole.
Value slide(float fromY, float toY) {
    return Value::record({{"startX", 0},
                          {"startY", fromY},
                          {"endX", 0},
                          {"endY", toY},
                          {"align", static_cast<int>(ui::Align::LeftTop)},
                          {"moveType", "inertional"}});
}

}  // namespace

// The notice link is the first place where a run of digits, ";", a run of digits, ";" and at least
// one character other than a line break follow each other; the label runs to the line's end. The
// payload comes from the server, so it is scanned in one pass, in bounded stack, however long it is.
std::optional<NoticeLink> readNoticeLink(const std::string& content) {
    // For "see 3;12;Go now" the scan stops at position 4, finds typeEnd 5, index digits from 6 to
    // 8 and the label from 9, which gives type 3, window index 12 and label "Go now".
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
    const size_t n = content.size();
    size_t start = 0;
    while (start < n) {
        if (!isDigit(content[start])) {
            ++start;
            continue;
        }
        // A match can only start where a run of digits starts: a later start in the same run meets
        // the same ";" after it.
        size_t typeEnd = start;
        while (typeEnd < n && isDigit(content[typeEnd])) ++typeEnd;
        // These positions are worked out before it is known that a ";" stands at typeEnd. They may
        // run past the end of the text, so the loops and the test below compare with n before they
        // read a character.
        size_t indexBegin = typeEnd + 1;
        size_t indexEnd = indexBegin;
        while (indexEnd < n && isDigit(content[indexEnd])) ++indexEnd;
        size_t labelBegin = indexEnd + 1;
        // An empty index, as in "3;;Go", or a label that is missing or starts with a line break is
        // no match, and the scan goes on.
        if (typeEnd < n && content[typeEnd] == ';' && indexEnd > indexBegin && indexEnd < n &&
            content[indexEnd] == ';' && labelBegin < n && !isBreak(content[labelBegin])) {
            size_t labelEnd = labelBegin;
            while (labelEnd < n && !isBreak(content[labelEnd])) ++labelEnd;
            NoticeLink link;
            // Runs of digits too long for a number name no window.
            auto number = [&](size_t from, size_t to, int& out) {
                auto r = std::from_chars(content.data() + from, content.data() + to, out);
                return r.ec == std::errc() && r.ptr == content.data() + to;
            };
            // A number that does not fit an int ends the whole search: nothing is returned even if
            // a well-formed link follows later in the text.
            if (!number(start, typeEnd, link.type) || !number(indexBegin, indexEnd, link.windowIndex))
                return std::nullopt;
            link.label = content.substr(labelBegin, labelEnd - labelBegin);
            return link;
        }
        // Going on right after the type digits lets the index digits be tried as a type of their
        // own. A digit is thus read at most twice, which keeps the scan linear.
        start = typeEnd;
    }
    return std::nullopt;
}

// Sets the action pointers to null without deleting anything; actions that exist are released by
// stopScroll and onUnLoad.
void PublicNoticeFrame::init(Args&) {
    messageList.clear();
    curMsgData.reset();
    showAction_ = nullptr;
    slideIn_ = nullptr;
    slideOut_ = nullptr;
}

// The tip system makes the banner itself, so it has no module of its own. The text starts beyond
// the clip's right edge and scrolls through it.
WindowDesc PublicNoticeFrame::describe() {
    using T = ui::ControlType;
    // The content line is 63 high inside a clip 30 high, so its y of -16.5 centres it: (30 - 63) /
    // 2. Change one of these heights and the offset has to follow.
    return {
        .group = NO_ENTRY,
        .controls = {
            {.index_type = T::Label, .name = "gongGao", .x = 10, .y = 0, .w = 110, .h = 63,
             .titleKey = "GONGGAO", .font = "ht_22_cc"},
            {.index_type = T::Window, .name = "clip", .x = 128, .y = 14, .w = kClipWidth, .h = 30,
             .layer = ui::Layer::Top, .clip = true},
            {.index_type = T::RichDisplayer, .name = "content", .parent = "clip", .x = kClipWidth, .y = -16.5f,
             .w = kClipWidth, .h = 63, .font = "ht_20_cc", .event_name = ui::UiEvent::Link,
             .fun_index = &PublicNoticeFrame::onClickHyperLink, .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER,
             .overflow = true},
        },
    };
}

// The root is parked at y -63, out of sight, where slideIn_ picks it up. Both slides are made once
// and run again for each show; slideOut_ carries hideWnd as its finish callback, so the window
// stays visible until the slide is over.
void PublicNoticeFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 640, 63, 0, 0);
    ui_util::CreateCrossScaleImagePtr(mRootFrame, "gongGaoDi");
    mRootFrame->setLayer(ui::Layer::Effect);
    mRootFrame->setAlign(ui::Align::LeftTop, 0, -63);
    createControls();
    slideIn_ = MoveAlignAction::New(mRootFrame, kSlideMs, slide(-63, 0));
    slideOut_ = MoveAlignAction::New(mRootFrame, kSlideMs, slide(0, -63), &BaseWnd::hideWnd, this);
}

// Loops over the addresses of the fields so that the fields themselves become null, which the
// checks before each run or stop of a slide depend on.
void PublicNoticeFrame::onUnLoad() {
    stopScroll();
    for (MoveAlignAction** a : {&slideIn_, &slideOut_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

// The event registration here is paired with the removal in onHide, so a hidden banner does not
// react to PET_ENTER_HOOP.
void PublicNoticeFrame::onShow() {
    RegisterEvent(EventDefine::PET_ENTER_HOOP, &PublicNoticeFrame::onEnterQuickRecruit, this);
    showNoticeFrame();
    if (slideIn_) slideIn_->run();
    BaseWnd::onShow();
    if (ui::Control* clip = mElemList["clip"]) clip->setVisible(true);
}

// Stops both slides, since the window can also be hidden halfway through one, as clearMsg does.
void PublicNoticeFrame::onHide() {
    if (slideIn_) slideIn_->stop();
    if (slideOut_) slideOut_->stop();
    BaseWnd::onHide();
    UnRegisterEvent(EventDefine::PET_ENTER_HOOP, &PublicNoticeFrame::onEnterQuickRecruit, this);
}

// The flag is set before the event is fired, so a listener that asks ChannelMrg already gets the
// new state.
void PublicNoticeFrame::showNoticeFrame() {
    ChannelMrg::getInstance()->setPublicNoticeIsOn(true);
    FireEvent(EventDefine::NOTICE_FRAME_SHOW);
}

// Called when the slide-out starts, not when it ends, so listeners learn at once that the banner
// is leaving. That is why addNewMsg has to announce it again when it turns a slide-out around.
void PublicNoticeFrame::hideNoticeFrame() {
    ChannelMrg::getInstance()->setPublicNoticeIsOn(false);
    FireEvent(EventDefine::NOTICE_FRAME_HIDE);
}

void PublicNoticeFrame::addNewMsg(const std::string& text, int count) {
    // An announcement that comes during the slide-out brings the banner back rather than scrolling
    // on a banner that is about to hide.
    if (isVisible() && slideOut_ && slideOut_->isRunning()) {
        slideOut_->stop();
        showNoticeFrame();
        if (slideIn_) slideIn_->run();
    }
    showWnd();
    // A count of 0 or less still gives one pass.
    Announcement msg{text, count <= 0 ? 1 : count};
    // With A on screen, B and then C arriving make the queue C, B; the back is taken next, so B
    // plays before C.
    if (!curMsgData) showNextMsg(msg);
    else messageList.push_front(msg);
}

// Does nothing when no scroll exists, so callers need not check first.
void PublicNoticeFrame::stopScroll() {
    if (!showAction_) return;
    showAction_->stop();
    Delete(showAction_);
    showAction_ = nullptr;
}

// Takes its argument by value because onMoveFinishCallback passes curMsgData itself for a repeat;
// the copy keeps the assignment from moving the field into itself. An empty argument only clears
// the busy mark.
void PublicNoticeFrame::showNextMsg(std::optional<Announcement> msgData) {
    curMsgData = std::move(msgData);
    if (!curMsgData) return;
    stopScroll();
    auto* rich = elem<ui::RichDisplayer>("content");
    if (!rich) return;
    // The very large width keeps the text on one row, so that layoutWidth below gives its full
    // length; the control is then cut down to that length plus 4.
    rich->setSize(100000, rich->height());
    rich->clear();
    rich->addText(analyzeHyperLink(curMsgData->text));
    rich->scrollToLastRow();
    float w = rich->layoutWidth();
    // The move ends when the whole text has left the clip on the left. A text 200 wide goes from
    // 426 to -204, which is 630 units in a pass, while one 1000 wide covers 1430 in the same time
    // and so moves more than twice as fast on average.
    rich->setSize(w + 4, rich->height());
    // A pass takes the same time whatever the length of the text.
    showAction_ = MoveAction::New(rich, kPassMs,
                                  Value::record({{"startX", kClipWidth},
                                                 {"startY", rich->y()},
                                                 {"endX", -(w + 4)},
                                                 {"endY", rich->y()},
                                                 {"moveType", "inertional"}}),
                                  &PublicNoticeFrame::onMoveFinishCallback, this);
    showAction_->run();
}

void PublicNoticeFrame::onMoveFinishCallback(Object*) {
    if (!curMsgData) {
        Log::Error("PublicNoticeFrame.onMoveFinishCallback");
        return;
    }
    // An announcement with a count of 3 and an empty queue plays three times. If another arrives
    // during its first pass, the count drops to 2 here, but the waiting one is taken and those two
    // passes are given up.
    --curMsgData->count;
    if (curMsgData->count > 0 && messageList.empty()) {
        showNextMsg(curMsgData);
        return;
    }
    // Waiting announcements win over the passes this one has left.
    if (!messageList.empty()) {
        Announcement next = messageList.back();
        messageList.pop_back();
        showNextMsg(next);
        return;
    }
    // Cleared before the slide-out so that an announcement arriving during it starts at once in
    // addNewMsg instead of waiting for a pass that never ends.
    curMsgData.reset();
    stopScroll();
    hideNoticeFrame();
    if (slideOut_) slideOut_->run();
}

// Hides the banner at once, without the slide. With nothing on screen it only empties the queue,
// so a slide-out already under way runs to its end.
void PublicNoticeFrame::clearMsg() {
    messageList.clear();
    if (!curMsgData) return;
    stopScroll();
    hideWnd();
    hideNoticeFrame();
    curMsgData.reset();
}

std::string PublicNoticeFrame::analyzeHyperLink(const std::string& text) {
    XmlStyle style{.default_color = "cyan", .defalut_font = "ht_20_lc", .no_change_font = true};
    style.link_parser = [](const std::string& payload) -> std::optional<XmlLink> {
        std::optional<NoticeLink> link = readNoticeLink(payload);
        if (!link) return std::nullopt;
        // Only spaces change: "3;12;Go now" becomes "3;12;Go-now". Digits and semicolons stay as
        // they are, so readNoticeLink finds the same type and window index when the command comes
        // back in a click, while the visible name keeps its spaces.
        std::string command = payload;
        std::replace(command.begin(), command.end(), ' ', '-');
        return XmlLink{.name = link->label, .link = command, .color = "red"};
    };
    return XmlConverter::parseText(text, style);
}

// Links work only in LIVE_BASE_STATE and not while a field trial play is running. The jump depends
// on the window index alone; the link's type is not consulted.
void PublicNoticeFrame::onClickHyperLink(const Value& args) {
    if (StateManager::getInstance()->GetCurrentStateType() != state_type::LIVE_BASE_STATE) return;
    if (isFieldTrialPlayRunning()) return;
    std::optional<NoticeLink> link = readNoticeLink(args["command"].toString());
    if (!link) return;
    auto open = [](int gate) { return GuideSystem::getInstance()->isFuncOpen(gate, false); };
    auto activity = [](const char* page, const char* titleKey) {
        WngMrg::getInstance()->callWindow("ActivityFrame", "showFrameWithTitle",
                                          Value::record({{"wndIndex", page}, {"title", Localize_cns(titleKey)}}));
    };
    // Each target except PET_RECRUIT is checked here against its function gate, and a closed gate
    // makes the click do nothing. A new target needs its own case, as an unknown index falls
    // through to the default and is ignored.
    switch (link->windowIndex) {
    case wndToJump::FINAL_DRAGON:
        if (open(GuideFuncDefine::FIELD_FUNC_HUODONG)) activity("FinalBossWindow", "FINAL_DRAGON");
        break;
    case wndToJump::MESS_WORLD:
        if (open(GuideFuncDefine::FIELD_FUNC_HUNDUN))
            WngMrg::getInstance()->showWindow("BrokenHistroyFrame");
        break;
    case wndToJump::PET_RECRUIT:
        recruit_road::AskForCircle();
        break;
    case wndToJump::ACT_WARFARE:
        if (open(GuideFuncDefine::FIELD_FUNC_HUODONG)) activity("WarfareWindow", "WARFARE_TITLE");
        break;
    case wndToJump::NOBLE_EXAMINE:
        if (open(GuideFuncDefine::FIELD_FUNC_HUODONG)) activity("AnswerQuestionWindow", "RICHANG_GUIZUDATI");
        break;
    case wndToJump::CAMPWAR:
        if (open(GuideFuncDefine::FIELD_FUNC_HUODONG)) activity("CampWarWindow", "CAMPWAR_TEMPLE_CONTENT2");
        break;
    case wndToJump::MONAGGRESS:
        if (open(GuideFuncDefine::FIELD_FUNC_HUODONG)) activity("MonAggressWindow", "MONAGGRESS_TITLE");
        break;
    case wndToJump::QRENA:
        if (open(GuideFuncDefine::FIELD_FUNC_JINGJICHANG)) ExcuteWorldMapHandle("Jingjichang");
        break;
    case wndToJump::SKY_TOWER:
        if (open(GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA)) ExcuteWorldMapHandle("Tiankongzhita");
        break;
    default:
        break;
    }
}

void PublicNoticeFrame::onEnterQuickRecruit(const Value& args) {
    WngMrg& wm = *WngMrg::getInstance();
    // The window is shown only when setEnterHoop returns something other than nil, so its return
    // value decides whether the click leads anywhere.
    if (wm.callWindow("SelectPetToChallengeFrame", "setEnterHoop", args).isNil()) return;
    wm.showWindow("SelectPetToChallengeFrame");
}

// ---- the tip system's side

void MsgSystem::AddPubilcMsg(const std::string& content, int count) {
    // The banner is made at the first announcement and kept, so its queue and current text carry
    // over from call to call.
    if (!publicNoticeFrame) {
        ensureTipClass<PublicNoticeFrame>(BaseWnd::requireClass());
        publicNoticeFrame = PublicNoticeFrame::New();
    }
    publicNoticeFrame->addNewMsg(content, count);
}

}  // namespace rpg

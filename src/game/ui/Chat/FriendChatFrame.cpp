/*
 * Draws a private conversation as a pooled list of rows and sends the player's text and voice
 * lines. An opening stores the partner and raises needToInit; the show that follows sorts the
 * stored lines and fills one row for each, and later lines come in through onMessageUpdate.
 * Sending adds no row directly: the line goes to FriendSystem, and its row follows when the store
 * announces it. chatIndex is the number of the last row filled, and the two maps tie row numbers
 * to partner ids and voice ids for taps. Slides, recording and show-time events are started and
 * stopped with the window's life.
 */
#include "game/ui/Chat/FriendChatFrame.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <utility>

#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/StringUtil.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatInput.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/HudEvents.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr double kSlideMs = 200;
// The list ends at 110 + 751 = 861, above the input controls, which begin at 877.
constexpr float kListX = 10, kListY = 110, kListW = 620, kListH = 751;
constexpr float kRowW = 640, kRowH = 100;
constexpr float kTextW = 400, kTextH = 30;
constexpr float kMinBubbleW = 84, kMinTextH = 50;
// Where the two sides put the head (frame, icon), the bubble and its text.
constexpr float kHeadFrame = 100, kHeadIcon = 80;
constexpr float kPartnerFrameX = 10, kPartnerIconX = 20, kPartnerBubbleX = 111, kPartnerTextX = 145;
// The player's own bubble is fixed by its right edge and grows to the left, so its left edge has
// to be computed from the measured width in fillRow.
constexpr float kOwnFrameX = 505, kOwnIconX = 515, kOwnBubbleRight = 515, kOwnTextInset = 10;
constexpr float kBubbleY = 26;
constexpr const char* kButtonFont = "ht_24_cc_stroke_saddlebrown_Y6";

void tip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }

// Only x changes, as both y values are 0: the window comes in from one design width to the left
// and leaves to the right.
Value slideData(float fromX, float toX) {
    return Value::record({{"startX", fromX}, {"startY", 0}, {"endX", toX}, {"endY", 0}, {"moveType", "inertional"}});
}

// Without a parser the style carries no link handler; voice lines are converted that way, while
// text lines pass ContentParseLinkHandler.
XmlStyle lineStyle(const char* color, LinkParser parser = {}) {
    return XmlStyle{.default_color = color, .defalut_font = "ht_20_lc", .no_change_font = true,
                    .link_parser = std::move(parser)};
}

// The row's controls, as each row makes them under itself.
std::vector<ElemInfo> rowControls() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // Centres the icon in its frame: (100 - 80) / 2 = 10. The positions in this table are those of
    // a partner's line; fillRow moves the parts for each line it draws.
    const float iconY = (kHeadFrame - kHeadIcon) / 2;
    return {
        {.index_type = T::Label, .name = "head_bg", .x = kPartnerFrameX, .y = 0, .w = kHeadFrame, .h = kHeadFrame,
         .image = "kuang02"},
        {.index_type = T::Label, .name = "head_quality", .x = kPartnerIconX, .y = iconY, .w = kHeadIcon,
         .h = kHeadIcon, .image = "kuang_1"},
        {.index_type = T::Label, .name = "head", .x = kPartnerIconX, .y = iconY, .w = kHeadIcon, .h = kHeadIcon,
         .image = "pet_1", .event_name = E::MouseUp, .fun_index = &FriendChatFrame::onClickHead},
        {.index_type = T::Label, .name = "vip_level", .x = kPartnerIconX, .y = iconY + kHeadIcon - 20, .w = kHeadIcon,
         .h = 20, .event_name = E::MouseUp, .fun_index = &FriendChatFrame::onClickHead},
        {.index_type = T::Label, .name = "name", .x = kPartnerBubbleX, .y = 0, .w = 340, .h = kBubbleY, .title = "",
         .font = "ht_20_lc", .color = "darksalmon"},
        {.index_type = T::Label, .name = "chat_bg", .x = kPartnerBubbleX, .y = kBubbleY, .w = kMinBubbleW, .h = 54,
         .scale_image = "duiHuaWanJia01", .overflow = true},
        {.index_type = T::RichDisplayer, .name = "chat", .x = kPartnerTextX, .y = kBubbleY + 2, .w = kTextW,
         .h = kTextH, .font = "ht_20_lc", .event_name = E::MouseUp, .fun_index = &FriendChatFrame::onClickContent,
         .overflow = true, .more_events = {{E::Link, &FriendChatFrame::onClickHyperLink}}},
    };
}
}  // namespace

WindowDesc FriendChatFrame::describe() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // Some controls share a place and depend on being shown in turn: btn_send and btn_display both
    // stand at 506, 877, and voice_input_btn lies over the edit field's background. The starting
    // visibility matches an empty field in typing mode.
    return {
        .path = "Chat/FriendChatFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "bg", .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = DESIGN_HEIGHT,
             .scale_image = "liaoTianDiKuang"},
            {.index_type = T::ScrollWidget, .name = "chat_list", .x = kListX, .y = kListY, .w = kListW, .h = kListH},
            {.index_type = T::Button, .name = "close_btn", .x = 560, .y = 20, .w = 70, .h = 70,
             .image = "liaoTianFanHui", .event_name = E::MouseUp, .fun_index = &FriendChatFrame::onClickClose},
            {.index_type = T::Button, .name = "input_change_btn", .x = 10, .y = 879, .w = 66, .h = 62,
             .image = "anNiu_luYin", .event_name = E::MouseUp, .fun_index = &FriendChatFrame::onClickChangeInput},
            {.index_type = T::Label, .name = "editBG", .x = 84, .y = 885, .w = 414, .h = 50, .scale_image = "shuRuTiao"},
            {.index_type = T::Edit, .name = "input_edit", .parent = "editBG", .x = 8, .y = 0, .w = 340, .h = 50,
             .font = "ht_20_lc", .event_name = E::TextChange, .fun_index = &FriendChatFrame::onContentChanged},
            {.index_type = T::Button, .name = "biaoQing", .x = 434, .y = 879, .w = 62, .h = 62,
             .image = "biaoQingAnNiu", .event_name = E::MouseUp, .fun_index = &FriendChatFrame::onClickInsertFace},
            {.index_type = T::Label, .name = "voice_input_btn", .x = 84, .y = 880, .w = 414, .h = 60,
             .titleKey = "CHAT_VOICE_TIPS1", .font = kButtonFont, .scale_image = "yuYin_default",
             .event_name = E::MouseUp, .fun_index = &FriendChatFrame::onBtnPlayRecord, .visible = false,
             .more_events = {{E::LongDown, &FriendChatFrame::onLongClickVoiceInput},
                             {E::MouseMove, &FriendChatFrame::onCLickMoveVoiceInput}}},
            {.index_type = T::Button, .name = "btn_send", .x = 506, .y = 877, .w = 126, .h = 66, .titleKey = "CHAT_SEND",
             .font = kButtonFont, .image = "anNiu19_default", .event_name = E::MouseUp,
             .fun_index = &FriendChatFrame::onClickSend, .visible = false},
            {.index_type = T::Button, .name = "btn_display", .x = 506, .y = 877, .w = 126, .h = 66,
             .titleKey = "ZHANSHI", .font = kButtonFont, .image = "anNiu19_default", .event_name = E::MouseUp,
             .fun_index = &FriendChatFrame::onClickDisplayItem},
            // The recording overlay; its controls come from UI_CreateVoiceWnd.
            {.index_type = T::Window, .name = "voice_input_wnd", .x = 0, .y = 0, .w = DESIGN_WIDTH,
             .h = DESIGN_HEIGHT, .visible = false},
        },
    };
}

// ---- life

void FriendChatFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    // Comes before the placeholder, the voice binding and onContentChanged, which all look
    // controls up by name in mElemList.
    createControls();
    if (auto* edit = elem<ui::Edit>("input_edit")) edit->setPlaceholder(Localize_cns("CHAT_INPUT_SAYING"));
    voice_.bind(this, mElemList, "voice_input_wnd", "voice_input_btn");
    slideIn_ = MoveAction::New(mRootFrame, kSlideMs, slideData(-DESIGN_WIDTH, 0), {}, this);
    // The slide out carries hideWnd as its callback, so the close button hides the window through
    // this action and not directly.
    slideOut_ = MoveAction::New(mRootFrame, kSlideMs, slideData(0, DESIGN_WIDTH), &BaseWnd::hideWnd, this);
    totalWndNumber = chatIndex = 0;
    controlDataTable.clear(), saveVoiceList.clear();
    onContentChanged();
    // Registered at load and not at show, so lines for the current partner are added while the
    // window is hidden too, and a show without a new opening can keep its rows.
    RegisterEvent(EventDefine::MESSAGE_UPDATE, &FriendChatFrame::onMessageUpdate, this);
}

void FriendChatFrame::onUnLoad() {
    voice_.unbind();
    UnRegisterEvent(EventDefine::MESSAGE_UPDATE, &FriendChatFrame::onMessageUpdate, this);
    // Normally done by onHide already; the showEvents_ flag makes this second call harmless.
    registerShowEvents(false);
    releaseSlides();
    // Rows are counted anew from 0 for the next load, so drawHistory looks for no row that has not
    // been made since.
    totalWndNumber = chatIndex = 0;
    controlDataTable.clear(), saveVoiceList.clear();
}

void FriendChatFrame::onShow() {
    BaseWnd::onShow();
    registerShowEvents(true);
    if (ui::Control* close = mElemList["close_btn"]) close->moveToFront();
    // A window opened again while it slides out must not be hidden by the end of that slide.
    if (slideOut_) slideOut_->stop();
    if (slideIn_) slideIn_->run();
    // Above whatever else stands on the top layer (the chat window it may open over).
    mRootFrame->moveToFront();
    mRootFrame->setVisible(true);
    // Drawn only after an opening. Otherwise the rows from before still stand, kept up to date by
    // onMessageUpdate.
    if (needToInit) {
        chatIndex = 0;
        controlDataTable.clear();
        drawHistory();
        needToInit = false;
    }
    // A partner line without a partner record hid the window during the drawing.
    if (!isVisible()) return;
    // Reached only while still visible: onHide has taken the modal state off, and setting it again
    // on a hidden window would undo that.
    changeInputByType();
    mRootFrame->setModal(true);
}

void FriendChatFrame::onHide() {
    voice_.hidden();
    registerShowEvents(false);
    // A slide out still running would otherwise call hideWnd later, perhaps after the window has
    // been shown again.
    stopSlides();
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        mRootFrame->setModal(false);
    }
    BaseWnd::onHide();
}

void FriendChatFrame::registerShowEvents(bool on) {
    // Makes the call repeatable: handlers are added or removed only when the state changes, so
    // none is registered twice.
    if (showEvents_ == on) return;
    showEvents_ = on;
    setHudEvents({{EventDefine::SYSTEM_IME_SHOW, &FriendChatFrame::onImeShow},
                  {EventDefine::SYSTEM_IME_HIDE, &FriendChatFrame::onImeHide},
                  {EventDefine::SYSTEM_RECORD_STOP, &FriendChatFrame::onStopVoiceRecord},
                  {EventDefine::SYSTEM_RECORD_START, &FriendChatFrame::onStartVoiceRecord},
                  {EventDefine::ROOTWINDOW_MOUSE_UP, &FriendChatFrame::onClickVoiceWnd}},
                 this, on);
}

void FriendChatFrame::stopSlides() {
    for (MoveAction* a : {slideIn_, slideOut_})
        if (a) a->stop();
}

void FriendChatFrame::releaseSlides() {
    // Goes through the addresses of the members so that each is set to null after its deletion;
    // the other methods test these pointers before use.
    for (MoveAction** a : {&slideIn_, &slideOut_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
}

// ---- opening and closing

void FriendChatFrame::showFriendChatFrame(int64_t id, const std::string& name, int64_t body) {
    // Everything is stored before showWnd, since onShow reads friendId and needToInit to draw the
    // right history.
    friendId = id;
    friendName = name;
    friendBody = body;
    FriendSystem::getInstance()->setFriendMsgCountZero(id);
    needToInit = true;
    showWnd();
}

void FriendChatFrame::setSuperFrame(Object* frame, CloseCallback closeCallback) {
    superFrame = ObjectRef(frame);
    callback = std::move(closeCallback);
}

void FriendChatFrame::onClickClose(const Value&) {
    if (slideIn_) slideIn_->stop();
    // A second tap during the slide does not start it again. The owner's callback below runs at
    // the tap, without waiting for the slide to end.
    if (slideOut_ && !slideOut_->isRunning()) slideOut_->run();
    if (!useCloseFunc) return;
    FriendSystem::getInstance()->setFriendMsgCountZero(friendId);
    // An owner that is gone by now is not called.
    if (Object* frame = superFrame.get(); frame && callback) callback(frame);
}

void FriendChatFrame::onImeShow(const Value& args) { adjustImePos(args); }

void FriendChatFrame::onImeHide(const Value&) {
    // Back to the place onLoad gave the window, whatever shift adjustImePos made for the keyboard.
    if (mRootFrame) mRootFrame->setPos(0, 0);
}

// ---- the history

void FriendChatFrame::drawHistory() {
    // The caller sets chatIndex to 0 first, because appendLine counts on from it. Hiding every
    // pooled row here keeps a shorter history from showing rows left over from a longer one: after
    // 8 lines, a history of 3 leaves rows 4 to 8 hidden.
    saveVoiceList.clear();
    for (int i = 1; i <= totalWndNumber; ++i) {
        ui::Control* row = mElemList[rowName(i)];
        if (!row) continue;
        row->setVisible(false);
        if (ui::Control* text = row->findChild("chat")) text->setSize(kTextW, kTextH);
    }
    if (std::deque<Value>* lines = FriendSystem::getInstance()->getFriendMessage(friendId)) {
        // Sorts the store's own deque in place, so the order lasts beyond this drawing. The sort
        // is stable: lines with the same time keep the order they were stored in.
        std::stable_sort(lines->begin(), lines->end(),
                         [](const Value& a, const Value& b) { return a["time"].toInteger() < b["time"].toInteger(); });
        // A copy: a line whose partner is unknown hides the window, whose hide may reach the store.
        const std::deque<Value> ordered = *lines;
        for (const Value& line : ordered)
            if (!appendLine(line)) break;
    }
    fitList();
}

void FriendChatFrame::fitList() {
    auto* list = elem<ui::ScrollArea>("chat_list");
    if (!list) return;
    // The height follows from the row count alone: 10 rows give 10 * 120 = 1200, and scrolling to
    // that height brings the newest line into view.
    const float height = static_cast<float>(chatIndex) * kRowPitch;
    list->setContentSize(list->width(), height);
    list->scrollTo(0, height);
}

bool FriendChatFrame::appendLine(const Value& record) {
    // Counted before the lookup, so rows are numbered from 1 and 0 stays free to mean no row in
    // rowIndexOf.
    ++chatIndex;
    ui::Control* row = mElemList[rowName(chatIndex)];
    if (!row) row = createRow(chatIndex);
    return row && fillRow(chatIndex, row, record);
}

void FriendChatFrame::onMessageUpdate(const Value& args) {
    const Value record = args["messageInfo"];
    // fromFriendId names the partner for the player's own lines too (ownLine sets it so), which
    // lets one test accept both sides of the conversation and drop lines of other partners.
    if (!record.isTable() || record["fromFriendId"].toInteger() != friendId) return;
    // Lines arriving while the window stays open would add rows without end: at twice the store's
    // bound the history is drawn anew from the store, which holds the newest lines, this one too.
    if (chatIndex >= kMaxRows) {
        // Must precede the drawing, or the rows would be numbered on from kMaxRows instead of
        // being refilled from row 1.
        chatIndex = 0;
        controlDataTable.clear();
        drawHistory();
        return;
    }
    appendLine(record);
    fitList();
}

ui::Control* FriendChatFrame::createRow(int index) {
    ui::Control* list = mElemList["chat_list"];
    if (!list) return nullptr;
    // A list of its own, because each row's parts have the same names ("head", "chat"). Only the
    // row goes into mElemList, under its unique name; the parts are found with findChild on the
    // row, so rows do not overwrite each other's entries.
    ElemList made;
    // Row 1 stands at 0 and row 3 at (3 - 1) * 120 = 240.
    ui_util::CreateElem({{.index_type = ui::ControlType::Label, .name = rowName(index), .x = 0,
                          .y = static_cast<float>(index - 1) * kRowPitch, .w = kRowW, .h = kRowH, .overflow = true}},
                        mRootFrame, made, this, list);
    ui::Control* row = made[rowName(index)];
    ui_util::CreateElem(rowControls(), mRootFrame, made, this, row);
    mElemList.set(rowName(index), row);
    totalWndNumber = std::max(totalWndNumber, index);
    return row;
}

bool FriendChatFrame::fillRow(int index, ui::Control* row, const Value& record) {
    auto part = [row](const char* name) { return row->findChild(name); };
    ui::Control* bubble = part("chat_bg");
    ui::Control* name = part("name");
    ui::Control* vip = part("vip_level");
    auto* text = dynamic_cast<ui::RichDisplayer*>(part("chat"));
    ui::Control* frames[] = {part("head_bg"), part("head_quality")};
    ui::Control* head = part("head");
    // Checked before anything is changed, so a row that lacks a part stays as it was and the line
    // counts as not drawn.
    if (!bubble || !name || !vip || !text || !frames[0] || !frames[1] || !head) return false;
    row->setVisible(true);
    const int64_t partner = record["fromFriendId"].toInteger();
    controlDataTable[index] = partner;
    const bool own = record["isSelfSend"].asBool();

    std::string markup;
    // Set by a statement, not a conditional expression: GCC 12 takes the optional that the latter
    // builds for maybe uninitialised in an optimised build.
    std::optional<int64_t> voiceId;
    // A line without msgType is plain text; with it, the data is tried as a voice id, and when
    // none can be read the line is still drawn as text.
    if (!record["msgType"].isNil()) voiceId = chatVoiceId(record["data"].toString());
    if (voiceId) {
        const std::string line =
            voiceLineText(*voiceId, record["msgType"].toInteger(), Localize_cns("CHAT_TYPE_VOICE"), own);
        markup = XmlConverter::parseText(line, lineStyle("black"));
        saveVoiceList[index] = *voiceId;
    } else {
        // The row may have held a voice line in an earlier drawing; with the old entry left in
        // place, a tap on this text would play that recording.
        saveVoiceList.erase(index);
        markup = XmlConverter::parseText(record["data"].toString(), lineStyle("ublack", &ContentParseLinkHandler));
    }

    text->clear();
    // Back to the full 400 before measuring: a reused row still has the width of its last text,
    // and the new one would be wrapped and measured within that.
    text->setSize(kTextW, kTextH);
    text->addText(markup);
    text->scrollToLastRow();
    // Example: a text 100 wide with rows 70 high gives H = 80 and excess = 30, so the bubble is
    // 145 by 84 and the row 130 high. One 20 wide with rows 30 high falls back to the minimums: a
    // bubble of 84 by 54 and a row of 100.
    const float W = text->layoutWidth();
    const float H = std::max(text->allRowsHeight() + 10, kMinTextH);
    const float excess = H - kMinTextH;
    const float bubbleW = std::max(W + 45, kMinBubbleW);
    text->setSize(W + 5, H);
    bubble->setSize(bubbleW, H + 4);
    row->setSize(kRowW, kRowH + excess);

    int64_t look = 0;
    float frameX = kOwnFrameX, iconX = kOwnIconX;
    if (own) {
        name->setVisible(false);
        bubble->setImage("duiHuaZiJi01");
        look = GetHeroProperty("body").toInteger();
        // With a bubble 145 wide, its left edge is 515 - 145 = 370 and the text starts at 380.
        bubble->setPos(kOwnBubbleRight - bubbleW, kBubbleY);
        text->setPos(kOwnBubbleRight - bubbleW + kOwnTextInset, kBubbleY + 2);
    } else {
        // A partner need not be a friend: the chat strangers are searched when the friend list has
        // no record, and only a miss in both ends the drawing.
        Value info = FriendSystem::getInstance()->getFriendInfo(partner);
        if (info.isNil()) info = FriendSystem::getInstance()->getChatStranger(partner);
        if (info.isNil()) {
            Log::Error("FriendChatFrame: no friend or chat contact %lld for a line", static_cast<long long>(partner));
            hideWnd();
            return false;
        }
        name->setVisible(true);
        name->setTitle(info["roleName"].toString());
        bubble->setImage("duiHuaWanJia01");
        look = info["body"].toInteger();
        frameX = kPartnerFrameX, iconX = kPartnerIconX;
        bubble->setPos(kPartnerBubbleX, kBubbleY);
        text->setPos(kPartnerTextX, kBubbleY + 2);
    }
    const auto [icon, quality] = PetSystem::getInstance()->getPetIconImage(look);
    head->setImage(icon);
    frames[1]->setImage(quality);
    frames[0]->setPos(frameX, 0);
    // Only x differs between the two sides; each part keeps the y it was made with.
    for (ui::Control* c : {frames[1], head}) c->setPos(iconX, c->y());
    const int64_t level = record["VipLevel"].toInteger();
    // Lines the badge up with the icon's lower edge: 10 + 80 - 20 = 70.
    vip->setPos(iconX, head->y() + head->height() - vip->height());
    vip->setSize(head->width(), vip->height());
    vip->setImage(level > 0 ? "VIP" + std::to_string(level) : "");
    return true;
}

// ---- taps on rows

int FriendChatFrame::rowIndexOf(const Value& args) const {
    // A tap reports the part that was hit, so the parents are climbed until a row name appears:
    // "head" inside "chat_wnd12" gives 12. The length test keeps a bare "chat_wnd" from std::stoi,
    // which throws when there are no digits.
    ui::Control* c = ui::controlOf(args["window"]);
    for (; c; c = c->parent()) {
        const std::string& name = c->name();
        if (name.rfind("chat_wnd", 0) == 0 && name.size() > 8) return std::stoi(name.substr(8));
    }
    return 0;
}

void FriendChatFrame::onClickHead(const Value& args) {
    // An index of 0 is never a key of the map, so a tap outside the rows ends here.
    auto partner = controlDataTable.find(rowIndexOf(args));
    if (partner == controlDataTable.end()) return;
    UI_OpenPlayerInfoFrameByInfo(std::to_string(partner->second), 2);
}

void FriendChatFrame::onClickContent(const Value& args) {
    // Only rows drawn as voice lines have an entry; a tap on a text row does nothing.
    auto voice = saveVoiceList.find(rowIndexOf(args));
    if (voice != saveVoiceList.end()) GameSound::get().playRecord(voice->second);
}

void FriendChatFrame::onClickHyperLink(const Value& args) {
    // A command that cannot be read as a chat link is ignored, and so is a link of a type not
    // handled below.
    const std::optional<ChatLink> link = readChatLink(args["command"].toString());
    if (!link) return;
    switch (link->type) {
    case channelOption::ITEM:
    case channelOption::PET:
        askLinkedObject(*link);
        break;
    case channelOption::VOICE:
        GameSound::get().playRecord(link->playerId, false, link->targetId);
        break;
    default:
        break;
    }
}

// ---- composing and sending

void FriendChatFrame::onContentChanged(const Value&) { chat_input::showSendOrDisplay(mElemList); }

void FriendChatFrame::onClickSend(const Value&) {
    auto* edit = elem<ui::Edit>("input_edit");
    if (!edit) return;
    const std::optional<std::string> text = string_util::check_blank_connet(edit->text());
    // No value means there is nothing to send; the field is left as it is.
    if (!text) {
        tip("CHAT_ERROR_NEIRONGBUNENGWEIKONG");
        return;
    }
    // The limit counts bytes, not characters: 30 characters of three bytes each just fit into 90.
    // It is tested on the text before the word filter runs.
    if (text->size() > kMaxSendBytes) {
        tip("CHAT_ERROR_TOO_LONG");
        return;
    }
    const std::string filtered = WordFilter::getInstance()->filtWord(*text);
    edit->setText("");
    // friendId is -1 until a partner has been opened.
    if (friendId < 0) {
        Log::Error("FriendChatFrame: a text to send without a partner");
        onContentChanged();
        return;
    }
    sendChannelText(channelType::CHAT, filtered, std::to_string(friendId));
    // The field has just been emptied, so the choice between the send and the display button is
    // made again.
    onContentChanged();
    // The store receives the filtered text, the same that was sent, so both sides read the same
    // line.
    FriendSystem::getInstance()->addMessageInfo(ownLine(filtered));
}

Value FriendChatFrame::ownLine(const std::string& data) const {
    // fromFriendId, roleName and body describe the partner, not the sender; only VipLevel is the
    // player's own. The time is the server's, so that the line sorts correctly among received
    // ones.
    return Value::record({{"noNeedToDisplay", true},
                          {"fromFriendId", friendId},
                          {"data", data},
                          {"time", GetServerTime()},
                          {"roleName", friendName},
                          {"body", friendBody},
                          {"VipLevel", VipSystem::getInstance()->GetVipLevel()}});
}

void FriendChatFrame::onClickInsertFace(const Value&) { chat_input::toggleFacePicker(this, 60, 650); }
void FriendChatFrame::gotSelectFace(int face) { chat_input::appendFace(mElemList, face); }

void FriendChatFrame::onClickDisplayItem(const Value&) {
    chat_input::openLinkPicker(this);
    // Returns to typing mode, since the picked link is appended to the edit field by
    // gotItemToDisplay and the field has to be showing.
    inputType = 1;
    changeInputByType();
}

void FriendChatFrame::gotItemToDisplay(const std::string& payload, const std::string& label) {
    chat_input::appendLink(mElemList, payload, label);
}

// ---- input mode

void FriendChatFrame::onClickChangeInput(const Value&) {
    // Switches between typing (1) and hold-to-talk (2); any other value leads back to typing.
    inputType = inputType == 1 ? 2 : 1;
    changeInputByType();
}

void FriendChatFrame::changeInputByType() {
    // The braces hold the controls of the typing mode, which are handed over as one group with the
    // button that switches modes.
    voice_.applyMode(inputType, {mElemList["editBG"], mElemList["input_edit"], mElemList["biaoQing"]},
                     mElemList["input_change_btn"]);
}

// ---- voice

void FriendChatFrame::onLongClickVoiceInput(const Value&) { voice_.press(); }
void FriendChatFrame::onCLickMoveVoiceInput(const Value& args) { voice_.move(args); }
// Bound to the root window's mouse-up and not to the button's, so a finger lifted anywhere on the
// screen ends the hold, also after it slid off the button.
void FriendChatFrame::onClickVoiceWnd(const Value&) { voice_.release(); }
void FriendChatFrame::onStartVoiceRecord(const Value&) { Log::Debug("FriendChatFrame: recording started"); }

void FriendChatFrame::onStopVoiceRecord(const Value& args) {
    const std::optional<PushToTalk::Recording> recording = voice_.stopped(args);
    // No value means that PushToTalk has nothing to send for this stop.
    if (!recording) return;
    // Voice lines are addressed by the partner's name, while onClickSend addresses text by id;
    // hence this check is on the name.
    if (friendName.empty()) {
        Log::Error("FriendChatFrame: a recording to send without a partner name");
        return;
    }
    voice_.send(channelType::CHAT, friendName, *recording);
    // The recording is also registered with GameSound under an id, and that id, written as decimal
    // text, becomes the data of the stored line.
    const int64_t voiceId = GameSound::get().prepareRecord(recording->buffer, recording->size);
    const Value line = ownLine(std::to_string(voiceId));
    line.set("MsgType", recording->seconds);
    FriendSystem::getInstance()->addMessageInfo(line);
}

}  // namespace rpg

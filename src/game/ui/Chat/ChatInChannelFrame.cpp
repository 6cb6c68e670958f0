/*
 * Receives chat records, files them per channel and draws the selected channel as a list of reused
 * rows. A record goes from onReceiveMessage or addPacketMsg to store, which trims the list,
 * numbers the record and counts it unread, then calls refreshFrame if the frame is loaded.
 * refreshMsg asks placeRows which row already shows which number, so that after a new message the
 * kept rows are moved and not drawn again. Lists, numbers, unread counts and scroll offsets are
 * kept by channel and outlive the frame, while the state of the rows goes with it. Life events
 * stay registered from init to destory, show events from onShow to onHide.
 */
#include "game/ui/Chat/ChatInChannelFrame.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <initializer_list>
#include <unordered_set>
#include <utility>

#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Chat/ChatInput.h"
#include "game/ui/Chat/ChatInsertFaceFrame.h"
#include "game/ui/Chat/ItemSelectFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/HudEvents.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
constexpr float kWidth = 640, kHeight = 698;
constexpr float kFrameY = 50;
constexpr double kSlideMs = 200;
constexpr float kTabW = 108, kTabH = 78, kTabGap = 2;
constexpr float kBadgeH = 24;
constexpr const char* kTabFont = "ht_24_cc_stroke_ublack_Y14";
constexpr const char* kTabSelectedFont = "ht_24_cc_stroke_saddlebrown_Y14";
constexpr const char* kButtonFont = "ht_24_cc_stroke_saddlebrown_Y6";

// The tab titles, in tab order.
constexpr const char* kTabTitles[] = {"XITONG", "SHIJIE", "DUIWU", "JUNTUAN", "UNION_LEGION_TITLE"};

std::string tabName(int channel) { return "channel" + std::to_string(channel); }
std::string badgeName(int channel) { return "unread" + std::to_string(channel); }

// The channel a tab's name ends in ("channel2" -> 2), or 0.
int channelOfName(const std::string& name) {
    size_t at = name.size();
    while (at > 0 && std::isdigit(static_cast<unsigned char>(name[at - 1]))) --at;
    // No digits at the end, or more than three, give 0; the cap also keeps std::stoi from throwing
    // on a number too large for int. For "channel2" the size is 8 and the scan stops at 7, so one
    // digit is read.
    if (at == name.size() || name.size() - at > 3) return 0;
    return std::stoi(name.substr(at));
}

void tip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }
}  // namespace

// The tabs, their badges and the rows are made in code; everything else is here.
WindowDesc ChatInChannelFrame::describe() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // The tab strip is 5 * 108 + 4 * 2 = 548 wide from x 10, so it ends at 558, just before the
    // close button at 566. btn_send and btn_display take the same rectangle, so just one of them
    // should show at a time; btn_send starts hidden and onContentChanged applies the choice.
    WindowDesc desc{
        .path = "Chat/ChatInChannelFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .init = true,
        .controls = {
            {.index_type = T::Label, .name = "chatBG", .x = 20, .y = 100, .w = 600, .h = 503,
             .scale_image = "tips_xinXiDi03"},
            {.index_type = T::ScrollWidget, .name = "chat_scroll", .x = 20, .y = 100, .w = 600, .h = 503,
             .event_name = E::ScrollChange, .fun_index = &ChatInChannelFrame::updateScrollY},
            {.index_type = T::Tab, .name = "tab", .x = 10, .y = 16, .w = 5 * kTabW + 4 * kTabGap, .h = kTabH},
            {.index_type = T::Button, .name = "close_btn", .x = 566, .y = 16, .w = 70, .h = 70,
             .image = "liaoTianFanHui", .event_name = E::MouseUp, .fun_index = &ChatInChannelFrame::onClickClose},
            {.index_type = T::Label, .name = "editBG", .x = 48, .y = 616, .w = 334, .h = 50,
             .scale_image = "shuRuTiao"},
            {.index_type = T::Edit, .name = "input_edit", .parent = "editBG", .x = 8, .y = 0, .w = 318, .h = 50,
             .font = "ht_20_lc", .event_name = E::TextChange,
             .fun_index = &ChatInChannelFrame::onContentChanged},
            {.index_type = T::Button, .name = "biaoQing", .x = 386, .y = 610, .w = 70, .h = 62,
             .image = "biaoQingAnNiu", .event_name = E::MouseUp, .fun_index = &ChatInChannelFrame::onClickInsertFace},
            {.index_type = T::Button, .name = "btn_send", .x = 462, .y = 608, .w = 160, .h = 66, .titleKey = "CHAT_SEND",
             .font = kButtonFont, .image = "anNiu19_default", .event_name = E::MouseUp,
             .fun_index = &ChatInChannelFrame::onClickSendMessage, .visible = false},
            {.index_type = T::Button, .name = "btn_display", .x = 462, .y = 608, .w = 160, .h = 66, .titleKey = "ZHANSHI",
             .font = kButtonFont, .image = "anNiu19_default", .event_name = E::MouseUp,
             .fun_index = &ChatInChannelFrame::onClickDisplayItem},
        },
    };
    // The quiz panel lies over the list, above everything else of the window.
    for (ElemInfo& control : questionControls()) desc.controls.push_back(std::move(control));
    // The input-mode switch, the hold-to-talk control and the recording overlay, topmost.
    for (ElemInfo& control : voiceControls()) desc.controls.push_back(std::move(control));
    return desc;
}

void ChatInChannelFrame::init(Args&) {
    channelMessage.clear(), msgUnread.clear(), saveScrollY.clear(), saveScrollHeight.clear();
    // nextSerial_ is left counting, so a number given before a second init is not given again to a
    // later record.
    channelSerial_.clear(), rowShows_.clear();
    // The bare channelMessage[channel] matters for its side effect: operator[] inserts an empty
    // list for the channel.
    for (int channel : kTabChannels) channelMessage[channel], msgUnread[channel] = 0;
    mCurSendChannel = channelType::WORLD;
    inputType = 1;
    needToResetChannel = needToScroll = false;
    saveTotalChatCount = 0;
    lastSendTime = 0;
    lastWorldText.reset();
    showEvents_ = false;
    initSuperVIPImageConfig();
    registerLifeEvents(true);
}

void ChatInChannelFrame::destory() {
    stopQuestionTimer();
    stopFakeChat();
    registerLifeEvents(false);
    // Does nothing when onHide has already removed these handlers.
    registerShowEvents(false);
    slides_.release();
}

// These handlers run while the window is hidden and before its frame is loaded, so the store and
// clear paths test isLoaded() before they touch a control.
void ChatInChannelFrame::registerLifeEvents(bool on) {
    setHudEvents({{EventDefine::CHAT_RECV_CHANNEL_MSG, &ChatInChannelFrame::onReceiveMessage},
                  {EventDefine::HERO_ENTER_GAME, &ChatInChannelFrame::checkOffLineMsg},
                  {EventDefine::HERO_INFO_UPDATE, &ChatInChannelFrame::clearFactionMsg},
                  {EventDefine::TEAM_DISBAND, &ChatInChannelFrame::clearTeamMsg},
                  {EventDefine::PRECEDURE_DEACTIVE, &ChatInChannelFrame::onPrecedureDeactive},
                  {EventDefine::ONLINE_QUESTION, &ChatInChannelFrame::onRecvOnLineQuestion},
                  {EventDefine::CAMPAIGN_RECORD_LIST, &ChatInChannelFrame::checkFakeChat},
                  {EventDefine::CAMPAIGN_FINISH, &ChatInChannelFrame::onPassCampaign}},
                 this, on);
}

void ChatInChannelFrame::registerShowEvents(bool on) {
    // Repeated calls with the same value stop here, so a second onShow or onHide in a row neither
    // adds nor removes the handlers twice.
    if (showEvents_ == on) return;
    showEvents_ = on;
    setHudEvents({{EventDefine::SYSTEM_IME_SHOW, &ChatInChannelFrame::onImeShow},
                  {EventDefine::SYSTEM_IME_HIDE, &ChatInChannelFrame::onImeHide},
                  {EventDefine::PET_ENTER_HOOP, &ChatInChannelFrame::onEnterQuickRecruit},
                  {EventDefine::ROOTWINDOW_MOUSE_UP, &ChatInChannelFrame::onClickVoiceWnd},
                  {EventDefine::SYSTEM_RECORD_START, &ChatInChannelFrame::onStartVoiceRecord},
                  {EventDefine::SYSTEM_RECORD_STOP, &ChatInChannelFrame::onStopVoiceRecord}},
                 this, on);
}

// ---- life

void ChatInChannelFrame::onLoad() {
    using T = ui::ControlType;
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, kFrameY, "liaoTianDiKuang");
    mRootFrame->setAlign(ui::Align::LeftTop, 0, kFrameY);
    mRootFrame->setLayer(ui::Layer::Top);
    // The described controls have to exist before the lines below look them up by name.
    createControls();
    loadQuestionPanel();
    voice_.bind(this, mElemList, "voice_input_wnd", "voice_input_btn");
    if (auto* edit = elem<ui::Edit>("input_edit")) edit->setPlaceholder(Localize_cns("CHAT_INPUT_SAYING"));
    auto* tab = elem<ui::Tab>("tab");
    for (size_t i = 0; i < kTabChannels.size(); ++i) {
        const int channel = kTabChannels[i];
        // Tabs stand 110 apart: the first at 0, the second at 110, the fifth at 440.
        const float x = static_cast<float>(i) * (kTabW + kTabGap);
        // The tab's name carries its channel number, which OnSelected reads back. The badge is a
        // child of the tab and lets touches through, so a tap on the badge still reaches the tab.
        ui_util::CreateElem({{.index_type = T::CheckBox, .name = tabName(channel), .x = x, .y = 0, .w = kTabW,
                              .h = kTabH, .titleKey = kTabTitles[i], .font = kTabFont, .image = "beibaomenu_tab_v",
                              .event_name = ui::UiEvent::MouseUp, .fun_index = &ChatInChannelFrame::OnSelected},
                             {.index_type = T::Label, .name = badgeName(channel), .parent = tabName(channel),
                              .x = kTabW - 26, .y = 0, .w = 26, .h = kBadgeH, .font = "ht_20_cc_Y_4",
                              .scale_image = "weiDuXinXi", .visible = false, .touchPassThrough = true}},
                            mRootFrame, mElemList, this, tab);
        if (tab) tab->addItem(elem<ui::CheckBox>(tabName(channel)));
    }
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &ChatInChannelFrame::onDeactivate, this);
    // In from the right and back there, aligned by its left edge at height 50.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd,
                 {.ms = kSlideMs, .inFromX = kWidth, .outToX = kWidth, .align = ui::Align::LeftTop, .y = kFrameY,
                  .recentre = false});
    // A new frame has no rows yet. rowShows_ is keyed by control address, so entries of an earlier
    // frame must go, or a new row at a reused address would pass for one already drawn.
    saveTotalChatCount = 0;
    rowShows_.clear();
    // Marks the tab only; the list is drawn by refreshFrame in onShow.
    selectTab(mCurSendChannel);
}

// Drops what names or points at rows and leaves the messages, their numbers and the scroll memory,
// from which the next load draws the list again.
void ChatInChannelFrame::onUnLoad() {
    stopFakeChat();
    voice_.unbind();
    slides_.release();
    saveTotalChatCount = 0;
    rowShows_.clear();
    nameToPlayerId.clear(), saveVoiceList.clear(), systemRows.clear();
}

void ChatInChannelFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // Set by onPrecedureDeactive, which may run without a frame. The reset waits until the
    // controls exist and comes before refreshFrame, so the list drawn is that of World.
    if (needToResetChannel) {
        resetDefaultChannel();
        needToResetChannel = false;
    }
    refreshFrame();
    registerShowEvents(true);
}

void ChatInChannelFrame::onHide() {
    slides_.hide();
    registerShowEvents(false);
    voice_.hidden();
    BaseWnd::onHide();
}

Value ChatInChannelFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "SHOW_Action") SHOW_Action();
    else if (operation == "addPacketMsg") addPacketMsg(args["packet"]);
    else if (operation == "setFrameLayer") setFrameLayer(static_cast<int>(args["layer"].toInteger()), args["front"]);
    else return BaseWnd::layerCall(operation, args);
    return Value();
}

void ChatInChannelFrame::SHOW_Action() {
    // The slides are made in onLoad, so the frame must be loaded before the slide-in can start.
    if (!isLoaded()) loadWnd();
    slides_.in();
    showWnd();
}

// Starts the slide-out and hides nothing itself; hideWnd was handed to slides_.make in onLoad for
// that.
void ChatInChannelFrame::onClickClose(const Value&) {
    slides_.out();
}

// While the recording overlay shows, a tap outside ends the recording and the window stays.
void ChatInChannelFrame::onDeactivate(const Value&) {
    if (voice_.overlayShown()) onClickVoiceWnd();
    else onClickClose();
}

void ChatInChannelFrame::onImeShow(const Value& args) { adjustImePos(args); }

void ChatInChannelFrame::onImeHide(const Value&) {
    if (mRootFrame) mRootFrame->setAlign(ui::Align::LeftTop, 0, kFrameY);
}

void ChatInChannelFrame::setFrameLayer(int layer, const Value& front) {
    if (!mRootFrame) return;
    // Clamping comes before the cast, so a number outside the layers becomes the nearest end: -3
    // gives layer 0, and one above Effect gives Effect.
    mRootFrame->setLayer(static_cast<ui::Layer>(std::clamp(layer, 0, static_cast<int>(ui::Layer::Effect))));
    if (!front.isBool()) return;
    if (front.asBool()) mRootFrame->moveToFront();
    else mRootFrame->moveToBack();
}

// ---- the store

bool ChatInChannelFrame::isTabChannel(int channel) const {
    return std::find(kTabChannels.begin(), kTabChannels.end(), channel) != kTabChannels.end();
}

// listChannel is where the record is filed, countChannel the tab whose unread count it raises.
// They differ for addPacketMsg: a Team record sent there lies in the System list but counts on the
// Team tab. A countChannel without a tab is counted nowhere.
void ChatInChannelFrame::store(int listChannel, int countChannel, const Value& packet) {
    std::vector<Value>& list = channelMessage[listChannel];
    std::vector<uint64_t>& serials = channelSerial_[listChannel];
    // List and numbers are edited in step by index, so their lengths must agree first. An entry
    // added by the resize is 0, a number store never gives, since the pre-increment below starts
    // at 1; refreshMsg takes 0 as not drawn.
    serials.resize(list.size());
    if (list.size() >= static_cast<size_t>(MAX_RECORD_NUM)) {
        list.erase(list.begin());
        serials.erase(serials.begin());
    }
    list.push_back(packet);
    serials.push_back(++nextSerial_);
    // A record for the selected tab is not counted, even while the window is hidden.
    if (isTabChannel(countChannel) && countChannel != mCurSendChannel) ++msgUnread[countChannel];
    // Runs for a record of another tab too, because its badge has to change. Rows are kept, so the
    // current list is not drawn anew.
    if (isLoaded()) refreshFrame(true);
}

void ChatInChannelFrame::onReceiveMessage(const Value& args) {
    const Value packet = args["packet"];
    if (!chatMessageFits(packet, "ChatInChannelFrame")) return;
    const int channel = static_cast<int>(packet["channel"].toInteger());
    if (!isTabChannel(channel)) return;
    // The black list applies to these three channels only. Team and System records pass whoever
    // sent them, and so does a record without a roleId.
    const bool filtered = channel == channelType::UNION || channel == channelType::WORLD || channel == channelType::FACTION;
    if (filtered && !packet["roleId"].isNil() && FriendSystem::getInstance()->checkPlayerInBlack(packet["roleId"].toInteger()))
        return;
    // Comes before the store and does not depend on the window, so bubbles also show while the
    // chat frame is not loaded.
    if (channel == channelType::WORLD) showBubble(packet);
    store(channel, channel, packet);
}

void ChatInChannelFrame::showBubble(const Value& packet) {
    // The bubble takes the text as plain text: markup typed into a message never opens there.
    const std::string text = !packet["MsgType"].isNil() ? Localize_cns("VOICE_MARK") : packet["data"].toString();
    const int64_t roleId = packet["roleId"].toInteger();
    HeroActor* hero = GetHero();
    if (hero && roleId == hero->getId()) {
        hero->doCommand(ActorCommand::AddChatBubble, Value::record({{"text", text}, {"isXml", false}}));
        return;
    }
    // Other players' bubbles show only while this setting is 1; the hero's own, handled above,
    // does not ask it. A sender for whom getPlayer returns null gets no bubble.
    if (RoleSystem::getInstance()->getSystemSetting("set_hide_paopao") != 1) return;
    if (Player* player = ActorManager::getInstance()->getPlayer(roleId))
        player->doCommand(ActorCommand::AddChatBubble, Value::record({{"text", text}, {"isXml", false}}));
}

// Unlike onReceiveMessage, this neither asks the black list nor shows a bubble, and it accepts a
// channel that has no tab.
void ChatInChannelFrame::addPacketMsg(const Value& packet) {
    if (!chatMessageFits(packet, "ChatInChannelFrame")) return;
    store(channelType::SYSTEM, static_cast<int>(packet["channel"].toInteger()), packet);
}

// Empties the data and hides the badge, but rows already drawn stay until the next refreshFrame.
// With offset and height both 0, the next non-empty list opens at its end, since 0 plus the view
// height is at least 0.
void ChatInChannelFrame::clearChannel(int channel) {
    channelMessage[channel].clear();
    channelSerial_[channel].clear();
    msgUnread[channel] = 0;
    saveScrollY[channel] = 0;
    saveScrollHeight[channel] = 0;
    if (isLoaded())
        if (ui::Control* badge = mElemList[badgeName(channel)]) badge->setVisible(false);
}

void ChatInChannelFrame::clearTeamMsg(const Value&) {
    clearChannel(channelType::TEAM);
    if (!isLoaded() || mCurSendChannel != channelType::TEAM) return;
    // selectTab does not draw the list, so refreshFrame has to follow it; otherwise the cleared
    // team rows would stay in view under the World tab.
    selectTab(channelType::WORLD);
    refreshFrame();
}

void ChatInChannelFrame::clearFactionMsg(const Value&) {
    // HERO_INFO_UPDATE leads here whatever changed about the hero; a faction other than 0 leaves
    // the messages alone.
    if (GetHeroProperty("faction").toInteger() != 0) return;
    clearChannel(channelType::FACTION);
    if (!isLoaded() || mCurSendChannel != channelType::FACTION) return;
    selectTab(channelType::WORLD);
    refreshFrame();
}

void ChatInChannelFrame::checkOffLineMsg(const Value&) {
    for (int channel : {channelType::FACTION, channelType::UNION}) sendChannelRecardSend(channel);
}

void ChatInChannelFrame::onPrecedureDeactive(const Value&) {
    for (int channel : kTabChannels) clearChannel(channel);
    needToResetChannel = true;
    // Set directly, without selectTab, as there may be no tabs to mark now. The flag above makes
    // the next onShow run resetDefaultChannel, which marks the tab and empties the input.
    mCurSendChannel = channelType::WORLD;
    stopFakeChat();
}

// ---- tabs

void ChatInChannelFrame::selectTab(int channel) {
    mCurSendChannel = channel;
    auto* tab = elem<ui::Tab>("tab");
    for (size_t i = 0; i < kTabChannels.size(); ++i) {
        ui::Control* box = mElemList[tabName(kTabChannels[i])];
        if (!box) continue;
        box->setFont(kTabChannels[i] == channel ? kTabSelectedFont : kTabFont);
        // The tab control counts by position in kTabChannels, not by channel number.
        if (tab && kTabChannels[i] == channel) tab->select(static_cast<int>(i));
    }
}

void ChatInChannelFrame::OnSelected(const Value& args) {
    ui::Control* box = ui::controlOf(args["window"]);
    const int channel = box ? channelOfName(box->name()) : 0;
    if (!isTabChannel(channel)) return;
    // Three channels need a membership: a team, a faction other than 0, or a union. System and
    // World are never refused.
    const char* refusal = nullptr;
    if (channel == channelType::TEAM && !TeamSystem::getInstance()->isHaveTeam()) refusal = "NOT_IN_ANY_TEAMS";
    else if (channel == channelType::FACTION && GetHeroProperty("faction").toInteger() == 0) refusal = "NOT_IN_ANY_FACTIONS";
    else if (channel == channelType::UNION && !ClubSystem::getInstance()->GetIsHaveUnion()) refusal = "NO_UNION_TIPS";
    if (refusal) {
        tip(refusal);
        // mCurSendChannel is unchanged, so this marks the channel that stays selected and the list
        // is left as it is.
        selectTab(mCurSendChannel);
        return;
    }
    if (channel != mCurSendChannel) {
        // The offset must be saved before selectTab changes mCurSendChannel, or it would be filed
        // under the new channel.
        if (auto* scroll = elem<ui::ScrollArea>("chat_scroll")) saveScrollY[mCurSendChannel] = scroll->scrollPos().y;
        selectTab(channel);
    }
    refreshFrame();
}

void ChatInChannelFrame::resetDefaultChannel() {
    selectTab(channelType::WORLD);
    if (auto* edit = elem<ui::Edit>("input_edit")) edit->setText("");
    // Called directly so that the buttons match the emptied text whether or not setText reports a
    // change.
    onContentChanged();
    inputType = 1;
    applyInputRow();
}

// ---- refresh

void ChatInChannelFrame::refreshFrame(bool keepRows) {
    applyInputRow();
    // Zeroed before drawBadges, so the tab being looked at loses its badge in this same pass.
    msgUnread[mCurSendChannel] = 0;
    refreshMsg(keepRows);
    drawBadges();
    showQuestionIfRunning();
}

// The input row: none on the System tab; elsewhere the input mode (typing or voice) and the
// buttons by the content rule.
void ChatInChannelFrame::applyInputRow() {
    if (mCurSendChannel != channelType::SYSTEM) {
        changeInputByType();
        onContentChanged();
        return;
    }
    for (const char* name : {"editBG", "biaoQing", "btn_send", "btn_display", "input_change_btn", "voice_input_btn"})
        if (ui::Control* c = mElemList[name]) c->setVisible(false);
    voice_.hideOverlay();
}

void ChatInChannelFrame::drawBadges() {
    for (int channel : kTabChannels) {
        ui::Control* badge = mElemList[badgeName(channel)];
        ui::Control* box = mElemList[tabName(channel)];
        if (!badge || !box) continue;
        const int count = msgUnread[channel];
        if (count <= 0) {
            badge->setVisible(false);
            continue;
        }
        // One digit takes 26, two take 36, three characters take 46: 7 shows in 26, 42 in 36, and
        // 120 shows as "99+" in 46.
        const float w = count < 10 ? 26 : count < 100 ? 36 : 46;
        badge->setTitle(count > 99 ? "99+" : std::to_string(count));
        badge->setSize(w, kBadgeH);
        // Keeps the badge at the tab's right edge as it widens: on a tab 108 wide, a badge of 36
        // starts at 72.
        badge->setPos(box->width() - w, 0);
        badge->setVisible(true);
    }
}

void ChatInChannelFrame::refreshMsg(bool keepRows) {
    auto* scroll = elem<ui::ScrollArea>("chat_scroll");
    if (!scroll) return;
    // These maps are keyed by row name, and placeRows may give a name to another row, so they are
    // emptied here and filled again for every row in the loop.
    nameToPlayerId.clear(), saveVoiceList.clear(), systemRows.clear();
    const int channel = mCurSendChannel;
    const std::vector<Value>& list = channelMessage[channel];
    std::vector<uint64_t>& serials = channelSerial_[channel];
    serials.resize(list.size());
    // Has to come before the loop, because it also settles the names under which the loop files
    // its entries.
    const std::vector<ui::Control*> rows = placeRows(list.size(), serials, keepRows);
    float total = 0;
    if (!list.empty()) {
        for (size_t i = 0; i < list.size(); ++i) {
            ui::Control* row = rows[i];
            row->setVisible(true);
            row->setPos(0, total);
            RowShows& shows = rowShows_[row];
            // A row is drawn when it holds no drawing or that of another record. Otherwise its
            // remembered height is used, and the side records cleared above are put back from
            // rowShows_.
            if (shows.serial == 0 || shows.serial != serials[i]) {
                shows.height = updateOneChat(row, list[i]);
                shows.serial = serials[i];
                // Copies the side records found under the row's name into rowShows_, which is
                // keyed by the control and so still fits after a rename.
                shows.system = systemRows[row->name()];
                auto voice = saveVoiceList.find(row->name());
                shows.voice = voice == saveVoiceList.end() ? std::nullopt : std::optional<int64_t>(voice->second);
            } else {
                systemRows[row->name()] = shows.system;
                if (shows.voice) saveVoiceList[row->name()] = *shows.voice;
            }
            total += shows.height;
            nameToPlayerId[row->name()] = list[i]["roleId"].toInteger();
        }
        // saveScrollHeight still holds the height from the previous refresh here. With a view of
        // 503 and an old height of 900, an offset of 397 was at the end and follows the new
        // message, while 300 stays where the reader was.
        if (saveScrollY[channel] + scroll->height() >= saveScrollHeight[channel]) needToScroll = true;
    }
    // The content first, then the offset: a content change keeps the offset inside it, which would
    // otherwise overwrite the saved offset through the scroll memory.
    const float saved = saveScrollY[channel];
    scroll->setContentSize(scroll->width(), total);
    saveScrollHeight[channel] = total;
    if (needToScroll) {
        needToScroll = false;
        scroll->scrollTo(0, total);
    } else {
        scroll->scrollTo(0, saved);
    }
    // Reads back the offset the scroll area really took, as the one asked for, such as the full
    // content height, can lie past the last possible one.
    saveScrollY[channel] = scroll->scrollPos().y;
}

// The rows for the first `count` messages, named in order. Kept rows go on showing their
// messages; the others are drawn again, and rows past the count are hidden.
std::vector<ui::Control*> ChatInChannelFrame::placeRows(size_t count, const std::vector<uint64_t>& serials,
                                                        bool keepRows) {
    std::vector<ui::Control*> made;
    // Rows are found through their names, 1 up to the number made, which is why renameInOrder must
    // leave no gap in them.
    for (int i = 1; i <= saveTotalChatCount; ++i)
        if (ui::Control* row = mElemList[rowName(i)]) made.push_back(row);
    std::unordered_map<uint64_t, ui::Control*> showing;
    for (ui::Control* row : made) {
        RowShows& shows = rowShows_[row];
        // Forgetting the number keeps the row out of the map below, so every row becomes spare and
        // is drawn again.
        if (!keepRows) shows.serial = 0;
        if (shows.serial) showing.emplace(shows.serial, row);
    }
    // Rows that show a wanted record claim its place first. With records 1 to 50 in rows 1 to 50,
    // record 51 pushes out record 1: rows 2 to 50 move to places 1 to 49, and row 1 is left spare
    // for place 50.
    std::vector<ui::Control*> order(count, nullptr);
    std::unordered_set<const ui::Control*> taken;
    for (size_t i = 0; i < count; ++i)
        if (auto it = showing.find(serials[i]); it != showing.end()) {
            order[i] = it->second;
            taken.insert(it->second);
        }
    std::vector<ui::Control*> spare;
    for (ui::Control* row : made)
        if (!taken.count(row)) spare.push_back(row);
    size_t nextSpare = 0;
    for (size_t i = 0; i < count; ++i) {
        if (order[i]) continue;
        if (nextSpare < spare.size()) {
            order[i] = spare[nextSpare++];
            // 0 makes refreshMsg draw the row for its new record.
            rowShows_[order[i]].serial = 0;
        } else {
            // A row is created only when no spare is left, so the rows made are reused as long as
            // they suffice.
            order[i] = creatOneChat(saveTotalChatCount + 1);
        }
    }
    // The rows not used go last, hidden, so every name up to the count of rows made is held.
    std::vector<ui::Control*> all = order;
    for (; nextSpare < spare.size(); ++nextSpare) {
        spare[nextSpare]->setVisible(false);
        // A hidden row forgets its record, so it is drawn anew when a later refresh takes it up.
        rowShows_[spare[nextSpare]].serial = 0;
        all.push_back(spare[nextSpare]);
    }
    renameInOrder(all);
    return order;
}

// Gives row i the name of index i + 1 with one rename a row, so that no two rows share a name on
// the way: a row waits for the row holding its new name to move first, and where the rows'
// names go round in a circle, one of them steps aside under a name of its own.
void ChatInChannelFrame::renameInOrder(const std::vector<ui::Control*>& all) {
    // rowName(0) is "chat_wnd0"; without its last character it gives the prefix "chat_wnd".
    const std::string prefix = rowName(0).substr(0, rowName(0).size() - 1);
    // holder[k]: the row still to be renamed that holds the name of index k (-1: none);
    // held[i]: the index whose name row i holds (0: none).
    std::vector<int> holder(all.size() + 1, -1);
    std::vector<size_t> held(all.size(), 0);
    std::vector<std::string> target(all.size());
    std::vector<size_t> pending;
    for (size_t i = 0; i < all.size(); ++i) {
        target[i] = rowName(static_cast<int>(i) + 1);
        const std::string& name = all[i]->name();
        // A row with the right name stands in nobody's way, as no two targets are alike, so it is
        // left out of the pending rows.
        if (name == target[i]) continue;
        pending.push_back(i);
        // From here on, a name that is no row name within the count is just passed over: the row
        // stays pending, but no other row has to wait for it.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        size_t index = 0;
        const char* last = name.data() + name.size();
        auto [end, error] = std::from_chars(name.data() + prefix.size(), last, index);
        if (error != std::errc() || end != last || index < 1 || index > all.size()) continue;
        if (name != rowName(static_cast<int>(index))) continue;  // "chat_wnd07" names no index
        holder[index] = static_cast<int>(i);
        held[i] = index;
    }
    auto rename = [&](size_t row, const std::string& name) {
        // Giving up the old name clears its holder, so a row that wants that name no longer waits.
        if (held[row]) holder[held[row]] = -1, held[row] = 0;
        all[row]->setName(name);
    };
    std::vector<char> done(all.size(), 0);
    std::vector<size_t> chain;
    for (size_t start : pending) {
        if (done[start]) continue;
        chain.assign(1, start);
        // Follows who holds the name each row wants. Names being unique on entry, the chain either
        // ends at a free name or comes back to start. For rows named 2, 3, 1 that should be 1, 2,
        // 3, it runs first, third, second, then meets the first again, which steps aside as
        // "chat_wnd_moving1".
        for (int next = holder[chain.back() + 1]; next >= 0; next = holder[chain.back() + 1]) {
            if (static_cast<size_t>(next) == start) {
                rename(start, "chat_wnd_moving" + std::to_string(start + 1));
                break;
            }
            chain.push_back(static_cast<size_t>(next));
        }
        // Works from the end of the chain, where the wanted name is free, and each rename frees
        // the name for the row before it. In the example the second row becomes 2, the third
        // becomes 3, and the first, last of all, becomes 1.
        for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
            rename(*at, target[*at]);
            done[*at] = 1;
        }
    }
    // The lookup table is written after all renames, when each target has its final row; rows
    // whose name did not change are simply set again.
    for (size_t i = 0; i < all.size(); ++i) mElemList.set(target[i], all[i]);
}

// Files the offset under whichever channel is selected at that moment, so mCurSendChannel must
// already match the list in the scroll area when it moves.
void ChatInChannelFrame::updateScrollY(const Value& args) { saveScrollY[mCurSendChannel] = args["offsetY"].toNumber(); }

// ---- composing

void ChatInChannelFrame::onContentChanged(const Value&) { chat_input::showSendOrDisplay(mElemList); }
void ChatInChannelFrame::onClickInsertFace(const Value&) { chat_input::toggleFacePicker(this, 60, 370); }
void ChatInChannelFrame::gotSelectFace(int face) { chat_input::appendFace(mElemList, face); }

void ChatInChannelFrame::onClickDisplayItem(const Value&) {
    chat_input::openLinkPicker(this);
    // Goes back to typing mode, and the row is applied at once, so the edit is ready for the link
    // that gotItemToDisplay appends.
    inputType = 1;
    applyInputRow();
}

void ChatInChannelFrame::gotItemToDisplay(const std::string& payload, const std::string& label) {
    chat_input::appendLink(mElemList, payload, label);
}

}  // namespace rpg

/*
 * Runs the team room: three member cards, a button row that depends on the hero's part in the
 * team, and the chat. An opener gives its mode and callbacks through setWindowType, and the
 * buttons call them back; hiding the room drops them, so they belong to one showing.
 * refreshFrameWindowByType rereads the team and hero records and draws the cards before the
 * buttons, because the card pass finds playerSelfIndex, on which the buttons and taps rely. Chat
 * messages and the team's end are heard from init to destory, the other events from onShow to
 * onHide.
 */
#include "game/ui/Team/TeamMemberFrame.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Team/TeamHeroListFrame.h"
#include "game/ui/Team/TeamPopOptionFrame.h"
#include "game/ui/Team/TeamUi.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr double kRoomSlideMs = 200;
constexpr float kStripX = 25, kStripY = 435, kStripW = 590, kStripH = 210;
// Narrow cards are 140 wide with a gap of 15, hence the step of 155. With one card widened to 240
// the row ends at 15 + 550 = 565, inside the strip's 590.
constexpr float kCardX = 15, kCardY = 40, kCardStep = 155, kCardW = 140, kOwnCardW = 240, kCardH = 160;
// Five places start at 5, 108, 211, 314 and 417. The last ends at 517, just before the return
// button, which onLoad puts at 520.
constexpr float kButtonY = 848, kButtonW = 100, kButtonH = 64, kButtonStep = 103;
constexpr const char* kButtonFont = "ht_24_cc_stroke_saddlebrown";

TeamSystem* team() { return TeamSystem::getInstance(); }

// Gives "teamMember_window2" for card 2. The name is the key of savePlayerIDList as well as the
// control's name, which lets onClickMember go from a tapped card to its player.
std::string cardName(int n) { return "teamMember_window" + std::to_string(n); }

// The bottom row, left to right: start and confirm share the first place.
ElemInfo bottomButton(const char* name, const char* key, int place, EventHandler handler) {
    // Each button starts hidden; refreshBtnWindow decides which ones the hero gets.
    return {.index_type = T::Button, .name = name, .x = 5 + kButtonStep * static_cast<float>(place), .y = kButtonY,
            .w = kButtonW, .h = kButtonH, .titleKey = key, .font = kButtonFont, .color = "white",
            .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = std::move(handler),
            .visible = false};
}
}  // namespace

WindowDesc TeamMemberFrame::describe() {
    return {
        .path = "Team/TeamMemberFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            bottomButton("teamMember_btn_start", "BUTTON_KAISHI", 0, &TeamMemberFrame::onClickStart),
            bottomButton("teamMember_btn_sure", "SURE", 0, &TeamMemberFrame::onClickSure),
            bottomButton("teamMember_btn_ready", "BUTTON_ZHUNBEI", 1, &TeamMemberFrame::onClickReady),
            bottomButton("teamMember_btn_applyList", "BUTTON_SHENQINGLIEBIAO", 2, &TeamMemberFrame::onClickApplyList),
            bottomButton("teamMember_btn_dequeue", "BUTTON_LIDUI", 3, &TeamMemberFrame::onClickDequeue),
            bottomButton("teamMember_btn_back", "BUTTON_STOP_TEAM", 4, &TeamMemberFrame::onClickBack),
            {.index_type = T::Label, .name = "teamMember_btn_applyList_tips", .parent = "teamMember_btn_applyList",
             .x = kButtonW - 30, .y = -6, .w = 36, .h = 36, .image = "TanHao2", .visible = false,
             .touchPassThrough = true, .overflow = true},
            {.index_type = T::Label, .name = "teamMember_strip", .x = kStripX, .y = kStripY, .w = kStripW,
             .h = kStripH, .scale_image = "tips_xinXiDi03"},
            {.index_type = T::Label, .name = "self_bg", .parent = "teamMember_strip", .x = kCardX - 5, .y = kCardY - 5,
             .w = kOwnCardW + 10, .h = kCardH + 10, .scale_image = "ZDtouXiangDi02"},
            {.index_type = T::Label, .name = "total_fight", .parent = "teamMember_strip", .x = 15, .y = 6, .w = 280,
             .h = 30, .title = "", .font = "ht_22_lc_stroke", .color = "white"},
            {.index_type = T::Label, .name = "total_activity_bar", .parent = "teamMember_strip", .x = 300, .y = 4,
             .w = 280, .h = 32, .scale_image = "shuRuTiao", .visible = false},
            {.index_type = T::Label, .name = "total_activity", .parent = "teamMember_strip", .x = 300, .y = 6,
             .w = 280, .h = 30, .title = "", .font = "ht_22_cc", .color = "white", .visible = false},
        },
        .madeInCode = {"return", "title"},
    };
}

// ---- life

void TeamMemberFrame::init(Args&) {
    // Defaults for a room shown before setWindowType has been called: the first mode, with the
    // hero taken to be on the first seat.
    windowType = 1;
    playerSelfIndex = 1;
    inputType = 1;
    // Registered for the window's whole life, so chat messages and a disbanded team reach it while
    // it is hidden too.
    RegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, &TeamMemberFrame::onChannelMsg, this);
    RegisterEvent(EventDefine::TEAM_DISBAND, &TeamMemberFrame::onTeamDisband, this);
}

// Undoes init, then gives up the models and slides, which may still be held if the window goes
// without an unload.
void TeamMemberFrame::destory() {
    UnRegisterEvent(EventDefine::CHAT_RECV_CHANNEL_MSG, &TeamMemberFrame::onChannelMsg, this);
    UnRegisterEvent(EventDefine::TEAM_DISBAND, &TeamMemberFrame::onTeamDisband, this);
    releaseModels();
    releaseActions();
}

void TeamMemberFrame::onLoad() {
    // Replaces the whole map of controls by name, so it must run before the steps that add
    // controls to it or look them up.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("DUIWU"));
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(520, kButtonY);
        back->setSize(115, kButtonH);
        // The caption is a control of its own and has to be resized along with its button.
        if (ui::Control* caption = mElemList["return_title"]) {
            caption->setSize(115, kButtonH);
            caption->setTitle(Localize_cns("RETURN_TITLE"));
        }
        ui_util::SubscribeEvent(back, E::MouseUp, &TeamMemberFrame::onClickReturn, this);
    }
    buildFormation();
    createControls();
    // Must follow createControls, which makes the strip the cards are placed in; without the strip
    // buildCards makes nothing.
    buildCards();
    buildChat();
    // The room comes in from one width to the left and goes out one width to the right.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd,
                 {.ms = kRoomSlideMs, .inFromX = -kWidth, .outToX = kWidth, .y = std::nullopt, .modal = false,
                  .recentre = false});
}

void TeamMemberFrame::onUnLoad() {
    releaseModels();
    releaseActions();
    voice_.unbind();
    // The cards hold plain pointers to controls of this load. Clearing them leaves the windows
    // null, which refreshPlayerWindow takes as not built. The chat counters start over for the
    // same reason: the next load makes its rows anew.
    for (Card& c : cards_) c = {};
    rowsMade_ = chatCount = 0;
    saveVoiceList.clear();
}

void TeamMemberFrame::releaseActions() {
    slides_.release();
}

void TeamMemberFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::TEAM_APPLY_UPDATE, &TeamMemberFrame::onApplyUpdate, this);
    RegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamMemberFrame::onTeamUpdate, this);
    RegisterEvent(EventDefine::TEAM_MEMBER_UPDATE, &TeamMemberFrame::onTeamUpdate, this);
    RegisterEvent(EventDefine::TEAM_MEMBER_LEAVE, &TeamMemberFrame::onMemberLeave, this);
    RegisterEvent(EventDefine::G2C_TEAM_COMBAT_QUEUE, &TeamMemberFrame::onCombatQueue, this);
    RegisterEvent(EventDefine::SYSTEM_IME_SHOW, &TeamMemberFrame::onImeShow, this);
    RegisterEvent(EventDefine::SYSTEM_IME_HIDE, &TeamMemberFrame::onImeHide, this);
    RegisterEvent(EventDefine::SYSTEM_RECORD_START, &TeamMemberFrame::onRecordStart, this);
    RegisterEvent(EventDefine::SYSTEM_RECORD_STOP, &TeamMemberFrame::onRecordStop, this);
    RegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &TeamMemberFrame::onRootMouseUp, this);
    // The slide is started first; refreshFrame then fills the cards, buttons and chat from the
    // current records.
    slides_.show();
    refreshFrame();
}

void TeamMemberFrame::onHide() {
    UnRegisterEvent(EventDefine::TEAM_APPLY_UPDATE, &TeamMemberFrame::onApplyUpdate, this);
    UnRegisterEvent(EventDefine::TEAM_INFO_UPDATE, &TeamMemberFrame::onTeamUpdate, this);
    UnRegisterEvent(EventDefine::TEAM_MEMBER_UPDATE, &TeamMemberFrame::onTeamUpdate, this);
    UnRegisterEvent(EventDefine::TEAM_MEMBER_LEAVE, &TeamMemberFrame::onMemberLeave, this);
    UnRegisterEvent(EventDefine::G2C_TEAM_COMBAT_QUEUE, &TeamMemberFrame::onCombatQueue, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_SHOW, &TeamMemberFrame::onImeShow, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_HIDE, &TeamMemberFrame::onImeHide, this);
    UnRegisterEvent(EventDefine::SYSTEM_RECORD_START, &TeamMemberFrame::onRecordStart, this);
    UnRegisterEvent(EventDefine::SYSTEM_RECORD_STOP, &TeamMemberFrame::onRecordStop, this);
    UnRegisterEvent(EventDefine::ROOTWINDOW_MOUSE_UP, &TeamMemberFrame::onRootMouseUp, this);
    slides_.hide();
    voice_.hidden();
    releaseModels();
    // The callbacks belong to the opener of this showing. Emptied here, they cannot be run by a
    // later showing that did not set them, so an opener has to call setWindowType each time.
    petLimitCallBack = {};
    start_.call = sure_.call = return_.call = leave_.call = dissolve_.call = {};
    BaseWnd::onHide();
}

void TeamMemberFrame::setWindowType(int type, PetLimitCallBack petLimit, Object* petLimitOwner, CallBack start,
                                    Object* startOwner, CallBack sure, Object* sureOwner, CallBack ret,
                                    Object* returnOwner, CallBack leave, Object* leaveOwner, CallBack dissolve,
                                    Object* dissolveOwner) {
    // Modes 1 and 2 offer start, applications, leaving and disbanding, and take the first seat for
    // the captain's. Mode 3 offers the sure button in place of start and asks TeamSystem who is
    // captain.
    windowType = type;
    petLimitCallBack = std::move(petLimit), petLimitObj = ObjectRef(petLimitOwner);
    // Each callback is stored with a reference to its owner, and callPair passes that owner back
    // as the argument.
    start_ = {std::move(start), ObjectRef(startOwner)};
    sure_ = {std::move(sure), ObjectRef(sureOwner)};
    return_ = {std::move(ret), ObjectRef(returnOwner)};
    leave_ = {std::move(leave), ObjectRef(leaveOwner)};
    dissolve_ = {std::move(dissolve), ObjectRef(dissolveOwner)};
}

// An unset callback is not an error: it gives a default Value, so the buttons can call their pair
// without testing it first.
Value TeamMemberFrame::callPair(const Pair& pair) { return pair.call ? pair.call(pair.owner.get()) : Value(); }

int64_t TeamMemberFrame::heroId() const { return playerInfo.get("id").toInteger(); }

// In modes 1 and 2 the answer comes from playerSelfIndex, which is only as fresh as the last
// refreshPlayerWindow.
bool TeamMemberFrame::heroIsCaptain() const {
    return windowType <= 2 ? playerSelfIndex == 1 : team()->isCaptain();
}

// Null is a normal answer, since the cards differ: the first has a captain mark but no ready mark
// or add button, and the others the reverse. Callers test the result.
ui::Control* TeamMemberFrame::Card::part(std::string_view name) const {
    auto it = parts.find(name);
    return it == parts.end() ? nullptr : it->second;
}

// ---- refresh

void TeamMemberFrame::refreshFrame() {
    refreshFrameWindowByType();
    refreshChatWindow();
}

void TeamMemberFrame::refreshFrameWindowByType() {
    // Before the load there are no controls to fill; team events can lead here, so the test stands
    // ahead of everything.
    if (!mbLoad) return;
    teamInfo = team()->getTeamInfo();
    playerInfo = GetHeroPropertyInfo();
    // This order matters: the cards set playerSelfIndex, and refreshBtnWindow reads it through
    // heroIsCaptain.
    refreshPlayerWindow();
    refreshHereWindow();
    refreshBtnWindow();
}

// Makes the three cards once per load and keeps pointers to their parts, so that a refresh needs
// no lookup by full name. The cards start narrow and empty; refreshPlayerWindow fills and widens
// them.
void TeamMemberFrame::buildCards() {
    ui::Control* strip = elem("teamMember_strip");
    if (!strip) return;
    for (int n = 1; n <= kCards; ++n) {
        const std::string name = cardName(n);
        auto p = [&name](const char* part) { return name + "_" + part; };
        // selfBtn spans 132 to 232, past a narrow card's 140 but inside the hero's 240. It is
        // therefore hidden until the card is found to be the hero's, and may overflow.
        std::vector<ElemInfo> controls = {
            {.index_type = T::Window, .name = name, .x = kCardX + kCardStep * static_cast<float>(n - 1), .y = kCardY,
             .w = kCardW, .h = kCardH},
            {.index_type = T::Button, .name = p("bg"), .parent = name, .x = 0, .y = 0, .w = kCardW, .h = kCardH,
             .scale_image = "ZDtouXiangDi", .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickMember},
            {.index_type = T::Label, .name = p("headBG"), .parent = name, .x = 22, .y = 14, .w = 96, .h = 96,
             .image = "kuang02", .touchPassThrough = true},
            {.index_type = T::Label, .name = p("headBG1"), .parent = name, .x = 22, .y = 14, .w = 96, .h = 96,
             .touchPassThrough = true},
            {.index_type = T::Button, .name = p("head"), .parent = name, .x = 28, .y = 20, .w = 84, .h = 84,
             .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickMember},
            {.index_type = T::Button, .name = p("vip_level"), .parent = name, .x = 4, .y = 4, .w = 56, .h = 24,
             .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickMember},
            {.index_type = T::Label, .name = p("LV"), .parent = name, .x = 22, .y = 84, .w = 96, .h = 24, .title = "",
             .font = "ht_20_rc_stroke", .color = "white", .touchPassThrough = true},
            {.index_type = T::Label, .name = p("name_bg"), .parent = name, .x = 0, .y = 118, .w = kCardW, .h = 36,
             .scale_image = "ZDmingZiTiao", .touchPassThrough = true},
            {.index_type = T::Label, .name = p("name"), .parent = name, .x = 0, .y = 118, .w = kCardW, .h = 36,
             .title = "", .font = "ht_22_cc", .color = "white", .touchPassThrough = true},
            {.index_type = T::Button, .name = p("selfBtn"), .parent = name, .x = 132, .y = 40, .w = 100, .h = 54,
             .titleKey = "BUTTON_XUANJIANG", .font = kButtonFont, .color = "white", .scale_image = "anNiu13_default",
             .event_name = E::MouseUp, .fun_index = &TeamMemberFrame::onClickSelectPet, .visible = false,
             .overflow = true},
        };
        // Seat 1 is the captain's: it is never offered for an invitation and has no ready state,
        // so it alone gets the captain mark while the others get the ready mark and the add
        // button.
        if (n == 1)
            controls.push_back({.index_type = T::Label, .name = p("captain"), .parent = name, .x = 96, .y = 0,
                                .w = 44, .h = 44, .image = "duiZhang", .visible = false, .touchPassThrough = true});
        else {
            controls.push_back({.index_type = T::Label, .name = p("ready"), .parent = name, .x = 80, .y = 46, .w = 56,
                                .h = 32, .image = "zhunBei", .visible = false, .touchPassThrough = true});
            controls.push_back({.index_type = T::Button, .name = p("add"), .parent = name, .x = 35, .y = 30, .w = 70,
                                .h = 70, .image = "jiaRuAnNiu", .event_name = E::MouseUp,
                                .fun_index = &TeamMemberFrame::onClickAdd, .visible = false});
        }
        ui_util::CreateElem(controls, strip, mElemList, this);
        // A part this card does not have comes back from the map as null and is not stored, so
        // card.part answers null for it too.
        Card& card = cards_[static_cast<size_t>(n - 1)];
        card.window = mElemList[name];
        for (const char* part : {"bg", "headBG", "headBG1", "head", "vip_level", "LV", "name_bg", "name", "selfBtn",
                                 "captain", "ready", "add"})
            if (ui::Control* c = mElemList[p(part)]) card.parts[part] = c;
    }
}

// Works in three passes: every card is reset to an empty seat, the members are written over their
// seats, and the cards are then laid out from left to right. Members can leave or change seats
// between calls, so nothing of the last drawing is relied on.
void TeamMemberFrame::refreshPlayerWindow() {
    savePlayerIDList.clear();
    for (Card& card : cards_) {
        // A card without a window means the cards are not built, so nothing is drawn at all.
        if (!card.window) return;
        for (const char* hidden : {"selfBtn", "headBG1", "head", "vip_level", "LV", "ready", "captain"})
            if (ui::Control* c = card.part(hidden)) c->setVisible(false);
        if (ui::Control* add = card.part("add")) add->setVisible(true);
        if (ui::Control* name = card.part("name")) {
            // On an empty seat the name line serves as the prompt to invite somebody.
            name->setTitle(Localize_cns("TEAM_BUTTON_FRIEND"));
            name->setTitleColor(ui::colorByName("lime"));
        }
        // An offline member may have left the parts disabled the last time, and the seat may now
        // be empty or someone else's.
        for (auto& [part, c] : card.parts) c->setEnabled(true);
    }
    const Value members = teamInfo.get("membersList");
    const int64_t hero = heroId();
    bool heroSeen = false;
    if (members.isTable())
        for (const auto& [key, m] : *members.tablePtr()) {
            const int64_t pos = m.get("pos").toInteger();
            // The seat is used as an index into cards_, so a value outside 1 to 3 would reach past
            // the array. Such a member is logged and left out.
            if (pos < 1 || pos > kCards) {
                Log::Error("TeamMemberFrame member %d has seat %d outside 1 to 3, skipped", m.get("id").toInteger(), pos);
                continue;
            }
            const Card& card = cards_[static_cast<size_t>(pos - 1)];
            const int64_t id = m.get("id").toInteger();
            team_ui::fillHead(card.part("headBG1"), card.part("head"), card.part("vip_level"), m);
            if (ui::Control* lv = card.part("LV")) {
                lv->setVisible(true);
                lv->setTitle("Lv" + std::to_string(m.get("level").toInteger()));
            }
            if (ui::Control* add = card.part("add")) add->setVisible(false);
            ui::Control* name = card.part("name");
            if (name) {
                name->setTitle(m.get("name").toString());
                name->setTitleColor(ui::colorByName("darksalmon"));
            }
            // Only occupied seats get an entry; onClickMember and the layout below take a missing
            // one to mean an empty seat.
            savePlayerIDList[cardName(static_cast<int>(pos))] = id;
            const bool own = id == hero;
            if (own) {
                heroSeen = true;
                // Set before showSelfReady is called further down, which uses it to pick the card.
                playerSelfIndex = static_cast<int>(pos);
                if (ui::Control* pick = card.part("selfBtn")) {
                    pick->setVisible(true);
                    pick->setTitle(Localize_cns("BUTTON_XUANJIANG"));
                }
                if (name) name->setTitleColor(ui::colorByName("white"));
            }
            // Offline greys the card except for its background and the hero's pick button, so the
            // card of an absent member can still be tapped for its options.
            const bool online = m.get("status").toInteger() != ConfigTeamMemberStatus::OFFLINE;
            for (auto& [part, c] : card.parts)
                if (part != "bg" && part != "selfBtn") c->setEnabled(online);
            if (pos == 1) {
                if (ui::Control* captain = card.part("captain")) captain->setVisible(true);
            } else {
                // The captain is skipped, as seat 1 has no ready state. For the hero's own seat
                // the buttons tied to being ready are brought into line as well.
                const bool ready = team()->getPlayerIsReady(id);
                if (ui::Control* mark = card.part("ready")) mark->setVisible(ready);
                if (own) showSelfReady(ready);
            }
        }
    (void)heroSeen;
    // The hero's card is the wide one; the cards after it move right by the difference.
    float x = kCardX;
    // With the hero on seat 2, card 1 stands at 15, card 2 at 170 with a width of 240, and card 3
    // at 170 + 155 + 100 = 425. Both position and size are set on each pass, because the wide card
    // moves with the hero's seat.
    for (int n = 1; n <= kCards; ++n) {
        const Card& card = cards_[static_cast<size_t>(n - 1)];
        // playerSelfIndex can be left over from an earlier record, so the seat must also hold the
        // hero's id. The count test comes first because indexing the map would add an entry for an
        // empty seat.
        const bool own = n == playerSelfIndex && savePlayerIDList.count(cardName(n)) &&
                         savePlayerIDList[cardName(n)] == hero;
        const float w = own ? kOwnCardW : kCardW;
        card.window->setPos(x, kCardY);
        card.window->setSize(w, kCardH);
        if (ui::Control* bg = card.part("bg")) bg->setSize(w, kCardH);
        if (ui::Control* nameBg = card.part("name_bg")) nameBg->setSize(w, 36);
        if (ui::Control* name = card.part("name")) name->setSize(w, 36);
        // The backing is 5 units larger than the card on each side, so it starts 5 up and to the
        // left of it.
        if (own)
            if (ui::Control* self = elem("self_bg")) self->setPos(x - 5, kCardY - 5);
        x += kCardStep + (own ? kOwnCardW - kCardW : 0);
    }
    const Value floor = teamInfo.get("skytowerFloor");
    // The floor line needs both the matching team state and a floor in the record; otherwise the
    // label and its bar are hidden together.
    const bool showFloor = team()->getTeamState() == ConfigTeamStatus::ACTIVITY_1 && !floor.isNil();
    for (const char* n : {"total_activity", "total_activity_bar"})
        if (ui::Control* c = elem(n)) c->setVisible(showFloor);
    if (showFloor)
        if (ui::Control* label = elem("total_activity"))
            label->setTitle(format(Localize_cns("TEAM_SKYTOWER_TIPS"), floor.toInteger()));
}

// Changes the controls only and sends nothing. While ready, the hero can neither pick pets nor
// leave the team, and the ready button reads as a cancel.
void TeamMemberFrame::showSelfReady(bool ready) {
    const Card& card = cards_[static_cast<size_t>(playerSelfIndex - 1)];
    if (playerSelfIndex != 1)
        if (ui::Control* mark = card.part("ready")) mark->setVisible(ready);
    if (ui::Control* pick = card.part("selfBtn")) pick->setEnabled(!ready);
    if (ui::Control* button = elem("teamMember_btn_ready"))
        button->setTitle(Localize_cns(ready ? "BUTTON_QUXIAOZHUNBEI" : "BUTTON_ZHUNBEI"));
    if (ui::Control* leave = elem("teamMember_btn_dequeue")) leave->setEnabled(!ready);
}

void TeamMemberFrame::refreshBtnWindow() {
    // Starts from nothing shown, so buttons from a former role or mode do not linger when the
    // captain or windowType changes.
    for (const char* n : {"teamMember_btn_start", "teamMember_btn_sure", "teamMember_btn_ready",
                          "teamMember_btn_applyList", "teamMember_btn_dequeue", "teamMember_btn_back",
                          "teamMember_btn_applyList_tips"})
        if (ui::Control* c = elem(n)) c->setVisible(false);
    auto show = [this](const char* n, bool enabled = true) {
        if (ui::Control* c = elem(n)) c->setVisible(true), c->setEnabled(enabled);
    };
    // The captain's start or sure button is visible from the first but can be pressed only once
    // TeamSystem reports everyone ready.
    const bool allReady = team()->isAllPlayerReady();
    if (heroIsCaptain()) {
        if (windowType == 3) show("teamMember_btn_sure", allReady);
        else show("teamMember_btn_start", allReady);
        if (windowType <= 2) show("teamMember_btn_applyList"), show("teamMember_btn_back");
        return;
    }
    // Reached only by members who are not captain. They get the ready toggle and, in modes 1 and
    // 2, a leave button that is disabled while they are ready, the same rule showSelfReady keeps.
    const bool ready = team()->getPlayerIsReady(heroId());
    show("teamMember_btn_ready");
    if (ui::Control* button = elem("teamMember_btn_ready"))
        button->setTitle(Localize_cns(ready ? "BUTTON_QUXIAOZHUNBEI" : "BUTTON_ZHUNBEI"));
    if (windowType <= 2) show("teamMember_btn_dequeue", !ready);
}

// ---- buttons

void TeamMemberFrame::onClickReady(const Value&) {
    // The first seat has no ready mark to toggle.
    if (playerSelfIndex == 1) return;
    const Card& card = cards_[static_cast<size_t>(playerSelfIndex - 1)];
    ui::Control* mark = card.part("ready");
    if (!mark) return;
    // The mark's visibility stands for the present state, so it has to be kept in step with it; a
    // tap asks for the opposite.
    setSelfReadyState(!mark->isVisible());
}

// Redraws the hero's own controls at once, without waiting for the server, and then sends the new
// state. Going ready also sends the chosen pets; taking it back sends an empty list.
void TeamMemberFrame::setSelfReadyState(bool ready) {
    if (!ready) {
        if (mRootFrame && mRootFrame->isVisible()) showSelfReady(false);
        sendTeamQueue(ConfigTeamQueue::UNREADY, {});
        return;
    }
    const Value pets = team()->getMemberDefenseByID(heroId(), true);
    std::vector<int32_t> args;
    // The pet list counts from 1, and the message wants 32-bit ids.
    for (size_t i = 1; i <= pets.len(); ++i) args.push_back(static_cast<int32_t>(pets.get(static_cast<int64_t>(i)).toInteger()));
    // Without pets the hero stays not ready and is told to choose them first.
    if (args.empty()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAM_CHOOSE_PETS_FIRST"));
        return;
    }
    // Done only after the pets are known to be there, so a refused attempt leaves the controls as
    // they were.
    if (mRootFrame && mRootFrame->isVisible()) showSelfReady(true);
    sendTeamQueue(ConfigTeamQueue::READY, args);
}

void TeamMemberFrame::onClickStart(const Value&) {
    // In a team of more than one, the names of offline members are gathered and any such name
    // stops the start. With two of them called A and B the tip gets "A,B". A hero alone skips the
    // check.
    if (teamInfo.get("count").toInteger() > 1) {
        std::string names;
        const Value members = teamInfo.get("membersList");
        if (members.isTable())
            for (const auto& [key, m] : *members.tablePtr())
                if (m.get("status").toInteger() == ConfigTeamMemberStatus::OFFLINE)
                    names += (names.empty() ? "" : ",") + m.get("name").toString();
        if (!names.empty()) {
            MsgSystem::getInstance()->AddTagTips(format(Localize_cns("TEAM_PLAYER_OFFLINE_TIPS"), names));
            return;
        }
    }
    // The opener decides whether the start went through: the room slides out on a true answer and
    // stays open otherwise, also when no callback is set.
    if (callPair(start_).asBool()) {
        slides_.out();
    }
}

void TeamMemberFrame::onClickSure(const Value&) { callPair(sure_); }

void TeamMemberFrame::onClickApplyList(const Value&) {
    // Opening the list counts as having seen the new applications.
    if (ui::Control* badge = elem("teamMember_btn_applyList_tips")) badge->setVisible(false);
    if (BaseWnd* apply = WngMrg::getInstance()->getWindow<BaseWnd>("TeamApplyFrame")) apply->showWnd();
}

void TeamMemberFrame::onClickDequeue(const Value&) {
    // Leaving and disbanding ask through the same dialog text; the word passed along is what
    // DialogCallBack tells them apart by.
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_TEXT_LEAVE_TEAM"), this, Value("leave"));
}

void TeamMemberFrame::onClickBack(const Value&) {
    MsgSystem::getInstance()->ConfirmDialog(Localize_cns("CONFIRM_TEXT_LEAVE_TEAM"), this, Value("disband"));
}

void TeamMemberFrame::DialogCallBack(bool result, const Value& userData) {
    if (!result) return;
    if (userData.toString() == "disband") {
        // The request goes to the server before the opener's callback runs, here and in the leave
        // branch. A refusal of the question has already returned with nothing sent.
        sendTeamDisband();
        callPair(dissolve_);
    } else if (userData.toString() == "leave") {
        sendTeamLeave();
        callPair(leave_);
    }
}

void TeamMemberFrame::onClickReturn(const Value&) { onCloseFrame(); }

void TeamMemberFrame::onCloseFrame() {
    // The opener may take over the closing: a true answer from its return callback means the room
    // must not slide out by itself.
    if (return_.call && callPair(return_).asBool()) return;
    if (!mRootFrame || !mRootFrame->isVisible()) return;
    slides_.out();
}

void TeamMemberFrame::onClickMember(const Value& args) {
    ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped || !tapped->parent()) return;
    // The background, head and VIP badge share this handler, so the card is found through the
    // parent they have in common.
    const std::string card = tapped->parent()->name();
    const int n = ui_util::RowOfName(card, "teamMember_window");
    // The hero has no options against himself, so a tap on the own card is dropped.
    if (n == playerSelfIndex) return;
    auto it = savePlayerIDList.find(card);
    // An empty seat has no saved id; the tap is logged and no popup opens.
    if (it == savePlayerIDList.end()) {
        Log::Error("playerID is nil !!!!!!!!!!!! ");
        return;
    }
    auto* popup = WngMrg::getInstance()->getWindow<TeamPopOptionFrame>("TeamPopOptionFrame");
    if (!popup) return;
    // The option set is 1 for a hero on the first seat and 2 otherwise. It is handed over with the
    // tap's position and the member's id before the popup is shown.
    popup->showWithSpaceXY(playerSelfIndex == 1 ? 1 : 2, static_cast<float>(args["x"].toNumber()),
                           static_cast<float>(args["y"].toNumber()), Value(it->second));
    pushShowWnd("TeamPopOptionFrame", false);
}

void TeamMemberFrame::onClickAdd(const Value&) {
    // In this team state the add button gives only a tip and does not open the invite list.
    if (team()->getTeamState() == ConfigTeamStatus::ACTIVITY_TEAMWARFARE) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAM_WARFARE_INVITE_TIPS"));
        return;
    }
    pushShowWnd("TeamInviteListFrame", false);
}

void TeamMemberFrame::onClickSelectPet(const Value&) {
    auto* pick = WngMrg::getInstance()->getWindow<TeamHeroListFrame>("TeamHeroListFrame");
    if (!pick) return;
    // The hero's id and the opener's pet limit go in before the window is shown, so it already has
    // them when it opens.
    pick->setPlayerID(heroId());
    pick->setListener(petLimitCallBack, petLimitObj.get());
    pushShowWnd("TeamHeroListFrame", false);
}

// ---- events

void TeamMemberFrame::onTeamDisband(const Value&) {
    // The chat belongs to the team that has ended, and is cleared even when the room is hidden.
    resetChatData();
    // Mode 3 tells the sky tower activity and hides at once, without the return callback. The
    // other modes close through onCloseFrame, where that callback can take over.
    if (windowType == 3) {
        if (auto* tower = dynamic_cast<SkyTowerActivity*>(GetActivity(ActivityDefine::SkyTower)))
            tower->onCampaignInfoReturnCallback();
        if (isVisible()) hideWnd();
        return;
    }
    if (isVisible()) onCloseFrame();
}

void TeamMemberFrame::onApplyUpdate(const Value& args) {
    // The same event may come without an application in it, and then there is nothing new to mark.
    if (args.get("applyInfo").isNil()) return;
    if (ui::Control* badge = elem("teamMember_btn_applyList_tips")) badge->setVisible(true);
}

void TeamMemberFrame::onTeamUpdate(const Value&) {
    // Skips the redraw when there is no hero record to match against the members or the room is
    // not on screen; the next show refreshes anyway.
    if (GetHeroPropertyInfo().isNil() || !mRootFrame || !mRootFrame->isVisible()) return;
    refreshFrame();
}

void TeamMemberFrame::onMemberLeave(const Value& args) {
    // When the hero is the one who left, the team's chat goes and the room closes. For anyone else
    // the seats are drawn again.
    if (args.get("playerID").toInteger() == GetHeroProperty("id").toInteger()) {
        resetChatData();
        onCloseFrame();
        return;
    }
    refreshFrame();
}

// A change in the ready queue touches the cards and buttons only, so the chat is not rebuilt.
void TeamMemberFrame::onCombatQueue(const Value&) { refreshFrameWindowByType(); }

void TeamMemberFrame::onImeShow(const Value& args) { adjustImePos(args); }

void TeamMemberFrame::onImeHide(const Value&) {
    // Back to the centre with no offset once the on-screen keyboard is gone; a window already
    // unloaded has no root to move.
    if (mRootFrame) mRootFrame->setAlign(ui::Align::Center, 0, 0);
}

}  // namespace rpg

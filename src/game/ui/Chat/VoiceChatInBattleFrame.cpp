/*
 * Shows a talk button during battles and sends what is recorded with it to the chosen channel.
 * Combat and cut-scene events, heard from init to destory, decide whether the window is up; a
 * second set of listeners, for the finger's release and the end of a recording, is on only while
 * it is shown. Button events go straight to voice_, which hands back a recording once recording
 * has stopped. A tap instead steps chooseIndex through channelConfig, whose enabled flags are read
 * again on each show.
 */
#include "game/ui/Chat/VoiceChatInBattleFrame.h"

#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/HudEvents.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc VoiceChatInBattleFrame::describe() {
    using T = ui::ControlType;
    using E = ui::UiEvent;
    // The label covers the lower 30 units of the button (y = 54 - 30 = 24), so it lets touches
    // through; otherwise a press on the channel name would not reach the button.
    return {
        .path = "Chat/VoiceChatInBattleFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .init = true,
        .controls = {
            // A long press records, a plain tap changes the channel; the toolkit never fires both.
            {.index_type = T::Button, .name = "voice_input_btn", .x = 0, .y = 0, .w = kButtonW, .h = kButtonH,
             .image = "anNiu_luYin", .event_name = E::LongDown,
             .fun_index = &VoiceChatInBattleFrame::onLongClickVoiceInput,
             .more_events = {{E::MouseMove, &VoiceChatInBattleFrame::onCLickMoveVoiceInput},
                             {E::MouseUp, &VoiceChatInBattleFrame::onClickChangeChannel}}},
            {.index_type = T::Label, .name = "channel_content", .x = 0, .y = kButtonH - 30, .w = kButtonW, .h = 30,
             .font = "ht_20_cc_stroke_ublack", .touchPassThrough = true},
        },
    };
}

// These listeners must be on before any frame exists, because COMBAT_BEGIN is what leads to the
// first load.
void VoiceChatInBattleFrame::init(Args&) { listenLife(true); }

void VoiceChatInBattleFrame::destory() {
    listenShown(false);
    listenLife(false);
}

void VoiceChatInBattleFrame::listenLife(bool on) {
    setHudEvents({{EventDefine::COMBAT_BEGIN, &VoiceChatInBattleFrame::onCombatBegin},
                  {EventDefine::COMBAT_END, &VoiceChatInBattleFrame::onCombatEnd},
                  {EventDefine::MOVIE_BEGIN, &VoiceChatInBattleFrame::onMovieBegin},
                  {EventDefine::MOVIE_END, &VoiceChatInBattleFrame::onMovieEnd}},
                 this, on);
}

// Hiding, unloading and destory each switch these listeners off, so shownEvents_ turns the
// repeated calls into no-ops and keeps a second show from subscribing twice.
void VoiceChatInBattleFrame::listenShown(bool on) {
    if (shownEvents_ == on) return;
    shownEvents_ = on;
    setHudEvents({{EventDefine::ROOTWINDOW_MOUSE_UP, &VoiceChatInBattleFrame::onClickVoiceWnd},
                  {EventDefine::SYSTEM_RECORD_STOP, &VoiceChatInBattleFrame::onStopVoiceRecord}},
                 this, on);
}

// ---- life

void VoiceChatInBattleFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kButtonW, kButtonH, kX, kY);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    // The channel table, its labels looked up once.
    channelConfig = {ChannelEntry{Localize_cns("SHIJIE"), channelType::WORLD, true},
                     ChannelEntry{Localize_cns("DUIWU"), channelType::TEAM, false},
                     ChannelEntry{Localize_cns("JUNTUAN"), channelType::FACTION, false}};
    // The choice goes back to World on a load, not on a show: hiding keeps this LOAD_ALWAYS window
    // loaded, so the chosen channel carries over to the next battle.
    chooseIndex = 1;
    // The overlay is a screen of its own above the battle.
    ui::Control* overlay = ui::UiSystem::get().createFrame(kOverlayFrame);
    overlay->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    overlay->setPos(0, 0);
    overlay->setLayer(ui::Layer::Modal);
    // The overlay is filed under its name before bind, which is given that same name, and onUnLoad
    // finds it there again to release it.
    mElemList.set(kOverlayFrame, overlay);
    voice_.bind(this, mElemList, kOverlayFrame, "voice_input_btn");
    if (ui::Control* text = mElemList["text"])
        ui_util::CreateElem({{.index_type = ui::ControlType::Label, .name = "change_channel_tips", .x = 0,
                              .y = text->y() + text->height() + 30, .w = DESIGN_WIDTH, .h = 30,
                              .titleKey = "VOICE_TIPS_CONTENT", .font = "ht_20_cc"}},
                            overlay, mElemList, this, overlay);
}

// Runs before BaseWnd clears mElemList, so the overlay can still be looked up. It was created
// without this window's root frame as parent and has to be released separately.
void VoiceChatInBattleFrame::onUnLoad() {
    listenShown(false);
    voice_.unbind();
    if (ui::Control* overlay = mElemList[kOverlayFrame]) ui::UiSystem::get().releaseFrame(overlay);
}

void VoiceChatInBattleFrame::onShow() {
    BaseWnd::onShow();
    listenShown(true);
    // Must come before refreshWnd: it may move the choice back to World, and the label has to show
    // the corrected channel.
    setConfigState();
    mRootFrame->setVisible(true);
    voice_.hideOverlay();
    refreshWnd();
    voice_.clearStarted();
}

void VoiceChatInBattleFrame::onHide() {
    listenShown(false);
    // A recording of this button stops with it, and nobody sends it.
    voice_.hidden();
    if (mRootFrame) mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

// Without the visibility check, a repeated event would call showWnd() with no parent on a visible
// window and detach it from its relate parent.
void VoiceChatInBattleFrame::show() {
    if (!isLoaded()) loadWnd();
    if (!isVisible()) showWnd();
}

// ---- visibility

void VoiceChatInBattleFrame::onCombatBegin(const Value&) {
    // A battle that begins under a cut-scene stays without the button; onMovieEnd shows it if the
    // fight is still on.
    if (MovieSystem::getInstance()->isPlayingMovie()) _hideWnd();
    else show();
}

void VoiceChatInBattleFrame::onCombatEnd(const Value&) { _hideWnd(); }

void VoiceChatInBattleFrame::onMovieBegin(const Value&) { _hideWnd(); }

void VoiceChatInBattleFrame::onMovieEnd(const Value&) {
    if (FightSystem::getInstance()->isFight()) show();
    else _hideWnd();
}

// ---- push-to-talk

void VoiceChatInBattleFrame::onLongClickVoiceInput(const Value&) { voice_.press(); }

void VoiceChatInBattleFrame::onCLickMoveVoiceInput(const Value& args) { voice_.move(args); }

void VoiceChatInBattleFrame::onClickVoiceWnd(const Value&) { voice_.release(); }

void VoiceChatInBattleFrame::onStopVoiceRecord(const Value& args) {
    std::optional<PushToTalk::Recording> recording = voice_.stopped(args);
    if (!recording) return;
    // The channel is the one chosen when the recording stops, not when the press began.
    PushToTalk::send(entry(chooseIndex).channel, GetHeroProperty("name").toString(), *recording);
}

// ---- channels

void VoiceChatInBattleFrame::onClickChangeChannel(const Value&) {
    int next = chooseIndex;
    for (int i = 1; i <= 3; ++i) {
        // Wraps within 1 to 3, with 0 standing for 3: from 2 the candidates are 3, 1, 2. The
        // current channel comes last, so with World alone enabled the search from 1 tries 2 and 3
        // and ends on 1 again.
        int candidate = (chooseIndex + i) % 3;
        if (candidate == 0) candidate = 3;
        if (entry(candidate).enabled) {
            next = candidate;
            break;
        }
    }
    // Compared before chooseIndex is overwritten, since an unchanged index is how a tap that found
    // no other channel gets its own message.
    const char* first = next == chooseIndex ? "VOICE_TIPS_CONTENT1" : "VOICE_TIPS_CONTENT3";
    MsgSystem::getInstance()->AddTagTips(Localize_cns(first) + Localize_cns("VOICE_TIPS_CONTENT2"));
    chooseIndex = next;
    refreshWnd();
    voice_.clearStarted();
}

void VoiceChatInBattleFrame::refreshWnd() {
    if (ui::Control* label = mElemList["channel_content"]) label->setTitle(entry(chooseIndex).label);
}

void VoiceChatInBattleFrame::setConfigState() {
    // The array counts from 0 while chooseIndex counts from 1, so [1] is Team (index 2) and [2] is
    // Legion (index 3). World is enabled at load and not touched here, which makes index 1 a valid
    // fallback.
    channelConfig[1].enabled = TeamSystem::getInstance()->isHaveTeam();
    channelConfig[2].enabled = GetHeroPropertyInfo()["faction"].toInteger() > 0;
    if (!entry(chooseIndex).enabled) chooseIndex = 1;
}

}  // namespace rpg

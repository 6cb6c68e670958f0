/*
 * Checks the recorder, the push-to-talk of the chat window and the battle button that picks a
 * channel and records. Touches hold, move and release a control; the recorder answers with start
 * and stop events, and a window turns a stop into at most one voice request. The chat window,
 * private chat and the battle button share one recorder, so several tests settle which of them
 * sends. Time moves with the frames a test runs, and the fixture resets the recorder before each
 * test. The chat window's input mode outlives hiding it, which matters when it is opened twice.
 */
#include <gtest/gtest.h>

#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChatMessages.h"
#include "game/logic/systems/MovieSystem.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Chat/ChatWindowFixture.h"
#include "game/ui/Chat/FriendChatFrame.h"
#include "game/ui/Common/PushToTalk.h"
#include "game/ui/Chat/VoiceChatInBattleFrame.h"
#include "launch/framework/Event.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using channelType::FACTION;
using channelType::TEAM;
using channelType::WORLD;

constexpr const char* kChatVoice = "ChatInChannelFrame/voice_input_btn";
constexpr const char* kBattleVoice = "VoiceChatInBattleFrame/voice_input_btn";

class VoiceInputTest : public ChatWindowFixture {
protected:
    PushToTalk& chatVoice() { return chat()->voice_; }
    VoiceChatInBattleFrame* battle() { return window<VoiceChatInBattleFrame>("VoiceChatInBattleFrame"); }

    // The chat window open on World in voice mode.
    void openInVoiceMode() {
        // The window must be in typing mode before this call. The tap toggles and the mode
        // outlives a hide, so a second call would land in typing mode and fail the check. A failed
        // ASSERT leaves this helper, not the test that called it.
        open();
        ASSERT_TRUE(tap("ChatInChannelFrame/input_change_btn"));
        ASSERT_TRUE(control(kChatVoice)->isVisible());
    }
    // A battle begins: the button shows.
    void beginBattle() {
        setFight(true);
        deliver(EventDefine::COMBAT_BEGIN);
        ASSERT_TRUE(battle()->isVisible());
    }
    int voiceSends() const { return sentCount(opCodes::C2G_CHANNEL_VOICE); }
    Value voiceSent() const { return lastSent(opCodes::C2G_CHANNEL_VOICE); }
    static Value stopEvent(const std::string& buffer, int64_t size, int64_t seconds) {
        return Value::record({{"recordBuffer", buffer}, {"size", size}, {"recordTime", seconds}});
    }
    static bool tipShown(const std::string& text) {
        // Looks through all tips and not just the last, as another tip may have come after the one
        // sought.
        for (const std::string& t : tagTips())
            if (t == text) return true;
        return false;
    }
};

// ---- the recorder

TEST_F(VoiceInputTest, TheRecorderFiresStartAndStopWithAMadeUpBufferOnTheEngineClock) {
    std::vector<Value> stops;
    int starts = 0;
    const EventHandler onStart = makeEventHandler([&](Object*, const Value&) { ++starts; });
    const EventHandler onStop = makeEventHandler([&](Object*, const Value& v) { stops.push_back(v); });
    RegisterEvent(EventDefine::SYSTEM_RECORD_START, onStart, nullptr);
    RegisterEvent(EventDefine::SYSTEM_RECORD_STOP, onStop, nullptr);

    GameSound& sound = GameSound::get();
    sound.stopRecord();
    EXPECT_TRUE(stops.empty()) << "no recording, no stop";
    sound.startRecord();
    sound.startRecord();
    EXPECT_EQ(starts, 1) << "a second start while recording is nothing";
    frames(25, 100);  // 2.5 s
    sound.stopRecord();
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["recordTime"].toInteger(), 3) << "seconds, rounded up";
    // The size follows the exact 2500 ms, multiplied before the division by 1000 so that no half
    // second is lost, while recordTime is rounded up to 3.
    EXPECT_EQ(stops[0]["size"].toInteger(), 2500 * GameSound::kBytesPerSecond / 1000);
    EXPECT_EQ(static_cast<int64_t>(stops[0]["recordBuffer"].text().size()), stops[0]["size"].toInteger());

    // Held past the maximum: the recorder stops by itself, once, at its maximum length.
    sound.startRecord();
    // Runs one second past the maximum. Two stops in all then mean that the recorder stopped by
    // itself and did not fire again.
    frames(GameSound::kMaxRecordMs / 100 + 10, 100);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_FALSE(sound.isRecording());
    EXPECT_EQ(stops[1]["recordTime"].toInteger(), GameSound::kMaxRecordMs / 1000);
    EXPECT_EQ(stops[1]["recordId"].toInteger(), stops[0]["recordId"].toInteger() + 1);

    // Local copies: ids only for a real buffer; only known ids play.
    const int64_t id = sound.prepareRecord(stops[0]["recordBuffer"], stops[0]["size"].toInteger());
    EXPECT_GT(id, 0);
    // A result of 0 is a refusal: abc has 3 bytes and not 4, and an absent buffer gives no copy
    // even though a size of 0 would fit it.
    EXPECT_EQ(sound.prepareRecord(Value("abc"), 4), 0) << "a size that is not the buffer's";
    EXPECT_EQ(sound.prepareRecord(Value(), 0), 0);
    sound.playRecord(id);
    // An unknown id is still entered in records, with known false, but lastPlayed keeps the id
    // that could be played.
    sound.playRecord(id + 1000);
    ASSERT_EQ(sound.records.size(), 2u);
    EXPECT_TRUE(sound.records[0].known);
    EXPECT_FALSE(sound.records[1].known) << "an unknown id plays nothing";
    EXPECT_EQ(sound.lastPlayed(), id);

    // Entries leave the list when playRecord is called with the autoPlay flag, whether or not the
    // id is known: 77 has no copy here and still goes.
    sound.addAutoPlayList(id, 3);
    sound.addAutoPlayList(77, 2);
    sound.startPlayAutoList();
    EXPECT_EQ(sound.autoListStarts, 1);
    EXPECT_EQ(sound.records.size(), 2u) << "starting the list plays nothing by itself";
    sound.playRecord(id, true, 3);
    sound.playRecord(77, true, 2);
    EXPECT_TRUE(sound.autoPlayList.empty()) << "each message leaves the list as it plays";
    ASSERT_EQ(sound.records.size(), 4u);
    EXPECT_TRUE(sound.records[2].autoPlay && sound.records[2].known);
    EXPECT_EQ(sound.records[3].voiceId, 77);
    EXPECT_FALSE(sound.records[3].known);

    // The handlers hold starts and stops by reference, so they are taken off while those locals
    // still exist.
    UnRegisterEvent(EventDefine::SYSTEM_RECORD_START, onStart, nullptr);
    UnRegisterEvent(EventDefine::SYSTEM_RECORD_STOP, onStop, nullptr);
}

// A voice message fetched from the server plays as a tap asks, from a local copy; a malformed one is
// dropped whole, plays nothing and reaches no listener.
TEST_F(VoiceInputTest, AFetchedVoiceMessagePlaysFromALocalCopyAndAMalformedOneIsDropped) {
    GameSound& sound = GameSound::get();
    int heard = 0;
    EventHandler onData = makeEventHandler([&heard](Object*, const Value&) { ++heard; });
    RegisterEvent(EventDefine::CHANNEL_VOICE_DATA, onData, nullptr);
    const auto clip = [](int64_t id, const Value& bytes, int64_t size, int64_t seconds) {
        return Value::record({{"voiceID", id}, {"channel", channelType::WORLD}, {"recordTime", seconds},
                              {"recordSize", size}, {"recordBuffer", bytes}});
    };
    struct Case {
        const char* what;
        Value record;
    };
    // Each case breaks one rule of an otherwise good clip of id 7 with 4 bytes. Where the clip is
    // over the bound, its size agrees with the buffer, so the bound alone refuses it.
    for (const Case& c : {Case{"no id", clip(0, Value("abcd"), 4, 2)},
                          Case{"a size that is not the buffer's", clip(7, Value("abcd"), 5, 2)},
                          Case{"an empty clip", clip(7, Value(""), 0, 2)},
                          Case{"a clip over the bound", clip(7, Value(std::string(kVoiceDataMaxBytes + 1, 'a')), kVoiceDataMaxBytes + 1, 2)},
                          Case{"no length", clip(7, Value("abcd"), 4, 0)},
                          Case{"too long", clip(7, Value("abcd"), 4, kVoiceDataMaxSeconds + 1)},
                          Case{"no bytes", clip(7, Value(3), 4, 2)}}) {
        SCOPED_TRACE(c.what);
        expectErrorLine("CHANNEL_VOICE_DATA: voice");
        deliverServerEvent(EventDefine::CHANNEL_VOICE_DATA, c.record);
        EXPECT_TRUE(sound.records.empty());
        EXPECT_EQ(heard, 0);
    }
    deliverServerEvent(EventDefine::CHANNEL_VOICE_DATA, clip(7, Value("abcd"), 4, 3));
    ASSERT_EQ(sound.records.size(), 1u);
    EXPECT_TRUE(sound.records[0].known) << "played from the copy kept";
    EXPECT_TRUE(sound.records[0].autoPlay);
    EXPECT_EQ(sound.records[0].seconds, 3);
    EXPECT_EQ(heard, 1);
    UnRegisterEvent(EventDefine::CHANNEL_VOICE_DATA, onData, nullptr);
}

// ---- the chat window

TEST_F(VoiceInputTest, TheInputSwitchTogglesTypingAndVoiceAndAPlainTapOnTheControlDoesNothing) {
    open();
    ui::Control* sw = control("ChatInChannelFrame/input_change_btn");
    EXPECT_EQ(sw->image(), "anNiu_luYin");
    EXPECT_TRUE(control("ChatInChannelFrame/editBG")->isVisible());
    EXPECT_FALSE(control(kChatVoice)->isVisible());
    ASSERT_TRUE(tap("ChatInChannelFrame/input_change_btn"));
    EXPECT_EQ(sw->image(), "anNiu_jianPan");
    EXPECT_FALSE(control("ChatInChannelFrame/editBG")->isVisible());
    EXPECT_FALSE(control("ChatInChannelFrame/biaoQing")->isVisible());
    EXPECT_TRUE(control(kChatVoice)->isVisible());

    ASSERT_TRUE(tap(kChatVoice));
    EXPECT_FALSE(chatVoice().overlayShown());
    EXPECT_FALSE(GameSound::get().isRecording());

    // The System tab hides the whole input bar, the typing and the voice parts alike, even though
    // voice mode was on.
    ASSERT_TRUE(tap("ChatInChannelFrame/channel1"));
    for (const char* name : {"input_change_btn", "voice_input_btn", "editBG"})
        EXPECT_FALSE(control(std::string("ChatInChannelFrame/") + name)->isVisible()) << name << " on System";
}

TEST_F(VoiceInputTest, ASlideUpPastTheCancelLineSendsNothingAndOneAtTheLineSends) {
    struct Case {
        const char* window;
        float up;
        bool sent;
    };
    // The two windows have different cancel lines, 144 points up in the chat window and 50 for the
    // battle button. On the line the recording is still sent; one point further it is cancelled.
    const Case cases[] = {{kChatVoice, 145, false}, {kChatVoice, 144, true},
                          {kBattleVoice, 51, false}, {kBattleVoice, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " up " + std::to_string(c.up));
        clearSent();
        // Compares the pointers, not the characters, which works because the table holds the two
        // constants themselves. A path written out again in the table might not match.
        if (c.window == kChatVoice) {
            // Skipped when the window is already open, since another openInVoiceMode would toggle
            // it back to typing.
            if (!chat()->isVisible()) openInVoiceMode();
        } else {
            if (chat()->isVisible()) chat()->hideWnd();
            if (!battle()->isVisible()) beginBattle();
        }
        PushToTalk& voice = c.window == kChatVoice ? chatVoice() : battle()->voice_;
        ASSERT_TRUE(hold(c.window));
        ASSERT_TRUE(GameSound::get().isRecording());
        EXPECT_TRUE(voice.overlayShown());
        EXPECT_FALSE(voice.cancelArmed());
        slideUp(c.up);
        EXPECT_EQ(voice.cancelArmed(), !c.sent);
        frames(20, 50);
        lift();
        EXPECT_FALSE(GameSound::get().isRecording());
        EXPECT_FALSE(voice.overlayShown());
        EXPECT_EQ(voiceSends(), c.sent ? 1 : 0);
    }
}

TEST_F(VoiceInputTest, TheChatWindowSendsOnItsTabWithTheHeroNameAndKeepsALocalCopy) {
    openInVoiceMode();
    ui::Control* voice = control(kChatVoice);
    ASSERT_TRUE(hold(kChatVoice));
    EXPECT_EQ(voice->image(), "yuYin_pressed");
    ui::Control* text = control("ChatInChannelFrame/voice_input_wnd/text");
    EXPECT_EQ(text->image(), "");
    EXPECT_EQ(text->title(), Localize_cns("CHAT_VOICE_TIPS3"));
    EXPECT_TRUE(control("ChatInChannelFrame/voice_input_wnd/title")->isVisible());
    EXPECT_FALSE(control("ChatInChannelFrame/voice_input_wnd/title_cancel")->isVisible());
    snapshotIfRequested("ChatInChannelFrame_voiceRecording");

    // Up past the line and back below it: the cancel arms, then disarms.
    slideUp(300);
    EXPECT_EQ(text->image(), PushToTalk::kCancelImage);
    EXPECT_EQ(text->title(), Localize_cns("CHAT_VOICE_TIPS4"));
    EXPECT_FALSE(control("ChatInChannelFrame/voice_input_wnd/anim")->isVisible());
    EXPECT_TRUE(control("ChatInChannelFrame/voice_input_wnd/title_cancel")->isVisible());
    snapshotIfRequested("ChatInChannelFrame_voiceCancel");
    // slideUp measures from the point first pressed, not from the last position, so this brings
    // the finger down from 300 to 20 above that point, back under the line of 144.
    slideUp(20);
    EXPECT_FALSE(chatVoice().cancelArmed());
    EXPECT_TRUE(control("ChatInChannelFrame/voice_input_wnd/anim")->isVisible());
    frames(29, 100);  // with the 50 ms of the hold after the long press fired: 2.95 s
    lift();
    EXPECT_EQ(voice->image(), "yuYin_default");
    ASSERT_EQ(voiceSends(), 1);
    const Value sent = voiceSent();
    EXPECT_EQ(sent["channel"].toInteger(), WORLD);
    EXPECT_EQ(sent["name"].toString(), "Hero");
    EXPECT_EQ(sent["recordTime"].toInteger(), 3);
    EXPECT_EQ(sent["recordSize"].toInteger(), static_cast<int64_t>(sent["recordBuffer"].toString().size()));
    EXPECT_GT(sent["recordSize"].toInteger(), 0);

    // lastRecordId is the id of the client's own copy of what was sent, which lets the play button
    // work without the server.
    ASSERT_TRUE(GameSound::get().hasRecord(chat()->lastRecordId));
    chat()->onBtnPlayRecord();
    EXPECT_EQ(GameSound::get().lastPlayed(), chat()->lastRecordId);
}

TEST_F(VoiceInputTest, HoldingToTheMaximumSendsWithATipAndTheLaterReleaseDoesNothing) {
    openInVoiceMode();
    ASSERT_TRUE(hold(kChatVoice));
    // Together with the 50 ms already recorded during the hold, these frames pass the maximum, so
    // the recorder stops while the finger is down.
    frames(GameSound::kMaxRecordMs / 100, 100);
    EXPECT_FALSE(chatVoice().overlayShown()) << "hidden while the finger is still down";
    EXPECT_EQ(control(kChatVoice)->image(), "yuYin_default");
    EXPECT_TRUE(tipShown(Localize_cns("CHAT_VOICE_OVER_MAX_TIME")));
    ASSERT_EQ(voiceSends(), 1);
    EXPECT_EQ(voiceSent()["recordTime"].toInteger(), GameSound::kMaxRecordMs / 1000);
    lift();
    frames(2, 50);
    EXPECT_EQ(voiceSends(), 1);
    EXPECT_FALSE(GameSound::get().isRecording());
}

TEST_F(VoiceInputTest, WithoutRecordSupportTheLongPressTipsAndShowsNoOverlay) {
    GameSound::get().setRecordSupport(false);
    openInVoiceMode();
    ASSERT_TRUE(hold(kChatVoice));
    EXPECT_TRUE(tipShown(Localize_cns("CHAT_VOICE_TIPS5")));
    EXPECT_FALSE(chatVoice().overlayShown());
    EXPECT_FALSE(GameSound::get().isRecording());
    slideUp(300);
    EXPECT_FALSE(chatVoice().overlayShown()) << "a move without a recording shows nothing";
    lift();
    EXPECT_EQ(voiceSends(), 0);
}

TEST_F(VoiceInputTest, AMessageDuringARecordingKeepsTheOverlaySoTheReleaseStopsIt) {
    openInVoiceMode();
    ASSERT_TRUE(hold(kChatVoice));
    // Lands on the tab in view while the finger is down. If the overlay went away now, the release
    // would have nothing to stop and the recorder would run on.
    receive(message(WORLD, 20001, "hello"));
    EXPECT_TRUE(chatVoice().overlayShown());
    frames(10, 100);
    lift();
    EXPECT_FALSE(GameSound::get().isRecording());
    EXPECT_EQ(voiceSends(), 1);
    EXPECT_EQ(control(kChatVoice)->image(), "yuYin_default");
}

TEST_F(VoiceInputTest, StopEventsThatAreNotToBeSentSendNothing) {
    openInVoiceMode();
    struct Case {
        const char* what;
        Value event;
        bool errorLine;
    };
    // One byte over the cap, with a matching size, so the cap alone refuses it. It is also the one
    // refusal here that logs an error.
    const std::string big(PushToTalk::kMaxVoiceBytes + 1, 'a');
    const Case cases[] = {
        {"no buffer", Value::record({{"size", 10}, {"recordTime", 1}}), false},
        {"size 0", stopEvent("abc", 0, 1), false},
        {"over the request's cap", stopEvent(big, static_cast<int64_t>(big.size()), 20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.errorLine) expectErrorLine("over the request's");
        // No recording was started for these events. The chat window does not need to have begun
        // one in order to send, unlike the battle button, which leaves a stop it did not start
        // alone.
        deliver(EventDefine::SYSTEM_RECORD_STOP, c.event);
        EXPECT_EQ(voiceSends(), 0);
    }
    // The size sent is the buffer's length, whatever the event says.
    deliver(EventDefine::SYSTEM_RECORD_STOP, stopEvent("abcdef", 99, 1));
    ASSERT_EQ(voiceSends(), 1);
    EXPECT_EQ(voiceSent()["recordSize"].toInteger(), 6);
}

TEST_F(VoiceInputTest, WithPrivateChatShownTheChatWindowLeavesTheRecordingToIt) {
    openInVoiceMode();
    auto* priv = window<FriendChatFrame>("FriendChatFrame");
    priv->loadWnd();
    priv->showFriendChatFrame(20001, "Bob", 3);
    ASSERT_TRUE(wm().isVisible("FriendChatFrame"));
    // One event concerns both windows. Private chat is shown, so it sends, with its own channel
    // and the partner's name; the chat window does not even keep a copy, so lastRecordId stays 0.
    deliver(EventDefine::SYSTEM_RECORD_STOP, stopEvent("abcdef", 6, 2));
    ASSERT_EQ(voiceSends(), 1) << "sent once, by private chat";
    EXPECT_EQ(voiceSent()["channel"].toInteger(), channelType::CHAT);
    EXPECT_EQ(voiceSent()["name"].toString(), "Bob");
    EXPECT_EQ(chat()->lastRecordId, 0);
}

// ---- the battle button

TEST_F(VoiceInputTest, TheBattleButtonCyclesTheEnabledChannelsAndFallsBackToWorld) {
    struct Case {
        bool team;
        int64_t legion;
        std::vector<int> channels;  // after each tap
        const char* tipFirst;
    };
    // A tap moves on through World, Team and Faction and skips what the hero does not have.
    // Without team and legion it stays on World; with both it goes Team, Faction, World and Team
    // again; with a legion alone Team is passed over.
    const Case cases[] = {
        {false, 0, {WORLD, WORLD}, "VOICE_TIPS_CONTENT1"},
        {true, 7, {TEAM, FACTION, WORLD, TEAM}, "VOICE_TIPS_CONTENT3"},
        {false, 7, {FACTION, WORLD}, "VOICE_TIPS_CONTENT3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team) + " " + std::to_string(c.legion));
        TeamSystem::getInstance()->setTeam(c.team);
        updateHero(Value::record({{"faction", c.legion}}));
        deliver(EventDefine::COMBAT_END);
        beginBattle();
        ASSERT_EQ(battle()->chooseIndex, 1) << "each case starts on World";
        for (int channel : c.channels) {
            ASSERT_TRUE(tap(kBattleVoice));
            // chooseIndex counts from 1 and channelConfig from 0, hence the step down by one.
            EXPECT_EQ(battle()->channelConfig[static_cast<size_t>(battle()->chooseIndex - 1)].channel, channel);
            EXPECT_EQ(control("VoiceChatInBattleFrame/channel_content")->title(),
                      battle()->channelConfig[static_cast<size_t>(battle()->chooseIndex - 1)].label);
        }
        EXPECT_TRUE(tipShown(Localize_cns(c.tipFirst) + Localize_cns("VOICE_TIPS_CONTENT2")));
        // Back to World for the next case, in at most a round of the three channels.
        for (int i = 0; i < 3 && battle()->chooseIndex != 1; ++i) ASSERT_TRUE(tap(kBattleVoice));
        ASSERT_EQ(battle()->chooseIndex, 1);
    }

    // Team chosen, then the team is left between two battles: the next show is on World.
    TeamSystem::getInstance()->setTeam(true);
    deliver(EventDefine::COMBAT_END);
    beginBattle();
    ASSERT_TRUE(tap(kBattleVoice));
    ASSERT_EQ(battle()->chooseIndex, 2);
    deliver(EventDefine::COMBAT_END);
    // The hero still has legion 7 from the last case, so Faction is open. The choice falls back to
    // World all the same, and not to the next enabled channel.
    TeamSystem::getInstance()->setTeam(false);
    beginBattle();
    EXPECT_EQ(battle()->chooseIndex, 1);
    EXPECT_EQ(control("VoiceChatInBattleFrame/channel_content")->title(), Localize_cns("SHIJIE"));
    snapshotIfRequested("VoiceChatInBattleFrame_button");
}

TEST_F(VoiceInputTest, ABattleBegunInACutSceneShowsTheButtonOnlyAtItsEnd) {
    setFight(true);
    MovieSystem::getInstance()->setPlayingMovie(true);
    deliver(EventDefine::COMBAT_BEGIN);
    EXPECT_FALSE(battle()->isVisible());
    // The flag is cleared before MOVIE_END is delivered. The end of the cut scene then shows the
    // button because the battle still runs.
    MovieSystem::getInstance()->setPlayingMovie(false);
    deliver(EventDefine::MOVIE_END);
    EXPECT_TRUE(battle()->isVisible());
    deliver(EventDefine::MOVIE_BEGIN);
    EXPECT_FALSE(battle()->isVisible());
    // The fight ends without a COMBAT_END here, so the window has to go by the fight state itself
    // when MOVIE_END arrives.
    setFight(false);
    deliver(EventDefine::MOVIE_END);
    EXPECT_FALSE(battle()->isVisible()) << "the battle is over";
}

TEST_F(VoiceInputTest, TheBattleButtonsRecordingIsSentOnceOnItsChannel) {
    TeamSystem::getInstance()->setTeam(true);
    openInVoiceMode();
    beginBattle();
    ASSERT_TRUE(tap(kBattleVoice));  // Team
    ASSERT_TRUE(hold(kBattleVoice));
    // started() tells that this button began the recording, the condition under which it sends on
    // the stop. The chat window, open at the same time, then stays out of it.
    EXPECT_TRUE(battle()->voice_.started());
    ui::Control* text = control(std::string(VoiceChatInBattleFrame::kOverlayFrame) + "/text");
    ui::Control* tips = control(std::string(VoiceChatInBattleFrame::kOverlayFrame) + "/change_channel_tips");
    ASSERT_TRUE(text && tips);
    EXPECT_FLOAT_EQ(tips->y(), text->y() + text->height() + 30);
    snapshotIfRequested("VoiceChatInBattleFrame_recording");
    frames(10, 100);
    lift();
    ASSERT_EQ(voiceSends(), 1) << "not again by the chat window";
    EXPECT_EQ(voiceSent()["channel"].toInteger(), TEAM);
    EXPECT_EQ(voiceSent()["name"].toString(), "Hero");
    EXPECT_EQ(chat()->lastRecordId, 0);

    // A stop the button did not start is not its to send; the chat window sends it.
    clearSent();
    deliver(EventDefine::SYSTEM_RECORD_STOP, stopEvent("abc", 3, 1));
    ASSERT_EQ(voiceSends(), 1);
    EXPECT_EQ(voiceSent()["channel"].toInteger(), WORLD);
}

// The chat window hidden, or the battle ending, during a recording.
TEST_F(VoiceInputTest, AWindowClosingDuringARecordingStopsItAndSendsNothing) {
    // The order of the passes matters: the first switches the chat window to voice mode and hides
    // it, and the second opens it with that mode kept, so it must not toggle again.
    for (bool inBattle : {false, true}) {
        SCOPED_TRACE(inBattle ? "the battle ends" : "the chat window hides");
        clearSent();
        if (!inBattle) openInVoiceMode();  // the battle's row finds it in voice mode, hidden
        else open(), beginBattle();
        const char* button = inBattle ? kBattleVoice : kChatVoice;
        PushToTalk& voice = inBattle ? battle()->voice_ : chatVoice();
        ASSERT_TRUE(hold(button));
        ASSERT_TRUE(GameSound::get().isRecording());
        frames(10, 100);
        if (inBattle) deliver(EventDefine::COMBAT_END);
        else chat()->hideWnd();
        EXPECT_FALSE(inBattle ? battle()->isVisible() : chat()->isVisible());
        EXPECT_FALSE(GameSound::get().isRecording());
        EXPECT_FALSE(voice.overlayShown());
        // The finger is lifted after the window has gone. This late release must not send the
        // recording after all.
        lift();
        frames(2, 50);
        EXPECT_EQ(voiceSends(), 0);
    }
    // The chat window, hidden once its own recording is over, leaves the battle button's running.
    GameSound::get().resetRecorder();
    clearSent();
    open();  // still in voice mode
    ASSERT_TRUE(control(kChatVoice)->isVisible());
    ASSERT_TRUE(hold(kChatVoice));
    // Released with no frames in between, so just 50 ms are recorded, and that is enough to be
    // sent.
    lift();
    frames(2, 50);
    ASSERT_EQ(voiceSends(), 1);
    beginBattle();
    ASSERT_TRUE(hold(kBattleVoice));
    ASSERT_TRUE(GameSound::get().isRecording());
    // The recorder is shared, so a window that hides may stop it only for a recording of its own.
    // The chat window's has ended, and the battle button's must run on.
    chat()->hideWnd();
    EXPECT_TRUE(GameSound::get().isRecording());
    EXPECT_TRUE(battle()->voice_.overlayShown());
    lift();
    frames(2, 50);
    EXPECT_EQ(voiceSends(), 2);
}

}  // namespace
}  // namespace rpg::test

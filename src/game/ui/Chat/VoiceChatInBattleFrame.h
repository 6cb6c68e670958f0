#pragma once
#include <array>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/PushToTalk.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The battle voice button: a small button at the right edge of the screen while a battle is shown.
// A long press records a voice message (push-to-talk, with its overlay in a full-screen frame of
// its own in the modal layer) for the chosen channel; a plain tap moves to the next enabled channel
// of World, Team and Legion. The window object is made when the manager starts and hears the battle
// and cut-scene events for its whole life; its frame is built on the first show.
class VoiceChatInBattleFrame : public BaseWnd {
    RPG_WINDOW(VoiceChatInBattleFrame)
public:
    static constexpr float kButtonW = 55, kButtonH = 54;
    static constexpr float kX = 640 - kButtonW, kY = 150;
    static constexpr const char* kOverlayFrame = "VoiceInputFrame";

    struct ChannelEntry {
        std::string label;
        int channel = 0;
        bool enabled = false;
    };

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onLongClickVoiceInput(const Value& args);
    void onCLickMoveVoiceInput(const Value& args);
    void onClickVoiceWnd(const Value& args = Value());
    void onStopVoiceRecord(const Value& args);
    void onClickChangeChannel(const Value& args = Value());
    void refreshWnd();
    void setConfigState();
    void onCombatBegin(const Value& args);
    void onCombatEnd(const Value& args);
    void onMovieBegin(const Value& args);
    void onMovieEnd(const Value& args);

    // Entries 1 to 3; the chosen one is 1 from the load on.
    std::array<ChannelEntry, 3> channelConfig;
    int chooseIndex = 1;
    PushToTalk voice_{PushToTalk::Kind::Battle};

private:
    const ChannelEntry& entry(int index) const { return channelConfig[static_cast<size_t>(index - 1)]; }
    void listenLife(bool on);
    void listenShown(bool on);
    void show();
    bool shownEvents_ = false;
};

}  // namespace rpg

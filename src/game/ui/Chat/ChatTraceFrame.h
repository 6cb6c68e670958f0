#pragma once
#include <deque>
#include <string>

#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/ChatStripLines.h"
#include "game/ui/Common/NoticeSlides.h"

namespace rpg {

// The chat strip: a band under the top resource bar that shows the newest rows of the last four
// world, team, legion and union messages and hides three minutes after the last one it took. It
// shows and hides with the chat button (the manager's relations), moves down while the public notice
// banner shows, asks the server for the item or pet a link in it shows, and plays team and legion
// voice messages of other players by itself when the auto-voice switch is on.
//
// Once made it stays loaded (LOAD_ALWAYS): from its load on it collects the messages whether shown
// or not. Its unload gives back what the load took, so a later load takes it anew exactly once.
class ChatTraceFrame : public BaseWnd {
    RPG_WINDOW(ChatTraceFrame)
public:
    static constexpr float kW = 640, kH = 150;
    static constexpr float kTextW = 560, kTextX = 4, kRowGap = 4;
    static constexpr float kNoticeUpY = 64, kNoticeDownY = 127;
    static constexpr size_t kMaxMessages = 4;
    static constexpr size_t kShownRows = 4;
    static constexpr double kHideMs = 180000;
    static constexpr float kNameWidth = 120;
    static constexpr const char* kFont = chat_strip::kFont;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The name right-aligned at 120 points (one-point spacers in front of it) followed by the colon
    // text, as a "#" text; the name shows as written.
    std::string makeNameAlign(const std::string& name);

    void onReceiveMessage(const Value& args);
    void onPrecedureDeactive(const Value& args);
    void onNoticeShow(const Value& args);
    void onNoticeHide(const Value& args);
    void onClickHyperLink(const Value& args);
    void onHideTimer(double dt);

    // The stored copies of the accepted messages, oldest first.
    std::deque<Value> msgList;
    // The lines of msgList converted by the last draw.
    chat_strip::Lines lines_;
    // The running time-out, or 0.
    int hideTimer = 0;

private:
    void chatEvents(bool on);
    void noticeEvents(bool on);
    void refreshText();
    void killHideTimer();
    // The copy's voice is played when it should be, and its text becomes the voice mark.
    void takeVoice(Value& message, int channel);

    NoticeSlides slides_;
    bool chatEvents_ = false;
    bool noticeEvents_ = false;
};

}  // namespace rpg

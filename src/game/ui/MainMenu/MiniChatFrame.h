#pragma once
#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/NoticeSlides.h"

namespace rpg {

// The chat button at the right edge under the top resource bar; a tap opens the chat window. It
// stays reachable in battle (shown at a battle's start, hidden at its result and during cut-scenes)
// and moves down while the public notice banner shows. Windows grow out of "MiniChatFrame/chat_btn".
class MiniChatFrame : public BaseWnd {
    RPG_WINDOW(MiniChatFrame)
public:
    static constexpr float kX = 554;
    static constexpr float kY = 60;
    static constexpr float kNoticeDrop = 63;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickChat(const Value& args);

    void onCombatBegin(const Value& args);
    void onFightResult(const Value& args);
    void onMovieBegin(const Value& args);
    void onMovieEnd(const Value& args);
    void onNoticeShow(const Value& args);
    void onNoticeHide(const Value& args);

private:
    // The battle and cut-scene events (load to unload) and those of the shown button.
    void battleEvents(bool on);
    void showEvents(bool on);

    NoticeSlides slides_;
};

}  // namespace rpg

#pragma once
#include <optional>
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A speech bubble over one actor: a chat line for six seconds, whole until 5.5 s and fading out in
// the last half second. A new line restarts the six seconds.
class ChatBubbleFrame : public BaseWnd {
    RPG_WINDOW(ChatBubbleFrame)
public:
    static constexpr double showTime = 6000;
    static constexpr double holdTime = 5500;
    static constexpr float width = 170;

    void init(Args& args);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // "" hides the bubble; a text that is not markup goes through the converter (and is escaped).
    void setShowMsg(const std::string& content, Object* obj, bool isXml = false);
    void showMsg(const std::string& msg);
    void setFrameAlpha(double alpha);

    double tick = 0;
    int mTimeId = 0;
    std::optional<std::string> content;
    ObjectRef owner;
    bool isXml = false;

private:
    void onTick(double dt);
    void onTranslateWord(const Value& args);
    void close();
};

}  // namespace rpg

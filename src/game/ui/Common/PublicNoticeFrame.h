#pragma once
#include <deque>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class MoveAction;
class MoveAlignAction;

// The banner across the top of the screen that scrolls server announcements from right to left,
// one at a time, each a given number of passes, and slides away when nothing is left. Links in an
// announcement jump to the activity they name when that function is open.
class PublicNoticeFrame : public BaseWnd {
    RPG_WINDOW(PublicNoticeFrame)
public:
    static constexpr double kPassMs = 30000;
    static constexpr double kSlideMs = 200;
    static constexpr float kClipWidth = 426;

    struct Announcement {
        std::string text;
        int count = 1;
    };

    void init(Args& args);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void addNewMsg(const std::string& text, int count = 1);
    void clearMsg();
    void showNextMsg(std::optional<Announcement> msgData);
    void onMoveFinishCallback(Object* action);
    void showNoticeFrame();
    void hideNoticeFrame();
    // The markup of an announcement: its links (read by readNoticeLink) in red, the rest as text.
    static std::string analyzeHyperLink(const std::string& text);
    void onClickHyperLink(const Value& args);
    void onEnterQuickRecruit(const Value& args);

    // Waiting announcements: added at the front, taken from the back.
    std::deque<Announcement> messageList;
    std::optional<Announcement> curMsgData;

private:
    void stopScroll();

    MoveAction* showAction_ = nullptr;
    MoveAlignAction* slideIn_ = nullptr;
    MoveAlignAction* slideOut_ = nullptr;
};

// An announcement link's payload read as link type, window index and label, or nothing.
struct NoticeLink {
    int type = 0;
    int windowIndex = 0;
    std::string label;
};
std::optional<NoticeLink> readNoticeLink(const std::string& content);

}  // namespace rpg

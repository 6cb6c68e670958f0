#pragma once
#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/NoticeSlides.h"

namespace rpg {

// The notice board's button on the main screen: shown while the game-state machine is on the
// normal map, it opens NoticeListFrame. It slides down while the public notice banner runs
// (onNoticeShow) and back up after it (onNoticeHide), as the game-logic layer asks.
class NoticeListEntryFrame : public BaseWnd {
    RPG_WINDOW(NoticeListEntryFrame)
public:
    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onStateChange(const Value& args);
    void onClickNotice(const Value& args);
    void onNoticeShow();
    void onNoticeHide();

private:
    NoticeSlides slides_;
};

}  // namespace rpg

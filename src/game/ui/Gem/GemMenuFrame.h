#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The magic-stone hub: a button to stone activation, a button that asks for the room levels and
// opens the stone rooms when they arrive, the timed upgrade bonus's banner while it runs, and the
// furnace's button, which stays hidden as the origin of the furnace's grow-out. Every window it
// opens is its related child, so hiding the hub hides them too.
class GemMenuFrame : public BaseWnd {
    RPG_WINDOW(GemMenuFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    bool bannerShown() const;

    // Handlers.
    void onOpenInlay(const Value& args);
    void onOpenPack(const Value& args);
    void onOpenGemStove(const Value& args);
    void onOpenPower(const Value& args);
    void onclose(const Value& args);

    // Events.
    void onRecvLevels(const Value& args);
    void refreshTips(const Value& args);

private:
    void showBanner(bool shown);

    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg

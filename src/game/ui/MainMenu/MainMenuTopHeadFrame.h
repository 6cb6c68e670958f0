#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAlignAction;

// The card of another player that slides in at the left of the screen: head, VIP badge, name, level
// and, on maps where players fight, a PK button. A tap on the head opens the player's information
// card, or the team-member options for a member of the hero's own team. It slides out by itself
// some 5 seconds after its last fill.
class MainMenuTopHeadFrame : public BaseWnd {
    RPG_WINDOW(MainMenuTopHeadFrame)
public:
    static constexpr float kBaseX = 10;
    static constexpr float kMadeY = 305, kWorldBossY = 360, kPlainY = 285;
    static constexpr int kShowTicks = 5;
    static constexpr double kTickMs = 1000, kSlideMs = 200;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Fills the card with a player record and shows it; nil starts the slide-out.
    void setWindowInfo(const Value& info);
    // The operation "setWindowInfo" (info): setWindowInfo, for an opener by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    // The hero's team widget folded (40) or unfolded (170) while the card shows.
    void resetActionAndRun(float x);

    void onClickHead(const Value& args);
    void onPKplayer(const Value& args);
    // The team button actions handed to the information card.
    void sendMsgAddTeam(const Value& args = Value());
    void sendMsgInviteTeam(const Value& args = Value());

    void onTick(double dt);
    void refresh();

    // The card state, read by tests and the team widget.
    float window_x = kBaseX;
    float window_y = kMadeY;
    int showTime = kShowTicks;
    int overShowTime = 0;
    Value playerInfo;

private:
    // Whether the hero stands where players may attack each other.
    static bool isPkPlace();
    // The team widget's offset: 170 unfolded, 40 folded, 0 when it does not show.
    static float teamOffset();
    void makeSlides(float restX);
    void releaseSlides();
    void killTimer();
    void slideOut();

    int timer_ = 0;
    MoveAlignAction* slideIn_ = nullptr;
    MoveAlignAction* slideOut_ = nullptr;
};

}  // namespace rpg

#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/LegionWarfare/LegionWarMenuStrip.h"
#include "game/ui/Activity/NearbyPlayerList.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class LegionWarfareActivity;

// The layer over the legion-war map: the two legions' scores as one split bar with the versus light
// on the split, the countdown to the war's next status with its tip strip, the hero's revive wait,
// the leave button, the fold-out menu strip and the nearby-player list. It covers the screen on the
// bottom layer and lets touches through to the map where none of its controls is. The home war's
// and the cross-server war's displays share it; the activity objects show and hide them.
class LegionWarMapDisplay : public BaseWnd {
public:
    static constexpr double kTickMs = 1000;
    static constexpr float kBarX = 110, kBarW = 420, kBarH = 20, kLightW = 40;
    static constexpr float kTopY = 175, kTopYNotice = 225;
    static constexpr float kPanelX = 395, kPanelY = 310, kPanelOutX = 885;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Re-reads the round and the revive wait: the bottom bar, and both timers started afresh.
    virtual void refreshWindow(const Value& args = Value());
    // A new senior time shows at the next tick.
    void updateSeniorTime() {}
    void OnClickClose(const Value& args = Value()) { hideWnd(); }

    void onCountdownTick(double elapsed);
    void onReviveTick(double elapsed);
    void onHeroInfoUpdate(const Value& args);
    void onNoticeShow(const Value& args);
    void onNoticeHide(const Value& args);
    void onMouseDown(const Value& args);

    void onClickLeave(const Value& args);
    void onClickRevive(const Value& args);
    void onClickOpen(const Value& args) { strip_.onClickOpen(); }
    void onClickFold(const Value& args) { strip_.onClickFold(); }
    void onClickFormation(const Value& args);
    virtual void onClickScore(const Value& args);
    void onClickPlayerBtn(const Value& args) { nearby_.onClickBtn(); }
    void onClickRefreshBtn(const Value& args) { nearby_.onClickRefreshBtn(); }
    void onClickPlayer(const Value& args) { nearby_.onClickPlayer(args); }

    bool countdownRuns() const { return countdown_ != 0; }
    bool reviveRuns() const { return revive_ != 0; }
    LegionWarMenuStrip& strip() { return strip_; }
    NearbyPlayerList& nearby() { return nearby_; }

protected:
    virtual bool isGlobal() const = 0;
    void placeTopControls(bool noticeShows);
    void fillSide(const Value& side, const char* side_name, int64_t& total);
    void startRevive();
    void stopCountdown();
    void stopRevive();

    LegionWarfareActivity* activity_ = nullptr;
    int countdown_ = 0;
    int revive_ = 0;
    // Set by a tick that ends the revive wait, so a first tick run inside setTimer stops it too.
    bool reviveDone_ = false;
    LegionWarMenuStrip strip_;
    NearbyPlayerList nearby_;
};

// The home war's map display: also refreshed by LEGION_WARFARE_READY_INFO; its score button shows
// the knock-out mode's legion scores.
class LegionWarfareMainFrame : public LegionWarMapDisplay {
    RPG_WINDOW(LegionWarfareMainFrame)
public:
    void onShow() override;
    void onHide() override;

protected:
    bool isGlobal() const override { return false; }
};

}  // namespace rpg

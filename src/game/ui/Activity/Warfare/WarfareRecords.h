#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of last season's replays and the live bracket: modal; a show without a chosen tab picks
// the solo tab ("tab solo") and lists the solo tournament's replays ("list", their count); while the
// solo stage is BISAI it shows the running matches ("running") under "WARFARE_BISAIZHANKUANG".
// The layer's "updateWnd" (the replay list's answer) shows it when it is hidden.
class WarfarePreVideoFrame : public StandInWnd {
    RPG_WINDOW(WarfarePreVideoFrame)
public:
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;
    // Loads the window and picks its tab ("checkBox1" solo, "checkBox2" teams) without showing it.
    void setVideoList(const std::string& box);

    std::string tab;
};

// Stand-in of last season's tournament ranking; the layer's "updateWnd" (the ranking's answer)
// shows it when it is hidden.
class WarfarePreRankFrame : public StandInWnd {
    RPG_WINDOW(WarfarePreRankFrame)
public:
    Value layerCall(const std::string& operation, const Value& args) override;
};

}  // namespace rpg

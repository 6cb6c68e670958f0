#pragma once
#include "game/ui/Common/StandInWnd.h"
#include "launch/framework/Class.h"

namespace rpg {

// Stand-in of the chat channel manager: it keeps whether the scrolling public notice shows, which
// strips near the top of the screen read, and records the calls it gets until chat is built.
class ChannelMrg : public Object, public StandInRecord {
    RPG_CLASS(ChannelMrg)
public:
    void init(Args&) { publicNoticeIsOn = false; }

    void setPublicNoticeIsOn(bool bIsOn);
    // The value last stored; false at start.
    bool IsPublicNoticeOn() const { return publicNoticeIsOn; }

    bool publicNoticeIsOn = false;
};

// The chat's debug flag that shows the chapter map's function badges and hints on every stage; unset
// at start, set for the rest of the run by the developer command "@camTest" (only while GAME_DEBUG
// is on). Nothing clears it.
extern bool CAMPAIGNXXX;

// The module defining ChannelMrg; the window manager imports it when it loads.
const ModuleDesc& channelMrgModule();

}  // namespace rpg

#include "game/ui/Chat/ChannelMrg.h"

#include "game/logic/LayerClass.h"

namespace rpg {

void ChannelMrg::setPublicNoticeIsOn(bool bIsOn) {
    recordCall("setPublicNoticeIsOn", Value::list({bIsOn}));
    publicNoticeIsOn = bIsOn;
}

void loadChannelMrgModule() {
    ChannelMrg::releaseInstance();
    redefine<ChannelMrg>(nullptr);
    standInModuleRuns().emplace_back("Chat/ChannelMrg");
}

}  // namespace rpg

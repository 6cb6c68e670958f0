/*
 * Keeps the public-notice flag and records each call that sets it, and describes the module whose
 * load releases the current ChannelMrg instance, redefines the class and notes the run.
 */
#include "game/ui/Chat/ChannelMrg.h"

#include "game/logic/LayerClass.h"

namespace rpg {

bool CAMPAIGNXXX = false;

void ChannelMrg::setPublicNoticeIsOn(bool bIsOn) {
    recordCall("setPublicNoticeIsOn", Value::list({bIsOn}));
    publicNoticeIsOn = bIsOn;
}

namespace {
void loadChannelMrgModule() {
    ChannelMrg::releaseInstance();
    redefine<ChannelMrg>(nullptr);
    standInModuleRuns().emplace_back(channelMrgModule().path);
}
}  // namespace

const ModuleDesc& channelMrgModule() {
    static const ModuleDesc module{.path = "Chat/ChannelMrg", .load = &loadChannelMrgModule};
    return module;
}

}  // namespace rpg

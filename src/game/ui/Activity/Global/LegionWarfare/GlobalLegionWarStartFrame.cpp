/*
 * Adds three things to the base start screen: a visibility check before refreshes, an Enter button
 * that is disabled at each show, and a way into the map through the formation editor. enterMap
 * opens the editor with this window as listener, and its confirm calls onSureEnterMap, which sends
 * the request.
 */
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionWarStartFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DevCommands.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

WindowDesc GlobalLegionWarStartFrame::describe() {
    return {.path = "Activity/Global/LegionWarfare/GlobalLegionWarStartFrame", .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE};
}

void GlobalLegionWarStartFrame::onShow() {
    LegionWarStartScreen::onShow();
    // Done after the base onShow, so this is the state the show ends with.
    if (ui::Control* enter = elem("enter_btn")) enter->setEnabled(false);
}

void GlobalLegionWarStartFrame::refreshWindow(const Value& args) {
    if (!isVisible()) return;
    LegionWarStartScreen::refreshWindow(args);
}

// Enter goes through the formation editor on the campaign's queue; its confirm enters the map.
void GlobalLegionWarStartFrame::enterMap() {
    embattle::showWithListener(
        this,
        [](Object* listener, int, PetArray) {
            // The listener comes back as a plain Object, so the cast checks its type; the other
            // two arguments are not used.
            if (auto* screen = dynamic_cast<GlobalLegionWarStartFrame*>(listener)) screen->onSureEnterMap();
        },
        {}, BattleQueueType::Campaign);
}

void GlobalLegionWarStartFrame::onSureEnterMap() {
    if (activity_) activity_->sendMsgToEnterMap();
}

void GlobalLegionWarStartFrame::onClickReturn(const Value&) {
    ConfirmFinishCrossServer("");
    hideWnd();
}

}  // namespace rpg

#include "game/logic/systems/TimedActivities.h"

#include "game/logic/LayerClass.h"

namespace rpg {

void defineTimedActivityClasses() {
    redefine<AnswerQuestionActivity>(RecordingActivity::Class());
    redefine<WarfareActivity>(RecordingActivity::Class());
    redefine<TeamWarfareActivity>(WarfareActivity::Class());
    redefine<GlobalWarfareActivity>(WarfareActivity::Class());
    redefine<GlobalLegionActivity>(LegionWarfareActivity::Class());
    redefine<MonAggressActivity>(RecordingActivity::Class());
    redefine<SealedGroundActivity>(RecordingActivity::Class());
    redefine<AbsoZoneActivity>(RecordingActivity::Class());
    redefine<MiWuSenLinActivity>(RecordingActivity::Class());
}

}  // namespace rpg

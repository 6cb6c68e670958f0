#include "game/logic/systems/TimedActivities.h"

#include "game/logic/LayerClass.h"
#include "game/logic/systems/MapEventSystem.h"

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

// ---- the quiz's entry and leave

void AnswerQuestionActivity::beginStart() {
    note("beginStart");
    SendQuizJoin();
}

void AnswerQuestionActivity::beginStop() {
    note("beginStop");
    SendQuizLeave();
}

}  // namespace rpg

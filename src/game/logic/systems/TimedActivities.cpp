/*
 * Ties the timed events' classes to their parents and holds their few longer methods: the verdict
 * on whether a pet may fight, and the quiz's entry and leave, which note the call before sending
 * it.
 */
#include "game/logic/systems/TimedActivities.h"

#include "game/logic/DataTables.h"
#include "game/logic/LayerClass.h"
#include "game/logic/systems/MapEventSystem.h"

namespace rpg {

void defineTimedActivityClasses() {
    redefine<AnswerQuestionActivity>(RecordingActivity::Class());
    redefine<WarfareActivity>(RecordingActivity::Class());
    // WarfareActivity is redefined above, ahead of the two classes that name it as parent.
    redefine<TeamWarfareActivity>(WarfareActivity::Class());
    redefine<GlobalWarfareActivity>(WarfareActivity::Class());
    redefine<GlobalLegionActivity>(LegionWarfareActivity::Class());
    redefine<MonAggressActivity>(RecordingActivity::Class());
    redefine<SealedGroundActivity>(RecordingActivity::Class());
    redefine<AbsoZoneActivity>(RecordingActivity::Class());
    redefine<MiWuSenLinActivity>(RecordingActivity::Class());
}

Value WarfareActivity::petFightState(int64_t entry) const {
    const Value tear = getTearQueue().get(entry);
    // A record {0} or {-5} bars the pet and {1} lets it fight.
    const bool spent = tear.isTable() && tear.get(1).toNumber() <= 0;
    return Value::record({{"visible", true}, {"enable", !spent},
                          {"message", spent ? Value(Localize_cns("SKYTOWER_BUXIAJINZHI")) : Value("")}});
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

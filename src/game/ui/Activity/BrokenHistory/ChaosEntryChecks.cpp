/*
 * Decides whether a hero or team may enter a field area, and starts the team road or stores the
 * target when they may. The functions keep no state of their own and read the team, hero and
 * activity anew at each call. The team flow runs its key and level checks before it marks, sends
 * or opens anything.
 */
#include "game/ui/Activity/BrokenHistory/ChaosEntryChecks.h"

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ChaosWorldMessages.h"
#include "game/logic/messages/TeamMessages.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/ServerClock.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Team/TeamFrame.h"

namespace rpg::chaos_entry {

BrokenHistoryActivity* field() { return GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory); }
TeamSystem* team() { return TeamSystem::getInstance(); }

int trailingNumber(const std::string& name) {
    // Scans back over the digits: "menu12" stops at index 4 and gives 12. More than six digits
    // give 0, which keeps std::stoi within range. A name ending in "0" gives 0 too, so 0 cannot be
    // told from no number.
    size_t at = name.size();
    while (at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9') --at;
    return at == name.size() || name.size() - at > 6 ? 0 : std::stoi(name.substr(at));
}

bool penaltyRunning() {
    const Value end = getSaveRecord(opSaveRecordKey::robberPunishTime);
    // The end second still counts: with an end of 100, time 100 is penalised and 101 is not. An
    // unset record means no penalty.
    return !end.isNil() && GetServerTime() <= end.toInteger();
}

bool checkLevel(int64_t level) {
    if (team()->isHaveTeam()) {
        const Value members = team()->getTeamInfo().get("membersList");
        if (const Table* t = members.tablePtr())
            for (const auto& [id, m] : *t)
                if (m.get("level").toInteger() < level) {
                    // The first member below the level ends the loop, so several low members still
                    // raise one dialog. A member list that is not a table passes the check.
                    MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("HUNDUNSHIJIE16"));
                    return false;
                }
        return true;
    }
    if (GetHeroProperty("level").toInteger() < level) {
        MsgSystem::getInstance()->ConfirmDialog_YES(format(Localize_cns("HUNDUNSHIJIE6"), std::to_string(level)));
        return false;
    }
    return true;
}

bool haveKey(const Value& areaId) {
    BrokenHistoryActivity* f = field();
    // Without the activity the answer is no key, which makes openTeamFlow refuse.
    return f && f->isHaveKey(Value(GetBrokenIndex(areaId)));
}

bool openTeamFlow(const Value& areaId, int64_t level, const std::function<void()>& openTeamRoom) {
    if (!haveKey(areaId)) return false;
    if (!checkLevel(level)) return false;
    if (team()->isHaveTeam()) {
        if (BrokenHistoryActivity* f = field()) f->SetTeamType();
        if (team()->isCaptain())
            sendDailyEnterNotice(ConfigTeamStatus::ACTIVITY_2);
        // The callback may be empty, and calling an empty std::function would throw. The flow
        // counts as successful either way.
        if (openTeamRoom) openTeamRoom();
        return true;
    }
    auto* list = WngMrg::getInstance()->getWindow<TeamFrame>("TeamFrame");
    if (!list) return false;
    list->loadWnd();
    list->FrameshowAction();
    list->showWnd();
    list->SetType(ConfigTeamStatus::ACTIVITY_2);
    // The query carries the same activity type that was just set on the list.
    sendTeamActivityQuery(ConfigTeamStatus::ACTIVITY_2);
    return true;
}

void saveTarget(const Value& dataList) {
    BrokenHistoryActivity* f = field();
    if (!f) return;
    if (team()->isHaveTeam()) {
        if (!team()->isCaptain()) return;
        f->saveActivityData(Value(opActiitiesIndex::Robber), dataList);
        team()->sendActivityDataToServer(Value(opActiitiesIndex::Robber), dataList);
        return;
    }
    f->saveActivityData(Value(opActiitiesIndex::Robber), dataList);
}

}  // namespace rpg::chaos_entry

// The running activities at the entry (G2C_ACTIVITY_LIST): those of activities.csv and those the
// timed script started, less those whose end has passed.
#include "game-server/Features.h"

namespace rpg::tools {

namespace {

void sendActivities(Answer& a) {
    ActivityListBody list;
    const uint32_t now = a.now();
    for (const ActivityAnnounceField& x : a.world().activities().list)
        if (x.endTime == 0 || x.endTime > now) list.activities.push_back(x);
    a.reply(opCodes::G2C_ACTIVITY_LIST, list);
}

}  // namespace

void activityAnswers(FeatureSetup& s) { s.atEntry(&sendActivities); }

}  // namespace rpg::tools

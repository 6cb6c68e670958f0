/*
 * Builds the global table of world map places and runs their actions. WorldMapConfigInit has to
 * come first, because it clears the table and sets default stages; InitWorldMapEnterInfo then adds
 * the map entries and overwrites those stages from CampaignConfig. An action asked for by key goes
 * to the map window, and runWorldMapHandle finds the place and calls its handler. Handlers open a
 * window, start an activity, send a request or refuse with a tip.
 */
#include "game/logic/WorldMapConfig.h"

#include <functional>
#include <limits>

#include "core/Format.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/OpCodes.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/DailyMessages.h"
#include "game/logic/messages/MapMessages.h"
#include "game/logic/scene/SceneManagers.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/TeamSystem.h"
#include "launch/framework/Log.h"

namespace rpg {

WorldMapTable WorldMapConfig;

namespace {

void tip(const std::string& text) { windowHooks().addTagTips(text); }

// Sends one of the map's requests, each of which carries an `index` alone.
template <class M>
void sendIndexRequest(int id, int32_t index) {
    // Without a message object of this type nothing is sent, and the caller is not told.
    M* request = GetMessageAs<M>(id);
    if (!request) return;
    request->index = index;
    SendGameMessage(request);
}

// The activity object of an id as its class, or null with an error line.
template <class A>
A* activityOf(const char* id) {
    // The cast gives null both for an id without an object and for an object of another class, so
    // callers test the result before use.
    A* activity = dynamic_cast<A*>(GetActivity(id));
    if (!activity) Log::Error("world map: no activity object %s", id);
    return activity;
}

// Any team at all bars the arena, whatever its state, so this does not go through
// enterTeamActivity.
void arenaHandle(const std::string&, const WorldMapPlace&, Object*) {
    if (TeamSystem::getInstance()->isHaveTeam()) return tip(Localize_cns("CHAMPION_TEAM_WARN"));
    windowHooks().openLoadedWindow("ChampionFrame");
}

// Starting alone or as captain goes through the activity object with the map window; a team
// already set for this activity sends the enter notice instead.
void skyTowerHandle(const std::string&, const WorldMapPlace&, Object* window) {
    enterTeamActivity(
        ConfigTeamStatus::ACTIVITY_1,
        [window] {
            if (auto* tower = activityOf<SkyTowerActivity>(ActivityDefine::SkyTower)) tower->requestStart(window);
        },
        [] {
            sendIndexRequest<C2G_DAILY_ENTER_NOTICE_RET>(opCodes::C2G_DAILY_ENTER_NOTICE_RET, opDailyIndex::Six);
        });
}

// Follows the same team rule under its own state, but both paths use the activity object. The team
// path requests the start without the map window and then shows the activity's frame.
void chaosWorldHandle(const std::string&, const WorldMapPlace&, Object* window) {
    enterTeamActivity(
        ConfigTeamStatus::ACTIVITY_2,
        [window] {
            if (auto* field = activityOf<BrokenHistoryActivity>(ActivityDefine::BrokenHistory))
                field->requestStart(window);
        },
        [] {
            if (auto* field = activityOf<BrokenHistoryActivity>(ActivityDefine::BrokenHistory)) {
                field->requestStart();
                field->showFrameAndSetCallBack(2);
            }
        });
}

void relicHandle(const std::string&, const WorldMapPlace&, Object*) {
    if (auto* relic = activityOf<RelicActivity>(ActivityDefine::Relic)) {
        relic->requestStart();
        relic->onStart();
    }
}

// The fixed part of a building's place. WorldMapConfigInit copies it into the table, except
// `funcIndex`, which addBuildingStages matches against CampaignConfig.
struct Building {
    const char* key;
    const char* titleKey;
    const char* image;
    WorldMapRect rect;
    int func;
    const char* funcIndex;  // the CampaignConfig `funcIndex` of the stage that opens it
    WorldMapHandle handle;
};

// The first column is the table key other screens pass to ExcuteWorldMapHandle, so renaming one
// breaks those calls. A rectangle may start outside the map, as the one with y = -17 does.
const Building kBuildings[] = {
    {"Jingjichang", "EVERYDAY_CHAMPION", "jianZhuAnNiu_02", {378, 607, 171, 203},
     GuideFuncDefine::FIELD_FUNC_JINGJICHANG, "jingjichang", &arenaHandle},
    {"Tiankongzhita", "TITLE_TIANKONGZHITA", "jianZhuAnNiu_02", {12, 724, 171, 203},
     GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA, "tiankongzhita", &skyTowerHandle},
    {"Hundunshijie", "HUNDUNSHIJIE", "jianZhuAnNiu_01", {245, -17, 171, 153}, GuideFuncDefine::FIELD_FUNC_HUNDUN,
     "hundun", &chaosWorldHandle},
    {"Yijikuangdong", "RELIC_ACTIVETY_TITLE", "SJDT_yiJi", {20, 50, 169, 138}, GuideFuncDefine::FIELD_FUNC_RELIC,
     "yijitansuo", &relicHandle},
};

// The entry's rectangle: four numbers, a positive width and height.
std::optional<WorldMapRect> entryRect(const Value& row) {
    const Value x = row["iconX"], y = row["iconY"], w = row["iconW"], h = row["iconH"];
    if (!x.isNumber() || !y.isNumber() || !w.isNumber() || !h.isNumber()) return std::nullopt;
    WorldMapRect r{static_cast<float>(x.toNumber()), static_cast<float>(y.toNumber()),
                   static_cast<float>(w.toNumber()), static_cast<float>(h.toNumber())};
    // Written as a negated test so that NaN is refused too; `r.w <= 0` would let it through.
    if (!(r.w > 0) || !(r.h > 0)) return std::nullopt;
    return r;
}

std::vector<int64_t> entryTasks(int64_t id, const Value& list) {
    std::vector<int64_t> tasks;
    if (!list.isTable()) return tasks;
    // Table lists count from 1. Entries that are no integer are left out and the rest keep their
    // order: 101, true, 103 gives 101 and 103.
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value task = list[static_cast<int64_t>(i)];
        if (task.isInteger()) tasks.push_back(task.toInteger());
        else Log::Error("MapEnterList %d: task %s is not a task id, left out", id, task.toString());
    }
    return tasks;
}

void addMapEntries() {
    const Value rows = GetDataTable("MapEnterList");
    if (!rows.isTable()) return;
    for (const auto& [key, row] : *rows.tablePtr()) {
        const int64_t id = key.toInteger(-1);
        // The upper bound is that of the request's 32-bit `index`. WorldMapEnterHandle casts the
        // id without checking and relies on this test: 2147483648 is skipped here rather than sent
        // as another number.
        if (!key.isInteger() || id <= 0 || id > std::numeric_limits<int32_t>::max()) {
            Log::Error("MapEnterList: entry id %s cannot be sent, row skipped", key.toString());
            continue;
        }
        WorldMapPlace place;
        place.title = row["inMapName"].toString();
        place.image = row["icon"].isText() ? row["icon"].text() : "";
        place.rect = entryRect(row);
        place.handle = &WorldMapEnterHandle;
        place.id = id;
        place.task = entryTasks(id, row["task"]);
        // Id 12 lands under "map_enter_12". `place` is moved from here and must not be read
        // afterwards.
        WorldMapConfig[kMapEnterPrefix + std::to_string(id)] = std::move(place);
    }
}

void addBuildingStages() {
    const Value rows = GetDataTable("CampaignConfig");
    if (!rows.isTable()) return;
    for (const auto& [key, row] : *rows.tablePtr()) {
        const Value funcIndex = row["funcIndex"];
        // Rows without a function text are passed over, so a building no row names keeps
        // kDefaultBuildingCampaign.
        if (!funcIndex.isText() || funcIndex.text().empty()) continue;
        for (const Building& b : kBuildings)
            if (funcIndex.text() == b.funcIndex) WorldMapConfig[b.key].campaignId = static_cast<int>(row["Id"].toInteger());
    }
}

}  // namespace

// Exactly one of the two callbacks or a tip runs, and it does so before this returns, so callbacks
// may hold the caller's window pointer. Being captain matters only while the team has no activity:
// once its state equals `ownState`, any member enters.
void enterTeamActivity(int ownState, const std::function<void()>& start, const std::function<void()>& enterWithTeam) {
    const TeamSystem& team = *TeamSystem::getInstance();
    if (!team.isHaveTeam()) return start();
    const int state = team.getTeamState();
    if (state == ConfigTeamStatus::NULL_) {
        if (team.isCaptain()) start();
        else tip(Localize_cns("TEAM_TEXT_ONLY_CAPTAIN_ENTER2"));
    } else if (state == ownState) {
        enterWithTeam();
    } else {
        tip(Localize_cns("TEAM_HAVE_OTHER_ACTIVITY"));
    }
}


// Titles are stored as already localized text, so another language shows only after a rebuild.
// Clearing also removes the map entries, which InitWorldMapEnterInfo has to add again.
void WorldMapConfigInit() {
    WorldMapConfig.clear();
    for (const Building& b : kBuildings) {
        WorldMapPlace& place = WorldMapConfig[b.key];
        place.title = Localize_cns(b.titleKey);
        place.image = b.image;
        place.rect = b.rect;
        place.handle = b.handle;
        place.func = b.func;
        place.campaignId = kDefaultBuildingCampaign;
    }
}

void InitWorldMapEnterInfo() {
    addMapEntries();
    addBuildingStages();
}

// Reads the row afresh by the place's id instead of keeping the target map in the place. An entry
// whose `inMapId` is 5 is refused with a tip while the hero stands on map 5.
void WorldMapEnterHandle(const std::string&, const WorldMapPlace& place, Object*) {
    const Value row = GetDataRow("MapEnterList", place.id);
    if (row.isNil()) return Log::Error("world map: entry %d has no MapEnterList row", place.id);
    if (row["inMapId"].toInteger() == MapSystem::getInstance()->getMapId())
        return tip(format(Localize_cns("MAP_ENTER_FAIL"), row["inMapName"].toString()));
    sendIndexRequest<C2G_MAP_ENTER>(opCodes::C2G_MAP_ENTER, static_cast<int32_t>(place.id));
}

void ExcuteWorldMapHandle(const std::string& key) {
    windowHooks().callWindow("WorldMapFrame", "ExcuteWorldMapHandle", Value(key));
}

// Calls the handler directly and does not look at the place's `close` flag.
void runWorldMapHandle(const std::string& key, Object* window) {
    auto it = WorldMapConfig.find(key);
    if (it == WorldMapConfig.end() || !it->second.handle) return;
    // A copy: the action may make windows whose making rebuilds the table.
    const WorldMapPlace place = it->second;
    place.handle(key, place, window);
}

std::optional<MapCampaignArea> MapCampaignList(int mapId) {
    const Value row = GetDataRow("MapCampaignList", mapId);
    if (!row.isTable()) return std::nullopt;
    MapCampaignArea area{static_cast<int>(row["x"].toInteger()), static_cast<int>(row["y"].toInteger()),
                         static_cast<int>(row["w"].toInteger()), static_cast<int>(row["h"].toInteger())};
    // One negative side is enough to refuse the row, so -1 x 5 gives none; a size of zero passes
    // and comes back as an empty area.
    if (area.w < 0 || area.h < 0) {
        Log::Error("MapCampaignList %d: negative area size %d x %d", mapId, area.w, area.h);
        return std::nullopt;
    }
    return area;
}

}  // namespace rpg

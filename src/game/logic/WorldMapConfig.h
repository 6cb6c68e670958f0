#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rpg {

class Object;

// The world map's places: four buildings (the arena, the sky tower, the chaos world, the relic mines)
// and one entry per row of `MapEnterList`, keyed "map_enter_<id>". The table is global so that other
// screens can run a place's action by its key without showing the map (ExcuteWorldMapHandle).

// A place's button on the 640 x 960 map, in points.
struct WorldMapRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

struct WorldMapPlace;
// A place's action, called with its key, its record and the world-map window.
using WorldMapHandle = void (*)(const std::string& key, const WorldMapPlace& place, Object* window);

struct WorldMapPlace {
    std::string title;                 // the display name
    std::string image;                 // the button's image
    std::optional<WorldMapRect> rect;  // none when the row gave no usable rectangle
    WorldMapHandle handle = nullptr;
    bool close = true;                 // the map hides before the action runs
    int func = 0;                      // buildings: the GuideFuncDefine function that unlocks it
    int campaignId = 0;                // buildings: the stage that opens the function
    int64_t id = 0;                    // map entries: the MapEnterList key
    std::vector<int64_t> task;         // map entries: the tasks that unlock it
};

using WorldMapTable = std::map<std::string, WorldMapPlace>;
extern WorldMapTable WorldMapConfig;

// The key prefix of the map entries.
inline constexpr const char* kMapEnterPrefix = "map_enter_";
// The stage every building names until a CampaignConfig row claims its function.
inline constexpr int kDefaultBuildingCampaign = 1000;

// Starts the table anew with the four buildings.
void WorldMapConfigInit();
// Adds a place per MapEnterList row, then gives each building the stage of its CampaignConfig row
// (the last row naming its function wins). A row whose id cannot be sent as an entry index is
// skipped with an error line; a row without an icon or a rectangle keeps its place without them.
void InitWorldMapEnterInfo();

// The map-entry action: the entry of the map the hero stands on shows MAP_ENTER_FAIL with its name
// and sends nothing; any other sends C2G_MAP_ENTER with the entry's id.
void WorldMapEnterHandle(const std::string& key, const WorldMapPlace& place, Object* window);

// Runs a place's action with the world-map window, which the window manager makes (and so builds
// the table) on first use. A key without a place, or a place without an action, does nothing.
void ExcuteWorldMapHandle(const std::string& key);
// The window's side of ExcuteWorldMapHandle: runs the action of the place with `window`.
void runWorldMapHandle(const std::string& key, Object* window);

// The team rule of the sky tower and the chaos world: alone, or as the captain of a team set for no
// activity, the hero starts the activity; a team already set for this one (`ownState`) enters it
// together; any other team's state refuses with a tip.
void enterTeamActivity(int ownState, const std::function<void()>& start, const std::function<void()>& enterWithTeam);

// A map's campaign area (`MapCampaignList`), in map cells.
struct MapCampaignArea {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
// The campaign area of a map; none for a map without one, or (with an error line) for a row whose
// size is negative.
std::optional<MapCampaignArea> MapCampaignList(int mapId);

}  // namespace rpg

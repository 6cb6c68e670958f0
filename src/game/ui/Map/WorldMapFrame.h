#pragma once
#include <string>

#include "game/logic/WorldMapConfig.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class UICloudSkyFrame;

// The full-screen world map: a button per place of WorldMapConfig on the map picture, each with its
// name under it, a lock while the place is not yet unlocked and, for a building whose function is
// closed, the button that explains where the function opens. A place's tap hides the map and runs
// its action (ExcuteWorldMapHandle); after a map entry the hero walks to the new map's campaign
// area. Made, it hears HERO_ENTER_MAP for its whole life and builds the table of places.
class WorldMapFrame : public BaseWnd {
    RPG_WINDOW(WorldMapFrame)
public:
    void init(Args&);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // "ExcuteWorldMapHandle" (key): runs the place's action with this window; "SetOpenWorldMap":
    // SetOpenWorldMap, for the chat's debug command; "SHOW_Action", for an opener by name.
    Value layerCall(const std::string& operation, const Value& args) override;

    // Grows the map out of the main menu's war button and shows it.
    void SHOW_Action();
    // Asks for the walk to the campaign area after the next map change.
    void setChangeMapAutoGo(bool flag) { isGo = flag; }
    // Unlocks every place for the life of this window.
    void setOpenAll();

    void onClickPlace(const Value& args);
    void onClickOpenTips(const Value& args);
    void onClickReturn(const Value& args);
    void onHeroEnterMap(const Value& args);

    // Works the locks out for every place shown on the map.
    void refreshLocks();

    bool openFalg = false;  // every place unlocked
    bool isGo = false;      // walk to the campaign area after the next map change

    // The names of a place's controls beside its button (named by the place's key).
    static std::string titleName(const std::string& key) { return key + "_title"; }
    static std::string lockName(const std::string& key) { return key + "_lock"; }
    static std::string openTipsName(const std::string& key) { return key + "_open"; }

private:
    void createPlace(const std::string& key, const WorldMapPlace& place);
    void refreshPlace(const std::string& key, const WorldMapPlace& place);
    bool isUnlocked(const WorldMapPlace& place) const;

    UICloudSkyFrame* cloud_ = nullptr;
    FrameExplodeAction* explode_ = nullptr;
};

// Unlocks every place of the world map until the window is made again (the developer command
// "@openworldmap"); only while the debug flag is on.
void SetOpenWorldMap();

}  // namespace rpg

#include "game/logic/systems/MapActivities.h"

#include "game/logic/LayerClass.h"

namespace rpg {

void RecordingActivity::noteWithWindow(const std::string& name, const Object* window) {
    note(window ? name + " " + window->classname() : name);
}

void defineMapActivityClasses() {
    redefine<RecordingActivity>(ActivityBase::Class());
    redefine<SkyTowerActivity>(RecordingActivity::Class());
    redefine<BrokenHistoryActivity>(RecordingActivity::Class());
    redefine<RelicActivity>(RecordingActivity::Class());
}

}  // namespace rpg

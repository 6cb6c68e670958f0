#pragma once

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// A turning hourglass just above an actor that waits; it hides itself when a battle's action or
// the plain life on the map begins.
class HourGlassFrame : public BaseWnd {
    RPG_WINDOW(HourGlassFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setOwner(Object* actor) { owner = ObjectRef(actor); }
    void onStateActive(const Value& args);

    ObjectRef owner;
};

}  // namespace rpg

#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// An award icon under an actor that carries it: a tap hides the icon and then the actor.
class CharacterBottomFrame : public BaseWnd {
    RPG_WINDOW(CharacterBottomFrame)
public:
    void onLoad() override;
    void onUnLoad() override {}

    // "money" shows the money icon; an item shows its icon, a material the money icon too.
    void showFightAward(Object* actor, const std::string& awardType, const Value& itemId);
    void setTestUIRect(bool b) { mbTestUIRect = b; }
    void onClickAward(const Value& args);

    ObjectRef owner;
    bool mbTestUIRect = false;
};

}  // namespace rpg

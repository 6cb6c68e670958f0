#pragma once
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class NpcActor;

// The row of offer buttons above an NPC: its tasks (highest status first), then its functions, at
// most five. A tap starts the talk or the function through the NPC dialog controller.
class NpcHeadFrame : public BaseWnd {
    RPG_WINDOW(NpcHeadFrame)
public:
    static constexpr int BUTTON_MAX = 5;
    static constexpr float kButtonW = 68;
    static constexpr float kButtonH = 71;
    static constexpr float kGap = 10;

    struct Offer {
        Value args;
        std::string image;
        int status = 0;
        int opType = 0;
        std::string func;  // the controller's operation: "talkWithNpc" or "onClickDialog"
        ObjectRef window{};  // the controller, for a function
    };

    void init(Args& args);

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void setNpcOwner(NpcActor* npc);
    void refreshWindow(const Value& args = Value());
    void onHeroEntryGame(const Value& args = Value());
    void onClickButton(const Value& args);

    ObjectRef npcOwner;
    std::vector<Offer> dataList;

private:
    void refreshFrame();
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class Player;

// The fairy hub: the first fairy's model, level and experience, the hero's level, the follow toggle
// (C2G_FAIRY_SET_STATE), development with item 40125 once or with every stack (C2G_FAIRY_DEVELOP),
// the four equipment slots, and a way to every fairy window. It grows out of the second menu's fairy
// button and shrinks back into it; FAIRY_UPDATE and ITEM_UPDATE redraw it while it shows. Without a
// fairy only the title, the return and the resonance button stay, and the handlers that need the
// fairy do nothing.
class FairyListFrame : public BaseWnd {
    RPG_WINDOW(FairyListFrame)
public:
    static constexpr int64_t kDevelopItem = 40125;
    static constexpr float kSlotSize = 100;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void SHOW_Action(const Value& index = Value());
    // The operation "SHOW_Action" (index): SHOW_Action, for an opener by name (showAction).
    Value layerCall(const std::string& operation, const Value& args) override;
    void refreshFrame(const Value& args = Value());

    void onReturnBtnClick(const Value& args = Value());
    void setFollowHero(const Value& args = Value());
    void openPropertyWnd(const Value& args = Value());
    void openRemakeWnd(const Value& args = Value());
    void onItemIconClick(const Value& args = Value());
    void onLowGradeDev(const Value& args = Value());
    void onUseAll(const Value& args = Value());
    void onEquipClick(const Value& args);
    void onOpenEquipResonanceFrame(const Value& args = Value());
    void goToExchange(const Value& args = Value());
    void goToDecompose(const Value& args = Value());
    void goToStrengthen(const Value& args = Value());

    // The presented record, nil without a fairy.
    Value currentFairy() const;

    std::vector<Value> fairyList;
    int presentIndex = 1;
    FrameExplodeAction* frameAction = nullptr;

private:
    void refreshSelectedFairy(const Value& record);
    void setExpProgressBar(const Value& record);
    void refreshEquipment(const Value& record);
    // The checks both develop buttons make first: a fairy, below the top level, holding the item.
    bool canDevelop(const Value& record);
    void sendDevelop(const Value& record, bool all);
    void openGuide();
    void releaseModel();

    Player* model_ = nullptr;
};

}  // namespace rpg

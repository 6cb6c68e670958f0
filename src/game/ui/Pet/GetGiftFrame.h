#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The popup of an item received for a failed invite: its icon in a quality frame, its count and its
// name, with the item's tips on a tap. Closing hands over to the pending got-pet popups when there
// are any, else asks for the recruit circle when the reset flag is set, else just closes. The
// game-logic layer gives the item before the drama pushes the popup.
class GetGiftFrame : public BaseWnd {
    RPG_WINDOW(GetGiftFrame)
public:
    static constexpr float kW = 386, kH = 398, kDownY = 100;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The item, how many, its equipment quality (`opEquipQuality`) and the reset flag.
    void setItemGot(const Value& entry, const Value& count, int quality, bool reset);
    // Shows the popup; the uid plays no part.
    Value showWidthPetUId(const Value& petId);
    // The layer's calls: "setItemGot" {itemEntry, itemCount, itemQuality, resetFaZhen} and
    // "showWidthPetUId" {petId}.
    Value layerCall(const std::string& operation, const Value& args) override;

    Value itemEntry;
    Value itemCount;
    int itemQuality = 0;
    bool resetFaZhen = false;

private:
    void refresh();
    void onClickIcon(const Value& args);
    void onClickClose(const Value& args);
    void onEnterHoop(const Value& args);
};

}  // namespace rpg

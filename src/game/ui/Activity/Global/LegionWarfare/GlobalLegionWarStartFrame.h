#pragma once
#include "core/Value.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareStartFrame.h"

namespace rpg {

// The cross-server war's start screen: refreshed only by direct calls (none while hidden); its
// Enter waits for the first refresh after each show and goes through the formation editor; its
// return hands the cross-server session back.
class GlobalLegionWarStartFrame : public LegionWarStartScreen {
    RPG_WINDOW(GlobalLegionWarStartFrame)
public:
    void onShow() override;
    void refreshWindow(const Value& args = Value()) override;
    // The formation editor's confirm.
    void onSureEnterMap();
    void onClickReturn(const Value& args) override;

protected:
    bool isGlobal() const override { return true; }
    void enterMap() override;
};

}  // namespace rpg

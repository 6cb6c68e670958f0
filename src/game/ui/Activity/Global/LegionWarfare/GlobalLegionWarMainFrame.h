#pragma once
#include "core/Value.h"
#include "game/ui/Activity/LegionWarfare/LegionWarfareMainFrame.h"

namespace rpg {

// The cross-server war's map display: refreshed only by direct calls (none while hidden), without
// the revive button (the tip strip leads to the revive window), its score button asking for the
// cross-server scores.
class GlobalLegionWarMainFrame : public LegionWarMapDisplay {
    RPG_WINDOW(GlobalLegionWarMainFrame)
public:
    void refreshWindow(const Value& args = Value()) override;

protected:
    bool isGlobal() const override { return true; }
};

}  // namespace rpg

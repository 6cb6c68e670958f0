#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/Common/PetRecords.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// One linkage level as the linkage window's condition area and every panel of the linkage list draw
// it: a header of three texts (the level, its effect line, its activation state) over a centred row
// of up to five friend cells, each a 94-point cell with the friend's quality frame and head, a
// tappable overlay, the needed stage under it and a tick at its lower right. The names of a row's
// controls start with its prefix.
class PetLinkageFrameRow {
public:
    static constexpr int kSlots = 5;
    static constexpr float kCell = 94, kGap = 20, kWidth = 564, kSlotY = 48;

    // The controls under `parent`, the overlays' taps going to `onTap`.
    static std::vector<ElemInfo> controls(const std::string& prefix, const std::string& parent, EventHandler onTap);
    static std::string part(const std::string& prefix, int slot, const char* what);
    static std::string overlayName(const std::string& prefix, int slot) { return part(prefix, slot, "Btn"); }
    // The x of cell k of a centred row of n.
    static float cellX(int n, int k);

    // Hides every cell and disables its head.
    static void reset(const ElemList& elems, const std::string& prefix);
    // Draws level `level` of the pet with its friends and maps each shown overlay to its friend's
    // entry in `heads`; gives whether the level is activated.
    static bool fill(const ElemList& elems, const std::string& prefix, int64_t petEntry, int64_t level,
                     const std::vector<pet_records::LinkageFriend>& friends, std::map<std::string, int64_t>& heads);
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// Whether a pet's normal skill is still locked: the record's `maxIntimateRecord` is below the skill's
// SkillInfoConfig `intimate` (equal opens it). With `loverOpens` a record whose `lover` is not 0 has
// every skill open (the attribute sheet, the pet main screen); the pet card tests intimacy alone.
bool isPetSkillLocked(const Value& record, int64_t skillId, bool loverOpens);

// The icon row of a pet's normal skills that the pet card and the attribute sheet share: four
// positions, the k-th showing the k-th skill of PetSystem::getNormalSkillsByIntimate, each a frame,
// an icon, a lock picture, two lock texts, a type caption and a tap area ("jiNeng<k>Tips") that
// alone takes touches. A window places the cells; the row fills them and opens the skill tip.
class PetSkillRow {
public:
    static constexpr int kPositions = 4;
    static constexpr float kTile = 106;
    static constexpr int64_t kSpecialEntry = 18006;

    // The window's differences: the lock test with `lover`, the quality of the special texts of
    // entry 18006, the type captions.
    struct Form {
        bool loverOpens = false;
        int64_t quality = 0;
        bool captions = false;
    };
    struct Filled {
        int count = 0;         // tiles shown
        bool stopped = false;  // filling stopped at a skill without a SkillInfoConfig row
    };

    // The controls of the four positions under `parent`, all at (0, 0) until placed; a click on a tap
    // area goes to `onTap`.
    static std::vector<ElemInfo> controls(const std::string& parent, EventHandler onTap);
    static std::string tapName(int position) { return "jiNeng" + std::to_string(position) + "Tips"; }
    // Puts position k's cell at (x, y) of its parent; the first position's frame stands 3 points up
    // and to the left of the cell.
    static void place(const ElemList& elems, int position, float x, float y);

    // Fills the row from a pet record; the tap map is rebuilt.
    Filled fill(const ElemList& elems, const Value& record, const Form& form);
    // The skill a tap area shows, 0 for none.
    int64_t skillAt(const std::string& tapArea) const;
    // A tap on a tap area: opens the skill tip of its skill (special at position 1), nothing on an
    // empty position or a skill without a SkillInfoConfig row.
    void openTip(const std::string& tapArea) const;

    std::map<std::string, int64_t> labelNameToSkillId;
};

}  // namespace rpg

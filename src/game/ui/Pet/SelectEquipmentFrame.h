#pragma once
#include <cstdint>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The candidates of one part of a pet's next awakening stage: every piece the awakening table names
// for that part, and an ordinary piece asked for at a low quality also at the higher ones. The best
// stands alone at the top, the others follow in a list; a row shows the piece's make hint and a
// warning when the pet is below its use level. A row's tap opens the item-source guide on the piece;
// when the guide closes by its return control the list comes back over the pet screen. The
// game-logic layer fills it (getAllEquipmentByPetAndPart) and shows it; once made it stays loaded,
// hearing the shows and hides of the guide and the pet screen.
class SelectEquipmentFrame : public BaseWnd {
    RPG_WINDOW(SelectEquipmentFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowW = 560, kRowH = 100, kRowStep = 110;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Builds the candidate list for the pet record and the part (an equipment item type); it does not
    // show the window.
    void getAllEquipmentByPetAndPart(const Value& pet, const Value& part);
    // Sets or clears the re-show flag; the guide's jump buttons clear it.
    void setNeedReshow(bool flag);

    struct Candidate {
        int64_t entry = 0;
        int64_t quality = 0;
    };
    Value pet;
    std::vector<Candidate> candidates;
    int rowsMade = 0;
    std::vector<Candidate> rowTargets;
    bool needReshow = false;

    // Row k's control prefix (1 is the top area's row).
    static std::string rowName(int k);

private:
    void fillRows();
    void makeRow(int k);
    void onRowClick(const Value& args);
    void onUiShowHide(const Value& args);
    void onClickReturn(const Value& args);
};

}  // namespace rpg

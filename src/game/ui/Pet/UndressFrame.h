#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The appreciation picture of one pet: its full-body picture under 5 rows of 4 stone covers, the
// covers of the uncovered cells taken away, the unlock conditions (at most four) with their check
// marks and the picture's attribute bonus. It shows what the game-logic layer hands it and asks for
// nothing itself.
class UndressFrame : public BaseWnd {
    RPG_WINDOW(UndressFrame)
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 4;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kConditionLines = 4;
    static constexpr float kWidth = 612;
    static constexpr float kHeight = 850;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSubordinateEntry(int64_t petEntry);
    // Keeps the record itself, so what the game-logic layer changes in it shows at the next redraw.
    void setUndressInfo(const Value& record);
    // Shows the window from the entry and record held; the uid plays no part in what is shown.
    void showUndressFrame(const Value& subordinateId);
    // Redraws from the entry and record held.
    void refreshFrame();
    void onClickClose(const Value& args);

    // The name of the cover of a cell (1 to 20), "grid_<row>_<column>"; "" for any other number.
    static std::string coverName(int64_t cell);

    int64_t entry = 0;
    Value undressInfo;
};

}  // namespace rpg

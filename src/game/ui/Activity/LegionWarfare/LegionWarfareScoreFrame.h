#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class LegionWarfareActivity;

// The ranking of the hero's legion members by their score in the home legion war, best first: per
// row the medal or the place in digits, the head in its quality frame with the VIP badge, the name,
// the level and the score; under the list the hero's own score and place. Each show asks for fresh
// scores and paints what the activity holds until they come. It grows out of the warehouse page's
// score button and shrinks back into it.
class LegionWarfareScoreFrame : public BaseWnd {
    RPG_WINDOW(LegionWarfareScoreFrame)
public:
    static constexpr float kRowW = 600, kRowH = 105, kRowPitch = 110;
    static constexpr float kListX = 20, kListY = 100, kListW = 600, kListH = 700;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // LEGION_WARFARE_LEGION_SCORE_LIST, and every show: the rows and the own line afresh.
    void refreshWindow(const Value& args = Value());
    void onClickReturn(const Value& args);

    // How many rows have been made (they are kept for the window's life), and row i's name.
    int madeRows() const { return made_; }
    static std::string rowName(int i);
    // The own line as plain text.
    std::string ownLine() const;

private:
    void makeRow(int i);

    LegionWarfareActivity* activity_ = nullptr;
    FrameExplodeAction* explode_ = nullptr;
    int made_ = 0;
};

}  // namespace rpg

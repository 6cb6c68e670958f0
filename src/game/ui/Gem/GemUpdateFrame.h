#pragma once
#include <array>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class Item;

// The stone rooms: the green and the blue room, each a header (emblem, grade and colour name, the
// room's level, the upgrade button) over the player's stones of its colour, five to a line. The
// hub hands it the room levels (setAllLevel) before it pushes it; a stone's icon shows its tips and
// the upgrade button opens the room's upgrade.
class GemUpdateFrame : public BaseWnd {
    RPG_WINDOW(GemUpdateFrame)
public:
    static constexpr int kRows = 2, kPerLine = 5;
    static constexpr float kHeaderH = 116, kLineH = 116, kCell = 88, kCellGap = 16, kListW = 620;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the level map (colour subtype -> room level); the next refresh shows it.
    void setAllLevel(const Value& levels) { levels_ = levels; }
    const Value& allLevel() const { return levels_; }
    void onRefresh(const Value& args = Value());

    // What a row shows, for tests and the bench.
    const std::vector<Item*>& rowStones(int row) const { return stones_[static_cast<size_t>(row - 1)]; }

    // Handlers.
    void onMetallurgy(const Value& args);
    void onopentips(const Value& args);
    void onclose(const Value& args);

    static std::string part(const char* prefix, int row);
    static std::string cell(const char* prefix, int row, int n);

private:
    void createList(int row);
    // Paints a row at the running height; gives the row's height.
    float setList(int row, float top);
    void makeStrip(int row, int line);
    void makeCell(int row, int n);

    Value levels_ = Value::table();
    std::array<std::vector<Item*>, kRows> stones_;
    std::array<int, kRows> strips_{};
    std::array<int, kRows> cells_{};
    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg

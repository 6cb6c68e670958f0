#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The chaos world's three debris kinds (green, blue, gold) and their images.
struct DebrisKind {
    int64_t entry;
    const char* image;
};
inline constexpr DebrisKind kDebrisKinds[] = {{40002, "suiPian_lv"}, {40019, "suiPian_lan"}, {40020, "suiPian_jin"}};
// The image of a debris entry, or nothing for an entry that is no debris.
const char* debrisImage(int64_t entry);
// Pair i (from 1) of the field row's `pieceCount`, {debris entry, number}, or nil with an error line
// naming the window when the row holds fewer pairs.
Value debrisCostPair(const Value& fieldRow, int i, const char* who);

// The debris exchange of a field area: six boxes (weapon, clothes, cap, shoes, necklace, belt), each
// with its debris cost from the current map's `RobberConfig` row and a button that opens the debris
// box wheel for it, the levels the boxes hold, two hints and the debris held. Shown by name; it
// closes at once on a map without a row, and when a fight is about to begin.
class DebrisExChangeFrame : public BaseWnd {
    RPG_WINDOW(DebrisExChangeFrame)
public:
    static constexpr int kBoxes = 6;
    static constexpr float kBoxW = 190, kBoxH = 230, kListW = 600, kListH = 480;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    void onClickBox(const Value& args);
    void onClickReturn(const Value& args = Value());
    void onCombatBeginBefore(const Value& args);
    void onCombatBegin(const Value& args);

    static std::string boxName(int i, const char* part = "") { return "box" + std::to_string(i) + part; }
};

}  // namespace rpg

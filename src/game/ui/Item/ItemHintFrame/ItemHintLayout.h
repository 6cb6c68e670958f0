#pragma once
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"

// Places of the item tips, in design points inside the window (640 wide).
namespace rpg::item_hint {

inline constexpr int kUseSlots = 4;
inline constexpr float kMargin = 25;
inline constexpr float kGap = 5;

// The head: the marks row, the item strip with the icon block and the name area right of it.
inline constexpr float kMarksY = 12;
inline constexpr float kStripX = 20, kStripY = 45, kStripW = 600, kStripH = 100;
inline constexpr float kIconX = 40, kIconY = 50, kIconSize = 90;
inline constexpr float kNameX = 150, kNameW = 460;
inline constexpr float kMarkW = 34;
inline constexpr float kMarkTextW = 130;
inline constexpr float kLocationX = 300, kLocationW = 310;
inline constexpr float kLocationY = kStripY + 5;       // goods: the strip's upper right
inline constexpr float kLocationLowY = kStripY + 65;   // equipment: level with the icon's lower part

// The inner panel and the flow of the sections below the head.
inline constexpr float kPanelX = 25, kPanelY = 150;
inline constexpr float kSectionTop = kPanelY + 12;
inline constexpr float kTitleX = 40, kLineX = 60;
inline constexpr float kLineW = 540, kLineH = 30, kLineStep = 32;
inline constexpr float kBlockX = 40, kBlockW = 560;

// Legend effect blocks, three to a row.
inline constexpr int kBlocksPerRow = 3;
inline constexpr float kEffectW = 180, kEffectGap = 5, kEffectStep = 26;

// The bottom row: the button slots, the quick paths and the close button at its right end.
inline constexpr float kButtonW = 120, kButtonH = 55;
inline constexpr float kQuickSize = 60;
inline constexpr float kCloseX = ItemHintFrame::kWidth - kMargin - kButtonW;
inline constexpr float rowY(float windowH) { return windowH - kButtonH - 5; }
inline constexpr float kRowY = rowY(ItemHintFrame::kHeight);
// The quick paths stand in the bottom row of the normal window, and between the panel and the
// foot of the tall one.
inline constexpr float quickRowY(float windowH) {
    return windowH == ItemHintFrame::kTallHeight ? kPanelY + ItemHintFrame::kTallPanelH + 5
                                                 : windowH - kQuickSize - 3;
}

}  // namespace rpg::item_hint

#pragma once
#include <string>

// Places, sizes, image names and stage times of the victory screen, shared by its fill, reveal and
// exits.
namespace rpg::fight_prize {

inline constexpr const char* kSpecialGrid = "specItem";
inline constexpr const char* kPlainGrid = "allItem";
inline constexpr const char* kHeroHead = "hero_head";
inline constexpr const char* kStillStar = "xingxing";
inline constexpr const char* kStarAnim = "xingxing_anim";
inline constexpr const char* kHeroBarFill = "jingyan_tiao";
inline constexpr const char* kPetBarBack = "jingyan_xiao_di";
inline constexpr const char* kPetBarFill = "jingyan_xiao_tiao";
inline constexpr const char* kEmptySlot = "item_kong";

// Controls that slide in from their own place.
inline constexpr const char* kSlidingControls[] = {"hero_panel",  "exp_plate",          "specItem",
                                                   "allItem",     "zhanlipin_window_paiming", "coins_plate",
                                                   "remain_coins_plate", "diamonds_plate"};

inline constexpr float kHeadSize = 100;
inline constexpr float kPetHead = 88;
inline constexpr float kPetBoxW = 96;
inline constexpr float kPetRowW = 600;
inline constexpr float kSlot = 88;
inline constexpr float kFrameInset = 4;
inline constexpr float kCountY = 62;
inline constexpr float kCountYWithCaption = 40;
inline constexpr float kSmallStar = 30;
inline constexpr float kSmallStarStep = 39;
inline constexpr float kSmallStarMidX = 464;
inline constexpr float kReturnLower = 30;
inline constexpr float kSlotSlide = 400;
inline constexpr float kPlainGridUnderOne = 555;  // under the spoils panel's one plate
inline constexpr float kPlainGridUnderTwo = 615;  // under the general spoils panel's two plates

inline constexpr double kWaitTickMs = 100, kWaitMs = 500;
inline constexpr double kPanelSlideMs = 500;
inline constexpr double kNumberTickMs = 50, kZhanliTickMs = 100, kThirdTickMs = 300, kFourthTickMs = 200;
inline constexpr double kSlotSlideMs = 300, kLowerRowSlideMs = 350;

inline std::string smallStarName(int i) { return std::string(kSpecialGrid) + "_star" + std::to_string(i); }

}  // namespace rpg::fight_prize

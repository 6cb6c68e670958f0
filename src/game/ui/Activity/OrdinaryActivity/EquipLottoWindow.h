#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"
#include "game/ui/Activity/Recharge/LottoSpin.h"

namespace rpg {

// The look of an equipment quality in the equipment lottery's popups: its frame, its text colour
// and the text key of its tier name; null for another quality.
struct EquipLottoQuality {
    int quality;
    const char* frame;
    const char* color;
    const char* tierKey;
};
const EquipLottoQuality* equipLottoQuality(int quality);

// The page of the equipment lottery: a ring of eighteen closed treasure boxes in three tiers around
// a board with the player's diamonds and the one-draw and ten-draw buttons. A one-draw runs the
// wheels' spin and stops it on a box of the won equipment's tier, whose box then shows the won item;
// a ten-draw opens the result list. A tap on a closed box lists the equipment parts of its tier.
class EquipLottoWindow : public ActivityBaseWnd {
public:
    static constexpr int kSlots = LottoSpin::kSlots;
    // What a slot's tap shows: the part list of its tier, or the last won equipment.
    static constexpr int kTapPartList = 2, kTapWon = 1;

    EquipLottoWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    ~EquipLottoWindow() override;
    std::string pageName() const override { return "EquipLottoWindow"; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    void onUpdate(const Value& args);
    void refreshRoleGold(const Value& args = Value());

    void onLottoOnce(const Value& args);
    void onLottoTen(const Value& args);
    void OpenChangeFrame(const Value& args = Value());
    void clickItem(const Value& args);

    // Whether a slot holds a gold box (tier 103).
    static bool isGoldSlot(int slot);
    // The slots a won equipment of the quality stops on; empty for another quality.
    static std::vector<int> tierSlots(int quality);
    int64_t tenPrice() const;

    LottoSpin spin;
    int64_t needDiamondOnce = 0;
    int64_t stopEntryID = 0;
    int stopQuality = 0;
    Value itemDate;
    std::array<int, kSlots> tipTypeList{};

private:
    void setBoxImage();
    std::optional<int> chooseStop(const Value& prize) const;
    void finishRound(int s);
};

}  // namespace rpg

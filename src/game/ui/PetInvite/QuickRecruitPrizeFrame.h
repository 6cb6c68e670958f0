#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/PetInvite/ResultAutoScroll.h"

namespace rpg {

// The sweep results list: one row per fight of a quick recruit, in the order fought, ten at most;
// an item, pieces, or the pet itself, whose row ends the list. A list taller than its view scrolls
// down by itself and then shows the banner that the recruit is over. Closing leads to the got-pet
// popup when the pet was won or came as pieces, else to the pending got-pet popups, else back to
// quick recruit.
class QuickRecruitPrizeFrame : public BaseWnd {
    RPG_WINDOW(QuickRecruitPrizeFrame)
public:
    static constexpr int kRows = 10;
    static constexpr ResultAutoScroll::Sizes kSizes{.rowHeight = 182, .gap = 2, .topMargin = 10, .viewHeight = 668};

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The prize list of PET_QUICK_RECRUIT_PRIZE: pairs {"pet", entry}, {"item", {entry, count}} or
    // {"piece", {entry, count}}; drawn at the next show.
    void setRecruitPrize(const Value& result);
    // The sweep's pet, or nil after a single fight.
    void setCurrentRecruitPet(const Value& petEntry);

    void onClickPrize(const Value& args);
    void onClickClose(const Value& args);
    void onEnterHoop(const Value& args);

    Value recruitPrize;
    Value currentRecruitPet;
    int64_t wonPet = 0;
    bool hasWonPet = false;
    // Whether the last item or piece shown was a piece.
    bool resetMark = false;
    // The rows filled by the last show.
    int shownRows = 0;
    std::map<std::string, int64_t> iconPet, iconItem;
    ResultAutoScroll scroll{kSizes};

private:
    void makeRow(int n);
    void fillList();
    // Hides the window with its chain and shows the got-pet popup for a pet.
    void showGotPet(int64_t pet, bool pieces);
};

}  // namespace rpg

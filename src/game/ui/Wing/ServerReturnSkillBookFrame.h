#pragma once
#include <cstdint>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The book the skill-book board won: its icon in the white frame, "x" and the count, and its name.
// Closing it takes the board's highlight away.
class ServerReturnSkillBookFrame : public BaseWnd {
    RPG_WINDOW(ServerReturnSkillBookFrame)
public:
    // The frame's quality, whatever quality the answer names.
    static constexpr int kQuality = 100;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void showWithItem(int64_t entry, int64_t count, int64_t quality);
    int64_t entry = 0;
    int64_t count = 0;

private:
    void onClickIcon(const Value& args);
    void onClickClose(const Value& args);

    PetPopupSlides slides_;
};

}  // namespace rpg

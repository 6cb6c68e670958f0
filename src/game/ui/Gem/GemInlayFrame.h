#pragma once
#include <cstdint>

#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the magic-stone activation window, recording its calls until the window is built. A
// caller shows it with pushShowWnd("GemInlayFrame", true); its close shows that caller again. It
// keeps the selected pet across uses: the first of the hero's pets (by intimacy, then entry, both
// descending) at its first show.
class GemInlayFrame : public StandInWnd {
    RPG_WINDOW(GemInlayFrame)
public:
    void onLoad() override;
    void onShow() override;
    void onClickClose(const Value& args) override;

    // Selects the hero's pet of that entry; an entry no pet of the hero has keeps the selection.
    void setPetEntry(int64_t entry);
    int64_t selectedEntry() const { return selected_; }

private:
    int64_t selected_ = 0;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <vector>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Wing/WingStage.h"

namespace rpg {

// The preview of the wing's looks by level: one button per level at which a look unlocks, the
// hero's body wearing the wing model of the level shown and whether that level is reached. The
// level chosen last is shown again at the next opening.
class WingsPreviewFrame : public BaseWnd {
    RPG_WINDOW(WingsPreviewFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame();
    void showLevel(int64_t level);

    std::vector<int64_t> btnList;
    int64_t lastSelectedLevel = 1;

private:
    void onClickLevel(const Value& args);
    void onReturnBtnClick(const Value& args);
    void onSlideOutEnd();

    wing_util::ModelStage model_;
    PetPopupSlides slides_;
};

}  // namespace rpg

#pragma once
#include "core/Value.h"
#include "engine/ui/Types.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// One pet's full-body attack picture over the whole screen, in the frame of its quality, with its
// name and type icon. A tap anywhere slides it away. The pet screen opens it when the pet's model is
// tapped.
class PetAttackFrame : public BaseWnd {
    RPG_WINDOW(PetAttackFrame)
public:
    // The picture's rectangle for screen-size pictures and for the larger ones.
    static constexpr ui::Rect kScreenPicture{0, 0, 640, 960};
    static constexpr ui::Rect kLargePicture{-69, 0, -69 + 778, 1004};

    void init(Args&);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet record (`entry`, `name`) and shows the window; a record given while the window
    // is shown waits for its next show.
    void showAttack(const Value& petInfo);
    void onClickAnywhere(const Value& args);

    // Where the picture lies, decided when the window is made by the size of the probe picture.
    ui::Rect pictureRect() const { return pictureRect_; }

    Value petInfo;

private:
    void refresh();

    ui::Rect pictureRect_ = kScreenPicture;
    PetPopupSlides slides_;
};

}  // namespace rpg

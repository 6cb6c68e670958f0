#pragma once
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The small modal popup that explains one of the hero's buffs: 1 the legion leader's, 2 and 3 the
// hero's own VIP buffs. Its description is the `VipBuffConfig` entry of the buff type in the row of
// the VIP level that sets it. It slides in at its show; the close button slides it out, a tap beside
// it hides it at once.
class BuffExplainFrame : public BaseWnd {
    RPG_WINDOW(BuffExplainFrame)
public:
    static constexpr float kWidth = 480, kHeight = 360;

    void init(Args& args);
    void destory() { slides_.drop(); }

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The type for the next show; the popup does not redraw.
    void SetBuffType(int index) { buffType_ = index; }
    int buffType() const { return buffType_; }
    void refreshFrame();
    void OnClickClose(const Value& args = Value());
    // The description the popup shows for the type now ("" when the data has none).
    static std::string descriptionOf(int type);

private:
    int buffType_ = 1;
    PetPopupSlides slides_;
};

}  // namespace rpg

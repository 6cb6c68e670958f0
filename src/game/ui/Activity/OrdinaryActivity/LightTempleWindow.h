#pragma once
#include "game/ui/Activity/OrdinaryActivity/TimedEntryPage.h"

namespace rpg {

// The light temple's entry page: a countdown to 21:30, running until 22:00, over after; Enter goes
// to the light temple object.
class LightTempleWindow : public TimedEntryPage {
public:
    static constexpr const char* kPanel = "lightTemplePanel";

    LightTempleWindow(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow);
    std::string pageName() const override { return "LightTempleWindow"; }

    void onShow() override;
    void onHide() override;
    // Public, and has no effect.
    void realStartLightTemple() {}

    void onClickEnter(const Value& args) override;
    void onClickRule(const Value& args) override;

private:
    void decideTime();
};

}  // namespace rpg

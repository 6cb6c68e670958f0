#pragma once
#include <array>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The hero's sacrifice skill series: eight places filled from the skill list, bound skills first
// and marked; the refine with item 81001 under a flash over the places that hold no bound skill, and
// the ways to the binding window, the catalogue and a skill's details. The sacrifice circle hands it
// the list and pushes it.
class SacrificeSkillFrame : public BaseWnd {
    RPG_WINDOW(SacrificeSkillFrame)
public:
    static constexpr int64_t kMaterial = 81001;
    static constexpr double kFlashTickMs = 10;
    // How long each place's highlight stays, counted from the previous one going out.
    static constexpr std::array<double, 8> kTimeConfig = {100, 120, 130, 140, 150, 160, 170, 180};

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the list (sorted in place) without a redraw.
    void setSkillList(const Value& skillList);
    void refreshFrame(const Value& args = Value());
    void onSkillUpdate(const Value& args);

    void onClickPlace(const Value& args);
    void onClickBind(const Value& args = Value());
    void onClickPreview(const Value& args = Value());
    void onClickSuccinct(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

    const Value& skillList() const { return skillList_; }
    int bindCount() const { return bindCount_; }
    int materialNeed() const { return materialNeed_; }
    bool flashing() const { return flashTimer_ != 0; }

private:
    void onFlash(double ms);
    void stopFlash();

    PetPopupSlides slides_;
    Value skillList_ = Value::table();
    std::map<std::string, int64_t> nameToId_;
    int bindCount_ = 0;
    int materialNeed_ = 1;
    int flashTimer_ = 0;
    int currentIndex_ = 0;
    double currentTime_ = 0;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class UIPetIconBox;

// A saved defence formation as six pet heads with their total force, leading to the formation
// editor: type 1 the arena defence, type 2 the defence of the relic mine the hero holds (which can
// also be left from here).
class ChampionPopFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(ChampionPopFrame)
public:
    struct wndTypeConfig {
        static constexpr int champion = 1;
        static constexpr int relic = 2;
    };
    static constexpr int kSlots = 6;
    static constexpr float kW = 500, kH = 560;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setWndTypeAndShow(int wndType = wndTypeConfig::champion);
    int getWndType() const { return wndType_; }

    void onFightArrayUpdate(const Value& args = Value());
    void onShowPetInfo(const Value& args);
    void onClickAdjust(const Value& args);
    void onClickRelicAdjust(const Value& args);
    void onClickEvacuation(const Value& args);
    void onModalScreen(const Value& args);
    bool checkPetList();
    void DialogCallBack(bool result, const Value& userData) override;
    void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) override;

    const PetArray& shownArray() const { return shown_; }
    int64_t shownForce() const { return force_; }
    const std::map<std::string, int64_t>& slotEntries() const { return slotMap_; }
    static std::string slotName(int i) { return "pop_icon_" + std::to_string(i); }

private:
    void refreshHeroListWindow();

    int wndType_ = wndTypeConfig::champion;
    PetArray shown_;
    int64_t force_ = 0;
    bool storing_ = false;
    std::map<std::string, int64_t> slotMap_;
    std::map<int, UIPetIconBox*> icons_;
    FrameSlides slides_;
};

}  // namespace rpg

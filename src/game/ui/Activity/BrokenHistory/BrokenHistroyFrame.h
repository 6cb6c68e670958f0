#pragma once
#include <array>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;

// The chaos world's map: the seven field areas as buttons over the map picture (gated by the
// hero's level), drifting clouds, the field boss's countdown on its area, the rules and the
// killers. An area's button grows its popup; the close pops the show stack when asked to.
class BrokenHistroyFrame : public BaseWnd {
    RPG_WINDOW(BrokenHistroyFrame)
public:
    struct Area {
        int64_t id;
        const char* image;
        float x, y, labelX, labelY;
    };
    static const std::array<Area, 7> kAreas;
    static constexpr float kMapW = 640, kMapH = 798;
    static constexpr double kSlideMs = 200;
    static constexpr double kCloudDelayMs = 1700;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- operations
    // The next close pops the window show stack, bringing back the windows PushUIShow saved.
    void SetNeedPopShow() { needPop = true; }
    // The area popup's hide brings the return button back.
    void SetBtnVisible();
    bool needPopShow() const { return needPop; }
    // The card of an area button ("map_HDSJ" and its number): {id, title, image, x, y}.
    Value cardOf(const std::string& button) const;
    static std::string buttonName(size_t n) { return "map_HDSJ" + std::to_string(n); }

    // ---- handlers
    void onReturn(const Value& args = Value());
    void onOpenArea(const Value& args);
    void onOpenExplain(const Value& args);
    void onOpenRevenge(const Value& args);
    void updateBtnStateByTeam(const Value& args = Value());
    void firstAddTeam(const Value& args);
    void onFieldEntered(const Value& args);
    void refreshBossTime(const Value& args = Value());
    void refreshBtnByLevel();

private:
    void hideActionCallBack();
    void onBossTick(double);
    void startClouds();
    void onCloudDelay(double);
    void onCloudEnd(Object* action);
    ui::Control* bossLabel() const;
    void releaseActions();

    bool needPop = false;
    int cloudTimer_ = 0;
    std::map<std::string, Value> cards_;
    // Each cloud's passes after its first, and the shorter first passes of clouds 1 and 3.
    std::array<MoveAction*, 4> clouds_{};
    std::array<MoveAction*, 4> firstPasses_{};
    FrameSlides slides_;
    FieldCountdown bossCountdown_;
    int64_t bossTime_ = 0;
};

}  // namespace rpg

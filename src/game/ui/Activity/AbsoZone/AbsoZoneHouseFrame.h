#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class Pet;
class UIScrollList;

// The view inside the abso zone: the layer, the wave out of three, the wave's monster with its
// health and text bubble, the zone's skills with their uses left, the wave's countdown bar and the
// time to the zone's close. A tap on the monster opens the line-up and starts the fight. The
// game-logic layer shows it and calls `updateWnd` and `updateTimeInfo`.
class AbsoZoneHouseFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(AbsoZoneHouseFrame)
public:
    static constexpr float kCellW = 110, kCellH = 140;
    static constexpr float kBarW = 251;

    // A skill's row of the fixed skill table.
    struct Skill {
        const char* image;
        const char* name;
        const char* description;
    };
    // The row of a skill id, or null for an id outside 1 to 5.
    static const Skill* skillOf(int64_t id);
    // The fraction of the health bar drawn for a health and a maximum: (20 + 211 x ratio) / 251,
    // the empty width when the maximum is 0.
    static double healthFraction(int64_t health, int64_t maximum);
    static int64_t healthPercent(int64_t health, int64_t maximum);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- the layer's hooks
    void updateWnd();
    void updateTimeInfo();

    void refreshFrame();
    void setHealth(int64_t health, int64_t maximum);
    void startWaveCountdown(int64_t deadline, int64_t span);
    void startCloseCountdown();
    void setMonster(const Value& layer, int64_t order = 0);

    void onClickSkill(const Value& args);
    void onLongSkill(const Value& args);
    void onClickMonster(const Value& args);
    void onClickReturn(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The pet state the line-up asks for a pet entry: {visible, enable, message}.
    Value petState(int64_t entry) const;
    // After the line-up is confirmed: the fight starts when the saved queue holds a pet.
    void onFightStart(int arrayType);

    // What the bars show now (fractions of their widths), for the tests and the picture.
    double hpFraction() const { return hpFraction_; }
    double waveFraction() const { return waveFraction_; }
    Pet* monster() const { return actor_; }

private:
    // A skill cell's data: (image, uses left, name, id, description).
    struct Cell {
        std::string image;
        int64_t uses = 0;
        std::string name;
        int64_t id = 0;
        std::string description;
    };
    void onWaveTick(double elapsed);
    void onCloseTick(double elapsed);
    void drawBar(const char* box, const char* image, double fraction);
    const Cell* cellOf(const Value& args) const;

    UIScrollList* skills_ = nullptr;
    std::map<std::string, Cell> cells_;
    Pet* actor_ = nullptr;
    FieldCountdown waveTimer_, closeTimer_;
    int64_t deadline_ = 0, span_ = 0;
    double weekNow_ = 0;
    double hpFraction_ = 0, waveFraction_ = 0;
};

}  // namespace rpg

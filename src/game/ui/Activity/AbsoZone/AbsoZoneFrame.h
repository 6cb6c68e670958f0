#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIItemList;

// The abso zone's lobby: the player's layer, the zone's prize preview, the Saturday opening or a
// countdown to it or to the close, the rules, the nearest personal milestone and the way in. Shown
// by name; the game-logic layer repaints it through `updateWnd` once the layer record has come.
class AbsoZoneFrame : public BaseWnd {
    RPG_WINDOW(AbsoZoneFrame)
public:
    static constexpr float kPreviewW = 560, kPreviewH = 170;
    static constexpr int kCells = 5;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- the layer's hooks
    void updateWnd();
    void getExciteInfo();
    void onRecvExciteData(const Value& data);
    void onResetCount();

    void refreshFrame();
    void setOpenTime();

    void onClickEnter(const Value& args);
    void onClickPrize(const Value& args);
    void onClickRule(const Value& args);
    void onClickReturn(const Value& args);

    // The running countdown's kind: none, to the opening or to the close.
    enum class Countdown { None, ToOpen, ToClose };
    Countdown countdown() const { return countdown_; }
    UIItemList* preview() const { return preview_; }

private:
    void onTick(double elapsed);

    UIItemList* preview_ = nullptr;
    FieldCountdown timer_;
    Countdown countdown_ = Countdown::None;
    double weekNow_ = 0;
};

}  // namespace rpg

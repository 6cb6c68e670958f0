#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The room upgrade: one stone room's current and target level, the coins held and needed, the
// materials with what the player holds of each, and the success rate with the timed bonus while it
// runs; its start button sends the forge. At the top level it shows the top level alone. It paints
// on the energy answer that its show asks for and on item, level and bonus events.
class GemMetallurgyFrame : public BaseWnd {
    RPG_WINDOW(GemMetallurgyFrame)
public:
    static constexpr float kCellW = 222, kCellH = 46, kCellGapX = 10, kCellGapY = 4;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The room (a colour subtype) and its level; paints nothing.
    void SetRoomToUpdate(int64_t roomIndex, int64_t level);
    void SendMessage();
    void onRefresh(const Value& args = Value());

    int64_t roomIndex() const { return roomIndex_; }
    int64_t currentLevel() const { return currentLevel_; }
    double currentRate() const { return currentRate_; }
    // The fraction the rate bar was last drawn to (negative before any).
    double barFraction() const { return barFraction_; }
    int materialCells() const { return cells_; }

    // Handlers and hooks.
    void onStart(const Value& args);
    void onClickTips(const Value& args);
    void onclose(const Value& args);
    void GemUpdataReturn(const Value& args);

    // Events.
    void onLevelUpdate(const Value& args);
    void refreshSuccessRate(const Value& args);

    static std::string cell(const char* part, int i) { return part + std::to_string(i); }

private:
    bool atTop() const;
    void refreshMaterialNeed(const Value& row);
    void setList(const Value& row);
    void setSuccessRateBar(double rate);
    void makeCell(int i);
    void openGuide(const Value& entry);

    int64_t roomIndex_ = 0;
    int64_t currentLevel_ = 0;
    double rate_ = 0;
    double activityAdd_ = 0;
    double currentRate_ = 0;
    double barFraction_ = -1;
    bool ratePainted_ = false;
    int cells_ = 0;
    std::map<std::string, int64_t> nameToEntry_;
    PetPopupSlides slides_;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIChatViewer;

// The misty forest's strip at the top of the screen: the current layer, number markers over the
// layer's doors, the area task with its goal, the current question, and the progress from layer 0
// to the top layer with a marker for every layer that carries an extra prize. A marker claims its
// layer's prize or opens the layer prize card; the task button opens the area task card. The forest
// object shows it and hands it the forest record and the layer prize states.
class FogForestTopFrame : public BaseWnd {
    RPG_WINDOW(FogForestTopFrame)
public:
    static constexpr float kW = 640, kH = 560, kTopGap = 40;
    // The prize markers spread over this span from this offset, in proportion to their layer.
    static constexpr float kMarkerLeft = 116, kMarkerSpan = 460;
    static constexpr float kBarX = 60, kBarY = 12;

    // The filled share of the progress bar for a layer and the top layer: empty for a top layer of
    // 0, full for a layer at or beyond it.
    static double progressFraction(int64_t layer, int64_t maxLayer);
    // The marker control of a layer.
    static std::string markerName(int64_t layer) { return "prize_" + std::to_string(layer); }

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- the forest object's operations
    void setPlayerData(const Value& data);
    void setPrizeProgress(const Value& list);
    void hideDoors();
    void refreshFrame();

    void onClickTask(const Value& args);
    void onClickPrize(const Value& args);
    void onClickRules(const Value& args);
    void onZeroErrorPass(const Value& args);

    const Value& playerData() const { return playerData_; }
    const std::vector<int64_t>& prizeKey() const { return prizeKey_; }
    double barFraction() const { return barFraction_; }
    UIChatViewer* chatViewer() const { return chat_; }

private:
    void drawClaimMarks();

    Value playerData_ = Value::table();
    Value prizeProgress_ = Value::table();
    std::vector<int64_t> prizeKey_;
    double barFraction_ = 0;
    UIChatViewer* chat_ = nullptr;
};

}  // namespace rpg

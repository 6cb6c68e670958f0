#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The appearance choice: the looks of BodyChangeConfig grouped by how they unlock (0, 1, 2, 5, 3, 4),
// four to a row, each with a lock over the looks the hero may not use yet. A tap explains what is
// missing or asks the server for the look, and closes.
class ModelSelectorFrame : public BaseWnd {
    RPG_WINDOW(ModelSelectorFrame)
public:
    static constexpr float kWidth = 620, kHeight = 900, kCell = 130, kHeaderH = 50, kListW = 560;
    static constexpr int kPerRow = 4;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setChampionAndWudouResult(const Value& championFirst, const Value& wuDouFirst);
    void ShowAction();
    void refreshFrame(const Value& args = Value());
    void onClickPetIcon(const Value& args);
    void onClickReturn(const Value& args);

    // The unlock kinds in the order of their groups, and the looks of a kind in their order.
    static std::vector<int64_t> typeOrder(const std::vector<int64_t>& types);
    static std::vector<Value> sortedLooks(int64_t type);
    // Whether the lock of a look shows, and the tip of a refused tap (none when the tap passes).
    bool isLocked(const Value& row) const;
    std::optional<std::string> refusal(const Value& row) const;

private:
    void initAllPet();
    bool isFirst(const Value& v) const { return v.isNumber() && v.toInteger() == 1; }

    Value isChampionFirst;
    Value isWudouFirst;
    std::vector<int64_t> bodies_;
    FrameExplodeAction* frameAction = nullptr;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The attack screen of a relic mine: the hero alone or the hero's combat team, in an order the player
// may change with the two swap buttons, against the mine's owner with up to two team defenders, or
// against its monster. The start sends the attack with the order written as codes (0 the hero, 1 the
// member with the largest id, 2 any other).
class RelicTeamFightFrame : public BaseWnd {
    RPG_WINDOW(RelicTeamFightFrame)
public:
    static constexpr int kSlots = 3;
    static constexpr float kW = 640, kH = 800;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the mine record and shows the screen.
    void setRelicInfoAndShow(const Value& relicInfo);
    const Value& relicInfo() const { return relicInfo_; }

    void onMemberList(const Value& args = Value());
    void onClickSwap(const Value& args);
    void onClickMember(const Value& args);
    void onClickDefender(const Value& args);
    void onClickStart(const Value& args = Value());
    void onClickReturn(const Value& args = Value());

    // The order codes of the members shown, in slot order.
    const std::vector<int>& orderCodes() const { return codes_; }
    static std::string slotName(const char* side, int i, const char* part) {
        return std::string(side) + std::to_string(i) + "_" + part;
    }

private:
    void refresh();
    void paintAttackers();
    void paintDefenders();
    static int slotOf(const Value& args, size_t prefix);

    Value relicInfo_;
    std::vector<Value> members_;
    std::vector<int> codes_;
    int64_t attackerIds_[kSlots] = {0, 0, 0};
    Value defenderQueues_[kSlots];
    int64_t defenderForces_[kSlots] = {0, 0, 0};
};

}  // namespace rpg

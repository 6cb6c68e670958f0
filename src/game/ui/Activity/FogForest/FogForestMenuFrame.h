#pragma once
#include <cstdint>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The misty forest's strip at the bottom of the screen: the guide-door and god-bless skills with
// their charges, the point shop with the forest points, and the way out of the forest. The forest
// object shows it and hands it the forest record and the points.
class FogForestMenuFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(FogForestMenuFrame)
public:
    static constexpr float kW = 640, kH = 150;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- the forest object's operations
    void setPlayerData(const Value& data);
    void setFogForestPoint(int64_t points);
    void refreshFrame();

    void onClickGuideDoor(const Value& args);
    void onClickGodBless(const Value& args);
    void onClickShop(const Value& args);
    void onClickLeave(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    const Value& playerData() const { return playerData_; }
    int64_t fogForestPoint() const { return fogForestPoint_; }

private:
    void useSkill(const char* chargeField, int skillId);

    Value playerData_ = Value::table();
    int64_t fogForestPoint_ = 0;
};

}  // namespace rpg

#pragma once
#include "game/ui/Activity/BrokenHistory/FieldBanners.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The world boss's banner: the boss activity's announcement for three seconds.
class FinalBossTipsFrame : public FieldTipsBanner {
    RPG_WINDOW(FinalBossTipsFrame)
protected:
    Value tipsContent() const override;
};

// The world boss's leave button: asks first, and yes takes the hero out of the boss map.
class FinalBossLeaveButtonFrame : public FieldLeaveButton, public DialogCallBackTarget {
    RPG_WINDOW(FinalBossLeaveButtonFrame)
public:
    void onClickLeave(const Value& args = Value()) override;
    void DialogCallBack(bool result, const Value& userData) override;
};

}  // namespace rpg

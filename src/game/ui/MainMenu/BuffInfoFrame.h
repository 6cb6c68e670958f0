#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The modal window that explains the hero's PK tier: its name, its description and how long the PK
// value takes to wear off.
class BuffInfoFrame : public BaseWnd {
    RPG_WINDOW(BuffInfoFrame)
public:
    // The wear-off text of a PK point (6 minutes a point).
    static std::string wearOffText(double point);

    void init(Args& args);
    void destory() {}

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The tier (1 to 3) and the "killer" buff record, kept for the next show.
    void setBuffIndex(int index, const Value& info);
    void onClickClose(const Value& args);
    void onCombatBegin(const Value& args);

    int buffIndex = 0;
    Value buffInfo;

private:
    void refresh();
};

}  // namespace rpg

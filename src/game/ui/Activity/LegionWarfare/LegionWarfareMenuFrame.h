#pragma once
#include "core/Value.h"
#include "game/ui/Activity/LegionWarfare/LegionWarMenuStrip.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The legion-war map's menu strip as a window of its own: the root frame is the strip (x 0, y 755),
// folded at every show. It listens to no event and runs no timer.
class LegionWarfareMenuFrame : public BaseWnd {
    RPG_WINDOW(LegionWarfareMenuFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onClickOpen(const Value& args) { strip_.onClickOpen(); }
    void onClickFold(const Value& args) { strip_.onClickFold(); }
    void onClickFormation(const Value& args);
    void onClickScore(const Value& args);

    LegionWarMenuStrip& strip() { return strip_; }

private:
    LegionWarMenuStrip strip_;
};

}  // namespace rpg

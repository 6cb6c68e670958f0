#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// What a new version changed: a tall popup that shows by itself at most once per run, the first time
// the hero enters the game after the launcher installed a new version (never over a battle), and
// again whenever the settings window asks. The game-logic layer hands it the notes and asks for the
// check through layerCall ("setUpdateList", "onEnterGameCheck").
class UpdateNoticeFrame : public BaseWnd {
    RPG_WINDOW(UpdateNoticeFrame)
public:
    void init(Args& args);
    void destory() {}

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The notes: a list whose first entry is {time text, body with lines separated by "\n"}; kept as
    // handed in.
    void setUpdateList(const Value& content) { updateList = content; }
    // The automatic check: at once, or when the running battle ends.
    void onEnterGameCheck(const Value& args);
    // Shows the notes once per run after a version change.
    void showUpdateTips();
    void onClose(const Value& args);

    Value updateList;
    bool bShow = false;

private:
    void refreshUpdateContent();
};

}  // namespace rpg

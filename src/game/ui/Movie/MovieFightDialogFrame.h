#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class MoveAction;

// The lines fighters speak in a battle: a black strip at the bottom with the speaker's name, the
// line and a portrait. A tap anywhere shows the next line; the tap after the last slides the strip
// away. While it shows, the relation rules hide the fighter panel (FightFrame); when the battle
// was paused for it, its hide resumes the battle (COMBAT_GUIDE_FREEZE with a false freeze). The
// game-logic layer opens it with showDialog.
class MovieFightDialogFrame : public BaseWnd {
    RPG_WINDOW(MovieFightDialogFrame)
public:
    void init(Args&) {}
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Lines "<combat id>;<text>"; an empty list does nothing. `status`: the battle was paused for
    // this dialogue. While the strip shows, the lines and the flag are replaced and no line shows.
    void showDialog(const std::vector<std::string>& dialogList, bool status);
    void showFrameAction();
    void hideFrameAction();
    void setBottomWindowVisible(bool visible);

    void onClickFrame(const Value& args);
    void onTranslateWord(const Value& args);

    // The game-logic layer's call: showDialog {dialogList, status}.
    Value layerCall(const std::string& operation, const Value& args) override;

    std::deque<std::string> dialogList;
    bool status = false;

private:
    void refreshFrame();

    MoveAction* bottomIn_ = nullptr;
    MoveAction* bottomOut_ = nullptr;
    MoveAction* bustIn_ = nullptr;
    MoveAction* bustOut_ = nullptr;
};

}  // namespace rpg

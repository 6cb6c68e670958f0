#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The result of a battle between players on the map (FIGHT_TYPE_PK), won or lost: the player on the
// left and the opponent on the right, each with a win or loss mark, head, name, level, up to three
// rows of what the side won or lost and a status row. Made when the manager starts and kept loaded:
// it hears both result events from its making to its deletion, keeps the record and the battle
// logic's continuation of every result, and shows for a field battle only. Its return button calls
// the continuation once and hides it.
class FightPkPrizeFrame : public BaseWnd {
    RPG_WINDOW(FightPkPrizeFrame)
public:
    static constexpr float kPanelW = 640, kPanelH = 685;
    static constexpr int kRows = 3;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void PkWin(const Value& args);
    void PkLost(const Value& args);
    void onClose(const Value& args);
    void onOpenPlayerInfo(const Value& args);

    // The icon and the text key of the first field status whose bit is set; two empty names for none.
    static std::pair<std::string, std::string> getStarusIcon(int64_t status);

    Value param;
    Value callBack;
    Value obj;
    bool showType = false;

    // One reward row as it is written: icon, text and the colour of the text.
    struct Row {
        std::string icon;
        std::string text;
        std::string color;
    };

private:
    void onResult(const Value& args, bool won);
    void listen(bool on);
    void onRefresh();
    void onRefreshItem();
    bool fillLightTemple(const Value& common);
    void fillCampWar(const Value& common);
    void fillFieldRows(const Value& common);
    void setRow(const std::string& side, int index, const Row& row);
    void showRows(const std::string& side, int count);
    void setStatus(const std::string& side, int64_t status);
    void setSide(const std::string& side, const Value& look, const std::string& name, const Value& level);

    bool listening_ = false;
};

}  // namespace rpg

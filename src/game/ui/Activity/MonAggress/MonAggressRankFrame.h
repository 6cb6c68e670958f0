#pragma once
#include <map>
#include <string>

#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIScrollList;

// The siege's ranking: every ranked player with head, name and accumulated damage, in the order the
// siege activity holds them. Each show asks for the ranking, shows the held list at once and the
// layer's updateWnd fills it again when the answer came. A head opens that player's card.
class MonAggressRankFrame : public BaseWnd {
    RPG_WINDOW(MonAggressRankFrame)
public:
    static constexpr float kListW = 605, kListH = 690, kRowW = 570, kRowH = 118;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void updateWnd();
    void onClickHead(const Value& args);
    void onClickReturn(const Value& args = Value());

    UIScrollList* list() const { return list_; }

private:
    void fill();

    UIScrollList* list_ = nullptr;
    std::map<std::string, std::string> rowPlayers_;
    FrameSlides slides_;
};

}  // namespace rpg

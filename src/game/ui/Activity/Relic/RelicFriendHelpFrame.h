#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The help requests for one lost relic mine: the online friends and the online legion members, as
// the relic object lists them, each with a send button that asks that player for help.
class RelicFriendHelpFrame : public BaseWnd {
    RPG_WINDOW(RelicFriendHelpFrame)
public:
    enum Tab { kFriends = 1, kLegion = 2 };
    static constexpr float kW = 640, kH = 800;
    static constexpr float kRowH = 110, kRowPitch = 115;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the mine (1 and 1 when not given) and shows the screen.
    void setRelicIndexAndShow(int areaIndex = 1, int relicID = 1);

    void onClickTab(const Value& args);
    void onClickSend(const Value& args);
    void onClickReturn(const Value& args = Value());

    int currentTab() const { return tab_; }
    static std::string rowName(int i) { return "help_row" + std::to_string(i); }
    static std::string rowPart(int i, const char* part) { return rowName(i) + "_" + part; }

private:
    void refresh();
    ui::Control* makeRow(int i);
    void fillRow(int i);

    int area_ = 1, mine_ = 1;
    int tab_ = kFriends;
    // The players of the last refresh, by row, and the ones asked for help since.
    Value players_;
    std::set<int64_t> asked_;
};

}  // namespace rpg

#pragma once
#include <map>
#include <optional>

#include "core/Value.h"
#include "game/ui/Ranklist/RankRowsPage.h"

namespace rpg {

// The daily arena's top list (main tab 7): the `enemyList` of CHAMPION_TOP_RANK in the order
// received, badges by position; a tap anywhere on a row opens that player's card by id (as text)
// with send type 2, or tips "CHAMION_PLAYER_OFFLINE" for an id of 0 or below. Under the list, the
// hero's arena rank of the last CHAMPION_REFRESH and the points `ChampionRankPrizeConfig` pays for
// it, as one centred rich-text line, empty until the first refresh.
class ChampionRankWnd : public RankRowsPage {
public:
    explicit ChampionRankWnd(ui::Control* frame);
    ~ChampionRankWnd() override;

    void showWnd() override;
    void hideWnd() override;

    void sendRankRequire();
    void onUpdateWnd(const Value& args);
    void onRefreshEvent(const Value& args);
    void refreshMyRandWnd();

    const Value& championRankList() const { return championRankList_; }
    const Value& myranknum() const { return myranknum_; }

    // The arena points a rank is worth: the `point` of the prize rows whose range holds it (the last
    // such row), 0 for a rank in no range.
    static int64_t pointsOf(int64_t rank);

protected:
    void setList(int n, Cell& cell) override;
    void onClickPlayerHead(int n) override;

private:
    void listen(bool on);

    Value championRankList_ = Value::table();
    std::map<int, Value> controlDataTable;
    Value myranknum_;
};

}  // namespace rpg

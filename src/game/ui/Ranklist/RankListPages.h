#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Ranklist/RankRowsPage.h"

namespace rpg {

// What a ranking board changes in the list page's shape: its request, its answer, its columns and
// which positions of a ranking row it reads (0: not read).
struct RankBoard {
    enum class Shown { Level, Force, Count, Vip, Popularity, TotalForce };
    const char* wnd;
    int rankType;
    const char* event;
    std::vector<RankRowsPage::Column> header;
    bool legion;
    Shown shown;
    // Positions of a row: the ranked value, the player id, the (leader's) name, look entry and
    // level; on legion boards the legion's name and level.
    int value, id, name, look, level, legionName, legionLevel;
    // The own-rank line's value key (force, pet-count and VIP boards).
    const char* ownValueKey;
};

// A ranking list page: one board of `C2G_ROLE_RANK`, asked for at every show and drawn as ranked
// rows from the answer's `ranklist` (positional rows, in rank order, not sorted); a head opens the
// player's card by name (a legion's leader's) with send type 3. The player boards show the hero's
// own rank and value under the list: the last answer that held the hero sets them, an answer
// without the hero leaves them, and the level board writes the hero's current level at every answer.
class RankListPage : public RankRowsPage {
public:
    RankListPage(ui::Control* frame, const RankBoard& board);
    ~RankListPage() override;

    void showWnd() override;
    void hideWnd() override;

    void sendRankRequire();
    void onUpdateWnd(const Value& args);

    const RankBoard& board() const { return board_; }
    const Value& entries() const { return list_; }
    // The hero's position found last (player boards).
    std::optional<int> myranknum() const { return myranknum_; }

protected:
    void addCustomCell(int n, std::vector<ElemInfo>& controls) override;
    void setList(int n, Cell& cell) override;
    void onClickPlayerHead(int n) override;

private:
    void refreshWnd();
    void refreshOwnRank();
    Value at(const Value& row, int position) const;

    RankBoard board_;
    Value list_ = Value::table();
    std::map<int, std::string> controlDataTable;
    std::optional<int> myranknum_;
    Value myValue_;
};

#define RPG_RANK_LIST_PAGE(Name)                          \
    class Name : public RankListPage {                    \
    public:                                               \
        explicit Name(ui::Control* frame);                \
    };
RPG_RANK_LIST_PAGE(RoleLevelRankWnd)
RPG_RANK_LIST_PAGE(UnderlingPowerRankWnd)
RPG_RANK_LIST_PAGE(UnderlingCountRankWnd)
RPG_RANK_LIST_PAGE(VIPLevelRankWnd)
RPG_RANK_LIST_PAGE(LegionLevelRankWnd)
RPG_RANK_LIST_PAGE(LegionPopularityRankWnd)
RPG_RANK_LIST_PAGE(LegionTotalPowerRankWnd)
#undef RPG_RANK_LIST_PAGE

}  // namespace rpg

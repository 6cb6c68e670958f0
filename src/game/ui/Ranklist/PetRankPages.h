#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Ranklist/RankRowsPage.h"

namespace rpg {

// What a pet board changes in the pet pages: its board, its answer, the last column's caption and
// the positions of a ranking row it reads (the ranked value, the owner's id, name, look entry and
// level, the pet's entry, name and level).
struct PetBoard {
    const char* wnd;
    int rankType;
    const char* event;
    const char* valueKey;
    // The value in its short form (the force) or with all its digits (the equipment power).
    bool shortValue;
    int value, id, name, look, level, entry, petName, petLevel;
};

// A pet ranking page: single pets of all players by one board of `C2G_ROLE_RANK`, asked for at
// every show. A row names the owner and the pet; a tap on the row (anywhere but the head) sends
// `C2G_ROLE_PET_LIST_INFO` for that pet, and the answer (OTHER_PET_INFO, heard only while the page
// is shown) opens the read-only pet card; a tap on the head opens the owner's card with send type 3.
// Every tap sends: no request is marked in flight.
class PetRankPage : public RankRowsPage {
public:
    PetRankPage(ui::Control* frame, const PetBoard& board);
    ~PetRankPage() override;

    void showWnd() override;
    void hideWnd() override;

    void sendRankRequire();
    void sendUnderlingInfoRequire(int index);
    void onUpdateWnd(const Value& args);
    void onOpenUnderlingFrame(const Value& args);

    const PetBoard& board() const { return board_; }
    const Value& entries() const { return list_; }

protected:
    void addCustomCell(int n, std::vector<ElemInfo>& controls) override;
    void setList(int n, Cell& cell) override;
    void onClickPlayerHead(int n) override;
    void onClickRow(int n) override;

private:
    void listen(bool on);
    Value at(const Value& row, int position) const;

    PetBoard board_;
    Value list_ = Value::table();
    std::map<int, std::string> controlDataTable;
    std::map<int, int64_t> rankRoleIdList;
    std::map<int, int64_t> entryIdList;
};

class StrongestUnderlingRankWnd : public PetRankPage {
public:
    explicit StrongestUnderlingRankWnd(ui::Control* frame);
};
class UnderlingEquipRankWnd : public PetRankPage {
public:
    explicit UnderlingEquipRankWnd(ui::Control* frame);
};

}  // namespace rpg

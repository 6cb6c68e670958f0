#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/ui/Ranklist/RankTabPage.h"

namespace rpg {

namespace ui {
class LazyRows;
class ScrollArea;
}  // namespace ui

// The shape of the leaderboard's list pages: a page window with a column header, a row list and,
// for some, a bar under it; a row cell ("window" + its position, 125 points high) holds a row
// background, a rank badge (a medal for positions 1 to 3, "num5_" digits from 4 on), a head icon in
// its quality frame, a name line and a level line, plus what the board adds. The list is long: rows
// are made near the view only, keep their position for life and are refilled from the last answer;
// rows past the entry count are hidden and the content is the entry count times 125 points high.
class RankRowsPage : public RankTabPage {
public:
    static constexpr float kRowH = 125, kRowW = 625, kListX = 12, kHeaderH = 40, kBarH = 62;

    struct Column {
        const char* key;
        float x;
        float w;
    };
    // Which control of a row takes the tap: the head image (the boards), the row background (the
    // arena, where a tap anywhere on the row acts), or both (the pet boards: the head opens the
    // player, the rest of the row the row's own action, onClickRow).
    enum class Tapped { Head, Background, Both };

    RankRowsPage(ui::Control* frame, const std::string& wndName, float top, const std::vector<Column>& header,
                 bool withBar, Tapped tapped);
    ~RankRowsPage() override;

    ui::ScrollArea* scroll_view() const;
    ui::LazyRows* rows() const;
    // The entries the list shows now.
    int entryCount() const;

    // A row cell's controls (null while the row is not made).
    struct Cell {
        ui::Control* window = nullptr;
        ui::Control* bg = nullptr;
        ui::Control* medal = nullptr;
        ui::Control* digits = nullptr;
        ui::Control* headFrame = nullptr;
        ui::Control* head = nullptr;
        ui::Control* name = nullptr;
        ui::Control* level = nullptr;
        std::map<std::string, ui::Control*> extra;
    };
    const Cell* cell(int n) const;

    // The tap handler of a row; the page's own behaviour is onClickPlayerHead.
    void onTapRow(const Value& args);
    // The tap handler of a row's background when the head keeps its own tap (Tapped::Both).
    void onTapBar(const Value& args);

protected:
    // Sets the number of entries and refills the rows near the view (the others when they come near).
    void refreshRows(int count);
    // What a board adds to a row (named after the part and the row's position), and how it fills a
    // row from its entry.
    virtual void addCustomCell(int n, std::vector<ElemInfo>& controls) {
        (void)n;
        (void)controls;
    }
    virtual void setList(int n, Cell& cell) = 0;
    virtual void onClickPlayerHead(int n) = 0;
    virtual void onClickRow(int n) { (void)n; }
    // The rank badge of position n.
    static void drawBadge(int n, Cell& cell);
    std::string rowName(int n) const;

private:
    ui::Control* makeCell(int n);

    Tapped tapped_;
    std::map<int, Cell> cells_;
};

}  // namespace rpg

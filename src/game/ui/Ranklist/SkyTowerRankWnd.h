#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Ranklist/RankTabPage.h"

namespace rpg {

namespace ui {
class PageWidget;
class ScrollArea;
}  // namespace ui

// The sky tower's ranking (main tab 8): one page of a page view per combat-force band of
// SkyTowerForceRangeConfig, each a list of at most 50 players with rank badge, head, name, force,
// floor and time; turned by swipes and by the previous and next buttons, marked by page dots under
// the view, the band's force range over it. The whole ranking is asked for (`C2G_GET_DAILY_RANK`)
// at every show and the last answer drawn again at once. A tap anywhere on a row opens the player's
// card with send type 1; the close button closes the hub. Row cells and dots are made on first need
// and reused. Bands past the band table and entries past 50 in a band are dropped with an error line.
class SkyTowerRankWnd : public RankTabPage {
public:
    static constexpr int rankMaxNum = 50;
    static constexpr float kListW = 625, kListH = 486, kRowH = 110, kDotPitch = 30;

    explicit SkyTowerRankWnd(ui::Control* frame);
    ~SkyTowerRankWnd() override;

    void showWnd() override;
    void hideWnd() override;

    void sendRankRequire();
    void onTopRankEvent(const Value& args);
    void onPageChange(const Value& args = Value());
    void onCliclDownNext(const Value& args = Value());
    void onCliclUpNext(const Value& args = Value());
    void onClickPlayerHead(const Value& args);
    void onCloseAll(const Value& args = Value());

    // The time text of a number of seconds: whole minutes, a colon, the seconds left, unpadded.
    static std::string timeText(int64_t seconds);

    int curClassIndex = 1;
    int rankTotalClass = 3;
    Value topRankList = Value::table();
    std::map<int, int> pageWndNumber;

    // The number of bands (pages) of the band table.
    int classCount() const { return classCount_; }
    ui::PageWidget* pageView() const;
    ui::ScrollArea* rankList(int band) const;
    // A row cell's part ("name", "force", "layer", "time", "rank", "rank_num", "head", "rank_bg")
    // of band and position, or null while it is not made.
    ui::Control* cellPart(int band, int n, const std::string& part) const;
    ui::Control* dot(int band) const;

private:
    void createLayout();
    void createRankWnd();
    ui::Control* createPlayerWindow(int band, int n);
    void refreshRankWindow();
    void updatePageWnd();
    void listen(bool on);

    int classCount_ = 0;
    // Per band: the row background that takes a row's taps, to the name the tap opens.
    std::map<int, std::map<const ui::Control*, std::string>> controlDataTable;
};

}  // namespace rpg

#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIPetIconBox;
class UIScrollList;
class WarfareActivity;

// The final placings of the last tournament, one row per placed entrant in placing order: medals
// on the first three rows, then the size of the last round the entrant reached ("8 strong"), worked
// out from the row's position alone. The local window has a solo tab and a (disabled) team tab; the
// cross-server window one list with the entrants' servers. The layer shows them through updateWnd.
class TournamentRankFrame : public BaseWnd {
public:
    static constexpr float kRowW = 600, kRowH = 110;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void updateWnd();
    void refreshFrame();
    void setSelected(const std::string& index = "checkBox1");
    void onClickMainMenu(const Value& args);
    void onClickIcon(const Value& args);
    void onRetrun(const Value& args);

    std::map<std::string, std::string> controlDataTable;
    std::string curIndex = "checkBox1";
    UIScrollList* scroll = nullptr;

protected:
    // The cross-server window: no tabs, the server plate, and no "strong" text from 128 on.
    virtual bool crossServer() const = 0;

private:
    void initItemWindow(ui::Control* row, int position);
    void refreshItemWindow(ui::Control* row, const Value& entry);

    // The placings the rows show, kept for the rows made as the view moves.
    Value ranks_;

    FrameSlides slides_;
};

class WarfarePreRankFrame : public TournamentRankFrame {
    RPG_WINDOW(WarfarePreRankFrame)
protected:
    bool crossServer() const override { return false; }
};

class GlobalWarfareRankFrame : public TournamentRankFrame {
    RPG_WINDOW(GlobalWarfareRankFrame)
protected:
    bool crossServer() const override { return true; }
};

// The placing label's number of a row at position k (4 and on): the smallest power of two not
// below k.
int64_t rankPlacing(int64_t position);

// The fights of a knock-out tournament, one row per fight: the round, the two sides, a win flag over
// the winner and a replay button. The local window (solo and team tabs) shows the list last record
// first as last season's replays, or in its own order with a refresh button as the live bracket
// while the matches run; the cross-server window always in its own order. The layer shows them
// through updateWnd.
class TournamentVideoFrame : public BaseWnd {
public:
    static constexpr float kRowW = 600, kRowH = 150;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void updateWnd();
    // Repaints the shown tab's rows.
    virtual void refreshFrame();
    void onClickVideo(const Value& args);
    void onClickIcon(const Value& args);
    void onRetrun(const Value& args);

    // Replay buttons to {ownerId, videoId}, heads to the player's name; rebuilt at every repaint.
    std::map<std::string, Value> controlDataTable;
    // The shown tab's list (the cross-server window has one).
    UIScrollList* scrollOf(const std::string& tab) const;

protected:
    virtual bool crossServer() const = 0;
    // The tab shown ("checkBox1" for the cross-server window).
    virtual std::string tab() const { return "checkBox1"; }
    // Builds the tab bar (the local window).
    virtual void buildTabs() {}
    // `matches`: the live bracket's title and refresh button; `inOrder`: the list's own order (else
    // last record first).
    void repaint(WarfareActivity* activity, const std::string& tab, bool matches, bool inOrder);

    std::map<std::string, UIScrollList*> lists_;

private:
    void initItemWindow(ui::Control* row, bool team);
    void paintRow(ui::Control* row, const Value& record, bool team);
    void fillRow(const std::string& tab, int k, ui::Control* row, bool made);
    void dropHeads(ui::Control* row);

    // Each tab's records and their order, kept for the rows made as the view moves.
    struct Shown {
        Value records;
        bool inOrder = true;
    };
    std::map<std::string, Shown> shown_;

    std::map<std::string, UIPetIconBox*> heads_;
    FrameSlides slides_;
};

class WarfarePreVideoFrame : public TournamentVideoFrame {
    RPG_WINDOW(WarfarePreVideoFrame)
public:
    void onShow() override;
    // Builds the controls when they are not built and selects tab `index` ("checkBox1" solo,
    // "checkBox2" teams); it neither shows nor repaints.
    void setVideoList(const std::string& index);
    void setSelected(const std::string& index = "checkBox1");
    void onClickMainMenu(const Value& args);
    void onClickRefresh(const Value& args);
    void refreshFrame() override;

    // Unset until the first selection, then kept across hides and shows.
    std::string curIndex;

protected:
    bool crossServer() const override { return false; }
    std::string tab() const override { return curIndex.empty() ? "checkBox1" : curIndex; }
    void buildTabs() override;
};

class GlobalWarfareVideoFrame : public TournamentVideoFrame {
    RPG_WINDOW(GlobalWarfareVideoFrame)
protected:
    bool crossServer() const override { return true; }
};

// A replay record's round text: "" for a code without one (2 to 7, and 8 on the cross-server list).
std::string videoRoundText(const Value& round, bool crossServer);

}  // namespace rpg

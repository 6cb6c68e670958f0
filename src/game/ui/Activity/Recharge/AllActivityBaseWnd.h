#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/Value.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class AllActivityFrame;
class UIScrollList;

// A panel of the promotion hub: a plain object the hub makes the first time its tab opens, with the
// hub, the panel container (the area under the tab strip) and the hub's root frame. It builds its
// controls on its first showing, into the hub's element list under names of its own, and keeps them
// for the hub's life. The hub hides every panel it made whenever a tab opens and when it hides, so
// onHide must be harmless on a hidden panel.
class AllActivityBaseWnd : public Object {
public:
    // The panel container's size, the row lists' top within it and the reward cells of a row.
    static constexpr float kWidth = 640, kHeight = 644, kListTop = 190;
    static constexpr int kRewardCells = 3;
    // The rows of the milestone lists and of the day lists.
    static constexpr float kMilestoneW = 555, kMilestoneH = 118, DailyRowW = 573, DailyRowH = 112;

    AllActivityBaseWnd(AllActivityFrame* hub, ui::Control* frame, ui::Control* rootFrame);
    ~AllActivityBaseWnd() override;
    AllActivityBaseWnd(const AllActivityBaseWnd&) = delete;
    AllActivityBaseWnd& operator=(const AllActivityBaseWnd&) = delete;

    void loadWindow() { onLoad(); }
    // Builds the panel on its first call, then shows it.
    void showWindow();
    // Hides a panel that was ever shown; nothing before that.
    void hideWindow();
    virtual void onLoad() {}
    virtual void onShow() {}
    virtual void onHide() {}

    // Fresh data from the game-logic layer, passed on by the hub; false for a panel that takes none.
    virtual bool updateFrame(const Value& info) {
        (void)info;
        return false;
    }
    // The bottom text of a panel whose row says so, with the kit's rich-text tokens.
    virtual std::string GetShowStr() { return ""; }

    bool load = false;

protected:
    // A control of the hub's by name (the panels file theirs there).
    ui::Control* part(const std::string& name) const;
    // The panel window `name`, the size of the container, hidden until the panel shows.
    ui::Control* makePanelWindow(const std::string& name);
    // The header every panel puts above its list: a title band, the caption `<p>_tips`, the date line
    // `<p>_tips_time` (both titled `firstText`), the right-aligned label `<p>_<rightLabel>` (none when
    // empty) and the explanation rich text `<p>_info`.
    void makeHeader(const std::string& p, const std::string& rightLabel, const std::string& firstText);
    // The vertical row list `<p>_list` under the header.
    void makeList(const std::string& p, float rowWidth);
    // The panel window is shown.
    bool shown() const;

    // A milestone row (555 by 118): the band, the left block with `<row>_caption`, the diamond icon and
    // `<row>_amount`, reward cells `<row>_slot1..3` at 175, 275 and 375 (frame, icon, caption, count),
    // the state image `<row>_state` and, when `withButton`, the claim button `<row>_btn` in its place,
    // with the count badge `<row>_badge` on it when `withBadge`.
    void makeMilestoneRow(ui::Control* window, const std::string& row, const std::string& caption, bool withButton,
                          bool withBadge, EventHandler onClaim, EventHandler onTips);
    // The reward cells of a milestone row from a list of {entry, count} pairs (the first three); each
    // filled icon is mapped to its entry in `taps`.
    void fillMilestoneRewards(const std::string& row, const Value& prize, std::map<std::string, Value>& taps);
    // A day row (573 by 112): the band, the left block with the time mark and `<row>_day`, reward
    // cells `<row>_slot1..3` of 80 points and the highlight `<row>_cur` over the row.
    void makeDayRow(ui::Control* window, const std::string& row, EventHandler onTips);
    // A day row's cells from its rewards, each an {entry, count}: the entry's fixed quality frame, icon
    // and "x" with the count, the icon mapped to the entry in `taps`; a reward without entry or count
    // leaves its cell empty.
    void fillDayRewards(const std::string& row, const std::vector<pay_rewards::EntryCount>& rewards,
                        std::map<std::string, Value>& taps);
    // The end-date line: before `end` the caption "ALL_ACTIVITY_CONTENT2" and `date`, after it
    // `endedKey` and an empty date.
    void writeEndLine(const std::string& p, int64_t end, const std::string& date, const char* endedKey = "YIJIESHU");
    // The item tips of the reward whose icon was tapped (`taps` maps icon names to entries).
    static void openRewardTips(const Value& args, const std::map<std::string, Value>& taps);

    AllActivityFrame* hub_;
    ui::Control* frame;
    ui::Control* mRootFrame;
    ui::Control* wnd = nullptr;
    UIScrollList* scroll = nullptr;
};

// A rich text written anew through the converter (`keepFonts`: the fonts the text writes stay), its
// last row shown.
void WriteActivityText(ui::Control* control, const std::string& text, const char* color, const char* font,
                       bool keepFonts = false);
// A local date of "ALL_ACTIVITY_CONTENT3" (year, month, day) or "ALL_ACTIVITY_CONTENT6" (with hour and
// minute); "" for an instant without a local date.
std::string ActivityDayText(int64_t seconds);
std::string ActivityMinuteText(int64_t seconds);

}  // namespace rpg

#pragma once
#include <map>
#include <memory>
#include <optional>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Legion/LegionPage.h"

namespace rpg {

class FrameExplodeAction;

// The legion hub of a member: a tab strip over four pages (info, members, applications and
// warehouse), made on first use and shown one at a time. Every show lands on the info page and asks
// for the members and the dungeon map again; only the leader, a sub-leader or an elder may open the
// applications page; the hub lifts itself while the soft keyboard is open. Its pages go with its
// controls at an unload and are made again at the next load.
class LegionFrame : public BaseWnd {
    RPG_WINDOW(LegionFrame)
public:
    static constexpr float kTabWidth = 115;
    static constexpr float kStripWidth = 460;
    static constexpr int kPageCount = 5;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Opens page `index` (1, 2, 3 or 5) as a tap on its tab does, selects the tab and scrolls the strip
    // to it at once; any other number opens nothing.
    void onShortOpen(int index);
    // Opens the applications page with its tab selected, leaving its red dot alone.
    void shortCut();
    // The page shown while the hub is visible, nothing otherwise.
    std::optional<int> getCurShowMenu() const;
    // The page of a number made so far, or null.
    LegionPage* page(int index) const;

    void onClickMenu(const Value& args);
    void onClickReturn(const Value& args);
    void onClickUp(const Value& args);
    void onClickNext(const Value& args);
    void onMemberChange(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);

    FrameExplodeAction* frameAction = nullptr;

private:
    void openPage(int index);
    void makePage(int index);
    void hidePages();
    void highlightTab(int index);
    void scrollStrip(float x, double ms);
    void dropPages();

    std::map<int, std::unique_ptr<LegionPage>> pages_;
    int curPage_ = 1;
};

}  // namespace rpg

#pragma once
#include <string>

#include "game/ui/Activity/OrdinaryActivity/ActivityBaseWnd.h"

namespace rpg {

// The entry pages of the host whose events are built later (tournament, camp war, legion war,
// monster siege, maze palace). Each stands as its class with the least the host relies on: a panel
// below the banner naming the event, shown and hidden with the page, and, for the pages that have
// one, the repaint of the host's update hook, which it counts.
class LaterEntryPage : public ActivityBaseWnd {
public:
    LaterEntryPage(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow, std::string name,
                   std::string titleKey, bool repaints);
    std::string pageName() const override { return name_; }

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    bool hasUpdateFrame() const override { return repaints_; }
    void updateFrame() override { ++updateCount; }

    int updateCount = 0;

private:
    std::string panel() const { return name_ + "_panel"; }

    std::string name_;
    std::string titleKey_;
    bool repaints_;
};

#define RPG_LATER_ENTRY_PAGE(Name, titleKey, repaints)                                    \
    class Name : public LaterEntryPage {                                                  \
    public:                                                                               \
        Name(BaseWnd* host, ui::Control* rootFrame, ui::Control* rootWindow)              \
            : LaterEntryPage(host, rootFrame, rootWindow, #Name, titleKey, repaints) {}  \
    };
RPG_LATER_ENTRY_PAGE(WarfareWindow, "WARFARE_TITLE", true)
RPG_LATER_ENTRY_PAGE(CampWarWindow, "CAMPWAR_TEMPLE_CONTENT2", true)
RPG_LATER_ENTRY_PAGE(LegionWarfareWindow, "LEGION_WARFARE_CONTENT1", false)
RPG_LATER_ENTRY_PAGE(MonAggressWindow, "MONAGGRESS_TITLE", true)
RPG_LATER_ENTRY_PAGE(PuzzlePalaceWindow, "PUZZLE_PALACE_TITLE", true)
#undef RPG_LATER_ENTRY_PAGE

}  // namespace rpg

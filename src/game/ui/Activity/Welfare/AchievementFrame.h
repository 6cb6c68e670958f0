#pragma once
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

namespace ui {
class ScrollArea;
}

// The ambassador achievements: one row per achievement of the welfare activity with its progress,
// its requirement and a completed stamp; a tap on a row opens its prizes under it (item cells or a
// text prize), a second tap closes them. Shown by name only.
class AchievementFrame : public BaseWnd {
    RPG_WINDOW(AchievementFrame)
public:
    static constexpr int kPrizeCells = 4;
    static constexpr float kRowW = 560, kRowH = 110, kRowPitch = 121, kFirstRowY = 5, kEntryHeight = 158,
                           kOpenGap = 160, kPanelH = 200, kMinContent = 640;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    Value AchievementList;
    int count = 0;
    int show_index = 0;
    std::vector<ui::Control*> wnd_list;

private:
    void refreshList();
    void setvisible();
    void layout();
    void fillPrizes(int row);
    ui::Control* rowOf(int i);
    void onOpenPrizewnd(const Value& args);
    void onClickItem(const Value& args);
    void onClickClose(const Value& args);

    ui::ScrollArea* scroll_view = nullptr;
    ui::Control* wupin_wnd = nullptr;
    ui::Control* wenzi_wnd = nullptr;
};

}  // namespace rpg

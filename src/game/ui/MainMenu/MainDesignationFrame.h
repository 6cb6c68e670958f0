#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
namespace ui {
class Control;
}

// One tab of the titles screen: its panel with an empty vertical list sized for six rows.
class DesignationTab {
public:
    DesignationTab(BaseWnd* screen, ui::Control* rootFrame, const std::string& name);
    virtual ~DesignationTab() = default;
    void showWnd();
    void hideWnd();
    ui::Control* panel() const { return panel_; }
    const std::vector<int>& placeholderRows() const { return rows_; }

private:
    ui::Control* panel_ = nullptr;
    std::vector<int> rows_{1, 2, 3, 4, 5, 6};
};
class CommonDesignationWnd : public DesignationTab {
public:
    CommonDesignationWnd(BaseWnd* screen, ui::Control* rootFrame) : DesignationTab(screen, rootFrame, "CommonDesignationWnd") {}
};
class UnusualDesignationWnd : public DesignationTab {
public:
    UnusualDesignationWnd(BaseWnd* screen, ui::Control* rootFrame)
        : DesignationTab(screen, rootFrame, "UnusualDesignationWnd") {}
};
class SuperUnusualDesignationWnd : public DesignationTab {
public:
    SuperUnusualDesignationWnd(BaseWnd* screen, ui::Control* rootFrame)
        : DesignationTab(screen, rootFrame, "SuperUnusualDesignationWnd") {}
};

// The titles screen: three tabs of titles (common, unusual, super-unusual), each an empty list.
class MainDesignationFrame : public BaseWnd {
    RPG_WINDOW(MainDesignationFrame)
public:
    static constexpr float kWidth = 650, kHeight = 920, kStripW = 920, kTabStep = 115;
    static constexpr int menucount = 3;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void OnClickClose(const Value& args);
    void onClickMainMenu(const Value& args);
    void onChangeBtn(const Value& args);
    void refreshScrollWnd(const std::string& name);

    int curSecondWindow = 1;
    // Tab objects made so far, by class name.
    std::map<std::string, std::unique_ptr<DesignationTab>> wnd_list;

private:
    void createMainMenu(int index);

    FrameExplodeAction* frameAction = nullptr;
};

}  // namespace rpg

#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/AllActivityBaseWnd.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The promotion hub: a strip of tabs, one for each running top-up or consumption promotion that has
// a panel, over the panel of the selected tab, and a bottom bar with the top-up button (for the
// panels that want it), a short text of the ranking panel and the close button. Each showing starts
// on the first tab; `setCurShowWnd` then selects another by its activity key. Panels are made the
// first time their tab opens and kept for as long as the hub stays loaded.
class AllActivityFrame : public BaseWnd {
    RPG_WINDOW(AllActivityFrame)
public:
    static constexpr int TotalActivityCount = 20;
    static constexpr float kStripW = 640, kStripH = 135, kCellW = 160, kCellH = 145, kCellStep = 150;
    static constexpr float kStripY = 92, kPanelY = kStripY + kStripH;

    using PanelMaker = std::unique_ptr<AllActivityBaseWnd> (*)(AllActivityFrame*, ui::Control*, ui::Control*);
    // A row of the panel table: the activity key, the panel class, the tab image, whether the top-up
    // button shows beside the panel and whether the bottom text is the panel's.
    struct ActivityInfo {
        const char* key;
        const char* windowName;
        const char* imageName;
        bool showRechargeBtn;
        bool showStr;
        PanelMaker make;
    };
    static const std::vector<ActivityInfo>& activityInfoList();
    static const ActivityInfo* infoOf(const std::string& key);

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // Selects the tab of an activity key (position 0, every panel hidden, for a key that is no tab).
    void setCurShowWnd(const std::string& activityName);
    // Whether a running promotion has a panel.
    bool checkHaveAllActivity() const;
    // A promotion's data from the game-logic layer, for its panel when that is made.
    void updateFrame(const std::string& wndName, const Value& info);
    // Adds a tab at the next layout of the strip.
    void getListAdd(const std::string& activity);

    void onClickMenu(const Value& args);
    void OnClickClose(const Value& args);
    void onClickRecharge(const Value& args);

    // The panel of a key, or null while it was never opened.
    AllActivityBaseWnd* panel(const std::string& key) const;
    // The key of the selected tab ("" for none).
    std::string selectedKey() const;

    std::map<std::string, std::unique_ptr<AllActivityBaseWnd>> open_wnd;
    std::vector<std::string> getList;
    std::map<int, std::string> saveWndName;
    int showMenuIndex = 1;
    ui::Control* show_window = nullptr;
    ui::ScrollArea* scroll_view = nullptr;
    ui::Control* showInfoRd = nullptr;
    FrameExplodeAction* frameAction = nullptr;

private:
    void buildTabs();
    void layoutStrip();
    void openTab(int n);
    void writeBottomText(const std::string& text);
    void dropPanels();
};

}  // namespace rpg

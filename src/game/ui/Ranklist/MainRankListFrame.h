#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Ranklist/RankTabPage.h"

namespace rpg {

class FrameExplodeAction;

// The leaderboard hub: eight main tabs in a scrolling strip with paging arrows, a role and a legion
// second strip, and thirteen tab pages made on first use and kept by class name (main tab 3 and role
// tab 1 share one page, as do main tab 6 and legion tab 1). Every show starts on main tab 1 with the
// campaign first-clear page; a tap on the current tab asks nothing again. It grows out of the second
// menu's ranking button and shrinks back into it. Its pages go with its controls at an unload (the
// state's end) and are made again after the next load.
class MainRankListFrame : public BaseWnd {
    RPG_WINDOW(MainRankListFrame)
public:
    static constexpr int menucount = 8;
    static constexpr float kTabWidth = 123, kTabPitch = 125, kStripContent = 1000;
    static constexpr float kArrowStep = 115, kArrowMax = 920;
    static constexpr float kSecondTabWidth = 150;

    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Shrinks the hub into the ranking button; then it hides.
    void OnClickClose(const Value& args = Value());
    void onClickMainMenu(const Value& args);
    void onClickSecondMenu(const Value& args);
    void onChangeBtn(const Value& args);

    // The page of a class made so far, or null.
    RankTabPage* page(const std::string& className) const;
    template <class T>
    T* pageAs(const std::string& className) const {
        return dynamic_cast<T*>(page(className));
    }
    size_t pageCount() const { return wnd_list.size(); }

    int curSecondWindow = 1;
    std::string saveClickName;
    std::string saveSecondClickName;
    FrameExplodeAction* frameAction = nullptr;

    // The page class of each tab control.
    static const std::map<std::string, std::string>& ScrollWndBottonNameList();

private:
    void createMainMenu(int n);
    void createSecondTabs(const char* strip, const char* prefix, const char* key, int count, float startX,
                          ui::UiEvent event);
    void refreshScrollWnd(const std::string& tabName);
    void refreshSecondMenuWindow();
    RankTabPage* makePage(const std::string& className);
    void selectFirstSecondTabs();
    void setCloseVisible(bool visible);
    void dropPages();

    std::map<std::string, std::unique_ptr<RankTabPage>> wnd_list;
};

}  // namespace rpg

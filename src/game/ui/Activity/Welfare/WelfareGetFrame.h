#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The modal welfare window: a scrolling strip of tab buttons over one page area that shows one page
// at a time. Which pages exist follows review mode, the device, the store SDK's flags and the list
// of pages the server has closed; the pages are made at the first show that lets them in and live
// as long as the hub (a page the server closes later is dropped at the next show). The hub keeps the
// red dots of the sign-in, level-fund and VIP sign-in tips and pulses the strip's arrows when a red
// dot lies out of view. Its 13 page modules load before its own.
class WelfareGetFrame : public BaseWnd {
    RPG_WINDOW(WelfareGetFrame)
public:
    struct MenuBtn {
        int menuID = 0;   // the strip position (1 is the leftmost)
        int indexID = 0;  // the page's tab id
    };
    // The buttons made at load: more than the at most seven pages.
    static constexpr int kMenuCount = 11;
    static constexpr float kStripW = 515, kStripH = 75, kPitch = 115;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // Opens the built page of that class name as a tap on its button would; nothing when no built
    // page has the name. Callers show the hub first.
    void PushOpenFrame(const std::string& name);
    // The three welfare tips again, then the arrow pulses.
    void updateBtnTips();
    // Lifts the whole hub above the soft keyboard (its bottom centre at the keyboard's top), and back.
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);
    // The tip indices the game-logic layer hands in, and the removal of one (1002, 1003 and 1004
    // clear "boss", "gzks" and "djds").
    void setUpdateBtnList(const Value& list);
    void removeBtnTips(int64_t index);
    // The strip button of the built page with the tab id `info.entryID`, or null.
    ui::Control* getWindowByInfo(const Value& info);
    // The strip button a tip id names through GuideSystem's button path list, or null.
    ui::Control* getMenuBtnByShowBtnID(int64_t id);

    // The built pages: class names and objects in strip order, and the strip records of the last show.
    std::vector<std::string> wnd_list;
    std::vector<BaseWnd*> open_wnd;
    std::vector<MenuBtn> menuBtnList;
    int menucount = kMenuCount;
    int curShowMenuIndex = 1;
    std::set<int64_t> saveShowBtnList;
    // The strip buttons carrying a visible red dot at the last pulse update.
    std::vector<ui::Control*> showList;

private:
    void buildPages();
    void dropPage(size_t at);
    void labelStrip();
    void drawLabels();
    void showPage(int position);
    void updateArrows();
    void bindTipButtons();
    ui::Control* buttonOfTab(int tabId);

    void onClickMenu(const Value& args);
    void onClickLeft(const Value& args);
    void onClickRight(const Value& args);
    void onStripScroll(const Value& args);
    void OnClickClose(const Value& args);

    FrameExplodeAction* frameAction = nullptr;
};

}  // namespace rpg

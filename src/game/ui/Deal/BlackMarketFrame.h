#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class FrameExplodeAction;
class UIEmptyMascot;
namespace ui {
class LazyRows;
class ScrollArea;
}  // namespace ui

// The trading post's black market: the server's timed offers of one type at a time (props, or
// materials; a hero-soul tab stands hidden), each with its stock, what the player may still buy
// today, its price and a one-second countdown to the time of day it ends. A buy checks stock, the
// day's count and money, asks for a confirmation and sends the purchase of one piece; what changes
// shows with the next list. A type without offers shows the merchant between his turning rings. The
// list is a long list: rows are made only near the view. While it is shown the main screen's resource
// bar stands on the top layer; it opens without an animation and shrinks back into the hub's entry.
class BlackMarketFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(BlackMarketFrame)
public:
    static constexpr float kListW = 620, kViewH = 650;
    static constexpr float kRowW = 600, kRowH = 115, kOfferPitch = 120;
    static constexpr double kTickMs = 1000;

    BlackMarketFrame();
    ~BlackMarketFrame() override;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void sendMsgGetList(int type);
    void onOpenWindow(const Value& args);
    void onRefresh();
    void onRevGetTypeList(const Value& args);
    void refreshByType(int type);
    void tickTimeUpdate(double elapsed);
    // The time left until today's hour:minute, "hh:mm:ss"; nothing once it has passed.
    static std::optional<std::string> getHaveTime(int64_t hour, int64_t minute);

    void onOpenBuy(const Value& args);
    void onOpenItemTips(const Value& args);
    void onRecharge(const Value& args);
    void OnClickClose(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The offer type of each tab.
    static int typeOfTab(int tab);

    int curType = 6;
    std::map<int, Value> allItemList;
    // The offers on screen, by row.
    std::vector<Value> saveItemInfo;
    int64_t tickTimer = 0;
    // The entry the confirm dialog asks about.
    int64_t pendingEntry = 0;

    ui::ScrollArea* list() const;
    ui::LazyRows* rows() const;
    UIEmptyMascot* mascot() const { return mascot_; }

private:
    ui::Control* creatItemList(int n);
    void updateItemInfo(int n);
    void updateTime(int n);
    void resetWindow();
    int rowOf(const Value& args) const;
    int rowOfName(std::string_view name) const;
    void drawTabs(int current);

    FrameExplodeAction* explode_ = nullptr;
    UIEmptyMascot* mascot_ = nullptr;
    ItemPtr preview_;
};

}  // namespace rpg

#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class PayFrame;
class RechargeGiftWindow;
class RechargeWindow;
class VipPriWindow;

// A tab page of the top-up screen: made with the screen's controls when it loads, its controls filed
// in the screen's element list, and driven only through onShow and onHide, each of which does
// nothing when the page already is in that state.
class PayTabPage : public Object {
public:
    PayTabPage(PayFrame* host, ui::Control* rootFrame) : host(host), frame(rootFrame) {}
    ~PayTabPage() override = default;
    PayTabPage(const PayTabPage&) = delete;
    PayTabPage& operator=(const PayTabPage&) = delete;

    virtual void onShow() = 0;
    virtual void onHide() = 0;

    PayFrame* host;
    ui::Control* frame;
    bool show = false;
};

// The game's one top-up screen: tab 1 gift cards, 2 top-up amounts, 3 VIP privileges. It hosts the
// three pages, switches between them, owns the four bottom controls the pages show and hide (`tips`,
// `vip_feed`, `sdkpay_btn`, `sdkpay_anmiation`) and slides in and out. Every window that finds the
// hero short of diamonds sends the player here through showPayFrame.
class PayFrame : public BaseWnd {
    RPG_WINDOW(PayFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kPageY = 150, kPageH = 615;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // 1 gift cards, 2 top-up amounts, 3 VIP privileges: records the tab and shows the screen. Any
    // other value (0, 4, a text, nil) does nothing and keeps the recorded tab.
    void showPayFrame(const Value& index);
    void showPayFrame(int index) { showPayFrame(Value(index)); }
    // Loads the screen without showing it and starts the purchase of that recharge id.
    void payMoneyToDiamond(int64_t index);

    void onClickTab(const Value& args);
    void onClickReturn(const Value& args);
    void onClickFeedBack(const Value& args);

    RechargeGiftWindow* giftPage() const;
    RechargeWindow* amountsPage() const;
    VipPriWindow* vipPage() const;

    // The selected tab's check box ("checkBox1" ... "checkBox3"); nothing: tab 1 at the next show.
    std::optional<std::string> curIndex;
    std::map<std::string, std::unique_ptr<PayTabPage>> tabIndexTable;

private:
    void refreshPages();
    PayTabPage* page(const std::string& name) const;

    PetPopupSlides slides_;
};

}  // namespace rpg

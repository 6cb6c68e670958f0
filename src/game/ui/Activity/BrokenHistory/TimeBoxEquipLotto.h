#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/ActivityLottoPopups.h"
#include "game/ui/Activity/Recharge/LottoSpin.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class Item;
class TimeBoxEquipLottoWindow;
class ZoomAction;

// The debris box of a field area: a full-screen host with the debris held and the wheel page. Its
// hide leaves the page alone, so a draw answered after the host closed still spins unseen and its
// result popup comes at the stop; the next show starts the page over. The host stays loaded
// (its page may spin while it is hidden) and its unload ends the page with its timers.
class TimeBoxEquipLottoFrame : public BaseWnd {
    RPG_WINDOW(TimeBoxEquipLottoFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The equipment type (1 to 6) of the box chosen in the debris exchange.
    void setEquipType(int equipType);
    void refreshFrame();
    void refreshCounts(const Value& args = Value());
    void onClickReturn(const Value& args = Value());
    TimeBoxEquipLottoWindow* page() const { return page_.get(); }

    int equipType = 0;
    ZoomAction* frameAction = nullptr;

private:
    std::unique_ptr<TimeBoxEquipLottoWindow> page_;
};

// The wheel page: eighteen prize slots of the field's box around a board with the debris cost and
// the draw button. A draw needs 1000 of the cost's debris, whatever the cost says; one draw is in
// flight at a time, and a draw that gets no answer holds the next one back until the host's next
// show. The answer's stop slot runs the spin (one lap and then to the stop, every step interval
// 10 x L / 36 ms with L = floor((18 + s) / 2 + 0.5)); the stop slot glows for 500 ms, keeps the
// highlight and the result popup shows its prize.
class TimeBoxEquipLottoWindow : public Object {
public:
    static constexpr int kSlots = LottoSpin::kSlots;
    static constexpr int64_t kDrawNeeds = 1000;

    TimeBoxEquipLottoWindow(BaseWnd* host, ui::Control* frame);
    ~TimeBoxEquipLottoWindow() override;
    TimeBoxEquipLottoWindow(const TimeBoxEquipLottoWindow&) = delete;
    TimeBoxEquipLottoWindow& operator=(const TimeBoxEquipLottoWindow&) = delete;

    void onShow();
    void onHide();
    void setEquipPart(int part) { equipPart = part; }

    void onLottoOnce(const Value& args = Value());
    void onRecvLottery(const Value& args);
    void onClickItemTips(const Value& args);

    BaseWnd* host;
    ui::Control* frame;
    ElemList mElemList;
    LottoSpin spin;
    int equipPart = 0;
    // The slot contents of the last refresh, {entry, count} each.
    Value itemList;

private:
    void refreshFrame();
    void finishRound(int s);
    std::shared_ptr<Item> preview_;
};

// The prize of a debris box draw: its icon in its quality frame, the count, the icon's caption and
// the name in the item's colour; a tap on the icon or the name opens its item tips.
class TimeBoxShowTipsFrame : public LottoPrizePopup {
    RPG_WINDOW(TimeBoxShowTipsFrame)
public:
    void onLoad() override;
    // The prize, {item entry, count}.
    void setTable(const Value& pair);
    int64_t count = 0;

protected:
    const char* headingKey() const override { return "GETDAOJU"; }
    void writePrize() override;
    bool imageOpensTips() const override { return true; }
    void openPrizeTips() override;

private:
    std::shared_ptr<Item> preview_;
};

}  // namespace rpg

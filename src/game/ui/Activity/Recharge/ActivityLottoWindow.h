#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Value.h"
#include "game/ui/Activity/Recharge/LottoSpin.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class BaseWnd;
class Item;

// The panel of the welfare lottery: a ring of eighteen prize slots around a board with the player's
// diamonds and the one-draw and ten-draw buttons. Its host, the welfare lottery window, makes it at
// its load (every control is built here, in the host's root frame) and shows and hides it with
// itself. A draw is paid in diamonds after a confirmation; a one-draw reply runs the spin and opens
// the pet or the item popup, a ten-draw reply opens the ten-result list at once. The prizes, prices
// and end time are the running lottery's record (WelfareLottery).
class ActivityLottoWindow : public Object {
public:
    // The most prizes the ring holds; a longer list fills and chooses among the first ones only.
    static constexpr int kSlots = LottoSpin::kSlots;

    ActivityLottoWindow(BaseWnd* host, ui::Control* frame, ui::Control* rootWindow, int activityType);
    ~ActivityLottoWindow() override;
    ActivityLottoWindow(const ActivityLottoWindow&) = delete;
    ActivityLottoWindow& operator=(const ActivityLottoWindow&) = delete;

    void onShow();
    void onHide();
    void onUpdate(const Value& args);
    void refreshRoleGold(const Value& args = Value());

    void onLottoOnce(const Value& args);
    void onLottoTen(const Value& args);
    void OpenChangeFrame(const Value& args = Value());
    void clickItem(const Value& args);

    // The prize preview of an entry of kind "pet" (the pet card on a record of "?" values) or of any
    // other kind (the item tips on a preview item, without the selling buttons); the preview item is
    // kept in `keep` while the tips may show it.
    static void showPrizePreview(const std::string& kind, int64_t entry, std::shared_ptr<Item>& keep);
    // The kind ("pet" or "item") and entry of a prize object: a "PetInfo" record or an Item.
    static std::pair<std::string, int64_t> prizeKind(const Value& prize);

    BaseWnd* logicFrame;
    ui::Control* frame;
    ElemList mElemList;
    LottoSpin spin;
    int64_t stopEntryID = 0;
    Value itemDate;
    int lottoType = 0;
    std::string getType;

private:
    void refreshLayer();
    void setBoxImage();
    // The ring's prizes: the record's list, at most kSlots of them (an error line for more).
    Value ringPrizes() const;
    std::optional<int> chooseStop(const Value& prize) const;
    void finishRound(int s);
    std::shared_ptr<Item> preview_;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The arena point store: the goods of shop 9999 for arena points (`JJCPoint`), one piece a
// purchase, under the daily limits of the sell rows at the goods' places, with what the player's
// rank earns; and its milestone tab, the arena rank milestones with their claim buttons.
class ChampionStoreFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(ChampionStoreFrame)
public:
    static constexpr int64_t kShopId = 9999;
    static constexpr size_t storeMaxNum = 40;
    static constexpr float kRowW = 600, kRowH = 125;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // 2 selects the milestone tab; any other value changes nothing.
    void showByType(int showType);
    void refreshStoreWindow();

    // ---- the milestone tab
    // The threshold of the nearest personal milestone strictly better than `selfRank` still to be
    // reached (state 0); 0 for none. Before the first list it asks for one and answers 0.
    int64_t getNearRankPrize(int64_t selfRank);
    // Keeps a "singlejjc" state list without repainting.
    void updatePrizeStateList(const Value& list) { savePrizeStateList = list.isTable() ? list : Value::table(); }
    void setPrizeStateList(const Value& args);

    // Handlers.
    void onOpenWindow(const Value& args);
    void onclickbuyitem(const Value& args);
    void onopenitemtips(const Value& args);
    void OnClickClose(const Value& args);
    void onItemSellListEvent(const Value& args);
    void onHeroInfoUpdateEvent(const Value& args);
    void onItemGainEvent(const Value& args);
    void onClickGetPrize(const Value& args);
    void onOpenPrizeItemTips(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The goods shown, in display order (item references).
    std::vector<Value> itemSellList;
    // The pending purchase.
    struct BuyInfo {
        int64_t points = 0;
        int64_t entry = 0;
        int64_t price = 0;
        bool pointsOk = false;
        bool itemOk = false;
    };
    std::optional<BuyInfo> buyInfo;
    int createNum = 0;
    // The last "singlejjc" state list, nil before the first.
    Value savePrizeStateList;
    // Milestone index -> its prize cells' {entry, quality} for the item tips, by the cell's name.
    std::map<std::string, Value> prizeShowList;
    int tab = 1;

private:
    void selectTab(int which);
    void drawGoods(int n, const Value& goods);
    void tryBoughtTip();
    void buildPrizeRows();
    void applyPrizeStates();
    void sendBuy(const Value& uid);

    UIScrollList* list_ = nullptr;
    UIScrollList* prizeList_ = nullptr;
    PetPopupSlides slides_;
    bool firstShow_ = true;
    Value confirmUid_;
};

}  // namespace rpg

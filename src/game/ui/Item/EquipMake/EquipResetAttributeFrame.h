#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/EquipUpgradeAids.h"

namespace rpg {

class Item;

// The base reset window of one legend piece: its base attributes in the colour of the base ratio's
// tier with their maxima, the cost of a cast (coins and materials), and the max action that raises
// the attributes to their maxima with item 40053. The server keeps a cast's ratio on the piece until
// the player keeps or discards it; the window shows the values at the new ratio meanwhile.
class EquipResetAttributeFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(EquipResetAttributeFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece and its store and shows the window; a shown window only takes the piece.
    void onSetItemAndShow(const Value& item);

    void onClickSendMsgReset(const Value& args = Value());
    void onClickSureReset(const Value& args = Value());
    void onClickCancelReset(const Value& args = Value());
    void onClickMax(const Value& args = Value());
    void onClickItem(const Value& args);
    void onClickReturn(const Value& args = Value());
    void DialogCallBack(bool result, const Value& userData) override;

    bool inResultMode() const { return result_; }

    equip_upgrade::HeldPiece item;
    int64_t gold = 0;
    int64_t needGold = 0;
    std::vector<std::pair<int64_t, int64_t>> needItemList;
    bool haveMaxValue = true;
    std::map<int64_t, double> saveOldValue;
    bool resetAttributeUp = false;

private:
    void onRefreshWnd();
    void updateEquipPropertyInfo(const Value& args = Value());
    void updateNeedWnd(const Value& args = Value());
    void updateResultWnd();
    void openResultWnd(const Value& args);
    void closeResultWnd(const Value& args);
    void setResultMode(bool result);
    void send(int id);
    void onSlideOutEnd();

    bool result_ = false;
    PetPopupSlides slides_;
};

}  // namespace rpg

#pragma once
#include <cstdint>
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

// The promotion window of one legend piece: its kept promotion attribute with its grade, the cost of
// a promotion in legend powder or in materials (the player's choice), and the promote button. The
// server keeps a rolled attribute on the piece until the player keeps or discards it. A powder
// shortfall sends the player for a powder box, which the window opens when one arrives.
class EquipPromoteFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(EquipPromoteFrame)
public:
    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Takes the piece and its store and shows the window.
    void onSetItemAndShow(const Value& item);

    void onClickSendMsgPromote(const Value& args = Value());
    void onClickSureReset(const Value& args = Value());
    void onClickCancelReset(const Value& args = Value());
    void onClickChoose(const Value& args);
    void onClickItem(const Value& args);
    void onClickReturn(const Value& args = Value());
    void gotPowder(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // The grade of a promotion value of an attribute: the position of its band, -1 when none holds it.
    static int bandOf(const std::string& attribute, double value);
    // The colour a promotion grade shows in.
    static std::string gradeColor(int grade);

    bool inResultMode() const { return result_; }

    equip_upgrade::HeldPiece item;
    bool usePowder = true;
    int64_t powder = 0;
    int64_t needPowder = 0;
    std::vector<std::pair<int64_t, int64_t>> needItemList;
    int oldGrade = 0;
    int newGrade = 0;
    bool needToUse = false;

private:
    void refreshFrame(const Value& args = Value());
    void updateEquipPropertyInfo();
    void updateNeedWnd();
    void updateResultWnd();
    void setResultMode(bool result);
    void choose(bool powderOption);
    void send(int id);
    void onSlideOutEnd();

    bool result_ = false;
    PetPopupSlides slides_;
};

}  // namespace rpg

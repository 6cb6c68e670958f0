#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;
class MoveAction;
namespace ui {
class LazyRows;
}

// The equipment selector in front of the six operations on one piece: the pieces of quality 103
// and 104 of one grade, worn ones first, each row with one button that opens the chosen operation's
// window for its piece. The caller sets the operation before it shows the selector.
class EquipChangeAttributeFrame : public BaseWnd {
    RPG_WINDOW(EquipChangeAttributeFrame)
public:
    // The operations the selector leads to (its window types).
    enum Kind : int64_t { Wash = 1, Intensify = 2, ResetAttribute = 3, AddStar = 4, AddStone = 5, Promote = 6 };
    static constexpr float kRowW = 600, kRowH = 110, kRowPitch = 115, kViewW = 616, kMinViewH = 500;
    static constexpr double kRevealMs = 50, kRowSlideMs = 200;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Sets the operation (nil is the wash) and shows the selector without a parent; while it is
    // shown only the type changes, and the rows follow at the next refill.
    void setWndTypeAndShow(const Value& kind = Value());

    void onRefreshList(const Value& args = Value());
    void onshowtype(const Value& args);
    void onopentips(const Value& args);
    void onopenchoice(const Value& args);
    void OnClickClose(const Value& args = Value());

    int64_t curWndType = Wash;
    int show_type = 1;
    int num = 1;
    std::vector<Value> list;
    std::vector<Value> show_list;
    int beibaomax = 0;
    bool firstOpen = false;
    int timer = 0;
    int index = 0;

    static std::string rowName(int i) { return "window" + std::to_string(i); }

private:
    void GetItem_list();
    void onSetList();
    void checkGaiZaoStyle();
    void selectTab(int k);
    void startReveal();
    void stopReveal();
    void onRevealTick(double);
    ui::LazyRows* rows() const;
    ui::Control* makeRow(int i);
    void fillRow(int i, ui::Control* row);
    void dropRow(int i);
    Item* pieceAt(const Value& args) const;
    void onSlideOutEnd();

    PetPopupSlides slides_;
    std::vector<MoveAction*> moves_;
    int revealed_ = INT_MAX;
};

}  // namespace rpg

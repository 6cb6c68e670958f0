#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIPetIconBox;
class UIScrollList;

// The players of the cross-server legion war ranked by their points, best first: at most the best
// 100, each with a medal or the place in digits, the head, the name and the points, and under the
// list the hero's own place and points. A head tap opens that player's information. The layer
// calls updateWnd when the point list changes (after the query its opener sends).
class GlobalPointListFrame : public BaseWnd {
    RPG_WINDOW(GlobalPointListFrame)
public:
    static constexpr int kMaxRows = 100;
    static constexpr float kRowW = 570, kRowH = 125, kListW = 605, kListH = 680;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The refresh while shown; nothing while hidden.
    void updateWnd();
    void refreshFrame();
    void onClickIcon(const Value& args);
    void onRetrun(const Value& args);

    UIScrollList* list() const { return scroll_; }
    // The head-click map: the head button's name to the player name of its row.
    const std::map<std::string, std::string>& headNames() const { return headNames_; }

private:
    void initItemWindow(ui::Control* row, int k);

    UIScrollList* scroll_ = nullptr;
    std::map<std::string, UIPetIconBox*> iconBoxes_;
    std::map<std::string, std::string> headNames_;
    Value heroRecord_;
    int heroRank_ = 0;
    FrameSlides slides_;
};

}  // namespace rpg

#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// Every linkage level of one pet, the hero's or another player's, as a scroll list of panels made
// on demand and kept; a friend's head leaves the list for that friend's pet card.
class FriendListFrame : public BaseWnd {
    RPG_WINDOW(FriendListFrame)
public:
    static constexpr float kWidth = 640, kHeight = 845;
    static constexpr float kListWidth = 580, kListHeight = 636;
    static constexpr float kPanelWidth = 568, kPanelHeight = 212, kPanelGap = 28, kPanelX = 10, kPanelY = 10;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps the pet and its linkage map and shows the list; a call while shown only keeps them.
    void showFriendList(int64_t entry, const Value& list);
    void refreshFriendList();

    void onClickClose(const Value& args);
    void onIconClick(const Value& args);

    static std::string panelName(int level) { return "panel" + std::to_string(level); }
    static std::string panelPrefix(int level) { return panelName(level) + "_"; }

    int64_t petEntry = 0;
    Value friendList;
    int panelCount = 0;
    std::map<std::string, int64_t> headMap;

private:
    void makePanel(int level);

    PetPopupSlides slides_;
};

}  // namespace rpg

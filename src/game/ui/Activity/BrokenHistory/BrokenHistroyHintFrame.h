#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// One chaos-world area in detail, grown out of its button on the map: name and level range, four
// reward tabs with their bosses, rewards and key item, the sky-tower gate, and the two ways in (the
// room list, or the field team flow).
class BrokenHistroyHintFrame : public BaseWnd {
    RPG_WINDOW(BrokenHistroyHintFrame)
public:
    static constexpr float kWidth = 600, kHeight = 820;
    static constexpr int kTabs = 4;
    static constexpr int kBossSlots = 4;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- operations
    // The area card the map gives and the name of the tapped area button (the grow's origin).
    void setcontext(const Value& card, const std::string& name);
    // {card, menuIndex, level, UPlevel, enterWay}.
    Value getData() const;
    void updateBtnStateByTeamInfo();
    int getMenuIndex() const { return menuIndex; }
    int getEnterWay() const { return enterWay; }

    // ---- handlers
    void onSecondClick(const Value& args);
    void onClose(const Value& args = Value());
    void TestSingleEnter(const Value& args = Value());
    void TestTeamEnter(const Value& args = Value());
    void onOpenBossTips(const Value& args);
    void onOpenTips(const Value& args = Value());
    // The team room's start: the room list over the team room.
    Value onClickTeamStart();

private:
    void setPrize(int num);
    void onOpenTeamFrame();
    void openRoomList();
    void dropAction();

    Value card;
    int menuIndex = 1;
    int64_t level = 0;
    int64_t UPlevel = 0;
    int64_t index = 0;
    Value cardInfo;
    Value ProofInfo;
    int enterWay = 1;
    FrameExplodeAction* frameAction_ = nullptr;
};

}  // namespace rpg

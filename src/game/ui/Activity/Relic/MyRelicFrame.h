/*
 * Declares a mine window that holds one area and mine number, the mine's record, and values kept
 * beside it such as window type, size, owner and hour index. The handlers take a Value argument so
 * they can serve as event callbacks, while the inline getters only read stored fields. Painting is
 * split into private const line builders, which return text, and non-const steps, which change the
 * window.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

// The window of one relic mine: the hero's own (defend), another player's or a monster's (attack),
// with its yield, production period, protection, buffs, prize or fight-back panel and defenders.
class MyRelicFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(MyRelicFrame)
public:
    enum class WndType { myself = 1, other = 2, monster = 3 };
    // Sizes both slotQueue_ and slotForce_, so the two arrays stay parallel. The three-value
    // initializer of slotForce_ stops compiling if this drops below 3.
    static constexpr int kSlots = 3;
    static constexpr float kW = 640, kH = 788;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void SetRelicInfoAndShow(int area, int mine);

    void onClickReturn(const Value& args);
    void onClickDefend(const Value& args);
    void onClickAttack(const Value& args);
    void onClickPlayerInfo(const Value& args);
    void onClickHead(const Value& args);
    void onClickLink(const Value& args);
    void onOneRefresh(const Value& args);
    void onMyRefresh(const Value& args);
    void onTick(double ms);
    void DialogCallBack(bool result, const Value& userData) override;
    void DialogShowCallBack(ConfirmFrame* dialog, const Value& userData) override;

    WndType getWndType() const { return type_; }
    // Returns the stored index; the private hourIndex() is const, so it cannot update this field
    // itself.
    int getHourIndex() const { return hourIndex_; }
    int64_t getOwnerId() const { return ownerId_; }
    bool isTicking() const { return timer_ != 0; }
    // slotName(2, "icon") gives "slot2_icon".
    static std::string slotName(int i, const char* part) { return "slot" + std::to_string(i) + "_" + part; }

private:
    void refresh();
    void paint();
    void writeTexts();
    Value settings() const;
    int64_t level() const;
    int hourIndex() const;
    std::string rateLine(const Value& config) const;
    std::string periodLine(const Value& config) const;
    std::string protectLine() const;
    std::string buffLine() const;
    void paintFightBack(bool full);
    void openAttack();
    void setLine(const std::string& name, const std::string& text, const std::string& font = "HT_24_lc_stroke_ublack");
    void killTimer();

    int area_ = 0, mine_ = 0;
    Value record_;
    WndType type_ = WndType::monster;
    int size_ = 1;
    int64_t ownerId_ = 0;
    int hourIndex_ = 1;
    Value slotQueue_[kSlots];
    int64_t slotForce_[kSlots] = {0, 0, 0};
    // Zero means no timer is running, which is what isTicking() tests.
    int timer_ = 0;
    FrameSlides slides_;
};

}  // namespace rpg

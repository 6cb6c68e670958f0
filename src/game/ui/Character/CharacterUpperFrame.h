#pragma once
#include <optional>
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The frame above one actor (the hero, another player, a fighter): its HP bar, the captain or
// teammate icon, up to four status icons, a line of inline icons, the name with its level, the
// legion line, an honour title, a state icon, the in-combat mark and a countdown. The actor's
// window layer makes it with `new`, gives it the actor's anchor window as root window and feeds
// it (ActorFrames.h); it is deleted with its actor.
class CharacterUpperFrame : public BaseWnd {
    RPG_WINDOW(CharacterUpperFrame)
public:
    static constexpr float kWidth = 250;
    static constexpr float kHeight = 212;
    static constexpr int kTickMs = 1000;
    // How far the other elements move when a title comes or goes, and how much higher an element
    // placed while a title shows sits.
    static constexpr float kTitleShift = 42;
    static constexpr float kTitleOffset = -50;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void setTestUIRect(bool bTestUIRect) { mbTestUIRect = bTestUIRect; }
    void setHpSlot(double percent);
    void setHpSlotVisible(bool visible);
    void showCombatAutoHpSlot(double percent, int side);
    void setCaptainIconVisible(bool visible, std::optional<int> hero_status = std::nullopt);
    void setTeammateIconVisible(bool visible, std::optional<int> hero_status = std::nullopt);
    static std::string getIconImage(std::optional<int> hero_status);
    // `playinfo.status` is the player's status bit set.
    void setMoreIcon(bool visible, const Value& playinfo);
    void setCombatMaikVisible(bool visible);
    void setNameColor(const std::string& color, bool bottom) { Namecolor = color, bottoming = bottom; }
    void setNameFont(const std::string& font) { Namefont = font; }
    void setNameTitle(const Value& name, const Value& level = Value());
    void setStateIcon(const std::string& imageName, bool visible);
    void setFactionNameTitle(const Value& str, const std::string& font = "", const std::string& color = "");
    void setIconRd(const Value& rdStr);
    void setChengHaoTitle(int64_t chengHaoId);
    void setTimeCountDown(bool visible, const Value& Time = Value());
    float getChengHaoOffsetY() const;

    int timer = 0;
    int64_t EndTime = 0;
    int autoHideHpTimer = 0;
    bool bShowHpSlotTimer = false;
    std::optional<std::string> Namecolor;
    std::optional<std::string> Namefont;
    bool bottoming = false;
    bool mbTestUIRect = false;

private:
    void drawHp(double percent, const std::string& fill);
    void onCountDown(double dt);
    void onAutoHideHp(double dt);
    void stopCountDown();
    void stopAutoHideHp();
    bool countDownApplies() const;
    bool visibleElem(const std::string& name) const;
    void placeY(const std::string& name, float y);
    void placeTeamIcon(const std::string& image, bool enabled, bool visible);
    void placeIconRd();
    void placeStatusIcons(float y);
    bool countingDown() const { return timer != 0; }
};

}  // namespace rpg

#pragma once
#include <string>

#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The modal popup in which a player without a legion founds one: an emblem chosen in the picker, a
// name, a notice and the price in diamonds. Its create button sends only after the diamond,
// membership and name checks; the window closes when the player's membership names a legion.
class MakeLegionFrame : public BaseWnd {
    RPG_WINDOW(MakeLegionFrame)
public:
    static constexpr float kWidth = 540, kHeight = 640;
    static constexpr size_t kChineseNameLimit = 6, kOtherNameLimit = 24, kNoticeLimit = 200;

    void init(Args& args);
    void destory() { slides_.drop(); }

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The picker's callback: draws emblem n and makes it the chosen one.
    void setLegionIcon(int n);
    int chosenIcon() const { return icon_; }
    // The most characters a name may have in the language of the game.
    static size_t nameLimit();

    void onClickChange(const Value& args);
    void onClickCreate(const Value& args);
    void onClickClose(const Value& args);
    void onMeInfo(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);

private:
    // The key of the first check the name fails, or null.
    static const char* nameRefusal(const std::string& name);

    int icon_ = 1;
    PetPopupSlides slides_;
};

// The modal picker of the eight legion emblems: a tap on one reports its number to the listener and
// closes the picker; the close button closes it without a choice.
class LegionIconFrame : public BaseWnd {
    RPG_WINDOW(LegionIconFrame)
public:
    using Callback = void (*)(Object* listener, int icon);
    static constexpr int kIcons = 8;

    void init(Args& args);
    void destory() { slides_.drop(); }

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The listener and its callback stay set after the picker closes, until the next call.
    void setListener(Object* listener, Callback callback);
    void onClickIcon(const Value& args);
    void onClickClose(const Value& args);

private:
    ObjectRef listener_;
    Callback callback_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg

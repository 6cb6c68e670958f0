#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "launch/framework/Event.h"

namespace rpg {

class Pet;

// The modal card that previews a game function: its picture and introduction, or a pet's animated
// model; opened for the function a campaign stage will unlock, it also names the stage and, given a
// callback, offers `not_to_show` ("GUIDE_TIPS_BUZAITISHI"), which calls the callback with its owner
// and the stage id and closes the card. Every hide forgets the callback. The chapter map and the
// world map open it.
class GuideFuncTipsFrame : public BaseWnd {
    RPG_WINDOW(GuideFuncTipsFrame)
public:
    static constexpr float kWidth = 560, kPlainHeight = 500, kNextHeight = 550;

    // `isNextFunc` is a campaign stage id or nothing; `callBack` is called with `obj` and the stage
    // id from the never-again button. Called while the card shows, it keeps the values and lays
    // nothing out again.
    void showFuncTips(const Value& funcIndex, const Value& isNextFunc = Value(), const EventHandler& callBack = {},
                      Object* obj = nullptr);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    void onClickReturn(const Value& args);
    void onClickNotShow(const Value& args);

    const Value& funcIndex() const { return funcIndex_; }
    const Value& campaignId() const { return isNextFunc_; }
    Pet* petModel() const { return pet_; }

private:
    void layout();
    void fillRich(const char* name, const std::string& text, const char* color);
    void dropPet();

    Value funcIndex_;
    Value isNextFunc_;
    EventHandler callBack_;
    ObjectRef obj_;
    Pet* pet_ = nullptr;
};

}  // namespace rpg

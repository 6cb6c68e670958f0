#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The popup that presents a pet announced after a battle (PET_PASS_BATTLE_EVENT): its animated
// model and its surprise text. An announcement during a battle waits for the battle's end. It hears
// the event from its making to its unload, so its entry makes it when the manager starts and keeps it
// loaded; nothing opens it by name.
class PassBattleSurprise : public BaseWnd {
    RPG_WINDOW(PassBattleSurprise)
public:
    static constexpr float kWidth = 386;
    static constexpr float kHeight = 680;
    // The red-dot tip this popup and the pet screen clear: the pet button's.
    static constexpr int kPetTipIndex = 4;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // PET_PASS_BATTLE_EVENT {petEntry}.
    void onRecvPassBattle(const Value& args);
    void onClickReturn(const Value& args);

    // The entry of the last announcement.
    Value petEntry;
    // The model shown, present only while the popup is shown.
    ObjectRef actor;

private:
    void refresh();
    void releaseActor();
};

}  // namespace rpg

#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The first top-up's rewards: the first three item rewards of RechargeConfig row 1, a preview of the
// pet that comes with it, and the way to the top-up screen. It grows out of the first top-up push
// icon once one was handed over (`setFrameAction`), else it shows and hides at once.
class FirstPayFrame : public BaseWnd {
    RPG_WINDOW(FirstPayFrame)
public:
    static constexpr float kWidth = 594, kHeight = 888;
    static constexpr int kSlots = 3;
    static constexpr int64_t kPreviewPet = 18006;

    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The push icon the show grows from; the animation is made at the next show and kept until unload.
    void setFrameAction(ui::Control* window);
    // The operation "setFrameAction" (the icon control): setFrameAction, for the push bar.
    Value layerCall(const std::string& operation, const Value& args) override;

    void onClickSlot(const Value& args);
    void onClickPet(const Value& args);
    void onClickGo(const Value& args);
    void onClickReturn(const Value& args);

    static std::string slotName(int i) { return "firstPay_slot" + std::to_string(i); }

    ObjectRef actionWindow;
    // A slot's icon to the entry it previews.
    std::map<std::string, int64_t> slotEntries;

private:
    void refresh();

    FrameExplodeAction* frameAction_ = nullptr;
};

}  // namespace rpg

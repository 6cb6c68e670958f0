#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;

// The stone energy: the energy the player has, and ten slots for the energy items to inject,
// filled through the picker or all at once; the start button injects the whole choice. The choice
// is the item system's own list, which every show empties.
class GemPowerFrame : public BaseWnd {
    RPG_WINDOW(GemPowerFrame)
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Re-reads the stored choice and redraws the slots (the picker calls it as it closes).
    void SetItemList();
    void onRefreshItemWnd();

    // Handlers.
    void onOpenAddPowerFrame(const Value& args);
    void onQuickAdd(const Value& args);
    void onAddPower(const Value& args);
    void onShowPanel(const Value& args);
    void onclose(const Value& args);

    // Events.
    void onRefreshGemValue(const Value& args);
    void onRefreshGemEnterValue(const Value& args);

    static std::string slot(int i, const std::string& part = "");

private:
    void onCloseItem();
    std::vector<ItemPtr>& itemList();

    std::vector<ItemPtr>* ItemList_ = nullptr;
    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg

#include "game/ui/Gem/GemInlayFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg {

WindowDesc GemInlayFrame::describe() {
    return {.path = "Gem/GemInlayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

// Over the pet windows, which stand in the top layer.
void GemInlayFrame::onLoad() {
    StandInWnd::onLoad();
    mRootFrame->setLayer(ui::Layer::Top);
}

void GemInlayFrame::onShow() {
    StandInWnd::onShow();
    if (selected_ != 0) return;
    // The first pet of the pet screen's order.
    const auto pets = PetSystem::getInstance()->getPetInfoListBySort(&SubordinateInfoFrame::rosterLess);
    if (!pets.empty()) selected_ = pets.front().get("entry").toInteger();
}

void GemInlayFrame::onClickClose(const Value&) {
    recordCall("close");
    // The pet screen under it re-reads the equipment tips and redraws.
    auto* screen = dynamic_cast<SubordinateInfoFrame*>(WngMrg::getInstance()->findMadeWindow("SubordinateInfoFrame"));
    if (screen && screen->isVisible()) {
        screen->getPetEquipCheckList();
        screen->refreshFrame();
    }
    popShowWnd();
}

void GemInlayFrame::setPetEntry(int64_t entry) {
    recordCall("setPetEntry", Value::list({entry}));
    if (PetSystem::getInstance()->isPetExitsInEntry(entry)) selected_ = entry;
}

}  // namespace rpg

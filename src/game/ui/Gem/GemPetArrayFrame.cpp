#include "game/ui/Gem/GemPetArrayFrame.h"

#include <algorithm>

#include "engine/ui/Control.h"

namespace rpg {

WindowDesc GemPetArrayFrame::describe() {
    return {.path = "Gem/GemPetArrayFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void GemPetArrayFrame::onShow() {
    StandInWnd::onShow();
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true);
}

void GemPetArrayFrame::onHide() {
    if (mRootFrame) mRootFrame->setModal(false);
    StandInWnd::onHide();
}

void GemPetArrayFrame::setArray(const PetArray& list) {
    Value args = Value::table();
    for (int64_t entry : list) args.push(Value(entry));
    recordCall("setArray", args);
    if (std::ranges::any_of(list, [](int64_t entry) { return entry > 0; })) array_ = list;
    else array_ = CampaignSystem::getInstance()->getCampaignArray().value_or(PetArray{});
}

}  // namespace rpg

/*
 * Puts one tappable award icon at the lower edge of its root window. showFightAward remembers the
 * actor, shows the window and picks the image; the tap handler uses the remembered actor to hide
 * it.
 */
#include "game/ui/Character/CharacterBottomFrame.h"

#include "game/logic/Defines.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/ItemSystem.h"

namespace rpg {

namespace {
constexpr const char* kMoneyIcon = "item_10003";
}  // namespace

WindowDesc CharacterBottomFrame::describe() {
    using T = ui::ControlType;
    return {
        .group = NO_ENTRY,
        .controls = {
            {.index_type = T::Label, .name = "award", .x = 0, .y = 0, .w = 80, .h = 80, .font = "ht_24_cc",
             .event_name = ui::UiEvent::MouseUp, .fun_index = &CharacterBottomFrame::onClickAward},
        },
    };
}

void CharacterBottomFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, 80, 80, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterBottom, 0, 30);
    createControls();
    // The flag is read only here, so setTestUIRect has an effect only before the window loads.
    if (mbTestUIRect) ui_util::CreateDrawRectPtr(mRootFrame, ui::Color{0, 255, 0, 128});
}

void CharacterBottomFrame::showFightAward(Object* actor, const std::string& awardType, const Value& itemId) {
    owner = ObjectRef(actor);
    showWnd();
    // The money icon is the default. Only an award other than "money" whose template type is not
    // material replaces it.
    std::string icon = kMoneyIcon;
    if (awardType != "money") {
        const Value item = ItemSystem::getInstance()->getItemTemplateInfo(itemId);
        if (item["type"].toInteger() != opItemType::ITEM_TYPE_MATERIAL) icon = GetItemImageNameByEntryId(itemId).image;
    }
    if (ui::Control* award = mElemList["award"]) award->setImage(icon);
}

void CharacterBottomFrame::onClickAward(const Value&) {
    hideWnd();
    // The cast gives null when there is no owner or it is not a SceneActor; then only the icon
    // goes.
    if (auto* actor = dynamic_cast<SceneActor*>(owner.get())) actor->setVisible(false);
}

}  // namespace rpg

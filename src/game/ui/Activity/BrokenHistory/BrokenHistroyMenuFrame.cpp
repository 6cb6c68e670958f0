#include "game/ui/Activity/BrokenHistory/BrokenHistroyMenuFrame.h"

#include "engine/ui/Control.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg {

namespace {
// Loads the window and shows it in its field-menu mode.
template <class T>
void showFromFieldMenu(const char* name) {
    if (auto* window = WngMrg::getInstance()->getWindow<T>(name)) {
        window->loadWnd();
        window->SHOW_Action(2);
    }
}
}  // namespace

WindowDesc BrokenHistroyMenuFrame::describe() {
    return {.path = "Activity/BrokenHistory/BrokenHistroyMenuFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void BrokenHistroyMenuFrame::onLoad() {
    StandInWnd::onLoad();
    using T = ui::ControlType;
    // The menu's two buttons sit under the name, inside the stand-in's frame.
    static const ElemInfo controls[] = {
        {.index_type = T::Button, .name = "Beibao_btn", .x = 0, .y = 60, .w = 90, .h = 60, .titleKey = "SECOND_MENU_PACKET",
         .font = "ht_20_cc", .event_name = ui::UiEvent::MouseUp, .fun_index = &BrokenHistroyMenuFrame::onClickBeibao},
        {.index_type = T::Button, .name = "Pet_btn", .x = 90, .y = 60, .w = 90, .h = 60,
         .event_name = ui::UiEvent::MouseUp, .fun_index = &BrokenHistroyMenuFrame::onClickPet},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
}

void BrokenHistroyMenuFrame::onClickBeibao(const Value&) {
    recordCall("onClickBeibao");
    showFromFieldMenu<ItemBeiBaoFrame>("ItemBeiBaoFrame");
}

void BrokenHistroyMenuFrame::onClickPet(const Value&) {
    recordCall("onClickPet");
    showFromFieldMenu<SubordinateInfoFrame>("SubordinateInfoFrame");
}

}  // namespace rpg

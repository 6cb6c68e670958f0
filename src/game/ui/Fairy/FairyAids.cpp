#include "game/ui/Fairy/FairyAids.h"

#include <cctype>

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg::fairy_util {

const Attribute kAttributes[4] = {
    {objectField::UNIT_FIELD_STRENGTH, "strength", "LILIANG", "LILIANGGAIZAOXISHU"},
    {objectField::UNIT_FIELD_INTELLECT, "intellect", "ZHILI", "ZHILIGAIZAOXISHU"},
    {objectField::UNIT_FIELD_AGILITY, "agility", "MINJIE", "MINJIEGAIZAOXISHU"},
    {objectField::UNIT_FIELD_POWER, "power", "TILI", "TILIGAIZAOXISHU"},
};

ElemList dressPopup(ui::Control* frame, float w, float h, const char* titleKey, const EventHandler& onClose,
                    Object* owner, bool outsideCloses) {
    ElemList elems = ui_util::SetLookAndFeelWindow("Wnd/template13", frame, w, h);
    frame->setAlign(ui::Align::Center, 0, 0);
    frame->setLayer(ui::Layer::Top);
    if (ui::Control* title = elems["title"]) title->setTitle(Localize_cns(titleKey));
    if (ui::Control* back = elems["return"]) ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, onClose, owner);
    if (ui::Control* caption = elems["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (outsideCloses) ui_util::SubscribeEvent(frame, ui::UiEvent::ModalScreen, onClose, owner);
    return elems;
}

std::optional<int> firstNumber(std::string_view name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    if (i == name.size()) return std::nullopt;
    int n = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        if (n > 100000000) return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

double growValue(const Value& record, int field) {
    const Value g = record.get("propertyGrowValue").get(field);
    return g.isNumber() ? g.toNumber() : 1;
}

void showPieceTips(Item* piece) {
    if (!piece) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(piece))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"inorgeLocation", true}}));
}

}  // namespace rpg::fairy_util

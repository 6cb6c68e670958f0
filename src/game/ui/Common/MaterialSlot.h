#pragma once
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// The controls of one material slot of a pet window, named `slot` under `parent`: the ground, the
// item icon (a button whose tap goes to `onTap`), the quality frame over it and the count text
// below, `<slot>_icon`, `<slot>_quality` and `<slot>_count` by name.
inline std::vector<ElemInfo> materialSlotControls(const std::string& slot, const std::string& parent, float size,
                                                  EventHandler onTap, const std::string& countFont) {
    using T = ui::ControlType;
    return {
        {.index_type = T::Window, .name = slot, .parent = parent, .x = 0, .y = 0, .w = size, .h = size + 30},
        {.index_type = T::Label, .name = slot + "_bg", .parent = slot, .x = 0, .y = 0, .w = size, .h = size,
         .scale_image = "kuang_di", .touchPassThrough = true},
        {.index_type = T::Button, .name = slot + "_icon", .parent = slot, .x = 4, .y = 4, .w = size - 8, .h = size - 8,
         .scale_image = "item_0", .event_name = ui::UiEvent::MouseUp, .fun_index = std::move(onTap)},
        {.index_type = T::Label, .name = slot + "_quality", .parent = slot, .x = 0, .y = 0, .w = size, .h = size,
         .scale_image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = slot + "_count", .parent = slot, .x = 0, .y = size + 2, .w = size,
         .h = 28, .font = countFont, .displayFlags = ui::TEXT_HCENTER, .touchPassThrough = true},
    };
}

}  // namespace rpg

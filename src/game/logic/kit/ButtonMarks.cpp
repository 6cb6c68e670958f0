/*
 * Hangs marks on a window's control as named child controls. Both functions first pass the control
 * through markable, then look for a child with the mark's fixed name and build one through
 * ui_util::CreateElem when the search gives none. A dot that is already there is returned
 * untouched, while an animation box is placed, sized and started again by a repeated call.
 */
#include "game/logic/kit/ButtonMarks.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "launch/framework/Log.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {

// Whether the control is there and the window's own to mark.
bool markable(const char* what, ui::Control* rootFrame, ui::Control* control) {
    if (!control) {
        Log::Error("%s: no control to mark", what);
        return false;
    }
    // A null rootFrame skips this test, and the root frame itself may be marked.
    if (rootFrame && rootFrame != control && !rootFrame->isAncestorOf(control)) {
        Log::Error("%s: %s is not inside %s", what, control->path(), rootFrame->name());
        return false;
    }
    return true;
}

}  // namespace

ui::Control* UI_AddRedDot(ui::Control* rootFrame, ui::Control* control) {
    if (!markable("UI_AddRedDot", rootFrame, control)) return nullptr;
    if (ui::Control* dot = control->findChild(kRedDotName)) return dot;
    ElemList made;
    // On a control 120 wide the dot starts at x = 120 - 33 = 87; on one narrower than 33, x turns
    // negative.
    const ElemInfo info[] = {{.index_type = ui::ControlType::Label, .name = kRedDotName,
                              .x = control->width() - kRedDotSize, .y = 0, .w = kRedDotSize, .h = kRedDotSize,
                              .title = "", .font = "ht_20_lc", .color = "white", .image = kRedDotImage,
                              .touchPassThrough = true, .overflow = true}};
    ui_util::CreateElem(info, control, made, nullptr);
    return made[kRedDotName];
}

ui::AnimBox* UI_AddAnimbox(ui::Control* rootFrame, ui::Control* control, const std::string& animName, float offsetX,
                           float offsetY, float extraW, float extraH, bool loop) {
    if (!markable("UI_AddAnimbox", rootFrame, control)) return nullptr;
    auto* box = dynamic_cast<ui::AnimBox*>(control->findChild(kAnimboxName));
    if (!box) {
        ElemList made;
        const ElemInfo info[] = {{.index_type = ui::ControlType::AnimBox, .name = kAnimboxName, .x = offsetX,
                                  .y = offsetY, .w = control->width() + extraW, .h = control->height() + extraH,
                                  .bAdapteWindow = true, .touchPassThrough = true, .overflow = true}};
        ui_util::CreateElem(info, control, made, nullptr);
        box = made.get<ui::AnimBox>(kAnimboxName);
        if (!box) return nullptr;
    }
    // Repeated for a box found from an earlier call, since the control's size or the offsets may
    // have changed since then.
    box->setPos(offsetX, offsetY);
    box->setSize(control->width() + extraW, control->height() + extraH);
    // An older box is released on failure too, so a pointer kept from an earlier call must not be
    // used after a null result.
    if (!box->setAnimation(animName)) {
        box->release();
        return nullptr;
    }
    box->play(loop);
    box->setVisible(true);
    return box;
}

}  // namespace rpg

/*
 * Builds a menu strip that slides in from the right edge, and runs the formation editor with a
 * check behind it. A window takes the list from controls(), creates the elements, then calls
 * init() with the filled element list, which finds the parts by the same names. Taps that the
 * window forwards swap the handles and run one of two slides made in advance. The editor part is
 * separate: confirm and return both lead to a check, which may raise a dialog whose OK leads back
 * to the editor.
 */
#include "game/ui/Activity/LegionWarfare/LegionWarMenuStrip.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

std::string part(const std::string& strip, const char* name) { return strip + "_" + name; }

// The OK of the formation dialog opens the editor again.
class FormationAgain : public DialogCallBackTarget {
public:
    void DialogCallBack(bool ok, const Value&) override {
        // No listener is passed, which works because checkFormation() ignores the object it gets.
        // Editor and check repeat until a formation exists or the dialog ends without OK.
        if (ok) legion_war::openFormation(nullptr);
    }
};
FormationAgain& formationAgain() {
    // The dialog is handed this object's address, so it has to outlive the call that raised it.
    static FormationAgain again;
    return again;
}

void checkFormation(Object*) {
    if (CampaignSystem::getInstance()->isExsitArray()) return;
    MsgSystem::getInstance()->ConfirmDialog_YES(Localize_cns("HUNDUNSHIJIE21"), &formationAgain());
}
}  // namespace

void legion_war::openFormation(Object* listener) {
    embattle::showWithListener(
        listener, [](Object* l, int, PetArray) { checkFormation(l); }, [](Object* l, int) { checkFormation(l); },
        BattleQueueType::Campaign);
}

std::vector<ElemInfo> LegionWarMenuStrip::controls(const std::string& strip, EventHandler onOpen, EventHandler onFold,
                                                   EventHandler onFormation, EventHandler onScore) {
    return {
        {.index_type = T::Label, .name = part(strip, "bg"), .parent = strip, .x = 40, .y = 0, .w = kW - 40, .h = kH,
         .scale_image = "zuDuiQi"},
        {.index_type = T::Button, .name = part(strip, "open"), .parent = strip, .x = 0, .y = 14, .w = 40, .h = 80,
         .image = "jianTou_zuo", .event_name = E::MouseUp, .fun_index = onOpen},
        {.index_type = T::Button, .name = part(strip, "fold"), .parent = strip, .x = 0, .y = 14, .w = 40, .h = 80,
         .image = "jianTou_you", .event_name = E::MouseUp, .fun_index = onFold, .visible = false},
        {.index_type = T::Button, .name = part(strip, "zhenxing"), .parent = strip, .x = 60, .y = 14, .w = 130, .h = 80,
         .titleKey = "BUTTON_TITIL_ZHENXING", .font = "ht_24_cc_stroke_ublack", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = onFormation},
        {.index_type = T::Button, .name = part(strip, "score"), .parent = strip, .x = 200, .y = 14, .w = 130, .h = 80,
         .titleKey = "LEGION_WARFARE_CONTENT13", .font = "ht_24_cc_stroke_ublack", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = onScore},
    };
}

void LegionWarMenuStrip::init(const std::string& name, const ElemList& elems, Object* owner) {
    // A repeated init would otherwise leak the two slides. Without the strip control all pointers
    // stay null, and the other methods then do nothing.
    drop();
    strip_ = elems[name];
    if (!strip_) return;
    openHandle_ = elems[part(name, "open")];
    foldHandle_ = elems[part(name, "fold")];
    const float y = strip_->y();
    auto slide = [&](float from, float to) {
        return MoveAction::New(strip_, kSlideMs,
                               Value::record({{"startX", from}, {"startY", y}, {"endX", to}, {"endY", y},
                                              {"moveType", "inertional"}}),
                               ActionHandler(), owner);
    };
    slideOpen_ = slide(kFoldedX, kOpenX);
    slideFold_ = slide(kOpenX, kFoldedX);
}

void LegionWarMenuStrip::drop() {
    // Goes through the addresses of the members so that each is nulled after its deletion; a
    // second drop(), as from the destructor, then finds nothing to delete. The controls are only
    // forgotten, not deleted.
    for (MoveAction** a : {&slideOpen_, &slideFold_}) {
        if (*a) Delete(*a);
        *a = nullptr;
    }
    strip_ = openHandle_ = foldHandle_ = nullptr;
}

void LegionWarMenuStrip::showHandles(bool open) {
    if (openHandle_) openHandle_->setVisible(!open);
    if (foldHandle_) foldHandle_->setVisible(open);
}

void LegionWarMenuStrip::fold() {
    // A slide still running would move the strip away again from the position set below.
    stopSlides();
    showHandles(false);
    if (strip_) strip_->setPos(kFoldedX, strip_->y());
}

void LegionWarMenuStrip::onClickOpen() {
    showHandles(true);
    stopSlides();
    if (slideOpen_) slideOpen_->run();
}

void LegionWarMenuStrip::onClickFold() {
    showHandles(false);
    stopSlides();
    if (slideFold_) slideFold_->run();
}

void LegionWarMenuStrip::stopSlides() {
    for (MoveAction* a : {slideOpen_, slideFold_})
        if (a) a->stop();
}

// The handles swap as a slide starts, so this tells where the strip is heading, not whether it has
// arrived.
bool LegionWarMenuStrip::isOpen() const { return foldHandle_ && foldHandle_->isVisible(); }

}  // namespace rpg

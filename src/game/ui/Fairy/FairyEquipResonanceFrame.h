#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// A fairy's four equipment slots and the strengthen resonance of its pieces: the tiers of
// `FairyEquipResonateConfig` with the bonus each adds over the tier below, the tiers the worn pieces
// reach lit. A slot's icon opens the slot picker above it; FAIRY_UPDATE redraws. Shown without a
// related parent, so it closes alone.
class FairyEquipResonanceFrame : public BaseWnd {
    RPG_WINDOW(FairyEquipResonanceFrame)
public:
    static constexpr float kCell = 88, kGap = 40, kCellY = 110;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void showWithFairyId(const Value& id);
    void setPetId(const Value& id) { fairyId = id; }
    void onCloseFrame() { hideWnd(); }

    void refreshFrame(const Value& args = Value());
    void onEquipClick(const Value& args);

    Value fairyId;
    // The record read at the last refresh; nil when it found none.
    Value fairyInfo;

private:
    void onReturn(const Value& args);

    PetPopupSlides slides_;
};

}  // namespace rpg

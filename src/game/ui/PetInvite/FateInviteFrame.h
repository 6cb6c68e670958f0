#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/ui/Control.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The fate invite: one of the hero's pets (the source) is advanced into a higher pet (the target)
// for materials, at the success rate the server gave. It shows both pets, or the target and the
// hidden pet the step may yield instead, the materials held against needed, and the rate; the
// invite button sends the request and the answer starts the result drama.
class FateInviteFrame : public BaseWnd {
    RPG_WINDOW(FateInviteFrame)
public:
    static constexpr int kPerRow = 4;
    static constexpr float kSlotW = 88, kSlotGap = 40, kRowPitch = 118;
    // The rate's unit: hundredths of a per cent.
    static constexpr double kFullRate = 10000;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Puts the root frame on that layer (the top layer by default); the caller loads the window
    // first. Every show puts it on the top layer again.
    void SetLayer(ui::Layer layer = ui::Layer::Top);
    // The invite target, the uid of the pet to be advanced and the success rate received for it,
    // read at the next show.
    void setDstPetEntry(const Value& entry);
    void setSubordinateId(const Value& uid);
    void setSuccessRate(const Value& rate);
    // Stores the source pet and shows the window.
    bool showFateInviteFrame(const Value& petId);
    // The return control's slide-out and pop.
    void back();
    // Hides the window with the chain it was pushed from.
    void onCloseFrame();
    // Hides the window and opens the pet main screen.
    void onHideCallBack();

    // The rate's label: the rate / 100 in its shortest form, then "%".
    static std::string rateText(double rate);
    // How much of the bar the rate fills: rate / 10000, kept within 0 and 1.
    static double rateFraction(double rate);
    static std::string slotName(int k) { return "mat" + std::to_string(k); }

    struct Material {
        int64_t entry = 0;
        int64_t need = 0;
        int64_t quality = 0;
    };

    Value dstPetEntry;
    Value subordinateId;
    Value successRate = Value(0);
    Value srcPetEntry;
    std::vector<Material> itemToUse;
    // The slots this load of the window has made; a new load makes its own.
    int slotsMade = 0;

private:
    enum Model { kSource, kTarget, kNormal, kHidden, kModels };

    void refreshFrame();
    void refreshMaterials(const Value& args = Value());
    void layoutHiddenPet(const Value& step);
    void refreshRate();
    void makeSlot(int k);
    void showModel(Model which, const Value& entry);
    void releaseModels();
    void writeName(const std::string& label, const Value& entry);

    void onMaterialClick(const Value& args);
    void onClickInvite(const Value& args);
    void onClickReturn(const Value& args);
    void onInviteResult(const Value& args);
    void onSlideOutEnd();

    // What each material icon stands for, by its icon's name.
    std::map<std::string, Material> slotMap_;
    ObjectRef models_[kModels];
    PetPopupSlides slides_;
};

}  // namespace rpg

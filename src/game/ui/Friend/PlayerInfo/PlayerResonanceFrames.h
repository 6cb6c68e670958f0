#pragma once
#include <array>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class Item;

// The resonance of another player's four worn pieces, read only: the slots and the tiers of the
// resonance with what each grants, the tiers the pieces reach marked. It keeps the record it was
// given, redraws from it at every show and at its update event, and sends nothing. The pet and the
// fairy windows differ in the record's fields, the slot pictures, the icons, the kinds of tiers and
// their table.
class PlayerResonanceFrame : public BaseWnd {
public:
    static constexpr float kWidth = 640, kHeight = 960;

    // What one window shows: the record fields of the slots left to right with their pictures, the
    // tier table, whether only the enhance tiers are listed, the update event and the list's width.
    struct Look {
        std::array<const char*, 4> fields;
        std::array<const char*, 4> pictures;
        const char* table;
        bool enhanceOnly;
        const char* event;
        float listWidth;
    };

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The slot controls and the tier list, as the window descriptions list them.
    static std::vector<ElemInfo> controlsFor(const Look& look);

    Value record;
    // The item shown by each slot icon, by the icon's name.
    std::map<std::string, Value> iconToItem;

protected:
    virtual const Look& look() const = 0;
    // The icon of a worn piece.
    virtual std::string iconOf(const Item& piece) const = 0;
    void keepAndShow(const Value& info);

private:
    void refreshFrame();
    void onRecordUpdate(const Value& args);
    void onEquipClick(const Value& args);
    void onClickReturn(const Value& args);

    PetPopupSlides slides_;
};

// The resonance of another player's pet: the enhance, star and grade tiers of its four pieces.
class PetInfo_EquipResonanceFrame : public PlayerResonanceFrame {
    RPG_WINDOW(PetInfo_EquipResonanceFrame)
public:
    static const Look kLook;
    // Keeps the pet record and shows the window; a shown window only takes the record.
    void showWithPetInfo(const Value& petInfo) { keepAndShow(petInfo); }

protected:
    const Look& look() const override { return kLook; }
    std::string iconOf(const Item& piece) const override;
};

// The strengthen resonance of another player's fairy, above the card in the top layer.
class FairyInfo_EquipResonanceFrame : public PlayerResonanceFrame {
    RPG_WINDOW(FairyInfo_EquipResonanceFrame)
public:
    static const Look kLook;
    void showWithFairyInfo(const Value& info) { keepAndShow(info); }

protected:
    const Look& look() const override { return kLook; }
    std::string iconOf(const Item& piece) const override;
};

}  // namespace rpg

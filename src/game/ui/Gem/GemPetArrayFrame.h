#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

namespace ui {
class Control;
}

// The formation overview of the pets' stones and equipment: every pet the hero owns, those of the
// formation first, on two tabs. The equipment tab shows each pet's four pieces with marks where the
// bag holds a better one, and puts on the best pieces or takes all off in one request; the stone tab
// shows each pet's colour cells and opens stone activation for it. The formation editor and a
// team's hero list hand it their pets with setArray, then show it, modal, above themselves.
class GemPetArrayFrame : public BaseWnd {
    RPG_WINDOW(GemPetArrayFrame)
public:
    static constexpr float kRowPitch = 205, kRowH = 195, kRowW = 600;
    static constexpr float kEquipListH = 680, kGemListH = 715;
    static constexpr int kGemTab = 1, kEquipTab = 2;
    // The best-equipment marks: can wear (nothing worn there), better than the worn piece.
    static constexpr int kCanWear = 2, kBetter = 4;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Keeps a copy of the list; a list without any entry above 0 takes the campaign formation
    // instead (none stored: an empty list). Call it before showing.
    void setArray(const PetArray& list);
    const PetArray& getArray() const { return arrayList; }

    // The pets in the overview's order: the formation's in its order, then the others, each group by
    // quality down and, within a quality, level up.
    std::vector<Value> getShowPetList() const;
    // The best bag piece of each slot for a pet: slot key ("equip_wuQi" ...) to (mark, item id); the
    // mark is 0 where the pick is no better than what the pet wears.
    struct Pick {
        int mark = 0;
        int64_t id = 0;
    };
    std::map<std::string, Pick> checkEquipment(const Value& pet) const;

    int curShow() const { return curShowIndex; }
    const std::vector<Value>& shownPets() const { return PetList; }

    void onReturn(const Value& args);
    void onOpenFrame(const Value& args);
    void onEquipClick(const Value& args);
    void onClickAutoUse(const Value& args);
    void onClickAutoNo(const Value& args);
    void onOpenArrayGemFrame(const Value& args);
    void onOpenItemTips(const Value& args);
    void refreshByPetUpdate(const Value& args);
    void refreshByItemUpdate(const Value& args);

    static std::string gemRow(int i, const std::string& part = "");
    static std::string equipRow(int i, const std::string& part = "");

private:
    void updateScrollByIndex(int index);
    Value rowPet(const ui::Control* control, const char* prefix) const;
    bool inArray(int64_t entry) const;
    ui::Control* makeGemRow(int i);
    void fillGemRow(int i, ui::Control* row);
    ui::Control* makeEquipRow(int i);
    void fillEquipRow(int i, ui::Control* row);
    void fillHead(const std::string& row, const Value& pet);

    PetArray arrayList;
    std::vector<Value> PetList;
    int curShowIndex = 0;
};

}  // namespace rpg

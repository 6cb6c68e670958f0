// The pet main screen's equipment panel: the four slots of the selected pet, the guide tips (wear
// hints, slot texts and the red dots of the tutorial), the star resonance and the slot touch.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetEquipSlots.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/ItemGuide.h"
#include "game/ui/Pet/ChangeEquipmentFrame.h"
#include "game/ui/Pet/SubordinateInfoFrame.h"

namespace rpg {

namespace {

// The slot keys of a pet's tip records beside the four slot prefixes.
constexpr const char* kOtherTipKeys[] = {"pet_gem", "pet_awake", "pet_break"};
// The red dot each of them sets.
constexpr const char* kOtherTipDots[] = {"gem", "petAwake", "petBreak"};
constexpr int kPetButtonTipIndex = 4;

// The key is built from the pet's entry, not its id, so entry 12 gives "petWindow12". It has to
// match the keys of the table that checkEquipment returns, because the saved tips,
// recordPetCheckLlist and the pet's button tip are all looked up by it.
std::string petKeyOf(const Value& pet) { return "petWindow" + std::to_string(pet.get("entry").toInteger()); }

// A tip record keeps its kind at position 1 and its usability at position 2; usability 1 or 2
// applies now, while 3 and above does not.
int64_t kindOf(const Value& record) { return record.get(1).toInteger(); }
int64_t usabilityOf(const Value& record) { return record.get(2).toInteger(); }
bool appliesNow(const Value& record) { return record.isTable() && usabilityOf(record) <= 2; }

// Every slot key of a pet's tips, in a fixed order.
std::vector<std::string> tipKeys() {
    std::vector<std::string> keys;
    for (const PetEquipSlot& slot : kPetEquipSlots) keys.emplace_back(slot.prefix);
    for (const char* key : kOtherTipKeys) keys.emplace_back(key);
    return keys;
}

// Whether the new tips of a pet bring something the old ones did not: a record that differs in
// kind, usability or piece, or one that only the new tips hold.
bool tipsChanged(const Value& oldTips, const Value& newTips) {
    // The comparison runs one way: a record that has vanished from the new tips is no change,
    // while a usability going from 1 to 3 is one, even though the tip then no longer applies.
    for (const std::string& key : tipKeys()) {
        const Value before = oldTips.get(key), now = newTips.get(key);
        if (!now.isTable()) continue;
        if (!before.isTable()) return true;
        if (kindOf(before) != kindOf(now) || usabilityOf(before) != usabilityOf(now) ||
            before.get("entry").toInteger() != now.get("entry").toInteger())
            return true;
    }
    return false;
}

bool hasOpenTips(const Value& tips) {
    if (const Table* t = tips.tablePtr())
        for (const auto& [key, record] : *t)
            if (appliesNow(record)) return true;
    return false;
}

// True as well for tips with nothing that applies now, so the answer means something only after
// hasOpenTips has accepted the same tips.
bool onlyLevelTips(const Value& tips) {
    if (const Table* t = tips.tablePtr())
        for (const auto& [key, record] : *t)
            if (appliesNow(record) && kindOf(record) != 5) return false;
    return true;
}

const PetEquipSlot* slotOfWord(const std::string& word) {
    for (const PetEquipSlot& slot : kPetEquipSlots)
        if (word == slot.word) return &slot;
    return nullptr;
}

}  // namespace

std::string SubordinateInfoFrame::getEquipQualityImage(const Value& item) {
    const Item* worn = Item::from(item);
    return worn ? GetItemQualityImageNameByEntryId(worn->getEntryId()).image : std::string();
}

// ---- the slots

void SubordinateInfoFrame::refreshEquipment() {
    const Value* pet = selectedPet();
    if (!pet) return;
    for (const PetEquipSlot& slot : kPetEquipSlots) {
        const std::string prefix = slot.prefix;
        const Item* worn = Item::from(pet->get(slot.field));
        // Text, font, colour and hint go back to their plain state on each pass, because
        // refreshEquipTips only changes the slots that have a record and would otherwise leave the
        // look of the previously selected pet.
        if (ui::Control* text = mElemList[prefix + "_tips_test"]) {
            text->setFont("ht_24_cc_stroke");
            text->setTitle(worn ? "" : Localize_cns("PET_EQUIPMENT_TIPS1"));
            text->setTitleColor(ui::colorByName("white"));
            text->setVisible(true);
        }
        if (ui::Control* hint = mElemList[prefix + "_tips"]) hint->setVisible(false);
        ui::Control* quality = mElemList[prefix + "_quality"];
        ui::Control* icon = mElemList[prefix + "_icon"];
        ui::Control* badge = mElemList[prefix + "_strengthenLevel"];
        if (worn) {
            const Value level = worn->getProperty("enhance_level");
            if (quality) quality->setImage(getEquipQualityImage(pet->get(slot.field)));
            if (icon) icon->setImage(GetItemImageNameByEntryId(worn->getEntryId()).image);
            if (badge) {
                // A piece without an enhance_level shows as level 1.
                badge->setTitle(std::to_string(level.isNil() ? 1 : level.toInteger()));
                badge->setVisible(true);
            }
        } else {
            if (quality) quality->setImage("_kuang_3");
            if (icon) icon->setImage("");
            if (badge) badge->setVisible(false);
        }
    }
    // Must follow the loop, which resets the very texts and hints that the tips then overwrite.
    refreshEquipTips();
    checkEquipResonance();
}

// ---- the tip check

void SubordinateInfoFrame::getPetEquipCheckList() {
    Value result = GuideSystem::getInstance()->checkEquipment().second;
    if (!result.isTable()) result = Value::table();
    // The first check has nothing to compare with, so each pet that has tips starts armed.
    if (!oldPetEquipCheckList.isTable()) {
        if (const Table* t = result.tablePtr())
            for (const auto& [key, tips] : *t) recordPetCheckLlist[key.toString()] = true;
    } else if (const Table* pets = PetSystem::getInstance()->getPetInfoList().tablePtr()) {
        for (const auto& [uid, pet] : *pets) {
            const std::string key = petKeyOf(pet);
            const Value before = oldPetEquipCheckList.get(key), now = result.get(key);
            // A pet without tips is disarmed and one that newly has tips is armed. A dismissed pet
            // is armed again only when its tips changed; an armed one stays armed while it has
            // tips.
            if (!now.isTable()) recordPetCheckLlist[key] = false;
            else if (!before.isTable()) recordPetCheckLlist[key] = true;
            else if (!recordPetCheckLlist[key] && tipsChanged(before, now)) recordPetCheckLlist[key] = true;
        }
    }
    // Stored only after the loop, which still needs the preceding check; the next call compares
    // against this result.
    oldPetEquipCheckList = result;
    savePetEquipCheckList = result;
}

// ---- the tips

void SubordinateInfoFrame::refreshEquipTips() {
    GuideSystem* guide = GuideSystem::getInstance();
    // With tips switched off the method leaves before clearing anything, so the slots keep what
    // refreshEquipment gave them.
    if (!guide->isOpenTips()) return;
    refreshInteractTips();
    // Everything is cleared before the early return below, so an empty roster or a missing
    // selection leaves none of these tips standing.
    guide->clearBtnTipsByIndex(kPetButtonTipIndex);
    for (const char* key : {"pet", "petSwitch", "gem", "petAwake", "petBreak"}) guide->clearBtnTips(key);
    const Value* pet = selectedPet();
    const Table* all = savePetEquipCheckList.tablePtr();
    if (petList.empty() || !pet || !all) return;

    const std::string selectedKey = petKeyOf(*pet);
    int count = 0;
    bool selectedTipped = false;
    bool otherTipped = false;
    for (const auto& [key, tips] : *all) {
        const std::string petKey = key.toString();
        // A key not yet in recordPetCheckLlist is inserted as false by the lookup and so counts as
        // dismissed.
        if (!hasOpenTips(tips) || !recordPetCheckLlist[petKey]) continue;
        guide->showBtnList(petKey);
        ++count;
        (petKey == selectedKey ? selectedTipped : otherTipped) = true;
    }
    tipPetCount = count;
    const Value selectedTips = savePetEquipCheckList.get(selectedKey);
    // Looking at a pet whose applicable tips are all of kind 5 is enough to dismiss it;
    // getPetEquipCheckList arms it again once its tips change. With two tipped pets, tipPetCount
    // drops from 2 to 1 while count stays 2, so the switch below still gets its dot for the other
    // pet.
    if (selectedTipped && onlyLevelTips(selectedTips)) {
        recordPetCheckLlist[selectedKey] = false;
        guide->clearBtnTips(selectedKey);
        --tipPetCount;
        selectedTipped = false;
    }
    // The switch dot points to another pet, so it is held back while the selected pet still has an
    // armed tip of its own.
    if (!selectedTipped && (count > 1 || otherTipped)) guide->showBtnList("petSwitch");

    if (!isLoaded()) return;
    // These dots need only a record for the selected pet; neither its usability nor a dismissal
    // hides them.
    for (size_t i = 0; i < std::size(kOtherTipKeys); ++i)
        if (selectedTips.get(kOtherTipKeys[i]).isTable()) guide->showBtnList(kOtherTipDots[i]);
    for (const PetEquipSlot& slot : kPetEquipSlots) {
        const std::string prefix = slot.prefix;
        const Value record = selectedTips.get(prefix);
        if (!record.isTable()) continue;
        const int64_t kind = kindOf(record);
        const bool now = appliesNow(record);
        if (ui::Control* hint = mElemList[prefix + "_tips"]; hint && now) hint->setVisible(true);
        ui::Control* text = mElemList[prefix + "_tips_test"];
        if (!text) continue;
        // Kinds 2, 4 and 5 are coloured even when they do not apply now, kind 3 only when it does.
        if (kind == 2) text->setTitleColor(ui::colorByName("lime"));
        else if (kind == 3 && now) text->setTitleColor(ui::colorByName("cyan"));
        else if (kind == 4) text->setTitleColor(ui::colorByName("orange"));
        else if (kind == 5) {
            text->setTitleColor(ui::colorByName("red"));
            text->setFont("ht_18_cc");
        }
        // A kind 5 tip that does not apply now blanks the text. Other kinds that do not apply keep
        // the title from refreshEquipment, and one that applies takes the text of its number, so
        // kind 3 reads PET_EQUIPMENT_TIPS3.
        if (kind == 5 && !now) text->setTitle("");
        else if (now && kind >= 2 && kind <= 5) text->setTitle(Localize_cns("PET_EQUIPMENT_TIPS" + std::to_string(kind)));
    }
}

// ---- the star resonance

void SubordinateInfoFrame::checkEquipResonance() {
    const Value* pet = selectedPet();
    if (!pet) return;
    resonanceGlowOff();
    std::vector<int64_t> stars;
    if (const Table* rows = GetDataTable("EquipResonateEffectConfig").get(opEquipResonateType::resonateEquipStar).tablePtr())
        for (const auto& [key, row] : *rows) stars.push_back(row.get("resonateIndex").toInteger());
    std::ranges::sort(stars);
    // Every slot must hold a piece of exactly this star: 3, 3, 3 and 2 match neither 3 nor 2, and
    // one empty slot rules out any resonance.
    auto allOfStar = [pet](int64_t star) {
        return std::ranges::all_of(kPetEquipSlots, [&](const PetEquipSlot& slot) {
            const Item* worn = Item::from(pet->get(slot.field));
            return worn && worn->getRefProperty("equipStar").toInteger() == star;
        });
    };
    const auto found = std::ranges::find_if(stars, allOfStar);
    if (found == stars.end()) {
        resonanceBobOff();
        return;
    }
    // The screen has glow pictures for the stars 1 to 3; a higher star shows the third.
    resonanceGlowOn("flashlight_" + std::to_string(std::clamp<int64_t>(*found, 1, 3)));
    // The flag is used up by the first check that finds a resonance; a check that finds none
    // returns earlier and leaves it set for a later one.
    if (showFlash) {
        showFlash = false;
        resonanceFlash();
    }
    resonanceBobOn();
}

void SubordinateInfoFrame::setShowFlash(bool flag) { showFlash = flag; }

// ---- the slot touch

void SubordinateInfoFrame::onEquipClick(const Value& args) {
    if (petIsRunning) return;
    const Value* pet = selectedPet();
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!pet || !tapped) return;
    const std::string& name = tapped->name();
    const size_t first = name.find('_');
    // The slot word stands between the first two underscores: in "a_hat_icon" they are at 1 and 5,
    // which gives the three letters "hat". A name with fewer than two underscores is ignored.
    const size_t second = first == std::string::npos ? first : name.find('_', first + 1);
    if (second == std::string::npos) return;
    const std::string word = name.substr(first + 1, second - first - 1);
    const PetEquipSlot* slot = slotOfWord(word);
    if (!slot) return;

    const std::vector<Item*> bag = ItemSystem::getInstance()->getStore(itemRefStore::Equip)->getItemList();
    const bool bagHolds = std::ranges::any_of(bag, [slot](const Item* i) { return i && i->getType() == slot->itemType; });
    // The item guide opens only when the bag has no piece of this type and the slot is empty too;
    // a worn piece alone is enough for the change window.
    if (!bagHolds && !Item::from(pet->get(slot->field))) {
        item_guide::open(Value::list({"equipment", word}), Value::list({"SubordinateInfoFrame"}));
        return;
    }
    ChangeEquipmentFrame::openFor(*this, slot->itemType, *pet);
}

// ---- events

void SubordinateInfoFrame::refreshByItemUpdate(const Value&) {
    // The check comes first because refreshEquipment draws its tips from the saved list.
    getPetEquipCheckList();
    refreshEquipment();
}

void SubordinateInfoFrame::refreshByPetUpdate(const Value&) {
    getPetEquipCheckList();
    refreshFrame();
}

void SubordinateInfoFrame::onItemUpdate(const Value& args) { refreshByItemUpdate(args); }
void SubordinateInfoFrame::onEquipIconClick(const Value& args) { onEquipClick(args); }

}  // namespace rpg

// The pet page's panels: the skills with their intimacy locks, the magic stones as a centred row,
// the four pieces with the star resonance (five turning lights and the bobbing button) and the way
// to the resonance window.
#include <algorithm>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/PlayerInfo/PetInfoWindow.h"
#include "game/ui/Friend/PlayerInfo/PlayerResonanceFrames.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "launch/LaunchInit.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// Slot i of the stone row reads key 1100 + i - 1, so the four slots stand for keys 1100 to 1103.
// refreshMagicStone and onClickMagicStone must use the same sum, or a tap would open another
// slot's stone.
constexpr int kPetFirstStoneColour = 1100;
// A full row takes 4 * 88 + 3 * 20 = 412 of the panel's 570 units, which leaves 79 on each side.
constexpr float kPetStoneW = 88, kPetStoneGap = 20, kPetPanelW = 570, kPetStoneIconInset = 4, kPetStoneLevelLeft = 24;
// The button rests at y 15 and bobs up to y 5. checkEquipResonance puts it back to the rest point
// when no grade matches.
constexpr float kPetRestX = 445, kPetRestY = 15, kPetBob = 10;
constexpr float kPetLightSize = 256;


void openPetPreview(const Value& item) {
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", item}, {"petInfo", Value()}, {"source", "shop"}}));
}

// Grades 1 to 3 have their own picture; any other grade falls back to flashlight_1, so the name is
// valid whatever the config holds.
std::string petLightPicture(int64_t star) {
    return star >= 1 && star <= 3 ? "flashlight_" + std::to_string(star) : "flashlight_1";
}

}  // namespace

// ---- skills

void PetInfoWindow::onRefreshSkill() {
    // Every part of every slot is hidden first, because the loop below touches only as many slots
    // as the pet has skills. A pet with two skills would otherwise keep slots 3 and 4 of the pet
    // shown before, and without a pet record the panel must end up empty.
    for (int k = 1; k <= kSkillSlots; ++k)
        for (const char* part : {"Skill_bg", "Skill_Icon", "Skill_suo", "Skill_Tips"})
            if (ui::Control* c = mElemList[pageControlName(part, k)]) c->setVisible(false);
    const Value pet = currentPet();
    // The list is kept as a member because onOpenSkillTips turns a tapped slot number back into a
    // skill through it. It has to stay in step with the icons drawn here.
    SkillList = pet.isTable() ? PetSystem::getNormalSkillsByIntimate(pet) : std::vector<int64_t>();
    if (SkillList.size() > static_cast<size_t>(kSkillSlots)) {
        Log::Error("PetInfoWindow: pet %d has %d normal skills, the panel shows the first %d",
                   static_cast<int>(pet.get("id").toInteger()), static_cast<int>(SkillList.size()), kSkillSlots);
        // Cutting the list keeps k within the four slots that have controls, and keeps the tap's
        // range check equal to what is drawn.
        SkillList.resize(kSkillSlots);
    }
    const bool lover = pet.get("lover").toInteger(0) != 0;
    const int64_t reached = pet.get("maxIntimateRecord").toInteger(0);
    for (size_t i = 0; i < SkillList.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const Value row = GetDataRow("SkillInfoConfig", SkillList[i]);
        if (ui::Control* bg = mElemList[pageControlName("Skill_bg", k)]) bg->setVisible(true);
        if (ui::Control* icon = mElemList[pageControlName("Skill_Icon", k)]) {
            icon->setImage("skill_" + row.get("Icon").toString());
            icon->setVisible(true);
        }
        // A lover pet has no locks at all. Otherwise the record intimacy decides: with 300
        // reached, a skill asking 500 is locked and one asking 300 is open. A row without the
        // field asks 0.
        const bool locked = !lover && reached < row.get("intimate").toInteger(0);
        if (ui::Control* lock = mElemList[pageControlName("Skill_suo", k)]) lock->setVisible(locked);
        if (auto* tips = elem<ui::RichDisplayer>(pageControlName("Skill_Tips", k))) {
            // addText adds to what the displayer already holds, so without the clear each refresh
            // of a locked skill would repeat the text.
            tips->clear();
            tips->setVisible(locked);
            if (locked) {
                tips->setRowDistance(isThai() ? -5 : 0);
                tips->addText(XmlConverter::parseText(Localize_cns("WEI_JIE_SUO"),
                                                      {.default_color = "white",
                                                       .defalut_font = "HT_20_cc_stroke_ublack"}));
            }
        }
    }
}

void PetInfoWindow::onOpenSkillTips(const Value& args) {
    const int k = tappedControlNumber(args);
    // The slot number counts from 1 and the list from 0. The check against the list's size drops
    // taps on slots the pet has no skill for, as well as controls without a usable number. A
    // locked skill still opens its tips.
    if (k < 1 || k > static_cast<int>(SkillList.size())) return;
    const Value row = GetDataRow("SkillInfoConfig", SkillList[static_cast<size_t>(k - 1)]);
    if (!row.isTable()) return;
    auto* tip = WngMrg::getInstance()->getWindow<AwakeSkillHintFrame>("AwakeSkillHintFrame");
    if (!tip) return;
    tip->showTips(row.get("Name").toString(), "skill_" + row.get("Icon").toString(), row.get("readme").toString(),
                  false, k == 1);
}

// ---- magic stones

void PetInfoWindow::refreshMagicStone() {
    // Each slot has three cases: nil hides it and leaves it out of the count, a value above 1 is
    // the entry of a set stone, and any other value keeps an empty place. The count must be
    // complete before setItemXY, which needs it to centre the row.
    const Value stones = petInfo.get("magicStoneActiveList");
    int count = 0;
    for (int i = 1; i <= kStoneSlots; ++i) {
        const Value v = stones.get(kPetFirstStoneColour + i - 1);
        if (!v.isNil()) ++count;
        setPetGem(i, !v.isNil(), v);
    }
    setItemXY(count);
}

void PetInfoWindow::setPetGem(int slot, bool shown, const Value& value) {
    ui::Control* frame = mElemList[pageControlName("item_quality", slot)];
    ui::Control* icon = mElemList[pageControlName("item", slot)];
    ui::Control* level = mElemList[pageControlName("itemLevel", slot)];
    // A slot is drawn only when its three controls all exist, so no half of a slot is ever
    // updated.
    if (!frame || !icon || !level) return;
    frame->setVisible(shown);
    icon->setVisible(shown);
    level->setVisible(shown);
    if (!shown) return;
    if (value.toInteger(0) > 1) {
        // The value is only an entry id, so a stone is built just to ask for its quality picture,
        // icon and subtype. The subtype is the key into levels. If no item comes of the entry, the
        // pictures are cleared and the title is the bare prefix.
        ItemPtr stone = Item::New(Value::record({{"entry", value}, {"count", 1}}));
        frame->setImage(stone ? ItemSystem::getInstance()->getImageName(*stone).image : std::string());
        icon->setImage(stone ? GetItemImageNameByEntryId(stone->getRefProperty("ItemEntry")).image : std::string());
        // A colour the player has no level of shows the bare prefix.
        const Value colourLevel = stone ? levels.get(stone->getRefProperty("subtype")) : Value();
        level->setTitle("Lv " + (colourLevel.isNil() ? std::string() : colourLevel.toString()));
        return;
    }
    // An open colour without a stone, or a locked one: the slot keeps its place and draws nothing.
    frame->setImage("");
    icon->setImage("");
    // Only the icon and the level are hidden. The frame must stay visible, because setItemXY
    // places visible frames and skips hidden ones, while refreshMagicStone has already counted
    // this slot.
    icon->setVisible(false);
    level->setVisible(false);
}

void PetInfoWindow::setItemXY(int count) {
    // With two slots shown the row starts at (570 - 2 * 88 - 20) / 2 = 187 and the frames land at
    // 187 and 295. With none the result goes unused, as the loop finds no visible frame.
    const float x0 = (kPetPanelW - static_cast<float>(count) * kPetStoneW - static_cast<float>(count - 1) * kPetStoneGap) / 2;
    int j = 0;
    for (int i = 1; i <= kStoneSlots; ++i) {
        ui::Control* frame = mElemList[pageControlName("item_quality", i)];
        // j counts places in the row, not slots: when only slots 1 and 3 are shown they take
        // places 0 and 1, with no hole between them. The icon and level follow their frame by
        // fixed offsets, and the heights stay as laid out.
        if (!frame || !frame->isVisible()) continue;
        const float x = x0 + static_cast<float>(j++) * (kPetStoneW + kPetStoneGap);
        frame->setPos(x, frame->y());
        if (ui::Control* icon = mElemList[pageControlName("item", i)]) icon->setPos(x + kPetStoneIconInset, icon->y());
        if (ui::Control* level = mElemList[pageControlName("itemLevel", i)]) level->setPos(x - kPetStoneLevelLeft, level->y());
    }
}

void PetInfoWindow::onClickMagicStone(const Value& args) {
    const int i = tappedControlNumber(args);
    if (i < 1 || i > kStoneSlots) return;
    // The number in the control's name gives the colour key, so the lookup holds wherever
    // setItemXY has moved the slot. Values of 1 or less carry no stone and open nothing.
    const Value entry = petInfo.get("magicStoneActiveList").get(kPetFirstStoneColour + i - 1);
    if (entry.toInteger(0) <= 1) return;
    ItemPtr stone = Item::New(Value::record({{"entry", entry}, {"count", 1}}));
    if (!stone) return;
    // The new item knows only its entry and count; the viewed player's level for this colour has
    // to be added before the tips open.
    stone->setProperty("stone_level", levels.get(kPetFirstStoneColour + i - 1));
    openPetPreview(Value(static_cast<Object*>(stone.get())));
}

// ---- equipment

void PetInfoWindow::onRefreshEquip() {
    // The map is rebuilt with the icons, so a tap after a pet change cannot find a piece of the
    // pet before.
    iconToItem.clear();
    const Value pet = currentPet();
    for (const PetInfoSlot& slot : kPetInfoSlots) {
        const std::string p = slot.prefix;
        Item* item = Item::from(pet.get(slot.field));
        ui::Control* quality = mElemList[p + "_quality"];
        ui::Control* icon = mElemList[p + "_icon"];
        ui::Control* level = mElemList[p + "_strengthenLevel"];
        // A slot that lacks a control is skipped before it reaches the map, so it can't be tapped
        // open either.
        if (!quality || !icon || !level) continue;
        quality->setVisible(item != nullptr);
        icon->setVisible(item != nullptr);
        level->setVisible(item != nullptr);
        if (!item) continue;
        quality->setImage(GetItemQualityImageNameByEntryId(item->getEntryId()).image);
        const Value row = GetDataRow("ItemConfig", item->getProperty("entry"));
        icon->setImage(row.isTable() ? "item_" + row.get("Icon").toString() : std::string());
        const Value enhance = item->getProperty("enhance_level");
        // A piece without an enhance level is shown as level 1.
        level->setTitle(enhance.isNil() ? "1" : enhance.toString());
        // The key is the icon control's name, because onEquipTips gets nothing but the tapped
        // control.
        iconToItem[icon->name()] = pet.get(slot.field);
    }
}

void PetInfoWindow::onEquipTips(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    auto found = c ? iconToItem.find(c->name()) : iconToItem.end();
    if (found == iconToItem.end() || !Item::from(found->second)) return;
    openPetPreview(found->second);
}

// ---- star resonance

void PetInfoWindow::createEquipResonanceEffect() {
    using T = ui::ControlType;
    std::vector<ElemInfo> lights;
    for (int i = 1; i <= kLights; ++i) {
        const std::string frame = pageControlName("petInfo_resonanceEffectFrame_", i);
        // Lights 1 to 4 stand 100 apart at x -62, 38, 138 and 238; the fifth stands alone at 358
        // and is scaled larger below.
        const float x = i <= 4 ? -62 + static_cast<float>(i - 1) * 100 : 358;
        lights.push_back({.index_type = T::Window, .name = frame, .parent = "menu3_window", .x = x, .y = -50,
                          .w = kPetLightSize, .h = kPetLightSize, .layer = ui::Layer::Bottom, .visible = false,
                          .touchPassThrough = true});
        // The picture names the frame pushed just before it as its parent, so the frame has to
        // come first in the list. Both let touches through, as they lie over the equipment panel.
        lights.push_back({.index_type = T::Label, .name = pageControlName("resonanceEffectPic", i), .parent = frame, .x = 0,
                          .y = 0, .w = kPetLightSize, .h = kPetLightSize, .image = "flashlight_1", .touchPassThrough = true});
    }
    ui_util::CreateElem(lights, mElemList["petInfoWindow"], mElemList, this);
    for (int i = 1; i <= kLights; ++i) {
        ui::Control* frame = mElemList[pageControlName("petInfo_resonanceEffectFrame_", i)];
        if (!frame) continue;
        frame->setScale(i <= 4 ? 0.6f : 0.8f);
        // One turn of -360 degrees takes 2000 ms, and the end handler runs the same action again,
        // which makes the turning endless until lightsOff stops it. A light whose frame is missing
        // leaves its entry null, hence the null checks elsewhere.
        resonanceEffectActions[static_cast<size_t>(i - 1)] =
            RotateAction::New(frame, kTurnMs, Value::record({{"angle", -360}}),
                              ActionHandler([](Object*, Object* self) { static_cast<RotateAction*>(self)->run(); }),
                              this);
        resonanceEffectActions[static_cast<size_t>(i - 1)]->run();
    }
}

void PetInfoWindow::makeBob() {
    ui::Control* button = mElemList["petInfo_resonanceBtnFrame"];
    // The follower is passed as a pointer to member and read only when a move ends. The up move is
    // made while the down move is still null, so passing the action itself would leave the chain
    // without its second half.
    auto bob = [this, button](float fromY, float toY, MoveAction* PetInfoWindow::*next) {
        return MoveAction::New(button, kBobMs,
                               Value::record({{"startX", kPetRestX}, {"startY", fromY}, {"endX", kPetRestX}, {"endY", toY},
                                              {"moveType", "inertional"}}),
                               ActionHandler([next](Object* owner, Object* self) {
                                   // Each move stops itself and starts the other: 15 to 5, then 5
                                   // to 15, for as long as neither is stopped from outside.
                                   static_cast<MoveAction*>(self)->stop();
                                   if (MoveAction* m = static_cast<PetInfoWindow*>(owner)->*next) m->run();
                               }),
                               this);
    };
    if (button) {
        resonanceBtnUpAction = bob(kPetRestY, kPetRestY - kPetBob, &PetInfoWindow::resonanceBtnDownAction);
        resonanceBtnDownAction = bob(kPetRestY - kPetBob, kPetRestY, &PetInfoWindow::resonanceBtnUpAction);
    }
}

void PetInfoWindow::lightsOff() {
    for (int i = 1; i <= kLights; ++i)
        if (ui::Control* frame = mElemList[pageControlName("petInfo_resonanceEffectFrame_", i)]) frame->setVisible(false);
    for (RotateAction* r : resonanceEffectActions)
        if (r) r->stop();
}

void PetInfoWindow::checkEquipResonance() {
    const Value pet = currentPet();
    if (!pet.isTable()) return;
    std::vector<Item*> pieces;
    // An empty slot gives a null piece, which makes every grade fail below: resonance needs all
    // four pieces.
    for (const char* field : {"shoe_item", "cloth_item", "cap_item", "weapon_item"}) pieces.push_back(Item::from(pet.get(field)));
    std::vector<int64_t> grades;
    if (const Table* rows = GetDataTable("EquipResonateEffectConfig").get(opEquipResonateType::resonateEquipStar).tablePtr())
        for (const auto& [key, row] : *rows) grades.push_back(row.get("resonateIndex").toInteger());
    std::ranges::sort(grades);
    lightsOff();
    for (int64_t grade : grades) {
        // The stars must equal the grade, not just reach it. Four pieces of star 2 match grade 2
        // only, and stars 3, 3, 3, 2 match nothing. With grades 1, 2, 3 and four pieces of star 2,
        // the first pass resets the effects and the second lights them with flashlight_2 and
        // returns.
        const bool match = std::ranges::all_of(pieces, [grade](const Item* p) {
            return p && p->getRefProperty("equipStar").toInteger() == grade;
        });
        if (match) {
            for (int i = 1; i <= kLights; ++i) {
                if (ui::Control* pic = mElemList[pageControlName("resonanceEffectPic", i)]) pic->setImage(petLightPicture(grade));
                if (ui::Control* frame = mElemList[pageControlName("petInfo_resonanceEffectFrame_", i)]) frame->setVisible(true);
            }
            for (RotateAction* r : resonanceEffectActions)
                if (r) r->run();
            // The down move is stopped before the up move starts, so that a refresh in mid-bob
            // doesn't leave both driving the button.
            if (resonanceBtnDownAction) resonanceBtnDownAction->stop();
            if (resonanceBtnUpAction) resonanceBtnUpAction->run();
            return;
        }
        lightsOff();
        // Both moves are stopped before the position is set; a move still running would carry the
        // button away from its rest point again.
        for (MoveAction* m : {resonanceBtnUpAction, resonanceBtnDownAction})
            if (m) m->stop();
        if (ui::Control* button = mElemList["petInfo_resonanceBtnFrame"]) button->setPos(kPetRestX, kPetRestY);
    }
}

void PetInfoWindow::onOpenEquipResonanceFrame(const Value&) {
    // During a pet change the page is between two pets, so the resonance window waits until the
    // run is over.
    if (petIsRunning) return;
    const Value pet = currentPet();
    if (!pet.isTable()) return;
    auto* w = WngMrg::getInstance()->getWindow<PetInfo_EquipResonanceFrame>("PetInfo_EquipResonanceFrame");
    if (!w) return;
    // The window is loaded before it is given the pet, since showWithPetInfo is called on its
    // finished controls.
    w->loadWnd();
    w->showWithPetInfo(pet);
}

}  // namespace rpg

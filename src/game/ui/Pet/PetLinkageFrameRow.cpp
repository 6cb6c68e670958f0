/*
 * Creates, clears and fills one row of friend cells with its header texts. The class keeps no
 * state: controls are found again by name, so the prefix given to controls must also be given to
 * reset and fill. Controls are created once; after that, reset has to come before each fill,
 * because fill shows the cells it uses but does not hide the rest.
 */
#include "game/ui/Pet/PetLinkageFrameRow.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/PetSystem.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kTick = 36, kStageH = 26;
// The parts of a cell other than its overlay, in drawing order.
constexpr const char* kCellParts[] = {"Bg", "Frame", "Head", "Btn", "Stage", "Gou"};
}  // namespace

// Slot 2's head under prefix "" is "friend2Head". The prefix keeps rows in one element list apart.
std::string PetLinkageFrameRow::part(const std::string& prefix, int slot, const char* what) {
    return prefix + "friend" + std::to_string(slot) + what;
}

// k counts from 1. Five cells take 5 * 94 + 4 * 20 = 550 of 564 points, so they start at 7, 121,
// 235, 349 and 463; two cells start at 178 and 292. The floor keeps the start on a whole point.
float PetLinkageFrameRow::cellX(int n, int k) {
    return std::floor((kWidth - kCell * n - kGap * (n - 1)) / 2) + (kCell + kGap) * (k - 1);
}

std::vector<ElemInfo> PetLinkageFrameRow::controls(const std::string& prefix, const std::string& parent,
                                                   EventHandler onTap) {
    std::vector<ElemInfo> list = {
        {.index_type = T::Label, .name = prefix + "levelText", .parent = parent, .x = 0, .y = 0, .w = 130, .h = 40,
         .title = "", .font = "ht_22_lc_stroke_ublack", .color = "peachpuff"},
        {.index_type = T::RichDisplayer, .name = prefix + "effectText", .parent = parent, .x = 130, .y = 6, .w = 314,
         .h = 30},
        {.index_type = T::Label, .name = prefix + "stateText", .parent = parent, .x = 444, .y = 0, .w = 120, .h = 40,
         .title = "", .font = "ht_22_cc_stroke_ublack", .color = "lime"},
    };
    // Cells start hidden at x 0 with their final y, and fill later shows them and sets x.
    for (int k = 1; k <= kSlots; ++k) {
        list.push_back({.index_type = T::Label, .name = part(prefix, k, "Bg"), .parent = parent, .x = 0, .y = kSlotY,
                        .w = kCell, .h = kCell, .scale_image = "geZiDi", .visible = false, .touchPassThrough = true});
        for (const char* what : {"Frame", "Head"})
            list.push_back({.index_type = T::ImageBox, .name = part(prefix, k, what), .parent = parent, .x = 0,
                            .y = kSlotY, .w = kCell, .h = kCell, .visible = false, .touchPassThrough = true});
        list.push_back({.index_type = T::Window, .name = part(prefix, k, "Btn"), .parent = parent, .x = 0, .y = kSlotY,
                        .w = kCell, .h = kCell, .event_name = ui::UiEvent::Click, .fun_index = onTap,
                        .visible = false});
        // The stage label and the tick come after the tap overlay, so they must let touches
        // through to it.
        list.push_back({.index_type = T::Label, .name = part(prefix, k, "Stage"), .parent = parent, .x = 0,
                        .y = kSlotY + kCell + 2, .w = kCell, .h = kStageH, .title = "",
                        .font = "ht_18_cc_stroke_ublack", .color = "white", .visible = false,
                        .touchPassThrough = true});
        list.push_back({.index_type = T::Label, .name = part(prefix, k, "Gou"), .parent = parent, .x = 0,
                        .y = kSlotY + kCell - kTick, .w = kTick, .h = kTick, .scale_image = "gou_xiao", .visible = false,
                        .touchPassThrough = true});
    }
    return list;
}

// Works on all kSlots cells, however many the last fill used, so the caller need not remember that
// number.
void PetLinkageFrameRow::reset(const ElemList& elems, const std::string& prefix) {
    for (int k = 1; k <= kSlots; ++k) {
        for (const char* what : kCellParts)
            if (ui::Control* c = elems[part(prefix, k, what)]) c->setVisible(false);
        if (ui::Control* head = elems[part(prefix, k, "Head")]) head->setEnabled(false);
    }
}

bool PetLinkageFrameRow::fill(const ElemList& elems, const std::string& prefix, int64_t petEntry, int64_t level,
                              const std::vector<pet_records::LinkageFriend>& friends,
                              std::map<std::string, int64_t>& heads) {
    // Friends beyond the fifth get no cell, and an empty list draws the header alone.
    const int n = static_cast<int>(std::min<size_t>(friends.size(), kSlots));
    for (int k = 1; k <= n; ++k) {
        const pet_records::LinkageFriend& f = friends[static_cast<size_t>(k - 1)];
        const auto [headImage, frameImage] = PetSystem::getInstance()->getPetIconImage(f.entry);
        const float x = cellX(n, k);
        // Shows or hides a part and moves it sideways only, keeping the y it was created with. It
        // returns null for a missing control, hence the checks at the calls below.
        auto put = [&](const char* what, float at, bool shown) {
            ui::Control* c = elems[part(prefix, k, what)];
            if (c) c->setVisible(shown), c->setPos(at, c->pos().y);
            return c;
        };
        put("Bg", x, true);
        if (ui::Control* frame = put("Frame", x - 3, true)) frame->setImage(frameImage);
        // The head is enabled only for a friend the player owns, which undoes the disabling done
        // by reset.
        if (ui::Control* head = put("Head", x - 3, true)) head->setImage(headImage), head->setEnabled(f.owned);
        put("Btn", x - 3, true);
        // Entries are added without clearing the map, so rows with different prefixes can share
        // one; clearing it is left to the caller.
        heads[overlayName(prefix, k)] = f.entry;
        if (ui::Control* stage = put("Stage", x, true))
            stage->setTitle(format(Localize_cns("AWAKE_STAGE_2"), pet_records::StageNumeral(f.need)));
        // 58 is the cell width of 94 less the tick's 36, which puts the tick at the right edge. It
        // shows only if the friend meets the needed stage.
        put("Gou", x + 58, f.met());
    }
    // Judged on the full friend list, including friends for whom there was no cell.
    const bool activated = pet_records::IsLinkageActivated(friends);
    if (ui::Control* left = elems[prefix + "levelText"]) left->setTitle(format(Localize_cns("LEVEL_TO_ACTIVATE"), level));
    if (auto* effect = elems.get<ui::RichDisplayer>(prefix + "effectText")) {
        effect->clear();
        effect->addText(XmlConverter::parseText(pet_records::LinkageEffectLine(petEntry, level),
                                                {.default_color = "navajowhite", .defalut_font = "ht_20_lc"}));
    }
    if (ui::Control* right = elems[prefix + "stateText"])
        right->setTitle(Localize_cns(activated ? "HAVE_ACTIVATED" : "NOT_ACTIVATED"));
    return activated;
}

}  // namespace rpg

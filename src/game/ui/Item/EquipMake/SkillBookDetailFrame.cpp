/*
 * Shows the book of one skill and lets the player learn that skill. onShow reads skillId_, so it
 * must be set before the window is shown; the skill's config row leads to the book, whose name and
 * short tips fill the popup. Learn, return and a tap outside all close through the same slide-out,
 * which ends in popShowWnd.
 */
#include "game/ui/Item/EquipMake/SkillBookDetailFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kBookW = 600, kBookH = 376;
}  // namespace

WindowDesc SkillBookDetailFrame::describe() {
    return {.path = "Item/EquipMake/SkillBookDetailFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                sacrifice_places::popupBackground(kBookW, kBookH),
                {.index_type = T::Label, .name = "heading", .x = 150, .y = 20, .w = 300, .h = 40,
                 .titleKey = "SKILL_BOOK", .font = "ht_28_cc_stroke_ublack", .color = "gold"},
                {.index_type = T::Label, .name = "line", .x = 30, .y = 64, .w = 540, .h = 6, .image = "tips_hengTiao"},
                {.index_type = T::Label, .name = "frame", .x = 40, .y = 95, .w = 110, .h = 110, .image = "kuang02"},
                {.index_type = T::Label, .name = "icon", .parent = "frame", .x = 8, .y = 8, .w = 94, .h = 94},
                {.index_type = T::Label, .name = "name", .x = 170, .y = 90, .w = 390, .h = 34,
                 .titleKey = "SKILL_PREVIEW", .font = "ht_24_lc_stroke_ublack", .color = "gold"},
                {.index_type = T::RichDisplayer, .name = "desc", .x = 170, .y = 130, .w = 390, .h = 110},
                {.index_type = T::Button, .name = "learn", .x = 80, .y = 270, .w = 170, .h = 70,
                 .titleKey = "LEARN_SKILL", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkillBookDetailFrame::onClickLearn},
                {.index_type = T::Button, .name = "return", .x = 350, .y = 270, .w = 170, .h = 70,
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkillBookDetailFrame::onClickReturn},
            }};
}

void SkillBookDetailFrame::onLoad() {
    // Runs before createControls() and prepares slides_, which the first onShow already uses.
    sacrifice_places::loadPopup(this, mRootFrame, kBookW, kBookH, slides_, &BaseWnd::popShowWnd, &SkillBookDetailFrame::onClickReturn);
    createControls();
}

void SkillBookDetailFrame::onUnLoad() { slides_.drop(); }

void SkillBookDetailFrame::onShow() {
    slides_.show();
    // Set before the config check because skillImage copes with a missing row by itself; the name
    // and text below need the row.
    if (ui::Control* icon = elem("icon")) icon->setImage(sacrifice_places::skillImage(skillId_));
    const Value config = SacrificeSkillConfig(skillId_);
    if (!config.isTable()) return;
    // The config gives only the book's entry id, so an item is built from that id alone to ask for
    // its name and tips. The player's own items are not searched, so the book can be described
    // without being owned.
    const ItemPtr book = Item::New(Value::record({{"entry", config.get("Item")}}));
    if (ui::Control* name = elem("name")) name->setTitle(book->getName());
    // No row distance is passed, so the default of 0 applies. Being rewritten on each show, the
    // text follows a changed skillId_.
    sacrifice_places::writeText(elem("desc"), book->GetShortTips(), "ublack", "ht_20_lc");
}

void SkillBookDetailFrame::onHide() { slides_.hide(); }

void SkillBookDetailFrame::onClickLearn(const Value&) {
    // The unlock message goes out first and the popup then closes without waiting for the result,
    // so nothing here shows whether the skill was learned.
    sendUnlockSacrificeSkill(skillId_);
    slides_.slideOut();
}

void SkillBookDetailFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

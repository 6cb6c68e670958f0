/*
 * Offers the way to a skill book through the item-source guide. The opener sets the book id before
 * the player taps `get`; the tap hides this window and passes the guide the id and a list of
 * windows. Return and a tap outside take the other path, a slide-out that ends in popShowWnd.
 */
#include "game/ui/Item/EquipMake/SkillBookAchievePathFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kBookPathW = 600, kBookPathH = 376;
}  // namespace

WindowDesc SkillBookAchievePathFrame::describe() {
    return {.path = "Item/EquipMake/SkillBookAchievePathFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                sacrifice_places::popupBackground(kBookPathW, kBookPathH),
                {.index_type = T::Label, .name = "tips", .x = 40, .y = 70, .w = 520, .h = 150,
                 .titleKey = "SKILL_BOOK_TIPS", .font = "ht_24_cc_stroke_ublack", .color = "navajowhite"},
                {.index_type = T::Button, .name = "get", .x = 80, .y = 270, .w = 170, .h = 70,
                 .titleKey = "GET_SKILL_BOOK", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkillBookAchievePathFrame::onClickGet},
                {.index_type = T::Button, .name = "return", .x = 350, .y = 270, .w = 170, .h = 70,
                 .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkillBookAchievePathFrame::onClickReturn},
            }};
}

void SkillBookAchievePathFrame::onLoad() {
    // Makes the slides that the show, hide, return and unload methods below rely on, so it has to
    // run before them.
    sacrifice_places::loadPopup(this, mRootFrame, kBookPathW, kBookPathH, slides_, &BaseWnd::popShowWnd, &SkillBookAchievePathFrame::onClickReturn);
    createControls();
}

void SkillBookAchievePathFrame::onUnLoad() { slides_.drop(); }

void SkillBookAchievePathFrame::onShow() { slides_.show(); }

void SkillBookAchievePathFrame::onHide() { slides_.hide(); }

// The chain from the hub to this popup closes at once; the guide brings it back in this order.
void SkillBookAchievePathFrame::onClickGet(const Value&) {
    // Hides directly instead of calling slideOut(), so the slide-out with popShowWnd at its end is
    // not started on this path.
    hideWnd();
    // The id is read at the tap, so the latest setSkillBookId counts; it is 0 if none was made.
    // The strings are window names, so renaming a window in the chain means changing it here as
    // well.
    FunTipsFrame::open(Value::list({"item", skillBookId_, 100}),
                       Value::list({"SpaceTimeFrame", "SacrificeFrame", "SacrificeSkillFrame",
                                    "AuthenticateSkillFrame", "SkillBookAchievePathFrame"}));
}

void SkillBookAchievePathFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

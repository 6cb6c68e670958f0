/*
 * Shows one won book in a popup that slides in and out. The caller passes the book to
 * showWithItem, which stores it and shows the window, and onShow fills the controls from the
 * stored fields. Closing only starts the slide; the window is hidden when the slide ends.
 */
#include "game/ui/Wing/ServerReturnSkillBookFrame.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Wing/SkillBookFactoryFrame.h"
#include "game/ui/Wing/WingStage.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The popup's size, from which the controls are centred: the box of 120 starts at 386 / 2 - 60 =
// 133.
constexpr float kBookPopupW = 386, kBookPopupH = 398;
}  // namespace

WindowDesc ServerReturnSkillBookFrame::describe() {
    return {.path = "Wing/ServerReturnSkillBookFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = {
                {.index_type = T::Label, .name = "box", .x = kBookPopupW / 2 - 60, .y = 96, .w = 120, .h = 120, .image = "kuang02"},
                {.index_type = T::Label, .name = "frame", .parent = "box", .x = 16, .y = 16, .w = 88, .h = 88, .image = "kuang_1"},
                {.index_type = T::Button, .name = "icon", .parent = "box", .x = 16, .y = 16, .w = 88, .h = 88, .event_name = E::MouseUp, .fun_index = &ServerReturnSkillBookFrame::onClickIcon},
                {.index_type = T::Label, .name = "count", .x = kBookPopupW / 2 - 100, .y = 220, .w = 200, .h = 32, .font = "ht_24_cc_stroke", .color = "white"},
                {.index_type = T::Label, .name = "name", .x = 20, .y = 254, .w = kBookPopupW - 40, .h = 32, .font = "ht_24_cc", .color = "navajowhite"},
            }};
}

void ServerReturnSkillBookFrame::onLoad() {
    // Assigns mElemList as a whole, so createControls has to follow it for the popup's own
    // controls to stay in the map.
    mElemList = wing_util::dressPopup(mRootFrame, kBookPopupW, kBookPopupH, "GONG_XI_HUO_DE", &ServerReturnSkillBookFrame::onClickClose, this,
                                      "Wnd/template15");
    mRootFrame->setAlign(ui::Align::Center, 0, 100);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &ServerReturnSkillBookFrame::onClickClose, this);
    createControls();
    // hideWnd is the slide's end handler, so onHide runs only after the popup has slid out.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void ServerReturnSkillBookFrame::onUnLoad() { slides_.drop(); }

void ServerReturnSkillBookFrame::onShow() {
    slides_.show();
    if (ui::Control* c = mElemList["icon"]) c->setImage(GetItemImageNameByEntryId(entry).image);
    if (ui::Control* c = mElemList["frame"]) c->setImage("kuang_1");
    if (ui::Control* c = mElemList["count"]) c->setTitle("x" + std::to_string(count));
    if (ui::Control* c = mElemList["name"]) c->setTitle(ItemSystem::getInstance()->getItemName(entry));
}

void ServerReturnSkillBookFrame::onHide() { slides_.hide(); }

// The fields are set before showWnd because onShow reads them. The third argument is left unnamed
// and unused: the hint is built with kQuality instead.
void ServerReturnSkillBookFrame::showWithItem(int64_t bookEntry, int64_t bookCount, int64_t) {
    entry = bookEntry;
    count = bookCount;
    showWnd();
}

void ServerReturnSkillBookFrame::onClickIcon(const Value&) {
    // The hint wants an item object and this window has only an entry, so a preview item is made
    // from the entry and the fixed quality of 100. If none can be made, the tap does nothing.
    ItemPtr preview = Item::New(Value::record({{"entry", entry}, {"equip_quality", kQuality}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

void ServerReturnSkillBookFrame::onClickClose(const Value&) {
    // The highlight goes as soon as the player closes, before the slide starts. The board may not
    // exist, hence the test.
    if (auto* board = WngMrg::getInstance()->getWindow<SkillBookFactoryFrame>("SkillBookFactoryFrame")) board->setPointerVisible(false);
    slides_.slideOut();
}

}  // namespace rpg

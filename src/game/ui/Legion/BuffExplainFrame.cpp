/*
 * Explains one of the hero's buffs in a modal popup, chosen by a type number. onShow starts the
 * entry slide and has refreshFrame draw the name, the icon and the description, which
 * descriptionOf looks up through a VIP level. The close button starts the exit slide, whose end
 * hides the window.
 */
#include "game/ui/Legion/BuffExplainFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/RoleSystem.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr const char* kIcon = "xiaoTuBiaoTips";

// A type without a title key gives null, and refreshFrame then leaves the name empty.
const char* nameKey(int type) {
    switch (type) {
        case 1: return "BUFF_TITLE1";
        case 2: return "BUFF_TITLE2";
        case 3: return "BUFF_TITLE3";
        default: return nullptr;
    }
}
}  // namespace

WindowDesc BuffExplainFrame::describe() {
    return {
        .path = "Legion/BuffExplainFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::ImageBox, .name = "icon_bg", .x = 30, .y = 30, .w = 90, .h = 90, .image = "di",
             .touchPassThrough = true},
            {.index_type = T::ImageBox, .name = "icon", .parent = "icon_bg", .x = 21, .y = 21, .w = 48, .h = 48,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "name", .x = 140, .y = 50, .w = 310, .h = 50, .title = "",
             .font = "ht_28_lc", .color = "gold", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "desc", .x = 30, .y = 140, .w = 420, .h = 190},
        },
    };
}

void BuffExplainFrame::init(Args&) { buffType_ = 1; }

void BuffExplainFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    // The template's own title bar is hidden, as the popup writes the buff's name into its own
    // label.
    for (const char* bar : {"title", "title_bg"})
        if (ui::Control* c = mElemList[bar]) c->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &BuffExplainFrame::OnClickClose, this);
    createControls();
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
    // A tap beside the popup closes it at once, which only a modal frame can ask for.
    mRootFrame->setModal(true);
    SetDoModelAutoClose(true);
}

void BuffExplainFrame::onUnLoad() { slides_.drop(); }

void BuffExplainFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    refreshFrame();
}

void BuffExplainFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

std::string BuffExplainFrame::descriptionOf(int type) {
    const Value hero = GetHeroPropertyInfo();
    Value level;
    // Type 1 takes its level from the leader's buff record, the other types from the hero's own
    // VIP_level. With type 2 and VIP_level 5, the text is the tips of buffs entry 2 in row 5.
    if (type == 1) {
        const Value buff = hero.get("VIPBuff");
        if (!buff.isTable()) return "";
        level = buff.get("factionLeaderBuff");
    } else {
        level = hero.get("VIP_level");
    }
    const Value row = GetDataTable("VipBuffConfig").get(level);
    const Value tips = row.isTable() ? row.get("buffs").get(type).get("tips") : Value();
    // A missing row or entry gives an empty string, not the text form of nil.
    return tips.isNil() ? std::string() : tips.toString();
}

void BuffExplainFrame::refreshFrame() {
    const char* key = nameKey(buffType_);
    if (ui::Control* name = elem("name")) name->setTitle(key ? Localize_cns(key) : "");
    if (ui::Control* icon = elem("icon")) icon->setImage(kIcon);
    if (auto* desc = elem<ui::RichDisplayer>("desc")) {
        // The text is added to the display, so that of the last refresh has to go first.
        desc->clear();
        desc->setRowDistance(8);
        desc->addText(XmlConverter::parseText(descriptionOf(buffType_),
                                              {.default_color = "oldlace", .defalut_font = "ht_20_lc", .no_change_font = true}));
        desc->scrollToTop();
    }
}

// The window is still shown when this returns; hideWnd follows at the end of the slide.
void BuffExplainFrame::OnClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg

/*
 * Draws the sacrifice skills in their places and opens the matching popup for a tapped one. The
 * list comes in through setServerData or a SKILL_LIST_INFO event; refreshFrame draws it and
 * rebuilds nameToId_, the map from a place's control name to its skill id. Taps and long presses
 * go through skillAt, which reads that map, so a tap means what the last refresh drew. A list
 * given by setServerData appears with the next refresh, such as the one in onShow.
 */
#include "game/ui/Item/EquipMake/BindSkillFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/BindSkillCancelFrame.h"
#include "game/ui/Item/EquipMake/BindSkillConfirmFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "game/ui/Item/EquipMake/SkillDetailFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
namespace places = sacrifice_places;

std::vector<ElemInfo> bindingControls() {
    std::vector<ElemInfo> c = places::controls("", 110, false, &BindSkillFrame::onClickPlace, &BindSkillFrame::onLongPressPlace);
    const std::vector<ElemInfo> lower = {
        {.index_type = T::Label, .name = "hintIcon", .x = 40, .y = 375, .w = 36, .h = 36, .image = "tanHao"},
        {.index_type = T::Label, .name = "hint", .x = 80, .y = 375, .w = 520, .h = 36, .titleKey = "BIND_SKILL_TIPS",
         .font = "ht_20_cc", .color = "oldlace"},
        {.index_type = T::Label, .name = "material", .x = 170, .y = 430, .w = 150, .h = 50, .image = "suCaiDi_hui"},
        {.index_type = T::Label, .name = "materialName", .parent = "material", .x = 0, .y = 0, .w = 150, .h = 50,
         .titleKey = "SKILL_VERIFY", .font = "ht_22_cc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "materialNum", .x = 330, .y = 435, .w = 140, .h = 40, .title = "",
         .font = "ht_24_cc_stroke_ublack", .color = "white"},
        {.index_type = T::Label, .name = "rulesBg", .x = 30, .y = 500, .w = 580, .h = 330, .scale_image = "abcdefgTips02"},
        {.index_type = T::RichDisplayer, .name = "rules", .x = 45, .y = 510, .w = 550, .h = 310},
    };
    c.insert(c.end(), lower.begin(), lower.end());
    return c;
}

}  // namespace

WindowDesc BindSkillFrame::describe() {
    return {.path = "Item/EquipMake/BindSkillFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = bindingControls()};
}

// ---- life

void BindSkillFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BIND_SKILL"));
    if (ui::Control* back = mElemList["return"]) {
        // Only y changes; x stays as the template set it.
        back->setPos(back->x(), 850);
        ui_util::SubscribeEvent(back, E::MouseUp, &BindSkillFrame::onClickReturn, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    if (ui::Control* rules = elem("rules")) {
        std::string text;
        // The five rules are joined with #br between them and none in front of the first.
        for (int i = 1; i <= 5; ++i) text += (i > 1 ? "#br" : "") + Localize_cns("BIND_SKILL_RULE_" + std::to_string(i));
        places::writeText(rules, text, "white", "ht_20_lc", 20);
        // The height can only be measured once the text is written, so the resize follows
        // writeText; the extra 10 leaves room below the last row.
        rules->setSize(rules->width(), static_cast<ui::RichDisplayer*>(rules)->allRowsHeight() + 10);
    }
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void BindSkillFrame::onUnLoad() { slides_.drop(); }

void BindSkillFrame::onShow() {
    // Both events are removed again in onHide with the same method pairs, so a hidden window does
    // no redrawing. The refresh below catches up with item counts that changed meanwhile.
    RegisterEvent(EventDefine::ITEM_UPDATE, &BindSkillFrame::refreshFrame, this);
    RegisterEvent(EventDefine::SKILL_LIST_INFO, &BindSkillFrame::onSkillUpdate, this);
    slides_.show();
    refreshFrame();
}

void BindSkillFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &BindSkillFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::SKILL_LIST_INFO, &BindSkillFrame::onSkillUpdate, this);
    slides_.hide();
}

// ---- the list

void BindSkillFrame::setServerData(const Value& skillList) { skillList_ = skillList.isTable() ? skillList : Value::table(); }

void BindSkillFrame::onSkillUpdate(const Value& args) {
    // The event's list replaces the old one whole, and a payload without a table leaves an empty
    // list rather than a stale one. Unlike setServerData, this path sorts and redraws by itself.
    skillList_ = args.get("skillList").isTable() ? args.get("skillList") : Value::table();
    places::sortSkillList(skillList_);
    refreshFrame();
}

void BindSkillFrame::refreshFrame(const Value&) {
    nameToId_ = places::fill(mElemList, skillList_, "BindSkillFrame").nameToId;
    if (ui::Control* num = elem("materialNum"))
        num->setTitle("x" + std::to_string(ItemSystem::getInstance()->ItemCount(kMaterial)));
}

// ---- taps

int64_t BindSkillFrame::skillAt(const Value& args) const {
    const ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon) return 0;
    const auto it = nameToId_.find(icon->name());
    // Zero stands for no skill: both callers stop on it, so a control missing from the map does
    // nothing.
    return it == nameToId_.end() ? 0 : it->second;
}

void BindSkillFrame::onClickPlace(const Value& args) {
    const int64_t id = skillAt(args);
    if (!id) return;
    // List positions run from 1 to len(). The entry is looked up by id because nameToId_ holds no
    // isActive or isBind state.
    for (size_t i = 1; i <= skillList_.len(); ++i) {
        const Value entry = skillList_.get(static_cast<int64_t>(i));
        if (entry.get("id").toInteger() != id) continue;
        // An inactive skill can be neither bound nor unbound from here, so the tap ends without a
        // popup.
        if (entry.get("isActive").toInteger() != 1) return;
        if (entry.get("isBind").toInteger() == 1) {
            if (auto* popup = WngMrg::getInstance()->getWindow<BindSkillCancelFrame>("BindSkillCancelFrame")) {
                popup->setSkillId(id);
                pushShowWnd("BindSkillCancelFrame");
            }
        } else if (auto* popup = WngMrg::getInstance()->getWindow<BindSkillConfirmFrame>("BindSkillConfirmFrame")) {
            // The id goes in before the push because the popup's onShow reads it to choose the
            // icon.
            popup->setSkillId(id);
            pushShowWnd("BindSkillConfirmFrame");
        }
        return;
    }
}

void BindSkillFrame::onLongPressPlace(const Value& args) {
    // There is no isActive check here, so details open for an inactive skill as well.
    const int64_t id = skillAt(args);
    if (!id) return;
    auto* detail = WngMrg::getInstance()->getWindow<SkillDetailFrame>("SkillDetailFrame");
    if (!detail) return;
    detail->setSkillId(id);
    pushShowWnd("SkillDetailFrame");
}

void BindSkillFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

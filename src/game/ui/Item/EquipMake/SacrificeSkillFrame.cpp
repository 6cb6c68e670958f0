/*
 * Runs the main window of the skill series. The list comes in through setSkillList or the
 * SKILL_LIST_INFO event and is sorted; refreshFrame then turns it into the drawn places and into
 * nameToId_, bindCount_ and materialNeed_, which the tap handlers read. setSkillList does not
 * redraw, so a caller sets the list before the show or refreshes afterwards. Refining sends its
 * message at once and runs a timer-driven flash beside it, which does not wait for an answer. Both
 * events are registered only between onShow and onHide.
 */
#include "game/ui/Item/EquipMake/SacrificeSkillFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/AuthenticateSkillFrame.h"
#include "game/ui/Item/EquipMake/BindSkillFrame.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "game/ui/Item/EquipMake/SkillDetailFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
namespace places = sacrifice_places;

// Starts from the shared grid, with highlights and without a long-press handler, and appends the
// lower half of the window. `material` stands before `materialName`, which names it as parent and
// is placed relative to it.
std::vector<ElemInfo> seriesControls() {
    std::vector<ElemInfo> c = places::controls("", 110, true, &SacrificeSkillFrame::onClickPlace);
    const std::string font = "ht_24_cc_stroke_saddlebrown";
    const std::vector<ElemInfo> lower = {
        {.index_type = T::Button, .name = "skillPreview", .x = 40, .y = 375, .w = 170, .h = 64,
         .titleKey = "SKILL_PREVIEW", .font = font, .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &SacrificeSkillFrame::onClickPreview},
        {.index_type = T::Button, .name = "skillBind", .x = 235, .y = 375, .w = 170, .h = 64, .titleKey = "BIND_SKILL",
         .font = font, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &SacrificeSkillFrame::onClickBind},
        {.index_type = T::Button, .name = "succinct", .x = 430, .y = 375, .w = 170, .h = 64, .titleKey = "SUCCINCT",
         .font = font, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
         .fun_index = &SacrificeSkillFrame::onClickSuccinct},
        {.index_type = T::Label, .name = "costTitle", .x = 40, .y = 460, .w = 180, .h = 40, .titleKey = "SUCCINCT_COST",
         .font = "ht_24_cc_stroke_ublack", .color = "navajowhite"},
        {.index_type = T::Label, .name = "material", .x = 230, .y = 455, .w = 150, .h = 50, .image = "suCaiDi_hui"},
        {.index_type = T::Label, .name = "materialName", .parent = "material", .x = 0, .y = 0, .w = 150, .h = 50,
         .titleKey = "LIGHT_OF_CYCLE", .font = "ht_22_cc_stroke_ublack", .color = "white"},
        {.index_type = T::RichDisplayer, .name = "materialNum", .x = 390, .y = 462, .w = 200, .h = 40},
        {.index_type = T::Label, .name = "rulesBg", .x = 30, .y = 520, .w = 580, .h = 310, .scale_image = "abcdefgTips02"},
        {.index_type = T::RichDisplayer, .name = "rules", .x = 45, .y = 530, .w = 550, .h = 290},
    };
    c.insert(c.end(), lower.begin(), lower.end());
    return c;
}

// The five rules, one seriesRow each, under their window's font.
void seriesWriteRules(ui::RichDisplayer* rules, const char* prefix, float rowDistance) {
    if (!rules) return;
    rules->clear();
    rules->setRowDistance(rowDistance);
    std::string text;
    // Reads the keys prefix + 1 to prefix + 5, such as SACRIFICE_SKILL_RULE_1. The break goes
    // before each rule but the first, so five rules get four breaks and no empty row at either
    // end.
    for (int i = 1; i <= 5; ++i) text += (i > 1 ? "#br" : "") + Localize_cns(prefix + std::to_string(i));
    rules->addText(XmlConverter::parseText(text, {.default_color = "white", .defalut_font = "ht_20_lc", .no_change_font = true}));
    // The height comes from the rows, so it can only be read after addText. It replaces the height
    // given in the control table.
    rules->setSize(rules->width(), rules->allRowsHeight() + 10);
    rules->scrollToTop();
}

}  // namespace

WindowDesc SacrificeSkillFrame::describe() {
    return {.path = "Item/EquipMake/SacrificeSkillFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = seriesControls()};
}

// ---- life

void SacrificeSkillFrame::onLoad() {
    // This assignment replaces the whole element list, so it must come before createControls(),
    // whose controls refreshFrame later looks up in the same list.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("SACRIFICE_SKILL"));
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(back->x(), 850);
        ui_util::SubscribeEvent(back, E::MouseUp, &SacrificeSkillFrame::onClickReturn, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    seriesWriteRules(elem<ui::RichDisplayer>("rules"), "SACRIFICE_SKILL_RULE_", 6);
    // popShowWnd is the end action of the slide-out that onClickReturn starts.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void SacrificeSkillFrame::onUnLoad() { slides_.drop(); }

void SacrificeSkillFrame::onShow() {
    // refreshFrame serves as the event handler and ignores its argument: an item change alters the
    // owned count, while the skill list stays the stored one.
    RegisterEvent(EventDefine::ITEM_UPDATE, &SacrificeSkillFrame::refreshFrame, this);
    RegisterEvent(EventDefine::SKILL_LIST_INFO, &SacrificeSkillFrame::onSkillUpdate, this);
    slides_.show();
    refreshFrame();
}

void SacrificeSkillFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &SacrificeSkillFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::SKILL_LIST_INFO, &SacrificeSkillFrame::onSkillUpdate, this);
    slides_.hide();
    // onFlash puts the highlights out one at a time, so a flash cut short by the hide would leave
    // the rest lit for the next show. All eight are put out here before the timer is killed.
    for (int n = 1; n <= places::kPlaces; ++n)
        if (ui::Control* light = mElemList[places::name(n, "_light")]) light->setVisible(false);
    stopFlash();
}

// ---- the list

void SacrificeSkillFrame::setSkillList(const Value& skillList) {
    // Anything but a table becomes an empty one, so the loops over len() have a table to work on.
    skillList_ = skillList.isTable() ? skillList : Value::table();
    places::sortSkillList(skillList_);
}

void SacrificeSkillFrame::onSkillUpdate(const Value& args) {
    setSkillList(args.get("skillList"));
    refreshFrame();
}

void SacrificeSkillFrame::refreshFrame(const Value&) {
    const places::Filled filled = places::fill(mElemList, skillList_, "SacrificeSkillFrame");
    nameToId_ = filled.nameToId;
    bindCount_ = filled.bindCount;
    // The cost follows the bound count: 0 to 2 bound skills need 1, 3 or 4 need 2, and 5 or more
    // need 3. Going from 4 to 5 bound skills thus raises it from 2 to 3.
    materialNeed_ = bindCount_ <= 2 ? 1 : bindCount_ <= 4 ? 2 : 3;
    const int64_t owned = ItemSystem::getInstance()->ItemCount(kMaterial);
    if (auto* num = elem<ui::RichDisplayer>("materialNum")) {
        num->clear();
        // Owning exactly the needed number is enough: 2/2 is lime, 1/2 is red. The check in
        // onClickSuccinct has to agree with this one.
        const std::string color = materialNeed_ <= owned ? "#lime_stroke_ublack" : "#red_stroke_ublack";
        num->addText(XmlConverter::parseText("#little_space" + color + std::to_string(owned) + "#rf" +
                                                 "#white_stroke_ublack/" + std::to_string(materialNeed_) + "#rf",
                                             {.default_color = "ublack", .defalut_font = "ht_24_lc_stroke_2_ublack"}));
        num->scrollToLastRow();
    }
}

// ---- taps

void SacrificeSkillFrame::onClickPlace(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon) return;
    // Only filled places have an entry, keyed by icon name such as place3_icon, so a tap on an
    // empty place ends here.
    const auto it = nameToId_.find(icon->name());
    if (it == nameToId_.end()) return;
    auto* detail = WngMrg::getInstance()->getWindow<SkillDetailFrame>("SkillDetailFrame");
    if (!detail) return;
    // The id is handed over before the push, so the detail window has it when it is shown. The
    // bind and preview handlers keep the same order.
    detail->setSkillId(it->second);
    pushShowWnd("SkillDetailFrame");
}

void SacrificeSkillFrame::onClickBind(const Value&) {
    auto* bind = WngMrg::getInstance()->getWindow<BindSkillFrame>("BindSkillFrame");
    if (!bind) return;
    bind->setServerData(skillList_);
    pushShowWnd("BindSkillFrame");
}

void SacrificeSkillFrame::onClickPreview(const Value&) {
    auto* catalogue = WngMrg::getInstance()->getWindow<AuthenticateSkillFrame>("AuthenticateSkillFrame");
    if (!catalogue) return;
    // Changes the key from position to skill id: an entry with id 7 at position 2 becomes
    // learned[7]. If an id occurs twice, the later entry stays.
    Value learned = Value::table();
    for (size_t i = 1; i <= skillList_.len(); ++i) {
        const Value entry = skillList_.get(static_cast<int64_t>(i));
        learned.set(entry.get("id"), entry);
    }
    catalogue->setServerData(learned);
    pushShowWnd("AuthenticateSkillFrame");
}

void SacrificeSkillFrame::onClickSuccinct(const Value&) {
    // The owned count is read afresh at the tap, while the need is the one worked out by the last
    // refreshFrame.
    if (ItemSystem::getInstance()->ItemCount(kMaterial) < materialNeed_) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("NOT_HAVE_ENOUGH_MATERIAL"));
        return;
    }
    // With all eight places bound there is nothing to flash, and a running flash is not started
    // twice. Neither case stops the message below from being sent.
    if (bindCount_ != places::kPlaces && !flashTimer_) {
        flashTimer_ = Timer::getInstance()->setTimer(&SacrificeSkillFrame::onFlash, this, kFlashTickMs);
        // The list is sorted with bound skills first, so they hold places 1 to bindCount_. With 3
        // bound, the flash covers places 4 to 8.
        currentIndex_ = bindCount_ + 1;
        currentTime_ = 0;
        for (int n = currentIndex_; n <= places::kPlaces; ++n)
            if (ui::Control* light = elem(places::name(n, "_light"))) light->setVisible(true);
    }
    sendSkillSeriesUpgrade();
}

void SacrificeSkillFrame::onClickReturn(const Value&) { slides_.slideOut(); }

// ---- the flash

void SacrificeSkillFrame::onFlash(double ms) {
    // Adds up the time since the last highlight went out. The comparison is strict: with ticks of
    // exactly 10 ms, place 4 (140) goes out on the 15th tick, at 150. At most one place goes out
    // per tick, and the time past the limit is dropped by the reset to 0.
    currentTime_ += ms;
    if (currentIndex_ >= 1 && currentIndex_ <= places::kPlaces &&
        currentTime_ > kTimeConfig[static_cast<size_t>(currentIndex_ - 1)]) {
        if (ui::Control* light = elem(places::name(currentIndex_, "_light"))) light->setVisible(false);
        ++currentIndex_;
        currentTime_ = 0;
    }
    // After place 8 the index becomes 9, which ends the flash in that same tick.
    if (currentIndex_ > places::kPlaces) stopFlash();
}

void SacrificeSkillFrame::stopFlash() {
    // An id of 0 means that no timer runs, so a repeated call does nothing. Setting it back to 0
    // is what lets onClickSuccinct start the next flash.
    if (flashTimer_) Timer::getInstance()->killTimer(flashTimer_);
    flashTimer_ = 0;
}

}  // namespace rpg

/*
 * Shows the cost and success rate of the next level of one enchant and sends the request to learn
 * it. setPriceData must give the level and index before the window is shown, because stepRow
 * derives the config row from them for the display, the click and the tips alike. onRefresh draws
 * the whole window and keeps the parts of the rate, so that an activity starting or ending can
 * update the rate alone. A tap on a material that is short leads to the source guide.
 */
#include "game/ui/Item/EquipMake/OnSacrificeFrame.h"

#include <string>

#include "core/NumberText.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// Slot controls are a part name followed by a number from 1, such as "Privilege_item2"; onOpenTips
// takes the number back out of the name.
std::string levelUpSlot(const char* part, int n) { return std::string(part) + std::to_string(n); }

std::vector<ElemInfo> levelUpControls() {
    const std::string font = "ht_24_cc_stroke_ublack";
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "haveTitle", .x = 40, .y = 30, .w = 120, .h = 36, .titleKey = "I_HAVE_TITLE",
         .font = font, .color = "navajowhite"},
        {.index_type = T::Label, .name = "haveIcon", .x = 160, .y = 30, .w = 36, .h = 36, .image = "jinBi_xiao"},
        {.index_type = T::Label, .name = "haveCoins", .x = 200, .y = 30, .w = 160, .h = 36, .title = "", .font = font,
         .color = "white"},
        {.index_type = T::Label, .name = "heading", .x = 150, .y = 75, .w = 300, .h = 36, .titleKey = "SACRIFICE6",
         .font = "ht_26_cc_stroke_ublack", .color = "gold"},
    };
    // Columns stand 170 apart: slot 1 at x 75, slot 2 at 245. The item box is inset by 8 on each
    // side of its frame, 110 - 2 * 8 = 94.
    for (int n = 1; n <= OnSacrificeFrame::kMaterials; ++n) {
        const float x = 75 + (n - 1) * 170.0f;
        c.push_back({.index_type = T::Label, .name = levelUpSlot("Privilege_frame", n), .x = x, .y = 120, .w = 110, .h = 110,
                     .image = "kuang02"});
        // An image box draws the image the refresh sets; a label without an image of its own would not.
        c.push_back({.index_type = T::ImageBox, .name = levelUpSlot("Privilege_item", n), .x = x + 8, .y = 128, .w = 94, .h = 94,
                     .event_name = E::MouseUp, .fun_index = &OnSacrificeFrame::onOpenTips});
        // The two marks share one place, so at most one may be visible. Both start hidden and
        // onRefresh picks one by comparing held with needed.
        c.push_back({.index_type = T::Label, .name = levelUpSlot("Privilege_gou", n), .x = x + 80, .y = 200, .w = 30,
                     .h = 30, .image = "gou_xiao", .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = levelUpSlot("Privilege_tan", n), .x = x + 80, .y = 200, .w = 30,
                     .h = 30, .image = "tanHao", .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = levelUpSlot("Privilege_count", n), .x = x - 10, .y = 234, .w = 130,
                     .h = 30, .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white"});
    }
    // Texts that depend on the step start empty and are written by onRefresh; the others take
    // their title from a key.
    const std::vector<ElemInfo> lower = {
        {.index_type = T::Label, .name = "priceTitle", .x = 40, .y = 275, .w = 120, .h = 36, .titleKey = "SACRIFICE7",
         .font = font, .color = "navajowhite"},
        {.index_type = T::Label, .name = "priceIcon", .x = 160, .y = 275, .w = 36, .h = 36, .image = "jinBi_xiao"},
        {.index_type = T::Label, .name = "price", .x = 200, .y = 275, .w = 120, .h = 36, .title = "", .font = font,
         .color = "white"},
        {.index_type = T::Label, .name = "rate", .x = 340, .y = 275, .w = 230, .h = 36, .title = "", .font = font,
         .color = "lime"},
        {.index_type = T::RichDisplayer, .name = "explain", .x = 30, .y = 318, .w = 540, .h = 60,
         .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::Button, .name = "StartSacrifice", .x = 215, .y = 395, .w = 170, .h = 70,
         .titleKey = "SACRIFICE5", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &OnSacrificeFrame::onClickSacrifice},
    };
    c.insert(c.end(), lower.begin(), lower.end());
    return c;
}

}  // namespace

WindowDesc OnSacrificeFrame::describe() {
    return {.path = "Item/EquipMake/OnSacrificeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = levelUpControls()};
}

// ---- life

void OnSacrificeFrame::onLoad() {
    // Replaces the element map, so it must run before createControls adds this window's own
    // controls, which onRefresh later looks up.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    // The template brings a title and its background; this window has its own heading and hides
    // them.
    for (const char* part : {"title", "title_bg"})
        if (ui::Control* c = mElemList[part]) c->setVisible(false);
    if (ui::Control* close = mElemList["close_btn"]) ui_util::SubscribeEvent(close, E::MouseUp, &OnSacrificeFrame::onClickClose, this);
    createControls();
    // hideWnd runs when the slide out has ended, so the close button just starts the slide.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void OnSacrificeFrame::onUnLoad() { slides_.drop(); }

void OnSacrificeFrame::onShow() {
    // Both events are taken back in onHide. The refresh at the end of onShow also sets the stored
    // rate parts that refreshSuccessRate builds on.
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &OnSacrificeFrame::onRefresh, this);
    RegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &OnSacrificeFrame::refreshSuccessRate, this);
    slides_.show();
    onRefresh();
}

void OnSacrificeFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &OnSacrificeFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &OnSacrificeFrame::refreshSuccessRate, this);
    slides_.hide();
}

// Stores the values without drawing; a window already on screen shows them at its next refresh.
void OnSacrificeFrame::setPriceData(int level, int index) {
    level_ = level;
    index_ = index;
}

// The row belongs to the level to be reached, not to the present one: with level_ 4 the cost and
// rate come from row 5.
Value OnSacrificeFrame::stepRow() const { return SacrificeConfig(index_, level_ + 1); }

// ---- refresh

void OnSacrificeFrame::onRefresh(const Value&) {
    if (auto* explain = elem<ui::RichDisplayer>("explain")) {
        // The refresh runs again at every hero update, so the old text must go first or the
        // explanation would be appended to itself. The height then follows the rows of the new
        // text.
        explain->clear();
        explain->addText(XmlConverter::parseText(Localize_cns("SACRIFICE4"),
                                                 {.default_color = "orange", .defalut_font = "ht_20_cc"}));
        explain->setSize(explain->width(), explain->allRowsHeight() + 10);
    }
    const Value row = stepRow();
    rate_ = row.get("rate").toNumber();
    activityAdd_ = row.get("activityIncrease").toNumber();
    // Reset first, so that a bonus from an earlier refresh does not remain when no entry supplies
    // one. Entries with a second value replace the bonus; they are not added together.
    successAddValue_ = 0;
    if (const Table* nodes = EquipMakeSystem::getInstance()->GetSkill().get(2).tablePtr())
        for (const auto& [key, entry] : *nodes)
            if (!entry.get(2).isNil()) successAddValue_ = entry.get(2).toNumber();
    // The activity's share counts while it runs. With a base of 60, an activity of 10 and a bonus
    // of 5 the label shows 75%, otherwise 65%.
    const bool running = ActivitySystem::getInstance()->isPlayActivityBegin(opActiitiesIndex::Sacrifice);
    showRate(rate_ + (running ? activityAdd_ : 0) + successAddValue_);
    if (ui::Control* price = elem("price")) price->setTitle(realToText(row.get("funds").toNumber()));
    if (ui::Control* coins = elem("haveCoins")) coins->setTitle(realToText(GetHeroProperty("store_cash").toNumber()));
    const Value items = row.get("item");
    for (int n = 1; n <= kMaterials; ++n) {
        const Value pair = items.get(n);
        ui::Control* icon = elem(levelUpSlot("Privilege_item", n));
        ui::Control* count = elem(levelUpSlot("Privilege_count", n));
        ui::Control* gou = elem(levelUpSlot("Privilege_gou", n));
        ui::Control* tan = elem(levelUpSlot("Privilege_tan", n));
        // A step may need fewer materials than there are slots. The spare slots are emptied, since
        // an earlier refresh for another step may have filled them; their frames stay.
        if (!pair.isTable()) {
            if (icon) icon->setImage("");
            if (count) count->setTitle("");
            if (gou) gou->setVisible(false);
            if (tan) tan->setVisible(false);
            continue;
        }
        const int64_t held = ItemSystem::getInstance()->ItemCount(pair.get(1));
        const int64_t need = pair.get(2).toInteger();
        if (icon) icon->setImage(GetItemImageNameByEntryId(pair.get(1)).image);
        if (count) count->setTitle(std::to_string(held) + "/" + std::to_string(need));
        // Holding exactly the needed number is enough: 5/5 shows the first mark, 3/5 the second.
        if (gou) gou->setVisible(need <= held);
        if (tan) tan->setVisible(need > held);
    }
}

void OnSacrificeFrame::showRate(double rate) {
    if (ui::Control* label = elem("rate"))
        label->setTitle(Localize_cns("SUCCESS_RATE") + ":" + realToText(rate) + "%");
}

// Recomputes the rate from the parts stored by onRefresh, without asking the activity system: the
// event itself tells whether the activity's share counts. Other server events leave the label as
// it is.
void OnSacrificeFrame::refreshSuccessRate(const Value& args) {
    const int64_t event = args.get("serverEvent").toInteger();
    if (event == ConfigServerEvent::SACRIFICE_SUCCESS_BEGIN) showRate(rate_ + activityAdd_ + successAddValue_);
    else if (event == ConfigServerEvent::SACRIFICE_SUCCESS_END) showRate(rate_ + successAddValue_);
}

// ---- handlers

void OnSacrificeFrame::onClickSacrifice(const Value&) {
    // Held counts and coins are read afresh instead of from the labels. Materials are checked
    // before coins, so with both short the material message is the one shown.
    const Value row = stepRow();
    if (const Table* items = row.get("item").tablePtr())
        for (const auto& [key, pair] : *items)
            if (ItemSystem::getInstance()->ItemCount(pair.get(1)) < pair.get(2).toInteger()) {
                MsgSystem::getInstance()->AddTagTips(Localize_cns("SKILL_HINT_NOT_ENOUGH_CAILIAO"));
                return;
            }
    if (row.get("funds").toNumber() > GetHeroProperty("store_cash").toNumber()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAMSKILL_HIMI3"));
        return;
    }
    // The request carries the index alone; neither the level nor the price goes with it. The
    // window stays open and is redrawn when the hero's data change.
    sendLearnEquipEnchant(index_);
}

void OnSacrificeFrame::onOpenTips(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon) return;
    // Skips the fixed prefix and reads the digits behind it: "Privilege_item2" gives 2. This holds
    // because the handler is attached to these boxes alone.
    const int n = std::atoi(icon->name().c_str() + std::string("Privilege_item").size());
    const Value pair = stepRow().get("item").get(n);
    // An empty slot or a material held in sufficient number does nothing; the guide opens for a
    // shortage only.
    if (!pair.isTable() || ItemSystem::getInstance()->ItemCount(pair.get(1)) >= pair.get(2).toInteger()) return;
    // Passes this window's name along with the item and then hides directly, without the slide
    // that the close button plays.
    FunTipsFrame::open(Value::list({"item", pair.get(1)}), Value("OnSacrificeFrame"));
    hideWnd();
}

void OnSacrificeFrame::onClickClose(const Value&) { slides_.slideOut(); }

}  // namespace rpg

/*
 * Shows six slot cards with level, bonus and price, and sends the request that raises a slot. Data
 * comes in two ways: onRefreshList reads the hero's properties on show and on HERO_INFO_UPDATE,
 * while onRevUpdateResetBtn takes one slot's new level from the skill system on SKILL_UPDATE. Both
 * end in onSetList, which redraws the cards and the drift warning from levels_, heroLevel_ and
 * coins_. A sent request disables the raise buttons and starts a timer; the reply, the timeout or
 * hiding the window ends it. Slots are numbered from 1, so tables and arrays are read at s - 1.
 */
#include "game/ui/Item/EquipMake/TeamSkillFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Format.h"
#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/SacrificeMessages.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using CT = ui::ControlType;
using E = ui::UiEvent;

// One slot: its hero record field, its request field id, image, title key, bonus key and the warning's
// name key.
struct enchantSlot {
    // Name of the hero property that onRefreshList reads the slot's level from.
    const char* field;
    // Sent with the raise request and compared with the field in the reply, so the two must stay
    // the same id.
    int requestField;
    const char* image;
    const char* titleKey;
    const char* bonusKey;
    const char* nameKey;
};
// The order matters: enchantBonusText picks its formula by slot number, and the number also forms
// the control names. Moving a row without changing that switch would give a slot another slot's
// bonus.
constexpr enchantSlot kEnchantSlotTable[TeamSkillFrame::kSlots] = {
    {"weapon_level", objectField::PLAYER_FIELD_WEAPON_LEVEL, "wuQi", "TEAMSKILL_HIMI4", "HINTSHANGHAI", "WuQi"},
    {"cloth_level", objectField::PLAYER_FIELD_CLOTH_LEVEL, "huJia", "TEAMSKILL_HIMI5", "HINTHUJIA", "YIFU"},
    {"cap_level", objectField::PLAYER_FIELD_CAP_LEVEL, "touKui", "TEAMSKILL_HIMI6", "JINENGDIKANGGONGJI", "TOUKUI"},
    {"shoes_level", objectField::PLAYER_FIELD_SHOES_LEVEL, "xueZi", "TEAMSKILL_HIMI7", "HINTSUDU", "XIEZI"},
    {"neck_level", objectField::PLAYER_FIELD_NECK_LEVEL, "shiPin", "TEAMSKILL_HIMI9", "HINTBAOJISHANGHAI", "SHIPIN"},
    {"belt_level", objectField::PLAYER_FIELD_BELT_LEVEL, "jieZhi", "TEAMSKILL_HIMI8", "HINTBAOJILV", "JIEZHI"},
};

// Three cards of 196 with gaps of 10 take 608 across, starting at x 15.
constexpr float kEnchantCardW = 196, kEnchantCardH = 270, kEnchantCardsY = 185;
constexpr float kEnchantPriceX = 40, kEnchantPriceW = 130;

// Builds the names used both to create and to find a card's controls, for example "card3_price"
// for slot 3. An empty part gives the card's background, which is the parent of the rest.
std::string enchantCard(int s, const char* part) { return "card" + std::to_string(s) + part; }

// Slot 1 gets twice the level, slots 2 and 3 the stepped value of G, slot 5 the level as a
// percentage, and slots 4 and 6 a tenth of the level as a percentage. At level 25 that is +50,
// +31, +25% and +2.5%.
std::string enchantBonusText(int s, int64_t level) {
    const std::string head = Localize_cns(kEnchantSlotTable[s - 1].bonusKey) + "+";
    switch (s) {
        case 1: return head + std::to_string(2 * level);
        case 2:
        case 3: return head + std::to_string(TeamSkillFrame::G(level));
        case 5: return head + std::to_string(level) + "%";
        default: return head + TeamSkillFrame::T(level) + "%";
    }
}

std::vector<ElemInfo> enchantControls() {
    const std::string font = "ht_24_cc_stroke_ublack";
    std::vector<ElemInfo> c = {
        {.index_type = CT::Label, .name = "haveTitle", .x = 30, .y = 90, .w = 120, .h = 36, .titleKey = "I_HAVE_TITLE",
         .font = font, .color = "navajowhite"},
        {.index_type = CT::Label, .name = "haveIcon", .x = 150, .y = 90, .w = 36, .h = 36, .image = "jinBi_xiao"},
        {.index_type = CT::Label, .name = "haveCoins", .x = 190, .y = 90, .w = 200, .h = 36, .title = "", .font = font,
         .color = "white"},
        {.index_type = CT::Label, .name = "hint_icon", .x = 30, .y = 135, .w = 36, .h = 36, .image = "tanHao"},
        {.index_type = CT::Label, .name = "hint", .x = 70, .y = 135, .w = 540, .h = 36, .titleKey = "TEAMSKILL_HIMI1",
         .font = "ht_20_cc", .color = "oldlace"},
    };
    for (int s = 1; s <= TeamSkillFrame::kSlots; ++s) {
        // Three columns and two rows. Slot 5 has column 1 and row 1, so x is 15 + 206 = 221 and y
        // is 185 + 282 = 467.
        const float x = 15 + ((s - 1) % 3) * (kEnchantCardW + 10), y = kEnchantCardsY + ((s - 1) / 3) * (kEnchantCardH + 12);
        const std::string bg = enchantCard(s, "");
        c.push_back({.index_type = CT::Label, .name = bg, .x = x, .y = y, .w = kEnchantCardW, .h = kEnchantCardH,
                     .scale_image = "abcdefgTips02"});
        c.push_back({.index_type = CT::Label, .name = enchantCard(s, "_title"), .parent = bg, .x = 0, .y = 6, .w = kEnchantCardW,
                     .h = 32, .titleKey = kEnchantSlotTable[s - 1].titleKey, .font = font, .color = "gold"});
        c.push_back({.index_type = CT::Label, .name = enchantCard(s, "_image"), .parent = bg, .x = (kEnchantCardW - 80) / 2,
                     .y = 40, .w = 80, .h = 80, .image = kEnchantSlotTable[s - 1].image});
        c.push_back({.index_type = CT::Label, .name = enchantCard(s, "_level"), .parent = bg, .x = 0, .y = 122, .w = kEnchantCardW,
                     .h = 30, .title = "", .font = "ht_22_cc_stroke_ublack", .color = "white"});
        c.push_back({.index_type = CT::Label, .name = enchantCard(s, "_bonus"), .parent = bg, .x = 0, .y = 152, .w = kEnchantCardW,
                     .h = 30, .title = "", .font = "ht_20_cc", .color = "lime"});
        c.push_back({.index_type = CT::Label, .name = enchantCard(s, "_coin"), .parent = bg, .x = 6, .y = 182, .w = 30,
                     .h = 30, .image = "jinBi_xiao"});
        c.push_back({.index_type = CT::Label, .name = enchantCard(s, "_price"), .parent = bg, .x = kEnchantPriceX, .y = 182,
                     .w = kEnchantPriceW, .h = 30, .title = "", .font = "ht_20_cc", .color = "navajowhite"});
        // onUpdata reads the slot number back from this name by skipping the six letters of
        // "shenji", so the prefix must keep its length.
        c.push_back({.index_type = CT::Button, .name = "shenji" + std::to_string(s), .parent = bg,
                     .x = (kEnchantCardW - 150) / 2, .y = 214, .w = 150, .h = 50, .titleKey = "SHENGJI",
                     .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                     .event_name = E::MouseUp, .fun_index = &TeamSkillFrame::onUpdata});
    }
    // These controls start hidden. Tips() decides on the icon and the warning line, and a refused
    // raise in onUpdata reveals one shortcut button with its animation.
    const std::vector<ElemInfo> lower = {
        {.index_type = CT::Label, .name = "hini_icon1", .x = 30, .y = 752, .w = 36, .h = 36, .image = "tanHao",
         .visible = false},
        {.index_type = CT::RichDisplayer, .name = "warning", .x = 70, .y = 756, .w = 540, .h = 34, .visible = false},
        {.index_type = CT::Button, .name = "hero_short", .x = 30, .y = 795, .w = 190, .h = 64,
         .titleKey = "TEAMSKILL_HIMI10", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &TeamSkillFrame::onEnterShort, .visible = false},
        {.index_type = CT::AnimBox, .name = "hero_short_anim", .x = 20, .y = 785, .w = 210, .h = 84,
         .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
        {.index_type = CT::Button, .name = "jinBI_short", .x = 420, .y = 795, .w = 190, .h = 64,
         .titleKey = "TEAMSKILL_HIMI11", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &TeamSkillFrame::onEnterShort, .visible = false},
        {.index_type = CT::AnimBox, .name = "jinBI_short_anim", .x = 410, .y = 785, .w = 210, .h = 84,
         .anim_name = "guideFang", .visible = false, .touchPassThrough = true},
    };
    c.insert(c.end(), lower.begin(), lower.end());
    return c;
}

}  // namespace

// Each level adds 1 up to level 19, then 2, 3, 4 and, from level 50, 5. The constants are the
// totals at the end of the band before (19, 39, 69, 109), which keeps the curve free of jumps:
// G(29) is 39, G(30) is 42 and G(50) is 114.
int64_t TeamSkillFrame::G(int64_t L) {
    if (L < 20) return L;
    if (L < 30) return 19 + 2 * (L - 19);
    if (L < 40) return 39 + 3 * (L - 29);
    if (L < 50) return 69 + 4 * (L - 39);
    return 109 + 5 * (L - 49);
}

// A tenth of the level as text. Whole results are written without a decimal, so 30 gives "3" while
// 25 goes through the one-decimal formatter.
std::string TeamSkillFrame::T(int64_t L) {
    if (L % 10 == 0) return std::to_string(L / 10);
    return GetNumberStrByDecimals(static_cast<double>(L) / 10, 1);
}

// The price grows by a factor of 1.05 * 1.1 = 1.155 per level and is rounded up. Level 0 costs 30,
// level 1 costs 35 (from 34.65) and level 10 costs 127.
int64_t TeamSkillFrame::C(int64_t L) {
    const double l = static_cast<double>(L);
    return static_cast<int64_t>(std::ceil(30 * std::pow(1.05, l) * std::pow(1.1, l)));
}

WindowDesc TeamSkillFrame::describe() {
    return {.path = "Item/EquipMake/TeamSkillFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = enchantControls()};
}

// ---- life

void TeamSkillFrame::onLoad() {
    // The template's controls must come first: this assignment fills mElemList, and the title and
    // return button looked up below belong to the template.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("TEAMSKILL"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &TeamSkillFrame::onClickClose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // Done after createControls, since the cards made there would otherwise lie in front of the
    // template's button.
    if (ui::Control* back = mElemList["return"]) back->moveToFront();
    // The animations run from load onwards, even while their boxes are hidden, so revealing a
    // shortcut later takes no more than setVisible.
    for (const char* anim : {"hero_short_anim", "jinBI_short_anim"})
        if (auto* box = elem<ui::AnimBox>(anim)) box->play(true);
    // The hero enchantCard has no such control: the grow then starts from the frame's own centre.
    explode_ = FrameExplodeAction::New(mRootFrame, "ChangeCharacterFrame/teamSkill", Value(), {}, &BaseWnd::popShowWnd,
                                       this);
}

void TeamSkillFrame::onUnLoad() {
    if (explode_) Delete(explode_);
    // Cleared because onShow, onHide and onClickClose test the pointer before they use it.
    explode_ = nullptr;
}

void TeamSkillFrame::onShow() {
    if (explode_) explode_->showAction();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // The hero events are registered just while the window is shown, so this full read catches
    // whatever changed while it was hidden.
    onRefreshList();
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &TeamSkillFrame::onRefreshList, this);
    RegisterEvent(EventDefine::SKILL_UPDATE, &TeamSkillFrame::onRevUpdateResetBtn, this);
}

void TeamSkillFrame::onHide() {
    // Stops an unfinished grow or shrink, so it does not go on running on a hidden frame.
    if (explode_) explode_->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &TeamSkillFrame::onRefreshList, this);
    UnRegisterEvent(EventDefine::SKILL_UPDATE, &TeamSkillFrame::onRevUpdateResetBtn, this);
    // The lock ends with the window. The next onShow enables the buttons again through
    // onCanUpdate.
    killLock();
}

// ---- refresh

void TeamSkillFrame::onRefreshList(const Value&) {
    for (int s = 1; s <= kSlots; ++s) levels_[static_cast<size_t>(s - 1)] = GetHeroProperty(kEnchantSlotTable[s - 1].field).toInteger();
    heroLevel_ = GetHeroProperty("level").toInteger();
    coins_ = GetHeroProperty("store_cash").toNumber();
    if (ui::Control* coins = elem("haveCoins")) coins->setTitle(realToText(coins_));
    // A shortcut revealed by a refused raise lasts until this full refresh, since the reason for
    // it may be gone by then.
    for (const char* c : {"hero_short", "hero_short_anim", "jinBI_short", "jinBI_short_anim"})
        if (ui::Control* control = elem(c)) control->setVisible(false);
    // Must follow the reads above, as the cards and the warning are drawn from the stored members
    // and not from the hero's properties.
    onSetList();
    FireEvent(EventDefine::WND_UPDATE_BTN_TIPS,
              wndUpdateBtnTipsEvent::New(Value::record({{"clearBtnList", Value::list({"house_btn"})},
                                                        {"addBtnList", Value::table()}})));
}

// The common redraw for both update paths: first the six cards, then the warning that compares
// them.
void TeamSkillFrame::onSetList() {
    for (int s = 1; s <= kSlots; ++s) onCanUpdate(s);
    Tips();
}

// Draws the card in its ordinary priced look first, then overrides the price line if the slot has
// reached the hero's level. Drawing the ordinary look each time lets a card recover once the hero
// has levelled up.
void TeamSkillFrame::onCanUpdate(int s) {
    const int64_t L = slotLevel(s);
    if (ui::Control* bonus = elem(enchantCard(s, "_bonus"))) bonus->setTitle(enchantBonusText(s, L));
    if (ui::Control* button = elem("shenji" + std::to_string(s))) button->setEnabled(true);
    ui::Control* price = elem(enchantCard(s, "_price"));
    ui::Control* coin = elem(enchantCard(s, "_coin"));
    if (coin) coin->setVisible(true);
    if (price) {
        // Undoes the wider, shifted price line that the level-cap case below may have left from an
        // earlier draw.
        price->setPos(kEnchantPriceX, price->y());
        price->setSize(kEnchantPriceW, price->height());
        price->setTitle(std::to_string(C(L)));
        price->setTitleColor(ui::colorByName(coins_ < static_cast<double>(C(L)) ? "red" : "navajowhite"));
    }
    if (ui::Control* level = elem(enchantCard(s, "_level"))) level->setTitle("Lv." + std::to_string(L));
    // A slot may not pass the hero's level. With hero level 20 a slot at 20 shows the hint in
    // place of a price, while one at 19 still shows its price.
    if (heroLevel_ <= L && price) {
        price->setTitle(Localize_cns("TEAMSKILLHINT"));
        price->setTitleColor(ui::colorByName("red"));
        if (coin) coin->setVisible(false);
        // With the coin icon hidden the hint takes the whole card width less a margin of 6 on both
        // sides, which is 184.
        price->setPos(6, price->y());
        price->setSize(kEnchantCardW - 12, price->height());
    }
}

// Warns when the highest and the lowest slot are at least 5 levels apart, and names the lowest
// one. Levels 12 and 7 give the warning, 12 and 8 do not.
void TeamSkillFrame::Tips() {
    std::array<std::pair<int64_t, const char*>, kSlots> pairs;
    for (int s = 1; s <= kSlots; ++s) pairs[static_cast<size_t>(s - 1)] = {slotLevel(s), kEnchantSlotTable[s - 1].nameKey};
    // Highest first; among equal levels the earlier enchantSlot stays first, so the last of the lowest is named.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const bool warn = pairs.front().first - pairs.back().first >= 5;
    ui::Control* icon = elem("hini_icon1");
    auto* line = elem<ui::RichDisplayer>("warning");
    if (icon) icon->setVisible(warn);
    if (!line) return;
    line->setVisible(warn);
    // The line is emptied on each call, because addText would otherwise add to the earlier
    // warning.
    line->clear();
    if (warn)
        line->addText(XmlConverter::parseText(format(Localize_cns("TEAMSKILL_HIMI2"), Localize_cns(pairs.back().second)),
                                              {.default_color = "oldlace", .defalut_font = "ht_18_cc_stroke_1_ublack"}));
}

void TeamSkillFrame::setButtons(bool enabled) {
    for (int s = 1; s <= kSlots; ++s)
        if (ui::Control* button = elem("shenji" + std::to_string(s))) button->setEnabled(enabled);
}

// ---- raising

void TeamSkillFrame::onUpdata(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // Skips "shenji", so "shenji4" gives 4. A name without digits there gives 0 from atoi, which
    // the range check below refuses.
    const int s = std::atoi(button->name().c_str() + 6);
    if (s < 1 || s > kSlots) return;
    const int64_t L = slotLevel(s);
    // Coins are tested before the hero's level, so a player short of both is told about the coins
    // and sees just the coin shortcut.
    if (static_cast<double>(C(L)) > coins_) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAMSKILL_HIMI3"));
        for (const char* c : {"jinBI_short", "jinBI_short_anim"})
            if (ui::Control* control = elem(c)) control->setVisible(true);
        return;
    }
    if (heroLevel_ <= L) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TEAMSKILLHINT"));
        for (const char* c : {"hero_short", "hero_short_anim"})
            if (ui::Control* control = elem(c)) control->setVisible(true);
        return;
    }
    // A timer that is already running is kept along with its elapsed time. A new one ticks every
    // 50 ms and is a fallback for a reply that does not come.
    if (!resetBtnTimer_) {
        resetBtnTimer_ = Timer::getInstance()->setTimer(&TeamSkillFrame::onResetBtn, this, kLockTickMs);
        curTime_ = 0;
    }
    // levels_ is left alone here: the card changes when SKILL_UPDATE brings the new level.
    sendLearnEquipEnchant(kEnchantSlotTable[s - 1].requestField, true);
    GameSound::get().playEffect(SystemSound::effect_TEANSKIL);
    setButtons(false);
}

// Adds up the tick times and frees the buttons once 30000 ms have passed without a reply.
void TeamSkillFrame::onResetBtn(double ms) {
    curTime_ += ms;
    if (curTime_ < kLockMs) return;
    killLock();
    setButtons(true);
}

// May be called with no timer running: a handle of 0 skips the kill. Setting the handle to 0 is
// also what makes locked() return false.
void TeamSkillFrame::killLock() {
    if (resetBtnTimer_) Timer::getInstance()->killTimer(resetBtnTimer_);
    resetBtnTimer_ = 0;
    curTime_ = 0;
}

void TeamSkillFrame::onRevUpdateResetBtn(const Value&) {
    const Value skill = EquipMakeSystem::getInstance()->GetSkill();
    const int64_t field = skill.get(1).toInteger();
    // The reply carries the field id at 1 and the new level at 2. If no slot has that field the
    // levels stay as they are, but coins, cards and buttons are still refreshed.
    for (int s = 1; s <= kSlots; ++s)
        if (kEnchantSlotTable[s - 1].requestField == field) levels_[static_cast<size_t>(s - 1)] = skill.get(2).toInteger();
    heroLevel_ = GetHeroProperty("level").toInteger();
    coins_ = GetHeroProperty("store_cash").toNumber();
    // Calls onSetList and not onRefreshList, so the other slots keep their stored levels and a
    // revealed shortcut stays visible.
    onSetList();
    setButtons(true);
    killLock();
    // Keeps the highest slot level seen so far in the role's settings. It is written when it
    // grows, so a value that is equal or lower causes no write.
    const int64_t top = Config::getInstance()->getRoleSetting("int", "topLevel", Value(0)).toInteger();
    const int64_t highest = *std::max_element(levels_.begin(), levels_.end());
    if (highest > top) Config::getInstance()->setRoleSetting("int", "topLevel", Value(highest));
}

// ---- shortcuts

void TeamSkillFrame::onEnterShort(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // The two shortcuts share this handler, and any name other than "jinBI_short" is taken as the
    // hero-level one.
    const bool coins = button->name() == "jinBI_short";
    // Both window names go along as callers, so the guide can show them again when it closes.
    FunTipsFrame::open(coins ? Value::list({"item", 50001}) : Value::list({"hero_level"}),
                       Value::list({"ChangeCharacterFrame", "TeamSkillFrame"}));
    onQuickClose();
    const std::string name = coins ? "jinBI_short" : "hero_short";
    // The shortcut has been used, so its button and animation are hidden to keep them off the next
    // showing.
    for (const std::string& c : {name, name + "_anim"})
        if (ui::Control* control = mElemList[c]) control->setVisible(false);
}

// Hides the window at once, without the shrink animation that onClickClose plays, and takes the
// character window with it if that is visible.
void TeamSkillFrame::onQuickClose() {
    hideWnd();
    if (BaseWnd* card = WngMrg::getInstance()->getWindow("ChangeCharacterFrame"))
        if (card->isVisible()) card->hideWnd();
}

void TeamSkillFrame::onClickClose(const Value&) {
    // The action was created with popShowWnd as its callback, so the animated way leaves the
    // closing to it. Without an action the window is popped directly.
    if (explode_) explode_->hideAction();
    else popShowWnd();
}

}  // namespace rpg

/*
 * Fills and drives the popup for one map area. setcontext takes the area's card, draws the first
 * tab through setPrize and builds the grow action on mRootFrame, so the window has to be loaded
 * before it is called. setPrize reads the area's table row and leaves the level range, cardInfo
 * and ProofInfo behind for the click handlers, which therefore act on the tab drawn last. The two
 * entry buttons lead to the room list directly or to the team flow, whose start callback comes
 * back here and opens the same list.
 */
#include "game/ui/Activity/BrokenHistory/BrokenHistroyHintFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ChaosWorld.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/logic/systems/TeamSystem.h"
#include "game/ui/Activity/BrokenHistory/BossTipsFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyActivityListFrame.h"
#include "game/ui/Activity/BrokenHistory/BrokenHistroyFrame.h"
#include "game/ui/Activity/BrokenHistory/ChaosEntryChecks.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Team/TeamMemberFrame.h"

namespace rpg {

using chaos_entry::field;
using chaos_entry::team;
using chaos_entry::trailingNumber;

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;

// Entry n - 1 is the title of check box n. The array is sized by kTabs, so a surplus key fails to
// compile, while a missing one would silently become a null title key.
constexpr const char* kTabKeys[BrokenHistroyHintFrame::kTabs] = {"JIPINCAILIAO", "HUWEIYINGHUN", "JINBI",
                                                                  "WANGZHEYINGHUN"};
constexpr float kBossY = 190, kBossSize = 110, kPrizeY = 330, kKeyY = 560, kButtonY = 700;

// These names count from 1 and end in the number, because the click handlers recover it with
// trailingNumber: "menu3" gives tab 3, "boss2" gives slot 2.
std::string tabName(int n) { return "menu" + std::to_string(n); }
std::string bossName(int n) { return "boss" + std::to_string(n); }
std::string bossFrameName(int n) { return "bossFrame" + std::to_string(n); }


// An entry without an ItemConfig row falls back to its own number, so 40008 with no row gives
// "item_40008".
std::string itemImage(const Value& entry) {
    const Value row = GetDataRow("ItemConfig", entry);
    return "item_" + (row.isTable() ? row.get("Icon").toString() : entry.toString());
}

// Both entry buttons share everything but x. At x 80 and 320 with a width of 200 they leave 80
// free on either side of the 600 wide window.
ElemInfo hintButton(const char* name, const char* key, float x, EventHandler handler) {
    return {.index_type = T::Button, .name = name, .x = x, .y = kButtonY, .w = 200, .h = 70, .titleKey = key,
            .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
            .event_name = E::MouseUp, .fun_index = std::move(handler)};
}
}  // namespace

WindowDesc BrokenHistroyHintFrame::describe() {
    WindowDesc d{
        .path = "Activity/BrokenHistory/BrokenHistroyHintFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "levelLabel", .x = 30, .y = 80, .w = 540, .h = 34, .title = "",
             .font = "ht_24_cc", .color = "gold"},
            {.index_type = T::Tab, .name = "tab", .x = 20, .y = 120, .w = 560, .h = 60},
        },
    };
    // A pitch of 140 with boxes 135 wide leaves gaps of 5. The fourth box starts at 420 and ends
    // at 555, just inside the 560 wide tab bar.
    for (int n = 1; n <= kTabs; ++n)
        d.controls.push_back({.index_type = T::CheckBox, .name = tabName(n), .parent = "tab",
                              .x = static_cast<float>(n - 1) * 140, .y = 0, .w = 135, .h = 60, .titleKey = kTabKeys[n - 1],
                              .font = "ht_22_cc_stroke_ublack", .color = "white", .image = "anNiu11",
                              .event_name = E::MouseUp, .fun_index = &BrokenHistroyHintFrame::onSecondClick,
                              .checkMode = true});
    d.controls.push_back({.index_type = T::Label, .name = "bossHead", .x = 30, .y = kBossY + 35, .w = 80, .h = 34,
                          .title = "BOSS:", .font = "ht_24_lc", .color = "navajowhite"});
    for (int n = 1; n <= kBossSlots; ++n) {
        // Slot 4 starts at 110 + 3 * 120 = 470 and ends at 580, so a fifth slot would not fit in
        // the 600 wide window.
        const float x = 110 + static_cast<float>(n - 1) * 120;
        d.controls.push_back({.index_type = T::Label, .name = bossFrameName(n), .x = x, .y = kBossY, .w = kBossSize,
                              .h = kBossSize, .image = "touXiangKuang"});
        d.controls.push_back({.index_type = T::ImageBox, .name = bossName(n), .parent = bossFrameName(n), .x = 5, .y = 5,
                              .w = kBossSize - 10, .h = kBossSize - 10, .event_name = E::MouseUp,
                              .fun_index = &BrokenHistroyHintFrame::onOpenBossTips});
    }
    // The key picture is nested three deep, each level inset by 5. keyInner carries the same
    // handler as keyIcon, so a tap on the rim around the icon opens the item hint too.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::Label, .name = "prizeHead", .x = 30, .y = kPrizeY, .w = 540, .h = 34, .titleKey = "HUNDUNSHIJIE58",
         .font = "ht_24_lc", .color = "navajowhite"},
        {.index_type = T::RichDisplayer, .name = "prizeText", .x = 30, .y = kPrizeY + 40, .w = 540, .h = 180,
         .font = "ht_22_lc", .color = "white", .displayFlags = ui::TEXT_LEFT | ui::TEXT_TOP},
        {.index_type = T::Label, .name = "keyHead", .x = 30, .y = kKeyY + 30, .w = 120, .h = 34,
         .titleKey = "HUNDUNSHIJIE25", .font = "ht_24_lc", .color = "navajowhite"},
        {.index_type = T::Label, .name = "keyFrame", .x = 150, .y = kKeyY, .w = 100, .h = 100, .image = "touXiangKuang"},
        {.index_type = T::Label, .name = "keyInner", .parent = "keyFrame", .x = 5, .y = 5, .w = 90, .h = 90,
         .image = "di", .event_name = E::MouseUp, .fun_index = &BrokenHistroyHintFrame::onOpenTips},
        {.index_type = T::ImageBox, .name = "keyIcon", .parent = "keyInner", .x = 5, .y = 5, .w = 80, .h = 80,
         .image = "item_40008", .event_name = E::MouseUp, .fun_index = &BrokenHistroyHintFrame::onOpenTips},
        {.index_type = T::RichDisplayer, .name = "keyTips", .x = 270, .y = kKeyY + 20, .w = 300, .h = 60,
         .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
        hintButton("enter_btn", "BUTTON_ENTER", 80, &BrokenHistroyHintFrame::TestSingleEnter),
        hintButton("team_btn", "TITLE_ZUDUI", 320, &BrokenHistroyHintFrame::TestTeamEnter),
    };
    d.controls.insert(d.controls.end(), rest.begin(), rest.end());
    return d;
}

// ---- life

void BrokenHistroyHintFrame::onLoad() {
    // The template comes first because it assigns mElemList as a whole; done after createControls
    // it would replace the list that the window's own controls are looked up in.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, E::MouseUp, &BrokenHistroyHintFrame::onClose, this);
    createControls();
    // Naming "tab" as parent only places the boxes. They also have to be added as items, in order,
    // so that select(0) in setcontext means the first one.
    if (auto* tab = elem<ui::Tab>("tab"))
        for (int n = 1; n <= kTabs; ++n)
            if (auto* box = elem<ui::CheckBox>(tabName(n))) tab->addItem(box);
}

void BrokenHistroyHintFrame::dropAction() {
    // Clearing the pointer after the delete lets the show, hide and close paths test it, and makes
    // a second call do nothing.
    if (frameAction_) Delete(frameAction_);
    frameAction_ = nullptr;
}

void BrokenHistroyHintFrame::onUnLoad() { dropAction(); }

void BrokenHistroyHintFrame::onShow() {
    BaseWnd::onShow();
    // The action exists only after setcontext, so that has to run before the window is shown for
    // the popup to grow; without it the frame simply appears.
    if (frameAction_) frameAction_->showAction();
    mRootFrame->setVisible(true);
}

void BrokenHistroyHintFrame::onHide() {
    // The action is stopped before the frame is hidden. The map window is only looked up, not
    // created, and when it is absent the cast yields null and the return button step is skipped.
    if (frameAction_) frameAction_->stop();
    if (mRootFrame) mRootFrame->setVisible(false);
    if (auto* map = dynamic_cast<BrokenHistroyFrame*>(WngMrg::getInstance()->findMadeWindow("BrokenHistroyFrame")))
        map->SetBtnVisible();
    BaseWnd::onHide();
}

// ---- operations

void BrokenHistroyHintFrame::setcontext(const Value& c, const std::string& name) {
    // The card is stored first because setPrize finds its table row by the card's id.
    card = c;
    setPrize(1);
    if (auto* tab = elem<ui::Tab>("tab")) {
        // A window reused for another area may still have the last tab checked, so all boxes are
        // cleared first. The tab control counts from 0 while menuIndex counts from 1.
        for (int n = 1; n <= kTabs; ++n)
            if (auto* box = elem<ui::CheckBox>(tabName(n))) box->setChecked(false);
        tab->select(0);
    }
    menuIndex = 1;
    // The old action belongs to the previously tapped button, so it is replaced for each area. The
    // path names the new origin, for example "BrokenHistroyFrame/map_HDSJ3", and hideWnd is handed
    // over as callback so that onClose can leave the hiding to the action.
    dropAction();
    frameAction_ = FrameExplodeAction::New(mRootFrame, "BrokenHistroyFrame/" + name, Value(), {}, &BaseWnd::hideWnd, this);
    const Value row = GetDataRow("RobberConfig", GetBrokenIndex(card.get("id")));
    // An area whose row has an empty proof1 hides the tab bar, which keeps the player on tab 1. A
    // missing row leaves the bar visible.
    const bool noTabs = row.isTable() && row.get("proof1").len() == 0;
    if (ui::Control* tab = elem("tab")) tab->setVisible(!noTabs);
}

Value BrokenHistroyHintFrame::getData() const {
    return Value::record({{"card", card}, {"menuIndex", menuIndex}, {"level", level}, {"UPlevel", UPlevel},
                          {"enterWay", enterWay}});
}

void BrokenHistroyHintFrame::updateBtnStateByTeamInfo() {
    // A player without a team or leading one may enter; an ordinary member gets both buttons
    // disabled.
    const bool enabled = !team()->isHaveTeam() || team()->isCaptain();
    for (const char* b : {"enter_btn", "team_btn"})
        if (ui::Control* c = elem(b)) c->setEnabled(enabled);
}

// ---- a tab

void BrokenHistroyHintFrame::setPrize(int num) {
    // The tab number picks the columns: tab 2 reads Boss2, item2 and proof2. The level range and
    // the tower floor have no number and are the same for all tabs.
    const Value row = robberRowOfArea(card.get("id"));
    const std::string tab = std::to_string(num);
    const Value bosses = row.get("Boss" + tab);
    for (int n = 1; n <= kBossSlots; ++n) {
        // The boss cell is either a table with one entry per slot or a single value, which goes to
        // slot 1 and leaves slots 2 to 4 empty. An entry of 0 also counts as empty and hides its
        // frame.
        const Value entry = bosses.isTable() ? bosses.get(n) : (n == 1 ? bosses : Value());
        const bool shown = !entry.isNil() && entry.toInteger() != 0;
        if (ui::Control* frame = elem(bossFrameName(n))) frame->setVisible(shown);
        if (ui::Control* boss = elem(bossName(n))) boss->setImage(shown ? "pet_" + entry.toString() : std::string());
    }
    level = row.get("level").toInteger();
    UPlevel = row.get("high").toInteger();
    index = row.get("index").toInteger();

    if (auto* prize = elem<ui::RichDisplayer>("prizeText")) {
        prize->clear();
        const Value items = row.get("item" + tab);
        // The rewards are joined with "#br" and parsed in one go, so items a, b and c become
        // "a#brb#brc". Both branches set the heading, since the label still holds the text of the
        // tab drawn before.
        if (items.len() > 0) {
            static const XmlStyle style{.default_color = "navajowhite", .defalut_font = "ht_24_cc_stroke_2_ublack"};
            std::string all;
            for (size_t i = 1; i <= items.len(); ++i) all += (i > 1 ? "#br" : "") + items.get(static_cast<int64_t>(i)).toString();
            prize->addText(XmlConverter::parseText(all, style));
            if (ui::Control* head = elem("prizeHead")) head->setTitle(Localize_cns("HUNDUNSHIJIE58"));
        } else {
            prize->addText(XmlConverter::parseText(Localize_cns("HUNDUNSHIJIE59")));
            if (ui::Control* head = elem("prizeHead")) head->setTitle(Localize_cns("HUNDUNSHIJIE60"));
        }
    }

    // In the proof list, element 3 is the item entry used for the icon and the hint; elements 2
    // and 1 fill the tip text in that order. An empty list means the tab has no key item and hides
    // all three key controls.
    const Value proof = row.get("proof" + tab);
    const bool haveKeyItem = proof.len() > 0;
    if (auto* tips = elem<ui::RichDisplayer>("keyTips")) {
        tips->clear();
        if (haveKeyItem) {
            static const XmlStyle style{.default_color = "ublack", .defalut_font = "ht_18_lc"};
            tips->addText(XmlConverter::parseText(
                format(Localize_cns("HUNDUNSHIJIE26"), proof.get(2).toString(), proof.get(1).toString()), style));
        }
    }
    for (const char* k : {"keyFrame", "keyInner", "keyIcon"})
        if (ui::Control* c = elem(k)) c->setVisible(haveKeyItem);
    if (haveKeyItem)
        if (ui::Control* icon = elem("keyIcon")) icon->setImage(itemImage(proof.get(3)));

    const Value need = row.get("towerFloor");
    auto* tower = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower);
    const Value reached = tower ? tower->GetSkyInfo().get("maxFloor") : Value();
    // The gate closes only when both floors are known numbers: with 30 needed, a best floor of 29
    // disables the controls and 30 leaves them enabled. A missing tower activity or floor value
    // does not gate.
    const bool gated = need.isNumber() && reached.isNumber() && need.toInteger() > reached.toInteger();
    for (const char* b : {"enter_btn", "team_btn", "keyIcon"})
        if (ui::Control* c = elem(b)) c->setEnabled(!gated);

    // onOpenBossTips reads cardInfo and onOpenTips reads ProofInfo, so both are replaced on every
    // tab change.
    cardInfo = row;
    ProofInfo = proof;
    if (ui::Control* title = mElemList["title"]) title->setTitle(card.get("title").toString());
    if (ui::Control* range = elem("levelLabel"))
        range->setTitle(std::to_string(level) + " - " + std::to_string(UPlevel));
}

// ---- handlers

void BrokenHistroyHintFrame::onSecondClick(const Value& args) {
    const int n = trailingNumber(args.get("name").toString());
    // The number becomes part of column names in setPrize, so anything outside 1 to kTabs is
    // dropped before menuIndex changes.
    if (n < 1 || n > kTabs) return;
    setPrize(n);
    menuIndex = n;
}

void BrokenHistroyHintFrame::onClose(const Value&) {
    // With an action the shrink plays first; without one nothing else would hide the window, so it
    // is hidden directly.
    if (frameAction_) frameAction_->hideAction();
    else hideWnd();
}

void BrokenHistroyHintFrame::openRoomList() {
    auto* list = WngMrg::getInstance()->getWindow<BrokenHistroyActivityListFrame>("BrokenHistroyActivityListFrame");
    if (!list) return;
    // The list receives the current tab and enterWay before it is shown, so both must be up to
    // date when this is called.
    list->setData(card, menuIndex, level, UPlevel, enterWay);
    list->showWnd();
}

void BrokenHistroyHintFrame::TestSingleEnter(const Value&) {
    enterWay = 1;
    // A captain who taps the single entry is sent through the team flow, which changes enterWay
    // from 1 to 2. Everyone else goes straight to the room list.
    if (team()->isHaveTeam() && team()->isCaptain()) return TestTeamEnter();
    openRoomList();
}

void BrokenHistroyHintFrame::TestTeamEnter(const Value&) {
    enterWay = 2;
    // The target is a list of area id, then tab, so the second tab of an area with id 5 is saved
    // as {5, 2}. It is stored before the team flow starts.
    chaos_entry::saveTarget(Value::list({card.get("id"), menuIndex}));
    onOpenTeamFrame();
}

void BrokenHistroyHintFrame::onOpenTeamFrame() {
    chaos_entry::openTeamFlow(card.get("id"), level, [this] {
        auto* room = WngMrg::getInstance()->getWindow<TeamMemberFrame>("TeamMemberFrame");
        if (!room) return;
        // The callback gets its owner as a plain Object and casts it back to this class; any other
        // owner yields an empty value instead of opening the list.
        room->setWindowType(2, {}, nullptr, [](Object* owner) {
            if (auto* self = dynamic_cast<BrokenHistroyHintFrame*>(owner)) return self->onClickTeamStart();
            return Value();
        }, this);
        room->showWnd();
        room->refreshFrame();
    });
}

Value BrokenHistroyHintFrame::onClickTeamStart() {
    openRoomList();
    return Value();
}

void BrokenHistroyHintFrame::onOpenBossTips(const Value& args) {
    const int slot = trailingNumber(args.get("name").toString());
    auto* tips = WngMrg::getInstance()->getWindow<BossTipsFrame>("BossTipsFrame");
    if (!tips || slot < 1) return;
    // The tips window is loaded, then given the row, tab and slot, and shown last, once its data
    // is set.
    tips->loadWnd();
    tips->setIndex(cardInfo, menuIndex, slot);
    tips->showWnd();
}

void BrokenHistroyHintFrame::onOpenTips(const Value&) {
    // A tab without a key item has no entry to show. Otherwise the hint works on a temporary item
    // built from the entry alone.
    if (ProofInfo.len() == 0) return;
    ItemPtr preview = Item::New(Value::record({{"entry", ProofInfo.get(3)}}));
    if (!preview) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))}, {"petInfo", Value()}, {"source", "shop"}}));
}

}  // namespace rpg

/*
 * Runs a tabbed list of forge recipes whose differences between lists come from the RecipeListKind
 * that a subclass returns from kind. Loading builds a fixed stock of row controls; each refresh
 * gathers and sorts the recipes again, filters them by the tab key, fills the hidden rows and
 * starts a timer that reveals them. Row n, shown_[n - 1] and rowSlides_[n - 1] belong together,
 * and the tap handlers rely on this to get from a control's name to its recipe. Forge taps and the
 * guide's shortcut both end in openForge.
 */
#include "game/ui/Item/EquipMake/RecipeListWnd.h"

#include "core/Format.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/EquipmakehintFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kListWndW = 640, kListWndH = 800;
constexpr float kListTabY = 85, kListTabH = 56, kRecipeListX = 12, kRecipeListY = 145, kRecipeViewH = 545;
constexpr int kListTabGroup = 1;
const char* const kListTabFont = "ht_20_cc_stroke_saddlebrown";
const char* const kListTabFontOff = "ht_20_cc_stroke_ublack";

std::string listTabName(size_t k) { return "tab" + std::to_string(k); }
}  // namespace

// ---- life

void RecipeListWnd::onLoad() {
    // kind is virtual and supplies the title, tabs and filter, so this one load serves every
    // subclass.
    const RecipeListKind& k = kind();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kListWndW, kListWndH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) {
        std::string text;
        for (const char* key : k.titleKeys) text += Localize_cns(key);
        title->setTitle(text);
    }
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &RecipeListWnd::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "tabBar", .x = 15, .y = kListTabY, .w = kListWndW - 30, .h = kListTabH,
         .scale_image = "xuanXiangHeiDi"},
        {.index_type = T::ScrollWidget, .name = "list", .x = kRecipeListX, .y = kRecipeListY, .w = kListW, .h = kRecipeViewH},
        {.index_type = T::Label, .name = "list_bar", .x = kRecipeListX + kListW - 8, .y = kRecipeListY, .w = 6, .h = kRecipeViewH,
         .scale_image = "changDuTiao", .touchPassThrough = true},
    };
    // With four tabs tabW is (640 - 40) / 4 = 150, so the boxes are 140 wide and start at x 5,
    // 155, 305 and 455. A kind needs at least one tab, since onShow also reads the default tab's
    // entry.
    const float tabW = (kListWndW - 40) / static_cast<float>(k.tabs.size());
    for (size_t i = 0; i < k.tabs.size(); ++i)
        c.push_back({.index_type = T::CheckBox, .name = listTabName(i + 1), .parent = "tabBar", .x = 5 + tabW * static_cast<float>(i),
                     .y = 4, .w = tabW - 10, .h = kListTabH - 8, .titleKey = k.tabs[i].caption, .font = "ht_24_cc",
                     .color = "white", .image = "xuanzetab", .event_name = E::MouseUp,
                     .fun_index = &RecipeListWnd::onClickTab, .checkMode = true});
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    for (size_t i = 0; i < k.tabs.size(); ++i)
        if (mElemList.contains(listTabName(i + 1)))
            if (auto* tab = elem<ui::CheckBox>(listTabName(i + 1))) tab->setGroup(kListTabGroup);
    if (auto* list = elem<ui::ScrollArea>("list")) list->setContentSize(kListW, 1000);
    slides_.make(mRootFrame, this, &RecipeListWnd::onSlideOutEnd);
    gathered_ = equip_make::gatherRecipes(k.keep);
    // makeRow appends to rowSlides_ and sets rowsMade_ to its own n, so rows have to be made from
    // 1 upwards without gaps.
    rowsMade_ = 0;
    for (size_t n = 1; n <= gathered_.size(); ++n) makeRow(static_cast<int>(n));
}

void RecipeListWnd::onUnLoad() {
    // The reveal goes first because its tick reads shown_ and rowSlides_, which are emptied below.
    stopReveal();
    // The slides are held as raw pointers and deleted here; a null entry stands for a row whose
    // window was not made.
    for (MoveAction* a : rowSlides_)
        if (a) Delete(a);
    rowSlides_.clear();
    slides_.drop();
    rowsMade_ = 0;
    gathered_.clear();
    shown_.clear();
}

void RecipeListWnd::onShow() {
    BaseWnd::onShow();
    const RecipeListKind& k = kind();
    slides_.show(0, false);
    // defaultTab counts from 1, so it must lie between 1 and the number of tabs. Each show starts
    // on that tab again, whichever one was open before the hide.
    showKey_ = k.tabs[static_cast<size_t>(k.defaultTab - 1)].key;
    for (size_t i = 1; i <= k.tabs.size(); ++i)
        if (auto* tab = elem<ui::CheckBox>(listTabName(i))) {
            tab->setChecked(static_cast<int>(i) == k.defaultTab);
            // Tabs count from 1 here, so a disabledTab of 0 matches none and leaves them all
            // enabled.
            tab->setEnabled(static_cast<int>(i) != k.disabledTab);
        }
    refresh();
    if (const char* tip = k.tabs[static_cast<size_t>(k.defaultTab - 1)].guideTip; *tip)
        GuideSystem::getInstance()->clearBtnTips(tip);
    // While the list is shown, item changes run a full refresh, which picks up new material counts
    // but also scrolls to the top and replays the reveal. onHide removes both handlers, so a
    // hidden list does not react.
    RegisterEvent(EventDefine::ITEM_UPDATE, &RecipeListWnd::refresh, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &RecipeListWnd::refresh, this);
}

void RecipeListWnd::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &RecipeListWnd::refresh, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &RecipeListWnd::refresh, this);
    stopReveal();
    // A row's slide must not run on a hidden list.
    for (MoveAction* a : rowSlides_)
        if (a && a->isRunning()) a->stop();
    slides_.hide();
    BaseWnd::onHide();
}

// ---- rows

void RecipeListWnd::makeRow(int n) {
    const std::string row = rowPart("window", n);
    // Rows are 110 high at a pitch of 115, which leaves a gap of 5; row 3 starts at y 230.
    const float y = static_cast<float>(n - 1) * kRowPitch;
    // The icon and its quality frame cover the same square, and this flag decides which of them
    // keeps the touch: the icon for a top-grade list, the frame otherwise. Both lead to
    // onOpenTips.
    const bool topGrade = kind().topGrade;
    const std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = "list", .x = 0, .y = y, .w = kRowW, .h = kRowH, .visible = false},
        {.index_type = T::Button, .name = rowPart("List_bg", n), .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .event_name = E::MouseDown, .fun_index = &RecipeListWnd::onRowDown},
        {.index_type = T::Button, .name = rowPart("image", n), .parent = row, .x = 15, .y = 10, .w = 90, .h = 90,
         .event_name = E::MouseUp, .fun_index = &RecipeListWnd::onOpenTips, .touchPassThrough = !topGrade},
        {.index_type = T::Button, .name = rowPart("image_quality", n), .parent = row, .x = 15, .y = 10, .w = 90, .h = 90,
         .image = "kuang_1", .event_name = E::MouseUp, .fun_index = &RecipeListWnd::onOpenTips,
         .touchPassThrough = topGrade, .more_events = {{E::MouseDown, &RecipeListWnd::onRowDown}}},
        {.index_type = T::Label, .name = rowPart("name", n), .parent = row, .x = 120, .y = 8, .w = 300, .h = 32,
         .font = "ht_24_lc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart("rank", n), .parent = row, .x = 120, .y = 42, .w = 300, .h = 28,
         .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart("unLock_rank", n), .parent = row, .x = 120, .y = 72, .w = 200, .h = 28,
         .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart("hint_bg", n), .parent = row, .x = 300, .y = 72, .w = 28, .h = 28,
         .image = "tanHao", .touchPassThrough = true},
        {.index_type = T::Label, .name = rowPart("hint", n), .parent = row, .x = 330, .y = 72, .w = 130, .h = 28,
         .titleKey = "SKILL_HINT_NOT_ENOUGH_CAILIAO", .font = "ht_20_lc", .color = "red", .touchPassThrough = true},
        {.index_type = T::Button, .name = rowPart("dz_btn", n), .parent = row, .x = 470, .y = 27, .w = 116, .h = 56,
         .titleKey = "FORGE", .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu13_default",
         .event_name = E::MouseUp, .fun_index = &RecipeListWnd::onClickForge},
    };
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    ui::Control* made = mElemList[row];
    // The slide brings the row in from one window width to the left, x -640 to 0, at its own y. A
    // null is still pushed when the window is missing, so that later rows keep their index.
    rowSlides_.push_back(made ? MoveAction::New(made, kRowSlideMs,
                                                Value::record({{"startX", -kListWndW}, {"startY", y}, {"endX", 0.0f},
                                                               {"endY", y}, {"moveType", "inertional"}}))
                              : nullptr);
    rowsMade_ = n;
}

void RecipeListWnd::fillRow(int n, const equip_make::Recipe& r, int64_t heroLevel) {
    const RecipeListKind& k = kind();
    const equip_make::QualityLook look = equip_make::qualityLook(r.record.get("quality"));
    if (ui::Control* c = mElemList[rowPart("image", n)]) c->setImage("item_" + r.product.get("Icon").toString());
    if (ui::Control* c = mElemList[rowPart("image_quality", n)]) c->setImage(look.frame);
    if (ui::Control* c = mElemList[rowPart("name", n)]) {
        c->setTitle(r.product.get("name").toString());
        c->setTitleColor(ui::colorByName(look.color));
    }
    if (ui::Control* c = mElemList[rowPart("rank", n)])
        c->setTitle(Localize_cns("USE_LEVEL1") + ":" + std::to_string(r.useLevel));
    // A recipe is open from its own level on: with level 40, a hero at 39 finds it locked and one
    // at 40 does not.
    const bool locked = r.level > heroLevel;
    if (ui::Control* c = mElemList[rowPart("unLock_rank", n)])
        c->setTitle(locked ? format(Localize_cns("SKILL_LOCK"), r.level) : Localize_cns("YI_JIE_SUO"));
    bool hint = equip_make::showsShortMark(r.record, k.topGrade);
    // Rows are reused for other recipes, so the text is set on each fill, even when the mark ends
    // up hidden.
    if (ui::Control* c = mElemList[rowPart("hint", n)])
        c->setTitle(Localize_cns(locked && k.lockHint == RecipeListKind::LockHint::Locked ? "TEAMSKILLHINT"
                                                                                             : "SKILL_HINT_NOT_ENOUGH_CAILIAO"));
    // For a locked row, Locked forces the mark on with its own text, Hidden forces it off, and
    // AsTested keeps the result of the material check. An unlocked row shows that result in all
    // three cases.
    if (locked && k.lockHint == RecipeListKind::LockHint::Locked) hint = true;
    if (locked && k.lockHint == RecipeListKind::LockHint::Hidden) hint = false;
    for (const char* part : {"hint_bg", "hint"})
        if (ui::Control* c = mElemList[rowPart(part, n)]) c->setVisible(hint);
    if (ui::Control* c = mElemList[rowPart("window", n)]) c->setEnabled(!locked);
}

// ---- refresh

void RecipeListWnd::refresh(const Value&) {
    const RecipeListKind& k = kind();
    // Read once, so that the sorting and the lock state of the rows go by the same hero level.
    const int64_t heroLevel = GetHeroProperty("level").toInteger();
    gathered_ = equip_make::gatherRecipes(k.keep);
    shown_.clear();
    for (equip_make::Recipe& r : equip_make::sortRecipes(gathered_, heroLevel, k.topGrade))
        if (r.record.get(k.tabField).toInteger() == showKey_) shown_.push_back(std::move(r));
    // Rows were made for the recipes gathered at the load; a table that grew since shows as many.
    const int n = std::min(static_cast<int>(shown_.size()), rowsMade_);
    // Every made row is hidden, not just the ones about to be filled; otherwise rows left from a
    // longer tab would stay below a shorter one.
    for (int i = 1; i <= rowsMade_; ++i)
        if (ui::Control* row = mElemList[rowPart("window", i)]) row->setVisible(false);
    for (int i = 1; i <= n; ++i) fillRow(i, shown_[static_cast<size_t>(i - 1)], heroLevel);
    // Cutting shown_ to the rows that exist keeps the reveal and the tap handlers from indexing
    // past rowSlides_ or naming a row without controls.
    shown_.resize(static_cast<size_t>(n));
    const float rows = static_cast<float>(n);
    if (auto* list = elem<ui::ScrollArea>("list"))
        list->setContentSize(kListW, rows * k.heightTest > k.heightFloor ? rows * k.heightPitch : k.heightFloor);
    highlightTab();
    startReveal();
}

void RecipeListWnd::highlightTab() {
    const RecipeListKind& k = kind();
    for (size_t i = 1; i <= k.tabs.size(); ++i)
        if (ui::Control* tab = mElemList[listTabName(i)]) {
            const bool on = k.tabs[i - 1].key == showKey_;
            tab->setTitleColor(ui::colorByName(on ? "white" : "darksalmon"));
            tab->setFont(on ? kListTabFont : kListTabFontOff);
        }
    // Besides colouring the tabs, this returns the list to its top, where the reveal begins.
    if (auto* list = elem<ui::ScrollArea>("list")) list->scrollTo(0, 0);
}

void RecipeListWnd::startReveal() {
    // A refresh can come in the middle of a reveal. Stopping the old timer first resets the count,
    // so one timer runs and starts again from row 1.
    stopReveal();
    revealTimer_ = Timer::getInstance()->setTimer(&RecipeListWnd::onRevealTick, this, kRevealMs, true);
}

void RecipeListWnd::stopReveal() {
    if (revealTimer_ && Timer::getInstance()->isRunning(revealTimer_)) Timer::getInstance()->killTimer(revealTimer_);
    revealTimer_ = 0;
    revealCount_ = 0;
}

void RecipeListWnd::onRevealTick(double) {
    ++revealCount_;
    // The count goes up before the test, so three rows take ticks 1 to 3 and tick 4 stops the
    // timer. An empty list stops on its first tick.
    if (revealCount_ > static_cast<int>(shown_.size())) return stopReveal();
    if (ui::Control* row = mElemList[rowPart("window", revealCount_)]) row->setVisible(true);
    // A slide lasts 200 ms and the next row follows after 50, so several rows move at once.
    if (MoveAction* slide = rowSlides_[static_cast<size_t>(revealCount_ - 1)]) slide->run();
}

// ---- taps

int RecipeListWnd::rowOf(const Value& args, const char* prefix) const {
    const ui::Control* c = ui::controlOf(args["window"]);
    const int n = c ? ui_util::RowOfName(c->name(), prefix) : 0;
    return n >= 1 && n <= static_cast<int>(shown_.size()) ? n : 0;
}

void RecipeListWnd::onClickTab(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    const int n = c ? ui_util::RowOfName(c->name(), "tab") : 0;
    const RecipeListKind& k = kind();
    if (n < 1 || n > static_cast<int>(k.tabs.size())) return;
    // The key has to change before refresh, which filters by it and highlights the matching tab.
    showKey_ = k.tabs[static_cast<size_t>(n - 1)].key;
    if (const char* tip = k.tabs[static_cast<size_t>(n - 1)].guideTip; *tip) GuideSystem::getInstance()->clearBtnTips(tip);
    refresh();
}

void RecipeListWnd::onClickForge(const Value& args) {
    if (const int n = rowOf(args, "dz_btn")) openForge(shown_[static_cast<size_t>(n - 1)].record, true);
}

void RecipeListWnd::onOpenTips(const Value& args) {
    // The tap may come from the quality frame or from the icon, depending on the list's grade, so
    // both names are tried.
    int n = rowOf(args, "image_quality");
    if (!n) n = rowOf(args, "image");
    if (!n) return;
    const Value& record = shown_[static_cast<size_t>(n - 1)].record;
    // The tips describe a preview item built from the recipe's Id and quality, not a piece taken
    // from the player's goods.
    ItemPtr preview = Item::New(Value::record(
        {{"entry", record.get("Id")}, {"equip_quality", record.get("quality")}, {"equip_preview", 1}}));
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(preview.get()))},
         {"petInfo", Value()},
         {"source", "shop"},
         {"spaceX", args.get("x")},
         {"spaceY", args.get("y")},
         {"superFrame", Value(static_cast<Object*>(this))},
         {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

void RecipeListWnd::onRowDown(const Value&) { GameSound::get().playEffect(SystemSound::effect_btnClick); }

// Leaving takes two steps: this starts the slide out, and onSlideOutEnd, handed to slides_ at the
// load, closes the window when it has finished.
void RecipeListWnd::onClickReturn(const Value&) { slides_.slideOut(); }
void RecipeListWnd::onSlideOutEnd() { popShowWnd(); }

void RecipeListWnd::shoutcut(const Value& entry, const Value& quality, const Value&) {
    if (!entry.isNumber() || !quality.isNumber()) return;
    // Searches gathered_ rather than shown_, so a recipe is found even if its tab is not the open
    // one. Before the first load gathered_ is empty and nothing matches.
    for (const equip_make::Recipe& r : gathered_)
        if (r.id == entry.toInteger() && r.quality == quality.toInteger()) {
            hideWnd();
            openForge(r.record, false);
            return;
        }
}

// The record is handed over, as a list of one, before the forge is shown. A forge tap passes load
// as true to have the window loaded first, while the guide's way passes false; without a forge
// window nothing happens.
void RecipeListWnd::openForge(const Value& record, bool load) {
    auto* forge = WngMrg::getInstance()->getWindow<EquipmakehintFrame>("EquipmakehintFrame");
    if (!forge) return;
    if (load) forge->loadWnd();
    forge->onSetItem(Value::list({record}));
    forge->showWnd();
}

}  // namespace rpg

/*
 * Runs a tickable item list whose rows are built on demand. Showing the window, tapping a tab and
 * both item events all lead to rebuild, which refills listed_, empties chosen_ and restarts the
 * timed reveal. The row callbacks given to the scroll area in onLoad read listed_, chosen_ and
 * revealed_, so rebuild settles those three before it sets the row count. A tap turns the
 * control's name back into a 1-based row number, and the item sits at that number minus one in
 * listed_. Both ways of resolving end in openPreview, which hands item pointers to the preview
 * window.
 */
#include "game/ui/Item/EquipMake/EquipResolveFrame.h"

#include <algorithm>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/EquipMake.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/EquipResolveRetrunFrame.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "launch/framework/Event.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kResolveW = 640, kResolveH = 800;
// The controls under the list are placed from the list's bottom edge, 145 + 430 = 575, so changing
// either number moves the count, hints and buttons along with it.
constexpr float kResolveListX = 12, kResolveListY = 145, kResolveViewH = 430;
constexpr int kResolveTabGroup = 1;
constexpr int kResolveSpecialUseLevel = 20;
// Indexed from 0, while tab names, tab_ and the equipStar it is compared with count from 1; tab k
// takes key k - 1.
const char* const kResolveTabKeys[3] = {"COMMON", "ZHENXI", "CHAOFAN"};

std::string resolveTabName(int k) { return "tab" + std::to_string(k); }
std::string resolveRowName(int n) { return "row" + std::to_string(n); }
// Gives names such as "row3_choose". The row number must stay directly after "row", because the
// tap handlers recover it from the tapped part's name.
std::string resolveRowPart(int n, const char* part) { return resolveRowName(n) + "_" + part; }

// A special item is listed when it may be split, has a quality of Gold or above and a use level of
// 20 or more.
bool resolveSplittable(const Item& item) {
    // The quality is tested for nil before it is compared, so an item that carries no quality is
    // left out.
    const Value quality = item.getProperty("equip_quality");
    return item.getRefProperty("canSplit").toInteger() == 1 && !quality.isNil() &&
           quality.toInteger() >= opEquipQuality::Gold && item.getRefProperty("uselevel").toInteger() >= kResolveSpecialUseLevel;
}
}  // namespace

WindowDesc EquipResolveFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "tabBar", .x = 15, .y = 85, .w = kResolveW - 30, .h = 56, .scale_image = "xuanXiangHeiDi"},
    };
    // The tabs start at x = 10, 210 and 410 and are 180 wide, so the last one ends at 590, inside
    // the 610 wide bar.
    for (int k = 1; k <= 3; ++k)
        c.push_back({.index_type = T::CheckBox, .name = resolveTabName(k), .parent = "tabBar", .x = 10 + 200 * static_cast<float>(k - 1),
                     .y = 4, .w = 180, .h = 48, .titleKey = kResolveTabKeys[k - 1], .font = "ht_24_cc_stroke_ublack_Y10",
                     .color = "white", .image = "xuanzetab", .event_name = E::MouseUp,
                     .fun_index = &EquipResolveFrame::onClickTab, .checkMode = true});
    // The fenJian icon button lies over the left end of resolve_btn, 410 to 446 within 400 to 600,
    // and shares its handler, so a tap on either one does the same.
    const std::vector<ElemInfo> rest = {
        {.index_type = T::ScrollWidget, .name = "list", .x = kResolveListX, .y = kResolveListY, .w = kListW, .h = kResolveViewH},
        {.index_type = T::Label, .name = "count", .x = 30, .y = kResolveListY + kResolveViewH + 6, .w = 200, .h = 34,
         .font = "ht_22_lc", .color = "white"},
        {.index_type = T::RichDisplayer, .name = "hint1", .x = 30, .y = kResolveListY + kResolveViewH + 44, .w = 580, .h = 28,
         .font = "ht_18_lc"},
        {.index_type = T::RichDisplayer, .name = "hint2", .x = 30, .y = kResolveListY + kResolveViewH + 74, .w = 580, .h = 28,
         .font = "ht_18_lc"},
        {.index_type = T::Button, .name = "resolve_btn", .x = 400, .y = kResolveListY + kResolveViewH + 2, .w = 200, .h = 40,
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu13_default",
         .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickResolve},
        {.index_type = T::Button, .name = "fenJian", .x = 410, .y = kResolveListY + kResolveViewH + 4, .w = 36, .h = 36,
         .image = "fenJian", .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickResolve},
        {.index_type = T::Button, .name = "resolveAll_btn", .x = 240, .y = kResolveListY + kResolveViewH + 2, .w = 150, .h = 40,
         .titleKey = "FENGJIE_HIMI6", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickResolveAll},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    // The rows are absent from this table because makeRow creates them while the window runs.
    return {.path = "Item/EquipMake/EquipResolveFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c), .madeInCode = {"row"}};
}

// ---- life

void EquipResolveFrame::onLoad() {
    // The look comes first because it fills mElemList with the template's controls, among them the
    // title and the return button used just below; createControls then adds the window's own.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kResolveW, kResolveH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ZHUANGBEIFENJIE"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &EquipResolveFrame::onClickReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // One shared group ties the three check boxes together as a single choice.
    for (int k = 1; k <= 3; ++k)
        if (mElemList.contains(resolveTabName(k)))
            if (auto* tab = elem<ui::CheckBox>(resolveTabName(k))) tab->setGroup(kResolveTabGroup);
    // The leading spaces push the caption to the right, clear of the fenJian icon lying on the
    // button's left end.
    if (ui::Control* b = mElemList["resolve_btn"]) b->setTitle("        " + Localize_cns("FENJIE"));
    equip_upgrade::writeRich(mElemList["hint1"], "#GANTANHAO" + Localize_cns("FENJIELABEL1"), "ublack", "ht_18_lc");
    equip_upgrade::writeRich(mElemList["hint2"], "#GANTANHAO" + Localize_cns("FENJIELABEL2"), "ublack", "ht_18_lc");
    // Row numbers in these callbacks count from 1. makeRow creates the controls, fillRow writes an
    // item into them and dropRow frees what this class holds for the row.
    if (auto* list = elem<ui::ScrollArea>("list")) {
        list->setLazyRows({
            .make = [this](int n) { return makeRow(n); },
            .fill = [this](int n, ui::Control* row) { fillRow(n, row); },
            .drop = [this](int n, ui::Control*) { dropRow(n); },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "row"); },
        });
        list->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
    frameSlides_.make(mRootFrame, this, &EquipResolveFrame::onSlideOutEnd);
}

void EquipResolveFrame::onUnLoad() {
    // The timer stops first, so no tick can reach rows or slides that are being torn down. dropRow
    // nulls each slot it deletes, so the loop after releaseAll deletes only the slides still left
    // and none of them twice.
    stopReveal();
    if (ui::LazyRows* list = rows()) list->releaseAll();
    for (MoveAction* a : slides_)
        if (a) Delete(a);
    slides_.clear();
    frameSlides_.drop();
    listed_.clear();
    chosen_.clear();
}

void EquipResolveFrame::onShow() {
    BaseWnd::onShow();
    // Each showing starts on the first tab. tab_ has to be set before rebuild, since gatherItems
    // filters by it.
    tab_ = 1;
    if (mElemList.contains(resolveTabName(1)))
        if (auto* first = elem<ui::CheckBox>(resolveTabName(1))) first->setChecked(true);
    frameSlides_.show(0, false);
    rebuild();
    // Registered only while the window is shown; onHide removes the same two, so item changes do
    // not rebuild a hidden list. The next showing rebuilds from scratch anyway.
    RegisterEvent(EventDefine::ITEM_UPDATE, &EquipResolveFrame::rebuild, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &EquipResolveFrame::rebuild, this);
}

void EquipResolveFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &EquipResolveFrame::rebuild, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &EquipResolveFrame::rebuild, this);
    stopReveal();
    // The slides are only stopped here, not deleted. They belong to their rows and live until
    // dropRow or onUnLoad.
    for (MoveAction* a : slides_)
        if (a && a->isRunning()) a->stop();
    frameSlides_.hide();
    BaseWnd::onHide();
}

int EquipResolveFrame::pageSize() const {
    return defaultValue::PACKET_PAGE_SIZE[opItemSuperType::ITEM_SUPER_TYPE_EQUIP];
}

ui::LazyRows* EquipResolveFrame::rows() const {
    // Null when the list control does not exist, so callers test the result before using it.
    auto* list = mElemList.contains("list") ? elem<ui::ScrollArea>("list") : nullptr;
    return list ? list->lazyRows() : nullptr;
}

std::vector<int64_t> EquipResolveFrame::listedIds() const {
    std::vector<int64_t> ids;
    // Items that no longer read back are skipped, so the result can be shorter than listed_ and a
    // position in it then differs from the row number.
    for (const Value& v : listed_)
        if (const Item* item = Item::from(v)) ids.push_back(item->getId());
    return ids;
}

// ---- the list

// Only the first page-size items get rows; the others are neither shown nor handed over, and the
// content is as high as the rows. The count still tells every item of the grade.
void EquipResolveFrame::rebuild(const Value&) {
    // The ticks go with the old list: chosen_ holds ids, and after a rebuild an id might belong to
    // another tab or to an item that is gone.
    chosen_.clear();
    listed_.clear();
    for (Item* item : gatherItems()) listed_.push_back(Value(static_cast<Object*>(item)));
    // Taken before the cut, so the count label can exceed the page size. With a page size of 50
    // and 53 matching items, 50 rows are listed and the label reads "53/50".
    const int n = static_cast<int>(listed_.size());
    if (n > pageSize()) listed_.resize(static_cast<size_t>(pageSize()));
    stopReveal();
    // With 0 here, fillRow hides any row filled before the first reveal tick, since n <= 0 holds
    // for no row.
    revealed_ = 0;
    if (ui::LazyRows* list = rows()) list->setCount(static_cast<int>(listed_.size()));
    setResolveEnabled();
    if (auto* list = elem<ui::ScrollArea>("list")) {
        // The height never falls below 500: three rows need 363 and get 500, while five rows get
        // 605.
        list->setContentSize(kListW, std::max(500.0f, static_cast<float>(listed_.size()) * kRowPitch));
        list->scrollTo(0, 0);
    }
    for (int k = 1; k <= 3; ++k)
        if (ui::Control* tab = mElemList[resolveTabName(k)]) {
            tab->setFont(k == tab_ ? "ht_24_cc_stroke_saddlebrown_Y10" : "ht_24_cc_stroke_ublack_Y10");
            tab->setTitleColor(ui::colorByName("white"));
        }
    if (ui::Control* count = mElemList["count"]) count->setTitle(std::to_string(n) + "/" + std::to_string(pageSize()));
    startReveal();
}

std::vector<Item*> EquipResolveFrame::gatherItems() const {
    std::vector<Item*> out;
    ItemSystem* items = ItemSystem::getInstance();
    // An item's equipStar must equal the tab number. Items keep the store's order, which becomes
    // the row order.
    if (ItemStore* equip = items->getStore(itemRefStore::Equip))
        for (Item* item : equip->getItemList())
            if (item->getRefProperty("equipStar").toInteger() == tab_) out.push_back(item);
    // Special items come after the equipment, so when the list exceeds the page size they are the
    // first to be cut.
    if (tab_ == 1)
        if (ItemStore* special = items->getStore(itemRefStore::JinPin))
            for (Item* item : special->getItemList())
                if (resolveSplittable(*item)) out.push_back(item);
    return out;
}

std::string EquipResolveFrame::rowPart(int n, const char* part) { return resolveRowPart(n, part); }

ui::Control* EquipResolveFrame::makeRow(int n) {
    const std::string row = resolveRowName(n);
    // Row 3 starts at y = 242. With a pitch of 121 and a height of 115, 6 units stay free between
    // rows.
    const float y = static_cast<float>(n - 1) * kRowPitch;
    const TickLook tick = tickLook();
    // Centres the tick button on x = 532 whatever size tickLook gives; the default 64 puts it at
    // 500 to 564. The tick mark covers the same square but lets touches through, so the button
    // beneath still gets the tap.
    const float tickAt = 532 - tick.size / 2;
    const std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = "list", .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao"},
        {.index_type = T::Button, .name = resolveRowPart(n, "icon"), .parent = row, .x = 12, .y = 12, .w = 90, .h = 90,
         .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickIcon},
        {.index_type = T::Label, .name = resolveRowPart(n, "frame"), .parent = row, .x = 12, .y = 12, .w = 90, .h = 90,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Label, .name = resolveRowPart(n, "count"), .parent = row, .x = 12, .y = 76, .w = 86, .h = 24,
         .font = "ht_20_rc_stroke_ublack", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = resolveRowPart(n, "name"), .parent = row, .x = 115, .y = 8, .w = 340, .h = 30,
         .font = "ht_24_lc_stroke_ublack", .color = "orange", .touchPassThrough = true},
        {.index_type = T::Label, .name = resolveRowPart(n, "level"), .parent = row, .x = 115, .y = 40, .w = 200, .h = 26,
         .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = resolveRowPart(n, "score"), .parent = row, .x = 315, .y = 40, .w = 160, .h = 26,
         .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = resolveRowPart(n, "tips"), .parent = row, .x = 115, .y = 70, .w = 360, .h = 30,
         .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Button, .name = resolveRowPart(n, "choose"), .parent = row, .x = tickAt, .y = 57 - tick.size / 2,
         .w = tick.size, .h = tick.size, .image = tick.scaled ? "" : tick.image, .scale_image = tick.scaled ? tick.image : "",
         .event_name = E::MouseUp, .fun_index = &EquipResolveFrame::onClickChoose},
        {.index_type = T::Label, .name = resolveRowPart(n, "tick"), .parent = row, .x = tickAt, .y = 57 - tick.size / 2,
         .w = tick.size, .h = tick.size, .image = "xuanZhong", .visible = false, .touchPassThrough = true},
    };
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    ui::Control* made = mElemList[row];
    // slides_ grows to the highest row made so far, with null in the new slots. A slot already
    // filled is kept, as overwriting it would lose an action that still has to be deleted.
    if (static_cast<int>(slides_.size()) < n) slides_.resize(static_cast<size_t>(n), nullptr);
    if (made && !slides_[static_cast<size_t>(n - 1)])
        slides_[static_cast<size_t>(n - 1)] =
            MoveAction::New(made, kRowSlideMs, Value::record({{"startX", -kResolveW}, {"startY", y}, {"endX", 0.0f},
                                                              {"endY", y}, {"moveType", "inertional"}}));
    return made;
}

void EquipResolveFrame::dropRow(int n) {
    // The slide was made for this row's control, so it goes when the row goes. The null lets
    // makeRow create a fresh one when the row is made again.
    if (n >= 1 && n <= static_cast<int>(slides_.size()) && slides_[static_cast<size_t>(n - 1)]) {
        Delete(slides_[static_cast<size_t>(n - 1)]);
        slides_[static_cast<size_t>(n - 1)] = nullptr;
    }
}

void EquipResolveFrame::fillRow(int n, ui::Control* row) {
    // A row past the end of the list, or one whose item is gone, is hidden and its old contents
    // are left alone.
    const Item* item = n <= static_cast<int>(listed_.size()) ? Item::from(listed_[static_cast<size_t>(n - 1)]) : nullptr;
    if (!item) return row->setVisible(false);
    const bool special = equip_make::isSpecialItem(*item);
    std::string frame, color = "orange";
    // Special items take both frame and name colour from the item's own quality; other equipment
    // takes its frame from the entry id and keeps the orange name.
    if (special) {
        const ItemSystem::QualityImage q = ItemSystem::getInstance()->GetQualityImage(*item);
        frame = q.image;
        color = q.color;
    } else {
        frame = GetItemQualityImageNameByEntryId(item->getEntryId()).image;
    }
    if (ui::Control* c = mElemList[resolveRowPart(n, "frame")]) c->setImage(frame);
    if (ui::Control* c = mElemList[resolveRowPart(n, "icon")]) c->setImage("item_" + item->getRefProperty("Icon").toString());
    if (ui::Control* c = mElemList[resolveRowPart(n, "count")]) c->setTitle("x" + item->getProperty("count").toString());
    if (ui::Control* c = mElemList[resolveRowPart(n, "name")]) {
        c->setTitle(item->getName());
        c->setTitleColor(ui::colorByName(color));
    }
    if (ui::Control* c = mElemList[resolveRowPart(n, "level")])
        c->setTitle(special ? Localize_cns("USE_LEVEL1") + ":" + item->getRefProperty("uselevel").toString()
                            : Localize_cns("QIANGHUADENGJI") + ":" + item->getProperty("enhance_level").toString());
    if (ui::Control* c = mElemList[resolveRowPart(n, "tips")]) c->setTitle(item->GetShortTips());
    const Value score = item->getProperty("equip_score");
    // The score is written even when there is none to show, so a refilled row does not keep the
    // previous item's text.
    if (ui::Control* c = mElemList[resolveRowPart(n, "score")])
        c->setTitle(special || score.isNil() ? "" : Localize_cns("EQUIP_SCORE_RAW") + ":" + score.toString());
    // The tick is derived from chosen_ rather than kept in the control, so a row that is dropped
    // and made again while scrolling shows its tick again.
    if (ui::Control* c = mElemList[resolveRowPart(n, "tick")])
        c->setVisible(std::find(chosen_.begin(), chosen_.end(), item->getId()) != chosen_.end());
    // Called after the common parts so that a derived list can override them; visibility is still
    // decided afterwards by the reveal.
    dressRow(n, *item);
    row->setVisible(n <= revealed_);
}

void EquipResolveFrame::setResolveEnabled() {
    // Only the two controls that act on ticked items depend on the choice; resolveAll_btn is left
    // as it is.
    for (const char* name : {"resolve_btn", "fenJian"})
        if (ui::Control* c = mElemList[name]) c->setEnabled(!chosen_.empty());
}

void EquipResolveFrame::startReveal() {
    // Ends a reveal still in progress, so two timers never advance the same counter.
    stopReveal();
    revealed_ = 0;
    revealTimer_ = Timer::getInstance()->setTimer(&EquipResolveFrame::onRevealTick, this, kRevealMs, true);
}

void EquipResolveFrame::stopReveal() {
    // Leaves revealed_ untouched: startReveal resets it to 0, and the last tick sets it to INT_MAX
    // before coming here.
    if (revealTimer_ && Timer::getInstance()->isRunning(revealTimer_)) Timer::getInstance()->killTimer(revealTimer_);
    revealTimer_ = 0;
    revealCount_ = 0;
}

void EquipResolveFrame::onRevealTick(double) {
    ++revealCount_;
    // With three items, ticks 1 to 3 show one row each and tick 4 ends the reveal. INT_MAX then
    // makes fillRow show every row that scrolls into view later.
    if (revealCount_ > static_cast<int>(listed_.size())) {
        revealed_ = INT_MAX;
        return stopReveal();
    }
    // Raised before the row is looked up, so a row not made yet still counts as revealed and
    // appears without a slide once it is filled.
    revealed_ = revealCount_;
    ui::LazyRows* list = rows();
    ui::Control* row = list ? list->row(revealCount_) : nullptr;
    if (!row) return;
    row->setVisible(true);
    if (MoveAction* slide = slides_[static_cast<size_t>(revealCount_ - 1)]) slide->run();
}

// ---- taps

int EquipResolveFrame::rowOf(const Value& args) const {
    // Returns 0 when the control is missing or its number is outside the list, so callers can
    // index listed_ at n - 1 for any other result.
    const ui::Control* c = ui::controlOf(args["window"]);
    const int n = c ? ui_util::RowOfName(c->name(), "row") : 0;
    return n >= 1 && n <= static_cast<int>(listed_.size()) ? n : 0;
}

void EquipResolveFrame::onClickTab(const Value& args) {
    const ui::Control* c = ui::controlOf(args["window"]);
    const int k = c ? ui_util::RowOfName(c->name(), "tab") : 0;
    // Names that give no tab number are ignored. A tap on the current tab still rebuilds and so
    // clears the ticks.
    if (k < 1 || k > 3) return;
    tab_ = k;
    rebuild();
}

void EquipResolveFrame::onClickChoose(const Value& args) {
    const int n = rowOf(args);
    const Item* item = n ? Item::from(listed_[static_cast<size_t>(n - 1)]) : nullptr;
    if (!item) return;
    // Ticking appends the id and ticking again removes it, so tapping items 5, 9 and 5 leaves only
    // 9. The row is not refilled; its tick mark is switched directly.
    const auto at = std::find(chosen_.begin(), chosen_.end(), item->getId());
    const bool chosen = at == chosen_.end();
    if (chosen) chosen_.push_back(item->getId());
    else chosen_.erase(at);
    if (ui::Control* tick = mElemList[resolveRowPart(n, "tick")]) tick->setVisible(chosen);
    setResolveEnabled();
}

void EquipResolveFrame::onClickIcon(const Value& args) {
    const int n = rowOf(args);
    Item* item = n ? Item::from(listed_[static_cast<size_t>(n - 1)]) : nullptr;
    if (!item) return;
    ItemSystem::getInstance()->showItemHint(Value::record(
        {{"logicItem", Value(static_cast<Object*>(item))},
         {"petInfo", Value()},
         {"spaceX", args.get("x")},
         {"spaceY", args.get("y")},
         {"superFrame", Value(static_cast<Object*>(this))},
         {"nameList", Value::list({Localize_cns("TAKE_BACK"), Localize_cns("ITEMTRADECENTER_SELL_RESELL")})}}));
}

void EquipResolveFrame::onClickResolve(const Value&) {
    if (chosen_.empty()) return;
    std::vector<Item*> items;
    // The outer loop runs over the chosen ids, so the preview gets the items in the order they
    // were ticked, not in row order.
    for (int64_t id : chosen_)
        for (const Value& v : listed_)
            if (Item* item = Item::from(v); item && item->getId() == id) items.push_back(item);
    openPreview(items);
}

void EquipResolveFrame::onClickResolveAll(const Value&) {
    std::vector<Item*> items;
    // Ignores the ticks and takes what is listed, so items beyond the page-size cut are not handed
    // over.
    for (const Value& v : listed_)
        if (Item* item = Item::from(v)) items.push_back(item);
    if (!items.empty()) openPreview(items);
}

void EquipResolveFrame::openPreview(const std::vector<Item*>& items) {
    // previewName can be overridden, but the window it names is used as an
    // EquipResolveRetrunFrame. The send list is set after loading and before showing, so the
    // preview has its items when it appears.
    auto* preview = WngMrg::getInstance()->getWindow<EquipResolveRetrunFrame>(previewName());
    if (!preview) return;
    preview->loadWnd();
    preview->setSendList(items);
    preview->showWnd();
}

// Only starts the slide out; the window is popped in onSlideOutEnd, the callback given to
// frameSlides_ in onLoad.
void EquipResolveFrame::onClickReturn(const Value&) { frameSlides_.slideOut(); }
void EquipResolveFrame::onSlideOutEnd() { popShowWnd(); }

}  // namespace rpg

/*
 * Lists the player's equipment for several kinds of upgrade and opens the matching window for the
 * piece chosen. setWndTypeAndShow stores the kind in curWndType, which decides the texts, the
 * level a row's button waits for, the layout and the window opened. A refresh goes from
 * GetItem_list, which picks a grade and sorts, through onSetList, which filters by quality and
 * sets the row count, to the lazy rows built by makeRow and filled by fillRow. On opening or
 * changing tabs, a timer reveals the rows one after another; revealed_ tells fillRow which may be
 * visible.
 */
#include "game/ui/Item/EquipMake/EquipChangeAttributeFrame.h"

#include <algorithm>

#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/EquipGemStrip.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/EquipAddGemFrame.h"
#include "game/ui/Item/EquipMake/EquipAddStarFrame.h"
#include "game/ui/Item/EquipMake/EquipChangeAttributeChoiceFrame.h"
#include "game/ui/Item/EquipMake/EquipIntensifyFrame.h"
#include "game/ui/Item/EquipMake/EquipPromoteFrame.h"
#include "game/ui/Item/EquipMake/EquipResetAttributeFrame.h"
#include "game/ui/Common/EquipUpgradeAids.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using SelFrame = EquipChangeAttributeFrame;
// The list runs from y 140 to 620, with the hint 5 below its end and the counter 35 below.
// checkGaiZaoStyle raises the top by kSelTabLift when the tabs are hidden.
constexpr float kSelW = 640, kSelH = 800;
constexpr float kSelListX = 12, kSelListY = 140, kSelListH = 480, kSelTabLift = 40;
constexpr int kSelTabGroup = 1;
// The position of a tab is also the grade it lists: tab 1 shows pieces whose equipStar is 1, and
// so on to 3.
const char* const kSelTabKeys[3] = {"COMMON", "ZHENXI", "CHAOFAN"};

// What each type shows and opens: title, hint (none for the stones), the rows' button caption and
// the enhance level its button waits for (0: none).
struct SelTypeLook {
    const char* title;
    const char* hint;
    const char* button;
    int64_t gate;
};
// Entry n - 1 belongs to type n, so the order of this table must follow the values of curWndType.
// Types outside 1 to 6 are clamped: 0 uses the first look and 9 the last.
const SelTypeLook& selLookOf(int64_t type) {
    static const SelTypeLook looks[6] = {
        {"EQUIP_WASH_TITLE", "NEW_EQUIP_FRAME_TIPS1", "XILIAN", 0},
        {"EQUIP_INTENSIFY", "NEW_EQUIP_FRAME_TIPS2", "EQUIP_INTENSIFY_TIPS3", 0},
        {"EQUIP_INTENSIFY_TIPS9", "NEW_EQUIP_FRAME_TIPS3", "EQUIP_INTENSIFY_TIPS4", 0},
        {"EQUIP_ADD_STAR", "EQUIP_ADD_STAR_TIPS", "ADD_STAR", 40},
        {"EQUIP_ADD_GEM", "", "GEN_TIPS27", 0},
        {"SHEN_ZHUANG_GAI_ZAO", "EQUIP_REMAKE_TIPS", "JING_LIAN", 50},
    };
    return looks[std::clamp<int64_t>(type, 1, 6) - 1];
}

// Parts of a row carry the row's name in front of their own. That lets pieceAt find the row from
// whichever control was tapped.
std::string selTabName(int k) { return "menu" + std::to_string(k); }
std::string selPart(int i, const char* name) { return SelFrame::rowName(i) + "_" + name; }
}  // namespace

// Describes the fixed controls. The rows are missing from it because makeRow creates them one at a
// time as the list needs them.
WindowDesc EquipChangeAttributeFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = "tabBar", .x = 15, .y = 85, .w = kSelW - 30, .h = 52, .scale_image = "xuanXiangHeiDi"},
    };
    // The tabs are placed at x 10, 210 and 410 inside the bar. onshowtype reads the number after
    // "menu" to learn which was tapped.
    for (int k = 1; k <= 3; ++k)
        c.push_back({.index_type = T::CheckBox, .name = selTabName(k), .parent = "tabBar", .x = 10 + 200 * static_cast<float>(k - 1),
                     .y = 2, .w = 180, .h = 48, .titleKey = kSelTabKeys[k - 1], .font = "ht_24_cc_stroke_ublack_Y10",
                     .color = "white", .image = "xuanzetab", .event_name = E::MouseUp, .fun_index = &SelFrame::onshowtype,
                     .checkMode = true});
    const std::vector<ElemInfo> rest = {
        {.index_type = T::ScrollWidget, .name = "list", .x = kSelListX, .y = kSelListY, .w = kViewW, .h = kSelListH},
        {.index_type = T::RichDisplayer, .name = "hint", .x = 20, .y = kSelListY + kSelListH + 5, .w = 600, .h = 28,
         .font = "ht_20_cc", .displayFlags = ui::TEXT_HCENTER},
        {.index_type = T::Label, .name = "countBg", .x = 230, .y = kSelListY + kSelListH + 35, .w = 180, .h = 40,
         .image = "JGGxinXinDi"},
        {.index_type = T::Label, .name = "count", .parent = "countBg", .x = 0, .y = 0, .w = 180, .h = 40, .title = "1/90",
         .font = "ht_22_cc", .color = "white"},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return {.path = "Item/EquipMake/EquipChangeAttributeFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c), .madeInCode = {"window"}};
}

// ---- life

void EquipChangeAttributeFrame::onLoad() {
    // The map returned here replaces mElemList as a whole, so this must come before createControls
    // and before the lookups that follow.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kSelW, kSelH);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &SelFrame::OnClickClose, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    // The shared group ties the three check boxes together as one choice.
    for (int k = 1; k <= 3; ++k)
        if (auto* tab = elem<ui::CheckBox>(selTabName(k))) tab->setGroup(kSelTabGroup);
    // The counter's upper number starts at the equipment page size. onSetList raises it when more
    // pieces are listed and does not lower it again, so it lasts until the next load.
    beibaomax = defaultValue::PACKET_PAGE_SIZE[opItemSuperType::ITEM_SUPER_TYPE_EQUIP];
    // The list asks for rows by number, counted from 1: make builds the controls, fill writes a
    // piece into them and drop frees what belongs to the row. The callbacks capture this, so the
    // rows must be released before the frame goes away, which onUnLoad does.
    if (auto* area = elem<ui::ScrollArea>("list")) {
        area->setLazyRows({
            .make = [this](int i) { return makeRow(i); },
            .fill = [this](int i, ui::Control* row) { fillRow(i, row); },
            .drop = [this](int i, ui::Control*) { dropRow(i); },
            .indexOf = [](std::string_view name) { return ui_util::RowOfName(name, "window"); },
        });
        area->lazyRows()->setGrid({0, 0}, 0, kRowPitch);
    }
    slides_.make(mRootFrame, this, &SelFrame::onSlideOutEnd);
}

void EquipChangeAttributeFrame::onUnLoad() {
    // The timer is stopped first so that no tick reaches rows that are being released.
    stopReveal();
    if (ui::LazyRows* made = rows()) made->releaseAll();
    // Deletes the moves that dropRow has not already freed. dropRow sets its entry to null, so a
    // move is not deleted twice.
    for (MoveAction* m : moves_)
        if (m) Delete(m);
    moves_.clear();
    slides_.drop();
    list.clear();
    show_list.clear();
}

// The window opens on the first grade, and then checkGaiZaoStyle has the last word: it sets tab,
// grade and layout for curWndType and refreshes again with a new reveal. It therefore has to stay
// at the end.
void EquipChangeAttributeFrame::onShow() {
    BaseWnd::onShow();
    num = show_type = 1;
    slides_.show(0, false);
    selectTab(1);
    onRefreshList();
    RegisterEvent(EventDefine::ITEM_UPDATE, &SelFrame::onRefreshList, this);
    RegisterEvent(EventDefine::ITEM_GAIN, &SelFrame::onRefreshList, this);
    firstOpen = true;
    checkGaiZaoStyle();
}

void EquipChangeAttributeFrame::onHide() {
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &SelFrame::onRefreshList, this);
    UnRegisterEvent(EventDefine::ITEM_GAIN, &SelFrame::onRefreshList, this);
    // A reveal cut short is stopped here along with its running moves. The moves themselves are
    // kept, since they belong to rows that stay made for the next show.
    stopReveal();
    for (MoveAction* m : moves_)
        if (m && m->isRunning()) m->stop();
    slides_.hide();
    BaseWnd::onHide();
}

void EquipChangeAttributeFrame::setWndTypeAndShow(const Value& kind) {
    // The kind is stored before showWnd because onShow reads it for the layout and texts. Nil
    // means Wash. If the window is already up, the next refresh picks up the new kind.
    curWndType = kind.isNil() ? Wash : kind.toInteger();
    if (isVisible()) return;
    showWnd();
}

// Closing starts the slide, and onSlideOutEnd leaves the window when the slide has ended.
void EquipChangeAttributeFrame::OnClickClose(const Value&) { slides_.slideOut(); }
void EquipChangeAttributeFrame::onSlideOutEnd() { popShowWnd(); }

// ---- the list

void EquipChangeAttributeFrame::GetItem_list() {
    // Rebuilds list for the current show_type. Worn pieces and stored ones are added in two
    // separate passes, each sorted by itself, so a worn piece comes before a stored one even when
    // its level is lower.
    list.clear();
    ItemSystem* items = ItemSystem::getInstance();
    // The vector is taken by value because the filter erases from it, which must not touch the
    // store's own list.
    auto add = [&](std::vector<Item*> pieces) {
        std::erase_if(pieces, [&](const Item* p) { return p->getRefProperty("equipStar").toInteger() != show_type; });
        // Higher enhance level (none counts as 1), then higher type, then higher score; each piece's
        // keys are read once instead of at every comparison.
        struct Keyed {
            int64_t level, type;
            double score;
            Item* piece;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(pieces.size());
        for (Item* p : pieces)
            keyed.push_back({equip_upgrade::enhanceLevel(*p), p->getType(), p->getProperty("equip_score").toNumber(), p});
        // With levels equal at 40, a piece of type 3 and score 50 comes before one of type 2 and
        // score 100, as the score counts only between equal types. The stable sort keeps full ties
        // in their incoming order, so rows do not swap places on a refresh.
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.level != b.level) return a.level > b.level;
            if (a.type != b.type) return a.type > b.type;
            return a.score > b.score;
        });
        for (const Keyed& k : keyed) list.push_back(Value(static_cast<Object*>(k.piece)));
    };
    add(items->GetPetEquip());
    add(items->getStoreItemList(itemRefStore::Equip));
}

void EquipChangeAttributeFrame::onRefreshList(const Value&) {
    // list must be rebuilt before onSetList, which filters it into show_list. This method also
    // handles the item events, so any change to the items redraws the list without restarting the
    // reveal.
    GetItem_list();
    onSetList();
    const SelTypeLook& look = selLookOf(curWndType);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns(look.title));
    // An empty hint is written as an empty text, without the leading mark, which also clears the
    // hint of a kind shown earlier.
    const std::string hint = *look.hint ? "#GANTANHAO " + Localize_cns(look.hint) : "";
    equip_upgrade::writeRich(mElemList["hint"], hint, "ublack", "ht_20_cc", true);
}

void EquipChangeAttributeFrame::onSetList() {
    show_list.clear();
    for (const Value& v : list)
        if (const Item* p = Item::from(v)) {
            // Only orange and green pieces are listed. Row i stands for show_list[i - 1], so the
            // counter, the taps and the reveal all go by this filtered list and not by list.
            const int64_t q = p->getProperty("equip_quality").toInteger();
            if (q == opEquipQuality::Orange || q == opEquipQuality::Green) show_list.push_back(v);
        }
    const int n = static_cast<int>(show_list.size());
    auto* area = elem<ui::ScrollArea>("list");
    // firstOpen asks for one reveal from the top and is used up here. Later refreshes keep the
    // scroll position and the rows already shown.
    if (firstOpen) {
        if (ui::LazyRows* made = rows())
            made->forEachMade([](int, ui::Control* row) { row->setVisible(false); });
        if (area) area->scrollTo(0, 0);
        // The old timer must be stopped first, since startReveal does nothing while one is set.
        // revealed_ goes to 0 before setCount below, so rows filled from there on stay hidden
        // until their tick.
        stopReveal();
        revealed_ = 0;
        startReveal();
        firstOpen = false;
    }
    beibaomax = std::max(beibaomax, n);
    if (ui::LazyRows* made = rows()) made->setCount(n);
    // Content height grows by one pitch per piece but does not fall below kMinViewH, which also
    // covers an empty list.
    if (area) area->setContentSize(kViewW, std::max(kMinViewH, static_cast<float>(n) * kRowPitch));
    if (ui::Control* count = mElemList["count"]) count->setTitle(std::to_string(n) + "/" + std::to_string(beibaomax));
    for (int k = 1; k <= 3; ++k)
        if (ui::Control* tab = mElemList[selTabName(k)]) {
            // Fonts are set for all three tabs, so the one selected before loses its highlight.
            tab->setFont(k == num ? "ht_24_cc_stroke_saddlebrown_Y10" : "ht_24_cc_stroke_ublack_Y10");
            tab->setTitleColor(ui::colorByName("white"));
        }
}

ui::LazyRows* EquipChangeAttributeFrame::rows() const {
    // Gives null when the list control is not there, as can be the case around loading and
    // unloading; the callers test for it.
    auto* area = mElemList.contains("list") ? elem<ui::ScrollArea>("list") : nullptr;
    return area ? area->lazyRows() : nullptr;
}

ui::Control* EquipChangeAttributeFrame::makeRow(int i) {
    // Builds the controls of row i, hidden and without content. fillRow writes the piece and
    // decides on visibility.
    const std::string row = rowName(i);
    const float y = static_cast<float>(i - 1) * kRowPitch;
    const std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = "list", .x = 0, .y = y, .w = kRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .visible = false},
        {.index_type = T::Button, .name = selPart(i, "image"), .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
         .event_name = E::MouseUp, .fun_index = &SelFrame::onopentips},
        {.index_type = T::Label, .name = selPart(i, "image_quality"), .parent = row, .x = 10, .y = 10, .w = 90, .h = 90,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "name"), .parent = row, .x = 110, .y = 6, .w = 280, .h = 28,
         .font = "ht_24_lc_stroke_ublack", .color = "orange", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "icon_star"), .parent = row, .x = 390, .y = 6, .w = 28, .h = 28,
         .image = "icon_jx_star", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "itemStar"), .parent = row, .x = 420, .y = 6, .w = 40, .h = 28,
         .font = "ht_22_lc_stroke_ublack", .color = "yellow", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "rank"), .parent = row, .x = 110, .y = 36, .w = 200, .h = 24,
         .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "zhanLi"), .parent = row, .x = 300, .y = 36, .w = 170, .h = 24,
         .font = "ht_20_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "tips"), .parent = row, .x = 110, .y = 62, .w = 240, .h = 22,
         .font = "ht_18_lc", .color = "ublack", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "owner"), .parent = row, .x = 110, .y = 84, .w = 240, .h = 22,
         .font = "ht_18_lc", .color = "saddlebrown", .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "mark"), .parent = row, .x = 10, .y = 66, .w = 44, .h = 43,
         .visible = false, .touchPassThrough = true},
        {.index_type = T::Label, .name = selPart(i, "xilian_bg"), .parent = row, .x = 10, .y = 66, .w = 44, .h = 43,
         .image = "yiXiLian_xiaoTB", .visible = false, .touchPassThrough = true},
        {.index_type = T::Window, .name = selPart(i, "gems"), .parent = row, .x = 350, .y = 62, .w = 150, .h = 44,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = selPart(i, "xilian_btn"), .parent = row, .x = 500, .y = 10, .w = 90, .h = 90,
         .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu13_default",
         .event_name = E::MouseUp, .fun_index = &SelFrame::onopenchoice},
    };
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    ui::Control* made = mElemList[row];
    // The gem strip is built once with the row and then updated in fillRow, so refilling a row
    // does not create gem controls again.
    if (ui::Control* strip = mElemList[selPart(i, "gems")]) CreatEuqipGemWindow(strip);
    // Move i - 1 belongs to row i. The vector grows to the row's number and not by one, so rows
    // may be made in any order, with nulls for those not made yet.
    if (static_cast<int>(moves_.size()) < i) moves_.resize(static_cast<size_t>(i), nullptr);
    // The move slides the row in from one window width to the left, x -640 to 0, at its own
    // height. It is created here and started by onRevealTick.
    if (made && !moves_[static_cast<size_t>(i - 1)])
        moves_[static_cast<size_t>(i - 1)] = MoveAction::New(
            made, kRowSlideMs,
            Value::record({{"startX", -kSelW}, {"startY", y}, {"endX", 0.0f}, {"endY", y}, {"moveType", "inertional"}}));
    return made;
}

void EquipChangeAttributeFrame::dropRow(int i) {
    // The move was made for this row's control, so it goes when the row goes. Setting the entry to
    // null lets makeRow create a new one if the row is needed again.
    if (i >= 1 && i <= static_cast<int>(moves_.size()) && moves_[static_cast<size_t>(i - 1)]) {
        Delete(moves_[static_cast<size_t>(i - 1)]);
        moves_[static_cast<size_t>(i - 1)] = nullptr;
    }
}

// A made row can be filled many times with different pieces, so whatever one piece sets has to be
// set or reset for the next: badges, stars, colours and the button state alike.
void EquipChangeAttributeFrame::fillRow(int i, ui::Control* row) {
    // A row beyond the end of show_list, or one whose entry gives no piece, is hidden and its old
    // content left alone.
    const Item* p = i <= static_cast<int>(show_list.size()) ? Item::from(show_list[static_cast<size_t>(i - 1)]) : nullptr;
    if (!p) return row->setVisible(false);
    ItemSystem* items = ItemSystem::getInstance();
    if (ui::Control* c = mElemList[selPart(i, "image")]) c->setImage("item_" + p->getRefProperty("Icon").toString());
    if (ui::Control* c = mElemList[selPart(i, "image_quality")])
        c->setImage(GetItemQualityImageNameByEntryId(p->getEntryId()).image);
    if (ui::Control* c = mElemList[selPart(i, "name")]) {
        c->setTitle(p->getName());
        c->setTitleColor(ui::colorByName(items->GetQualityImage(*p).color));
    }
    const int64_t level = equip_upgrade::enhanceLevel(*p);
    const std::string rank = Localize_cns("QIANGHUADENGJI") + ":" + std::to_string(level);
    ui::Control* rankLine = mElemList[selPart(i, "rank")];
    if (rankLine) {
        rankLine->setTitle(rank);
        // The colour is put back on each fill, as the level gate further down may have turned the
        // line red for an earlier piece.
        rankLine->setTitleColor(ui::colorByName("ublack"));
    }
    if (ui::Control* c = mElemList[selPart(i, "zhanLi")])
        c->setTitle(Localize_cns("EQUIP_SCORE_RAW") + ":" + realToText(p->getProperty("equip_score").toNumber()));
    const int64_t stars = p->getProperty("equip_star").toInteger();
    for (const char* name : {"icon_star", "itemStar"})
        if (ui::Control* c = mElemList[selPart(i, name)]) c->setVisible(stars > 0);
    if (ui::Control* c = mElemList[selPart(i, "itemStar")]) c->setTitle(std::to_string(stars));
    const bool worn = p->getProperty("store").toInteger() == itemRefStore::PetEquip;
    if (ui::Control* c = mElemList[selPart(i, "owner")])
        c->setTitle(worn ? GetDataRow("PetConfig", p->getProperty("equip_owner")).get("Name").text() + Localize_cns("ZHUANGBEIING")
                         : "");
    if (ui::Control* mark = mElemList[selPart(i, "mark")]) mark->setVisible(worn);
    if (ui::Control* badge = mElemList[selPart(i, "xilian_bg")]) {
        badge->setVisible(!p->getProperty("rebuild_index").isNil());
        // The worn mark covers x 10 to 54, so the washed badge moves to 60 beside it and takes the
        // mark's place at 10 when the piece is not worn.
        badge->setPos(worn ? 60 : 10, 66);
    }
    if (ui::Control* c = mElemList[selPart(i, "tips")]) c->setTitle(p->GetShortTips());
    const SelTypeLook& look = selLookOf(curWndType);
    if (ui::Control* button = mElemList[selPart(i, "xilian_btn")]) {
        button->setEnabled(true);
        button->setTitle(Localize_cns(look.button));
        // A gate of 0 means no level is needed. With a gate of 40, level 39 disables the button
        // and explains it in red on the level line, while level 40 passes.
        if (look.gate && level < look.gate) {
            button->setEnabled(false);
            if (rankLine) {
                rankLine->setTitle(rank + "(" + Localize_cns("PET_EQUIPMENT_TIPS5") + ")");
                rankLine->setTitleColor(ui::colorByName("red"));
            }
        }
    }
    if (ui::Control* strip = mElemList[selPart(i, "gems")]) UpdateEuqipGemWindow(strip, p);
    // Rows the reveal has not reached stay hidden. After it ends revealed_ is INT_MAX, so rows
    // that come into view by scrolling appear at once.
    row->setVisible(i <= revealed_);
}

// ---- layout and reveal

void EquipChangeAttributeFrame::selectTab(int k) {
    // Ticks the tab and no more. Callers set num and show_type themselves, and those two decide
    // the highlight and the grade listed.
    if (auto* tab = elem<ui::CheckBox>(selTabName(k))) tab->setChecked(true);
}

// The promotion lists the top grade alone, without tabs, its list in the tab strip's place.
void EquipChangeAttributeFrame::checkGaiZaoStyle() {
    const bool promote = curWndType == Promote;
    if (ui::Control* bar = mElemList["tabBar"]) bar->setVisible(!promote);
    selectTab(promote ? 3 : 1);
    num = show_type = promote ? 3 : 1;
    // The list gains in height what it moves up, so its lower edge stays at 620 in both layouts:
    // 140 + 480 and 100 + 520. The other branch restores the normal layout, since the window is
    // reused between kinds.
    const float y = promote ? kSelListY - kSelTabLift : kSelListY;
    const float h = promote ? kSelListH + kSelTabLift : kSelListH;
    if (ui::Control* area = mElemList["list"]) {
        area->setPos(kSelListX, y);
        area->setSize(kViewW, h);
    }
    if (ui::Control* hint = mElemList["hint"]) hint->setPos(20, y + h + 5);
    if (ui::Control* count = mElemList["countBg"]) count->setPos(230, y + h + 35);
    // Set before the refresh so that the list for the new grade opens at the top with a fresh
    // reveal.
    firstOpen = true;
    onRefreshList();
}

void EquipChangeAttributeFrame::startReveal() {
    // A timer value of 0 means none is running. The check keeps a second timer from advancing
    // index alongside the first.
    if (timer) return;
    index = 0;
    timer = Timer::getInstance()->setTimer(&SelFrame::onRevealTick, this, kRevealMs, true);
}

void EquipChangeAttributeFrame::stopReveal() {
    if (timer && Timer::getInstance()->isRunning(timer)) Timer::getInstance()->killTimer(timer);
    // Cleared even when the timer had already stopped, because startReveal would otherwise refuse
    // to start again.
    timer = 0;
}

void EquipChangeAttributeFrame::onRevealTick(double) {
    // Row numbers start at 1, so index is raised before use. With three pieces, ticks 1 to 3
    // reveal rows 1 to 3 and tick 4 ends the reveal; with an empty list the first tick ends it.
    ++index;
    if (index > static_cast<int>(show_list.size())) {
        stopReveal();
        index = 0;
        revealed_ = INT_MAX;
        return;
    }
    // Recorded before the row is looked up. A row that is not made yet is passed over here, and
    // fillRow shows it when it is created later.
    revealed_ = index;
    ui::LazyRows* made = rows();
    ui::Control* row = made ? made->row(index) : nullptr;
    if (!row) return;
    row->setVisible(true);
    if (index <= static_cast<int>(moves_.size()))
        if (MoveAction* move = moves_[static_cast<size_t>(index - 1)]) move->run();
}

// ---- taps

Item* EquipChangeAttributeFrame::pieceAt(const Value& args) const {
    const ui::Control* c = ui::controlOf(args.get("window"));
    // Reads the row number from the control's name, with 0 when there is no control. Numbers
    // outside show_list give null, so the handlers need to test just the piece.
    const int i = c ? ui_util::RowOfName(c->name(), "window") : 0;
    return i >= 1 && i <= static_cast<int>(show_list.size()) ? Item::from(show_list[static_cast<size_t>(i - 1)]) : nullptr;
}

void EquipChangeAttributeFrame::onshowtype(const Value& args) {
    const ui::Control* c = ui::controlOf(args.get("window"));
    const int k = c ? ui_util::RowOfName(c->name(), "menu") : 0;
    if (k < 1 || k > 3) return;
    // num marks the highlighted tab and show_type filters the pieces, so the two are set together.
    // firstOpen makes the new grade start at the top with its own reveal.
    show_type = num = k;
    firstOpen = true;
    onRefreshList();
}

void EquipChangeAttributeFrame::onopentips(const Value& args) {
    Item* p = pieceAt(args);
    if (!p) return;
    Value record = Value::record({{"logicItem", Value(static_cast<Object*>(p))}});
    if (p->getProperty("store").toInteger() == itemRefStore::PetEquip) record.set("source", "shop");
    ItemSystem::getInstance()->showItemHint(record);
}

void EquipChangeAttributeFrame::onopenchoice(const Value& args) {
    Item* p = pieceAt(args);
    if (!p) return;
    const Value piece(static_cast<Object*>(p));
    WngMrg* wm = WngMrg::getInstance();
    // Opens the window for the current kind. An unknown kind opens nothing, although selLookOf
    // still gives it a look by clamping.
    switch (curWndType) {
        case Wash:
            if (auto* w = wm->getWindow<EquipChangeAttributeChoiceFrame>("EquipChangeAttributeChoiceFrame")) {
                // The choice window must be loaded before it takes the piece and shown after, as
                // its onShow reads the piece to choose its mode.
                w->loadWnd();
                w->onSetItem(piece);
                w->showWnd();
            }
            return;
        case Intensify:
            if (auto* w = wm->getWindow<EquipIntensifyFrame>("EquipIntensifyFrame")) w->setEquipInfoAndShow(piece);
            return;
        case ResetAttribute:
            if (auto* w = wm->getWindow<EquipResetAttributeFrame>("EquipResetAttributeFrame")) w->onSetItemAndShow(piece);
            return;
        case AddStar:
            if (auto* w = wm->getWindow<EquipAddStarFrame>("EquipAddStarFrame")) {
                w->loadWnd();
                w->setEquipInfoAndShow(piece);
                w->showWnd();
            }
            return;
        case AddStone:
            if (auto* w = wm->getWindow<EquipAddGemFrame>("EquipAddGemFrame")) {
                w->loadWnd();
                w->setEquipInfoAndShow(piece);
                w->showWnd();
            }
            return;
        case Promote:
            if (auto* w = wm->getWindow<EquipPromoteFrame>("EquipPromoteFrame")) w->onSetItemAndShow(piece);
            return;
        default: return;
    }
}

}  // namespace rpg

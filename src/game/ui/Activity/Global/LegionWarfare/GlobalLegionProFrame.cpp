/*
 * Draws the knockout tree of the war in two scrollable views: one shared by the four group tabs A
 * to D and one for the final four. describe() lays out named boxes, and refresh() clears the view
 * of the chosen tab, shows it and calls fill(). fill() walks the flat list of match nodes, and
 * placeOf() turns each node's depth and index into a box and slot, or into the winner's plate. The
 * chosen tab is kept as a check box name in curIndex_, so it survives hiding. A rotating halo
 * behind the champion is restarted each time it ends while the window is visible.
 */
#include "game/ui/Activity/Global/LegionWarfare/GlobalLegionProFrame.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/TimedActivities.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
using TreeW = GlobalLegionProFrame;
// Both views use this same rectangle, so just one of them may be visible at a time.
constexpr float kViewY = 150, kViewH = 680;
constexpr int kGroupView = 1, kFinalView = 2;
// The boxes of each view: level, number, x, y.
struct BoxAt {
    // Level 0 is the match next to the winner's plate and higher levels lie further left. Numbers
    // count from the top within a level, starting at 1, and must agree with what placeOf()
    // returns.
    int level, number;
    float x, y;
};
constexpr BoxAt kGroupBoxes[] = {{2, 1, 30, 92},  {2, 2, 30, 233},  {2, 3, 30, 374}, {2, 4, 30, 515},
                                 {1, 1, 286, 166}, {1, 2, 286, 448}, {0, 1, 542, 310}};
constexpr BoxAt kFinalBoxes[] = {{1, 1, 42, 138}, {1, 2, 42, 415}, {0, 1, 305, 280}};
// The depth-3 winner of each group A to D.
constexpr int64_t kGroupWinner[] = {1, 3, 2, 4};

std::string viewName(int view) { return "scroll" + std::to_string(view); }
// The plate's parts are named after their view, for example "scroll1_cham_icon", so both views can
// have a plate without a clash of names.
std::string plate(int view, const char* part) { return viewName(view) + "_cham_" + part; }

void addBox(std::vector<ElemInfo>& c, int view, const BoxAt& b) {
    const std::string box = TreeW::boxName(view, b.level, b.number);
    c.push_back({.index_type = T::Label, .name = box, .parent = viewName(view), .x = b.x, .y = b.y, .w = TreeW::kBoxW,
                 .h = TreeW::kBoxH, .scale_image = "kuaFujunTuan_bg1", .touchPassThrough = true, .overflow = true});
    // A box holds the two opponents of one match. Row 1 spans 7 to 42 and row 2 spans 54 to 89,
    // and the row number is the slot that placeOf() returns.
    for (int n = 1; n <= 2; ++n) {
        const float y = 7 + static_cast<float>(n - 1) * 47;
        const std::string k = std::to_string(n);
        c.push_back({.index_type = T::ImageBox, .name = box + "_icon" + k, .parent = box, .x = 12, .y = y, .w = 35,
                     .h = 35, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = box + "_name" + k, .parent = box, .x = 55, .y = y, .w = 165,
                     .h = 35, .title = "", .font = "ht_20_lc", .color = "saddlebrown", .touchPassThrough = true});
    }
}

void addPlate(std::vector<ElemInfo>& c, int view, float x, float y, const char* image) {
    c.push_back({.index_type = T::Label, .name = plate(view, "bg"), .parent = viewName(view), .x = x, .y = y, .w = 220,
                 .h = 200, .scale_image = image, .touchPassThrough = true, .overflow = true});
    c.push_back({.index_type = T::ImageBox, .name = plate(view, "icon"), .parent = plate(view, "bg"), .x = 60, .y = 25,
                 .w = 100, .h = 100, .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = plate(view, "name"), .parent = plate(view, "bg"), .x = 0, .y = 140,
                 .w = 220, .h = 40, .title = "", .font = "ht_22_cc_stroke_ublack", .color = "gold",
                 .touchPassThrough = true});
}

void addLink(std::vector<ElemInfo>& c, int view, int n, float x, float y, float h) {
    // A link is 30 wide and fills the gap between two columns: in the group view it starts at 256
    // and ends at 286, where the level 1 boxes begin.
    c.push_back({.index_type = T::Label, .name = viewName(view) + "_link" + std::to_string(n), .parent = viewName(view),
                 .x = x, .y = y, .w = 30, .h = h, .scale_image = "kuaFujunTuan_bg2", .touchPassThrough = true,
                 .overflow = true});
}

GlobalLegionActivity* treeWar() { return GetActivityAs<GlobalLegionActivity>(ActivityDefine::GlobalLegion); }
}  // namespace

std::string GlobalLegionProFrame::boxName(int view, int level, int number) {
    // The one place where box names are formed, used for building, clearing and filling alike.
    // View 1, level 2, number 3 gives "scroll1_2_3".
    return viewName(view) + "_" + std::to_string(level) + "_" + std::to_string(number);
}

WindowDesc GlobalLegionProFrame::describe() {
    std::vector<ElemInfo> c;
    c.push_back({.index_type = T::Tab, .name = "tabs", .x = 10, .y = 85, .w = 620, .h = 60});
    for (int i = 1; i <= kFinalTab; ++i)
        c.push_back({.index_type = T::CheckBox, .name = "checkBox" + std::to_string(i), .parent = "tabs",
                     .x = static_cast<float>(i - 1) * 124, .y = 0, .w = 120, .h = 60, .title = "",
                     .font = "ht_22_cc_stroke_ublack", .color = "white", .image = "gouxuan_tab",
                     .event_name = E::MouseUp, .fun_index = &TreeW::onClickTab});
    // The group view starts visible; refresh() switches the two according to the tab.
    for (int view : {kGroupView, kFinalView})
        c.push_back({.index_type = T::ScrollWidget, .name = viewName(view), .x = 0, .y = kViewY, .w = DESIGN_WIDTH,
                     .h = kViewH, .image = "kuaFUjunTuanDitu1", .visible = view == kGroupView});
    // The group view: three rounds, the connectors and the winner's plate.
    for (const BoxAt& b : kGroupBoxes) addBox(c, kGroupView, b);
    // A link reaches from 49 below the top of the upper box to 49 below the top of the lower one.
    // For the boxes at 92 and 233 that is 141 to 282, a height of 141. If a box moves, its links
    // must be worked out again.
    addLink(c, kGroupView, 1, 256, 141, 141);
    addLink(c, kGroupView, 2, 256, 423, 141);
    addLink(c, kGroupView, 3, 512, 215, 282);
    // A single straight piece to the plate, centred on the last box: 344 + 15 = 359, which is 310
    // + 49.
    addLink(c, kGroupView, 4, 768, 344, 30);
    addPlate(c, kGroupView, 800, 260, "kuaFujunTuan_bg4");
    // The final four: the halo turns behind the champion's plate.
    for (const BoxAt& b : kFinalBoxes) addBox(c, kFinalView, b);
    addLink(c, kFinalView, 1, 268, 187, 277);
    addLink(c, kFinalView, 2, 531, 314, 30);
    // The halo and the plate share the centre (690, 330): 535 + 155 and 580 + 110 across, 175 +
    // 155 and 230 + 100 down. Moving one means moving the other.
    c.push_back({.index_type = T::Label, .name = "halo", .parent = viewName(kFinalView), .x = 535, .y = 175, .w = 310,
                 .h = 310, .image = "guangQuan", .touchPassThrough = true, .overflow = true});
    addPlate(c, kFinalView, 580, 230, "kuaFujunTuan_bg9");
    // The information line over the tree.
    c.push_back({.index_type = T::ImageBox, .name = "info_icon", .x = 20, .y = kViewY + 8, .w = 30, .h = 30,
                 .image = "GANTANHAO", .touchPassThrough = true});
    c.push_back({.index_type = T::Label, .name = "info_label", .x = 55, .y = kViewY + 5, .w = 560, .h = 36,
                 .title = "", .font = "ht_20_lc", .color = "darksalmon", .touchPassThrough = true});
    return {.path = "Activity/Global/LegionWarfare/GlobalLegionProFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

void GlobalLegionProFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GLOBAL_JUNTUAN_JINCHENG"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &GlobalLegionProFrame::onClickReturn, this);
    // Has to precede everything below, which looks the new controls up by name.
    createControls();
    auto* tab = elem<ui::Tab>("tabs");
    for (int i = 1; i <= kFinalTab; ++i) {
        auto* box = elem<ui::CheckBox>("checkBox" + std::to_string(i));
        if (!box) continue;
        // The tabs before the last are lettered from their number, so tab 1 becomes A and tab 4
        // becomes D. The last one is titled with the number 4 for the final four.
        box->setTitle(i < kFinalTab ? format(Localize_cns("GLOBAL_JUNTUAN_ZUBIE"), std::string(1, static_cast<char>('A' + i - 1)))
                                    : format(Localize_cns("GLOBAL_JUNTUAN_QIANGJI"), int64_t{4}));
        if (tab) tab->addItem(box);
    }
    // The content must reach past the winner's plate, or it could not be scrolled into view. The
    // plate ends at 800 + 220 = 1020 in the group view and at 580 + 220 = 800 in the final view.
    if (auto* view = elem<ui::ScrollArea>(viewName(kGroupView))) view->setContentSize(1200, kViewH);
    if (auto* view = elem<ui::ScrollArea>(viewName(kFinalView))) view->setContentSize(900, kViewH);
    // One run is a full turn of 360 degrees, so starting again from onHaloEnd() looks like an
    // unbroken rotation.
    halo_ = RotateAction::New(elem("halo"), kHaloMs, Value::record({{"angle", 360}}), &GlobalLegionProFrame::onHaloEnd,
                              this);
}

void GlobalLegionProFrame::onUnLoad() {
    if (halo_) Delete(halo_);
    halo_ = nullptr;
}

void GlobalLegionProFrame::onShow() {
    BaseWnd::onShow();
    // Only the first show picks group A; later shows return to the tab that was open last.
    if (curIndex_.empty()) curIndex_ = "checkBox1";
    // Tab items count from 0 while the check boxes count from 1.
    if (auto* tab = elem<ui::Tab>("tabs")) tab->select(tabNumber() - 1);
    refresh();
    if (halo_) {
        // Stopped first so that the turn starts afresh even if a run is still active.
        halo_->stop();
        halo_->run();
    }
}

void GlobalLegionProFrame::onHide() {
    if (halo_) halo_->stop();
    BaseWnd::onHide();
}

void GlobalLegionProFrame::onHaloEnd() {
    // The visibility test ends the loop: once the window is hidden, a finished turn starts no
    // other.
    if (halo_ && isVisible()) halo_->run();
}

Value GlobalLegionProFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation != "updateWnd") return BaseWnd::layerCall(operation, args);
    updateWnd();
    return Value(true);
}

void GlobalLegionProFrame::updateWnd() {
    if (isVisible()) refresh();
}

int GlobalLegionProFrame::tabNumber() const {
    // "checkBox" has 8 letters, so a longer name ends in its number: "checkBox2" gives 2. Just one
    // digit is read. An empty name or a digit outside the tabs falls back to tab 1.
    const int n = curIndex_.size() > 8 ? curIndex_.back() - '0' : 1;
    return n >= 1 && n <= kFinalTab ? n : 1;
}

void GlobalLegionProFrame::onClickTab(const Value& args) {
    ui::Control* box = ui::controlOf(args["window"]);
    // A click on the tab already open is ignored, which also keeps the view's scroll position.
    if (!box || box->name() == curIndex_) return;
    curIndex_ = box->name();
    if (auto* tab = elem<ui::Tab>("tabs")) tab->select(tabNumber() - 1);
    refresh();
}

void GlobalLegionProFrame::onClickReturn(const Value&) { hideWnd(); }

// fill() writes only the slots for which it finds a legion, and four tabs share the group view.
// Without clearing, names of the group shown before would stay in the slots that are still
// undecided.
void GlobalLegionProFrame::clearView(int view) {
    const auto clearBox = [&](const BoxAt& b) {
        for (const char* k : {"1", "2"}) {
            if (ui::Control* c = elem(boxName(view, b.level, b.number) + "_icon" + k)) c->setImage("");
            if (ui::Control* c = elem(boxName(view, b.level, b.number) + "_name" + k)) c->setTitle("");
        }
    };
    if (view == kGroupView)
        for (const BoxAt& b : kGroupBoxes) clearBox(b);
    else
        for (const BoxAt& b : kFinalBoxes) clearBox(b);
    if (ui::Control* c = elem(plate(view, "icon"))) c->setImage("");
    if (ui::Control* c = elem(plate(view, "name"))) c->setTitle("");
}

void GlobalLegionProFrame::refresh() {
    // The controls do not exist before loading, so there is nothing to paint yet.
    if (!mbLoad) return;
    const int tab = tabNumber();
    const int view = tab == kFinalTab ? kFinalView : kGroupView;
    const int other = view == kFinalView ? kGroupView : kFinalView;
    clearView(view);
    if (ui::Control* c = elem(viewName(view))) c->setVisible(true);
    if (ui::Control* c = elem(viewName(other))) c->setVisible(false);
    // Every repaint, including one caused by new data, takes the view back to its left edge, where
    // the earliest round stands.
    if (auto* area = elem<ui::ScrollArea>(viewName(view))) area->scrollTo(0, 0);
    if (ui::Control* c = elem("info_label"))
        c->setTitle(Localize_cns(tab == kFinalTab ? "GLOBAL_JUNTUAN_TAOTAITISHI1" : "GLOBAL_JUNTUAN_TAOTAITISHI"));
    // Runs last, on a view already cleared; if there is no tree the boxes simply stay empty.
    fill(tab);
}

// Gives the level, number and slot of a node for one tab, or nothing if the tab does not show it.
// Level -1 stands for the winner's plate. Depth 1 is the champion and depth d holds 2^(d-1) nodes.
// In this numbering node i is fed by i and i + 2^(d-1) of the next depth, so node 1 of depth 3 is
// fed by nodes 1 and 5 of depth 4.
std::optional<GlobalLegionProFrame::Place> GlobalLegionProFrame::placeOf(int tab, int64_t deep, int64_t index) {
    // The depth is checked before the shift uses it, so the shift count is never negative. At
    // depth 4 the index may run from 1 to 8.
    if (deep < 1 || deep > kDepths || index < 1 || index > (int64_t{1} << (deep - 1))) return std::nullopt;
    if (tab == kFinalTab) {
        if (deep == 1) return Place{-1, 1, 1};
        // The two finalists share the one level 0 box, and the index is directly the slot.
        if (deep == 2) return Place{0, 1, static_cast<int>(index)};
        // Depth 3: group winners A (1) and B (3) meet in the top semi-final, C (2) and D (4) below.
        if (deep == 3) return Place{1, index % 2 == 1 ? 1 : 2, index <= 2 ? 1 : 2};
        return std::nullopt;
    }
    // A group tab starts at depth 3, its own winner; the two depths above belong to the final view
    // alone.
    if (tab < 1 || tab > 4 || deep < 3) return std::nullopt;
    const int64_t w = kGroupWinner[tab - 1];
    // A group winner therefore appears twice: on the plate of its group and in a semi-final box of
    // the last tab.
    if (deep == 3) return index == w ? std::optional<Place>(Place{-1, 1, 1}) : std::nullopt;
    // A node of depth d (4 to 6) belongs to this group when its index is w plus a multiple of 4;
    // which multiple gives its box and slot.
    const int64_t offset = index - w;
    // Node 7 of depth 4 lies in group B, since 7 - 3 = 4. For group A the offset is 6, which is no
    // multiple of 4, so the node is skipped there.
    if (offset < 0 || offset % 4 != 0) return std::nullopt;
    const int64_t step = offset / 4;  // 0 to 2^(d-1)/4 - 1
    if (deep == 4) return Place{0, 1, static_cast<int>(step + 1)};  // w, w + 4
    if (deep == 5) {
        // w, w + 8 in the top box; w + 4, w + 12 in the lower one.
        return Place{1, static_cast<int>(step % 2 + 1), static_cast<int>(step / 2 + 1)};
    }
    // Depth 6: boxes from the top hold (w, w+16), (w+8, w+24), (w+4, w+20), (w+12, w+28).
    static constexpr int kBoxOfStep[] = {1, 3, 2, 4};
    // In group B node 23 gives offset 20 and step 5. Entry 5 % 4 = 1 of the table is box 3, and 5
    // / 4 + 1 = 2 is the slot.
    return Place{2, kBoxOfStep[step % 4], static_cast<int>(step / 4 + 1)};
}

void GlobalLegionProFrame::fill(int tab) {
    GlobalLegionActivity* war = treeWar();
    const Value tree = war ? war->getMatchTree() : Value();
    if (!tree.isTable()) return;
    const int view = tab == kFinalTab ? kFinalView : kGroupView;
    // The list counts from 1 and its order does not matter, because each node carries its own
    // depth and index. If two nodes named the same place, the later one would stay.
    for (size_t i = 1; i <= tree.len(); ++i) {
        const Value node = tree.get(static_cast<int64_t>(i));
        // A legion id of 0 counts as an undecided place, and its slot stays blank.
        if (!node.isTable() || node.get("legionId").toInteger() == 0) continue;
        const auto place = placeOf(tab, node.get("deep").toInteger(), node.get("index").toInteger());
        if (!place) continue;
        // The plate has a single icon and name, so the slot is used only for boxes.
        const std::string icon = place->level < 0 ? plate(view, "icon")
                                                  : boxName(view, place->level, place->number) + "_icon" +
                                                        std::to_string(place->slot);
        const std::string name = place->level < 0 ? plate(view, "name")
                                                  : boxName(view, place->level, place->number) + "_name" +
                                                        std::to_string(place->slot);
        if (ui::Control* c = elem(icon)) c->setImage(ClubSystem::getClubIconImageByType(node.get("legionIcon").toInteger()));
        if (ui::Control* c = elem(name))
            c->setTitle(node.get("sName").toString() + "." + node.get("legionName").toString());
    }
}

}  // namespace rpg

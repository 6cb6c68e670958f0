/*
 * Builds and fills two recycled list windows on one shared base. The base loads a common template,
 * slides the frame and fetches the activity anew at each show. A derived show then listens for its
 * event, asks the activity for data and draws at once what the activity already holds; the event
 * later runs the same refreshWindow again. A refresh destroys no rows: it hides the made ones,
 * creates those still lacking and rewrites the ones in use, so the made counters must match the
 * controls that exist.
 */
#include "game/ui/Activity/LegionWarfare/OutModelFrames.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/ClubSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/LegionWarfare/LegionWarParts.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr double kSlideMs = 200;
// Where the member list starts inside a column, below the name (0 to 36), the emblem (40 to 181)
// and the score (190 to 224). The list gets the rest of the column, 750 - 230 = 520.
constexpr float kColumnListY = 230;
}  // namespace

// ---- what both lists share

void OutModelListFrame::onLoad() {
    // This assignment replaces the whole element map, so it has to come before createControls. The
    // title and return controls looked up below come from the template, which is why the
    // descriptions name them under madeInCode.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns(titleKey()));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &OutModelListFrame::onClickReturn, this);
    createControls();
    // BaseWnd::hideWnd is handed over as the step to run when the slide out ends, so a window left
    // by its return button stays shown until it has moved away.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.ms = kSlideMs, .recentre = false});
}

void OutModelListFrame::onUnLoad() {
    slides_.release();
}

void OutModelListFrame::onShow() {
    BaseWnd::onShow();
    // Fetched again at each show because the window outlives a single showing. Null is allowed
    // here and is tested before each use.
    activity_ = legion_war::homeWar();
    slides_.show();
}

void OutModelListFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

void OutModelListFrame::onClickReturn(const Value&) {
    // A slide that starts hides the window itself at its end; when out() returns false the window
    // is hidden directly, so the button works either way.
    if (!slides_.out()) hideWnd();
}

// ---- the applicants' ranking

WindowDesc OutModel_LegionRankFrame::describe() {
    return {.path = "Activity/LegionWarfare/OutModel_LegionRankFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = {{.index_type = T::ScrollWidget, .name = "rank_scroll", .x = 10, .y = 100, .w = kListW,
                          .h = kListH, .image = "changDuTiao"}},
            .madeInCode = {"return", "title", "return_title"}};
}

std::string OutModel_LegionRankFrame::rowName(int n) { return "apply_row_" + std::to_string(n); }

void OutModel_LegionRankFrame::onShow() {
    OutModelListFrame::onShow();
    // Registered before the request, so that the answer finds its listener; the refresh below
    // meanwhile draws what the activity already holds.
    RegisterEvent(EventDefine::LEGION_WARFARE_APPLY_LIST, &OutModel_LegionRankFrame::refreshWindow, this);
    if (activity_) activity_->sendMsgToGetApplyList();
    refreshWindow();
    // A recycled window may still be scrolled down from its last showing, so each show starts at
    // the first rank.
    if (auto* area = elem<ui::ScrollArea>("rank_scroll")) area->scrollTo(0, 0);
}

void OutModel_LegionRankFrame::onHide() {
    // Names the same event, method and object as the registration in onShow; without it a hidden
    // window would go on redrawing.
    UnRegisterEvent(EventDefine::LEGION_WARFARE_APPLY_LIST, &OutModel_LegionRankFrame::refreshWindow, this);
    OutModelListFrame::onHide();
}

void OutModel_LegionRankFrame::SetShowTypeAndShow(int showType) {
    // Stored before showWnd because the refresh run by onShow reads it to choose the title and the
    // cut.
    showType_ = showType;
    showWnd();
}

// Builds the controls of row n with empty texts, which refreshWindow then writes. Part names are
// the row name plus a suffix, as in apply_row_3_icon, and row 3 stands at y = 2 * 120 = 240. The
// rank mark is drawn here and not at each refresh, because row n shows rank n whichever legion
// fills it.
void OutModel_LegionRankFrame::makeRow(int n) {
    const std::string row = rowName(n);
    auto part = [&](const char* name) { return row + "_" + name; };
    ui_util::CreateElem(
        {
            {.index_type = T::Label, .name = row, .parent = "rank_scroll", .x = 10,
             .y = static_cast<float>(n - 1) * kRowPitch, .w = kRowW, .h = kRowH, .scale_image = "tiaoDi2"},
            {.index_type = T::ImageBox, .name = part("medal"), .parent = row, .x = 15, .y = 20, .w = 75, .h = 75},
            {.index_type = T::ImageBox, .name = part("place"), .parent = row, .x = 25, .y = 38, .w = 60, .h = 40},
            {.index_type = T::Label, .name = part("frame"), .parent = row, .x = 110, .y = 8, .w = 100, .h = 100,
             .image = "kuang02"},
            {.index_type = T::Label, .name = part("frame2"), .parent = part("frame"), .x = 5, .y = 5, .w = 90, .h = 90,
             .image = "kuang_1"},
            {.index_type = T::ImageBox, .name = part("icon"), .parent = part("frame2"), .x = 5, .y = 5, .w = 80,
             .h = 80},
            {.index_type = T::Label, .name = part("name"), .parent = row, .x = 230, .y = 20, .w = 350, .h = 34,
             .title = "", .font = "ht_26_lc", .color = "white"},
            {.index_type = T::Label, .name = part("force"), .parent = row, .x = 230, .y = 64, .w = 350, .h = 30,
             .title = "", .font = "ht_22_lc", .color = "navajowhite"},
        },
        mRootFrame, mElemList, this);
    legion_war::drawRankMark(elem(part("medal")), elem(part("place")), n);
}

void OutModel_LegionRankFrame::refreshWindow(const Value&) {
    if (!mbLoad) return;
    // Hides the rows made so far, so that a shorter list leaves no old rows behind.
    for (int n = 1; n <= made_; ++n)
        if (ui::Control* row = elem(rowName(n))) row->setVisible(false);
    const Value list = activity_ ? activity_->getApplyList() : Value::table();
    std::vector<Value> legions;
    legions.reserve(list.len());
    // Value lists count from 1, the vector from 0; hence the n - 1 when the rows are filled.
    for (size_t i = 1; i <= list.len(); ++i) legions.push_back(list.get(static_cast<int64_t>(i)));
    // Highest force first; the sort is stable, so legions of equal force keep the order of the
    // activity's list. The cut to sixteen must follow the sort, or it would keep the first sixteen
    // received and not the strongest.
    std::ranges::stable_sort(legions, std::greater<>{}, [](const Value& l) { return l.get("force").toInteger(); });
    const bool sixteen = showType_ == ShowWindowType::sixteen;
    if (sixteen && legions.size() > static_cast<size_t>(kSixteen)) legions.resize(kSixteen);
    // Written at each refresh because the same window serves both types, while onLoad sets the
    // title just once per load.
    if (ui::Control* title = mElemList["title"])
        title->setTitle(Localize_cns(sixteen ? "LEGION_WARFARE_CONTENT6" : "LEGION_WARFARE_CONTENT15"));
    shown_ = static_cast<int>(legions.size());
    for (int n = 1; n <= shown_; ++n) {
        // Rows are made in ascending order without gaps, so made_ is both their count and the
        // highest row number. With 5 rows made and 7 legions, rows 6 and 7 are created and 1 to 5
        // reused.
        if (n > made_) makeRow(n), made_ = n;
        const Value& l = legions[static_cast<size_t>(n - 1)];
        const std::string row = rowName(n);
        if (ui::Control* c = elem(row)) c->setVisible(true);
        if (ui::Control* c = elem(row + "_name")) c->setTitle(l.get("name").toString());
        if (ui::Control* c = elem(row + "_icon")) c->setImage(ClubSystem::getClubIconImageByType(l.get("icon").toInteger()));
        if (ui::Control* c = elem(row + "_force"))
            c->setTitle(format(Localize_cns("WARFARE_ZONGZHANLI"), l.get("force").toInteger()));
    }
    if (auto* area = elem<ui::ScrollArea>("rank_scroll"))
        area->setContentSize(kListW, shown_ == 0 ? 0 : static_cast<float>(shown_ - 1) * kRowPitch + kRowH);
}

// ---- the battle's two legions

WindowDesc OutModel_LegionScroeFrame::describe() {
    std::vector<ElemInfo> c;
    // Both columns get the same controls under their own name prefix. With a width of 280 at x 20
    // and 340, a gap of 40 lies between them.
    for (const auto& [column, x] : {std::pair{"my_legion", 20.0f}, std::pair{"other_legion", 340.0f}}) {
        const std::string p = column;
        c.push_back({.index_type = T::Window, .name = p, .x = x, .y = 100, .w = kColumnW, .h = kColumnH});
        c.push_back({.index_type = T::Label, .name = p + "_name", .parent = p, .x = 0, .y = 0, .w = kColumnW, .h = 36,
                     .title = "", .font = "ht_26_cc_stroke_ublack", .color = "gold"});
        c.push_back({.index_type = T::ImageBox, .name = p + "_icon", .parent = p, .x = 70, .y = 40, .w = 140,
                     .h = 141});
        c.push_back({.index_type = T::Label, .name = p + "_score", .parent = p, .x = 0, .y = 190, .w = kColumnW,
                     .h = 34, .title = "", .font = "ht_24_cc", .color = "white"});
        c.push_back({.index_type = T::ScrollWidget, .name = p + "_list", .parent = p, .x = 0, .y = kColumnListY,
                     .w = kColumnW, .h = kColumnH - kColumnListY});
    }
    return {.path = "Activity/LegionWarfare/OutModel_LegionScroeFrame",
            .group = PRECEDURE_GAME,
            .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c),
            .madeInCode = {"return", "title", "return_title"}};
}

std::string OutModel_LegionScroeFrame::rowName(const std::string& column, int n) {
    return column + "_row_" + std::to_string(n);
}

void OutModel_LegionScroeFrame::onLoad() {
    OutModelListFrame::onLoad();
    // A load makes the controls anew, so the counters start from zero; otherwise rows counted
    // under an earlier load would be looked up and not created again.
    madeMy_ = madeOther_ = shownMy_ = shownOther_ = 0;
}

void OutModel_LegionScroeFrame::onShow() {
    OutModelListFrame::onShow();
    RegisterEvent(EventDefine::LEGION_WARFARE_SCORES_LIST, &OutModel_LegionScroeFrame::refreshWindow, this);
    if (activity_) activity_->sendMsgToGetScoresInfo();
    refreshWindow();
}

void OutModel_LegionScroeFrame::onHide() {
    UnRegisterEvent(EventDefine::LEGION_WARFARE_SCORES_LIST, &OutModel_LegionScroeFrame::refreshWindow, this);
    OutModelListFrame::onHide();
}

int OutModel_LegionScroeFrame::madeRows(const std::string& column) const {
    // Any name other than my_legion is taken as the right column.
    return column == "my_legion" ? madeMy_ : madeOther_;
}
int OutModel_LegionScroeFrame::shownRows(const std::string& column) const {
    return column == "my_legion" ? shownMy_ : shownOther_;
}

void OutModel_LegionScroeFrame::refreshWindow(const Value&) {
    if (!mbLoad) return;
    for (const auto& [column, made] : {std::pair{"my_legion", madeMy_}, std::pair{"other_legion", madeOther_}})
        for (int n = 1; n <= made; ++n)
            if (ui::Control* row = elem(rowName(column, n))) row->setVisible(false);
    shownMy_ = shownOther_ = 0;
    const Value info = activity_ ? activity_->getReadyInfo() : Value::table();
    fillHeader(info.get("myLegionInfo"));
    fillHeader(info.get("otherLegionInfo"));
    const Value scores = activity_ ? activity_->getScoresInfoList() : Value();
    fillMembers("my_legion", scores.get("myLegionScoresList"), "#lime");
    fillMembers("other_legion", scores.get("otherLegionScoresList"), "#red");
}

void OutModel_LegionScroeFrame::fillHeader(const Value& legion) {
    if (!legion.isTable()) return;  // that header keeps what it showed
    // The legion's id picks the column, not the key it came under, so the two headers may be
    // passed in either order.
    const std::string p = legion.get("id").toInteger() == legion_war::heroLegion() ? "my_legion" : "other_legion";
    if (ui::Control* c = elem(p + "_name")) c->setTitle(legion.get("name").toString());
    if (ui::Control* c = elem(p + "_icon")) c->setImage(ClubSystem::getClubIconImageByType(legion.get("icon").toInteger()));
    if (ui::Control* c = elem(p + "_score"))
        c->setTitle(format(Localize_cns("LEGION_WARFARE_CONTENT17"), legion.get("score").toInteger()));
}

void OutModel_LegionScroeFrame::fillMembers(const std::string& column, const Value& members, const char* colour) {
    const bool mine = column == "my_legion";
    // The references let one body serve both columns: assigning made or shown updates the counter
    // of the chosen side.
    int& made = mine ? madeMy_ : madeOther_;
    int& shown = mine ? shownMy_ : shownOther_;
    shown = members.isTable() ? static_cast<int>(members.len()) : 0;
    static const XmlStyle style{.default_color = "white", .defalut_font = "ht_24_cc", .no_change_font = true};
    for (int n = 1; n <= shown; ++n) {
        const std::string row = rowName(column, n);
        if (n > made) {
            ui_util::CreateElem({{.index_type = T::RichDisplayer, .name = row, .parent = column + "_list", .x = 0,
                                  .y = static_cast<float>(n - 1) * kRowPitch, .w = kColumnW, .h = kRowH,
                                  .displayFlags = ui::TEXT_CENTER}},
                                mRootFrame, mElemList, this);
            made = n;
        }
        auto* line = elem<ui::RichDisplayer>(row);
        if (!line) continue;
        const Value m = members.get(n);
        line->setVisible(true);
        // A player's name is shown as it stands: its "#" starts no token.
        line->clear();
        // A score of 12 for a player Ann in the left column is parsed from #lime[12]#norAnn. The
        // row is reused over refreshes, hence the clear before the text is added.
        line->addText(XmlConverter::parseText(
            std::string(colour) + "[" + std::to_string(m.get("score").toInteger()) + "]#nor" + XmlConverter::escapeTokens(m.get("name").toString()),
            style));
    }
    if (auto* area = elem<ui::ScrollArea>(column + "_list"))
        area->setContentSize(kColumnW, shown == 0 ? 0 : static_cast<float>(shown - 1) * kRowPitch + kRowH);
}

}  // namespace rpg

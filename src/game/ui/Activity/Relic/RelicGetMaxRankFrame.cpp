/*
 * Shows a ranking of players under one of three tabs, each row with a button that asks for that
 * player's relic. Requests and drawing are separate: onShow, a tab tap and the refresh button send
 * a request for curShowIndex_, and paint runs again when RELIC_MAX_RANK_LIST arrives. paint copies
 * the list into rows_ and the player ids into saveRelicInfo, both keyed by the 1-based row number,
 * and the lazy list then calls makeRow and fillRow. A row tap looks up the id, and
 * RELIC_ONE_REFRESH leads on to the MyRelicFrame window.
 */
#include "game/ui/Activity/Relic/RelicGetMaxRankFrame.h"

#include <cmath>
#include <cstdlib>

#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Activity/Relic/MyRelicFrame.h"
#include "game/ui/Activity/Relic/RelicShared.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kRankListX = 30, kRankListY = 170, kRankListW = 580, kRankListH = 520;
constexpr float kRankRowW = kRankListW - 20;

struct RankTab {
    const char* key;
    const char* icon;
};
// Entry n - 1 belongs to tab n, the number that is also sent as the ranking to ask for, so
// reordering the entries changes the labels but not what is fetched.
const RankTab kRankTabs[RelicGetMaxRankFrame::kTabs] = {
    {"JINBI", "jinBi"}, {"HUWEIYINGHUN", "BXYHxiao_lv"}, {"WANGZHEYINGHUN", "ZJYHxiao_lv"}};

std::string rankPart(const std::string& row, const char* part) { return row + part; }
}  // namespace

WindowDesc RelicGetMaxRankFrame::describe() {
    using P = RelicGetMaxRankFrame;
    std::vector<ElemInfo> c = {
        {.index_type = T::Tab, .name = "tabs", .x = 30, .y = 90, .w = 440, .h = 64},
        {.index_type = T::Button, .name = "refresh_btn", .x = 480, .y = 92, .w = 130, .h = 60, .titleKey = "LOGIN_REFRESH",
         .font = "ht_22_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &P::onClickRefresh},
    };
    for (int n = 1; n <= kTabs; ++n) {
        const float x = 145 * static_cast<float>(n - 1);
        c.push_back({.index_type = T::CheckBox, .name = tabName(n), .parent = "tabs", .x = x, .y = 0, .w = 140, .h = 64,
                     .image = "gouxuan_tab", .event_name = E::MouseUp, .fun_index = &P::onClickTab});
        // Icon and label let touches through, because onClickTab reads the tab number from the
        // name of the box itself.
        c.push_back({.index_type = T::ImageBox, .name = tabName(n) + "_icon", .parent = tabName(n), .x = 8, .y = 12, .w = 40,
                     .h = 40, .image = kRankTabs[n - 1].icon, .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = tabName(n) + "_label", .parent = tabName(n), .x = 48, .y = 0, .w = 90,
                     .h = 64, .titleKey = kRankTabs[n - 1].key, .font = "ht_22_cc_stroke_ublack", .color = "white",
                     .touchPassThrough = true});
    }
    return {.path = "Activity/Relic/RelicGetMaxRankFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

void RelicGetMaxRankFrame::onLoad() {
    // Only a fresh load goes back to tab 1; hiding and showing a loaded window keeps the last tab.
    curShowIndex_ = 1;
    totalAreaCount_ = 0;
    saveRelicInfo.clear();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    if (ui::Control* t = mElemList["title"]) t->setTitle(Localize_cns("MY_RELIC_TEXT24"));
    if (ui::Control* t = mElemList["return_title"]) t->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &RelicGetMaxRankFrame::onClickReturn, this);
    if (auto* tab = elem<ui::Tab>("tabs"))
        for (int n = 1; n <= kTabs; ++n)
            if (auto* box = elem<ui::CheckBox>(tabName(n))) tab->addItem(box);
    list_ = UIScrollList::New(mRootFrame, mRootFrame);
    // The toolkit's scroll widget draws no bar: only the background stands.
    if (ui::ScrollArea* area = list_->createScrollWidget("rank_list", mElemList, ui::Rect::xywh(kRankListX, kRankListY, kRankListW, kRankListH)))
        area->setImage("changJingMingZiDiTiao");
    list_->setLazyRows(
        kRankRowW, kRowH,
        [this](int i, ui::Control* row, bool made) {
            // A row without its child controls gets them first, as fillRow looks them up by name;
            // later calls only fill.
            if (made) makeRow(row, i);
            fillRow(row, rows_.get(i));
        },
        10.0f, kRowPitch - kRowH, 0.0f);
}

// Both helpers are deleted here and their pointers cleared; paint, onClickRow and onHide test the
// one they use.
void RelicGetMaxRankFrame::onUnLoad() {
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
    if (list_) Delete(list_);
    list_ = nullptr;
    totalAreaCount_ = 0;
    saveRelicInfo.clear();
    rows_ = Value();
}

void RelicGetMaxRankFrame::setShowAction(ui::Control* control) { saveActionWnd = ObjectRef(control); }

void RelicGetMaxRankFrame::onShow() {
    BaseWnd::onShow();
    // The handlers are registered before the request at the end goes out, so its answer finds
    // them. Until then paint shows the ranking that the relic object already holds.
    RegisterEvent(EventDefine::RELIC_MAX_RANK_LIST, &RelicGetMaxRankFrame::onRankList, this);
    RegisterEvent(EventDefine::RELIC_ONE_REFRESH, &RelicGetMaxRankFrame::onOneRefresh, this);
    relicGrowOut(this, frameAction, saveActionWnd);
    paint();
    if (auto* tab = elem<ui::Tab>("tabs")) tab->select(static_cast<size_t>(curShowIndex_ - 1));
    if (RelicActivity* relic = relicActivity()) relic->sendMsgToGetRankList(curShowIndex_);
}

void RelicGetMaxRankFrame::onHide() {
    // Each registration of onShow is undone here, so a hidden window neither repaints nor opens
    // MyRelicFrame on these events.
    UnRegisterEvent(EventDefine::RELIC_MAX_RANK_LIST, &RelicGetMaxRankFrame::onRankList, this);
    UnRegisterEvent(EventDefine::RELIC_ONE_REFRESH, &RelicGetMaxRankFrame::onOneRefresh, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) {
        mRootFrame->setModal(false);
        mRootFrame->setVisible(false);
    }
    BaseWnd::onHide();
}

void RelicGetMaxRankFrame::onClickReturn(const Value&) {
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

// ---- the list

void RelicGetMaxRankFrame::onRankList(const Value&) { paint(); }

// rows_ and saveRelicInfo are filled before setRowCount, because the row callback reads rows_. A
// missing relic object gives an empty table and no rows.
void RelicGetMaxRankFrame::paint() {
    if (!list_) return;
    saveRelicInfo.clear();
    rows_ = relicActivity() ? relicActivity()->getReilcGetRankList(curShowIndex_) : Value::table();
    const int count = static_cast<int>(rows_.len());
    for (int i = 1; i <= count; ++i) saveRelicInfo[i] = rows_.get(i).get("plrId").toInteger();
    list_->setRowCount(count);
    // The last row has no gap below it: three rows need 2 * kRowPitch + kRowH, one needs kRowH,
    // none needs 0.
    if (ui::ScrollArea* area = list_->getScrollWidget())
        area->setContentSize(area->width(), count > 0 ? kRowPitch * static_cast<float>(count - 1) + kRowH : 0);
}

// The child names are the row's own name plus a suffix, which keeps them distinct between rows and
// lets fillRow find them in mElemList.
void RelicGetMaxRankFrame::makeRow(ui::Control* row, int i) {
    const std::string& r = row->name();
    const std::vector<ElemInfo> c = {
        {.index_type = T::ImageBox, .name = rankPart(r, "_bg"), .x = 0, .y = 0, .w = kRankRowW, .h = kRowH,
         .scale_image = "wuPinhengTiao", .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rankPart(r, "_frame"), .x = 15, .y = 22, .w = 96, .h = 96,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = rankPart(r, "_icon"), .x = 18, .y = 25, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = rankPart(r, "_name"), .x = 125, .y = 15, .w = 200, .h = 30, .title = "",
         .font = "ht_22_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = rankPart(r, "_level"), .x = 125, .y = 55, .w = 120, .h = 30, .title = "",
         .font = "ht_22_lc", .color = "white", .touchPassThrough = true},
        {.index_type = T::Label, .name = rankPart(r, "_legion"), .x = 125, .y = 95, .w = 220, .h = 30, .title = "",
         .font = "ht_20_lc", .color = "darksalmon", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = rankPart(r, "_haul"), .x = 300, .y = 40, .w = 120, .h = 60,
         .displayFlags = ui::TEXT_HCENTER | ui::TEXT_VCENTER, .touchPassThrough = true},
        {.index_type = T::Button, .name = rankPart(r, "_btn"), .x = kRankRowW - 140, .y = 38, .w = 125, .h = 64,
         .titleKey = "TASK_PANEL_QIANWANG", .font = "ht_22_cc_stroke_saddlebrown", .color = "white",
         .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &RelicGetMaxRankFrame::onClickRow},
    };
    // The row is passed as the parent of the new controls; onClickRow depends on it when it goes
    // from the button to button->parent().
    ui_util::CreateElem(c, mRootFrame, mElemList, this, row);
    totalAreaCount_ = std::max(totalAreaCount_, i);
}

void RelicGetMaxRankFrame::fillRow(ui::Control* row, const Value& record) {
    const std::string& r = row->name();
    const int64_t body = record.get("body").toInteger();
    const PetSystem& pets = *PetSystem::getInstance();
    if (ui::Control* c = mElemList[rankPart(r, "_frame")]) c->setImage(pets.getPetQualityCase(body));
    if (ui::Control* c = mElemList[rankPart(r, "_icon")]) c->setImage(pets.getPetIconImage(body).first);
    const bool own = record.get("plrId") == GetHeroProperty("id");
    // The colour is written on each fill, so a row that showed the hero in cyan turns white again
    // when another player is put in it.
    const ui::Color color = ui::colorByName(own ? "cyan" : "white");
    if (ui::Control* c = mElemList[rankPart(r, "_name")]) c->setTitle(record.get("name").toString()), c->setTitleColor(color);
    if (ui::Control* c = mElemList[rankPart(r, "_level")])
        c->setTitle("Lv " + record.get("level").toString()), c->setTitleColor(color);
    if (ui::Control* c = mElemList[rankPart(r, "_legion")])
        c->setTitle(Localize_cns("JUNTUAN") + ":" + record.get("factName").toString());
    if (auto* haul = elem<ui::RichDisplayer>(rankPart(r, "_haul"))) {
        // The old text is cleared first, since addText appends. The amount is rounded down, so
        // 12.7 is shown as 12.
        haul->clear();
        const std::string amount = std::to_string(static_cast<int64_t>(std::floor(record.get("proNum").toNumber())));
        haul->addText(XmlConverter::parseText(relicProductText(record.get("proItem").toInteger(1), amount),
                                              XmlStyle{.default_color = "white", .defalut_font = "HT_24_lc_stroke_ublack"}));
    }
}

// ---- taps and answers

void RelicGetMaxRankFrame::onClickTab(const Value& args) {
    ui::Control* box = ui::controlOf(args["window"]);
    // The name must have at least one character after the first three; tab2 gives 2, and a number
    // outside 1 to kTabs is ignored.
    if (!box || box->name().size() < 4) return;
    const int n = std::atoi(box->name().c_str() + 3);
    if (n < 1 || n > kTabs) return;
    // Only the index changes and a request goes out. The old rows and the ids in saveRelicInfo
    // stay together until paint runs again, so a row tap in between still asks for the player it
    // shows.
    curShowIndex_ = n;
    if (RelicActivity* relic = relicActivity()) relic->sendMsgToGetRankList(n);
}

void RelicGetMaxRankFrame::onClickRefresh(const Value&) {
    if (RelicActivity* relic = relicActivity()) relic->sendMsgToGetRankList(curShowIndex_);
}

void RelicGetMaxRankFrame::onClickRow(const Value& args) {
    ui::Control* button = ui::controlOf(args["window"]);
    ui::Control* row = button ? button->parent() : nullptr;
    if (!row || !list_) return;
    const std::string prefix = "rank_list_item";
    if (row->name().rfind(prefix, 0) != 0) return;
    // The number behind the prefix is the key: rank_list_item4 looks up 4. atoi yields 0 when no
    // digits follow, and as the keys start at 1 nothing is found and nothing sent.
    const auto it = saveRelicInfo.find(std::atoi(row->name().c_str() + prefix.size()));
    if (it == saveRelicInfo.end()) return;
    if (RelicActivity* relic = relicActivity()) relic->sendMsgToGetPlayerRelicInfo(Value(it->second), "");
}

// Takes the area and mine from the event and makes that relic the current one before MyRelicFrame
// is shown with them. This happens for each such event while the handler is registered, not just
// after a row tap.
void RelicGetMaxRankFrame::onOneRefresh(const Value& args) {
    RelicActivity* relic = relicActivity();
    if (!relic) return;
    const int area = static_cast<int>(args.get("relicAreaID").toInteger());
    const int mine = static_cast<int>(args.get("relicID").toInteger());
    relic->setCurRelicInfo(relic->getOneRelic(area, mine));
    if (auto* window = WngMrg::getInstance()->getWindow<MyRelicFrame>("MyRelicFrame")) window->SetRelicInfoAndShow(area, mine);
}

}  // namespace rpg

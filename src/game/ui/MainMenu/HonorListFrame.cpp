/*
 * Lists the honor titles of one grade at a time, merging the RoleHonorConfig table with the
 * player's record in honorRecord_. A tab tap asks for that grade's list and empties the rows; they
 * are built again when ROLE_HONOR_UPDATE fires or layerCall delivers a new record.
 * refreshScrollWidget does the building: clearRows, then orderedIds for the order, then makeRow
 * for each id. nameToHonorId_ links the row buttons to their titles and lives only as long as the
 * rows do.
 */
#include "game/ui/MainMenu/HonorListFrame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/GuideSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kHonorTabFont = "ht_24_cc_stroke_ublack_Y10";
constexpr const char* kHonorTabFontOn = "ht_24_cc_stroke_saddlebrown_Y10";
constexpr float kHonorListY = 250;

// x places the tab's check box inside tab0. The boxes are 150 wide and their x values are 150
// apart, so they stand side by side.
struct HonorGradeTab {
    int grade;
    const char* key;
    float x;
};
// The order matters: onLoad adds the boxes to the tab in this order, and onShow selects index 0
// while setting currentMenu_ to Normal, so Normal has to stay first.
constexpr HonorGradeTab kHonorTabs[] = {{opHonorTitleType::Normal, "CHENG_HAO_PUTONG", 90},
                              {opHonorTitleType::Senior, "CHENG_HAO_YOUXIU", 240},
                              {opHonorTitleType::Super, "CHENG_HAO_ZHUOYUE", 390}};

// onClickCheckBox reads the grade back from the digits of this name, so the prefix must not
// contain any.
std::string honorTabName(int grade) { return "menu" + std::to_string(grade); }
std::string honorRowPart(const char* part, int p) { return std::string(part) + "_" + std::to_string(p); }

const char* honorGradeFrame(int64_t grade) {
    switch (grade) {
        case opHonorTitleType::Normal: return "tongYongDaojuDi2";
        case opHonorTitleType::Senior: return "tongYongDaojuDi3";
        default: return "tongYongDaojuDi4";
    }
}
// Super titles fall under the default, but makeRow shows them as an icon and never asks for their
// colour.
const char* honorGradeColour(int64_t grade) {
    switch (grade) {
        case opHonorTitleType::Normal: return "lime";
        case opHonorTitleType::Senior: return "magenta";
        default: return "white";
    }
}
}  // namespace

WindowDesc HonorListFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::RichDisplayer, .name = "banner", .x = 30, .y = 90, .w = 580, .h = 60},
        {.index_type = T::Button, .name = "leftArrow", .x = 20, .y = 165, .w = 50, .h = 60, .image = "YaoQingJianTou"},
        {.index_type = T::Button, .name = "rightArrow", .x = 570, .y = 165, .w = 50, .h = 60, .image = "YaoQingJianTou"},
        {.index_type = T::Tab, .name = "tab0", .x = 0, .y = 160, .w = 640, .h = 70},
    };
    for (const HonorGradeTab& t : kHonorTabs)
        c.push_back({.index_type = T::CheckBox, .name = honorTabName(t.grade), .parent = "tab0", .x = t.x, .y = 0, .w = 150,
                     .h = 70, .titleKey = t.key, .font = kHonorTabFont, .color = "white", .image = "beibaomenu_tab_v",
                     .event_name = E::MouseUp, .fun_index = &HonorListFrame::onClickCheckBox, .checkMode = true});
    c.push_back({.index_type = T::ScrollWidget, .name = "titles", .x = 20, .y = kHonorListY, .w = kListW, .h = kListH});
    // The title stays empty until ROLE_CHENGJIU_UPDATE brings the points; onShow asks for them
    // with sendRoleHonorPoint.
    c.push_back({.index_type = T::Button, .name = "pointBtn", .x = 420, .y = 820, .w = 190, .h = 66, .title = "",
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
                 .event_name = E::MouseUp, .fun_index = &HonorListFrame::onClickPoint});
    return {.path = "MainMenu/HonorListFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void HonorListFrame::onLoad() {
    // Replaces the whole element map, so createControls and the lookups of its controls have to
    // come after it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setAlign(ui::Align::Center);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("CHENG_JIU_DAQUAN"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &HonorListFrame::onClickReturn, this);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    createControls();
    WriteRichText(elem("banner"), "#little_space" + Localize_cns("CHENG_HAO_TI_SHI_2"), "oldlace", "ht_22_lc");
    // Both arrows use the same image; the negative scale mirrors the left one.
    if (ui::Control* left = elem("leftArrow")) left->setScale(-1);
    if (auto* tab = elem<ui::Tab>("tab0"))
        for (const HonorGradeTab& t : kHonorTabs)
            if (auto* box = elem<ui::CheckBox>(honorTabName(t.grade))) tab->addItem(box);
    // popShowWnd is handed over here because onClickReturn only starts the slide out and does not
    // close the window itself.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

// Resets the bookkeeping without releasing row controls, so that a later load starts counting rows
// from 0.
void HonorListFrame::onUnLoad() {
    slides_.drop();
    rows_ = 0;
    nameToHonorId_.clear();
}

void HonorListFrame::onShow() {
    BaseWnd::onShow();
    RegisterEvent(EventDefine::ROLE_HONOR_UPDATE, &HonorListFrame::refreshScrollWidget, this);
    RegisterEvent(EventDefine::ROLE_CHENGJIU_UPDATE, &HonorListFrame::onChengJiuUpdate, this);
    slides_.show();
    currentMenu_ = opHonorTitleType::Normal;
    if (auto* tab = elem<ui::Tab>("tab0")) tab->select(0);
    restyleTabs();
    GuideSystem::getInstance()->clearBtnTips("playerHonor1");
    sendRoleHonorPoint();
    // Must be set before refreshScrollWidget, since orderedIds uses it up on its first call to
    // note which title is worn as the window opens.
    runOneTime_ = true;
    refreshScrollWidget();
    // Done only on show; a rebuild caused by an update does not scroll the list back to the top.
    if (auto* list = elem<ui::ScrollArea>("titles")) list->scrollTo(0, 0);
}

void HonorListFrame::onHide() {
    UnRegisterEvent(EventDefine::ROLE_HONOR_UPDATE, &HonorListFrame::refreshScrollWidget, this);
    UnRegisterEvent(EventDefine::ROLE_CHENGJIU_UPDATE, &HonorListFrame::onChengJiuUpdate, this);
    slides_.hide();
    runOneTime_ = false;
    // Forgets the pinned title, so the next show pins whichever title is worn by then.
    historyChengHao_.reset();
    BaseWnd::onHide();
}

Value HonorListFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setHonorRecord") {
        setHonorRecord(args);
        return Value();
    }
    return BaseWnd::layerCall(operation, args);
}

void HonorListFrame::setHonorRecord(const Value& record) {
    // Anything but a table becomes an empty one, so the lookups in orderedIds and makeRow always
    // have a table to read. While the window is hidden the record is only stored, and the refresh
    // in onShow picks it up.
    honorRecord_ = record.isTable() ? record : Value::table();
    if (isVisible()) refreshScrollWidget();
}

// ---- the list

std::vector<int64_t> HonorListFrame::orderedIds() {
    // Order of the result: the title worn when the window opened, then the other earned titles by
    // id, then the rest of the grade by id. With grade ids {1, 2, 3, 4}, earned {2, 4} and 4 worn,
    // earned becomes {4, 2} and the result is {4, 2, 1, 3}.
    std::vector<int64_t> grade;
    if (const Table* t = GetDataTable("RoleHonorConfig").tablePtr())
        for (const auto& [key, row] : *t)
            if (row.get("hType").toInteger() == currentMenu_) grade.push_back(row.get("index").toInteger());
    std::ranges::sort(grade);
    std::vector<int64_t> earned;
    // The record is keyed by title id and covers earned titles of any grade; the filter further
    // down keeps those of the current one. A third value of 1 marks a title as earned.
    if (const Table* t = honorRecord_.tablePtr())
        for (const auto& [key, entry] : *t)
            if (entry.get(3).toInteger() == 1) earned.push_back(key.toInteger());
    std::ranges::sort(earned);
    const int64_t worn = RoleSystem::getInstance()->getHeroHonorId();
    // Erasing before inserting keeps the worn title from appearing twice, and also puts it first
    // if the record does not list it as earned.
    if (runOneTime_ && worn != 0) {
        historyChengHao_ = worn;
        std::erase(earned, worn);
        earned.insert(earned.begin(), worn);
    }
    runOneTime_ = false;
    // Later refreshes use the remembered title and not the one worn now, so the rows keep their
    // places when the player changes titles with the window open.
    if (historyChengHao_) {
        if (auto it = std::ranges::find(earned, *historyChengHao_); it != earned.end()) {
            earned.erase(it);
            earned.insert(earned.begin(), *historyChengHao_);
        }
    }
    std::vector<int64_t> shown;
    for (const int64_t id : earned)
        if (std::ranges::find(grade, id) != grade.end()) shown.push_back(id);
    // Adds the titles of the grade that are not earned; the search skips those already placed
    // above.
    for (const int64_t id : grade)
        if (std::ranges::find(shown, id) == shown.end()) shown.push_back(id);
    return shown;
}

// Row names are numbered from 1 and used again by the next build, so the old rows must be released
// before makeRow creates controls with the same names. The button map is emptied with them, as its
// names would otherwise point to old titles.
void HonorListFrame::clearRows() {
    for (int p = 1; p <= rows_; ++p)
        if (ui::Control* row = mElemList[honorRowPart("title", p)]) row->release();
    rows_ = 0;
    nameToHonorId_.clear();
}

void HonorListFrame::refreshScrollWidget(const Value&) {
    clearRows();
    const std::vector<int64_t> ids = orderedIds();
    for (const int64_t id : ids) {
        const Value row = GetDataRow("RoleHonorConfig", id);
        // The count rises only for ids that have a config row, so the numbering has no gaps and
        // clearRows finds every row by counting up to rows_.
        if (row.isTable()) makeRow(++rows_, row);
    }
    if (auto* list = elem<ui::ScrollArea>("titles")) list->setContentSize(kListW, static_cast<float>(rows_) * kRowH);
}

// A row has three states. An earned title shows the use button, one with a record but not yet
// earned shows the lock label and its progress, and one without a record shows neither.
void HonorListFrame::makeRow(int p, const Value& row) {
    const int64_t id = row.get("index").toInteger(), grade = row.get("hType").toInteger();
    const std::string name = honorRowPart("title", p), button = honorRowPart("use", p);
    const Value entry = honorRecord_.get(id);
    const bool held = entry.isTable(), earned = held && entry.get(3).toInteger() == 1;
    const bool super = grade == opHonorTitleType::Super;
    // The row window comes first because the other controls name it as their parent. Its height is
    // 8 less than the row step, which leaves the gap between rows.
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = name, .parent = "titles", .x = 0, .y = static_cast<float>(p - 1) * kRowH,
         .w = kListW, .h = kRowH - 8, .scale_image = honorGradeFrame(grade)},
        {.index_type = T::RichDisplayer, .name = honorRowPart("name", p), .parent = name, .x = 20, .y = 10, .w = 300, .h = 40,
         .visible = !super, .touchPassThrough = true},
        {.index_type = T::Label, .name = honorRowPart("icon", p), .parent = name, .x = 20, .y = 5, .w = 200, .h = 50,
         .scale_image = super ? row.get("icon").toString() : std::string(), .visible = super, .touchPassThrough = true},
        {.index_type = T::Label, .name = honorRowPart("temp", p), .parent = name, .x = 330, .y = 10, .w = 40, .h = 40,
         .scale_image = row.get("temp").toInteger() == 0 ? "chengHaoIcon2" : "chengHaoIcon", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = honorRowPart("describe", p), .parent = name, .x = 20, .y = 52, .w = 400,
         .h = 28, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = honorRowPart("tips", p), .parent = name, .x = 20, .y = 80, .w = 400, .h = 28,
         .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = honorRowPart("prize", p), .parent = name, .x = 20, .y = 108, .w = 400,
         .h = 28, .touchPassThrough = true},
        {.index_type = T::Button, .name = button, .parent = name, .x = 440, .y = 40, .w = 140, .h = 62,
         .title = Localize_cns(earned && id == RoleSystem::getInstance()->getHeroHonorId() ? "CANCEL" : "USE"),
         .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &HonorListFrame::onUseHonor, .visible = earned},
        {.index_type = T::Label, .name = honorRowPart("lock", p), .parent = name, .x = 440, .y = 50, .w = 140, .h = 40,
         .titleKey = "CHENG_HAO_WEI_DACHENG", .font = "ht_22_cc", .color = "gray", .visible = held && !earned,
         .touchPassThrough = true},
    };
    ui_util::CreateElem(c, mRootFrame, mElemList, this);
    // The name is escaped so that its own characters are not read as rich text tokens after the
    // colour token in front. The texts below are passed on as they are, so tokens in them take
    // effect.
    if (!super)
        WriteRichText(elem(honorRowPart("name", p)), "#" + std::string(honorGradeColour(grade)) + XmlConverter::escapeTokens(row.get("name").toString()),
                      "white", "ht_26_lc_stroke_ublack");
    WriteRichText(elem(honorRowPart("describe", p)), row.get("describe").toString(), "oldlace", "ht_20_lc");
    std::string tips = row.get("tips").toString();
    if (held && !earned)
        tips += "#red(" + std::to_string(entry.get(1).toInteger()) + "/" + std::to_string(entry.get(2).toInteger()) + ")#rf";
    WriteRichText(elem(honorRowPart("tips", p)), tips, "oldlace", "ht_20_lc");
    const Value prize = row.get("prize");
    // The prize column may be a table or a plain value; an empty table, nil or empty text leaves
    // the prize line blank.
    const bool hasPrize = prize.isTable() ? prize.len() > 0 : !prize.isNil() && !prize.toString().empty();
    WriteRichText(elem(honorRowPart("prize", p)),
                  hasPrize ? Localize_cns("CHAMPION_STORE") + ":" + row.get("prizeDescribe").toString() : std::string(),
                  "gold", "ht_20_lc");
    // Keyed by the button's name, which is what onUseHonor gets from the tapped control.
    nameToHonorId_[button] = id;
}

void HonorListFrame::restyleTabs() {
    for (const HonorGradeTab& t : kHonorTabs)
        if (ui::Control* box = elem(honorTabName(t.grade))) box->setFont(t.grade == currentMenu_ ? kHonorTabFontOn : kHonorTabFont);
}

// ---- handlers

void HonorListFrame::onClickCheckBox(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    const std::string& name = tapped->name();
    // Takes the number from the first digit on, so "menu2" gives 2. The handler is bound only to
    // the boxes named by honorTabName, whose names end in the grade.
    const int grade = std::atoi(name.c_str() + name.find_first_of("0123456789"));
    GuideSystem::getInstance()->clearBtnTips("playerHonor" + std::to_string(grade));
    // A tap on the open tab keeps its rows and sends nothing. For another tab the old rows go at
    // once, and the list stays empty until an update rebuilds it with the new currentMenu_.
    if (grade != currentMenu_) {
        currentMenu_ = grade;
        sendRoleHonorTitleList(grade);
        clearRows();
    }
    restyleTabs();
}

// Sends 0 to take off the title being worn, matching the CANCEL text makeRow gives that button,
// and the title's id otherwise. The rows are not touched here; they change with the next refresh.
void HonorListFrame::onUseHonor(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    auto it = tapped ? nameToHonorId_.find(tapped->name()) : nameToHonorId_.end();
    if (it == nameToHonorId_.end()) return;
    sendRoleHonorTitle(it->second == RoleSystem::getInstance()->getHeroHonorId() ? 0 : it->second);
}

void HonorListFrame::onChengJiuUpdate(const Value& args) {
    if (ui::Control* button = elem("pointBtn")) button->setTitle(std::to_string(args.get("chengJiuDian").toInteger()));
}

void HonorListFrame::onClickPoint(const Value&) { pushShowWnd("HonorTaskFrame"); }

void HonorListFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

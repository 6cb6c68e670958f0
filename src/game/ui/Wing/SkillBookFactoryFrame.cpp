/*
 * Builds a two-page window, a ring of cells to spin and a list of held books to convert, and
 * drives the spin from a timer. A paid click checks the balance, keeps the pending choice in
 * asked_ and opens a dialog; DialogCallBack then sends the library request or calls startRun. From
 * there runAround sends the lottery request and waits, onServerReturnBook stores the answer,
 * buildWalk plans the last steps and runToTarget plays them before showPopup. A non-zero timer
 * marks a spin in progress and blocks another, so leaving a spin has to go through stopTimer. The
 * name maps tie tapped controls to item entries.
 */
#include "game/ui/Wing/SkillBookFactoryFrame.h"

#include <cmath>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameRandom.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/UIScrollList.h"
#include "game/logic/messages/WingMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/WingSystem.h"
#include "game/ui/Common/BossExplainFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Common/PayRewards.h"
#include "game/ui/Wing/ServerReturnSkillBookFrame.h"
#include "game/ui/Wing/WingSkillBatchConvertFrame.h"
#include "game/ui/Wing/WingSkillRows.h"
#include "game/ui/Wing/WingStage.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/Timer.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

// Rows 1 and 6 have five columns, while rows 2 to 5 have only a left (1) and a right (2) one,
// which gives 5 + 4 + 5 + 4 = 18 places. The order is the path of the highlight, and an index here
// must stay matched to the same index in boxConfig.
const std::array<const char*, SkillBookFactoryFrame::kCells> SkillBookFactoryFrame::lineToPlane = {
    "1_1", "1_2", "1_3", "1_4", "1_5", "2_2", "3_2", "4_2", "5_2",
    "6_5", "6_4", "6_3", "6_2", "6_1", "5_1", "4_1", "3_1", "2_1"};

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kPageY = 150, kPageH = 700;
constexpr float kCellW = 104, kCellH = 102;
constexpr float kExchangeRowW = 620, kExchangeRowH = 150;
constexpr const char* kBoard = "boardPage";
constexpr const char* kExchange = "exchangePage";
constexpr const char* kPointer = "pointer";
constexpr const char* kExchangeList = "exchangeList";
constexpr int kBookPayTab = 2;

// Maps a book quality to the chest types used in boxConfig: 103 gives 5, 102 gives 3, and 101 or
// anything else gives 2.
int chestOfQuality(int quality) { return quality == 103 ? 5 : quality == 102 ? 3 : 2; }

const char* chestImage(int type) { return type == 5 ? "baoXiang_jin" : type == 3 ? "baoXiang_Lan" : "baoXiang_Lv"; }

// The top-left corner of a grid place on the board's page.
ui::Point placeOf(const std::string& place) {
    // Reads one digit on each side of the underscore, so rows and columns must stay below 10.
    // "6_5" gives x = 26 + 124 * 4 = 522 and y = 30 + 112 * 5 = 590; "3_2" gives the same x = 522,
    // which lines the right column up with the fifth cell of the full rows.
    const int row = place[0] - '0', col = place[2] - '0';
    const bool full = row == 1 || row == 6;
    const float x = full ? 26 + 124 * static_cast<float>(col - 1) : (col == 1 ? 26 : 522);
    return {x, 30 + 112 * static_cast<float>(row - 1)};
}

int64_t heroNumber(const char* name) { return GetHeroPropertyInfo().get(name).toInteger(0); }

void boardTip(const char* key) { MsgSystem::getInstance()->AddTagTips(Localize_cns(key)); }

// The energy one book of that entry yields: the second value of its `effects`.
int64_t energyOfBook(int64_t entry) { return GetDataRow("ItemConfig", entry).get("effects").get(2).toInteger(0); }
}  // namespace

// Both pages take the same rectangle, y 150 to 850, and showTab swaps them. The names given here
// are the keys that the other methods look up in mElemList, so a rename has to be made in both
// places.
WindowDesc SkillBookFactoryFrame::describe() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Tab, .name = "tab", .x = 30, .y = 92, .w = 400, .h = 54, .layer = ui::Layer::Top},
        {.index_type = T::CheckBox, .name = "tab_1", .parent = "tab", .x = 0, .y = 0, .w = 190, .h = 54, .titleKey = "JI_NENG_SHU_CHOU_JIANG", .font = "ht_22_cc_stroke", .color = "white", .image = "rank_title", .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickTab, .checkMode = true},
        {.index_type = T::CheckBox, .name = "tab_2", .parent = "tab", .x = 200, .y = 0, .w = 190, .h = 54, .titleKey = "JI_NENG_SHU_ZHUAN_HUAN", .font = "ht_22_cc_stroke", .color = "white", .image = "rank_title", .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickTab, .checkMode = true},
        {.index_type = T::Window, .name = kBoard, .x = 0, .y = kPageY, .w = DESIGN_WIDTH, .h = kPageH},
    };
    // Cells count from 1 and the arrays from 0, hence cell - 1. The grid place becomes the name
    // suffix, so cell 10 makes box_6_5, frame_6_5 and icon_6_5; showCell and setBoxContent build
    // the same names again.
    for (int cell = 1; cell <= kCells; ++cell) {
        const std::string place = lineToPlane[static_cast<size_t>(cell - 1)];
        const ui::Point at = placeOf(place);
        c.push_back({.index_type = T::Label, .name = "box_" + place, .parent = kBoard, .x = at.x, .y = at.y, .w = kCellW, .h = kCellH, .image = "kuang02"});
        c.push_back({.index_type = T::Label, .name = "frame_" + place, .parent = kBoard, .x = at.x + 8, .y = at.y + 7, .w = 88, .h = 88, .image = "kuang_1"});
        c.push_back({.index_type = T::Button, .name = "icon_" + place, .parent = kBoard, .x = at.x + 8, .y = at.y + 7, .w = 88, .h = 88, .image = chestImage(boxConfig[static_cast<size_t>(cell - 1)]), .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickCell});
    }
    // The pointer is 138 by 136, a cell's 104 by 102 plus 17 on each side, and starts at (9, 13),
    // which is cell 1's corner (26, 30) less 17. It lets touches through so that it does not block
    // taps on the cell it marks. The temporary vector lives until the loop ends, so its elements
    // can be moved out.
    for (ElemInfo& e : std::vector<ElemInfo>{
             {.index_type = T::Label, .name = kPointer, .parent = kBoard, .x = 9, .y = 13, .w = 138, .h = 136, .image = "kuang_xuanZhong", .visible = false, .touchPassThrough = true},
             {.index_type = T::Label, .name = "goldLine", .parent = kBoard, .x = 160, .y = 150, .w = 320, .h = 34, .font = "ht_22_cc_stroke", .color = "white"},
             {.index_type = T::Label, .name = "energyLine", .parent = kBoard, .x = 160, .y = 190, .w = 320, .h = 34, .font = "ht_22_cc_stroke", .color = "white"},
             {.index_type = T::Button, .name = "libBtn", .parent = kBoard, .x = 200, .y = 250, .w = 240, .h = 66, .font = "ht_22_cc_stroke", .color = "white", .image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickLib},
             {.index_type = T::Button, .name = "rmbRunBtn", .parent = kBoard, .x = 200, .y = 340, .w = 240, .h = 66, .font = "ht_22_cc_stroke", .color = "white", .image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickRmbRun},
             {.index_type = T::Button, .name = "energyRunBtn", .parent = kBoard, .x = 200, .y = 430, .w = 240, .h = 66, .font = "ht_22_cc_stroke", .color = "white", .image = "anNiu13_default", .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickEnergyRun},
             {.index_type = T::Button, .name = "rulesBtn", .parent = kBoard, .x = 420, .y = 150, .w = 60, .h = 60, .image = "TKZTshuoMing", .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickRules},
             {.index_type = T::RichDisplayer, .name = "rules", .x = 20, .y = 856, .w = 440, .h = 84, .touchPassThrough = true},
             {.index_type = T::Window, .name = kExchange, .x = 0, .y = kPageY, .w = DESIGN_WIDTH, .h = kPageH, .visible = false},
             {.index_type = T::Label, .name = "exchangeStrip", .parent = kExchange, .x = 0, .y = 0, .w = DESIGN_WIDTH, .h = 38, .scale_image = "zjcb_bg16"},
             {.index_type = T::Label, .name = "exchangeEnergy", .parent = "exchangeStrip", .x = 20, .y = 0, .w = 600, .h = 38, .font = "ht_22_lc_stroke", .color = "white"},
         })
        c.push_back(std::move(e));
    return {.path = "Wing/SkillBookFactoryFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE, .controls = std::move(c)};
}

// Clearing list_ makes a second call do nothing and lets refreshExchangeList return early once the
// list is gone.
void SkillBookFactoryFrame::destory() {
    if (list_) Delete(list_);
    list_ = nullptr;
}

// ---- life

void SkillBookFactoryFrame::onLoad() {
    wing_util::loadWingImages();
    // This assignment replaces the whole of mElemList, so it has to come before createControls and
    // the lookups below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GET_ADVANCED_BOOK"));
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(470, 860);
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &SkillBookFactoryFrame::onClickReturn, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    if (ui::Control* lib = mElemList["libBtn"])
        lib->setTitle(format(Localize_cns("SHOW_SKILL_BOOK_COST"), opWingConfig::skillBookLib));
    if (ui::Control* b = mElemList["rmbRunBtn"])
        b->setTitle(format(Localize_cns("USE_MONERY_RUN_ONE_TIME"), opWingConfig::skillBookLotteryRmb));
    if (ui::Control* b = mElemList["energyRunBtn"])
        b->setTitle(format(Localize_cns("USE_ENERGY_RUN_ONE_TIME"), opWingConfig::skillBookLotteryEnergy));
    WriteRichText(mElemList["rules"], Localize_cns("GET_SKILL_BOOK_RULE_1") + "#br" + Localize_cns("GET_SKILL_BOOK_RULE_2"),
                  "navajowhite", "ht_20_lc");
    // The list hangs on the exchange page, which exists only after createControls. It starts below
    // the 38 high energy strip and fills the rest of the page: 38 + 662 = 700.
    list_ = UIScrollList::New(mRootFrame, mElemList[kExchange]);
    list_->createScrollWidget(kExchangeList, mElemList, ui::Rect::xywh(0, 38, DESIGN_WIDTH, 662));
    // The tab control counts from 0 and showTab from 1, so both calls mean the lottery board.
    if (auto* tab = elem<ui::Tab>("tab")) tab->select(0);
    showTab(1);
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void SkillBookFactoryFrame::onUnLoad() {
    slides_.drop();
    destory();
}

// Both events are registered before the enter request goes out, so the window is already listening
// when answers arrive. The matching removal is in onHide.
void SkillBookFactoryFrame::onShow() {
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &SkillBookFactoryFrame::refreshFrame, this);
    RegisterEvent(EventDefine::SERVER_RETURN_BOOK, &SkillBookFactoryFrame::onServerReturnBook, this);
    slides_.show(0, false);
    refreshFrame();
    sendWingRequest(opCodes::C2G_WING_ENTER_SKILL_LOTTERY);
    setPointerVisible(false);
}

void SkillBookFactoryFrame::onHide() {
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &SkillBookFactoryFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::SERVER_RETURN_BOOK, &SkillBookFactoryFrame::onServerReturnBook, this);
    slides_.hide();
    // A spin does not outlive the window: without this the timer would go on moving the highlight
    // and open the prize popup over whatever is shown next. The handler for the answer is gone by
    // now too, so a book that arrives later is not shown from here.
    if (timer) {
        stopTimer();
        setPointerVisible(false);
    }
}

// Lets other code set the board by operation name, without this class's type. The content is
// element 1 of the argument table; arguments that are not a table become an empty Value, which
// brings the chests back.
Value SkillBookFactoryFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "setBoxContent") {
        setBoxContent(args.isTable() ? args.get(1) : Value());
        return Value(true);
    }
    return BaseWnd::layerCall(operation, args);
}

// ---- refresh

void SkillBookFactoryFrame::refreshFrame(const Value&) {
    const int64_t gold = heroNumber("gold"), energy = heroNumber("energy");
    if (ui::Control* c = mElemList["goldLine"]) c->setTitle(format(Localize_cns("HERO_YONG_YOU_JING_SHI"), gold));
    if (ui::Control* c = mElemList["energyLine"]) c->setTitle(format(Localize_cns("HERO_YONG_YOU_NENG_LIANG"), energy));
    if (ui::Control* c = mElemList["exchangeEnergy"]) c->setTitle(format(Localize_cns("DA_NENG_LIANG"), energy));
    if (ui::Control* lib = mElemList["libBtn"]) {
        // A missing save record means that the look at the library is free. onClickLib makes the
        // same test in the same order, free, then energy, then gold, and the two must agree or the
        // caption would promise another price than the one charged.
        if (getSaveRecord(opSaveRecordKey::bookLotteryCount).isNil()) lib->setTitle(Localize_cns("SHOW_THE_SKILL_BOOK_FREE_PLEASE"));
        else if (opWingConfig::skillBookLib <= energy)
            lib->setTitle(format(Localize_cns("SHOW_SKILL_BOOK_COST_IN_ENERGY"), opWingConfig::skillBookLib));
        else lib->setTitle(format(Localize_cns("SHOW_SKILL_BOOK_COST"), opWingConfig::skillBookLib));
    }
    // Rebuilding the rows is skipped while the page is hidden, which is why onClickTab calls
    // refreshFrame after showTab and not before.
    if (ui::Control* page = mElemList[kExchange]; page && page->isVisible()) refreshExchangeList();
}

void SkillBookFactoryFrame::showTab(int id) {
    if (ui::Control* board = mElemList[kBoard]) board->setVisible(id == 1);
    if (ui::Control* page = mElemList[kExchange]) page->setVisible(id == 2);
    if (ui::Control* box = mElemList[id == 1 ? "tab_1" : "tab_2"]) box->moveToFront();
}

// Lists the skills whose unlocking book the hero holds at least once, sorted by their order value.
// Rows are reused from one refresh to the next, so both the texts and the button map are filled in
// again for each row.
void SkillBookFactoryFrame::refreshExchangeList() {
    if (!list_) return;
    list_->clearItemList();
    skillList.clear();
    nameToItemEntry.clear();
    if (const Table* t = GetDataTable("SpiritSkillConfig").tablePtr())
        for (const auto& [id, skill] : *t)
            if (const auto item = wing_skill_rows::unlockItem(WingSkillUnlockConfig(id));
                item && ItemSystem::getInstance()->ItemCount(item->first) > 0)
                skillList.push_back(skill);
    // The stable sort keeps skills with an equal order value in the sequence the table gave them,
    // so rows do not swap places between refreshes.
    std::stable_sort(skillList.begin(), skillList.end(), [](const Value& a, const Value& b) {
        return a.get("order").toNumber() < b.get("order").toNumber();
    });
    for (size_t k = 0; k < skillList.size(); ++k) {
        auto [window, made] = list_->getItemWindow(static_cast<int>(k) + 1, kExchangeRowW, kExchangeRowH, std::nullopt, 4);
        if (!window) continue;
        const std::string n = window->name();
        // Controls are created only for a new row window; a reused one still has them. The
        // window's name as prefix keeps the keys of different rows apart in mElemList.
        if (made) {
            const std::vector<ElemInfo> c{
                {.index_type = T::Label, .name = n + "_bg", .x = 0, .y = 0, .w = kExchangeRowW, .h = kExchangeRowH, .scale_image = "tips_xinXiDi"},
                {.index_type = T::Label, .name = n + "_frame", .x = 16, .y = 24, .w = 96, .h = 96, .image = "kuang03"},
                {.index_type = T::Label, .name = n + "_icon", .x = 22, .y = 30, .w = 84, .h = 84, .touchPassThrough = true},
                {.index_type = T::Label, .name = n + "_badge", .x = 80, .y = 16, .w = 40, .h = 30, .font = "ht_20_cc_stroke", .color = "white", .image = "zjcb_bg15"},
                {.index_type = T::Label, .name = n + "_name", .x = 126, .y = 14, .w = 300, .h = 32, .font = "ht_24_lc_stroke", .color = "white"},
                {.index_type = T::RichDisplayer, .name = n + "_desc", .x = 126, .y = 50, .w = 300, .h = 60, .touchPassThrough = true},
                {.index_type = T::Label, .name = n + "_energy", .x = 126, .y = 112, .w = 300, .h = 30, .font = "ht_20_lc", .color = "white", .scale_image = "zjcb_bg17"},
                {.index_type = T::Button, .name = n + "_btn", .x = 456, .y = 46, .w = 140, .h = 60, .titleKey = "SKILL_BOOK_EXCHANGE", .font = "ht_24_cc_stroke", .color = "white", .image = "anNiu19_default", .event_name = E::MouseUp, .fun_index = &SkillBookFactoryFrame::onClickExchange},
            };
            ui_util::CreateElem(c, mRootFrame, mElemList, this, window);
        }
        const Value& skill = skillList[k];
        // The filter above found the book by table key, while this looks it up by the row's Id.
        // The two must be equal, because the result is dereferenced without another check.
        const int64_t book = wing_skill_rows::unlockItem(WingSkillUnlockConfig(skill.get("Id")))->first;
        // onClickExchange finds the book through the button's name. A reused row may now show
        // another skill, so its entry has to be written on each refresh.
        nameToItemEntry[n + "_btn"] = book;
        if (ui::Control* c = mElemList[n + "_icon"]) c->setImage("skill_" + skill.get("icon").toString());
        if (ui::Control* c = mElemList[n + "_badge"]) c->setTitle(std::to_string(ItemSystem::getInstance()->ItemCount(book)));
        if (ui::Control* c = mElemList[n + "_name"]) c->setTitle(skill.get("Name").toString());
        WriteRichText(mElemList[n + "_desc"], skill.get("readme").toString(), "oldlace", "ht_20_lc");
        if (ui::Control* c = mElemList[n + "_energy"]) c->setTitle(format(Localize_cns("EXCHANGE_INFO"), energyOfBook(book)));
    }
    list_->refreshScroll();
}

// ---- the library

void SkillBookFactoryFrame::showCell(int cell, const std::string& icon, const std::string& frame) {
    const std::string place = lineToPlane[static_cast<size_t>(cell - 1)];
    if (ui::Control* c = mElemList["icon_" + place]) c->setImage(icon);
    if (ui::Control* c = mElemList["frame_" + place]) c->setImage(frame);
}

// Takes over the whole library, keeping only pairs whose key and value are integers. A nil or
// otherwise unusable content therefore leaves the map empty, which buildWalk also reads as a board
// of chests.
void SkillBookFactoryFrame::setBoxContent(const Value& content) {
    boxContent.clear();
    if (const Table* t = content.tablePtr())
        for (const auto& [k, v] : *t)
            if (k.isInteger() && v.isInteger()) boxContent[k.toInteger()] = v.toInteger();
    // Cleared before the early returns, so that a tap on a chest cannot preview a book from the
    // previous library.
    nameToBoxItemEntry.clear();
    // While the window is hidden only the maps change and no cell is painted.
    if (!isVisible()) return;
    if (boxContent.empty()) {
        for (int cell = 1; cell <= kCells; ++cell) showCell(cell, chestImage(boxConfig[static_cast<size_t>(cell - 1)]), "kuang_1");
        return;
    }
    for (const auto& [cell, entry] : boxContent) {
        // Cell numbers come from outside, so those off the ring are skipped; showCell would index
        // out of bounds with them.
        if (cell < 1 || cell > kCells) continue;
        showCell(static_cast<int>(cell), GetItemImageNameByEntryId(entry).image, ItemSystem::getInstance()->getImageNameWithEntry(entry).image);
        nameToBoxItemEntry["icon_" + std::string(lineToPlane[static_cast<size_t>(cell - 1)])] = entry;
    }
}

void SkillBookFactoryFrame::setPointerVisible(bool visible) {
    if (ui::Control* p = mElemList[kPointer]) p->setVisible(visible);
}

void SkillBookFactoryFrame::moveHighlight(int cell) {
    if (cell < 1 || cell > kCells) return;
    const ui::Point at = placeOf(lineToPlane[static_cast<size_t>(cell - 1)]);
    // The 17 is the pointer's margin around a cell: for cell 2 at (150, 30) it goes to (133, 13).
    if (ui::Control* p = mElemList[kPointer]) p->setPos(at.x - 17, at.y - 17);
}

// ---- the spin

void SkillBookFactoryFrame::startRun(int type) {
    if (timer) return;
    useType = type;
    runTime = 0;
    index = 1;
    loop = 0;
    send = false;
    serverReturn = false;
    serverReturnArgs = Value();
    timer = Timer::getInstance()->setTimer(&SkillBookFactoryFrame::runAround, this, kLapTickMs);
}

void SkillBookFactoryFrame::runAround(double ms) {
    setPointerVisible(true);
    // Time is turned into a cell by rounding up. With ticks of 100 ms, 100 gives ceil(0.9) = 1,
    // 1000 gives 9 and 2000 gives 18.
    runTime += ms;
    index = static_cast<int>(std::ceil(kCells * runTime / kLapMs));
    if (index >= 1 && index <= kCells) moveHighlight(index);
    // At 2100 ms the result is ceil(18.9) = 19, which ends the lap. The index goes back to 18,
    // where the highlight still stands, so a walk that starts on this tick begins at the visible
    // cell.
    if (index > kCells) {
        runTime = 0;
        ++loop;
        index = kCells;
    }
    // The request leaves on the first tick, once per spin, so the highlight is already moving
    // while the server answers.
    if (!send) {
        send = true;
        sendWingLottery(useType == 1 ? opWingSkillBookLotteryType::rmbGold : opWingSkillBookLotteryType::energy);
    }
    // Checked on each tick, so a late answer is taken up in the middle of a later lap: at 500 ms
    // into it the walk starts from cell 5. Without an answer the laps go on until the window
    // hides.
    if (serverReturn && loop >= 1) {
        stopTimer();
        buildWalk();
    }
}

// Fills finalList with the cells from the current one to the stopping place and starts the second
// timer. The first must already be stopped, since timer is overwritten here. Where no walk is
// needed, the popup opens at once and timer stays 0, which unlocks the buttons.
void SkillBookFactoryFrame::buildWalk() {
    finalList.clear();
    const int from = std::clamp(index, 1, kCells);
    // Chests give the won book no cell of its own, so the stopping place is drawn. Each visited
    // cell gets a new quality, and the walk ends where the cell's chest matches it: on cell 1, of
    // type 5, a draw of 1 gives 103, then chest 5, and stops there.
    if (boxContent.empty()) {
        bool found = false;
        auto visit = [&](int cell) {
            finalList.push_back(cell);
            const int quality = std::array<int, 3>{103, 102, 101}[static_cast<size_t>(std::clamp<int64_t>(GameRandom(1, 3), 1, 3) - 1)];
            found = boxConfig[static_cast<size_t>(cell - 1)] == chestOfQuality(quality);
            return found;
        };
        // The first loop runs to the end of the ring and the second from cell 1 back round to the
        // start, which is therefore tried twice. From cell 16 that is 16, 17, 18, then 1 to 16.
        for (int cell = from; cell <= kCells && !found; ++cell) visit(cell);
        for (int cell = 1; cell <= from && !found; ++cell) visit(cell);
        if (!found) return showPopup();
    } else {
        const int64_t won = serverReturnArgs["item"]["entry"].toInteger();
        int target = 0;
        // The map is ordered by cell, so a book that lies on several cells is found on the lowest
        // one. A target of 0 means that the book is not on the board.
        for (const auto& [cell, entry] : boxContent)
            if (entry == won && cell >= 1 && cell <= kCells) {
                target = static_cast<int>(cell);
                break;
            }
        if (!target || target == from) return showPopup();
        if (target > from) {
            for (int cell = from; cell <= target; ++cell) finalList.push_back(cell);
        } else {
            // The ring only runs forward, so a target behind the start goes past cell 18: from 16
            // to 2 gives 16, 17, 18, 1, 2.
            for (int cell = from; cell <= kCells; ++cell) finalList.push_back(cell);
            for (int cell = 1; cell <= target; ++cell) finalList.push_back(cell);
        }
    }
    runTime = 0;
    timer = Timer::getInstance()->setTimer(&SkillBookFactoryFrame::runToTarget, this, kWalkTickMs);
}

// Spreads the walk evenly over a fixed time. Three cells take 400 ms: 10 ms gives k = 1, 140 ms
// gives ceil(1.05) = 2 and 410 ms gives 4, past the end, which opens the popup. Five cells already
// count as long and take 2000 ms, 400 ms each.
void SkillBookFactoryFrame::runToTarget(double ms) {
    runTime += ms;
    const double n = static_cast<double>(finalList.size());
    const double whole = finalList.size() < 5 ? kShortWalkMs : kLongWalkMs;
    const auto k = static_cast<size_t>(std::ceil(n * runTime / whole));
    if (k <= finalList.size()) {
        if (k >= 1) moveHighlight(finalList[k - 1]);
        return;
    }
    stopTimer();
    showPopup();
}

void SkillBookFactoryFrame::showPopup() {
    const Value item = serverReturnArgs["item"];
    if (auto* popup = WngMrg::getInstance()->getWindow<ServerReturnSkillBookFrame>("ServerReturnSkillBookFrame"))
        popup->showWithItem(item["entry"].toInteger(), item["count"].toInteger(), serverReturnArgs["quality"].toInteger());
}

// Zero stands for no spin, so the id is reset along with the kill; the buttons and startRun test
// it.
void SkillBookFactoryFrame::stopTimer() {
    if (timer) Timer::getInstance()->killTimer(timer);
    timer = 0;
}

void SkillBookFactoryFrame::onServerReturnBook(const Value& args) {
    const Value item = args["item"];
    // An answer without a positive entry and an integer count is dropped before it can end the
    // spin.
    if (!item["entry"].isInteger() || item["entry"].toInteger() <= 0 || !item["count"].isInteger()) {
        Log::Error("SkillBookFactoryFrame.onServerReturnBook: no book in the answer, dropped");
        return;
    }
    // With no spin in progress there is nothing to finish. During one the answer is only stored,
    // and runAround acts on it at its next tick, after at least one full lap.
    if (!timer) return;
    serverReturnArgs = args;
    serverReturn = true;
}

// ---- handlers

void SkillBookFactoryFrame::lackOfGold() {
    boardTip("DO_NOT_HAVE_ENOUGH_GOLD");
    pay_rewards::OpenTopUp(kBookPayTab);
}

void SkillBookFactoryFrame::onClickLib(const Value&) {
    if (timer) return;
    const int64_t price = opWingConfig::skillBookLib;
    // The free look goes out without a dialog. After it, energy is preferred when it covers the
    // price, and gold is asked for only when it does not.
    if (getSaveRecord(opSaveRecordKey::bookLotteryCount).isNil()) return sendWingLotteryLib(opWingSkillBookLib::rmbGold);
    if (price <= heroNumber("energy")) {
        asked_ = Ask::LibEnergy;
        return MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("CONFIRM_TO_SHOW_SKILL_BOOK_USE_ENERGY"), price), this);
    }
    if (heroNumber("gold") < price) return lackOfGold();
    asked_ = Ask::LibGold;
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("CONFIRM_TO_SHOW_SKILL_BOOK"), price), this);
}

void SkillBookFactoryFrame::onClickRmbRun(const Value&) {
    if (timer) return;
    if (heroNumber("gold") < opWingConfig::skillBookLotteryRmb) return lackOfGold();
    asked_ = Ask::SpinGold;
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("LABEL_EQUIP_LOTTO_13"), opWingConfig::skillBookLotteryRmb), this);
}

void SkillBookFactoryFrame::onClickEnergyRun(const Value&) {
    if (timer) return;
    if (heroNumber("energy") < opWingConfig::skillBookLotteryEnergy) return boardTip("ENERGY_IS_NOT_ENOUGH");
    asked_ = Ask::SpinEnergy;
    MsgSystem::getInstance()->ConfirmDialog(format(Localize_cns("COST_ENERGY_TO_TURN"), opWingConfig::skillBookLotteryEnergy), this);
}

// One callback serves four dialogs, and asked_ tells which one was answered. It is copied and
// reset first, so a refusal leaves no choice behind and a second callback would do nothing.
void SkillBookFactoryFrame::DialogCallBack(bool result, const Value&) {
    const Ask asked = asked_;
    asked_ = Ask::None;
    // An answer that comes after the window hid starts nothing.
    if (!result || !isVisible()) return;
    switch (asked) {
        case Ask::LibEnergy: return sendWingLotteryLib(opWingSkillBookLib::energy);
        case Ask::LibGold: return sendWingLotteryLib(opWingSkillBookLib::rmbGold);
        case Ask::SpinGold: return startRun(1);
        case Ask::SpinEnergy: return startRun(2);
        case Ask::None: return;
    }
}

void SkillBookFactoryFrame::onClickCell(const Value& args) {
    const ui::Control* icon = ui::controlOf(args["window"]);
    if (!icon) return;
    // The map has entries only for cells that show a book, so tapping a chest does nothing.
    if (auto at = nameToBoxItemEntry.find(icon->name()); at != nameToBoxItemEntry.end()) wing_util::showPreviewItem(at->second);
}

void SkillBookFactoryFrame::onClickRules(const Value&) {
    if (auto* rules = WngMrg::getInstance()->getWindow<BossExplainFrame>("BossExplainFrame"))
        rules->showWithActivity("WingAdvancedSkillRule");
}

void SkillBookFactoryFrame::onClickTab(const Value& args) {
    const ui::Control* box = ui::controlOf(args["window"]);
    if (!box) return;
    showTab(box->name() == "tab_2" ? 2 : 1);
    refreshFrame();
}

void SkillBookFactoryFrame::onClickExchange(const Value& args) {
    const ui::Control* btn = ui::controlOf(args["window"]);
    if (!btn) return;
    auto at = nameToItemEntry.find(btn->name());
    if (at == nameToItemEntry.end()) return;
    if (auto* popup = WngMrg::getInstance()->getWindow<WingSkillBatchConvertFrame>("WingSkillBatchConvertFrame"))
        popup->showWithItemEntry(at->second);
}

void SkillBookFactoryFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

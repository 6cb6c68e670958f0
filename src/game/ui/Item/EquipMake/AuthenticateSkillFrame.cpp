/*
 * Fills a scrolling list with the skills of SacrificeSkillConfig whose Type matches the chosen
 * tab. Loading builds the template window and the tabs; the rows are made by refreshFrame as it
 * first needs them and are reused by later tabs. What is learned comes from setServerData or,
 * while the window is shown, from the SKILL_LIST_INFO event, and refreshFrame compares it with the
 * table and the player's items. It also records which skill each row holds, and a tap on a learn
 * button depends on that record.
 */
#include "game/ui/Item/EquipMake/AuthenticateSkillFrame.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/EquipMakeSystem.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Item/EquipMake/SacrificeSkillPlaces.h"
#include "game/ui/Item/EquipMake/SkillBookAchievePathFrame.h"
#include "game/ui/Item/EquipMake/SkillBookDetailFrame.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The order is that of the skill types: entry 0 titles "menu1", which selects Type 1.
constexpr const char* kCatalogueTabKeys[] = {"COMMON_SKILL", "ADVANCED_SKILL", "GOD_SKILL"};

// Builds the names under which a row's controls are found again: catalogueRow(3, "_icon") is
// "row3_icon".
std::string catalogueRow(int i, const char* part = "") { return "row" + std::to_string(i) + part; }

std::vector<ElemInfo> catalogueControls() {
    std::vector<ElemInfo> c = {
        {.index_type = T::Tab, .name = "tab", .x = 20, .y = 90, .w = 600, .h = 64},
    };
    for (int t = 1; t <= 3; ++t)
        c.push_back({.index_type = T::CheckBox, .name = "menu" + std::to_string(t), .parent = "tab",
                     .x = (t - 1) * 200.0f, .y = 0, .w = 190, .h = 64, .font = "ht_24_cc_stroke_ublack", .color = "white", .image = "qieYe1", .event_name = E::MouseUp,
                     .fun_index = &AuthenticateSkillFrame::onClickTab, .checkMode = true});
    c.push_back({.index_type = T::ScrollWidget, .name = "list", .x = 10, .y = 165, .w = AuthenticateSkillFrame::kContentW, .h = 670});
    return c;
}

}  // namespace

WindowDesc AuthenticateSkillFrame::describe() {
    return {.path = "Item/EquipMake/AuthenticateSkillFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = catalogueControls()};
}

// ---- life

void AuthenticateSkillFrame::onLoad() {
    // This assignment replaces the whole element map, so it has to come before createControls,
    // which adds this window's own controls to the map.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("ANTHENTICATE_SKILL"));
    if (ui::Control* back = mElemList["return"]) {
        back->setPos(back->x(), 850);
        ui_util::SubscribeEvent(back, E::MouseUp, &AuthenticateSkillFrame::onClickReturn, this);
    }
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("RETURN_TITLE"));
    createControls();
    if (auto* tab = elem<ui::Tab>("tab")) {
        for (int t = 1; t <= 3; ++t)
            if (auto* box = elem<ui::CheckBox>("menu" + std::to_string(t))) {
                box->setTitle(" " + Localize_cns(kCatalogueTabKeys[t - 1]));
                tab->addItem(box);
            }
        tab->select(0);
    }
    // A new load starts without rows. With the old count kept, refreshFrame would look for rows
    // that do not exist instead of building them.
    rowsBuilt_ = 0;
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void AuthenticateSkillFrame::onUnLoad() { slides_.drop(); }

void AuthenticateSkillFrame::onShow() {
    // Listening lasts only while the window is shown; onHide removes the same handler. Changes
    // missed in between are not in skillInfo_ unless setServerData brings them.
    RegisterEvent(EventDefine::SKILL_LIST_INFO, &AuthenticateSkillFrame::onSkillUpdate, this);
    slides_.show();
    refreshFrame();
    scrollToTop();
}

void AuthenticateSkillFrame::onHide() {
    UnRegisterEvent(EventDefine::SKILL_LIST_INFO, &AuthenticateSkillFrame::onSkillUpdate, this);
    slides_.hide();
}

// ---- the rows

void AuthenticateSkillFrame::setServerData(const Value& skillInfo) {
    // Anything but a table becomes an empty one, which makes every skill count as not learned.
    skillInfo_ = skillInfo.isTable() ? skillInfo : Value::table();
}

void AuthenticateSkillFrame::onSkillUpdate(const Value& args) {
    // The event brings a list counted from 1, while refreshFrame looks skills up by id. Entries
    // with ids 7 and 9 become learned[7] and learned[9]; of two entries with one id the later
    // stays.
    Value learned = Value::table();
    const Value list = args.get("skillList");
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value entry = list.get(static_cast<int64_t>(i));
        learned.set(entry.get("id"), entry);
    }
    setServerData(learned);
    refreshFrame();
    scrollToTop();
}

void AuthenticateSkillFrame::scrollToTop() {
    if (auto* list = elem<ui::ScrollArea>("list")) list->scrollTo(0, 0);
}

void AuthenticateSkillFrame::buildRow(int i) {
    auto* list = elem<ui::ScrollArea>("list");
    if (!list) return;
    // Rows are 134 apart from a top of 2: row 1 sits at 2, row 2 at 136, row 3 at 270.
    const float y = kRowTop + (i - 1) * (kRowH + kRowGap);
    const std::string r = catalogueRow(i);
    // The learned mark and the learn button take the same place in the row; refreshFrame shows
    // exactly one of them.
    ui_util::CreateElem(
        {{.index_type = T::Label, .name = r, .x = 0, .y = y, .w = kContentW, .h = kRowH, .scale_image = "abcdefgTips02"},
         {.index_type = T::Label, .name = catalogueRow(i, "_iconFrame"), .parent = r, .x = 10, .y = 6, .w = 104, .h = 104,
          .image = "kuang02"},
         {.index_type = T::Label, .name = catalogueRow(i, "_icon"), .parent = catalogueRow(i, "_iconFrame"), .x = 5, .y = 5, .w = 94,
          .h = 94},
         {.index_type = T::Label, .name = catalogueRow(i, "_name"), .parent = r, .x = 125, .y = 8, .w = 300, .h = 34,
          .title = "", .font = "ht_24_lc_stroke_ublack", .color = "gold"},
         {.index_type = T::RichDisplayer, .name = catalogueRow(i, "_desc"), .parent = r, .x = 125, .y = 44, .w = 330, .h = 66},
         {.index_type = T::Label, .name = catalogueRow(i, "_bookFrame"), .parent = r, .x = 440, .y = 8, .w = 170, .h = 32,
          .scale_image = "tips"},
         {.index_type = T::Label, .name = catalogueRow(i, "_book"), .parent = catalogueRow(i, "_bookFrame"), .x = 0, .y = 0, .w = 170,
          .h = 32, .titleKey = "HAVE_SKILL_BOOK", .font = "ht_20_cc", .color = "cyan"},
         {.index_type = T::Label, .name = catalogueRow(i, "_learned"), .parent = r, .x = 470, .y = 46, .w = 130, .h = 60,
          .image = "yiLingWu"},
         {.index_type = T::Button, .name = "learnBtn" + std::to_string(i), .parent = r, .x = 470, .y = 46, .w = 130,
          .h = 60, .titleKey = "LEARN_SKILL", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
          .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &AuthenticateSkillFrame::onClickLearn}},
        list, mElemList, this);
    // Rows must be built in order without gaps, since this count also serves as the highest row
    // index that exists.
    ++rowsBuilt_;
}

void AuthenticateSkillFrame::refreshFrame() {
    std::vector<Value> skills;
    // Without the table the list of skills stays empty and the rows built so far are hidden.
    if (const Table* rows = GetDataTable("SacrificeSkillConfig").tablePtr())
        for (const auto& [key, config] : *rows)
            if (config.get("Type").toInteger() == currentType_) skills.push_back(config);
    // Sorting by Id makes the row order independent of the order in which the table is walked.
    std::sort(skills.begin(), skills.end(),
              [](const Value& a, const Value& b) { return a.get("Id").toInteger() < b.get("Id").toInteger(); });
    const int n = static_cast<int>(skills.size());
    indexToId_.clear();
    ItemSystem* items = ItemSystem::getInstance();
    // The loop covers both the skills and the rows left from a longer tab. With 5 rows built, a
    // tab of 3 skills hides rows 4 and 5, and a tab of 7 builds rows 6 and 7.
    for (int i = 1; i <= std::max(n, rowsBuilt_); ++i) {
        if (i > n) {
            if (ui::Control* r = mElemList[catalogueRow(i)]) r->setVisible(false);
            continue;
        }
        if (i > rowsBuilt_) buildRow(i);
        const Value& config = skills[static_cast<size_t>(i - 1)];
        const int64_t id = config.get("Id").toInteger();
        // The index was cleared above, so a hidden row has no entry and onClickLearn finds no
        // skill for it.
        indexToId_[i] = id;
        if (ui::Control* r = elem(catalogueRow(i))) r->setVisible(true);
        if (ui::Control* icon = elem(catalogueRow(i, "_icon"))) icon->setImage("skill_" + config.get("Icon").toString());
        if (ui::Control* name = elem(catalogueRow(i, "_name"))) name->setTitle(config.get("name").toString());
        sacrifice_places::writeText(elem(catalogueRow(i, "_desc")), config.get("describe").toString(), "ublack", "ht_20_lc");
        const bool learned = !skillInfo_.get(id).isNil();
        // The book tag is only for skills still to be learned; a learned one hides it even if the
        // player holds the book.
        const bool owned = !learned && items->ItemCount(config.get("Item")) > 0;
        if (ui::Control* mark = elem(catalogueRow(i, "_learned"))) mark->setVisible(learned);
        if (ui::Control* learn = elem("learnBtn" + std::to_string(i))) learn->setVisible(!learned);
        for (const char* part : {"_bookFrame", "_book"})
            if (ui::Control* c = elem(catalogueRow(i, part))) c->setVisible(owned);
    }
    // Three rows give 3 * 116 + 2 * 18 + 10 = 394, which leaves 8 below the last row, ending at
    // 386. No rows give height 0.
    if (auto* list = elem<ui::ScrollArea>("list"))
        list->setContentSize(kContentW, n > 0 ? n * kRowH + (n - 1) * kRowGap + 10 : 0);
}

// ---- taps

void AuthenticateSkillFrame::onClickTab(const Value& args) {
    const ui::Control* box = ui::controlOf(args["window"]);
    if (!box) return;
    // Skips the four letters of "menu", so "menu2" gives 2. A name without a number there gives 0
    // and is refused by the range check; renaming the tabs means changing this offset.
    const int type = std::atoi(box->name().c_str() + 4);
    if (type < 1 || type > 3) return;
    currentType_ = type;
    refreshFrame();
}

void AuthenticateSkillFrame::onClickLearn(const Value& args) {
    const ui::Control* button = ui::controlOf(args["window"]);
    if (!button) return;
    // Skips the eight letters of "learnBtn": "learnBtn12" is row 12.
    const int i = std::atoi(button->name().c_str() + 8);
    const auto it = indexToId_.find(i);
    if (it == indexToId_.end()) return;
    const Value config = SacrificeSkillConfig(it->second);
    if (!config.isTable()) return;
    WngMrg* wm = WngMrg::getInstance();
    // The book is counted again at the tap, because the items may have changed since the rows were
    // drawn.
    if (ItemSystem::getInstance()->ItemCount(config.get("Item")) == 0) {
        auto* path = wm->getWindow<SkillBookAchievePathFrame>("SkillBookAchievePathFrame");
        if (!path) return;
        // The book id is handed over before the push, so the window has it when it is shown.
        path->setSkillBookId(config.get("Item").toInteger());
        pushShowWnd("SkillBookAchievePathFrame");
        return;
    }
    auto* book = wm->getWindow<SkillBookDetailFrame>("SkillBookDetailFrame");
    if (!book) return;
    book->setSkillId(it->second);
    pushShowWnd("SkillBookDetailFrame");
}

void AuthenticateSkillFrame::onClickReturn(const Value&) { slides_.slideOut(); }

}  // namespace rpg

/*
 * Shows what raising one stone room by a level costs and sends the forge request when the player
 * can pay. A caller sets the room and level with SetRoomToUpdate before the show; onShow then
 * registers its events and sends the energy request, and the events lead to onRefresh. That method
 * picks one of two layouts, top level or upgrade, and for the latter passes the table row of the
 * next level to refreshMaterialNeed and setList. The rate and its bonus are kept as fields, so a
 * bonus event can redraw the bar without a full repaint. Material cells are created on demand and
 * reused between paints.
 */
#include "game/ui/Gem/GemMetallurgyFrame.h"

#include "core/Format.h"
#include "core/NumberText.h"
#include "engine/ui/Colors.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/MagicStoneMessages.h"
#include "game/logic/systems/ActivitySystem.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Gem/GemRooms.h"
#include "game/ui/Gem/GemUpdateFrame.h"
#include "game/ui/Common/ItemGuide.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr float kMtW = DESIGN_WIDTH, kMtH = DESIGN_HEIGHT;
constexpr const char* kMtLineFont = "ht_24_lc_stroke_ublack";
// The item entry that onStart hands to openGuide when the coins fall short.
constexpr int64_t kMtCoinEntry = 50001;

Value guideCallers() { return Value::list({"GemMenuFrame", "GemUpdateFrame", "GemMetallurgyFrame"}); }

// Builds one strip of the level display, with the number n in its control names so that onRefresh
// and setList can address it. With an emblem the name starts at 240 and is 310 wide, without one
// it starts at 180 and is 370 wide; both end at 550, inside the 560-wide strip.
std::vector<ElemInfo> upgradeLevelLine(int n, const char* caption, float y, bool withEmblem) {
    const std::string bg = "bg_label" + std::to_string(n);
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = bg, .parent = "Update_wnd", .x = 20, .y = y, .w = 560, .h = 60,
         .scale_image = "tiaoDi"},
        {.index_type = T::Label, .name = "info" + std::to_string(n), .parent = bg, .x = 10, .y = 12, .w = 160,
         .h = 36, .titleKey = caption, .font = kMtLineFont, .color = "navajowhite"},
    };
    if (withEmblem)
        c.push_back({.index_type = T::Label, .name = "image" + std::to_string(n), .parent = bg, .x = 180, .y = 4,
                     .w = 52, .h = 52});
    c.push_back({.index_type = T::Label, .name = "name" + std::to_string(n), .parent = bg, .x = withEmblem ? 240.f : 180.f,
                 .y = 12, .w = withEmblem ? 310.f : 370.f, .h = 36, .title = "", .font = kMtLineFont, .color = "white"});
    return c;
}
}  // namespace

WindowDesc GemMetallurgyFrame::describe() {
    WindowDesc d{
        .path = "Gem/GemMetallurgyFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "have_cout_bg", .x = 380, .y = 90, .w = 220, .h = 40,
             .scale_image = "tiaoDi"},
            {.index_type = T::Label, .name = "hava_jinbi", .x = 385, .y = 92, .w = 36, .h = 36, .image = "jinBi_xiao"},
            {.index_type = T::Label, .name = "have_cout", .x = 425, .y = 92, .w = 170, .h = 36, .title = "",
             .font = "ht_22_lc_stroke_ublack", .color = "white"},
            {.index_type = T::Window, .name = "Update_wnd", .x = 20, .y = 140, .w = 600, .h = 230},
            {.index_type = T::Label, .name = "arrow", .parent = "Update_wnd", .x = 280, .y = 68, .w = 40, .h = 30,
             .image = "moDaoShenJiaJT"},
        },
    };
    // Strip 1 covers y 0 to 60 and strip 2 covers 100 to 160, with the arrow between them. Strip 3
    // covers 50 to 110 and overlaps both, so onRefresh shows either strips 1 and 2 with the arrow
    // or strip 3 alone.
    for (const auto& part : {upgradeLevelLine(1, "MAGIC_STONE_NEXT_LEVEL", 0, true),
                             upgradeLevelLine(2, "MAGIC_STONE_CURRENT_LEVEL", 100, true),
                             upgradeLevelLine(3, "MAGIC_STONE_MAX_LEVEL", 50, false)})
        d.controls.insert(d.controls.end(), part.begin(), part.end());
    const std::vector<ElemInfo> lower = {
        {.index_type = T::Label, .name = "infoStrip", .x = 20, .y = 380, .w = 600, .h = 50, .scale_image = "tiaoDi"},
        {.index_type = T::Label, .name = "infoIcon", .x = 30, .y = 387, .w = 36, .h = 36, .image = "tanHao"},
        {.index_type = T::RichDisplayer, .name = "tips", .x = 72, .y = 392, .w = 540, .h = 30},
        {.index_type = T::Window, .name = "Item_wnd", .x = 20, .y = 440, .w = 600, .h = 300},
        {.index_type = T::Label, .name = "Item_title", .parent = "Item_wnd", .x = 0, .y = 0, .w = 600, .h = 36,
         .titleKey = "GEN_TIPS13", .font = "ht_26_cc_stroke_ublack", .color = "gold"},
        {.index_type = T::Label, .name = "gold_title", .parent = "Item_wnd", .x = 20, .y = 46, .w = 150, .h = 36,
         .title = "", .font = kMtLineFont, .color = "navajowhite"},
        {.index_type = T::Label, .name = "gold_Icon", .parent = "Item_wnd", .x = 170, .y = 46, .w = 36, .h = 36,
         .image = "jinBi_xiao"},
        {.index_type = T::Label, .name = "gold", .parent = "Item_wnd", .x = 210, .y = 46, .w = 200, .h = 36,
         .title = "", .font = kMtLineFont, .color = "orange"},
        {.index_type = T::Label, .name = "material_title", .parent = "Item_wnd", .x = 20, .y = 92, .w = 560,
         .h = 36, .title = "", .font = kMtLineFont, .color = "navajowhite"},
        {.index_type = T::Window, .name = "material_wnd", .parent = "Item_wnd", .x = 60, .y = 134, .w = 480,
         .h = 160},
        {.index_type = T::Label, .name = "successRateTips", .x = 30, .y = 740, .w = 140, .h = 36,
         .titleKey = "SUCCESS_RATE", .font = kMtLineFont, .color = "navajowhite"},
        {.index_type = T::ImageBox, .name = "successRateBar", .x = 170, .y = 743, .w = 320, .h = 30},
        {.index_type = T::Label, .name = "value_SuccessRate", .x = 500, .y = 740, .w = 110, .h = 36, .title = "",
         .font = kMtLineFont, .color = "cyan"},
        {.index_type = T::Button, .name = "start_btn", .x = 220, .y = 790, .w = 200, .h = 70, .titleKey = "GEN_TIPS9",
         .font = "ht_28_cc_stroke_ublack", .color = "white", .image = "anNiu2_default", .event_name = E::MouseUp,
         .fun_index = &GemMetallurgyFrame::onStart},
    };
    d.controls.insert(d.controls.end(), lower.begin(), lower.end());
    return d;
}

// ---- life

void GemMetallurgyFrame::onLoad() {
    ui::UiSystem& ui = ui::UiSystem::get();
    // setSuccessRateBar draws with images from this set. The test avoids loading the file again
    // when the set is already there.
    if (!ui.images().has("huDongJinDuDi")) ui.images().loadFile("ui/equip_upgrade.xml");
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kMtW, kMtH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("GEN_TIPS10"));
    if (ui::Control* back = mElemList["return"]) ui_util::SubscribeEvent(back, E::MouseUp, &GemMetallurgyFrame::onclose, this);
    // The lookups below need the controls that this call creates, so it has to come before them.
    createControls();
    // Strip 3 lies over the other two and stays hidden until onRefresh finds the room at its top
    // level.
    if (ui::Control* top = elem("bg_label3")) top->setVisible(false);
    if (ui::Control* gold = elem("gold_title")) gold->setTitle(Localize_cns("GEN_TIPS15") + " : ");
    if (ui::Control* mat = elem("material_title")) mat->setTitle(Localize_cns("MATERIAL_NEED") + " : ");
    if (auto* tips = elem<ui::RichDisplayer>("tips")) {
        tips->clear();
        tips->addText(XmlConverter::parseText(Localize_cns("MAGIC_STONE_EFFECT"),
                                              {.default_color = "oldlace", .defalut_font = "ht_20_lc_stroke_2_ublack"}));
    }
    // mElemList was just replaced, so no material cell exists in it yet. With an old count kept,
    // refreshMaterialNeed would skip makeCell and look for cells that are not there.
    cells_ = 0;
    nameToEntry_.clear();
    // The slide gets popShowWnd as its callback, so onclose just starts slideOut and leaves the
    // closing to it.
    slides_.make(mRootFrame, this, &BaseWnd::popShowWnd);
}

void GemMetallurgyFrame::onUnLoad() { slides_.drop(); }

void GemMetallurgyFrame::onShow() {
    RegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &GemMetallurgyFrame::refreshSuccessRate, this);
    RegisterEvent(EventDefine::GEM_POWER_VALUE_UPDATE, &GemMetallurgyFrame::onRefresh, this);
    RegisterEvent(EventDefine::MAGIC_STONE_LEVEL_UPDATE, &GemMetallurgyFrame::onLevelUpdate, this);
    RegisterEvent(EventDefine::ITEM_UPDATE, &GemMetallurgyFrame::onRefresh, this);
    BaseWnd::onShow();
    slides_.show(0, false);
    // Sent last, after the handlers are registered, so the answer finds them in place. Nothing in
    // onShow paints the room by itself.
    SendMessage();
}

void GemMetallurgyFrame::onHide() {
    UnRegisterEvent(EventDefine::GAME_SERVER_EVENT_BROADCAST, &GemMetallurgyFrame::refreshSuccessRate, this);
    UnRegisterEvent(EventDefine::GEM_POWER_VALUE_UPDATE, &GemMetallurgyFrame::onRefresh, this);
    UnRegisterEvent(EventDefine::MAGIC_STONE_LEVEL_UPDATE, &GemMetallurgyFrame::onLevelUpdate, this);
    UnRegisterEvent(EventDefine::ITEM_UPDATE, &GemMetallurgyFrame::onRefresh, this);
    slides_.hide();
    BaseWnd::onHide();
}

// Lets a caller reach GemUpdataReturn by its name. The string is part of the contract with that
// caller, and other operations go on to the base class.
Value GemMetallurgyFrame::layerCall(const std::string& operation, const Value& args) {
    if (operation == "GemUpdataReturn") {
        GemUpdataReturn(args);
        return Value();
    }
    return BaseWnd::layerCall(operation, args);
}

// ---- operations

void GemMetallurgyFrame::SetRoomToUpdate(int64_t roomIndex, int64_t level) {
    // Call this before the window paints: the room selects the look, the top level and the upgrade
    // row. Later level updates replace currentLevel_ but leave the room alone.
    roomIndex_ = roomIndex;
    currentLevel_ = level;
}

void GemMetallurgyFrame::SendMessage() {
    sendMagicStoneEnergy(true);
}

void GemMetallurgyFrame::GemUpdataReturn(const Value& args) {
    // Just the value 1 selects GEN_TIPS23; other numbers get GEN_TIPS22.
    MsgSystem::getInstance()->AddTagTips(Localize_cns(args.get("falg").toInteger() == 1 ? "GEN_TIPS23" : "GEN_TIPS22"));
}

// The update carries the levels of the rooms as one list. It is first passed on to the rooms
// window so both windows agree, then this room's own level is picked out by roomIndex_. If that
// level is now 7, onRefresh goes on to look up the row for level 8.
void GemMetallurgyFrame::onLevelUpdate(const Value& args) {
    const Value levels = args.get("allLevel");
    if (auto* rooms = WngMrg::getInstance()->getWindow<GemUpdateFrame>("GemUpdateFrame")) rooms->setAllLevel(levels);
    currentLevel_ = levels.get(roomIndex_).toInteger();
    onRefresh();
}

// The top level is looked up per room, so the answer depends on roomIndex_ as well as on the
// level.
bool GemMetallurgyFrame::atTop() const { return currentLevel_ == gem_rooms::topLevel(roomIndex_); }

// ---- handlers

void GemMetallurgyFrame::onStart(const Value&) {
    // The checks run from cheap to costly: top level, table row, coins, then materials. The
    // request is sent if they all pass; each failure returns early, the first two without a
    // message.
    if (atTop()) return;
    // Rows are kept under the level to be reached: at level 4 the price is in the row for level 5.
    // onRefresh uses the same step, so the price shown and the price checked come from one row.
    const Value row = gem_rooms::upgradeRow(roomIndex_, currentLevel_ + 1);
    if (!row.isTable()) return;
    // Holding exactly the price is enough: 500 coins against a price of 500 pass, 499 do not.
    if (GetHeroProperty("store_cash").toNumber() < row.get("funds").toNumber()) {
        openGuide(kMtCoinEntry);
        MsgSystem::getInstance()->AddTagTips(Localize_cns("DO_NOT_HAVE_ENOUGH_MONEY"));
        return;
    }
    const Value materials = row.get("material");
    // The list and its pairs count from 1: position 1 of a pair is the item entry, position 2 the
    // amount needed. The first material that falls short ends the method, so one message appears
    // even when several are missing.
    for (size_t i = 1; i <= materials.len(); ++i) {
        const Value pair = materials.get(static_cast<int64_t>(i));
        if (ItemSystem::getInstance()->ItemCount(pair.get(1)) < pair.get(2).toInteger()) {
            MsgSystem::getInstance()->AddTagTips(Localize_cns("MATERIAL_NOT_ENOUGH"));
            return;
        }
    }
    // The message names just the room. currentLevel_ is not raised here; it changes when
    // MAGIC_STONE_LEVEL_UPDATE brings the new levels.
    sendMagicStoneForge(roomIndex_);
}

// The tapped button is known by its name, such as materialIcon2, and nameToEntry_ tells which item
// that cell holds at the moment. A control that is not in the map is ignored.
void GemMetallurgyFrame::onClickTips(const Value& args) {
    const ui::Control* plate = ui::controlOf(args["window"]);
    const auto it = plate ? nameToEntry_.find(plate->name()) : nameToEntry_.end();
    if (it == nameToEntry_.end()) return;
    // The entry is copied out first, so nothing after hideWnd depends on the iterator into the
    // map.
    const int64_t entry = it->second;
    hideWnd();
    item_guide::open(Value::list({"item", entry, 100}), guideCallers());
}

// Unlike onClickTips, this leaves the window open behind the guide and passes no third value.
void GemMetallurgyFrame::openGuide(const Value& entry) {
    item_guide::open(Value::list({"item", entry}), guideCallers());
}

void GemMetallurgyFrame::onclose(const Value&) { slides_.slideOut(); }

// ---- paint

void GemMetallurgyFrame::onRefresh(const Value&) {
    const gem_rooms::RoomLook* look = gem_rooms::lookOf(roomIndex_);
    // A room without a look paints nothing. setList uses its look pointer without testing it and
    // relies on this return, so keep the check ahead of that call.
    if (!look) return;
    if (ui::Control* title = mElemList["title"])
        title->setTitle(Localize_cns(look->titleKey) + Localize_cns("MAGIC_STONE_UPDATE"));
    const bool top = atTop();
    for (const char* line : {"bg_label1", "bg_label2", "arrow"})
        if (ui::Control* c = elem(line)) c->setVisible(!top);
    if (ui::Control* c = elem("bg_label3")) c->setVisible(top);
    if (ui::Control* start = elem("start_btn")) start->setEnabled(!top);
    for (const char* part : {"material_title", "material_wnd"})
        if (ui::Control* c = elem(part)) c->setVisible(!top);
    // At the top there is no next row to read, so this branch fills strip 3, the coins held and a
    // price of 0, and returns before the row lookup.
    if (top) {
        if (ui::Control* name = elem("name3")) {
            name->setTitle(format(Localize_cns("LEVEL_TO_ACTIVATE"), currentLevel_) + Localize_cns(look->stoneKey));
            name->setTitleColor(ui::colorByName(look->color));
        }
        if (ui::Control* have = elem("have_cout")) have->setTitle(realToText(GetHeroProperty("store_cash").toNumber()));
        if (ui::Control* gold = elem("gold")) gold->setTitle("0");
        return;
    }
    // One row feeds both painters, so the materials, the rate and the price belong to the same
    // target level.
    const Value row = gem_rooms::upgradeRow(roomIndex_, currentLevel_ + 1);
    refreshMaterialNeed(row);
    setList(row);
}

// Cells are reused, not destroyed. If the last row had three materials and this one has two, cells
// 1 to 3 are hidden here, cells 1 and 2 are shown again below, and cell 3 waits for a longer list.
void GemMetallurgyFrame::refreshMaterialNeed(const Value& row) {
    for (int i = 1; i <= cells_; ++i)
        if (ui::Control* c = mElemList[cell("material", i)]) c->setVisible(false);
    nameToEntry_.clear();
    // Base rate and bonus are stored apart so that refreshSuccessRate can work out both states
    // later without the row.
    rate_ = row.get("rate").toNumber();
    activityAdd_ = row.get("activityIncrease").toNumber();
    const bool bonus = ActivitySystem::getInstance()->isPlayActivityBegin(opActiitiesIndex::MagicStone);
    // With a rate of 60 and an increase of 10 this gives 70 while the activity runs and 60
    // otherwise.
    currentRate_ = bonus ? rate_ + activityAdd_ : rate_;
    // Without a row there is no rate to draw, and this flag also stops later bonus events from
    // drawing one.
    ratePainted_ = row.isTable();
    if (ratePainted_) setSuccessRateBar(currentRate_);
    const Value materials = row.get("material");
    for (int i = 1; i <= static_cast<int>(materials.len()); ++i) {
        const Value pair = materials.get(i);
        // i rises by one, so a new cell always comes right after the last existing one. makeCell
        // counts on this when it sets cells_ to i.
        if (i > cells_) makeCell(i);
        if (ui::Control* c = mElemList[cell("material", i)]) c->setVisible(true);
        const int64_t entry = pair.get(1).toInteger(), need = pair.get(2).toInteger();
        const ItemPtr preview = Item::New(Value::record({{"entry", entry}}));
        const int64_t held = ItemSystem::getInstance()->ItemCount(entry);
        const bool enough = need <= held;
        if (ui::Control* mark = mElemList[cell("enough", i)]) mark->setImage(enough ? "gou_xiao" : "tanHao");
        if (ui::Control* name = mElemList[cell("materialName", i)]) name->setTitle(preview ? preview->getName() : "");
        if (auto* count = elem<ui::RichDisplayer>(cell("process", i))) {
            count->clear();
            // The held amount is coloured and the needed amount is white: 3 held of 5 gives a red
            // 3 and a white /5, while 5 of 5 gives a lime 5.
            count->addText(XmlConverter::parseText(
                std::string(enough ? "#lime_stroke_ublack" : "#red_stroke_ublack") + std::to_string(held) +
                    "#rf#white_stroke_ublack/" + std::to_string(need) + "#rf",
                {.default_color = "ublack", .defalut_font = "ht_24_lc_stroke_2_ublack"}));
        }
        // Stored under the button's name because that is what onClickTips has in hand. The map was
        // cleared above, so it holds just the entries of this row.
        nameToEntry_[cell("materialIcon", i)] = entry;
    }
}

void GemMetallurgyFrame::setList(const Value& row) {
    const gem_rooms::RoomLook* look = gem_rooms::lookOf(roomIndex_);
    if (ui::Control* have = elem("have_cout")) have->setTitle(realToText(GetHeroProperty("store_cash").toNumber()));
    const std::string levelFormat = Localize_cns("LEVEL_TO_ACTIVATE");
    // Strip 2 shows the present level and strip 1 the next one: at level 4, name2 is given level 4
    // and name1 level 5.
    const struct {
        int line;
        int64_t level;
    } lines[] = {{2, currentLevel_}, {1, currentLevel_ + 1}};
    for (const auto& l : lines) {
        if (ui::Control* name = elem("name" + std::to_string(l.line))) {
            name->setTitle(format(levelFormat, l.level) + gem_rooms::stoneName(l.level, roomIndex_));
            name->setTitleColor(ui::colorByName(look->color));
        }
        if (ui::Control* emblem = elem("image" + std::to_string(l.line))) emblem->setImage(look->emblem);
    }
    if (ui::Control* gold = elem("gold")) gold->setTitle(row.isTable() ? realToText(row.get("funds").toNumber()) : "");
}

// Takes a percentage, not a fraction: 70 draws the bar to 0.7 and writes 70 before the percent
// sign.
void GemMetallurgyFrame::setSuccessRateBar(double rate) {
    barFraction_ = rate / 100;
    image_set::setBoxProgress(elem("successRateBar"), "huDongJinDuDi", "huDongJinDuDiTiao", barFraction_);
    if (ui::Control* value = elem("value_SuccessRate")) value->setTitle(realToText(rate) + "%");
}

void GemMetallurgyFrame::refreshSuccessRate(const Value& args) {
    // A bonus event may come before a row has been painted; rate_ and activityAdd_ then describe
    // nothing on the screen.
    if (!ratePainted_) return;
    const int64_t event = args.get("serverEvent").toInteger();
    // The sum starts from rate_, not from currentRate_, so a repeated begin event does not add the
    // bonus twice: 60 and 10 give 70 both times.
    if (event == ConfigServerEvent::MAGIC_STONE_SUCCESS_BEGIN) currentRate_ = rate_ + activityAdd_;
    else if (event == ConfigServerEvent::MAGIC_STONE_SUCCESS_END) currentRate_ = rate_;
    else return;
    setSuccessRateBar(currentRate_);
}

void GemMetallurgyFrame::makeCell(int i) {
    const int line = (i - 1) / 2, col = (i - 1) % 2;
    const float x = static_cast<float>(col) * (kCellW + kCellGapX), y = static_cast<float>(line) * (kCellH + kCellGapY);
    const std::string c = cell("material", i);
    // The name label lies over the icon button and lets touches through, so a tap on the text
    // still reaches onClickTips.
    ui_util::CreateElem(
        {
            {.index_type = T::Window, .name = c, .parent = "material_wnd", .x = x, .y = y, .w = kCellW, .h = kCellH},
            {.index_type = T::Label, .name = cell("enough", i), .parent = c, .x = 0, .y = 5, .w = 36, .h = 36,
             .touchPassThrough = true},
            {.index_type = T::Button, .name = cell("materialIcon", i), .parent = c, .x = 40, .y = 0, .w = 110,
             .h = kCellH, .image = "suCaiDi_hui", .event_name = E::MouseUp, .fun_index = &GemMetallurgyFrame::onClickTips},
            {.index_type = T::Label, .name = cell("materialName", i), .parent = c, .x = 40, .y = 8, .w = 110, .h = 30,
             .title = "", .font = "ht_20_cc_stroke_ublack", .color = "navajowhite", .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = cell("process", i), .parent = c, .x = 152, .y = 8, .w = 70,
             .h = 30, .touchPassThrough = true},
        },
        mRootFrame, mElemList, this);
    cells_ = i;
}

}  // namespace rpg

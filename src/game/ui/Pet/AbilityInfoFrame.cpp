/*
 * Builds the pet attribute sheet from one table, kRows: describe makes a name and a value control
 * per row, placeValues sets the names at load and fits the values behind them, and fill writes a
 * pet's numbers. A record reaches fill in two ways: refreshFrame looks it up by subordinateId, or
 * a caller hands it over through showFrameWithPetInfo. needToRefresh decides whether a show reads
 * the record again, so a record handed over can stay on the sheet. Closing by tap goes through the
 * slide-out, whose end calls onSlideOutEnd.
 */
#include "game/ui/Pet/AbilityInfoFrame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WndsMap.h"
#include "game/ui/Common/PetNumberText.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr float kW = DESIGN_WIDTH, kH = DESIGN_HEIGHT;
constexpr float kRowW = 250, kRowH = 26;
constexpr float kTileCentring = 94, kTileGap = 40;

enum class Format { Plain, Seconds, Percent, TwoDecimals };

// One row of the attribute panel: its control name, column and line, the text key of its name and
// the record field of its value; a growth row reads PetConfig `BaseAbilityGrowValue` at `growth`.
struct AttributeRow {
    // Names the row's control and, behind the prefix "value_", its value label, so it must be
    // unique within kRows.
    const char* row;
    bool right;
    // Counts from 0 and is shared by both columns: two rows with the same line stand level.
    int line;
    const char* nameKey;
    // Null in the growth rows, so growth has to be tested before a record is read by this name.
    const char* field;
    Format format = Format::Plain;
    // 0 marks a row read from the record; another number is the key inside `BaseAbilityGrowValue`.
    int growth = 0;
};
const AttributeRow kRows[] = {
    {"liLiang", false, 0, "LILIANG", "strength"},
    {"zhiLi", false, 1, "ZHILI", "intellect"},
    {"minJie", false, 2, "MINJIE", "agility"},
    {"tiLi", false, 3, "TILI", "power"},
    {"liLiangChengZhang", true, 0, "LILIANG", nullptr, Format::Plain, objectField::UNIT_FIELD_STRENGTH},
    {"zhiLiChengZhang", true, 1, "ZHILI", nullptr, Format::Plain, objectField::UNIT_FIELD_INTELLECT},
    {"minJieChengZhang", true, 2, "MINJIE", nullptr, Format::Plain, objectField::UNIT_FIELD_AGILITY},
    {"tiLiChengZhang", true, 3, "TILI", nullptr, Format::Plain, objectField::UNIT_FIELD_POWER},
    {"shengMingShangXian", false, 4, "SHENGMINGSHANGXIAN", "max_hp"},
    {"shangHai", false, 5, "SHANGHAI", "attack"},
    {"huJia", false, 6, "HUJIA", "defence"},
    {"huJiaChuanTou", false, 7, "HUJIA_CHUAN_TOU", "def_through"},
    {"chuShouSuDu", false, 8, "CHUSHOUSUDU", "speed", Format::Seconds},
    {"baoJiLv", true, 4, "BAOJILV", "critical"},
    {"kangBaoZhi", true, 5, "KANG_BAO_ZHI", "critical_dec"},
    {"baoJiShangHai", true, 6, "BAOJISHANGHAI", "cri_att", Format::Percent},
    {"mingZhongLv", true, 7, "MINGZHONGLV", "hitrate"},
    {"shanBiLv", true, 8, "SHANBILV", "dodge"},
    {"baoJiShangHaiJianMian", true, 9, "BAOJI_SHANGHAI_JIANMIAN", "cri_att_dec", Format::Percent},
    {"huoXiShangHaiJiaCheng", false, 10, "HUOXISHANGHAIJIACHENG", "fire_add", Format::TwoDecimals},
    {"bingXiShangHaiJiaCheng", false, 11, "YICHANG_ZHUANGTAI_MINGZHONG", "debuff_hit"},
    {"huoXiKangXing", true, 10, "HUOXIKANGXING", "fire_sub"},
    {"bingXiKangXing", true, 11, "YICHANG_ZHUANGTAI_JIANMIAN", "debuff_dec"},
};

float lineY(int line) { return 28.0f + 32.0f * line + (line >= 10 ? 40.0f : line >= 4 ? 20.0f : 0.0f); }
std::string valueName(const char* row) { return std::string("value_") + row; }

// A growth row's name: the primary attribute's text without its colons, then "CHENGZHANG".
std::string rowName(const AttributeRow& r) {
    std::string name = Localize_cns(r.nameKey);
    if (!r.growth) return name;
    const std::string colon = Localize_cns("MAOHAO");
    // An empty search text is found at every position and erasing it removes nothing, so without
    // this test the loop would not end.
    if (!colon.empty())
        for (size_t at = name.find(colon); at != std::string::npos; at = name.find(colon, at)) name.erase(at, colon.size());
    return name + Localize_cns("CHENGZHANG");
}

std::string formatted(Format format, double value) {
    switch (format) {
        case Format::Seconds: return pet_text::seconds(value);
        case Format::Percent: return pet_text::percent(value);
        case Format::TwoDecimals: return pet_text::twoDecimals(value);
        case Format::Plain: break;
    }
    return pet_text::plain(value);
}

}  // namespace

WindowDesc AbilityInfoFrame::describe() {
    using T = ui::ControlType;
    WindowDesc d{
        .path = "Pet/AbilityInfoFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_ALWAYS,
        .controls = {
            {.index_type = T::ScrollWidget, .name = "attrWnd", .x = 0, .y = 95, .w = kW, .h = 450},
            {.index_type = T::Window, .name = "skillsWnd", .x = 0, .y = kSkillPanelY, .w = kW, .h = 290},
            {.index_type = T::Label, .name = "jiNengTitle", .parent = "skillsWnd", .x = 170, .y = 0, .w = 300,
             .h = 50, .titleKey = "JINENG", .font = "ht_28_cc_stroke_ublack", .color = "peachpuff"},
        },
    };
    for (const AttributeRow& r : kRows) {
        // Name and value start on the same spot at full width; the value can move behind the name
        // only once the name's text has been laid out, which placeValues does.
        const float x = r.right ? 300 : 30, y = lineY(r.line);
        d.controls.push_back({.index_type = T::RichDisplayer, .name = r.row, .parent = "attrWnd", .x = x, .y = y,
                              .w = kRowW, .h = kRowH});
        d.controls.push_back({.index_type = T::Label, .name = valueName(r.row), .parent = "attrWnd", .x = x, .y = y,
                              .w = kRowW, .h = kRowH, .title = "999999", .font = "ht_24_lc", .color = "navajowhite"});
    }
    for (ElemInfo& e : PetSkillRow::controls("skillsWnd", &AbilityInfoFrame::onClickSkill)) d.controls.push_back(e);
    return d;
}

// ---- life

void AbilityInfoFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    mRootFrame->setModal(true, MODAL_GROUP_ID::SKILL_TIPS);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("NENGLIXIANGQING"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &AbilityInfoFrame::onClickClose, this);
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &AbilityInfoFrame::onClickClose, this);
    // The row controls have to exist before placeValues and skills_.fill look them up.
    createControls();
    if (auto* attributes = elem<ui::ScrollArea>("attrWnd")) attributes->setContentSize(kW, 450);
    placeValues();
    // No pet is known at load, so the skill row starts from a nil record; fill runs it again with
    // a real one.
    skills_.fill(mElemList, Value(), {});
    slides_.make(mRootFrame, this, &AbilityInfoFrame::onSlideOutEnd);
}

void AbilityInfoFrame::onUnLoad() { slides_.drop(); }

void AbilityInfoFrame::onShow() {
    BaseWnd::onShow();
    slides_.show(MODAL_GROUP_ID::SKILL_TIPS);
    refreshFrame();
}

void AbilityInfoFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// ---- operations

void AbilityInfoFrame::showAbilityInfoFrame(const Value& petUid) {
    subordinateId = petUid;
    showWnd();
}

void AbilityInfoFrame::showFrameWithPetInfo(const Value& petInfo, bool refresh) {
    // fill writes into the controls, so they must be loaded before it; the load inside showWnd
    // would come too late.
    if (!isLoaded()) loadWnd();
    fill(petInfo);
    // Has to be set before showWnd, because onShow reads it: false keeps the numbers just filled
    // in, true has them read again by uid.
    needToRefresh = refresh;
    showWnd();
}

void AbilityInfoFrame::refreshFrame() {
    if (!needToRefresh) return;
    if (subordinateId.isNil()) {
        Log::Error("AbilityInfoFrame.refreshFrame SubordinateId is not Exsit");
        return;
    }
    // Without a uid or a record the sheet keeps whatever the last fill wrote.
    const Value record = PetSystem::getInstance()->getPetInfo(subordinateId);
    if (!record.isTable()) {
        Log::Error("AbilityInfoFrame.refreshFrame subordinateIdInfo is not Exsit");
        return;
    }
    fill(record);
}

void AbilityInfoFrame::onCloseFrame() { hideWnd(); }

// ---- handlers

void AbilityInfoFrame::onClickClose(const Value&) {
    // A record handed over counts until this close; afterwards a show reads by subordinateId
    // again, unless showFrameWithPetInfo clears the flag once more.
    needToRefresh = true;
    slides_.slideOut();
}

void AbilityInfoFrame::onClickSkill(const Value& args) {
    if (const ui::Control* tapped = ui::controlOf(args["window"])) skills_.openTip(tapped->name());
}

// ---- refresh

void AbilityInfoFrame::placeValues() {
    // The names do not depend on the pet, so this runs once per load and fill touches the value
    // labels alone.
    const XmlStyle style{.default_color = "darksalmon", .defalut_font = "ht_24_lc", .no_change_font = true};
    for (const AttributeRow& r : kRows) {
        auto* name = elem<ui::RichDisplayer>(r.row);
        ui::Control* value = elem(valueName(r.row));
        if (!name || !value) continue;
        name->clear();
        name->addText(XmlConverter::parseText(rowName(r), style));
        float width = 0, height = kRowH;
        // If the name wraps, its widest row decides where the value starts.
        for (const auto& row : name->rows()) width = std::max(width, row.width);
        if (!name->rows().empty()) height = name->rows().front().height;
        // The value takes what the name leaves of the 250 points: a name 100 wide gives a value
        // 150 wide, starting 100 further right. A name wider than the row gives width 0, not a
        // negative one.
        value->setSize(std::max(0.0f, kRowW - width), kRowH);
        // Centres the value on the name's first row: a text row 30 high moves the 26 high label
        // down by 2.
        value->setPos(name->pos().x + width, name->pos().y + (height - kRowH) / 2);
    }
}

void AbilityInfoFrame::fill(const Value& record) {
    // Growth values belong to the kind of pet and come from its config row; the other numbers come
    // from the record itself.
    const Value growth = GetDataRow("PetConfig", record.get("entry")).get("BaseAbilityGrowValue");
    for (const AttributeRow& r : kRows) {
        const double number = r.growth ? growth.get(r.growth).toNumber() : record.get(r.field).toNumber();
        if (ui::Control* value = elem(valueName(r.row))) value->setTitle(formatted(r.format, number));
    }
    const PetSkillRow::Filled filled = skills_.fill(
        mElemList, record,
        {.loverOpens = true, .quality = record.get("quality").toInteger(), .captions = true});
    // When the skill row reports that it stopped, its count is not used and the tiles stay where
    // they are.
    if (!filled.stopped) centreSkills(filled.count);
}

// The shown tiles side by side on one line, centred as if each were 94 points wide.
void AbilityInfoFrame::centreSkills(int count) {
    if (count <= 0) return;
    const float gap = count == 1 ? 0 : kTileGap;
    const float width = mRootFrame ? mRootFrame->size().w : kW;
    // With a root 640 wide, three tiles give (640 - 282 - 80) / 2 - 4 = 135, and the tiles stand
    // at 135, 269 and 403; a single tile stands at 273 - 4 = 269.
    const float first = std::floor((width - kTileCentring * count - (count - 1) * gap) / 2) - 4;
    // Tiles are children of skillsWnd, so the row's height on the sheet is turned into one inside
    // the panel: 690 - 560 = 130.
    for (int k = 1; k <= count; ++k)
        PetSkillRow::place(mElemList, k, first + (k - 1) * (kTileCentring + gap), kSkillRowY - kSkillPanelY);
}

}  // namespace rpg

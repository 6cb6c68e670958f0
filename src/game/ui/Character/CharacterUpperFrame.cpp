/*
 * Keeps the elements over one actor filled in and stacked. Setters write an element and work out
 * its height from what is visible at that moment: the legion line, the honour title, the first
 * status icon and a running countdown. The order of calls therefore matters, since an element
 * keeps its old height until a setter that places it runs again. Two one-second timers work beside
 * the setters, one hiding the combat HP bar and one refreshing the countdown, and destory ends
 * both.
 */
#include "game/ui/Character/CharacterUpperFrame.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/TimeUtil.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Character/ActorFrames.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
constexpr const char* kLineColor = "aquamarine";
constexpr const char* kLineFont = "HT_18_cc_stroke_ublack";
constexpr const char* kIcons[] = {"icon1", "icon2", "icon3", "icon4"};
// The controls a title leaves where they are when it comes or goes.
constexpr std::array<const char*, 3> kTitleKeeps{"faction_name", "hp_prgress", "name"};

// One entry of the row that setMoreIcon builds. A teammate gets the same image as a captain, told
// apart by `enabled` being false.
struct StatusIcon {
    std::string image;
    bool enabled = true;
};
}  // namespace

WindowDesc CharacterUpperFrame::describe() {
    using T = ui::ControlType;
    // All controls start hidden, and a setter reveals them once it has content. Many of the
    // positions here are just starting values that the setters overwrite.
    const unsigned centred = ui::TEXT_HCENTER;
    return {
        .group = NO_ENTRY,
        .controls = {
            {.index_type = T::ImageBox, .name = "hp_prgress", .x = 65, .y = 152, .w = 100, .h = 20, .visible = false,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "captain_icon", .x = 90, .y = 92, .w = 49, .h = 49, .image = "xing",
             .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "combat_mark", .x = 90, .y = 92, .w = 49, .h = 49, .image = "TB_zhanDou",
             .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "name", .x = 0, .y = 172, .w = 250, .h = 30,
             .displayFlags = centred, .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "faction_name", .x = 0, .y = 162, .w = 250, .h = 30,
             .displayFlags = centred, .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "Time", .x = 0, .y = 132, .w = 250, .h = 30,
             .font = "ht_24_cc_stroke_white", .color = "lime", .visible = false, .touchPassThrough = true},
            {.index_type = T::RichDisplayer, .name = "icon_rd", .x = 0, .y = 92, .w = 250, .h = 45,
             .displayFlags = centred, .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "state_icon", .x = 0, .y = 172, .w = 135, .h = 30, .visible = false,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "chengHao", .x = 0, .y = 106, .w = 250, .h = 92,
             .font = "ht_24_cc_stroke_ublack", .color = "white", .visible = false, .touchPassThrough = true},
            {.index_type = T::Label, .name = "icon1", .x = 65, .y = 92, .w = 42, .h = 42, .visible = false,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "icon2", .x = 65, .y = 92, .w = 42, .h = 42, .visible = false,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "icon3", .x = 65, .y = 92, .w = 42, .h = 42, .visible = false,
             .touchPassThrough = true},
            {.index_type = T::Label, .name = "icon4", .x = 65, .y = 92, .w = 42, .h = 42, .visible = false,
             .touchPassThrough = true},
        },
    };
}

// The timer ids are zeroed without killing anything, so no timer of this frame may be running
// here. Clearing the name colour and font makes the next setNameTitle fall back to the line
// defaults.
void CharacterUpperFrame::init(Args&) {
    timer = autoHideHpTimer = 0;
    EndTime = 0;
    bShowHpSlotTimer = bottoming = mbTestUIRect = false;
    Namecolor.reset(), Namefont.reset();
}

// Both timers call back into this object, so they have to end before it goes away. Either stop is
// harmless when its timer never started.
void CharacterUpperFrame::destory() {
    stopAutoHideHp();
    stopCountDown();
}

void CharacterUpperFrame::onLoad() {
    ui_util::SetFrameSize(mRootFrame, kWidth, kHeight, 0, 0);
    mRootFrame->setAlign(ui::Align::CenterTop, 0, -192);
    mRootFrame->setLayer(ui::Layer::Effect);
    mRootFrame->setTouchPassThrough(true);
    createControls();
    // Controls made without an image draw the one they are given later.
    for (const char* name : {"icon1", "icon2", "icon3", "icon4", "state_icon", "chengHao"})
        if (ui::Control* c = mElemList[name]) ui_util::CreateWidgetImagePtr(c, "", true);
    // The flag is read at this point alone and init clears it, so setTestUIRect has an effect only
    // between init and loading.
    if (mbTestUIRect) ui_util::CreateDrawRectPtr(mRootFrame, ui::Color{0, 255, 0, 128});
}

void CharacterUpperFrame::onShow() { BaseWnd::onShow(); }
void CharacterUpperFrame::onHide() { BaseWnd::onHide(); }

// A control that does not exist counts as hidden, which lets the height sums use the answer
// without a null check.
bool CharacterUpperFrame::visibleElem(const std::string& name) const {
    ui::Control* c = mElemList[name];
    return c && c->isVisible();
}

void CharacterUpperFrame::placeY(const std::string& name, float y) {
    if (ui::Control* c = mElemList[name]) c->setPos(c->x(), y);
}

// Negative because y grows downwards: with a title and no legion line, the countdown goes to 147 -
// 50 = 97.
float CharacterUpperFrame::getChengHaoOffsetY() const { return visibleElem("chengHao") ? kTitleOffset : 0; }

// ---- HP bar

void CharacterUpperFrame::drawHp(double percent, const std::string& fill) {
    // Despite its name, `percent` is a fraction from 0 to 1: 0.25 fills a quarter of the bar, and
    // 1.3 is clamped to a full one. The bar is composed anew on each call, background first so
    // that the fill lies on top.
    ui::Control* box = mElemList["hp_prgress"];
    if (!box) return;
    auto image = image_set::createImage(box->width(), box->height());
    image_set::beginDraw(image);
    image_set::drawImage("xueTiao2_duiYouDi", 0, 0);
    image_set::drawImageProgress(fill, std::clamp(percent, 0.0, 1.0), 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(box, *image);
}

// Changes the drawing only; whether the bar shows is left to setHpSlotVisible.
void CharacterUpperFrame::setHpSlot(double percent) { drawHp(percent, "xueTiao2_duiYou"); }

void CharacterUpperFrame::setHpSlotVisible(bool visible) {
    if (ui::Control* box = mElemList["hp_prgress"]) box->setVisible(visible);
}

void CharacterUpperFrame::showCombatAutoHpSlot(double percent, int side) {
    drawHp(percent, side == fightSide::FIGHT_LEFT ? "xueTiao2_ziJi" : "xueTiao2_duiYou");
    setHpSlotVisible(true);
    // The flag means "hit again since the last tick" and must be worked out before the timer is
    // created below. A single hit at 0 ms leaves it false, so the tick at 1000 hides the bar. With
    // another hit at 700 ms, the tick at 1000 merely clears the flag and the one at 2000 hides the
    // bar.
    bShowHpSlotTimer = autoHideHpTimer != 0;
    if (!autoHideHpTimer)
        autoHideHpTimer = Timer::getInstance()->setTimer(&CharacterUpperFrame::onAutoHideHp, this, kTickMs);
}

void CharacterUpperFrame::onAutoHideHp(double) {
    if (!bShowHpSlotTimer) {
        stopAutoHideHp();
        setHpSlotVisible(false);
    }
    bShowHpSlotTimer = false;
}

void CharacterUpperFrame::stopAutoHideHp() {
    if (!autoHideHpTimer) return;
    Timer::getInstance()->killTimer(autoHideHpTimer);
    autoHideHpTimer = 0;
}

// ---- team and status icons

std::string CharacterUpperFrame::getIconImage(std::optional<int> hero_status) {
    if (!hero_status) return "";
    using namespace opStatusType;
    // The order is the priority, as the first matching bit wins: a captain who is fighting gets
    // "TB_zhanDou", not "TB_duiZhang". A status with none of these bits gives the same "" as no
    // status.
    static const std::pair<int, const char*> order[] = {
        {STATUS_TYPE_FIGHT, "TB_zhanDou"}, {STATUS_TYPE_TICKET, "TB_lingPai"}, {STATUS_TYPE_TEAM, "TB_duiZhang"},
        {STATUS_TYPE_EREN, "TB_eRen"},     {STATUS_TYPE_BAOTU, "TB_baoTu"},    {STATUS_TYPE_MOTOU, "TB_moTou"},
    };
    for (const auto& [bit, image] : order)
        if (*hero_status & bit) return image;
    return "";
}

void CharacterUpperFrame::placeTeamIcon(const std::string& image, bool enabled, bool visible) {
    ui::Control* icon = mElemList["captain_icon"];
    if (!icon) return;
    icon->setImage(image);
    icon->setEnabled(enabled);
    icon->setVisible(visible);
    // The icon sits at 107, or at 92 to clear a running countdown; a title lowers these values to
    // 57 and 42.
    icon->setPos(100, (countingDown() ? 92 : 107) + getChengHaoOffsetY());
    // The team icon and the status row share the same space, so showing one hides the other.
    // Hiding the team icon does not bring the row back; that takes another setMoreIcon call.
    if (visible)
        for (const char* name : kIcons)
            if (ui::Control* c = mElemList[name]) c->setVisible(false);
}

// Without a status the fixed "diYiMing" image is used; with one, the icon of its highest-priority
// bit.
void CharacterUpperFrame::setCaptainIconVisible(bool visible, std::optional<int> hero_status) {
    placeTeamIcon(hero_status ? getIconImage(hero_status) : "diYiMing", true, visible);
}

// Uses the captain's default image in its disabled look. The status argument is ignored.
void CharacterUpperFrame::setTeammateIconVisible(bool visible, std::optional<int>) {
    placeTeamIcon("diYiMing", false, visible);
}

void CharacterUpperFrame::setMoreIcon(bool visible, const Value& playinfo) {
    // Clears the whole row first, so that icons of an earlier, longer row do not linger and a
    // disabled teammate icon does not pass its look on.
    for (const char* name : kIcons)
        if (ui::Control* c = mElemList[name]) c->setEnabled(true), c->setVisible(false);
    if (!visible) {
        placeIconRd();
        return;
    }
    using namespace opStatusType;
    // Anything but a table counts as status 0, which leaves the row empty.
    const int64_t status = playinfo.isTable() ? playinfo["status"].toInteger() : 0;
    std::vector<StatusIcon> icons;
    if (status & STATUS_TYPE_FIGHT) icons.push_back({"TB_zhanDou"});
    if (status & STATUS_TYPE_TICKET) icons.push_back({"TB_lingPai"});
    if (status & STATUS_TYPE_TEAM) icons.push_back({"TB_duiZhang"});
    else if (status & STATUS_TYPE_TEAMMATE) icons.push_back({"TB_duiZhang", false});
    // Only one of these three is taken, so the row never exceeds four icons: fight, ticket, team
    // and one of these.
    if (status & STATUS_TYPE_EREN) icons.push_back({"TB_eRen"});
    else if (status & STATUS_TYPE_BAOTU) icons.push_back({"TB_baoTu"});
    else if (status & STATUS_TYPE_MOTOU) icons.push_back({"TB_moTou"});

    // Indexed by the number of icons, each entry giving their left edges: two icons go to 62.5 and
    // 125. The cap at 4 below keeps both this table and kIcons in range.
    static const std::vector<float> xs[] = {{}, {100}, {62.5f, 125}, {50, 100, 150}, {0, 62.5f, 125, 187.5f}};
    const size_t n = std::min<size_t>(icons.size(), 4);
    // With a legion line and a countdown the row rises to 132 - 20 - 20 = 92, and with a title as
    // well to 42.
    const float y = 132 - (visibleElem("faction_name") ? 20 : 0) - (countingDown() ? 20 : 0) + getChengHaoOffsetY();
    for (size_t i = 0; i < n; ++i) {
        ui::Control* c = mElemList[kIcons[i]];
        if (!c) continue;
        c->setImage(icons[i].image);
        c->setEnabled(icons[i].enabled);
        c->setPos(xs[n][i], y);
        c->setVisible(true);
    }
    // Has to come after the icons are shown, because the inline line's height depends on whether
    // icon1 is visible.
    placeIconRd();
}

void CharacterUpperFrame::placeStatusIcons(float y) {
    for (const char* name : kIcons) placeY(name, y);
}

void CharacterUpperFrame::placeIconRd() {
    // icon1 stands for the whole row, since setMoreIcon fills it from the first slot. With legion
    // line, icons and countdown all present, the line lands at 132 - 15 - 44 - 15 = 58.
    const float y = 132 - (visibleElem("faction_name") ? 15 : 0) - (visibleElem("icon1") ? 44 : 0) -
                    (countingDown() ? 15 : 0) + getChengHaoOffsetY();
    placeY("icon_rd", y);
}

void CharacterUpperFrame::setCombatMaikVisible(bool visible) {
    if (ui::Control* c = mElemList["combat_mark"]) c->setVisible(visible);
}

// ---- texts

void CharacterUpperFrame::setNameTitle(const Value& name, const Value& level) {
    auto* line = elem<ui::RichDisplayer>("name");
    if (!line) return;
    const std::string text = name.isNil() ? std::string() : name.toString();
    line->setVisible(!text.empty());
    if (text.empty()) return;
    const std::string lv = level.isNil() ? std::string() : level.toString();
    // The defaults are stored, not just used, so they stay in force until setNameColor or
    // setNameFont replaces them.
    if (!Namecolor) Namecolor = kLineColor;
    if (!Namefont) Namefont = kLineFont;
    // Undoes the plate of an earlier call, which narrowed, moved and backed the line; the new text
    // must be laid out at full width before it is measured.
    line->setPos(0, 172);
    line->setSize(kWidth, 30);
    line->setImage("");
    line->clearDraws();
    writeActorLine(line, lv.empty() ? text : lv + "#rf" + text, {.default_color = *Namecolor, .defalut_font = *Namefont});
    if (!bottoming) return;
    // The plate is fitted to the text, so the width can be read only after the line is written.
    // Text 100 wide gives a plate of 125 starting at x = 62.5, which keeps it centred.
    const float w = line->layoutWidth() + 25;
    line->setPos((kWidth - w) / 2, 162);
    line->setSize(w, 48);
    ui_util::CreateCrossScaleImagePtr(line, "02pinZhi_hui");
}

void CharacterUpperFrame::setStateIcon(const std::string& imageName, bool visible) {
    if (ui::Control* c = mElemList["state_icon"]) c->setImage(imageName), c->setVisible(visible);
}

void CharacterUpperFrame::setFactionNameTitle(const Value& str, const std::string& font, const std::string& color) {
    auto* line = elem<ui::RichDisplayer>("faction_name");
    if (!line) return;
    const std::string text = str.isNil() ? std::string() : str.toString();
    line->setVisible(!text.empty());
    if (!text.empty()) {
        line->setPos(0, 152);
        line->setSize(kWidth, 30);
        writeActorLine(line, text,
                       {.default_color = color.empty() ? kLineColor : color,
                        .defalut_font = font.empty() ? kLineFont : font,
                        .no_change_font = true});
    }
    // Runs for an empty text too, so that the countdown and status icons drop back when the legion
    // line goes. With the line and a countdown but no title, they sit at 132 and 102.
    const bool faction = visibleElem("faction_name");
    const float t = getChengHaoOffsetY();
    placeY("Time", (faction ? 132 : 147) + t);
    placeStatusIcons(132 - (faction ? 15 : 0) - (countingDown() ? 15 : 0) + t);
}

void CharacterUpperFrame::setIconRd(const Value& rdStr) {
    auto* line = elem<ui::RichDisplayer>("icon_rd");
    if (!line) return;
    const std::string text = rdStr.isNil() ? std::string() : rdStr.toString();
    placeIconRd();
    line->setVisible(!text.empty());
    if (!text.empty()) writeActorLine(line, text, {.default_color = kLineColor, .defalut_font = kLineFont});
}

void CharacterUpperFrame::setChengHaoTitle(int64_t chengHaoId) {
    ui::Control* title = mElemList["chengHao"];
    if (!title) return;
    // Id 0 and an id without a table row both mean "no title".
    const Value row = chengHaoId ? GetDataRow("RoleHonorConfig", Value(chengHaoId)) : Value();
    const bool has = row.isTable();
    if (has == title->isVisible() && !has) return;
    // Shifting only on a real change keeps repeated calls from moving the elements further each
    // time; replacing one title with another just refreshes its content.
    if (has != title->isVisible()) {
        // Everything above the name and legion lines makes room for the title, or takes it back.
        const float dy = has ? -kTitleShift : kTitleShift;
        for (const std::string& name : mElemList.names()) {
            if (std::find(kTitleKeeps.begin(), kTitleKeeps.end(), name) != kTitleKeeps.end()) continue;
            ui::Control* c = mElemList[name];
            // Hidden elements are skipped, as their setters place them with the title offset
            // later. A new title is still hidden here and so is not shifted; it is shown and
            // placed after the loop.
            if (c && c->isVisible()) c->setPos(c->x(), c->y() + dy);
        }
    }
    if (!has) {
        title->setVisible(false);
        return;
    }
    title->setVisible(true);
    title->setPos(title->x(), visibleElem("faction_name") ? 82 : 110);
    const int64_t type = row["hType"].toInteger();
    // This type is drawn purely as an image. The others are coloured text, and each branch clears
    // what the other may have left behind.
    if (type == opHonorTitleType::Super) {
        title->setTitle("");
        title->setImage(row["icon"].toString());
        return;
    }
    title->setImage("");
    title->setTitle(row["name"].toString());
    const char* color = type == opHonorTitleType::Normal ? "lime" : type == opHonorTitleType::Senior ? "magenta" : "white";
    title->setTitleColor(ui::colorByName(color));
}

// ---- countdown

void CharacterUpperFrame::setTimeCountDown(bool visible, const Value& Time) {
    ui::Control* line = mElemList["Time"];
    if (!line) return;
    if (!visible) {
        line->setVisible(false);
        return;
    }
    // Must precede setTimer, whose immediate first tick may hide the line again.
    line->setVisible(true);
    // Ends a previous countdown so that two never run together. It also zeroes EndTime, so the new
    // deadline has to be stored afterwards.
    stopCountDown();
    EndTime = Time.toInteger();
    // The first tick runs inside setTimer, before the id is stored: a countdown that does not apply
    // hides at once there, and the timer ends at the next tick.
    timer = Timer::getInstance()->setTimer(&CharacterUpperFrame::onCountDown, this, kTickMs, true);
    const bool faction = visibleElem("faction_name");
    const float t = getChengHaoOffsetY();
    placeStatusIcons(132 - (faction ? 20 : 0) - 20 + t);
    placeY("Time", (faction ? 127 : 147) + t);
}

bool CharacterUpperFrame::countDownApplies() const {
    // Both history activities must exist, but one of their two flags is enough. Failing that,
    // being on the map of either legion war qualifies.
    auto* test = GetActivityAs<TestBrokenHistoryActivity>(ActivityDefine::TestBrokenHistory);
    auto* field = GetActivityAs<BrokenHistoryActivity>(ActivityDefine::BrokenHistory);
    if (test && field && (field->GetIsBrokenActivity() || test->GetIsTestPaly())) return true;
    if (auto* war = GetActivityAs<LegionWarfareActivity>(ActivityDefine::LegionWarfare); war && war->getIsEnterMap())
        return true;
    auto* global = GetActivityAs<LegionWarfareActivity>(ActivityDefine::GlobalLegion);
    return global && global->getIsEnterMap();
}

void CharacterUpperFrame::onCountDown(double) {
    ui::Control* line = mElemList["Time"];
    // EndTime is a moment on the server clock, not a duration. When the two are equal, zero is
    // still displayed; the line disappears once the difference turns negative.
    const int64_t left = EndTime - GetServerTime();
    if (left < 0 || !countDownApplies()) {
        stopCountDown();
        EndTime = 0;
        if (line) line->setVisible(false);
        // The timer is already stopped, so the icons return to the heights used without a
        // countdown: 132, or 112 under a legion line.
        placeStatusIcons(132 - (visibleElem("faction_name") ? 20 : 0) + getChengHaoOffsetY());
        return;
    }
    if (line) line->setTitle(simple_transform_time(left).second.hms());
}

void CharacterUpperFrame::stopCountDown() {
    EndTime = 0;
    if (!timer) return;
    Timer::getInstance()->killTimer(timer);
    // Zeroing the id also makes countingDown false, which removes the countdown's share from later
    // height sums.
    timer = 0;
}

}  // namespace rpg

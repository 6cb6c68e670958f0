// The maze palace HUD's skill bar (three slots: the own skill with its 120 s cooldown, two
// picked-up skills), its long-press tip and the buff line.
#include <algorithm>

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/BuffSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/ServerClock.h"
#include "game/ui/Activity/PuzzlePalace/PuzzlePalaceMainFrame.h"
#include "launch/framework/Timer.h"

namespace rpg {

namespace {
// Draws the slots from the activity's data and stores, per filled slot, a record in saveSkillData
// that taps and long presses read instead of asking the activity again. refreshSkills wipes the
// bar and fills it anew; afterwards a timer repaints slot 1 alone while its skill cools down. The
// buff line is fed apart from the slots, either from the current buff or from the first entry of
// the held list. Both feeds share one timer id, so starting one ends the other.
constexpr const char* kSkillOverlay = "mHgD_jiNengCD";
constexpr const char* kSkillBuffImage = "ZT_baoTu";
constexpr int kSkillFieldKind = 1, kSkillFieldCaption = 4;
constexpr int64_t kSkillBlockedKind = 4;
constexpr const char* kSkillBlockingBuff = "rmjas";

std::string skillSlotPart(const char* part, int k) { return part + std::to_string(k); }

// The bar keeps its own copy of a skill record, so its `use` and `skillIndex` stay off the object's.
Value skillCopyOf(const Value& record) {
    // A record that is no table gives an empty table, so refreshOwnSkill can read fields of the
    // copy without testing the record first.
    Value out = Value::table();
    if (record.isTable())
        for (const auto& [key, value] : *record.tablePtr()) out.set(key, value);
    return out;
}
}  // namespace

// Composes the slot off screen and hands over the finished image. The overlay's share is cur /
// total: 30 s left of 120 gives 0.25, and a value beyond the total is held at 1. An empty name
// with cur 0 draws nothing, which is how clearAllBuffImage blanks a slot.
void PuzzlePalaceMainFrame::setSkillImage(ui::Control* control, const std::string& skillName, double cur, double total) {
    if (!control) return;
    auto image = image_set::createImageWithName(kSkillOverlay);
    image_set::beginDraw(image);
    if (!skillName.empty()) image_set::drawImage(skillName, 0, 0);
    // Drawn after the icon so that the cooldown shade lies on top of it.
    if (cur > 0 && total > 0) image_set::drawImageVProgress(kSkillOverlay, std::clamp(cur / total, 0.0, 1.0), 0, 0);
    image_set::endDraw();
    image_set::setBoxImage(control, *image);
}

void PuzzlePalaceMainFrame::clearAllBuffImage() {
    for (int k = 1; k <= kSlots; ++k) {
        setSkillImage(elem(skillSlotPart("skill_image", k)), "", 0, 0);
        elem(skillSlotPart("skill_time", k))->setTitle("");
        elem(skillSlotPart("skill_light", k))->setVisible(false);
        elem(skillSlotPart("skill_name", k))->setTitle("");
    }
    // Without its record a blanked slot ignores taps and long presses until refreshSkills stores
    // one again. The cooldown timer is left alone here.
    saveSkillData.clear();
}

// Id 0 stands for no timer, so a second call kills nothing.
void PuzzlePalaceMainFrame::clearMySkillTimer() {
    if (mySkillTimer) Timer::getInstance()->killTimer(mySkillTimer);
    mySkillTimer = 0;
}

void PuzzlePalaceMainFrame::refreshSkills() {
    PuzzlePalaceActivity* palace = activity();
    elem("buff_wnd")->setVisible(false);
    clearAllBuffImage();
    // The wipe comes before this test, so with no activity the bar ends up blank rather than
    // stale.
    if (!palace) return;
    const Value buff = palace->getCurBuffInfo();
    if (!buff.isNil()) updateBuffBuOne(buff);
    refreshOwnSkill(false);
    const Value got = palace->getActivityData().get("getSkill");
    for (int i = 1; i <= 2; ++i) {
        const Value id = got.isTable() ? got.get(i) : Value();
        // An empty or zero entry leaves its slot blank and without a record.
        if (!id.isNumber() || id.toInteger() <= 0) continue;
        const Value record = palace->getSkillConfigByType(2, id);
        if (!record.isTable()) continue;
        // Picked-up skills sit one slot after their index, as slot 1 holds the own skill: entry 1
        // goes to slot 2, entry 2 to slot 3.
        const int k = i + 1;
        Value kept = skillCopyOf(record);
        kept.set("use", true);
        kept.set("skillIndex", i);
        setSkillImage(elem(skillSlotPart("skill_image", k)), record.get("icon").toString(), 0, 0);
        elem(skillSlotPart("skill_name", k))->setTitle(record.get(kSkillFieldCaption).toString());
        saveSkillData[slotName(k)] = kept;
    }
}

// mySkill holds the server time at which the skill is ready. With 1000 stored and the clock at
// 970, the label reads "30s" and use stays false; at 1000 the label is blank and use turns true.
// fromTick tells the timer's own call from a refresh: a refresh may start the timer, a tick may
// only end it, so a tick does not replace the timer it runs on.
void PuzzlePalaceMainFrame::refreshOwnSkill(bool fromTick) {
    PuzzlePalaceActivity* palace = activity();
    if (!palace) return;
    ui::Control* seconds = elem("skill_time1");
    seconds->setTitle("");
    const Value record = palace->getSkillConfigByType(1);
    Value kept = skillCopyOf(record);
    elem("skill_name1")->setTitle(kept.get(kSkillFieldCaption).isNil() ? "" : kept.get(kSkillFieldCaption).toString());
    kept.set("use", false);
    const std::string icon = kept.get("icon").isNil() ? "" : kept.get("icon").toString();
    const int64_t ready = palace->getActivityData().get("mySkill").toInteger();
    int64_t left = 0;
    if (ready > 0) {
        left = ready - GetServerTime();
        if (left <= 0) {
            left = 0;
            kept.set("use", true);
            if (fromTick) clearMySkillTimer();
        } else {
            seconds->setTitle(std::to_string(left) + "s");
            if (!fromTick) {
                clearMySkillTimer();
                mySkillTimer = Timer::getInstance()->setTimer(&PuzzlePalaceMainFrame::updateMySkillCD, this, kTickMs);
            }
        }
    } else {
        kept.set("use", true);
        if (fromTick) clearMySkillTimer();
    }
    setSkillImage(elem("skill_image1"), icon, static_cast<double>(left), static_cast<double>(kOwnSkillCd));
    // With no record the slot's entry goes too, so a tap on it finds nothing.
    if (record.isTable()) saveSkillData[slotName(1)] = kept;
    else saveSkillData.erase(slotName(1));
}

// The elapsed time is ignored: the rest is worked out from the server clock again, so late ticks
// add no error.
void PuzzlePalaceMainFrame::updateMySkillCD(double) { refreshOwnSkill(true); }

// Takes the slot from the number ending the control's name, so a name ending in 3 gives 3.
// Anything else gives 0, a slot no record is stored for, and the callers' lookup then fails.
int PuzzlePalaceMainFrame::slotOf(const Value& args) const {
    const ui::Control* tapped = ui::controlOf(args.get("window"));
    if (!tapped) return 0;
    const std::optional<int> k = ui_util::NameEndNumber(tapped->name());
    return k && *k >= 1 && *k <= kSlots ? *k : 0;
}

void PuzzlePalaceMainFrame::onClickUseSkill(const Value& args) {
    const int k = slotOf(args);
    auto it = saveSkillData.find(slotName(k));
    PuzzlePalaceActivity* palace = activity();
    if (it == saveSkillData.end() || !palace) return;
    const Value& record = it->second;
    // The own skill is sent as index 0, the picked-up ones as the skillIndex 1 or 2 kept in their
    // record.
    if (k == 1) {
        if (record.get("use").truthy()) palace->sendMsgToUseSkill(0);
        else MsgSystem::getInstance()->AddTagTips(Localize_cns("PUZZLE_PALACE_CONTENT17"));
        return;
    }
    // Both conditions must hold: a skill of another kind goes out even while this buff is active.
    if (record.get(kSkillFieldKind).toInteger() == kSkillBlockedKind &&
        !BuffSystem::getInstance()->getActBuffInfo(kSkillBlockingBuff).isNil()) {
        MsgSystem::getInstance()->AddTagTips(Localize_cns("PUZZLE_PALACE_CONTENT30"));
        return;
    }
    palace->sendMsgToUseSkill(static_cast<int>(record.get("skillIndex").toInteger()));
}

// The use flag is not consulted, so the tip also opens during the cooldown.
void PuzzlePalaceMainFrame::onLongClickSkillInfo(const Value& args) {
    const int k = slotOf(args);
    auto it = saveSkillData.find(slotName(k));
    if (it == saveSkillData.end()) return;
    setBuffInfoAndShow(it->second, elem(slotName(k)));
    elem(skillSlotPart("skill_light", k))->setVisible(true);
}

void PuzzlePalaceMainFrame::setBuffInfoAndShow(const Value& info, ui::Control* wnd) {
    ui::Control* panel = elem("skill_tips_bg");
    auto* body = elem<ui::RichDisplayer>("skill_tips_text");
    if (!panel || !body || !wnd) return;
    panel->setVisible(true);
    body->clear();
    body->addText(XmlConverter::parseText(
        "#saddlebrown_20" + info.get("name").toString() + "#br#ublack_18" + info.get("tips").toString(),
        {.default_color = "white", .defalut_font = "ht_20_cc_stroke"}));
    // The height can be measured only once the text is in. The panel then grows with it and is
    // placed so that its bottom edge meets the slot's top: were h 150 and the pad 20, a slot at y
    // 700 would put the panel at y 530.
    const float h = std::max(kTipMinH, body->allRowsHeight());
    body->setSize(body->width(), h);
    panel->setSize(panel->width(), h + kTipPad);
    panel->setPos(wnd->x(), wnd->y() - (h + kTipPad));
    body->scrollToLastRow();
}

void PuzzlePalaceMainFrame::onMouseUp(const Value&) {
    ui::Control* panel = elem("skill_tips_bg");
    if (!panel || !panel->isVisible()) return;
    panel->setVisible(false);
    // The event does not tell which slot was held, so all lights go out.
    for (int k = 1; k <= kSlots; ++k) elem(skillSlotPart("skill_light", k))->setVisible(false);
}

// ---- the buff line

void PuzzlePalaceMainFrame::clearUpdateBuffTimer() {
    if (updateBuffTimer) Timer::getInstance()->killTimer(updateBuffTimer);
    updateBuffTimer = 0;
}

// Returns whether the countdown still runs, and the callers start a timer only on true. With an
// end time of 500 and the clock at 460 it shows 40. Zero left still counts as running; below zero
// it stops the timer and either hides the line or leaves it reading 0, as hideWhenOut says.
bool PuzzlePalaceMainFrame::showBuffLine(const Value& buff, bool hideWhenOut) {
    ui::Control* line = elem("buff_wnd");
    if (buff.isNil()) {
        clearUpdateBuffTimer();
        line->setVisible(false);
        return false;
    }
    line->setVisible(true);
    int64_t left = buff.get(2).toInteger() - GetServerTime();
    bool runs = true;
    if (left < 0) {
        left = 0;
        clearUpdateBuffTimer();
        if (hideWhenOut) line->setVisible(false);
        runs = false;
    }
    const Value look = buff.get("showBuffData");
    const Value image = look.isTable() ? look.get("image") : Value();
    elem("buff_icon")->setImage(image.isNil() ? kSkillBuffImage : image.toString());
    const Value name = look.isTable() ? look.get("name") : Value();
    elem("buff_text")->setTitle(format(Localize_cns("PUZZLE_PALACE_CONTENT16"), left, name.isNil() ? "" : name.toString()));
    return runs;
}

void PuzzlePalaceMainFrame::updateBuffBuOne(const Value& buff) {
    if (!isVisible() || !mRootFrame) return;
    if (showBuffLine(buff, true)) {
        // The old timer goes first, or its id would be overwritten and nothing could stop it.
        clearUpdateBuffTimer();
        updateBuffTimer = Timer::getInstance()->setTimer(&PuzzlePalaceMainFrame::_updateBuffBuOne, this, kTickMs);
    }
}

void PuzzlePalaceMainFrame::_updateBuffBuOne(double) {
    PuzzlePalaceActivity* palace = activity();
    // The result can be ignored because showBuffLine ends the timer itself, also when the activity
    // or the buff is gone.
    showBuffLine(palace ? palace->getCurBuffInfo() : Value(), true);
}

void PuzzlePalaceMainFrame::updateBuff(const Value& buffList) {
    if (!isVisible() || !mRootFrame) return;
    const Value first = buffList.isTable() ? buffList.get(1) : Value();
    // Passing false keeps a run-out buff on view with 0 left, unlike the single-buff path.
    if (showBuffLine(first, false)) {
        clearUpdateBuffTimer();
        updateBuffTimer = Timer::getInstance()->setTimer(&PuzzlePalaceMainFrame::_updateBuff, this, kTickMs);
    }
}

void PuzzlePalaceMainFrame::_updateBuff(double) {
    PuzzlePalaceActivity* palace = activity();
    // The list is read anew on each tick, so a change of its first entry shows without another
    // updateBuff call.
    const Value list = palace ? palace->getHaveBuffList() : Value();
    showBuffLine(list.isTable() ? list.get(1) : Value(), false);
}

}  // namespace rpg

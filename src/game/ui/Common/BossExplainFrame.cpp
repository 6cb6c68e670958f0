/*
 * A modal popup that shows the rule text of one activity. showWithActivity opens the window, picks
 * the text by the activity's name and fills the rich text control through addLine, the one place
 * where text is parsed and styled. The text comes from numbered text keys, single keys, the
 * caller's content or a rule table. slides_ is made at load, started on show and reset on hide,
 * and it also carries the close button's way out.
 */
#include "game/ui/Common/BossExplainFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/LayerClass.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"

namespace rpg {

namespace {

// The lines of a key: a text key prefix with a number range, each line after a line break or not.
struct KeyLines {
    const char* activity;
    const char* prefix;
    // Both ends are included.
    int from, to;
    bool withBreak;
};
// The number is appended directly to the prefix, so an underscore between them has to be part of
// the prefix: "QUESTION_TIPS_" with 1 to 5 reads QUESTION_TIPS_1 to QUESTION_TIPS_5, while
// "FOG_FOREST_RULE" reads FOG_FOREST_RULE1 onwards.
const KeyLines kKeyLines[] = {
    {"finalBoss", "FINAL_BOSS_TITLE", 1, 8, false},
    {"anwserQuestion", "QUESTION_TIPS_", 1, 5, true},
    {"LegionActivity", "LEGIONACTIVITY_TIPS_", 1, 6, true},
    {"LightTemple", "LIGHT_TEMPLE_TIPS", 1, 8, true},
    {"EmbattlePosition", "FIGHT_CHANGE_POSTION", 1, 3, true},
    {"FogForest", "FOG_FOREST_RULE", 1, 6, true},
    {"zhanDuiRule", "VIP_TEAM_RULE_", 1, 7, true},
};

}  // namespace

// The frame and its title come from the template; the text is as wide as the template's background.
WindowDesc BossExplainFrame::describe() {
    return {.path = "Common/BossExplainFrame", .group = PRECEDURE_GAME, .mode = LOAD_ALWAYS};
}

void BossExplainFrame::init(Args&) {}

void BossExplainFrame::onLoad() {
    // Replaces the whole element list, so it has to come before CreateElem adds "content" to it.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, 615, 700);
    mRootFrame->setLayer(ui::Layer::Modal);
    mRootFrame->setModal(true);
    // Has an effect only once the frame is modal, hence after setModal.
    SetDoModelAutoClose(true);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BTN_GUIZESHUOMING"));
    if (ui::Control* close = mElemList["close_btn"])
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &BossExplainFrame::onCloseExplain, this);
    ui::Control* bg = mElemList["bg"];
    const ElemInfo controls[] = {
        {.index_type = ui::ControlType::RichDisplayer, .name = "content", .x = 40, .y = 95,
         .w = bg ? bg->width() : 615.0f, .h = 460},
    };
    ui_util::CreateElem(controls, mRootFrame, mElemList, this);
    // Modal from its load on: the slides leave that alone.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd, {.ms = kSlideMs, .modal = false});
}

void BossExplainFrame::onUnLoad() {
    slides_.release();
}

void BossExplainFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
}

void BossExplainFrame::onHide() {
    // A tap outside hides the popup in the middle of a slide: the next show starts from its place.
    slides_.hide();
    BaseWnd::onHide();
}

void BossExplainFrame::showWithActivity(const std::string& activity, const Value& content) {
    // Shown first because the "content" control exists only once the window is loaded.
    showWnd();
    auto* rich = elem<ui::RichDisplayer>("content");
    if (!rich) return;
    rich->setRowDistance(6);
    const KeyLines* lines = nullptr;
    // The loop has no early exit; the activity names in the table differ, so at most one entry
    // matches.
    for (const KeyLines& k : kKeyLines)
        if (activity == k.activity) lines = &k;
    if (lines) {
        rich->clear();
        addKeyLines(lines->prefix, lines->from, lines->to, lines->withBreak);
    } else if (activity == "warfare") {
        rich->clear();
        // The one branch that uses the caller's content; nil becomes an empty line.
        addLine(content.isNil() ? std::string() : content.toString());
    } else if (activity == "LegionWarfare") {
        rich->clear();
        addLine("#br" + Localize_cns("LEGION_WARFARE_TIPS6"));
    } else if (activity == "LegionWarfare_champion") {
        rich->clear();
        addKeyLines("LEGION_WARFARE_TIPS", 1, 5, true);
        addLine("#br" + Localize_cns("LEGION_WARFARE_TIPS11"));
    } else if (activity == "puzzlePalaceRule") {
        rich->clear();
        addLine(Localize_cns("PUZZLE_PALACE_CONTENT8"));
    } else if (activity == "NationalDay") {
        rich->clear();
        addRuleTable("NationalDayRuleConfig");
    } else if (activity == "WingAdvancedSkillRule") {
        rich->clear();
        addRuleTable("WingAdvancedSkillRuleConfig");
    }
    // Each branch that matched has cleared the old text before adding its own; an activity that
    // matches none leaves the content as it was. Either way the view ends at the top.
    rich->scrollToLastRow();
    rich->scrollToTop();
}

void BossExplainFrame::onCloseExplain(const Value&) {
    // The button leaves through the slide, for which onLoad handed over hideWnd; a tap outside
    // calls hideWnd directly through BaseWnd.
    slides_.out();
}

void BossExplainFrame::addLine(const std::string& text) {
    auto* rich = elem<ui::RichDisplayer>("content");
    if (!rich) return;
    // Static, so the style is built on the first call and shared by later ones.
    static const XmlStyle style{.default_color = "oldlace", .defalut_font = "ht_24_cc", .no_change_font = true};
    rich->addText(XmlConverter::parseText(text, style));
}

void BossExplainFrame::addKeyLines(const std::string& prefix, int from, int to, bool withBreak) {
    for (int n = from; n <= to; ++n) {
        std::string text = Localize_cns(prefix + std::to_string(n));
        addLine(withBreak ? "#br" + text : text);
    }
}

// Numbers the rows by their place in the table's iteration, not by their key: the third row
// visited starts with 3 whatever its key is. Without the table nothing is added, and the caller
// has already cleared the text.
void BossExplainFrame::addRuleTable(const std::string& table) {
    Value rows = GetDataTable(table);
    const Table* t = rows.tablePtr();
    if (!t) return;
    int number = 0;
    for (const auto& [key, row] : *t)
        addLine(std::to_string(++number) + Localize_cns("DUNHAO") + row.get("rule").toString());
}

}  // namespace rpg

/*
 * Draws one pet's picture behind a grid of stone covers, with unlock conditions and a bonus line
 * below. The setters only store the pet entry and the record; refreshFrame() does the drawing, on
 * each show or when called, and begins by resetting covers, condition lines and check marks
 * because the controls are reused from pet to pet. Controls are found by name, so describe() and
 * refreshFrame() both build the names with the same helpers. The conditions and the bonus come
 * from the config tables, while the opened cells and finished conditions come from the record.
 */
#include "game/ui/Pet/UndressFrame.h"

#include <algorithm>
#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/StringUtil.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetNumberText.h"
#include "game/ui/Pet/PetPictureImages.h"

namespace rpg {

namespace {
constexpr float kCoverX = 36, kCoverY = 18, kCoverStepX = 135, kCoverStepY = 125;
constexpr float kFrameX = 30, kFrameY = 12, kFrameW = 552, kFrameH = 638;
// The picture is declared at full size and scaled in onLoad(), so describe() centres it in the
// frame by its scaled size: 761 * 0.6 = 456.6 wide leaves 95.4 of 552, which gives x = 30 + 47.7 =
// 77.7. Changing the zoom here keeps both places in step.
constexpr float kPictureW = 761, kPictureH = 1005, kPictureZoom = 0.6f;
constexpr float kConditionX = 72, kFirstConditionY = 698, kConditionStep = 26;

std::string conditionLine(int k) { return "condition_" + std::to_string(k); }
std::string checkMark(int k) { return "gou_" + std::to_string(k); }

// The text with every occurrence of a part taken out.
std::string without(const std::string& text, const std::string& part) {
    // An empty part has nothing to take out, and the text is returned before Split() is asked to
    // cut by an empty separator.
    if (part.empty()) return text;
    std::string out;
    for (const std::string& piece : Split(text, part)) out += piece;
    return out;
}

// A "star" condition's text with its placeholder filled by the stage's name.
std::string withStageName(std::string text, const std::string& stage) {
    // Only the first placeholder is filled. A text without one comes back unchanged.
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, stage);
    return text;
}
}  // namespace

std::string UndressFrame::coverName(int64_t cell) {
    if (cell < 1 || cell > kCells) return "";
    // Cells count from 1, row by row. Cell 7 gives row (7 + 3) / 4 = 2 and column 7 % 4 = 3, so
    // "grid_2_3"; cell 8 leaves remainder 0, which stands for the last column, so "grid_2_4".
    const int64_t row = (cell + kColumns - 1) / kColumns;
    const int64_t column = cell % kColumns == 0 ? kColumns : cell % kColumns;
    return "grid_" + std::to_string(row) + "_" + std::to_string(column);
}

WindowDesc UndressFrame::describe() {
    using T = ui::ControlType;
    WindowDesc d{
        .path = "Pet/UndressFrame",
        .group = PRECEDURE_GAME,
        .controls = {
            {.index_type = T::Label, .name = "pictureFrame", .x = kFrameX, .y = kFrameY, .w = kFrameW, .h = kFrameH,
             .scale_image = "JGGpoJiaWaiKuang", .touchPassThrough = true},
            {.index_type = T::ScrollWidget, .name = "pictureWnd",
             .x = kFrameX + (kFrameW - kPictureW * kPictureZoom) / 2,
             .y = kFrameY + (kFrameH - kPictureH * kPictureZoom) / 2, .w = kPictureW, .h = kPictureH,
             .touchPassThrough = true, .overflow = true},
            {.index_type = T::ImageBox, .name = "picture", .parent = "pictureWnd", .x = 0, .y = 0, .w = kPictureW,
             .h = kPictureH, .touchPassThrough = true},
        },
    };
    // The same cell order as in coverName(), here with row and column from 0: cell 7 has r = 1 and
    // c = 2, so it lies at x = 36 + 2 * 135 = 306, y = 18 + 125 = 143. If one numbering changes,
    // the other has to follow, or the record would uncover the wrong place.
    for (int cell = 1; cell <= kCells; ++cell) {
        const int r = (cell - 1) / kColumns, c = (cell - 1) % kColumns;
        d.controls.push_back({.index_type = T::Label, .name = coverName(cell), .x = kCoverX + kCoverStepX * c,
                              .y = kCoverY + kCoverStepY * r, .w = 0, .h = 0, .image = "shiKuaiGeZi"});
    }
    d.controls.push_back({.index_type = T::Label, .name = "conditionTitle", .x = 40, .y = 660, .w = 532, .h = 32,
                          .titleKey = "UNLOCK_CONDITION", .font = "ht_24_lc", .color = "orange"});
    // Marks and lines start hidden, and refreshFrame() shows the ones in use. The fourth line
    // starts at 698 + 3 * 26 = 776 and ends at 802, just above the bonus line at 810; a fifth
    // would run into it.
    for (int k = 1; k <= kConditionLines; ++k) {
        const float y = kFirstConditionY + kConditionStep * (k - 1);
        d.controls.push_back({.index_type = T::Label, .name = checkMark(k), .x = 40, .y = y + 1, .w = 26, .h = 24,
                              .image = "gou", .visible = false});
        d.controls.push_back({.index_type = T::Label, .name = conditionLine(k), .x = kConditionX, .y = y, .w = 500,
                              .h = kConditionStep, .title = "", .font = "ht_20_lc", .color = "white",
                              .visible = false});
    }
    d.controls.push_back({.index_type = T::Label, .name = "unlockEffect", .x = (kWidth - 600) / 2, .y = 810,
                          .w = 600, .h = 30, .title = "", .font = "ht_22_cc", .color = "lime"});
    return d;
}

// ---- life

void UndressFrame::onLoad() {
    LoadPetPictureImages();
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template06", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    // The window has no title and closes by its close button alone.
    for (const char* unused : {"title_bg", "return"})
        if (ui::Control* c = mElemList[unused]) c->setVisible(false);
    createControls();
    if (ui::Control* picture = elem("pictureWnd")) {
        // The position worked out in describe() counts on the scaled picture keeping its upper
        // left corner, so the transform must not be taken about the anchor.
        picture->setTransformAboutAnchor(false);
        picture->setScale(kPictureZoom);
    }
    if (ui::Control* close = mElemList["close_btn"]) {
        // The button belongs to the template, while the picture and covers were added after it by
        // createControls(), so it is raised above them.
        close->moveToFront();
        ui_util::SubscribeEvent(close, ui::UiEvent::MouseUp, &UndressFrame::onClickClose, this);
    }
}

void UndressFrame::onUnLoad() {}

void UndressFrame::onShow() {
    BaseWnd::onShow();
    refreshFrame();
}

void UndressFrame::onHide() { BaseWnd::onHide(); }

// ---- operations

void UndressFrame::setSubordinateEntry(int64_t petEntry) { entry = petEntry; }

void UndressFrame::setUndressInfo(const Value& record) { undressInfo = record; }

void UndressFrame::showUndressFrame(const Value&) { showWnd(); }

void UndressFrame::onClickClose(const Value&) { popShowWnd(); }

// ---- refresh

// Cell numbers outside 1 to 20 and conditions past the fourth have no place on the window and are
// left out.
void UndressFrame::refreshFrame() {
    // The entry and record can be set before the window is loaded. Nothing is lost by leaving
    // here, as onShow() draws again from what is held.
    if (!isLoaded()) return;
    if (ui::Control* picture = elem("picture")) picture->setImage(PetSystem::getInstance()->getPetFullImage(entry, "defeat"));
    for (int k = 1; k <= kConditionLines; ++k)
        for (const std::string& name : {checkMark(k), conditionLine(k)})
            if (ui::Control* c = elem(name)) c->setVisible(false);
    // Every cover is put back before the record's cells are taken away, so a pet without a record
    // shows all twenty.
    for (int cell = 1; cell <= kCells; ++cell)
        if (ui::Control* cover = elem(coverName(cell))) cover->setVisible(true);

    const Table* record = undressInfo.tablePtr();
    const bool hasRecord = record && !record->empty();
    if (hasRecord)
        if (const Table* cells = undressInfo.get("appreciatePuzzle").tablePtr())
            for (const auto& [position, cell] : *cells) {
                // A cell that is not an integer gets the empty name, as does one out of range, and
                // both are skipped. Only the table's values matter; the positions they are stored
                // under are not used.
                const std::string name = cell.isInteger() ? coverName(cell.toInteger()) : "";
                if (ui::Control* cover = name.empty() ? nullptr : elem(name)) cover->setVisible(false);
            }

    const Value config = GetDataRow("PetAppreciateConfig", entry);
    const Value tips = config.get("condtionTip");
    // The length is capped before the loop, so a config with six tips fills four lines, and one
    // with two leaves lines three and four hidden.
    const int shownTips = static_cast<int>(std::min<size_t>(tips.len(), kConditionLines));
    for (int k = 1; k <= shownTips; ++k)
        if (ui::Control* line = elem(conditionLine(k))) {
            line->setTitle(std::to_string(k) + "." + tips.get(k).text());
            line->setVisible(true);
        }

    std::string bonus = Localize_cns("UNLOCK_EFFECT");
    // Only the first entry of "field" is shown, read as a pair of ability name and amount. Without
    // it the line holds just the localized heading.
    const Value first = config.get("field").get(1);
    if (first.isTable()) {
        const std::string name = PetSystem::getInstance()->getName(abilityNameToIndex(first.get(1).text()));
        bonus += without(name, Localize_cns("MAOHAO")) + " +" + pet_text::plain(first.get(2).toNumber());
    }
    if (ui::Control* effect = elem("unlockEffect")) effect->setTitle(bonus);

    const Value conditions = config.get("condition");
    const int shownConditions = static_cast<int>(std::min<size_t>(conditions.len(), kConditionLines));
    for (int k = 1; k <= shownConditions; ++k) {
        // A condition is a table from kind to parameters, and its number k also selects the text
        // line and the check mark.
        const Table* kinds = conditions.get(k).tablePtr();
        if (!kinds) continue;
        for (const auto& [kind, params] : *kinds) {
            if (kind.text() == "star")
                if (ui::Control* line = elem(conditionLine(k))) {
                    // Replaces the title written from the tips above, so this has to run after
                    // that loop. The stage's row is looked up by the third parameter. Visibility
                    // is not touched here: a condition without a tip of its own keeps its line
                    // hidden.
                    const std::string stage = GetDataRow("CampaignConfig", params.get(3)).get("name").text();
                    line->setTitle(std::to_string(k) + "." + withStageName(tips.get(k).text(), stage));
                }
            // Progress is looked up in the record by kind, not by condition number. One finished
            // kind is enough to show the mark, and two conditions of the same kind share one
            // state.
            if (hasRecord && undressInfo.get(kind).get("finish").toInteger() == 1)
                if (ui::Control* mark = elem(checkMark(k))) mark->setVisible(true);
        }
    }
}

}  // namespace rpg

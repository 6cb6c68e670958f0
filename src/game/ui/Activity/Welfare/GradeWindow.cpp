/*
 * Lays out a fixed page of two rating panels, one above the other, each with a heading, five
 * stars, a caption, three reward frames and a button. attach gathers all controls in one list,
 * creates them under gradeWnd and then writes the rich texts. The page takes no data and listens
 * to no events, so showing and hiding only switch the panel's visibility.
 */
#include "game/ui/Activity/Welfare/GradeWindow.h"

#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"

namespace rpg {

namespace {
using T = ui::ControlType;

// The parts in which the two panels differ: text keys for heading and caption, and the heading's
// colour. The rest of the shared layout comes from the loop in attach.
struct GradeRatingPanel {
    const char* heading;
    const char* headingColor;
    const char* caption;
};
const GradeRatingPanel kGradePanels[2] = {{"GRADE_HIMI2", "cyan", "GRADE_HIMI1"}, {"GRADE_HIMI5", "lime", "GRADE_HIMI8"}};
}  // namespace

WindowDesc GradeWindow::describe() {
    return {.path = "Activity/Welfare/GradeWindow", .group = NO_ENTRY};
}

void GradeWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    gradeWnd = welfare_ui::MakePanel(*this, frame, "gradeWnd");
    std::vector<ElemInfo> c;
    // Panels are numbered from 1 in their names but from 0 in kGradePanels, hence the p - 1. Their
    // tops lie at 10 and 340, which leaves a gap of 20 between the 310-high boxes. The children
    // use the same coordinates in both panels because they are placed by their parent.
    for (int p = 1; p <= 2; ++p) {
        const std::string panel = "grade_panel" + std::to_string(p);
        const float y = 10 + static_cast<float>(p - 1) * 330;
        c.push_back({.index_type = T::Label, .name = panel, .x = 20, .y = y, .w = 600, .h = 310, .scale_image = "2jiXuanXiangDi"});
        c.push_back({.index_type = T::RichDisplayer, .name = panel + "_heading", .parent = panel, .x = 20, .y = 10, .w = 560, .h = 40});
        for (int s = 1; s <= 5; ++s)
            c.push_back({.index_type = T::Label, .name = panel + "_star" + std::to_string(s), .parent = panel,
                         .x = 20 + static_cast<float>(s - 1) * 60, .y = 60, .w = 50, .h = 50, .image = "pingJiangXingXing"});
        c.push_back({.index_type = T::Label, .name = panel + "_caption", .parent = panel, .x = 20, .y = 125, .w = 360, .h = 36,
                     .titleKey = kGradePanels[p - 1].caption, .font = "ht_22_lc", .color = "oldlace", .scale_image = "daoGaoJiangLiDi"});
        for (int f = 1; f <= 3; ++f)
            c.push_back({.index_type = T::Label, .name = panel + "_frame" + std::to_string(f), .parent = panel,
                         .x = 20 + static_cast<float>(f - 1) * 110, .y = 175, .w = 90, .h = 90, .image = "kuang_1"});
        c.push_back({.index_type = T::Button, .name = panel + "_btn", .parent = panel, .x = 420, .y = 190, .w = 160, .h = 66,
                     .titleKey = "GRADE_HIMI4", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
                     .scale_image = "anNiu7"});
    }
    // From here on come the extras that only one panel has: the reminder in the first and the time
    // lines in the second. Their parent names must match those built in the loop.
    c.push_back({.index_type = T::Label, .name = "grade_remind_icon", .parent = "grade_panel1", .x = 400, .y = 60, .w = 40,
                 .h = 40, .image = "tiXingTanHao"});
    c.push_back({.index_type = T::RichDisplayer, .name = "grade_remind", .parent = "grade_panel1", .x = 440, .y = 55, .w = 150,
                 .h = 60});
    c.push_back({.index_type = T::Label, .name = "grade_time_caption", .parent = "grade_panel2", .x = 400, .y = 60, .w = 180,
                 .h = 30, .titleKey = "GRADE_HIMI6", .font = "ht_20_cc", .color = "oldlace"});
    c.push_back({.index_type = T::Label, .name = "grade_time", .parent = "grade_panel2", .x = 380, .y = 92, .w = 220, .h = 30,
                 .titleKey = "GRADE_HIMI7", .font = "ht_20_cc", .color = "lime", .scale_image = "tips_xinXiDi"});
    ui_util::CreateElem(c, frame, mElemList, this, gradeWnd);
    // Rich displayers get their text through WriteRich instead of a titleKey. elem finds them by
    // name, so this has to follow CreateElem.
    for (int p = 1; p <= 2; ++p)
        welfare_ui::WriteRich(elem("grade_panel" + std::to_string(p) + "_heading"), Localize_cns(kGradePanels[p - 1].heading),
                              kGradePanels[p - 1].headingColor, "ht_28_lc", ui::TEXT_LEFT | ui::TEXT_VCENTER);
    welfare_ui::WriteRich(elem("grade_remind"), Localize_cns("GRADE_HIMI3"), "oldlace", "ht_18_cc_stroke_ublack",
                          ui::TEXT_CENTER);
}

void GradeWindow::onShow() {
    // The text is fixed once attach has run, so nothing needs refreshing here; a null panel is
    // passed over.
    if (gradeWnd) gradeWnd->setVisible(true);
}

void GradeWindow::onHide() {
    if (gradeWnd) gradeWnd->setVisible(false);
}

}  // namespace rpg

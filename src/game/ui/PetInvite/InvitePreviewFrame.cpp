/*
 * Draws a source pet and the pets it can advance to as a tree, joined by elbow lines taken from a
 * fixed pool of image boxes. The controls are created once, and each show moves, fills, shows or
 * hides them for the current source. That source must be set before the window is shown, because
 * drawTree reads it then. drawTree also records which pet stands behind each tap control, and the
 * tap handler relies on that record to open the right card.
 */
#include "game/ui/PetInvite/InvitePreviewFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/ShownText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/PetRecords.h"
#include "game/ui/Pet/DisplayPetInfoFrame.h"
#include "game/ui/Common/AdvanceTree.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using W = InvitePreviewFrame;
constexpr const char* kGrey = "huiDian01";
constexpr const char* kGreen = "lvDian";
constexpr const char* kNameFont = "ht_20_cc_stroke_ublack";

ui::Rect rectOf(const ui::Control* c) { return ui::Rect::xywh(c->x(), c->y(), c->width(), c->height()); }

// A pet place: quality frame, head, name under it, and the tap area over the frame.
void addPlace(std::vector<ElemInfo>& c, const std::string& suffix, float x, float y) {
    const float p = W::kPlace;
    c.push_back({.index_type = T::ImageBox, .name = "frame" + suffix, .x = x, .y = y, .w = p, .h = p,
                 .image = "kuang_1"});
    // As a child of the frame the head is placed relative to it, with a border of 4 on each side,
    // and moves along with it. The name and tap controls have no such parent, so drawTree must
    // move them itself.
    c.push_back({.index_type = T::ImageBox, .name = "head" + suffix, .parent = "frame" + suffix, .x = 4, .y = 4,
                 .w = p - 8, .h = p - 8});
    c.push_back({.index_type = T::Label, .name = "name" + suffix, .x = x - 31, .y = y + p + 4, .w = p + 62, .h = 26,
                 .font = kNameFont, .color = "white"});
    // One handler serves every place; the control's name is the key that tells them apart in
    // tapPet.
    c.push_back({.index_type = T::Button, .name = "tap" + suffix, .x = x, .y = y, .w = p, .h = p,
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &W::onClickPet});
}

void writeTip(ui::Control* control, const std::string& key) {
    auto* box = dynamic_cast<ui::RichDisplayer*>(control);
    // A missing control and one of another type both end here, since the cast gives null for
    // either.
    if (!box) return;
    box->clear();
    box->addText(XmlConverter::parseText("#GANTANHAO" + Localize_cns(key),
                                         {.default_color = "navajowhite", .defalut_font = "ht_20_lc"}));
}
}  // namespace

WindowDesc InvitePreviewFrame::describe() {
    std::vector<ElemInfo> c;
    // The segments lie under the places, so the lines end at the frames' edges.
    for (int i = 1; i <= kSegments; ++i)
        c.push_back({.index_type = T::ImageBox, .name = numbered("line", i), .x = 0, .y = 0,
                     .w = advance_tree::kSegment, .h = advance_tree::kSegment, .visible = false});
    addPlace(c, "Src", std::floor((kWidth - kPlace) / 2), kSourceY);
    // Laid out for a full row; drawTree moves the places again when a source has fewer targets.
    for (int k = 1; k <= kTargets; ++k) addPlace(c, "Tar" + std::to_string(k), targetX(k, kTargets), kTargetY);
    // The fourth letter tells the tips apart: the 'U' of tipUp gives y 440, the 'D' of tipDown
    // gives 476.
    for (const char* tip : {"tipUp", "tipDown"})
        c.push_back({.index_type = T::RichDisplayer, .name = tip, .x = 40, .y = tip[3] == 'U' ? 440.0f : 476.0f,
                     .w = kWidth - 80, .h = 30});
    return {.path = "PetInvite/InvitePreviewFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// Left edge of place k, counted from 1, in a centred row of n. If the window were 640 wide with
// places of 90 and gaps of 20, three places would start at floor((640 - 270 - 40) / 2) = 165 and
// the second would lie at 275. With n = 1 the result equals the x of the source place.
float InvitePreviewFrame::targetX(int k, int n) {
    const float start = std::floor((kWidth - static_cast<float>(n) * kPlace - static_cast<float>(n - 1) * kGap) / 2);
    return start + static_cast<float>(k - 1) * (kPlace + kGap);
}

// ---- life

void InvitePreviewFrame::onLoad() {
    // This assignment replaces the whole element list, so it must come before createControls,
    // whose controls are looked up in the list below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template13", mRootFrame, kWidth, kHeight);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle("  " + Localize_cns("INVITE_DIR"));
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, ui::UiEvent::MouseUp, &InvitePreviewFrame::onClickReturn, this);
    createControls();
    writeTip(mElemList["tipUp"], "PET_INVITE_REVIEW_TIP2");
    writeTip(mElemList["tipDown"], "PET_INVITE_REVIEW_TIP");
    srcToDstPet = advance_tree::AdvanceRelation();
    // The return button only starts the slide out; hiding the window is left to the callback given
    // here.
    slides_.make(mRootFrame, this, &BaseWnd::hideWnd);
}

void InvitePreviewFrame::onUnLoad() { slides_.drop(); }

void InvitePreviewFrame::onShow() {
    BaseWnd::onShow();
    slides_.show();
    drawTree();
}

void InvitePreviewFrame::onHide() {
    slides_.hide();
    BaseWnd::onHide();
}

// ---- handlers

void InvitePreviewFrame::onClickReturn(const Value&) { slides_.slideOut(); }

void InvitePreviewFrame::onClickPet(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args.get("window"));
    if (!tapped) return;
    const auto it = tapPet.find(tapped->name());
    // A name is in the map only while drawTree has placed a pet there, so other taps do nothing.
    if (it == tapPet.end()) return;
    PetSystem* pets = PetSystem::getInstance();
    // A pet that is not owned has no record of its own, so the card gets a placeholder built from
    // the entry.
    DisplayPetInfoFrame::showCard(pets->isPetExitsInEntry(it->second) ? pets->getPetInfoEntry(it->second)
                                                                 : pet_records::PetPlaceholderRecord(it->second));
}

// ---- the tree

void InvitePreviewFrame::drawTree() {
    // Drops the entries of the previous tree, which may have used more places than this one.
    tapPet.clear();
    // Hides the whole pool first, because a tree with fewer lines would otherwise leave old
    // segments on screen.
    for (int i = 1; i <= kSegments; ++i)
        if (ui::Control* line = mElemList[numbered("line", i)]) line->setVisible(false);
    nextSegment = 1;
    const int64_t source = srcPet.toInteger();
    placePet("frameSrc", "headSrc", "nameSrc", "tapSrc", source, false);
    // The heads need no entry here, as they are children of the frames.
    for (int k = 1; k <= kTargets; ++k)
        for (const char* part : {"frameTar", "nameTar", "tapTar"})
            if (ui::Control* c = mElemList[part + std::to_string(k)]) c->setVisible(false);
    // A source without targets gets an empty list, so n is 0 and the source stands alone. The
    // reference makes the sort work on the stored list itself.
    std::vector<int64_t>& targets = srcToDstPet[source];
    std::sort(targets.begin(), targets.end());
    // With more targets than places, the lowest entries are shown, since the list is sorted by
    // now.
    const int n = static_cast<int>(std::min<size_t>(targets.size(), kTargets));
    PetSystem* pets = PetSystem::getInstance();
    for (int k = 1; k <= n; ++k) {
        const std::string s = std::to_string(k);
        const float x = targetX(k, n);
        if (ui::Control* frame = mElemList["frameTar" + s]) frame->setPos(x, kTargetY);
        if (ui::Control* tap = mElemList["tapTar" + s]) tap->setPos(x, kTargetY);
        if (ui::Control* name = mElemList["nameTar" + s]) name->setPos(x - 31, kTargetY + kPlace + 4);
        placePet("frameTar" + s, "headTar" + s, "nameTar" + s, "tapTar" + s, targets[static_cast<size_t>(k - 1)],
                 true);
    }
    // Lines come after all places have moved, because drawLine reads the current position of the
    // frames.
    const ui::Control* from = mElemList["frameSrc"];
    for (int k = 1; k <= n; ++k) drawLine(from, mElemList["frameTar" + std::to_string(k)], kGrey);
    // A second pass, so green segments take higher numbers than the grey ones and lie over them,
    // even where paths share a stretch. An owned target therefore uses up segments twice: three
    // targets with one owned make four drawLine calls.
    for (int k = 1; k <= n; ++k)
        if (pets->isPetExitsInEntry(targets[static_cast<size_t>(k - 1)]))
            drawLine(from, mElemList["frameTar" + std::to_string(k)], kGreen);
}

void InvitePreviewFrame::placePet(const std::string& frame, const std::string& head, const std::string& name,
                                  const std::string& tap, int64_t entry, bool isTarget) {
    PetSystem* pets = PetSystem::getInstance();
    const Value row = GetDataRow("PetConfig", entry);
    const auto [headImage, frameImage] = pets->getPetIconImage(entry);
    const bool owned = pets->isPetExitsInEntry(entry);
    const int64_t quality = row.get("Quality").toInteger();
    if (ui::Control* c = mElemList[frame]) {
        // A target's frame comes from its quality, so quality 3 gives "kuang_3"; the source uses
        // the frame that came with its icon.
        c->setImage(isTarget ? "kuang_" + std::to_string(quality) : frameImage);
        c->setVisible(true);
    }
    if (ui::Control* c = mElemList[head]) {
        // Only a gold target that is not owned hides its head behind the "wenHao" picture.
        const bool hidden = isTarget && quality == opPetQuality::gold && !owned;
        c->setImage(hidden ? "wenHao" : headImage);
        // Disables the head picture only; the tap button is a separate control, so a target that
        // is not owned can still open its card.
        c->setEnabled(!isTarget || owned);
    }
    if (ui::Control* c = mElemList[name]) {
        c->setTitle(ShownText(row.get("Name")));
        c->setVisible(true);
    }
    if (ui::Control* c = mElemList[tap]) c->setVisible(true);
    tapPet[tap] = entry;
}

void InvitePreviewFrame::drawLine(const ui::Control* from, const ui::Control* to, const char* image) {
    if (!from || !to) return;
    for (const ui::Rect& r : advance_tree::ElbowSegments(rectOf(from), rectOf(to))) {
        // nextSegment counts across all lines of the tree, so once the pool is used up the rest of
        // this line is left out.
        if (nextSegment > kSegments) {
            Log::Error("InvitePreviewFrame needs more than %d line segments", kSegments);
            return;
        }
        // The number is used up even when the control is missing, so the loop moves on to the next
        // one.
        ui::Control* segment = mElemList[numbered("line", nextSegment++)];
        if (!segment) continue;
        segment->setPos(r.left, r.top);
        segment->setSize(r.right - r.left, r.bottom - r.top);
        segment->setImage(image);
        segment->setVisible(true);
    }
}

}  // namespace rpg

/*
 * Draws a framed head icon with a level, a caption and a check mark, and optionally a button over
 * it. createIconImageBox() makes the controls under names that start with name_ and leaves the box
 * empty. Both setPetIcon() overloads work out a head and a frame image and end in showHead(), the
 * one place that redraws the picture; emptyIcon() uses it too, with no head. Until the controls
 * exist the drawing calls change nothing on screen.
 */
#include "game/logic/kit/UIPetIconBox.h"

#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

// The frame of an empty box and of a monster's head.
constexpr const char* kPlainFrame = "kuang02";
constexpr const char* kCheckImage = "xuanZhong";
constexpr float kCheckSize = 35;
// The head sits this far inside the frame.
constexpr float kHeadInset = 4;

}  // namespace

// Arguments in order: owner, name, rectangle as a list {x, y, w, h}, clickable. Those left out
// give an empty name, a default rectangle and a box without a button.
void UIPetIconBox::init(Args& args) {
    owner_ = ObjectRef(args.size() > 0 ? args[0].object() : nullptr);
    name_ = args.size() > 1 ? args[1].toString() : "";
    if (args.size() > 2 && args[2].isTable()) {
        const Value& r = args[2];
        rect_ = ui::Rect::xywh(static_cast<float>(r.get(1).toNumber()), static_cast<float>(r.get(2).toNumber()),
                               static_cast<float>(r.get(3).toNumber()), static_cast<float>(r.get(4).toNumber()));
    }
    clickable_ = args.size() > 3 && args[3].asBool();
}

void UIPetIconBox::destory() {
    if (ui::Control* b = box()) ui_util::ReleaseWindow(b);
    parts_.clear();
}

// Drops the references without releasing any control. box() is null afterwards, so
// createIconImageBox() can build a new set and destory() has nothing to release.
void UIPetIconBox::forgetControls() {
    box_ = ObjectRef();
    parts_.clear();
}

UIPetIconBox* UIPetIconBox::New(Object* owner, const std::string& name, ui::Rect rect, bool clickable,
                                SourceLocation where) {
    return static_cast<UIPetIconBox*>(requireClass()->create(
        Args{Value(owner), Value(name), Value::list({rect.left, rect.top, rect.width(), rect.height()}),
             Value(clickable)},
        where));
}

ui::Control* UIPetIconBox::box() const { return ui::controlOf(Value(box_)); }

ui::Control* UIPetIconBox::part(const std::string& suffix) const { return parts_[name_ + suffix]; }

void UIPetIconBox::createIconImageBox(ui::Control* rootFrame, ElemList& elemList, ui::Control* parent,
                                      bool clickable) {
    // A living box is kept, so a second call neither doubles the controls nor files them in
    // another list.
    if (box()) return;
    if (!rootFrame) {
        Log::Error("UIPetIconBox.createIconImageBox %s root frame is nil", name_);
        return;
    }
    // Either New() or this call can make the box clickable; passing false here does not undo a
    // true given to New().
    clickable_ = clickable_ || clickable;
    using T = ui::ControlType;
    const float w = rect_.width(), h = rect_.height();
    // A box that takes no taps lets them through to whatever lies under it.
    const bool through = !clickable_;
    std::vector<ElemInfo> elems{
        {.index_type = T::Window, .name = name_, .x = rect_.left, .y = rect_.top, .w = w, .h = h,
         .touchPassThrough = through},
        {.index_type = T::ImageBox, .name = name_ + "imageBox", .parent = name_, .x = 0, .y = 0, .w = w, .h = h,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = name_ + "_caption", .parent = name_, .x = 0, .y = 0, .w = w, .h = h,
         .title = "", .font = "ht_20_cc_stroke_ublack", .color = "white", .visible = false,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = name_ + "_level", .parent = name_, .x = 0, .y = h - 28, .w = w - 8,
         .h = 24, .title = "", .font = "ht_20_rc_stroke_ublack", .color = "white", .visible = false,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = name_ + "_checked", .parent = name_, .x = w - kCheckSize - 4,
         .y = h - kCheckSize - 4, .w = kCheckSize, .h = kCheckSize, .image = kCheckImage, .visible = false,
         .touchPassThrough = true},
    };
    if (clickable_)
        elems.push_back({.index_type = T::Button, .name = name_ + "_btn", .parent = name_, .x = 0, .y = 0, .w = w,
                         .h = h, .image = ""});
    // The owner is handed over with the elements, but the button names no event of its own; it is
    // filed in elemList as name_ + "_btn".
    ui_util::CreateElem(elems, rootFrame, parts_, owner_.get(), parent ? parent : rootFrame);
    box_ = ObjectRef(parts_[name_]);
    // The button only takes the taps; the picture under it shows through.
    if (ui::Control* button = part("_btn")) button->clearDraws();
    for (const std::string& n : parts_.names()) elemList.set(n, parts_[n]);
    // Comes last because it works on the parts just made: it draws the plain frame and hides
    // caption, level and check mark.
    emptyIcon();
}

void UIPetIconBox::showHead(const std::string& head, const std::string& frame, int level) {
    ui::Control* picture = part("imageBox");
    if (!picture) return;
    // Images are added to the control, so the old head and frame must be cleared first.
    picture->clearDraws();
    // The head is inset on all sides: in a box of 100 by 100 it fills 92 by 92 from (4, 4). An
    // empty name leaves just the frame.
    if (!head.empty())
        ui_util::CreateNormalImagePtr(picture, head,
                                      ui::Rect::xywh(kHeadInset, kHeadInset, picture->width() - 2 * kHeadInset,
                                                     picture->height() - 2 * kHeadInset));
    ui_util::CreateNormalImagePtr(picture, frame);
    if (ui::Control* caption = part("_caption")) caption->setVisible(false);
    if (ui::Control* lv = part("_level")) {
        // A level of zero or less shows no text at all.
        lv->setTitle(level > 0 ? "Lv." + std::to_string(level) : "");
        lv->setVisible(level > 0);
    }
}

void UIPetIconBox::setPetIcon(int64_t entry, int type, int level) {
    if (type == PetIconType::MONSTER) {
        showHead(PetSystem::getInstance()->getMonsterIconImage(entry), kPlainFrame, level);
        return;
    }
    // Only PET goes on from here. The player types need a look, and the other overload turns them
    // into PET before it calls this one.
    if (type != PetIconType::PET) {
        Log::Error("UIPetIconBox.setPetIcon %s type %d takes a look", name_, type);
        emptyIcon();
        return;
    }
    auto [head, frame] = PetSystem::getInstance()->getPetIconImage(entry);
    // An empty head name is taken as an unknown entry, and the box is emptied so that the previous
    // head does not stay.
    if (head.empty()) {
        Log::Error("UIPetIconBox.setPetIcon %s PetConfig has no entry %d", name_, entry);
        emptyIcon();
        return;
    }
    showHead(head, frame, level);
}

void UIPetIconBox::setPetIcon(PetLook look, int type) {
    if (type != PetIconType::PLAYER && type != PetIconType::CHAMPION_PLAYER) {
        // Types other than the two player ones carry their entry in look.body.
        setPetIcon(look.body, type, look.level);
        return;
    }
    // Zero fields of a champion are filled from the hero's own properties, each by itself: body 0
    // with level 30 takes the hero's body and keeps level 30.
    if (type == PetIconType::CHAMPION_PLAYER) {
        if (look.body == 0) look.body = GetHeroProperty("body").toInteger();
        if (look.level == 0) look.level = static_cast<int>(GetHeroProperty("level").toInteger());
    }
    // Comes after the champion step, so the default serves a plain player with no body and a hero
    // whose body is also 0.
    if (look.body == 0) look.body = kDefaultLook;
    setPetIcon(look.body, PetIconType::PET, look.level);
}

void UIPetIconBox::emptyIcon(const Value& caption) {
    showHead("", kPlainFrame, 0);
    // showHead() hides the caption, so it is set after that call. Nil keeps it hidden, while an
    // empty text counts as a caption.
    if (ui::Control* c = part("_caption")) {
        c->setTitle(caption.isNil() ? "" : caption.toString());
        c->setVisible(!caption.isNil());
    }
    // Emptying the box also unchecks it; drawing a new head through showHead() leaves the mark as
    // it was.
    setIconChecked(false);
}

void UIPetIconBox::setIconChecked(bool checked) {
    // The flag is stored even when the mark's control does not exist yet.
    checked_ = checked;
    if (ui::Control* mark = part("_checked")) mark->setVisible(checked);
}

}  // namespace rpg

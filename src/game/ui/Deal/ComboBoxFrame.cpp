/*
 * Keeps a fixed pool of text rows and reuses it for each new list of texts. describe creates the
 * rows hidden, and Settext later rewrites their titles, visibility and places without creating
 * controls. A tap comes back through onClickNum, which recovers the row number from the control's
 * name and passes it to the stored callback. Setcallback therefore has to run before a tap can
 * report anything; without a callback or listener a tap merely hides the list.
 */
#include "game/ui/Deal/ComboBoxFrame.h"

#include <algorithm>

#include "engine/ui/Widgets.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
// The number at the end is what onClickNum reads back, so the name must go on ending in the row
// number.
std::string comboRowName(int n) { return "label" + std::to_string(n); }
}  // namespace

WindowDesc ComboBoxFrame::describe() {
    using T = ui::ControlType;
    WindowDesc d{.path = "Deal/ComboBoxFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
    d.controls.push_back({.index_type = T::Label, .name = "combo_bg", .x = 0, .y = 0, .w = kSize, .h = kSize,
                          .scale_image = "JGGtongYongHeiDi", .touchPassThrough = true});
    d.controls.push_back({.index_type = T::ScrollWidget, .name = "combo_list", .x = (kSize - kListSize) / 2,
                          .y = (kSize - kListSize) / 2, .w = kListSize, .h = kListSize});
    // The rows start hidden at the top; Settext stacks the shown ones.
    for (int n = 1; n <= kRows; ++n)
        d.controls.push_back({.index_type = T::Label, .name = comboRowName(n), .parent = "combo_list", .x = 0,
                              .y = 0, .w = kRowW, .h = kRowH, .title = "",
                              .font = "ht_20_cc", .color = "white", .event_name = ui::UiEvent::MouseUp,
                              .fun_index = &ComboBoxFrame::onClickNum, .visible = false});
    return d;
}

void ComboBoxFrame::onLoad() {
    mRootFrame->setSize(kSize, kSize);
    mRootFrame->setLayer(ui::Layer::Top);
    createControls();
    mRootFrame->setModal(true);
    ui_util::SubscribeEvent(mRootFrame, ui::UiEvent::ModalScreen, &ComboBoxFrame::onCloseframe, this);
    if (ui::ScrollArea* l = list()) l->setContentSize(kRowW, kRowH * kRows);
}

ui::ScrollArea* ComboBoxFrame::list() const { return elem<ui::ScrollArea>("combo_list"); }

void ComboBoxFrame::Settext(const std::vector<std::string>& texts) {
    if (texts.size() > static_cast<size_t>(kRows))
        Log::Error("ComboBoxFrame.Settext %d texts, the rows hold %d: the rest left out", static_cast<int>(texts.size()),
                   kRows);
    const int shown = std::min(static_cast<int>(texts.size()), kRows);
    ui::ScrollArea* l = list();
    if (l) l->scrollTo(0, 0);
    // Walks the whole pool, not just the new texts, so rows left from a longer list are emptied
    // and hidden. Row 3 lands at y 60.
    for (int n = 1; n <= kRows; ++n)
        if (ui::Control* row = elem(comboRowName(n))) {
            row->setTitle(n <= shown ? texts[static_cast<size_t>(n - 1)] : "");
            row->setVisible(n <= shown);
            row->setPos(0, static_cast<float>(n - 1) * kRowH);
        }
    // The content is never lower than kSize: 3 rows need 90 but get 200, while 10 rows get 300.
    if (l) l->setContentSize(kRowW, std::max(kSize, kRowH * static_cast<float>(shown)));
}

void ComboBoxFrame::SetframeXY(float x, float y) {
    if (mRootFrame) mRootFrame->setPos(x, y);
}

void ComboBoxFrame::Setcallback(Object* listener, Callback callback) {
    listener_ = ObjectRef(listener);
    callback_ = std::move(callback);
}

void ComboBoxFrame::onClickNum(const Value& args) {
    const std::optional<int> n = ui_util::NameEndNumber(args.get("name").toString());
    if (!n || *n < 1 || *n > kRows) return;
    // The listener is asked for again at the tap, and the callback runs before the list hides.
    if (callback_ && listener_.get()) callback_(listener_.get(), *n);
    hideWnd();
}

void ComboBoxFrame::onCloseframe(const Value&) { hideWnd(); }

}  // namespace rpg

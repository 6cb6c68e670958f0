#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

namespace ui {
class ScrollArea;
}  // namespace ui

// A drop-down list: a small modal frame with a scroll list of up to 20 text rows. A tap on row n
// calls the callback with its listener and n, then hides the list; a tap outside the frame hides it.
class ComboBoxFrame : public BaseWnd {
    RPG_WINDOW(ComboBoxFrame)
public:
    static constexpr int kRows = 20;
    static constexpr float kSize = 200, kListSize = 190, kRowW = 190, kRowH = 30;
    using Callback = std::function<void(Object* listener, int row)>;

    void onLoad() override;
    void onUnLoad() override {}

    // The rows' texts in order, from the top; texts past the 20th are left out, with an error line.
    void Settext(const std::vector<std::string>& texts);
    void SetframeXY(float x, float y);
    void Setcallback(Object* listener, Callback callback);

    void onClickNum(const Value& args);
    void onCloseframe(const Value& args);

    ui::ScrollArea* list() const;

private:
    ObjectRef listener_;
    Callback callback_;
};

}  // namespace rpg

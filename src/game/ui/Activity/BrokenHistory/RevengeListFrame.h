#pragma once
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

namespace ui {
class LazyRows;
class ScrollArea;
}  // namespace ui

// The players who killed the hero in the chaos world, each with the date and time of the kill, in
// the order the field activity keeps them. A tap on a name remembers it and has the activity ask
// where that player is; the answer opens a dialog naming the area and the place in it.
class RevengeListFrame : public BaseWnd {
    RPG_WINDOW(RevengeListFrame)
public:
    static constexpr float kWidth = 640, kHeight = 900;
    static constexpr float kListX = 20, kListY = 90, kListW = 600, kListH = 720;
    static constexpr float kRowH = 80;

    void destory() { slides_.drop(); }
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- handlers
    void onRefresh(const Value& args = Value());
    void onKillerPos(const Value& args);
    void onClickName(const Value& args);
    void onClickReturn(const Value& args = Value());

    const std::string& rememberedName() const { return killerName_; }
    ui::ScrollArea* scroll() const;
    ui::LazyRows* rows() const;
    static std::string rowName(int n) { return "revenge_item" + std::to_string(n); }
    static std::string lineName(int n) { return "revenge_line" + std::to_string(n); }
    // The row text's link payload of a name and back: the name with "%", "|", "#", line breaks and
    // link markers written as "%" and two hex digits, so that no name can end or open markup.
    static std::string linkOfName(const std::string& name);
    static std::string nameOfLink(const std::string& link);

private:
    ui::Control* makeRow(int n);
    void fillRow(int n);

    Value records_ = Value::table();
    std::string killerName_;
    PetPopupSlides slides_;
};

}  // namespace rpg

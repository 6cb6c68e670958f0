#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Legion/LegionMembers.h"
#include "game/ui/Legion/LegionPage.h"

namespace rpg {

namespace ui {
class ScrollArea;
}
class MoveAction;

// Page 2 of the legion hub: every member by post (head grey while offline, VIP badge, contribution,
// popularity against the VIP cap, last logout), revealed one row every 50 ms after each answer. A
// row opens the member card grown out of that row. Rows stand under "Scroll/ScrollWidgetFrame/
// ScrollWidgetContainer" as "window<i>" with their background "bg<i>" (the card finds its row by
// that path); a row is made the first time the list reaches its position and reused after.
class LegionMemberWindow : public LegionPage {
public:
    static constexpr float kRowPitch = 121, kRowW = 600, kRowH = 115, kMinHeight = 690;
    static constexpr float kListX = 20, kListY = 10, kListH = 640;
    static constexpr double kSlideMs = 200;

    LegionMemberWindow(LegionFrame* hub, ui::Control* rootFrame);
    ~LegionMemberWindow() override;

    void onShow() override;
    void onHide() override;

    void onRefresh(const Value& args = Value());
    void onRowDown(const Value& args);
    void onClickRow(const Value& args);

    // The members as last read, by post; the rows made.
    const Value& members() const { return list_; }
    int rowsMade() const { return static_cast<int>(rows_.size()); }
    ui::ScrollArea* scroll() const;

protected:
    void revealRow(int k) override;

private:
    void makeRow(int p);
    void fillRow(int p);
    void hideRows();
    void listen(bool on);

    struct Row {
        ui::Control* window = nullptr;
        ui::Control* renqi = nullptr;
        MoveAction* slide = nullptr;
        MemberParts parts;
    };
    std::map<int, Row> rows_;
    Value list_ = Value::table();
};

}  // namespace rpg

#pragma once
#include <map>

#include "core/Value.h"
#include "game/ui/Legion/LegionPage.h"

namespace rpg {

namespace ui {
class LazyRows;
class ScrollArea;
}
class MoveAction;
class UIEmptyMascot;

// Page 3 of the legion hub: the players asking to join, highest level first, revealed one row every
// 50 ms (the first at once), each with accept and refuse; a row opens the applicant's player card.
// An empty list shows the mascot. A hero demoted to an ordinary member goes back to the info page.
class LegionApplayListWindow : public LegionPage {
public:
    static constexpr float kRowPitch = 121, kRowW = 600, kRowH = 115, kMinHeight = 690;
    static constexpr float kListX = 20, kListY = 10, kListH = 640;
    static constexpr double kSlideMs = 200;

    LegionApplayListWindow(LegionFrame* hub, ui::Control* rootFrame);
    ~LegionApplayListWindow() override;

    void onShow() override;
    void onHide() override;

    void onRefresh(const Value& args = Value());
    void onMemberUpdate(const Value& args);
    void onRowDown(const Value& args);
    void onClickRow(const Value& args);
    void onClickAgree(const Value& args);
    void onClickRefuse(const Value& args);

    const Value& applicants() const { return list_; }
    int rowsMade() const;
    ui::ScrollArea* scroll() const;
    UIEmptyMascot* mascot() const { return mascot_; }

protected:
    void revealRow(int k) override;

private:
    ui::LazyRows* rows() const;
    ui::Control* makeRow(int p);
    void fillRow(int p);
    void dropRow(int p);
    void answer(const Value& args, int yes);
    void listen(bool on);

    struct Row {
        ui::Control* row = nullptr;
        ui::Control* frame = nullptr;
        ui::Control* head = nullptr;
        ui::Control* vip = nullptr;
        ui::Control* name = nullptr;
        ui::Control* level = nullptr;
        ui::Control* time = nullptr;
    };
    std::map<int, Row> rows_;
    std::map<int, MoveAction*> slides_;
    Value list_ = Value::table();
    int revealed_ = 0;
    UIEmptyMascot* mascot_ = nullptr;
    bool shown_ = false;
};

}  // namespace rpg

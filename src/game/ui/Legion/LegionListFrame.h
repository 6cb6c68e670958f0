#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

namespace ui {
class CheckBox;
class LazyRows;
}
class FrameExplodeAction;
class MoveAction;
class UIEmptyMascot;

// The server's legions in one list. The join view (type 2, and any type but 1) lets a player without
// a legion apply to a legion or withdraw, and found one; the alliance view (type 1) marks the legions
// allied with the player's legion and lets its leader ask a legion for an alliance or leave it. In
// both a tap on a row unfolds that legion's notice under it. The first fill after a show reveals the
// rows one by one; an empty list shows the mascot. Only the rows near the view are made, so a list
// of a thousand legions costs what a screenful costs.
class LegionListFrame : public BaseWnd {
    RPG_WINDOW(LegionListFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowPitch = 121, kRowW = 600, kRowH = 115;
    static constexpr float kPanelH = 145;
    static constexpr double kRevealMs = 50, kSlideMs = 200;
    static constexpr float kListX = 20, kListY = 90, kListH = 700;

    static std::string rowName(int position) { return "legion_item" + std::to_string(position); }
    static std::string rowPart(const char* part, int position) { return std::string("legion_") + part + std::to_string(position); }

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Stores the type, grows the window out of the control at `path` (the first path given for a
    // type stays that type's) and shows it. The caller loads the window first.
    void setAndShowByType(int windowType, const std::string& path);
    int windowType() const { return windowType_; }
    // Sorts the legions as the list shows them: the player's allies first, then higher level, higher
    // combat force, earlier creation ("20" + createTime read as a local time; unreadable counts as 0)
    // and larger id.
    static void sortLegions(Value& list, const Value& allies);

    void onRefresh(const Value& args = Value());
    void onMeInfo(const Value& args);
    void onNoticeAnswer(const Value& args);
    void onUnionChange(const Value& args);
    void onClickRow(const Value& args);
    void onRowMouseDown(const Value& args);
    void onClickApply(const Value& args);
    void onClickUnionApply(const Value& args);
    void onClickUnionExit(const Value& args);
    void onClickCreate(const Value& args);
    void onClickReturn(const Value& args);
    void onRevealTick(double elapsed);

    // The row open on its notice (0 for none), the legion whose notice is awaited, and the rows
    // filled by the last refresh.
    int openRow() const { return openRow_; }
    std::optional<int64_t> awaitedNotice() const { return awaited_; }
    int rowCount() const { return count_; }
    // The rows made: those near the view, of a long list.
    int rowsMade() const;
    FrameExplodeAction* explodeOf(int windowType) const;
    UIEmptyMascot* mascot() const { return mascot_; }

private:
    void close();
    void requestList();
    ui::LazyRows* rows() const;
    ui::Control* makeRow(int p);
    void fillRow(int p, const Value& entry);
    void dropRow(int p);
    // Opens the space for the notice panel under the open row and places the panel there.
    void layoutRows();
    void showEmpty();
    void startReveal();
    void stopReveal();
    void releaseAll();
    int positionOf(const Value& args) const;

    // A row's controls, found once when the row is made: a refresh of a long list fills them without
    // a look-up by name.
    struct RowParts {
        ui::Control* row = nullptr;
        ui::Control* icon = nullptr;
        ui::Control* name = nullptr;
        ui::Control* level = nullptr;
        ui::Control* leader = nullptr;
        ui::Control* count = nullptr;
        ui::Control* power = nullptr;
        ui::Control* mark = nullptr;
        ui::CheckBox* apply = nullptr;
        ui::Control* ask = nullptr;
        ui::Control* leave = nullptr;
    };
    std::map<int, RowParts> parts_;  // the made rows, by position
    std::string leaderCaption_, countCaption_, powerCaption_;

    int windowType_ = 0;
    std::map<int, FrameExplodeAction*> explodes_;
    std::map<int, MoveAction*> slides_;
    Value list_;
    Value applied_;
    std::vector<int64_t> rowIds_;  // the legion id at each position, from 1
    int count_ = 0;
    int openRow_ = 0;
    std::optional<int64_t> awaited_;
    bool firstRefresh_ = false;
    int revealTimer_ = 0;
    int revealStep_ = 0;
    int revealed_ = 0;  // rows up to this one are shown; those after wait for the reveal
    UIEmptyMascot* mascot_ = nullptr;
};

}  // namespace rpg

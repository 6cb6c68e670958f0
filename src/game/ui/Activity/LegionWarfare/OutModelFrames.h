#pragma once
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class LegionWarfareActivity;

// The two full-screen lists of the home legion war's knock-out mode. Both slide in from the left,
// out to the right on their return (hiding at the slide's end), are modal while shown and ask the
// activity for fresh data at every show.
class OutModelListFrame : public BaseWnd {
public:
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    virtual void refreshWindow(const Value& args = Value()) = 0;
    void onClickReturn(const Value& args);

protected:
    virtual const char* titleKey() const = 0;
    // Shows row n of a list (made by `make` on first need) and counts it.
    LegionWarfareActivity* activity_ = nullptr;
    FrameSlides slides_;
};

namespace ShowWindowType {
inline constexpr int allApply = 1;
inline constexpr int sixteen = 2;
}  // namespace ShowWindowType

// The legions that applied for the war ranked by their total combat force: all of them, or the
// first sixteen.
class OutModel_LegionRankFrame : public OutModelListFrame {
    RPG_WINDOW(OutModel_LegionRankFrame)
public:
    static constexpr float kRowW = 600, kRowH = 115, kRowPitch = 120, kListW = 620, kListH = 750;
    static constexpr int kSixteen = 16;

    void onShow() override;
    void onHide() override;
    // Keeps the type and shows the ranking (a shown ranking only keeps it).
    void SetShowTypeAndShow(int showType);
    // LEGION_WARFARE_APPLY_LIST and every show.
    void refreshWindow(const Value& args = Value()) override;

    int showType() const { return showType_; }
    int madeRows() const { return made_; }
    int shownRows() const { return shown_; }
    static std::string rowName(int n);

protected:
    const char* titleKey() const override { return "LEGION_WARFARE_CONTENT15"; }

private:
    void makeRow(int n);

    int showType_ = ShowWindowType::allApply;
    int made_ = 0;
    int shown_ = 0;
};

// The two legions of the current battle side by side: the hero's legion always on the left, each
// with its emblem, name and score, and under them their members' scores.
class OutModel_LegionScroeFrame : public OutModelListFrame {
    RPG_WINDOW(OutModel_LegionScroeFrame)
public:
    static constexpr float kColumnW = 280, kColumnH = 750, kRowH = 30, kRowPitch = 35;

    void onLoad() override;
    void onShow() override;
    void onHide() override;
    // LEGION_WARFARE_SCORES_LIST and every show.
    void refreshWindow(const Value& args = Value()) override;

    // Rows made and shown in a column ("my_legion" or "other_legion").
    int madeRows(const std::string& column) const;
    int shownRows(const std::string& column) const;
    static std::string rowName(const std::string& column, int n);

protected:
    const char* titleKey() const override { return "LEGION_WARFARE_CONTENT8"; }

private:
    void fillHeader(const Value& legion);
    void fillMembers(const std::string& column, const Value& members, const char* colour);

    int madeMy_ = 0, madeOther_ = 0;
    int shownMy_ = 0, shownOther_ = 0;
};

}  // namespace rpg

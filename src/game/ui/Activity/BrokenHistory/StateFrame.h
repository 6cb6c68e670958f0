#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/Activity/BrokenHistory/FieldCountdown.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The field's status icons: the killer grade and the field buffs the field activity lists, up to
// five in a row at the bottom left; a tap explains one in StateExplain. The strip hides itself when
// it has nothing to show or the field menu is open.
class StateFrame : public BaseWnd {
    RPG_WINDOW(StateFrame)
public:
    static constexpr int kPlaces = 5;
    static constexpr float kPitch = 65, kIconSize = 60, kWidthPerStatus = 70, kHeight = 65, kY = 680;

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    // The layer's calls: the killer icon of the hero's grade, a buff gained, a buff lost; each
    // repaints.
    void onRefresh(const Value& args = Value());
    void onRefresh2(const Value& args);
    void onRefresh3(const Value& args);
    void onClickIcon(const Value& args);

    // The strip's own record of the statuses (`sharen` and the buff keys) and the list shown in its
    // places at the last repaint.
    const Value& statusList() const { return statusList_; }
    const std::vector<std::string>& shownList() const { return shown_; }
    // The killer icon of a hero `status` ("" without a killer bit).
    static std::string killerIcon(int64_t status);
    // The icon of a buff key ("" for another key).
    static std::string buffIcon(const std::string& key);

private:
    void repaint(const Value& args = Value());

    Value statusList_ = Value::table();
    std::vector<std::string> shown_;
};

// The popup that names a status and explains it; for the killer status it shows the time worked
// out from the killer points, and its countdown ends the status on the strip.
class StateExplain : public BaseWnd {
    RPG_WINDOW(StateExplain)
public:
    static constexpr float kWidth = 520, kHeight = 460;
    static constexpr int64_t kMinutesPerPoint = 6;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setStatus(const std::string& imageName) { status_ = imageName; }
    // Starts the killer countdown unless it runs.
    void onStratTimer();
    void onClickClose(const Value& args = Value());

    // The killer time line's text for p killer points.
    static std::string killerTimeText(int64_t points);

private:
    void refresh();
    void onTick(double);
    void onCombatBegin(const Value& args);

    std::string status_;
    Value killerEnd_;
    FieldCountdown countdown_;
};

}  // namespace rpg

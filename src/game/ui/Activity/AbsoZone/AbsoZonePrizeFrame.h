#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class UIItemList;
class UIScrollList;

// The abso zone's milestone window: the personal milestones to claim ("singleDead") or the server
// milestones with their first achievers ("serverDead"), one tab at a time. It asks for a tab's list
// the first time the tab is drawn after a show and forgets both lists at its hide.
class AbsoZonePrizeFrame : public BaseWnd {
    RPG_WINDOW(AbsoZonePrizeFrame)
public:
    static constexpr float kW = 640, kH = 900;
    static constexpr float kRowW = 580, kRowH = 150;
    static constexpr const char* kPersonalTab = "checkBox1";
    static constexpr const char* kServerTab = "checkBox2";

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Selects a tab ("checkBox1" or "checkBox2"; none gives "checkBox2") without redrawing.
    void setSelected(const std::string& tab = kServerTab);
    const std::string& selected() const { return selected_; }
    void refreshList();

    void onRecvExciteData(const Value& args);
    void onClickTab(const Value& args);
    void onClickGetPrize(const Value& args);
    void onClickPlayer(const Value& args);
    void onClickReturn(const Value& args);

    // The rows' item cells, by row name.
    UIItemList* rowItems(const std::string& row) const;

private:
    // A tab's list: never asked, asked and waiting, or the last answer's data.
    struct Slot {
        enum State { Never, Waiting, Held } state = Never;
        Value data;
    };
    static std::string typeOf(const std::string& tab);
    // The data of the selected tab, asking for it the first time; nil while there is none.
    Value dataOfSelected();

    UIScrollList* list_ = nullptr;
    std::map<std::string, UIItemList*> rowItems_;
    std::map<std::string, Slot> slots_;
    std::map<std::string, int64_t> claimIndex_;
    std::map<std::string, std::string> playerName_;
    std::string selected_;
};

}  // namespace rpg

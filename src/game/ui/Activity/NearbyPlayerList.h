#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "launch/framework/Event.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class Player;
class UIScrollList;

// The sliding list of the other players on the map, shared by the map screens that carry it: a
// panel (`list_window`, 245 x 450, "zuDuiQi" mirrored) with a scroll list of rows (head in its
// quality frame, name, "Lv " level, up to four status icons) and the refresh button; the screen
// places the panel and its toggle button and forwards its handlers here. The list is a snapshot:
// filled when it opens, on the refresh button and when a tapped player has left, never on its own.
class NearbyPlayerList {
public:
    static constexpr float kPanelW = 245, kPanelH = 450;
    static constexpr float kRowW = 230, kRowH = 110;
    static constexpr float kListW = 235, kListH = 345;
    static constexpr double kSlideMs = 200;
    static constexpr int kStatusPlaces = 4;
    // Where the labels stand with and without a status icon above them.
    static constexpr float kNameYIcons = 40, kLevelYIcons = 70, kNameYPlain = 18, kLevelYPlain = 58;

    // One status kind: the bits it needs, its icon, and whether the icon is drawn enabled.
    struct StatusIcon {
        int kind;
        const char* image;
        bool enabled;
    };
    static const StatusIcon kStatusIcons[7];

    // What the carrying screen gives: its window (owner of the handlers and slides), the panel
    // control (made by the screen, empty), the handlers of the refresh button and of a row's tap,
    // and the slide: from x `inFromX` to `inToX` at height `y` in the panel's parent.
    struct Setup {
        Object* owner = nullptr;
        ui::Control* rootFrame = nullptr;
        ui::Control* panel = nullptr;
        EventHandler onRefresh{};
        EventHandler onRow{};
        float inFromX = 0, inToX = 0, y = 0;
    };

    NearbyPlayerList() = default;
    NearbyPlayerList(const NearbyPlayerList&) = delete;
    NearbyPlayerList& operator=(const NearbyPlayerList&) = delete;
    ~NearbyPlayerList() { drop(); }

    // Builds the refresh button, the scroll list and the two slides inside the panel (once).
    void initListWindow(const Setup& setup, ElemList& elemList);
    // Releases the list and the slides (the screen's unload).
    void drop();

    // Fills the list from the actor manager; false (with the tip) when no other player is on the
    // map, leaving the rows as they were.
    bool refreshPlayerList();
    // The toggle: slides an open panel out, or fills and slides a hidden one in.
    void onClickBtn();
    // Refills; slides out when nobody is left.
    void onClickRefreshBtn();
    // A row's tap: the head card of its player, or a refresh when the player has left.
    void onClickPlayer(const Value& args);
    // A press on the screen: slides an open panel out when the point lies outside `hitArea`.
    void onMouseDown(const Value& args, const ui::Control* hitArea);

    void hideListAction();
    void hideListWindow();
    // The screen's show (panel hidden) and hide (both slides stopped).
    void hidePanel();
    void stopSlides();

    bool isOpen() const;
    ui::Control* panel() const { return panel_; }
    UIScrollList* list() const { return list_; }
    // Row window name to the property record of its player; refilled at every fill.
    const std::map<std::string, Value>& controlDataTable() const { return controlDataTable_; }
    // The row window's name of row k (from 1).
    static std::string rowName(int k);

private:
    void initItemWindow(ui::Control* window, int index);
    void refreshItemWindow(ui::Control* window, const Value& config);

    Setup setup_;
    ElemList* elems_ = nullptr;
    ui::Control* panel_ = nullptr;
    UIScrollList* list_ = nullptr;
    MoveAction* slideIn_ = nullptr;
    MoveAction* slideOut_ = nullptr;
    std::map<std::string, Value> controlDataTable_;
    // The property records of the players at the last fill, in list order.
    std::vector<Value> shown_;
};

}  // namespace rpg

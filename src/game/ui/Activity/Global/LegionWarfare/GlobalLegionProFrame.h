#pragma once
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class RotateAction;

// The knock-out tree of the cross-server legion war: one tab per group of eight (A to D) with its
// three rounds and winner, and a tab for the final four with the two semi-finals, the final and the
// champion under a turning halo. The tree comes from the cross-server object; the layer calls
// updateWnd when a new one has come.
class GlobalLegionProFrame : public BaseWnd {
    RPG_WINDOW(GlobalLegionProFrame)
public:
    static constexpr int kDepths = 6;
    static constexpr int kFinalTab = 5;
    static constexpr double kHaloMs = 35000;
    static constexpr float kBoxW = 226, kBoxH = 98;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    // The layer's call once the cross-server object holds a new tree; nothing while hidden.
    void updateWnd();
    void onClickTab(const Value& args);
    void onClickReturn(const Value& args);
    void onHaloEnd();

    // The selected tab's name ("checkBox1" to "checkBox5"); empty until the first show.
    const std::string& curIndex() const { return curIndex_; }
    // A match box's name: the view ("scroll1" groups, "scroll2" final four), its level (0 the last
    // match of the view) and its number from the top.
    static std::string boxName(int view, int level, int number);

    // Where a tree node stands on a tab: the box (level, number) and slot 1 or 2, or the plate
    // (level -1, number 1, slot 1). Nothing for a node that tab does not show, or one outside the
    // tree.
    struct Place {
        int level = 0;
        int number = 0;
        int slot = 0;
        bool operator==(const Place&) const = default;
    };
    static std::optional<Place> placeOf(int tab, int64_t deep, int64_t index);

    RotateAction* halo() const { return halo_; }

private:
    void refresh();
    void clearView(int view);
    void fill(int tab);
    int tabNumber() const;

    std::string curIndex_;
    RotateAction* halo_ = nullptr;
};

}  // namespace rpg

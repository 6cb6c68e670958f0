#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The washable row ranges of legend pieces, read from its data file when the range popup is made.
extern Value RebuildAbilityScope;

// The range popup of one attribute row of a legend piece: every attribute a wash can roll in the
// row, each with the value range of its three tiers in the tier colours. The wash window opens it on
// a long press of a row; a tap beside it or on its close button closes it. It is made once in a run.
class RebuildAbilityScopeFrame : public BaseWnd {
    RPG_WINDOW(RebuildAbilityScopeFrame)
public:
    static constexpr int kRows = 10;
    static constexpr float kWidth = 510, kHeight = 620, kRowPitch = 40;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The piece and the row (1 to 3) whose ranges the next show lists.
    void setItem(const Value& item, int64_t row);

    void onClickClose(const Value& args = Value());

    // One listed attribute: its name and its three tiers (low, high), tier 1 first.
    struct Listed {
        std::string name;
        std::array<std::pair<double, double>, 3> tiers{};
    };

    Value item;
    int64_t showNum = 1;
    std::vector<Listed> show_list;

private:
    void refresh();
};

}  // namespace rpg

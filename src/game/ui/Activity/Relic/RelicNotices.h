#pragma once
#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The rules of the relic mines: eleven rows, opened on the first.
class RelicDescribeFrame : public BaseWnd {
    RPG_WINDOW(RelicDescribeFrame)
public:
    static constexpr int kRows = 11;
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    void onClickClose(const Value& args);
};

// The relic tip popup in its two kinds, each with one button that closes it.
class RelicTipsFrame : public BaseWnd {
    RPG_WINDOW(RelicTipsFrame)
public:
    struct WndType {
        static constexpr int out = 1;
        static constexpr int in = 2;
    };
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    void setWndTypeAndShow(int kind = 0);
    int getWndType() const { return curWndType; }
    void onClickClose(const Value& args);

private:
    int curWndType = WndType::out;
};

// The relic notice: a picture, a headline, three player rows and a footnote.
class RelicOpenWelfareFrame : public BaseWnd {
    RPG_WINDOW(RelicOpenWelfareFrame)
public:
    static constexpr int kRows = 3;
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;
    // Fills row `row` (1 to 3, from the top) from a player record {body, name, level}.
    void updateOnePlayerWnd(int row, const Value& record);
    void onClickClose(const Value& args);
};

}  // namespace rpg

#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The ten best players of the arena; each show asks for the list again and a row opens that
// player's card with the arena defence line-up.
class ChampionRankFrame : public BaseWnd {
    RPG_WINDOW(ChampionRankFrame)
public:
    static constexpr int rankMaxNum = 10;
    static constexpr float kRowH = 115, kRowPitch = 120;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onTopRankEvent(const Value& args);
    void onClickPlayerHead(const Value& args);
    void onClickReturn(const Value& args);

    const std::vector<Value>& topRankList() const { return topRankList_; }
    static std::string rowName(const char* part, int i) { return std::string("rank_elem_") + part + std::to_string(i); }

private:
    void refreshRankWindow();

    std::vector<Value> topRankList_;
    std::map<std::string, int64_t> controlDataTable;
    FrameSlides slides_;
};

}  // namespace rpg

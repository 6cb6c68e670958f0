#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The hero's latest arena fights, newest first (ten at most): the opponent, the result and a replay
// button that opens the replay card. Each show asks for the records and paints the ones held; the
// game-logic layer repaints it through refreshRecodeWindow when the answer is stored.
class ChampionRecodeFrame : public BaseWnd {
    RPG_WINDOW(ChampionRecodeFrame)
public:
    static constexpr int recodeMaxNum = 10;
    static constexpr float kRowH = 115, kRowPitch = 120;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void refreshRecodeWindow();
    void OnClickOpenPlayback(const Value& args);
    void onClickPlayerHead(const Value& args);
    void OnClickClose(const Value& args);

    const std::vector<Value>& records() const { return records_; }
    static std::string rowName(const char* part, int i) { return std::string("recode_") + part + std::to_string(i); }

private:
    std::vector<Value> records_;
    std::map<std::string, int64_t> controlDataTable;
    FrameSlides slides_;
};

// One fight's two sides, winner on top, and its replay.
class ChampionPlaybackFrame : public BaseWnd {
    RPG_WINDOW(ChampionPlaybackFrame)
public:
    static constexpr float kW = 620, kH = 600;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setPlayerInfo(const Value& result, const Value& list, const Value& id, const Value& onwerID);
    void refreshPlaybackWindow();
    void onClickPlayAgain(const Value& args);
    void onClickPlayerHead(const Value& args);
    void OnClickClose(const Value& args);
    void onDoModalScreen(const Value& args);

    const Value& sides() const { return list_; }

private:
    Value result_, list_, id_, ownerId_;
    std::map<std::string, int64_t> controlDataTable;
};

}  // namespace rpg

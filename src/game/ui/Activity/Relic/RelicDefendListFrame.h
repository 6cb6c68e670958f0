#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

namespace ui {
class Control;
class LazyRows;
}

// The mines the hero lost to other players (the save record `relicMineFailed`): each row names the
// taker as a link that asks for the taker's mine, and the mine, with a send button that opens the
// help requests; while a loss is fresh and its fight-back prize waits, the row also shows the prize
// with its six-hour countdown. Rows are of 180 and 65 points, made only near the view.
class RelicDefendListFrame : public BaseWnd {
    RPG_WINDOW(RelicDefendListFrame)
public:
    static constexpr float kW = 640, kH = 800;
    static constexpr float kTallRowH = 180, kShortRowH = 65;
    static constexpr int64_t kLossSeconds = 172800, kPrizeSeconds = 21600;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onHeroInfoUpdate(const Value& args);
    void onTick(double ms);
    void onClickSend(const Value& args);
    void onClickPrize(const Value& args);
    void onClickLink(const Value& args);
    void onClickReturn(const Value& args = Value());

    bool isTicking() const { return timer_ != 0; }
    static std::string rowName(int i) { return "defend_row" + std::to_string(i); }
    static std::string rowPart(int i, const char* part) { return rowName(i) + "_" + part; }
    // The link payload of a taker ("<type>;<id>;<id>;<name>", the name with "%", "|", "#", ";",
    // line breaks and link markers written as %XX), and the name read back from a tapped payload of
    // the player type (nothing for any other form).
    static std::string linkPayload(int64_t playerId, const std::string& name);
    struct LinkTarget {
        bool ok = false;
        int64_t playerId = 0;
        std::string name;
    };
    static LinkTarget readLink(const std::string& payload);

private:
    struct Row {
        int area = 0, mine = 0;
        int64_t endTime = 0;
        bool prizeFlag = false;
        bool hasPrize = false;
        int64_t prizeEntry = 0, prizeCount = 0;
        int64_t playerId = 0;
        std::string name;
        float height = 0;
    };

    void refresh();
    ui::Control* makeRow(int i);
    void fillRow(int i);
    ui::LazyRows* lazyRows();
    static int64_t prizeSecondsLeft(const Row& row);
    // Tall while the row's prize waits and its time has not run out.
    static float heightNow(const Row& row);
    std::vector<float> heights() const;
    // Sizes the made row for its height and shows or hides its prize panel with the time left.
    void paintPrize(int i);
    void killTimer();

    std::vector<Row> rows_;
    int timer_ = 0;
    FrameSlides slides_;
};

}  // namespace rpg

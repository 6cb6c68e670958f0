#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

class UIScrollList;

// The time-limited cumulative rewards: milestones of a top-up promotion (mode 1, each claimed with a
// button) or of a consumption promotion (mode 2, only marked reached), with their prizes, the
// player's running total and the promotion's end or a countdown. The game-logic layer opens it with
// `showRechargeFeedBack` or `showConsumeFeedBack` and feeds it with `updateFrame` and
// `updateConsumeFrame`; data that comes while it is hidden is dropped, and every hide forgets the
// mode, so a show by name hides again at once.
class TimeLimitFeedBackFrame : public BaseWnd {
    RPG_WINDOW(TimeLimitFeedBackFrame)
public:
    static constexpr float kWidth = 640, kHeight = 960;
    static constexpr float kRowW = 580, kRowH = 130;
    static constexpr int kSlots = 3;
    static constexpr double kTickMs = 1000;

    void init(Args&);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    Value layerCall(const std::string& operation, const Value& args) override;

    void showRechargeFeedBack();
    void showConsumeFeedBack();
    void updateFrame(const Value& pInfo);
    void updateConsumeFrame(const Value& actInfo, const Value& heroInfo);
    void applyRechargeInfo();
    void startCountTime();

    void tick(double ms);
    void onClickBtn(const Value& args);
    void onOpenTips(const Value& args);
    void onClickReturn(const Value& args);

    static std::string rowName(int k);
    // The four groups of a time left as "GRADE_HIMI7" takes them: below 10 with a leading "0".
    static std::vector<std::string> countdownParts(int64_t endTime, int64_t now);

    int actIndex = 0;
    std::optional<std::vector<Value>> list;
    std::optional<int64_t> startTime, endTime;
    std::string actKey;
    Value info;
    std::map<std::string, Value> controlDataTable;
    int countTimer = 0;

private:
    void takeRecord(const Value& activity, const char* pointKey);
    void refreshFrame();
    void fillRechargeRow(const std::string& name, const Value& row);
    void fillConsumeRow(const std::string& name, const Value& row);
    void refreshItemList(const std::string& name, const Value& prize);
    void refreshContent();
    void refreshTitle();
    void stopCountTime();
    // The player's pair {total, claimed} on a channel, or nil when the progress has none.
    Value channelPair(const Value& qudao) const;

    UIScrollList* list_ = nullptr;
    PetPopupSlides slides_;
};

}  // namespace rpg

#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/PetPopupSlides.h"

namespace rpg {

// The outing screen of one owned pet: one of the hero's interaction charges and some coins take the
// pet on one of eight outings, which plays in the interaction window. Around them: the pet's
// intimacy, its three milestones, the charges with the time to the next one, the cost beside the
// hero's coins, and the way to the pet's advance tree.
class EventSelectorFrame : public BaseWnd {
    RPG_WINDOW(EventSelectorFrame)
public:
    struct Outing {
        int64_t id;
        const char* button;
        const char* titleKey;
        const char* picture;
    };
    static constexpr std::array<Outing, 8> kOutings{{
        {2001, "guangJie", "GUANGJIE", "huDong_guangJie"},
        {2002, "wanShua", "WANSHUA", "huDong_wanShuai"},
        {2003, "jiaoYou", "JIAOYOU", "huDong_jiaoYou"},
        {2004, "jinCan", "JINCAN", "huDong_jinCan"},
        {2005, "tanQing", "TANQING", "huDong_tanQing"},
        {2006, "zhengYu", "ZHENGYU", "huDong_zhengYu"},
        {2007, "paoWenQuan", "PAOWENQUAN", "huDong_paoWenQuan"},
        {2008, "muYu", "MUYU", "huDong_muYu"},
    }};
    static constexpr int kMaxCharges = 10;
    static constexpr double kTickMs = 100;
    static constexpr int64_t kCoins = 50001;
    static constexpr std::array<int, 3> kMarks{50, 70, 100};

    // The base cost of an outing by the pet's intimacy points (the brackets' upper ends included).
    static int64_t baseCost(int64_t intimacy);

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void setSubordinateId(const Value& petId);
    // Stored only: the wish is read from the pet record at each refresh.
    void setBestEvent(const Value& eventId);
    // Shows the window for the pet set before.
    void showEventSelectorFrame(const Value& petId = Value());

    Value subordinateId;
    Value bestEvent;
    int64_t wish = 0;
    int64_t quality = 0;
    int64_t cost = 0;
    int64_t interactCount = 0;
    int64_t nextTime = 0;
    bool restore = false;
    bool waitingData = false;
    bool bestChoise = false;
    // The intimacy progress in per cent, unrounded.
    double progress = 0;

private:
    void refresh();
    void sendQuery();
    void onRecvInteractCount(const Value& args);
    void onRecvEventId(const Value& args);
    void onTick(double elapsed = 0);
    void stopTimer();
    void onClickOuting(const Value& args);
    void onClickMark(const Value& args);
    void onClickAdvance(const Value& args);
    void onClickReturn(const Value& args);

    // Source pet entry to its advance targets (hidden ones included), built at load.
    std::map<int64_t, std::vector<int64_t>> advanceIndex_;
    PetPopupSlides slides_;
    int timer_ = 0;
};

}  // namespace rpg

#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/IconMsgFrame.h"
#include "launch/framework/Class.h"

namespace rpg {

// The push-event rules: listens to the game's events, decides which push records exist, what each
// icon looks like and what a tap opens, and hands the records to the push icon bar. One record per
// push key; a record carries its key as `pushKey`.
class PushEventFrame : public Object, public IconMsgCallBackTarget {
    RPG_CLASS(PushEventFrame)
public:
    // A role younger than this gets the new-role offers.
    static constexpr int64_t kNewRoleSeconds = 604800;

    void init(Args& args);
    void destory();

    void addOnePush(const std::string& key, const Value& data, Object* cbObj = nullptr);
    void removeOnePush(const std::string& key);
    Value getOnePushByKey(const std::string& key) const;
    void onClear();

    void addFirstRechargePush();
    void addSecondRechargePush();
    void addDailyRechargePush();
    void addActivityRecharge();
    void addSevenDayPush();

    void IconMsgCallBack(const Value& userData) override;

    void onStateActive(const Value& args);
    void onRecvPushEvent(const Value& args);
    void updateEventProgress(const Value& args);
    void onRecvDeleteSuccess(const Value& args);
    void onRecvBreakOutEvent(const Value& args);
    void onClearBreakOutEvent(const Value& args);
    void onEnterGameCheck(const Value& args);
    void updateByHeroInfo(const Value& args);
    void onRevRoleCreateTime(const Value& args);
    void onRecvServerStartTime(const Value& args);

    std::map<std::string, Value> pushLish;
    int dailyRechargeTimer = 0;

private:
    // The push of a kind of the table in the source, as a fresh record.
    Value makeRecord(const std::string& key) const;
    void addKind(const std::string& key);
    // The daily top-up push for a new role unless the first top-up offer is still open, with the
    // timer that ends it when the role's first week ends.
    void offerDailyRecharge();
    void onDailyRechargeEnd(double elapsed);
    void stopDailyTimer();
};

}  // namespace rpg

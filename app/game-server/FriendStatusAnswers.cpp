// The refuse-friends switch of the system settings: the role's apply status (1 refuses friend
// requests, 0 takes them), kept in the role's state and told back as G2C_FRIEND_APPLY_STATUS.
#include "game-server/Features.h"
#include "game-server/RequestBodies.h"
#include "game/logic/messages/GameWire.h"

namespace rpg::tools {

namespace {


struct FriendApplyStatus {
    static constexpr const char* kKey = "friendApplyStatus";
    static constexpr const char* kFile = nullptr;
    int32_t status = 0;
    template <class V>
    void fields(V& v) {
        v("status", status);
    }
    std::string check() const { return status == 0 || status == 1 ? "" : "status 0 or 1"; }
};

// C2G_FRIEND_GET_APPLY_STATUS
void applyStatus(Answer& a) {
    EmptyBody in;
    if (!a.read(in)) return;
    a.reply(opCodes::G2C_FRIEND_APPLY_STATUS, ApplyStatusBody{a.part<FriendApplyStatus>().status});
}

// C2G_FRIEND_SET_APPLY_STATUS
void setApplyStatus(Answer& a) {
    ApplyStatusBody in;
    if (!a.read(in)) return;
    if (in.status != 0 && in.status != 1) return a.refuse("status 0 or 1");
    a.part<FriendApplyStatus>().status = in.status;
    a.reply(opCodes::G2C_FRIEND_APPLY_STATUS, ApplyStatusBody{in.status});
}

}  // namespace

void friendStatusAnswers(FeatureSetup& s) {
    s.part<FriendApplyStatus>();
    s.answer(opCodes::C2G_FRIEND_GET_APPLY_STATUS, &applyStatus);
    s.answer(opCodes::C2G_FRIEND_SET_APPLY_STATUS, &setApplyStatus);
}

}  // namespace rpg::tools

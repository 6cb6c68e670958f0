#pragma once
#include <cstdint>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The delete popup of the friend list and the conversations: one button that deletes a friend
// (type 1) or a conversation (type 2); a tap beside it cancels.
class DeleteFriendFrame : public BaseWnd {
    RPG_WINDOW(DeleteFriendFrame)
public:
    static constexpr float kWidth = 340, kHeight = 240;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void setDeleteTypeAndShow(int type, int64_t playerId);
    void showDeleteFriendFrame(int64_t playerId);
    void onDeactivate(const Value& args = Value());
    void onClickDelete(const Value& args);

    int deleteType = 1;
    int64_t friendIdToDelete = 0;
};

}  // namespace rpg

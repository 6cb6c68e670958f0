#pragma once
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class FrameExplodeAction;
class Player;

// The hero card: the hero's model and head, name and level, VIP badge, ID and server, stamina, the
// blessing marker and the phone field, filled by the card request at every show and sent back at
// close when a field changed. From it the player opens the honour list, the appearance choice (once
// both first-place answers of a tap have come) and the hero upgrade.
class ChangeCharacterFrame : public BaseWnd {
    RPG_WINDOW(ChangeCharacterFrame)
public:
    static constexpr int kStaminaMax = 1000;
    static constexpr size_t kQQLength = 13, kWeChatLength = 15, kPhoneLength = 13, kEnglishPhoneLength = 30;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void refreshFrame(const Value& args = Value());
    void updatePlayerCardInfo(const Value& args);
    void onRecvChampionFirst(const Value& args);
    void onRecvWuDouFirst(const Value& args);
    void onRecvRoleHonorUpdate(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);

    void onReturnBtnClick(const Value& args);
    void onClickVip(const Value& args);
    void onClickBuff(const Value& args);
    void onClickPowerHelp(const Value& args);
    void onClickMyHonor(const Value& args);
    void onClickChangeModel(const Value& args);
    void onClickHeroUpgrade(const Value& args);

    // Shows the titles screen.
    void openDesignationFrame();

    int recvCount = 0;
    Value isChampionFirst;
    Value isWuDouFirst;
    std::optional<std::string> save_qq, save_wechat, save_phone;
    Player* model() const { return player_; }

private:
    // The refresh; the one a show makes empties the contact fields first.
    void refresh(bool atShow);
    void dropModel();
    void countFirstPlaceReply();
    void fillContactFields(bool atShow);

    FrameExplodeAction* frameAction = nullptr;
    Player* player_ = nullptr;
    bool replied_ = false;
};

}  // namespace rpg

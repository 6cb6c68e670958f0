#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/PushToTalk.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class Player;
namespace ui {
class ActorViewer;
}

// The team room: the members of a team of up to three wait here for a co-operative activity. One
// card per member with its ready mark, the shared six-slot formation, the team chat with voice, and
// the buttons the opening activity's window type (1 to 4) asks for. The activity hands over its
// callbacks with setWindowType before every show (a hide clears them); the room calls them at
// start, confirm, close, leave and disband, and hands the pet check on to the pick window.
//
// Made on first use and kept loaded: from its making it hears the team channel and a dissolved
// team, shown or not, so the chat history and the sky tower's return step survive its hides.
class TeamMemberFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(TeamMemberFrame)
public:
    // A callback of the opening activity, called with its owner; a true answer means "taken over".
    using CallBack = std::function<Value(Object* owner)>;
    // The pet check of the pick window: a record whose `enable` false bars the pet.
    using PetLimitCallBack = std::function<Value(Object* owner, int64_t entry)>;

    static constexpr int kCards = 3;
    static constexpr int kSlots = 6;
    static constexpr float kWidth = 640, kHeight = 960;

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // ---- opening
    void setWindowType(int windowType, PetLimitCallBack petLimitCallBack = {}, Object* petLimitObj = nullptr,
                       CallBack startCallback = {}, Object* startObj = nullptr, CallBack sureCallback = {},
                       Object* sureObj = nullptr, CallBack returnCallBack = {}, Object* returnObj = nullptr,
                       CallBack LeaveTeamCallBack = {}, Object* LeaveTeamObj = nullptr,
                       CallBack dissolveTeamCallBack = {}, Object* dissolveTeamObj = nullptr);
    int getWindowType() const { return windowType; }
    void refreshFrame();
    void refreshFrameWindowByType();

    // ---- events
    void onTeamDisband(const Value& args);
    void onChannelMsg(const Value& args);
    void onApplyUpdate(const Value& args);
    void onTeamUpdate(const Value& args);
    void onMemberLeave(const Value& args);
    void onCombatQueue(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);
    void onRecordStart(const Value& args);
    void onRecordStop(const Value& args);
    void onRootMouseUp(const Value& args);

    // ---- buttons and cards
    void onClickStart(const Value& args);
    void onClickSure(const Value& args);
    void onClickReady(const Value& args);
    void onClickApplyList(const Value& args);
    void onClickDequeue(const Value& args);
    void onClickBack(const Value& args);
    void onClickReturn(const Value& args);
    void onClickMember(const Value& args);
    void onClickAdd(const Value& args);
    void onClickSelectPet(const Value& args);
    void setSelfReadyState(bool ready);
    void onCloseFrame();
    void DialogCallBack(bool result, const Value& userData) override;

    // ---- formation (TeamMemberFrameFormation.cpp)
    void refreshHereWindow();
    void onDragBegin(const Value& args);
    void onDrop(const Value& args);
    void onDragEnd(const Value& args);
    const std::array<int64_t, kSlots>& slotEntries() const { return savePetEntryList; }

    // ---- chat (TeamMemberFrameChat.cpp)
    void refreshChatWindow();
    void resetChatData();
    void onClickSend(const Value& args);
    void onInputChanged(const Value& args);
    void onClickFace(const Value& args);
    void onClickChangeInput(const Value& args);
    void onLongClickVoiceInput(const Value& args);
    void onMoveVoiceInput(const Value& args);
    void onClickVoiceInput(const Value& args);
    void onClickChatText(const Value& args);
    void onClickChatLink(const Value& args);
    void gotSelectFace(int face);
    void gotItemToDisplay(const std::string& payload, const std::string& label);
    const std::vector<Value>& chatHistory() const { return chatInfo; }
    int getInputType() const { return inputType; }
    // The most lines the history keeps: the newest, as private chat keeps them.
    static constexpr size_t kMaxChatLines = 200;

private:
    struct Card {
        ui::Control* window = nullptr;
        std::map<std::string, ui::Control*, std::less<>> parts;
        ui::Control* part(std::string_view name) const;
    };
    // The state kept from one show to the next.
    int windowType = 1;
    struct Pair {
        CallBack call;
        ObjectRef owner;
    };
    PetLimitCallBack petLimitCallBack;
    ObjectRef petLimitObj;
    Pair start_, sure_, return_, leave_, dissolve_;
    Value teamInfo, playerInfo;
    int playerSelfIndex = 1;
    std::map<std::string, int64_t> savePlayerIDList;
    std::array<Card, kCards> cards_{};

    // Formation.
    std::array<int64_t, kSlots> savePetEntryList{};
    std::vector<std::pair<Player*, ui::ActorViewer*>> playerList;
    int dragSlot_ = 0;

    // Chat.
    std::vector<Value> chatInfo;
    int chatCount = 0;
    int rowsMade_ = 0;
    std::map<std::string, int64_t> saveVoiceList;
    int inputType = 1;
    int64_t newRecordId = 0;
    PushToTalk voice_{PushToTalk::Kind::Team};

    FrameSlides slides_;

    void buildCards();
    void buildFormation();
    void buildChat();
    void refreshPlayerWindow();
    void refreshBtnWindow();
    // Draws the hero's own ready state at once (the next team refresh draws the logic's).
    void showSelfReady(bool ready);
    bool heroIsCaptain() const;
    int64_t heroId() const;
    static Value callPair(const Pair& pair);
    void releaseModels();
    void releaseActions();
    ui::Control* chatRow(int n);
    void setSendTitle();
    void applyInputMode();
};

}  // namespace rpg

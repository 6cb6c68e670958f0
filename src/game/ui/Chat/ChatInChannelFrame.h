#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/PushToTalk.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The chat window: a 640 x 698 panel that slides in from the right over the game screen, with five
// channel tabs (System, World, Team, Legion, Union), the received messages of the selected channel
// as a list of rows, and an input row with faces and item or pet links. The window object is made
// when the manager starts and keeps, for each tab's channel, the last 50 messages and a count of
// unread ones, also while it is hidden and before its frame is first loaded.
//
// ChatInChannelFrame.cpp: the frame, opening and closing, the tabs, the store and the list;
// ChatInChannelFrameRows.cpp: the rows and their text converters;
// ChatInChannelFrameSend.cpp: the send, the link taps, the head tap and the recruit circle.
class ChatInChannelFrame : public BaseWnd {
    RPG_WINDOW(ChatInChannelFrame)
public:
    static constexpr int MAX_RECORD_NUM = 50;
    static constexpr float MaxWidthOneRow = 400;
    // The tabs' channels in tab order.
    static constexpr std::array<int, 5> kTabChannels = {channelType::SYSTEM, channelType::WORLD, channelType::TEAM,
                                                        channelType::FACTION, channelType::UNION};
    // The send limits: the longest text in bytes, the shortest gap between two sends in seconds.
    static constexpr size_t kMaxSendBytes = 90;
    static constexpr int64_t kSendGapSeconds = 6;

    void init(Args& args);
    void destory();

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // "addPacketMsg" {packet} and "setFrameLayer" {layer, front}, for the game-logic layer; and
    // "SHOW_Action", for an opener by name (showAction).
    Value layerCall(const std::string& operation, const Value& args) override;

    // Opens the window (after loadWnd): the slide-in, then the show.
    void SHOW_Action();
    // Files a received message record under the System tab, whatever its own channel.
    void addPacketMsg(const Value& packet);
    // The root frame's drawing layer; `front` true brings it to the front of the layer, false sends
    // it to the back, anything else leaves the order.
    void setFrameLayer(int layer, const Value& front);

    // ---- events
    void onReceiveMessage(const Value& args);
    void checkOffLineMsg(const Value& args);
    void clearFactionMsg(const Value& args);
    void clearTeamMsg(const Value& args);
    void onPrecedureDeactive(const Value& args);
    void onImeShow(const Value& args);
    void onImeHide(const Value& args);
    void onEnterQuickRecruit(const Value& args);

    // ---- controls
    void OnSelected(const Value& args);
    void onClickClose(const Value& args = Value());
    void onDeactivate(const Value& args);
    void onContentChanged(const Value& args = Value());
    void onClickInsertFace(const Value& args);
    void onClickDisplayItem(const Value& args);
    void gotSelectFace(int face);
    void gotItemToDisplay(const std::string& payload, const std::string& label);
    void updateScrollY(const Value& args);

    // Redraws the current tab. After a message is stored (`keepRows`), a row that showed a message
    // still in the list keeps its drawing and moves to its place, so a message into a full list
    // draws that message alone; otherwise every row is drawn again.
    void refreshFrame(bool keepRows = false);
    void refreshMsg(bool keepRows = false);
    std::vector<ui::Control*> placeRows(size_t count, const std::vector<uint64_t>& serials, bool keepRows);
    void renameInOrder(const std::vector<ui::Control*>& all);
    void resetDefaultChannel();

    // ---- rows
    ui::Control* creatOneChat(int index);
    float updateOneChat(ui::Control* row, const Value& record);
    std::string analyzeHyperLink(const std::string& text) const;
    std::string analyzeBroadcastHyperLink(const std::string& text) const;
    void initSuperVIPImageConfig();
    void onClickChatBg(const Value& args);
    static std::string rowName(int index) { return "chat_wnd" + std::to_string(index); }

    // ---- sending and taps
    void onClickSendMessage(const Value& args = Value());
    void onClickHyperLink(const Value& args);
    void onClickBroadcastHyperLink(const Value& args);
    void onClickSearch(const Value& args);
    // A World voice message is fetched from the server: C2G_CHANNEL_GET_VOICE {channel World, voiceID}.
    void fetchVoice(int64_t voiceId);

    // One image of the super-VIP bubbles with its size (none when the image set does not know it).
    struct VipImage {
        std::string name;
        std::optional<float> w, h;
    };
    struct SuperVipImage {
        VipImage bg_image, bg_image1, bg_image2;
        float inset = 0;
    };
    // By VIP level: 13, 14, 15.
    std::map<int, SuperVipImage> SuperVipImageConfig;

    // The store, by tab channel.
    std::map<int, std::vector<Value>> channelMessage;
    // Beside each stored message, the number it was stored under.
    std::map<int, std::vector<uint64_t>> channelSerial_;
    uint64_t nextSerial_ = 0;
    // What a row shows: the message's number (0 for none drawn), its height and its side records.
    struct RowShows {
        uint64_t serial = 0;
        float height = 0;
        bool system = false;
        std::optional<int64_t> voice;
    };
    std::unordered_map<const ui::Control*, RowShows> rowShows_;
    std::map<int, int> msgUnread;
    std::map<int, float> saveScrollY;
    std::map<int, float> saveScrollHeight;
    int mCurSendChannel = channelType::WORLD;
    int inputType = 1;
    bool needToResetChannel = false;
    bool needToScroll = false;
    std::map<std::string, int64_t> nameToPlayerId;
    std::map<std::string, int64_t> saveVoiceList;
    int saveTotalChatCount = 0;
    // The rows drawn as System lines (their links run the broadcast jump).
    std::map<std::string, bool> systemRows;

    // The send's memory.
    int64_t lastSendTime = 0;
    std::optional<std::string> lastWorldText;

    // ---- the online quiz and the scripted World lines (ChatInChannelFrameQuiz.cpp)
    static constexpr int64_t kQuizSeconds = 60;
    static constexpr double kFakeChatPeriodMs = 60000;
    // The scripted lines run until this stage is cleared; the stages before it start them.
    static constexpr int kFakeChatLastStage = 1025;
    static constexpr int kFakeChatFirstStage = 1001;
    // The quiz panel's controls, appended to the window's description.
    static std::vector<ElemInfo> questionControls();
    void onRecvOnLineQuestion(const Value& args);
    void checkFakeChat(const Value& args);
    void onPassCampaign(const Value& args);
    void onChooseA(const Value& args);
    void onChooseB(const Value& args);
    void closeQuestionWnd(const Value& args = Value());
    void onOneSecondTimeOut(double elapsed);
    void runFakeChat(double elapsed);
    // The quiz panel shows on the System tab while a countdown runs, and is hidden otherwise.
    void showQuestionIfRunning();
    void stopFakeChat();
    void stopQuestionTimer();
    // A random name of a scripted sender: a surname and a given name of the name parts table.
    static std::string randomFakeName();

    int64_t questionIndex = 0;
    std::string answerA, answerB;
    int64_t nextTime = 0;
    int questionTimer = 0;
    bool refreshQuestion = false;
    int timer = 0;

    // ---- voice input (ChatInChannelFrameVoice.cpp): the input-mode switch and push-to-talk
    static std::vector<ElemInfo> voiceControls();
    // Applies `inputType` (1 typing, 2 voice) to the input row.
    void changeInputByType();
    void onClickChangeInput(const Value& args = Value());
    void onLongClickVoiceInput(const Value& args);
    void onCLickMoveVoiceInput(const Value& args);
    void onClickVoiceWnd(const Value& args = Value());
    void onStartVoiceRecord(const Value& args);
    void onStopVoiceRecord(const Value& args);
    // Plays the last recording this window sent (no control is bound to it).
    void onBtnPlayRecord();
    PushToTalk voice_{PushToTalk::Kind::Chat};
    // The local voice id of the last recording sent, 0 for none.
    int64_t lastRecordId = 0;

    // ---- developer commands (ChatInChannelFrameCommands.cpp), only while GAME_DEBUG is on
    // Reads a typed text as a command and runs it; true when the send ends there.
    bool runDebugCommand(const std::string& text);
    // The game-master texts go out as they are, on the current channel, without the send's checks.
    void sendGmText(const std::string& text);
    void testFastFinishGuide();
    void onTextPet();
    void onTextEquip();
    void onTestHundunshijie();
    void testDropAllPet();

private:
    // The option group and the close button's title, once the panel is made.
    void loadQuestionPanel();
    void questionArrived(int64_t index);
    void chooseAnswer(const char* option, const std::string& answer);
    bool isTabChannel(int channel) const;
    // Stores a record in a tab's list (the oldest goes at 50) and counts it unread off the current tab.
    void store(int listChannel, int countChannel, const Value& packet);
    void clearChannel(int channel);
    void showBubble(const Value& packet);
    void selectTab(int channel);
    void drawBadges();
    void applyInputRow();
    void registerLifeEvents(bool on);
    void registerShowEvents(bool on);
    // The row a clicked control stands in (its parent), or null.
    ui::Control* rowOf(const Value& args) const;

    FrameSlides slides_;
    bool showEvents_ = false;
};

}  // namespace rpg

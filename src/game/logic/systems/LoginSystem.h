#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <optional>

#include "core/Value.h"
#include "engine/Http.h"
#include "game/logic/GameSystem.h"
#include "launch/framework/net/HttpHelper.h"

namespace rpg {

// States of a server in the server list (`State`), as the login service sends them.
namespace StateType {
inline constexpr int NORMAL = 1;  // open, few players
inline constexpr int BUSY = 2;    // open, many players
inline constexpr int FULL = 3;    // open, crowded
inline constexpr int UNABLE = 4;  // closed (maintenance): it cannot be entered
}  // namespace StateType

// How a server's state shows: its text, the state icon's image and the text's colour.
struct ServerStateText {
    std::string text;
    std::string image;
    std::string color;
};

// The account, server and role choice of the login, and the two connections it opens. The login
// service's HTTP address is the store-SDK setting `LoginUrl`; docs/login.md has the exchanges.
//
// The flow of the login state (22): the logo screen and the recent-server panel show and the server
// list is fetched; a remembered official account (common setting `username`, password in the
// protected storage) is authenticated at once and the logo screen's auto-login is asked for. The
// panel's enter press (`startBridgeAuth`) opens the login connection to the recent server and sends
// the account's token; the role list answer opens `LoginRoleListFrame`, or `LoginRoleSpecFrame` when
// the account has no role there. `startGameConnection` asks the login server for the game address
// and a session key, opens the game connection and sends the key; the game server's enter answer
// sets the hero and the role's creation time, enters the game state (25) and fires HERO_ENTER_GAME,
// then PLAYER_CREAT_TIME. A connection closed or refused on the way ends the wait spinner, shows a
// tip and goes back to the recent-server panel.
class LoginSystem : public GameSystem, public HttpOwner {
    RPG_CLASS(LoginSystem)
public:
    void init(Args&);
    void destory();
    void registerAnswers() override;
    void clearState() override;

    // ---- the login state ----
    // Called by the login state as it starts and ends.
    void onLoginStateActive();
    void onLoginStateDeactive();

    // The most bytes of a login service answer that are read: a server list (some two thousand
    // servers of the service's form) and an account answer. A longer answer is dropped unread with
    // an Error line, and the request fails as it does when the service cannot be reached.
    static constexpr size_t kServerListMaxBytes = 256 * 1024;
    static constexpr size_t kAccountAnswerMaxBytes = 64 * 1024;

    // ---- server list ----
    // Fetches the server list; LOGIN_SERVERLIST_UPDATE follows its answer.
    void requestServerList();
    // Takes a server list as the service answers it (JSON, docs/login.md): records without
    // `ServerName` or `ServerID` are skipped with an error line. Fires LOGIN_SERVERLIST_UPDATE.
    // False when the text is no list at all (the list is then left as it was).
    bool setServerListJson(const std::string& text);
    // The server records in display order (a list; each record has ServerID, ServerName, IsNew,
    // State, Version, LoginIp, LoginPort).
    Value getServerConfig() const { return servers_; }
    // The record at a position from 1, or nil.
    Value getServerConfigInfo(const Value& position) const;
    // The position of the last selected server (kept in the common setting `lastServerId` by id;
    // the service's recommended server, else the first, when none is kept or it is gone); 0 when
    // the list is empty.
    int getLastSelectedServerIndex() const;
    // The server to enter next: kept as the last selected one and shown by the panel.
    void setSelectedServerIndex(const Value& position);
    // The server the panel enters, or nil.
    Value getRecentLoginServerInfo() const { return getServerConfigInfo(getLastSelectedServerIndex()); }
    ServerStateText getServerStateText(const Value& record) const;

    // ---- account ----
    // The official account service: authentication and registration by HTTP POST. Success keeps the
    // account (GameAccount), writes `username` and the password (protected storage only) and fires
    // LOGIN_ACCOUNT_AUTH_SUCC; an unknown account opens the registration, a wrong password shows
    // LOGIN_WRONG_PASSWORD, a service that cannot be reached LOGIN_SERVICE_FAILED.
    void startOfficiailHttpAccountAuth(const std::string& account, const std::string& password);
    // record: {ACC, PWD}. A taken account name shows LOGIN_ACCOUNT_TAKEN.
    void startOfficiailRegister(const Value& record);
    // The pair the player last submitted for the official login.
    std::pair<std::string, std::string> GetInputUser() const { return {inputAccount_, inputPassword_}; }
    // Store-SDK login of a type ("wx", "qq", ...); "logout" hands the account switch to the SDK.
    void setThirdPartySDKAuthType(const std::string& type);
    // Authenticates with the recent server: opens the login connection and sends the token.
    void startBridgeAuth();

    // ---- roles ----
    // The account's roles on the server entered (a list of records: id, name, level, body).
    Value getRoleInfoList() const { return roles_; }
    // The last played role's id, or nil.
    Value getLastLoginRoleID() const;
    // Enters the game with a role record (from the role list or a new role).
    void startGameConnection(const Value& role);
    // Creates a role of that name on the server entered (C2L_ROLE_CREATE); false when nothing was
    // sent.
    bool sendRoleCreate(const std::string& name);
    // The name the role creation sent ({name}), kept for its answer.
    void SetsaveLoginName(const Value& record) { savedLoginName_ = record; }
    const Value& getSaveLoginName() const { return savedLoginName_; }

    // ---- for tests and the local flow ----
    // Whether the login talks to its servers (on by default). Off, the login state shows nothing by
    // itself and no connection or HTTP request is opened: an HTTP request is only marked pending,
    // and requests go to the switched-off connections, so window tests see what was sent.
    void setFlowEnabled(bool on) { flowEnabled_ = on; }
    bool flowEnabled() const { return flowEnabled_; }
    // The role list as its answer sets it (records as above, lastRoleId 0 for none); a role can then
    // be chosen or made.
    void setRoleList(const Value& roles, int lastRoleId);
    // The HTTP operation waiting for its answer ("auth", "register", "serverlist"), or empty.
    const std::string& pendingRequest() const { return pending_; }

    // HttpOwner
    void onHttpResponse(const std::string& url, std::istream& stream, const Value& userData) override;
    void onHttpError(const std::string& url, int code, const Value& userData) override;

    // Answers of the login and game connections.
    void onRoleList(NetDispatcher* dispatch, MessageBase* message);
    void onRoleCreateResult(NetDispatcher* dispatch, MessageBase* message);
    void onRoleEnter(NetDispatcher* dispatch, MessageBase* message);
    void onEnterGame(NetDispatcher* dispatch, MessageBase* message);
    void onConnect(NetDispatcher* dispatch, MessageBase* message);
    void onClose(NetDispatcher* dispatch, MessageBase* message);
    // The store SDK's login answer: 0 with "uid=..&token=..[&name=..][&nickname=..]".
    void onSdkLogin(int code, const std::string& params);

private:
    void startHttp(const std::string& operation, const std::string& path, std::optional<engine::HttpBody> body);
    void failHttp(const std::string& operation, int code);
    void accountAuthenticated(const std::string& uid, const std::string& token);
    void sendAccountAuth();
    void loginFailed(const std::string& why);
    // Hands the post-update notice this version's notes and asks it to show them when due.
    void handUpdateNotes();
    int positionOfServer(int64_t serverId) const;

    Value servers_ = Value::table();
    int recommended_ = 0;
    Value roles_ = Value::table();
    int lastRoleId_ = 0;
    std::string inputAccount_;
    std::string inputPassword_;
    std::string pending_;
    Value savedLoginName_;
    std::string sdkAuthType_;
    int enteringRoleId_ = 0;
    std::string sessionKey_;
    std::string gameIp_;
    int gamePort_ = 0;
    int step_ = 0;
    bool flowEnabled_ = true;
    bool enterAfterAuth_ = false;
    int32_t serverId_ = 0;
};

// The authenticated account: the uid and token of the login service, the name the player logs in
// with and the store SDK's nickname.
class GameAccount : public GameSystem {
    RPG_CLASS(GameAccount)
public:
    void clearState() override;
    // {uid, token, account} once an account is authenticated, else nil.
    Value getAuthorInfo() const;
    std::string getUserLoginName() const { return loginName_; }
    // The store SDK's nickname, or nil.
    Value getUserNickName() const;
    void setAuthor(const std::string& uid, const std::string& token, const std::string& loginName);
    void setUserNickName(const std::string& nickname) { nickname_ = nickname; }
    void clearAuthor();

private:
    std::string uid_;
    std::string token_;
    std::string loginName_;
    std::string nickname_;
};

// The forbidden words of names and chat (data/config/Localize/wordfilter.csv, column `word`).
class WordFilter : public GameSystem {
    RPG_CLASS(WordFilter)
public:
    void clearState() override { loaded_ = false; }
    // False when the text holds a forbidden word (compared without regard to ASCII case).
    bool checkword(const std::string& text);
    // The text with every forbidden word (compared the same way) replaced by one "*" per character.
    std::string filtWord(const std::string& text);

private:
    const std::vector<std::string>& words();
    bool loaded_ = false;
    std::vector<std::string> words_;
};

}  // namespace rpg

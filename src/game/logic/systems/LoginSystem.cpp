/*
 * Carries a player from the account check to the game world. The account comes by HTTP or from the
 * store SDK and ends up in GameAccount; startBridgeAuth then takes its token to the login
 * connection, which answers with the role list. Choosing or making a role brings the game address
 * and a session key, and with these the second connection is opened and the game entered. step_
 * holds the place on this path, and a connection or entry answer at the wrong step is ignored.
 * WordFilter, which checks and masks texts against a word table, stands apart from the login.
 */
#include "game/logic/systems/LoginSystem.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/Json.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GamePrecedures.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/SecureStorage.h"
#include "game/logic/StringUtil.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/messages/LoginMessages.h"
#include "game/logic/systems/Config.h"
#include "game/logic/systems/RoleSystem.h"
#include "launch/LaunchInit.h"
#include "launch/SdkHelper.h"
#include "launch/ui/LaunchSceneUI.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
// Where the login stands, so that a connection closed on the way is told from one closed after.
enum Step {
    // The values follow the order of the login, and onClose compares them with >=, so a new step
    // must be put in at its place. onRoleList, onRoleEnter and onEnterGame drop an answer that
    // comes at another step.
    kIdle = 0,
    kLoginConnecting,  // the login connection is being opened for the token
    kRoleList,         // the token went out; the role list is awaited
    kChoosing,         // the role list came: a role is chosen or made
    kEntering,         // a role was chosen: the game address is awaited
    kGameConnecting,   // the game connection is being opened with the session key
    kGameEntering,     // the key went out; the enter answer is awaited
    kInGame,
};

// These names serve twice: as the mark in pending_ and as the user data of the request, which
// comes back with the answer and tells which request it belongs to.
constexpr const char* kHttpAuth = "auth";
constexpr const char* kHttpRegister = "register";
constexpr const char* kHttpServerList = "serverlist";

// The login windows the flow shows and takes down.
constexpr const char* kLoginWindows[] = {"LoginAuthFrame",      "LoginRegisterFrame", "LoginSdkAuthFrame",
                                         "LoginServerSpecFrame", "LoginRoleListFrame", "LoginRoleSpecFrame"};

// Both values are encoded, because a bare & or = in them would split the form: the password a&b
// has to travel as a%26b.
std::string formBody(const std::string& account, const std::string& password) {
    return "account=" + UrlEncode(account) + "&password=" + UrlEncode(password);
}

// Ends a set address with a slash, so that startHttp can append its path directly. An unset one
// stays empty, which startHttp takes as a failure.
std::string loginUrl() {
    std::string url = SdkHelper::getInstance()->getStringConfigDef("LoginUrl", "");
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

void waitBegin() { FireEvent(EventDefine::MSG_WAIT_BEGIN); }
void waitEnd() { FireEvent(EventDefine::MSG_WAIT_END); }

Value roleRecord(const LoginRoleRecord& r) {
    return Value::record({{"id", r.id}, {"name", r.name}, {"level", r.level}, {"body", r.body}});
}

// "key=value&..." from the store SDK's login answer.
std::string sdkParam(const std::string& params, const std::string& key) {
    // Splits at the first = of a pair, so token=a=b yields a=b. The first pair with the key wins,
    // the value is returned as it was sent, and a missing key gives an empty text.
    std::istringstream in(params);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        const size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
    }
    return {};
}
}  // namespace

void LoginSystem::init(Args&) { clearState(); }

void LoginSystem::destory() {
    // Requests are made with this object as their receiver, so they are cancelled under the same
    // handle before the object goes.
    if (HttpHelper_pendingCount()) HttpHelper_cancel(Value(static_cast<Object*>(this)));
}

// The login runs over two connections: the role answers are registered on the login one and the
// entry answer on the game one.
void LoginSystem::registerAnswers() {
    onLoginAnswer(LoginOpcodes::L2C_ROLE_LIST, &LoginSystem::onRoleList, this);
    onLoginAnswer(LoginOpcodes::L2C_ROLE_CREATE_RESULT, &LoginSystem::onRoleCreateResult, this);
    onLoginAnswer(LoginOpcodes::L2C_ROLE_ENTER, &LoginSystem::onRoleEnter, this);
    onGameAnswer(opCodes::G2C_ENTER_GAME, &LoginSystem::onEnterGame, this);
}

void LoginSystem::clearState() {
    servers_ = Value::table();
    recommended_ = 0;
    roles_ = Value::table();
    lastRoleId_ = 0;
    inputAccount_.clear();
    inputPassword_.clear();
    pending_.clear();
    savedLoginName_ = Value();
    sdkAuthType_.clear();
    enteringRoleId_ = 0;
    sessionKey_.clear();
    gameIp_.clear();
    gamePort_ = 0;
    step_ = kIdle;
    enterAfterAuth_ = false;
}

// ---- the login state ----

void LoginSystem::onLoginStateActive() {
    // Runs with the flow switched off as well, so that an offline login also starts from the first
    // step with no roles.
    step_ = kIdle;
    roles_ = Value::table();  // a new login: the role list comes with the next token
    lastRoleId_ = 0;
    if (!flowEnabled_) return;
    // The launcher leaves its scene up when it starts the game; the login's loading screen takes
    // its place.
    if (LaunchSceneUI::Class() && LaunchSceneUI::Class()->instance) LaunchSceneUI::getInstance()->hide();
    WindowHooks& ui = windowHooks();
    ui.openLoadedWindow("LoginLogoFrame");
    const bool official = SdkHelper::getInstance()->getSdkMode() == SdkMode::Officiail;
    const std::string account = Config::getInstance()->getCommonSetting("string", "username", "").toString();
    const std::optional<std::string> password = SecureStorage::get("password");
    // An automatic login needs the official mode, a kept account name and a kept password that is
    // not empty. If one is missing, the player has to sign in.
    const bool remembered = official && !account.empty() && password && !password->empty();
    if (remembered) ui.callWindow("LoginLogoFrame", "autoLogin", true);
    // Has to come before the account request. Both write pending_, and startBridgeAuth looks there
    // for the account request to know that it can wait for its answer.
    requestServerList();
    if (remembered) startOfficiailHttpAccountAuth(account, *password);
    if (official && !remembered) {
        // No account yet: the account window comes first; the panel follows its success.
        ui.openLoadedWindow("LoginAuthFrame");
        return;
    }
    // Reached with a remembered account, whose answer may still be on its way, and in the modes
    // where the store SDK signs the player in.
    ui.openLoadedWindow("LoginRecentFrame");
}

void LoginSystem::onLoginStateDeactive() {
    // An answer that came after the state was left would open login windows or go on with the
    // login, so the requests end here and the wish to enter is dropped.
    if (HttpHelper_pendingCount()) HttpHelper_cancel(Value(static_cast<Object*>(this)));
    pending_.clear();
    enterAfterAuth_ = false;
}

// ---- server list ----

void LoginSystem::requestServerList() {
    SDKAnalyzer(SdkEventDefine::SERVER_LIST_BEGIN);
    startHttp(kHttpServerList, "serverlist", std::nullopt);
}

// Reads into a new table and swaps it in at the end. A text that is no server list returns false
// and keeps servers_, while a single bad row is only skipped.
bool LoginSystem::setServerListJson(const std::string& text) {
    std::optional<Value> answer = engine::decodeJson(text);
    Value list = answer && answer->isTable() ? answer->get("servers") : Value();
    if (!list.isTable()) {
        Log::Error("LoginSystem server list is not a list of servers, kept the old one");
        return false;
    }
    Value servers = Value::table();
    const size_t count = list.len();
    for (size_t i = 1; i <= count; ++i) {
        Value s = list.get(static_cast<int64_t>(i));
        if (!s.isTable() || !s.get("ServerID").isNumber() || !s.get("ServerName").isText()) {
            Log::Error("LoginSystem server %d has no ServerID or ServerName, skipped", static_cast<int>(i));
            continue;
        }
        // Fields are brought to fixed types here so that readers need no checks of their own. A
        // row without State counts as NORMAL, and one without LoginIp gets an empty text. Skipped
        // rows leave no gap: if row 2 of 3 is bad, the third server takes position 2.
        servers.push(Value::record({
            {"ServerID", s.get("ServerID").toInteger()},
            {"ServerName", s.get("ServerName").text()},
            {"IsNew", s.get("IsNew").truthy()},
            {"State", s.get("State").isNumber() ? s.get("State").toInteger() : int64_t{StateType::NORMAL}},
            {"Version", s.get("Version").isText() ? s.get("Version").text() : std::string()},
            {"LoginIp", s.get("LoginIp").isText() ? s.get("LoginIp").text() : std::string()},
            {"LoginPort", s.get("LoginPort").toInteger()},
        }));
    }
    servers_ = servers;
    // This is a ServerID, not a position; getLastSelectedServerIndex looks up the position when it
    // needs one.
    recommended_ = static_cast<int>(answer->get("recommend").toInteger());
    FireEvent(EventDefine::LOGIN_SERVERLIST_UPDATE);
    return true;
}

// Positions count from 1. Anything that is not a number or lies outside the list gives nil, which
// the callers here test with isTable.
Value LoginSystem::getServerConfigInfo(const Value& position) const {
    if (!position.isNumber()) return Value();
    const int64_t n = position.toInteger();
    if (n < 1 || static_cast<size_t>(n) > servers_.len()) return Value();
    return servers_.get(n);
}

// Returns 0 for an unknown id, which cannot be mistaken for a server because positions start at 1.
int LoginSystem::positionOfServer(int64_t serverId) const {
    const size_t count = servers_.len();
    for (size_t i = 1; i <= count; ++i)
        if (servers_.get(static_cast<int64_t>(i)).get("ServerID").toInteger() == serverId) return static_cast<int>(i);
    return 0;
}

int LoginSystem::getLastSelectedServerIndex() const {
    if (servers_.len() == 0) return 0;
    // The last chosen server comes first, then the recommended one, then the first in the list. If
    // the kept id 7 is no longer listed and the recommended id 3 stands in row 2, the result is 2.
    // An empty list has given 0 already.
    const int64_t kept = Config::getInstance()->getCommonSetting("int", "lastServerId", 0).toInteger();
    if (int at = kept ? positionOfServer(kept) : 0) return at;
    if (int at = recommended_ ? positionOfServer(recommended_) : 0) return at;
    return 1;
}

void LoginSystem::setSelectedServerIndex(const Value& position) {
    Value record = getServerConfigInfo(position);
    if (!record.isTable()) {
        Log::Error("LoginSystem.setSelectedServerIndex %s: no such server", position.toString());
        return;
    }
    // The id is kept rather than the position, so the choice still points to the same server when
    // the next list has another order.
    Config::getInstance()->setCommonSetting("int", "lastServerId", record.get("ServerID"));
}

ServerStateText LoginSystem::getServerStateText(const Value& record) const {
    // A record that is no table is looked up as 0, and a state without a case of its own gets the
    // normal text.
    switch (record.isTable() ? record.get("State").toInteger() : 0) {
    case StateType::BUSY: return {Localize_cns("SERVER_STATE_BUSY"), "fanMang", "yellow"};
    case StateType::FULL: return {Localize_cns("SERVER_STATE_FULL"), "baoMan", "red"};
    case StateType::UNABLE: return {Localize_cns("SERVER_STATE_UNABLE"), "weiHu", "gray"};
    default: return {Localize_cns("SERVER_STATE_NORMAL"), "liuChang", "green"};
    }
}

// ---- account ----

void LoginSystem::startOfficiailHttpAccountAuth(const std::string& account, const std::string& password) {
    inputAccount_ = account;
    inputPassword_ = password;
    if (pending_ == kHttpAuth || pending_ == kHttpRegister) return;  // one account request at a time
    waitBegin();
    startHttp(kHttpAuth, "account/auth", engine::HttpBody{formBody(account, password), "application/x-www-form-urlencoded"});
}

void LoginSystem::startOfficiailRegister(const Value& record) {
    const std::string account = record.isTable() ? record.get("ACC").toString() : std::string();
    const std::string password = record.isTable() ? record.get("PWD").toString() : std::string();
    inputAccount_ = account;
    inputPassword_ = password;
    if (pending_ == kHttpAuth || pending_ == kHttpRegister) return;
    waitBegin();
    startHttp(kHttpRegister, "account/register",
              engine::HttpBody{formBody(account, password), "application/x-www-form-urlencoded"});
}

// Common way out for the three HTTP requests. The mark in pending_ is set even offline, and
// without a base address the request fails at once through failHttp, just as it would after a
// network error.
void LoginSystem::startHttp(const std::string& operation, const std::string& path, std::optional<engine::HttpBody> body) {
    pending_ = operation;
    if (!flowEnabled_) return;  // offline: the request is only marked as pending
    const std::string base = loginUrl();
    if (base.empty()) {
        Log::Error("LoginSystem %s: the store-SDK setting LoginUrl is not set", operation);
        failHttp(operation, 0);
        return;
    }
    HttpHelper_request(base + path, Value(static_cast<Object*>(this)), operation, Value(), std::move(body));
}

void LoginSystem::onHttpResponse(const std::string&, std::istream& stream, const Value& userData) {
    const std::string operation = userData.toString();
    // The names are compared first because a server list answer can arrive while an account
    // request is running, and must not wipe that request's mark.
    if (operation == pending_) pending_.clear();
    const bool serverList = operation == kHttpServerList;
    // Each kind of answer has its own size limit, handed to the reader so that a longer body is
    // refused rather than parsed.
    const size_t most = serverList ? kServerListMaxBytes : kAccountAnswerMaxBytes;
    const std::optional<std::string> text = HttpHelper_readAnswer(stream, most);
    if (!text) {
        // Dropped unread, and the flow goes on as after a failed request.
        Log::Error("LoginSystem %s answer over %d bytes, dropped", operation, static_cast<int64_t>(most));
        failHttp(operation, engine::kHttpBodyTooLarge);
        return;
    }
    if (serverList) {
        // An answer that is no list (no JSON, or a text that is not UTF-8) keeps the old list and
        // tells the player as a failed request does.
        if (!setServerListJson(*text)) {
            failHttp(operation, 0);
            return;
        }
        SDKAnalyzer(SdkEventDefine::SERVER_LIST_FINISH);
        return;
    }
    // The server list never opened a wait and has returned by now; what is left are the account
    // answers, whose requests began one.
    waitEnd();
    std::optional<Value> answer = engine::decodeJson(*text);
    if (!answer || !answer->isTable() || !answer->get("result").isNumber()) {
        Log::Error("LoginSystem %s answer is not an account answer, dropped", operation);
        failHttp(operation, 0);
        return;
    }
    const int64_t result = answer->get("result").toInteger();
    const std::string uid = answer->get("uid").toString(), token = answer->get("token").toString();
    // A result of 0 counts only with both a uid and a token. Without them it falls through to the
    // switch, where the default case reports a failed service.
    if (result == 0 && !uid.empty() && !token.empty()) {
        accountAuthenticated(uid, token);
        return;
    }
    // The account was refused, so an entry that was waiting for it must not start after some later
    // sign-in.
    enterAfterAuth_ = false;
    switch (result) {
    case 1:  // an unknown account: offer to register it
        windowHooks().callWindow("LoginAuthFrame", "onRegisterBtnClickedHandler", Value());
        break;
    case 2: windowHooks().confirmDialogYes(Localize_cns("LOGIN_ACCOUNT_TAKEN")); break;
    case 3: windowHooks().confirmDialogYes(Localize_cns("LOGIN_WRONG_PASSWORD")); break;
    default: windowHooks().confirmDialogYes(Localize_cns("LOGIN_SERVICE_FAILED")); break;
    }
}

void LoginSystem::onHttpError(const std::string&, int code, const Value& userData) {
    const std::string operation = userData.toString();
    if (operation == pending_) pending_.clear();
    Log::Error("LoginSystem %s failed with %d", operation, code);
    failHttp(operation, code);
}

void LoginSystem::failHttp(const std::string& operation, int) {
    pending_.clear();
    // A failed list is reported by a passing tip, because the player may still go on with the old
    // one. A failed account request also has to end the wait and drop the waiting entry.
    if (operation == kHttpServerList) {
        windowHooks().addTagTips(Localize_cns("LOGIN_SERVICE_FAILED"));
        return;
    }
    waitEnd();
    enterAfterAuth_ = false;
    windowHooks().confirmDialogYes(Localize_cns("LOGIN_SERVICE_FAILED"));
}

void LoginSystem::accountAuthenticated(const std::string& uid, const std::string& token) {
    // Must come before startBridgeAuth below, which reads the token from GameAccount and would ask
    // for an account again if it found none.
    GameAccount::getInstance()->setAuthor(uid, token, inputAccount_);
    Config::getInstance()->setCommonSetting("string", "username", inputAccount_);
    Config::getInstance()->setUser(inputAccount_);
    if (!SecureStorage::set("password", inputPassword_)) Log::Error("LoginSystem could not keep the password");
    // The typed password is needed up to this point only; it leaves this object whether or not it
    // could be stored.
    inputPassword_.clear();
    FireEvent(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC);
    if (flowEnabled_ && !windowHooks().isWindowShown("LoginRecentFrame")) {
        // The server panel is opened only when no other login window is up, so that it does not
        // cover one the player is using.
        bool other = false;
        for (const char* name : kLoginWindows) other = other || windowHooks().isWindowShown(name);
        if (!other) windowHooks().openLoadedWindow("LoginRecentFrame");
    }
    if (enterAfterAuth_) {
        // Cleared before the call, because startBridgeAuth may set the flag again.
        enterAfterAuth_ = false;
        startBridgeAuth();
    }
}

void LoginSystem::setThirdPartySDKAuthType(const std::string& type) {
    sdkAuthType_ = type;
    // A logout forgets the author at once and tells the SDK, with no answer awaited here. Other
    // types start a sign-in, which comes back through onSdkLogin.
    if (type == "logout") {
        GameAccount::getInstance()->clearAuthor();
        SdkHelper::getInstance()->callSdk("logout", "");
        return;
    }
    SdkHelper::getInstance()->authToSdk(type, SdkLoginHandler(&LoginSystem::onSdkLogin), this);
}

void LoginSystem::onSdkLogin(int code, const std::string& params) {
    SDKAnalyzer(SdkEventDefine::SDK_LOGIN_SCRIPT_FINISH);
    const std::string uid = sdkParam(params, "uid"), token = sdkParam(params, "token");
    // A sign-in counts only with code 0 and both uid and token. A failure also ends an entry that
    // was waiting for it.
    if (code != 0 || uid.empty() || token.empty()) {
        enterAfterAuth_ = false;
        windowHooks().addTagTips(Localize_cns("LOGIN_SERVICE_FAILED"));
        return;
    }
    GameAccount::getInstance()->setUserNickName(sdkParam(params, "nickname"));
    // The SDK may send no name; the uid then stands in, so the account name given to Config is not
    // empty.
    inputAccount_ = sdkParam(params, "name").empty() ? uid : sdkParam(params, "name");
    GameAccount::getInstance()->setAuthor(uid, token, inputAccount_);
    Config::getInstance()->setUser(inputAccount_);
    FireEvent(EventDefine::LOGIN_ACCOUNT_AUTH_SUCC);
    if (enterAfterAuth_) {
        enterAfterAuth_ = false;
        startBridgeAuth();
    }
}

// Starts or restarts the entry to the chosen server. It needs a server first, then a free step,
// then an account. When the account is missing, the method gets one under way and returns, and
// enterAfterAuth_ brings control back here after the sign-in.
void LoginSystem::startBridgeAuth() {
    Value server = getRecentLoginServerInfo();
    if (!server.isTable()) {
        windowHooks().addTagTips(Localize_cns("LOGIN_ERROR7"));
        return;
    }
    // Being in the game counts as free, so a new login can start from there. At the steps between,
    // a second press of the button does nothing.
    if (step_ != kIdle && step_ != kInGame) return;  // a login is on its way
    Value author = GameAccount::getInstance()->getAuthorInfo();
    if (!author.isTable()) {
        const bool official = SdkHelper::getInstance()->getSdkMode() == SdkMode::Officiail;
        if (pending_ == kHttpAuth || pending_ == kHttpRegister) {
            enterAfterAuth_ = true;  // the account answer is on its way: go on when it comes
        } else if (official) {
            windowHooks().hideWindow("LoginRecentFrame");
            windowHooks().openLoadedWindow("LoginAuthFrame");
        } else {
            enterAfterAuth_ = true;
            setThirdPartySDKAuthType(sdkAuthType_);
        }
        return;
    }
    SDKAnalyzer(SdkEventDefine::BRIDGE_BEGIN);
    serverId_ = static_cast<int32_t>(server.get("ServerID").toInteger());
    // Set before connecting, because onConnect sends the token only at this step and ignores a
    // connection at another one.
    step_ = kLoginConnecting;
    waitBegin();
    if (!flowEnabled_) {  // offline: the token goes to the switched-off connection at once
        sendAccountAuth();
        return;
    }
    LoginNetDispatcher* login = LoginNetDispatcher::getInstance();
    login->disconnect();
    if (!login->connect(server.get("LoginIp").toString(), static_cast<int>(server.get("LoginPort").toInteger())))
        loginFailed("the login connection could not be opened");
}

bool LoginSystem::sendRoleCreate(const std::string& name) {
    // The outcome comes later in onRoleCreateResult; the return value is only that of the send.
    return Request<C2L_ROLE_CREATE>(LoginOpcodes::C2L_ROLE_CREATE).set("name", &C2L_ROLE_CREATE::name, name).sendLogin();
}

void LoginSystem::sendAccountAuth() {
    Value author = GameAccount::getInstance()->getAuthorInfo();
    auto* auth = GetMessageAs<C2L_ACCOUNT_AUTH>(LoginOpcodes::C2L_ACCOUNT_AUTH);
    if (!auth || !author.isTable()) {
        loginFailed("no account to send");
        return;
    }
    auth->uid = author.get("uid").toString();
    auth->token = author.get("token").toString();
    auth->serverId = serverId_;
    // Moves on before the send, since onRoleList drops a list that finds another step.
    step_ = kRoleList;
    SendLoginMessage(auth);
    // Clears the token in the message only, and only after the send has used it. GameAccount keeps
    // its own copy for the next login.
    auth->token.clear();
}

void LoginSystem::onConnect(NetDispatcher* dispatch, MessageBase* message) {
    // A message of another type gives null here and is treated like a refused connection.
    auto* connect = dynamic_cast<TcpConnectMessage*>(message);
    const bool ok = connect && connect->success;
    // Both connections report here. The dispatcher and the step must match, so a late report from
    // an attempt that was given up has no effect.
    if (dispatch && dispatch->getId() == kLoginDispatcherId && step_ == kLoginConnecting) {
        if (!ok) return loginFailed("the login connection was refused");
        SDKAnalyzer(SdkEventDefine::LOGIN_CONNET_BEGIN);
        sendAccountAuth();
    } else if (dispatch && dispatch->getId() == kGameDispatcherId && step_ == kGameConnecting) {
        if (!ok) return loginFailed("the game connection was refused");
        auto* enter = GetMessageAs<C2G_ENTER_GAME>(opCodes::C2G_ENTER_GAME);
        if (!enter) return loginFailed("no enter message");
        enter->roleId = enteringRoleId_;
        enter->sessionKey = sessionKey_;
        step_ = kGameEntering;
        SendGameMessage(enter);
        // The key is used for one entry: it is cleared in the message and in this object once it
        // has been sent.
        enter->sessionKey.clear();
        sessionKey_.clear();
    }
}

void LoginSystem::onClose(NetDispatcher* dispatch, MessageBase*) {
    if (!dispatch) return;
    const bool login = dispatch->getId() == kLoginDispatcherId;
    // The login connection may close once the game is entered; before that, either closing ends
    // the login.
    if (step_ == kIdle || step_ == kInGame) return;
    // Relies on the order of Step. At kGameConnecting, value 5, a closing login connection still
    // ends the login; from kGameEntering, value 6, it no longer matters.
    if (login && step_ >= kGameEntering) return;
    loginFailed(login ? "the login connection closed" : "the game connection closed");
}

void LoginSystem::loginFailed(const std::string& why) {
    Log::Warning("LoginSystem login ended: %s", why);
    // Comes before the disconnects below: onClose ignores a closing at kIdle, so the closings made
    // here do not lead back into this method.
    step_ = kIdle;
    sessionKey_.clear();
    enteringRoleId_ = 0;
    waitEnd();
    if (flowEnabled_) {
        LoginNetDispatcher::getInstance()->disconnect();
        GameNetDispatcher::getInstance()->disconnect();
    }
    WindowHooks& ui = windowHooks();
    ui.addTagTips(Localize_cns("LOGIN_CONNECT_LOST"));
    // No countdown runs on: the logo screen's auto-login and the role list's go with their windows.
    ui.callWindow("LoginLogoFrame", "onClickCancelAuto", Value());
    ui.callWindow("LoginLogoFrame", "autoLogin", false);
    // Clears the way for the server panel, from which the player can try again. The kept account
    // is left alone, so no new sign-in is needed.
    for (const char* name : kLoginWindows) ui.hideWindow(name);
    ui.openLoadedWindow("LoginRecentFrame");
}

// ---- roles ----

void LoginSystem::setRoleList(const Value& roles, int lastRoleId) {
    // Rows without an id are left out, since startGameConnection takes id 0 as no role. A value
    // that is no table gives an empty list.
    Value list = Value::table();
    const size_t count = roles.isTable() ? roles.len() : 0;
    for (size_t i = 1; i <= count; ++i) {
        Value r = roles.get(static_cast<int64_t>(i));
        if (!r.isTable() || r.get("id").toInteger() == 0) {
            Log::Error("LoginSystem role %d has no id, skipped", static_cast<int>(i));
            continue;
        }
        list.push(r);
    }
    roles_ = list;
    lastRoleId_ = lastRoleId;
    step_ = kChoosing;  // with the list in, a role is chosen or made
}

// Turns the stored 0 into nil, so that callers see a missing last role and not a role with id 0.
Value LoginSystem::getLastLoginRoleID() const { return lastRoleId_ ? Value(lastRoleId_) : Value(); }

void LoginSystem::onRoleList(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<L2C_ROLE_LIST>(message);
    if (!m || step_ != kRoleList) return;
    waitEnd();
    // A refused token ends the whole login, including the connection, rather than leaving the
    // player at an empty list.
    if (m->result != loginResult::OK) return loginFailed("the token was refused");
    SDKAnalyzer(SdkEventDefine::LOGIN_CONNET_FINISH);
    SDKAnalyzer(SdkEventDefine::BRIDGE_FINISH);
    Value roles = Value::table();
    for (const auto& r : m->roles) roles.push(roleRecord(r));
    setRoleList(roles, m->lastRoleId);
    WindowHooks& ui = windowHooks();
    ui.hideWindow("LoginRecentFrame");
    // The count is taken from roles_, after the rows without an id were dropped. With no role
    // left, the window for making one opens instead of the list.
    ui.openLoadedWindow(roles_.len() ? "LoginRoleListFrame" : "LoginRoleSpecFrame");
}

void LoginSystem::onRoleCreateResult(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<L2C_ROLE_CREATE_RESULT>(message);
    if (!m) return;
    waitEnd();
    if (m->result == loginResult::NAME_TAKEN) return windowHooks().confirmDialogYes(Localize_cns("LOGIN_ROLE_NAME_TAKEN"));
    // An OK without a role id is taken as a failure too. The step is not changed on either
    // failure, so the player can try again on the same connection.
    if (m->result != loginResult::OK || m->role.id == 0)
        return windowHooks().confirmDialogYes(Localize_cns("LOGIN_ROLE_CREATE_FAILED"));
    SDKAnalyzer(SdkEventDefine::CREATE_ROLE_FINISH);
    Value role = roleRecord(m->role);
    // The new role joins the list and is entered directly. This works because step_ is still
    // kChoosing, which startGameConnection demands.
    roles_.push(role);
    windowHooks().hideWindow("LoginRoleSpecFrame");
    startGameConnection(role);
}

void LoginSystem::startGameConnection(const Value& role) {
    const int64_t id = role.isTable() ? role.get("id").toInteger() : 0;
    if (id == 0) {
        Log::Error("LoginSystem.startGameConnection: no role");
        return;
    }
    // A role is chosen from the role list or made after it; before it, or once an entry is on its
    // way, a second choice is not sent.
    if (step_ != kChoosing) {
        Log::Warning("LoginSystem.startGameConnection: no role list to choose from now");
        return;
    }
    auto* enter = GetMessageAs<C2L_ROLE_ENTER>(LoginOpcodes::C2L_ROLE_ENTER);
    if (!enter) return;
    // The id is remembered so that onRoleEnter can tell whether the answer is for this role, and
    // onConnect can send it to the game server.
    enteringRoleId_ = static_cast<int32_t>(id);
    enter->roleId = enteringRoleId_;
    step_ = kEntering;
    SDKAnalyzer(SdkEventDefine::ENTER_GAMESVR_BEGIN);
    waitBegin();
    SendLoginMessage(enter);
}

void LoginSystem::onRoleEnter(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<L2C_ROLE_ENTER>(message);
    if (!m || step_ != kEntering) return;
    // The key is taken out of the message before the checks, so it does not stay there when the
    // role is refused.
    const std::string key = m->sessionKey;
    m->sessionKey.clear();
    // An OK for another role, or one without a key, is refused as well: the game connection could
    // not be entered with it.
    if (m->result != loginResult::OK || m->roleId != enteringRoleId_ || key.empty())
        return loginFailed("the role was refused");
    sessionKey_ = key;
    gameIp_ = m->gameIp;
    gamePort_ = m->gamePort;
    step_ = kGameConnecting;
    if (!flowEnabled_) {  // offline: the key goes to the switched-off connection at once
        // Plays a successful connection through the same handler that the real one uses. The
        // message is made and deleted here, and step_ must already be kGameConnecting or onConnect
        // would ignore it.
        TcpConnectMessage* connected = TcpConnectMessage::New();
        connected->success = true;
        onConnect(GameNetDispatcher::getInstance(), connected);
        Delete(connected);
        return;
    }
    GameNetDispatcher* game = GameNetDispatcher::getInstance();
    game->disconnect();
    if (!game->connect(gameIp_, gamePort_)) loginFailed("the game connection could not be opened");
}

void LoginSystem::onEnterGame(NetDispatcher*, MessageBase* message) {
    auto* m = answerAs<G2C_ENTER_GAME>(message);
    if (!m || step_ != kGameEntering) return;
    waitEnd();
    if (m->result != loginResult::OK) return loginFailed("the game server refused the entry");
    // From here on onClose no longer treats a closed connection as a failed login.
    step_ = kInGame;
    Config::getInstance()->setRole(std::to_string(enteringRoleId_));
    // Set before the events below, so that listeners asking for the role's age find this role's
    // time.
    RoleSystem::getInstance()->setRoleCreateTime(m->roleCreateTime);
    SDKAnalyzer(SdkEventDefine::ENTER_GAMESVR_FINISH);
    FireEvent(EventDefine::LOGIN_LOGO_HIDE_BEGIN, true);
    enterPrecedure(PRECEDURE_GAME);
    FireEvent(EventDefine::HERO_ENTER_GAME);
    // The role's age is known from here on: the new-role offers and the seven-day goals start from it.
    FireEvent(EventDefine::PLAYER_CREAT_TIME);
    if (flowEnabled_) handUpdateNotes();
}

void LoginSystem::handUpdateNotes() {
    // The newest row of the notes table: its time text and its body, whose lines the table writes
    // as "\n".
    Value rows = GetDataTable("UpdateNoticeConfig");
    // Picks the row with the highest id and does not depend on the table's order: ids 3, 9 and 5
    // give row 9. With no usable row the method ends without touching the window.
    Value newest;
    if (rows.isTable())
        for (const auto& [key, row] : *rows.tablePtr())
            if (row.isTable() && (!newest.isTable() || row.get("id").toInteger() > newest.get("id").toInteger()))
                newest = row;
    if (!newest.isTable()) return;
    std::string body = newest.get("text").toString();
    // Swaps the two characters backslash and n for one line break. The search goes on from the
    // replaced place, so a run of them is turned completely.
    for (size_t at = 0; (at = body.find("\\n", at)) != std::string::npos;) body.replace(at, 2, "\n");
    WindowHooks& ui = windowHooks();
    ui.callWindow("UpdateNoticeFrame", "setUpdateList", Value::list({Value::list({newest.get("time").toString(), body})}));
    ui.callWindow("UpdateNoticeFrame", "onEnterGameCheck", Value());
}

// ---- GameAccount ----

void GameAccount::clearState() { clearAuthor(); }

Value GameAccount::getAuthorInfo() const {
    // The token decides whether there is an account. Nil is what startBridgeAuth and
    // sendAccountAuth test for before they go on.
    if (token_.empty()) return Value();
    return Value::record({{"uid", uid_}, {"token", token_}, {"account", loginName_}});
}

Value GameAccount::getUserNickName() const { return nickname_.empty() ? Value() : Value(nickname_); }

void GameAccount::setAuthor(const std::string& uid, const std::string& token, const std::string& loginName) {
    uid_ = uid, token_ = token, loginName_ = loginName;
}

void GameAccount::clearAuthor() { uid_.clear(), token_.clear(), loginName_.clear(); }

// ---- WordFilter ----

namespace {
std::string lowerAscii(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // the bytes of UTF-8 letters can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

// Loads the table on first use and keeps it. loaded_ is set before the read, so a missing table
// leaves an empty list and is not asked for again.
const std::vector<std::string>& WordFilter::words() {
    if (!loaded_) {
        loaded_ = true;
        words_.clear();
        Value rows = GetDataTable("WordFilterConfig");
        if (rows.isTable())
            for (const auto& [key, row] : *rows.tablePtr()) {
                std::string word = lowerAscii(row.get("word").toString());
                // An empty word must stay out: it is found in any text, so checkword would refuse
                // everything and the loop in filtWord would never end.
                if (!word.empty()) words_.push_back(word);
            }
    }
    return words_;
}

// True means that no listed word occurs. The match ignores ASCII case and word borders, so the
// listed word bad also refuses Badge.
bool WordFilter::checkword(const std::string& text) {
    const std::string lower = lowerAscii(text);
    for (const auto& word : words())
        if (lower.find(word) != std::string::npos) return false;
    return true;
}

std::string WordFilter::filtWord(const std::string& text) {
    std::string out = text;
    // Lower-casing keeps every byte in place, and both copies take the same replacements, so positions
    // found in the lower copy hold in `out`.
    std::string lower = lowerAscii(out);
    for (const auto& word : words()) {
        // One star stands for one character, not one byte. A word of two characters with three
        // bytes each becomes two stars, and both copies shrink by four bytes.
        const std::string stars(string_util::utf8Length(word), '*');
        // The search goes on behind the new stars, so they are not matched again by the same word.
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + stars.size())) {
            out.replace(at, word.size(), stars);
            lower.replace(at, word.size(), stars);
        }
    }
    return out;
}

}  // namespace rpg

#include "launch/LaunchHelper.h"

#include <cctype>
#include <optional>

#include "engine/ConfigStore.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "launch/Boot.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"
#include "launch/framework/net/HttpHelper.h"

namespace rpg {

namespace {

const char* const kLaunchSection = "launch";

// The JSON reader gives tables for objects and arrays alike; an object is the text that opens
// with a brace.
bool looksLikeObject(const std::string& text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return c == '{';
    return false;
}

// A member as a text: absent (or null) is the empty text; a member of another kind makes the
// answer unusable.
bool memberText(const Value& answer, const char* name, std::string& out) {
    Value member = answer.get(name);
    if (member.isNil()) {
        out.clear();
        return true;
    }
    if (!member.isText()) return false;
    out = member.text();
    return true;
}

// A version text that CompareVersion cannot read would compare as older than everything and
// send the client round in update loops, so such an answer is refused; the empty text is 0.0.0.
bool readableVersion(const std::string& ver) {
    return ver.empty() || CompareVersion(ver, ver).diff == 0;
}

}  // namespace

void LaunchHelper::init(Args&) {
    engine::ConfigStore& config = engine::engine().config();
    checkUpdate = config.getBool(lauchConfig, kLaunchSection, "checkUpdate", true);
    microUpdate = config.getBool(lauchConfig, kLaunchSection, "microUpdate", false);
    seachPkgFirst = config.getBool(lauchConfig, kLaunchSection, "seachPkgFirst", false);
    checkServerList = config.getBool(lauchConfig, kLaunchSection, "serverlist", true);
    logicErrorUrl = config.getString(lauchConfig, kLaunchSection, "logicErrorUrl", "");
}

bool LaunchHelper::parse(std::istream& stream) {
    const std::optional<std::string> reply = HttpHelper_readAnswer(stream, kVersionAnswerMaxBytes);
    if (!reply) {
        Log::Error("LaunchHelper.parase version answer over %d bytes, dropped",
                   static_cast<int64_t>(kVersionAnswerMaxBytes));
        return false;
    }
    const std::string& text = *reply;
    if (text.empty() || text == "[]") return false;

    std::optional<Value> answer = looksLikeObject(text) ? engine::decodeJson(text) : std::nullopt;
    std::string newClientVer, newClientUrl, newResVer, newResUrl, reviewUrl;
    bool usable = answer && answer->isTable() && memberText(*answer, "clientVer", newClientVer) &&
                  memberText(*answer, "clientUpdateUrl", newClientUrl) &&
                  memberText(*answer, "resourceVer", newResVer) &&
                  memberText(*answer, "resourceUpdateUrl", newResUrl) &&
                  memberText(*answer, "resReviewUpdateUrl", reviewUrl) && readableVersion(newClientVer) &&
                  readableVersion(newResVer);
    if (!usable) {
        Log::Error("LaunchHelper.parase %s", text);
        return false;
    }

    clientVer = newClientVer;
    clientUpdateUrl = newClientUrl;
    resourceVer = newResVer;
    resourceUpdateUrl = newResUrl;

    std::string cachedResVer = GetCacheResVer();
    if (CompareVersion(cachedResVer, resourceVer).diff > 0 && !reviewUrl.empty()) {
        resourceVer = cachedResVer;
        resourceUpdateUrl = reviewUrl;
        GAME_FRESH = true;
    }
    return !resourceVer.empty() && !resourceUpdateUrl.empty();
}

void loadLaunchHelperModule() {
    LaunchHelper::releaseInstance();
    LaunchHelper::define(nullptr);
}

}  // namespace rpg

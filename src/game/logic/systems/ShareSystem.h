#pragma once
#include <string>
#include <vector>

#include "core/Value.h"
#include "engine/StoreSdk.h"

namespace rpg {

// The kinds of share the client reports.
namespace ShareTypeIndex {
inline constexpr int FBShare = 1;
inline constexpr int LineShare = 2;
inline constexpr int XinLangShare = 3;
inline constexpr int WeiXinShare = 4;
inline constexpr int QQShare = 5;
}  // namespace ShareTypeIndex

// The outcome of the store SDK's shares. What the game does with a share's result is kept as a record
// of the calls ({type, result}) until the share rewards are built.
class ShareSystem {
public:
    static ShareSystem* getInstance() {
        static ShareSystem instance;
        return &instance;
    }
    struct Return {
        int type = 0;
        Value result;
    };
    // `result` {id, info}: id 0 a success, -200 a failure.
    void onShareReturn(int type, const Value& result) { returns_.push_back({type, result}); }
    const std::vector<Return>& returns() const { return returns_; }
    void clear() {
        returns_.clear();
        started_.clear();
    }

    // Picture shares to a social network: each asks the store SDK for the share ("sharePic" with
    // "network=<name>"); the answer comes later as SHARE_RETURN. The networks started, in order.
    void sharePicToSianWeibo() { sharePic("xinLang"); }
    void sharePicToWXZone() { sharePic("weiXin"); }
    void sharePicToQQZone() { sharePic("qq"); }
    const std::vector<std::string>& startedShares() const { return started_; }

private:
    void sharePic(const std::string& network) {
        started_.push_back(network);
        engine::storeSdk().callFunction("sharePic", "network=" + network);
    }
    std::vector<Return> returns_;
    std::vector<std::string> started_;
};

}  // namespace rpg

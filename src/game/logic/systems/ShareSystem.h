#pragma once
#include <string>
#include <vector>

#include "core/Value.h"

namespace rpg {

// The kinds of share the client reports.
namespace ShareTypeIndex {
inline constexpr int FBShare = 1;
inline constexpr int LineShare = 2;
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
    void clear() { returns_.clear(); }

private:
    std::vector<Return> returns_;
};

}  // namespace rpg

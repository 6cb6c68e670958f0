#pragma once
#include <cstdint>
#include <string>

namespace rpg {

// The quiz's answer: 0 for answer A, 1 for answer B.
struct WorldQuestionAnswerBody {
    template <class V>
    void fields(V& v) {
        v("side", side);
    }
    int32_t side = 0;
};
// A quiz skill: "double" (double score on the open question) or "follow" (answers for the player).
struct WorldQuestionSkillBody {
    template <class V>
    void fields(V& v) {
        v("skillToUse", skillToUse);
    }
    std::string skillToUse;
};
}  // namespace rpg

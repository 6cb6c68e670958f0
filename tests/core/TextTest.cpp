#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/Text.h"

namespace rpg {
namespace {

TEST(Split, KeepsEveryPartIncludingEmptyOnes) {
    using Parts = std::vector<std::string_view>;
    struct Case {
        std::string_view text;
        Parts parts;
    };
    const Case cases[] = {
        {"", {""}},
        {"ht", {"ht"}},
        {"ht_20_cc", {"ht", "20", "cc"}},
        {"_", {"", ""}},
        {"_red", {"", "red"}},
        {"red_", {"red", ""}},
        {"red__b", {"red", "", "b"}},
        {"__", {"", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.text, '_'), c.parts) << '"' << c.text << '"';
}

}  // namespace
}  // namespace rpg

#pragma once
// The seed of a test that draws its data or moments at random: the environment's RPG_TEST_SEED when
// it is set (to replay a seed a failure printed), else the test's own fixed seed.
#include <cstdlib>
#include <string>

namespace rpg::test {

inline unsigned testSeed(unsigned fixed) {
    const char* text = std::getenv("RPG_TEST_SEED");
    if (!text || !*text) return fixed;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return *end == '\0' ? static_cast<unsigned>(value) : fixed;
}

}  // namespace rpg::test

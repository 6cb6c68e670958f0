/*
 * Checks MakeLongNumberShort: numbers stay whole up to 99999, then show in 万 (10,000) or 亿
 * (100,000,000).
 */
#include <gtest/gtest.h>

#include <string>

#include "game/logic/kit/NumberText.h"
#include "support/GameTest.h"

namespace rpg::test {
namespace {

using NumberTextTest = GameTest;

// The one decimal is cut, not rounded: 99999999 is 9999.9999万 and shows as 9999.9万. A zero decimal
// is dropped, as in 10万.
TEST_F(NumberTextTest, LargeNumbersShowInTenThousandsAndHundredMillions) {
    struct Case {
        Value number;
        const char* text;
    } cases[] = {
        {Value(99999), "99999"},       {Value(100000), "10万"},        {Value(123456), "12.3万"},
        {Value(99999999), "9999.9万"}, {Value(123456789), "1.2亿"},     {Value(-150000), "-15万"},
        {Value(1500.7), "1500"},       {Value("?"), "?"},              {Value(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeLongNumberShort(c.number), c.text) << c.number.toString();
}

}  // namespace
}  // namespace rpg::test

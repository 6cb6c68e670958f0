/*
 * Turns attribute names and bonus values from the tables into display text, with effectText
 * joining the other helpers' results into one line.
 */
#include "game/ui/Pet/PetEquipText.h"

#include <cmath>
#include <cstdio>

#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Common/PetNumberText.h"

namespace rpg::pet_equip_text {

namespace {
// Prints with fixed decimals, then cuts the tail: 1.5 becomes "1.500000" and then "1.5", and 20
// loses its point as well.
std::string trimmed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text = buf;
    // Without a point the zeros belong to the number itself, as in "100", and must stay.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is cut to "-0".
    return text == "-0" ? "0" : text;
}
}  // namespace

std::string numberText(double value) { return trimmed(value, 6); }

std::string awakeValueText(double value) {
    // A value of exactly 1 is whole and so is shown plain, not as 100%.
    return value == std::floor(value) ? pet_text::plain(value) : pet_text::percent(value);
}

std::string attributeName(const std::string& name) {
    const int index = abilityNameToIndex(name);
    const std::string shown = index ? ItemSystem::getInstance()->getName(index) : "";
    return shown.empty() ? name : shown;
}

std::string effectText(const Value& pairs, const std::string& separator) {
    std::string text;
    // List positions start at 1, both for the pairs and inside each pair.
    for (int64_t p = 1; p <= static_cast<int64_t>(pairs.len()); ++p) {
        if (p > 1) text += separator;
        text += attributeName(pairs.get(p).get(1).toString()) + "+" + numberText(pairs.get(p).get(2).toNumber());
    }
    return text;
}

}  // namespace rpg::pet_equip_text

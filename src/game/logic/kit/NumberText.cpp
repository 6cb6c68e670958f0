/*
 * Turns a number into short display text: its magnitude picks the unit, and the signed value then
 * goes to one helper that cuts and labels it.
 */
#include "game/logic/kit/NumberText.h"

#include <cmath>

#include "core/NumberText.h"
#include "game/logic/DataTables.h"

namespace rpg {

namespace {
// The count of units cut to one decimal.
std::string inUnits(double value, double unit, const char* unitKey) {
    // The cut goes toward zero: 123456 in units of 1e4 is 123.456 tenths, cut to 123, so 12.3;
    // -123456 gives -12.3.
    const double tenths = std::trunc(value / unit * 10) / 10;
    return realToText(tenths) + Localize_cns(unitKey);
}
}  // namespace

std::string MakeLongNumberShort(const Value& number) {
    if (number.isText()) return number.toString();
    if (!number.isNumber()) return "0";
    const double value = number.toNumber();
    if (!std::isfinite(value)) return "0";
    const double size = std::fabs(value);
    if (size >= 1e8) return inUnits(value, 1e8, "NUMBER_YI");
    if (size >= 1e5) return inUnits(value, 1e4, "NUMBER_WAN");
    return realToText(std::trunc(value));
}

}  // namespace rpg

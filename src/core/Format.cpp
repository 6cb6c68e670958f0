#include "core/Format.h"

#include <cmath>
#include <cctype>
#include <cstdio>

#include "core/NumberText.h"

namespace rpg {

namespace {

// A value as a number for the numeric specifiers; false when it has no numeric reading.
bool numeric(const Value& v, double& out, bool& integral, int64_t& asInt) {
    if (v.isInteger()) {
        asInt = v.toInteger();
        out = static_cast<double>(asInt);
        integral = true;
        return true;
    }
    if (v.isReal()) {
        out = v.toNumber();
        integral = false;
        return true;
    }
    if (v.isBool()) {
        asInt = v.asBool() ? 1 : 0;
        out = static_cast<double>(asInt);
        integral = true;
        return true;
    }
    if (v.isText()) {
        auto n = parseNumber(v.text());
        if (!n) return false;
        integral = n->isInteger;
        asInt = n->integer;
        out = n->toNumber(0);
        return true;
    }
    return false;
}

std::string printfOne(const std::string& pattern, auto arg) {
    char small[128];
    int n = std::snprintf(small, sizeof small, pattern.c_str(), arg);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), pattern.c_str(), arg);
    big.resize(static_cast<size_t>(n));
    return big;
}

// The flags printf defines for a conversion; any other flag (a "#" on %d, a "0" on %s) would be
// undefined behaviour there, so it is dropped.
std::string flagsFor(const std::string& flags, char conv) {
    std::string_view allowed;
    switch (conv) {
        case 'd': allowed = "-+ 0"; break;
        case 'x': case 'X': case 'o': allowed = "-#0"; break;
        case 's': allowed = "-"; break;
        default: allowed = "-+ #0"; break;
    }
    std::string kept;
    for (char f : flags)
        if (allowed.find(f) != std::string_view::npos) kept += f;
    return kept;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\0') out += "\\0";
        else out += c;
    }
    return out + "\"";
}

}  // namespace

std::string formatValues(std::string_view fmt, std::span<const Value> args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t next = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Parse %[flags][width][.precision][length]conversion.
        size_t j = i + 1;
        std::string flags, width, precision;
        while (j < fmt.size() && std::string_view("-+ #0").find(fmt[j]) != std::string_view::npos) flags += fmt[j++];
        while (j < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[j])) && width.size() < 3) width += fmt[j++];
        bool hasPrecision = false;
        if (j < fmt.size() && fmt[j] == '.') {
            hasPrecision = true;
            ++j;
            while (j < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[j])) && precision.size() < 3)
                precision += fmt[j++];
        }
        while (j < fmt.size() && std::string_view("hlLqjzt").find(fmt[j]) != std::string_view::npos &&
               !(fmt[j] == 'q' && (j + 1 >= fmt.size() || !std::isalpha(static_cast<unsigned char>(fmt[j + 1])))))
            ++j;
        if (j >= fmt.size()) {
            out.append(fmt.substr(i));
            break;
        }
        char conv = fmt[j];
        std::string_view written = fmt.substr(i, j - i + 1);
        if (std::string_view("diucxXoeEfFgGaAsq").find(conv) == std::string_view::npos) {
            // Not a specifier: keep the text as it stands.
            out.append(written);
            i = j;
            continue;
        }
        i = j;
        if (next >= args.size()) {
            out.append(written);
            continue;
        }
        const Value& arg = args[next++];
        std::string sizes = width + (hasPrecision ? "." + precision : "");
        auto head = [&](char as) { return "%" + flagsFor(flags, as) + sizes; };
        auto asText = [&] { return printfOne("%" + flagsFor(flags, 's') + width + "s", arg.toString().c_str()); };
        double number = 0;
        bool integral = false;
        int64_t asInt = 0;
        switch (conv) {
            case 'd': case 'i': case 'u': case 'c': case 'x': case 'X': case 'o':
                if (numeric(arg, number, integral, asInt)) {
                    long long v = integral ? static_cast<long long>(asInt)
                                           : (std::isfinite(number) && std::fabs(number) < 9.2e18
                                                  ? static_cast<long long>(number) : 0LL);
                    if (conv == 'c') {
                        out += static_cast<char>(v & 0xff);
                    } else if (conv == 'x' || conv == 'X' || conv == 'o') {
                        // These read an unsigned argument: a negative number shows its two's complement.
                        out += printfOne(head(conv) + "ll" + conv, static_cast<unsigned long long>(v));
                    } else {
                        out += printfOne(head('d') + "lld", v);
                    }
                } else {
                    out += asText();
                }
                break;
            case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
                if (numeric(arg, number, integral, asInt))
                    out += printfOne(head(conv) + conv, number);
                else
                    out += asText();
                break;
            case 'q':
                out += quoted(arg.toString());
                break;
            default:  // 's'
                out += printfOne(head('s') + "s", arg.toString().c_str());
                break;
        }
    }
    return out;
}

}  // namespace rpg

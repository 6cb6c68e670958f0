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

// One conversion specifier as written: %[flags][width][.precision][length]conversion.
struct Directive {
    std::string flags, width, precision;
    bool hasPrecision = false;
    char conv = 0;
    size_t end = 0;  // the index of the conversion character
};

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads the specifier that starts at the "%" at `at`; false when the text ends before its
// conversion character. Widths and precisions are kept to three digits.
bool readDirective(std::string_view fmt, size_t at, Directive& directive) {
    size_t j = at + 1;
    while (j < fmt.size() && std::string_view("-+ #0").find(fmt[j]) != std::string_view::npos)
        directive.flags += fmt[j++];
    while (j < fmt.size() && isDigit(fmt[j]) && directive.width.size() < 3) directive.width += fmt[j++];
    if (j < fmt.size() && fmt[j] == '.') {
        directive.hasPrecision = true;
        ++j;
        while (j < fmt.size() && isDigit(fmt[j]) && directive.precision.size() < 3)
            directive.precision += fmt[j++];
    }
    // Length modifiers are skipped: every argument is formed at its widest type. A "q" is one only
    // when a letter follows it; on its own it is the quoting conversion.
    while (j < fmt.size() && std::string_view("hlLqjzt").find(fmt[j]) != std::string_view::npos &&
           !(fmt[j] == 'q' && (j + 1 >= fmt.size() || !std::isalpha(static_cast<unsigned char>(fmt[j + 1])))))
        ++j;
    if (j >= fmt.size()) return false;
    directive.conv = fmt[j];
    directive.end = j;
    return true;
}

bool isConversion(char conv) { return std::string_view("diucxXoeEfFgGaAsq").find(conv) != std::string_view::npos; }

// One argument formed by its specifier; an argument with no numeric reading under a numeric
// specifier is shown as text in the specifier's width.
std::string formatArgument(const Directive& directive, const Value& arg) {
    const char conv = directive.conv;
    std::string sizes = directive.width + (directive.hasPrecision ? "." + directive.precision : "");
    // The specifier is built by appending: GCC 12 warns falsely (-Wrestrict) about a literal put in
    // front of a temporary string.
    auto head = [&](char as) { return std::string("%").append(flagsFor(directive.flags, as)).append(sizes); };
    double number = 0;
    bool integral = false;
    int64_t asInt = 0;
    switch (conv) {
        case 'd': case 'i': case 'u': case 'c': case 'x': case 'X': case 'o': {
            if (!numeric(arg, number, integral, asInt)) break;
            long long v = integral ? static_cast<long long>(asInt)
                                   : (std::isfinite(number) && std::fabs(number) < 9.2e18
                                          ? static_cast<long long>(number) : 0LL);
            if (conv == 'c') return std::string(1, static_cast<char>(v & 0xff));
            // These read an unsigned argument: a negative number shows its two's complement.
            if (conv == 'x' || conv == 'X' || conv == 'o')
                return printfOne(head(conv) + "ll" + conv, static_cast<unsigned long long>(v));
            return printfOne(head('d') + "lld", v);
        }
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            if (!numeric(arg, number, integral, asInt)) break;
            return printfOne(head(conv) + conv, number);
        case 'q':
            return quoted(arg.toString());
        default:  // 's'
            return printfOne(head('s') + "s", arg.toString().c_str());
    }
    return printfOne(std::string("%").append(flagsFor(directive.flags, 's')).append(directive.width).append("s"),
                     arg.toString().c_str());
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
        Directive directive;
        if (!readDirective(fmt, i, directive)) {
            out.append(fmt.substr(i));
            break;
        }
        std::string_view written = fmt.substr(i, directive.end - i + 1);
        i = directive.end;
        // Not a specifier, or one without an argument: the text stays as it stands.
        if (!isConversion(directive.conv) || next >= args.size()) {
            out.append(written);
            continue;
        }
        out += formatArgument(directive, args[next++]);
    }
    return out;
}

}  // namespace rpg

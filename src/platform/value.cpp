/*
 * Converts the dynamic value into an int, a real, a flag or a text by trying each alternative with
 * get_if; a value holding nothing falls through to 0, false or an empty text. Texts go through
 * parseNumber on their way to a number, and reals bound for an int also pass clampToInt. In the
 * other direction toText hands reals to formatNumber, which asks wholeNumber whether to print a
 * fraction.
 */
#include "platform/value.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace wrenholt::platform {

namespace {

// Saturates instead of wrapping: 3e9 gives 2147483647, while NaN and the infinities give 0. The
// limits are tested before the cast because converting an out-of-range double to an int is
// undefined.
std::int32_t clampToInt(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    if (d >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (d <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);
}

// A decimal number, with leading spaces allowed; strtod rather than from_chars, which the web
// build's library lacks for reals. Hex, "inf" and "nan" are no numbers here.
double parseNumber(const std::string& s) {
    size_t start = s.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    // A trailing space is outside this set too, so "12 " reads 0 while " 12" reads 12.
    if (s.find_first_not_of("0123456789.+-eE", start) != std::string::npos) return 0;
    char* end = nullptr;
    double d = std::strtod(s.c_str() + start, &end);
    // strtod must have used the whole text: "1-2" passes the character test but stops after the 1,
    // so it reads 0.
    return end == s.c_str() + s.size() ? d : 0;
}

}  // namespace

std::int32_t toInt(const Value& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return clampToInt(*d);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&v)) return clampToInt(parseNumber(*s));
    return 0;
}

double toReal(const Value& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&v)) return parseNumber(*s);
    return 0;
}

bool toFlag(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i != 0;
    // NaN compares unequal to 0, so it needs its own test to count as false.
    if (auto* d = std::get_if<double>(&v)) return *d != 0 && !std::isnan(*d);
    // Only emptiness counts here, so the text "0" is true although toInt reads it as 0.
    if (auto* s = std::get_if<std::string>(&v)) return !s->empty();
    return false;
}

std::optional<long long> wholeNumber(double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return static_cast<long long>(d);
    return std::nullopt;
}

std::string toText(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* d = std::get_if<double>(&v)) return formatNumber(*d);
    return {};
}

std::string formatNumber(double d) {
    if (auto whole = wholeNumber(d)) return std::to_string(*whole);
    char buf[32];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

}  // namespace wrenholt::platform

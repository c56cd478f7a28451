// The dynamic value of the rules' lists and of the save store: nothing, a flag, an int, a real or
// a text. "Nothing" is a list element that was never set; the store never holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace wrenholt::platform {

using Value = std::variant<std::monostate, bool, std::int32_t, double, std::string>;

inline bool isNothing(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

// A fraction is cut towards zero and a text of digits becomes its number, as the rules' int
// fields do; anything else reads 0.
std::int32_t toInt(const Value& v);
double toReal(const Value& v);
bool toFlag(const Value& v);
std::string toText(const Value& v);

// A number with no fraction, within the range a double holds exactly, as a whole number: printed
// and reported without a decimal point.
std::optional<long long> wholeNumber(double d);

// Numbers as the rules' texts, the event lines and the driver print them: whole ones without a
// fraction (so -0 is "0"), others with up to 15 digits.
std::string formatNumber(double d);

}  // namespace wrenholt::platform

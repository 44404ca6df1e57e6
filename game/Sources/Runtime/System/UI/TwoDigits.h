#pragma once

#include <string>

namespace Client::Runtime::Detail {

// A whole number padded to at least two digits, the sign in front ("05", "-05", "123").
inline std::string TwoDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    if (value >= 0) return digits;
    std::string text = "-";
    return text.append(digits);
}

} // namespace Client::Runtime::Detail

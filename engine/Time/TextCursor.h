#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine::Detail {

// A read position in a text, for the date and time parsers. Peek gives '\0' at the end.
struct TextCursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    void SkipSpace() {
        while (!AtEnd() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n')) ++pos;
    }
    // Exactly `count` digits.
    bool Fixed(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
            ++pos;
        }
        return true;
    }
    // Reads 1..maxDigits decimal digits; returns the number of digits read (0 = none, -1 = too many).
    int Digits(std::int64_t& value, int maxDigits) {
        value = 0;
        int count = 0;
        while (!AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            if (count == maxDigits) return -1;
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        return count;
    }
};

} // namespace Engine::Detail

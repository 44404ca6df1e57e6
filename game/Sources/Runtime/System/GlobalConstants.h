#pragma once

namespace Client::Runtime {

// Values shared across the game.
struct GlobalConstants final {
    static constexpr int BanksCount = 3; // stacks in the hand
    static constexpr int FirstChapterHexidentsStacksAmount = 30;
    static constexpr int HexidentsStacksAmount = 50;
    static constexpr const char* InitCallResponseFileName = "init_call_response.json";
    // Custom duration formats: m and h the minutes and hours without leading zero, mm and hh
    // padded to two digits, a backslash makes the next character literal.
    static constexpr const char* OnlyMinutesTimeFormat = "m\\m";
    static constexpr const char* OnlyHoursTimeFormat = "h\\h";
    static constexpr const char* HoursMinutesTimeFormat = "hh\\hmm\\m";
};

} // namespace Client::Runtime

/*
 * Holds the texts that name hands and stacks, and tests whether a text names a hand. IsHandName
 * searches AllHands, so a new hand constant has to be added there, with the array size raised,
 * before it is recognised.
 */
#pragma once

#include <array>
#include <string_view>

namespace Client::Runtime {

// The names of the hand algorithms and of the stack kinds.
struct InvisibleHandConstants final {
    static constexpr std::string_view HandGood = "good";
    static constexpr std::string_view HandBad = "bad";
    static constexpr std::string_view HandFair = "fair";
    static constexpr std::string_view HandRandom = "random";
    static constexpr std::string_view HandSavior = "savior";
    static constexpr std::string_view HandEvil = "evil";
    static constexpr std::string_view HandNewColor = "new_color";
    static constexpr std::string_view HandVariety = "variety";
    static constexpr std::string_view HandNasty = "nasty";
    static constexpr std::string_view HandPredefined = "predefined";

    // These three texts also occur among the hand names, so IsHandName returns true for them; it
    // can't tell a stack kind from a hand.
    static constexpr std::string_view StackGood = "good";
    static constexpr std::string_view StackRandom = "random";
    static constexpr std::string_view StackBad = "bad";

    // The ten hand names in the order of the generator's table.
    static constexpr std::array<std::string_view, 10> AllHands = {HandGood,   HandBad,      HandFair,    HandRandom,
                                                                  HandSavior, HandEvil,     HandNewColor, HandVariety,
                                                                  HandNasty,  HandPredefined};

    // The comparison is exact and case-sensitive: "good" is a hand name, "Good" is not.
    static constexpr bool IsHandName(std::string_view name) noexcept {
        for (std::string_view n : AllHands)
            if (n == name) return true;
        return false;
    }
};

} // namespace Client::Runtime

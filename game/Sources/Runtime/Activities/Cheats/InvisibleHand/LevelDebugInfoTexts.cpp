/*
 * Builds the overlay's strings from plain data, without touching the scene or any shared state, so
 * each function depends on its arguments alone.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoTexts.h"

#include <cstddef>

#include "engine/Core/Text.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Cheats::LevelDebugInfoTexts {

std::string LevelInfo(const Runtime::LevelConfiguration& level, const std::optional<std::string>& dailyChallengeId) {
    std::string text = "Id: ";
    text.append(level.Id().value_or(""))
        .append(", IH: ")
        .append(level.InvisibleHand().value_or(""))
        .append(", hard: ")
        .append(Engine::Strings::BoolText(level.IsHard()));
    // A given but empty id still adds the ", DC id: " part.
    if (dailyChallengeId) text.append(", DC id: ").append(*dailyChallengeId);
    return text;
}

// Walks down from the last chip. For A, A, B (bottom first) it takes B with length 1, then A with
// length 2, and returns "B 1", a line break and "A 2".
std::string StackRuns(const Runtime::ChipArray& chips) {
    std::string text;
    std::size_t top = chips.size();
    while (top > 0) {
        const Runtime::Chip chip = chips[top - 1];
        std::size_t length = 0;
        // top is unsigned, so it is tested before top - 1 is used as an index; at 0 that would
        // wrap around.
        while (top > 0 && chips[top - 1] == chip) {
            --top;
            ++length;
        }
        if (!text.empty()) text.push_back('\n');
        text.append(Runtime::ChipText::ToUtf8(chip)).push_back(' ');
        text.append(Engine::Strings::ToString(length));
    }
    return text;
}

std::string CellFitness(const Runtime::ColorWeights& fitness) {
    // An empty map gives the text for 0.
    float sum = 0.0f;
    for (const auto& [chip, value] : fitness) sum += value;
    return Engine::Strings::ToString(sum);
}

std::string ColorsFitness(const Runtime::ColorWeights& colors) {
    std::string text = "Colors fitness:\n";
    for (const auto& [chip, value] : colors)
        text.append(Runtime::ChipText::ToUtf8(chip)).append(": ").append(Engine::Strings::ToString(value)).push_back('\n');
    return text;
}

std::string MovesInfo(const std::vector<std::string>& notes) {
    std::string text = "Moves info:\n";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The break goes before every note but the first, so the text does not end in one.
        if (i > 0) text.push_back('\n');
        text.append(notes[i]);
    }
    return text;
}

} // namespace Client::Cheats::LevelDebugInfoTexts

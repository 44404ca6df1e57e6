#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// The colour patterns of hand stacks: each key is written from the top of the stack
// down, each letter a placeholder for a colour.
struct StackGenerationConfiguration {
    static constexpr std::string_view ConfigName = "stack_generation_configuration";
    static constexpr std::string_view ResourceName = "StackGenerationConfiguration";
    static constexpr std::string_view TypeName = "StackGenerationConfiguration";

    struct WeightParameters {
        int StackSize = 0;    // "stack_size"
        int StackBlocks = 0;  // "stack_blocks": the pattern's number of runs
        int StackDiscord = 0; // "stack_discord"
        friend bool operator==(const WeightParameters&, const WeightParameters&) = default;
    };

    OrderedMap<std::string, WeightParameters> StackPatterns; // "StackPatterns"
    // The distinct characters of all patterns in ascending order; not in the JSON,
    // filled by OnDeserialized.
    std::vector<char> AllPatternsLetters;

    void OnDeserialized();

    // What the stack generators cannot run with: no patterns, an empty pattern, a
    // pattern whose StackBlocks differs from its number of runs, a letter that is a
    // special chip symbol. One line per problem; empty when the record can run.
    std::vector<std::string> Validate() const;

    // The record from JSON text; none (logged) when the text is no JSON object.
    static std::optional<StackGenerationConfiguration> Parse(std::string_view text);
};

void from_json(const nlohmann::ordered_json& json, StackGenerationConfiguration& c);

// Number of runs of equal characters of a pattern.
int PatternRunCount(std::string_view pattern);

} // namespace Client::Runtime

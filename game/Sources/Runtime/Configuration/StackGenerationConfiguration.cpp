/*
 * Reads the stack patterns from JSON into a record, derives data from them and checks them.
 * from_json fills the pattern map one member at a time and ends with OnDeserialized, which
 * rebuilds the letter list from the map's keys. Code that changes StackPatterns by hand has to
 * call OnDeserialized again. Validate is not part of reading, so a record that was read without
 * trouble can still be one that Validate objects to.
 */
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

#include <algorithm>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationJson.h"

namespace Client::Runtime {

namespace {

using HandConfigurationJson::Json;
constexpr std::string_view Record = "StackGenerationConfiguration";

} // namespace

// A run starts at index 0 and wherever a character differs from the one before it: "AABA" gives 3,
// "AAA" gives 1 and an empty pattern 0.
int PatternRunCount(std::string_view pattern) {
    int runs = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (i == 0 || pattern[i] != pattern[i - 1]) ++runs;
    return runs;
}

void from_json(const Json& json, StackGenerationConfiguration& c) {
    // Starts from a fresh record, so reading into a used one keeps no earlier pattern.
    c = StackGenerationConfiguration{};
    HandConfigurationJson::ForEachMember(json, "StackPatterns", Record, [&](const std::string& k, const Json& v) {
        // A member of the wrong type is skipped alone; the other patterns still load.
        if (!v.is_object()) {
            ConfigurationJson::WarnType(Record, k, v, "an object");
            return;
        }
        StackGenerationConfiguration::WeightParameters w;
        ConfigurationJson::ReadInt(v, "stack_size", w.StackSize, Record);
        ConfigurationJson::ReadInt(v, "stack_blocks", w.StackBlocks, Record);
        ConfigurationJson::ReadInt(v, "stack_discord", w.StackDiscord, Record);
        c.StackPatterns.Set(k, w);
    });
    c.OnDeserialized();
}

void StackGenerationConfiguration::OnDeserialized() {
    AllPatternsLetters.clear();
    for (const auto& [pattern, parameters] : StackPatterns)
        for (char letter : pattern)
            if (std::find(AllPatternsLetters.begin(), AllPatternsLetters.end(), letter) == AllPatternsLetters.end())
                AllPatternsLetters.push_back(letter);
    // The comparison is unsigned because char may be signed, which would sort bytes from 0x80 up
    // before the ASCII letters.
    std::sort(AllPatternsLetters.begin(), AllPatternsLetters.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
}

std::vector<std::string> StackGenerationConfiguration::Validate() const {
    std::vector<std::string> problems;
    if (StackPatterns.empty()) problems.emplace_back("StackPatterns has no pattern");
    for (const auto& [pattern, parameters] : StackPatterns) {
        if (pattern.empty()) {
            problems.emplace_back("StackPatterns holds an empty pattern");
            continue;
        }
        // "AAB" has 2 runs, so a stack_blocks of 3 is reported.
        const int runs = PatternRunCount(pattern);
        if (parameters.StackBlocks != runs)
            problems.push_back("the pattern \"" + pattern + "\" has " + std::to_string(runs) +
                               " runs but stack_blocks " + std::to_string(parameters.StackBlocks));
        // Stops at the first offending letter, which keeps it to one such line per pattern.
        for (char letter : pattern)
            if (static_cast<unsigned char>(letter) >= 0x80 || ChipConstants::IsSpecial(static_cast<Chip>(letter))) {
                problems.push_back("the pattern \"" + pattern + "\" uses a chip symbol as a letter");
                break;
            }
    }
    return problems;
}

std::optional<StackGenerationConfiguration> StackGenerationConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<StackGenerationConfiguration>(text, Record);
}

} // namespace Client::Runtime

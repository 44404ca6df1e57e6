/*
 * Holds the named tunings of the hand generator, picks the one a level asks for and checks them
 * all against the stack patterns. Parse() builds the record through from_json(), which hands each
 * member to the reader of a single tuning. Validate() combines each tuning's own problems with
 * those that show only beside the patterns. The text order of the tunings matters, since Choose()
 * can select by position.
 */
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"


#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

namespace Client::Runtime {

namespace {

using HandConfigurationJson::Json;
constexpr std::string_view Record = "InvisibleHandsConfiguration";

// The member pointer selects which weight parameter of a pattern is looked up, so one loop serves
// all three stack tables. If a pattern has StackSize 3, each entry of "stack_size_brc" needs the
// key 3. Patterns sharing a missing factor give one line each.
void CheckFactors(const std::string& tuning, const char* tableName, const BrcTable<OrderedMap<int, float>>& table,
                  const StackGenerationConfiguration& patterns,
                  int StackGenerationConfiguration::WeightParameters::*factor, std::vector<std::string>& problems) {
    for (const auto& [brc, entry] : table)
        for (const auto& [pattern, parameters] : patterns.StackPatterns)
            if (!entry.Contains(parameters.*factor))
                problems.push_back(tuning + ": " + tableName + " " + std::to_string(brc) + " has no factor " +
                                   std::to_string(parameters.*factor) + " for the pattern \"" + pattern + "\"");
}

} // namespace

void from_json(const Json& json, InvisibleHandsConfiguration& c) {
    c = InvisibleHandsConfiguration{};
    HandConfigurationJson::ForEachMember(json, "InvisibleHands", Record, [&](const std::string& k, const Json& v) {
        if (!v.is_object()) {
            ConfigurationJson::WarnType(Record, k, v, "an object");
            return;
        }
        InvisibleHandConfiguration tuning;
        from_json(v, tuning);
        c.InvisibleHands.Set(k, std::move(tuning));
    });
}

// A name match wins, even for a name made of digits. Otherwise the text is taken as a zero-based
// position: "2" gives the third tuning, and null if there are only two. No hand, or text that is
// no number, gives the first tuning. The pointer refers into InvisibleHands, so it is valid only
// while that map is unchanged.
const InvisibleHandConfiguration* InvisibleHandsConfiguration::Choose(const std::optional<std::string>& levelHand) const {
    if (levelHand)
        if (const InvisibleHandConfiguration* named = InvisibleHands.Find(*levelHand)) return named;
    const int position = levelHand ? ConfigurationJson::NumberKey(*levelHand).value_or(0) : 0;
    if (position < 0 || static_cast<std::size_t>(position) >= InvisibleHands.size()) return nullptr;
    return &InvisibleHands[static_cast<std::size_t>(position)].second;
}

std::vector<std::string> InvisibleHandsConfiguration::Validate(const StackGenerationConfiguration* patterns) const {
    std::vector<std::string> problems;
    if (InvisibleHands.empty()) problems.emplace_back("InvisibleHands has no tuning");
    for (const auto& [name, tuning] : InvisibleHands) {
        for (const std::string& p : tuning.Validate()) problems.push_back(name + ": " + p);
        // Null patterns skip the cross-checks but keep the problems found so far.
        if (!patterns) continue;
        using W = StackGenerationConfiguration::WeightParameters;
        CheckFactors(name, "stack_size_brc", tuning.StackGenerationStackSizeByBanksRefreshCount, *patterns,
                     &W::StackSize, problems);
        CheckFactors(name, "stack_blocks_brc", tuning.StackGenerationBlocksCountByBanksRefreshCount, *patterns,
                     &W::StackBlocks, problems);
        CheckFactors(name, "stack_discord_brc", tuning.StackGenerationDiscordByBanksRefreshCount, *patterns,
                     &W::StackDiscord, problems);
        // Letters and chips share one set of character values, so a letter that this tuning also
        // weights as a chip would be ambiguous.
        for (char letter : patterns->AllPatternsLetters)
            if (tuning.WeightsByColor.Contains(static_cast<Chip>(static_cast<unsigned char>(letter))))
                problems.push_back(name + ": the pattern letter '" + std::string(1, letter) + "' is a chip symbol");
    }
    return problems;
}

std::optional<InvisibleHandsConfiguration> InvisibleHandsConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<InvisibleHandsConfiguration>(text, Record);
}

} // namespace Client::Runtime

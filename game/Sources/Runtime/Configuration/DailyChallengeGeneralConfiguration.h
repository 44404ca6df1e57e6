#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeMilestone.h"

namespace Client::Runtime {

// The milestone tracks and the tutorial levels of the daily challenge. Keys are the member
// names; milestones read their booster tiers as booster ids.
struct DailyChallengeGeneralConfiguration {
    static constexpr std::string_view ConfigName = "daily_challenge_configuration";
    static constexpr std::string_view ResourceName = "DailyChallengeGeneralConfiguration";
    static constexpr std::string_view TypeName = "DailyChallengeGeneralConfiguration";

    std::optional<std::string> RetryInterstitialPlacement;
    std::vector<DailyChallengeMilestone> RegularMilestones;
    std::vector<DailyChallengeMilestone> RegularFTUEMilestones; // the player's first track
    LevelsConfiguration TutorialLevelsConfiguration;

    // None, logged, when the text is no JSON object or a tutorial level cannot be read.
    static std::optional<DailyChallengeGeneralConfiguration> Parse(std::string_view text);
};

} // namespace Client::Runtime

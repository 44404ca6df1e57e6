#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfiguration.h"
#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationEventList.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLs.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"
#include "game/Sources/Runtime/Configuration/NotificationsConfiguration.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"

// A downloaded feature configuration: the text is read as each record of the start-up
// download (reading never throws): a game configuration keeps the search's bounds and
// hands out boosters by name, a checked notifications record has every text list filled, a month
// read has levels, and built-in URLs name months 1-12.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const std::string_view text = Fuzz::Text(data, size);
    if (auto game = GameConfiguration::Parse(text)) {
        if (game->MergeDepthThresholdStep < 1 || game->MergeSearchCallBudget < 1) std::abort();
        if (game->BoostersConfiguration)
            for (const auto& [name, booster] : *game->BoostersConfiguration)
                if (game->Booster(name) == nullptr) std::abort();
    }
    (void)AnalyticsConfiguration::Parse(text);
    (void)CellUnlockScoreTableConfiguration::Parse(text);
    // A record that passes its check holds a text in every list a reminder draws from.
    if (auto notifications = NotificationsConfiguration::Parse(text); notifications && notifications->Validate().empty())
        if (notifications->DailyNotificationsMessages.empty() || notifications->CompleteLevelMessages.empty() ||
            notifications->RaceMessages.empty() || notifications->DailyRewardsMessages.empty() ||
            notifications->DailyChallengeMessages.empty())
            std::abort();
    (void)RateUsConfiguration::Parse(text);
    (void)AdBreakConfiguration::Parse(text);
    (void)GameplayMechanicsConfiguration::Parse(text);
    if (auto month = DailyChallengeConfiguration::Parse(text); month && (!month->Levels().Levels || month->Levels().Levels->empty()))
        std::abort();
    (void)DailyChallengeGeneralConfiguration::Parse(text);
    (void)DailyChallengeConfigurationEventList::Parse(text);
    // The start-up download reads strictly: it refuses, or reads where the lenient read does.
    Fuzz::CheckStrictParse(text, [](std::string_view t) { return GameConfiguration::Parse(t); });
    Fuzz::CheckStrictParse(text, [](std::string_view t) { return RateUsConfiguration::Parse(t); });
    Fuzz::CheckStrictParse(text, [](std::string_view t) { return NotificationsConfiguration::Parse(t); });
    Fuzz::CheckStrictParse(text, [](std::string_view t) { return DailyChallengeConfiguration::Parse(t); });
    Fuzz::CheckStrictParse(text, [](std::string_view t) { return DailyChallengeConfigurationEventList::Parse(t); });
    if (auto urls = GameServerConfigurationURLs::Parse(text))
        for (const auto& [month, url] : urls->DailyChallengeConfigurations)
            if (month < 1 || month > 12) std::abort();
    return 0;
}

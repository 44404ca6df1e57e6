/*
 * Answers questions about the level being played from whatever Resolve() found in the container.
 * Level() takes its branch from Mode(), while the level number and the chapter keys both start
 * from the profile's current index. A missing source is handled by its reader: Level() and
 * LevelNumber() throw, whereas the other readers fall back to a default, an absent value or false.
 * Nothing is cached here, so each call reads the shared state objects as they are at that moment.
 */
#include "game/Sources/Runtime/System/Analytics/PlayedLevelAnalytics.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/IDailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::Analytics {

using ::SolVendar::Analytics::PayloadValue;

PlayedLevelAnalytics PlayedLevelAnalytics::Resolve(Engine::DiContainer& c) {
    PlayedLevelAnalytics s;
    s.Profile = c.TryResolve<PlayerProfile>();
    s.GameMode = c.TryResolve<GameModeState>();
    s.Levels = c.TryResolve<LevelsConfiguration>();
    s.Order = c.TryResolve<LevelsOrderConfiguration>();
    s.DailyChallengeLevel = c.TryResolve<IDailyChallengeLevelChoice>();
    s.DailyChallengeDate = c.TryResolve<DailyChallengeDateState>();
    s.DailyChallenge = c.TryResolve<DailyChallengeConfigurationProvider>();
    s.Chapters = c.TryResolve<ChaptersConfiguration>();
    s.Configuration = c.TryResolve<AnalyticsConfigurationProvider>();
    return s;
}

// The condition tests the member pointer GameMode, but before "::" only types and namespaces are
// looked up, so GameMode::Journey still names the enum.
GameMode PlayedLevelAnalytics::Mode() const { return GameMode ? GameMode->Value() : GameMode::Journey; }

int PlayedLevelAnalytics::LevelNumber() const {
    if (!Profile) throw Engine::InvalidOperationError("The level analytics need the player profile.");
    return Profile->CurrentLevel() + 1;
}

std::shared_ptr<const LevelConfiguration> PlayedLevelAnalytics::Level() const {
    // The type is fully qualified because plain GameMode finds the member pointer inside this
    // class.
    const ::Client::Runtime::GameMode mode = Mode();
    std::shared_ptr<const LevelConfiguration> level;
    if (mode == GameMode::Journey) {
        if (!Levels || !Order || !Profile) throw Engine::InvalidOperationError("The journey level needs the levels, their order and the profile.");
        int index = Profile->CurrentLevel();
        // The game field plays the nearest end of the order for an index outside it.
        const int count = static_cast<int>(Order->Levels.size());
        // With 50 levels, index 57 becomes 49 and index -2 becomes 0. An empty order skips the
        // clamp, since std::clamp needs its lower bound not to exceed the upper one and 0 to -1
        // would break that. LevelNumber() does not clamp, so at index 57 it still reports 58.
        if (count > 0) index = std::clamp(index, 0, count - 1);
        level = LevelConfigurationExtensions::LevelConfiguration(*Levels, *Order, index);
    } else if (mode == GameMode::DailyChallenge) {
        if (!DailyChallengeLevel) throw Engine::InvalidOperationError("The daily-challenge level choice is not bound.");
        level = DailyChallengeLevel->GetLevelConfiguration();
    } else {
        throw Engine::ArgumentOutOfRangeError("The game mode " + std::to_string(static_cast<int>(mode)) +
                                              " is neither Journey nor DailyChallenge.");
    }
    // Both branches can leave the pointer empty, so this one check lets callers dereference the
    // result without testing it.
    if (!level) throw Engine::InvalidOperationError("There is no level being played.");
    return level;
}

void PlayedLevelAnalytics::AddChapterKeys(AnalyticsPayload& payload) const {
    if (!Chapters) {
        payload.Set("Chapter_Set_Id", PayloadValue(-1));
        // The key is still written, with an absent value, so the payload has the same two chapter
        // keys with or without chapters.
        payload.Set("Chapter_Id", std::nullopt);
        return;
    }
    payload.Set("Chapter_Set_Id", PayloadValue(Chapters->ChapterSetId));
    // Without a profile the chapter of index 0 is reported. The index goes in unclamped, unlike in
    // Level().
    const int index = Profile ? Profile->CurrentLevel() : 0;
    payload.Set("Chapter_Id", PayloadValue(ChapterConfigurationExtensions::GetChapterByLevelIndex(index, *Chapters).first));
}

std::string PlayedLevelAnalytics::Seed() const {
    // Without a date state a default-constructed DateTime is formatted, so a seed is returned
    // rather than an error.
    const Engine::DateTime date = DailyChallengeDate ? DailyChallengeDate->Value() : Engine::DateTime{};
    return date.ToString("yyMMdd");
}

AnalyticsValue PlayedLevelAnalytics::VariantId() const {
    // A missing provider and a provider that returns no configuration both end as an absent value.
    const auto configuration = DailyChallenge ? DailyChallenge->Get() : nullptr;
    if (!configuration) return std::nullopt;
    return PayloadValue(configuration->GameServerVariantId);
}

bool PlayedLevelAnalytics::Listed(std::vector<int> AnalyticsConfiguration::*member, int level) const {
    const auto configuration = Configuration ? Configuration->Get() : nullptr;
    if (!configuration) return false;
    // The member pointer selects the list, so one search serves every event that has its own level
    // list. The lists are compared with the number the caller passes, which for Game_Start is
    // LevelNumber(), counted from 1.
    const std::vector<int>& levels = (*configuration).*member;
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

} // namespace Client::Runtime::Analytics

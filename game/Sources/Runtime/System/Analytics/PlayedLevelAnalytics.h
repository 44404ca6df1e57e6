#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
struct ChaptersConfiguration;
class DailyChallengeConfiguration;
class DailyChallengeDateState;
class IDailyChallengeLevelChoice;
class LevelConfiguration;
struct LevelsConfiguration;
class LevelsOrderConfiguration;
class PlayerProfile;
} // namespace Client::Runtime

namespace Client::Runtime::Analytics {

// What Game_Start and Game_End read about the level being played, shared by both.
// - Level(): in the journey the record at the profile's current index of the levels order (an
//   index past the order reads the level the game field plays there: the last one, or the first
//   for a negative index); in the daily challenge the level chosen for DailyChallengeDateState.
//   Another mode raises ArgumentOutOfRangeError; a missing source or no level raises
//   InvalidOperationError. Nothing is sent in either case.
// - The chapter keys: "Chapter_Set_Id" (the chapters set id, -1 without chapters) and
//   "Chapter_Id" (the key of the chapter whose range holds the current index).
// - Seed(): DailyChallengeDateState as "yyMMdd"; VariantId(): the daily-challenge
//   configuration's game-server variant id, absent without a configuration.
struct PlayedLevelAnalytics {
    std::shared_ptr<PlayerProfile> Profile;
    std::shared_ptr<GameModeState> GameMode;
    std::shared_ptr<LevelsConfiguration> Levels;
    std::shared_ptr<LevelsOrderConfiguration> Order;
    std::shared_ptr<IDailyChallengeLevelChoice> DailyChallengeLevel;
    std::shared_ptr<DailyChallengeDateState> DailyChallengeDate;
    std::shared_ptr<IConfigurationProvider<DailyChallengeConfiguration>> DailyChallenge;
    std::shared_ptr<ChaptersConfiguration> Chapters;
    std::shared_ptr<IConfigurationProvider<AnalyticsConfiguration>> Configuration;

    // Each one bound in `container` (or above it); those not bound stay empty, and the journey
    // is read without a GameModeState.
    static PlayedLevelAnalytics Resolve(Engine::DiContainer& container);

    ::Client::Runtime::GameMode Mode() const;
    // The profile's current level index + 1.
    int LevelNumber() const;
    std::shared_ptr<const LevelConfiguration> Level() const;
    void AddChapterKeys(AnalyticsPayload& payload) const;
    std::string Seed() const;
    AnalyticsValue VariantId() const;
    // Whether the analytics configuration lists `level` in the list `member` points to.
    bool Listed(std::vector<int> AnalyticsConfiguration::*member, int level) const;
};

} // namespace Client::Runtime::Analytics

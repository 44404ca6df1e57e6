/*
 * Gives each of these feature configurations a provider class of its own over
 * GameServerConfigurationProvider. The classes add no state or behaviour and just inherit the base
 * constructors, so a change to how configurations are obtained belongs in the template, and a
 * change to what is read belongs in the record type.
 */
#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"
#include "game/Sources/Runtime/Configuration/NotificationsConfiguration.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"

namespace Client::Runtime {

// The plain providers of the feature configurations (copy, download, built-in resource).
class AnalyticsConfigurationProvider final : public GameServerConfigurationProvider<AnalyticsConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

class CellUnlockScoreTableConfigurationProvider final
    : public GameServerConfigurationProvider<CellUnlockScoreTableConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

class NotificationsConfigurationProvider final : public GameServerConfigurationProvider<NotificationsConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

class RateUsConfigurationProvider final : public GameServerConfigurationProvider<RateUsConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

class GameplayMechanicsConfigurationProvider final
    : public GameServerConfigurationProvider<GameplayMechanicsConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

// DailyChallengeLevelChoice asks for this exact class in its constructor, so a pointer to the bare
// template base can't be passed in its place. Its record's Parse gives none when the tutorial
// levels can't be read, even if the milestones are fine.
class DailyChallengeGeneralConfigurationProvider final
    : public GameServerConfigurationProvider<DailyChallengeGeneralConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

class WeeklyQuestsConfigurationProvider final : public GameServerConfigurationProvider<WeeklyQuestsConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

// The record's ConfigName is "bot_configuration", without the word "names", while its TypeName and
// ResourceName are both "BotNamesConfiguration".
class BotNamesConfigurationProvider final : public GameServerConfigurationProvider<BotNamesConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

// Holds the template weights, not the names themselves; those come from BotNamesConfiguration, a
// separate record with its own ConfigName.
class BotNamesGenerationConfigurationProvider final
    : public GameServerConfigurationProvider<BotNamesGenerationConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

// The record's ConfigName is spelled "bot_behaviour_configuration" but its TypeName and
// ResourceName use "Behavior", so a search for one spelling misses the other.
class BotsBehaviorConfigurationProvider final : public GameServerConfigurationProvider<BotsBehaviorConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

class WinnersWheelConfigurationProvider final : public GameServerConfigurationProvider<WinnersWheelConfiguration> {
public:
    using GameServerConfigurationProvider::GameServerConfigurationProvider;
};

} // namespace Client::Runtime

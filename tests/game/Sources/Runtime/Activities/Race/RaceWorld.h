/*
 * Builds a complete race for tests out of real commands, with fixed records in place of loaded
 * configuration and with recorded analytics. The constructor fills the records, puts the race
 * configuration in force and hands all parts to the service. Tests then change a record or the
 * race data, call the service and read the events back. The parts share the same profile, provider
 * and records, so a change made through the world reaches all that use them. Small builders supply
 * bot types and stages with values that are easy to calculate with.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsCheckupCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsPromotionCommand.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "tests/game/Sources/Runtime/System/VersionCheck/StartupStandIns.h"

namespace Client::Runtime::Testing {

// Serves the record it holds (null: none).
template <typename T>
struct FixedConfiguration final : IConfigurationProvider<T> {
    // Get hands out this same object, so a test can edit it in place after the service is built
    // and the change is seen. Setting the pointer to null makes Get return null.
    std::shared_ptr<T> value = std::make_shared<T>();
    std::shared_ptr<const T> Get() override { return value; }
};

// Chase and rest stay at 0 unless a test asks for them. Shape values of 2 and 2 give a beta
// distribution that is symmetric around its middle.
inline BotBehaviorConfiguration Behaviour(std::string type, int dayLevels, float winRate, float chase = 0.0f, float rest = 0.0f) {
    BotBehaviorConfiguration behaviour;
    behaviour.BotType = std::move(type);
    behaviour.BotDayLevels = dayLevels;
    behaviour.BotLevelWinrate = winRate;
    behaviour.RubberChase = chase;
    behaviour.RubberRest = rest;
    behaviour.BotDistAlpha = 2.0f;
    behaviour.BotDistBeta = 2.0f;
    return behaviour;
}

// An hour in checks of 600 seconds gives 6 checks, and 3 steps win. Fields not set here, such as
// the number of bots and the start reward, keep the defaults of StageConfiguration.
inline StageConfiguration Stage(std::string ref, bool repeat = false) {
    StageConfiguration stage;
    stage.ConfigRef = std::move(ref);
    stage.StageDuration = 3600;
    stage.StageRepeat = repeat;
    stage.WinCompleteLevels = 3;
    stage.BotsCheckPeriod = 600;
    stage.BotType = "easy";
    stage.WinReward = RewardsMap{{"coins", 50}};
    return stage;
}

// A race over real commands and analytics, at 2024-03-10 14:05:09.25 UTC on a fake clock:
// six bot names "0".."5" ("First<i> Last<i>"), the "techname" template only, one bot type
// "a" (100 levels a day, win rate 0.5) making up the race bot set "easy", three avatars; an
// event "77" of one day with the first-time stage "ftue" and regular stages "r1", "r2", each
// of 3 steps over an hour in checks of 10 minutes.
struct RaceWorld : ProfileWorld {
    // Members are initialised in the order they are declared, and later ones take earlier ones as
    // arguments: the provider needs the profile and the ready state, the check-up needs the
    // provider, beta and promotion. Keep that order when adding a member.
    std::shared_ptr<PlayerProfile> profile = Analytics::Testing::TypedAnalyticsCommandsFixture::MakeProfile();
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>(true);
    std::shared_ptr<RaceConfigurationProvider> provider =
        std::make_shared<RaceConfigurationProvider>(profile, ready, [] { return 0; }, folder.path);
    std::shared_ptr<FixedConfiguration<BotNamesConfiguration>> names = std::make_shared<FixedConfiguration<BotNamesConfiguration>>();
    std::shared_ptr<FixedConfiguration<BotNamesGenerationConfiguration>> templates =
        std::make_shared<FixedConfiguration<BotNamesGenerationConfiguration>>();
    std::shared_ptr<FixedConfiguration<BotsBehaviorConfiguration>> behaviour = std::make_shared<FixedConfiguration<BotsBehaviorConfiguration>>();
    std::shared_ptr<AvatarsCollection> avatars = std::make_shared<AvatarsCollection>();
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<CalculateBetaDistributionCommand> beta = std::make_shared<CalculateBetaDistributionCommand>(behaviour);
    // Promotion has to call the service, but the service is built later and takes promotion as a
    // part. The callback therefore looks the service up when it runs, which works only once the
    // constructor has set this pointer. It also captures the world's address, so a world must not
    // be copied or moved.
    std::weak_ptr<RaceService> weakService;
    std::shared_ptr<RaceBotsPromotionCommand> promotion = std::make_shared<RaceBotsPromotionCommand>(
        behaviour, profile, [this](int key) { weakService.lock()->IncrementRacerPosition(key); });
    std::shared_ptr<RaceBotsCheckupCommand> checkup = std::make_shared<RaceBotsCheckupCommand>(profile, provider, beta, promotion);
    std::shared_ptr<RaceService> service;
    RaceConfiguration configuration;

    RaceWorld() {
        for (int i = 0; i < 6; ++i)
            names->value->Names.Set(std::to_string(i), {"19" + std::to_string(80 + i), "First" + std::to_string(i) + " Last" + std::to_string(i),
                                                        "nick" + std::to_string(i)});
        templates->value->Weights.Set("techname", 1.0f);
        behaviour->value->BotsBehavior.Set("a", Behaviour("a", 100, 0.5f));
        // The last number limits how many bots the type can supply. 10 is ample for the field; a
        // test that sets it to 2 gets a refusal.
        behaviour->value->RaceBotTypes.Set("easy", BotsMix{{"a", {1, 0, 10}}});
        avatars->Avatars = {{"av0", nullptr}, {"av1", nullptr}, {"av2", nullptr}};
        configuration.EventId = "77";
        configuration.Duration = 86400;
        configuration.CooldownInterval = 3600;
        configuration.Version = 4;
        configuration.FtueStage = Stage("ftue");
        configuration.RegularStages = std::vector<StageConfiguration>{Stage("r1"), Stage("r2")};
        // Passes on a copy of the configuration, so later edits to the member have no effect until
        // Configure is called again.
        Configure();
        RaceService::Collaborators with;
        with.profile = profile;
        with.configuration = provider;
        with.names = names;
        with.behaviour = behaviour;
        with.generateBot = std::make_shared<GenerateBotCommand>(std::make_shared<GenerateBotNameCommand>(templates), behaviour, avatars);
        with.beta = beta;
        with.promotion = promotion;
        with.checkup = checkup;
        with.analytics = RaceService::Analytics::Over(sender, profile);
        // The same folder as the provider's, so the snapshot written at a start lies where the
        // provider and the tests look for it.
        with.folder = folder.path;
        service = std::make_shared<RaceService>(std::move(with));
        weakService = service;
    }

    // Puts `configuration` in force, as the live-operations events do.
    void Configure() { provider->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(configuration)); }
    RaceData& Race() { return *profile->RaceData; }
    // Needs a current stage, so call it only after a start. Racer also needs a key that is in the
    // field, as the result of Find is dereferenced unchecked.
    RaceStage& Current() { return *Race().CurrentRaceStage; }
    RacerData& Racer(int key) { return **Current().Racers.Find(key); }

    // Every analytics event sent, as "name | arg | game type | screen | payload"; then cleared.
    std::vector<std::string> Events() {
        // Reads the platform outlet only. Clearing it means that the next call, here or in
        // EventNames, returns just the events sent since.
        std::vector<std::string> lines;
        for (const auto& event : outlets.platform) lines.push_back(Analytics::Testing::DescribeEvent(event));
        outlets.platform.clear();
        return lines;
    }
    // The event names only; then cleared.
    std::vector<std::string> EventNames() {
        std::vector<std::string> lines;
        for (const auto& event : outlets.platform) lines.push_back(event.name);
        outlets.platform.clear();
        return lines;
    }
};

// A seeded random source for the test's lifetime.
struct SeededRandom {
    // The same seed gives the same sequence of numbers, which keeps the made bots and their
    // progress repeatable. Create it before the first start, as the start already draws on it.
    explicit SeededRandom(std::uint32_t seed) : scope(std::make_shared<Engine::MersenneRandomSource>(seed)) {}
    Engine::ScopedRandomSource scope;
};

} // namespace Client::Runtime::Testing

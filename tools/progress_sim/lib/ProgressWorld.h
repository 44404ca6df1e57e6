#pragma once

#include <filesystem>
#include <memory>

#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsObserver.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsService.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "tools/race_sim/lib/RaceWorld.h"

namespace ProgressSim {

// The real streak and weekly-quests services, the observer and both dispatchers' trees over
// one profile, with live operations ready and the built-in configurations; the streak's
// pinned configuration goes to `folder`. Analytics are recorded, not sent. Needs a current
// runtime with an active scene (the dispatchers are components).
struct ProgressWorld {
    ProgressWorld(std::shared_ptr<Client::Runtime::PlayerProfile> profile, const std::filesystem::path& folder);

    // The game's steps, as the level's end and the restart take them in the journey.
    void Win();
    void Restart();
    // One pass of each dispatcher.
    void Tick();

    std::shared_ptr<Client::Runtime::PlayerProfile> profile;
    std::shared_ptr<RaceSim::Recorder> recorder = std::make_shared<RaceSim::Recorder>();
    std::shared_ptr<Client::Runtime::StreaksConfigurationProvider> streaksProvider;
    std::shared_ptr<Client::Runtime::GameConfigurationProvider> gameConfiguration =
        std::make_shared<Client::Runtime::GameConfigurationProvider>();
    std::shared_ptr<Client::Runtime::StreakService> streak;
    std::shared_ptr<Client::Runtime::WeeklyQuestsService> weeklyQuests;
    std::shared_ptr<Client::Runtime::WeeklyQuestsObserver> observer;
    BehaviorTree::NodePtr streakDispatcher;
    BehaviorTree::NodePtr weeklyQuestsDispatcher;
};

} // namespace ProgressSim

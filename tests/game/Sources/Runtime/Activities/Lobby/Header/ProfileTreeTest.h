#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/Resources.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {

// Trees over a player profile on the fake clock, ticked by the frame pump: the built-in game
// configuration with `MaxLivesAmount` 5 and one life per 1800 s, the analytics recorder, a
// scene to put tree objects in, UTC now at 2026-03-02 10:00:00.
struct ProfileTreeTest : Engine::Testing::EngineTest {
    static constexpr int MaxLives = 5;
    static constexpr int Interval = 1800;

    Engine::ScopedResourceCatalogue resources;
    Analytics::Testing::TypedAnalyticsCommandsFixture analytics;
    std::shared_ptr<PlayerProfile> profile = analytics.profile;
    std::shared_ptr<GameConfigurationProvider> configuration;
    Engine::DateTime start{2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc};

    ProfileTreeTest() {
        resources.Set("GameConfiguration",
                      R"({"PlayerConfiguration": {"MaxLivesAmount": 5, "InitialPlayerLives": 5, "InitialSoftCurrency": 0,
                          "LivesUpdateInterval": 1800, "LifePrice": 50}, "NoAdsUnlockLevel": 15})");
        configuration = std::make_shared<GameConfigurationProvider>();
        clock->SetUtcNow(start);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Test"));
    }

    // The editable configuration the trees read.
    GameConfiguration& Configuration() { return *configuration->Editable(); }
    void SetPlayer(int maxLives, int interval) {
        const PlayerConfiguration& old = *Configuration().PlayerConfiguration;
        Configuration().PlayerConfiguration = PlayerConfiguration(maxLives, old.InitialPlayerLives(), old.InitialSoftCurrency(), interval, old.LifePrice());
    }

    template <typename TTree>
    TTree& Started(const std::string& name = "Tree") {
        return StartedTree<TTree>(Engine::GameObject::Create(name));
    }
    void Frames(int count, std::chrono::milliseconds each = std::chrono::milliseconds(10)) { driver.Step(count, each); }
    // The UTC clock moved by `seconds` (the monotonic one too), then two frames.
    void Pass(double seconds) {
        clock->SetUtcNow(clock->UtcNow().AddSeconds(seconds));
        Frames(2, std::chrono::milliseconds(60));
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> lines;
        for (const auto& event : analytics.outlets.platform) lines.push_back(Analytics::Testing::DescribeEvent(event));
        return lines;
    }
};

} // namespace Client::Runtime::Testing

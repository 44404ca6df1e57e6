#pragma once

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/UpdateWinnerWheelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/SpinWinnersWheelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelScene.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {

// The real lobby (every feature seen) and over it the real "WinnersWheel", served the tiers a
// test sets; the player's part through `eye`, where drawn.
struct WinnersWheelRunTest : EndToEndTest {
    std::shared_ptr<PlayerProfile> profile = App<PlayerProfile>();
    std::optional<TestSupport::ScopedScriptedRandom> random;

    // A failing run prints what the game logged.
    ~WinnersWheelRunTest() override {
        if (!HasFailure()) return;
        for (const auto& entry : log->Entries()) std::cerr << "  log: " << entry.message << "\n";
    }

    static WinnersWheelLevelConfig Tier(std::string id, int amount, std::vector<WinnersWheelRewardConfig> sections, int minRuns = 0,
                                        int maxRuns = -1) {
        WinnersWheelLevelConfig tier;
        tier.Id = std::move(id);
        tier.ProgressAmount = amount;
        tier.EventMinRuns = minRuns;
        tier.EventMaxRuns = maxRuns;
        tier.Rewards = std::move(sections);
        return tier;
    }
    static WinnersWheelRewardConfig Section(std::string name, int amount, float weight = 1, bool special = false) {
        return {std::move(name), amount, weight, 0, special};
    }
    // Eight sections, section i paying 10 * (i + 1) coins, each of weight 1.
    static std::vector<WinnersWheelRewardConfig> EightCoins() {
        std::vector<WinnersWheelRewardConfig> sections;
        for (int i = 0; i < 8; ++i) sections.push_back(Section("coins_ww_low", 10 * (i + 1)));
        return sections;
    }

    WinnersWheelData& Wheel() { return *profile->WinnersWheelData(); }
    void Serve(std::vector<WinnersWheelLevelConfig> tiers) {
        WinnersWheelConfiguration configuration;
        configuration.WinnerWheelRewards = std::move(tiers);
        App<WinnersWheelConfigurationProvider>()->SetDownloaded(std::make_shared<const WinnersWheelConfiguration>(std::move(configuration)));
    }

    // The lobby entered and the popup loaded over it (as the lobby's button loads it), drawn.
    void Open() {
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        EnterLobby();
        const auto load = App<BTE::Assets::AssetSceneLoader>()->LoadScene(WinnersWheelScene::Scene);
        load->OnStart();
        load->Execute();
        ASSERT_TRUE(RunUntil([&] { return Loaded(WinnersWheelScene::Scene); }, 20));
        Frame();
        Frame();
    }
    template <typename T>
    Engine::Ref<T> InWheel() {
        return Scenes().FindObjectOfType<T>(true);
    }
    Engine::GameObject* Named(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName(WinnersWheelScene::Scene).GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    // The spin pressed where drawn, with the random draws the spin takes: the animation variant,
    // then (when the spin draws) the weighted number.
    ::testing::AssertionResult Spin(std::initializer_list<double> draws) {
        random.emplace(draws);
        return eye.TapText(WinnersWheelScene::SpinText);
    }
    // Frames until the spin's tree is over (its instruction no longer running).
    bool SpinEnded(int frames = 2000) {
        return RunUntil([&] {
            const auto spin = InWheel<SpinWinnersWheelBehaviorTree>();
            const auto instruction = spin ? spin->GetGameObject().GetComponent<BTE::BehaviorTreeYieldInstruction>() : nullptr;
            return instruction && instruction->Status() != BehaviorTree::NodeStatus::Running;
        }, frames);
    }
    // The wheel's turn, in degrees 0 to 360.
    float WheelAngle() {
        float z = Named("Wheel")->GetTransform().LocalEulerAngles().z;
        z = std::fmod(z, 360.0f);
        return z < 0 ? z + 360.0f : z;
    }
};

} // namespace Client::Runtime::Testing

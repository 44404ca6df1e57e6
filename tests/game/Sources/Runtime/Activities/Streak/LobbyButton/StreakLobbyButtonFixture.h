#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButton.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakProgressChangeRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"

namespace Client::Runtime::Testing {

// The real streak button (StreakLobbyButton::Build) on a canvas of a "Lobby" scene, over the
// streak fixture's profile and provider, a game configuration with StreakUnlockLevel 5 and a
// player at level 10. Set the streak up first, then Start: the button wakes with its services
// set and its trees start.
struct StreakLobbyButtonFixture : StreakFixture {
    static constexpr int UnlockLevel = 5;

    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    std::shared_ptr<GameConfiguration> game = std::make_shared<GameConfiguration>();
    Engine::GameObject* canvas = nullptr;
    StreakLobbyButton::Parts parts;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> entry; // the lobby entry's run

    StreakLobbyButtonFixture() {
        runtime.Scenes().SetActiveScene(scene);
        game->StreakUnlockLevel = UnlockLevel;
        profile->SetCurrentLevel(10);
        canvas = &Look::Canvas("LobbyFeaturesCanvas", nullptr, 5);
        canvas->SetActive(false);
        parts = StreakLobbyButton::Build("StreakPopupButton", canvas->GetTransform(), {0.5f, 0.5f}, {190, 110});
        parts.tree->m_playerProfile = profile;
        parts.tree->m_streaksConfigurationProvider = provider;
        parts.tree->m_gameConfiguration = game;
        parts.tree->m_sendEventStartAnalyticsEventCommand = std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(sender, profile);
        parts.tree->m_sendEventEndAnalyticsEventCommand = std::make_shared<Analytics::SendEventEndAnalyticsEventCommand>(sender, profile);
        parts.progress->m_playerProfile = profile;
        parts.progress->m_streaksConfigurationProvider = provider;
        parts.notification->m_playerProfile = profile;
        parts.timer->m_playerProfile = profile;
        for (const auto& runner : canvas->GetComponentsInChildren<StreakProgressChangeRunner>(true)) runner->m_playerProfile = profile;
        entry = Engine::GameObject::Create("Entry").AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    }

    void Start() {
        canvas->SetActive(true);
        driver.Step(2);
    }
    // The entry's run of the progress tree, stepped until it ends (at most 3 s).
    void RunProgress() {
        entry->Run(parts.entryProgress->Execute());
        for (int i = 0; i < 180 && entry->Status() == BehaviorTree::NodeStatus::Running; ++i) driver.Step();
    }

    StreakLobbyButtonBehaviorTree& Tree() { return *parts.tree; }
    bool On(const Engine::Ref<Engine::GameObject>& object) const { return object && object->ActiveSelf(); }
    bool Shown() { return On(Tree().m_content); }
    // "reward", "notJoined", "regular" or "" for the icon on, with "+label" when the label shows.
    std::string Icon() {
        std::string icon = On(Tree().m_rewardIcon) ? "reward" : On(Tree().m_notJoinIcon) ? "notJoined" : On(Tree().m_regularIcon) ? "regular" : "";
        if (Tree().m_levelText->GetGameObject().ActiveSelf()) icon += "+label";
        return icon;
    }
    std::string Badge() {
        const auto& badge = parts.notification;
        return On(badge->m_notificationObject) ? badge->m_notificationText->GetText() : "";
    }

    // Milestones 3, 5 and 10; `claimed` of them claimed.
    void Streak3510(int wins, std::vector<int> claimed = {}, bool joined = true) {
        Offer({Rotating("streak")});
        service->GenerateNewStreak();
        if (joined) Record().Join();
        Record().SetProgress(wins);
        for (int target : claimed) Record().SetStreakRewardClaimed(target);
    }
};

} // namespace Client::Runtime::Testing

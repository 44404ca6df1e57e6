#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Interfaces/IOpenStreakPopupBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {

inline constexpr int TwoDaysFiveHours = (2 * 24 + 5) * 3600 + 600;

// The real "StreakPopup" over the lobby, opened by the streak feature's opener, with an
// offered event of milestones 3, 6 and 10 that the player has not joined; the level it starts
// can be played through (GameFieldRunTest).
struct StreakPopupTest : GameFieldRunTest {
    std::shared_ptr<PlayerProfile> profile;

    void SetUp() override {
        EnterLobby();
        profile = App<PlayerProfile>();
        StreakConfiguration configuration;
        configuration.Id = "streak_1";
        configuration.Title = "Lava Run";
        configuration.ConfigRef = "ref_1";
        configuration.ObjectiveId = "objective_1";
        for (int target : {3, 6, 10}) configuration.WinStreak.Set(target, RewardsMap{{"coins", target * 10}});
        ASSERT_TRUE(App<StreaksConfigurationProvider>()->SaveStreakConfiguration(configuration));
        App<StreaksConfigurationProvider>()->ResetCachedStreak();
        profile->Streak()->Set("streak_1", Milestones(), TwoDaysFiveHours, false);
        profile->Streak()->Unlocked = true;
    }
    // The record's milestones as the service starts them: none claimed.
    static OrderedMap<int, bool> Milestones() {
        OrderedMap<int, bool> rewards;
        for (int target : {3, 6, 10}) rewards.Set(target, false);
        return rewards;
    }
    void Open() {
        Engine::GameObject& runner = Engine::GameObject::Create("OpenStreak");
        auto& instruction = runner.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction.Run(App<IOpenStreakPopupBehaviorTree>()->Execute());
        ASSERT_TRUE(RunUntil([&] { return Loaded("StreakPopup"); }, 100)) << "the popup never opened";
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Lava")); }, 50)) << eye.TextsDrawn();
    }
    // The popup closed by its "Close", where drawn, and a few frames for the loader to settle.
    void Close() {
        ASSERT_TRUE(eye.TapText("Close"));
        ASSERT_TRUE(RunUntil([&] { return !Loaded("StreakPopup"); }, 100)) << "the popup never closed";
        for (int i = 0; i < 10; ++i) eye.Wait();
    }
    // Whether the popup's object of that name is drawn.
    bool PopupDrawn(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName("StreakPopup").GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return static_cast<bool>(eye.DrawnArea(*found));
        return false;
    }
    // The popup's object of that name.
    Engine::GameObject* PopupObject(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName("StreakPopup").GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    // The popup's component of that type.
    template <typename T> Engine::Ref<T> InPopup() {
        for (const auto& root : Scenes().GetSceneByName("StreakPopup").GetRootGameObjects())
            if (auto found = root->GetComponentInChildren<T>(true)) return found;
        return {};
    }
    // Whether the opening sequence has run to its end.
    bool Opened() {
        auto state = InPopup<IsStreakInitState>();
        return state && state->Value();
    }
    bool Sent(const std::string& line) {
        const auto lines = analytics.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

} // namespace Client::Runtime::Testing

#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/MultiplyLevelWinBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/PlayNextLevelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/PlayNextLevelPopupView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/ShowPlayNextLevelPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/ShowRaceLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {

// The level-won popup as the game-field scene holds it: built under a parent by Build, with
// every reference of the view and the trees set and both buttons wired (the continue button
// runs PlayNextLevelBehaviorTree, the multiply button MultiplyLevelWinBehaviorTree, each on an
// instruction of its tree's object; the coin sounds run on their own runner). The popup starts
// inactive; the effects are waits of the lengths below until the popup's animations exist.
// What the scene holds elsewhere (the exit tree, the loading overlay, the background, the GUI
// camera, the coin counter) is set by the scene builder on PlayNextLevel; the services are
// resolved from the scene when it is injected. The win sequence shows the popup through Show:
//     levelWinBehaviorTree.m_showLevelWonPopupTree = popup.Show (as a ComponentBehaviorTree<>).
// Below the panel lie the race standings, inactive until RaceLeaderboard runs; the race's
// notices start it on its own instruction: popup.RaceLeaderboard->RunOnOwnInstruction().
struct LevelWonPopup {
    static constexpr float ButtonHideMs = 200.0f;
    static constexpr float CoinsFlyMs = 900.0f;
    static constexpr float ExitMs = 400.0f;
    // The level's coins counter, which stays drawn over the popup, at the screen's top right:
    // its centre from that corner and its height. The popup's panel hangs from the screen's top
    // below it, clear of it whatever the screen's shape.
    static constexpr Engine::Vector2 CoinsCounterPosition{-170, -310};
    static constexpr float CoinsCounterHeight = 96.0f;
    static constexpr float PanelHeight = 1160.0f;
    static constexpr float PanelTop = -CoinsCounterPosition.y + CoinsCounterHeight / 2 + 24.0f;
    static constexpr float SkinMs = 300.0f;
    static constexpr float HexidentsMs = 1500.0f;

    Engine::Ref<PlayNextLevelPopupView> View;
    Engine::Ref<ShowPlayNextLevelPopupBehaviorTree> Show;
    Engine::Ref<PlayNextLevelBehaviorTree> PlayNextLevel;
    Engine::Ref<MultiplyLevelWinBehaviorTree> Multiply;
    Engine::Ref<PlayNextLevelSfxBehaviorTree> CoinSounds;
    Engine::Ref<ShowRewardedVideoTree> RewardedVideo;
    Engine::Ref<Engine::Button> ContinueButton;
    Engine::Ref<Engine::Button> MultiplyButton;
    Engine::Ref<Engine::GameObject> InputBlocker;
    Engine::Ref<Engine::GameObject> Process;
    Engine::Ref<ShowRaceLeaderboardBehaviorTree> RaceLeaderboard;

    static LevelWonPopup Build(Engine::Transform& parent);
};

} // namespace Client::Runtime

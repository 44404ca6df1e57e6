#pragma once

#include <memory>
#include <optional>

#include "engine/Render/Camera.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/PlayNextLevelPopupView.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/UI/LoadingOverlay.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

// The continue button of the level-won popup (also run by the multiplier after a completed
// video). Built anew at each start; the first start of the popup's component claims the
// payout, and every later start does nothing and fails, so a level is paid at most once
// whatever presses and runners overlap. A sequence:
//  1. Screen_Interaction "Win_Screen" / "Continue";
//  2. the input blocker on (nothing here turns it off);
//  3. the race-leaderboard hide effect played, not awaited;
//  4. the payout (IUpdateProgressCommand with MultiplyLevelWinState); what it throws is
//     logged and ends the tree;
//  5. side by side, to the end of all three: the join-race notice's hide; the two button hide
//     effects, the big (multiplied) or plain coin fly, the coin sounds' runner and a wait of
//     m_multiplyCounterUpdateDelay or m_regularCounterUpdateDelay ms, then the coin counter set
//     to the profile's coins; 250 ms, both hexident animations completed, the hard or plain exit
//     effect, 100 ms, HexidentsWinFlying, a wait until that exit effect has stopped;
//  6. decided after the payout: at or beyond RedirectToLobbyAfterLevel, or in the daily
//     challenge, HardObject off, ExitToLobbySourceState LevelWin, WinScreenClose and the exit
//     tree on its own instruction; else the loading overlay shown and waited for, HardObject
//     off, WinScreenClose, the GUI camera for the background, GameStartAnalyticsDataState
//     {New, "Win_Screen"} and the current activity reloaded.
// An unset object, effect or service skips its step (an unset exit tree is logged); the
// services left unset are resolved from the scene when it is injected.
class PlayNextLevelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int HexidentsDelayMs = 250;
    static constexpr int ExitSoundDelayMs = 100;

    Engine::Ref<ExitToLobbyBehaviorTree> m_exitToLobbyBehaviorTree;
    Engine::Ref<Effects::Effect<>> m_flyCoinsEffect;
    Engine::Ref<Effects::Effect<>> m_flyCoinsBigEffect;
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    Engine::Ref<Effects::Effect<>> m_exitToLobbyEffect;
    Engine::Ref<Effects::Effect<>> m_exitToLobbyHardLevelEffect;
    Engine::Ref<PlayNextLevelPopupView> m_popupView;
    std::shared_ptr<IJoinRaceNotice> m_joinRaceNotice;
    std::shared_ptr<MultiplyLevelWinState> m_multiplyLevelWinState;
    int m_regularCounterUpdateDelay = 1000;
    int m_multiplyCounterUpdateDelay = 1000;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_playNextLevelSfxBehaviorTree;
    Engine::Ref<Effects::Effect<>> m_hideRaceLeaderoardEffect;
    std::shared_ptr<IReloadCurrentActivityCommand> m_reloadCurrentActivityCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;
    Engine::Ref<BackgroundView> m_backgroundView;
    Engine::Ref<Engine::Camera> m_guiCamera;
    Engine::Ref<LoadingOverlay> m_loadingOverlay;
    Engine::Ref<SoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<ExitToLobbySourceState> m_exitToLobbySourceState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<IUpdateProgressCommand> m_updateProgressCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;

    PlayNextLevelBehaviorTree() { m_disableCache = true; }
    PlayNextLevelBehaviorTree(const PlayNextLevelBehaviorTree&) = default;

    // The payout of this popup has been claimed by a start.
    bool PayoutClaimed() const noexcept { return *m_claimed; }

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<bool> m_claimed = std::make_shared<bool>(false);
};

// The coin sounds of the continue flow, on its runner's own instruction: CoinsSplash, the first
// CollectCoins haptic row (none: no vibration), 700 ms, nine times CoinsCollecting each
// followed by 85 ms, CoinsAccentHUD; about 1.47 s. Unset services skip their step.
class PlayNextLevelSfxBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int FirstDelayMs = 700;
    static constexpr int CollectingCount = 9;
    static constexpr int CollectingDelayMs = 85;

    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayNextLevelSfxBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_playOneShotEffect); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime

/*
 * Pays out a won level once, plays the closing effects and then leaves, either to the lobby or to
 * the next level. The tree runs in strict order: claim, analytics, input block, payout, the
 * parallel effects, and last a selector between the two exits. Most references are copied into the
 * steps at build time, while changing values such as the multiplied flag and the player's balance
 * are read as the steps run. A second, smaller tree plays the coin sounds on its own runner, so
 * its length doesn't hold up the first.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelWon/PlayNextLevelBehaviorTree.h"

#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonNodes.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using namespace LevelWonNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using PopupViewWrites::Complete;
using PopupViewWrites::Play;
using PopupViewWrites::SetActive;

using Client::Runtime::TreeNodes::Condition;
// For lengths known when the tree is built; WaitFor serves those that depend on state at run time.
NodePtr Wait(double milliseconds) { return std::make_shared<BehaviorTree::Wait>(milliseconds); }
using Client::Runtime::TreeNodes::WaitUntil;

} // namespace

std::shared_ptr<Engine::Component> PlayNextLevelBehaviorTree::Clone() const {
    auto copy = std::make_shared<PlayNextLevelBehaviorTree>(*this);
    // The plain copy would share the pointer, and a claim made in one popup would then block the
    // other.
    copy->m_claimed = std::make_shared<bool>(false); // a copy is another popup
    return copy;
}

// Covers the references to scene objects and components, so that a cloned popup points at its own
// parts. The services held by shared pointer are left out and stay common to the copies. A new
// scene reference has to be added here too.
void PlayNextLevelBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_exitToLobbyBehaviorTree);
    map.Remap(m_flyCoinsEffect);
    map.Remap(m_flyCoinsBigEffect);
    map.Remap(m_inputBlocker);
    map.Remap(m_exitToLobbyEffect);
    map.Remap(m_exitToLobbyHardLevelEffect);
    map.Remap(m_popupView);
    map.Remap(m_playNextLevelSfxBehaviorTree);
    map.Remap(m_hideRaceLeaderoardEffect);
    map.Remap(m_backgroundView);
    map.Remap(m_guiCamera);
    map.Remap(m_loadingOverlay);
    map.Remap(m_softCurrencyCounterViewState);
    map.Remap(m_playOneShotEffect);
}

// Fills only what is still unset, so anything assigned by the scene builder wins. The loading
// overlay and the coin counter are not looked up here and must be assigned from outside.
void PlayNextLevelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_exitToLobbyBehaviorTree, container);
    Engine::ResolveIfUnset(m_joinRaceNotice, container);
    Engine::ResolveIfUnset(m_multiplyLevelWinState, container);
    Engine::ResolveIfUnset(m_reloadCurrentActivityCommand, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
    Engine::ResolveIfUnset(m_exitToLobbySourceState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    // Written out by hand because the field holds the general playable effect type, while the
    // container is asked for the concrete player.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<Sound>>(player.get());
    Engine::ResolveIfUnset(m_updateProgressCommand, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_backgroundView, container);
    Engine::ResolveIfUnset(m_guiCamera, container);
}

BehaviorTree::NodePtr PlayNextLevelBehaviorTree::Build() {
    const auto view = m_popupView;
    // A function and not a value, because the multiply tree may set the state after this tree is
    // built. An unset state counts as not multiplied.
    const auto multiplied = [state = m_multiplyLevelWinState] { return state && state->Value(); };
    // Unlike the multiplied flag, this is fixed at build time, and the exit effect is chosen from
    // it once.
    const bool hard = m_levelConfiguration && m_levelConfiguration->IsHard();
    const Engine::Ref<Effects::Effect<>> exitEffect = hard ? m_exitToLobbyHardLevelEffect : m_exitToLobbyEffect;
    const auto player = m_playOneShotEffect;
    const auto hardObject = view ? view->HardObject : Engine::Ref<Engine::GameObject>{};

    // Without a notice the branch holds an action that does nothing, so the parallel node always
    // gets three branches with something in them.
    NodeList hideNotice{Action([] {})};
    if (m_joinRaceNotice)
        hideNotice = {std::make_shared<BehaviorTree::TaskNode>([notice = m_joinRaceNotice] { return notice->HideAsync(); })};

    NodeList coins{
        Action([view, multiplied, big = m_flyCoinsBigEffect, plain = m_flyCoinsEffect, sfx = m_playNextLevelSfxBehaviorTree] {
            if (view) {
                Play(view->HideContinueButtonEffect);
                Play(view->HideMultiplyButtonEffect);
            }
            Play(multiplied() ? big : plain);
            // Starts the sound runner and goes on at once; the sounds continue beside the coin
            // flight.
            if (sfx) sfx->Execute();
        }),
        std::make_shared<WaitFor>([multiplied, regular = m_regularCounterUpdateDelay, multiply = m_multiplyCounterUpdateDelay] {
            // Chosen when the wait starts, so the counter changes at the moment that suits the
            // flight played just before.
            return static_cast<double>(multiplied() ? multiply : regular);
        }),
        Action([counter = m_softCurrencyCounterViewState, profile = m_playerProfile] {
            // The payout step has already run by now, so this takes the balance from the profile
            // after the reward, not a sum worked out here.
            if (counter && profile) counter->SetValue(profile->SoftCurrency());
        }),
    };

    NodeList hexidents{
        Wait(HexidentsDelayMs),
        Action([view] {
            if (!view) return;
            // Both animations are completed, whichever one was playing, so this step needs no
            // check for a hard level.
            Complete(view->HexidentsAnimationEffect);
            Complete(view->HexidentsHardLevelAnimationEffect);
        }),
        Action([exitEffect] { Play(exitEffect); }),
        Wait(ExitSoundDelayMs),
        PlaySound(player, Sound::HexidentsWinFlying),
        WaitUntil([exitEffect] { return !exitEffect || !exitEffect->IsPlaying(); }),
    };

    // Evaluated when the selector runs, after the payout, so it sees the level number as it stands
    // then. A daily challenge goes to the lobby whatever the level.
    const auto toLobby = [profile = m_playerProfile, configuration = m_gameConfiguration, mode = m_gameModeState] {
        if (mode && mode->Value() == GameMode::DailyChallenge) return true;
        const int redirect = configuration ? configuration->RedirectToLobbyAfterLevel : 0;
        // With a redirect level of 10, level 9 goes on to the next level and level 10 to the
        // lobby. Without a configuration the limit is 0, so a profile at level 0 or above goes to
        // the lobby; without a profile the answer is the next level.
        return profile && profile->CurrentLevel() >= redirect;
    };

    // The condition comes first, so when it fails nothing here has been touched and the selector
    // moves on to the next level.
    NodeList lobby{
        Condition(toLobby),
        Action([hardObject, source = m_exitToLobbySourceState] {
            SetActive(hardObject, false);
            if (source) source->SetValue(LevelExitSource::LevelWin);
        }),
        PlaySound(player, Sound::WinScreenClose),
    };
    if (m_exitToLobbyBehaviorTree)
        lobby.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
            Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(m_exitToLobbyBehaviorTree.Get())));
    else
        lobby.push_back(Action([] { Engine::Log::Error("PlayNextLevelBehaviorTree: no exit to the lobby"); }));

    // The overlay is shown and polled until it reports ready before anything behind it changes.
    // The reload stays last, since the steps before it still use the present popup and scene.
    NodeList nextLevel;
    if (m_loadingOverlay) {
        nextLevel.push_back(m_loadingOverlay->ShowAsNode());
        nextLevel.push_back(std::make_shared<BehaviorTree::UntilSuccess>(m_loadingOverlay->ReadyAsNode()));
    }
    nextLevel.push_back(Action([hardObject] { SetActive(hardObject, false); }));
    nextLevel.push_back(PlaySound(player, Sound::WinScreenClose));
    nextLevel.push_back(Action([background = m_backgroundView, camera = m_guiCamera, start = m_gameStartAnalyticsDataState] {
        // The camera goes into the background's camera property, and the start data below records
        // a new play that began from the win screen. Both are set before the reload is asked for.
        if (background) background->RenderingCamera()->SetValue(camera);
        if (start)
            start->SetValue(Analytics::SendGameStartAnalyticsCommand::EventData{Analytics::LevelPlayStatus::New,
                                                                                Analytics::Screens::WinScreen});
    }));
    nextLevel.push_back(Action([reload = m_reloadCurrentActivityCommand] {
        if (reload) reload->Execute();
    }));

    NodeList steps{
        Condition([claimed = m_claimed] {
            // The first run takes the claim and later runs fail here, before analytics and payout.
            // The continue button and the multiply tree run this same tree, so a win is paid
            // through one of them only. The flag lives outside the nodes and survives a rebuild,
            // and nothing in this tree clears it.
            if (*claimed) return false;
            *claimed = true;
            return true;
        }),
        Action([send = m_sendScreenInteractionAnalyticsEventCommand] {
            if (send) SendLevelAnalytics([&] { send->Execute({"Continue", Analytics::Screens::WinScreen, std::nullopt, nullptr}); });
        }),
        Action([blocker = m_inputBlocker, hide = m_hideRaceLeaderoardEffect] {
            // Touches are blocked before the payout and stay blocked, as no later step switches
            // the blocker off.
            SetActive(blocker, true);
            Play(hide);
        }),
        std::make_shared<LoggedStep>("Level payout",
                                     [update = m_updateProgressCommand, multiplied] {
                                         // A missing command is raised as an exception, so the
                                         // step meets it in the same way as a payout that throws.
                                         if (!update) throw std::runtime_error("no payout command");
                                         // The flag is read at this moment, so it must be set
                                         // before this tree is run for a multiplied reward.
                                         update->Execute(multiplied());
                                     }),
        std::make_shared<BehaviorTree::Parallel>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(std::move(hideNotice)),
            std::make_shared<BehaviorTree::Sequence>(std::move(coins)),
            std::make_shared<BehaviorTree::Sequence>(std::move(hexidents)),
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(std::move(lobby)),
            std::make_shared<BehaviorTree::Sequence>(std::move(nextLevel)),
        }),
    };
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

// Resolves its own player and haptics, because this tree is a separate component and takes nothing
// from the continue tree.
void PlayNextLevelSfxBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<Sound>>(player.get());
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr PlayNextLevelSfxBehaviorTree::Build() {
    const auto player = m_playOneShotEffect;
    NodeList steps{
        PlaySound(player, Sound::CoinsSplash),
        Action([haptic = m_playOneShotHaptic, provider = m_hapticsConfigurationProvider] {
            // The haptic needs both the player and the configuration; with either missing the
            // sounds still play.
            if (!haptic || !provider) return;
            try {
                haptic->Execute(provider->FirstEntry(Haptic::HapticConfig::EntryType::CollectCoins));
            } catch (const std::exception& e) {
                // The exception ends here, so a failed haptic can't stop the sounds that follow.
                Engine::Log::Error("Coin haptic failed: {}", e.what());
            }
        }),
        Wait(FirstDelayMs),
    };
    // Lays the repeats out as separate nodes, each sound followed by its pause. The accent after
    // the loop is therefore due FirstDelayMs + CollectingCount x CollectingDelayMs after the
    // splash, and changing any of the three shifts it against the coin flight.
    for (int i = 0; i < CollectingCount; ++i) {
        steps.push_back(PlaySound(player, Sound::CoinsCollecting));
        steps.push_back(Wait(CollectingDelayMs));
    }
    steps.push_back(PlaySound(player, Sound::CoinsAccentHUD));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime

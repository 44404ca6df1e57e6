/*
 * Fills in the game-over popup, opens it, then starts the play-on offer if there is one. Awake
 * notes the move count, Inject gathers the services, and Build lines up the steps as one sequence.
 * The loss count is read first because the price and the revive button depend on it, and the
 * content is switched on only after the labels and targets are set. The noted move count is shared
 * between Awake, Build and the level-end analytics step, which uses it to avoid reporting the same
 * loss twice.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowGameOverPopupBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverNodes.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPrices.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

namespace {

using namespace GameOverNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

void SetText(const Engine::Ref<Engine::TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The result is not held at zero: a target of 0 with 5 collected gives -5, which stays out of
// sight because an object with no target is switched off. A missing state counts as nothing
// collected.
template <typename TState>
int Missing(int target, const std::shared_ptr<TState>& collected) {
    return target - (collected ? collected->Value() : 0);
}

} // namespace

// The count noted here is what the analytics step later compares with, so a loss is reported only
// if moves have changed since.
void ShowGameOverPopupBehaviorTree::Awake() {
    ComponentBehaviorTree::Awake();
    if (m_levelMovesState) m_previousMovesNum->SetValue(m_levelMovesState->Value());
}

void ShowGameOverPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    // The configuration is taken from its provider; without one it stays unset and the lives label
    // shows a maximum of 0.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_gameSceneApplicationQuitHandler, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_levelEndAnalytics, container);
    Engine::ResolveIfUnset(m_sendGameCompleteAnalyticsCommand, container);
    // The field is typed by the effect's base, so the resolved player is wrapped in a Ref of that
    // type by hand.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>>(player.get());
    Engine::ResolveIfUnset(m_adBreakSceneLoadingBlocked, container);
    Engine::ResolveIfUnset(m_levelScoreState, container);
    Engine::ResolveIfUnset(m_woodState, container);
    Engine::ResolveIfUnset(m_coinsState, container);
    Engine::ResolveIfUnset(m_gemsState, container);
    Engine::ResolveIfUnset(m_heartGemsState, container);
    Engine::ResolveIfUnset(m_starGemsState, container);
    Engine::ResolveIfUnset(m_sleepingTileState, container);
    Engine::ResolveIfUnset(m_eggsState, container);
    Engine::ResolveIfUnset(m_eggsBrownState, container);
}

NodePtr ShowGameOverPopupBehaviorTree::Build() {
    const auto moves = m_levelMovesState;
    // A value of -1 means no count has been noted yet, as when Awake had no moves state. It is
    // filled in before any step runs, so the analytics step has a real count to compare with.
    if (m_previousMovesNum->Value() == -1 && moves) m_previousMovesNum->SetValue(moves->Value());
    const auto previousMoves = m_previousMovesNum;
    const auto view = m_popupView;
    const auto level = m_levelConfiguration;
    const auto profile = m_playerProfile;
    const auto modeState = m_gameModeState;
    const auto dayState = m_dailyChallengeDateState;
    const auto mode = [modeState] { return modeState ? modeState->Value() : GameMode::Journey; };
    // Shared cells that carry the loss count and price from the steps that work them out to the
    // steps that show them.
    const auto loseNumber = std::make_shared<int>(0);
    const auto price = std::make_shared<int>(0);
    // Fixed at build, unlike the player's lives, which are read when the label is written.
    const int maxLives = m_gameConfiguration && m_gameConfiguration->PlayerConfiguration
                             ? m_gameConfiguration->PlayerConfiguration->MaxLivesAmount()
                             : 0;

    NodeList steps;
    // Has to run before the price and revive steps, which would otherwise see the initial 0. The
    // day matters only in the daily challenge; without a day state a default date is looked up.
    steps.push_back(Action([=] {
        *loseNumber = GameOverPrices::LoseNumber(mode(), profile.get(), dayState ? dayState->Value() : Engine::DateTime{});
    }));
    // Stays off while the popup is open; the play-on and revive trees turn it on again when play
    // resumes.
    steps.push_back(SetQuitHandlerActive(m_gameSceneApplicationQuitHandler, false));
    steps.push_back(SendAnalytics([send = m_sendGenericAnalyticsEventCommand, mode] {
        if (!send) return;
        Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
        data.GameType = Analytics::GameModeName(mode());
        data.ScreenName = Analytics::Screens::GameOver;
        data.Payload = Analytics::MakeAnalyticsPayload({{"source", std::string(Analytics::Screens::GameScreen)}});
        send->Execute(std::move(data));
    }));
    // Reports the loss once per move count. With 20 noted and 0 now, both events are sent and 0 is
    // noted; opening the popup again at 0 sends nothing. Once the player has gone on and the count
    // differs, the next loss is reported again.
    steps.push_back(Action([previousMoves, moves, end = m_levelEndAnalytics, complete = m_sendGameCompleteAnalyticsCommand] {
        const int now = moves ? moves->Value() : 0;
        if (previousMoves->Value() == now) return;
        if (end) SendLevelAnalytics([&] { end->SendGameEnd(LevelEndReason::Fail); });
        if (complete) SendLevelAnalytics([&] { complete->Execute({false}); });
        previousMoves->SetValue(now);
    }));
    steps.push_back(Action([player = m_playOneShotEffect] {
        if (player) player->Play(PlayOneShotEffectIds::SoundEffect::GameLose);
    }));
    steps.push_back(Action([view, profile, maxLives] {
        if (view) SetText(view->m_livesCountText, std::to_string(profile ? profile->PlayerLives() : 0) + "/" + std::to_string(maxLives));
    }));
    // The labels are written for every one of these targets, wanted or not; the next step decides
    // which of them can be seen. The collected amounts are read when this runs, so they match the
    // moment of the loss.
    steps.push_back(Action([=, score = m_levelScoreState, wood = m_woodState, coins = m_coinsState, gems = m_gemsState,
                            heart = m_heartGemsState, star = m_starGemsState, sleeping = m_sleepingTileState] {
        if (!view || !level) return;
        SetText(view->m_scoreTargetText, std::to_string(Missing(level->TargetScore(), score)));
        SetText(view->m_woodTargetText, std::to_string(Missing(level->TargetWoodPlanks(), wood)));
        SetText(view->m_coinsTargetText, std::to_string(Missing(level->TargetCoins(), coins)));
        SetText(view->m_gemsTargetText, std::to_string(Missing(level->TargetGems(), gems)));
        SetText(view->m_gemsHeartTargetText, std::to_string(Missing(level->TargetHeartGems(), heart)));
        SetText(view->m_gemsStarTargetText, std::to_string(Missing(level->TargetStarGems(), star)));
        SetText(view->m_sleepingTileTargetText, std::to_string(Missing(level->TargetSleepingTile(), sleeping)));
    }));
    // The view, the level and these flags are read at build, so a level configuration changed
    // afterwards does not alter which targets this step shows.
    if (view && level) {
        const bool wood = level->TargetWoodPlanks() > 0, score = level->TargetScore() > 0, coins = level->TargetCoins() > 0,
                   gems = level->TargetGems() > 0, heart = level->TargetHeartGems() > 0, star = level->TargetStarGems() > 0,
                   sleeping = level->TargetSleepingTile() > 0;
        steps.push_back(Action([=] {
            SetActive(view->m_woodTargetView, wood);
            SetActive(view->m_scoreTargetView, score);
            SetActive(view->m_coinsTargetView, coins);
            SetActive(view->m_gemsTargetView, gems);
            SetActive(view->m_heartGemsTargetView, heart);
            SetActive(view->m_starGemsTargetView, star);
            SetActive(view->m_sleepingTileTargetView, sleeping);
        }));
    }
    steps.push_back(Action([view, level, eggs = m_eggsState, brown = m_eggsBrownState] {
        if (!view || !level) return;
        // A wanted egg target is shown with its missing count, and one of zero or less is hidden,
        // so 3 wanted and 1 collected shows 2. If the command for the chosen case is unset, the
        // target is left as it was.
        const auto show = [](const Engine::Ref<GameOverTargetView>& target, int wanted, int missing) {
            if (!target) return;
            if (wanted > 0 && target->Show) target->Show->Execute(missing);
            else if (wanted <= 0 && target->Hide) target->Hide->Execute();
        };
        show(view->m_eggsTargetView, level->TargetEggs(), Missing(level->TargetEggs(), eggs));
        show(view->m_eggsBrownTargetView, level->TargetEggsBrown(), Missing(level->TargetEggsBrown(), brown));
    }));
    // The revive tree leaves its button disabled after a finished video, so it is enabled here
    // each time the popup is shown.
    steps.push_back(Action([button = m_reviveButtonSelectable] {
        if (button) button->SetInteractable(true);
    }));
    // Uses the loss count read in the first step: a cost of 900 with 2 journey losses is shown as
    // 1800. The play-on tree works out its own price at the press, so this value is for the label
    // only.
    steps.push_back(Action([=] {
        *price = GameOverPrices::PlayOnPrice(level ? level->PlayOnCost() : 0, mode(), *loseNumber);
        if (view) SetText(view->m_playOnPriceText, std::to_string(*price));
    }));
    // A loss count of 0 or 1 shows the button, 2 or more hides it, so a button hidden earlier can
    // also come back.
    steps.push_back(Action([view, loseNumber] {
        if (view) SetActive(view->m_reviveButton, GameOverPrices::OffersRevive(*loseNumber));
    }));
    // Comes after the steps above so that the popup does not appear with the texts and targets of
    // an earlier loss.
    steps.push_back(Action([view] {
        if (view) SetActive(view->m_content, true);
    }));
    // Run in order once the popup is open: the offer first, when there is one, then the flag that
    // blocks the ad break. If the offer's node fails, the sequence ends before the flag is set.
    NodeList last;
    if (m_showPlayOnOfferBehaviorTree) last.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(m_showPlayOnOfferBehaviorTree));
    last.push_back(Action([blocked = m_adBreakSceneLoadingBlocked] {
        if (blocked) blocked->SetValue(true);
    }));
    // The wrapper turns a failure in these last steps into success, so the show tree does not fail
    // because of the offer when the popup is already open.
    steps.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(last))));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime

/*
 * Builds the node sequence that reports the win screen, offers an interstitial, plays the win
 * sound, fills and activates the popup, and then starts the race steps. Inject gathers the
 * services first, and Build copies them with a snapshot of mode, date, level and league into
 * locals that the step lambdas capture by value. Values computed in Build are therefore fixed for
 * the life of the built tree, while calls made inside a lambda read the state at the moment the
 * step runs. Optional work is wrapped so that its failure doesn't stop the steps after it.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelWon/ShowPlayNextLevelPopupBehaviorTree.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Scene.h"
#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonNodes.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

namespace {

using namespace LevelWonNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using PopupViewWrites::Play;
using PopupViewWrites::SetActive;
using PopupViewWrites::SetText;

} // namespace

const std::string& ShowPlayNextLevelPopupBehaviorTree::Placement(GameMode mode, const PlayerProfile* profile,
                                                                 const Engine::DateTime& date) {
    if (mode != GameMode::DailyChallenge) return AdsBT::InterstitialPlacements::LevelCompletion;
    // A missing profile or missing challenge data counts as "not a tutorial date", so the ordinary
    // daily challenge placement is used. The result is returned by reference, so each branch must
    // name a string that outlives the call.
    const auto& data = profile ? profile->DailyChallengeData() : nullptr;
    if (data && data->TutorialLevels.Contains(date)) return AdsBT::InterstitialPlacements::DailyChallengeTutorialLevelCompletion;
    return AdsBT::InterstitialPlacements::DailyChallengeLevelCompletion;
}

void ShowPlayNextLevelPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_raceNotices, container);
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    // The field has the general playable type while the container is asked for the concrete
    // player, so the result is converted here by hand instead of going through ResolveIfUnset.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<Sound>>(player.get());
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
    // The configuration is not resolved directly: it is taken from its provider once, at
    // injection, and an already set one is kept.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
}

BehaviorTree::NodePtr ShowPlayNextLevelPopupBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto level = m_levelConfiguration;
    const auto configuration = m_gameConfiguration;
    const auto view = m_popupView;
    const auto player = m_playOneShotEffect;
    // Without a mode state the popup behaves as in the journey. Without a profile the level counts
    // as 0.
    const GameMode mode = m_gameModeState ? m_gameModeState->Value() : GameMode::Journey;
    const bool dailyChallenge = mode == GameMode::DailyChallenge;
    const Engine::DateTime date = m_dailyChallengeDateState ? m_dailyChallengeDateState->Value() : Engine::DateTime{};
    const bool hard = level && level->IsHard();
    const int currentLevel = profile ? profile->CurrentLevel() : 0;

    // A player who has joined no league has no league to show (and nothing to look up).
    std::shared_ptr<const LeagueLeaderboardConfiguration> league;
    const std::string leagueId = profile ? profile->LeagueId().value_or("") : "";
    if (m_leaguesConfigurationProvider && !leagueId.empty()) {
        // A failed lookup is logged and leaves the league null. That only turns the trophy label
        // off later, whereas an escaping exception would abort the building of the whole popup.
        try {
            league = m_leaguesConfigurationProvider->ActiveLeagueLeaderboardConfiguration(leagueId);
        } catch (const std::exception& e) {
            Engine::Log::Error("Level won popup: no league configuration: {}", e.what());
        }
    }
    const Engine::CancellationToken token = GetGameObject().GetScene().LifetimeToken();
    const std::string& placement = Placement(mode, profile.get(), date);
    // A true value also proves that the profile and its piggy bank data were present at build
    // time, which the popup step relies on when it reads IsFull.
    const bool piggyAvailable = profile && profile->PiggyBankData() && profile->PiggyBankData()->IsAvailable;

    std::string levelLabel;
    // The current level counts from zero and the label from one: level 41 is shown as "42". In the
    // daily challenge a date on the 17th gives "17".
    if (mode == GameMode::Journey) levelLabel = std::to_string(currentLevel + 1);
    else if (dailyChallenge) levelLabel = std::to_string(date.Day());

    BehaviorTree::ReadOnlyPropertyPtr<bool> shown;
    // The selector stops at its first success, so a player without ads never reaches the
    // interstitial. AlwaysSuccess turns a failed or unavailable ad into a success; without it the
    // selector would fail and the surrounding sequence would end before the popup appears.
    NodePtr interstitial = std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::ConditionNode>([profile] { return profile && profile->HasNoAds(); }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(AdsBT::ShowInterstitial(placement, BehaviorTree::Out(shown), token)),
    });

    // The list order is the running order, and a failing step ends the sequence. The win sound
    // follows the interstitial so that it starts only after the ad step has finished.
    NodeList steps{
        Action([send = m_sendGenericAnalyticsEventCommand, mode] {
            if (!send) return;
            SendLevelAnalytics([&] {
                Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
                data.GameType = Analytics::GameModeName(mode);
                data.ScreenName = Analytics::Screens::WinScreen;
                data.Payload = Analytics::MakeAnalyticsPayload({{"source", std::string(Analytics::Screens::GameScreen)}});
                send->Execute(std::move(data));
            });
        }),
        std::move(interstitial),
        PlaySound(player, hard ? Sound::GameHardWin : Sound::GameWin),
        Action([=] {
            // Everything is written in one step, in this order: skins and texts first, then the
            // popup's object switched on, then the effects. The popup thus appears already filled.
            if (!view) return;
            SetActive(view->HardObject, hard);
            SetActive(view->RegularLevelSkin, !hard);
            SetActive(view->HardLevelSkin, hard);
            SetText(view->LevelText, levelLabel);
            SetText(view->LevelHardText, levelLabel);
            // In the daily challenge the day is still written to both labels, but their objects
            // are switched off here.
            if (view->LevelText) view->LevelText->GetGameObject().SetActive(mode == GameMode::Journey);
            if (view->LevelHardText) view->LevelHardText->GetGameObject().SetActive(mode == GameMode::Journey);
            SetText(view->WinCoinsText, std::to_string(level ? level->CurrencyReward() : 0));
            const int unlock = configuration ? configuration->PiggyBankUnlockLevel : 0;
            // The unlock level is compared with the zero-based current level: with an unlock level
            // of 10, level 9 hides the icon and level 10 shows it. Without a configuration the
            // threshold is 0, so availability alone decides.
            if (currentLevel >= unlock && piggyAvailable) {
                SetText(view->PiggyCountText, std::to_string(configuration ? configuration->PiggyBankLevelPassCoinsAmount : 0));
                SetActive(view->PiggyIcon, true);
                if (profile->PiggyBankData()->IsFull) SetActive(view->PiggyIconFull, true);
            } else {
                SetActive(view->PiggyIcon, false);
            }
            SetText(view->TrophyCountText, "+" + std::to_string(level ? level->TrophyCount() : 0));
            SetText(view->MultiplierText, "X" + std::to_string(level ? level->CurrencyRewardMultiplier() : 0));
            // The end moment is exclusive: a league that started Monday 00:00 with a duration of
            // 604800 seconds shows the label until just before the next Monday 00:00. The clock is
            // read when the step runs, not when the tree is built.
            const bool leagueRuns =
                profile && profile->LeagueUnlocked && league &&
                Engine::DateTime::UtcNow() < profile->LeagueStartDate() + Engine::TimeSpan::FromSeconds(league->LeagueTimeDuration);
            SetActive(view->TrophyLabel, leagueRuns);
            // The subtraction converts a level counted from one to the zero-based current level:
            // unlock level 5 gives 4, so the button first shows on the level labelled "5". Without
            // a configuration the bound is -1 and the button shows on every level.
            const int multiplyFrom = (configuration ? configuration->LevelWinMultiplierUnlockLevel : 0) - 1;
            SetActive(view->MultiplyButton, currentLevel >= multiplyFrom);
            view->GetGameObject().SetActive(true);
            if (dailyChallenge) Play(hard ? view->NoNumbersSkinHardLevelEffect : view->NoNumbersSkinEffect);
            else Play(hard ? view->NumbersSkinHardLevelEffect : view->NumbersSkinEffect);
            Play(hard ? view->HexidentsHardLevelAnimationEffect : view->HexidentsAnimationEffect);
        }),
    };
    // The race steps are appended only when the service exists, so the tree has no empty nodes for
    // them. The notice is awaited, and AlwaysSuccess keeps its failure from blocking the
    // leaderboard start.
    if (m_raceNotices) {
        steps.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::TaskNode>(
            [race = m_raceNotices] { return race->ShowJoinRaceNoticeAsync(JoinRaceDisplaySource::WinScreen); })));
        if (!dailyChallenge)
            steps.push_back(Action([race = m_raceNotices] {
                // A standard exception stops here and is logged, so the already visible popup
                // isn't reported as failed because of the race.
                try {
                    race->StartRaceLeaderboard();
                } catch (const std::exception& e) {
                    Engine::Log::Error("Race leaderboard failed: {}", e.what());
                }
            }));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime

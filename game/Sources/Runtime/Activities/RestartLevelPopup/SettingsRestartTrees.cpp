/*
 * Builds three trees for restarting a level from the settings popup: the retry button's, the
 * restart popup's confirm and its close. Retry either plays a rewarded video and restarts at once,
 * in the daily challenge, or swaps the settings content for the restart popup, whose confirm
 * charges a life and restarts and whose close swaps back. Both restart paths share the helper
 * nodes that report the end, mark the next start, delete the save and reload. Branches are
 * Selectors over Sequences, so a failing step sends control to the next branch; steps that must
 * not do so are wrapped in AlwaysSuccess.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/SettingsRestartTrees.h"

#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
namespace Screens = Analytics::Screens;

NodePtr Sequence(NodeList steps) { return std::make_shared<BehaviorTree::Sequence>(std::move(steps)); }

// Without the analytics service the step does nothing and the sequence goes on.
NodePtr GameEndRestart(std::shared_ptr<ILevelEndAnalytics> analytics) {
    return Action([analytics = std::move(analytics)] {
        if (analytics) SendLevelAnalytics([&] { analytics->SendGameEnd(LevelEndReason::Restart); });
    });
}

// Leaves a value for the level start that follows the reload, so it has to come before Reload in a
// sequence.
NodePtr NextStartIsRestart(std::shared_ptr<Analytics::GameStartAnalyticsDataState> start) {
    return Action([start = std::move(start)] {
        if (start) start->SetValue(Analytics::SendGameStartAnalyticsCommand::EventData{Analytics::LevelPlayStatus::Restart, "Restart_Level"});
    });
}

// Throws inside the LoggedStep when there is no file command. Unlike Reload, the node is not
// wrapped here, so callers put AlwaysSuccess around it to keep a failed delete from ending their
// sequence.
NodePtr DeleteLevel(std::shared_ptr<ILevelFileCommands> file) {
    return std::make_shared<LoggedStep>("Level save delete", [file = std::move(file)] {
        if (!file) throw std::runtime_error("no level file command");
        file->DeleteLevel();
    });
}

// Wrapped here, so a missing command or a failing reload does not stop the steps after it.
NodePtr Reload(std::shared_ptr<IReloadCurrentActivityCommand> reload) {
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedStep>("Activity reload", [reload = std::move(reload)] {
        if (!reload) throw std::runtime_error("no reload command");
        reload->Execute();
    }));
}

} // namespace

// Clone copies the fields, so the copy's scene references still point at the original's objects
// until they are remapped here. A new scene reference needs its own line; the services stay
// shared.
void RestartLevelFromSettingsBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_popupView);
    map.Remap(m_showLivesPopupBehaviorTree);
    map.Remap(m_hideSettingsPopupBehaviorTree);
}

// Covers the services only: the popup view and the two tree references have to be set by the scene
// builder.
void RestartLevelFromSettingsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_profileAnalytics, container);
    Engine::ResolveIfUnset(m_levelAnalytics, container);
    Engine::ResolveIfUnset(m_streakProgress, container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_reloadCurrentActivityCommand, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr RestartLevelFromSettingsBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto mode = m_gameModeState;
    // An unset mode counts as journey, and the test below is then false. In a mode that is neither
    // of the two, a life is taken and the lose count cleared, but the streak is kept. Both lambdas
    // read the mode when a step runs, not at build.
    const auto journey = [mode] { return !mode || mode->Value() == GameMode::Journey; };
    const auto dailyChallenge = [mode] { return mode && mode->Value() == GameMode::DailyChallenge; };
    // Only the ad node receives this; no later step reads it, so the ad's outcome does not steer
    // the restart.
    std::shared_ptr<BehaviorTree::StateProperty<bool>> shown;
    // The leading condition is the one meant to fail: it sends the outer Selector to the no-lives
    // branch, and it also proves the profile is set, which is why later steps use it unchecked.
    // The ad, the delete and the reload are wrapped in AlwaysSuccess, since a failure there would
    // open the lives popup in the middle of a restart.
    const NodePtr restart = Sequence({
        TreeNodes::Condition([profile] { return profile && (profile->PlayerLives() > 0 || profile->HasInfiniteLives()); }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            TreeNodes::Condition([profile] { return profile->HasNoAds(); }),
            std::make_shared<BehaviorTree::AlwaysSuccess>(AdsBT::ShowInterstitial(
                AdsBT::InterstitialPlacements::RestartLevel, BehaviorTree::Out(shown), GetGameObject().GetScene().LifetimeToken())),
        }),
        Action([profile, dailyChallenge, moves = m_levelMovesState, analytics = m_profileAnalytics] {
            // Returns before everything below, so infinite lives also leave the timestamp, the
            // lives event and the lose count as they were.
            if (profile->HasInfiniteLives()) return;
            profile->SetPlayerLivesLastUpdateTime(Engine::DateTime::UtcNow());
            // Runs before the analytics call, so 3 lives are already stored as 2 when the event
            // with the change of -1 is sent; its moves field is -1 when the moves state is unset.
            profile->SetPlayerLives(profile->PlayerLives() - 1);
            if (analytics)
                SendLevelAnalytics([&] { analytics->SendLivesUpdate({-1, "Restart_Level", "game_end", moves ? moves->Value() : -1}); });
            // The daily challenge keeps its lose counts per day, so the level's own count is left
            // alone there.
            if (!dailyChallenge()) profile->SetCurrentLevelLoseNumber(0);
        }),
        Action([profile, journey, streak = m_streakProgress, quests = m_weeklyQuestsObserver] {
            // Only a journey restart breaks the streak; the profile's count, the streak progress
            // and the weekly quest are cleared together so that they agree.
            if (!journey()) return;
            profile->SetWinStreak(0);
            if (streak) streak->ResetStreakProgress();
            if (quests) quests->Notify("complete_levels_in_row", 0);
        }),
        GameEndRestart(m_levelAnalytics),
        NextStartIsRestart(m_gameStartAnalyticsDataState),
        std::make_shared<BehaviorTree::AlwaysSuccess>(DeleteLevel(m_levelFileCommands)),
        Reload(m_reloadCurrentActivityCommand),
        TreeNodes::RunTree(m_hideSettingsPopupBehaviorTree, "The settings popup's close tree"),
    });
    // Reached when the restart sequence fails, in the normal case because there are neither lives
    // nor infinite lives.
    const NodePtr noLives = Sequence({
        Action([view = m_popupView] {
            if (view) TreeNodes::SetActive(view->Content, false);
        }),
        Analytics::ScreenNodes::Shown(m_sendGenericAnalyticsEventCommand, m_gameModeState, Screens::RestoreLives, "Settings"),
        TreeNodes::RunTree(m_showLivesPopupBehaviorTree, "The lives popup's show tree"),
    });
    // The tap is reported ahead of the Selector, so it is sent whichever branch follows.
    return Sequence({
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::ConfirmRetry, "Retry"),
        std::make_shared<BehaviorTree::Selector>(NodeList{restart, noLives}),
    });
}

void SettingPopupRestartBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_retryButton);
    map.Remap(m_settingPopupContent);
    map.Remap(m_showRestartLevelPopupBehaviorTree);
    map.Remap(m_hideSettingsPopupBehaviorTree);
    map.Remap(m_showRewardedVideoTree);
}

void SettingPopupRestartBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
    Engine::ResolveIfUnset(m_dailyChallengeGeneralConfigurationProvider, container);
    Engine::ResolveIfUnset(m_levelAnalytics, container);
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_reloadCurrentActivityCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

// The placement and the rewarded-video node are fixed at build: the configuration and
// m_showRewardedVideoTree must be ready by then, and later changes to them are not seen by this
// tree.
NodePtr SettingPopupRestartBehaviorTree::Build() {
    const auto mode = m_gameModeState;
    // Stays empty without a provider or a configuration, and is passed on to the video flow that
    // way.
    std::optional<std::string> placement;
    if (m_dailyChallengeGeneralConfigurationProvider)
        if (const auto configuration = m_dailyChallengeGeneralConfigurationProvider->Configuration())
            placement = configuration->RetryInterstitialPlacement;
    // Links the video flow to the branch after it: the flow gets this property as its input, and
    // the If reads it. It starts false, so a flow that never sets it leads to the Else branch.
    const auto watched = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    // Fallback without a video tree: it logs, the property stays false, and the Else branch brings
    // the button back with no restart.
    NodePtr video = Action([] { Engine::Log::Error("SettingPopupRestartBehaviorTree: no rewarded-video tree"); });
    if (m_showRewardedVideoTree)
        video = std::make_shared<BehaviorTree::AlwaysSuccess>(m_showRewardedVideoTree->Execute(ShowRewardedVideoInput{watched, Source, placement}));
    // Hidden before the video and shown again only in the Else branch.
    const auto button = m_retryButton;

    // Only the mode condition should fail here, handing over to the journey branch. The video is
    // wrapped in AlwaysSuccess so that a failed flow reaches the If below instead of opening the
    // restart popup.
    const NodePtr dailyChallenge = Sequence({
        TreeNodes::Condition([mode] { return mode && mode->Value() == GameMode::DailyChallenge; }),
        Action([button] { TreeNodes::SetActive(button, false); }),
        video,
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([watched] { return watched->Value(); }))
            ->Then(Sequence({
                // No life is charged on this path, as the video pays for the restart. The settings
                // popup is closed before the delete and the reload, whereas the settings confirm
                // closes it last.
                GameEndRestart(m_levelAnalytics),
                NextStartIsRestart(m_gameStartAnalyticsDataState),
                Action([profile = m_playerProfile, date = m_dailyChallengeDateState] {
                    if (!profile) return;
                    const Engine::DateTime day = date ? date->Value() : Engine::DateTime{};
                    // Clears an existing entry without creating one: a day stored with 2 losses
                    // goes to 0, and a day with no entry stays absent. Without a date state the
                    // default date is looked up.
                    if (profile->CurrentDCLevelsLoseNumber.Find(day)) profile->CurrentDCLevelsLoseNumber.Set(day, 0);
                }),
                TreeNodes::RunTree(m_hideSettingsPopupBehaviorTree, "The settings popup's close tree"),
                std::make_shared<BehaviorTree::AlwaysSuccess>(DeleteLevel(m_levelFileCommands)),
                Reload(m_reloadCurrentActivityCommand),
            }))
            ->Else(Action([button] {
                // Logged for every unwatched outcome, including a flow that failed or was not set.
                Engine::Log::Error("reward ad video was skipped");
                TreeNodes::SetActive(button, true);
            })),
    });
    // Taken in every mode other than the daily challenge, also when the mode is unset. The show
    // tree runs first, so if it fails the sequence stops and the settings content stays visible.
    const NodePtr journey = Sequence({
        TreeNodes::RunTree(m_showRestartLevelPopupBehaviorTree, "The restart popup's show tree"),
        Action([content = m_settingPopupContent] { TreeNodes::SetActive(content, false); }),
    });
    return Sequence({
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::Settings, "Retry"),
        std::make_shared<BehaviorTree::Selector>(NodeList{dailyChallenge, journey}),
    });
}

void SettingPopupHideRestartBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

// Undoes the swap made by the journey branch of the retry tree; an unset popup view skips only the
// hiding, and the settings content is still shown.
NodePtr SettingPopupHideRestartBehaviorTree::Build() {
    return Sequence({
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Screens::RestartLevel, "Close"),
        Action([view = m_popupView] {
            if (view) TreeNodes::SetActive(view->Content, false);
        }),
        Action([content = m_settingPopupContent] { TreeNodes::SetActive(content, true); }),
    });
}

} // namespace Client::Runtime

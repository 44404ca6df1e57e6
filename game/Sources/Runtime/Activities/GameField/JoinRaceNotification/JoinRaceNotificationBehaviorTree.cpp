/*
 * Decides at each call whether the join-race banner shows, and builds the nodes that show it, wait
 * and hide it. Build tests the game mode, the race record and the configuration first, then places
 * the view, and only for a level start looks at the shown flags and delays. The tests run while
 * the tree is built; the flag, the label and the place state change later, when the nodes run. The
 * show and hide rules are static and take the view and state as arguments, so they also work
 * without a tree.
 */
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationBehaviorTree.h"

#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;

// Succeeds without doing anything, so a caller waiting for the tree simply goes on.
NodePtr Nothing() { return BehaviorTree::ReturnSuccess::Default(); }

// Whole or not, the seconds from `since` to now (negative when `since` lies ahead).
double SecondsSince(const Engine::DateTime& since) { return (Engine::DateTime::UtcNow() - since).TotalSeconds(); }

// The hide rule's test: the banner is up and not already leaving.
bool Hideable(const Engine::Ref<JoinRaceNotificationView>& view) {
    // An inactive object means the banner was not shown yet or its hide effect has already turned
    // it off. While fading out it is still active, hence the second test on the effect.
    if (!view || !view->GetGameObject().ActiveSelf()) return false;
    const Effects::EffectRef& hide = view->HideEffect();
    return !(hide && hide->IsPlaying());
}

} // namespace

void JoinRaceNotificationBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_ingameBannerPlaceAvailableState, container);
}

NodePtr JoinRaceNotificationBehaviorTree::ShowAsNode(Engine::Ref<JoinRaceNotificationView> view,
                                                     std::shared_ptr<IngameBannerPlaceAvailableState> place, int stageIndex) {
    return TreeNodes::Action([view = std::move(view), place = std::move(place), stageIndex] {
        JoinRaceNotificationView& banner = Engine::Deref(view, "m_view");
        if (place) place->SetValue(false);
        // The index counts from 0 and the label from 1: index 2 with the template "Stage {0}"
        // gives "Stage 3". StageTemplate is evaluated before SetText overwrites the label, so the
        // first show still finds the placeholder.
        if (banner.RaceStageText())
            banner.RaceStageText()->SetText(NotificationTexts::ReplacePlaceholder(banner.StageTemplate(), std::to_string(stageIndex + 1)));
        if (banner.ShowEffect()) banner.ShowEffect()->Play();
    });
}

NodePtr JoinRaceNotificationBehaviorTree::HideAsNode(Engine::Ref<JoinRaceNotificationView> view,
                                                     std::shared_ptr<IngameBannerPlaceAvailableState> place) {
    return TreeNodes::Action([view = std::move(view), place = std::move(place)] {
        // The player may have joined during the wait, in which case the join tree has already
        // hidden the banner and freed the place. Returning here keeps the timed hide from playing
        // the effect again.
        if (!Hideable(view)) return;
        if (view->HideEffect()) view->HideEffect()->Play();
        if (place) place->SetValue(true);
    });
}

// The parameters are taken by value so that the coroutine keeps the view and the state alive
// across the await.
Engine::Task<> JoinRaceNotificationBehaviorTree::HideAsync(Engine::Ref<JoinRaceNotificationView> view,
                                                           std::shared_ptr<IngameBannerPlaceAvailableState> place) {
    if (!Hideable(view)) co_return;
    Engine::Task<> hiding = view->HideEffect() ? view->HideEffect()->PlayAsync() : Engine::Task<>::CompletedTask();
    // Set before the await, so the place is reported free without waiting for the effect to end.
    if (place) place->SetValue(true);
    co_await hiding;
}

NodePtr JoinRaceNotificationBehaviorTree::Build(DisplaySource displaySource) {
    // Tested ahead of the early returns, so a wrong source raises even when no banner would have
    // been shown.
    if (displaySource != DisplaySource::LevelStart && displaySource != DisplaySource::WinScreen)
        throw Engine::ArgumentOutOfRangeError("displaySource: " + std::to_string(static_cast<int>(displaySource)));

    if (m_gameModeState && m_gameModeState->Value() == GameMode::DailyChallenge) return Nothing();
    const std::shared_ptr<RaceData> race = m_playerProfile ? m_playerProfile->RaceData : nullptr;
    if (!race || !race->Unlocked || race->StageStarted) return Nothing();
    if (race->NextRaceAvailableTime > Engine::DateTime::UtcNow()) return Nothing();

    std::shared_ptr<const RaceConfiguration> configuration;
    // A std::exception from the lookup ends as a warning and no banner, so it does not reach the
    // level start or win screen that asked.
    try {
        configuration = Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider").ActiveConfiguration();
    } catch (const std::exception& error) {
        Engine::Log::Warning("The join-race banner has no race configuration: {}", error.what());
        return Nothing();
    }
    const StageConfiguration* stage = RaceStageChoice::Current(RaceStageChoice::Offered(configuration.get()), *race);
    if (!stage) return Nothing();

    // Done at build time, so the banner already stands in its new place when the show effect turns
    // it on.
    if (m_view) m_view->PlaceFor(displaySource == DisplaySource::WinScreen);
    const NodePtr show = ShowAsNode(m_view, m_ingameBannerPlaceAvailableState, race->CurrentStageIndex);
    // The win screen neither reads nor sets the shown flags, so its banner does not use up the
    // level start's notice.
    if (displaySource == DisplaySource::WinScreen) return show;

    // LevelStart: the flag of the event, or of the stage since the last one closed.
    bool RaceData::*flag = nullptr;
    // Needed because a delay of -1 passes the elapsed-time tests below: 500 seconds is not less
    // than -1, so without it the banner would show at once.
    bool never = false;
    if (race->EventStarted) {
        flag = &RaceData::JoinRaceStageNotificationShown;
        // With a cooldown of 60, a stage finished 45 seconds ago gives nothing and leaves the flag
        // unset, so a later level start tries again; from 60 seconds on the banner may show.
        if (race->JoinRaceStageNotificationShown || SecondsSince(race->StageFinishTime) < stage->LevelPopUpActiveCooldown)
            return Nothing();
        never = stage->LevelPopUpActiveCooldown == -1;
    } else {
        flag = &RaceData::JoinRaceEventNotificationShown;
        if (race->JoinRaceEventNotificationShown || SecondsSince(race->NextRaceAvailableTime) < configuration->LevelPopUpStart)
            return Nothing();
        const bool firstStageNever = !race->FtuePassed && configuration->FtueStage && configuration->FtueStage->LevelPopUpActiveCooldown == -1;
        never = configuration->LevelPopUpStart == -1 || firstStageNever;
    }
    // The member pointer lets one action serve both flags, and the captured record stays alive
    // until the action has run.
    const NodePtr setFlag = TreeNodes::Action([race, flag] { (*race).*flag = true; });
    if (never) return setFlag;

    const auto game = m_gameConfigurationProvider ? m_gameConfigurationProvider->Get() : nullptr;
    const int seconds = game ? game->LteNotificationDuration : GameConfiguration().LteNotificationDuration;
    // The flag is set first, so a run cut short during the wait still counts as shown. Wait takes
    // milliseconds: 4 seconds become 4000.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        setFlag,
        show,
        std::make_shared<BehaviorTree::Wait>(seconds * 1000.0),
        HideAsNode(m_view, m_ingameBannerPlaceAvailableState),
    });
}

} // namespace Client::Runtime

/*
 * Builds the tree behind the calendar's play button, from the tap to the entry into the game
 * field. Build checks the selected day against a single reading of the clock and ends early when
 * no day is selected or the window belongs to another month. Otherwise it returns one Sequence:
 * report the tap, show a video for a locked day, write the profile and the shared states, then
 * enter the field. The order matters, because a step that fails stops the ones after it. Awake
 * must have run before Build, as it records the month the window was opened in.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengePlayButtonHandlerTree.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarReload.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarSelectedDay.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/CalendarSelectedDayState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/ShowDailyChallengeWindowState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayLevelChecks.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;

namespace {

Analytics::LevelPlayStatus PlayStatus(const DailyChallengeData* data, const Engine::DateTime& day) {
    std::error_code error;
    // A saved game wins over the attempt count: a day with 3 attempts and a save file is Continue,
    // the same day without the file is Restart, and a day with no attempts is New. The error_code
    // overload does not throw; a path that cannot be checked gives false and counts as no save.
    if (std::filesystem::exists(DailyChallengeExtensions::DailyChallengeSavePath(day), error)) return Analytics::LevelPlayStatus::Continue;
    if (data && data->LevelsAttempts)
        if (const int* attempts = data->LevelsAttempts->Find(day); attempts && *attempts >= 1) return Analytics::LevelPlayStatus::Restart;
    return Analytics::LevelPlayStatus::New;
}

// The year is compared too, so January of one year does not match January of the next.
bool SameMonth(const Engine::DateTime& a, const Engine::DateTime& b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

} // namespace

void DailyChallengePlayButtonHandlerTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_windowView);
    map.Remap(m_calendarSelectedDayState);
    map.Remap(m_showRewardedVideoTree);
}

void DailyChallengePlayButtonHandlerTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_calendarSelectedDayState, container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
    Engine::ResolveIfUnset(m_loadNextActivityCommand, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_nextActivityIsReadyState, container);
    Engine::ResolveIfUnset(m_unloadActivityCommand, container);
    Engine::ResolveIfUnset(m_showDailyChallengeWindowState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameFieldEnterSourceState, container);
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_sendFunnelAnalyticsEventCommand, container);
}

void DailyChallengePlayButtonHandlerTree::Awake() {
    const Engine::DateTime now = Engine::DateTime::Now();
    // Only the year and month matter to the later check, so the day is set to 1.
    m_windowMonth = Engine::DateTime(now.Year(), now.Month(), 1, Engine::DateTimeKind::Local);
}

NodePtr DailyChallengePlayButtonHandlerTree::ReloadWindow() const {
    return Action([loader = m_sceneLoader] {
        if (!loader) {
            Engine::Log::Error("Daily challenge play: no scene loader; the calendar window cannot reopen");
            return;
        }
        // The reload runs on a new object with an instruction of its own, not as a child of this
        // tree. The step finishes once the run is started and does not wait for the window to come
        // back.
        Engine::GameObject& carrier = Engine::GameObject::Create("DailyChallengeReload");
        auto& instruction = carrier.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction.Run(CalendarReload::Reload(*loader, Engine::Ref<Engine::GameObject>(&carrier)));
    });
}

NodePtr DailyChallengePlayButtonHandlerTree::Build() {
    // One reading serves both the month check and the day lookup, so midnight passing during the
    // build cannot make them disagree.
    const Engine::DateTime now = Engine::DateTime::Now();
    const int dayNumber = m_calendarSelectedDayState ? m_calendarSelectedDayState->Value() : 0;
    // A missing state gives 0, which is handled like no selection.
    if (dayNumber < 1) {
        Engine::Log::Warning("Daily challenge play: no day is selected; nothing starts");
        return Action([] {});
    }
    const auto data = m_playerProfile ? m_playerProfile->DailyChallengeData() : nullptr;
    const std::optional<CalendarSelectedDay> found = CalendarSelectedDay::Of(dayNumber, data.get(), now);
    // The state holds just a day number, so it would point to a different date after a month
    // change. Day 31 picked on 31 January and played on 1 February fails the month check, and the
    // window is reopened.
    if (!SameMonth(m_windowMonth, now) || !found) {
        Engine::Log::Warning("Daily challenge play: day {} was selected in the window of {}, now is {}; nothing starts, the window reopens",
                             dayNumber, m_windowMonth.ToString("yyyy-MM"), now.ToString("yyyy-MM-dd"));
        return ReloadWindow();
    }
    const CalendarSelectedDay day = *found;
    const bool video = day.Locked;
    // Worked out before the steps below write to the profile, then carried to the step that fills
    // the game-start data.
    const Analytics::LevelPlayStatus status = PlayStatus(data.get(), day.Date);
    Engine::Log::Info("Daily challenge play: day {}, {}, play status {}", day.Seed(), video ? "after a video" : "free",
                      Engine::Enum::ToString(status));

    // Placed ahead of the video, so the tap is reported even when the video is not completed and
    // the Sequence stops there.
    NodeList steps{Action([screen = m_sendScreenInteractionAnalyticsEventCommand, video, seed = day.Seed()] {
        if (!screen) return;
        SendLevelAnalytics([&] {
            auto payload = Analytics::MakeAnalyticsPayload({{"seed", ::SolVendar::Analytics::PayloadValue(seed)}});
            if (video) {
                // Asked when the node runs, before the video step, so it tells whether an ad was
                // ready at the tap.
                const bool ready = ::SolVendar::SDK::Ads().HasCachedRewardedVideo();
                payload->Set("details", ::SolVendar::Analytics::PayloadValue(std::string(ready ? "ad_available" : "no_ad_available")));
            }
            Analytics::SendScreenInteractionAnalyticsEventCommand::EventData event;
            event.ScreenElement = video ? "Play_RV" : "play";
            event.ScreenName = "Calendar";
            event.GameMode = GameMode::DailyChallenge;
            event.AdditionalPayload = std::move(payload);
            screen->Execute(std::move(event));
        });
    })};
    if (video) {
        // The flag is shared by the video tree, which receives it as input, and the condition
        // after it. It starts false, so a video tree that is not set leaves the gate closed.
        auto completed = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
        steps.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree = m_showRewardedVideoTree, completed]() -> NodePtr {
            if (tree) return tree->Execute(ShowRewardedVideoInput{completed, RewardedVideoSource});
            Engine::Log::Error("Daily challenge play: m_showRewardedVideoTree is not set; the day stays locked");
            return Action([] {});
        }));
        // The gate for a locked day: while the flag is false the Sequence fails here and no step
        // below runs, so the day is not unlocked and no shared state is changed.
        steps.push_back(Condition([completed] { return completed->Value(); }));
    }

    const Engine::Ref<DailyChallengeWindowView> view = m_windowView;
    const auto interactable = [view](bool on) {
        if (view && view->PopupCanvasGroup()) view->PopupCanvasGroup()->SetInteractable(on);
    };
    // The writes start here and must stay behind the video gate. They are made before the game
    // field is entered, and the fallback at the end does not take them back.
    steps.push_back(Action([data, number = day.DayNumber] {
        if (data) data->LastPlayedDayNum = number;
    }));
    steps.push_back(Action([mode = m_gameModeState] {
        if (mode) mode->SetValue(GameMode::DailyChallenge);
    }));
    steps.push_back(Action([date = m_dailyChallengeDateState, d = day.Date] {
        if (date) date->SetValue(d);
    }));
    // Blocks further taps in the window while the game field loads; the fallback at the end turns
    // input on again if that fails.
    steps.push_back(Action([interactable] { interactable(false); }));
    steps.push_back(Action([shown = m_showDailyChallengeWindowState] {
        if (shown) shown->SetValue(true);
    }));
    steps.push_back(Action([data] {
        if (data) data->Unlocked = true;
    }));
    // Runs for free days as well as for those opened by a video. It uses the date found during the
    // build, so it matches the one written to the date state.
    steps.push_back(Action([data, d = day.Date] {
        if (data) data->UpdateDayStatus(d, DailyChallengeDayStatus::Unlocked);
    }));
    steps.push_back(Action([source = m_gameFieldEnterSourceState] {
        if (source) source->SetValue(std::string(GameFieldEnterSourceState::DailyChallenge));
    }));
    // The pending game-start data is set first and does not depend on the tutorial. The funnel
    // event goes out only while the tutorial object is active, so this step has to read the view
    // before the window is unloaded.
    steps.push_back(Action([pending = m_gameStartAnalyticsDataState, funnel = m_sendFunnelAnalyticsEventCommand, view, status] {
        if (pending) pending->SetValue(Analytics::GameStartAnalyticsEventData{status, EnterSource});
        if (!funnel || !view || !view->TutorialObject() || !view->TutorialObject()->ActiveSelf()) return;
        SendLevelAnalytics([&] { funnel->Execute({"Daily_Challenge_Tutorial_Complete", "Lobby", GameMode::Journey}); });
    }));
    // Without a loader a logging step takes the place of the unload, so EnterGameField is given a
    // valid node either way.
    NodePtr unloadWindow = m_sceneLoader ? m_sceneLoader->UnloadScene(CalendarReload::SceneName) : Action([] {
        Engine::Log::Error("Daily challenge play: no scene loader; the calendar window stays loaded");
    });
    // A Selector tries its second child when the first one fails. That child makes the window
    // usable again and then ends in ReturnFailure, so the whole tree still reports failure;
    // without that last node the recovery would count as a successful entry.
    steps.push_back(std::make_shared<BehaviorTree::Selector>(NodeList{
        PlayLevelChecks::EnterGameField(m_loadNextActivityCommand, m_nextActivityIsReadyState, m_unloadActivityCommand, {},
                                        {std::move(unloadWindow)}),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([interactable] {
                Engine::Log::Error("Daily challenge play: the game field could not be opened; the calendar window is usable again");
                interactable(true);
            }),
            std::make_shared<BehaviorTree::ReturnFailure>(),
        }),
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime

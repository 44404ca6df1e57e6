/*
 * Builds a small calendar scene in which day selection and the play button can be tested with real
 * trees and recorded surroundings. A test sets the clock and the progress data, calls Open, and
 * then drives the trees with Select, Tap or Press and lets time pass with Ms. The click tree and
 * the play tree share one selected-day state, and what the play tree asks of the activity commands
 * and the scene loader lands in one RequestLog. Look, Buttons, Events and Lines turn the outcome
 * into short strings to compare. The scene is built from the clock and the profile at load time,
 * so both must be set before Open.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/Resources.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarDayClickRunner.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeDayClickHandlerTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengePlayButtonHandlerTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowComeBackCaptionBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/CalendarSelectedDayState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/ShowDailyChallengeWindowState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Ads/RetryAdLoadingState.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "game/Sources/Runtime/System/Haptic/IHapticsPlugin.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWorldRecords.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "tests/game/Sources/Runtime/System/Haptic/HapticTest.h"
#include "tests/support/ScriptedAdManager.h"
#include "tests/game/Sources/Runtime/System/Connection/ScriptedConnection.h"

namespace Client::Runtime::Testing {

// What the play button asks of the dispatcher and of the scene loader, in one list in order
// ("load GameField", "unload scene DailyChallenge", ...); scene requests also go to the engine.
struct RequestLog {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;
    std::string failing; // a request that throws
    // The callback runs first, while the line is not yet in the list, so a test can look at or
    // change the world at the moment of the request. The line is stored before the throw, so a
    // refused request still shows up in lines.
    void Add(std::string line) {
        if (onLine) onLine(line);
        lines.push_back(line);
        if (line == failing) throw std::runtime_error("the dispatcher refused " + line);
    }
};
struct LoggedActivityLoad final : ILoadNextActivityCommand {
    std::shared_ptr<RequestLog> log;
    explicit LoggedActivityLoad(std::shared_ptr<RequestLog> into) : log(std::move(into)) {}
    // Nothing is loaded here; the request ends as a line in the log, and a test that needs the
    // next activity has to bring about its effects itself.
    void Execute(std::string activity) override { log->Add("load " + activity); }
};
struct LoggedActivityUnload final : IUnloadActivityCommand {
    std::shared_ptr<RequestLog> log;
    explicit LoggedActivityUnload(std::shared_ptr<RequestLog> into) : log(std::move(into)) {}
    void Execute(std::string activity) override { log->Add("unload " + activity); }
};
struct LoggedSceneLoad final : BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand {
    std::shared_ptr<RequestLog> log;
    // Borrowed from the runtime, not owned, so the scene manager has to outlive this command.
    Engine::SceneManager* scenes;
    LoggedSceneLoad(std::shared_ptr<RequestLog> into, Engine::SceneManager& s) : log(std::move(into)), scenes(&s) {}
    void Execute(std::string name) override {
        // Logging comes first: when the log is set to refuse this line it throws, and the engine
        // never starts the load.
        log->Add("load scene " + name);
        scenes->LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    }
};
struct LoggedSceneUnload final : BehaviorTree::Engine::Assets::IUnloadSceneAsAssetCommand {
    std::shared_ptr<RequestLog> log;
    Engine::SceneManager* scenes;
    LoggedSceneUnload(std::shared_ptr<RequestLog> into, Engine::SceneManager& s) : log(std::move(into)), scenes(&s) {}
    void Execute(std::string name) override {
        // As with loading, a refused line throws before the engine is asked, so the scene stays
        // loaded.
        log->Add("unload scene " + name);
        scenes->UnloadSceneAsync(name);
    }
};

// A small "DailyChallenge" scene of the selection and play parts: the window view with its
// play buttons, badge, description, canvas group and tutorial object; one cell per day of
// now's month, shown as the window start-up shows them (Completed, else active); the selected
// day state, the come-back caption, the day-click tree and its runner (initialised with the
// cells), the play tree and a rewarded-video tree. Everything else the trees need is bound in
// the application context: a recording dispatcher and scene loader, the real analytics
// commands over recording outlets, the haptics over the recording plug-in (two SelectDCDay
// rows: presets 4 then 7), the ad manager's stand-in and a month of 31 levels (day 3 hard).
// The device is two hours east of UTC.
struct DayPlayWorld : Engine::Testing::EngineTest {
    static constexpr const char* Scene = "DailyChallenge";
    using DayView = Engine::Ref<DailyChallengeCalenderDayView>;
    using Strings = std::vector<std::string>;

    // Being a member, the catalogue is in place before the constructor body creates the haptics
    // configuration provider, and it lasts as long as the fixture.
    Engine::ScopedResourceCatalogue resources{{{"HapticsConfiguration", R"({"Entries": [
        {"Type": "SelectDCDay", "Clip": "None", "FallbackHapticPreset": 4},
        {"Type": "SelectDCDay", "Clip": "None", "FallbackHapticPreset": 7}]})"}}};
    // Declared before sender, whose initialiser reads it. Members are initialised in the order of
    // their declaration, so moving this below sender would hand over outlets that do not exist
    // yet.
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<PlayerProfile> profile = Analytics::Testing::TypedAnalyticsCommandsFixture::MakeProfile();
    std::shared_ptr<GameModeState> gameMode = std::make_shared<GameModeState>();
    std::shared_ptr<CurrentActivityState> currentActivity = std::make_shared<CurrentActivityState>();
    std::shared_ptr<DailyChallengeConfigurationProvider> months = std::make_shared<DailyChallengeConfigurationProvider>();
    // One log is shared by the two activity commands and the two scene commands, which is what
    // makes the order between the two kinds of request visible. It has to stay above loader, whose
    // initialiser copies the pointer.
    std::shared_ptr<RequestLog> requests = std::make_shared<RequestLog>();
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader = std::make_shared<BehaviorTree::Engine::Assets::AssetSceneLoader>(
        std::make_shared<BehaviorTree::Engine::Assets::LoadedScenesState>(), std::make_shared<LoggedSceneLoad>(requests, runtime.Scenes()),
        std::make_shared<LoggedSceneUnload>(requests, runtime.Scenes()));
    std::shared_ptr<DailyChallengeDateState> date = std::make_shared<DailyChallengeDateState>();
    std::shared_ptr<GameFieldEnterSourceState> enterSource = std::make_shared<GameFieldEnterSourceState>();
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> pendingStart = std::make_shared<Analytics::GameStartAnalyticsDataState>();
    std::shared_ptr<NextActivityIsReadyState> ready = std::make_shared<NextActivityIsReadyState>();
    std::shared_ptr<ShowDailyChallengeWindowState> windowShown = std::make_shared<ShowDailyChallengeWindowState>();
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();
    std::shared_ptr<Engine::Testing::ScriptedAdManager> ads = Engine::Testing::ScriptedAdManager::Install();
    std::shared_ptr<Haptic::LinuxHapticsPlugin> haptics = std::make_shared<Haptic::LinuxHapticsPlugin>();
    std::shared_ptr<Haptic::Testing::TestGameServer> gameServer = std::make_shared<Haptic::Testing::TestGameServer>(runtime.Settings());
    int builds = 0; // loads of the scene

    // These references are empty until Open has called Find. They belong to one build of the
    // scene, so after a reload Find must be called again before they are used.
    Engine::Ref<DailyChallengeWindowView> view;
    std::vector<DayView> cells;
    Engine::Ref<CalendarSelectedDayState> selectedDay;
    Engine::Ref<ShowComeBackCaptionBehaviorTree> caption;
    Engine::Ref<DailyChallengeDayClickHandlerTree> click;
    Engine::Ref<DailyChallengeCalendarDayClickRunner> runner;
    Engine::Ref<DailyChallengePlayButtonHandlerTree> play;

    DayPlayWorld() {
        // The offset is set before any test calls At, which subtracts it to get UTC.
        clock->SetLocalOffset(Engine::TimeSpan::FromHours(2));
        Month(31, {3});
        // The trees in the scene get their services from this context, so the bindings are made
        // here, before any scene can be loaded. The fixture keeps the same shared pointers for
        // many of them, and a test can therefore change a state such as gameMode or connection
        // after binding and the trees work with the changed object.
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<GameModeState>(gameMode);
        app.BindInstance<DailyChallengeConfigurationProvider>(months);
        app.BindInstance<Analytics::SendScreenInteractionAnalyticsEventCommand>(
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, gameMode));
        app.BindInstance<Analytics::SendFunnelAnalyticsEventCommand>(
            std::make_shared<Analytics::SendFunnelAnalyticsEventCommand>(sender, profile, currentActivity));
        app.BindInstance<Haptic::PlayOneShotHaptic>(std::make_shared<Haptic::PlayOneShotHaptic>());
        app.BindInstance<HapticsConfigurationProvider>(std::make_shared<HapticsConfigurationProvider>());
        app.BindInstance<ILoadNextActivityCommand>(std::make_shared<LoggedActivityLoad>(requests));
        app.BindInstance<IUnloadActivityCommand>(std::make_shared<LoggedActivityUnload>(requests));
        app.BindInstance<BehaviorTree::Engine::Assets::AssetSceneLoader>(loader);
        app.BindInstance<DailyChallengeDateState>(date);
        app.BindInstance<GameFieldEnterSourceState>(enterSource);
        app.BindInstance<Analytics::GameStartAnalyticsDataState>(pendingStart);
        app.BindInstance<NextActivityIsReadyState>(ready);
        app.BindInstance<ShowDailyChallengeWindowState>(windowShown);
        app.BindInstance<ICheckInternetConnectionCommand>(connection);
        app.BindInstance<ConnectionLostState>(std::make_shared<ConnectionLostState>());
        app.BindInstance<RetryAdLoadingState>(std::make_shared<RetryAdLoadingState>());

        Engine::SceneManager& scenes = runtime.Scenes();
        // Open loads the window additively, so it sits beside this scene and can be unloaded while
        // this one stays active.
        scenes.SetActiveScene(scenes.CreateScene("Lobby"));
        CalendarWorldRecords::StartHapticService(haptics, gameServer);
        // A scene with one bare object, registered so that a load of the ad-break scene has
        // something to build.
        scenes.Registry().Register(AdsBT::AdBreakDispatcherScene, [](Engine::SceneBuildContext& context) { context.CreateGameObject("AdBreaks"); });
        // The builder runs on each load, not now, and captures the fixture itself; it therefore
        // sees the clock and the progress as they stand at that moment.
        scenes.Registry().Register(Scene, [this](Engine::SceneBuildContext& context) { BuildScene(context); });
    }

    // The local time now is set to this (seconds included).
    void At(int year, int month, int day, int hour, int minute, int second = 0) {
        // The given time is local and is turned into UTC by taking off the offset. With two hours,
        // At(2026, 3, 10, 1, 30) sets the clock to 23:30 UTC on 9 March, while the local date
        // stays the 10th.
        clock->SetUtcNow(Engine::DateTime(year, month, day, hour, minute, second, 0, Engine::DateTimeKind::Utc) - clock->LocalOffset());
    }
    static Engine::DateTime Day(int year, int month, int day) { return Engine::DateTime(year, month, day, Engine::DateTimeKind::Local); }
    // The month and year come from the clock at the time of the call, so call At first; the same
    // day number means another date once the clock has moved to another month.
    Engine::DateTime Today(int day) const {
        const Engine::DateTime now = Engine::DateTime::Now();
        return Day(now.Year(), now.Month(), day);
    }
    DailyChallengeData& Data() { return *profile->DailyChallengeData(); }
    void SetStatus(int day, DailyChallengeDayStatus status) {
        // Default is not stored as a status but takes the day's entry out, which gives a cell the
        // same look as a day that was never touched.
        if (status == DailyChallengeDayStatus::Default)
            Data().RemoveProgression(Today(day));
        else
            Data().UpdateDayStatus(Today(day), status);
    }
    // A month of `levels` levels, those of the listed days hard.
    void Month(int levels, std::vector<int> hardDays) {
        std::string json = R"({"Id": "month", "LevelsConfiguration": {"Levels": [)";
        for (int day = 1; day <= levels; ++day) {
            const bool hard = std::find(hardDays.begin(), hardDays.end(), day) != hardDays.end();
            // The comma goes before each level but the first. Month(2, {2}) gives {"Id":
            // "d1"},{"Id": "d2", "IsHard": true}; a level that is not hard carries no IsHard entry
            // at all.
            json += (day > 1 ? "," : "") + std::string(R"({"Id": "d)") + std::to_string(day) + "\"" + (hard ? R"(, "IsHard": true})" : "}");
        }
        // The new month goes into the provider that is already bound, so a test can call Month
        // again to replace the 31 levels set by the constructor.
        months->SetDownloaded(std::make_shared<const DailyChallengeConfiguration>(*DailyChallengeConfiguration::Parse(json + "]}}")));
    }

    // Loads the scene and waits until it is loaded and wired (frames of 10 ms).
    void Open() {
        auto load = runtime.Scenes().LoadSceneAsync(Scene, Engine::LoadSceneMode::Additive);
        // Waits for ten frames at most, so a load that never ends fails the assertion below
        // instead of hanging the test. That assertion leaves only this function: Find is skipped
        // and the test goes on with its references as they were.
        for (int i = 0; i < 10 && !load->IsDone(); ++i) driver.Step(1, std::chrono::milliseconds(10));
        ASSERT_TRUE(load->IsDone());
        Find();
    }
    void Find() {
        view = runtime.Scenes().FindObjectOfType<DailyChallengeWindowView>(true);
        selectedDay = runtime.Scenes().FindObjectOfType<CalendarSelectedDayState>(true);
        caption = runtime.Scenes().FindObjectOfType<ShowComeBackCaptionBehaviorTree>(true);
        click = runtime.Scenes().FindObjectOfType<DailyChallengeDayClickHandlerTree>(true);
        runner = runtime.Scenes().FindObjectOfType<DailyChallengeCalendarDayClickRunner>(true);
        play = runtime.Scenes().FindObjectOfType<DailyChallengePlayButtonHandlerTree>(true);
        // Without a window the list is emptied, so Cell throws instead of returning a cell of an
        // earlier scene.
        cells = view ? view->CurrentWeekDayViews() : std::vector<DayView>{};
    }
    // The page handler's start of the day-click tree: `day` (0: none) on the tree's own instruction.
    void Select(int day) {
        const BehaviorTree::NodePtr start = BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(click, day ? Cell(day) : DayView{});
        // The node is taken through start, one execute and end by hand, so no frame passes and its
        // returned status is not looked at. Day 0 must be sorted out before Cell, which would
        // throw for it.
        start->OnStart();
        start->Execute();
        start->OnEnd();
    }
    // The player's tap on the cell of `day`.
    void Tap(int day) { Cell(day)->m_clickButton->onClick.Invoke(); }
    // The play button's tree started on its instruction, as its button does.
    void Press() {
        // The instruction sits on the play tree's own object, where BuildScene puts it. PlayStatus
        // looks up the same one, so it reports on the run that was started last.
        auto instruction = play->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction->Run(play->Execute());
    }
    BehaviorTree::NodeStatus PlayStatus() {
        auto instruction = play->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        return instruction->Status();
    }
    void Ms(int milliseconds, int step = 10) {
        // The time is cut into frames of the given step: Ms(200) runs twenty frames of 10 ms,
        // Ms(200, 100) only two. Choose a small step when the frame in which something happens
        // matters.
        driver.StepFor(std::chrono::milliseconds(milliseconds), std::chrono::milliseconds(step));
    }

    // Days count from one and the vector from zero, so day 3 is index 2. Day 0, or a day past the
    // end of the month, makes at() throw.
    DayView Cell(int day) const { return cells.at(static_cast<std::size_t>(day - 1)); }
    // Looks at the object's own switch, not at its parents, so a part inside a hidden parent can
    // still count as on. An empty reference counts as off.
    static bool On(const Engine::Ref<Engine::Image>& image) { return image && image->GetGameObject().ActiveSelf(); }
    static bool On(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
    // "selected" (the open selected background), "selected before" (the locked one), "-" neither;
    // then "+lock" while the lock image is on.
    std::string Look(int day) const {
        const DayView cell = Cell(day);
        std::string look = On(cell->SelectedDayBackground()) ? "selected" : On(cell->SelectedDayBeforeBackground()) ? "selected before" : "-";
        // Both backgrounds at once get a word of their own; without this check the first branch
        // would report plain "selected" and hide the mistake.
        if (On(cell->SelectedDayBackground()) && On(cell->SelectedDayBeforeBackground())) look = "both";
        return On(cell->LockImage()) ? look + "+lock" : look;
    }
    // "free", "video", "none" (the parent on, no button) or "hidden" (the parent off); "+hard"
    // with the badge.
    std::string Buttons() const {
        // The parent is asked first because the buttons keep their own switches while it is off.
        // The badge hangs on the window and not on that parent, so "hidden+hard" is a possible
        // answer.
        std::string shown = !On(view->PlayButtonParent())                               ? "hidden"
                            : On(view->PlayButtonFree()) && On(view->PlayButtonAd()) ? "both"
                            : On(view->PlayButtonFree())                             ? "free"
                            : On(view->PlayButtonAd())                               ? "video"
                                                                                      : "none";
        return On(view->IsHardLevelBadge()) ? shown + "+hard" : shown;
    }
    // The analytics events sent since the last call, described.
    Strings Events() { return CalendarWorldRecords::TakeEvents(outlets); }
    Strings Lines(Engine::LogLevel level) { return CalendarWorldRecords::Logged(log.Sink(), level); }

private:
    template <typename T>
    static Engine::Ref<T> Part(Engine::GameObject& parent, const std::string& name, bool active = false) {
        // The object gets its starting state before the component is added, so a part that starts
        // hidden never has its component on an active object.
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
        object.SetActive(active);
        return Engine::Ref<T>(&object.AddComponent<T>());
    }
    static Engine::Ref<Engine::GameObject> Child(Engine::GameObject& parent, const std::string& name, bool active = false) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
        object.SetActive(active);
        return Engine::Ref<Engine::GameObject>(&object);
    }

    void BuildScene(Engine::SceneBuildContext& context) {
        ++builds;
        Engine::GameObject& window = context.CreateGameObject("Window");
        auto& windowView = window.AddComponent<DailyChallengeWindowView>();
        windowView.m_popupCanvasGroup = Engine::Ref<Engine::CanvasGroup>(&window.AddComponent<Engine::CanvasGroup>());
        // Both play buttons are children of this parent, so one switch hides the pair. These parts
        // start off and the description starts on, so a test can tell what the trees switched from
        // what was there.
        windowView.m_playButtonParent = Child(window, "PlayButtonParent");
        windowView.m_playButtonFree = Child(*windowView.m_playButtonParent, "PlayButtonFree");
        windowView.m_playButtonAd = Child(*windowView.m_playButtonParent, "PlayButtonAd");
        windowView.m_isHardLevelBadge = Child(window, "IsHardLevelBadge");
        windowView.m_descriptionText = Child(window, "DescriptionText", true);
        windowView.m_tutorialObject = Child(window, "TutorialObject");

        const Engine::DateTime now = Engine::DateTime::Now();
        std::vector<DayView> days;
        // One cell for each day of the current month, in order, which is what lets Cell turn a day
        // number into an index. In February 2026 there are 28, and Cell(29) throws.
        for (int day = 1; day <= Engine::DateTime::DaysInMonth(now.Year(), now.Month()); ++day) {
            Engine::GameObject& object = context.CreateGameObject("Day " + std::to_string(day));
            auto& cell = object.AddComponent<DailyChallengeCalenderDayView>();
            cell.m_availableDayBackground = Part<Engine::Image>(object, "Available");
            cell.m_selectedDayBackground = Part<Engine::Image>(object, "Selected");
            cell.m_selectedDayBeforeBackground = Part<Engine::Image>(object, "SelectedBefore");
            cell.m_completedImage = Part<Engine::Image>(object, "Completed");
            cell.m_lockImage = Part<Engine::Image>(object, "Lock");
            cell.m_lockedPreviousMonthImage = Part<Engine::Image>(object, "PreviousMonthLock");
            cell.m_clickButton = Engine::Ref<Engine::Button>(&object.AddComponent<Engine::Button>());
            const Engine::DateTime date = Day(now.Year(), now.Month(), day);
            // The lookup gives null for a day without an entry. A completed day gets the completed
            // look; the others are shown as active, with the flag true for an unlocked day and
            // false for one with no entry.
            const DailyChallengeDayStatus* status = Data().ProgressionStatus().Find(date);
            if (status && *status == DailyChallengeDayStatus::Completed)
                cell.ShowCompleted(date);
            else
                cell.ShowActiveMonth(date, status && *status == DailyChallengeDayStatus::Unlocked);
            days.emplace_back(&cell);
        }
        // Find reads the cells back from the window view, so they have to be handed over here for
        // Cell, Tap and Look to work.
        windowView.AddCurrentMonthDayViews(days);

        Engine::GameObject& trees = context.CreateGameObject("Trees");
        // The click tree and the play tree are both given this one state below; with two separate
        // states a day chosen by a click would not reach the play button.
        auto& state = trees.AddComponent<CalendarSelectedDayState>();
        Engine::GameObject& captionObject = context.CreateGameObject("ComeBackCaption");
        auto& captionTree = captionObject.AddComponent<ShowComeBackCaptionBehaviorTree>();
        captionTree.m_captionObject = Child(captionObject, "Caption");
        // The text itself is on inside a caption object that starts off, so switching that one
        // object shows or hides both.
        captionTree.m_captionText = Part<Engine::TextLabel>(*captionTree.m_captionObject, "CaptionText", true);

        Engine::GameObject& clickObject = context.CreateGameObject("DayClick");
        auto& clickTree = clickObject.AddComponent<DailyChallengeDayClickHandlerTree>();
        clickTree.m_windowView = windowView;
        clickTree.m_calendarSelectedDayState = state;
        clickTree.m_showComeBackCaptionBehaviorTree = captionTree;
        Engine::GameObject& runnerObject = context.CreateGameObject("DayClickRunner");
        auto& dayRunner = runnerObject.AddComponent<DailyChallengeCalendarDayClickRunner>();
        // The runner gets an instruction on its own object, held through the base type, apart from
        // the one Select uses.
        dayRunner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(
            &runnerObject.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
        dayRunner.m_tree = clickTree;
        // Comes after the instruction and the tree are set, so the runner is complete by the time
        // it receives the cells a tap will come from.
        dayRunner.Initialize(days);

        Engine::GameObject& videoObject = context.CreateGameObject("RewardedVideo");
        auto& video = videoObject.AddComponent<ShowRewardedVideoTree>();
        Engine::GameObject& playObject = context.CreateGameObject("Play");
        auto& playTree = playObject.AddComponent<DailyChallengePlayButtonHandlerTree>();
        // Press and PlayStatus fetch this component from the play tree's object; without it they
        // would have nothing to run on or to ask.
        playObject.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        playTree.m_windowView = windowView;
        playTree.m_calendarSelectedDayState = state;
        // The play tree holds the video tree through its base type, the component tree that takes
        // a ShowRewardedVideoInput.
        playTree.m_showRewardedVideoTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<ShowRewardedVideoInput>>(&video);
    }
};

} // namespace Client::Runtime::Testing

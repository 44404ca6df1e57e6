#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarPageHandler.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarReload.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarArrowClickRunner.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarDayClickRunner.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/IDailyChallengeProgressTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeWindowInitialization.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeWindowTimerTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/ShowDailyChallengeWindowState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneUnloaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Assets/ScenesInstaller.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DummyRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Shared/SceneWorldParts.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {

namespace CalendarWindow {

namespace BTE = BehaviorTree::Engine;
using DayView = Engine::Ref<DailyChallengeCalenderDayView>;
using SoundEffect = PlayOneShotEffectIds::SoundEffect;

// Stands for the day-click tree: notes every cell a run hands it (an empty Ref for none).
class RecordingDayClickTree final : public BTE::ComponentBehaviorTree<DayView> {
public:
    // Held by shared pointer, so a clone made by the copy constructor writes into the same list as
    // its original.
    std::shared_ptr<std::vector<DayView>> runs = std::make_shared<std::vector<DayView>>();

    // A node from Build holds the cell it was built for. Were it kept and reused for the next
    // click, the earlier cell would be noted again.
    RecordingDayClickTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingDayClickTree>(*this); }

protected:
    BehaviorTree::NodePtr Build(DayView cell) override {
        // The cell is noted when the node runs, not when it is built. The lambda copies the shared
        // pointer, not `this`, so the list stays valid even if the component is gone by then.
        return TreeNodes::Action([runs = runs, cell] { runs->push_back(cell); });
    }
};

// Stands for the milestone track: succeeds at once.
class SucceedingProgressTree final : public Engine::Behaviour, public IDailyChallengeProgressTree {
public:
    // A new node on each call, so no run shares state with another.
    BehaviorTree::NodePtr ProgressTree() override { return std::make_shared<BehaviorTree::ReturnSuccess>(); }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SucceedingProgressTree>(*this); }
};

// Notes the sounds asked for.
struct RecordingSounds final : Effects::PlayableEffect<SoundEffect> {
    std::vector<SoundEffect> played;
    Engine::Task<> PlayAsync(SoundEffect sound) override {
        played.push_back(sound);
        // Already complete, so a caller that awaits the sound is not held up and no frame has to
        // pass.
        return Engine::Task<>::CompletedTask();
    }
    // The copy gets its own `played` list, unlike the day-click recorder's clones: sounds asked of
    // a clone do not appear in the original.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingSounds>(*this); }
};

using ScriptedPermission = ScriptedPushPermission;

// Object names of the test's window scene.
inline constexpr const char* WindowTimerObject = "WindowTimer";

} // namespace CalendarWindow

// The calendar window's behaviour in a small "DailyChallenge" scene of the test's own, opened
// and reloaded through the real asset-scene loader (its two queue services running on their
// own instructions in a host scene). The window has every object the start-up, the page
// handler and the timer touch; a page template whose one own child is the day-cell template;
// the start-up started with the scene; the day-click tree stands in as a recorder. The
// application context holds the profile (Unlocked: not a first use), the window state and the
// funnel command over recording analytics; the push permission is scripted (Authorized). The
// device is two hours east of UTC; SetLocalNow sets the local time.
struct CalendarWindowWorld : Engine::Testing::EngineTest {
    using DayView = CalendarWindow::DayView;
    using Status = DailyChallengeDayStatus;

    // Declared first because `host` and the two connections at the end are initialised from it;
    // members are initialised in the order they are declared.
    Engine::SceneManager& scenes = runtime.Scenes();
    Engine::Scene host = scenes.CreateScene("Services");
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    // Owned by the world and not by the window scene, so the same state object is there before,
    // during and after a reload.
    std::shared_ptr<ShowDailyChallengeWindowState> windowState = std::make_shared<ShowDailyChallengeWindowState>();
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    // Must stay below `outlets`, which its initialiser reads.
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<CalendarWindow::ScriptedPermission> permission = std::make_shared<CalendarWindow::ScriptedPermission>();
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader;
    // Sits on the services object, not in the window, and is set before the first load because
    // BuildWindow hands it to the start-up.
    Engine::Ref<CalendarWindow::RecordingSounds> sounds;
    std::vector<std::string> loads; // "+DailyChallenge" / "-DailyChallenge" as the engine reports them

    CalendarWindowWorld() {
        namespace Assets = BehaviorTree::Engine::Assets;
        // With this offset the local noon set on the next line is 10:00 UTC.
        clock->SetLocalOffset(Engine::TimeSpan::FromHours(2));
        SetLocalNow(Engine::DateTime(2026, 3, 10, 12, 0, 0));
        // Objects made without a parent or build context go into the active scene. Making the host
        // active keeps the services out of the window's scene, so unloading the window does not
        // take them along.
        scenes.SetActiveScene(host);
        profile->DailyChallengeData()->Unlocked = true;

        const SceneLoading loading = InstallSceneLoading(runtime);
        loader = loading.loader;
        sounds = Engine::Ref<CalendarWindow::RecordingSounds>(&loading.services->AddComponent<CalendarWindow::RecordingSounds>());

        auto& app = runtime.ApplicationContext();
        // The context shares these instances with the world, so a change a test makes through
        // `profile` or `windowState` is made to the very object bound here.
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<ShowDailyChallengeWindowState>(windowState);
        // Funnel events go through `sender` into `outlets`, where Funnels() finds them.
        app.BindInstance<Analytics::SendFunnelAnalyticsEventCommand>(
            std::make_shared<Analytics::SendFunnelAnalyticsEventCommand>(sender, profile, nullptr));

        SolVendar::SDK::SetPushNotifications(std::make_shared<SolVendar::PushNotifications::PushNotifications>(
            permission, std::make_shared<SolVendar::PushNotifications::DummyRemotePushNotifications>(),
            std::make_shared<SolVendar::PushNotifications::DummyTagManager>(), SolVendar::SDK::PushNotificationsServices()));

        Assets::GameSceneTable table;
        // The builder runs at load time, so each load makes new objects. A reference taken from
        // the window before a Close or a reload must be looked up again afterwards.
        table.SetBuilder(CalendarReload::SceneName, [this](Engine::SceneBuildContext& context) { BuildWindow(context); });
        table.RegisterInto(scenes);
        driver.Step(1, std::chrono::nanoseconds(0)); // the services start
    }
    // The push notifications are set through a static call and would otherwise outlast this world;
    // clearing them keeps one test's scripted permission out of the next.
    ~CalendarWindowWorld() override { SolVendar::SDK::SetPushNotifications(nullptr); }

    // SpecifyKind only relabels the value as local and leaves its digits alone. Two hours east,
    // 00:30 on 1 April is 22:30 on 31 March in UTC, so a time near midnight can tell local dates
    // from UTC ones.
    void SetLocalNow(const Engine::DateTime& local) { clock->SetUtcNow(Engine::DateTime::SpecifyKind(local, Engine::DateTimeKind::Local)); }
    DailyChallengeData& Data() { return *profile->DailyChallengeData(); }
    // Marks `day` with `status`; an unlock is stamped at the clock's time.
    void Mark(const Engine::DateTime& day, Status status) { Data().UpdateDayStatus(day, status); }
    void CompleteDays(int year, int month, int from, int to) {
        // Both ends are included: from 1 to 3 marks three days, and a `from` above `to` marks
        // none.
        for (int day = from; day <= to; ++day) Mark(Engine::DateTime(year, month, day), Status::Completed);
    }

    bool IsOpen() { return scenes.GetSceneByName(CalendarReload::SceneName).IsLoaded(); }
    // Frames without moving the clock.
    void Frames(int count) { driver.Step(count, std::chrono::nanoseconds(0)); }
    // Queues the window's load with the loader and runs frames (the clock standing) until it
    // is open and its start-up has run.
    void Open() {
        // The node is driven by hand through one start, execute and end. That only places the
        // request; the loader's services do the work in the frames that follow.
        const BehaviorTree::NodePtr request = loader->LoadScene(CalendarReload::SceneName);
        request->OnStart();
        request->Execute();
        request->OnEnd();
        // The limit of 20 frames turns a load that never finishes into a failed assertion instead
        // of an endless loop.
        for (int frame = 0; frame < 20 && !IsOpen(); ++frame) Frames(1);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(IsOpen());
        // The scene can count as loaded before its start-up tree has run, hence the extra frames.
        Frames(2);
    }

    // Queues the window's unload with the loader and runs frames until the engine and the
    // loader's table are rid of it.
    void Close() {
        const BehaviorTree::NodePtr request = loader->UnloadScene(CalendarReload::SceneName);
        request->OnStart();
        request->Execute();
        request->OnEnd();
        // Fetched once and asked again through Check on each turn of the loop below.
        const auto held = loader->IsSceneLoaded(CalendarReload::SceneName);
        // The engine and the loader's table need not drop the scene in the same frame, so the loop
        // goes on while either still has it. Otherwise a following Open could start from a
        // half-finished unload.
        for (int frame = 0; frame < 20 && (IsOpen() || held->Check()); ++frame) Frames(1);
        ASSERT_FALSE(IsOpen());
        ASSERT_FALSE(held->Check());
    }

    template <typename T>
    Engine::Ref<T> Find() {
        // The argument extends the search to inactive objects, so hidden parts of the window are
        // found too.
        return scenes.FindObjectOfType<T>(true);
    }
    // Looked up on each call and not stored, since a reload replaces the view. The window must be
    // open.
    DailyChallengeWindowView& View() { return Find<DailyChallengeWindowView>().Value(); }
    CalendarWindow::RecordingDayClickTree& DayClick() { return Find<CalendarWindow::RecordingDayClickTree>().Value(); }
    // This is the recorder's own list, not a copy, so a test may clear it between clicks. Each
    // scene load brings a new recorder with an empty list.
    std::vector<DayView>& DayClickRuns() { return *DayClick().runs; }
    Engine::Transform& Pages() { return View().PagesParent().Value(); }
    std::vector<std::string> PageNames() {
        std::vector<std::string> names;
        for (int i = 0; i < Pages().ChildCount(); ++i) names.push_back(Pages().GetChild(i).GetGameObject().Name());
        return names;
    }
    // The index counts inactive children as well, and PageTemplate is built under the same parent,
    // ahead of any page made from it.
    Engine::GameObject& Page(int index) { return Pages().GetChild(index).GetGameObject(); }
    // The names of a page's children, in order.
    static std::vector<std::string> ChildNames(const Engine::GameObject& page) {
        std::vector<std::string> names;
        for (int i = 0; i < page.GetTransform().ChildCount(); ++i) names.push_back(page.GetTransform().GetChild(i).GetGameObject().Name());
        return names;
    }
    // An empty reference counts as not shown. Only the object's own flag is read: PlayFree still
    // reads as shown when just its parent PlayButtons is hidden.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
    static bool Shown(const Engine::Ref<Engine::Button>& button) { return button && button->GetGameObject().ActiveSelf(); }
    std::vector<std::string> Funnels() {
        std::vector<std::string> lines;
        // The outlets are not emptied here, so each call returns every funnel event they still
        // hold and not only the new ones.
        for (const auto& event : outlets.platform)
            if (event.name == "User_Funnel") lines.push_back(Analytics::Testing::DescribeEvent(event));
        return lines;
    }
    void PressArrow(const Engine::Ref<Engine::Button>& arrow) {
        // The event is raised directly, without a pointer or a visibility check, so a hidden arrow
        // answers as well; use Shown to test whether a player could see it. The frame after it
        // lets the started tree run.
        arrow->onClick.Invoke();
        Frames(1);
    }

private:
    template <typename T>
    static Engine::Ref<T> Part(Engine::GameObject& parent, const std::string& name, bool active = true) {
        Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent.GetTransform());
        // Set before the component is added, so a part meant to be hidden never has its component
        // on an active object.
        object.SetActive(active);
        return Engine::Ref<T>(&object.AddComponent<T>());
    }
    static Engine::Ref<Engine::GameObject> Object(Engine::GameObject& parent, const std::string& name, bool active = true) {
        Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent.GetTransform());
        object.SetActive(active);
        return Engine::Ref<Engine::GameObject>(&object);
    }

    void BuildWindow(Engine::SceneBuildContext& context) {
        namespace W = CalendarWindow;
        // Created through the context, which places it in the scene being loaded; everything
        // parented under it belongs to that scene too.
        Engine::GameObject& window = context.CreateGameObject<Engine::RectTransform>("Window");
        auto& view = window.AddComponent<DailyChallengeWindowView>();
        view.m_arrowLeft = Part<Engine::Button>(window, "ArrowLeft");
        view.m_arrowRight = Part<Engine::Button>(window, "ArrowRight");
        const Engine::Ref<Engine::GameObject> pages = Object(window, "Pages");
        view.m_pagesParent = Engine::Ref<Engine::Transform>(&pages->GetTransform());
        // Inactive and under the pages' parent. It serves only as a model for the start-up and is
        // not itself a month on display.
        const Engine::Ref<Engine::GameObject> pageTemplate = Object(*pages, "PageTemplate", false);

        Engine::GameObject& cellObject = *Object(*pageTemplate, "DayTemplate", false);
        auto& cell = cellObject.AddComponent<DailyChallengeCalenderDayView>();
        // The button is on the cell's own object, so the cell's active flag governs both together.
        cell.m_clickButton = Engine::Ref<Engine::Button>(&cellObject.AddComponent<Engine::Button>());
        // All the cell's marks and numbers start hidden, so one that a test finds shown was
        // switched on by the code under test.
        cell.m_availableDayBackground = Part<Engine::Image>(cellObject, "Available", false);
        cell.m_selectedDayBackground = Part<Engine::Image>(cellObject, "Selected", false);
        cell.m_selectedDayBeforeBackground = Part<Engine::Image>(cellObject, "SelectedBefore", false);
        cell.m_completedImage = Part<Engine::Image>(cellObject, "Completed", false);
        cell.m_dayNumberText = Part<Engine::TextLabel>(cellObject, "DayNumber", false);
        cell.m_lockedDayNumberText = Part<Engine::TextLabel>(cellObject, "LockedDayNumber", false);
        cell.m_lockImage = Part<Engine::Image>(cellObject, "Lock", false);
        cell.m_lockedPreviousMonthImage = Part<Engine::Image>(cellObject, "PreviousMonthLock", false);

        // Assigned before the two buttons, which are created under it. These three and the spacers
        // start active, the reverse of the cell's marks: finding one hidden means the window's
        // code hid it.
        view.m_playButtonParent = Object(window, "PlayButtons");
        view.m_playButtonFree = Object(*view.m_playButtonParent, "PlayFree");
        view.m_playButtonAd = Object(*view.m_playButtonParent, "PlayAd");
        view.m_monthText = Part<Engine::TextLabel>(window, "MonthText");
        view.m_spacer4Weeks = Object(window, "Spacer4Weeks");
        view.m_spacer5Weeks = Object(window, "Spacer5Weeks");
        // Badge, overlay, tutorial and timer start hidden, so each must be turned on by the window
        // before Shown reports it.
        view.m_isHardLevelBadge = Object(window, "HardBadge", false);
        view.m_infoOverlay = Object(window, "InfoOverlay", false);
        view.m_descriptionText = Object(window, "Description");
        view.m_tutorialObject = Object(window, "Tutorial", false);
        view.m_timerObject = Object(window, "TimerObject", false);
        // Active itself but under the hidden TimerObject, so the text becomes visible as soon as
        // that parent is switched on.
        const Engine::Ref<Engine::TextLabel> timerText = Part<Engine::TextLabel>(*view.m_timerObject, "TimerText");
        const Engine::Ref<Engine::GameObject> check = Object(window, "ReminderCheck");

        // A second root beside Window, so hiding or rearranging the window's objects does not
        // touch the trees.
        Engine::GameObject& trees = context.CreateGameObject("Trees");
        auto& dayClick = Engine::GameObject::Create("DayClick", &trees.GetTransform()).AddComponent<W::RecordingDayClickTree>();
        auto& pageHandler = Engine::GameObject::Create("PageHandler", &trees.GetTransform()).AddComponent<CalendarPageHandler>();
        pageHandler.m_dailyChallengeWindowView = Engine::Ref<DailyChallengeWindowView>(&view);
        // The handler's field has the general tree type, which is why the recorder can take the
        // place of the real day-click tree.
        pageHandler.m_dayClickHandlerTree = Engine::Ref<CalendarPageHandler::DayClickTree>(&dayClick);
        // Nothing is wired on this runner here; it is passed to the start-up below.
        auto& dayClickRunner = Engine::GameObject::Create("DayClickRunner", &trees.GetTransform()).AddComponent<DailyChallengeCalendarDayClickRunner>();

        Engine::GameObject& arrows = Engine::GameObject::Create("Arrows", &trees.GetTransform());
        auto& arrowRunner = arrows.AddComponent<DailyChallengeCalendarArrowClickRunner>();
        arrowRunner.m_runInstruction = Engine::Ref<W::BTE::BehaviorTreeRunInstruction>(&arrows.AddComponent<W::BTE::BehaviorTreeYieldInstruction>());
        // The arrows run the same page handler that the start-up receives, so both work on one set
        // of pages.
        arrowRunner.m_tree = Engine::Ref<CalendarPageHandler>(&pageHandler);
        // The same buttons the view holds, so pressing View().m_arrowLeft reaches this runner.
        arrowRunner.m_arrowLeft = view.m_arrowLeft;
        arrowRunner.m_arrowRight = view.m_arrowRight;

        auto& overlay = Engine::GameObject::Create("InfoOverlayTree", &trees.GetTransform()).AddComponent<ShowInfoOverlayTree>();
        overlay.m_dailyChallengeWindowView = Engine::Ref<DailyChallengeWindowView>(&view);
        auto& progress = Engine::GameObject::Create("Progress", &trees.GetTransform()).AddComponent<W::SucceedingProgressTree>();
        // On an object of its own and not under TimerObject, which starts hidden: the tree is
        // active while its display is not.
        auto& timer = Engine::GameObject::Create(W::WindowTimerObject, &window.GetTransform()).AddComponent<DailyChallengeWindowTimerTree>();
        timer.m_timerText = timerText;

        // Built last, as it takes references to the templates, view, handler, runners and timer
        // made above.
        auto& start = StartedTree<DailyChallengeWindowInitialization>(Engine::GameObject::Create("Start", &trees.GetTransform()));
        start.m_dayItemTemplate = Engine::Ref<DailyChallengeCalenderDayView>(&cell);
        start.m_pageTemplate = pageTemplate;
        start.m_dailyChallengeCalendarDayClickRunner = Engine::Ref<DailyChallengeCalendarDayClickRunner>(&dayClickRunner);
        start.m_dailyChallengeWindowView = Engine::Ref<DailyChallengeWindowView>(&view);
        start.m_calendarPageHandler = Engine::Ref<CalendarPageHandler>(&pageHandler);
        start.m_progressUpdateTree = Engine::Ref<IDailyChallengeProgressTree>(&progress);
        start.m_dailyChallengeWindowTimerTree = Engine::Ref<DailyChallengeWindowTimerTree>(&timer);
        start.m_infoOverlayTree = Engine::Ref<ShowInfoOverlayTree>(&overlay);
        start.m_enableNotificationsCheck = check;
        // This reference crosses scenes: the recorder lives with the services, so the sounds of
        // several openings collect in one `played` list.
        start.m_playOneShotEffect = Engine::Ref<DailyChallengeWindowInitialization::SoundPlayer>(sounds.Get());
    }

    // Member initialisers run before the constructor's body, so the handlers are in place ahead of
    // the first load. The name check keeps other scenes out: an Open followed by a Close leaves
    // "+DailyChallenge", "-DailyChallenge".
    Engine::Connection m_loaded = scenes.SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.Name() == CalendarReload::SceneName) loads.push_back("+" + scene.Name());
    });
    Engine::Connection m_unloaded = scenes.SceneUnloaded.Connect([this](Engine::Scene scene) {
        if (scene.Name() == CalendarReload::SceneName) loads.push_back("-" + scene.Name());
    });
};

} // namespace Client::Runtime::Testing

/*
 * Builds a small calendar window in which the milestone sliders, the chest and the claim button
 * can be followed step by step. A test sets targets with Track and day counts with Progress, and
 * Open then loads the scene and starts the progress tree. Ms lets the fill run; when a chest is
 * presented, the recording tree shows the overlay, and Claim presses the button whose tree holds a
 * reference back to the progress tree. Slider, Mark, Label and Chests read the result. Opening,
 * closing and claiming use frames of zero length, so animation time passes only where a test asks
 * for it.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ClaimDailyChallengeRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateCommand.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/MilestoneView.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWorldRecords.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {

namespace MilestoneTrack {

// Stands for the chest presentation: shows the overlay and notes "level: id amount, ...".
class RecordingChestTree final : public BehaviorTree::Engine::ComponentBehaviorTree<ChestRewardData> {
public:
    Engine::Ref<Engine::GameObject> m_overlay;
    // Held through a shared pointer so that a clone of the tree writes into the same list as the
    // original; the fixture reads that list from the tree it found in the scene.
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();

    // Build fixes the text of one chest in the node it returns, so a node kept for later would
    // note the first chest again for the second one.
    RecordingChestTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingChestTree>(*this); }
    // A clone must switch on the overlay of its own copy, so this reference is remapped. The list
    // is left alone and stays shared.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_overlay); }

protected:
    BehaviorTree::NodePtr Build(ChestRewardData data) override {
        std::string line = std::to_string(data.ChestLevel) + ":";
        // The entries are joined by spaces, in the order of the rewards container. Level 2 with
        // 200 coins gives "2: coins 200".
        for (const auto& [id, amount] : data.Rewards) line += " " + id + " " + std::to_string(amount);
        // The text is made when the tree is built but noted when the action runs, so a tree that
        // is built and never run leaves no line. The captures are copies and do not depend on this
        // component staying alive.
        return TreeNodes::Action([shown = shown, line, overlay = m_overlay] {
            shown->push_back(line);
            TreeNodes::SetActive(overlay, true);
        });
    }
};

// The coins counter: the last value written.
struct RecordingCounter final : ISoftCurrencyCounterViewState {
    // Starts at -1 so that a test can tell a counter that was never written from one that was set
    // to 0.
    int value = -1;
    int Value() const override { return value; }
    void SetValue(int v) override { value = v; }
    Engine::Vector3 WorldPosition() const override { return {}; }
};

} // namespace MilestoneTrack

// A small "DailyChallenge" scene of the milestone track: the window view (canvas group, a
// slider and a milestone view per slot, one cell per day of now's month whose completion
// effect switches on its "CompleteMark"), the chest overlay with its claim button running the
// real claim tree, a recording chest presentation, the real fill command and progress tree;
// the start-up's run of the progress tree on an object of its own. The application context
// holds the profile (level 5, 120 coins), the month "dc_march", the general configuration
// (first track as the test sets it, regular track 5, 15, 25), the real analytics commands over
// recording outlets and a recording coins counter. Local time: 20 March 2026, 12:00, two hours
// east of UTC. Milestone i's chest holds {"coins": 100 (i + 1)}.
struct MilestoneTrackWorld : Engine::Testing::EngineTest {
    static constexpr const char* Scene = "DailyChallenge";
    using Strings = std::vector<std::string>;

    // Has to stay above sender, whose initialiser takes its outlets from here.
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<PlayerProfile> profile = Analytics::Testing::TypedAnalyticsCommandsFixture::MakeProfile();
    std::shared_ptr<DailyChallengeConfigurationProvider> months = std::make_shared<DailyChallengeConfigurationProvider>();
    std::shared_ptr<DailyChallengeGeneralConfigurationProvider> general = std::make_shared<DailyChallengeGeneralConfigurationProvider>();
    std::shared_ptr<MilestoneTrack::RecordingCounter> counter = std::make_shared<MilestoneTrack::RecordingCounter>();
    // Read when the scene is built, so a change counts from the next Open. It may differ from the
    // number of targets, which lets a test have more or fewer views than milestones.
    int slots = 3; // sliders and milestone views of the window

    Engine::Ref<DailyChallengeWindowView> view;
    Engine::Ref<DailyChallengeProgressUpdateTree> progress;
    Engine::Ref<MilestoneTrack::RecordingChestTree> chest;
    Engine::Ref<Engine::Button> claim;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> start;

    MilestoneTrackWorld() {
        clock->SetLocalOffset(Engine::TimeSpan::FromHours(2));
        clock->SetUtcNow(Engine::DateTime(2026, 3, 20, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
        months->SetDownloaded(std::make_shared<const DailyChallengeConfiguration>(
            *DailyChallengeConfiguration::Parse(R"({"Id": "dc_march", "LevelsConfiguration": {"Levels": [{"Id": "d1"}]}})")));
        // The targets are set once here so that a test which does not care about them can go
        // straight to Progress and Open.
        Track({3, 7, 15});
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<DailyChallengeConfigurationProvider>(months);
        app.BindInstance<DailyChallengeGeneralConfigurationProvider>(general);
        app.BindInstance<Analytics::SendGenericAnalyticsEventCommand>(sender);
        app.BindInstance<Analytics::SendEventCompleteAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventCompleteAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendEventStartAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendRewardsAnalyticsCommand>(std::make_shared<Analytics::SendRewardsAnalyticsCommand>(
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile),
            std::make_shared<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(sender, profile),
            std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(sender, profile)));
        app.BindInstance<ISoftCurrencyCounterViewState>(counter);
        Engine::SceneManager& scenes = runtime.Scenes();
        scenes.SetActiveScene(scenes.CreateScene("Lobby"));
        // Runs at each load with the fixture's values of that moment, among them slots and the
        // clock.
        scenes.Registry().Register(Scene, [this](Engine::SceneBuildContext& context) { BuildScene(context); });
    }

    DailyChallengeData& Data() { return *profile->DailyChallengeData(); }
    // A fresh first track with these targets (the general configuration's first track).
    void Track(const std::vector<int>& targets) {
        std::string first;
        // Track({3, 7}) gives {"Target": 3, "Rewards": {"coins": 100}},{"Target": 7, "Rewards":
        // {"coins": 200}}. An empty list gives an empty first track, while the regular one stays
        // as written below.
        for (std::size_t i = 0; i < targets.size(); ++i)
            first += (i ? "," : "") + std::string(R"({"Target": )") + std::to_string(targets[i]) + R"(, "Rewards": {"coins": )" +
                     std::to_string(100 * (i + 1)) + "}}";
        const auto parsed = DailyChallengeGeneralConfiguration::Parse(
            R"({"RegularMilestones": [{"Target": 5, "Rewards": {"coins": 10}}, {"Target": 15, "Rewards": {"coins": 20}},
                {"Target": 25, "Rewards": {"coins": 30}}], "RegularFTUEMilestones": [)" + first + "]}");
        ASSERT_TRUE(parsed);
        general->SetDownloaded(std::make_shared<const DailyChallengeGeneralConfiguration>(*parsed));
        // The flag is cleared before the rewards are assigned, so the assignment finds the first
        // track not yet passed even if an earlier part of the test had finished it.
        Data().IsFTUEMilestonesPassed = false;
        Data().AssignNewRewards(*parsed);
    }
    // `progress` days completed (the first `february` of them in February, the others from 1 March
    // on), `previous` of them shown, `received` chests claimed.
    void Progress(int previous, int progressDays, int received, int february = 0) {
        // Progress(2, 5, 1, 2) completes 1 and 2 February and then 1 to 3 March: d = 3 less 2 is 1
        // March. Days are only added, so a second call with a smaller number does not take back
        // the earlier ones.
        for (int d = 1; d <= progressDays; ++d)
            Data().UpdateDayStatus(d <= february ? Engine::DateTime(2026, 2, d, Engine::DateTimeKind::Local)
                                                 : Engine::DateTime(2026, 3, d - february, Engine::DateTimeKind::Local),
                                   DailyChallengeDayStatus::Completed);
        // A value below the number of completed days leaves a difference for the progress tree to
        // show; equal values mean nothing new has happened since the window was last seen.
        Data().PreviousRewardProgress = previous;
        Data().ReceivedRewardsNum = received;
    }

    // Loads the window and starts the progress tree as the start-up does (no time passes).
    void Open() {
        auto load = runtime.Scenes().LoadSceneAsync(Scene, Engine::LoadSceneMode::Additive);
        // Frames of zero length let the load go on without moving the clock, so a test starts
        // measuring the fill from zero. Ten frames are the limit, after which the assertion ends
        // this function.
        for (int i = 0; i < 10 && !load->IsDone(); ++i) driver.Step(1, std::chrono::nanoseconds(0));
        ASSERT_TRUE(load->IsDone());
        Engine::SceneManager& scenes = runtime.Scenes();
        view = scenes.FindObjectOfType<DailyChallengeWindowView>(true);
        progress = scenes.FindObjectOfType<DailyChallengeProgressUpdateTree>(true);
        chest = scenes.FindObjectOfType<MilestoneTrack::RecordingChestTree>(true);
        // The button is reached through its claim tree. Both sit under the overlay, which starts
        // off, so the search has to take in inactive objects.
        claim = scenes.FindObjectOfType<ClaimDailyChallengeRewardTree>(true)->GetGameObject().GetComponent<Engine::Button>();
        // This instruction is set by BuildScene, not looked up here, so the load must have
        // finished. The step after it gives the tree its first frame with no time passing.
        start->Run(progress->ProgressTree());
        driver.Step(1, std::chrono::nanoseconds(0));
    }
    void Close() {
        // The profile is kept, so a later Open shows the progress saved so far. The references
        // still belong to the old window until then and must not be read in between.
        auto unload = runtime.Scenes().UnloadSceneAsync(Scene);
        for (int i = 0; i < 10 && !unload->IsDone(); ++i) driver.Step(1, std::chrono::nanoseconds(0));
    }
    void Ms(int milliseconds) { driver.StepFor(std::chrono::milliseconds(milliseconds), std::chrono::milliseconds(10)); }
    void Claim() {
        // Does not look whether the overlay is up, so a test that cares should ask OverlayShown
        // first. Two frames follow so that the claim tree can run on without the fill moving.
        claim->onClick.Invoke();
        driver.Step(2, std::chrono::nanoseconds(0));
    }

    // Slots count from zero; an index at or past slots makes at() throw.
    float Slider(int i) const { return view->ProgressSliders().at(static_cast<std::size_t>(i))->Value(); }
    const MilestoneView& Milestone(int i) const { return *view->MilestoneViews().at(static_cast<std::size_t>(i)); }
    // "checked 0.6" or "open 1" (the checkbox and the group's alpha), "-" for a hidden milestone.
    std::string Mark(int i) const {
        const MilestoneView& m = Milestone(i);
        if (!m.GetGameObject().ActiveSelf()) return "-";
        const float alpha = m.CanvasGroup()->Alpha();
        // Any alpha below 1 is written as 0.6, so this text tells a dimmed milestone from a full
        // one but does not prove the exact value.
        return std::string(m.RewardCheckbox()->ActiveSelf() ? "checked " : "open ") + (alpha < 1 ? "0.6" : "1");
    }
    std::string Label(int i) const { return Milestone(i).MilestoneDay()->GetText(); }
    bool OverlayShown() const { return view->RewardClaimOverlay()->ActiveSelf(); }
    bool Interactable() const { return view->PopupCanvasGroup()->Interactable(); }
    const Strings& Chests() const { return *chest->shown; }
    // The days whose completion effect played.
    std::vector<int> CompletedEffects() const {
        std::vector<int> days;
        // The first child of a cell is its "CompleteMark", which the completion effect switches
        // on. This rests on BuildScene creating the mark before the images, and the days come back
        // in calendar order.
        for (const auto& cell : view->CurrentWeekDayViews())
            if (cell->GetGameObject().GetTransform().GetChild(0).GetGameObject().ActiveSelf()) days.push_back(cell->DayNumber());
        return days;
    }
    // The analytics events sent since the last call, described.
    Strings Events() { return CalendarWorldRecords::TakeEvents(outlets); }
    Strings Lines(Engine::LogLevel level) { return CalendarWorldRecords::Logged(log.Sink(), level); }

private:
    template <typename T>
    static T& Part(Engine::GameObject& parent, const std::string& name, bool active = true) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
        object.SetActive(active);
        return object.AddComponent<T>();
    }
    static Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, bool active = true) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent.GetTransform());
        object.SetActive(active);
        return object;
    }

    void BuildScene(Engine::SceneBuildContext& context) {
        namespace BTE = BehaviorTree::Engine;
        Engine::GameObject& window = context.CreateGameObject("Window");
        auto& windowView = window.AddComponent<DailyChallengeWindowView>();
        windowView.m_popupCanvasGroup = Engine::Ref<Engine::CanvasGroup>(&window.AddComponent<Engine::CanvasGroup>());
        // Each pass adds one slider and one milestone view, so the same index in both lists means
        // the same slot.
        for (int i = 0; i < slots; ++i) {
            windowView.m_progressSliders.emplace_back(&Part<Engine::Slider>(window, "Slider" + std::to_string(i)));
            Engine::GameObject& milestone = Child(window, "Milestone" + std::to_string(i));
            auto& m = milestone.AddComponent<MilestoneView>();
            // The checkbox starts off, so a "checked" from Mark can only come from the code under
            // test.
            m.m_rewardCheckbox = Engine::Ref<Engine::GameObject>(&Child(milestone, "Checkbox", false));
            m.m_milestoneDay = Engine::Ref<Engine::TextLabel>(&Part<Engine::TextLabel>(milestone, "Day"));
            m.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&milestone.AddComponent<Engine::CanvasGroup>());
            windowView.m_milestoneViews.emplace_back(&m);
        }
        const Engine::DateTime now = Engine::DateTime::Now();
        std::vector<Engine::Ref<DailyChallengeCalenderDayView>> days;
        for (int day = 1; day <= Engine::DateTime::DaysInMonth(now.Year(), now.Month()); ++day) {
            Engine::GameObject& object = context.CreateGameObject("Day " + std::to_string(day));
            // Must stay the first child made under the cell, since CompletedEffects looks at child
            // 0; an image created earlier would be read in its place.
            Engine::GameObject& mark = Child(object, "CompleteMark", false);
            auto& cell = object.AddComponent<DailyChallengeCalenderDayView>();
            cell.m_availableDayBackground = Engine::Ref<Engine::Image>(&Part<Engine::Image>(object, "Available", false));
            cell.m_selectedDayBackground = Engine::Ref<Engine::Image>(&Part<Engine::Image>(object, "Selected", false));
            cell.m_selectedDayBeforeBackground = Engine::Ref<Engine::Image>(&Part<Engine::Image>(object, "SelectedBefore", false));
            cell.m_completedImage = Engine::Ref<Engine::Image>(&Part<Engine::Image>(object, "Completed", false));
            cell.m_lockImage = Engine::Ref<Engine::Image>(&Part<Engine::Image>(object, "Lock", false));
            cell.m_lockedPreviousMonthImage = Engine::Ref<Engine::Image>(&Part<Engine::Image>(object, "PreviousMonthLock", false));
            auto& effect = object.AddComponent<Effects::ActivationEffect>();
            // The effect acts on the mark alone, which leaves a visible trace that it played,
            // apart from the cell's completed image.
            effect.m_target = Engine::Ref<Engine::GameObject>(&mark);
            cell.m_showCompleteEffect = Effects::EffectRef(&effect);
            // Cells are shown as active whatever the profile says about the day, so a completed
            // look is never there from the start.
            cell.ShowActiveMonth(Engine::DateTime(now.Year(), now.Month(), day, Engine::DateTimeKind::Local), false);
            days.emplace_back(&cell);
        }
        windowView.AddCurrentMonthDayViews(days);

        // One overlay is shared by three parties: the window view that tests read, the chest tree
        // that switches it on and the claim tree that is given it below.
        Engine::GameObject& overlay = Child(window, "RewardClaimOverlay", false);
        windowView.m_rewardClaimOverlay = Engine::Ref<Engine::GameObject>(&overlay);
        Engine::GameObject& chestObject = context.CreateGameObject("Chest");
        auto& chestTree = chestObject.AddComponent<MilestoneTrack::RecordingChestTree>();
        chestTree.m_overlay = windowView.m_rewardClaimOverlay;

        auto& command = context.CreateGameObject("Fill").AddComponent<DailyChallengeProgressUpdateCommand>();
        command.m_view = Engine::Ref<DailyChallengeWindowView>(&windowView);
        Engine::GameObject& progressObject = context.CreateGameObject("Progress");
        // The progress tree has an instruction on its own object besides the separate one that
        // Open uses for the first run.
        progressObject.AddComponent<BTE::BehaviorTreeYieldInstruction>();
        auto& tree = progressObject.AddComponent<DailyChallengeProgressUpdateTree>();
        tree.m_dailyChallengeWindowView = Engine::Ref<DailyChallengeWindowView>(&windowView);
        // Held through the base type for trees that take ChestRewardData, which is why the
        // recording tree can stand where the real presentation would.
        tree.m_showChestRewardBehaviorTree = Engine::Ref<BTE::ComponentBehaviorTree<ChestRewardData>>(&chestTree);
        tree.m_dailyChallengeProgressUpdateCommand = Engine::Ref<DailyChallengeProgressUpdateCommand>(&command);

        Engine::GameObject& claimObject = Child(overlay, "Claim");
        // The helper ties the claim tree to the button on the same object and returns the tree, so
        // that the two references below can be set. Claim clicks this button.
        auto& claimTree = ButtonTree<ClaimDailyChallengeRewardTree>(claimObject, claimObject.AddComponent<Engine::Button>());
        claimTree.m_claimOverlay = windowView.m_rewardClaimOverlay;
        // Closes the circle: the progress tree presents a chest, the player claims it, and the
        // claim tree can turn to the progress tree again for what is left.
        claimTree.m_progressUpdateTree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);

        // Set here and not in Open, because several instructions live in this scene and a search
        // by type could return another one.
        start = Engine::Ref<BTE::BehaviorTreeYieldInstruction>(&context.CreateGameObject("Start").AddComponent<BTE::BehaviorTreeYieldInstruction>());
    }
};

} // namespace Client::Runtime::Testing

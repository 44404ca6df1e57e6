// The progress rules behind a won level and the weekly quests on screen. Targets: an idle pass
// of the streak dispatcher and of the weekly-quests dispatcher (waiting for the next streak,
// respectively the week's end) under 2 µs each and without allocation; GenerateNewWeek over 200
// quest templates of five ranks under 200 µs; the streak path's layout up to a last milestone of
// 100 wins under 5 ms; a frame of dragging the path with fifty live tweens under 50 µs; the
// popup's list of eight quests, each row copied and filled by its tree, under 2 ms; an idle lobby
// tick of the weekly quests button's badge (waiting for the next week) and timer (between its
// seconds) under 5 µs without allocation; an idle lobby tick of the streak button's trees
// (button, badge and timer over a joined, running streak) under 5 µs without allocation; the
// winners wheel's tier lookup over 20 tiers under 1 µs; an idle tick of the wheel's
// lobby-controls loop without allocation. Counters: allocations per tick, points laid out,
// live tweens.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"
#include "bench/support/CountingAllocator.h"
#include "engine/Di/DiContainer.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/Tween/Tweens.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/InitWeeklyQuestItemBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPointsCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigRewardLabelCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakInstaller.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButton.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakScrollingBehavior.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestItemFactory.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelActiveBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherBehaviorTree.h"

namespace {

using namespace Client::Runtime;

// Measures the rules and lobby parts of the streak, weekly quests and winners wheel features, each
// benchmark on a small scene or profile built by hand. The tree benchmarks set up the profile
// state that leaves a tree with nothing due, build the tree with the component's Execute, call
// OnStart once and then measure repeated ticks of the root node. The others repeat a whole
// operation and, where it leaves objects behind, clean up with the timer paused. The wired
// components read shared profiles and providers, so this state has to be in place before a tree is
// started or a command runs.
std::shared_ptr<WeeklyQuestsService> Service(const std::shared_ptr<PlayerProfile>& profile,
                                             const WeeklyQuestsConfiguration& configuration) {
    auto provider = std::make_shared<WeeklyQuestsConfigurationProvider>();
    // The configuration is copied into an object the provider owns, so callers may pass a
    // temporary, as the benchmarks do with TwoHundredTemplates().
    provider->SetDownloaded(std::make_shared<const WeeklyQuestsConfiguration>(configuration));
    return std::make_shared<WeeklyQuestsService>(profile, provider, nullptr, nullptr);
}

// Five ranks of 40 templates, each in a group of its own, of 40 types; three quests a rank.
WeeklyQuestsConfiguration TwoHundredTemplates() {
    WeeklyQuestsConfiguration configuration;
    for (int n = 0; n < 200; ++n) {
        WeeklyQuestsConfiguration::WeeklyQuest quest;
        quest.Description = "Quest {n}";
        // The remainders vary the templates in a fixed way, so every run works on the same data.
        // Objectives go from 5 to 11 and rewards are 10, 15 or 20; n = 7 gives objective 5, reward
        // 15 and "rank2".
        quest.Objective = 5 + n % 7;
        quest.Reward = 10 + n % 3 * 5;
        quest.Rank = "rank" + std::to_string(n % 5);
        quest.Group = "group" + std::to_string(n);
        quest.Type = "type" + std::to_string(n);
        configuration.WeeklyQuests.Set("quest" + std::to_string(n), quest);
    }
    // These keys must match the rank names given to the templates above. Five ranks of three ask
    // for 15 quests a week, out of 40 candidates in each rank.
    for (int rank = 0; rank < 5; ++rank) configuration.QuestsNumberByRank.Set("rank" + std::to_string(rank), 3);
    for (int chest : {20, 50, 100}) configuration.WeeklyRewards.push_back({chest, RewardsMap{{"coins", chest}}});
    return configuration;
}

// An idle pass needs a streak that is already offered and still has its whole duration to run. The
// profile is therefore given the same id, "A", and the same 86400 duration as the configured
// streak.
void BM_StreakDispatcherIdlePass(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    // Set before the tree is built, so the profile the dispatcher sees is that of a player who has
    // already started the streak tutorial.
    profile->StreakTutorialStarted = true;
    const auto ready = std::make_shared<LiveOpsReadyState>(true);
    const auto provider = std::make_shared<StreaksConfigurationProvider>(profile, ready, std::filesystem::temp_directory_path());
    StreakConfiguration streak;
    streak.Id = "A";
    streak.Duration = 86400;
    streak.WinStreak.Set(3, RewardsMap{{"coins", 10}});
    provider->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::vector<StreakConfiguration>{streak}, 3600));
    profile->Streak()->Set("A", {}, 86400, false); // offered: nothing is due for a day
    auto& tree = Engine::GameObject::Create("StreakDispatcher").AddComponent<StreakDispatcherBehaviorTree>();
    tree.m_playerProfile = profile;
    tree.m_streaksConfigurationProvider = provider;
    tree.m_gameConfigurationProvider = std::make_shared<GameConfigurationProvider>();
    const auto root = tree.Execute();
    // OnStart runs once outside the measurement. The loop then ticks the root directly instead of
    // running frames, so rendering and other components add nothing to the figure.
    root->OnStart();
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", [&] { benchmark::DoNotOptimize(root->Execute()); });
}
BENCHMARK(BM_StreakDispatcherIdlePass);

void BM_WeeklyQuestsDispatcherIdlePass(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    const auto service = Service(profile, TwoHundredTemplates());
    // Without a generated week the dispatcher would have one to create. Generating it here leaves
    // the tree waiting for the week's end, which is the state to be measured.
    service->GenerateNewWeek();
    auto& tree = Engine::GameObject::Create("WeeklyQuestsDispatcher").AddComponent<WeeklyQuestsDispatcherBehaviorTree>();
    tree.m_playerProfile = profile;
    tree.m_weeklyQuestsService = service;
    const auto root = tree.Execute();
    root->OnStart();
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", [&] { benchmark::DoNotOptimize(root->Execute()); });
}
BENCHMARK(BM_WeeklyQuestsDispatcherIdlePass);

void BM_GenerateNewWeekOverTwoHundredTemplates(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    const auto service = Service(profile, TwoHundredTemplates());
    // The same profile is used throughout, so from the second iteration on a week is generated
    // over an existing one.
    for (auto _ : state) service->GenerateNewWeek();
    // Read once after the loop from the last generated week. It shows that quests were really
    // chosen, with 15 as the number the configuration asks for.
    state.counters["quests"] = static_cast<double>(profile->WeeklyQuests()->Quests().size());
}
BENCHMARK(BM_GenerateNewWeekOverTwoHundredTemplates);


// The streak path's templates (a small point; a milestone with its anchors, two flags, four
// hexidents, a level label, three chests and a reward item) and the layout command over them.
struct StreakPathBench {
    // The order of these members matters. The host comes first, so it exists before any object is
    // created and is destroyed after the other members; profile, ready and folder come before the
    // provider, whose initializer uses all three.
    BenchSupport::BenchRuntime host;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>(true);
    // The process id keeps two benchmark processes running at the same time from sharing, and
    // deleting, each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench_streak_path_" + std::to_string(::getpid()));
    std::shared_ptr<StreaksConfigurationProvider> provider = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder);
    Engine::GameObject* parent = nullptr;
    Engine::Ref<StreakPointView> first;
    Engine::Ref<StreakPointsState> points;
    Engine::Ref<CreateStreakPointsCommand> create;

    // Creates the object under the given parent and places it in the parent's local space; without
    // a position it sits at the parent's origin.
    static Engine::GameObject& Child(Engine::GameObject& of, const std::string& name, Engine::Vector3 at = {}) {
        Engine::GameObject& child = Engine::GameObject::Create(name, &of.GetTransform());
        child.GetTransform().SetLocalPosition(at);
        return child;
    }
    // Builds the parts shared by the small template and the path's first point. The milestone
    // template uses a different view type, so the constructor sets up its renderer and jump point
    // separately.
    static StreakPointView& Point(Engine::GameObject& object) {
        auto& view = object.AddComponent<StreakPointView>();
        view.m_spriteRenderer = object.AddComponent<Engine::SpriteRenderer>();
        view.m_jumpPoint = Child(object, "JumpPoint", {0.0f, 0.3f, 0.0f}).GetTransform();
        return view;
    }

    // Builds everything the layout command needs, in dependency order: the streak and the player's
    // state, the templates, the bindings that turn templates into a factory, and last the command
    // itself. A lastTarget of 100 gives ten milestones, 10 to 100, each paying as many coins as
    // its target; a value below 10 gives none.
    explicit StreakPathBench(int lastTarget) {
        StreakConfiguration streak;
        streak.Id = "path";
        streak.Duration = 86400;
        for (int target = 10; target <= lastTarget; target += 10) streak.WinStreak.Set(target, RewardsMap{{"coins", target}});
        provider->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::vector<StreakConfiguration>{streak}, 0));
        OrderedMap<int, bool> claims;
        // Each milestone gets an unclaimed entry, so the profile's claims have the same keys as
        // the configured streak.
        for (const auto& [target, rewards] : streak.WinStreak) claims.Set(target, false);
        profile->Streak()->Set("path", claims, 86400, false);
        // The folder must exist before the streak is saved, since the provider was given this path
        // to keep its file in.
        std::filesystem::create_directories(folder);
        provider->SaveStreakConfiguration(streak); // the player's pinned event, read once

        Engine::GameObject& holder = Engine::GameObject::Create("Templates");
        // The holder is switched off before anything is added, so the templates are built under an
        // inactive parent and don't take part in the scene as points of the path.
        holder.SetActive(false);
        StreakPointView& small = Point(Child(holder, "StreakPoint"));
        Engine::GameObject& bigObject = Child(holder, "StreakPointBig");
        auto& big = bigObject.AddComponent<StreakPointBigView>();
        big.m_spriteRenderer = bigObject.AddComponent<Engine::SpriteRenderer>();
        big.m_jumpPoint = Child(bigObject, "JumpPoint", {0.0f, 0.3f, 0.0f}).GetTransform();
        big.m_doneStreakPoint = Child(bigObject, "Done");
        big.m_undoneStreakPoint = Child(bigObject, "Undone");
        // Both lists are filled in the same pass, so an index names the closed and the opened
        // chest of one tier.
        for (int tier = 0; tier < 3; ++tier) {
            big.m_closedChests.emplace_back(Child(bigObject, "Closed" + std::to_string(tier)));
            big.m_openedChests.emplace_back(Child(bigObject, "Opened" + std::to_string(tier)));
        }
        // The anchors mark where neighbouring points attach: the previous ones one unit below the
        // milestone, the next ones one unit above, with left and right mirrored around x = 0. Only
        // the lower side has a centre anchor.
        big.m_prevPointCenter = Child(bigObject, "PrevCenter", {0.0f, -1.0f, 0.0f}).GetTransform();
        big.m_prevPointLeft = Child(bigObject, "PrevLeft", {-1.0f, -1.0f, 0.0f}).GetTransform();
        big.m_prevPointRight = Child(bigObject, "PrevRight", {1.0f, -1.0f, 0.0f}).GetTransform();
        big.m_nextPointLeft = Child(bigObject, "NextLeft", {-1.0f, 1.0f, 0.0f}).GetTransform();
        big.m_nextPointRight = Child(bigObject, "NextRight", {1.0f, 1.0f, 0.0f}).GetTransform();
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject& hexident = Child(bigObject, "Hexident" + std::to_string(i));
            // Hexidents start hidden, so a copied milestone shows none until something switches
            // them on.
            hexident.SetActive(false);
            big.m_hexidents.emplace_back(hexident.AddComponent<StreakPointHexidentView>());
        }
        big.m_levelTexts.emplace_back(Child(bigObject, "Level").AddComponent<Engine::TextLabel>());
        for (int i = 0; i < 2; ++i) big.m_streakPointFlagViews.emplace_back(Child(bigObject, "Flag" + std::to_string(i)).AddComponent<StreakPointFlagView>());
        // The view and its init command refer to each other, and both sit on the template object.
        // Both directions have to be set here, before the installer receives the template.
        auto& init = bigObject.AddComponent<InitStreakPointBigCommand>();
        init.m_streaksConfigurationProvider = provider;
        init.m_playerProfile = profile;
        init.m_streakPointBigView = big;
        big.m_initStreakPointBigCommand = init;
        Engine::GameObject& itemObject = Child(bigObject, "RewardItem");
        // This item is itself a template, which the label command receives along with a separate
        // parent for rewards, so it stays hidden.
        itemObject.SetActive(false);
        auto& item = itemObject.AddComponent<StreakRewardItemView>();
        item.m_amount = Child(itemObject, "Amount").AddComponent<Engine::TextLabel>();
        auto& labels = bigObject.AddComponent<InitStreakPointBigRewardLabelCommand>();
        labels.m_streaksConfigurationProvider = provider;
        labels.m_streakRewardItemView = item;
        labels.m_rewardsParent = Child(bigObject, "Rewards").GetTransform();
        labels.m_rewardsIcons = std::make_shared<RewardsIcons>();
        // "coins" is the only reward the constructor's milestones use, so a single entry covers
        // them. Its icon is null, as no image is loaded for the benchmark.
        labels.m_rewardsIcons->Icons.push_back({"coins", nullptr});
        big.m_initStreakPointBigRewardLabelCommand = labels;

        parent = &Engine::GameObject::Create("StreakPoints");
        // The first point is made by hand under the same parent as the laid-out ones. This is why
        // Clear has to recognise it and leave it alone.
        first = Point(Child(*parent, "FirstPoint"));
        Engine::GameObject& mark = Engine::GameObject::Create("FirstPointMark");
        Engine::GameObject& logic = Engine::GameObject::Create("Path");
        auto& installer = logic.AddComponent<StreakInstaller>();
        installer.m_streakPointView = small;
        installer.m_streakPointBigView = big;
        // The bindings go into the active scene's container, and the points factory is resolved
        // from that container below. Resolving before this call would find no binding made by the
        // installer.
        installer.InstallBindings(*host.runtime.Scenes().GetActiveScene().Container());
        points = logic.AddComponent<StreakPointsState>();
        create = logic.AddComponent<CreateStreakPointsCommand>();
        create->m_streaksConfigurationProvider = provider;
        create->m_streakPointsFactory = host.runtime.Scenes().GetActiveScene().Container()->Resolve<IStreakPointsFactory>();
        create->m_playerProfile = profile;
        create->m_streakPointsParent = parent->GetTransform();
        create->m_firstPointTransform = mark.GetTransform();
        create->m_firstStreakPoint = first;
        create->m_streakPointsState = points;
    }
    ~StreakPathBench() {
        std::error_code error;
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(folder, error);
    }
    // Destroys the laid-out points (the first one stays) and forgets them.
    void Clear() {
        // Going from the last child to the first keeps the remaining indices valid even if a
        // destroyed child leaves the list at once.
        for (int k = parent->GetTransform().ChildCount() - 1; k >= 0; --k) {
            Engine::GameObject& child = parent->GetTransform().GetChild(k).GetGameObject();
            if (&child != &first->GetGameObject()) Engine::Object::Destroy(&child);
        }
        points->Clear();
        // Running a frame lets the requested destruction finish, so the next layout doesn't start
        // among old points.
        host.runtime.RunFrame();
    }
};

void BM_StreakPathLayoutToOneHundred(benchmark::State& state) {
    StreakPathBench bench(100);
    for (auto _ : state) {
        bench.create->Execute();
        state.PauseTiming();
        // The count has to be read before Clear empties the state. It is overwritten in each
        // iteration with the same layout's number.
        state.counters["points"] = static_cast<double>(bench.points->Count()->Value());
        bench.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StreakPathLayoutToOneHundred)->Unit(benchmark::kMicrosecond);

// Every frame the pointer moves, so the path starts a new glide of the camera while fifty
// earlier tweens still run.
void BM_StreakPathDragFrameWithFiftyTweens(benchmark::State& state) {
    StreakPathBench bench(100);
    bench.create->Execute();
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    bench.host.runtime.SetInputSource(input);
    Engine::GameObject& container = Engine::GameObject::Create("CameraContainer");
    container.GetTransform().SetPosition({0.0f, 20.0f, -10.0f});
    Engine::GameObject& cameraObject = Engine::GameObject::Create("StreakCamera", &container.GetTransform());
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10.0f);
    Engine::GameObject& object = Engine::GameObject::Create("Scrolling");
    // The object stays inactive until its three references are set, so the component is first
    // activated with its camera and points in place.
    object.SetActive(false);
    auto& scrolling = object.AddComponent<StreakScrollingBehavior>();
    scrolling.m_cameraContainer = container.GetTransform();
    scrolling.m_cameraMain = camera;
    scrolling.m_streakPoints = bench.parent->GetTransform();
    object.SetActive(true);
    for (int k = 0; k < 50; ++k)
        Engine::Tweens::Move(Engine::GameObject::Create("Busy" + std::to_string(k)).GetTransform(), {1.0f, 1.0f, 0.0f}, 1.0e6f);
    input->PressPointer({100.0f, 300.0f});
    // This frame lets the scrolling behaviour see the press before the pointer moves, so the timed
    // frames continue a drag instead of starting one.
    bench.host.runtime.RunFrame();
    float y = 300.0f;
    for (auto _ : state) {
        // The pointer climbs one unit a frame from 301 to 321, then jumps back to 280 and climbs
        // again. It changes position in every iteration, so no frame is a drag without movement.
        y = y > 320.0f ? 280.0f : y + 1.0f;
        input->MovePointer({100.0f, y});
        // The clock is moved by hand, so each frame sees a step of 16 ms however long the
        // iteration really took.
        bench.host.clock->Advance(std::chrono::milliseconds(16));
        bench.host.runtime.RunFrame();
        // Only the newest glide counts: the rest are stopped as a move command would.
        state.PauseTiming();
        // Without this the glides would pile up on the container, and later iterations would
        // measure more tweens than earlier ones. Only tweens of the container's transform are
        // stopped; the fifty busy ones have other targets.
        Engine::Tweens::Kill(Engine::Ref<Engine::Object>(&container.GetTransform()));
        state.ResumeTiming();
    }
    // Read after the last kill, so the container's own glides aren't part of the number.
    state.counters["live_tweens"] = static_cast<double>(Engine::TweenManager::Current().ActiveCount());
}
BENCHMARK(BM_StreakPathDragFrameWithFiftyTweens)->Unit(benchmark::kMicrosecond);

// Eight quests listed: each row copied from the template through the factory and filled by
// its own tree, then the rows destroyed again (outside the timing).
void BM_WeeklyQuestsListOfEightQuests(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
    for (int n = 0; n < 8; ++n) quests.Set("complete_levels" + std::to_string(n), std::make_shared<WeeklyQuestData>("q", 5, 10, "Complete {n} levels"));
    // The week ends seven days from now, so the quests are current while the rows are filled.
    profile->WeeklyQuests()->Set(std::move(quests), {}, Engine::DateTime::UtcNow().AddDays(7), 1, {}, 1);
    Engine::DiContainer container;
    WeeklyQuestItemFactory factory(container);
    Engine::GameObject& list = Engine::GameObject::Create<Engine::RectTransform>("QuestItems");
    Engine::GameObject& row = Look::Box("QuestItem", list.GetTransform(), {0.5f, 1}, {0, 0}, {900, 170}, false);
    auto& view = row.AddComponent<WeeklyQuestItemView>();
    view.m_questDescription = Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Description", row.GetTransform(), {0, 1}, {0, 0}, {500, 60})));
    view.m_progressBar = Engine::Ref<Engine::Slider>(&Look::Bar(Look::Box("Bar", row.GetTransform(), {0, 0}, {0, 0}, {500, 40})));
    view.m_progressText = Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Progress", row.GetTransform(), {0, 0}, {0, 0}, {200, 40})));
    auto& init = row.AddComponent<InitWeeklyQuestItemBehaviorTree>();
    // The tree on the template refers to the template's own view. The loop therefore fetches the
    // tree from each copy and runs that one, not this.
    init.m_view = Engine::Ref<WeeklyQuestItemView>(&view);
    init.m_playerProfile = profile;
    const Engine::Ref<WeeklyQuestItemView> original(&view);
    for (auto _ : state) {
        std::vector<Engine::Ref<WeeklyQuestItemView>> rows;
        for (const auto& [id, quest] : profile->WeeklyQuests()->Quests()) {
            Engine::Ref<WeeklyQuestItemView> made = factory.Create(original, &list.GetTransform());
            // The row is told its quest before its tree is built, and the same id is passed to the
            // tree, so both refer to one quest.
            made->QuestID = id;
            const auto tree = made->GetGameObject().GetComponent<InitWeeklyQuestItemBehaviorTree>()->Execute(id);
            tree->OnStart();
            // A single tick after OnStart is all a row gets; this is the filling that the
            // benchmark times.
            benchmark::DoNotOptimize(tree->Execute());
            rows.push_back(made);
        }
        state.PauseTiming();
        // Immediate destruction removes the rows without running a frame, so the list is back to
        // its template row when the next iteration starts.
        for (const auto& made : rows) Engine::Object::DestroyImmediate(&made->GetGameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WeeklyQuestsListOfEightQuests)->Unit(benchmark::kMicrosecond);

// The lobby's idle tick of the button: the badge waits for the next week, the timer between
// its seconds.
void BM_WeeklyQuestsLobbyButtonIdleTick(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    // The stored week ended a day ago and has no quests, which leaves the badge with nothing to
    // announce until a new week is set.
    profile->WeeklyQuests()->Set({}, {}, Engine::DateTime::UtcNow().AddDays(-1), 1, {}, 1);
    Engine::GameObject& button = Engine::GameObject::Create<Engine::RectTransform>("Button");
    auto& badge = button.AddComponent<WeeklyQuestsButtonNotificationBehaviorTree>();
    badge.m_playerProfile = profile;
    auto& timer = button.AddComponent<WeeklyQuestsButtonTimerBehaviorTree>();
    timer.m_playerProfile = profile;
    timer.m_timerText = Engine::Ref<Engine::TextLabel>(&Look::Label(Look::Box("Timer", button.GetTransform(), {0, 0}, {0, 0}, {200, 40})));
    // One parallel root ticks the badge and the timer together, so the figure is the sum of both
    // trees.
    const auto root = std::make_shared<BehaviorTree::Parallel>(BehaviorTree::NodeList{badge.Execute(), timer.Execute()});
    root->OnStart();
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", [&] { benchmark::DoNotOptimize(root->Execute()); });
}
BENCHMARK(BM_WeeklyQuestsLobbyButtonIdleTick);

// The tier in force over 20 tiers, ten counted ones used up: the level rule walks them all.
void BM_WinnersWheelTierLookup(benchmark::State& state) {
    // The lookup needs only a provider and a profile, so no runtime or scene is created here.
    auto provider = std::make_shared<WinnersWheelConfigurationProvider>();
    WinnersWheelConfiguration configuration;
    for (int i = 0; i < 20; ++i) {
        WinnersWheelLevelConfig tier;
        tier.Id = "tier" + std::to_string(i);
        tier.StartLevelMin = 10 * i;
        tier.ProgressAmount = 5;
        tier.EventMinRuns = 1;
        // The first ten tiers are limited to one run and the other ten carry -1. Together with the
        // spins below, this makes the lookup go beyond the counted tiers to those chosen by level.
        tier.EventMaxRuns = i < 10 ? 1 : -1;
        configuration.WinnerWheelRewards.push_back(tier);
    }
    provider->SetDownloaded(std::make_shared<const WinnersWheelConfiguration>(configuration));
    const GetWinnersWheelCurrentConfigurationCommand command(provider);
    PlayerProfile profile("Player 1");
    profile.WinnersWheelData()->TotalSpinsCount = 40;
    // 135 falls between the StartLevelMin of "tier13", 130, and that of "tier14", 140, so the
    // level lies well inside the uncounted tiers and not on a boundary.
    profile.WinnersWheelData()->LevelStartedAt = 135;
    for (auto _ : state) benchmark::DoNotOptimize(command.Execute(profile));
}
BENCHMARK(BM_WinnersWheelTierLookup);

// The lobby-controls loop while the popup is closed: Play and the coins shown again.
void BM_WinnersWheelActiveLoopIdleTick(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    Engine::GameObject& lobby = Engine::GameObject::Create<Engine::RectTransform>("Lobby");
    auto& tree = lobby.AddComponent<WinnersWheelActiveBehaviorTree>();
    tree.m_playButton = Engine::Ref<Engine::GameObject>(&Look::Box("Play", lobby.GetTransform(), {0, 0}, {0, 0}, {200, 80}));
    // A fresh state object stands for the closed popup; nothing changes it during the run, so each
    // tick takes the same path.
    tree.m_winnersWheelActiveState = std::make_shared<WinnersWheelActiveState>();
    const auto root = tree.Execute();
    root->OnStart();
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", [&] { benchmark::DoNotOptimize(root->Execute()); });
}
BENCHMARK(BM_WinnersWheelActiveLoopIdleTick);
// The streak button of a joined streak of milestones 3, 5 and 10 holding 4 wins, its new event
// reported already: a tick of its button, badge and timer trees.
void BM_StreakLobbyButtonIdleTick(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    const auto ready = std::make_shared<LiveOpsReadyState>(true);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench_streak_button_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto provider = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder);
    StreakConfiguration streak;
    streak.Id = "bench_streak";
    streak.Duration = 86400;
    for (int target : {3, 5, 10}) streak.WinStreak.Set(target, RewardsMap{{"coins", target}});
    // The provider's cached streak is dropped before the new one is saved, so the trees work with
    // the milestones set here.
    provider->ResetCachedStreak();
    provider->SaveStreakConfiguration(streak);
    profile->Streak()->Set(streak.Id, OrderedMap<int, bool>{{3, true}, {5, false}, {10, false}}, streak.Duration, false);
    profile->Streak()->Join();
    // Four wins lie between the milestones 3 and 5. The first is already claimed above and the
    // next isn't reached, so no reward is waiting and the button has no reason to change.
    profile->Streak()->SetProgress(4);
    profile->Streak()->LatestAvailableEventId = streak.Id;
    Engine::GameObject& canvas = Look::Canvas("LobbyFeaturesCanvas", nullptr, 5);
    canvas.SetActive(false); // no runner starts a tree: the benchmark ticks them
    const StreakLobbyButton::Parts parts = StreakLobbyButton::Build("StreakPopupButton", canvas.GetTransform(), {0.5f, 0.5f}, {190, 110});
    // The built parts come without their data. Profile and provider are assigned before the
    // Execute calls below build the trees from these components.
    parts.tree->m_playerProfile = profile;
    parts.tree->m_streaksConfigurationProvider = provider;
    parts.notification->m_playerProfile = profile;
    parts.timer->m_playerProfile = profile;
    const auto root = std::make_shared<BehaviorTree::Parallel>(
        BehaviorTree::NodeList{parts.tree->Execute(), parts.notification->Execute(), parts.timer->Execute()});
    root->OnStart();
    root->Execute(); // the first pass writes the label, the fill and the timer
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", [&] { benchmark::DoNotOptimize(root->Execute()); });
    std::error_code ignored;
    // The folder is removed after the measurement, and a failure is ignored because it can't
    // affect the result.
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_StreakLobbyButtonIdleTick);

} // namespace

BENCHMARK_MAIN();

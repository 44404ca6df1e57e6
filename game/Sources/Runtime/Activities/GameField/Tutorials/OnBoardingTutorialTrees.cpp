/*
 * Builds the behavior trees that load the tutorial scene, draw its arrow, record a passed tutorial
 * and unload the scene again. Inject fills the fields that are still unset, and Build then copies
 * those pointers into the lambdas of its nodes, so Inject has to run first; the states behind the
 * pointers are read only when a node runs. The trees share the profile's pass count: IsDue
 * compares it with the level's place in the configured list, the start and pass trees put it in
 * their funnel names, and the pass tree raises it, which makes the next list entry due. The check
 * tree chooses between the pass tree and a fresh arrow.
 */
#include "game/Sources/Runtime/Activities/GameField/Tutorials/OnBoardingTutorialTrees.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Async/EngineAsync.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

// An unset command drops the event silently, so callers need no check of their own. The name is
// taken by value and moved into the event data.
void SendFunnel(const std::shared_ptr<OnBoardingTutorial::FunnelCommand>& funnel, std::string name) {
    if (funnel) funnel->Execute({std::move(name), "Game_Screen", GameMode::Journey});
}

// A field that already holds a value is kept, so dependencies assigned before Inject take
// precedence over the container's.
template <typename T>
void ResolveUnset(Engine::DiContainer& container, std::shared_ptr<T>& field) {
    if (!field) field = container.TryResolve<T>();
}

// Separate from ResolveUnset because the field has the interface type, while the container is
// asked for the concrete command; ResolveUnset would look up the field's own type.
void ResolveFunnel(Engine::DiContainer& container, std::shared_ptr<OnBoardingTutorial::FunnelCommand>& funnel) {
    if (!funnel) funnel = container.TryResolve<Analytics::SendFunnelAnalyticsEventCommand>();
}

// As with the funnel, the lookup uses the concrete provider type and the result is stored through
// the interface.
void ResolveConfiguration(Engine::DiContainer& container, std::shared_ptr<IConfigurationProvider<GameConfiguration>>& provider) {
    if (!provider) provider = container.TryResolve<GameConfigurationProvider>();
}

// The command is a by-value parameter, so the coroutine frame holds its own reference while the
// task is suspended.
Engine::Task<> LoggedLine(Engine::Ref<CreateOnBoardingTutorialLineCommand> command) {
    try {
        co_await command->Execute(EngineAsync::ApplicationCancellationTokenSource());
    } catch (const std::exception& error) {
        Engine::Log::Error("The onboarding arrow failed: {}", error.what());
        // Rethrown so that the task itself ends in failure; swallowing the exception here would
        // let the awaiting node take a failed arrow for a drawn one.
        throw;
    }
}

// The arrow command on the application's source, its failure logged (the node then fails).
NodePtr DrawArrow(Engine::Ref<CreateOnBoardingTutorialLineCommand> command) {
    // The task is created when the node runs, not when the tree is built, and an unset command
    // gives an already completed task, so the step ends without an arrow instead of failing.
    return std::make_shared<BehaviorTree::TaskNode>([command]() -> Engine::Task<> {
        if (!command) return Engine::Task<>::CompletedTask();
        return LoggedLine(command);
    });
}

} // namespace

// The position in the list must equal the number of tutorials passed. With TutorialLevels {0, 2,
// 5} and CurrentLevel 2 the position is 1, so the level is due only at a pass count of 1; at 0 or
// 2 it is not. For a level listed twice, find yields the first position only.
bool OnBoardingTutorial::IsDue(const GameConfiguration* configuration, const PlayerProfile& profile, GameMode mode) {
    // These checks come before the list is dereferenced below: both the configuration and its
    // level list may be null, and either case means not due.
    if (mode != GameMode::Journey || !configuration || !configuration->TutorialLevels) return false;
    const std::vector<int>& levels = *configuration->TutorialLevels;
    const auto found = std::find(levels.begin(), levels.end(), profile.CurrentLevel());
    return found != levels.end() && found - levels.begin() == profile.OnBoardingTutorialPassCount();
}

void LoadOnBoardingTutorialBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ResolveUnset(container, m_playerProfile);
    ResolveUnset(container, m_sceneLoader);
    ResolveConfiguration(container, m_gameConfigurationProvider);
    ResolveUnset(container, m_gameModeState);
}

// AlwaysSuccess encloses the whole sequence, so neither a level that is not due nor a failing load
// step is reported as failure to whatever runs this tree.
NodePtr LoadOnBoardingTutorialBehaviorTree::Build() {
    NodeList steps{Condition([profile = m_playerProfile, provider = m_gameConfigurationProvider, mode = m_gameModeState] {
        if (!profile || !provider) return false;
        // The local shared_ptr keeps the configuration alive while IsDue works on the raw pointer.
        const std::shared_ptr<const GameConfiguration> configuration = provider->Get();
        // An unset mode state counts as Journey, whereas a missing profile or provider has already
        // ended the condition with false.
        return OnBoardingTutorial::IsDue(configuration.get(), *profile, mode ? mode->Value() : GameMode::Journey);
    })};
    if (m_sceneLoader) steps.push_back(m_sceneLoader->LoadScene(OnBoardingTutorial::SceneName));
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(steps)));
}

void StartOnBoardingTutorialBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ResolveUnset(container, m_gameBoardTutorialTriggerState);
    ResolveFunnel(container, m_sendFunnelAnalyticsEventCommand);
    ResolveUnset(container, m_playerProfile);
}

// The order matters: the start event goes out before any waiting, so it is sent even if the
// trigger never becomes true. An unset trigger state keeps the condition false, and the arrow is
// then never reached.
NodePtr StartOnBoardingTutorialBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([funnel = m_sendFunnelAnalyticsEventCommand, profile = m_playerProfile] {
            // A pass count of 2 gives "Gameplay_Tutorial2_Start"; without a profile the event is
            // still sent, with 0.
            SendFunnel(funnel, fmt::format("Gameplay_Tutorial{}_Start", profile ? profile->OnBoardingTutorialPassCount() : 0));
        }),
        std::make_shared<BehaviorTree::Wait>(1000),
        std::make_shared<BehaviorTree::UntilSuccess>(
            Condition([trigger = m_gameBoardTutorialTriggerState] { return trigger && trigger->Value(); })),
        DrawArrow(m_createOnBoardingTutorialLineCommand),
    });
}

void PassOnBoardingTutorialBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ResolveUnset(container, m_playerProfile);
    ResolveUnset(container, m_sceneLoader);
    ResolveFunnel(container, m_sendFunnelAnalyticsEventCommand);
}

NodePtr PassOnBoardingTutorialBehaviorTree::Build() {
    NodeList steps{Action([funnel = m_sendFunnelAnalyticsEventCommand, profile = m_playerProfile] {
        // Without a profile neither the event nor the new count is written, yet the unload step
        // below remains in the sequence.
        if (!profile) return;
        // Read once before the write, so the event and the new count agree: at 0 the event is
        // "Gameplay_Tutorial0_Complete" and the profile then holds 1.
        const int passed = profile->OnBoardingTutorialPassCount();
        SendFunnel(funnel, fmt::format("Gameplay_Tutorial{}_Complete", passed));
        profile->SetOnBoardingTutorialPassCount(passed + 1);
    })};
    if (m_sceneLoader) steps.push_back(m_sceneLoader->UnloadScene(OnBoardingTutorial::SceneName));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

void CheckPassOnBoardingTutorialBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ResolveUnset(container, m_wasMergingOnGameFieldState);
}

// The selector tries the pass sequence first and draws the arrow only if that fails. This happens
// when the merge state is false or unset, but also when the pass tree itself fails.
NodePtr CheckPassOnBoardingTutorialBehaviorTree::Build() {
    NodeList pass{Condition([merged = m_wasMergingOnGameFieldState] { return merged && merged->Value(); })};
    // Execute is called inside the lambda, so the pass tree starts only after the condition has
    // held. With no pass tree the sequence is the condition alone, and a merge then succeeds
    // without an arrow.
    if (const Engine::Ref<PassOnBoardingTutorialBehaviorTree> tree = m_passOnBoardingTutorialBehaviorTree)
        pass.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree] { return tree->Execute(); }));
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(std::move(pass)),
        DrawArrow(m_createOnBoardingTutorialLineCommand),
    });
}

void UnloadOnBoardingTutorialCheckerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ResolveUnset(container, m_sceneLoader);
    ResolveUnset(container, m_currentActivityState);
}

NodePtr UnloadOnBoardingTutorialCheckerBehaviorTree::Build() {
    // IsSceneLoaded is called once, during Build, and yields an object whose Check is asked again
    // on each evaluation. Without a loader it is null, and the activity alone decides.
    NodePtr gone = Condition([gameField = m_sceneLoader ? m_sceneLoader->IsSceneLoaded(OnBoardingTutorial::GameFieldSceneName) : nullptr,
                              activity = m_currentActivityState] {
        if (gameField && !gameField->Check()) return true;
        // The activity value is an optional, and an empty one differs from "Lobby", so the wait
        // goes on while no activity is set.
        return activity && activity->Value() == std::optional<std::string>("Lobby");
    });
    NodeList steps{std::make_shared<BehaviorTree::UntilSuccess>(std::move(gone))};
    if (m_sceneLoader) steps.push_back(m_sceneLoader->UnloadScene(OnBoardingTutorial::SceneName));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime

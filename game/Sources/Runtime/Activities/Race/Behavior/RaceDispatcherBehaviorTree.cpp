/*
 * Watches the race from an object that outlives scene changes, and closes stages and events when
 * their time is up. Each pass built by Build waits until a race is offered and unlocked, closes an
 * ended event that has no running stage, and enters RaceLoop while a stage is open. The loop tries
 * the timeout, the bots and the player's level, in that order, until StageFinished is set.
 * Conditions read the clock and the profile afresh through RaceTimes, and RaceService's nodes make
 * the changes to the race.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceDispatcherBehaviorTree.h"

#include <cstdint>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::ConditionNode;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Sequence;

NodePtr If(std::function<bool()> condition) { return std::make_shared<ConditionNode>(std::move(condition)); }
using TreeNodes::WaitUntil;

// The race's clock values, read from the profile at every call. A started stage without its
// record reads as a stage of length 0 that started long ago.
class RaceTimes final {
public:
    // Both spans are in seconds and stay fixed for the object's life, while the profile, which
    // must not be null, is read again at each query.
    RaceTimes(std::shared_ptr<PlayerProfile> profile, std::int64_t eventDuration, std::int64_t checkPeriod)
        : m_profile(std::move(profile)), m_eventDuration(eventDuration), m_checkPeriod(checkPeriod) {}

    const RaceData* Race() const { return m_profile->RaceData.get(); }
    const RaceStage* Stage() const {
        const RaceData* race = Race();
        return race ? race->CurrentRaceStage.get() : nullptr;
    }
    bool StageFinished() const { return Race() && Race()->StageFinished; }

    // The comparison is strict: with a duration of 86400, the event is still open at exactly 86400
    // seconds and has passed at 86400.5. Without race data no event has ended.
    bool EventEndPassed() const {
        const RaceData* race = Race();
        return race && SecondsSince(race->EventStartTime) > static_cast<double>(m_eventDuration);
    }
    // A missing stage counts as passed, which sends RaceLoop into its timeout branch on the first
    // round.
    bool StageEndPassed() const {
        const RaceStage* stage = Stage();
        return !stage || SecondsSince(stage->StartTime) > static_cast<double>(stage->StageDuration);
    }
    // StageDuration / BotsCheckPeriod, truncated; 0 for a period of 0.
    std::int64_t BotUpdateBound() const {
        const RaceStage* stage = Stage();
        // The test for 0 also keeps the integer division below defined. A stage of 3600 seconds
        // with a period of 1000 allows 3 updates.
        if (!stage || m_checkPeriod == 0) return 0;
        return static_cast<std::int64_t>(stage->StageDuration) / m_checkPeriod;
    }
    bool BelowBotUpdateBound() const {
        const RaceStage* stage = Stage();
        return stage && stage->RaceBotsUpdateCount < BotUpdateBound();
    }
    // now >= StartTime + BotsCheckPeriod x (RaceBotsUpdateCount + 1) seconds.
    bool BotCheckDue() const {
        const RaceStage* stage = Stage();
        if (!stage) return false;
        // With a period of 1000 and two updates counted, the next is due 3000 seconds after the
        // start. The time runs from the stage's start and not from the last update, so after a
        // long break the check stays due until the count has caught up.
        const std::int64_t due = m_checkPeriod * (static_cast<std::int64_t>(stage->RaceBotsUpdateCount) + 1);
        return SecondsSince(stage->StartTime) >= static_cast<double>(due);
    }
    bool PlayerLevelBehind() const {
        const RaceStage* stage = Stage();
        // A race level equal to or above the profile's asks for no update.
        return stage && stage->PlayerLevelInRace < m_profile->CurrentLevel();
    }

private:
    // A start later than the clock gives a negative span, which reads as not yet passed.
    static double SecondsSince(Engine::DateTime start) { return (Engine::Clock::Get().UtcNow() - start).TotalSeconds(); }

    std::shared_ptr<PlayerProfile> m_profile;
    std::int64_t m_eventDuration;
    std::int64_t m_checkPeriod;
};

} // namespace

void RaceDispatcherBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceService, container);
    Engine::ResolveIfUnset(m_showLobbyRaceUpdateState, container);
}

void RaceDispatcherBehaviorTree::Awake() {
    Engine::GameObject& object = GetGameObject();
    // Detached first: a child shares its parent's fate, so the object must be a root to survive a
    // scene load.
    object.GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(object);
}

BehaviorTree::NodePtr RaceDispatcherBehaviorTree::Build() {
    namespace SceneManagerBT = BehaviorTree::Engine::EngineBT::SceneManagerBT;
    // The three are checked up front because the lambdas and nodes below use them without a test.
    Engine::Deref(m_playerProfile, "m_playerProfile");
    Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider");
    Engine::Deref(m_raceService, "m_raceService");
    const auto p = m_playerProfile;
    const auto configured = [c = m_raceConfigurationProvider] {
        const auto configuration = c->ActiveConfiguration();
        return RaceStageChoice::Offered(configuration.get()) != nullptr;
    };
    const auto race = [p]() -> const RaceData* { return p->RaceData.get(); };
    // The event end of the configuration in force, for the closing steps outside a loop.
    const auto eventEndPassed = [p, c = m_raceConfigurationProvider] {
        // Without a configuration the end of the event is unknown and nothing is closed. The check
        // period is passed as 0 because only the event end is asked for.
        const auto configuration = c->ActiveConfiguration();
        return configuration && RaceTimes(p, configuration->Duration, 0).EventEndPassed();
    };

    // The wait for Unlocked also establishes that RaceData exists, which the conditions after it
    // rely on. The AlwaysSuccess wrappers make closing the event optional, so a failed test inside
    // them does not end the pass; the bare StageStarted and StageFinished tests do.
    const NodePtr pass = Sequence({
        WaitUntil(configured),
        WaitUntil([race] { return race() && race()->Unlocked; }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(Sequence({
            If([race] { return race()->EventStarted && !race()->StageStarted; }),
            If(eventEndPassed),
            m_raceService->FinishRaceEventAsNode(),
        })),
        If([race] { return race()->StageStarted; }),
        If([race] { return !race()->StageFinished; }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([self = Engine::Ref<RaceDispatcherBehaviorTree>(this)] { return self->RaceLoop(); }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(Sequence({If(eventEndPassed), m_raceService->FinishRaceEventAsNode()})),
    });
    // Once the Bootstrap scene is no longer loaded, the pass repeats without end: AlwaysFailure
    // turns each result into a failure, so UntilSuccess starts it again.
    return Sequence({
        std::make_shared<BehaviorTree::UntilSuccess>(
            std::make_shared<BehaviorTree::Inverter>(SceneManagerBT::IsSceneLoadedAsNode(BootstrapScenes::Bootstrap))),
        std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(pass)),
    });
}

// Called again each time a pass gets this far, so a loop keeps the configuration it began with and
// the next one picks up any change.
BehaviorTree::NodePtr RaceDispatcherBehaviorTree::RaceLoop() {
    using BehaviorTree::ActionNode;
    const auto configuration = Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider").ActiveConfiguration();
    const RaceData* race = Engine::Deref(m_playerProfile, "m_playerProfile").RaceData.get();
    const StageConfiguration* stage = race ? RaceStageChoice::Current(configuration.get(), *race) : nullptr;
    // Shared, because the conditions outlive this method. Without a configuration the event
    // duration is 0 and the event reads as ended; without a stage configuration the period is 0
    // and the bound lets no bot update through.
    const auto times = std::make_shared<RaceTimes>(m_playerProfile, configuration ? configuration->Duration : 0,
                                                   stage ? stage->BotsCheckPeriod : 0);
    const auto service = m_raceService;
    Engine::Deref(service, "m_raceService");
    const auto finished = [times] { return times->StageFinished(); };

    // One bot update still below the bound is made before the timer ends the stage; AlwaysSuccess
    // lets the ending go on when none is left.
    const NodePtr timeOut = Sequence({
        If([times] { return times->StageEndPassed() || times->EventEndPassed(); }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(
            Sequence({If([times] { return times->BelowBotUpdateBound(); }), service->UpdateBotRacersAsNode()})),
        service->EndRaceByTimerByTimerAsNode(),
        If(finished),
    });
    // Both tests are needed: a period of 0 makes the check due at once, and only the bound of 0
    // then stops the update.
    const NodePtr botCheck = Sequence({
        If([times] { return times->BotCheckDue(); }),
        If([times] { return times->BelowBotUpdateBound(); }),
        service->UpdateBotRacersAsNode(),
        If(finished),
    });
    const NodePtr playerStep = Sequence({
        If([times] { return times->PlayerLevelBehind(); }),
        service->UpdatePlayerRacerAsNode(),
        std::make_shared<ActionNode>([flag = m_showLobbyRaceUpdateState] {
            // Raised before the finished test, so an update that leaves the stage open raises it
            // as well.
            if (flag) flag->SetValue(true);
        }),
        If(finished),
    });
    // Each branch succeeds only if the stage is finished, so one that updated without finishing
    // fails and the next still gets its turn. The timeout goes first so that an expired stage is
    // ended before the regular bot and player steps. The last condition catches a finish made
    // outside these branches.
    return std::make_shared<BehaviorTree::UntilSuccess>(
        std::make_shared<BehaviorTree::Selector>(NodeList{timeOut, botCheck, playerStep, If(finished)}));
}

} // namespace Client::Runtime

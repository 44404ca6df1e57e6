/*
 * Drives the lobby's race button from the saved race record and the configuration in force. Build
 * waits for live operations, then Decided either hides the button or sends the start event and
 * loops over ActiveEventSequence. A pass goes from the invitation through the running countdown to
 * the result, and skips the steps the saved race is already past. The steps talk to each other
 * through the flags of the shared RaceData, which other code changes while this tree polls them.
 * The static helpers turn times and places into what the view shows.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyButtonBehaviorTree.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceLobbyButtonView.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Parallel/ParallelComplete.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::Sequence;
using TreeNodes::SetActive;
using TreeNodes::WaitUntil;
using ::SolVendar::Analytics::PayloadValue;
using ObjectRef = Engine::Ref<Engine::GameObject>;

// `then` only while `condition` holds when the step starts; Success either way.
NodePtr When(std::function<bool()> condition, NodePtr then) {
    return BehaviorTree::BehaviorTreeIf::Create(Condition(std::move(condition)))->Then(std::move(then));
}

Engine::DateTime Now() { return Engine::Clock::Get().UtcNow(); }
double SecondsSince(Engine::DateTime start) { return (Now() - start).TotalSeconds(); }

// The configuration in force when it offers a stage; none before live operations are ready
// (logged) or when it offers none.
std::shared_ptr<const RaceConfiguration> Offered(RaceConfigurationProvider& provider) {
    // A throwing provider gives the same null as a configuration without a stage, so the
    // conditions that poll this function keep waiting instead of breaking the tree.
    try {
        const auto configuration = provider.ActiveConfiguration();
        return RaceStageChoice::Offered(configuration.get()) ? configuration : nullptr;
    } catch (const std::exception& error) {
        Engine::Log::Error("The race lobby button reads no configuration: {}", error.what());
        return nullptr;
    }
}

const RacerData* Player(const RaceStage& stage) {
    // A negative key, a key that is not found and an empty entry all end as null. The pointer
    // returned belongs to the stage and must not outlive it.
    const int key = RaceStageInForce::PlayerKey(&stage);
    if (key < 0) return nullptr;
    const auto* racer = stage.Racers.Find(key);
    return racer && *racer ? racer->get() : nullptr;
}

void SetAll(const std::vector<ObjectRef>& objects, bool active) {
    for (const ObjectRef& object : objects) SetActive(object, active);
}

// The parent of the chests (they share one).
void SetChestsParent(const RaceLobbyButtonView& view, bool active) {
    // The parent is reached through the first chest, so an empty list or an unset first entry
    // leaves it unchanged.
    if (view.Chests().empty() || !view.Chests().front()) return;
    if (Engine::Transform* parent = view.Chests().front()->GetTransform().Parent()) parent->GetGameObject().SetActive(active);
}

void Timer(const RaceLobbyButtonView& view, bool shown) {
    const TimerView& timer = Engine::Deref(view.TimerView(), "TimerView");
    if (shown)
        Engine::Deref(timer.Show(), "Show").Execute();
    else
        Engine::Deref(timer.Hide(), "Hide").Execute();
}

} // namespace

std::shared_ptr<Engine::Component> RaceLobbyButtonBehaviorTree::Clone() const { return std::make_shared<RaceLobbyButtonBehaviorTree>(*this); }
void RaceLobbyButtonBehaviorTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_raceLobbyButtonView); }

void RaceLobbyButtonBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_liveOpsReadyState, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
}

Engine::TimeSpan RaceLobbyButtonBehaviorTree::TimeLeft(const RaceConfiguration& configuration, const StageConfiguration& stageConfiguration,
                                                      const RaceData& race, const RaceStage& stage, Engine::DateTime now) {
    // In seconds since now, so that no saved time overflows a date.
    const auto since = [now](Engine::DateTime start) { return (now - start).TotalSeconds(); };
    // An event that has not started counts its full Duration as left. The choice below compares
    // the configured StageDuration with that: for a stage of 3600 s begun 600 s ago, 2400 s of
    // event left gives 2400, while 5000 s left gives the stage's own 3000.
    const double eventLeft =
        race.EventStarted ? static_cast<double>(configuration.Duration) - since(race.EventStartTime) : static_cast<double>(configuration.Duration);
    double left = static_cast<double>(stage.StageDuration) - since(stage.StartTime);
    if (static_cast<double>(stageConfiguration.StageDuration) > eventLeft) left = eventLeft;
    // A time already over becomes 0 instead of a negative countdown, and the upper bound limits
    // what damaged or extreme saved times can produce.
    return Engine::TimeSpan::FromSeconds(std::clamp(left, 0.0, static_cast<double>(INT_MAX)));
}

int RaceLobbyButtonBehaviorTree::MedalIndex(const RaceStage& stage) {
    const RacerData* player = Player(stage);
    // No medal is given before the player has advanced at least one position, nor for a place of
    // INT_MAX. Otherwise place 4 becomes index 3; -1 matches no medal, so the caller's loop hides
    // them all.
    if (!player || player->CurrentRacePosition < 1 || player->MyPlace < 1 || player->MyPlace == INT_MAX) return -1;
    return player->MyPlace - 1;
}

int RaceLobbyButtonBehaviorTree::ChestIndex(const RaceStage& stage) {
    const RacerData* player = Player(stage);
    // Here the place must also be accepted by RaceStageInForce::PlayerPlace. Places 1 to 3 give 0
    // to 2; place 4 gives -1, which the result step shows as the ended caption.
    if (!player || RaceStageInForce::PlayerPlace(&stage) < 0) return -1;
    const int place = player->MyPlace;
    return place >= 1 && place <= 3 ? place - 1 : -1;
}

NodePtr RaceLobbyButtonBehaviorTree::Build() {
    const ObjectRef button(&Engine::Deref(m_raceLobbyButtonView, "m_raceLobbyButtonView").GetGameObject());
    const Engine::Ref<RaceLobbyButtonBehaviorTree> self(this);
    // Passed as a function so that Decided, and with it the first read of the configuration, can
    // run after the wait below and not while this tree is being built.
    const auto decided = std::make_shared<BehaviorTree::FuncBehaviorTree<>>([self] { return Engine::Deref(self, "the race lobby button").Decided(); });
    const auto ready = m_liveOpsReadyState;
    // Without a ready state there is nothing to wait for, and the decision is made at once.
    if (!ready || ready->Value()) return decided;
    return Sequence({Action([button] { SetActive(button, false); }), WaitUntil([ready] { return ready->Value(); }), decided});
}

NodePtr RaceLobbyButtonBehaviorTree::Decided() {
    const RaceLobbyButtonView& view = Engine::Deref(m_raceLobbyButtonView, "m_raceLobbyButtonView");
    const ObjectRef button(&view.GetGameObject());
    const auto configuration = Offered(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"));
    // This ends the run with the button hidden; the loop below, which waits for a configuration to
    // come back, is not entered in this case.
    if (!configuration) return Action([button] { SetActive(button, false); });
    // The value is dropped; the call is here for its check, because the nodes built later use the
    // profile without checking it.
    Engine::Deref(m_playerProfile, "m_playerProfile");

    const auto configured = [provider = m_raceConfigurationProvider] { return Offered(*provider) != nullptr; };
    const Engine::Ref<RaceLobbyButtonBehaviorTree> self(this);
    // The start event stands outside the loop, so it is tried once per run. Inside, the pass is
    // wrapped in a function so that it is rebuilt from current data each time round, and the
    // button stays hidden between passes until a stage is offered.
    return Sequence({
        SendEventStart(configuration),
        TreeNodes::Forever(Sequence({
            Action([button] { SetActive(button, true); }),
            std::make_shared<BehaviorTree::FuncBehaviorTree<>>([self] { return Engine::Deref(self, "the race lobby button").ActiveEventSequence(); }),
            Action([button] { SetActive(button, false); }),
            WaitUntil(configured),
        })),
    });
}

NodePtr RaceLobbyButtonBehaviorTree::SendEventStart(std::shared_ptr<const RaceConfiguration> configuration) const {
    return Action([profile = m_playerProfile, send = m_sendEventStartAnalyticsEventCommand, configuration] {
        const std::shared_ptr<RaceData> race = profile->RaceData;
        // The flag is kept in the race record, so later runs with the same record send nothing
        // more. With no record yet, nothing is sent or marked.
        if (!race || race->EventStartAnalyticsSent) return;
        auto payload = Analytics::MakeAnalyticsPayload();
        const auto& regular = configuration->RegularStages;
        if (regular && !regular->empty()) {
            const auto& ref = regular->front().ConfigRef;
            // A stage without a reference still writes the key with an empty value, whereas a
            // configuration without regular stages leaves the key out and logs a warning.
            payload->Set("config_ref", ref ? Analytics::AnalyticsValue(PayloadValue(*ref)) : std::nullopt);
        } else {
            Engine::Log::Warning("Race Event_Start of event {} without config_ref: the configuration has no regular stage",
                                 configuration->EventId.value_or(""));
        }
        payload->Set("theming", PayloadValue("unthemed"));
        payload->Set("event_name", PayloadValue("Race"));
        Analytics::EventStartAnalyticsEventData data;
        data.EventType = EventType;
        data.EventId = configuration->EventId.value_or("");
        data.ScreenName = ScreenName;
        data.ArgumentType = "event_id";
        data.GameMode = GameMode::Journey;
        data.AdditionalPayload = std::move(payload);
        Engine::Deref(send, "m_sendEventStartAnalyticsEventCommand").Execute(std::move(data));
        // Set after Execute, so a send that throws leaves the flag down and a later run can try
        // again.
        race->EventStartAnalyticsSent = true;
    });
}

NodePtr RaceLobbyButtonBehaviorTree::ActiveEventSequence() {
    const Engine::Ref<RaceLobbyButtonView> viewRef = m_raceLobbyButtonView;
    const auto view = [viewRef]() -> const RaceLobbyButtonView& { return Engine::Deref(viewRef, "m_raceLobbyButtonView"); };
    const auto provider = m_raceConfigurationProvider;
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    // Taken once for the pass.
    const std::shared_ptr<const RaceConfiguration> configuration = Offered(*provider);
    const std::shared_ptr<RaceData> race = profile->RaceData;
    // The pass then consists of this wait alone. Once a record exists it ends, and the next pass
    // of the loop builds the full sequence.
    if (!race) {
        Engine::Log::Error("The race lobby button has no race record; the button stays as it is");
        return WaitUntil([profile] { return profile->RaceData != nullptr; });
    }
    const StageConfiguration* stageAtPass = RaceStageChoice::Current(configuration.get(), *race);
    // The stage configuration is kept by value: the configuration in force may change.
    const std::shared_ptr<const StageConfiguration> stageConfiguration =
        stageAtPass ? std::make_shared<const StageConfiguration>(*stageAtPass) : nullptr;
    const std::optional<Engine::DateTime> eventEnd =
        configuration ? std::optional(race->EventStartTime + Engine::TimeSpan::FromSeconds(configuration->Duration)) : std::nullopt;
    // This and eventEnd are copies from the start of the pass; the idle wait does not see later
    // changes to them.
    const Engine::DateTime nextRaceAvailable = race->NextRaceAvailableTime;
    // The stage is looked up at each use, since the record may get another one or lose it during
    // the pass. Users of this must handle null.
    const auto stage = [race] { return race->CurrentRaceStage.get(); };

    const NodePtr idle = Sequence({
        Action([view] {
            const RaceLobbyButtonView& v = view();
            SetActive(v.ClaimText(), false);
            SetActive(v.EndedText(), false);
            SetChestsParent(v, false);
            Timer(v, false);
            SetAll(v.Chests(), false);
            SetActive(v.StartEventText(), true);
            SetActive(v.NotificationIcon(), true);
            SetActive(v.RacerIcon(), true);
        }),
        WaitUntil([race, stage, eventEnd, nextRaceAvailable] {
            // Besides a started stage, the invitation ends when the event is over and the next
            // race is not yet open: event end 12:00, next race 15:00, now 13:00. StageStarted is
            // still false on that way out, so the final wait of the pass succeeds at once.
            if (race->StageStarted) return true;
            const Engine::DateTime now = Now();
            return stage() && eventEnd && *eventEnd < now && now < nextRaceAvailable;
        }),
    });

    // Once a second while the stage runs; the stop is checked at every tick.
    const auto stop = [provider, race, stage, configuration] {
        // The provider is asked again here, so a configuration withdrawn in mid-stage stops the
        // countdown. The event's length still comes from the configuration taken for the pass, and
        // exactly at Duration the stage is still running.
        if (!Offered(*provider) || race->StageFinished || !stage()) return true;
        return configuration && race->EventStarted && SecondsSince(race->EventStartTime) > static_cast<double>(configuration->Duration);
    };
    const NodePtr round = Action([view, race, stage, configuration, stageConfiguration] {
        const RaceStage* running = stage();
        if (!running) return;
        const RaceLobbyButtonView& v = view();
        if (configuration && stageConfiguration) {
            const TimerView& timer = Engine::Deref(v.TimerView(), "TimerView");
            Engine::Deref(timer.Set(), "Set").Execute(TimeLeft(*configuration, *stageConfiguration, *race, *running, Now()));
        }
        // Recomputed every round, so the medal follows the player's place as the bots move. At
        // most one index matches, and the others are switched off in the same loop.
        const int medal = MedalIndex(*running);
        for (std::size_t i = 0; i < v.Medals().size(); ++i) SetActive(v.Medals()[i], static_cast<int>(i) == medal);
    });
    // Whichever branch of the ParallelComplete finishes first decides. The stop condition succeeds
    // and ends the loop; the timed branch fails after RoundMilliseconds, which makes UntilSuccess
    // start over with a new round.
    const NodePtr running = std::make_shared<BehaviorTree::UntilSuccess>(Sequence({
        round,
        std::make_shared<BehaviorTree::ParallelComplete>(NodeList{
            WaitUntil(stop),
            Sequence({std::make_shared<BehaviorTree::Wait>(RoundMilliseconds), std::make_shared<BehaviorTree::ReturnFailure>()}),
        }),
    }));

    const NodePtr result = Action([view, stage] {
        const RaceStage* finished = stage();
        if (!finished) return;
        const RaceLobbyButtonView& v = view();
        Timer(v, false);
        SetActive(v.NotificationIcon(), true);
        const int chest = ChestIndex(*finished);
        // For a player in second place chest is 1: the second chest is shown where the racer icon
        // was, under the claim caption. Both the chests' parent and the chest need switching on.
        if (chest >= 0) {
            SetActive(v.ClaimText(), true);
            SetChestsParent(v, true);
            SetActive(v.RacerIcon(), false);
            for (std::size_t i = 0; i < v.Chests().size(); ++i) SetActive(v.Chests()[i], static_cast<int>(i) == chest);
        } else {
            SetActive(v.EndedText(), true);
        }
    });

    // Both conditions are tested when their step is reached, so a lobby opened in mid-stage skips
    // the invitation and one opened after the finish goes straight to the result. Medals are
    // cleared before the result is drawn, and the last wait keeps that result up until
    // StageStarted is reset.
    return Sequence({
        When([race] { return !race->StageStarted; }, idle),
        Action([view] {
            Timer(view(), true);
            SetActive(view().StartEventText(), false);
        }),
        Action([view] { SetActive(view().NotificationIcon(), false); }),
        When([race] { return !race->StageFinished; }, running),
        Action([view] { SetAll(view().Medals(), false); }),
        result,
        WaitUntil([race] { return !race->StageStarted; }),
    });
}

} // namespace Client::Runtime

#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LiveOpsReadyState;
class PlayerProfile;
class RaceConfigurationProvider;
class RaceLobbyButtonView;
struct RaceConfiguration;
struct RaceData;
struct RaceStage;
struct StageConfiguration;
namespace Analytics {
class SendEventStartAnalyticsEventCommand;
}

// The lobby's race button, built once (cache on) when the lobby starts it. The button object
// is the view's own object, so the tree lives on another one.
// - Until live operations are ready (LiveOpsReadyState, when bound) the button is hidden and
//   the tree waits; then, with no configuration offering a stage, it only hides the button.
// - Else, while EventStartAnalyticsSent is false, Event_Start "Race" (the event id as
//   "event_id", screen "Lobby", Journey; "config_ref" of the first regular stage, left out and
//   logged without one, "theming", "event_name"), then the flag; then for ever: the button
//   shown, the pass (ActiveEventSequence, rebuilt at each pass), the button hidden, a wait
//   for a configuration that offers a stage.
// - A pass: idle (start-event text, badge and racer icon; until a stage starts), the timer
//   shown; while the stage runs, once a second the time left (never below zero) and the
//   medal of the player's place (none before the first step); the medals off; the result
//   (badge; the claim text with the chest of places 1 to 3, racer icon off, else the ended
//   text); a wait until the stage is closed.
class RaceLobbyButtonBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double RoundMilliseconds = 1000;
    static constexpr const char* EventType = "Race";
    static constexpr const char* ScreenName = "Lobby";

    Engine::Ref<RaceLobbyButtonView> m_raceLobbyButtonView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<LiveOpsReadyState> m_liveOpsReadyState;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;

    // The button's time left: the stage's end (the event's when the stage configuration's
    // StageDuration is longer than the event's time left) minus now, at least zero.
    static Engine::TimeSpan TimeLeft(const RaceConfiguration& configuration, const StageConfiguration& stageConfiguration,
                                     const RaceData& race, const RaceStage& stage, Engine::DateTime now);
    // The medal lit for the player (0-based), -1 for none: the player's MyPlace - 1 once the
    // player has made a step.
    static int MedalIndex(const RaceStage& stage);
    // The chest shown for the result (0-based), -1 for the ended text: the player's place
    // among the winners, places 1 to 3.
    static int ChestIndex(const RaceStage& stage);

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    // The tree as decided once live operations are ready.
    BehaviorTree::NodePtr Decided();
    BehaviorTree::NodePtr SendEventStart(std::shared_ptr<const RaceConfiguration> configuration) const;
    BehaviorTree::NodePtr ActiveEventSequence();
};

} // namespace Client::Runtime

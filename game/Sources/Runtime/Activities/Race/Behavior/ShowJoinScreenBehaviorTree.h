#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
class RaceConfigurationProvider;
struct RaceConfiguration;
struct RaceData;
struct StageConfiguration;

// The join screen, built from the stage in force (RaceStageInForce), a Sequence:
//  1. the join screen on;
//  2. its timer: counting to EventStartTime + Duration while the event runs, else set to
//     Duration;
//  3. each card k with c = CurrentStageIndex and n cards; the current card is k = c, or the
//     last one when c >= n: complete image on for k < c; chest on for k >= c; dimmed chest
//     on for k < c; the stage timer shown, set to the card's StageDuration, only on the
//     current card outside a repeat stage; lock on for k > c; opacity 1 for the current card
//     outside a repeat stage, else 0.5; the card's WinCompleteLevels; its "coins" win reward
//     ("Failed to find reward coins for the view." and 0 without one); the card on. A card
//     past the stages is hidden (logged);
//  4. a repeat stage in force: the repeat tag on with the amount of its first win reward.
// Without a configuration in force the screen shows with its cards hidden (logged).
class ShowJoinScreenBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* MissingCoinsMessage = "Failed to find reward coins for the view.";

    Engine::Ref<JoinScreenView> m_joinScreenView;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    // The stage card k shows: the first-time stage for k = 0 before it is passed or while the
    // race includes it, else RegularStages[k]; null past the stages.
    static const StageConfiguration* CardStage(const RaceConfiguration& configuration, const RaceData& race, int k);
    // The stage whose win reward chest k's tooltip lists: the first-time stage for k = 0
    // before it is passed, else RegularStages[k]; null past the stages.
    static const StageConfiguration* ChestStage(const RaceConfiguration& configuration, const RaceData& race, int k);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowJoinScreenBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_joinScreenView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime

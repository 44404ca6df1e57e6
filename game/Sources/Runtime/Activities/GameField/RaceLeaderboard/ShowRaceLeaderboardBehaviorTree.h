#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RacerLeaderboardView.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

class AvatarsCollection;
class PlayerProfile;
class RaceConfigurationProvider;

// The race standings under the level-won popup, built from the values of the moment it is
// built (the popup turns its cache off):
// - no event started, no stage started or the stage finished: Success at once, nothing shown;
// - more racers than rows: nothing shown, logged as an error, Success;
// - else the racers ascending by progress, the player's counted one level up (the won level,
//   which the race has not counted yet), the player after an opponent on the same count; the
//   last row receives the leader and only it is marked first (with fewer racers no row is).
//   Then, in order: every used row gets name, avatar, first mark and level (StartLevel +
//   progress); the root is shown; the timer starts towards the stage's end, or the event's
//   when the stage's configured StageDuration is longer than the event's time left (without a
//   configuration in force, the stage's end, logged); the show effect plays to its end; the
//   player's row plays LevelIncreasedEffect without waiting and shows its level + 1. Nothing
//   is written. A stage without the player's racer counts nothing up (logged).
// A caller starts it without waiting, on its object's run instruction:
//     tree.RunOnOwnInstruction();
// or as a node: BehaviorTreeExtensions::RunWithOwnInstruction(Ref<ComponentBehaviorTree<>>(&tree)).
// The profile, the race configuration provider and the avatars are injected unless set.
class ShowRaceLeaderboardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_leaderboardView;
    Engine::Ref<TimerView> m_timerView;
    std::vector<Engine::Ref<RacerLeaderboardView>> m_racerViews; // display order, the leader's last
    std::shared_ptr<AvatarsCollection> m_avatarsCollection;
    Effects::EffectRef m_showEffect;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;

    // Builds the tree and hands it to the first run instruction of this object (one is added
    // when it has none); returns at once. A tree still running there is left as it is.
    void RunOnOwnInstruction();

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime

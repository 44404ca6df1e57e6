#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The nearly-full warning; one node that always succeeds.
// - At most EmptyCellsToAlarmHint free cells and the show effect not playing: AlarmCountState
//   + 1 unless the profile's LoseAlarmShown is set, LoseAlarmShown set, the show effect played.
//   While the show effect plays, nothing.
// - More free cells: LoseAlarmShown cleared; a playing show effect is completed and the hide
//   effect played.
// Without a board or configuration it does nothing; without a profile every spell counts.
class DangerEffectBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Effects::Effect<>> m_showDangerEffect;
    Engine::Ref<Effects::Effect<>> m_hideDangerEffect;
    Engine::Ref<GameFieldView> m_gameFieldView;
    std::shared_ptr<Analytics::AlarmCountState> m_alarmCountState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;

    // Completes a playing show effect and plays the hide effect (also the loss check's ending).
    static void Hide(const Engine::Ref<Effects::Effect<>>& show, const Engine::Ref<Effects::Effect<>>& hide);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DangerEffectBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_showDangerEffect);
        map.Remap(m_hideDangerEffect);
        map.Remap(m_gameFieldView);
    }

    // The alarm count and the profile left unset come from the scene.
    void Inject(Engine::DiContainer& container) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime

#pragma once

#include <memory>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/HexidentView.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The paratroopers dropping onto the new hexidents of chapter i. With p = 1 for a completed
// chapter (else the active chapter's progress), N the hexidents handed in, previous =
// round(stored "previous_progress" × N) and target = round(p × N): the drop routine starts on
// this component and the result is (target − previous) × 250 ms. The routine: for each new
// hexident k, the colour k mod 4 (blue, purple, red, yellow) has its effect finished, its
// transform moved onto the hexident and its effect played, then a wait of AnimationDelay ×
// ratio (ratio 0.8 from 11 new hexidents on). An empty list logs "Hexidents list is null or
// empty." instead. Handing in a new list stops a running drop; a hexident no longer alive
// is skipped. The profile and the chapter set are injected unless set.
class ShowParatroopersCommand final : public Commands::Engine::ComponentCommand<int, double> {
public:
    static constexpr float AnimationDelay = 0.5f;

    std::vector<Engine::Ref<HexidentView>> m_hexidents;
    Engine::Ref<Effects::Effect<>> m_blueEffect;
    Engine::Ref<Effects::Effect<>> m_purpleEffect;
    Engine::Ref<Effects::Effect<>> m_redEffect;
    Engine::Ref<Effects::Effect<>> m_yellowEffect;
    Engine::Ref<Engine::Transform> m_blueTransform;
    Engine::Ref<Engine::Transform> m_purpleTransform;
    Engine::Ref<Engine::Transform> m_redTransform;
    Engine::Ref<Engine::Transform> m_yellowTransform;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    float m_totalDelay = 0.0f;

    double Execute(int chapterIndex) override;
    // The current population's hexidents; a running drop stops.
    void SetHexidents(std::vector<Engine::Ref<HexidentView>> hexidents);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowParatroopersCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    Engine::Routine Drop(int previous, int target);
    Engine::RoutineHandle m_drop;
};

} // namespace Client::Runtime

#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsTargetsState.h"

namespace Client::Runtime {

// The armed hammer's touch input, enabled only in input mode HammerPowerup. In the frame of
// the primary pointer's release: a ray from m_camera through the pointer, the cell it hits
// (GameFieldHelpers::RaycastCell); a cell a rocket flies at is refused; accepted is an
// unlocked cell holding chips, or a cell locked by Score, ScorePercent, ScoreTable,
// WoodPlanks, ChickenNest, PepperBombs or ChickenNestBrown (refused: empty unlocked cells,
// Moves and RV locks). CellSelected is raised with it, at most once per release.
// With m_pollPointer the handler reads the engine's pointer itself each frame.
class HammerPowerupInputHandler final : public Engine::Behaviour {
public:
    Engine::Event<Engine::Ref<CellView>> CellSelected;
    Engine::Ref<Engine::Camera> m_camera;
    std::shared_ptr<PepperBombsTargetsState> m_pepperBombsTargetsState;
    bool m_pollPointer = true;

    HammerPowerupInputHandler() = default;
    HammerPowerupInputHandler(const HammerPowerupInputHandler& other)
        : Engine::Behaviour(other),
          m_camera(other.m_camera),
          m_pepperBombsTargetsState(other.m_pepperBombsTargetsState),
          m_pollPointer(other.m_pollPointer) {}

    // One release at a screen position: the cell chosen there, raised; none when refused.
    Engine::Ref<CellView> OnPointerUp(Engine::Vector2 screenPosition);
    // Whether the hammer may strike the cell.
    static bool Accepts(const CellView& cell, const PepperBombsTargetsState* rocketTargets);

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HammerPowerupInputHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_camera); }

    // One frame's input (what Update does; benchmarks call it directly).
    void Poll();

protected:
    void Update() override { Poll(); }
};

} // namespace Client::Runtime

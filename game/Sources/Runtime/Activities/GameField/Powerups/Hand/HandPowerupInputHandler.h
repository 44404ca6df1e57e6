#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

// The armed hand's touch input (enabled only in input mode HandPowerup): lifts a board stack,
// or a cell's planks, drags it and reports the drop. Refusals are silent.
// - Press: a ray from m_camera through the pointer against the "Cell" layer; the CellView of
//   the hit object or its nearest ancestor. Refused: a lock other than None and WoodPlanks, an
//   empty stack on a cell without planks, a cell a turn being played removes a block at. The
//   stack is lifted (LiftedPosition), the offsets to the pointer's world point kept, the
//   stack's dragged state set, its chip models (and sleeping tiles' wake-up objects) and swap
//   objects moved with their children to "FakeSun", the move-chips runner executed, the swap
//   start effects played, SwapPowerUpHold played and the start cell given its highlight look.
// - Held: the cell under the stack along the camera's forward without its x part. A cell is
//   valid when it is not the start cell, is unlocked and holds chips, or has planks (the start
//   cell included). Valid and busy (a block removed, or chips flipped from or to it): nothing
//   this frame. Valid: DragOverStackStarted every frame. Leaving valid cells: one
//   DragOverStackFinished with the start cell.
// - Release: the cell under the stack along (0, sin(-a), cos(-a)), a the camera's local
//   pitch; layers back to "Default"; StackDropped start -> target (start -> start when the
//   target is busy or missing), then for an accepted target the plank exchange; the end
//   effects; the start cell's own look back; the drag forgotten.
// - LateUpdate while dragging: the stack (and, when the start cell has planks, its planks
//   object) at the pointer's world point plus its offset.
// Every cell, stack and object of a drag is held as a Ref: a drag whose scene goes away ends
// without touching what was destroyed.
class HandPowerupInputHandler final : public Engine::Behaviour {
public:
    // Each starts with one empty handler, so raising never needs a test.
    Engine::Event<HandPowerupResult> StackDropped;
    Engine::Event<HandPowerupDragData> DragOverStackStarted;
    Engine::Event<Engine::Ref<CellView>> DragOverStackFinished;

    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_moveChipsRunner;
    std::shared_ptr<FieldChangesResultState> m_fieldChangesResultState;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    // Reads the engine's pointer each frame (the scene built by code routes no pointer events).
    bool m_pollPointer = true;

    HandPowerupInputHandler();
    HandPowerupInputHandler(const HandPowerupInputHandler& other);

    void OnPointerDown(Engine::Vector3 screenPosition);
    void OnPointerHeld();
    void OnPointerUp();
    // The end-of-frame step: the dragged objects follow the pointer.
    void FollowPointer();

    // The lifted position of p for the press ray's hit point h and the camera's pitch in
    // degrees: (h.x, h.y + 0.7 - 5 / tan(pitch + 90), p.z - 5), in single precision.
    static Engine::Vector3 LiftedPosition(Engine::Vector3 p, Engine::Vector3 hit, float pitchDegrees);

    // A turn being played back removes a block at the cell (or, with `hover`, also flips chips
    // from or to it).
    bool IsBusy(const FieldCoordinates& cell, bool hover) const;

    bool IsDragging() const noexcept { return m_isDragging; }
    const Engine::Ref<ChipsStackView>& DraggedStack() const noexcept { return m_draggedStack; }
    const Engine::Ref<CellView>& DraggedFromCell() const noexcept { return m_draggedFromCell; }
    const Engine::Ref<CellView>& DraggedOverStack() const noexcept { return m_draggedOverStack; }
    const Engine::Ref<Engine::GameObject>& DraggedWoodPlanks() const noexcept { return m_draggedWoodPlanks; }
    Engine::Vector3 DraggedStackOffset() const noexcept { return m_draggedStackOffset; }
    Engine::Vector3 DraggedWoodPlanksOffset() const noexcept { return m_draggedWoodPlanksOffset; }

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HandPowerupInputHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_camera);
        map.Remap(m_moveChipsRunner);
        map.Remap(m_playOneShotEffect);
    }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override { FollowPointer(); }

private:
    // The chip models, sleeping tiles' wake-up objects and the swap objects of the stack.
    static void SetStackLayer(const ChipsStackView& stack, std::string_view layer);
    // The planks exchange of an accepted drop start -> target.
    void ExchangeWoodPlanks(CellView& start, CellView& target) const;
    // Forgets the recorded drag.
    void Forget();

    FieldCoordinates m_draggedStackCoordinates;
    bool m_isDragging = false;
    Engine::Ref<ChipsStackView> m_draggedStack;
    Engine::Ref<CellView> m_draggedFromCell;
    Engine::Ref<CellView> m_draggedOverStack;
    Engine::Vector3 m_draggedStackOffset;
    Engine::Vector3 m_draggedWoodPlanksOffset;
    Engine::Ref<Engine::GameObject> m_draggedWoodPlanks;
    int m_cellLayerMask = 0;
    std::shared_ptr<Engine::Material> m_cellMaterial;
    Engine::Ref<Engine::Renderer> m_rendererState;
    Engine::Connection m_emptyDropped;
    Engine::Connection m_emptyStarted;
    Engine::Connection m_emptyFinished;
};

} // namespace Client::Runtime

#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime {

// The one-shot sound and haptic players of the hand's input and placement; unset ones are
// skipped. Inject resolves those still unset from the scene.
struct StackFeedback {
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    void Inject(Engine::DiContainer& container);
    // The sound, then the first haptic row of `haptic` (none when the table has no such row).
    void Play(PlayOneShotEffectIds::SoundEffect sound, Haptic::HapticConfig::EntryType haptic) const;
};

// The hand's touch input: picks a slot up, drags it under the pointer and releases it.
// - Pick-up (pointer down, only once LevelAppearedState is true): a ray from the board
//   camera through the pointer against the "Bank" layer only; the hit slot is lifted
//   towards the camera, its chip models go to "FakeSun" and its StackDraggedState is set.
//   A hit plays the sound ChipsPickup and the haptic ChipsPickup.
// - Every frame: once LoseLevelState is true a dragged slot is released; otherwise it
//   follows the pointer (the offset taken at pick-up kept).
// - Release (pointer up, loss of focus, lost level): models back to "Default", the dragged
//   state cleared, Drop raised with the slot. Releasing nothing does nothing.
// With m_pollPointer the handler reads the engine's pointer itself each frame (the board
// scene built by code has no event system routing pointer events to it).
class BankStackInputHandler final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> m_camera;
    std::shared_ptr<LoseLevelState> m_loseLevelState;
    std::shared_ptr<LevelAppearedState> m_levelAppearedState;
    bool m_pollPointer = true;
    StackFeedback m_feedback;

    // Starts with one empty handler, so raising it never needs a test.
    Engine::Event<Engine::Ref<ChipsBankView>> Drop;

    BankStackInputHandler();
    BankStackInputHandler(const BankStackInputHandler& other);

    void OnPointerDown(Engine::Vector2 screenPosition);
    void OnPointerUp();
    void ReleaseDraggedBank();

    bool IsDragging() const noexcept { return m_isDragging; }
    const Engine::Ref<Engine::GameObject>& DraggedObject() const noexcept { return m_draggedObject; }

    void Inject(Engine::DiContainer& container) override { m_feedback.Inject(container); }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BankStackInputHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_camera);
        map.Remap(m_feedback.m_playOneShotEffect);
    }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool m_isDragging = false;
    Engine::Ref<Engine::GameObject> m_draggedObject;
    Engine::Vector3 m_offset;
    int m_bankLayerMask = 0;
    Engine::Connection m_emptyHandler;
};

// On each hand slot, enabled only while the slot is dragged: lights the free cell under the
// slot (a ray from the slot along the camera's forward without its x part, through
// RaycastCell). A cell lights only when its lock is None and it holds no chips; at most one
// cell is lit, and disabling switches it off.
class StackDragHandler final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_parentView;
    std::shared_ptr<LevelAppearedState> m_levelAppearedState;
    Engine::Ref<Engine::Camera> m_camera;

    const Engine::Ref<CellView>& LitCell() const noexcept { return m_cellView; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StackDragHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_parentView);
        map.Remap(m_camera);
    }

    // One highlight step (what Update does; benchmarks call it directly).
    void UpdateHighlight();

protected:
    void Update() override { UpdateHighlight(); }
    void OnDisable() override;

private:
    Engine::Ref<CellView> m_cellView;
};

} // namespace Client::Runtime

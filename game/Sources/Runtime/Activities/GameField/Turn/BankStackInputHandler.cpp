/*
 * Turns pointer presses into dragging a hand slot, and lights the board cell the slot points at.
 * OnPointerDown fills the drag state (flag, object, offset), Update moves the object by it, and
 * ReleaseDraggedBank is the one exit for pointer up, lost focus and a lost level. Drop then hands
 * the slot to its subscribers. StackDragHandler shares no fields with the input handler and keeps
 * its own lit cell.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/BankStackInputHandler.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Di/DiContainer.h"
#include "engine/Input/Input.h"
#include "engine/Media/Collider.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "game/Sources/Runtime/System/Camera/CameraExtensions.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/SceneObjectExtensions.h"

namespace Client::Runtime {
namespace {

// Chips without a model are skipped. Pick-up and release must use this in pairs, or the models
// stay on the drag layer.
void SetModelsLayer(const ChipsBankView& slot, std::string_view layer) {
    for (const auto& chip : slot.ChipsStackView()->Chips())
        if (chip->Model()) SceneObjectExtensions::SetLayer(chip->Model(), layer, true);
}

} // namespace

void StackFeedback::Inject(Engine::DiContainer& container) {
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.TryResolve<HapticsConfigurationProvider>();
}

void StackFeedback::Play(PlayOneShotEffectIds::SoundEffect sound, Haptic::HapticConfig::EntryType haptic) const {
    if (m_playOneShotEffect) m_playOneShotEffect->Play(sound);
    // Without a configuration provider the haptic command still runs, with an empty entry.
    if (m_playOneShotHaptic)
        m_playOneShotHaptic->Execute(m_hapticsConfigurationProvider ? m_hapticsConfigurationProvider->FirstEntry(haptic)
                                                                    : std::nullopt);
}

BankStackInputHandler::BankStackInputHandler() { m_emptyHandler = Drop.Connect([](Engine::Ref<ChipsBankView>) {}); }

// Drop and the drag fields are left out of the copy on purpose of the initializer list: a clone
// starts with no drag, no subscribers of the source, and its own empty handler.
BankStackInputHandler::BankStackInputHandler(const BankStackInputHandler& other)
    : Engine::Behaviour(other),
      m_camera(other.m_camera),
      m_loseLevelState(other.m_loseLevelState),
      m_levelAppearedState(other.m_levelAppearedState),
      m_pollPointer(other.m_pollPointer),
      m_feedback(other.m_feedback) {
    m_emptyHandler = Drop.Connect([](Engine::Ref<ChipsBankView>) {});
}

void BankStackInputHandler::Start() { m_bankLayerMask = 1 << GameLayers::kBank; }

void BankStackInputHandler::OnPointerDown(Engine::Vector2 screenPosition) {
    if (!m_levelAppearedState || !m_levelAppearedState->Value()) return;
    if (m_isDragging || !m_camera) return;
    // A press can arrive before Start has run; a zero mask would let the ray hit no layer.
    if (m_bankLayerMask == 0) m_bankLayerMask = 1 << GameLayers::kBank;
    const Engine::Ray ray = m_camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), m_bankLayerMask)) return;
    m_feedback.Play(PlayOneShotEffectIds::SoundEffect::ChipsPickup, Haptic::HapticConfig::EntryType::ChipsPickup);
    Engine::Ref<ChipsBankView> slot = hit.collider->GetComponentInParent<ChipsBankView>();
    if (!slot) return;
    m_draggedObject = slot->GetGameObject();
    Engine::Transform& transform = m_draggedObject->GetTransform();
    const Engine::Vector3 p = transform.Position();
    const float a = m_camera->GetTransform().EulerAngles().x;
    // Since 1 / tan(a + 90°) equals -tan(a), the lift is 0.7 + 2 * tan(a). The tangent part
    // matches the 2 units taken off z below, along a line pitched by a. For a = 45 the lift is 0.7
    // + 2 = 2.7.
    const float lift = 0.7f - 2.0f / std::tan((a + 90.0f) * std::numbers::pi_v<float> / 180.0f);
    transform.SetPosition({hit.point.x, hit.point.y + lift, p.z - 2.0f});
    m_isDragging = true;
    // Taken after the lift, so that the next Update keeps the slot raised instead of pulling it
    // back to the pointer.
    m_offset = transform.Position() - CameraExtensions::GetInputWorldPos(*m_camera);
    SetModelsLayer(*slot, "FakeSun");
    if (slot->StackDraggedState()) slot->StackDraggedState()->SetValue(true);
}

void BankStackInputHandler::OnPointerUp() { ReleaseDraggedBank(); }

void BankStackInputHandler::ReleaseDraggedBank() {
    m_isDragging = false;
    if (!m_draggedObject) return;
    Engine::Ref<ChipsBankView> slot = m_draggedObject->GetComponentInParent<ChipsBankView>(true);
    // Cleared before Drop is raised, so a handler that calls release again returns early and the
    // slot is dropped once.
    m_draggedObject = nullptr;
    if (!slot) return;
    SetModelsLayer(*slot, "Default");
    if (slot->StackDraggedState()) slot->StackDraggedState()->SetValue(false);
    Drop.Invoke(slot);
}

void BankStackInputHandler::Update() {
    const Engine::Input& input = Engine::Input::Current();
    if (m_pollPointer && input.GetMouseButtonDown(0)) {
        const Engine::Vector3 pointer = input.MousePosition();
        OnPointerDown({pointer.x, pointer.y});
    }
    // Tested after the press and before the move, so a slot picked up in this same frame is
    // released at once. On later frames the release finds no object and does nothing.
    if (m_loseLevelState && m_loseLevelState->Value()) {
        ReleaseDraggedBank();
        return;
    }
    if (m_isDragging && m_draggedObject && m_camera)
        m_draggedObject->GetTransform().SetPosition(CameraExtensions::GetInputWorldPos(*m_camera) + m_offset);
    // Comes after the move, so the slot is dropped at the pointer's latest position.
    if (m_pollPointer && input.GetMouseButtonUp(0)) OnPointerUp();
}

void BankStackInputHandler::OnApplicationFocus(bool focused) {
    // The pointer up may never reach an unfocused application, which would leave the slot hanging
    // in a drag.
    if (!focused) ReleaseDraggedBank();
}

void StackDragHandler::UpdateHighlight() {
    if (!m_levelAppearedState || !m_levelAppearedState->Value() || !m_parentView || !m_camera) return;
    Engine::Vector3 forward = m_camera->GetTransform().Rotation() * Engine::Vector3::forward;
    // Dropping x keeps the ray in the slot's own x plane. The rest is scaled back to length 1:
    // (0.6, -0.8, 0) becomes (0, -1, 0). A length near zero gives a zero direction instead of a
    // division by it.
    forward.x = 0.0f;
    const float length = std::sqrt(forward.y * forward.y + forward.z * forward.z);
    const Engine::Vector3 direction = length > 0.00001f ? Engine::Vector3{0.0f, forward.y / length, forward.z / length}
                                                        : Engine::Vector3{0.0f, 0.0f, 0.0f};
    Engine::Ref<CellView> cell = GameFieldHelpers::RaycastCell(Engine::Ray(m_parentView->Position(), direction));
    if (!cell || cell->LockType() != CellLockType::None || cell->ChipsStackView()->ChipsCount() > 0) {
        if (m_cellView) m_cellView->SetHighlighted(false);
        m_cellView = nullptr;
        return;
    }
    // The old cell goes dark before the new one lights; while the slot stays over the same cell
    // nothing is switched off.
    if (m_cellView && m_cellView != cell) m_cellView->SetHighlighted(false);
    m_cellView = cell;
    cell->SetHighlighted(true);
}

// No further update comes once disabled, so the highlight is removed here. m_cellView is kept, so
// LitCell still returns that cell.
void StackDragHandler::OnDisable() {
    if (m_cellView) m_cellView->SetHighlighted(false);
}

} // namespace Client::Runtime
